// Random changes a controller makes between frames, in its handlers and in its list's row fillers, on catalog screens
// and on a few elements of every kind, each frame compared with what the same tree draws when it is drawn anew. Among
// them a list's and a scroll view's options written at any time, a view scrolled in the frame in which something inside
// it is written, in plain views and in lists, views and masked groups put into rows, and groups that hold views turned
// and mirrored. Read from bytes: a seeded generator's in the suite, a fuzzer's input in the fuzzer. Header-only, so
// that the fuzzer takes it without the suite's other support.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/canvas.hpp"
#include "display/elementFrame.hpp"
#include "display/font.hpp"
#include "display/hitTest.hpp"
#include "display/image.hpp"
#include "display/log.hpp"
#include "display/lookupError.hpp"
#include "display/maskedGroup.hpp"
#include "display/placesFound.hpp"
#include "display/rect.hpp"
#include "display/resources.hpp"
#include "display/scrollView.hpp"
#include "display/searchSteps.hpp"
#include "display/stage.hpp"
#include "ui/bmText.hpp"
#include "ui/button.hpp"
#include "ui/checkBox.hpp"
#include "ui/cusList.hpp"
#include "ui/elements.hpp"
#include "ui/inputField.hpp"
#include "ui/progress.hpp"
#include "ui/richText.hpp"
#include "ui/shadowText.hpp"
#include "ui/slider.hpp"
#include "ui/sprite9Image.hpp"
#include "ui/strokeText.hpp"
#include "ui/text.hpp"

namespace support::frameChanges {

using namespace display;

/// Where the changes come from: one byte at a time.
class Bytes {
 public:
  virtual ~Bytes() = default;
  virtual unsigned next() = 0;
  /// Whether there are no more to come: a fuzzer's input that has run out.
  virtual bool isDone() const { return false; }
  /// How many have been taken, where that is counted: where a step begins, for shrinking a run.
  virtual std::size_t taken() const { return 0; }
  unsigned word() { return next() | next() << 8U; }
  template <class T, std::size_t N>
  const T& pick(const T (&table)[N]) {
    return table[next() % N];
  }
};

/// Art whose pictures are no stand-ins and whose masks clip, and a font of a fixed pitch. In an even `variant` every
/// picture is a square of 40, so that two pictures differ in nothing but which they are; in an odd one, a rectangle of
/// a size that its path and the variant give.
class Art : public Resources {
 public:
  explicit Art(unsigned variant) : variant_(variant) {}
  bool hasArt() const override { return true; }

 protected:
  std::string readFile(std::string_view /*path*/) override { return {}; }
  Vec measureImage(std::string_view path) override {
    if (variant_ % 2 == 0) return {40, 40};
    const std::size_t hash = std::hash<std::string_view>()(path) + variant_ * 0x9E3779B9U;
    return {static_cast<float>(8 + hash % 97), static_cast<float>(8 + hash / 97 % 89)};
  }
  std::unique_ptr<Typeface> decodeTypeface(std::string_view /*path*/, std::string /*bytes*/) override {
    return std::make_unique<Pitched>();
  }

 private:
  struct Pitched : Typeface {
    float advance(char32_t /*code*/, float size) const override { return size / 2; }
  };
  unsigned variant_;
};

/// The bytes of a run, given again: a fuzzer's input, or what a seeded generator gave, then zeros.
class Replay : public Bytes {
 public:
  explicit Replay(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}
  unsigned next() override { return at_ < bytes_.size() ? bytes_[at_++] : (++at_, 0U); }
  bool isDone() const override { return at_ >= bytes_.size(); }
  std::size_t taken() const override { return at_; }

 private:
  std::vector<unsigned char> bytes_;
  std::size_t at_ = 0;
};

/// Keeps what another source gives, so that a run can be given again.
class Recorded : public Bytes {
 public:
  explicit Recorded(Bytes& source) : source_(source) {}
  unsigned next() override { return kept_.emplace_back(static_cast<unsigned char>(source_.next() & 0xFFU)); }
  bool isDone() const override { return source_.isDone(); }
  std::size_t taken() const override { return kept_.size(); }
  const std::vector<unsigned char>& kept() const { return kept_; }

 private:
  Bytes& source_;
  std::vector<unsigned char> kept_;
};

/// A meter of the game's own, which says what it draws from and notes its writes as the library's kinds do: it is
/// copied where nothing changed.
class Meter : public Group {
 public:
  static constexpr display::KindTraits<Meter> kTraits{.addsDrawnState = true, .notesWrites = true};
  Field<float> level = 0.25F;

 protected:
  void draw(const Canvas& canvas) const override {
    canvas.fill(Box::at({}, {200 * level, 20}), {40, 200, 40});
    Group::draw(canvas);
  }
  bool addDrawnState(DrawnState& state) const override {
    state.add(level, 0.0F);
    return Group::addDrawnState(state);
  }
};

/// A glow of the game's own around a rectangle, which says nothing of what it draws from: it is drawn anew in every
/// frame.
class Glow : public Rect {
 public:
  Glow() : Rect({.width = 60, .height = 60, .fillColor = {250, 250, 120}}) {}
  float spread = 10;

