// Trees of every kind of element whose sizes, scales, turns and positions may be 0, NaN, infinite or subnormal, nested
// in groups that are so too: placed as a factory's tree is, under parents like them, measured, drawn and touched, and
// typed into. A tree that is placed stands at a finite place, scale and turn.
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "display/elementMemory.hpp"
#include "display/log.hpp"
#include "display/resources.hpp"
#include "display/shownForSure.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"
#include "ui/module.hpp"

namespace {

/// Every element freed goes to `delete`, where the sanitizer sees it used after, and not to the blocks kept for the
/// next.
const bool elementsGoToDelete = (display::keepFreedElements(false), true);

/// The fuzzer's bytes, read one at a time; zeros once they run out.
struct Bytes {
  const std::uint8_t* at;
  std::size_t left;

  unsigned next() {
    if (left == 0) return 0;
    --left;
    return *at++;
  }
  /// Mostly the numbers that break arithmetic.
  float number() {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr float kNumbers[] = {0,    -0.0F, NAN,  kInfinity, -kInfinity, 1e-40F, -1e-45F, 1e-30F,
                                  1e30, 3e9,   0.5F, 1,         -1,         2,      100,     375};
    unsigned byte = next();
    return byte < 128 ? kNumbers[byte % std::size(kNumbers)] : static_cast<float>(byte) - 192;
  }
  ui::Num side() {
    unsigned byte = next();
    return byte % 3 == 0 ? ui::Num() : ui::Num(number());
  }
};

/// The input that the factories build from, and where the holder's factory begins in it, so that it builds the same
/// tree however often placing asks for it.
Bytes* input = nullptr;
Bytes holderInput{};

void shape(display::Object& element, Bytes& bytes) {
  unsigned which = bytes.next();
  if (which & 1) element.x = bytes.number(), element.y = bytes.number();
  if (which & 2) element.xScale = bytes.number(), element.yScale = bytes.number();
  if (which & 4) element.rotation = bytes.number();
  if (which & 8) element.anchorX = bytes.number(), element.anchorY = bytes.number();
  if (which & 16) element.setWidth(bytes.side()), element.setHeight(bytes.side());
  if (which & 32) element.alpha = bytes.number();
}

void grow(ui::Handle parent, Bytes& bytes, int depth);

void addChild(ui::Handle parent, Bytes& bytes, int depth) {
  constexpr std::string_view kWords[] = {"", "Text Label", "ab\ncd ef", "大人，您的门客",
                                         "<text color='6CFF00'>so</text>"};
  const std::string_view words = kWords[bytes.next() % std::size(kWords)];
  const ui::Num size = bytes.side(), width = bytes.side(), height = bytes.side();
  ui::Owned element;
  switch (bytes.next() % 15) {
    case 0:
      element = cUI::newGroup();
      break;
    case 1:
      element = cUI::newImage("a.png");
      break;
    case 2:
      element = cUI::newSprite9Image({"b.png", {4, 4, 4, 4}, width, height});
      break;
    case 3:
      element = cUI::newText({.text = words, .size = size, .width = width});
      break;
    case 4:
      element = cUI::newRichText({.text = words, .size = size, .width = width});
      break;
    case 5:
      element = cUI::newStrokeText({.text = words, .size = size, .width = width});
      break;
    case 6:
      element = cUI::newShadowText({.text = words, .size = size});
      break;
    case 7:
      element = cUI::newBMText({.text = words, .size = size, .width = width});
      break;
    case 8:
      element = cUI::newButton({.default_ = {"btn.png", {}, width, height}, .text = words, .size = size});
      break;
    case 9:
      element = cUI::newInputField(
          {.text = words, .size = size, .width = width, .height = height, .isMultiText = bytes.next() % 2 == 0});
      break;
    case 10:
      element = cUI::newRect({width, height});
      break;
    case 11:
      element = cUI::newContainer(width, height);
      break;
    case 12:
      element = cUI::newScrollView({.width = width, .height = height});
      break;
    case 13:
      element = cUI::newCusList({.width = width, .height = height, .itemWidth = size});
      break;
    default:
      element = cUI::newProgress({.iBgWidth = width});
      break;
  }
  ui::Handle child = parent.insertWithTag(depth == 0 && bytes.next() % 2 ? "_field" : "child", std::move(element));
  shape(*child.element(), bytes);
  if (child.element()->asGroup()) grow(child, bytes, depth + 1);
}

void grow(ui::Handle parent, Bytes& bytes, int depth) {
  if (depth > 4) return;
  for (unsigned children = bytes.next() % 4; children > 0; --children) addChild(parent, bytes, depth);
}

ui::Prefab built(Bytes& bytes) {
  ui::Prefab root;
  grow(root, bytes, 0);
  return root;
}

}  // namespace

