/*
 * Checks that `Joined` writes strings, characters and integers one after another into a text of at
 * most 120 bytes, read back through `std::string_view`. Expected texts come from literals or
 * `std::to_string`, and lengths are chosen to land on the limit or just past it. Going past it
 * must throw `std::length_error`, not cut the text short.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "ui/joined.hpp"

namespace {

using ui::Joined;

TEST(Joined, StringsTextsAndWholeNumbersTogether) {
  EXPECT_EQ(std::string_view(Joined("_btn", 3, "_0")), "_btn3_0");
  // The empty string adds nothing, so -12 and 0 meet as "-120".
  EXPECT_EQ(std::string_view(Joined("row", -12, "", 0)), "row-120");
  EXPECT_EQ(std::string_view(Joined(LLONG_MIN)), std::to_string(LLONG_MIN));
  // 119 letters and one digit make exactly 120 bytes, the longest text accepted.
  EXPECT_EQ(std::string_view(Joined(std::string(119, 'a'), 7)), std::string(119, 'a') + "7");
}

TEST(Joined, LiteralsArraysAndNumbersOfEveryLengthJoinAsWritten) {
  // The array has 32 bytes, but only the two before its terminating zero may be joined, hence
  // "ab1" below.
  char shorterThanItsArray[32] = "ab";
  const std::string almostFull(118, 'a');
  struct Case {
    // Both are owning strings, because each temporary `Joined` is gone before the loop compares
    // them.
    std::string joined, expected;
  };
  const Case cases[] = {
      {std::string(Joined("", 0, "")), "0"},
      {std::string(Joined("d", 9)), "d9"},
      {std::string(Joined("d", 10, "_", 99, "_", 100)), "d10_99_100"},
      {std::string(Joined(-1, "_", -10, "_", 1000000)), "-1_-10_1000000"},
      {std::string(Joined(shorterThanItsArray, 1)), "ab1"},
      {std::string(Joined("assets/newImage/scene/a path past the words copied inline/", 5, ".png")),
       "assets/newImage/scene/a path past the words copied inline/5.png"},
      {std::string(Joined(almostFull, "bc")), almostFull + "bc"},
      {std::string(Joined(almostFull, 42)), almostFull + "42"},
      {std::string(Joined(std::string(119, 'a'), "b")), std::string(119, 'a') + "b"},
  };
  for (const auto& [joined, expected] : cases) EXPECT_EQ(joined, expected);
  // 119 + 2 = 121, one byte too many; the 35-byte literal below overshoots from 100.
  EXPECT_THROW(Joined(std::string(119, 'a'), "bc"), std::length_error);
  EXPECT_THROW(Joined(std::string(119, 'a'), 42), std::length_error);
  EXPECT_THROW(Joined(std::string(100, 'a'), "a literal of more than twenty bytes"), std::length_error);
}

// Each integral type by its own sign and its whole range; a char as a character.
TEST(Joined, EveryIntegralTypeIsWrittenAsItsValue) {
  auto both = [](auto number) {
    using Type = decltype(number);
    // For `std::int8_t` both sides give "n-128_127": a number, though the type is a character type
    // underneath.
    return std::pair{std::string(Joined("n", std::numeric_limits<Type>::min(), "_", std::numeric_limits<Type>::max())),
                     "n" + std::to_string(+std::numeric_limits<Type>::min()) + "_" +
                         std::to_string(+std::numeric_limits<Type>::max())};
  };
  // `char` and `char8_t` values come out as characters, so '0' is "0", while `bool` comes out as 1
  // or 0.
  const std::pair<std::string, std::string> cases[] = {
      both(std::int8_t{}),
      both(std::uint8_t{}),
      both(short{}),
      both(static_cast<unsigned short>(0)),
      both(0),
      both(0U),
      both(0L),
      both(0UL),
      both(0LL),
      both(0ULL),
      both(std::size_t{}),
      both(std::uint32_t{}),
      {std::string(Joined("a", 'b', "_", 'c')), "ab_c"},
      {std::string(Joined('x', 7, '_', '0')), "x7_0"},
      {std::string(Joined("a", u8'z')), "az"},
      {std::string(Joined("a", std::size_t(-1))), "a18446744073709551615"},
      {std::string(Joined("a", 10U, "_", 99UL, "_", 100ULL, "_", 4294967296ULL)), "a10_99_100_4294967296"},
      {std::string(Joined("a", true, false)), "a10"},
  };
  for (const auto& [joined, expected] : cases) EXPECT_EQ(joined, expected);
  // The largest unsigned number, 20 digits, fits to the last byte and no further.
  EXPECT_EQ(std::string_view(Joined(std::string(100, 'a'), ULLONG_MAX)).size(), 120U);
  // 101 + 20 digits = 121.
  EXPECT_THROW(Joined(std::string(101, 'a'), ULLONG_MAX), std::length_error);
  EXPECT_THROW(Joined(std::string(120, 'a'), 'b'), std::length_error);
}

TEST(Joined, RefusesWhatItCantHoldWithItsText) {
  const std::string full(120, 'a');
  EXPECT_EQ(std::string_view(Joined(full)).size(), 120U);
  EXPECT_THROW(Joined(full, "b"), std::length_error);
  EXPECT_THROW(Joined(full, 1), std::length_error);
  // LLONG_MAX has 19 digits, so 118 + 19 = 137.
  EXPECT_THROW(Joined(std::string(118, 'a'), LLONG_MAX), std::length_error);
  // Caught by hand since the message is checked too: 110 + 11 = 121 bytes, and the error must
  // quote the piece that did not fit.
  try {
    Joined(std::string(110, 'a'), "0123456789b");
    FAIL() << "no error";
  } catch (const std::length_error& error) {
    EXPECT_NE(std::string(error.what()).find("0123456789b"), std::string::npos) << error.what();
  }
}

}  // namespace
