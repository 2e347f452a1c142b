// A game's life, read from bytes as what its screens' controller does: catalog screens built, placed, moved into other
// groups and freed; texts of any bytes and sizes; public numbers of lists, scroll views, sliders and bars set by hand;
// rows set with makers and fillers that throw, free their list, its screen or the stage; scrolls; touches of several
// fingers on two devices; frames of any time; the stage resized. Handlers, makers and fillers run little scripts of
// their own, read from the same bytes, so they may do all of that from inside the engine.
//
// It holds that nothing crashes or trips a sanitizer, that every frame draws only finite numbers, that a screen's
// fields lie in its tree, and that a placed screen stands at finite numbers. Memory stays bounded: an input builds at
// most kMostBuilt catalog trees and makes at most kMostRows rows, whatever its lists ask for, and what stays allocated
// between inputs stays under kMostHeldBetween.
#include <sanitizer/allocator_interface.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/elementMemory.hpp"
#include "display/hitTest.hpp"
#include "display/log.hpp"
#include "display/resources.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"
#include "ui/placement.hpp"

namespace {

using namespace display;

/// Every element freed goes to `delete`, where the sanitizer sees it used after, and not to the blocks kept for the
/// next.
const bool elementsGoToDelete = (keepFreedElements(false), true);

/// What a handler, maker or filler throws when its script says so: the game's own error, which reaches the game.
struct Thrown {};

constexpr std::size_t kMostBuilt = 48, kMostRows = 3000, kMostSteps = 20000, kMostKept = 256;
/// What may stay allocated between scripts: the fuzzer's own tables, and what placing keeps of holders at its bound.
constexpr std::size_t kMostHeldBetween = std::size_t{256} << 20;
constexpr int kDeepest = 3;

/// The bytes of a script, read one at a time; zeros once they run out.
struct Script {
  const std::uint8_t* at = nullptr;
  std::size_t left = 0;

  unsigned next() {
    if (left == 0) return 0;
    --left;
    return *at++;
  }
  unsigned word() { return next() | next() << 8; }
  /// Mostly what breaks arithmetic, and places on a phone's screen.
  double number() {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kNumbers[] = {0,   -0.0, NAN,   kInfinity, -kInfinity, 1e-40, -1e-45, 1e30,   -1e30,  1e300, 4e9,
                                   1e9, -1e9, 10000, 10001,     12000,      0.5,   1,      -1,     2,      24,    100,
                                   375, 1334, 3000,  1e-30,     1e-320,     65536, -3000,  2.5e38, 3.5e38, 9.99e9};
    const unsigned byte = next();
    return byte < 64 ? kNumbers[byte % std::size(kNumbers)] : (static_cast<double>(byte) - 64) * 8 - 300;
  }
  /// Any bytes, up to some hundreds.
  std::string text() {
    std::string words;
    for (unsigned length = next() % 48; length > 0; --length) words += static_cast<char>(next());
    const unsigned repeats = next();
    if (repeats > 240) {
      const std::string once = words;
      for (unsigned i = 240; i < repeats; ++i) words += once;
    }
    return words;
  }
  /// The next few bytes, as many as a byte says up to 23, as a script of their own, which this one skips.
  Script slice() {
    const std::size_t length = std::min<std::size_t>(next() % 24, left);
    Script part{at, length};
    at += length, left -= length;
    return part;
  }
};

/// A handler's, maker's or filler's own script, what it belongs to (its element, or the list), and how often it has
/// run.
struct Hook {
  std::string bytes;
  WeakRef owner;
  unsigned runs = 0;
};

bool isFinite(Vec point) { return std::isfinite(point.x) && std::isfinite(point.y); }
bool isFinite(const Box& box) { return std::isfinite(box.left + box.top + box.right + box.bottom); }
bool isFinite(const Transform& transform) {
  return isFinite(transform.xAxis) && isFinite(transform.yAxis) && isFinite(transform.origin);
}

/// Every number of a frame is finite, so that no backend casts one that isn't.
void checkFrame(const DrawList& frame) {
  for (const DrawCommand& command : frame) {
    bool isSound = true;
    if (const auto* quad = std::get_if<DrawQuad>(&command)) {
      isSound = isFinite(quad->transform) && isFinite(quad->area) && isFinite(quad->source);
    } else if (const auto* glyph = std::get_if<DrawGlyph>(&command)) {
      isSound = isFinite(glyph->transform) && isFinite(glyph->pen) && std::isfinite(glyph->size) &&
                std::isfinite(glyph->outline);
    } else if (const auto* clip = std::get_if<BeginClip>(&command)) {
      isSound = isFinite(clip->transform) && isFinite(clip->area);
    } else if (const auto* shift = std::get_if<BeginShift>(&command)) {
      isSound = isFinite(shift->by);
    }
    if (!isSound) __builtin_trap();
  }
}

class Life {
 public:
  explicit Life(Script header) : screen_(shapeOf(header.next())), isRaw_(header.next() % 4 == 0) {
    stage_ = std::make_unique<Stage>(screen_);
  }
  ~Life() { stage_.reset(); }

