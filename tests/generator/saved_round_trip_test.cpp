// A character saved and opened again is the character that was saved: for characters of a seeded
// run of every rolling method, the sheet exported after opening is, byte for byte and in every
// format, the sheet exported before saving.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "generator/advanced_roll_state.h"
#include "generator/character_file.h"
#include "rules/builtin_rules.h"
#include "session_fixture.h"

namespace qel::generator {
namespace {

namespace fs = std::filesystem;

// Takes the dice of an advanced roll as a player in a hurry would: the first value offered to each
// ability in turn, as long as any is left, then Enter (answering any question with Yes); Esc when
// Enter is refused.
void TakeFirstDice(AdvancedRollState& roll) {
    for (int pass = 0; pass < 8 && roll.IsIncomplete(); ++pass)
        for (int ability = 0; ability < kAbilityCount; ++ability)
            roll.ClickReserve(ability, 0);
    roll.PressKey(RollKey::Enter);
    if (!roll.Closed())
        roll.PressKey(RollKey::Esc);
}

// Every export of the character shown, by file name, written into folder.
std::map<std::string, std::string> ExportEveryFormat(GeneratorSession& session, const fs::path& folder) {
    fs::create_directories(folder);
    session.SetExportFolder(folder.string());
    for (int number = 0; number < sheet::kExportFormatCount; ++number) {
        session.ChooseExportFormat(*sheet::ExportFormatFromNumber(number));
        const Message report = session.ExportCharacter(session.NameBoxText());
        EXPECT_EQ(report.Title, "Export successful") << report.Text;
    }
    std::map<std::string, std::string> sheets;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        std::ifstream in(file.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        sheets[file.path().filename().string()] = bytes.str();
    }
    return sheets;
}

TEST(SavedRoundTrip, EveryMethodsCharactersComeBackWithTheSameSheets) {
    constexpr int kRollForOutcomeMethod = 6;
    for (int method = 0; method <= kRollForOutcomeMethod; ++method) {
        SCOPED_TRACE("rolling method " + std::to_string(method));
        MersenneRandomSource random(static_cast<std::uint32_t>(7919 * (method + 1)));
        test::ScriptedClock clock;
        test::ScriptedHost host;
        host.OnAdvancedRoll = TakeFirstDice;
        test::TempFolder folder;
        GeneratorSession session(random, clock, host);
        session.LoadDefault();
        if (method == kRollForOutcomeMethod)
            session.ChooseRollForTarget(0, kNone);
        else
            session.SetRollingMethod(method);

        int roundTrips = 0;
        for (int n = 0; n < 6; ++n) {
            clock.Midnight = static_cast<std::uint32_t>(100 + n);  // the advanced rolls reseed from it
            session.Reroll();
            if (session.ClassList().Empty())
                continue;
            session.SelectClass(session.ClassList().Count() - 1);
            session.EditNameBox("Hero " + std::to_string(n));
            Result<SavedCharacter> record = session.ShownCharacterRecord();
            ASSERT_TRUE(record) << record.Error().Message();
            if (record.Value().RollingMethod != method)
                continue;  // an advanced roll left by Esc: the character shown is the one before
            const fs::path file = folder.Path() / ("Hero " + std::to_string(n) + ".tolvenar");
            ASSERT_TRUE(WriteCharacterFile(file, record.Value()));
            const auto before = ExportEveryFormat(session, folder.Path() / ("before " + std::to_string(n)));

            session.Reroll();  // something else is shown when the file is opened
            ASSERT_TRUE(session.OpenCharacterFile(file.string()));
            EXPECT_EQ(ExportEveryFormat(session, folder.Path() / ("after " + std::to_string(n))), before);
            EXPECT_EQ(before.size(), static_cast<std::size_t>(sheet::kExportFormatCount));
            ++roundTrips;
        }
        EXPECT_GT(roundTrips, 0) << "no character of this method was saved";
    }
}

}  // namespace
}  // namespace qel::generator
