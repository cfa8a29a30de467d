// Writes a character file under the built-in rules, one under a custom rules file (written beside
// it) and a party of both into the folder named on the command line, through the writers the
// programs use, for the schema test to validate.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "generator/party_file.h"
#include "rules/rules_identity.h"
#include "rules_fixtures.h"
#include "saved_character_fixtures.h"

namespace {

bool Report(const qel::Result<void>& written, const char* what) {
    if (!written)
        std::fprintf(stderr, "%s: %s\n", what, written.Error().Reason.c_str());
    return written.Ok();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_character_samples FOLDER\n");
        return 2;
    }
    using namespace qel;
    const std::filesystem::path folder = argv[1];
    EditorRules custom = test::BuiltInEditorRules();
    custom.SystemName = "Hedge Knights";
    const std::string bytes = test::WrittenBytes(custom);
    const std::filesystem::path rulesPath = folder / "Hedge Knights.Qel";
    // Written plainly: the rules file only has to be there for the character that names it.
    std::ofstream rulesFile(rulesPath, std::ios::binary);
    rulesFile << bytes;
    rulesFile.close();
    if (!rulesFile) {
        std::fprintf(stderr, "cannot write %s\n", rulesPath.c_str());
        return 1;
    }
    generator::SavedCharacter tobin = test::Maren(CustomRulesIdentity(bytes, rulesPath, custom.SystemName));
    tobin.Name = "Tobin \xc3\xa9";  // beyond ASCII, as UTF-8
    generator::SavedParty party;
    party.Members = {test::Maren(), tobin};
    party.RulesFiles[tobin.Rules.Sha256] = bytes;
    const bool written = Report(generator::WriteCharacterFile(folder / "Maren.tolvenar", test::Maren()), "Maren") &&
                         Report(generator::WriteCharacterFile(folder / "Tobin.tolvenar", tobin), "Tobin") &&
                         Report(generator::WritePartyFile(folder / "Table.tolvenar-party", party), "Table");
    return written ? 0 : 1;
}
