// Reading the fields of a JSON file of the suite's own (a character, a party) with a refusal that
// names the key at fault: "\"race.index\": 7 is not ...". The readers throw FileRefused from deep
// inside and turn it into a Problem at their edge.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/model.h"
#include "rules/result.h"

namespace qel::generator {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

class FileRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Parses text as JSON: no deeper than any file of the suite nests, so hostile nesting cannot
// exhaust memory. Throws FileRefused.
Json ParseJsonText(std::string_view text);

// A value quoted for a message: strings in double quotes, cut after a few dozen characters.
std::string Quoted(const Json& value);

// The members of one JSON object, each read with its type and range checked.
class JsonFields {
  public:
    // Refuses anything but an object; key names the object in messages ("" for the whole file).
    JsonFields(const Json& object, std::string key);

    // "race.index" for "index" inside "race".
    std::string KeyOf(std::string_view member) const;
    [[noreturn]] void Refuse(std::string_view member, const std::string& reason) const;

    const Json& Member(std::string_view member) const;  // refuses a missing member
    long long Integer(std::string_view member, long long lowest, long long highest) const;
    std::string Text(std::string_view member) const;
    // Text that is a name: no control character, at most kLongestName characters.
    std::string NameText(std::string_view member, bool mayBeEmpty) const;
    Scores ScoreList(std::string_view member, int lowest, int highest) const;
    JsonFields Object(std::string_view member) const;
    // Refuses any member not among these: a file of this version holds no others.
    void RefuseOthers(std::initializer_list<std::string_view> known) const;

    const Json& Whole() const { return object_; }

  private:
    const Json& object_;
    std::string key_;
};

// The control characters no name may hold: below 32, 127, and U+0080 to U+009F.
bool HoldsControlCharacter(std::string_view utf8);

// Characters, not bytes, of valid UTF-8.
std::size_t CharacterCount(std::string_view utf8);

}  // namespace qel::generator
