/*
 * Computes SHA-256 in one pass over a byte string held whole in memory. Sha256 feeds each full
 * 64-byte block to Compress, which folds it into an eight-word state. It then pads the tail into
 * one or two final blocks, and the state's words, each written big-endian, form the 32-byte
 * digest. Sha256Hex and IsSha256Hex make and recognise the lower-case hexadecimal form of that
 * digest.
 */
#include "rules/sha256.h"

#include <algorithm>
#include <cstddef>

namespace qel {
namespace {

// One constant for each of the 64 rounds of Compress, added in order, as the standard fixes them.
constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::size_t kBlockSize = 64;
using Block = std::array<std::uint8_t, kBlockSize>;
using State = std::array<std::uint32_t, 8>;

// The shift amounts used here lie between 2 and 25, so both shifts stay inside 0..31:
// RotateRight(0x00000001, 2) gives 0x40000000.
constexpr std::uint32_t RotateRight(std::uint32_t value, int bits) {
    return (value >> bits) | (value << (32 - bits));
}

void Compress(State& state, const Block& block) {
    std::array<std::uint32_t, 64> words{};
    // The block's bytes are read big-endian, so bytes 01 02 03 04 give the word 0x01020304.
    for (std::size_t i = 0; i < 16; ++i)
        words[i] = static_cast<std::uint32_t>(block[4 * i]) << 24 | static_cast<std::uint32_t>(block[4 * i + 1]) << 16 |
                   static_cast<std::uint32_t>(block[4 * i + 2]) << 8 | static_cast<std::uint32_t>(block[4 * i + 3]);
    // Each later word mixes four earlier ones, so the schedule must be filled in order from 16
    // upward.
    for (std::size_t i = 16; i < 64; ++i) {
        const std::uint32_t s0 = RotateRight(words[i - 15], 7) ^ RotateRight(words[i - 15], 18) ^ (words[i - 15] >> 3);
        const std::uint32_t s1 = RotateRight(words[i - 2], 17) ^ RotateRight(words[i - 2], 19) ^ (words[i - 2] >> 10);
        words[i] = words[i - 16] + s0 + words[i - 7] + s1;
    }
    // The rounds work on a copy, and the block's result is added to the old state only at the end,
    // word by word, modulo 2^32.
    State v = state;
    for (std::size_t i = 0; i < 64; ++i) {
        const std::uint32_t s1 = RotateRight(v[4], 6) ^ RotateRight(v[4], 11) ^ RotateRight(v[4], 25);
        const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
        const std::uint32_t t1 = v[7] + s1 + choice + kRoundConstants[i] + words[i];
        const std::uint32_t s0 = RotateRight(v[0], 2) ^ RotateRight(v[0], 13) ^ RotateRight(v[0], 22);
        const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        std::rotate(v.rbegin(), v.rbegin() + 1, v.rend());  // h = g, g = f, ... b = a
        // After the shift v[4] holds the old fourth word, which gains t1 to become the new fifth,
        // and v[0] becomes the new first word.
        v[4] += t1;
        v[0] = t1 + s0 + majority;
    }
    for (std::size_t i = 0; i < state.size(); ++i)
        state[i] += v[i];
}

}  // namespace

Sha256Digest Sha256(std::string_view bytes) {
    State state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    Block block{};
    std::size_t offset = 0;
    // Only whole blocks are compressed here: a 100-byte input compresses bytes 0..63 and leaves
    // offset at 64.
    for (; offset + kBlockSize <= bytes.size(); offset += kBlockSize) {
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), kBlockSize, block.begin());
        Compress(state, block);
    }
    // The tail, a one bit, zeros, and the length in bits as a big-endian 64-bit number; one block
    // more when the length does not fit after the tail.
    const std::size_t tail = bytes.size() % kBlockSize;  // what the loop left, less than a block
    block.fill(0);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), tail, block.begin());
    // tail is below 64, so the marker byte always fits: with 100 bytes, tail is 36 and 0x80 goes
    // at index 36.
    block[tail] = 0x80;
    // The length takes the last 8 bytes, so a tail of 56 or more needs a block of its own for it:
    // a 60-byte input compresses two final blocks.
    if (tail >= kBlockSize - 8) {
        Compress(state, block);
        block.fill(0);
    }
    // The length is counted in bits, so a 3-byte input stores 24 in the block's last byte.
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (std::size_t i = 0; i < 8; ++i)
        block[kBlockSize - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
    Compress(state, block);
    Sha256Digest digest{};
    // Each state word gives four digest bytes, highest byte first.
    for (std::size_t i = 0; i < state.size(); ++i)
        for (std::size_t b = 0; b < 4; ++b)
            digest[4 * i + b] = static_cast<std::uint8_t>(state[i] >> (24 - 8 * b));
    return digest;
}

std::string Sha256Hex(std::string_view bytes) {
    // Each byte gives two digits, high nibble first, so 0x3f becomes "3f".
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t byte : Sha256(bytes)) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xf];
    }
    return hex;
}

// Upper-case digits are refused, so a digest written in upper case must be lowered before it
// passes.
bool IsSha256Hex(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace qel
