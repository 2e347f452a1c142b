// A controller writes an element's fields directly and calls its setters, with nothing more to call: after a run of
// still frames, the next frame draws exactly what the same tree draws anew, and so do the still frames after it. For
// every kind of the library, every field that its drawing reads and every call that changes its look, under a plain, a
// mirrored and a turned parent; and writes made in handlers, in a scroll view's content, in a list's rows and by its
// row filler, on hidden trees, on catalog screens, and writes of the value a field already has.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/canvas.hpp"
#include "display/font.hpp"
#include "display/hitTest.hpp"
#include "display/resources.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "support/trees.hpp"
#include "ui/elements.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;
using support::frameChanges::drawnAnew;

/// Art in which every picture and font is found. A picture's size follows from its path, and so does a font's pitch,
/// so that another path draws otherwise, but for masks, which differ in nothing but which they are; a bitmap font
/// lists the capitals, the digits and a blank on one page.
class Art : public Resources {
 public:
  // With this true the stage draws real pictures and fonts by path; the runs without art create no
  // Art object at all.
  bool hasArt() const override { return true; }

 protected:
  // Bytes come back for .fnt paths alone. A typeface path reads as empty, which does no harm here
  // because decodeTypeface ignores its bytes and goes by the path.
  std::string readFile(std::string_view path) override {
    if (!path.ends_with(".fnt")) return {};
    std::string font = "info size=32\ncommon lineHeight=36 scaleW=1024 scaleH=64\npage id=0 file=\"page.png\"\n";
    const std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
    // Glyph i stands at x = 26 * i and is 24 wide, which leaves 2 pixels between neighbours. The
    // 37 letters end at 36 * 26 + 24 = 960, inside the page's 1024; a longer alphabet has to keep
    // within that width or raise scaleW and the page's size together.
    for (std::size_t i = 0; i < letters.size(); ++i) {
      // The letter is written as its character code, so 'A' gives id=65 at x=0 and 'B' id=66 at
      // x=26.
      font += "char id=" + std::to_string(int{letters[i]}) + " x=" + std::to_string(i * 26) +
              " y=0 width=24 height=32 xadvance=26\n";
    }
    return font;
  }
  // Sizes come from the path alone, with no state kept, so the same path measures the same in the
  // stage's own frames and in the tree drawn anew, which the comparison depends on.
  Vec measureImage(std::string_view path) override {
    // Must agree with scaleW and scaleH in the font that readFile writes, since the glyph
    // positions are counted on a page of that size.
    if (path.ends_with("page.png")) return {1024, 64};
    // The swap of mask1.png for mask2.png keeps 100 by 80, so that row passes only if the mask's
    // path itself counts as a change. The star.png of the row before it goes by the hash below.
    if (path.starts_with("mask")) return {100, 80};
    // The hash differs between standard libraries, so nothing in the tests may count on a certain
    // size, just on it staying the same within a run.
    const std::size_t hash = std::hash<std::string_view>()(path);
    // Width runs from 24 to 63 and height from 24 to 53. Dividing by 40 first drops the part that
    // the width has used: a hash of 1234 gives 24 + 34 = 58 wide, and 1234 / 40 = 30, 30 % 30 = 0,
    // so 24 high.
    return {static_cast<float>(24 + hash % 40), static_cast<float>(24 + hash / 40 % 30)};
  }
  // The pitch is one of five shares of the font size, 0.4 to 0.6 in steps of 0.05: a path whose
  // hash leaves 3 on division by 5 gets 0.4 + 3 / 20 = 0.55.
  std::unique_ptr<Typeface> decodeTypeface(std::string_view path, std::string /*bytes*/) override {
    return std::make_unique<Pitched>(0.4F + static_cast<float>(std::hash<std::string_view>()(path) % 5) / 20);
  }

 private:
  // A typeface in which every character is equally wide, so that a line's width follows from its
  // length and size alone: five letters at size 20 with a share of 0.5 take 5 * 10 = 50.
  struct Pitched : Typeface {
    explicit Pitched(float share) : share_(share) {}
    float advance(char32_t /*code*/, float size) const override { return size * share_; }
    float share_;
  };
};

/// A meter of the game's own that says what it draws from.
class Meter : public Group {
 public:
  // Announces that the kind reports its drawn state through addDrawnState. Glow below has no such
  // trait and serves as the opposite case.
  static constexpr display::KindTraits<Meter> kTraits{.addsDrawnState = true};
  // The share of the bar's 200 that is filled: 0.25 draws a bar 50 wide, and the 0.75 that a test
  // writes draws 150.
  float level = 0.25F;

 protected:
  // The bar is filled before the base draws, so the children, such as the mark that aMeter
  // inserts, lie over it.
  void draw(const Canvas& canvas) const override {
    canvas.fill(Box::at({}, {200 * level, 20}), {40, 200, 40});
    Group::draw(canvas);
  }
  // Has to add whatever draw reads beyond what Group reports itself. A new field that draw uses
  // but this leaves out could be written without the next frame showing it.
  bool addDrawnState(DrawnState& state) const override {
    state.add(level, 0.0F);
    // The base's answer is passed on, so the group's own state joins the level instead of being
    // replaced by it.
    return Group::addDrawnState(state);
  }
};

/// A glow of the game's own around a rectangle, which doesn't say what it draws from: it draws anew in every frame.
class Glow : public Rect {
 public:
  Glow() : Rect({.width = 60, .height = 60, .fillColor = {250, 250, 120}}) {}
  // How far the glow reaches past the rectangle's box. It is a plain field which nothing reports,
  // so a write to it shows just because the kind is drawn anew.
  float spread = 10;

 protected:
  // The translucent fill goes first and the rectangle over it, which leaves the glow to be seen as
  // a rim around the rectangle.
  void draw(const Canvas& canvas) const override {
    canvas.fill(box().grown(spread), {250, 250, 120, 60});
    Rect::draw(canvas);
  }
};

/// A kind of the game's own whose `update` writes to a text, as a countdown that the game ticks does.
class Ticker : public Group {
 public:
  // Refers to the text without owning it. The text lies beside the ticker and not under it, so it
  // may go first, and update tests the reference before using it.
  WeakRef text;
  /// Frames till it writes; none while 0.
  int frames = 0;

  // Counts down once a frame and writes in the update that reaches 0, so frames = 1 writes in the
  // very next frame. That makes the write happen inside stage.frame, after the frame has begun,
  // and it still has to show in that frame.
  void update(float seconds) override {
    Group::update(seconds);
    // The order of the tests matters. At 0 the first one stops the count from going below 0, so
    // the text is written once per countdown; the reference comes last, so the count runs on even
    // if the text is gone.
    if (frames > 0 && --frames == 0 && text) {
      auto& label = text->as<ui::Text>();
      label.setText("go");
      label.color = Color{250, 60, 60};
    }
  }
};

// The trees that the rows write to: each is inserted into the layer and gives the element written.

ui::Prefab makeRow(std::size_t /*index*/) {
  // The index goes unused, so the rows are alike until a filler writes to them. The tags "plate"
  // and "name" are what fillRow and the tests look the parts up by, and a renamed tag breaks both.
  ui::Prefab row;
  // 110 by 40 stays within the 120 by 50 cells of aList, so neighbouring plates don't overlap
  // there. The given size also makes the row's measure independent of the picture's hashed one.
  row.insertWithTag("plate", cUI::newImage("row.png")).sized(110, 40);
  // Has no text of its own; a row shows a name once the filler has run.
  row.insertWithTag("name", cUI::newText({.size = 20}));
  return row;
}

// Sets the whole text from the index, index 7 giving "row 7", so filling the same row again for
// another index leaves nothing of the earlier one.
void fillRow(ui::PrefabRoot& row, std::size_t index) {
  row.child<ui::Text>("name").setText("row " + std::to_string(index));
}