 protected:
  void draw(const Canvas& canvas) const override {
    canvas.fill(box().grown(spread), {250, 250, 120, 60});
    Rect::draw(canvas);
  }
};

/// What the stage's tree draws when every element draws anew, as the stage's first frame does.
inline DrawList drawnAnew(Stage& stage) {
  DrawList frame;
  stage.root().drawInParent(Canvas(frame, Box::at({}, stage.size())));
  return frame;
}

inline std::string describe(const DrawCommand& command) {
  std::ostringstream out;
  auto transform = [&](const Transform& at) {
    out << " at [" << at.xAxis.x << " " << at.xAxis.y << " " << at.yAxis.x << " " << at.yAxis.y << " " << at.origin.x
        << " " << at.origin.y << "]";
  };
  auto box = [&](const char* name, Box area) {
    out << " " << name << " [" << area.left << " " << area.top << " " << area.right << " " << area.bottom << "]";
  };
  auto rgba = [&](Rgba color) {
    out << " rgba " << int{color.r} << " " << int{color.g} << " " << int{color.b} << " " << int{color.a};
  };
  if (const auto* quad = std::get_if<DrawQuad>(&command)) {
    out << "quad";
    transform(quad->transform);
    box("area", quad->area);
    box("source", quad->source);
    rgba(quad->color);
    out << " picture " << (quad->picture ? std::string(quad->picture->path) : "none");
  } else if (const auto* glyph = std::get_if<DrawGlyph>(&command)) {
    out << "glyph " << static_cast<std::uint32_t>(glyph->code) << " size " << glyph->size << " outline "
        << glyph->outline;
    transform(glyph->transform);
    out << " pen " << glyph->pen.x << " " << glyph->pen.y;
    rgba(glyph->topColor);
    rgba(glyph->bottomColor);
  } else if (const auto* clip = std::get_if<BeginClip>(&command)) {
    out << "clip";
    transform(clip->transform);
    box("area", clip->area);
    out << " mask " << (clip->mask ? std::string(clip->mask->path) : "none");
  } else if (const auto* shift = std::get_if<BeginShift>(&command)) {
    out << "shift by " << shift->by.x << " " << shift->by.y;
  } else if (std::holds_alternative<EndShift>(command)) {
    out << "end of shift";
  } else {
    out << "end of clip";
  }
  return out.str();
}

/// Where two frames first differ, or nothing if they are the same.
inline std::string difference(const DrawList& drawn, const DrawList& anew) {
  if (drawn == anew) return {};
  std::size_t at = 0;
  while (at < drawn.size() && at < anew.size() && drawn[at] == anew[at]) ++at;
  std::ostringstream out;
  out << "the frame has " << drawn.size() << " commands, drawn anew " << anew.size() << "; the first that differs is #"
      << at << ":\n  frame:    " << (at < drawn.size() ? describe(drawn[at]) : "none")
      << "\n  drawn anew: " << (at < anew.size() ? describe(anew[at]) : "none");
  return out.str();
}

/// Where the element that the frame's search keeps for a place it found (display::Found) is not the one that a walk of
/// `stage`'s tree now takes to hold it, the element that begins nearest before it, and what it should be; empty where
/// every one is, or where what the search found no longer holds. Asked as a frame ends, before anything is written.
inline std::string foundUnlikeTheWalk(Stage& stage) {
  const Found* found = foundNow;
  if (!found || found->root != &stage.root() || writes::noted != 0 || !found->holds()) {
    return {};
  }
  std::vector<const Object*> searched;
  ElementFrame::SearchSteps::elementsSearched(stage.root(), searched);
  // The elements that a place not found before is looked for among, and the lists compared in every frame, are those
  // of the walk, however the tree changed since the search or the comparison that kept them, each list with the rows
  // that the walk goes on to.
  std::size_t eachFrame = 0;
  for (const Object* element : searched) {
    const bool isKept = found->owners.keeps(element);
    const bool isEachFrame = ElementFrame::of(*element).isComparedEachFrame != 0;
    bool isAmongEachFrame = !isEachFrame;
    if (isEachFrame) {
      ++eachFrame;
      const std::size_t index = found->indexOfEachFrame(*element);
      const Group* group = element->asGroup();
      const std::span<const Owned> rows = ElementFrame::SearchSteps::childrenSearched(*element);
      isAmongEachFrame =
          index < found->eachFrame &&
          (rows.empty() ? found->searchedFrom[index] == found->searchedTo[index]
                        : (group && rows.data() == group->children().data() + found->searchedFrom[index] &&
                           rows.size() == found->searchedTo[index] - found->searchedFrom[index]));
    }
    if (isKept && isAmongEachFrame) continue;
    std::ostringstream out;
    out << "the " << element->kind() << " at " << element << ", which the walk of " << searched.size()
        << " elements reaches, is "
        << (isKept ? "not among those compared in every frame with the children it goes on to" : "not kept");
    return out.str();
  }
  if (found->owners.size() != searched.size() || eachFrame != found->eachFrame) {
    std::ostringstream out;
    out << found->owners.size() << " elements kept, " << found->eachFrame
        << " of them compared in every frame, but the walk reaches " << searched.size() << " and " << eachFrame;
    return out.str();
  }
  std::sort(searched.begin(), searched.end(), std::less<>());
  for (std::size_t each = 0; each < found->places; ++each) {
    const auto after = std::upper_bound(searched.begin(), searched.end(), found->place[each],
                                        [](const void* place, const Object* element) {
                                          return std::less<>()(place, static_cast<const void*>(element));
                                        });
    const Object* nearest = after == searched.begin() ? nullptr : *(after - 1);
    if (found->in[each] != nearest) {
      std::ostringstream out;
      out << "place " << each << " of " << found->places << " found in " << (found->in[each] ? "an element" : "none")
          << " at " << found->in[each] << ", but the walk of " << searched.size() << " elements takes it to lie in "
          << nearest;
      return out.str();
    }
  }
  return {};
}

/// How the stage's next frame differs from what its tree draws anew once that frame is made; empty where it doesn't.
/// The frame comes first, and its update with it, as two arguments of one call, worked out in either order, wouldn't.
inline std::string frameUnlikeAFreshDrawing(Stage& stage, float seconds = 0) {
  const DrawList& frame = stage.frame(seconds);
  return difference(frame, drawnAnew(stage));
}

/// The factories whose screens it changes: lists, scroll views, fields, buttons, masks, rich texts, sliders, check
/// boxes and bars among them.
inline constexpr std::pair<std::string_view, std::string_view> kScreens[] = {
    {"active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView"},
    {"gamelib.gNewUIFabs2", "createXXFLView"},
    {"active.deadRisingView.defendMapViewFabs", "createDeployListItem2"},
    {"active.tradeView.businessViewFabs", "createGoodScro"},
    {"active.redPacketView.redPacketPerViewFabs", "createHelpMsgView"},
    {"active.masterPawnshopView.otherViewFabs", "createLeaveMsgView"},
    {"common.choseNumber", "createChoseNumber"},
    {"active.raiseArmyView.raiseArmyViewFabs", "createMissionItem"},
    {"active.qyBeautyBidView.qyBeautyBidViewFabs", "createMainView"},
    {"common.BuyBuffViewFabs", "createBuyBuffView"},
    {"active.opYanwutanView.mainViewFabs", "createPlayerItem"},
    {"active.bwDrawView.bwDrawFabs", "createPreItem2"},
    {"gamelib.gNewUIFabs", "createAssistItem"},
};

/// Rows of the catalog that a controller gives to the lists of those screens.
inline constexpr std::pair<std::string_view, std::string_view> kRows[] = {
    {"common.BuyBuffViewFabs", "createBuyBuffItem"},
    {"active.opYanwutanView.mainViewFabs", "createRankViewItem"},
    {"active.bwDrawView.bwDrawFabs", "createCardItem"},
    {"active.bwDrawView.bwDrawFabs", "createClueItem"},
};

/// Where an element shown on another stage for a frame went once that frame was drawn.
enum class CameBack { toItsGroup, toTheRoot, stayed };

/// Shows the front child of `group`, on `stage`, on `other` for a frame, and puts it back at the front of `group`
/// before `stage`'s next frame. That frame's handlers and row fillers may free the group or the element, or move the
/// element on, so both are held weakly: one whose group is gone from `stage` comes back to its root, and one that is
/// gone or has left `other` stays where the frame put it.
inline CameBack showElsewhereForAFrame(Stage& stage, Stage& other, Group& group) {
  const WeakRef held = &group, element = group.children().back().get();
  const std::string tag(element->tag());
  other.root().insertWithTag(tag, element->detach());
  other.frame();
  if (!element || element->parent() != &other.root()) return CameBack::stayed;
  const bool isGroupHere = held && held->isWithin(stage.root());
  Group& into = isGroupHere ? *static_cast<Group*>(held.get()) : stage.root();
  into.insertWithTag(tag, element->detach());
  return isGroupHere ? CameBack::toItsGroup : CameBack::toTheRoot;
}

/// A stage, the trees on it, and the changes made to them.
class Attack {
 public:
  /// It makes at most `mostSteps` steps and builds at most `mostBuilt` catalog trees.
  explicit Attack(Bytes& bytes, std::size_t mostSteps = 400, std::size_t mostBuilt = 10)
      : bytes_(bytes), mostSteps_(mostSteps), mostBuilt_(mostBuilt) {
    artVariant_ = bytes_.next() % 4;
    if (artVariant_ < 2) art_.emplace(artVariant_);
    stage_ = std::make_unique<Stage>(bytes_.pick(kShapes));
    // One to three catalog screens, and above them the own elements, whose controls would take no touch beneath a full
    // screen.
    build(bytes_.next() % std::size(kScreens), true);
    for (unsigned more = bytes_.next() % 3; more > 0; --more) build(bytes_.word(), bytes_.next() % 2 == 0);
    buildOwn();
    stage_->frame();
  }
  ~Attack() {
    aside_.clear();
    other_.reset();
    stage_.reset();
  }
  Attack(const Attack&) = delete;
  Attack& operator=(const Attack&) = delete;

  /// Makes changes and frames until the bytes or the steps run out, or a frame differs from the tree drawn anew; gives
  /// that difference, or nothing.
  std::string run() {
    while (!bytes_.isDone() && steps_ < mostSteps_) {
      stepStarts_.push_back(bytes_.taken());
      std::string found = step();
      if (!found.empty()) return found;
    }
    return {};
  }
  /// What it did, a line a step, for a reproducer.
  std::string history() const {
    std::string all;
    for (const std::string& line : log_) all += line + "\n";
    return all;
  }
  std::size_t steps() const { return steps_; }
  std::size_t frames() const { return frames_; }
  /// Where each step began in the bytes taken.
  const std::vector<std::size_t>& stepStarts() const { return stepStarts_; }

 private:
  static constexpr Vec kShapes[] = {{750, 1334}, {750, 1624}, {750, 1000}, {375, 667}};

  /// One change or one frame; the difference, should the frame differ.
  std::string step() {
    ++steps_;
    const unsigned what = bytes_.next() % 28;
    if (what == 5 && !lastWritten_.empty()) return writeAgain();
    if (what < 6) return frame();
    if (what >= 25) {
      change(what - 1, 0);
      return {};
    }
    if (what == 7) {
      // A tween's frame: it writes what it moves, turns or scales, and the frame draws it; now and then one of a
      // whole screen, which writes many.
      if (bytes_.next() % 4 == 0) {
        placeMany();
      } else {
        placeSeveral();
      }
      return frame();
    }
    if (what == 23 && bytes_.next() % 4 == 0) return moveToANewStage();
    if (what == 24) {
      // What the changes have hidden, moved away or taken apart gives way to elements that show.
      if (own_) own_->removeSelf();
      say("the own elements built anew");
      buildOwn();
      return {};
    }
    change(what, 0);
    return {};
  }

  /// A frame of the stage after `seconds`, as a game draws frame after frame.
  std::string frame(float seconds) {
    say("frame of " + std::to_string(seconds) + " s");
    framesWrites();
    ++frames_;
    const DrawList& drawn = stage_->frame(seconds);
    // Before the tree is drawn anew, which may lay out texts.
    std::string unlike = foundUnlikeTheWalk(*stage_);
    if (std::string found = difference(drawn, drawnAnew(*stage_)); !found.empty()) return found;
    return unlike;
  }
  /// A frame of the stage, or now and then of the other one, where a game shows some of its trees.
  std::string frame() {
    constexpr float kSeconds[] = {0, 1 / 60.0F, 1 / 60.0F, 1 / 30.0F, 0.25F, 1.5F};
    // Half the time, any from none to 3 s.
    const float seconds =
        bytes_.next() % 2 == 0 ? bytes_.pick(kSeconds) : static_cast<float>(bytes_.word()) / 65535.0F * 3;
    Stage& stage = other_ && bytes_.next() % 3 == 0 ? *other_ : *stage_;
    say(std::string(&stage == stage_.get() ? "frame" : "frame of the other stage") + " of " + std::to_string(seconds) +
        " s");
    framesWrites();
    ++frames_;
    const DrawList& drawn = stage.frame(seconds);
    // Before the tree is drawn anew, which may lay out texts.
    std::string unlike = foundUnlikeTheWalk(stage);
    if (std::string found = difference(drawn, drawnAnew(stage)); !found.empty()) return found;
    return unlike;
  }

