// The roll history as it outlives a run: each rules has its own, kept beside the others in the
// state folder, and the one of the rules in force is what "Previous character" steps through.
// Rules that were not read from a file cannot be named again, so their rolls are kept for this run
// only.
#include <algorithm>

#include "generator/character_fit.h"
#include "generator/messages.h"
#include "generator/session.h"

namespace qel::generator {
namespace {

bool Nameable(const RulesIdentity& rules) {
    return rules.BuiltIn || !rules.Sha256.empty();
}

}  // namespace

void GeneratorSession::ChangeKeptHistory(const std::function<void(StoredHistory&)>& change) {
    if (writer_)
        writer_->Change(stored_, change);
    else
        change(stored_);
}

// A roll with no class chosen keeps no figures; the percentile still reads as one a file can hold.
SavedCharacter GeneratorSession::RecordOfShown() const {
    Character character = currentCharacter_;
    character.Name = nameBox_;
    const int cls = classList_.SelectedValue().value_or(kNone);
    character.ClassIndex = static_cast<std::int16_t>(cls);
    const sheet::ClassFigures figures = FiguresOf(cls);
    SavedCharacter saved =
        MakeSavedCharacter(activeRules_, character, figures.StartingGold,
                           std::max<std::uint8_t>(figures.StrengthPercentile, 1), rolledBy_, activeRulesIdentity_, 0);
    saved.Made = shownMade_;
    return saved;
}

// The kept history of the rules in force runs in step with the one in memory, entry for entry.
void GeneratorSession::KeepShownInKeptHistory() {
    if (!Nameable(activeRulesIdentity_) || stored_.ByRules.empty() ||
        !stored_.ByRules.front().Rules.SameRules(activeRulesIdentity_))
        return;
    const auto& mine = stored_.ByRules.front().Characters;
    const std::size_t at = history_.Position();
    if (mine.size() != history_.Count() || at >= mine.size())
        return;
    SavedCharacter record = RecordOfShown();
    if (mine[at] == record)
        return;
    ChangeKeptHistory([&](StoredHistory& kept) { kept.ByRules.front().Characters[at] = std::move(record); });
}

// The rules just installed bring back their own history, each character shown again without
// drawing; what no longer fits them (a hand-edited file) is dropped. The character shown is left
// as it was, outside the history, for the caller to add.
void GeneratorSession::SwitchHistory() {
    history_.Clear();
    shownInHistory_ = false;
    if (!Nameable(activeRulesIdentity_))
        return;
    std::vector<SavedCharacter> kept;
    ChangeKeptHistory([&](StoredHistory& all) {
        RulesHistory& mine = UseRules(all, activeRulesIdentity_);
        std::erase_if(mine.Characters, [&](const SavedCharacter& c) { return !FitsOwnRules(activeRules_, c); });
        kept.assign(mine.Characters.begin(), mine.Characters.end());
    });
    if (kept.empty())
        return;
    const ShownCharacter now = CaptureShown();
    for (const SavedCharacter& character : kept) {
        PutSavedCharacter(character, character.AdjustedScores);
        history_.Add(CaptureShown());
    }
    ShowFromHistory(now);
    shownInHistory_ = false;
}

// A damaged file, or one from a newer version, is set aside and a fresh history begins; the player
// is told once. When it cannot be set aside it is left alone and nothing is written this run.
void GeneratorSession::ReadKeptHistory(const std::filesystem::path& stateFolder) {
    const std::filesystem::path file = stateFolder / kHistoryFileName;
    Result<StoredHistory> read = ReadHistoryFile(file);
    if (read) {
        stored_ = std::move(read.Value());
    } else {
        stored_ = {};
        Result<std::filesystem::path> aside = SetAsideDamagedFile(file, clock_.NowSeconds());
        Message told = MakeMessage("The roll history of earlier runs in " + file.string() +
                                       " cannot be read, so a fresh history begins. " +
                                       (aside ? "The file is kept as " + aside.Value().string() + "."
                                              : "The file is left as it is, and this run's rolls are not kept."),
                                   "Roll history");
        told.Detail = read.Error().Message();
        host_.ShowMessage(told);
        if (!aside) {
            writer_.reset();
            return;
        }
    }
    if (!writer_)
        writer_ = std::make_unique<BackgroundHistoryWriter>(file);
}

}  // namespace qel::generator
