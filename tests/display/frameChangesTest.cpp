// A frame draws again only what changed, yet every frame is what the tree draws when it is drawn anew: after each kind
// of change, made by a controller's fields and calls, by a handler, by a list's row filler, or by time passing.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "catalog/catalog.hpp"
#include "display/canvas.hpp"
#include "display/font.hpp"
#include "display/image.hpp"
#include "display/maskedGroup.hpp"
#include "display/rect.hpp"
#include "display/resources.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "support/trees.hpp"
#include "ui/bmText.hpp"
#include "ui/button.hpp"
#include "ui/checkBox.hpp"
#include "ui/cusList.hpp"
#include "ui/inputField.hpp"
#include "ui/progress.hpp"
#include "ui/shadowText.hpp"
#include "ui/slider.hpp"
#include "ui/sprite9Image.hpp"
#include "ui/strokeText.hpp"
#include "ui/text.hpp"

namespace {

using support::frameChanges::drawnAnew;
using support::frameChanges::frameUnlikeAFreshDrawing;

using namespace display;

/// Art whose every picture is a square of one side, 40 unless said, and a font of a fixed pitch: masks that clip,
/// pictures that are no stand-ins.
class Art : public Resources {
 public:
  explicit Art(float side = 40) : side_(side) {}
  bool hasArt() const override { return true; }

 protected:
  std::string readFile(std::string_view /*path*/) override { return {}; }
  Vec measureImage(std::string_view /*path*/) override { return {side_, side_}; }
  std::unique_ptr<Typeface> decodeTypeface(std::string_view /*path*/, std::string /*bytes*/) override {
    return std::make_unique<Pitched>();
  }

 private:
  struct Pitched : Typeface {
    float advance(char32_t /*code*/, float size) const override { return size / 2; }
  };
  float side_;
};

ui::Prefab makeRow(std::size_t /*index*/) {
  ui::Prefab row;
  row.insertWithTag("plate", cUI::newImage("plate.png")).sized(300, 60);
  row.insertWithTag("name", cUI::newText());
  return row;
}

void fillRow(ui::PrefabRoot& row, std::size_t index) {
  row.child<ui::Text>("name").setText("row " + std::to_string(index));
}

/// A catalog screen under a few elements of every kind, each of which a case changes. Without the text field, whose
/// look the stage compares in every frame, every element is of a kind that notes what is written to it, and a frame
/// in which nothing was written compares nothing.
struct Screen {
  explicit Screen(bool withField = true) {
    support::CapturedLog quiet;
    catalog::create("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView")
        .insertInto(stage.root(), "screen");
    Group& root = stage.root();
    group = &root.insertWithTag("group", cUI::newGroup()).as<Group>();
    group->x = 200, group->y = 300;
    rect =
        &group->insertWithTag("rect", cUI::newRect({.width = 80, .height = 40, .fillColor = {200, 40, 40}})).as<Rect>();
    image = &group->insertWithTag("image", cUI::newImage("a.png")).as<Image>();
    image->x = 60;
    text = &group->insertWithTag("text", cUI::newText({.text = "score 100"})).as<ui::Text>();
    text->y = 60;
    outlined = &group->insertWithTag("outlined", cUI::newStrokeText({.text = "rank"})).as<ui::StrokeText>();
    outlined->y = -60;
    plate = &group->insertWithTag("plate", cUI::newSprite9Image({"plate.png", {8, 8, 8, 8}, 160, 50}))
                 .as<ui::Sprite9Image>();
    plate->y = 120;
    shadowed = &group->insertWithTag("shadowed", cUI::newShadowText({.text = "lv 3"})).as<ui::ShadowText>();
    shadowed->y = 180;
    title = &group->insertWithTag("title", cUI::newBMText({.text = "WIN"})).as<ui::BMText>();
    title->y = -120;
    box = &root.insertWithTag("box", cUI::newCheckBox({.default_ = "box.png", .check = "tick.png", .x = 100, .y = 200}))
               .as<ui::CheckBox>();
    slider = &root.insertWithTag("slider", cUI::newSlider({.progressBgPath = "track.png",
                                                           .progressPath = "fill.png",
                                                           .circlePath = "knob.png",
                                                           .value = 0.2F,
                                                           .width = 200}))
                  .as<ui::Slider>();
    slider->x = 375, slider->y = 1280;
    button = &root.insertWithTag(
                      "button",
                      cUI::newButton({.default_ = "btn.png", .over = "btn_over.png", .text = "Go", .x = 600, .y = 200}))
                  .as<ui::Button>();
    button->onTap = [this] {
      text->setText("tapped");
      rect->isVisible = false;
    };
    bar = &root.insertWithTag("bar", cUI::newProgress({.sBgPath = "bg.png", .sProgressPath = "fill.png"}))
               .as<ui::Progress>();
    bar->x = 375, bar->y = 1200;
    scroll = &root.insertWithTag("scroll", cUI::newScrollView({.width = 300, .height = 200, .x = 200, .y = 800}))
                  .as<ScrollView>();
    for (int i = 0; i < 8; ++i) {
      scroll->insertWithTag("line", cUI::newRect({.width = 280, .height = 60, .fillColor = {40, 40, 200}})).y = 70 * i;
    }
    list = &root.insertWithTag("list", cUI::newCusList({.width = 300, .height = 300, .x = 550, .y = 800}))
                .as<ui::CusList>();
    list->setRows({40, makeRow, fillRow});
    masked = &root.insertWithTag("masked", cui::newGroup()).as<MaskedGroup>();
    masked->x = 375, masked->y = 1000;
    masked->insertWithTag("under", cUI::newRect({.width = 100, .height = 100, .fillColor = {40, 200, 40}}));
    // Among stand-ins, a view with nothing in it yet shows where it lies; with art it doesn't.
    root.insertWithTag("unfilled", cUI::newScrollView({.width = 100, .height = 100, .x = 100, .y = 1250}));
    // Below the design screen, it shows on a taller one.
    root.insertWithTag("low", cUI::newRect({.width = 100, .height = 100})).y = 1500;
    if (!withField) return;
    field = &root.insertWithTag("field",
                                cUI::newInputField({.text = "name", .width = 300, .height = 50, .x = 375, .y = 1100}))
                 .as<ui::InputField>();
  }