  /// The trees go to a new stage of the same size, as a game's next scene takes them over, and the stage they leave is
  /// freed: the first frame of the new one is the frame that the stage would draw now. A field that has the keyboard
  /// keeps it only on its own stage, and shows a caret there, so the trees stay while one has it.
  ///
  /// A finger held on the stage holds nothing on the new one. As the stage it came down on is freed, it lets go of what
  /// it held: the button it pressed shows its rest look, and a view it dragged is no longer pulled. So the new stage's
  /// first frame may differ from the last of the old by just that, and is compared with what the new stage's tree draws
  /// anew, where the button must show no press.
  ///
  /// Neither frame lets time pass, so a fling that the hand-over stopped would show only in the frames after: a view
  /// that coasted after the old stage's last frame, where no finger was held, still coasts after the new one's first.
  std::string moveToANewStage() {
    if (stage_->focus()) return {};
    const bool wasHeld = isHeld_;
    say(std::string("a frame, then the trees moved to a new stage") + (wasHeld ? ", a finger held" : ""));
    // What a row filler changes within a frame shows from the next one on, on either stage.
    const std::size_t changesBefore = changesInside_;
    framesWrites();
    ++frames_;
    const DrawList drawn = stage_->frame();
    if (std::string found = difference(drawn, drawnAnew(*stage_)); !found.empty()) return found;
    std::vector<WeakRef> coasting;
    for (ScrollView* view : elementsBelow<ScrollView>(stage_->root())) {
      if (view->isCoasting()) coasting.emplace_back(view);
    }
    auto next = std::make_unique<Stage>(stage_->size());
    // The root's own fields, which a controller may have set too.
    Group &root = stage_->root(), &nextRoot = next->root();
    nextRoot.x = root.x, nextRoot.y = root.y, nextRoot.xScale = root.xScale, nextRoot.yScale = root.yScale;
    nextRoot.rotation = root.rotation, nextRoot.alpha = root.alpha, nextRoot.isVisible = root.isVisible;
    nextRoot.anchorX = root.anchorX, nextRoot.anchorY = root.anchorY;
    nextRoot.setWidth(root.givenWidth());
    nextRoot.setHeight(root.givenHeight());
    while (!stage_->root().children().empty()) {
      Object& layer = *stage_->root().children().front();
      const std::string tag(layer.tag());
      next->root().insertWithTag(tag, layer.detach());
    }
    stage_ = std::move(next);
    isHeld_ = false;
    if (held_ && static_cast<ui::Button*>(held_.get())->isPressed()) {
      return "the button " + named(held_.get()) + " still shows the press of a finger on the stage it left";
    }
    held_ = nullptr;
    ++frames_;
    const DrawList& first = stage_->frame();
    const bool isAsLeft = changesInside_ == changesBefore && !wasHeld;
    std::string found = difference(first, isAsLeft ? drawn : drawnAnew(*stage_));
    if (!found.empty()) return "the new stage's first frame: " + found;
    for (const WeakRef& view : coasting) {
      if (isAsLeft && view && !static_cast<ScrollView*>(view.get())->isCoasting()) {
        return "the fling of " + named(view.get()) + " stopped as the trees moved to a new stage";
      }
    }
    return {};
  }

  /// The places that the writes before the last frame wrote, written again with new values, then a frame, one to four
  /// times in a row, as a tween moves the same elements and a screen of timers writes the same texts frame after frame;
  /// now and then only the last of them, as one countdown writes its text alone.
  std::string writeAgain() {
    std::vector<Written> writes = lastWritten_;
    if (bytes_.next() % 4 == 0) writes.erase(writes.begin(), writes.end() - 1);
    unsigned frames = 1 + bytes_.next() % 4;
    // A list that scrolls, or is written inside, keeps those ways off while it does, and the catalog's screens write
    // their lists often: now and then the game goes on without them. Beside lists at rest, the first frame finds where
    // the writes lie and the next two keep the way to them: as often, the run is as long as it takes to draw them so.
    const unsigned how = bytes_.next() % 3;
    if (how == 1) frames += 3;
    // Beside them, now and then, a group shown and hidden in turn, as a popup's part or a tab, or a list scrolled by
    // its offset, not by a finger, to other rows, frame after frame, as a controller does either.
    const unsigned alongside = bytes_.next() % 3;
    const WeakRef changed = alongside == 1   ? WeakRef(pick<Group>())
                            : alongside == 2 ? WeakRef(pick<ui::List>())
                                             : WeakRef();
    if (how == 0) {
      say("every list freed");
      const std::vector<ui::List*> lists = elementsBelow<ui::List>(stage_->root());
      std::vector<WeakRef> each(lists.begin(), lists.end());
      for (const WeakRef& list : each) {
        if (list) list.get()->removeSelf();
      }
      frames += 2;
    }
    for (; frames > 0; --frames) {
      say("the " + std::to_string(writes.size()) + " written before the last frame written again:");
      for (const Written& write : writes) {
        if (Object* element = write.element.get()) writeAgain(*element, write.what);
      }
      if (Object* element = changed.get(); element && alongside == 1) {
        element->isVisible = !element->isVisible;
        say("isVisible of " + named(element) + " = " + (element->isVisible ? "true" : "false"));
      } else if (element) {
        auto& list = static_cast<ui::List&>(*element);
        const Axis axis = bytes_.next() % 4 == 0 ? kX : kY;
        const double offset = nudged(static_cast<double>(bytes_.next()) * 8, 1);
        list.scrollTo(axis, offset);
        say("scrolled " + named(element) + " to " + std::to_string(offset));
      }
      if (std::string found = frame(bytes_.next() % 2 == 0 ? 0 : 1 / 60.0F); !found.empty()) return found;
    }
    return {};
  }
  /// The field or the text `what` of `element` given a new value: a text of new content, as a timer's, a field from
  /// its values again, an alpha toggled.
  void writeAgain(Object& element, unsigned what) {
    if (what < kTextWritten) {
      if (what == 6) {
        element.alpha = element.alpha < 1 ? 1 : bytes_.pick(kAlphas);
        say("alpha of " + named(&element) + " = " + std::to_string(element.alpha));
        return;
      }
      return placeField(element, what);
    }
    constexpr const char* kTexts[] = {"score 300", "Text Label", "two\nlines", "战斗胜利", ""};
    const std::string words = bytes_.next() % 2 == 0 ? bytes_.pick(kTexts)
                                                     : "倒计时：0" + std::to_string(bytes_.next() % 10) + ":" +
                                                           std::to_string(10 + bytes_.next() % 50);
    writeText(element, what, words);
  }
  /// The writes made since the last frame become those before it.
  void framesWrites() {
    if (sinceFrame_.empty()) return;
    lastWritten_ = std::move(sinceFrame_);
    sinceFrame_.clear();
  }
  void wrote(Object& element, unsigned what) {
    if (sinceFrame_.size() < kMostNoted) sinceFrame_.push_back({WeakRef(&element), what});
  }
  /// A label's text, a button's caption or a field's text, by what `what` is past kTextWritten.
  void writeText(Object& element, unsigned what, const std::string& words) {
    wrote(element, what);
    if (what == kTextWritten) {
      static_cast<ui::Label&>(element).setText(words), say("text of " + named(&element) + " = " + words);
    } else if (what == kTextWritten + 1) {
      static_cast<ui::Button&>(element).setText(words), say("caption of " + named(&element) + " = " + words);
    } else {
      static_cast<ui::InputField&>(element).setText(words), say("text of field " + named(&element) + " = " + words);
    }
  }

  void say(const std::string& line) { log_.push_back(std::to_string(steps_) + ": " + line); }

  /// Where an element lies: its tags from the stage's root down.
  static std::string named(const Object* element) {
    std::string path;
    for (; element && element->parent(); element = element->parent()) {
      path = "/" + std::string(element->tag()) + path;
    }
    return path.empty() ? "(root)" : path;
  }

  /// The elements of kind T at and below `top`, but for those below `left` out.
  template <class T>
  static std::vector<T*> elementsBelow(Object& top, const Object* leftOut = nullptr) {
    std::vector<T*> found;
    std::vector<Object*> todo{&top};
    while (!todo.empty()) {
      Object* each = todo.back();
      todo.pop_back();
      if (auto* kind = dynamic_cast<T*>(each)) found.push_back(kind);
      if (Group* group = each->asGroup(); group && each != leftOut) {
        for (const Owned& child : group->children()) todo.push_back(child.get());
      }
    }
    return found;
  }
  /// An element of kind T on the stage; half the time one of the stage's own few elements of every kind, not a row of
  /// its list, if it still has one: they are more often in view than a catalog screen's.
  template <class T>
  T* pick() {
    if constexpr (std::is_same_v<T, ui::Button>) {
      if (held_ && held_->isWithin(stage_->root()) && bytes_.next() % 2 == 0)
        return static_cast<ui::Button*>(held_.get());
    }
    const unsigned which = bytes_.word();
    if (own_ && own_->isWithin(stage_->root()) && which & 1U) {
      const std::vector<T*> own = elementsBelow<T>(*own_.get(), ownList_.get());
      if (!own.empty()) return own[which / 2 % own.size()];
    }
    const std::vector<T*> found = elementsBelow<T>(stage_->root());
    return found.empty() ? nullptr : found[which / 2 % found.size()];
  }

