/*
 * Parses the suite's JSON with a nesting limit and turns every parse failure into FileRefused.
 * JsonFields is a view over one object that reads typed, range-checked members and names the
 * dotted key path in every refusal. Nested objects go through Object, which extends the path.
 * ScoreList wraps each element in a one-member object so the same Integer check names it as
 * "scores[2]". Quoted and CutAt keep the values shown in messages short.
 */
#include "generator/json_fields.h"

#include <algorithm>

namespace qel::generator {
namespace {

// A character file nests three deep, a party four; nothing of the suite's nests deeper.
constexpr int kDeepestNesting = 6;
// Quotes longer than 40 bytes are cut and end with "...".
constexpr std::size_t kLongestQuote = 40;

// The start of valid UTF-8 text, cut at a character boundary.
std::string CutAt(const std::string& text, std::size_t most) {
    if (text.size() <= most)
        return text;
    std::size_t end = most;
    // UTF-8 continuation bytes have the form 10xxxxxx, so stepping back to a lead byte keeps a
    // multi-byte character whole. If byte 40 is the second byte of "é", the cut falls at 39,
    // before the "é".
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + "...";
}

}  // namespace

Json ParseJsonText(std::string_view text) {
    // Throws when an object or array opens at depth kDeepestNesting or more, so parsing stops
    // before the deeper level is built. FileRefused is not a Json::exception, so it passes through
    // the catch clauses below unchanged.
    const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= kDeepestNesting)
            throw FileRefused("the JSON nests deeper than any file of this kind");
        return true;
    };
    // Checked before parsing so that an empty file gets its own message rather than a parse error
    // at byte 1.
    if (text.empty())
        throw FileRefused("the file is empty");
    try {
        return Json::parse(text.begin(), text.end(), limitDepth);
    } catch (const Json::parse_error& error) {
        throw FileRefused("not a JSON file (error at byte " + std::to_string(error.byte) + ")");
    } catch (const Json::out_of_range&) {
        // The parser refuses a number beyond a double ("1E400") with an error of another kind.
        throw FileRefused("not a JSON file (a number too large to read)");
    } catch (const Json::exception&) {
        throw FileRefused("not a JSON file");
    }
}

std::string Quoted(const Json& value) {
    // Strings parsed from a file are valid UTF-8; replacing is only a guard.
    return CutAt(value.dump(-1, ' ', false, Json::error_handler_t::replace), kLongestQuote);
}

bool HoldsControlCharacter(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // A byte below 0x80 is always a whole character in UTF-8, so these tests never match part
        // of a multi-byte sequence.
        if (byte < 0x20 || byte == 0x7F)
            return true;
        // U+0080..U+009F are encoded as C2 80..C2 9F.
        if (byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

std::size_t CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

JsonFields::JsonFields(const Json& object, std::string key) : object_(object), key_(std::move(key)) {
    // An empty key_ marks the top-level object, which gets its own wording.
    if (!object_.is_object())
        throw FileRefused(key_.empty() ? "not a JSON object at the top"
                                       : "\"" + key_ + "\": " + Quoted(object_) + " is not an object");
}

std::string JsonFields::KeyOf(std::string_view member) const {
    return key_.empty() ? std::string(member) : key_ + "." + std::string(member);
}

void JsonFields::Refuse(std::string_view member, const std::string& reason) const {
    throw FileRefused("\"" + KeyOf(member) + "\": " + reason);
}

const Json& JsonFields::Member(std::string_view member) const {
    const auto found = object_.find(member);
    // The message uses the full dotted path, such as "race.index" is missing.
    if (found == object_.end())
        throw FileRefused("\"" + KeyOf(member) + "\" is missing");
    return *found;
}

long long JsonFields::Integer(std::string_view member, long long lowest, long long highest) const {
    const Json& value = Member(member);
    if (!value.is_number_integer())
        Refuse(member, Quoted(value) + " is not a whole number");
    // The parser keeps every number without a sign as unsigned, so that the largest fit.
    bool outside = false;
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        // In the unsigned branch the comparison stays unsigned. When lowest is 0 or below, every
        // unsigned value already meets it, and casting a negative lowest would wrap. With 3 to 18,
        // a value of 20 fails because 20 > 18.
        outside =
            number > static_cast<std::uint64_t>(highest) || (lowest > 0 && number < static_cast<std::uint64_t>(lowest));
    } else {
        const auto number = value.get<long long>();
        outside = number < lowest || number > highest;
    }
    if (outside)
        Refuse(member, Quoted(value) + " is outside " + std::to_string(lowest) + " to " + std::to_string(highest));
    // After the range check the value fits between two long longs, so the conversion keeps it.
    return value.get<long long>();
}

std::string JsonFields::Text(std::string_view member) const {
    const Json& value = Member(member);
    if (!value.is_string())
        Refuse(member, Quoted(value) + " is not text");
    return value.get<std::string>();
}

std::string JsonFields::NameText(std::string_view member, bool mayBeEmpty) const {
    std::string text = Text(member);
    if (text.empty() && !mayBeEmpty)
        Refuse(member, "the name is empty");
    // The member is quoted again so the control character shows escaped in the message rather than
    // raw.
    if (HoldsControlCharacter(text))
        Refuse(member, Quoted(Member(member)) + " holds a control character");
    // The limit counts characters, not bytes, so a name of kLongestName two-byte letters passes.
    if (CharacterCount(text) > static_cast<std::size_t>(kLongestName))
        Refuse(member, "the name is longer than " + std::to_string(kLongestName) + " characters");
    return text;
}

Scores JsonFields::ScoreList(std::string_view member, int lowest, int highest) const {
    const Json& value = Member(member);
    if (!value.is_array() || value.size() != static_cast<std::size_t>(kAbilityCount))
        Refuse(member, Quoted(value) + " is not a list of " + std::to_string(kAbilityCount) + " scores");
    Scores scores{};
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const std::string element = std::string(member) + "[" + std::to_string(i) + "]";
        // The cast to uint8_t keeps the value only when highest is at most 255. Wrapping makes
        // Integer's messages name the element under this object's key, such as "x.scores[2]".
        const Json wrapped = {{element, value[i]}};
        scores[i] = static_cast<std::uint8_t>(JsonFields(wrapped, key_).Integer(element, lowest, highest));
    }
    return scores;
}

JsonFields JsonFields::Object(std::string_view member) const {
    // The returned JsonFields keeps a reference to the member inside this object, so the parsed
    // Json must outlive it.
    return {Member(member), KeyOf(member)};
}

void JsonFields::RefuseOthers(std::initializer_list<std::string_view> known) const {
    // Refusal happens at the first key that is not known; the order follows the object's own
    // iteration.
    for (const auto& [name, value] : object_.items())
        if (std::find(known.begin(), known.end(), name) == known.end())
            throw FileRefused("\"" + KeyOf(name) + "\" is not a key of this version of the file");
}

}  // namespace qel::generator