  /// The art in use, if any, which a case may load or drop.
  std::optional<Art>* art = nullptr;
  Stage stage{{750, 1334}};
  Group* group;
  Rect* rect;
  Image* image;
  ui::Text* text;
  ui::StrokeText* outlined;
  ui::Sprite9Image* plate;
  ui::ShadowText* shadowed;
  ui::BMText* title;
  ui::CheckBox* box;
  ui::Slider* slider;
  ui::Button* button;
  ui::Progress* bar;
  ScrollView* scroll;
  ui::CusList* list;
  MaskedGroup* masked;
  ui::InputField* field = nullptr;
};

struct Case {
  const char* what;
  std::function<void(Screen&)> change;
  /// How many frames follow the change, and the time that each lets pass.
  int frames = 1;
  float seconds = 0;
  /// Whether the screen is built and drawn with art, which the change may drop.
  bool withArt = false;
};

void tap(Stage& stage, Vec point) {
  stage.touch(Touch::began, point);
  stage.touch(Touch::ended, point);
}

TEST(AFrameAfterAChange, IsWhatTheTreeDrawsAnew) {
  const Case cases[] = {
      {"a text set", [](Screen& s) { s.text->setText("score 200"); }},
      {"a text set to what it was", [](Screen& s) { s.text->setText("score 100"); }},
      {"an outlined text set", [](Screen& s) { s.outlined->setText("rank 2"); }},
      {"a button's caption set", [](Screen& s) { s.button->setText("Stop"); }},
      {"an element moved by its field", [](Screen& s) { s.image->x += 7; }},
      {"a group moved by its field", [](Screen& s) { s.group->y -= 30; }},
      {"a group scaled", [](Screen& s) { s.group->xScale = 0.5F; }},
      {"a group turned", [](Screen& s) { s.group->rotation = 30; }},
      {"an anchor moved", [](Screen& s) { s.rect->anchorX = 0; }},
      {"a size given", [](Screen& s) { s.rect->setWidth(120); }},
      {"an alpha set by its field", [](Screen& s) { s.group->alpha = 0.4F; }},
      {"an element hidden by its field", [](Screen& s) { s.rect->isVisible = false; }},
      {"a group hidden", [](Screen& s) { s.group->isVisible = false; }},
      {"a colour",
       [](Screen& s) {
         s.rect->fillColor = {10, 20, 30};
       }},
      {"a text's colour",
       [](Screen& s) {
         s.text->color = {255, 0, 0};
       }},
      {"an outline's colour",
       [](Screen& s) {
         s.outlined->strokeColor = {0, 255, 0};
       }},
      {"a tint",
       [](Screen& s) {
         s.image->fillColor = {128, 128, 255};
       }},
      {"a picture's path", [](Screen& s) { s.image->path = "b_long_name_of_another_picture.png"; }, 1, 0, true},
      {"a picture's path set to what it was", [](Screen& s) { s.image->path = "a.png"; }, 1, 0, true},
      {"a picture's path set by a handler",
       [](Screen& s) {
         s.button->onTap = [&s] { s.image->path = "b.png"; };
         tap(s.stage, {600, 200});
       },
       1, 0, true},
      {"a picture's path set by a list's row filler",
       [](Screen& s) {
         s.list->setRows({40, makeRow, [&s](ui::PrefabRoot& row, std::size_t index) {
                            fillRow(row, index);
                            s.image->path = "b.png";
                          }});
       },
       2, 0, true},
      {"a nine-slice's edge",
       [](Screen& s) {
         s.plate->edge = {2, 2, 2, 2};
       },
       1, 0, true},
      {"a button's art", [](Screen& s) { s.button->default_.path = "btn2.png"; }, 1, 0, true},
      {"a bar's value", [](Screen& s) { s.bar->setValue(60); }},
      {"a slider's value", [](Screen& s) { s.slider->setValue(0.7F); }},
      {"a check box ticked by its field", [](Screen& s) { s.box->isChecked = true; }},
      {"a check box ticked by a touch",
       [](Screen& s) {
         tap(s.stage, {100, 200});
       }},
      {"a ticked face's art",
       [](Screen& s) {
         s.box->isChecked = true;
         s.stage.frame();
         s.box->check.path = "tick2.png";
       },
       1, 0, true},
      {"a shadow's colour",
       [](Screen& s) {
         s.shadowed->shadowColor = {255, 0, 255};
       }},
      {"a shadow's offset", [](Screen& s) { s.shadowed->offsetY = 4; }},
      {"a title's letter spacing", [](Screen& s) { s.title->charSpace = 6; }},
      {"a child inserted",
       [](Screen& s) { s.group->insertWithTag("more", cUI::newRect({.width = 10, .height = 10})); }},
      {"a child removed", [](Screen& s) { s.image->removeSelf(); }},
      {"a child put in front", [](Screen& s) { s.group->insertWithTag("rect", s.rect->detach()); }},
      {"a child moved to another group", [](Screen& s) { s.scroll->insertWithTag("text", s.text->detach()).y = 10; }},
      {"the children removed", [](Screen& s) { s.group->removeChildren(); }},
      {"a scroll", [](Screen& s) { s.scroll->scrollTo(kY, 100); }},
      {"a list scrolled", [](Screen& s) { s.list->scrollTo(kY, 500); }},
      {"a fling",
       [](Screen& s) {
         s.scroll->drag({0, -40});
         s.stage.frame(1 / 60.0F);
         s.scroll->drag({0, -40});
         s.scroll->letGo();
       },
       40, 1 / 60.0F},
      {"a list's rows set anew",
       [](Screen& s) {
         s.list->setRows({3, makeRow, fillRow});
       }},
      {"a list's rows asked for again", [](Screen& s) { s.list->setRowCount(2); }},
      {"a list's rows refilled by a filler that changes more",
       [](Screen& s) {
         s.list->setRows({40, makeRow, [&s](ui::PrefabRoot& row, std::size_t index) {
                            fillRow(row, index);
                            s.rect->fillColor = {0, 0, 0};
                          }});
       },
       2},
      {"a handler",
       [](Screen& s) {
         tap(s.stage, {600, 200});
       }},
      {"a button held",
       [](Screen& s) {
         s.stage.touch(Touch::began, {600, 200});
       },
       1, 0, true},
      {"the caret blinking", [](Screen& s) { s.stage.focusOn(*s.field); }, 70, 1 / 60.0F},
      {"an animation that the controller moves each frame", [](Screen& s) { s.image->x += 1; }, 1},
      {"the stage resized",
       [](Screen& s) {
         s.stage.resize({750, 1624});
       }},
      {"a mask set", [](Screen& s) { s.masked->mask = "another hole.png"; }, 1, 0, true},
      {"a mask scaled", [](Screen& s) { s.masked->xScale = 2; }, 1, 0, true},
      {"art loaded", [](Screen& s) { s.art->emplace(); }},
      {"art dropped", [](Screen& s) { s.art->reset(); }, 1, 0, true},
      {"art dropped and loaded again, its pictures of other sizes at the same paths",
       [](Screen& s) {
         s.art->reset();
         s.art->emplace(60.0F);
       },
       1, 0, true},
  };
  for (const bool withField : {true, false}) {
    for (const Case& each : cases) {
      const std::string_view what = each.what;
      if (!withField && what.starts_with("the caret")) continue;
      SCOPED_TRACE(std::string(each.what) + (withField ? "" : ", on a screen without a text field"));
      std::optional<Art> art;  // outlives the screen
      if (each.withArt) art.emplace();
      Screen screen(withField);
      screen.art = &art;
      if (each.withArt) screen.masked->mask = "hole.png";
      screen.stage.frame();
      screen.stage.frame(1 / 60.0F);  // the list's rows are measured and placed
      const DrawList before = screen.stage.frame(1 / 60.0F);
      each.change(screen);
      DrawList last = before;
      bool hasDiffered = false;
      for (int frame = 0; frame < each.frames + 1; ++frame) {
        // A time-driven case's frames each after a change; then one more, where nothing changed unless time did.
        const DrawList drawn = screen.stage.frame(each.seconds);
        const DrawList anew = drawnAnew(screen.stage);
        EXPECT_EQ(drawn, anew) << "frame " << frame;
        if (drawn != anew) break;
        hasDiffered |= drawn != before;
        last = drawn;
      }
      EXPECT_TRUE(hasDiffered || what.ends_with("to what it was")) << "the change shows";
    }
  }
}

/// The controller's animation: each frame moves an element and fades a group, and the frames follow.
TEST(AFrameAfterAChange, FollowsAControllerThatChangesFieldsEveryFrame) {
  Screen screen;
  screen.stage.frame();
  for (int frame = 1; frame <= 30; ++frame) {
    screen.image->x = 60 + 3 * frame;
    screen.group->alpha = 1 - frame / 40.0F;
    if (frame % 10 == 0) screen.text->setText(std::to_string(frame));
    ASSERT_EQ(frameUnlikeAFreshDrawing(screen.stage, 1 / 60.0F), "") << "frame " << frame;
  }
}

/// A picture that turns as time passes: a kind of the game's own, whose `update` is its own.
struct Spinner : Image {
  using Image::Image;
  void update(float seconds) override { rotation += 90 * seconds; }
};

/// What does something in `update`, inserted deep below plain groups that are already drawn and update nothing, is
/// updated before every frame: a text that sizes its box follows a size written directly, and a kind of the game's own
/// that turns.
TEST(AnElementThatUpdates, IsUpdatedDeepBelowGroupsThatDoNot) {
  Stage stage({750, 1334});
  Group& outer = stage.root().insertWithTag("outer", cUI::newGroup()).as<Group>();
  Group& inner = outer.insertWithTag("inner", cUI::newGroup()).as<Group>();
  inner.insertWithTag("plain", cUI::newImage("a.png"));
  stage.frame();
  ui::Prefab row;
  auto plate = row.insertWithTag("_plate", cUI::newRect({100, 50}));
  row.insertWithTag("_count", cUI::newText({.text = "12", .change_comp = plate, .change_h = 1, .change_oh = 28}));
  auto& text = row.field<ui::Text>("_count");
  const Object& box = *plate.element();
  std::move(row).insertInto(inner, "row");
  auto& spinner = inner.insertWithTag("spinner", makeOwned<Spinner>("b.png")).as<Spinner>();
  stage.frame(0.5F);
  text.size = 40;
  const DrawList& drawn = stage.frame(0.5F);
  EXPECT_EQ(box.extent().y, 50 + text.naturalSize().y - 28) << "the box follows the text's new size";
  EXPECT_EQ(spinner.rotation, 90);
  EXPECT_EQ(drawn, drawnAnew(stage));
}

/// A still frame gives the same commands, and a frame where one text changed keeps the rest as it was.
TEST(AStillFrame, GivesTheFrameBefore) {
  Screen screen;
  screen.field->removeSelf();  // a field draws anew in every frame
  screen.stage.frame();
  const DrawList first = screen.stage.frame(1 / 60.0F);
  const DrawCommand* data = screen.stage.frame(1 / 60.0F).data();
  EXPECT_EQ(screen.stage.frame(1 / 60.0F).data(), data) << "the same list, not drawn again";
  EXPECT_EQ(screen.stage.frame(1 / 60.0F), first);
}

}  // namespace
