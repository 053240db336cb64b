// The temperature in kelvin from kT: the exact product, rounded once to single precision.
#include "check_decks/kelvin.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "check_decks/tests/deck_test_support.hpp"

namespace {

TEST(KelvinFromKt, TableOfTheAceCheck) {
  EXPECT_EQ(decks::kelvin_from_kt(2.5301E-08f), 293.605927f);
  EXPECT_EQ(decks::kelvin_from_kt(2.5852E-08f), 300.0f);
  EXPECT_EQ(decks::kelvin_from_kt(8.6173E-08f), 999.996216f);
  EXPECT_EQ(decks::kelvin_from_kt(6.8939E-08f), 800.003906f);
  EXPECT_EQ(decks::kelvin_from_kt(0.0f), 0.0f);
}

// Every 257th positive single-precision value, subnormals and values whose temperature
// overflows included, and their negatives.
TEST(KelvinFromKt, EqualsTheExactProductRoundedOnce) {
  for (std::uint32_t bits = 1; bits < 0x7f800000u; bits += 257) {
    const float kt = std::bit_cast<float>(bits);
    const float expected = deck_test::exact_kelvin(kt);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(decks::kelvin_from_kt(kt)), std::bit_cast<std::uint32_t>(expected)) << kt;
    ASSERT_EQ(decks::kelvin_from_kt(-kt), -expected) << kt;
  }
}

}  // namespace