// The path is repeated in the row that writes the path as it was, which expects no change, so the
// two must stay equal.
Object& anImage(Group& layer) { return layer.insertWithTag("image", cUI::newImage("a.png")); }
// Edges of 8 on each side differ from the 2, 3, 4, 5 that the edge row writes, and the size of 160
// by 90 exceeds any that Art measures for a hashed path, so the slices really stretch.
Object& aNineSlice(Group& layer) {
  return layer.insertWithTag("plate", cUI::newSprite9Image({"plate.png", {8, 8, 8, 8}, 160, 90}));
}
// Has a stroke from the start, so that writing its colour or width, or taking the colour away,
// changes what shows. The fill is repeated in the row that writes it as it was.
Object& aRect(Group& layer) {
  return layer.insertWithTag(
      "rect",
      cUI::newRect(
          {.width = 80, .height = 40, .fillColor = {200, 40, 40}, .strokeColor = {0, 0, 255}, .strokeWidth = 2}));
}
// The three children overlap, so that their order can be seen as well as their looks. Tests reach
// them by the tags "back", "middle" and "front", and take the first two as Rect.
Object& aGroup(Group& layer) {
  Group& group = layer.insertWithTag("group", cUI::newGroup()).as<Group>();
  group.insertWithTag("back", cUI::newRect({.width = 120, .height = 60, .fillColor = {40, 40, 200}}));
  // Narrower but taller than the back, 80 against 60, so some of it shows above and below even
  // once the back is put in front.
  group.insertWithTag("middle", cUI::newRect({.width = 20, .height = 80, .fillColor = {40, 200, 40}})).x = -30;
  group.insertWithTag("front", cUI::newImage("a.png")).x = 30;
  return group;
}
/// Its children reach past it, where it clips them.
Object& aContainer(Group& layer) {
  // The first child measures 160 by 90 against the container's 100 by 60, so it passes the edges
  // on both axes and the clipping has work to do.
  Group& container = layer.insertWithTag("container", cUI::newContainer(100, 60)).as<Group>();
  container.insertWithTag("inside", cUI::newRect({.width = 160, .height = 90, .fillColor = {40, 200, 200}}));
  container.insertWithTag("picture", cUI::newImage("a.png")).x = 20;
  return container;
}
// It is cui::newGroup, in lower case, that makes a MaskedGroup; the cUI::newGroup used by the
// other builders gives a plain Group, on which this cast would not hold.
Object& aMaskedGroup(Group& layer) {
  auto& masked = layer.insertWithTag("masked", cui::newGroup()).as<MaskedGroup>();
  // The name begins with "mask", which gives it the fixed size in Art::measureImage.
  masked.mask = Path("mask1.png");
  masked.insertWithTag("under", cUI::newRect({.width = 100, .height = 100, .fillColor = {40, 200, 40}}));
  masked.insertWithTag("picture", cUI::newImage("a.png")).x = 10;
  return masked;
}
/// Content longer than its view, lines of a rectangle each, the third with a text on it.
template <auto make>
Object& aScrollView(Group& layer) {
  // The factory is a template argument, so one builder serves both kinds of scroll view. The
  // background is shown at first, which lets the rows that hide it change something.
  Object& inserted = layer.insertWithTag("view", make({.width = 300, .height = 200, .hideBackground = false}));
  auto& view = inserted.as<ScrollView>();
  // Lines start at y = 0, 70, up to 490, with gaps of 10 between them, so the content is far
  // longer than the 200 of the view. Tests take lines by position, children()[2] being the one at
  // y = 140 and children()[4] the one at 280; inserting something ahead of them would shift those.
  for (int line = 0; line < 8; ++line) {
    view.insertWithTag("line", cUI::newRect({.width = 280, .height = 60, .fillColor = {40, 40, 200}})).y =
        static_cast<float>(70 * line);
  }
  // At y = 170 it falls on the third line, which covers 140 to 200, and so within the part that
  // shows before any scrolling.
  view.insertWithTag("label", cUI::newText({.text = "third", .x = 100, .y = 170}));
  return view;
}
/// Forty rows in two columns, as many as a view of 300 shows and more.
template <bool isVirtual>
Object& aList(Group& layer) {
  // Forty rows in two columns make 20 lines. With 50 for each and gaps of 4 they take 20 * 50 + 19
  // * 4 = 1076, against 300 shown, so there is room to scroll by 300 and by 600.
  auto& list = layer
                   .insertWithTag("list", cUI::newCusList({.width = 300,
                                                           .height = 300,
                                                           .itemWidth = 120,
                                                           .itemHeight = 50,
                                                           .layout = 2,
                                                           .columnCount = 2,
                                                           .lineGap = 4,
                                                           .columnGap = 4,
                                                           .virtual_ = isVirtual}))
                   .as<ui::CusList>();
  // A row set is the count, the function that makes a row and the one that fills it. The same
  // makeRow and fillRow serve nearly all lists here, so rows can be reached by the same tags.
  list.setRows({40, makeRow, fillRow});
  return list;
}
/// Three rows in one column, shorter and narrower than the view.
Object& aShortList(Group& layer) {
  // Serves the vAlign row: a list longer than its view has no spare height in which its rows could
  // be placed otherwise.
  auto& list =
      layer.insertWithTag("list", cUI::newCusList({.width = 300, .height = 300, .itemWidth = 120})).as<ui::CusList>();
  list.setRows({3, makeRow, fillRow});
  return list;
}
// Both factories give a view that can be taken as ui::List, which has the setRows, setRowCount and
// scrollTo that the tests call.
template <auto make>
Object& aDelayView(Group& layer) {
  Object& inserted = layer.insertWithTag("view", make({.width = 300, .height = 300}));
  auto& view = inserted.as<ui::List>();
  // Twelve rows with plates 40 high come to 480 at the least, more than the 300 of the view, so
  // these views can scroll too.
  view.setRows({12, makeRow, fillRow});
  return view;
}
// The given width is larger than the text needs, so that aligning it otherwise, or taking the
// width away, moves the letters.
Object& aText(Group& layer) { return layer.insertWithTag("text", cUI::newText({.text = "score 100", .width = 300})); }
// Both colours are given, since the gradient needs the two: a test that takes endColor away gets
// the text in its plain colour.
Object& aGradientText(Group& layer) {
  return layer.insertWithTag(
      "gold", cUI::newText({.text = "gold", .width = 300, .startColor = {255, 220, 0}, .endColor = {200, 80, 0}}));
}
/// Two lines in a box taller than they are.
Object& aRichText(Group& layer) {
  // The markup colours one word, so the text is drawn in several runs, and 200 is narrow enough to
  // break it into lines, which gives yDis a distance to act on.
  Object& rich = layer.insertWithTag(
      "rich", cUI::newRichText({.text = "a <text color='6CFF00'>green</text> word that runs on to a second line",
                                .width = 200,
                                .yDis = "2"}));
  // The spare height is for the valign row; in a box just as high as its lines, another valign
  // would move nothing.
  rich.setHeight(160);
  return rich;
}
Object& anOutlinedText(Group& layer) {
  return layer.insertWithTag("outlined", cUI::newStrokeText({.text = "rank", .width = 300}));
}
Object& aShadowedText(Group& layer) {
  // The width is given through the setter after insertion, and plays the same part for the align
  // and width rows as the 300 in the other builders.
  Object& shadowed = layer.insertWithTag("shadowed", cUI::newShadowText({.text = "lv 3"}));
  shadowed.setWidth(300);
  return shadowed;
}
/// Two lines in the bitmap font.
Object& aTitle(Group& layer) {
  // Keeps to characters that Art's font lists: capitals, digits and a blank. The two lines differ
  // in length, so align moves them against each other, and the break between them gives lineSpace
  // something to change.
  return layer.insertWithTag("title", cUI::newBMText({.text = "WIN\nROUND 2", .size = 32, .width = 400}));
}
Object& aButton(Group& layer) {
  // No sizes are given, so the faces take those of their pictures. The caption "Go" is repeated in
  // the row that sets the text as it was.
  return layer.insertWithTag("button", cUI::newButton({.default_ = "btn.png", .over = "btn_over.png", .text = "Go"}));
}
/// Faces of a size of their own, larger than their art, which they stretch as nine-slices.
Object& aPlateButton(Group& layer) {
  // The two faces differ in size as well as in picture, 200 by 80 against 220 by 90, and have
  // equal edges of 6, so that a write to one face's edge, width or height can be told from the
  // other's.
  return layer.insertWithTag("button", cUI::newButton({.default_ = {"btn.png", {6, 6, 6, 6}, 200, 80},
                                                       .over = {"btn_over.png", {6, 6, 6, 6}, 220, 90},
                                                       .text = "Go"}));
}
/// A face without a size of its own, which a face's own size given later sizes.
Object& aBareButton(Group& layer) {
  // Without a caption, a write to the face's width or height is seen in the face alone.
  return layer.insertWithTag("button", cUI::newButton({.default_ = "btn.png", .over = "btn_over.png"}));
}
Object& anOutlinedButton(Group& layer) {
  // The outline has one colour at rest and another while pressed, so strokeColor is tested on the
  // button at rest and strokeOverColor on the held one.
  return layer.insertWithTag("button", cUI::newButton({.default_ = "btn.png",
                                                       .over = "btn_over.png",
                                                       .text = "Go",
                                                       .isStroke = true,
                                                       .strokeColor = {0, 0, 90},
                                                       .strokeOverColor = {90, 0, 0},
                                                       .strokeOffset = 2}));
}
Object& aCheckBox(Group& layer) {
  // Starts unticked, which is what the rows that tick it by field or by tap, and the one that
  // writes false as it was, rely on.
  return layer.insertWithTag("box", cUI::newCheckBox({.default_ = "box.png", .check = "tick.png"}));
}
Object& aTickedBox(Group& layer) {
  // The status "over" makes the box start ticked, so that the picture and edge of the tick are on
  // show when tests write them.
  return layer.insertWithTag("box", cUI::newCheckBox({.default_ = "box.png", .check = "tick.png", .status = "over"}));
}
/// Larger than its art, which it stretches.
template <Object& (*build)(Group&)>
Object& aLarge(Group& layer) {
  // The builder to enlarge is a template argument, so aLarge<aCheckBox> is itself a plain function
  // that fits Build. At 120 by 120 the box is larger than any size Art gives by hash, at most 63
  // by 53; unstretched, a new edge could leave the picture as it was.
  Object& made = build(layer);
  made.setWidth(120);
  made.setHeight(120);
  return made;
}
Object& aBar(Group& layer) {
  auto& bar =
      layer
          .insertWithTag(
              "bar", cUI::newProgress(
                         {.sBgPath = "bg.png", .sProgressPath = "fill.png", .sDotPath = "dot.png", .iBgWidth = 260}))
          .as<ui::Progress>();
  // The row that sets the value as it was writes 40 again, so the two must stay equal.
  bar.setValue(40);
  return bar;
}
Object& aSlider(Group& layer) {
  // Starts at 0.2, away from the middle, so that both a value of 0.7 and a finger put on the
  // middle and drawn further move the knob.
  return layer.insertWithTag("slider", cUI::newSlider({.progressBgPath = "track.png",
                                                       .progressPath = "fill.png",
                                                       .circlePath = "knob.png",
                                                       .value = 0.2F,
                                                       .width = 200}));
}
Object& aField(Group& layer) {
  // The text "name" is repeated in the row that sets it as it was, and being there it hides the
  // placeholder; anEmptyField is the one for the placeholder's fields.
  return layer.insertWithTag("field", cUI::newInputField({.text = "name", .width = 300, .height = 50}));
}
Object& anEmptyField(Group& layer) {
  // The text is empty so that the placeholder shows, without which writes to holder and
  // holderColor would change nothing.
  return layer.insertWithTag("field",
                             cUI::newInputField({.text = "", .holder = "your name", .width = 300, .height = 50}));
}
Object& aMeter(Group& layer) {
  Object& meter = layer.insertWithTag("meter", makeOwned<Meter>());
  // Gives the meter a child, so the base's part in Meter::draw and in its drawn state is exercised
  // too.
  meter.as<Group>().insertWithTag("mark", cUI::newRect({.width = 4, .height = 30}));
  return meter;
}
Object& aGlow(Group& layer) { return layer.insertWithTag("glow", makeOwned<Glow>()); }
Object& aTicker(Group& layer) {
  // The text is inserted into the layer beside the ticker and ahead of it. The ticker's update
  // thus writes to an element outside its own subtree, one that comes earlier in the layer's
  // order.
  Object& text = layer.insertWithTag("count", cUI::newText({.text = "3"}));
  auto& ticker = layer.insertWithTag("ticker", makeOwned<Ticker>()).as<Ticker>();
  ticker.text = &text;
  // The ticker is given back and not the text, because the test's write sets its countdown and
  // leaves the text to be written by update.
  return ticker;
}
/// A text whose plate grows with it.
Object& aTextThatSizesItsPlate(Group& layer) {
  ui::Prefab badge;
  // The handle to the plate is kept, since the text below names it as change_comp, the element
  // whose width goes with its own.
  auto plate = badge.insertWithTag("_plate", cUI::newRect({.width = 60, .height = 40, .fillColor = {200, 0, 0}}));
  badge.insertWithTag("_count", cUI::newText({.text = "12", .change_comp = plate, .change_w = 1, .change_ow = 24}));
  // The text is given back, so the test writes to it alone and the plate has to follow within the
  // same frame. Inserting uses up the prefab, hence the move; the parts are then found on the
  // inserted root by their tags.
  return std::move(badge).insertInto(layer, "badge").field("_count");
}
/// A popup, laid out about its middle.
Object& aCatalogPopup(Group& layer) {
  // Lives till the function returns, so that it spans both the creation of the screen and its
  // insertion into the layer.
  support::CapturedLog quiet;
  return catalog::create("gamelib.gNewUIFabs2", "createXXFLView").insertInto(layer, "popup");
}

