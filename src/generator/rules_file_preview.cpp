#include "generator/rules_file_preview.h"

#include <fstream>
#include <optional>

#include "rules/code_page.h"
#include "rules/rules_format.h"

namespace qel::gen {
namespace {

// Enough for the first two lines of any rules file; a longer line is not a rules file's.
constexpr std::streamsize kLookedAt = 64 * 1024;

class HeadLines {
  public:
    explicit HeadLines(std::string bytes) : bytes_(std::move(bytes)) {}

    // The next line without its CR LF (or LF) end; nothing at the end of the bytes.
    std::optional<std::string> Next() {
        if (position_ >= bytes_.size())
            return std::nullopt;
        std::size_t end = bytes_.find('\n', position_);
        if (end == std::string::npos)
            end = bytes_.size();
        std::string line = bytes_.substr(position_, end - position_);
        position_ = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    }

  private:
    std::string bytes_;
    std::size_t position_ = 0;
};

std::optional<std::string> ReadHead(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(kLookedAt), '\0');
    in.read(bytes.data(), kLookedAt);
    if (in.bad())
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

RulesFilePreview ExamineRulesFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {kNotRecognised, false};
    std::optional<std::string> head = ReadHead(path);
    if (!head)
        return {kNotRecognised, false};
    HeadLines lines(std::move(*head));
    std::optional<std::string> first = lines.Next();
    if (!first)
        return {kNotRecognised, false};
    if (RulesFileVersion(*first) == 0) {
        if (first->rfind("Qel ", 0) == 0)
            return {kNotSupported, false};
        return {kNotRulesFile, false};
    }
    std::optional<std::string> name = lines.Next();
    if (!name)
        return {kNotRecognised, false};
    return {DecodeWindows1252(*name), true};
}

}  // namespace qel::gen