  void build(std::size_t screen, bool isNamed) {
    if (built_ >= mostBuilt_) return;
    ++built_;
    const auto all = catalog::all();
    const auto [module, factory] = isNamed
                                       ? kScreens[screen % std::size(kScreens)]
                                       : std::pair{all[screen % all.size()].module, all[screen % all.size()].factory};
    say("built " + std::string(module) + " " + std::string(factory));
    catalog::create(module, factory).insertInto(stage_->root(), factory);
  }

  /// A few elements of every kind, in a group of their own.
  void buildOwn() {
    Group& own = stage_->root().insertWithTag("own", cUI::newGroup()).as<Group>();
    own_ = &own;
    own.x = 100, own.y = 150;
    own.insertWithTag("rect", cUI::newRect({.width = 80, .height = 40, .fillColor = {200, 40, 40}}));
    own.insertWithTag("image", cUI::newImage("a.png")).x = 60;
    own.insertWithTag("text", cUI::newText({.text = "score 100"})).y = 60;
    Object& rich =
        own.insertWithTag("rich", cUI::newRichText({.text = "a <text color='6CFF00'>green</text> word", .width = 200}));
    rich.y = 240;
    rich.setHeight(120);  // taller than its lines, which stand where its valign says
    own.insertWithTag("gradient", cUI::newText({.text = "gold", .startColor = {255, 220, 0}, .endColor = {200, 80, 0}}))
        .y = 420;
    own.insertWithTag("outlined", cUI::newStrokeText({.text = "rank"})).y = -60;
    own.insertWithTag("plate", cUI::newSprite9Image({"plate.png", {8, 8, 8, 8}, 160, 50})).y = 120;
    own.insertWithTag("shadowed", cUI::newShadowText({.text = "lv 3"})).y = 180;
    own.insertWithTag("title", cUI::newBMText({.text = "WIN"})).y = -120;
    own.insertWithTag("box", cUI::newCheckBox({.default_ = "box.png", .check = "tick.png", .x = 300, .y = 0}));
    own.insertWithTag("slider", cUI::newSlider({.progressBgPath = "track.png",
                                                .progressPath = "fill.png",
                                                .circlePath = "knob.png",
                                                .value = 0.2F,
                                                .width = 200}))
        .y = 300;
    own.insertWithTag("button",
                      cUI::newButton({.default_ = "btn.png", .over = "btn_over.png", .text = "Go", .x = 400}));
    own.insertWithTag("held", cUI::newButton({.default_ = "btn.png",
                                              .text = "Hold",
                                              .y = -100,
                                              .overColor = {255, 200, 0},
                                              .overFillColor = {200, 200, 200},
                                              .overScale = 1.1F}));
    own.insertWithTag("bar", cUI::newProgress({.sBgPath = "bg.png", .sProgressPath = "fill.png"})).y = 360;
    auto& scroll = own.insertWithTag("scroll", cUI::newScrollView({.width = 300, .height = 200, .x = 150, .y = 500}))
                       .as<ScrollView>();
    for (int i = 0; i < 8; ++i) {
      scroll.insertWithTag("line", cUI::newRect({.width = 280, .height = 60, .fillColor = {40, 40, 200}})).y =
          static_cast<float>(70 * i);
    }
    // A row of the view that ticks: a group, as a map's building is, of a plate and a time.
    Group& timed = scroll.insertWithTag("timed", cUI::newGroup()).as<Group>();
    timed.x = 140, timed.y = 320;
    timed.insertWithTag("plate", cUI::newRect({.width = 200, .height = 40, .fillColor = {200, 160, 40}}));
    timed.insertWithTag("time", cUI::newText({.text = "倒计时：09:57"}));
    auto& list =
        own.insertWithTag("list", cUI::newCusList({.width = 300, .height = 300, .x = 450, .y = 650})).as<ui::CusList>();
    list.setRows(rows(40, false));
    ownList_ = &list;
    // A view and a list of its own under a group turned and mirrored, as a game's sideways panel is.
    auto& turned = own.insertWithTag("turned", cUI::newGroup()).as<Group>();
    turned.x = 500, turned.y = 250, turned.rotation = 90, turned.xScale = -1;
    auto& turnedView = turned.insertWithTag("view", cUI::newScrollView({.width = 200, .height = 120})).as<ScrollView>();
    for (int i = 0; i < 5; ++i) {
      turnedView.insertWithTag("line", cUI::newText({.text = "倒计时：0" + std::to_string(i) + ":57"})).y =
          static_cast<float>(30 * i);
    }
    auto& turnedList =
        turned.insertWithTag("list", cUI::newCusList({.width = 200, .height = 150, .y = 160, .virtual_ = true}))
            .as<ui::CusList>();
    turnedList.setRows(rows(12, false));
    auto& masked = own.insertWithTag("masked", cui::newGroup()).as<MaskedGroup>();
    masked.x = 300, masked.y = 850;
    masked.mask = "hole.png";
    masked.insertWithTag("under", cUI::newRect({.width = 100, .height = 100, .fillColor = {40, 200, 40}}));
    // Without the field, whose look the stage compares in every frame, and the glow of the game's own, which draws
    // anew in every frame, every element notes what is written to it, and a frame in which nothing was written
    // compares nothing.
    if (bytes_.next() % 2 == 0) {
      own.insertWithTag("field", cUI::newInputField({.text = "name", .width = 300, .height = 50, .x = 275, .y = 950}));
      own.insertWithTag("glow", makeOwned<Glow>()).y = 1180;
    }
    own.insertWithTag("container", cUI::newContainer(120, 80)).y = 1050;
    auto& meter = own.insertWithTag("meter", makeOwned<Meter>()).as<Meter>();
    meter.y = 1120;
    meter.insertWithTag("mark", cUI::newRect({.width = 20, .height = 20, .fillColor = {250, 250, 250}}));
  }

  /// Rows of a plate, a name and a button, whose filler may change more, as a game's may.
  ui::RowSource rows(std::size_t count, bool changesMore) {
    auto make = [](std::size_t index) {
      ui::Prefab row;
      row.insertWithTag("plate", cUI::newImage("plate.png")).sized(280, 50 + static_cast<float>(index % 3) * 20);
      row.insertWithTag("name", cUI::newText());
      row.insertWithTag("_btn", cUI::newButton({.default_ = "row_btn.png", .text = "Get"})).at(100, 0);
      return row;
    };
    auto fill = [this, changesMore](ui::PrefabRoot& row, std::size_t index) {
      if (auto* name = row.findChild<ui::Text>("name")) name->setText("row " + std::to_string(index));
      if (changesMore && depth_ == 0) inside("a row filler", 30);
    };
    return {count, make, fill};
  }

  /// A change made from inside the engine: a handler's or a filler's.
  void inside(const char* what, unsigned chance) {
    if (bytes_.next() % 100 >= chance) return;
    ++depth_;
    ++changesInside_;
    say(std::string("in ") + what + ":");
    change(6 + bytes_.next() % 21, depth_);
    --depth_;
  }

  /// Makes one change of kind `what`; inside a handler or a filler (`depth` > 0), no touch, frame or tree built.
  void change(unsigned what, int depth) {
    try {
      switch (what) {
        case 6:
          return placeByHand();
        case 7:
          return placeSeveral();
        case 8:
          return setText();
        case 9:
          return setLook();
        case 10:
          return setPicture();
        case 11:
          return setValue();
        case 12:
          return moveChildren();
        case 13:
          return insertOrRemove();
        case 14:
          return scroll();
        case 15:
        case 16:
          if (depth == 0) return touch();
          return placeByHand();
        case 17:
          return setHandler();
        case 18:
          return setRows();
        case 19:
          if (depth == 0) return typeOrFocus();
          return setText();
        case 20:
          if (depth == 0) return resizeOrArt();
          return setLook();
        case 21:
          if (depth == 0 && bytes_.next() % 2 == 0) return build(bytes_.word(), bytes_.next() % 2 == 0);
          return setSize();
        case 24:
          return setOptions();
        case 25:
          return scrollWithWritesInside();
        case 26:
          return nestOrTurn();
        case 22:
          return takeRows();
        default:
          return setSize();
      }
    } catch (const std::invalid_argument& error) {
      say(std::string("refused: ") + error.what());
    } catch (const LookupError& error) {
      say(std::string("not found: ") + error.what());
    }
  }