using Build = std::function<Object&(Group& layer)>;
using Write = std::function<void(Object& element, Stage& stage)>;

/// A write to the element as a T.
template <class T, class Function>
Write on(Function write) {
  // The function is copied into the result, so a temporary lambda may be passed; what that lambda
  // captures by reference must still outlive the table it is put in. T may be a base that several
  // kinds share, as ui::Label is for the texts and ui::List for the delayed views.
  return [write](Object& element, Stage& /*stage*/) { write(element.as<T>()); };
}

/// Where an element's centre lies on the stage.
Vec centreOf(const Object& element) { return toStage(element)(element.box().centre()); }

// The centre is worked out before each touch is sent, and again for the second in case the press
// has moved or scaled the element. Nothing reads the element after the finger lifts, so a tap
// handler may free it.
void tap(Stage& stage, const Object& element) {
  stage.touch(Touch::began, centreOf(element));
  stage.touch(Touch::ended, centreOf(element));
}

/// A finger comes down on a button and stays, so that it shows its pressed look.
void hold(Object& button, Stage& stage) { stage.touch(Touch::began, centreOf(button)); }

/// A field takes the keyboard and shows its caret.
void focus(Object& field, Stage& stage) { stage.focusOn(field); }

/// What the frame after the write shows, compared with the frame before it.
enum class Shows {
  another,   ///< another picture, which the still frames after it keep
  theSame,   ///< the frame before
  changing,  ///< another picture, and time changes it further in the frames after it
};

// One case of the tables below. The tables fill it by position, so a field added ahead of the last
// ones shifts what their entries mean. The functions run in the order build, before, write.
struct Row {
  std::string what;
  Build build;
  Write write;
  Shows shows = Shows::another;
  /// Done before the still frames: a finger that holds a button, a field given the keyboard.
  Write before = nullptr;
};

/// The parents that a tree is drawn under.
struct Parent {
  const char* what;
  float xScale, rotation;
};
// A write in the element's own coordinates lands elsewhere on the stage under each parent: x + 10
// moves it right under the plain one, left under the mirrored one and aslant under the turned one.
// A drawing kept from earlier frames with the wrong transform would agree under the first and
// differ under the others.
constexpr Parent kParents[] = {
    {"under a plain parent", 1, 0}, {"under a mirrored parent", -1, 0}, {"under a turned parent", 1, 30}};

/// Builds the row's tree on a stage, lets still frames pass, writes, and compares the frames after the write with the
/// tree drawn anew and with the frame before it.
void expectDrawnRight(const Row& row, const Parent& parent, bool withArt) {
  // Puts the row's name into each failure message from here on, as the expectations below are
  // shared by the whole table.
  SCOPED_TRACE(row.what);
  std::optional<Art> art;  // outlives the stage
  // The art is not handed to the stage: having the object alive is what puts it in use. It must
  // therefore exist before the stage and the tree, which begin measuring pictures as they are
  // built.
  if (withArt) art.emplace();
  Stage stage({750, 1334});
  // Beside it something that draws, so that no frame is an empty list.
  stage.root().insertWithTag("beside", cUI::newRect({.width = 50, .height = 50, .fillColor = {90, 90, 90}}));
  Group& layer = stage.root().insertWithTag("layer", cUI::newGroup()).as<Group>();
  // Puts the layer's origin at the middle of the 750 by 1334 stage, so that mirroring and turning
  // keep the tree on the stage, where touches can reach it.
  layer.x = 375, layer.y = 667, layer.xScale = parent.xScale, layer.rotation = parent.rotation;
  Object& element = row.build(layer);
  // Runs ahead of the first frame, so a pressed button or a focused field has already settled into
  // that look when the still frames are drawn.
  if (row.before) row.before(element, stage);
  // The tree's first drawing, from which the still frames after it can go on.
  stage.frame();
  DrawList before;
  // The last of three frames in which nothing is written, the state in which a stage has the most
  // to reuse from earlier frames. It is kept as a copy, because it is compared after further
  // frames have been drawn.
  for (int still = 0; still < 3; ++still) before = stage.frame(1 / 60.0F);
  // An assertion and not an expectation: if the frames differ before the write, the comparisons
  // after it say nothing about the write. It ends this row alone; the next row starts on a stage
  // of its own.
  ASSERT_EQ(difference(before, drawnAnew(stage)), "") << "before the write";

  // No other call follows the write to announce it, which is the point of the test: the next frame
  // has to find the change by itself.
  row.write(element, stage);
  // Also a copy, since the still frames below are compared with it once the stage has drawn on.
  const DrawList after = stage.frame(1 / 60.0F);
  EXPECT_EQ(difference(after, drawnAnew(stage)), "") << "the frame after the write";
  if (row.shows == Shows::theSame) {
    EXPECT_EQ(difference(after, before), "") << "the write changed what shows";
  } else {
    // Guards the table itself: a write that shows nothing would match the tree drawn anew even if
    // it went unnoticed. The comparison is of draw lists and not of pixels, so a child moved
    // beneath a clip counts as another picture.
    EXPECT_TRUE(after != before) << "the write changes nothing that shows";
  }
  // Errors may come a frame late, when the stage goes back to reusing what it drew, so the frames
  // after the write are checked as well, each against the tree drawn anew.
  for (int still = 0; still < 3; ++still) {
    const DrawList& frame = stage.frame(1 / 60.0F);
    EXPECT_EQ(difference(frame, drawnAnew(stage)), "") << "still frame " << still << " after the write";
    // Rows marked as changing, such as a fling or a blinking caret, differ from frame to frame by
    // themselves, so for them just the comparison with the tree drawn anew holds.
    if (row.shows != Shows::changing) {
      EXPECT_EQ(difference(frame, after), "") << "still frame " << still;
    }
  }
}

/// Without art, every picture is a stand-in and every text takes the stand-in font.
void expectDrawnRight(const std::vector<Row>& rows, bool withArt = true) {
  // Each row runs on a fresh stage under each parent, so rows can't affect one another and may
  // stand in any order.
  for (const Parent& parent : kParents) {
    SCOPED_TRACE(parent.what);
    // A single Row picks the other overload, the one that does the work.
    for (const Row& row : rows) expectDrawnRight(row, parent, withArt);
  }
}

// A builder with the name it goes by in failure messages, from which the tests multiply rows:
// kinds times writes.
struct Kind {
  const char* name;
  Build build;
  /// Whether it draws its box, so that its anchor and size move what it draws; a plain group's doesn't.
  bool drawsBox = true;
};

// A new kind of element gets the whole set of common writes by one entry here. Its drawsBox has to
// be false if it draws no more than its children, or else the anchor and size rows would expect a
// change that can't show.
const Kind kKinds[] = {
    {"image", anImage},
    {"sprite9Image", aNineSlice},
    {"rect", aRect},
    {"group", aGroup, false},
    {"container", aContainer},
    {"maskedGroup", aMaskedGroup, false},
    {"scrollView", aScrollView<cUI::newScrollView>},
    {"cusScrollView", aScrollView<cUI::newCusScrollView>},
    {"cusList", aList<false>},
    {"virtual cusList", aList<true>},
    {"delayTableView", aDelayView<cUI::newDelayTableView>},
    {"delayScrollView", aDelayView<cUI::newDelayScrollView>},
    {"text", aText},
    {"text in a gradient", aGradientText},
    {"richText", aRichText},
    {"strokeText", anOutlinedText},
    {"shadowText", aShadowedText},
    {"bmText", aTitle},
    {"button", aButton},
    {"checkBox", aCheckBox},
    {"progress", aBar},
    {"slider", aSlider},
    {"inputField", aField},
    {"a meter of the game's own", aMeter, false},
    {"a glow of the game's own", aGlow},
    {"a catalog popup's root", aCatalogPopup, false},
};