  /// Runs the input's script.
  void run(Script script) { run(script, nullptr); }

 private:
  /// Runs a script: the input's, or a hook's from inside the engine, where the stage's own clock and fingers don't
  /// run.
  void run(Script script, Hook* hook) {
    while (script.left > 0 && ++steps_ < kMostSteps) {
      if (!stage_ && depth_ == 0) {  // the game shows another scene
        stage_ = std::make_unique<Stage>(screen_);
        followed_ = -1;
      }
      try {
        act(script, hook);
      } catch (const Thrown&) {
        if (depth_ > 0) throw;  // to the engine, which hands it on to the game
      } catch (const std::invalid_argument&) {
      } catch (const LookupError&) {
      }
      if (depth_ == 0) checkFields();  // a hook runs thousands of times a frame, and a field that dangles stays so
    }
  }

  /// Takes its own hold of the hook, as what holds it may be freed as it runs.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  void runHook(const std::shared_ptr<Hook> hook) {
    ++hook->runs;
    if (depth_ + 1 >= kDeepest) return;
    struct Deeper {
      int& depth;
      explicit Deeper(int& at) : depth(++at) {}
      ~Deeper() { --depth; }
    } deeper(depth_);
    run({reinterpret_cast<const std::uint8_t*>(hook->bytes.data()), hook->bytes.size()}, hook.get());
  }

  static Vec shapeOf(unsigned byte) {
    constexpr Vec kShapes[] = {{750, 1334}, {750, 1624}, {750, 1000}, {1334, 750}, {375, 667}, {750, 5000}};
    return kShapes[byte % std::size(kShapes)];
  }

  void act(Script& script, Hook* hook) {
    const unsigned op = script.next();
    switch (op % 20) {
      case 0:
      case 1:
        return build(script);
      case 2:
        if (Object* element = pick<Object>(script.next())) element->removeSelf();
        return;
      case 3:
        return reparent(script);
      case 4:
        return setText(script);
      case 5:
        return setSize(script);
      case 6:
      case 7:
        return setByHand(script);
      case 8:
        return setRows(script);
      case 9:
        if (auto* list = pick<ui::List>(script.next())) list->setRowCount(rowCount(script.next(), *list));
        return;
      case 10:
        return scroll(script);
      case 11:
        return setHandler(script);
      case 12:
        return type(script);
      case 13:
        if (depth_ == 0) return touch(script);
        return;
      case 14:
        if (depth_ == 0) return frame(script);
        return;
      case 15:
        if (stage_) stage_->resize({static_cast<float>(script.number()), static_cast<float>(script.number())});
        return;
      case 16:
        return free(op >> 5 & 3, hook);
      case 17:
        if (hook && (op & 0x20 || hook->runs == 1)) throw Thrown();  // always, or only the first time
        return;
      case 18:
        if (depth_ == 0 && stage_) {
          const Vec point{static_cast<float>(script.next() * 3), static_cast<float>(script.next() * 6)};
          stage_->wheel(point, op & 0x20 ? kX : kY, static_cast<float>(script.number()));
        }
        return;
      default:
        if (auto* tree = pick<ui::PrefabRoot>(script.next())) placeChecked(*tree);
        return;
    }
  }

