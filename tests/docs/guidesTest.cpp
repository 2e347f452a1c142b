// What the guides answer a game's programmer, run as they show it: their blocks of code are excerpts of these tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/lookupError.hpp"
#include "display/owned.hpp"
#include "display/stage.hpp"
#include "docs/meter.hpp"
#include "docs/spinner.hpp"
#include "sdl/camera.hpp"
#include "sdl/window.hpp"
#include "support/trees.hpp"
#include "ui/elements.hpp"
#include "ui/placement.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

constexpr std::string_view kModule = "active.slotsMasterView.slotsMasterFabs";

/// A tap at a point of the stage.
void tap(display::Stage& stage, display::Vec at) {
  stage.touch(display::Touch::began, at);
  stage.touch(display::Touch::ended, at);
}

// A controller's test needs no window: a stage, its frames and its touches, with stand-ins for the art.
TEST(AnsweredInTheGuides, AControllerIsTestedOnAStageWithoutAWindow) {
  display::Stage stage({750, 1334});
  ui::PrefabRoot& ranking = ui::insertPlaced(stage.root(), {kModule, "createPlayerRank"}, stage.size());
  auto& close = ranking.field<ui::Group>("_gBox").child("btnClose");
  close.onTap = [&] { ranking.removeSelf(); };
  stage.frame();  // lays the trees out, as a window does before it draws

  display::Box box = display::toStage(close)(close.bounds());  // where the button stands on the stage
  // A finger comes down and lifts: a tap.
  stage.touch(display::Touch::began, box.centre());
  stage.touch(display::Touch::ended, box.centre());
  EXPECT_EQ(stage.root().findChild("createPlayerRank"), nullptr);
}