  // Round values, among them some whose changes two at a time cancelled in a fold of the drawn state that summed
  // 64-bit products: x 100 to 211 with rotation 0 to 19.625, x 57.5 with a width of 404, x 12.25 with a width of 17.5,
  // rotation -322.375 with xScale 2.1103515625, x 0.06640625 with xScale 1.5.
  // And values of no round number, as a tween, a finger or a layout leaves them, whose float steps differ from
  // those of the sums a frame folds.
  static constexpr float kPlaces[] = {-40, 0,   7.5F,  60,     200,         375,   720,    1400,      -1e6F,
                                      100, 211, 57.5F, 12.25F, 0.06640625F, 33.3F, 200.3F, -14.5036F, 486.91907F};
  static constexpr float kScales[] = {1,     0.5F,          2,    -1,      -0.5F,   0,        1.25F,
                                      1e-3F, 2.1103515625F, 1.5F, 0.7071F, 1.0001F, -1.33333F};
  static constexpr float kTurns[] = {0, 30, 90, 180, -45, 0.5F, 19.625F, -322.375F, 33.25F, 0.001F};
  static constexpr float kSides[] = {0, 10, 50, 120, 300, 1000, 100, 404, 17.5F, 123.4567F, 299.99F, 34.8759F};
  /// A scroll view's paddings: besides round ones, some that move its range by no round number.
  static constexpr float kPaddings[] = {0, 20, -14.5036F, 34.8759F, 1.7F, 0.3F, -0.37F, 250.5F, 1e-5F};

  static constexpr float kAlphas[] = {1, 0.5F, 0, 0.02F, 1, 0.75F};
  static constexpr float kAnchors[] = {0, 0.5F, 1, 0.25F, -1, 2};

  /// A value of no round number near `value` half the time: moved by up to `most` either way, in steps that a word
  /// gives.
  double nudged(double value, double most) {
    if (bytes_.next() % 2 == 0) return value;
    return value + (static_cast<double>(bytes_.word()) - 32768) / 32768 * most;
  }

  /// A list's or a scroll view's options, written at any time: before its rows are measured, as it scrolls, after;
  /// one to four of them at once, on one view, as a controller that sets a list up writes them.
  void setOptions() {
    auto* view = pick<ScrollView>();
    if (!view) return;
    for (unsigned count = 1 + bytes_.next() % 4; count > 0; --count) setOption(*view);
  }

  void setOption(ScrollView& picked) {
    const unsigned which = bytes_.next() % 16, how = bytes_.next();
    if (which >= 12) {
      ScrollView* view = &picked;
      if (which == 12) view->verticalScrollDisabled = !view->verticalScrollDisabled;
      if (which == 13) view->horizontalScrollDisabled = !view->horizontalScrollDisabled;
      if (which == 14) view->isBounceEnabled = !view->isBounceEnabled;
      if (which == 15) view->Friction = static_cast<float>(how % 5) / 4;
      say("scrolling option " + std::to_string(which) + " (" + std::to_string(how) + ") of " + named(view));
      return;
    }
    auto* list = dynamic_cast<ui::CusList*>(&picked);
    if (!list) return;
    const Num side = how & 1 ? Num() : Num(bytes_.pick(kSides));
    const auto whole = static_cast<int>(how / 2 % 5);
    switch (which) {
      case 0:
        list->maskDisabled = !list->maskDisabled;
        break;
      case 1:
        list->virtual_ = !list->virtual_;
        break;
      case 2:
      case 3:
        list->layout = whole % 4;
        break;
      case 4:
        list->itemWidth = side;
        break;
      case 5:
        list->itemHeight = side;
        break;
      case 6:
        (how & 1 ? list->lineCount : list->columnCount) = whole;
        break;
      case 7:
        (how & 1 ? list->hAlign : list->vAlign) = whole % 3;
        break;
      case 8:
        (how & 1 ? list->lineGap : list->columnGap) = static_cast<float>(whole * 3) - 3;
        break;
      case 9:
        list->scrollType = list->scrollType != 0 ? 0 : 1;
        break;
      default:
        list->hideBackground = !list->hideBackground;
        break;
    }
    say("list option " + std::to_string(which) + " (" + std::to_string(how) + ", side " +
        (side.isGiven() ? std::to_string(side.value()) : "none") + ") of " + named(list));
  }

  /// A view scrolled a little, as a finger or a fling moves it in a frame, and in the same frame a write inside it: a
  /// countdown's text, a row's element moved or hidden.
  void scrollWithWritesInside() {
    auto* view = pick<ScrollView>();
    if (!view) return;
    const Axis axis = bytes_.next() % 4 == 0 ? kX : kY;
    constexpr double kBy[] = {3, -3, 6, 15, 0.5};
    view->scrollTo(axis, view->scrollOffset(axis) + bytes_.pick(kBy));
    const std::vector<Object*> inside = elementsBelow<Object>(*view);
    Object& written = *inside[bytes_.word() % inside.size()];
    std::string what;
    if (auto* label = dynamic_cast<ui::Label*>(&written); label && bytes_.next() % 2 == 0) {
      label->setText("倒计时：" + std::to_string(bytes_.next() % 60) + ":" + std::to_string(10 + bytes_.next() % 50));
      what = "its text";
    } else if (&written != view) {
      placeByHand(written, 13);
      what = "a field";
    }
    say("scrolled " + named(view) + " a little, and wrote " + what + " of " + named(&written) + " inside it");
  }

  /// What a controller puts into a list's row, or around a view: a scroll view or a masked group of its own in a row,
  /// or a turn or a mirror on the group that holds a view.
  void nestOrTurn() {
    const unsigned how = bytes_.next() % 4;
    auto* view = pick<ScrollView>();
    if (!view) return;
    if (how >= 2) {
      Group* parent = view->parent();
      if (!parent || parent == &stage_->root()) return;
      if (how == 2) {
        parent->rotation = bytes_.pick(kTurns);
      } else {
        parent->xScale = -parent->xScale;
      }
      say(std::string(how == 2 ? "turned " : "mirrored ") + named(parent) + ", which holds a view");
      return;
    }
    Group* row = nullptr;
    if (auto* list = dynamic_cast<ui::List*>(view); list && !list->children().empty()) {
      row = list->children()[bytes_.next() % list->children().size()]->asGroup();
      if (row && !row->children().empty() && bytes_.next() % 2 == 0) {
        row = row->children()[bytes_.next() % row->children().size()]->asGroup();
      }
    }
    if (!row && dynamic_cast<ui::List*>(view)) return;
    if (!row) row = view;
    if (how == 0) {
      auto& inner =
          row->insertWithTag("inner",
                             cUI::newScrollView({.width = 200, .height = 60, .hideBackground = bytes_.next() % 2 == 0}))
              .as<ScrollView>();
      inner.insertWithTag("words", cUI::newText({.text = "倒计时：09:57"})).y = 30;
      inner.insertWithTag("tall", cUI::newRect({.width = 180, .height = 240, .fillColor = {60, 90, 60}})).y = 40;
      if (bytes_.next() % 2 == 0) inner.scrollTo(kY, 19.3);
      say("a scroll view inserted into " + named(row));
    } else {
      auto& masked = row->insertWithTag("masked", cui::newGroup()).as<MaskedGroup>();
      masked.mask = "hole.png";
      masked.insertWithTag("under", cUI::newText({.text = "done"}));
      say("a masked group inserted into " + named(row));
    }
  }

  /// What a game does to the rows that a list made: frees one or all but one, moves one into another group or into
  /// another row of its list, puts one in front, inserts one of its own among them; and, half the time, then switches
  /// the list's options, as a controller that rebuilds its list may.
  void takeRows() {
    auto* list = pick<ui::List>();
    if (!list || list->children().empty()) return;
    auto rows = list->children();
    Object& row = *rows[bytes_.word() % rows.size()];
    Object& other = *rows[bytes_.word() % rows.size()];
    const std::string name = named(&row);
    switch (bytes_.next() % 7) {
      case 0:
        say("freed the row " + name);
        row.removeSelf();
        break;
      case 1:
        say("freed all rows but one of " + named(list));
        while (list->children().size() > 1) list->children().back()->removeSelf();
        break;
      case 2:
        if (Group* into = pick<Group>(); into && !into->isWithin(row) && !into->isWithin(*list)) {
          say("moved the row " + name + " into " + named(into));
          into->insertWithTag("row", row.detach());
        }
        break;
      case 3:
        if (Group* into = other.asGroup(); into && &other != &row) {
          say("moved the row " + name + " into the row " + named(into));
          into->insertWithTag("row", row.detach());
        }
        break;
      case 4:
        say("put in front the row " + name);
        list->insertWithTag("row", row.detach());
        break;
      default:
        say("inserted a row of its own into " + named(list));
        list->insertWithTag(bytes_.next() % 2 == 0 ? "row" : "_row",
                            cUI::newRect({.width = 120, .height = 40, .fillColor = {90, 40, 120}}));
        break;
    }
    if (bytes_.next() % 2 == 0) {
      if (auto* options = dynamic_cast<ui::CusList*>(list); options && list->isWithin(stage_->root())) {
        setOption(*options);
      } else if (list->isWithin(stage_->root())) {
        list->setRowCount(bytes_.next() % 30);
        say("rows asked again of " + named(list));
      }
    }
  }

  void placeByHand() {
    Object* element = pick<Object>();
    if (!element) return;
    placed_ = element;
    placeByHand(*element);
  }

