// The roll history across runs: kept per rules in the state folder, written off the roll path, and
// a file that cannot be read set aside for a fresh one.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "generator/history_writer.h"
#include "session_fixture.h"

namespace qel::generator {
namespace {

namespace fs = std::filesystem;

// Read in binary so set-aside bytes compare exactly.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

Scores All(int score) {
    Scores scores;
    scores.fill(static_cast<std::uint8_t>(score));
    return scores;
}

// Writes each change at once, so that a test sees the file as a crash right after it would leave it.
class WritingAtOnce final : public HistoryWriter {
  public:
    explicit WritingAtOnce(fs::path file) : file_(std::move(file)) {}
    // Applies the change, then writes the whole history before returning, so the file always
    // matches the last change.
    void Change(StoredHistory& history, const std::function<void(StoredHistory&)>& change) override {
        change(history);
        EXPECT_TRUE(WriteHistoryFile(file_, history));
    }
    // Nothing is ever pending, since each Change has already written.
    void Flush() override {}

  private:
    fs::path file_;
};

// One run of Tolvenar over a state folder.
struct TolvenarRun {
    // The session is built from these three and, as the last member, is destroyed before them.
    test::ScriptedRandom random;
    test::ScriptedClock clock;
    test::ScriptedHost host;
    GeneratorSession session{random, clock, host};
};

class KeptHistory : public test::SessionTest {
  protected:
    test::TempFolder folder;
    fs::path State() const { return folder.Path() / "state"; }
    fs::path File() const { return State() / "history.json"; }
    // The fourth folder is the state folder; the first three all point at the temporary folder.
    StartupFolders Folders() const { return {folder.Path(), folder.Path(), folder.Path(), State()}; }
    // The writer must be in place before StartUp, since the start-up roll is already a change;
    // with atOnce false the session keeps its own writer. The scores are scripted first because
    // start-up draws a roll.
    void StartUp(TolvenarRun& run, std::initializer_list<int> firstRoll, bool atOnce = true) {
        if (atOnce)
            run.session.UseHistoryWriter(std::make_unique<WritingAtOnce>(File()));
        run.random.Scores(firstRoll);
        run.session.StartUp(Folders());
    }
    static void Reroll(TolvenarRun& run, int score) {
        run.random.Scores({score, score, score, score, score, score});
        run.session.Reroll();
    }
};

TEST_F(KeptHistory, TheNextRunStepsBackToTheCharactersOfTheLastWithoutDrawing) {
    {
        TolvenarRun first;
        StartUp(first, {12, 9, 14, 10, 11, 8});
        Reroll(first, 13);
        first.session.EditNameBox("Anna");
        Reroll(first, 14);
        first.session.EditNameBox("Bert");  // the name box keeps its text through a roll
        ASSERT_TRUE(first.session.ShutDown()) << "keeps the last name typed";
    }
    TolvenarRun second;
    StartUp(second, {15, 15, 15, 15, 15, 15});
    EXPECT_TRUE(second.host.Shown.empty());
    EXPECT_EQ(second.session.CurrentCharacter().RolledScores, All(15)) << "a fresh roll at start-up";
    // Taken after start-up, so only draws made while stepping back could change it.
    const int drawn = second.random.drawn;
    // Newest first: the 14 roll named Bert, the 13 roll named Anna, then the first run's start-up
    // roll, which had no name.
    const Scores expected[] = {All(14), All(13), Scores{12, 9, 14, 10, 11, 8}};
    const char* names[] = {"Bert", "Anna", ""};
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(second.session.CanShowPreviousCharacter()) << n;
        second.session.ShowPreviousCharacter();
        EXPECT_EQ(second.session.CurrentCharacter().RolledScores, expected[n]);
        EXPECT_EQ(second.session.NameBoxText(), names[n]);
    }
    EXPECT_FALSE(second.session.CanShowPreviousCharacter());
    EXPECT_EQ(second.random.drawn, drawn) << "stepping back draws nothing";
}

TEST_F(KeptHistory, EachRollIsStampedWithTheTimeItWasMade) {
    TolvenarRun run;
    run.clock.Now = 1'797'276'223;  // 2026-12-14T19:23:43Z
    // Each clock reading moves on 60 seconds, so the reroll is stamped one minute after the
    // start-up roll.
    run.clock.Step = 60;
    StartUp(run, {12, 9, 14, 10, 11, 8});
    Reroll(run, 13);
    Result<StoredHistory> kept = ReadHistoryFile(File());
    ASSERT_TRUE(kept) << kept.Error().Message();
    ASSERT_EQ(kept.Value().ByRules.size(), 1u);
    const auto& characters = kept.Value().ByRules[0].Characters;
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0].Made, "2026-12-14T19:23:43Z");
    EXPECT_EQ(characters[1].Made, "2026-12-14T19:24:43Z");
    EXPECT_TRUE(kept.Value().ByRules[0].Rules.BuiltIn);
}