  /// Frees what a hook runs in: its element or list, that one's parent, its screen, or the stage, as a scene closes.
  void free(unsigned what, const Hook* hook) {
    Object* owner = hook ? hook->owner.get() : nullptr;
    if (what == 3) stage_.reset();
    if (what == 3 || !owner) return;
    if (what == 1) owner = owner->parent();
    while (what == 2 && owner && !dynamic_cast<ui::PrefabRoot*>(owner)) owner = owner->parent();
    if (owner && owner->parent()) owner->removeSelf();
  }

  /// An element kept from the trees built, of kind T, from the `byte`th on.
  template <class T>
  T* pick(unsigned byte) {
    for (std::size_t i = 0; i < kept_.size(); ++i) {
      if (auto* found = dynamic_cast<T*>(kept_[(byte + i) % kept_.size()].get())) return found;
    }
    return nullptr;
  }

  /// Keeps what a controller would reach in a new tree: its root, its groups and its controls.
  void keep(Object& element) {
    const bool isWorth = element.asGroup() || dynamic_cast<ui::Label*>(&element) ||
                         dynamic_cast<ui::Button*>(&element) || dynamic_cast<ui::InputField*>(&element) ||
                         dynamic_cast<ui::Slider*>(&element) || dynamic_cast<ui::Progress*>(&element) ||
                         dynamic_cast<ui::CheckBox*>(&element);
    if (!isWorth) return;
    if (kept_.size() < kMostKept) {
      kept_.emplace_back(&element);
    } else {
      kept_[keptTurn_++ % kMostKept] = &element;
    }
    if (const Group* group = element.asGroup()) {
      for (const Owned& child : group->children()) keep(*child);
    }
  }

  const catalog::Entry& factory(Script& script) {
    const auto all = catalog::all();
    return all[script.word() % all.size()];
  }

  void build(Script& script) {
    const catalog::Entry& entry = factory(script);
    const unsigned how = script.next();
    Group* parent = how & 1 ? pick<Group>(script.next()) : nullptr;
    if (!stage_ || built_ >= kMostBuilt) return;
    if (!parent) parent = &stage_->root();
    ++built_;
    ui::PrefabRoot* tree = nullptr;
    if (how & 2) {
      tree = &ui::insertPlaced(*parent, {entry.module, entry.factory}, stage_->size());
      if (!isFinite(*tree)) __builtin_trap();
    } else {
      tree = &catalog::create(entry.module, entry.factory).insertInto(*parent, entry.factory);
      if (how & 4) placeChecked(*tree);
    }
    screens_.emplace_back(tree);
    keep(*tree);
  }

  static bool isFinite(const Object& tree) {
    return std::isfinite(tree.x) && std::isfinite(tree.y) && std::isfinite(tree.xScale) && std::isfinite(tree.yScale) &&
           std::isfinite(tree.rotation);
  }

  void placeChecked(ui::PrefabRoot& tree) {
    if (!stage_) return;
    ui::place(tree, stage_->size());
    if (!isFinite(tree)) __builtin_trap();
  }

  /// Moves an element into another group, as a controller moves a piece into its holder or a popup onto a layer: a
  /// group anywhere, in a row that a list keeps aside too, even below the element. Where the element would come to
  /// hold itself, the insertion is refused, and the element stays with its owner, which puts it back.
  void reparent(Script& script) {
    Object* moved = pick<Object>(script.next());
    Group* into = pick<Group>(script.next());
    if (!moved || !into || !moved->parent()) return;
    Group& from = *moved->parent();
    const std::string tag(moved->tag());
    Owned taken = moved->detach();
    if (!taken) return;  // a row that its list has out, making rows, is taken by nothing
    try {
      into->insertWithTag(tag, std::move(taken));
    } catch (const std::invalid_argument&) {
      if (!taken) __builtin_trap();
      from.insertWithTag(tag, std::move(taken));
    }
  }

  void setText(Script& script) {
    const unsigned which = script.next();
    const std::string words = script.text();
    if (which & 1) {
      if (auto* label = pick<ui::Label>(which >> 1)) label->setText(words);
    } else if (which & 2) {
      if (auto* button = pick<ui::Button>(which >> 2)) button->setText(words);
    } else if (auto* field = pick<ui::InputField>(which >> 2)) {
      field->setText(words);
    }
  }