// Crosses the kinds with the writes: the 22 kinds that draw their box get 11 writes and 2 that
// change nothing, the other 4 get 7 and 2, so 22 * 13 + 4 * 9 = 322 rows, each run under three
// parents.
TEST(ADirectWrite, OfAnyFieldOfAnElementIsDrawnInTheNextFrameForEveryKind) {
  struct FieldWrite {
    const char* what;
    Write write;
    // Marks the writes that reach the picture just through the element's box: the two anchors and
    // the two sizes.
    bool movesBox = false;
  };
  // Most of these go from the value the field has, so that they change it whatever the builder
  // gave. The alpha, anchors and visibility are set outright; a kind that already began with such
  // a value would be caught by the check that another picture shows.
  const FieldWrite writes[] = {
      {"x", [](Object& e, Stage&) { e.x = e.x + 10; }},
      {"y", [](Object& e, Stage&) { e.y = e.y - 10; }},
      {"xScale", [](Object& e, Stage&) { e.xScale = e.xScale * 1.5F; }},
      {"yScale", [](Object& e, Stage&) { e.yScale = -e.yScale; }},
      {"rotation", [](Object& e, Stage&) { e.rotation = e.rotation + 30; }},
      {"alpha", [](Object& e, Stage&) { e.alpha = 0.5F; }},
      {"anchorX", [](Object& e, Stage&) { e.anchorX = 0.0F; }, true},
      {"anchorY", [](Object& e, Stage&) { e.anchorY = 1.0F; }, true},
      {"isVisible", [](Object& e, Stage&) { e.isVisible = false; }},
      {"setWidth", [](Object& e, Stage&) { e.setWidth(e.extent().x + 40); }, true},
      {"setHeight", [](Object& e, Stage&) { e.setHeight(e.extent().y + 40); }, true},
  };
  std::vector<Row> rows;
  for (const Kind& kind : kKinds) {
    for (const FieldWrite& write : writes) {
      // Leaves out the box writes for a kind that doesn't draw its box, since the row would expect
      // another picture and get the same one.
      if (!write.movesBox || kind.drawsBox) {
        rows.push_back({std::string(kind.name) + ": " + write.what, kind.build, write.write});
      }
    }
    // Every field written as it stands, and one changed and changed back before the frame.
    rows.push_back({std::string(kind.name) + ": every field written as it stands", kind.build,
                    [](Object& e, Stage&) {
                      // The values are all read before the first is written, so no write can
                      // colour what a later one puts back.
                      const float x = e.x, y = e.y, xScale = e.xScale, yScale = e.yScale, rotation = e.rotation;
                      const float alpha = e.alpha, anchorX = e.anchorX, anchorY = e.anchorY;
                      const bool isVisible = e.isVisible;
                      e.x = x, e.y = y, e.xScale = xScale, e.yScale = yScale, e.rotation = rotation;
                      e.alpha = alpha, e.anchorX = anchorX, e.anchorY = anchorY, e.isVisible = isVisible;
                      // Takes the given size and not the extent: an element sized by its content
                      // has an extent but no given size, and writing the extent back would fix it
                      // at that size.
                      e.setWidth(e.givenWidth());
                      e.setHeight(e.givenHeight());
                    },
                    Shows::theSame});
    rows.push_back({std::string(kind.name) + ": x changed and changed back", kind.build,
                    [](Object& e, Stage&) {
                      // The old value is kept and put back, because adding 10 and taking it away
                      // again may round to another float, and the picture would then rightly
                      // differ.
                      const float x = e.x;
                      e.x = x + 10;
                      e.x = x;
                    },
                    Shows::theSame});
  }
  expectDrawnRight(rows);
}

// Covers the fields that belong to one kind, where the test above takes those that elements share.
// Rows marked theSame write what is there already, or lead to the same look by another way.
TEST(ADirectWrite, OfAFieldOfAKindOrACallThatChangesItsLookIsDrawnInTheNextFrame) {
  // None of the builders above uses this colour, so writing it is a change for whichever field
  // takes it.
  constexpr Color kInk{10, 20, 30};
  // Four different sides, so that two of them mixed up in the drawing would show, and none equal
  // to the 8 and 6 that the builders give.
  const Insets kEdge{2, 3, 4, 5};
  // Some lambdas capture kInk and kEdge by reference. That holds because the table is used up
  // within this function, while both are still alive.
  const std::vector<Row> rows = {
      // pictures and rectangles
      {"image: path", anImage,
       on<Image>([](Image& image) { image.path = Path("b_long_name_of_another_picture.png"); })},
      {"image: path as it was", anImage, on<Image>([](Image& image) { image.path = Path("a.png"); }), Shows::theSame},
      {"image: path emptied", anImage, on<Image>([](Image& image) { image.path = Path(""); })},
      {"image: fillColor", anImage, on<Image>([&](Image& image) { image.fillColor = kInk; })},
      {"sprite9Image: edge", aNineSlice, on<ui::Sprite9Image>([&](ui::Sprite9Image& plate) { plate.edge = kEdge; })},
      {"sprite9Image: path", aNineSlice,
       on<ui::Sprite9Image>([](ui::Sprite9Image& plate) { plate.path = Path("b.png"); })},
      {"sprite9Image: fillColor", aNineSlice,
       on<ui::Sprite9Image>([&](ui::Sprite9Image& plate) { plate.fillColor = kInk; })},
      {"rect: fillColor", aRect, on<Rect>([&](Rect& rect) { rect.fillColor = kInk; })},
      {"rect: fillColor as it was", aRect, on<Rect>([](Rect& rect) {
         // Equal in value to what aRect gives, though a newly made colour: what counts is the
         // value, not that something was assigned.
         rect.fillColor = Color{200, 40, 40};
       }),
       Shows::theSame},
      {"rect: strokeColor", aRect, on<Rect>([&](Rect& rect) { rect.strokeColor = kInk; })},
      {"rect: strokeColor taken away", aRect, on<Rect>([](Rect& rect) { rect.strokeColor = Color(); })},
      {"rect: strokeWidth", aRect, on<Rect>([](Rect& rect) { rect.strokeWidth = 6.0F; })},
      {"a meter of the game's own: level", aMeter, on<Meter>([](Meter& meter) { meter.level = 0.75F; })},
      {"a glow of the game's own: spread", aGlow, on<Glow>([](Glow& glow) { glow.spread = 30.0F; })},
      {"a glow of the game's own: fillColor", aGlow, on<Glow>([&](Glow& glow) { glow.fillColor = kInk; })},

      // groups and their children
      {"group: a child inserted", aGroup,
       on<Group>([](Group& group) { group.insertWithTag("more", cUI::newRect({.width = 10, .height = 10})); })},
      {"group: a child removed", aGroup, on<Group>([](Group& group) { group.child("middle").removeSelf(); })},
      {"group: the children removed", aGroup, on<Group>([](Group& group) { group.removeChildren(); })},
      {"group: the back child put in front", aGroup,
       on<Group>([](Group& group) { group.insertWithTag("back", group.child("back").detach()); })},
      {"group: a child moved into another", aGroup, on<Group>([](Group& group) {
         // The new group hangs from the layer, beside the first, so the child leaves one parent
         // and joins another between two frames. Both have to be drawn otherwise, though no field
         // of the child itself was written.
         Group& other = group.parent()->insertWithTag("other", cUI::newGroup()).as<Group>();
         other.y = 100;
         // Detaching gives the child's ownership out and inserting takes it in, so it is the same
         // object that moves and its own state comes along.
         other.insertWithTag("front", group.child("front").detach());
       })},
      {"group: a child written", aGroup,
       on<Group>([&](Group& group) { group.child<Rect>("middle").fillColor = kInk; })},
      {"container: a child written", aContainer,
       on<Group>([](Group& container) { container.child("inside").x = container.child("inside").x + 20; })},
      {"maskedGroup: mask of another size", aMaskedGroup,
       on<MaskedGroup>([](MaskedGroup& masked) { masked.mask = Path("star.png"); })},
      {"maskedGroup: mask of the same size", aMaskedGroup,
       on<MaskedGroup>([](MaskedGroup& masked) { masked.mask = Path("mask2.png"); })},
      {"maskedGroup: mask taken away", aMaskedGroup,
       on<MaskedGroup>([](MaskedGroup& masked) { masked.mask = Path(""); })},
      {"maskedGroup: a child written", aMaskedGroup,
       on<MaskedGroup>([](MaskedGroup& masked) { masked.child("under").yScale = 2.0F; })},

      // scroll views
      {"scrollView: hideBackground", aScrollView<cUI::newScrollView>,
       on<ScrollView>([](ScrollView& view) { view.hideBackground = true; })},
      {"scrollView: topPadding", aScrollView<cUI::newScrollView>,
       on<ScrollView>([](ScrollView& view) { view.topPadding = 30.0F; })},
      {"scrollView: leftPadding", aScrollView<cUI::newScrollView>,
       on<ScrollView>([](ScrollView& view) { view.leftPadding = 30.0F; })},
      {"scrollView: scrollTo", aScrollView<cUI::newScrollView>,
       on<ScrollView>([](ScrollView& view) { view.scrollTo(kY, 100); })},
      {"scrollView: scrollTo where it is", aScrollView<cUI::newScrollView>,
       on<ScrollView>([](ScrollView& view) { view.scrollTo(kY, 0); }), Shows::theSame},
      {"scrollView: a fling", aScrollView<cUI::newScrollView>, on<ScrollView>([](ScrollView& view) {
         // Two pulls of 40 before letting go leave the view moving, so it scrolls on in the frames
         // that follow.
         view.drag({0, -40});
         view.drag({0, -40});
         view.letGo();
       }),
       Shows::changing},
      {"scrollView: a fling stopped by its Friction", aScrollView<cUI::newScrollView>,
       [](Object& view, Stage& stage) {
         auto& scroll = view.as<ScrollView>();
         scroll.drag({0, -40});
         scroll.drag({0, -40});
         scroll.letGo();
         // Lets the fling run for a frame, so that Friction is written while the view is in motion
         // and not before it has started.
         stage.frame(1 / 60.0F);
         scroll.Friction = 0.0F;
       },
       Shows::changing},
      {"scrollView: the wheel", aScrollView<cUI::newScrollView>,
       [](Object& view, Stage& stage) { stage.wheel(centreOf(view), kY, 120); }},
      {"scrollView: a child of its content written", aScrollView<cUI::newScrollView>,
       on<ScrollView>([&](ScrollView& view) { view.children()[2]->as<Rect>().fillColor = kInk; })},
      {"scrollView: a text of its content set", aScrollView<cUI::newScrollView>,
       on<ScrollView>([](ScrollView& view) { view.child<ui::Text>("label").setText("3rd"); })},
      {"scrollView: a child inserted into its content", aScrollView<cUI::newScrollView>,
       on<ScrollView>([](ScrollView& view) { view.insertWithTag("more", cUI::newImage("a.png")).y = 20; })},
      {"scrollView: scrolled, then a child of its content moved", aScrollView<cUI::newScrollView>,
       on<ScrollView>([](ScrollView& view) {
         // At 200 the view shows the content from 200 to 400, which takes in children()[4] at y =
         // 280. Scrolling moves the whole content and the second write changes one part of it, and
         // a single frame has to bring in both.
         view.scrollTo(kY, 200);
         view.children()[4]->x = view.children()[4]->x + 30;
       })},
      {"cusScrollView: hideBackground", aScrollView<cUI::newCusScrollView>,
       on<ui::CusScrollView>([](ui::CusScrollView& view) { view.hideBackground = true; })},
      {"cusScrollView: topPadding", aScrollView<cUI::newCusScrollView>,
       on<ui::CusScrollView>([](ui::CusScrollView& view) { view.topPadding = 30.0F; })},

      // lists
      {"cusList: itemWidth", aList<false>, on<ui::CusList>([](ui::CusList& list) { list.itemWidth = Num(140); })},
      {"cusList: itemHeight", aList<false>, on<ui::CusList>([](ui::CusList& list) { list.itemHeight = Num(70); })},
      {"cusList: layout", aList<false>, on<ui::CusList>([](ui::CusList& list) { list.layout = 0; })},
      {"cusList: scrollType", aList<false>, on<ui::CusList>([](ui::CusList& list) { list.scrollType = 0; })},
      {"cusList: hAlign", aList<false>, on<ui::CusList>([](ui::CusList& list) { list.hAlign = 2; })},
      {"cusList: vAlign", aShortList, on<ui::CusList>([](ui::CusList& list) { list.vAlign = 1; })},
      {"cusList: columnCount", aList<false>, on<ui::CusList>([](ui::CusList& list) { list.columnCount = 1; })},
      {"cusList: lineCount", aList<false>, on<ui::CusList>([](ui::CusList& list) {
         // Three fields written ahead of one frame; the layout that shows has to follow from them
         // together and not from a state between them.
         list.scrollType = 0;
         list.layout = 3;
         list.lineCount = 3;
       })},
      {"cusList: lineGap", aList<false>, on<ui::CusList>([](ui::CusList& list) { list.lineGap = 20.0F; })},
      {"cusList: columnGap", aList<false>, on<ui::CusList>([](ui::CusList& list) { list.columnGap = 30.0F; })},
      {"cusList: topPadding", aList<false>, on<ui::CusList>([](ui::CusList& list) { list.topPadding = 25.0F; })},
      {"cusList: leftPadding", aList<false>, on<ui::CusList>([](ui::CusList& list) { list.leftPadding = 25.0F; })},
      {"cusList: hideBackground", aList<false>,
       on<ui::CusList>([](ui::CusList& list) { list.hideBackground = false; })},
      {"cusList: maskDisabled", aList<false>, on<ui::CusList>([](ui::CusList& list) { list.maskDisabled = true; })},
      // Its rows stand where they stood, the list taking those it holds as its window; and made all at once.
      {"cusList: virtual_", aList<false>, on<ui::CusList>([](ui::CusList& list) { list.virtual_ = true; }),
       Shows::theSame},
      {"virtual cusList: virtual_", aList<true>, on<ui::CusList>([](ui::CusList& list) { list.virtual_ = false; }),
       Shows::theSame},
      {"virtual cusList: itemHeight", aList<true>,
       on<ui::CusList>([](ui::CusList& list) { list.itemHeight = Num(70); })},
      {"virtual cusList: lineGap", aList<true>, on<ui::CusList>([](ui::CusList& list) { list.lineGap = 20.0F; })},
      {"cusList: setRows", aList<false>, on<ui::CusList>([](ui::CusList& list) {
         // Replaces the rows altogether, forty by five, so the places that the earlier rows filled
         // in the view have to come out empty.
         list.setRows({5, makeRow, fillRow});
       })},
      {"cusList: setRowCount", aList<false>, on<ui::CusList>([](ui::CusList& list) { list.setRowCount(3); })},
      {"cusList: setRowCount as it was", aList<false>, on<ui::CusList>([](ui::CusList& list) { list.setRowCount(40); }),
       Shows::theSame},
      {"cusList: scrollTo", aList<false>, on<ui::CusList>([](ui::CusList& list) { list.scrollTo(kY, 300); })},
      {"virtual cusList: setRowCount", aList<true>, on<ui::CusList>([](ui::CusList& list) { list.setRowCount(3); })},
      // The rows it made on the way retire in the frame after, out of its clip box.
      {"virtual cusList: scrollTo", aList<true>, on<ui::CusList>([](ui::CusList& list) { list.scrollTo(kY, 600); }),
       Shows::changing},
      {"delayTableView: topPadding", aDelayView<cUI::newDelayTableView>,
       on<ui::List>([](ui::List& view) { view.topPadding = 25.0F; })},
      {"delayTableView: setRowCount", aDelayView<cUI::newDelayTableView>,
       on<ui::List>([](ui::List& view) { view.setRowCount(2); })},
      {"delayScrollView: setRows", aDelayView<cUI::newDelayScrollView>, on<ui::List>([](ui::List& view) {
         view.setRows({2, makeRow, fillRow});
       })},
      {"delayScrollView: scrollTo", aDelayView<cUI::newDelayScrollView>,
       on<ui::List>([](ui::List& view) { view.scrollTo(kY, 200); })},
  };
  // Runs with art, the default, since several rows tell pictures apart by their size or path.
  expectDrawnRight(rows);
}