namespace assets::fabs::fuzz::treesFuzz {
namespace {

/// A screen whose holder stands as the input says, from where the input's holder part begins.
ui::Prefab createHolder() {
  Bytes bytes = holderInput;
  ui::Prefab root;
  ui::Handle holder = root.insertWithTag("gHolder", cUI::newGroup());
  shape(*holder.element(), bytes);
  ui::Handle inner = holder.insertWithTag("_gInner", cUI::newGroup());
  shape(*inner.element(), bytes);
  grow(root, bytes, 1);
  return root;
}

ui::Prefab createScreen() { return built(*input); }
ui::Prefab createPopup() { return built(*input); }
ui::Prefab createCentred() { return built(*input); }
ui::Prefab createRow() { return built(*input); }
ui::Prefab createTopLeft() { return built(*input); }
ui::Prefab createAtBottom() { return built(*input); }
ui::Prefab createPiece() { return built(*input); }
ui::Prefab createInnerPiece() { return built(*input); }

}  // namespace

FABS_MODULE(createHolder, createScreen, createPopup, createCentred, createRow, createTopLeft, createAtBottom,
            createPiece, createInnerPiece);
FABS_PLACE(screen, createHolder, createScreen);
FABS_PLACE(popup, createPopup);
FABS_PLACE(centred, createCentred);
FABS_PLACE(row, createRow);
FABS_PLACE(topLeft, createTopLeft);
FABS_PLACE(atBottom(375, 20), createAtBottom);
FABS_PLACE(in("createHolder", "gHolder"), createPiece);
FABS_PLACE(in("createHolder", "gHolder/_gInner").at(10, 20), createInnerPiece);
}  // namespace assets::fabs::fuzz::treesFuzz

namespace {

constexpr const char* kFactories[] = {"createHolder",  "createScreen",   "createPopup", "createCentred",   "createRow",
                                      "createTopLeft", "createAtBottom", "createPiece", "createInnerPiece"};
constexpr std::string_view kModule = "fuzz.treesFuzz";

bool isFinite(const display::Object& tree) {
  return std::isfinite(tree.x) && std::isfinite(tree.y) && std::isfinite(tree.xScale) && std::isfinite(tree.yScale) &&
         std::isfinite(tree.rotation);
}

/// Places the tree as its factory declares; a placed tree stands at a finite place, scale and turn, and one refused
/// stands as it did.
void placeChecked(ui::PrefabRoot& tree, display::Vec screen) {
  const float before[] = {tree.x, tree.y, tree.xScale, tree.yScale, tree.rotation};
  try {
    ui::place(tree, screen);
    if (!isFinite(tree)) __builtin_trap();
  } catch (const std::invalid_argument&) {
    const float after[] = {tree.x, tree.y, tree.xScale, tree.yScale, tree.rotation};
    for (std::size_t i = 0; i < std::size(before); ++i) {
      if (!(before[i] == after[i] || (std::isnan(before[i]) && std::isnan(after[i])))) __builtin_trap();
    }
  }
}

/// Asks every element below `object` for its sizes, as layouts and hit tests do.
void measure(const display::Object& object, display::Vec screen) {
  (void)object.box();
  (void)object.bounds();
  (void)display::laidOutBox(object);
  if (const auto* root = dynamic_cast<const ui::PrefabRoot*>(&object)) (void)ui::drawnPartOf(*root, screen);
  if (const display::Group* group = object.asGroup()) {
    for (const auto& child : group->children()) measure(*child, screen);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const display::LogSink quiet = display::setLogSink([](std::string_view /*line*/) {});
  // Resources of its own for each input, so that no holder measured for another input is kept for this one.
  const display::Resources art;
  Bytes bytes{data, size};
  holderInput = Bytes{data, std::min<std::size_t>(size, 24)};
  bytes.left -= holderInput.left, bytes.at += holderInput.left;
  input = &bytes;

  display::Stage stage({750, 1334});
  // The parents the tree goes into: groups standing as the input says, in a holder's tree or on the stage alone.
  display::Group* parent = &stage.root();
  if (bytes.next() % 2) {
    ui::PrefabRoot& holder = ui::insertPlaced(stage.root(), {kModule, "createHolder"}, stage.size());
    parent = holder.findChild("gHolder")->asGroup();
    if (bytes.next() % 2) parent = parent->findChild("_gInner")->asGroup();
  }
  for (unsigned depth = bytes.next() % 3; depth > 0; --depth) {
    parent = &parent->insertWithTag("gParent", cUI::newGroup()).as<display::Group>();
    shape(*parent, bytes);
  }

  const char* factory = kFactories[bytes.next() % std::size(kFactories)];
  ui::PrefabRoot* tree = nullptr;
  try {
    tree = &ui::insertPlaced(*parent, {kModule, factory}, stage.size());
    if (!isFinite(*tree)) __builtin_trap();
  } catch (const std::invalid_argument&) {
  }
  if (tree) placeChecked(*tree, {750, 1624});
  measure(stage.root(), stage.size());

  stage.frame(1 / 60.0F);
  while (bytes.left > 0) {
    display::Vec point{bytes.number(), bytes.number()};
    unsigned action = bytes.next() % 8;
    if (action < 4) stage.touch(static_cast<display::Touch>(action), point);
    if (action == 4) stage.frame(1 / 60.0F);
    if (action == 5) stage.wheel(point, display::kY, bytes.number());
    if (action == 6 && stage.focus()) stage.focus()->type("a大👍");
    if (action == 7 && stage.focus()) stage.focus()->press(static_cast<display::Key>(bytes.next() % 7));
    (void)stage.focusBox();
  }
  stage.frame(1 / 60.0F);
  return 0;
}