TEST_F(KeptHistory, TheBackgroundWriterLeavesEverythingWrittenAtShutDown) {
    TolvenarRun run;
    // With atOnce false the session's own writer is used, and everything must be in the file once
    // ShutDown returns.
    StartUp(run, {12, 9, 14, 10, 11, 8}, false);
    for (int score = 10; score < 16; ++score)
        Reroll(run, score);
    ASSERT_TRUE(run.session.ShutDown());
    Result<StoredHistory> kept = ReadHistoryFile(File());
    ASSERT_TRUE(kept) << kept.Error().Message();
    ASSERT_EQ(kept.Value().ByRules.size(), 1u);
    // The start-up roll and six rerolls, 10 to 15.
    ASSERT_EQ(kept.Value().ByRules[0].Characters.size(), 7u);
    EXPECT_EQ(kept.Value().ByRules[0].Characters.back().RolledScores, All(15));
}

TEST_F(KeptHistory, EachRulesHasItsOwnHistory) {
    // Uses the fixture's own session, not a TolvenarRun.
    StartWith({12, 9, 14, 10, 11, 8});
    random.Scores({13, 13, 13, 13, 13, 13});
    session.Reroll();
    const fs::path small = folder.Write("small.Qel", test::RulesFileBytes(test::SmallRules()));
    session.LoadSystem(small.string());
    EXPECT_EQ(session.History().Count(), 1u) << "empty the first time, then the character shown";
    random.Scores({14, 14, 14, 14, 14, 14});
    session.Reroll();

    // Loading rules adds the character on screen to their history, so the built-in history holds
    // its two rolls and the character carried over; one step back reaches the 13 roll.
    session.LoadDefault();
    EXPECT_EQ(session.History().Count(), 3u) << "the built-in rules' two, then the character shown";
    session.ShowPreviousCharacter();
    EXPECT_EQ(session.CurrentCharacter().RolledScores, All(13));
    EXPECT_EQ(session.RaceList().Entry(0).Text, "Human");

    session.LoadSystem(small.string());
    EXPECT_EQ(session.History().Count(), 3u);
    session.ShowPreviousCharacter();
    EXPECT_EQ(session.CurrentCharacter().RolledScores, All(14));
    // The race list follows the rules in force.
    EXPECT_EQ(session.RaceList().Entry(0).Text, "Elf");
    ASSERT_EQ(session.KeptHistory().ByRules.size(), 2u);
    EXPECT_FALSE(session.KeptHistory().ByRules[0].Rules.BuiltIn) << "the rules in force come first";
}

// Why becomes the instance name; Bytes are what the history file holds at start-up.
struct DamagedCase {
    const char* Why;
    const char* Bytes;
};

class DamagedHistory : public KeptHistory, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedHistory, IsSetAsideAndAFreshHistoryBegins) {
    fs::create_directories(State());
    // Written before start-up, so the session meets it when reading the history.
    std::ofstream(File(), std::ios::binary) << GetParam().Bytes;
    TolvenarRun run;
    StartUp(run, {12, 9, 14, 10, 11, 8});
    // Exactly one message, and it names the set-aside path.
    ASSERT_EQ(run.host.Shown.size(), 1u);
    EXPECT_EQ(run.host.Shown[0].Title, "Roll history");
    EXPECT_NE(run.host.Shown[0].Text.find("a fresh history begins"), std::string::npos);
    // Only this run's start-up roll: nothing came over from the unreadable file.
    EXPECT_EQ(run.session.History().Count(), 1u);
    std::vector<fs::path> aside;
    // Set-aside files are found by their name prefix; exactly one must exist.
    for (const auto& entry : fs::directory_iterator(State()))
        if (entry.path().filename().string().rfind("history.json.damaged-", 0) == 0)
            aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Bytes(aside[0]), GetParam().Bytes) << "kept whole";
    EXPECT_NE(run.host.Shown[0].Text.find(aside[0].string()), std::string::npos);
    Result<StoredHistory> fresh = ReadHistoryFile(File());
    ASSERT_TRUE(fresh) << fresh.Error().Message();
    // A fresh file took the old one's place, holding just the start-up roll.
    EXPECT_EQ(fresh.Value().ByRules.at(0).Characters.size(), 1u);
}