  /// Two or three fields of one element written at once, as a tween writes them, half the time to the element written
  /// last.
  void placeSeveral() {
    Object* element = placed_ && bytes_.next() % 2 == 0 ? placed_.get() : pick<Object>();
    if (!element) return;
    placed_ = element;
    // Half the time only its place, scale and turn, as a tween writes them.
    const unsigned fields = bytes_.next() % 2 == 0 ? 6 : 13;
    for (unsigned count = 2 + bytes_.next() % 2; count > 0; --count) placeByHand(*element, fields);
  }

  /// The places, scales or turns of a dozen to some hundred and fifty elements written at once, two fields each, or
  /// one written again and again, as a tween of a whole screen writes them: more writes than the thread keeps in its
  /// own storage, and now and then more than the tree has elements.
  void placeMany() {
    const bool isAgain = bytes_.next() % 4 == 0;
    Object* again = nullptr;
    for (unsigned elements = 12 + bytes_.next() % 140; elements > 0; --elements) {
      Object* element = isAgain && again ? again : pick<Object>();
      if (!element) return;
      again = element;
      placeByHand(*element, 6);
      placeByHand(*element, 6);
    }
  }

  /// One of the first `fields` of those below written.
  void placeByHand(Object& written, unsigned fields = 13) { placeField(written, bytes_.next() % fields); }
  /// The field `field` of placeByHand's written.
  void placeField(Object& written, unsigned field) {
    Object* element = &written;
    wrote(written, field);
    std::string name = named(element);
    auto set = [&](const char* what, display::Field<float>& at, float value) {
      at = value;
      say(std::string(what) + " of " + name + " = " + std::to_string(value));
    };
    switch (field) {
      case 0:
        return set("x", element->x, bytes_.pick(kPlaces));
      case 1:
        return set("y", element->y, bytes_.pick(kPlaces));
      case 2:
        return set("x nudged", element->x, element->x + static_cast<float>(bytes_.next() % 7) - 3);
      case 3:
        return set("xScale", element->xScale, bytes_.pick(kScales));
      case 4:
        return set("yScale", element->yScale, bytes_.pick(kScales));
      case 5:
        return set("rotation", element->rotation, bytes_.pick(kTurns));
      case 6:
        return set("alpha", element->alpha, bytes_.pick(kAlphas));
      case 7:
        return set("anchorX", element->anchorX, bytes_.pick(kAnchors));
      case 8:
        return set("anchorY", element->anchorY, bytes_.pick(kAnchors));
      case 9:
      case 10: {
        const float side = bytes_.pick(kSides);
        field == 9 ? element->setWidth(side) : element->setHeight(side);
        say(std::string(field == 9 ? "width" : "height") + " of " + name + " = " + std::to_string(side));
        return;
      }
      default:
        element->isVisible = !element->isVisible;
        say("isVisible of " + name + " = " + (element->isVisible ? "true" : "false"));
        return;
    }
  }

  void setSize() {
    Object* element = pick<Object>();
    if (!element) return;
    const unsigned how = bytes_.next();
    const Num side = how & 4 ? Num() : Num(bytes_.pick(kSides));
    how & 1 ? element->setWidth(side) : element->setHeight(side);
    say(std::string(how & 1 ? "width" : "height") + " of " + named(element) + " = " +
        (side.isGiven() ? std::to_string(side.value()) : "natural"));
  }

  void setText() {
    constexpr const char* kTexts[] = {"",
                                      "score 200",
                                      "Text Label",
                                      "a longer text that wraps over more than one line of its box",
                                      "two\nlines",
                                      "<text color='FF0000'>red</text> and <text color='00FF00'>green</text>",
                                      "战斗胜利，获得奖励",
                                      "  ",
                                      "9"};
    const std::string words = bytes_.pick(kTexts);
    const unsigned which = bytes_.next() % 3;
    if (which == 0) {
      if (auto* label = pick<ui::Label>()) writeText(*label, kTextWritten, words);
    } else if (which == 1) {
      if (auto* button = pick<ui::Button>()) writeText(*button, kTextWritten + 1, words);
    } else if (auto* field = pick<ui::InputField>()) {
      writeText(*field, kTextWritten + 2, words);
    }
  }

  /// Colours, fonts, sizes, alignment, spacing, offsets, backgrounds.
  void setLook() {
    constexpr Color kColors[] = {{255, 0, 0}, {0, 0, 0}, {10, 200, 30}, {}, {255, 255, 255}, {20, 30, 40, 128}};
    const Color color = bytes_.pick(kColors);
    const unsigned which = bytes_.next() % 14;
    const unsigned how = bytes_.next();
    const auto number = static_cast<float>(how % 9) - 4;
    auto said = [&](const char* what, Object* element) {
      say(std::string(what) + " of " + named(element) + ": colour " + std::to_string(color.r) + " " +
          std::to_string(color.g) + " " + std::to_string(color.b) + (color.isGiven ? "" : " (none)") + ", how " +
          std::to_string(how));
    };
    switch (which) {
      case 0:
        if (auto* rect = pick<Rect>()) {
          (how & 1 ? rect->fillColor : rect->strokeColor) = color;
          if (how & 2) rect->strokeWidth = number;
          said("a rectangle's fill or outline", rect);
        }
        return;
      case 1:
        if (auto* image = pick<Image>()) image->fillColor = color, said("tint", image);
        return;
      case 2:
        if (auto* label = pick<ui::Label>()) label->color = color, said("text colour", label);
        return;
      case 3:
        if (auto* text = pick<ui::Text>()) {
          (how & 1 ? text->startColor : text->endColor) = color;
          said("gradient", text);
        }
        return;
      case 4:
        if (auto* outlined = pick<ui::StrokeText>()) {
          how & 1 ? void(outlined->offset = number) : void(outlined->strokeColor = color);
          said("outline or its offset", outlined);
        }
        return;
      case 5:
        if (auto* shadowed = pick<ui::ShadowText>()) {
          how & 1 ? void(shadowed->offsetX = number) : void(shadowed->shadowColor = color);
          said("shadow or its offset", shadowed);
        }
        return;
      case 6:
        if (auto* button = pick<ui::Button>()) changeButton(*button);
        return;
      case 7:
        if (auto* label = pick<ui::Label>()) {
          constexpr float kSizes[] = {24, 12, 40, 1, 80};
          label->size = kSizes[how % std::size(kSizes)];
          said("size", label);
        }
        return;
      case 8:
        if (auto* label = pick<ui::Label>()) label->align = static_cast<float>(how % 3) / 2, said("align", label);
        return;
      case 9:
        if (auto* label = pick<ui::Label>()) {
          constexpr const char* kFonts[] = {"fonts/other.ttf", "fonts/title.fnt", ""};
          label->font = kFonts[how % std::size(kFonts)];
          said("font", label);
        }
        return;
      case 10:
        if (auto* title = pick<ui::BMText>()) {
          (how & 1 ? title->charSpace : title->lineSpace) = number;
          said("spacing", title);
        }
        return;
      case 11:
        if (auto* rich = pick<ui::RichText>()) {
          how & 1 ? void(rich->valign = static_cast<float>(how % 3) / 2)
                  : void(rich->yDis = Num(static_cast<int>(how % 9)));
          said("valign or line space", rich);
        }
        return;
      case 12:
        if (auto* view = pick<ScrollView>()) {
          how& 1 ? view->hideBackground = !view->hideBackground : view->hideScrollBar = !view->hideScrollBar;
          said("background or scroll bar", view);
        }
        return;
      default:
        if (auto* button = pick<ui::Button>()) changeButton(*button);
        return;
    }
  }

  /// One of a button's faces, its caption's look, or its pressed look.
  void changeButton(ui::Button& button) {
    constexpr const char* kPaths[] = {"btn.png", "btn_over.png", "", "b_long_name_of_another_picture.png"};
    constexpr Color kColors[] = {{255, 0, 0}, {0, 0, 0}, {10, 200, 30}, {}};
    const unsigned what = bytes_.next() % 12, how = bytes_.next();
    display::Field<Color>* colors[] = {&button.defaultColor, &button.overColor, &button.strokeColor,
                                       &button.strokeOverColor, &button.overFillColor};
    switch (what) {
      case 0:
      case 1:
        (what == 0 ? button.default_ : button.over).path = kPaths[how % std::size(kPaths)];
        break;
      case 2:
      case 3:
        (what == 2 ? button.default_ : button.over).width = how & 4 ? Num() : Num(static_cast<float>(how % 200));
        break;
      case 4:
        button.over.edge = {4, 4, 4, 4};
        break;
      case 5:
        button.overScale = how & 1 ? Num() : Num(1.2F);
        break;
      case 6:
        button.isStroke = !button.isStroke;
        break;
      case 7:
        button.size = static_cast<float>(12 + how % 30);
        break;
      case 8:
        button.font = how & 1 ? "fonts/other.ttf" : "";
        break;
      case 9:
        button.strokeOffset = static_cast<float>(how % 5);
        break;
      default:
        *colors[how % std::size(colors)] = kColors[how / 8 % std::size(kColors)];
        break;
    }
    say("look " + std::to_string(what) + " (" + std::to_string(how) + ") of the button " + named(&button) +
        (button.isPressed() ? ", held" : ""));
  }

