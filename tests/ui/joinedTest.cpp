#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

#include "ui/joined.hpp"

namespace {

using ui::Joined;

TEST(Joined, StringsTextsAndWholeNumbersTogether) {
  EXPECT_EQ(std::string_view(Joined("_btn", 3, "_0")), "_btn3_0");
  EXPECT_EQ(std::string_view(Joined("row", -12, "", 0)), "row-120");
  EXPECT_EQ(std::string_view(Joined(LLONG_MIN)), std::to_string(LLONG_MIN));
  EXPECT_EQ(std::string_view(Joined(std::string(119, 'a'), 7)), std::string(119, 'a') + "7");
}

TEST(Joined, LiteralsArraysAndNumbersOfEveryLengthJoinAsWritten) {
  char shorterThanItsArray[32] = "ab";
  const std::string almostFull(118, 'a');
  struct Case {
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
  EXPECT_THROW(Joined(std::string(119, 'a'), "bc"), std::length_error);
  EXPECT_THROW(Joined(std::string(119, 'a'), 42), std::length_error);
  EXPECT_THROW(Joined(std::string(100, 'a'), "a literal of more than twenty bytes"), std::length_error);
}

TEST(Joined, RefusesWhatItCantHoldWithItsText) {
  const std::string full(120, 'a');
  EXPECT_EQ(std::string_view(Joined(full)).size(), 120U);
  EXPECT_THROW(Joined(full, "b"), std::length_error);
  EXPECT_THROW(Joined(full, 1), std::length_error);
  EXPECT_THROW(Joined(std::string(118, 'a'), LLONG_MAX), std::length_error);
  try {
    Joined(std::string(110, 'a'), "0123456789b");
    FAIL() << "no error";
  } catch (const std::length_error& error) {
    EXPECT_NE(std::string(error.what()).find("0123456789b"), std::string::npos) << error.what();
  }
}

}  // namespace