  void setSize(Script& script) {
    const unsigned which = script.next();
    const auto size = static_cast<float>(script.number());
    if (which & 1) {
      if (auto* label = pick<ui::Label>(which >> 1)) label->size = size;
    } else if (which & 2) {
      if (auto* button = pick<ui::Button>(which >> 2)) button->size = size;
    } else if (auto* field = pick<ui::InputField>(which >> 2)) {
      field->size = size;
    }
  }

  /// A public number of an element, set as a controller sets it after the factory.
  void setByHand(Script& script) {
    const unsigned which = script.next(), what = script.next();
    const double value = script.number();
    const auto number = static_cast<float>(value);
    // Whole numbers as a controller's casts make them, from the least to the largest.
    const int whole = std::isfinite(value) && std::abs(value) < 2e9 ? static_cast<int>(value)
                      : value > 0                                   ? std::numeric_limits<int>::max()
                                                                    : std::numeric_limits<int>::min();
    using ui::CusList, ui::Progress;
    constexpr display::Field<Num> CusList::*kListSides[] = {&CusList::itemWidth, &CusList::itemHeight};
    constexpr display::Field<float> CusList::*kListGaps[] = {&CusList::lineGap, &CusList::columnGap};
    constexpr display::Field<int> CusList::*kListWholes[] = {&CusList::lineCount, &CusList::columnCount,
                                                             &CusList::layout,    &CusList::scrollType,
                                                             &CusList::hAlign,    &CusList::vAlign};
    constexpr display::Field<float> ScrollView::*kViewNumbers[] = {&ScrollView::topPadding, &ScrollView::bottomPadding,
                                                                   &ScrollView::leftPadding, &ScrollView::rightPadding,
                                                                   &ScrollView::Friction};
    constexpr display::Field<Num> Progress::*kBarSides[] = {&Progress::iBgWidth, &Progress::iProgressWidth};
    constexpr display::Field<float> Object::*kPlaces[] = {&Object::x,       &Object::y,        &Object::xScale,
                                                          &Object::yScale,  &Object::rotation, &Object::alpha,
                                                          &Object::anchorX, &Object::anchorY};
    switch (which % 5) {
      case 0:
        if (auto* list = pick<CusList>(which >> 3)) {
          // The game's own sort key, which the list doesn't read, beside the sides it does.
          if (what % 3 == 0 && what / 3 % 3 == 2) list->sortType = number;
          if (what % 3 == 0 && what / 3 % 3 != 2) list->*kListSides[what / 3 % std::size(kListSides)] = number;
          if (what % 3 == 1) list->*kListGaps[what / 3 % std::size(kListGaps)] = number;
          if (what % 3 == 2) list->*kListWholes[what / 3 % std::size(kListWholes)] = whole;
        }
        return;
      case 1:
        if (auto* view = pick<ScrollView>(which >> 3)) view->*kViewNumbers[what % std::size(kViewNumbers)] = number;
        return;
      case 2:
        if (auto* slider = pick<ui::Slider>(which >> 3)) {
          if (what & 1) slider->shutSetAnchor = whole;
          slider->setValue(number);
        }
        return;
      case 3:
        if (auto* bar = pick<Progress>(which >> 3)) {
          if (what % 3 == 0) bar->*kBarSides[what / 3 % std::size(kBarSides)] = number;
          if (what % 3 == 1) bar->tBgEdge = {number, number, number, number};
          if (what % 3 == 2) bar->setValue(number);
        }
        return;
      default:
        if (Object* element = pick<Object>(which >> 3)) {
          if (what % 3 == 0) element->*kPlaces[what / 3 % std::size(kPlaces)] = number;
          if (what % 3 == 1) element->setWidth(what & 0x80 ? Num() : Num(number));
          if (what % 3 == 2) element->setHeight(what & 0x80 ? Num() : Num(number));
        }
        return;
    }
  }