  void setPicture() {
    constexpr const char* kPaths[] = {"a.png",   "b_long_name_of_another_picture.png", "", "plate.png", "btn.png",
                                      "hole.png"};
    const char* path = bytes_.pick(kPaths);
    const unsigned which = bytes_.next() % 6;
    const unsigned how = bytes_.next();
    if (which == 0) {
      if (auto* image = pick<Image>()) image->path = path, say("path of " + named(image) + " = " + path);
    } else if (which == 1) {
      if (auto* plate = pick<ui::Sprite9Image>()) {
        const float side = static_cast<float>(how % 12);
        plate->edge = {side, side, side, side};
        say("edge of " + named(plate));
      }
    } else if (which == 2) {
      if (auto* button = pick<ui::Button>()) changeButton(*button);
    } else if (which == 3) {
      if (auto* box = pick<ui::CheckBox>())
        (how & 1 ? box->check : box->default_).path = path, say("face of " + named(box));
    } else if (which == 4) {
      if (auto* masked = pick<MaskedGroup>()) masked->mask = path, say("mask of " + named(masked) + " = " + path);
    } else if (auto* slider = pick<ui::Slider>()) {
      (how & 1 ? slider->circlePath : slider->progressPath) = path;
      say("slider's art of " + named(slider) + " = " + path);
    } else if (auto* bar = pick<ui::Progress>()) {
      bar->sDotPath = path;
      say("bar's dot of " + named(bar) + " = " + path);
    }
  }

  void setValue() {
    const unsigned which = bytes_.next() % 6;
    const float value = static_cast<float>(bytes_.next() % 120) / 100;
    if (which == 4) {
      if (auto* meter = pick<Meter>()) meter->level = value, say("level of the meter " + named(meter));
      return;
    }
    if (which == 5) {
      if (auto* glow = pick<Glow>()) glow->spread = value * 20, say("spread of the glow " + named(glow));
      return;
    }
    if (which == 0) {
      if (auto* box = pick<ui::CheckBox>()) box->isChecked = !box->isChecked, say("ticked " + named(box));
    } else if (which == 1) {
      if (auto* slider = pick<ui::Slider>()) slider->setValue(value), say("value of " + named(slider));
    } else if (which == 2) {
      if (auto* bar = pick<ui::Progress>()) bar->setValue(value * 100), say("value of " + named(bar));
    } else if (auto* bar = pick<ui::Progress>()) {
      bar->iBgWidth = Num(value * 300);
      say("background width of " + named(bar));
    }
  }

  /// Reorders, moves elsewhere, keeps aside and puts back, swaps trees.
  void moveChildren() {
    const unsigned how = bytes_.next() % 8;
    if (how == 6) return comeBack();
    if (how == 7) return showElsewhereForAFrame();
    Object* element = pick<Object>();
    if (!element || !element->parent()) return;
    if (how == 5) return moveAway(*element);
    if (how == 0) {  // to the front of its parent
      Group& parent = *element->parent();
      const std::string tag(element->tag());
      parent.insertWithTag(tag, element->detach());
      say("put in front " + named(element));
    } else if (how == 1) {  // into another group
      Group* into = pick<Group>();
      if (!into || into->isWithin(*element)) return;
      const std::string tag(element->tag());
      say("moved " + named(element) + " into " + named(into));
      into->insertWithTag(tag, element->detach());
    } else if (how == 2 && aside_.size() < 4) {
      say("kept aside " + named(element));
      aside_.push_back(element->detach());
    } else if (how == 3 && !aside_.empty()) {
      Group* into = pick<Group>();
      if (!into) return;
      const std::size_t which = bytes_.next() % aside_.size();
      Owned back = std::move(aside_[which]);
      aside_.erase(aside_.begin() + static_cast<std::ptrdiff_t>(which));
      const std::string tag(back->tag());
      Object& put = into->insertWithTag(tag, std::move(back));
      say("put back " + named(&put));
    } else {  // two layers swapped
      auto layers = stage_->root().children();
      if (layers.size() < 2) return;
      Object& first = *layers[bytes_.next() % layers.size()];
      const std::string tag(first.tag());
      say("layer to the front " + named(&first));
      stage_->root().insertWithTag(tag, first.detach());
    }
  }

  /// Moves an element to the other stage, from which it may later come back to where it was.
  void moveAway(Object& element) {
    if (element.parent() == &stage_->root() && stage_->root().children().size() < 2) return;
    if (!other_) other_ = std::make_unique<Stage>(stage_->size());
    say("moved " + named(&element) + " to the other stage");
    away_.push_back({element.parent(), &element});
    const std::string tag(element.tag());
    other_->root().insertWithTag(tag, element.detach());
  }

  /// The front child of a group is shown on the other stage for a frame, and comes back to its place, before this
  /// stage's next frame.
  void showElsewhereForAFrame() {
    Group* picked = pick<Group>();
    if (!picked || picked->children().empty() || depth_ > 0) return;
    if (picked == &stage_->root() && picked->children().size() < 2) return;
    if (!other_) other_ = std::make_unique<Stage>(stage_->size());
    say("shown on the other stage for a frame: " + named(picked->children().back().get()));
    if (frameChanges::showElsewhereForAFrame(*stage_, *other_, *picked) == CameBack::toTheRoot) {
      say("its group gone from this stage, it came back to the root");
    }
  }

  /// The element last moved to the other stage goes back to its group, if that is still on this stage.
  void comeBack() {
    while (!away_.empty() && !(away_.back().element && away_.back().element->isWithin(other_->root()))) {
      away_.pop_back();
    }
    if (away_.empty()) return;
    const Away back = away_.back();
    away_.pop_back();
    Group* into =
        back.from && back.from->isWithin(stage_->root()) ? static_cast<Group*>(back.from.get()) : &stage_->root();
    const std::string tag(back.element->tag());
    Object& put = into->insertWithTag(tag, back.element->detach());
    say("came back from the other stage: " + named(&put));
  }

  void insertOrRemove() {
    const unsigned how = bytes_.next() % 6;
    if (how < 2) {
      Object* element = pick<Object>();
      if (!element || !element->parent() || element->parent() == &stage_->root()) return;
      say("removed " + named(element));
      element->removeSelf();
      return;
    }
    if (how == 2) {
      Group* group = pick<Group>();
      if (!group || group == &stage_->root() || dynamic_cast<ui::List*>(group)) return;
      say("removed the children of " + named(group));
      group->removeChildren();
      return;
    }
    Group* into = pick<Group>();
    if (!into) return;
    const unsigned kind = bytes_.next() % 5;
    Owned made = kind == 0   ? cUI::newRect({.width = 30, .height = 20, .fillColor = {90, 90, 0}})
                 : kind == 1 ? cUI::newImage("new.png")
                 : kind == 2 ? cUI::newText({.text = "new"})
                 : kind == 3 ? cUI::newButton({.default_ = "btn.png", .text = "new"})
                             : cUI::newGroup();
    Object& put = into->insertWithTag("new", std::move(made));
    put.x = bytes_.pick(kPlaces) / 4;
    say("inserted " + named(&put));
  }

  void scroll() {
    auto* view = pick<ScrollView>();
    if (!view) return;
    const unsigned how = bytes_.next() % 6;
    const Axis axis = bytes_.next() % 3 == 0 ? kX : kY;
    if (how >= 4) {
      // A padding, or a padding and the offset moved by the same, as a controller that makes room above the content
      // keeps what shows where it was.
      const bool isFirst = bytes_.next() % 2 == 0;
      Field<float>& padding = axis == kX ? (isFirst ? view->leftPadding : view->rightPadding)
                                         : (isFirst ? view->topPadding : view->bottomPadding);
      const float before = padding;
      padding = static_cast<float>(nudged(bytes_.pick(kPaddings), 0.5));
      if (how == 5) view->scrollTo(axis, view->scrollOffset(axis) + (padding - before));
      say(std::string(axis == kX ? (isFirst ? "left" : "right") : (isFirst ? "top" : "bottom")) + " padding of " +
          named(view) + " = " + std::to_string(padding) + (how == 5 ? ", the offset moved by the same" : ""));
      return;
    }
    // Far, often past the end, where the range takes it back; or near where it stands, by whole pixels, fractions,
    // or less than a float's step, as a finger's let-go leaves it.
    constexpr double kNear[] = {3, 0.25, 1e-3, 1e-5};
    const double offset = bytes_.next() % 2 == 0 ? nudged(static_cast<double>(bytes_.next()) * 8, 1)
                                                 : nudged(view->scrollOffset(axis), bytes_.pick(kNear));
    if (how == 0) {
      view->scrollTo(axis, offset);
      say("scrolled " + named(view) + " to " + std::to_string(offset));
    } else if (how == 1) {
      view->drag({axis == kX ? -20.0F : 0.0F, axis == kY ? -20.0F : 0.0F});
      if (bytes_.next() % 2) view->letGo();
      say("dragged " + named(view));
    } else if (how == 3) {
      // Held: the frames after it learn the finger's speed, and the view is flung when a drag lets go.
      const float by = static_cast<float>(bytes_.next() % 200) - 100;
      view->drag({axis == kX ? by : 0.0F, axis == kY ? by : 0.0F});
      say("dragged " + named(view) + " by " + std::to_string(by) + ", held");
    } else if (depth_ == 0) {
      const Vec point = toStage(*view)(view->box().centre());
      stage_->wheel(point, axis, static_cast<float>(offset) - 1000);
      say("wheel at " + named(view));
    }
    // And, half the time, a text inside it written in the same frame, as a countdown in a view that a finger moves.
    if (bytes_.next() % 2 == 0) {
      const std::vector<ui::Label*> inside = elementsBelow<ui::Label>(*view);
      if (!inside.empty()) {
        ui::Label& label = *inside[bytes_.word() % inside.size()];
        const std::string left =
            "倒计时：0" + std::to_string(bytes_.next() % 10) + ":" + std::to_string(10 + frames_ % 50);
        label.setText(left);
        say("text of " + named(&label) + " = " + left + ", in the view scrolled");
      }
    }
  }

