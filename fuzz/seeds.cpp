// Writes the seed corpora of the fuzz targets: rules files of both versions made from the same
// rules sets the tests use, settings files and number texts.
//
//   qel_fuzz_seeds OUTPUT_FOLDER   -> OUTPUT_FOLDER/rules, OUTPUT_FOLDER/settings, OUTPUT_FOLDER/number,
//                                     OUTPUT_FOLDER/names, OUTPUT_FOLDER/characters
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "character_seeds.h"
#include "generator/settings_file.h"
#include "rules/builtin_rules.h"
#include "rules/file_io.h"
#include "rules/rules_conversion.h"
#include "rules/rules_writer.h"
#include "version1_seed.h"

namespace {

namespace fs = std::filesystem;
using qel::EditorRules;

// One corpus file: its name inside the corpus folder and the exact bytes written there.
struct Seed {
    std::string Name;
    std::string Bytes;
};

// One race and one class on the default terminology and tables; the odd and longest-name rules
// below all start from this.
EditorRules SmallestRules() {
    EditorRules rules = qel::EditorRulesFrom(qel::BuildDefaultTerminologyAndTables());
    rules.SystemName = "Small";
    qel::EditorRace race;
    race.Name = "lonely";
    race.MaxScores = {18, 18, 18, 18, 18, 18};
    rules.Races.push_back(race);
    qel::EditorClass cls;
    cls.Name = "Wanderer";
    rules.Classes.push_back(cls);
    return rules;
}

// Converts the generator's built-in rules to editor form so the same set can be written both as
// version 2 and by Version1Bytes.
EditorRules BuiltInRules() {
    EditorRules rules = qel::EditorRulesFrom(qel::BuildBuiltInRules());
    rules.SystemName = "Standard";
    return rules;
}

// Repeated and descending class indices, an index the generator refuses, text beyond ASCII.
EditorRules OddRules() {
    EditorRules rules = SmallestRules();
    rules.SystemName = "Caf\u00e9 \u20ac";
    // Copying class 0 makes a second class whose untouched fields match the first, so index 1
    // exists before the race lists it.
    rules.Classes.push_back(rules.Classes[0]);
    rules.Classes[1].Name = "Thief";
    rules.Classes[1].ThiefSkills = 255;
    rules.Classes[1].GoldDice = {2, -6, 3};
    rules.Races[0].Classes = {1, 0, 1, 7};
    rules.Races[0].AbilityAdj = {1, -1, 0, 0, 2, -2};
    return rules;
}

// A seed that cannot be built ends the program with status 1 instead of leaving a gap in the
// corpus.
std::string Written(const EditorRules& rules) {
    auto bytes = qel::BuildRulesFile(rules);
    if (!bytes) {
        std::fprintf(stderr, "cannot build a seed: %s\n", bytes.Error().Message().c_str());
        std::exit(1);
    }
    return bytes.Value();
}

// Gives the line-feed-only form of a file, which the readers still split into the same lines.
std::string WithoutCarriageReturns(std::string bytes) {
    std::erase(bytes, '\r');
    return bytes;
}

// Every name at the longest a reader takes.
EditorRules LongestNames() {
    // Starting from OddRules keeps the odd class indices beside the long names; each name is
    // kLongestName copies of one ASCII letter, so its byte count equals its character count.
    EditorRules rules = OddRules();
    const auto longest = [](char letter) { return std::string(static_cast<std::size_t>(qel::kLongestName), letter); };
    rules.SystemName = longest('s');
    for (std::string& name : rules.Names.AbilityNames)
        name = longest('a');
    for (std::string& name : rules.Names.ThiefSkillNames)
        name = longest('t');
    for (std::string& name : rules.Names.SavingThrowNames)
        name = longest('v');
    for (qel::EditorRace& race : rules.Races)
        race.Name = longest('r');
    for (qel::EditorClass& cls : rules.Classes)
        cls.Name = longest('c');
    return rules;
}

// The same file with one race name a character too long, which both readers refuse.
std::string OneNameTooLong() {
    // Only the race name is a run of 'r's, so the first match is its start; one more 'r' makes it
    // kLongestName + 1 characters long.
    std::string bytes = Written(LongestNames());
    const std::string race(static_cast<std::size_t>(qel::kLongestName), 'r');
    bytes.insert(bytes.find(race), "r");
    return bytes;
}

// The last two seeds are refused by the readers, so the refusal paths also start from valid
// shapes.
std::vector<Seed> RulesSeeds() {
    return {
        {"builtin.Qel", Written(BuiltInRules())},
        {"builtin-lf.Qel", WithoutCarriageReturns(Written(BuiltInRules()))},
        {"builtin-v1.Qel", qel::fuzz::Version1Bytes(BuiltInRules())},
        {"smallest.Qel", Written(SmallestRules())},
        {"smallest-v1.Qel", qel::fuzz::Version1Bytes(SmallestRules())},
        {"odd.Qel", Written(OddRules())},
        {"longest-names.Qel", Written(LongestNames())},
        {"name-too-long.Qel", OneNameTooLong()},
        {"header-only-v1.Qel", "Qel System 1\r\nOld rules\r\n"},
        {"not-rules.txt", "Hello\r\n"},
    };
}

// Fields are set away from their defaults, so this file's written form differs from defaults.cfg.
qel::generator::SavedSettings SampleSettings() {
    qel::generator::SavedSettings settings;
    settings.RollingMethod = 4;
    settings.Options.RevertRoll = true;
    settings.ExportFolder = "/home/anna/exports";
    settings.RulesFolder = "/home/anna/rules";
    settings.ActiveRulesPath = "/home/anna/rules/Dark Sun.Qel";
    settings.Colours = {0x00FF0000, qel::generator::kButtonTextColour, 0x00008080, true};
    return settings;
}

// The hand-written files cover a short file, line feeds only, numbers beyond the 32-bit range, a
// NUL inside a folder line and a very long path.
std::vector<Seed> SettingsSeeds() {
    return {
        {"defaults.cfg", qel::generator::FormatSettings(qel::generator::SavedSettings{})},
        {"sample.cfg", qel::generator::FormatSettings(SampleSettings())},
        {"four-lines.cfg", "0\r\n/e\r\n/r\r\n\r\n"},
        {"line-feeds.cfg", "0\n\n\n\n255\n255\n255\ntrue\n"},
        {"out-of-range.cfg", "300\r\n\r\n\r\n\r\n99999999999\r\n-2147483649\r\n2147483647\r\n"},
        {"nul-in-folder.cfg", std::string("3\r\n/e\0/x\r\n/r\r\n\r\n", 16)},
        {"long-path.cfg", "3\r\n/" + std::string(4096, 'p') + "\r\n/r\r\n\r\n"},
    };
}

// Covers blank and space-only lines, a byte-order mark with no final line end, names at and one
// past the longest, a tab and a lone 0xE9 byte that is not UTF-8.
std::vector<Seed> NameSeeds() {
    const std::string longest(static_cast<std::size_t>(qel::kLongestName), 'n');
    return {
        {"party.txt", "Maren\nTobin Ashgrove\r\n\n  \nCaf\u00e9 \u20ac\n"},
        {"bom.txt",
         "\xEF\xBB\xBF"
         "Anna\r\nBert"},
        {"longest.txt", longest + "\n" + longest + "\r\n"},
        {"too-long.txt", "Anna\n" + longest + "n\n"},
        {"control.txt", "Anna\tBert\n"},
        {"not-utf8.txt", "Ren\xE9\n"},
    };
}

std::vector<Seed> NumberSeeds() {
    // Texts around leading and trailing blanks, trailing letters, fractions on and near one half,
    // blanks after a sign, the 8- and 16-bit bounds, and a digit run too long for 64 bits.
    const char* texts[] = {"  12abc",
                           "abc",
                           "2.5",
                           "3.5",
                           "-0.5",
                           "+7",
                           " 40 ",
                           "-5",
                           "\t 9",
                           "2.51",
                           "-3.5",
                           "1.500001",
                           ".51",
                           "- 5",
                           "12 34",
                           "7.",
                           "255",
                           "-32768",
                           "99999999999999999999999999"};
    std::vector<Seed> seeds;
    for (const char* text : texts)
        seeds.push_back({"number-" + std::to_string(seeds.size()), text});
    return seeds;
}

std::vector<Seed> CharacterSeeds() {
    std::vector<Seed> seeds;
    // Copies the pairs into Seed so WriteAll takes one type for every corpus.
    for (auto& [name, bytes] : qel::fuzz::CharacterSeeds())
        seeds.push_back({name, bytes});
    return seeds;
}

bool WriteAll(const fs::path& folder, const std::vector<Seed>& seeds) {
    std::error_code error;
    fs::create_directories(folder, error);
    for (const Seed& seed : seeds) {
        // The first failed write stops this folder; seeds already written stay on disk.
        if (qel::Result<void> written = qel::WriteFileAtomically(folder / seed.Name, seed.Bytes); !written) {
            std::fprintf(stderr, "cannot write %s: %s\n", (folder / seed.Name).c_str(),
                         written.Error().Message().c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qel_fuzz_seeds OUTPUT_FOLDER\n");
        return 2;
    }
    const fs::path out = argv[1];
    // The && chain stops at the first folder that fails, so later corpora are not written and the
    // exit status is 1.
    bool written = WriteAll(out / "rules", RulesSeeds()) && WriteAll(out / "settings", SettingsSeeds()) &&
                   WriteAll(out / "number", NumberSeeds()) && WriteAll(out / "names", NameSeeds()) &&
                   WriteAll(out / "characters", CharacterSeeds());
    return written ? 0 : 1;
}