// Writes are made through ui::Label, the base of all the kinds listed here, and then through each
// kind for the fields of its own.
TEST(ADirectWrite, OfATextsFieldOrItsTextIsDrawnInTheNextFrame) {
  constexpr Color kInk{10, 20, 30};
  const Kind texts[] = {
      {"text", aText},
      {"text in a gradient", aGradientText},
      {"richText", aRichText},
      {"strokeText", anOutlinedText},
      {"shadowText", aShadowedText},
      {"bmText", aTitle},
  };
  std::vector<Row> rows;
  for (const Kind& kind : texts) {
    // Adds a row named after the kind of the current turn. The builder is copied into the row, so
    // nothing in it refers to the loop once the loop has gone on.
    auto row = [&](const char* what, Write write, Shows shows = Shows::another) {
      rows.push_back({std::string(kind.name) + ": " + what, kind.build, std::move(write), shows});
    };
    // Appends " 2" because a blank and a digit are in Art's bitmap font too, so the longer text
    // shows in bmText as in the others. The text is copied before setText runs, so the argument
    // doesn't point into the text being replaced.
    row("setText", on<ui::Label>([](ui::Label& text) { text.setText(std::string(text.text()) + " 2"); }));
    row("setText as it was", on<ui::Label>([](ui::Label& text) { text.setText(std::string(text.text())); }),
        Shows::theSame);
    // The field's own type is used to build the value, so the line needn't name it.
    row("font", on<ui::Label>([](ui::Label& text) { text.font = decltype(text.font)("fonts/other.ttf"); }));
    row("size", on<ui::Label>([](ui::Label& text) { text.size = text.size + 6; }));
    row("align", on<ui::Label>([](ui::Label& text) { text.align = 1.0F; }));
    // An empty Num stands for no given width, after which the text measures itself and its lines
    // are no longer placed within the old width.
    row("its given width taken away", on<ui::Label>([](ui::Label& text) { text.setWidth(Num()); }));
    // A gradient's colours take the place of the colour.
    if (std::string_view(kind.name) != "text in a gradient") {
      // The guard above compares through a string_view, as == between two const char* would
      // compare addresses. For the gradient this row would expect another picture where colour has
      // no effect.
      row("color", on<ui::Label>([&](ui::Label& text) { text.color = kInk; }));
    }
  }
  const std::vector<Row> own = {
      {"text in a gradient: startColor", aGradientText, on<ui::Text>([&](ui::Text& text) { text.startColor = kInk; })},
      {"text in a gradient: endColor", aGradientText, on<ui::Text>([&](ui::Text& text) { text.endColor = kInk; })},
      {"text in a gradient: endColor taken away, which leaves its colour", aGradientText,
       on<ui::Text>([](ui::Text& text) { text.endColor = Color(); })},
      {"text: startColor and endColor given", aText, on<ui::Text>([&](ui::Text& text) {
         // Both are needed before the gradient replaces the plain colour, so the two are written
         // in one go.
         text.startColor = kInk;
         text.endColor = Color{250, 0, 0};
       })},
      {"a text that sizes its plate: setText", aTextThatSizesItsPlate,
       on<ui::Text>([](ui::Text& text) { text.setText("12345"); })},
      {"a text that sizes its plate: size", aTextThatSizesItsPlate,
       on<ui::Text>([](ui::Text& text) { text.size = 40.0F; })},
      {"richText: valign", aRichText, on<ui::RichText>([](ui::RichText& text) { text.valign = 1.0F; })},
      {"richText: yDis", aRichText, on<ui::RichText>([](ui::RichText& text) { text.yDis = Num(12); })},
      {"richText: a colour of its markup", aRichText,
       on<ui::RichText>([](ui::RichText& text) { text.setText("a <text color='FF0000'>red</text> word"); })},
      {"strokeText: strokeColor", anOutlinedText,
       on<ui::StrokeText>([&](ui::StrokeText& text) { text.strokeColor = kInk; })},
      {"strokeText: offset", anOutlinedText, on<ui::StrokeText>([](ui::StrokeText& text) { text.offset = 3.0F; })},
      {"shadowText: shadowColor", aShadowedText,
       on<ui::ShadowText>([&](ui::ShadowText& text) { text.shadowColor = kInk; })},
      {"shadowText: offsetX", aShadowedText, on<ui::ShadowText>([](ui::ShadowText& text) { text.offsetX = 4.0F; })},
      {"shadowText: offsetY", aShadowedText, on<ui::ShadowText>([](ui::ShadowText& text) { text.offsetY = -4.0F; })},
      {"bmText: charSpace", aTitle, on<ui::BMText>([](ui::BMText& text) { text.charSpace = 6.0F; })},
      {"bmText: lineSpace", aTitle, on<ui::BMText>([](ui::BMText& text) { text.lineSpace = 10.0F; })},
  };
  // The rows of single kinds join the common ones, so that one call runs them all under the three
  // parents.
  rows.insert(rows.end(), own.begin(), own.end());
  expectDrawnRight(rows);
}

