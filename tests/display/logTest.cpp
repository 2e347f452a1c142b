// Log lines reach the terminal whole, and with no byte that the terminal would act on.
#include <gtest/gtest.h>

#include "display/log.hpp"

namespace {

using namespace std::string_literals;

TEST(Log, ALineReachesStandardErrorWholeWithEachControlByteWrittenOut) {
  const std::pair<std::string, std::string> lines[] = {
      {"warning: assets/inside.png\0/../../secret.png: refused"s,
       "warning: assets/inside.png\\0/../../secret.png: refused"},
      {"\x1b]0;owned\x07\x1b[2J\r\n\tend", "\\x1b]0;owned\\x07\\x1b[2J\\x0d\\x0a\\x09end"},
      {"delete \x7f, and U+009B \xc2\x9b[31m, a CSI of UTF-8's",
       "delete \\x7f, and U+009B \\xc2\\x9b[31m, a CSI of UTF-8's"},
      {"排行榜 ¢ é \xc2", "排行榜 ¢ é \xc2"},  // no control character, nor one cut short at the end
  };
  for (const auto& [line, shown] : lines) {
    testing::internal::CaptureStderr();
    display::log(line);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), shown + "\n");
    std::string sunk;
    display::LogSink before = display::setLogSink([&](std::string_view each) { sunk = each; });
    display::log(line);
    display::setLogSink(before);
    EXPECT_EQ(sunk, shown) << "a sink is given the line printable too";
  }
  EXPECT_EQ(display::printable("2 of 3 failed:\n  a\0b\n  c"s, true), "2 of 3 failed:\n  a\\0b\n  c");
}

}  // namespace
