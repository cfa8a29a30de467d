/*
 * Checks the SHA-256 hex digest against standard test vectors, including the lengths where padding
 * spills into another block. It checks the validator for the 64-digit lowercase hex form. It also
 * checks that two custom rules identities count as the same exactly when their rule bytes hash
 * alike, whatever their path and name.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/rules_identity.h"
#include "rules/sha256.h"

namespace qel {
namespace {

TEST(Sha256, TheStandardTestVectors) {
    struct Case {
        std::string bytes;
        const char* digest;
    };
    // Padding adds one byte and an 8-byte length. With 55 bytes that totals 64, one block; with 56
    // it totals 65 and needs a second block; 64 bytes of data alone fill a block.
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        // The tail lengths where the length no longer fits the last block (55 and 56 bytes) and a
        // message of exactly one block.
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    };
    // The message gives the input's size rather than its bytes, since one input is a million
    // characters long.
    for (const Case& c : cases)
        EXPECT_EQ(Sha256Hex(c.bytes), c.digest) << c.bytes.size() << " bytes";
}

// A real digest passes. Empty, 63 and 65 characters fail. Uppercase digits fail, and so does a
// single non-hex letter at the end.
TEST(Sha256, HexFormIsExactlySixtyFourLowerCaseDigits) {
    EXPECT_TRUE(IsSha256Hex(Sha256Hex("x")));
    EXPECT_FALSE(IsSha256Hex(""));
    EXPECT_FALSE(IsSha256Hex(std::string(63, 'a')));
    EXPECT_FALSE(IsSha256Hex(std::string(65, 'a')));
    EXPECT_FALSE(IsSha256Hex(std::string(64, 'A')));
    EXPECT_FALSE(IsSha256Hex(std::string(63, 'a') + "g"));
}

// Moving and renaming the same bytes keeps the identity; adding one byte changes it. A custom
// identity never matches the built-in one, the built-in one matches itself, and it carries a
// non-empty program version.
TEST(RulesIdentity, OnlyTheDigestDecidesWhetherCustomRulesAreTheSame) {
    const RulesIdentity here = CustomRulesIdentity("rules bytes", "/a/Hedge.Qel", "Hedge");
    const RulesIdentity moved = CustomRulesIdentity("rules bytes", "/b/Renamed.Qel", "Other name");
    const RulesIdentity edited = CustomRulesIdentity("rules bytes!", "/a/Hedge.Qel", "Hedge");
    EXPECT_EQ(here.Sha256, Sha256Hex("rules bytes"));
    EXPECT_TRUE(here.SameRules(moved));
    EXPECT_FALSE(here.SameRules(edited));
    EXPECT_FALSE(here.SameRules(BuiltInRulesIdentity()));
    EXPECT_TRUE(BuiltInRulesIdentity().SameRules(BuiltInRulesIdentity()));
    EXPECT_FALSE(BuiltInRulesIdentity().ProgramVersion.empty());
}

}  // namespace
}  // namespace qel