// Many looks of a control exist in one state alone, so the rows bring it there first: held by a
// finger, ticked, or with the keyboard. A write to a state that isn't on show would change nothing
// and fail the row.
TEST(ADirectWrite, OfAControlsFieldOrItsValueIsDrawnInTheNextFrame) {
  constexpr Color kInk{10, 20, 30};
  const Insets kEdge{2, 3, 4, 5};
  const std::vector<Row> rows = {
      // a button at rest
      {"button: setText", aButton, on<ui::Button>([](ui::Button& button) { button.setText("Stop"); })},
      {"button: setText as it was", aButton, on<ui::Button>([](ui::Button& button) { button.setText("Go"); }),
       Shows::theSame},
      {"button: its caption taken away", aButton, on<ui::Button>([](ui::Button& button) { button.setText(""); })},
      {"button: default_.path", aButton,
       on<ui::Button>([](ui::Button& button) { button.default_.path = Path("btn2.png"); })},
      {"button: default_.edge", aPlateButton, on<ui::Button>([&](ui::Button& button) { button.default_.edge = kEdge; })},
      {"button: default_.width", aBareButton,
       on<ui::Button>([](ui::Button& button) { button.default_.width = Num(150); })},
      {"button: default_.height", aBareButton,
       on<ui::Button>([](ui::Button& button) { button.default_.height = Num(70); })},
      {"button: font", aButton,
       on<ui::Button>([](ui::Button& button) { button.font = display::InlineString<16>("fonts/other.ttf"); })},
      {"button: size", aButton, on<ui::Button>([](ui::Button& button) { button.size = 36.0F; })},
      {"button: defaultColor", aButton, on<ui::Button>([&](ui::Button& button) { button.defaultColor = kInk; })},
      {"button: isStroke", aButton, on<ui::Button>([](ui::Button& button) { button.isStroke = true; })},
      {"button: strokeColor", anOutlinedButton, on<ui::Button>([&](ui::Button& button) { button.strokeColor = kInk; })},
      {"button: strokeOffset", anOutlinedButton,
       on<ui::Button>([](ui::Button& button) { button.strokeOffset = 4.0F; })},
      {"button: pressed by a finger", aButton, hold},
      {"button: let go of", aButton, [](Object& button, Stage& stage) { stage.touch(Touch::ended, centreOf(button)); },
       Shows::another, hold},
      // a button held
      {"button held: over.path", aButton, on<ui::Button>([](ui::Button& button) { button.over.path = Path("btn3.png"); }),
       Shows::another, hold},
      {"button held: over.path taken away, which shows its rest face", aButton,
       on<ui::Button>([](ui::Button& button) { button.over.path = Path(""); }), Shows::another, hold},
      {"button held: over.edge", aPlateButton, on<ui::Button>([&](ui::Button& button) { button.over.edge = kEdge; }),
       Shows::another, hold},
      {"button held: over.width", aPlateButton,
       on<ui::Button>([](ui::Button& button) { button.over.width = Num(260); }), Shows::another, hold},
      {"button held: over.height", aPlateButton,
       on<ui::Button>([](ui::Button& button) { button.over.height = Num(40); }), Shows::another, hold},
      {"button held: overFillColor", aButton,
       on<ui::Button>([&](ui::Button& button) { button.overFillColor = kInk; }), Shows::another, hold},
      {"button held: overScale", aButton, on<ui::Button>([](ui::Button& button) { button.overScale = Num(1.3F); }),
       Shows::another, hold},
      {"button held: overColor", aButton, on<ui::Button>([&](ui::Button& button) { button.overColor = kInk; }),
       Shows::another, hold},
      {"button held: strokeOverColor", anOutlinedButton,
       on<ui::Button>([&](ui::Button& button) { button.strokeOverColor = kInk; }), Shows::another, hold},
      {"button held: setText", aButton, on<ui::Button>([](ui::Button& button) { button.setText("Stop"); }),
       Shows::another, hold},

      // a check box
      {"checkBox: isChecked", aCheckBox, on<ui::CheckBox>([](ui::CheckBox& box) { box.isChecked = true; })},
      {"checkBox: isChecked as it was", aCheckBox, on<ui::CheckBox>([](ui::CheckBox& box) { box.isChecked = false; }),
       Shows::theSame},
      {"checkBox: ticked by a tap", aCheckBox, [](Object& box, Stage& stage) { tap(stage, box); }},
      {"checkBox: default_.path", aCheckBox,
       on<ui::CheckBox>([](ui::CheckBox& box) { box.default_.path = Path("box2.png"); })},
      {"checkBox: default_.edge", aLarge<aCheckBox>,
       on<ui::CheckBox>([&](ui::CheckBox& box) { box.default_.edge = kEdge; })},
      {"checkBox: default_.width, its natural size", aCheckBox,
       on<ui::CheckBox>([](ui::CheckBox& box) { box.default_.width = Num(90); })},
      {"checkBox: default_.height, its natural size", aCheckBox,
       on<ui::CheckBox>([](ui::CheckBox& box) { box.default_.height = Num(90); })},
      {"ticked checkBox: check.path", aTickedBox,
       on<ui::CheckBox>([](ui::CheckBox& box) { box.check.path = Path("tick2.png"); })},
      {"ticked checkBox: check.edge", aLarge<aTickedBox>,
       on<ui::CheckBox>([&](ui::CheckBox& box) { box.check.edge = kEdge; })},
      {"ticked checkBox: isChecked", aTickedBox, on<ui::CheckBox>([](ui::CheckBox& box) { box.isChecked = false; })},

      // a bar and a slider
      {"progress: setValue", aBar, on<ui::Progress>([](ui::Progress& bar) { bar.setValue(75); })},
      {"progress: setValue as it was", aBar, on<ui::Progress>([](ui::Progress& bar) { bar.setValue(40); }),
       Shows::theSame},
      {"progress: sBgPath", aBar, on<ui::Progress>([](ui::Progress& bar) { bar.sBgPath = Path("bg2.png"); })},
      {"progress: sProgressPath", aBar,
       on<ui::Progress>([](ui::Progress& bar) { bar.sProgressPath = Path("fill2.png"); })},
      {"progress: sDotPath", aBar, on<ui::Progress>([](ui::Progress& bar) { bar.sDotPath = Path("dot2.png"); })},
      {"progress: iBgWidth", aBar, on<ui::Progress>([](ui::Progress& bar) { bar.iBgWidth = Num(300); })},
      {"progress: iProgressWidth", aBar, on<ui::Progress>([](ui::Progress& bar) { bar.iProgressWidth = Num(200); })},
      {"progress: tBgEdge", aBar, on<ui::Progress>([&](ui::Progress& bar) { bar.tBgEdge = kEdge; })},
      {"slider: setValue", aSlider, on<ui::Slider>([](ui::Slider& slider) { slider.setValue(0.7F); })},
      {"slider: dragged by a finger", aSlider,
       [](Object& slider, Stage& stage) {
         // The finger comes down on the middle and doesn't lift, so the slider is drawn in
         // mid-drag.
         const Vec at = centreOf(slider);
         stage.touch(Touch::began, at);
         // The 60 is added in the slider's own coordinates and then taken to the stage, so the
         // finger follows the track under each parent: under the mirrored one it goes 60 to the
         // left on the stage and still forward along the slider.
         stage.touch(Touch::moved, toStage(slider)(slider.box().centre() + Vec{60, 0}));
       }},
      {"slider: progressBgPath", aSlider,
       on<ui::Slider>([](ui::Slider& slider) { slider.progressBgPath = Path("track2.png"); })},
      {"slider: progressPath", aSlider,
       on<ui::Slider>([](ui::Slider& slider) { slider.progressPath = Path("fill2.png"); })},
      {"slider: circlePath", aSlider, on<ui::Slider>([](ui::Slider& slider) { slider.circlePath = Path("knob2.png"); })},

      // an input field
      {"inputField: setText", aField, on<ui::InputField>([](ui::InputField& field) { field.setText("other"); })},
      {"inputField: setText as it was", aField, on<ui::InputField>([](ui::InputField& field) { field.setText("name"); }),
       Shows::theSame},
      {"inputField: font", aField,
       on<ui::InputField>([](ui::InputField& field) { field.font = std::string("fonts/other.ttf"); })},
      {"inputField: size", aField, on<ui::InputField>([](ui::InputField& field) { field.size = 32.0F; })},
      {"inputField: textColor", aField, on<ui::InputField>([&](ui::InputField& field) { field.textColor = kInk; })},
      {"inputField: align", aField, on<ui::InputField>([](ui::InputField& field) { field.align = 1.0F; })},
      {"inputField: hasBackground", aField,
       on<ui::InputField>([](ui::InputField& field) { field.hasBackground = true; })},
      {"inputField: isMultiText", aField,
       on<ui::InputField>([](ui::InputField& field) {
         // The text is longer than the 300 of the field and the height grows from 50 to 120, so
         // that once isMultiText is on there are further lines and room to show them.
         field.setText("a name long enough to run past the field's width");
         field.setHeight(120);
         field.isMultiText = true;
       })},
      {"inputField: isMultiText alone, its line going to the top", aField,
       on<ui::InputField>([](ui::InputField& field) { field.isMultiText = true; })},
      {"empty inputField: holder", anEmptyField,
       on<ui::InputField>([](ui::InputField& field) { field.holder = std::string("a name"); })},
      {"empty inputField: holderColor", anEmptyField,
       on<ui::InputField>([&](ui::InputField& field) { field.holderColor = kInk; })},
      {"inputField: the keyboard given, its caret blinking", aField,
       [](Object& field, Stage& stage) { stage.focusOn(field); }, Shows::changing},
      {"inputField: typed into", aField,
       [](Object& field, Stage& stage) {
         // Typing goes to whatever has the keyboard, so the field must be given it first;
         // stage.focus() would have nothing to type into otherwise.
         stage.focusOn(field);
         stage.focus()->type("s");
       },
       Shows::changing},
      {"inputField with the keyboard: backspace", aField,
       [](Object& /*field*/, Stage& stage) { stage.focus()->press(Key::backspace); }, Shows::changing, focus},
      {"inputField with the keyboard: a composition", aField,
       [](Object& /*field*/, Stage& stage) { stage.focus()->compose("ni"); }, Shows::changing, focus},
      {"inputField with the keyboard: the keyboard taken away", aField,
       [](Object& /*field*/, Stage& stage) { stage.unfocus(); }, Shows::another, focus},
      {"inputField with the keyboard: the caret moved left", aField,
       [](Object& /*field*/, Stage& stage) { stage.focus()->press(Key::left); }, Shows::changing, focus},
      {"inputField with the keyboard: the caret sent home", aField,
       [](Object& /*field*/, Stage& stage) { stage.focus()->press(Key::home); }, Shows::changing, focus},
      {"inputField with the keyboard: the caret put before the first letter by a tap", aField,
       [](Object& field, Stage& stage) {
         // 2 in from the field's corner and 25 down, half of its height of 50, which lies ahead of
         // the first letter. Like the slider's drag it is worked out in the field's coordinates,
         // so it holds when mirrored or turned.
         const Vec start = toStage(field)(field.box().corner() + Vec{2, 25});
         stage.touch(Touch::began, start);
         stage.touch(Touch::ended, start);
       },
       Shows::changing, focus},
      {"inputField with the keyboard, its caret blinked off: a key that leaves it in place shows it", aField,
       [](Object& /*field*/, Stage& stage) { stage.focus()->press(Key::end); }, Shows::changing,
       [](Object& field, Stage& stage) {
         stage.focusOn(field);
         // 36 frames of 1/60 come to 0.6 seconds, by which the caret is in the dark part of its
         // blink. The still frames before the write have to fit in there as well: with the caret
         // still showing, the key would change nothing and the row would fail.
         for (int frame = 0; frame < 36; ++frame) stage.frame(1 / 60.0F);
       }},
      {"inputField with the keyboard: the composition's caret moved", aField,
       [](Object& /*field*/, Stage& stage) { stage.focus()->compose("nihao", 2); }, Shows::changing,
       [](Object& field, Stage& stage) {
         stage.focusOn(field);
         // Composes the same letters as the write does but without a caret position, so the
         // caret's place within the composition is the one thing that the write changes.
         stage.focus()->compose("nihao");
       }},
      {"number inputField with the keyboard: a composition of digits ended by letters it refuses", aField,
       [](Object& /*field*/, Stage& stage) { stage.focus()->type("ni"); }, Shows::changing,
       [](Object& field, Stage& stage) {
         // Set before anything is composed, so that the field already takes numbers alone when the
         // digits arrive and when the letters are refused.
         field.as<ui::InputField>().inputType = "number";
         stage.focusOn(field);
         stage.focus()->compose("12", 0);
       }},
      {"inputField with the keyboard: setText", aField,
       on<ui::InputField>([](ui::InputField& field) { field.setText("another name"); }), Shows::changing, focus},
      {"empty inputField with the keyboard: holder", anEmptyField,
       on<ui::InputField>([](ui::InputField& field) { field.holder = "a name"; }), Shows::changing, focus},
      {"empty inputField with the keyboard: textColor, the caret's", anEmptyField,
       on<ui::InputField>([&](ui::InputField& field) { field.textColor = kInk; }), Shows::changing, focus},
  };
  expectDrawnRight(rows);
}