  /// How many rows to ask of `list`, by the `byte`th count: any number of a virtual one, which makes only those in
  /// view, and a few hundred at most of another, which makes them all.
  static std::size_t rowCount(unsigned byte, const ui::List& list) {
    constexpr std::size_t kCounts[] = {0, 1, 2, 3, 5, 9, 20, 64, 300, 100000, 1000000000, SIZE_MAX / 2};
    const auto* cusList = dynamic_cast<const ui::CusList*>(&list);
    const bool isVirtual = cusList ? cusList->virtual_ && !cusList->maskDisabled : true;
    const std::size_t count = kCounts[byte % std::size(kCounts)];
    return isVirtual ? count : std::min<std::size_t>(count, 300);
  }

  void setRows(Script& script) {
    auto* list = pick<ui::List>(script.next());
    const unsigned how = script.next();
    const catalog::Entry& rowFactory = factory(script);
    auto maker = std::make_shared<Hook>(), filler = std::make_shared<Hook>();
    const Script makerScript = script.slice(), fillerScript = script.slice();
    maker->bytes.assign(reinterpret_cast<const char*>(makerScript.at), makerScript.left);
    filler->bytes.assign(reinterpret_cast<const char*>(fillerScript.at), fillerScript.left);
    if (!list) return;
    ui::RowSource source{rowCount(how & 0xF, *list)};
    maker->owner = filler->owner = list;
    source.make = [this, maker, &rowFactory, byCatalog = (how & 0x10) != 0](std::size_t index) {
      runHook(maker);
      if (++rows_ > kMostRows) throw Thrown();  // a game's maker that runs out of records
      if (byCatalog && built_ < kMostBuilt) {
        ++built_;
        return catalog::create(rowFactory.module, rowFactory.factory);
      }
      ui::Prefab row;
      row.insertWithTag("_btn", cUI::newButton({})).sized(64 + index % 3 * 200, 40 + index % 5 * 30);
      row.insertWithTag("_txt", cUI::newText({.text = "Text Label", .size = 24})).at(10, 10);
      return row;
    };
    if (how & 0x20) {
      source.fill = [this, filler](ui::PrefabRoot& row, std::size_t index) {
        keep(row);
        if (auto* label = row.findField<ui::Label>("_txt")) label->setText(std::to_string(index));
        runHook(filler);
      };
    }
    list->setRows(std::move(source));
    if (how & 0x40) list->scrollTo(how & 0x80 ? kX : kY, script.number());  // as the rows are set
  }

  void scroll(Script& script) {
    auto* view = pick<ScrollView>(script.next());
    const unsigned how = script.next();
    const double by = script.number();
    if (!view) return;
    if (how & 1) {
      view->drag({static_cast<float>(by), static_cast<float>(script.number())});
      if (how & 2) view->letGo();
    } else {
      view->scrollTo(how & 4 ? kX : kY, by);
    }
  }

  /// Gives an element a handler that runs a script of its own: a tap, a press, a drag, its end, a swipe, or a
  /// control's change or return.
  void setHandler(Script& script) {
    Object* element = pick<Object>(script.next());
    const unsigned which = script.next();
    auto hook = std::make_shared<Hook>();
    const Script own = script.slice();
    hook->bytes.assign(reinterpret_cast<const char*>(own.at), own.left);
    if (!element) return;
    hook->owner = element;
    auto run = [this, hook] { runHook(hook); };
    switch (which % 8) {
      case 0:
        element->onTap = run;
        break;
      case 1:
        element->gestures().onPress = [run](Vec) { run(); };
        break;
      case 2:
        element->gestures().onDrag = [run](const Drag&) { run(); };
        break;
      case 3:
        element->gestures().onDragEnd = [run](const Drag&) { run(); };
        break;
      case 4:
        element->gestures().onSwipe = [run](Swipe) { run(); };
        break;
      case 5:
        if (auto* slider = dynamic_cast<ui::Slider*>(element)) slider->onChange = [run](float) { run(); };
        if (auto* box = dynamic_cast<ui::CheckBox*>(element)) box->onChange = [run](bool) { run(); };
        break;
      case 6:
        if (auto* field = dynamic_cast<ui::InputField*>(element)) field->onChange = run;
        break;
      default:
        if (auto* field = dynamic_cast<ui::InputField*>(element)) field->onReturn = run;
        break;
    }
  }

