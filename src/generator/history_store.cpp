/*
 * Holds the roll history in memory and moves it to and from disk. UseRules keeps ByRules ordered
 * most recently used first and capped at kHistoryRulesKept. AddRolledCharacter goes through
 * UseRules, so adding a character also promotes its rules, while CharactersUnder only reads.
 * Reading treats an absent path as an empty history and otherwise hands the bounded read to the
 * parser. Writing makes the folder and hands the text to the atomic writer, and
 * SetAsideDamagedFile moves an unreadable file to a timestamped name by linking and then
 * unlinking.
 */
#include "generator/history_store.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "rules/bounded_read.h"
#include "rules/file_io.h"

namespace qel::generator {
namespace {

// "20261214T192343" for 2026-12-14T19:23:43Z.
std::string CompactUtcTime(std::int64_t now) {
    // Only '-', ':' and 'Z' are dropped, so the 'T' still separates the date from the time.
    std::string compact;
    for (char c : IsoUtcTime(now))
        if (c != '-' && c != ':' && c != 'Z')
            compact += c;
    return compact;
}

std::string SystemReason() {
    // Reads errno as it stands, so it must be called straight after the failed call, before
    // anything else can change errno.
    return std::error_code(errno, std::generic_category()).message();
}

}  // namespace

RulesHistory& UseRules(StoredHistory& history, const RulesIdentity& rules) {
    auto& byRules = history.ByRules;
    auto found = std::find_if(byRules.begin(), byRules.end(),
                              [&](const RulesHistory& kept) { return kept.Rules.SameRules(rules); });
    if (found == byRules.end()) {
        // New rules go to the front; when that makes nine, resize drops the last one, which is the
        // least recently used.
        byRules.insert(byRules.begin(), RulesHistory{rules, {}});
        if (byRules.size() > kHistoryRulesKept)
            byRules.resize(kHistoryRulesKept);
    } else {
        // Rotating [begin, found+1) moves the found entry to the front and shifts the ones before
        // it back by one, keeping their relative order without any erase or insert.
        std::rotate(byRules.begin(), found, found + 1);
    }
    // The reference points into the vector, so a later insert into ByRules can invalidate it.
    return byRules.front();
}

void AddRolledCharacter(StoredHistory& history, const SavedCharacter& character) {
    std::deque<SavedCharacter>& characters = UseRules(history, character.Rules).Characters;
    // New characters go to the back and pop_front drops from the front, so the oldest are
    // forgotten first and at most kHistoryCharactersPerRules remain.
    characters.push_back(character);
    while (characters.size() > kHistoryCharactersPerRules)
        characters.pop_front();
}

std::vector<SavedCharacter> CharactersUnder(const StoredHistory& history, const RulesIdentity& rules) {
    for (const RulesHistory& kept : history.ByRules)
        if (kept.Rules.SameRules(rules))
            return {kept.Characters.begin(), kept.Characters.end()};
    return {};
}

Result<StoredHistory> ReadHistoryFile(const std::filesystem::path& path) {
    std::error_code error;
    // symlink_status does not follow a link, so a dangling symlink does not count as missing. Any
    // other failure falls through to the read, which reports it.
    if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found)
        return StoredHistory{};
    Result<std::string> text = ReadRegularFileUpTo(path, kLargestReadableFile, "64 MiB");
    if (!text)
        return text.Error();
    return ParseHistoryFile(text.Value());
}

Result<void> WriteHistoryFile(const std::filesystem::path& path, const StoredHistory& history) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return Problem{0, "cannot make the folder " + path.parent_path().string() + ": " + error.message(),
                       ProblemKind::CannotWrite};
    return WriteFileAtomically(path, HistoryFileText(history));
}

Result<std::filesystem::path> SetAsideDamagedFile(const std::filesystem::path& path, std::int64_t now) {
    const std::string stem = path.string() + ".damaged-" + CompactUtcTime(now);
    // The first attempt uses the bare stem; later attempts add "-2" to "-100", and the function
    // gives up after 100 taken names.
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string aside = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        // A hard link is made only under a free name, so nothing is ever replaced; the original
        // name goes once the bytes are safe under the new one.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            // If unlink fails, the bytes remain under both names.
            if (::unlink(path.c_str()) != 0)
                return Problem{0, "cannot remove the damaged file: " + SystemReason(), ProblemKind::CannotWrite};
            return std::filesystem::path(aside);
        }
        // Only EEXIST means the name is taken and the next one should be tried; any other link
        // failure stops at once.
        if (errno != EEXIST)
            return Problem{0, "cannot set the damaged file aside: " + SystemReason(), ProblemKind::CannotWrite};
    }
    return Problem{0, "cannot set the damaged file aside: too many set-aside files", ProblemKind::CannotWrite};
}

}  // namespace qel::generator