/// A button that writes in its tap handler, beside the text and the rectangle it writes to.
Object& aButtonThatWrites(Group& layer) {
  // The text, the mark and the button share one panel, so the handler's references last as long as
  // the button does, and freeing the panel, as one row does, takes them away together.
  Group& panel = layer.insertWithTag("panel", cUI::newGroup()).as<Group>();
  auto& text = panel.insertWithTag("text", cUI::newText({.text = "not yet", .y = -80})).as<ui::Text>();
  auto& mark = panel.insertWithTag("mark", cUI::newRect({.width = 30, .height = 30})).as<Rect>();
  mark.x = 120;
  auto& button = panel.insertWithTag("button", cUI::newButton({.default_ = "btn.png", .text = "Go"})).as<ui::Button>();
  // Kept in the button and run from within stage.touch, between two frames. It writes to two
  // siblings and to the button itself, whose pressed look ends with the same tap. Rows that need
  // another handler assign onTap anew, which replaces this one.
  button.onTap = [&text, &mark, &button] {
    text.setText("tapped");
    text.color = Color{250, 200, 0};
    mark.isVisible = false;
    button.setText("Done");
  };
  return button;
}

/// A list, and a rectangle beside it that its row filler may write to.
Object& aListBesideAMark(Group& layer) {
  // Inserted ahead of the list, so it comes earlier in the layer's order: a filler that runs while
  // the list prepares its rows writes to something that stands before it.
  layer.insertWithTag("mark", cUI::newRect({.width = 30, .height = 30, .fillColor = {0, 200, 0}})).y = -200;
  return aList<true>(layer);
}

/// A rectangle in a group that is hidden.
Object& aHiddenGroup(Group& layer) {
  Object& group = aGroup(layer);
  // Hidden from before the first frame, so when a test shows the group its children are drawn for
  // the first time, with what was written to them in the meantime.
  group.isVisible = false;
  return group;
}

Object& aHiddenRect(Group& layer) {
  Object& rect = aRect(layer);
  rect.isVisible = false;
  return rect;
}

/// A list whose rows each have a button: one that renames its row, or one that takes the last row away.
template <bool isRemoving>
Object& aListOfRowsWithButtons(Group& layer) {
  // Five rows of 60 fill the view's 300 exactly, so the last row's button is on show and can be
  // tapped.
  auto& list =
      layer.insertWithTag("list", cUI::newCusList({.width = 300, .height = 300, .itemWidth = 280, .itemHeight = 60}))
          .as<ui::CusList>();
  // Adds a button to the common row under the tag that the filler and the tests look it up by.
  auto make = [](std::size_t index) {
    ui::Prefab row = makeRow(index);
    row.insertWithTag("button", cUI::newButton({.default_ = "x.png", .text = "x"})).at(100, 0);
    return row;
  };
  // Takes the list by reference, which holds since the filler is kept by that very list. The name
  // is a part of the row being filled, and so is the button whose handler refers to it.
  auto fill = [&list](ui::PrefabRoot& row, std::size_t index) {
    fillRow(row, index);
    auto& name = row.child<ui::Text>("name");
    // Assigned and not added, so a row filled a second time still has one handler.
    row.child<ui::Button>("button").onTap = [&list, &name] {
      // With isRemoving the count falls from five to four, which takes the fifth row away. That is
      // the row whose button the test taps, so the handler's own button goes while the handler
      // runs.
      isRemoving ? list.setRowCount(4) : name.setText("chosen");
    };
  };
  list.setRows({5, make, fill});
  return list;
}

/// The rows of a list as its view shows them, the first in the list's order.
ui::PrefabRoot& rowOf(Object& list, std::size_t index) {
  // The index counts the rows that the list holds as children. In a virtual list, which holds a
  // window of its rows, it matches the row's number just while the list stands at its start.
  return list.as<ui::List>().children()[index]->as<ui::PrefabRoot>();
}

