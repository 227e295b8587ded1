/*
 * Checks the repeating four-byte XOR against values worked out by hand, and that applying it twice
 * restores the input.
 */
#include "engine/assets/xor_cipher.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::assets::xorCipher;
using Bytes = std::vector<std::uint8_t>;

constexpr std::array<std::uint8_t, 4> kKey{0x5A, 0xC3, 0x17, 0x8E};

TEST(XorCipher, EachByteTakesTheKeyByteOfItsIndexModFour) {
    Bytes bytes{0x00, 0x00, 0x00, 0x00, 0xFF, 0x0F, 0x5A, 0x00, 0x01};
    xorCipher(bytes, kKey);
    // The key starts over at index 4: 0xFF ^ 0x5A = 0xA5, and at index 8: 0x01 ^ 0x5A = 0x5B.
    EXPECT_EQ(bytes, (Bytes{0x5A, 0xC3, 0x17, 0x8E, 0xA5, 0xCC, 0x4D, 0x8E, 0x5B}));
}

TEST(XorCipher, TwiceGivesBackTheBytesForAnyLength) {
    // Lengths on and off a multiple of four.
    for (std::size_t length : {1u, 2u, 3u, 4u, 5u, 7u, 64u, 1001u}) {
        Bytes original(length);
        for (std::size_t i = 0; i < length; ++i) original[i] = static_cast<std::uint8_t>(i * 31 + 7);
        Bytes bytes = original;
        xorCipher(bytes, kKey);
        // Holds even for one byte, because no byte of kKey is zero.
        EXPECT_NE(bytes, original) << length;
        xorCipher(bytes, kKey);
        EXPECT_EQ(bytes, original) << length;
    }
}

TEST(XorCipher, EmptyStaysEmpty) {
    Bytes bytes;
    xorCipher(bytes, kKey);
    EXPECT_TRUE(bytes.empty());
}

} // namespace
