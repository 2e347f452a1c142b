/*
 * Feeds small font descriptions, built as strings, to FntFile::parse and checks what it keeps and
 * what it complains of. A line with a bad value is dropped and reported by its number while the
 * lines around it still count, but a font left without what it needs makes parse throw. The
 * complaints name at most three lines, lowest numbers first, and count the others.
 */
#include "display/fntFile.hpp"
#include "support/trees.hpp"

namespace {

using display::FntFile;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(FntFile, LeavesOutEachLineWithAValueOutOfRangeAndKeepsTheRest) {
  const std::string font =
      "info size=20\ncommon lineHeight=24\npage id=0 file=\"page.png\"\nchar id=65 x=0 y=0 width=8 height=8 "
      "xadvance=9\n";
  // Each entry is appended to the four good lines of the font, and the reason is the start of the
  // complaint it must give. Two are judged by a sum: x 4090 + width 16 = 4106 passes 4096, and y
  // 60 + height 8 = 68 passes the page height of 64 set by scaleH.
  const std::pair<const char*, const char*> badLines[] = {
      {"info size=2147483648", "size=2147483648 is beyond -1024 to 1024"},
      {"common lineHeight=2147483647", "lineHeight=2147483647 is beyond 0 to 2048"},
      {"page id=99999999 file=\"other.png\"", "id=99999999 is beyond 0 to 255"},
      {"char id=66 width=8 height=8 xadvance=1e9", "xadvance=1e9 is not a number"},
      {"char id=-5 width=8 height=8", "id=-5 is beyond 0 to 1114111"},
      {"char id=1114112 width=8 height=8", "id=1114112 is beyond"},
      {"char id=66 x=-1 width=8 height=8", "x=-1 is beyond 0 to 4096"},
      {"char id=66 x=4090 width=16 height=8", "the character lies outside its page"},
      {"common lineHeight=24 scaleW=64 scaleH=64\nchar id=66 y=60 width=8 height=8", "the character lies outside"},
      {"char id=66 width=8 height=8 xoffset=-99999", "xoffset=-99999 is beyond -4096 to 4096"},
      {"char id=66 width=8 height=8 xadvance=-3", "xadvance=-3 is beyond 0 to 4096"},
      {"char id=66 width=8 height=8 page=3", "the character lies on a page that is not listed"},
      {"kerning first=65 second=65 amount=99999", "amount=99999 is beyond"},
      {"kerning first=-1 second=65 amount=1", "first=-1 is beyond"},
  };
  for (auto [line, reason] : badLines) {
    FntFile parsed = FntFile::parse(font + line + "\n");
    int number = std::string_view(line).find('\n') != std::string_view::npos ? 6 : 5;
    EXPECT_THAT(parsed.complaints.named(),
                ElementsAre(testing::StartsWith("line " + std::to_string(number) + ": " + reason)))
        << line;
    EXPECT_EQ(parsed.size, 20) << line;
    // A refused lineHeight or size must not overwrite the value read earlier.
    EXPECT_EQ(parsed.lineHeight, 24) << line;
    EXPECT_EQ(parsed.pages.size(), 1U) << line;
    EXPECT_EQ(parsed.characters.size(), 1U) << line;
    EXPECT_EQ(parsed.characters.at('A').advance, 9) << line;
    EXPECT_TRUE(parsed.kernings.empty()) << line;
  }

  // Fractions are accepted, x 1.5 being cut to 1, and so is a line that ends in \r\n.
  FntFile fractions = FntFile::parse(font + "char id=66 x=1.5 width=8 height=8 xadvance=8.75\r\n");
  EXPECT_TRUE(fractions.complaints.empty());
  EXPECT_EQ(fractions.characters.at('B').source.left, 1);
  EXPECT_THROW(
      {
        try {
          // The inner catch checks the message, then rethrows so that EXPECT_THROW still sees the
          // exception.
          FntFile::parse("info size=1e9\ncommon lineHeight=-1\nchar id=65 width=8 height=8 xadvance=8\n");
        } catch (const std::runtime_error& error) {
          EXPECT_THAT(error.what(), HasSubstr("line 1: size=1e9 is not a number; line 2: lineHeight=-1 is beyond"));
          throw;
        }
      },
      std::runtime_error);
}

TEST(FntFile, NamesTheFirstThreeBadLinesAndCountsTheRest) {
  const std::string font = "info size=20\ncommon lineHeight=24\npage id=0 file=\"page.png\"\n";
  const std::string good = "char id=65 x=0 y=0 width=8 height=8 xadvance=9\n", bad = "char id=-5\n";
  const std::string offThePage = "char id=66 width=8 height=8 page=3\n";  // found once every line is read
  const std::tuple<std::string, std::vector<int>, const char*> files[] = {
      {bad + bad + bad + good, {4, 5, 6}, ""},
      {bad + bad + bad + bad + good, {4, 5, 6}, "; and 1 more lines"},
      {offThePage + bad + bad + bad + good, {4, 5, 6}, "; and 1 more lines"},
      {good + bad + bad + offThePage + bad, {5, 6, 7}, "; and 1 more lines"},
  };
  for (const auto& [lines, named, more] : files) {
    FntFile parsed = FntFile::parse(font + lines);
    std::vector<std::string> said = parsed.complaints.named();
    ASSERT_EQ(said.size(), named.size()) << lines;
    for (std::size_t i = 0; i < said.size(); ++i)
      EXPECT_THAT(said[i], testing::StartsWith("line " + std::to_string(named[i]) + ": ")) << lines;
    EXPECT_THAT(parsed.complaints.summary(), testing::EndsWith(said.back() + more)) << lines;
  }

  constexpr int kBad = 200'000;
  std::string many = font;
  for (int i = 0; i < kBad; ++i) many += bad;
  FntFile parsed = FntFile::parse(many + good);
  EXPECT_EQ(parsed.complaints.size(), std::size_t{kBad});
  EXPECT_THAT(parsed.complaints.summary(), testing::EndsWith("; and " + std::to_string(kBad - 3) + " more lines"));
}

TEST(FntFile, ReadsCharactersAndRefusesAnUnlistedPage) {
  std::string font = "common lineHeight=9\nchar id=65 x=2 width=3 height=4 xadvance=5\n";
  EXPECT_THROW(FntFile::parse(font), std::runtime_error);
  // The page may come after the character that uses it. Its box holds edges, not a size: left 2 +
  // width 3 gives right 5.
  EXPECT_EQ(FntFile::parse(font + "page id=0 file=\"a b.png\"").characters.at('A').source, (display::Box{2, 0, 5, 4}));
}

}  // namespace