  /// A finger comes down on an element, moves, lifts or is taken away.
  void touch() {
    const unsigned how = bytes_.next() % 4;
    if (how == 0 || !isHeld_) {
      // Controls and masks more often than their share: a button held shows its pressed face, tint, scale and colours;
      // a mask touched reads its pixels, which turns one that can't be read into a stand-in.
      const unsigned kind = bytes_.next() % 6;
      Object* element = kind == 0   ? static_cast<Object*>(pick<ui::Button>())
                        : kind == 1 ? static_cast<Object*>(pick<ui::CheckBox>())
                        : kind == 2 ? static_cast<Object*>(pick<ui::Slider>())
                        : kind == 3 ? static_cast<Object*>(pick<MaskedGroup>())
                                    : pick<Object>();
      if (!element) return;
      finger_ = toStage(*element)(element->box().centre());
      if (!std::isfinite(finger_.x) || !std::isfinite(finger_.y)) finger_ = {375, 600};
      say("finger down on " + named(element));
      isHeld_ = true;
      held_ = dynamic_cast<ui::Button*>(element);
      stage_->touch(Touch::began, finger_);
      // As a controller's press handler may, the button held changes its look.
      if (held_ && bytes_.next() % 2 == 0) changeButton(static_cast<ui::Button&>(*held_.get()));
    } else if (how == 1 && held_ && bytes_.next() % 2 == 0) {
      // A frame or more after the press, as a controller's animation of what is held may.
      changeButton(static_cast<ui::Button&>(*held_.get()));
    } else if (how == 1) {
      finger_ = finger_ + Vec{static_cast<float>(bytes_.next() % 61) - 30, static_cast<float>(bytes_.next() % 81) - 40};
      say("finger moved");
      stage_->touch(Touch::moved, finger_);
    } else {
      isHeld_ = false;
      held_ = nullptr;
      say(how == 2 ? "finger lifted" : "finger taken away");
      stage_->touch(how == 2 ? Touch::ended : Touch::cancelled, finger_);
    }
  }

  /// A tap's handler that makes changes of its own.
  void setHandler() {
    Object* element = pick<Object>();
    if (!element) return;
    say("handler on " + named(element));
    element->onTap = [this] { inside("a handler", 100); };
  }

  void setRows() {
    auto* list = pick<ui::List>();
    if (!list) return;
    constexpr std::size_t kCounts[] = {0, 1, 3, 12, 40, 6, 27};
    const unsigned how = bytes_.next();
    const std::size_t count = bytes_.pick(kCounts);
    if (how & 1) {
      list->setRowCount(count);
      say("rows asked again of " + named(list) + ": " + std::to_string(count));
    } else if (how & 4) {
      const std::pair<std::string_view, std::string_view> made = bytes_.pick(kRows);
      list->setRows({count, [made](std::size_t /*index*/) { return catalog::create(made.first, made.second); }});
      say("rows set on " + named(list) + ": " + std::to_string(count) + " of " + std::string(made.second));
    } else {
      list->setRows(rows(count, (how & 2) != 0));
      say("rows set on " + named(list) + ": " + std::to_string(count) +
          (how & 2 ? ", by a filler that changes more" : ""));
    }
  }

  void typeOrFocus() {
    auto* field = pick<ui::InputField>();
    if (!field) return;
    const unsigned how = bytes_.next() % 4;
    if (how == 0) {
      say("focus on " + named(field) + (stage_->focusOn(*field) ? "" : ", refused"));
    } else if (how == 1) {
      say("unfocused");
      stage_->unfocus();
    } else if (TypingTarget* typing = stage_->focus()) {
      if (how == 2) {
        typing->type("ab");
        say("typed");
      } else {
        typing->press(Key::backspace);
        say("backspace");
      }
    }
  }

  void resizeOrArt() {
    const unsigned how = bytes_.next() % 4;
    if (how == 0) {
      const Vec size = bytes_.pick(kShapes);
      stage_->resize(size);
      say("stage resized to " + std::to_string(size.x) + "x" + std::to_string(size.y));
    } else if (how == 1) {
      art_.reset();
      say("art dropped");
    } else {
      art_.reset();
      art_.emplace(how == 3 ? ++artVariant_ : artVariant_);
      say("art loaded, variant " + std::to_string(artVariant_));
    }
  }

  /// Quiets the log while it lives: what the changes make the elements say is not the attack's.
  class Quiet {
   public:
    Quiet() : before_(setLogSink([](std::string_view) {})) {}
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
    ~Quiet() { setLogSink(before_); }

   private:
    LogSink before_;
  };

  Quiet quiet_;
  Bytes& bytes_;
  std::size_t mostSteps_, mostBuilt_;
  unsigned artVariant_ = 0;
  std::optional<Art> art_;  // outlives the stage
  std::unique_ptr<Stage> stage_;
  /// Where trees go now and then, and come back from.
  std::unique_ptr<Stage> other_;
  struct Away {
    WeakRef from, element;
  };
  std::vector<Away> away_;
  std::vector<Owned> aside_;
  WeakRef own_, ownList_;
  /// The element whose fields were written last by hand.
  WeakRef placed_;
  /// A write by hand: of one of placeByHand's fields, or of a text, from kTextWritten on (writeText).
  struct Written {
    WeakRef element;
    unsigned what;
  };
  static constexpr unsigned kTextWritten = 100;
  static constexpr std::size_t kMostNoted = 400;
  /// The writes by hand since the last frame, and those before it, which a step writes again.
  std::vector<Written> sinceFrame_, lastWritten_;
  std::vector<std::size_t> stepStarts_;
  /// The button that the finger came down on last, which changes to buttons favour: one held shows its pressed look.
  WeakRef held_;
  std::vector<std::string> log_;
  std::size_t steps_ = 0, frames_ = 0, built_ = 0, changesInside_ = 0;
  int depth_ = 0;
  Vec finger_;
  bool isHeld_ = false;
};

/// A run that found a frame unlike a fresh drawing.
struct Found {
  std::string difference, history;
  std::size_t steps = 0;
  /// The bytes it took, and where each step began in them.
  std::vector<unsigned char> bytes;
  std::vector<std::size_t> stepStarts;
};

/// Runs the bytes, as a fuzzer's input; what it found, if anything.
inline std::optional<Found> attackWith(std::vector<unsigned char> bytes, std::size_t mostSteps, std::size_t mostBuilt) {
  Replay replay(bytes);
  Attack attack(replay, mostSteps, mostBuilt);
  std::string found = attack.run();
  if (found.empty()) return std::nullopt;
  bytes.resize(std::min(bytes.size(), replay.taken()));
  return Found{std::move(found), attack.history(), attack.steps(), std::move(bytes), attack.stepStarts()};
}

/// The run cut down to the fewest steps that still find a frame unlike a fresh drawing: runs of steps taken out, as
/// long as half of them, then shorter, till no one step can go or `seconds` have passed.
inline Found shrunk(Found found, std::size_t mostSteps, std::size_t mostBuilt, double seconds = 60) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::size_t length = std::max<std::size_t>(1, found.stepStarts.size() / 2);
  while (std::chrono::steady_clock::now() < end) {
    bool isCut = false;
    for (std::size_t first = 0; first + length <= found.stepStarts.size();) {
      if (std::chrono::steady_clock::now() >= end) return found;
      const std::size_t from = found.stepStarts[first];
      const std::size_t to =
          first + length < found.stepStarts.size() ? found.stepStarts[first + length] : found.bytes.size();
      std::vector<unsigned char> bytes(found.bytes.begin(), found.bytes.begin() + static_cast<std::ptrdiff_t>(from));
      bytes.insert(bytes.end(), found.bytes.begin() + static_cast<std::ptrdiff_t>(to), found.bytes.end());
      if (std::optional<Found> smaller = attackWith(std::move(bytes), mostSteps, mostBuilt);
          smaller && smaller->bytes.size() < found.bytes.size()) {
        found = std::move(*smaller);
        isCut = true;
      } else {
        first += length;
      }
    }
    if (!isCut && length == 1) break;
    if (!isCut) length /= 2;
    length = std::max<std::size_t>(1, std::min(length, found.stepStarts.size() / 2));
  }
  return found;
}

}  // namespace support::frameChanges