  void type(Script& script) {
    const unsigned how = script.next();
    if (!stage_) return;
    if (how % 4 == 0) {
      if (auto* field = pick<ui::InputField>(how >> 2)) stage_->focusOn(*field);
      return;
    }
    TypingTarget* focus = stage_->focus();
    if (how % 4 == 1) {
      const std::string words = script.text();
      if (focus) focus->type(words);
    } else if (how % 4 == 2) {
      const std::string words = script.text();
      if (focus) focus->compose(words, how >> 2 == 63 ? TypingTarget::kAtTheEnd : how >> 2);
    } else if (focus) {
      focus->press(static_cast<Key>((how >> 2) % 7));
    }
  }

  /// A finger of one of two devices. The stage follows one finger at a time, as a window feeds it: the first to come
  /// down, known by its device and its id, until it lifts; the others are the game's. A game that feeds the stage
  /// itself may send it all of them.
  void touch(Script& script) {
    const unsigned how = script.next();
    const unsigned finger = how & 7;  // its device, then its id
    const auto phase = static_cast<Touch>(how >> 3 & 3);
    const Vec point = pointOf(how, script);
    if (!isRaw_) {
      if (followed_ >= 0 && static_cast<unsigned>(followed_) != finger) return;
      if (phase == Touch::began) followed_ = static_cast<int>(finger);
      if (followed_ < 0) return;
      if (phase == Touch::ended || phase == Touch::cancelled) followed_ = -1;
    }
    stage_->touch(phase, point);
  }

  /// Where a finger touches: about the middle of an element kept, anywhere at all, or on a grid over a phone's screen.
  Vec pointOf(unsigned how, Script& script) {
    if (how & 0x80) {
      const Object* element = pick<Object>(script.next());
      const Vec by{static_cast<float>(script.next()) * 2 - 256, static_cast<float>(script.next()) * 2 - 256};
      if (!element) return by;
      const Box box = toStage(*element)(element->box());
      return Vec{(box.left + box.right) / 2, (box.top + box.bottom) / 2} + by;
    }
    if (how & 0x20) return {static_cast<float>(script.number()), static_cast<float>(script.number())};
    return {static_cast<float>(script.next() * 3), static_cast<float>(script.next() * 6)};
  }

  void frame(Script& script) {
    const unsigned how = script.next();
    const float seconds = how < 128 ? static_cast<float>(script.number()) : 1 / 60.0F * static_cast<float>(how - 127);
    const DrawList& frame = stage_->frame(seconds);
    if (stage_) {
      checkFrame(frame);
      (void)stage_->focusBox();
      if (const TypingTarget* focus = stage_->focus()) {  // as a window asks, for the input method and the blink
        (void)focus->caretBox();
        (void)focus->untilBlink();
      }
    }
  }

  /// A field is an element of its screen's tree, or gone.
  void checkFields() {
    for (const WeakRef& screen : screens_) {
      const auto* tree = static_cast<const ui::PrefabRoot*>(screen.get());
      if (!tree) continue;
      for (std::string_view name : tree->fieldNames()) {
        const Object* field = tree->findField(name);
        if (field && !field->isWithin(*tree)) __builtin_trap();
      }
    }
  }

  Vec screen_;
  bool isRaw_;
  std::unique_ptr<Stage> stage_;
  std::vector<WeakRef> kept_, screens_;
  std::size_t keptTurn_ = 0, built_ = 0, rows_ = 0, steps_ = 0;
  int followed_ = -1;
  int depth_ = 0;
};

/// Plays one input: its first two bytes are the stage's shape and how the game feeds it fingers, the rest its script.
void playLife(const std::uint8_t* data, std::size_t size) {
  static const LogSink quiet = setLogSink([](std::string_view /*line*/) {});
  // Resources of its own for each input, so that nothing measured for one is kept for the next.
  const Resources art;
  Script script{data, size};
  Life life(Script{data, std::min<std::size_t>(size, 2)});
  script.at += std::min<std::size_t>(size, 2), script.left -= std::min<std::size_t>(size, 2);
  life.run(script);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  playLife(data, size);
  // Memory stays bounded whatever the scripts before: what the sanitizer's allocator keeps of freed memory grows the
  // process, so it is the live allocations that count.
  if (__sanitizer_get_current_allocated_bytes() > kMostHeldBetween) __builtin_trap();
  return 0;
}
