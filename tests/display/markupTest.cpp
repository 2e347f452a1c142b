// A rich text's markup, and texts from a server or another player put into it as written.
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/markup.hpp"
#include "display/stage.hpp"
#include "display/utf8.hpp"
#include "support/trees.hpp"

namespace {

using namespace display;

using namespace std::string_literals;

/// Texts that a player may give as a name or a message, each aimed at the markup or at its escape.
const std::string kHostile[] = {
    "<text color='FF0000'>红</text>",
    "<text color=\"FF0000\">red</text> and <text color = '00FF00' >green</text>",
    "</text>",
    "a</text>b<text color='0000FF'>",
    "<text color='FF0000'>",
    "<text color='FF0000'><text color='00FF00'>深</text></text>",
    "<<text color='FF0000'>>x</text>>",
    "&lt;text color='FF0000'&gt;",
    "&lt;",
    "&amp;lt;",
    "&amp;",
    "AT&T & co; &",
    "&l",
    "5 < 6 > 4",
    "<",
    "",
    "\xFF\xE4<\xE4&\x80",
    "a\0b\x1B<c"s,
    "😀<text color='FF0000'>😀</text>",
};

TEST(EscapedMarkup, ShowsAnyTextAsWrittenInTheColourOfWhatItIsPutIn) {
  const Color gold{255, 210, 0};
  for (const std::string& text : kHostile) {
    SCOPED_TRACE(testing::PrintToString(text));
    const std::string escaped = escapeMarkup(text);
    EXPECT_EQ(escaped.find('<'), escaped.npos);
    const StyledText alone = parseMarkup(escaped);
    EXPECT_TRUE(alone.codes == decodeUtf8(text));
    for (const Color& color : alone.colors) EXPECT_FALSE(color.isGiven) << "a colour of its own";

    // Put into a run of the game's own, between two of its words: the run ends where the game's tag ends it.
    const StyledText within = parseMarkup("<text color='FFD200'>" + escaped + "</text>: hi");
    EXPECT_TRUE(within.codes == decodeUtf8(text) + U": hi");
    const std::size_t length = decodeUtf8(text).size();
    ASSERT_GE(within.colors.size(), length);
    for (std::size_t at = 0; at < length; ++at) EXPECT_EQ(within.colors[at], gold) << "at " << at;
    for (std::size_t at = length; at < within.colors.size(); ++at) EXPECT_FALSE(within.colors[at].isGiven);
  }
}

TEST(EscapedMarkup, KeepsWhatMarkupMeantAndReadsOnlyItsTwoEntities) {
  const Color green{108, 255, 0};
  const struct {
    const char* markup;
    std::u32string shown;
    std::vector<bool> isGreen;
  } cases[] = {
      {"a<text color='6CFF00'>b</text>c", U"abc", {false, true}},
      {"<text color = \"6CFF00\" >&lt;b&amp;</text>", U"<b&", {true, true, true}},
      {"&lt;text color='6CFF00'>x</text>", U"<text color='6CFF00'>x</text>", {}},
      {"&amp;lt; &gt; &AMP; &lt &", U"&lt; &gt; &AMP; &lt &", {}},
      {"<text color='6CFF00'>a&</text>lt;", U"a&lt;", {true, true}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.markup);
    const StyledText styled = parseMarkup(each.markup);
    EXPECT_TRUE(styled.codes == each.shown) << encodeUtf8(styled.codes);
    std::vector<bool> isGreen;
    for (const Color& color : styled.colors) isGreen.push_back(color == green);
    EXPECT_EQ(isGreen, each.isGreen);
  }
}

/// A message row's sender line, filled with each hostile text as a controller fills it from a server, draws the same
/// characters in the same colour as the row's plain name text given the text itself.
TEST(EscapedMarkup, DrawsInAMessageRowAsAPlainTextDoes) {
  Stage stage({750, 1334});
  ui::Prefab made = catalog::create("active.pawnShopView.otherViewFabs", "createLeaveMsgItem");
  made.at(375, 667);
  ui::PrefabRoot& row = std::move(made).insertInto(stage.root(), "row");
  auto& name = row.field<ui::Text>("_txtName");
  auto& message = row.field<ui::RichText>("_rtxtCharacter");
  auto glyphs = [&stage] {
    std::vector<std::pair<char32_t, Rgba>> drawn;
    for (const DrawCommand& command : stage.frame()) {
      if (const auto* glyph = std::get_if<DrawGlyph>(&command)) drawn.emplace_back(glyph->code, glyph->topColor);
    }
    return drawn;
  };
  for (const std::string& text : kHostile) {
    SCOPED_TRACE(testing::PrintToString(text));
    name.setText(text);
    message.setText(escapeMarkup(text));
    name.isVisible = true, message.isVisible = false;
    const auto plain = glyphs();
    EXPECT_EQ(plain.empty(), text.empty()) << "nothing drawn to compare";
    name.isVisible = false, message.isVisible = true;
    EXPECT_EQ(glyphs(), plain);
  }
}

}  // namespace
