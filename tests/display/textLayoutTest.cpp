#include "display/fntFile.hpp"
#include "display/textLayout.hpp"
#include "sdl/assets.hpp"
#include "support/trees.hpp"

namespace {

using namespace display;

TEST(TextLayout, NoLineBeginsWithACommaAndANarrowOneStillAdvances) {
  sdl::Assets assets;
  TextLayout wrapped({U"大人好，请"}, {&assets.font(""), 24, 72});
  EXPECT_EQ(wrapped.cells()[2].corner, (Vec{0, 28}));
  EXPECT_EQ(wrapped.cells()[3].corner, (Vec{24, 28}));
  EXPECT_EQ(TextLayout({U"大人好"}, {&assets.font(""), 24, 5}).size().y, 3 * 28);
}

TEST(Markup, ColoursRunsAndShowsWhatIsBroken) {
  StyledText text = parseMarkup("a<text color = '6CFF00'>b</text></text>\xFF");
  EXPECT_TRUE(text.codes == U"ab</text>\uFFFD");
  EXPECT_EQ(text.colors.at(1), Color(108, 255, 0));
}

TEST(FntFile, ReadsCharactersAndRefusesAnUnlistedPage) {
  std::string font = "common lineHeight=9\nchar id=65 x=2 width=3 height=4 xadvance=5\n";
  EXPECT_THROW(FntFile::parse(font), std::runtime_error);
  EXPECT_EQ(FntFile::parse(font + "page id=0 file=\"a b.png\"").characters.at('A').source, (Box{2, 0, 5, 4}));
}

TEST(SelfSizing, TheBoxFollowsWhenTheTextIsSet) {
  ui::Prefab root;
  auto box = root.insertWithTag("_box", cUI::newRect({100, 50}));
  root.insertWithTag("_text", cUI::newText({.change_comp = box, .change_h = 1, .change_oh = 28}));
  root.field<ui::Text>("_text").setText("a\nb");
  EXPECT_EQ(root.field("_box").extent(), (Vec{100, 78}));
}

TEST(DelayView, CentresItsRows) {
  Owned made = cUI::newDelayTableView({654, 100});
  auto& view = made->as<ui::List>();
  Object& row = view.insertWithTag("row", cUI::newRect({630, 65}));
  view.update(0);
  EXPECT_EQ(view.childOrigin().x + row.x, 0);
}

TEST(CusList, SetsRowsInEachLayout) {
  const Vec thirdRow[] = {{20, 116}, {110, 20}, {20, 68}, {65, 20}};
  for (int layout = 0; layout < 4; ++layout) {
    Owned made = cUI::newCusList(
        {.width = 100, .height = 100, .layout = layout, .scrollType = 1 - layout % 2, .lineGap = 8, .columnGap = 5});
    auto& list = made->as<ui::CusList>();
    for (int i = 0; i < 3; ++i) list.insertWithTag("row", cUI::newRect({40, 40}));
    list.update(0);
    EXPECT_EQ((Vec{list.children()[2]->x, list.children()[2]->y}), thirdRow[layout]) << layout;
  }
}

}  // namespace