// The second case has a version far above 1, so it is refused as newer rather than as broken JSON.
INSTANTIATE_TEST_SUITE_P(Files, DamagedHistory,
                         testing::Values(DamagedCase{"damaged", "{ \"format\": \"qel-history\", "},
                                         DamagedCase{"newer",
                                                     "{\"format\": \"qel-history\", \"version\": 99, \"rules\": []}"}),
                         [](const auto& named) { return std::string(named.param.Why); });

TEST_F(KeptHistory, WithoutAStateFolderNothingIsWritten) {
    TolvenarRun run;
    run.random.Scores({12, 9, 14, 10, 11, 8});
    // An empty fourth folder means no state folder.
    run.session.StartUp({folder.Path(), folder.Path(), folder.Path(), {}});
    Reroll(run, 13);
    ASSERT_TRUE(run.session.ShutDown());
    EXPECT_FALSE(fs::exists(State()));
    // Without a state folder the clock is never read.
    EXPECT_EQ(run.clock.readings, 0) << "no roll is stamped";
    EXPECT_EQ(run.session.KeptHistory().ByRules.at(0).Characters.size(), 2u) << "kept for this run";
}

// A write that waits until the test lets it go: the rolls meanwhile must not wait for it.
struct HeldWrite {
    std::mutex guard;
    std::condition_variable changed;
    bool released = false;
    int started = 0;
    std::vector<std::size_t> sizes;

    // Records the size of the first rules' history it is handed, wakes the test, then blocks until
    // released; the 20-second cap keeps a failing test from hanging.
    Result<void> Write(const StoredHistory& history) {
        std::unique_lock lock(guard);
        ++started;
        sizes.push_back(history.ByRules.empty() ? 0 : history.ByRules[0].Characters.size());
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(20), [this] { return released; });
        return {};
    }
};

TEST_F(KeptHistory, RollsDoNotWaitForTheWriteAndLaterChangesAreWrittenTogether) {
    HeldWrite held;
    auto writer = std::make_unique<BackgroundHistoryWriter>([&held](const StoredHistory& h) { return held.Write(h); });
    // Taken before the pointer moves into the session, so the test can still call Flush.
    BackgroundHistoryWriter& writing = *writer;
    session.UseHistoryWriter(std::move(writer));
    StartWith({12, 9, 14, 10, 11, 8});
    {
        // Waits until the first write, carrying the start-up roll, has begun and is held.
        std::unique_lock lock(held.guard);
        ASSERT_TRUE(held.changed.wait_for(lock, std::chrono::seconds(20), [&] { return held.started == 1; }));
    }
    // Four rolls made while that write is held; if the session waited on the writer these would
    // not return.
    for (int score = 10; score < 14; ++score) {
        random.Scores({score, score, score, score, score, score});
        session.Reroll();
    }
    {
        std::lock_guard lock(held.guard);
        // Still only one write started: the rolls did not wait, and no second write began while
        // the first was held.
        EXPECT_EQ(held.started, 1) << "the first write is still held, and the rolls are done";
        held.released = true;
    }
    // Notified after the lock is let go, so the held writer can take it at once.
    held.changed.notify_all();
    // The assertions below rely on the queued change being written once Flush returns.
    writing.Flush();
    std::lock_guard lock(held.guard);
    ASSERT_EQ(held.sizes.size(), 2u) << "the four rolls in one write";
    // One write for all four rolls shows that changes queued during a held write are written
    // together.
    EXPECT_EQ(held.sizes[1], 5u) << "the first character and the four rolls";
}

}  // namespace
}  // namespace qel::generator