// A button made with a caption alone is 0 x 0, and takes no tap, until it has a face or a size.
TEST(AnsweredInTheGuides, AButtonWithOnlyACaptionTakesATapOnceItHasAFaceOrASize) {
  struct Case {
    const char* what;
    ui::ButtonOptions options;
    bool isSized, takesTheTap;
  };
  const Case cases[] = {
      {"a caption alone", {.text = "购买"}, false, false},
      {"a caption and a size", {.text = "购买"}, true, true},
      {"a caption on a face", {.default_ = {"assets/newImage/common/button/btn8.png"}, .text = "购买"}, false, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    display::Stage stage({750, 1334});
    display::Object& buy = stage.root().insertWithTag("buy", cUI::newButton(each.options));
    buy.x = 375, buy.y = 667;
    if (each.isSized) {
      buy.setWidth(200);
      buy.setHeight(70);
    }
    bool tapped = false;
    buy.onTap = [&] { tapped = true; };
    stage.frame();
    tap(stage, {375, 667});
    EXPECT_EQ(tapped, each.takesTheTap);
    EXPECT_EQ(buy.extent().x > 0, each.takesTheTap);
  }
}

// A popup laid out about its origin, built for a tall screen, keeps its strip on the bottom edge where ui::place puts
// it; at a point of the game's own it keeps it as far above the edge as the point is above the screen's middle.
TEST(AnsweredInTheGuides, APopupAtAPointOfTheGamesOwnOnATallScreenIsPutFromTheMiddle) {
  constexpr std::string_view kArmy = "active.raiseArmyView.raiseArmyViewFabs";
  auto stripAboveTheEdge = [](display::Stage& stage, ui::PrefabRoot& fight) {
    stage.frame();
    auto& strip = fight.child("img_39_0");
    return stage.size().y - display::toStage(strip)(strip.box()).bottom;
  };
  const std::pair<float, float> atAndAbove[] = {{812, 0}, {667, 145}, {700, 112}};
  for (auto [at, above] : atAndAbove) {
    SCOPED_TRACE(at);
    display::Stage stage({750, 1624});
    ui::PrefabRoot& fight = ui::insertPlaced(stage.root(), {kArmy, "createFightView"}, stage.size());
    EXPECT_EQ(fight.y, 812);  // where ui::place puts it: the middle of the screen it was built for
    fight.y = at;
    EXPECT_NEAR(stripAboveTheEdge(stage, fight), above, 0.01);
  }
  display::Stage stage({750, 1624});
  ui::PrefabRoot& fight = ui::insertPlaced(stage.root(), {kArmy, "createFightView"}, stage.size());
  fight.y = stage.size().y / 2 - 40;  // 40 above where ui::place puts it: its strip 40 above the bottom edge
  EXPECT_NEAR(stripAboveTheEdge(stage, fight), 40, 0.01);
}

// Rows are filled from the game's data as they show; after the data changes, the same count asked again fills the rows
// in view anew, where the list stays.
TEST(AnsweredInTheGuides, TheSameRowCountAskedAgainFillsTheRowsInViewAnew) {
  display::Stage stage({750, 1334});
  ui::PrefabRoot& ranking = ui::insertPlaced(stage.root(), {kModule, "createPlayerRank"}, stage.size());
  std::vector<std::string> names(500, "玩家");
  auto& players = ranking.field<ui::List>("_tableView");
  auto makeRow = [](std::size_t) { return catalog::create(kModule, "createPlayerItem"); };
  auto fillRow = [&names](ui::PrefabRoot& row, std::size_t index) {
    row.field<ui::Text>("_txtName").setText(names[index]);
  };
  players.setRows({names.size(), makeRow, fillRow});
  stage.frame();
  players.scrollToRow(100);
  stage.frame();
  names.assign(500, "改名");  // the game's data changes
  auto shownNames = [&] {
    std::vector<std::string> shown;
    for (const display::Owned& row : players.children()) {
      shown.emplace_back(row->as<ui::PrefabRoot>().field<ui::Text>("_txtName").text());
    }
    return shown;
  };
  stage.frame();
  EXPECT_EQ(shownNames(), std::vector<std::string>(players.children().size(), "玩家"));

  players.setRowCount(names.size());  // the same count: the rows in view are filled again
  stage.frame();
  EXPECT_EQ(shownNames(), std::vector<std::string>(players.children().size(), "改名"));
  EXPECT_EQ(players.scrollOffset(display::kY), 100 * players.rowPitch());
}

// A list opens at a row with `scrollToRow`, as it is given its rows or later: the row stands where the first stood.
TEST(AnsweredInTheGuides, AListOpensAtARow) {
  display::Stage stage({750, 1334});
  ui::PrefabRoot& ranking = ui::insertPlaced(stage.root(), {kModule, "createPlayerRank"}, stage.size());
  std::map<const display::Object*, std::size_t> indexOf;
  auto& players = ranking.field<ui::List>("_tableView");
  auto makeRow = [](std::size_t) { return catalog::create(kModule, "createPlayerItem"); };
  auto fillRow = [&indexOf](ui::PrefabRoot& row, std::size_t index) { indexOf[&row] = index; };
  players.setRows({500, makeRow, fillRow});
  stage.frame();
  const display::Owned& first = players.children().front();
  ASSERT_EQ(indexOf.at(first.get()), 0U);
  const float start = display::toStage(*first)(first->bounds()).top;
  // The index of the row whose top stands at `top` on the stage.
  auto rowAt = [&](float top) {
    for (const display::Owned& row : players.children()) {
      if (std::abs(display::toStage(*row)(row->bounds()).top - top) < 0.5F) {
        return static_cast<int>(indexOf.at(row.get()));
      }
    }
    return -1;
  };

  players.setRows({500, makeRow, fillRow});
  players.scrollToRow(250);  // the player's own row, as the list is given its rows
  stage.frame();
  EXPECT_EQ(rowAt(start), 250);
  for (int row : {1, 400}) {
    SCOPED_TRACE(row);
    players.scrollToRow(row);  // at once, once the rows are measured
    stage.frame();
    EXPECT_EQ(rowAt(start), row);
  }
  EXPECT_EQ(players.rowPitch(), 65);  // the row's stated height, and no line gap
  EXPECT_EQ(players.scrollOffset(display::kY) / players.rowPitch(), 400);
}

// Text is pasted as the player types it: at the caret of the field that has the keyboard.
TEST(AnsweredInTheGuides, TextIsPastedAtTheCaretOfTheFieldThatHasTheKeyboard) {
  display::Stage stage({750, 1334});
  display::Object& made = stage.root().insertWithTag("name", cUI::newInputField({.text = "玩家", .width = 300}));
  made.x = 375, made.y = 667;
  auto& name = made.as<ui::InputField>();
  int changes = 0;
  name.onChange = [&] { ++changes; };
  name.type("粘贴");  // no keyboard: nothing happens
  EXPECT_EQ(name.text(), "玩家");

  stage.focusOn(name);
  name.type("一号\n");  // as a paste: at the caret, and a field of one line drops the line break
  EXPECT_EQ(name.text(), "玩家一号");
  EXPECT_EQ(changes, 1);
}

// A kind of the game's own, made with makeOwned and inserted as any element is, draws where it stands and as its level
// says, and draws anew once the level is written: the camera's pictures are the stage's frames, a pixel a design unit.
TEST(AnsweredInTheGuides, AKindOfTheGamesOwnDrawsWhereItStandsAndAsItIsWritten) {
  if (__lsan_disable) __lsan_disable();
  display::Stage stage({750, 1334});
  ui::PrefabRoot& ranking = ui::insertPlaced(stage.root(), {kModule, "createPlayerRank"}, stage.size());
  auto& meter = ranking.field<ui::Group>("_gBox").insertWithTag("meter", display::makeOwned<Meter>()).as<Meter>();
  meter.x = -200, meter.y = 10;
  meter.level = 0.5F;  // a bar of 100 x 20 from the meter's origin

  sdl::Camera camera;  // no window: SDL's offscreen driver
  const display::Bitmap& picture = camera.shoot(stage);
  const display::Vec origin = display::toStage(meter)(display::Vec{});
  auto pixel = [&picture](display::Vec at) { return picture.at(static_cast<int>(at.x), static_cast<int>(at.y)); };
  const display::Rgba green{40, 200, 40, 255};
  EXPECT_EQ(pixel(origin + display::Vec{90, 10}), green);
  EXPECT_NE(pixel(origin + display::Vec{110, 10}), green);

  meter.level = 1;
  camera.shoot(stage);  // the next frame, which draws the meter anew
  EXPECT_EQ(pixel(origin + display::Vec{190, 10}), green);
}

/// A kind of the game's own that gives no name of its own, and one that gives a name but declares no `kKind`.
class Gauge : public display::Group {};
class Dial : public display::Group {
 public:
  std::string_view kind() const override { return "dial"; }
};

// Errors name a kind of the game's own by the name that it gives, where it is found and where it is asked for; one that
// gives none is named by its base where it is found, and by its class where it is asked for, as is one whose name is
// that of the kind found.
TEST(AnsweredInTheGuides, AKindOfTheGamesOwnIsNamedInErrors) {
  display::Stage stage({750, 1334});
  ui::PrefabRoot& ranking = ui::insertPlaced(stage.root(), {kModule, "createPlayerRank"}, stage.size());
  auto& box = ranking.field<ui::Group>("_gBox");
  box.insertWithTag("meter", display::makeOwned<Meter>());
  box.insertWithTag("spinner", display::makeOwned<Spinner>());
  box.insertWithTag("dial", display::makeOwned<Dial>());
  struct Case {
    std::function<void()> ask;
    std::string says;
  };
  const Case cases[] = {
      {[&] { ranking.field<Meter>("_gBox"); }, "is of kind group, not meter"},
      {[&] { box.child<ui::Text>("meter"); }, "is of kind meter, not text"},
      {[&] { box.child<Meter>("spinner"); }, "is of kind spinner, not meter"},
      {[&] { box.child<Spinner>("meter"); }, "is of kind meter, not spinner"},
      {[&] { box.child<ui::Text>("dial"); }, "is of kind dial, not text"},
      {[&] { ranking.field<Gauge>("_gBox"); }, "is of kind group, not " + display::nameOfClass(typeid(Gauge))},
      {[&] { box.child<Gauge>("spinner"); }, "is of kind spinner, not " + display::nameOfClass(typeid(Gauge))},
      {[&] { ranking.field<Dial>("_gBox"); }, "is of kind group, not " + display::nameOfClass(typeid(Dial))},
  };
  for (const Case& each : cases) {
    EXPECT_THAT(each.ask, testing::ThrowsMessage<display::LookupError>(testing::EndsWith(each.says)));
  }
  EXPECT_THAT(display::nameOfClass(typeid(Gauge)), testing::EndsWith("::Gauge"));
}

/// The chat of the test below, in `made`, a list of the game's own.
void aChatStaysAtItsEnd(ui::Owned made) {
  display::Stage stage({750, 1334});
  auto& chat = stage.root().insertWithTag("chat", std::move(made)).as<ui::List>();
  chat.x = 375, chat.y = 667;
  std::vector<std::string> said{"你好", std::string(30, 'a') + " " + std::string(30, 'b') + " " + std::string(30, 'c')};
  auto makeLine = [](std::size_t) {
    ui::Prefab line;
    line.insertWithTag("_txtSaid", cUI::newText({.size = 24, .width = 560}));
    return line;
  };
  auto fillLine = [&said](ui::PrefabRoot& line, std::size_t index) {
    line.field<ui::Text>("_txtSaid").setText(said[index]);
  };
  chat.setRows({said.size(), makeLine, fillLine});
  // A line comes: the chat holds at its end if the player is there, as the frame that measures the rows shows it.
  auto say = [&](std::string words) {
    const bool isAtTheEnd = chat.scrollOffset(display::kY) >= chat.scrollRange(display::kY) - 1;
    said.push_back(std::move(words));
    chat.setRowCount(said.size());
    if (isAtTheEnd) chat.scrollToRow(said.size() - 1);  // the list's end, as the last row can't come to the top
  };
  stage.frame();
  // Where each row's top stands in the chat's content, by its index.
  auto tops = [&] {
    std::map<std::size_t, float> top;
    for (const display::Owned& line : chat.children()) {
      const std::string_view text = line->as<ui::PrefabRoot>().field<ui::Text>("_txtSaid").text();
      const auto index = static_cast<std::size_t>(std::find(said.begin(), said.end(), text) - said.begin());
      top[index] = line->y + line->bounds().top;
    }
    return top;
  };
  auto top = tops();
  EXPECT_FLOAT_EQ(chat.rowPitch(), top.at(1) - top.at(0));
  say("第三行");
  stage.frame();
  top = tops();
  EXPECT_GT(top.at(2) - top.at(1), chat.rowPitch() + 20) << "the second line wraps onto three";

  for (int line = 4; line <= 30; ++line) {
    say("第" + std::to_string(line) + "行");
    stage.frame();
    EXPECT_EQ(chat.scrollOffset(display::kY), chat.scrollRange(display::kY)) << line;
  }
  ASSERT_GT(chat.scrollRange(display::kY), 100) << "the lines outgrow the chat";
  chat.scrollTo(display::kY, 100);  // the player scrolls back to read
  stage.frame();
  const double readAt = chat.scrollOffset(display::kY);
  say("第三十一行");
  stage.frame();
  EXPECT_EQ(chat.scrollOffset(display::kY), readAt);
  EXPECT_LT(readAt, chat.scrollRange(display::kY) - 100);
}

// A chat of the game's own, its lines of unlike lengths: it stays at its end as lines come while the player reads
// there, and stays where the player scrolled back to otherwise; `rowPitch` is its first line's length and the gap.
TEST(AnsweredInTheGuides, AChatStaysAtItsEndAsLinesComeWhileThePlayerIsThere) {
  for (bool isVirtual : {false, true}) {
    SCOPED_TRACE(isVirtual ? "virtual" : "not virtual");
    aChatStaysAtItsEnd(cUI::newCusList({.width = 600, .height = 400, .lineGap = 10, .virtual_ = isVirtual}));
  }
}

// A handler that a row's filler sets, with the index that it fills, hears the index that the row shows now, after the
// list has filled it again for another.
TEST(AnsweredInTheGuides, AHandlerSetAsARowIsFilledHearsTheIndexThatItShowsNow) {
  display::Stage stage({750, 1334});
  ui::PrefabRoot& ranking = ui::insertPlaced(stage.root(), {kModule, "createPlayerRank"}, stage.size());
  auto& players = ranking.field<ui::List>("_tableView");
  std::size_t chosen = 0;
  auto makeRow = [](std::size_t) { return catalog::create(kModule, "createPlayerItem"); };
  auto fillRow = [&chosen](ui::PrefabRoot& row, std::size_t index) {
    row.field<ui::Text>("_txtIndex").setText(std::to_string(index + 1));
    row.onTap = [&chosen, index] { chosen = index; };  // replaced as the row is filled for another index
  };
  players.setRows({500, makeRow, fillRow});
  stage.frame();
  const display::Owned& first = players.children().front();
  const display::Vec top = display::toStage(*first)(first->bounds()).centre();
  for (std::size_t row : {250U, 3U, 480U}) {
    SCOPED_TRACE(row);
    players.scrollToRow(row);
    stage.frame();
    tap(stage, top);
    EXPECT_EQ(chosen, row);
  }
}

// Over a button, a button or a list of the same tree takes the tap: what listens on top of it, a list in all its box.
TEST(AnsweredInTheGuides, AButtonOrAListLaidOverAButtonTakesItsTap) {
  display::Stage stage({750, 1334});
  auto& screen = stage.root().insertWithTag("screen", cUI::newGroup()).as<display::Group>();
  int taps = 0, others = 0;
  auto& button = screen.insertWithTag("button", cUI::newRect({200, 80, {255, 0, 0}}));
  button.x = 375, button.y = 300;
  button.onTap = [&] { ++taps; };
  auto& picture = screen.insertWithTag("picture", cUI::newImage("assets/newImage/common/other/rank4.png", 375, 300));
  stage.frame();
  tap(stage, {375, 300});
  EXPECT_EQ(taps, 1) << "a picture laid over it leaves it touchable";
  picture.removeSelf();

  auto& other = screen.insertWithTag("other", cUI::newButton({.text = "领取"}));
  other.x = 375, other.y = 300;
  other.setWidth(100), other.setHeight(60);
  other.onTap = [&] { ++others; };
  stage.frame();
  tap(stage, {375, 300});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(others, 1) << "the button laid over it";
  other.removeSelf();

  auto& list = screen.insertWithTag("list", cUI::newCusList({.width = 400, .height = 400}));
  list.x = 375, list.y = 300;
  list.as<ui::List>().setRows({0, [](std::size_t) { return ui::Prefab(); }, [](ui::PrefabRoot&, std::size_t) {}});
  stage.frame();
  tap(stage, {375, 300});
  EXPECT_EQ(taps, 1) << "a list laid over it, where it shows no row";
  list.removeSelf();
  stage.frame();
  tap(stage, {375, 300});
  EXPECT_EQ(taps, 2);
}

// A kind whose `update` writes a field draws a frame each time the window wakes, with no `onFrame` set; once it leaves
// the stage, the window sleeps until an event comes.
TEST(AnsweredInTheGuides, AKindThatMovesEachFrameKeepsTheWindowDrawing) {
  if (__lsan_disable) __lsan_disable();
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  display::Stage stage({750, 1334});
  sdl::Window window(stage);
  ui::insertPlaced(stage.root(), {kModule, "createPlayerRank"}, stage.size());
  display::Object& spinner = stage.root().insertWithTag("spinner", display::makeOwned<Spinner>());
  spinner.x = 375, spinner.y = 200;
  window.step();
  for (int frame = 0; frame < 5; ++frame) {
    const int wait = window.untilNextFrame();
    EXPECT_GE(wait, 0);
    EXPECT_LE(wait, 17);
    SDL_Delay(static_cast<Uint32>(wait) + 1);
    const auto drawn = window.framesDrawn();
    window.step();
    EXPECT_EQ(window.framesDrawn(), drawn + 1);
  }
  spinner.removeSelf();
  window.step();  // draws the screen without it
  SDL_Delay(static_cast<Uint32>(window.untilNextFrame()) + 1);
  const auto drawn = window.framesDrawn();
  window.step();
  EXPECT_EQ(window.framesDrawn(), drawn);
  EXPECT_EQ(window.untilNextFrame(), -1);
}

/// Whether an element is a T.
template <class T>
bool is(const display::Object& element) {
  return dynamic_cast<const T*>(&element) != nullptr;
}

// Each kind that `fabs tree` prints is of the class that the guides' table of kinds gives it, and of the classes that
// the table says it also is; the table names every kind that the catalog's trees hold.
TEST(AnsweredInTheGuides, EachKindThatATreePrintsIsOfTheClassThatTheGuidesName) {
  struct Kind {
    const std::type_info& exactly;
    std::function<bool(const display::Object&)> alsoIs;
  };
  auto all = [](auto... checks) { return [=](const display::Object& element) { return (checks(element) && ...); }; };
  auto group = is<ui::Group>, label = is<ui::Label>, list = is<ui::List>, view = is<ui::ScrollView>;
  const std::map<std::string, Kind> table = {
      {"group", {typeid(ui::Group), group}},
      {"container", {typeid(ui::Container), group}},
      {"maskedGroup", {typeid(ui::MaskedGroup), group}},
      {"image", {typeid(ui::Image), all()}},
      {"sprite9Image", {typeid(ui::Sprite9Image), is<ui::Image>}},
      {"rect", {typeid(ui::Rect), all()}},
      {"text", {typeid(ui::Text), label}},
      {"richText", {typeid(ui::RichText), label}},
      {"strokeText", {typeid(ui::StrokeText), label}},
      {"bmText", {typeid(ui::BMText), label}},
      {"shadowText", {typeid(ui::ShadowText), label}},
      {"button", {typeid(ui::Button), all()}},
      {"checkBox", {typeid(ui::CheckBox), all()}},
      {"inputField", {typeid(ui::InputField), all()}},
      {"slider", {typeid(ui::Slider), all()}},
      {"progress", {typeid(ui::Progress), all()}},
      {"scrollView", {typeid(ui::ScrollView), group}},
      {"cusScrollView", {typeid(ui::CusScrollView), all(view, group)}},
      {"cusList", {typeid(ui::CusList), all(list, view, group)}},
      {"delayTableView", {typeid(ui::DelayTableView), all(list, view, group)}},
      {"delayScrollView", {typeid(ui::DelayScrollView), all(list, view, group)}},
  };
  support::CapturedLog log;  // what the factories say as they build
  std::set<std::string> seen;
  std::function<void(const display::Object&)> check = [&](const display::Object& element) {
    const std::string kind(element.kind());
    seen.insert(kind);
    auto found = table.find(kind);
    if (found == table.end()) {
      ADD_FAILURE() << "the table has no kind " << kind;
      return;
    }
    // A tree's root, and that of a prefab put into it, print as groups.
    const bool isRoot = kind == "group" && typeid(element) == typeid(ui::PrefabRoot);
    EXPECT_TRUE(typeid(element) == found->second.exactly || isRoot) << kind << " " << element.tag();
    EXPECT_TRUE(found->second.alsoIs(element)) << kind << " " << element.tag();
    if (const display::Group* holder = element.asGroup()) {
      for (const display::Owned& child : holder->children()) check(*child);
    }
  };
  for (const catalog::Entry& entry : catalog::all()) {
    SCOPED_TRACE(std::string(entry.module) + " " + std::string(entry.factory));
    ui::Prefab tree = entry.create();
    check(tree.root());
  }
  EXPECT_EQ(seen.size(), table.size());
}

}  // namespace
