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