// Here writes come from where a game makes them: in the middle of a touch, during the list's own
// work, or on trees that aren't drawn at the time. The rows that call stage.frame within their
// write let the stage settle into a state between.
TEST(ADirectWrite, InAHandlerAViewsContentAListsRowsOrAHiddenTreeIsDrawnInTheNextFrame) {
  constexpr Color kInk{10, 20, 30};
  const std::vector<Row> rows = {
      {"a tap handler that writes", aButtonThatWrites, [](Object& button, Stage& stage) { tap(stage, button); }},
      {"a tap handler that frees its own button", aButtonThatWrites,
       [](Object& button, Stage& stage) {
         // The handler is held by the button that it frees, so the button has to last till the
         // call is over. The frame after has to show the tree without it.
         button.onTap = [&button] { button.removeSelf(); };
         tap(stage, button);
       }},
      {"a tap handler that frees the panel it lies in", aButtonThatWrites,
       [](Object& button, Stage& stage) {
         // Goes one level further: the button is freed as a part of its parent, together with the
         // text and the mark.
         button.onTap = [&button] { button.parent()->removeSelf(); };
         tap(stage, button);
       }},
      {"a tap handler that writes where it was pressed, its finger still down", aButtonThatWrites,
       [](Object& button, Stage& stage) {
         // Runs as the finger comes down, and the tint it writes belongs to the pressed face,
         // which the button is just then changing to.
         button.gestures().onPress = [&button](Vec /*point*/) {
           button.as<ui::Button>().overFillColor = Color{0, 250, 0};
         };
         hold(button, stage);
       }},
      {"a tap handler that writes nothing new", aButtonThatWrites,
       [](Object& button, Stage& stage) {
         // The tap presses and lets go between two frames, so the pressed look is never drawn, and
         // writing x as it is leaves the picture as it was.
         button.onTap = [&button] { button.x = button.x; };
         tap(stage, button);
       },
       Shows::theSame},
      {"a row's button that renames its row", aListOfRowsWithButtons<false>,
       [](Object& list, Stage& stage) { tap(stage, rowOf(list, 1).child("button")); }},
      {"a row's button that takes a row away", aListOfRowsWithButtons<true>,
       [](Object& list, Stage& stage) { tap(stage, rowOf(list, 4).child("button")); }},
      {"a row of a list: its text's colour", aList<false>,
       [&](Object& list, Stage&) { rowOf(list, 1).child<ui::Text>("name").color = kInk; }},
      {"a row of a list: its text", aList<false>,
       [](Object& list, Stage&) { rowOf(list, 2).child<ui::Text>("name").setText("renamed"); }},
      {"a row of a list: its picture", aList<false>,
       [](Object& list, Stage&) { rowOf(list, 0).child<Image>("plate").path = Path("row2.png"); }},
      {"a row of a list: hidden", aList<false>, [](Object& list, Stage&) { rowOf(list, 3).isVisible = false; }},
      {"a row of a virtual list: its picture moved", aList<true>,
       [](Object& list, Stage&) {
         // Writes to a part of a row and not to the row, so the change lies several levels below
         // the list that holds it.
         Object& plate = rowOf(list, 0).child("plate");
         plate.x = plate.x + 15;
       }},
      {"a row of a virtual list: its text's colour", aList<true>,
       [&](Object& list, Stage&) { rowOf(list, 1).child<ui::Text>("name").color = kInk; }},
      {"a list's row filler that writes beside the list", aListBesideAMark,
       [](Object& list, Stage& stage) {
         Rect& mark = stage.root().child<Group>("layer").child<Rect>("mark");
         // The filler is kept by the list and refers to the mark, which is its sibling in the
         // layer. It runs as the new rows are filled, so the mark changes through the list's work
         // and not through the test's own call.
         list.as<ui::List>().setRows({40, makeRow, [&mark](ui::PrefabRoot& row, std::size_t index) {
                                        fillRow(row, index);
                                        mark.fillColor = Color{200, 0, 200};
                                      }});
       }},
      {"a virtual list's row filler that writes beside the list, as the list scrolls", aListBesideAMark,
       [](Object& list, Stage& stage) {
         Rect& mark = stage.root().child<Group>("layer").child<Rect>("mark");
         auto& rows = list.as<ui::List>();
         rows.setRows({40, makeRow, [&mark](ui::PrefabRoot& row, std::size_t index) {
                         fillRow(row, index);
                         if (index > 20) mark.x = static_cast<float>(index);
                       }});
         rows.scrollTo(kY, 600);
       }},
      {"a hidden rectangle written, then shown", aHiddenRect,
       [&](Object& rect, Stage& stage) {
         rect.as<Rect>().fillColor = kInk;
         rect.x = rect.x + 20;
         // Two frames pass with the writes made but nothing of the rectangle on show. The writes
         // mustn't be taken as dealt with in them, since the rectangle first appears afterwards.
         stage.frame(1 / 60.0F);
         stage.frame(1 / 60.0F);
         rect.isVisible = true;
       }},
      {"a hidden rectangle written, which shows nothing", aHiddenRect,
       [&](Object& rect, Stage&) { rect.as<Rect>().fillColor = kInk; }, Shows::theSame},
      {"a child of a hidden group written, then the group shown", aHiddenGroup,
       [&](Object& group, Stage& stage) {
         group.as<Group>().child<Rect>("back").fillColor = kInk;
         group.as<Group>().child("front").rotation = 45;
         // The same as for the rectangle above, but with the hidden element an ancestor of those
         // written, so that showing the group has to bring out changes deeper down.
         stage.frame(1 / 60.0F);
         group.isVisible = true;
       }},
      {"a group made clear, a child written, then the group made opaque", aGroup,
       [&](Object& group, Stage& stage) {
         // Clear and not hidden: the group has been drawn before, so a drawing of its children
         // from that time could wrongly come back when it is made opaque. The child's colour is
         // what tells the old picture from the new.
         group.alpha = 0.0F;
         stage.frame(1 / 60.0F);
         group.as<Group>().child<Rect>("back").fillColor = kInk;
         stage.frame(1 / 60.0F);
         group.alpha = 1.0F;
       }},
      {"a child taken out, written, and put back", aGroup,
       [&](Object& group, Stage& stage) {
         // The child is held here alone while a frame is drawn without it.
         Owned back = group.as<Group>().child("back").detach();
         stage.frame(1 / 60.0F);
         // Written while it has no parent and belongs to no stage, so nobody can be told of the
         // change at this moment.
         back->as<Rect>().fillColor = kInk;
         // Goes in behind the others in the list of children, so it is drawn over them now, and
         // the frame has to show the new place as well as the new colour.
         group.as<Group>().insertWithTag("back", std::move(back));
       }},
      // The first draws more than before, so that the second's commands move where it is copied.
      {"two children written in turn, the second copied in the frame between", aGroup,
       [&](Object& group, Stage& stage) {
         group.as<Group>().child<Rect>("back").strokeColor = kInk;
         // Takes in the first write by itself, so that the child drawn after it is carried over
         // with nothing of its own changed before it is written in turn.
         stage.frame(1 / 60.0F);
         group.as<Group>().child<Rect>("middle").fillColor = kInk;
       }},
      {"the stage's root moved", aGroup, [](Object& /*group*/, Stage& stage) { stage.root().x = stage.root().x + 20; }},
      {"the stage's root faded", aGroup, [](Object& /*group*/, Stage& stage) { stage.root().alpha = 0.5F; }},
      {"a kind of the game's own whose update writes a text", aTicker,
       on<Ticker>([](Ticker& ticker) { ticker.frames = 1; })},
      {"a child written within a scroll view scrolled by the wheel", aScrollView<cUI::newScrollView>,
       [&](Object& view, Stage& stage) {
         stage.wheel(centreOf(view), kY, 90);
         // The frame takes in the scrolling, so that when the label is written its colour is the
         // sole new change in content already moved.
         stage.frame(1 / 60.0F);
         view.as<Group>().child<ui::Text>("label").color = kInk;
       }},
  };
  expectDrawnRight(rows);
}

/// A screen laid out from the top-left corner, its middle where the layer's origin is.
Object& aMapScreen(Group& layer) {
  // Lasts till the end of the function and so covers the creation of the whole screen.
  support::CapturedLog quiet;
  Group& corner = layer.insertWithTag("corner", cUI::newGroup()).as<Group>();
  // Takes back the layer's 375 and 667: under the plain parent the corner lies at 375 - 375 = 0
  // and 667 - 667 = 0, the stage's own corner, and under the others the screen turns about its
  // middle.
  corner.x = -375, corner.y = -667;
  return catalog::create("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView").insertInto(corner, "map");
}

Object& aLotteryPopup(Group& layer) {
  support::CapturedLog quiet;
  return catalog::create("gamelib.gNewUIFabs2", "createXXFLView").insertInto(layer, "popup");
}

/// A building on the map: its button, name and mark.
Group& building(Object& screen, std::string_view which) {
  // Goes by the screen's field "_gBuild" and then by the building's tag, such as "g8", among that
  // group's children.
  return screen.as<ui::PrefabRoot>().field<Group>("_gBuild").child<Group>(which);
}

// Whole screens nest buttons, scroll views, lists and texts far deeper than the small trees above,
// and each write here touches one part among many, the rest of which has to stay right.
TEST(ADirectWrite, OnACatalogScreenIsDrawnInTheNextFrameWithArtAndWithout) {
  constexpr Color kInk{10, 20, 30};
  std::vector<Row> rows = {
      {"map: scrolled sideways", aMapScreen,
       [](Object& screen, Stage&) {
         screen.as<ui::PrefabRoot>().field<ui::CusScrollView>("_cusScrollView").scrollTo(kX, 400);
       }},
      {"map: a building's name set", aMapScreen,
       [](Object& screen, Stage&) { building(screen, "g8").child<ui::Text>("txtName").setText("harbour"); }},
      {"map: a building's handler names it and hides its mark", aMapScreen,
       [](Object& screen, Stage& stage) {
         // A reference to the building, so the handler that captures it refers to the building
         // itself and not to this function's variable.
         Group& built = building(screen, "g5");
         auto& button = built.child<ui::Button>("btnBuild");
         button.onTap = [&built] {
           built.child<ui::Text>("txtName").setText("market");
           built.child("imgGet").isVisible = false;
         };
         tap(stage, button);
       }},
      {"map: a building's button held and tinted", aMapScreen,
       [&](Object& screen, Stage& stage) {
         auto& button = building(screen, "g13").child<ui::Button>("btnBuild");
         // Written ahead of the press, when the tint isn't on show yet; the press then brings up
         // the pressed face with it.
         button.overFillColor = kInk;
         hold(button, stage);
       }},
      {"map: its left arrow hidden", aMapScreen,
       [](Object& screen, Stage&) { screen.as<ui::PrefabRoot>().field("_imgLeft").isVisible = false; }},
      {"map: its tip's title set", aMapScreen,
       [](Object& screen, Stage&) { screen.as<ui::PrefabRoot>().field<ui::BMText>("_bmTip1").setText("FOUND 3"); }},
      {"popup: a rich text set", aLotteryPopup,
       [](Object& screen, Stage&) {
         screen.as<ui::PrefabRoot>().field<ui::RichText>("_txt_tip2").setText("<text color='FF0000'>3</text> left");
       }},
      {"popup: its check box tapped", aLotteryPopup,
       [](Object& screen, Stage& stage) { tap(stage, screen.as<ui::PrefabRoot>().field("_btn_all")); }},
      {"popup: a field's text set", aLotteryPopup,
       [](Object& screen, Stage&) { screen.as<ui::PrefabRoot>().field<ui::InputField>("_ip_1").setText("42"); }},
      {"popup: a group of buttons hidden", aLotteryPopup,
       [](Object& screen, Stage&) { screen.as<ui::PrefabRoot>().field("_g_canEditor").isVisible = false; }},
      {"popup: its list's rows set", aLotteryPopup,
       [](Object& screen, Stage&) {
         // Gives a list of the catalog's the rows of these tests, which replace whatever it had.
         screen.as<ui::PrefabRoot>().field<ui::CusList>("_cl_view").setRows({4, makeRow, fillRow});
       }},
  };
  {
    // The block ends this trace before the next one begins, so a failure names the one run it
    // comes from.
    SCOPED_TRACE("without art");
    expectDrawnRight(rows, false);
  }
  SCOPED_TRACE("with art");
  // Without art, another missing picture shows the same stand-in.
  rows.push_back({"popup: its background's picture", aLotteryPopup, [](Object& screen, Stage&) {
                    // Joins the table after the run without art, where the row would expect
                    // another picture and get the same one.
                    screen.as<ui::PrefabRoot>().field<Image>("_img_bg").path =
                        Path("assets/newImage/scene/OvuLottery/image/15.png");
                  }});
  expectDrawnRight(rows);
}

}  // namespace
