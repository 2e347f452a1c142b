// Every factory says where its controller puts it; the rule puts it there, a piece where its holder stands; and placed
// so, what is visible of it lies on the screen.
//
// FABS_PLACES=WORDS keeps the sweep to the factories whose "module factory" holds WORDS, as in
//   FABS_PLACES=active.OvuFloorView build/tests/fabs_tests --gtest_filter='Placement.*'
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <vector>

#include "catalog/catalog.hpp"
#include "cli/exhibit.hpp"
#include "display/hitTest.hpp"
#include "display/image.hpp"
#include "display/log.hpp"
#include "display/lookupError.hpp"
#include "display/rect.hpp"
#include "display/resources.hpp"
#include "display/scrollView.hpp"
#include "display/shownForSure.hpp"
#include "display/stage.hpp"
#include "display/textLayout.hpp"
#include "sdl/assets.hpp"
#include "sdl/imageFile.hpp"
#include "support/trees.hpp"
#include "ui/bmText.hpp"
#include "ui/button.hpp"
#include "ui/cUI.hpp"
#include "ui/checkBox.hpp"
#include "ui/label.hpp"
#include "ui/layout.hpp"
#include "ui/list.hpp"
#include "ui/module.hpp"
#include "ui/placement.hpp"
#include "ui/prefabRoot.hpp"
#include "ui/progress.hpp"
#include "ui/slider.hpp"

namespace ui {
/// So that a test that fails says where a tree stands.
void PrintTo(const Stand& stand, std::ostream* out) {
  *out << "(" << stand.x << ", " << stand.y << ") scaled " << stand.xScale << " by " << stand.yScale << ", turned "
       << stand.rotation;
}
}  // namespace ui

namespace {

using display::Box;
using display::Object;
using display::Transform;
using display::Vec;
using ui::Placement;

/// How many times the trial's popup with slots has been built, on any thread.
std::atomic<int> slotPopupsBuilt = 0;

/// How far past an edge of the screen something may stand: a rounded coordinate, a glyph's side bearing.
constexpr float kSlack = 4;
constexpr float kHeights[] = {1334, 1624};
/// The largest screen that the modules lay out for: a backdrop of its size stands for the screen on any phone.
constexpr Vec kLargestScreen{750, 1624};

std::string nameOf(const Placement& where) {
  std::ostringstream name;
  switch (where.kind) {
    case Placement::kUnsaid:
      name << "nothing";
      break;
    case Placement::kScreen:
      name << "screen";
      break;
    case Placement::kPopup:
      name << "popup";
      break;
    case Placement::kCentred:
      name << "centred";
      break;
    case Placement::kRow:
      name << "row";
      break;
    case Placement::kTopLeft:
      name << "topLeft";
      break;
    case Placement::kBottomLeft:
      name << "bottomLeft";
      break;
    case Placement::kAt:
      name << (where.fromBottom ? "atBottom(" : "at(") << where.x << ", " << where.y << ")";
      if (where.isPointAboutMiddle) name << ".aboutMiddle()";
      break;
    case Placement::kIn:
      name << "in(\"" << where.holderModule << "\", \"" << where.holderFactory << "\", \"" << where.holderPath << "\")";
      if (where.inScrollView == Placement::kAtPoint) name << ".at(" << where.x << ", " << where.y << ")";
      if (where.isPointAboutMiddle) name << ".aboutMiddle()";
      if (where.isPointKeptFromBottom) name << ".keptFromBottom()";
      if (where.inScrollView == Placement::kOnCentreLine) name << ".onCentreLine()";
      break;
  }
  if (where.isBoxed) {
    name << ".box(" << where.boxWidth << ", " << where.boxHeight << ", " << where.boxOriginX << ", " << where.boxOriginY
         << ")";
  }
  if (where.isOriginStated) name << ".origin(" << where.boxOriginX << ", " << where.boxOriginY << ")";
  if (where.isCentredOnOrigin[0] || where.isCentredOnOrigin[1]) {
    name << ".centredOnOrigin(" << (!where.isCentredOnOrigin[1] ? "x" : !where.isCentredOnOrigin[0] ? "y" : "") << ")";
  }
  if (where.largerBecause) {
    name << ".larger(" << ui::writtenEdges(where.largerPast) << ", \"" << where.largerBecause << "\")";
  }
  if (where.offCentreBecause) {
    name << ".offCentre(" << ui::writtenEdges(where.offCentreTowards) << ", \"" << where.offCentreBecause << "\")";
  }
  return name.str();
}

bool isFiltered(const catalog::Entry& entry) {
  const char* words = std::getenv("FABS_PLACES");
  return words && (std::string(entry.module) + " " + std::string(entry.factory)).find(words) == std::string::npos;
}

/// Whether an element's size comes from its art where a side was not given: without the art, its size is a guess, and
/// only its anchor point is sure. A text counts by what it draws, a placeholder as its words.
bool sizeIsAGuess(const Object& element) {
  return dynamic_cast<const display::Image*>(&element) || dynamic_cast<const ui::BMText*>(&element) ||
         dynamic_cast<const ui::Button*>(&element) || dynamic_cast<const ui::CheckBox*>(&element) ||
         dynamic_cast<const ui::Progress*>(&element) || dynamic_cast<const ui::Slider*>(&element);
}

/// Where an element shows anything, in its own coordinates: a text whose width was given sets its letters within it,
/// as far as its widest line reaches.
Box inkedPartOf(const Object& element) {
  Box box = element.bounds();
  const auto* label = dynamic_cast<const ui::Label*>(&element);
  if (!label || !element.givenWidth().isGiven()) return box;
  float widest = label->layout()->widestLine();
  if (widest >= box.width()) return box;
  box.left += label->align * (box.width() - widest);
  box.right = box.left + widest;
  return box;
}

/// What is visible of a tree on the stage, element by element: only present elements below present groups, not all
/// but clear, each through its ancestors' transforms and scroll origins and cut to their clips.
struct Sight {
  Vec screen;
  /// The element lying furthest out towards each edge, left, top, right and bottom, and how far past it it lies
  /// (less than 0 if within).
  float past[4] = {kNothing, kNothing, kNothing, kNothing};
  std::string whatIsPast[4];
  /// How far past each edge something surely lies, a backdrop wider or taller than the screen included; and how far a
  /// stand-in whose size comes from its art alone could reach, grown from its anchor point as far as its art may be.
  float passes[4] = {kNothing, kNothing, kNothing, kNothing};
  float couldReach[4] = {kNothing, kNothing, kNothing, kNothing};
  static constexpr float kNothing = std::numeric_limits<float>::lowest();
  /// Looks about the tree's origin rather than at a screen: `past` is then how far it reaches left of, above, right
  /// of and below the origin.
  bool isAbout = false;
  /// Counts an empty group, a slot that the controller fills (a title, a figure, a background), as its point.
  bool seesSlots = false;
  /// Counts a text that still shows the placeholder at its anchor point, as a list measures its rows: the controller's
  /// words, whose length is unknown, take its place.
  bool placeholdersAtAnchor = false;
  /// Counts every text at its anchor point, as a list measures its rows across: words that a controller writes.
  bool textsAtAnchor = false;
  /// Counts a placeholder's line as drawn, its words alone at the anchor: whatever the controller writes, it writes a
  /// line of that height.
  bool placeholderLinesAsDrawn = false;
  /// The largest backdrop that counts as the screen, however far it runs past the edges: for a tree larger than the
  /// screen, one of the largest screen's size, so that its reason names the edges that anything larger passes.
  Vec backdropsUpTo{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  bool showsAnything = false, showsOnScreen = false;
  /// If given, how far each visible element reaches below the screen's bottom edge (less than 0 if above it), by its
  /// path of tags, cut to its clips.
  std::map<std::string, float>* belowByPath = nullptr;
  /// Counts what the controller may show as well: hidden elements, and those that fade in from clear.
  bool seesHidden = false;
  /// Counts a touch area, a rectangle all but clear under groups that show, as a place that a player meets: wholly, or,
  /// with `touchAreasOnlyShow`, only in whether the tree shows anything and shows it on the screen.
  bool seesTouchAreas = false, touchAreasOnlyShow = false;

  void look(const Object& element, const Transform& toStage, std::optional<Box> clip, const std::string& path,
            float opacity = 1) {
    if (!element.isPresent() && !seesHidden) return;
    Transform own = toStage * element.transform();
    const float above = opacity;
    if (!seesHidden) opacity *= element.alpha;
    if (const display::Group* group = element.asGroup()) {
      // A scroll view shows its own box: a shade, or the outline of a view yet to be filled.
      if (dynamic_cast<const display::ScrollView*>(group)) see(own(group->box()), clip, path);
      if (std::optional<Box> cut = group->clipBox()) {
        Box inStage = own(*cut);
        clip = clip ? clip->cutTo(inStage) : inStage;
        if (clip->isEmpty()) return;
      }
      if (seesSlots && group->children().empty() && !dynamic_cast<const display::ScrollView*>(group)) {
        Vec point = own(Vec{});
        see({point.x, point.y, point.x, point.y}, clip, path);
        return;
      }
      Transform inner = own * Transform::shift(group->childOrigin());
      for (const auto& child : group->children()) {
        look(*child, inner, clip, path.empty() ? std::string(child->tag()) : path + "/" + std::string(child->tag()),
             opacity);
      }
      return;
    }
    if (const auto* rect = dynamic_cast<const display::Rect*>(&element); rect && !rect->strokeColor->isGiven) {
      opacity *= rect->fillColor->a / 255.0F;
    }
    // A touch plate, all but clear, shows nothing, though a player meets it where a touch area counts.
    constexpr float kFaint = 8.0F / 255;
    const bool isTouchArea = opacity < kFaint && (seesTouchAreas || touchAreasOnlyShow) && above >= kFaint &&
                             dynamic_cast<const display::Rect*>(&element);
    if (opacity < kFaint && !isTouchArea) return;
    if (isTouchArea && !seesTouchAreas) {
      seeWhetherShown(own(element.bounds()), clip);
      return;
    }
    Box box = own(inkedPartOf(element));
    const auto* label = dynamic_cast<const ui::Label*>(&element);
    bool isPlaceholder = label && ((placeholdersAtAnchor && label->text() == ui::kPlaceholder) || textsAtAnchor);
    if ((sizeIsAGuess(element) || isPlaceholder) &&
        !(element.givenWidth().isGiven() && element.givenHeight().isGiven())) {
      Vec anchor = own(Vec{});
      if (!own.isUpright() || !element.givenWidth().isGiven()) box.left = box.right = anchor.x;
      const bool lineIsSure = isPlaceholder && placeholderLinesAsDrawn && own.isUpright();
      if ((!own.isUpright() || !element.givenHeight().isGiven()) && !lineIsSure) box.top = box.bottom = anchor.y;
      if (!isAbout) mayReach(element, own, clip);
    } else if (box.isEmpty()) {
      // What draws nothing yet, a text that the controller writes, still has its place.
      if (!seesSlots) return;
      Vec anchor = own(Vec{});
      box = {anchor.x, anchor.y, anchor.x, anchor.y};
    }
    see(box, clip, path);
  }

  /// Counts how far a stand-in of unknown size could reach: a side not given grows from its anchor as far as art may.
  void mayReach(const Object& element, const Transform& own, const std::optional<Box>& clip) {
    constexpr float kAnyArt = 1e5F;
    Box local = element.box();
    if (!element.givenWidth().isGiven()) local.left = -element.anchorX * kAnyArt, local.right = local.left + kAnyArt;
    if (!element.givenHeight().isGiven()) local.top = -element.anchorY * kAnyArt, local.bottom = local.top + kAnyArt;
    Box box = own(local);
    if (clip) {
      box = {std::max(box.left, clip->left), std::max(box.top, clip->top), std::min(box.right, clip->right),
             std::min(box.bottom, clip->bottom)};
    }
    if (box.left > box.right || box.top > box.bottom) return;
    float beyond[4] = {-box.left, -box.top, box.right - screen.x, box.bottom - screen.y};
    for (int edge = 0; edge < 4; ++edge) couldReach[edge] = std::max(couldReach[edge], beyond[edge]);
  }

  /// Counts whether `box`, in the stage's coordinates, shows through `clip`, and on the screen, and nothing else.
  void seeWhetherShown(Box box, const std::optional<Box>& clip) {
    if (clip) box = box.cutTo(*clip);
    if (box.left > box.right || box.top > box.bottom) return;
    showsAnything = true;
    showsOnScreen = showsOnScreen || (box.left < screen.x && box.right > 0 && box.top < screen.y && box.bottom > 0);
  }

  /// Counts what of `box`, in the stage's coordinates, shows through `clip`.
  void see(Box box, const std::optional<Box>& clip, const std::string& path) {
    if (clip) {
      box = {std::max(box.left, clip->left), std::max(box.top, clip->top), std::min(box.right, clip->right),
             std::min(box.bottom, clip->bottom)};
      if (box.left > box.right || box.top > box.bottom) return;
    }
    showsAnything = true;
    if (belowByPath) {
      auto [reach, isNew] = belowByPath->try_emplace(path, box.bottom - screen.y);
      if (!isNew) reach->second = std::max(reach->second, box.bottom - screen.y);
    }
    if (!isAbout) {
      // A stand-in known only by its anchor point shows where that point lies on the screen, its edges included: a
      // close button anchored at its right edge on the screen's right edge lies all on the screen.
      auto within = [](float low, float high, float side) {
        return low == high ? low >= 0 && low <= side : low < side && high > 0;
      };
      showsOnScreen = showsOnScreen || (within(box.left, box.right, screen.x) && within(box.top, box.bottom, screen.y));
      float surely[4] = {-box.left, -box.top, box.right - screen.x, box.bottom - screen.y};
      for (int edge = 0; edge < 4; ++edge) passes[edge] = std::max(passes[edge], surely[edge]);
      // A backdrop wider or taller than the screen shows as the screen, up to the size of `backdropsUpTo`.
      if (box.left <= 0 && box.right >= screen.x && box.width() <= backdropsUpTo.x) box.left = 0, box.right = screen.x;
      if (box.top <= 0 && box.bottom >= screen.y && box.height() <= backdropsUpTo.y) box.top = 0, box.bottom = screen.y;
    }
    float beyond[4] = {-box.left, -box.top, box.right - screen.x, box.bottom - screen.y};
    for (int edge = 0; edge < 4; ++edge) {
      if (beyond[edge] > past[edge]) past[edge] = beyond[edge], whatIsPast[edge] = path;
    }
  }

  /// For a tree that is shown with its box centred: the box of its stand-ins is a guess, so what is sure of it need
  /// only fit the screen, wherever the guess put it.
  void centre() {
    if (past[0] == kNothing) return;
    Box seen{-past[0], -past[1], screen.x + past[2], screen.y + past[3]};
    Vec shift = screen * 0.5F - seen.centre();
    past[0] -= shift.x, past[1] -= shift.y, past[2] += shift.x, past[3] += shift.y;
  }

  /// "375 past the left (gPanel/imgBg), 120 past the bottom (_btnOk)", or nothing if it all lies on the screen or
  /// past the edges `allowed` only.
  std::string faults(unsigned allowed = 0) const {
    constexpr const char* kEdges[] = {"left", "top", "right", "bottom"};
    std::ostringstream out;
    for (int edge = 0; edge < 4; ++edge) {
      if (past[edge] <= kSlack || (allowed & (1U << edge))) continue;
      out << (out.tellp() > 0 ? ", " : "") << std::lround(past[edge]) << " past the " << kEdges[edge] << " ("
          << whatIsPast[edge] << ")";
    }
    return out.str();
  }

  /// "the top, the bottom": the edges of `named` that nothing of the tree passes, nor could pass, or nothing.
  std::string unpassed(unsigned named) const {
    constexpr const char* kEdges[] = {"left", "top", "right", "bottom"};
    std::string out;
    for (int edge = 0; edge < 4; ++edge) {
      if (!(named & (1U << edge)) || passes[edge] > kSlack || couldReach[edge] > kSlack) continue;
      out.append(out.empty() ? "the " : ", the ").append(kEdges[edge]);
    }
    return out;
  }

  /// "the top, the bottom": the edges of `among` that what surely shows of the tree passes, a backdrop that counts as
  /// the screen apart, or nothing.
  std::string surelyPassed(unsigned among) const {
    constexpr const char* kEdges[] = {"left", "top", "right", "bottom"};
    std::string out;
    for (int edge = 0; edge < 4; ++edge) {
      if (!(among & (1U << edge)) || past[edge] <= kSlack) continue;
      out.append(out.empty() ? "the " : ", the ").append(kEdges[edge]);
    }
    return out;
  }
};

TEST(Placement, EveryFactoryDeclaresOne) {
  std::string unsaid;
  std::size_t count = 0;
  for (const catalog::Entry& entry : catalog::all()) {
    if (ui::placementOf(entry.module, entry.create).kind != Placement::kUnsaid) continue;
    ++count;
    unsaid.append("  ").append(entry.module).append(" ").append(entry.factory).append("\n");
  }
  EXPECT_EQ(count, 0U) << "These factories' modules don't say where their controller puts them: add a FABS_PLACE "
                          "beside the module's table for each.\n"
                       << unsaid;
}

/// What is wrong with a tree's picture by its kind, or nothing: seen about its origin, what it draws lies on the
/// side that the kind names (a popup about its origin, or, where its module says why with `.offCentre`, wholly
/// towards the sides of its origin that it names); placed as declared, it shows on the screen if it shows anything at
/// all (but for a piece whose holder waits wholly past the edges that it names), and lies within the screen, or past
/// the edges only that a larger tree names; and each edge that it names on a screen of this height is passed, by what
/// surely shows, or could be, by a stand-in that its art may make large enough. The words of a reason count for
/// nothing.
std::string faultsOf(const Object& tree, const Placement& where, Vec screen, bool placeholdersAtAnchor = false) {
  std::string faults;
  auto add = [&](const std::string& fault) { faults.append(faults.empty() ? "" : "; ").append(fault); };

  Sight about{{0, 0}};
  about.isAbout = true;
  // What a popup shows about its origin includes the slots that its controller fills.
  about.seesSlots = where.kind == Placement::kPopup;
  for (const auto& child : tree.asGroup()->children()) {
    about.look(*child, Transform{}, std::nullopt, std::string(child->tag()));
  }
  if (about.showsAnything) {
    auto reach = [&](int edge) { return std::lround(about.past[edge]); };
    auto beyond = [&](int edge, const char* side) {
      add("draws " + std::to_string(reach(edge)) + " " + side + " its origin (" + about.whatIsPast[edge] + ")");
    };
    if (where.kind == Placement::kTopLeft) {
      if (about.past[0] > kSlack) beyond(0, "left of");
      if (about.past[1] > kSlack) beyond(1, "above");
    }
    if (where.kind == Placement::kBottomLeft && about.past[3] > kSlack) beyond(3, "below");
    // A popup stands with its origin at the screen's middle whatever it draws to one side. One that draws wholly to
    // one side, as a row drawn from its corner would, says why, so that a row declared a popup by mistake is caught;
    // and its reason holds unless what it draws reaches well past its origin on every side.
    bool aside =
        about.past[0] < -kSlack || about.past[1] < -kSlack || about.past[2] < -kSlack || about.past[3] < -kSlack;
    std::string span = "from (" + std::to_string(-reach(0)) + ", " + std::to_string(-reach(1)) + ") to (" +
                       std::to_string(reach(2)) + ", " + std::to_string(reach(3)) + ")";
    if (where.kind == Placement::kPopup && aside && !where.offCentreBecause) {
      add("lies to one side of its origin, " + span + ", and doesn't say why with .offCentre(sides, \"why\")");
    }
    // Lying towards a side, it draws nothing past its origin on the side across from it.
    constexpr const char* kSides[] = {"left", "top", "right", "bottom"};
    const unsigned towards = where.offCentreTowards.onAny();
    if (where.kind == Placement::kPopup && where.offCentreBecause && towards == 0) {
      add("says that it draws to one side of its origin, naming no side");
    }
    for (int side = 0; side < 4 && where.kind == Placement::kPopup && where.offCentreBecause; ++side) {
      const int across = (side + 2) % 4;
      if ((towards & (1U << side)) && about.past[across] > kSlack) {
        add("says that it lies towards the " + std::string(kSides[side]) + " of its origin, yet draws " +
            std::to_string(reach(across)) + " past it on the " + kSides[across] + " (" + about.whatIsPast[across] +
            "), " + span);
      }
    }
  }

  Sight sight{screen};
  if (where.largerBecause) sight.backdropsUpTo = kLargestScreen + Vec{2 * kSlack, 2 * kSlack};
  sight.placeholdersAtAnchor = placeholdersAtAnchor;
  // A touch area is a place that a player meets, as what draws is: a piece whose only part is a touch area shows, and
  // one whose touch area lies past an edge passes it.
  sight.seesTouchAreas = true;
  sight.look(tree, tree.parent()->transform(), std::nullopt, "");
  // A piece whose holder waits off the screen (a drawer that slides in) shows nothing there, and says so: all that it
  // shows lies past the edges that its reason names.
  const bool waitsOff =
      where.kind == Placement::kIn && where.largerBecause && sight.faults(where.largerPast.onAny()).empty();
  if (sight.showsAnything && !sight.showsOnScreen && !waitsOff) add("blank: nothing of it shows on the screen");
  if (!where.largerBecause) {
    if (where.kind == Placement::kRow || where.kind == Placement::kTopLeft) sight.centre();
    if (std::string past = sight.faults(); !past.empty()) add(past);
    return faults;
  }
  const unsigned edges = where.largerPast.onAny();
  if (edges == 0) add("it names no edge that it passes");
  if (std::string past = sight.faults(edges); !past.empty()) add(past + ", which it doesn't name");
  if (std::string unpassed = sight.unpassed(where.largerPast.on(screen.y)); !unpassed.empty()) {
    add("it names " + unpassed + " on this screen, which it doesn't pass");
  }
  // An edge named on the other height of screen only is passed on that one alone.
  if (std::string passed = sight.surelyPassed(edges & ~where.largerPast.on(screen.y)); !passed.empty()) {
    add("it passes " + passed + " on this screen too, which it names on the other height of screen only");
  }
  return faults;
}

/// Where a row is seen: placed as its module declares (Placement.EveryPictureLiesAsItsKindSays), or as the first row of
/// its list filled with its like (Placement.APieceIntoAListShowsWithinTheList).
enum class Seen { placed, inItsList };

/// Rows whose words still show past their list, until their modules state the boxes that their designs imply, and
/// what shows past. Meanwhile each is held, where it is seen so, with its words at their anchor points, as the list
/// counts them across; a row that shows within its list as drawn there is named, so that it leaves the table.
struct AwaitingItsBox {
  std::string_view row;
  Seen seen;
  std::string_view past;
};
constexpr std::array<AwaitingItsBox, 0> kRowsAwaitingTheirBox{};

/// First rows whose design draws a part past their list, where the list cuts it: "module factory" and why. A row that
/// shows within its list is named, so that it leaves the table.
struct PastByDesign {
  std::string_view row;
  std::string_view why;
};
constexpr PastByDesign kRowsPastTheirListByDesign[] = {
    {"assets.fabs.active.QNWulinBattleView.QNWulinBattleFabs2 createBoostDetailItem",
     "a detail row 656 wide from the 2 of the left padding of a 654-wide list, its corner tag 1.6 past its corner"},
    {"assets.fabs.active.chargeBuildingView.chargeBuildingViewFabs createFloorItem",
     "a floor's second cloud has its right edge \"at x 975, outside the row's right edge\" of the 750-wide list"},
};

bool isPastByDesign(const catalog::Entry& entry) {
  const std::string name = std::string(entry.module) + " " + std::string(entry.factory);
  return std::ranges::any_of(kRowsPastTheirListByDesign, [&](const PastByDesign& past) { return past.row == name; });
}

bool isAwaitingItsBox(const catalog::Entry& entry, Seen seen) {
  const std::string name = std::string(entry.module) + " " + std::string(entry.factory);
  return std::ranges::any_of(kRowsAwaitingTheirBox, [&](const AwaitingItsBox& awaiting) {
    return awaiting.row == name && awaiting.seen == seen;
  });
}

TEST(Placement, EveryPictureLiesAsItsKindSays) {
  sdl::Assets art;  // the stand-in font, as the pictures use it
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  std::string faults;
  std::size_t count = 0, swept = 0;
  for (float height : kHeights) {
    display::Stage stage({750, height});
    for (const catalog::Entry& entry : catalog::all()) {
      Placement where = ui::placementOf(entry.module, entry.create);
      if (where.kind == Placement::kUnsaid || isFiltered(entry)) continue;
      ++swept;
      cli::exhibit(entry, stage);
      const Object& tree = *stage.root().children().front();
      const bool isAwaiting = isAwaitingItsBox(entry, Seen::placed);
      if (isAwaiting && faultsOf(tree, where, stage.size()).empty()) {
        ++count;
        faults += "  " + std::string(entry.module) + " " + std::string(entry.factory) +
                  " lies as its kind says: take it from kRowsAwaitingTheirBox\n";
      }
      if (std::string fault = faultsOf(tree, where, stage.size(), isAwaiting); !fault.empty()) {
        ++count;
        std::ostringstream line;
        line << "  " << entry.module << " " << entry.factory << " at 750x" << height << ", placed " << nameOf(where)
             << ": " << fault << "\n";
        faults += line.str();
      }
    }
  }
  display::setLogSink(std::move(quiet));
  EXPECT_EQ(count, 0U) << count << " of " << swept
                       << " pictures don't lie as their kind says (a tree larger than the screen names the edges that "
                          "it passes, and why, with .larger(edges, \"why\"); a popup that draws to one side of its "
                          "origin, the sides towards which it lies, with .offCentre(sides, \"why\")):\n"
                       << faults;
}

/// Elements that their designs bring nearer the bottom edge of a tall screen than of a 1334 one, or further below
/// it, on purpose: "module factory", the element's path of tags, and why. One that keeps its distance is named, so
/// that it leaves the table.
struct NearerTheBottomByDesign {
  std::string_view tree, path, why;
};
constexpr NearerTheBottomByDesign kNearerTheBottomByDesign[] = {
    {"assets.fabs.active.newOolongYardView.oolongYardViewFabs createMapView", "_BgMask",
     "the second edition's dimming layer keeps the screen's height but moves down with the bottom edge, reaching as "
     "far below it as it leaves undimmed at the top"},
    {"assets.fabs.active.oolongYardView.oolongYardViewFabs createMainView", "_gJoin/_btnEnter",
     "the first edition's enter button moves down with its group, at 0.4303 of the screen's height, and again by the "
     "extra height within it"},
    {"assets.fabs.active.summerPalaceView.MapViewFabs createPalaceView", "_gBgRole",
     "the role layer, on the centre line at getRelativeOffsetY(0.5 * H), stands at the middle of a 1334 screen and "
     "below the middle of a taller one"},
    {"assets.fabs.active.QNChessView.QNChessViewFabs createMainView", "_gChessBoard/_gMove/_rectMove",
     "the hidden move layer, 1624 high and more on a taller screen, covers the whole screen on every phone up to 1624 "
     "high"},
};

/// How far each element of every factory's tree that a controller may show, placed as declared on a screen 750 by
/// `height`, reaches below the bottom edge, by "module factory" and the element's path of tags.
std::map<std::string, std::map<std::string, float>> reachesBelow(float height) {
  std::map<std::string, std::map<std::string, float>> below;
  display::Stage stage({750, height});
  for (const catalog::Entry& entry : catalog::all()) {
    Placement where = ui::placementOf(entry.module, entry.create);
    if (where.kind == Placement::kUnsaid || isFiltered(entry)) continue;
    cli::exhibit(entry, stage);
    const Object& tree = *stage.root().children().front();
    Sight sight{stage.size()};
    sight.seesHidden = sight.seesSlots = true;
    sight.belowByPath = &below[std::string(entry.module) + " " + std::string(entry.factory)];
    sight.look(tree, tree.parent()->transform(), std::nullopt, "");
  }
  return below;
}

// What keeps its distance from the bottom edge (placed through getRelativeOffsetY, or grown through
// getRelativeOffsetHeight, in a tree laid out from the top) stands as far from that edge on every phone, and what
// keeps its place about the middle stands further from it on a taller one. A tree or group laid out about the middle
// that adds the whole extra height to a place or size already about the middle brings its content nearer the bottom
// edge, past it on a 1624 screen. So nothing stands nearer the bottom edge of a 1624 screen than of a 1334 one.
TEST(Placement, NothingStandsNearerTheBottomEdgeOfATallScreen) {
  sdl::Assets art;  // the stand-in font, as the pictures use it
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  const auto onShort = reachesBelow(1334), onTall = reachesBelow(1624);
  display::setLogSink(std::move(quiet));
  auto belowShort = [&](const std::string& tree, const std::string& path) -> std::optional<float> {
    const auto shortTree = onShort.find(tree);
    if (shortTree == onShort.end()) return std::nullopt;
    const auto element = shortTree->second.find(path);
    if (element == shortTree->second.end()) return std::nullopt;
    return element->second;
  };
  // Nearer by more than the slack, or shown on the tall screen alone and past its bottom.
  auto isNearer = [&](const std::string& tree, const std::string& path, float below) {
    std::optional<float> before = belowShort(tree, path);
    return before ? below > *before + kSlack : below > kSlack;
  };
  std::string faults;
  std::size_t count = 0;
  auto distance = [](float below) {
    return std::to_string(std::lround(std::abs(below))) + (below > 0 ? " below" : " above");
  };
  for (const auto& tallTree : onTall) {
    const std::string& tree = tallTree.first;
    for (const auto& element : tallTree.second) {
      const std::string& path = element.first;
      const float below = element.second;
      const bool isByDesign = std::ranges::any_of(
          kNearerTheBottomByDesign, [&](const auto& design) { return design.tree == tree && design.path == path; });
      if (isByDesign || !isNearer(tree, path, below)) continue;
      ++count;
      std::ostringstream line;
      line << "  " << tree << ": " << path << " stands " << distance(below) << " the bottom of a 1624 screen";
      if (std::optional<float> before = belowShort(tree, path)) line << ", " << distance(*before) << " a 1334 one's";
      faults += line.str() + "\n";
    }
  }
  for (const NearerTheBottomByDesign& design : kNearerTheBottomByDesign) {
    const std::string tree(design.tree), path(design.path);
    const auto tall = onTall.find(tree);
    if (tall != onTall.end() && tall->second.contains(path) && isNearer(tree, path, tall->second.at(path))) continue;
    ++count;
    faults +=
        "  " + tree + ": " + path + " keeps its distance from the bottom edge: take it from kNearerTheBottomByDesign\n";
  }
  EXPECT_EQ(count, 0U) << count
                       << " elements stand nearer the bottom edge of a 750x1624 screen than of a 750x1334 one (in a "
                          "tree or group laid out about the screen's middle, keep to the bottom edge through "
                          "getRelativeOffsetMiddleY, and grow a size from a place about the middle by half the extra "
                          "height):\n"
                       << faults;
}

/// A tree whose visible box is `box`, about its origin.
ui::Prefab treeOver(Box box) {
  ui::Prefab prefab;
  auto& rect = prefab.root().insertWithTag("r", cUI::newRect({.width = box.width(), .height = box.height()}));
  rect.x = box.left;
  rect.y = box.top;
  rect.anchorX = rect.anchorY = 0;
  return prefab;
}

}  // namespace

// Two editions of one feature that publish the same factory, and whose controllers put it in different places.
namespace sharedCards {
ui::Prefab createCard() { return {}; }
}  // namespace sharedCards
namespace assets::fabs::demo::cardsOfOneEdition {
using sharedCards::createCard;
FABS_PLACE(row, createCard);
}  // namespace assets::fabs::demo::cardsOfOneEdition
namespace assets::fabs::demo::cardsOfAnother {
using sharedCards::createCard;
FABS_PLACE(popup, createCard);
}  // namespace assets::fabs::demo::cardsOfAnother

namespace {

TEST(Placement, AFactoryThatTwoModulesShareStandsWhereEachOfThemSays) {
  EXPECT_EQ(ui::placementOf("assets.fabs.demo.cardsOfOneEdition", sharedCards::createCard).kind, Placement::kRow);
  EXPECT_EQ(ui::placementOf("demo.cardsOfOneEdition", sharedCards::createCard).kind, Placement::kRow);
  EXPECT_EQ(ui::placementOf("demo.cardsOfAnother", sharedCards::createCard).kind, Placement::kPopup);
  EXPECT_EQ(ui::placementOf("demo.cardsOfAThird", sharedCards::createCard).kind, Placement::kUnsaid);
}

TEST(Placement, PutsTheOriginOrTheBoxWhereTheControllerDoes) {
  using namespace ui::placement;
  struct Case {
    Placement where;
    Box tree;
    float screenHeight, x, y;
  };
  const Case cases[] = {
      {screen, {0, 0, 750, 1334}, 1624, 0, 0},
      {popup, {-300, -400, 300, 400}, 1334, 375, 667},
      {popup, {-300, -400, 300, 400}, 1624, 375, 812},
      // A frame 704 by 426 that hangs from its origin, its top 38 above it: its middle at the screen's.
      {centred, {-352, -38, 352, 388}, 1334, 375, 492},
      {centred, {-352, -38, 352, 388}, 1624, 375, 637},
      {centred, {0, 0, 300, 200}, 1334, 225, 567},
      // No frame to centre (a panel smaller than 300 by 150): as a popup, its origin at the middle.
      {centred, {0, 0, 200, 100}, 1334, 375, 667},
      {row, {0, 0, 700, 120}, 1334, 25, 607},
      {topLeft, {0, -10, 500, 290}, 1624, 125, 672},
      {row.larger(ui::edge::right, "a long strip"), {-20, 0, 3000, 120}, 1334, 20, 0},
      {topLeft.larger(ui::edge::every, "a land map"), {0, 0, 2400, 2400}, 1334, 0, 0},
      {bottomLeft, {0, -1334, 750, 0}, 1624, 0, 1624},
      {at(375, 634), {-300, -200, 300, 200}, 1624, 375, 634},
      {atBottom(375, 100), {-300, -200, 300, 0}, 1624, 375, 1524},
      {in("demo.placementTrial", "createListScreen", "_list"), {0, 0, 200, 80}, 1624, 150, 210},
      // By the box stated, whatever is drawn: 660 by 150 from its origin; 660 wide from 30 left of it, as high as
      // what it draws; 260 by 60 in the list that centres it, its origin 40 right of and 20 below the box's corner;
      // 500 wide from 250 left of its origin, from the scroll view's corner.
      {row.box(660, 150), {100, 20, 300, 80}, 1334, 45, 592},
      {row.box(660, 0, 30, 0), {100, 20, 300, 80}, 1334, 75, 617},
      {topLeft.box(400, 300, 0, 100), {0, 0, 500, 290}, 1334, 175, 617},
      {in("demo.placementTrial", "createListScreen", "_list").box(260, 60, 40, 20), {0, -10, 100, 10}, 1624, 160, 230},
      {in("demo.placementTrial", "createScrollScreen", "gView/_scroll").box(500, 600, 250, 0),
       {-200, 0, 200, 600},
       1334,
       350,
       300},
      // By the corner stated, to the far end of what is drawn along a side not stated: from 20 left of and 10 above
      // its origin, 320 by 90, centred; 120 by 20 in the list that centres it; from 300 left of its origin, and from
      // its origin, what it draws left of and above that past its box, at the scroll view's corner; a tab whose box
      // begins 40 above its origin, from that corner and not its foot; 260 wide as stated, as high as it draws.
      {row.origin(20, 10), {100, 20, 300, 80}, 1334, 235, 632},
      {in("demo.placementTrial", "createListScreen", "_list").origin(20, 10), {0, -10, 100, 10}, 1624, 210, 220},
      {in("demo.placementTrial", "createScrollScreen", "gView/_scroll").origin(300, 0),
       {-200, 0, 200, 600},
       1334,
       400,
       300},
      {in("demo.placementTrial", "createScrollScreen", "gView/_scroll").origin(0, 0),
       {-36, -5, 600, 80},
       1334,
       100,
       300},
      {in("demo.placementTrial", "createScrollScreen", "gView/_scroll").origin(0, 40),
       {0, -40, 120, 0},
       1334,
       100,
       340},
      {in("demo.placementTrial", "createListScreen", "_list").box(260, 0).origin(40, 10),
       {0, -10, 100, 10},
       1624,
       160,
       220},
      // Into the scroll view 400 wide at (100, 300): on its centre line, from the top of what it draws or of its
      // stated box; a tab on it, from the view's bottom edge; at a point of its content, whatever it draws.
      {in("demo.placementTrial", "createScrollScreen", "gView/_scroll").onCentreLine(),
       {-36, -5, 600, 80},
       1334,
       300,
       305},
      {in("demo.placementTrial", "createScrollScreen", "gView/_scroll").onCentreLine().box(0, 90, 0, 30),
       {-36, -5, 600, 80},
       1334,
       300,
       330},
      {in("demo.placementTrial", "createScrollScreen", "gView/_scroll").onCentreLine(),
       {0, -40, 120, 0},
       1624,
       300,
       800},
      {in("demo.placementTrial", "createScrollScreen", "gView/_scroll").at(30, 40), {-36, -5, 600, 80}, 1334, 130, 340},
  };
  for (const Case& with : cases) {
    display::Stage stage({750, with.screenHeight});
    ui::PrefabRoot& tree = treeOver(with.tree).insertInto(stage.root(), "tree");
    tree.x = 17, tree.y = -9;  // where the tree stands counts for nothing
    ui::Stand stand = ui::standOf(tree, {"demo.trees", "tree"}, with.where, stage.size());
    EXPECT_EQ(stand.x, with.x) << nameOf(with.where) << " at " << with.screenHeight;
    EXPECT_EQ(stand.y, with.y) << nameOf(with.where) << " at " << with.screenHeight;
  }
}

TEST(Placement, APopupsFrameIsItsLargestPanelOfGivenSizeAndWhatItDrawsIsSure) {
  constexpr Vec kScreen{750, 1624};
  ui::Prefab popup;
  popup.insertWithTag("rectDim", cUI::newRect({.width = 750, .height = 1624, .fillColor = {0, 0, 0}})).alpha(0.6);
  popup.insertWithTag("rectTouch", cUI::newRect({.width = 2000, .height = 2000})).alpha(0.01);
  popup.insertWithTag("imgBg", cUI::newSprite9Image({"assets/panel.png", {48, 48, 48, 48}, 704, 426}))
      .at(0, -38, ui::Top);
  popup.insertWithTag("imgHidden", cUI::newRect({.width = 100, .height = 100})).at(0, -900).hidden();
  popup.insertWithTag("imgGuessed", cUI::newImage("assets/newImage/common/bg/bg1.jpg")).at(0, 450);
  auto turned = popup.insertWithTag("gTurned", cUI::newGroup()).at(100, 0).rotated(90);
  turned.insertWithTag("rectBar", cUI::newRect({.width = 20, .height = 10})).at(0, -300, ui::TopLeft);

  // A text of a given width, whose words set its height, is no frame, though larger than the panel.
  display::Object& words =
      *popup.insertWithTag("txtWords", cUI::newText({.text = "A\nB\nC", .size = 120, .width = 740}))
           .at(-346, -30, ui::TopLeft)
           .element();
  ASSERT_GT(words.bounds().width() * words.bounds().height(), 704 * 426) << "a text smaller than the panel";

  ui::DrawnPart part = ui::drawnPartOf(popup.root(), kScreen);
  ASSERT_TRUE(part.frame && part.drawn);
  EXPECT_EQ(*part.frame, (Box{-352, -38, 352, 388}));
  // The dimming layer, the touch plate and what is hidden count for nothing; the image whose art sets its size, by
  // its anchor point; the bar, turned a quarter clockwise, from 300 right of the group's origin.
  EXPECT_EQ(*part.drawn, (Box{-352, -38, 400, 450}));

  // A panel that takes up less than three quarters of what the popup draws is no frame: a foot that draws down to
  // 486 leaves the panel 76 % of it, one down to 502 leaves it 74 %.
  for (auto [bottom, isFrame] : {std::pair{486.0F, true}, {502.0F, false}}) {
    SCOPED_TRACE(bottom);
    popup.insertWithTag("rectFoot", cUI::newRect({.width = 10, .height = 10})).at(0, bottom, ui::Bottom);
    ui::DrawnPart footed = ui::drawnPartOf(popup.root(), kScreen);
    ASSERT_TRUE(footed.drawn);
    EXPECT_EQ(*footed.drawn, (Box{-352, -38, 400, bottom}));
    EXPECT_EQ(footed.frame.has_value(), isFrame);
    popup.root().child("rectFoot").removeSelf();
  }
  EXPECT_FALSE(ui::drawnPartOf(ui::Prefab().root(), kScreen).drawn);
}

/// From an element's own coordinates to the stage's, through its ancestors' transforms and their children's origins.
Transform onStage(const Object& element) {
  Transform transform = element.transform();
  for (const display::Group* parent = element.parent(); parent; parent = parent->parent()) {
    transform = parent->transform() * Transform::shift(parent->childOrigin()) * transform;
  }
  return transform;
}

/// The largest panel of given size that a player sees of a tree on the stage, cut to every clip above it (a scroll
/// view's, a container's, a masked group's), a dimming layer and what is all but clear apart: the frame by which a
/// popup is centred, as the stage shows it.
struct SeenFrame {
  Vec screen;
  std::optional<Box> frame;
  std::string path;
  float area = 0;

  void look(const Object& element, const Transform& toStage, std::optional<Box> clip, const std::string& at,
            float opacity) {
    if (!element.isPresent()) return;
    const Transform own = toStage * element.transform();
    const std::string path = at.empty() ? std::string(element.tag()) : at + "/" + std::string(element.tag());
    opacity *= element.alpha;
    if (const display::Group* group = element.asGroup()) {
      if (std::optional<Box> cut = group->clipBox()) {
        clip = clip ? clip->cutTo(own(*cut)) : own(*cut);
        if (clip->isEmpty()) return;
      }
      const Transform inner = own * Transform::shift(group->childOrigin());
      for (const auto& child : group->children()) look(*child, inner, clip, path, opacity);
      return;
    }
    const auto* rect = dynamic_cast<const display::Rect*>(&element);
    if (rect && !rect->strokeColor->isGiven) opacity *= rect->fillColor->a / 255.0F;
    if (opacity < 8.0F / 255 || !element.givenWidth().isGiven() || !element.givenHeight().isGiven()) return;
    Box box = own(element.bounds());
    if (rect && box.width() >= screen.x && box.height() >= std::min(screen.y, 1334.0F)) return;  // a dimming layer
    if (clip) box = box.cutTo(*clip);
    if (box.isEmpty() || box.width() * box.height() <= area) return;
    area = box.width() * box.height();
    frame = box;
    this->path = path;
  }
};

TEST(Placement, EveryCentredPopupStandsWithWhatShowsOfItsFrameAtTheMiddleOfBothScreens) {
  sdl::Assets art;  // the stand-in font, as the pictures use it
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  std::string faults;
  std::size_t count = 0, swept = 0;
  for (float height : kHeights) {
    display::Stage stage({750, height});
    for (const catalog::Entry& entry : catalog::all()) {
      if (ui::placementOf(entry.module, entry.create).kind != Placement::kCentred || isFiltered(entry)) continue;
      ++swept;
      cli::exhibit(entry, stage);
      const Object& tree = *stage.root().children().front();
      SeenFrame seen{stage.size()};
      for (const auto& child : tree.asGroup()->children()) {
        seen.look(*child, onStage(tree) * Transform::shift(tree.asGroup()->childOrigin()), std::nullopt, "", 1);
      }
      if (!seen.frame) continue;  // Popups.ThoseShownByTheirFrameHaveOne names it
      // Its place is rounded to whole units.
      const Vec off = seen.frame->centre() - stage.size() * 0.5F;
      if (std::abs(off.x) <= 0.5F && std::abs(off.y) <= 0.5F) continue;
      ++count;
      std::ostringstream line;
      line << "  " << entry.module << " " << entry.factory << " at 750x" << height << ": the middle of " << seen.path
           << " stands (" << off.x << ", " << off.y << ") off the screen's\n";
      faults += line.str();
    }
  }
  display::setLogSink(std::move(quiet));
  if (!std::getenv("FABS_PLACES")) {
    EXPECT_GT(swept, 0U);
  }
  EXPECT_EQ(count, 0U) << count << " of " << swept
                       << " pictures of popups declared `centred` don't stand with the middle of what shows of their "
                          "frame, clipped, at the screen's:\n"
                       << faults;
}

TEST(Placement, EveryNamedHolderIsFound) {
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  std::string faults;
  std::size_t count = 0, pieces = 0;
  for (float height : kHeights) {
    display::Stage stage({750, height});
    for (const catalog::Entry& entry : catalog::all()) {
      if (ui::placementOf(entry.module, entry.create).kind != Placement::kIn || isFiltered(entry)) continue;
      ++pieces;
      try {
        cli::exhibit(entry, stage);
      } catch (const display::LookupError& error) {
        ++count;
        faults.append("  at 750x").append(std::to_string(static_cast<int>(height))).append(": ");
        faults.append(error.what()).append("\n");
      }
    }
  }
  display::setLogSink(std::move(quiet));
  if (!std::getenv("FABS_PLACES")) {
    EXPECT_GT(pieces, 0U);
  }
  EXPECT_EQ(count, 0U) << count << " of " << pieces << " pieces have no holder where their module says:\n" << faults;
}

TEST(Placement, APieceStandsWhereItsHolderStands) {
  struct Case {
    const char* module;
    const char* factory;
    ui::Stand at1334, at1624;
  };
  const Case cases[] = {
      // The chessboard keeps its guide tip's holder at (375, 624) on every screen.
      {"active.QNChessView.QNChessViewFabs", "createGuideTipPopup", {375, 624}, {375, 624}},
      // The group stage's holder keeps the design canvas's bottom-left corner; its backdrop follows the bottom.
      {"active.newRefuteView.refuteViewFabs", "createGroupInfo", {0, 1334}, {0, 1334}},
      {"active.newRefuteView.refuteViewFabs", "createGroupRank", {0, 1334}, {0, 1334}},
      // In a slot of a popup, which stands at the screen's middle, within a group moved by (10, 20), turned 90
      // degrees clockwise and scaled 2.
      {"demo.placementTrial", "createSlotPiece", {385, 697, 2, 2, 90}, {385, 842, 2, 2, 90}},
      // At (10, 5) of that slot, which turns it to (-10, 20) of the screen.
      {"demo.placementTrial", "createPointPiece", {375, 717, 2, 2, 90}, {375, 862, 2, 2, 90}},
      // In a list 300 wide that lies at (100, 200) with 10 above its rows and centres them across: where its first
      // row, 200 wide, stands.
      {"demo.placementTrial", "createRowPiece", {150, 210}, {150, 210}},
      // In a scroll view whose top-left corner is at (100, 300), a map that hangs from its top centre: shown from
      // its start, its top-left corner at the view's.
      {"demo.placementTrial", "createScrolledMap", {300, 300}, {300, 300}},
      // A tab from its bottom-left corner stands on that view's bottom edge, 500 below its top.
      {"demo.placementTrial", "createStandingTab", {100, 800}, {100, 800}},
      // On the centre line of the award popup's scroll view, the award row's top at the view's, 164 down; the divider
      // on that of the choice popup's, whose top moves with the centred popup.
      {"active.treePrayView.mainViewFabs", "createAwardItem3", {375, 164}, {375, 164}},
      {"active.newStrongestServantView.otherFabs", "createChoiceDis", {375, 250}, {375, 395}},
      // At (10, 20) of a group at (100, 300) of the screen, kept about the middle: 145 lower in the group on a 1624
      // screen, whose middle lies 145 lower.
      {"demo.placementTrial", "createMiddlePiece", {110, 320}, {110, 465}},
      // At (10, 20) of that group, kept from the bottom edge: 290 lower in the group on a 1624 screen, whose bottom
      // edge lies 290 lower.
      {"demo.placementTrial", "createBottomPiece", {110, 320}, {110, 610}},
      // A notice whose point in its holder at the screen's corner no design gives waits at that corner.
      {"active.QNChessView.QNChessViewFabs", "createPopupItem", {0, 0}, {0, 0}},
      // A crack count, whose point no design gives either, waits at its holder's corner.
      {"active.QNChessView.QNChessViewFabs", "createAddCrackNumItem", {0, 0}, {0, 0}},
      {"active.southToNorthView.southToNorthMapViewFabs", "createNoActiveTime", {0, 0}, {0, 0}},
      // The search map's building layer goes into the second map's layer, at the top-left corner of its map image,
      // which keeps its place about the middle within the view at the map's top.
      {"active.fjMeifuSearchView.fjMeifuSearchFabs", "createMapBuild", {0, 104.4399F}, {0, 104.4399F + 145}},
      // An auto-play activity panel, in the holder of the scrolling content at the screen's corner.
      {"active.activeView.activeViewFabs", "createAutoItem", {0, 0}, {0, 0}},
  };
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  for (const Case& with : cases) {
    for (float height : kHeights) {
      display::Stage stage({750, height});
      cli::exhibit(catalog::entry(with.module, with.factory), stage);
      const Object& tree = *stage.root().children().front();
      ui::Stand stood{tree.x, tree.y, tree.xScale, tree.yScale, tree.rotation};
      ui::Stand wanted = height == 1334 ? with.at1334 : with.at1624;
      EXPECT_NEAR(stood.x, wanted.x, 0.01) << with.factory << " at " << height;
      EXPECT_NEAR(stood.y, wanted.y, 0.01) << with.factory << " at " << height;
      EXPECT_NEAR(stood.xScale, wanted.xScale, 0.001) << with.factory << " at " << height;
      EXPECT_NEAR(stood.yScale, wanted.yScale, 0.001) << with.factory << " at " << height;
      EXPECT_NEAR(stood.rotation, wanted.rotation, 0.001) << with.factory << " at " << height;
    }
  }
  display::setLogSink(std::move(quiet));
}

// A tree shown from a point of the screen whose y keeps its place about the middle has that place where it stands
// about the middle of every screen: the paged notice, full screen in the design's coordinates, whose notice group
// stands 1.0755 below the middle of the 1334-high design and so below that of a tall screen.
TEST(Placement, APlaceBroughtToTheMiddleStandsAtTheMiddleOfATallScreen) {
  struct Case {
    const char *module, *factory;
    const char* plate;  ///< the child whose place it is; else `point` of the tree
    Vec point;
    float x = 375;
    float belowMiddle = 0;  ///< how far below the screen's middle the place stands, as the design puts it
  };
  const Case cases[] = {
      {"active.sundryView.noticeLinkageFabs", "createMainView", "gMain", {}, 373.3659F, 1.0755F},
  };
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  for (const Case& with : cases) {
    for (float height : kHeights) {
      display::Stage stage({750, height});
      cli::exhibit(catalog::entry(with.module, with.factory), stage);
      const Object& tree = *stage.root().children().front();
      Vec place = tree.transform()(with.point);
      for (const display::Owned& child : tree.asGroup()->children()) {
        if (*with.plate && child->tag() == with.plate) place = tree.transform()(Vec{child->x, child->y});
      }
      EXPECT_NEAR(place.x, with.x, 0.01) << with.factory << " at " << height;
      EXPECT_NEAR(place.y, height / 2 + with.belowMiddle, 0.01) << with.factory << " at " << height;
    }
  }
  display::setLogSink(std::move(quiet));
}

// A panel that rests on the bottom edge of the 1334 canvas, placed as its module declares, rests on that of a tall
// screen too: the army raising's story talk box, in a tree laid out about the middle, and its fight page's strip.
TEST(Placement, APanelOnTheBottomEdgeOfTheDesignStaysOnItOnATallScreen) {
  const std::tuple<const char*, const char*, const char*> panels[] = {
      {"active.raiseArmyView.raiseArmyViewFabs", "createPlotView", "_gDown/img_132"},
      {"active.raiseArmyView.raiseArmyViewFabs", "createFightView", "img_39_0"},
  };
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  for (const auto& [module, factory, path] : panels) {
    for (float height : kHeights) {
      display::Stage stage({750, height});
      cli::exhibit(catalog::entry(module, factory), stage);
      const Object& tree = *stage.root().children().front();
      const Object* panel = &tree;
      for (std::string_view rest = path; panel && !rest.empty();) {
        std::string_view tag = rest.substr(0, rest.find('/'));
        rest.remove_prefix(std::min(rest.size(), tag.size() + 1));
        panel = panel->asGroup() ? panel->asGroup()->findChild(tag) : nullptr;
      }
      ASSERT_NE(panel, nullptr) << factory << " " << path;
      EXPECT_NEAR(display::toStage(*panel)(panel->box()).bottom, height, 1)
          << factory << " " << path << " at " << height;
    }
  }
  display::setLogSink(std::move(quiet));
}

TEST(Placement, TheSecondEditionOfAFeatureStandsAsTheFirst) {
  const std::pair<std::string_view, std::string_view> editions[] = {
      {"active.jinlongTempleView.mainViewFabs", "active.newJinLongTempleView.mainViewFabs"},
      {"active.jinlongTempleView.otherViewFabs", "active.newJinLongTempleView.otherViewFabs"},
      {"active.oolongYardView.oolongYardViewFabs", "active.newOolongYardView.oolongYardViewFabs"},
      {"active.oolongYardView.oolongYardOtherViewFabs", "active.newOolongYardView.oolongYardOtherViewFabs"},
  };
  for (const auto& [first, second] : editions) {
    std::size_t shared = 0;
    for (const catalog::Entry& original : catalog::factoriesOf(first)) {
      auto copy = std::ranges::find(catalog::factoriesOf(second), original.factory, &catalog::Entry::factory);
      if (copy == catalog::factoriesOf(second).end()) continue;
      ++shared;
      // Where it stands, whatever a larger tree's reason, as the editions' trees may differ as their features say.
      auto standing = [](Placement where) {
        where.largerBecause = nullptr;
        return nameOf(where);
      };
      EXPECT_EQ(standing(ui::placementOf(second, copy->create)), standing(ui::placementOf(first, original.create)))
          << second << " " << original.factory;
    }
    EXPECT_GT(shared, 0U) << first;
  }
}

// A declaration names the edges that a larger tree passes, or that a popup lies towards, as values: on every screen,
// or only on one as high as the design or only on a taller one, and written back as a module writes them.
TEST(Placement, TheEdgesThatATreeNamesAreValuesOnEveryScreenOrOne) {
  using ui::kBottom, ui::kLeft, ui::kRight, ui::kTop, ui::kEveryEdge;
  namespace edge = ui::edge;
  struct Case {
    ui::Edges edges;
    unsigned onShort, onTall;
    const char* written;
  };
  const Case cases[] = {
      {edge::bottom, kBottom, kBottom, "edge::bottom"},
      {edge::sides, kLeft | kRight, kLeft | kRight, "edge::sides"},
      {edge::left | edge::right | edge::top | edge::bottom, kEveryEdge, kEveryEdge, "edge::every"},
      {edge::top | edge::bottom.onShort(), kTop | kBottom, kTop, "edge::top | edge::bottom.onShort()"},
      {(edge::top | edge::bottom).onShort(), kTop | kBottom, 0, "(edge::top | edge::bottom).onShort()"},
      {edge::right.onShort() | edge::top.onTall(), kRight, kTop, "edge::right.onShort() | edge::top.onTall()"},
      {edge::left.onTall().onShort(), 0, 0, "{}"},  // on neither
      {{}, 0, 0, "{}"},
  };
  for (const Case& with : cases) {
    EXPECT_EQ(with.edges.on(1334), with.onShort) << with.written;
    EXPECT_EQ(with.edges.on(1624), with.onTall) << with.written;
    EXPECT_EQ(with.edges.onAny(), with.onShort | with.onTall) << with.written;
    EXPECT_EQ(ui::writtenEdges(with.edges), with.written);
  }
}

TEST(Placement, ALargerTreeNamesOnlyEdgesThatItPassesOrWhoseArtMayPassThem) {
  using Build = ui::Prefab (*)();
  struct Case {
    Build tree;
    ui::Edges past;
    const char* reason;
    float height;
    const char* fault;  ///< what the fault says, or "" for none
  };
  Build strip = [] { return treeOver({-20, 100, 770, 200}); };
  Build plate = [] { return treeOver({0, 1200, 750, 1400}); };
  Build background = [] { return treeOver({0, -145, 750, 1479}); };
  // An image whose art sets its size grows from its anchor: from its top-left corner, right and down only.
  Build cornerPicture = [] {
    ui::Prefab prefab;
    prefab.insertWithTag("img", cUI::newImage("assets/newImage/common/bg/bg1.jpg")).at(10, 1300, ui::TopLeft);
    return prefab;
  };
  Build centredPicture = [] {
    ui::Prefab prefab;
    prefab.insertWithTag("img", cUI::newImage("assets/newImage/common/bg/bg1.jpg")).at(375, 1300);
    return prefab;
  };
  // A panel on the screen whose touch area, all but clear, reaches 100 below the bottom edge.
  Build tappedPanel = [] {
    ui::Prefab prefab = treeOver({0, 1000, 750, 1200});
    auto& tap = prefab.root().insertWithTag("tap", cUI::newRect({.width = 300, .height = 334}));
    tap.alpha = 2.0F / 255;
    tap.x = 375, tap.y = 1267;
    return prefab;
  };
  namespace edge = ui::edge;
  const Case cases[] = {
      {strip, edge::sides, "the strip overhangs both sides", 1334, ""},
      // A touch area is a place that a player meets: past an edge, it passes it as what draws does.
      {tappedPanel, edge::bottom, "the touch area reaches below the bottom edge", 1334, ""},
      {tappedPanel, edge::right, "the touch area reaches below the bottom edge", 1334,
       "100 past the bottom (tap), which it doesn't name"},
      {plate, edge::bottom, "the plate reaches below the bottom edge", 1334, ""},
      {plate, edge::bottom, "the plate reaches below the bottom edge", 1624, "names the bottom on this screen, which"},
      {plate, edge::bottom.onShort(), "the plate reaches below a short screen's bottom", 1624, ""},
      // An edge named on one height of screen only is passed there alone.
      {strip, edge::sides.onShort(), "the strip overhangs both sides", 1624, "passes the left, the right on this"},
      {plate, edge::bottom | edge::right, "the plate reaches below the bottom edge", 1334, "names the right on this"},
      {cornerPicture, edge::left | edge::bottom, "the picture runs off the screen", 1334, "names the left on this"},
      {centredPicture, edge::left | edge::bottom, "the picture runs off the screen", 1334, ""},
      // A background as high as a tall screen, centred on a short one, passes both its edges with no need to say so.
      {background, edge::top.onTall(), "the background reaches 145 above the top", 1334, ""},
      {background, edge::top.onTall(), "the background reaches 145 above the top", 1624, ""},
      // The words count for nothing, whatever edges they speak of: only the edges named do.
      {plate, edge::bottom, "the buttons wait off the screen until they slide in", 1334, ""},
      {plate, edge::right, "the plate reaches below the bottom edge", 1334,
       "past the bottom (r), which it doesn't name"},
      {plate, {}, "the plate reaches below the bottom edge", 1334, "it names no edge that it passes"},
  };
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  for (const Case& with : cases) {
    display::Stage stage({750, with.height});
    ui::PrefabRoot& tree = with.tree().insertInto(stage.root(), "tree");
    std::string faults = faultsOf(tree, ui::placement::screen.larger(with.past, with.reason), stage.size());
    if (*with.fault) {
      EXPECT_THAT(faults, testing::HasSubstr(with.fault)) << with.reason << " at " << with.height;
    } else {
      EXPECT_EQ(faults, "") << with.reason << " at " << with.height;
    }
  }
  display::setLogSink(std::move(quiet));
}

TEST(Placement, APopupThatDrawsToOneSideOfItsOriginSaysWhy) {
  using ui::placement::popup;
  struct Case {
    Box drawn;
    Placement where;
    const char* fault;  ///< what the fault says, or "" for none
  };
  namespace edge = ui::edge;
  const char* why = "the card is built below and right of its origin";
  const Case cases[] = {
      {{-200, -100, 200, 100}, popup, ""},
      {{20, 10, 320, 110}, popup, "lies to one side of its origin"},  // a cell drawn from a corner, declared a popup
      {{20, 10, 320, 110}, popup.offCentre(edge::bottom | edge::right, why), ""},
      {{20, 10, 320, 110}, popup.offCentre(edge::bottom, why), ""},
      {{-300, -250, 300, -20}, popup, "lies to one side of its origin"},
      {{-300, -250, 300, -20}, popup.offCentre(edge::top, why), ""},
      // The sides named hold, whatever the words: what lies above its origin lies towards no bottom.
      {{-300, -250, 300, -20}, popup.offCentre(edge::bottom, why), "towards the bottom of its origin, yet draws 250"},
      {{20, 10, 320, 110}, popup.offCentre(edge::bottom | edge::left, why), "towards the left of its origin"},
      {{-200, -100, 200, 100}, popup.offCentre(edge::bottom, why), "towards the bottom of its origin, yet draws 100"},
      {{20, 10, 320, 110}, popup.offCentre({}, why), "naming no side"},
      // Said why, it still lies within the screen, its origin at the middle.
      {{0, 0, 500, 100}, popup.offCentre(edge::bottom, why), "125 past the right"},
  };
  display::Stage stage({750, 1334});
  for (const Case& with : cases) {
    ui::PrefabRoot& tree = treeOver(with.drawn).insertInto(stage.root(), "tree");
    tree.x = 375, tree.y = 667;  // where a popup stands
    std::string faults = faultsOf(tree, with.where, stage.size());
    if (*with.fault) {
      EXPECT_THAT(faults, testing::HasSubstr(with.fault)) << nameOf(with.where) << " " << with.drawn.left;
    } else {
      EXPECT_EQ(faults, "") << nameOf(with.where) << " " << with.drawn.left;
    }
    stage.root().removeChildren();
  }
}

TEST(Placement, AHolderThatIsNotThereIsAnErrorNamingThePieceAndTheHolder) {
  using ui::placement::in;
  struct Case {
    const char* factory;
    Placement where;
    const char* says;
  };
  const Case cases[] = {
      {"createSlotPiece", in("createSlotPopop", "_gSlot"), "is no factory: unknown factory \"createSlotPopop\""},
      {"createSlotPiece", in("createSlotPopop", "_gSlot"), "did you mean \"createSlotPopup\"?"},
      {"createSlotPiece", in("demo.placementTrail", "createSlotPopup", "_gSlot"),
       "did you mean \"demo.placementTrial\"?"},
      {"createSlotPiece", in("createSlotPopup", "gTurned/_gNone"), "gTurned/_gNone"},
      {"createSlotPiece", in("createSlotPopup", "_gNone"), "_gNone"},
      {"createSlotPiece", in("createSlotPopup", "gTurned/_gSlot/deeper"), "deeper"},
      {"createSlotPiece", in("createSlotPopup", "gTurned/imgFace"), "group"},
      // A tree held in itself, and one held in a piece that it holds.
      {"createSlotPopup", in("createSlotPopup", "gTurned/_gSlot"), "circle"},
      {"createSlotPopup", in("createSlotPiece", "r"), "circle"},
  };
  display::Stage stage({750, 1334});
  for (const Case& with : cases) {
    ui::PrefabRoot& tree = catalog::entry("demo.placementTrial", with.factory).create().insertInto(stage.root(), "t");
    EXPECT_THAT(
        [&] {
          (void)ui::standOf(tree, {"assets.fabs.demo.placementTrial", with.factory}, with.where, stage.size());
        },
        testing::ThrowsMessage<display::LookupError>(testing::AllOf(testing::HasSubstr(with.factory),
                                                                    testing::HasSubstr(with.where.holderFactory),
                                                                    testing::HasSubstr(with.says))))
        << nameOf(with.where);
    stage.root().removeChildren();
  }
}

using support::groupAt;

/// The list that a piece is declared to be put into, in its holder's screen shown on `holding`, filled with `rows` of
/// the piece and updated; null where the piece goes into no list.
ui::List* holdingListFilledWith(const catalog::Entry& entry, display::Stage& holding, std::size_t rows) {
  Placement where = ui::placementOf(entry.module, entry.create);
  if (where.kind != Placement::kIn || isFiltered(entry)) return nullptr;
  std::string_view holderModule = *where.holderModule ? std::string_view(where.holderModule) : entry.module;
  cli::exhibit(catalog::entry(holderModule, where.holderFactory), holding);
  auto* list =
      dynamic_cast<ui::List*>(groupAt(holding.root().children().front()->as<ui::PrefabRoot>(), where.holderPath));
  if (!list) return nullptr;
  list->setRows({rows, [&](std::size_t) { return catalog::create(entry.module, entry.factory); }});
  list->update(0);
  return list;
}

// Every piece that its module puts into a list stands where that list, on its screen as the controller shows it,
// puts the first of its rows when the controller fills it with the piece's trees.
TEST(Placement, APieceIntoAListStandsWhereTheListPutsItsFirstRow) {
  constexpr std::size_t kRows = 60;
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  std::string faults;
  std::size_t count = 0, pieces = 0;
  for (float height : kHeights) {
    display::Stage stage({750, height}), holding({750, height});
    for (const catalog::Entry& entry : catalog::all()) {
      ui::List* list = holdingListFilledWith(entry, holding, kRows);
      if (!list) continue;
      ++pieces;
      if (list->children().empty()) {
        ++count;
        faults.append("  ").append(entry.module).append(" ").append(entry.factory).append(": its list shows no row\n");
        continue;
      }
      Transform row = onStage(*list->children().front());

      cli::exhibit(entry, stage);
      const Object& tree = *stage.root().children().front();
      Transform stood = onStage(tree);
      auto near = [](Vec a, Vec b, float within) {
        return std::abs(a.x - b.x) <= within && std::abs(a.y - b.y) <= within;
      };
      if (near(stood.origin, row.origin, 0.01F) && near(stood.xAxis, row.xAxis, 0.001F) &&
          near(stood.yAxis, row.yAxis, 0.001F)) {
        continue;
      }
      ++count;
      std::ostringstream line;
      line << "  " << entry.module << " " << entry.factory << " at 750x" << height << ": stands at (" << stood.origin.x
           << ", " << stood.origin.y << "), its list's first row at (" << row.origin.x << ", " << row.origin.y << ")\n";
      faults += line.str();
    }
  }
  display::setLogSink(std::move(quiet));
  if (!std::getenv("FABS_PLACES")) {
    EXPECT_GT(pieces, 0U);
  }
  EXPECT_EQ(count, 0U) << count << " of " << pieces << " pieces into a list stand elsewhere than its first row:\n"
                       << faults;
}

// Measured by what it surely shows, a list's first row shows within the list's box, across its lines, by its pictures
// and its texts as drawn: a stand-in's guess, which the list counts at its anchor across, sets it off no more, and a
// row whose words reach past the list's edge fails, since the list counts them at their anchor across.
TEST(Placement, APieceIntoAListShowsWithinTheList) {
  constexpr std::size_t kRows = 60;
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  std::string faults;
  std::size_t count = 0, pieces = 0;
  for (float height : kHeights) {
    display::Stage holding({750, height});
    for (const catalog::Entry& entry : catalog::all()) {
      ui::List* list = holdingListFilledWith(entry, holding, kRows);
      if (!list) continue;
      ++pieces;
      if (list->children().empty()) continue;
      // Across the list's lines, a row that fits its cell and the room shows within the room. Along them the list's
      // paddings and the rows that follow decide, and a row wider than its cell or the room can't but pass a side.
      const Object& row = *list->children().front();
      Transform listOnStage = onStage(*list);
      Box room = listOnStage(list->box());
      display::Axis side = across(list->rowLayout().axis);
      ui::ListLayout::Measure measure = list->rowLayout().measure(row);
      if (measure.shown[side] > std::min(measure.cell[side], room.size()[side]) + kSlack) continue;
      // The row's texts as drawn here, sample words and all; a placeholder, which a controller's words replace,
      // counts at its anchor, and so, for a row that awaits its box, does every text.
      auto pastTheSides = [&](bool textsAtAnchor) {
        Sight sight{room.size()};
        sight.placeholdersAtAnchor = true;
        sight.textsAtAnchor = textsAtAnchor;
        sight.look(row, Transform::shift(Vec{} - room.corner()) * listOnStage * Transform::shift(list->childOrigin()),
                   std::nullopt, "");
        return sight.faults(side == display::kX ? ui::kTop | ui::kBottom : ui::kLeft | ui::kRight);
      };
      const bool isAwaiting = isAwaitingItsBox(entry, Seen::inItsList);
      if (isAwaiting && pastTheSides(false).empty()) {
        ++count;
        faults.append("  ").append(entry.module).append(" ").append(entry.factory);
        faults.append(" shows within its list: take it from kRowsAwaitingTheirBox\n");
      }
      if (isPastByDesign(entry)) {
        if (pastTheSides(isAwaiting).empty()) {
          ++count;
          faults.append("  ").append(entry.module).append(" ").append(entry.factory);
          faults.append(" shows within its list: take it from kRowsPastTheirListByDesign\n");
        }
        continue;
      }
      if (std::string past = pastTheSides(isAwaiting); !past.empty()) {
        ++count;
        faults.append("  ").append(entry.module).append(" ").append(entry.factory);
        faults.append(" at 750x").append(std::to_string(static_cast<int>(height))).append(": ").append(past);
        faults.append("\n");
      }
    }
  }
  display::setLogSink(std::move(quiet));
  EXPECT_EQ(count, 0U) << count << " of " << pieces << " first rows show past their list's sides:\n" << faults;
}

/// What shows of a holder on its screen: its box cut by every clip from the holder up to its screen's root, and the
/// edges past which its content may run, since a scroll view above scrolls it into sight there. Nothing where no clip
/// holds it, or where a list does, as a list lays its rows out itself.
struct Showing {
  Box box;
  unsigned scrollsPast = 0;
};
std::optional<Showing> showingOf(const display::Group& holder) {
  std::optional<Showing> showing;
  for (const display::Group* group = &holder; group; group = group->parent()) {
    if (dynamic_cast<const ui::List*>(group)) return std::nullopt;
    std::optional<Box> clip = group->clipBox();
    if (!clip) continue;
    Box inStage = onStage(*group)(*clip);
    if (!showing) showing = Showing{inStage};
    showing->box = showing->box.cutTo(inStage);
    if (const auto* view = dynamic_cast<const display::ScrollView*>(group)) {
      if (view->scrolls(display::kX)) showing->scrollsPast |= ui::kRight;
      if (view->scrolls(display::kY)) showing->scrollsPast |= ui::kBottom;
    }
  }
  return showing;
}

/// Pieces that show past what shows of their clipped holder where their designs put them so, or leave where they go
/// open: "module factory" and why.
/// A piece that shows within is named, so that it leaves the table.
constexpr PastByDesign kPiecesPastTheirHolderByDesign[] = {
    {"assets.fabs.active.OvuZnqGiftBoxView.OvuZnqGiftBoxFabs createHisItem4",
     "a figure entry's plate, 705.67 wide from x 34.5 of its corner, runs 12 past the 728-wide view"},
    {"assets.fabs.active.OvuZnqGiftBoxView.OvuZnqGiftBoxFabs createHisItem6", "a figure entry's plate, as above"},
    {"assets.fabs.active.OvuZnqGiftBoxView.OvuZnqGiftBoxFabs createHisItem8", "a figure entry's plate, as above"},
    {"assets.fabs.active.znqGiftBoxView.znqGiftBoxViewFabs createHisItem4", "a figure entry's plate, as above"},
    {"assets.fabs.active.znqGiftBoxView.znqGiftBoxViewFabs createHisItem6", "a figure entry's plate, as above"},
    {"assets.fabs.active.znqGiftBoxView.znqGiftBoxViewFabs createHisItem8", "a figure entry's plate, as above"},
    {"assets.fabs.active.newRefuteView.refuteEListViewFabs createPkItem",
     "the list area's top padding of -10 starts its content 10 above its top edge"},
    {"assets.fabs.active.newRefuteView.refuteEListViewFabs createPkTitleItem", "the same top padding"},
    {"assets.fabs.active.activityPreView.activityPreViewFabs createActiveNameItem",
     "the name, 180 wide about the 90-wide cell's middle, holds the stand-in words \"Text Lable\"; a name of four "
     "characters fits the cell"},
    {"assets.fabs.active.tradeView.tradeViewFabs createMapCityView",
     "the sea map, 1624 high, is shown from its top in a viewport that doesn't scroll down: on a 1334 screen its lower "
     "tiles run 290 past the foot; where the controller puts the map into the viewport is left open"},
    {"assets.fabs.active.threeWayView.threeWayFabs1 createAchieveItem",
     "the achievement row's award slot `_g_award` \"starts above and left of the row's base (at -60, -110 from its "
     "top-left corner)\", and the row begins at the content group's origin, the view's corner"},
    {"assets.fabs.active.regressionView.regressionViewFabs createTaskItem",
     "the award slot `_gAward` stands at (-373.4255, -56.53) of a row hung from the view's centre line, 373 left of "
     "it, "
     "past the view's left edge"},
    {"assets.fabs.common.activeDetailViewFabs createAwardItem_1",
     "the award slot `_gAward` stands at (-373.4255, -56.53) of each award row, which hangs from the view's centre "
     "line: 33 to 38 past the view's left edge"},
    {"assets.fabs.common.activeDetailViewFabs createAwardItem_2", "the award slot, as above"},
    {"assets.fabs.common.activeDetailViewFabs createAwardItem_3", "the award slot, as above"},
    {"assets.fabs.active.newYearCollectCardView.mainViewFabs createExchangeItem2",
     "the figure's touch area, \"299 by 344 ... centred 61 above its origin\" in `_g_role`, \"152 below the origin, "
     "scaled 0.73\", reaches 18 above the row's top centre"},
    {"assets.fabs.active.canal.canalMapViewFabs createBlockView",
     "the controller \"positions the returned group in map coordinates\", which no design gives: the cell waits "
     "centred on its layer's origin, the map's top-left corner"},
    {"assets.fabs.active.canal.canalMapViewFabs createCityView", "the city cell waits so on its layer, as above"},
    {"assets.fabs.active.canal.canalMapViewFabs createPlayer",
     "the figure waits so on its layer, its bubble above the map's corner"},
    {"assets.fabs.active.southToNorthView.southToNorthMapViewFabs createBlockView",
     "the cell waits centred on its layer's origin, the map's left edge 3106 down it, as the canal's does"},
    {"assets.fabs.active.southToNorthView.southToNorthMapViewFabs createCityView",
     "the city cell waits so on its layer, as above"},
    {"assets.fabs.active.southToNorthView.southToNorthMapViewFabs createPlayer",
     "the figure waits so on its layer, as above"},
    {"assets.fabs.active.newYearLuckView.newYearLuckViewFabs createMapItem",
     "where on the map the controller places its items is left to it: the item waits centred on the map group's "
     "origin, the background's top-left corner, 266 above the view's top"},
    {"assets.fabs.active.QNWulinBattleView.QNWulinBattleFabs1 createPkTopItem",
     "the bracket is \"laid out by the controller\" at points that no design gives: each piece waits centred on "
     "`_gContent`'s origin, the bracket's scroll view's top-left corner"},
    {"assets.fabs.active.QNWulinBattleView.QNWulinBattleFabs1 createPkTitleItem", "a piece of the bracket, as above"},
    {"assets.fabs.active.QNWulinBattleView.QNWulinBattleFabs1 createPkItem", "a piece of the bracket, as above"},
    {"assets.fabs.active.KRVChefView.KRVChefFabs1 createPkTopItem", "a piece of the bracket, as above"},
    {"assets.fabs.active.KRVChefView.KRVChefFabs1 createPkTitleItem", "a piece of the bracket, as above"},
    {"assets.fabs.active.KRVChefView.KRVChefFabs1 createPkItem", "a piece of the bracket, as above"},
    {"assets.fabs.active.BWbattleView.BWbattleFabs1 createPkTopItem", "a piece of the bracket, as above"},
    {"assets.fabs.active.BWbattleView.BWbattleFabs1 createPkTitleItem", "a piece of the bracket, as above"},
    {"assets.fabs.active.BWbattleView.BWbattleFabs1 createPkItem", "a piece of the bracket, as above"},
    {"assets.fabs.active.groomSearchView.groomSearchFabs createPkTopItem", "a piece of the bracket, as above"},
    {"assets.fabs.active.groomSearchView.groomSearchFabs createPkTitleItem", "a piece of the bracket, as above"},
    {"assets.fabs.active.groomSearchView.groomSearchFabs createPkItem", "a piece of the bracket, as above"},
    {"assets.fabs.active.bwEventNoteView.bwEventNoteFabs2 createGridItem",
     "\"the step and origin of the grid within `_g_map`\" are the controller's: the cell waits centred on the layer's "
     "origin, the map's top-left corner"},
    {"assets.fabs.active.znqPartyView.znqPartyFabs createMapItem",
     "where on the map the controller places its items is left to it: the item waits centred on the map group's "
     "origin, on the map's left edge at the screen's middle line"},
    {"assets.fabs.active.ovuPartyView.ovuPartyFabs createMapItem", "the item waits so on its map group, as above"},
    {"assets.fabs.active.QNDungeonsView.QNDungeonsFabs createEventSmallItem",
     "no point of the floor's content is given for its event items, \"each laid out about its own centre\": an item "
     "waits centred on the content's origin, the view's top-left corner"},
    {"assets.fabs.active.QNDungeonsView.QNDungeonsFabs createEventBigItem", "an event item, as above"},
    {"assets.fabs.active.FJDungeonView.FJDungeonFabs createGetText",
     "\"the screen controllers ... place the markers\" of the dungeon map at points that no design gives: a piece "
     "waits on the origin of the map's content layer, the view's top-left corner"},
    {"assets.fabs.active.FJDungeonView.FJDungeonFabs createMapRect", "a piece of the dungeon map, as above"},
    {"assets.fabs.active.FJDungeonView.FJDungeonFabs createGoRect", "a piece of the dungeon map, as above"},
    {"assets.fabs.active.addChessView.addChessViewFabs createChessItem",
     "the controller sets the cells in `_gCheckerboard` at points that no design gives: a cell waits centred on the "
     "board's origin, its top-left corner"},
    {"assets.fabs.home.propView.propViewFabs createPropExChangeItem",
     "where along `_gExchange` the controller spaces the cells is not given: a cell waits centred on the group's "
     "origin, the view's left edge"},
    {"assets.fabs.active.oolongYardView.oolongYardViewFabs createBlockView",
     "\"none of these factories gives a position\": a block waits centred on the block layer's origin, the map's "
     "top-left corner"},
    {"assets.fabs.active.newOolongYardView.oolongYardViewFabs createBlockView", "a block of the second yard, as above"},
    {"assets.fabs.active.warlordsView.warlordsViewFabs createRewardItem",
     "how the controller stacks the tiers down `_gContent` is not given: a tier's node waits on the group's origin, "
     "26.85 above the view's top"},
    {"assets.fabs.gamelib.gNewUIFabs2 createSkinUpItem1",
     "which rows go into `_gInfo` and where is the controller's: the row waits on the group's origin, the top of the "
     "view's content"},
    {"assets.fabs.home.qizhenView.qizhenViewFabs createSkinItem",
     "where the controller sets the cards in `_gCenterGroup` is not given: a card waits on the row's origin"},
    {"assets.fabs.active.tradeView.tradeViewFabs createMainRankView",
     "a row \"710 wide\" whose \"x is measured from the list's left edge\", its touch area, as wide, centred at x "
     "375, so it reaches 20 past the list's right edge"},
    {"assets.fabs.active.wujCard.wujCardViewFabs2 createAchieveItem",
     "where along the bar the controller places its chests is not given: a chest is shown from the view's top-left "
     "corner, and its count, 75 below its origin, runs 33 past the foot of the 145-high view"},
};

// A piece that its module puts into a holder that a scroll view, a container or a masked group clips, placed as
// declared, shows within what shows of its holder at rest: none of it before the view's top or left edge, where no
// scrolling brings it into sight, and none past a side along which the holder doesn't scroll. So a row stood on its
// scroll view's top edge is caught half clipped, unless the table says why its design leaves it there.
TEST(Placement, APieceInAClippedHolderShowsWithinWhatShowsOfIt) {
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  std::string faults;
  std::size_t count = 0, pieces = 0;
  std::set<std::string> pastByDesign, shownPast;
  for (float height : kHeights) {
    display::Stage stage({750, height}), holding({750, height});
    for (const catalog::Entry& entry : catalog::all()) {
      Placement where = ui::placementOf(entry.module, entry.create);
      if (where.kind != Placement::kIn || isFiltered(entry)) continue;
      std::string_view holderModule = *where.holderModule ? std::string_view(where.holderModule) : entry.module;
      cli::exhibit(catalog::entry(holderModule, where.holderFactory), holding);
      const display::Group* holder = groupAt(holding.root().children().front()->as<ui::PrefabRoot>(), where.holderPath);
      std::optional<Showing> showing = holder ? showingOf(*holder) : std::nullopt;
      if (!showing) continue;
      ++pieces;
      cli::exhibit(entry, stage);
      const Object& tree = *stage.root().children().front();
      Sight sight{showing->box.size()};
      sight.placeholdersAtAnchor = sight.placeholderLinesAsDrawn = true;
      // A slot that the controller fills and a touch area are places that a player meets, as what draws is.
      sight.seesSlots = sight.seesTouchAreas = true;
      sight.look(tree, Transform::shift(Vec{} - showing->box.corner()) * tree.parent()->transform(), std::nullopt, "");
      const std::string name = std::string(entry.module) + " " + std::string(entry.factory);
      const bool isPast = std::ranges::any_of(kPiecesPastTheirHolderByDesign,
                                              [&](const PastByDesign& past) { return past.row == name; });
      std::string past = sight.faults(showing->scrollsPast);
      if (isPast) {
        pastByDesign.insert(name);
        if (!past.empty()) shownPast.insert(name);
        continue;
      }
      if (!past.empty()) {
        ++count;
        std::ostringstream line;
        line << "  " << entry.module << " " << entry.factory << " at 750x" << height << ", placed " << nameOf(where)
             << ": " << past << "\n";
        faults += line.str();
      }
    }
  }
  display::setLogSink(std::move(quiet));
  if (!std::getenv("FABS_PLACES")) {
    EXPECT_GT(pieces, 0U);
  }
  for (const std::string& name : pastByDesign) {
    if (shownPast.contains(name)) continue;
    ++count;
    faults += "  " + name + " shows within its holder: take it from kPiecesPastTheirHolderByDesign\n";
  }
  EXPECT_EQ(count, 0U) << count << " of " << pieces
                       << " pieces in a clipped holder show past what shows of it at rest:\n"
                       << faults;
}

/// A plate that takes touches, all but clear.
display::Owned newTouchPlate(float width, float height) {
  display::Owned plate = cUI::newRect({.width = width, .height = height});
  plate->alpha = 2.0F / 255;
  return plate;
}

// A list measures a row by what surely shows of it: a 200 x 80 plate from (0, 0), beside which a stand-in or a
// placeholder counts at its anchor point, and a touch plate, the row's stated hit area, by its size. Across the list
// (here left and right) words count at their anchor point too and a hidden plate counts, since a controller writes
// both. Only along an axis where nothing else shows does a guess set the size.
TEST(Placement, AListMeasuresARowByWhatSurelyShowsOfIt) {
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  struct Case {
    const char* what;
    std::function<void(display::Group&)> add;
    Box measured;
  };
  auto at = [](Object& element, float x, float y) {
    element.x = x, element.y = y;
    return &element;
  };
  const Case cases[] = {
      {"a touch plate",
       [&](display::Group& row) { at(row.insertWithTag("t", newTouchPlate(300, 90)), 100, 45); },
       {-50, 0, 250, 90}},
      {"a touch plate in a faded group",
       [&](display::Group& row) {
         Object& group = *at(row.insertWithTag("g", cUI::newGroup()), 0, 0);
         group.alpha = 0.2F;
         group.asGroup()->insertWithTag("t", newTouchPlate(600, 3)).y = 90;
       },
       {-300, 0, 300, 91.5F}},
      {"a hidden plate",
       [&](display::Group& row) {
         at(row.insertWithTag("t", cUI::newRect({.width = 900, .height = 10})), 0, 0)->isVisible = false;
       },
       {-450, 0, 450, 80}},
      {"a stand-in",
       [&](display::Group& row) { at(row.insertWithTag("imgBg", cUI::newImage("assets/missing/bg.png")), 300, 100); },
       {0, 0, 300, 100}},
      {"a stand-in of a given width",
       [&](display::Group& row) {
         at(row.insertWithTag("imgBg", cUI::newImage("assets/missing/bg.png")), 100, 40)->setWidth(400);
       },
       {-100, 0, 300, 80}},
      {"a placeholder",
       [&](display::Group& row) { at(row.insertWithTag("txt", cUI::newText({.size = 40})), -50, 40); },
       {-50, 0, 200, 80}},
      {"words",
       [&](display::Group& row) {
         at(row.insertWithTag("txt", cUI::newText({.text = std::string(30, 'w'), .size = 40})), -50, 40);
       },
       {}},
  };
  const ui::ListLayout layout;
  for (const Case& with : cases) {
    display::Group row;
    at(row.insertWithTag("plate", cUI::newRect({.width = 200, .height = 80})), 0, 0)->anchorX = 0;
    row.children().back()->anchorY = 0;
    with.add(row);
    row.update(0);
    ui::ListLayout::Measure measure = layout.measure(row);
    Box wanted = with.measured;
    if (wanted == Box{}) wanted = {-50, row.bounds().top, 200, row.bounds().bottom};  // words show along
    EXPECT_NEAR(measure.middle.x, wanted.centre().x, 0.01) << with.what;
    EXPECT_NEAR(measure.middle.y, wanted.centre().y, 0.01) << with.what;
    EXPECT_NEAR(measure.cell.x, wanted.width(), 0.01) << with.what;
    EXPECT_NEAR(measure.cell.y, wanted.height(), 0.01) << with.what;
  }
  // Icons whose art is missing, and nothing else: their stand-ins give them room.
  display::Group icons;
  at(icons.insertWithTag("a", cUI::newImage("assets/missing/a.png")), 10, 10);
  at(icons.insertWithTag("b", cUI::newImage("assets/missing/b.png")), 10, 10);
  icons.update(0);
  EXPECT_EQ(layout.measure(icons).cell, icons.bounds().size());
  EXPECT_GT(layout.measure(icons).cell.x, 0);
  display::setLogSink(std::move(quiet));
}

// A row whose box its module states is measured by that box along each side stated, whatever it draws or was given,
// scaled and turned with the row; the list's item size still makes its cell.
TEST(Placement, AListMeasuresARowByTheBoxThatItsModuleStates) {
  struct Case {
    const char* what;
    ui::StatedBox stated;
    Transform turn;
    ui::ListLayout layout;
    Vec cell, middle;
  };
  const Transform upright, doubled = Transform::zoom(2);
  const Transform quarter{{0, 1}, {-1, 0}, {}};  // a quarter clockwise
  const Case cases[] = {
      {"nothing stated", {}, upright, {}, {200, 80}, {100, 40}},
      {"from its corner", {660, 150, {0, 0}}, upright, {}, {660, 150}, {330, 75}},
      {"about a point of it", {620, 65, {309.79F, 32.33F}}, upright, {}, {620, 65}, {0.21F, 0.17F}},
      {"only its width", {660, 0, {30, 0}}, upright, {}, {660, 80}, {300, 40}},
      {"only its height", {0, 120, {0, 60}}, upright, {}, {200, 120}, {100, 0}},
      {"doubled", {660, 150, {0, 0}}, doubled, {}, {1320, 300}, {660, 150}},
      {"turned a quarter", {660, 150, {0, 0}}, quarter, {}, {150, 660}, {-75, 330}},
      {"in cells of the list's size", {660, 150, {0, 0}}, upright, {.itemWidth = 700}, {700, 150}, {330, 75}},
      // Only its origin stated: from 30 left of and 10 above it to the far end of what it draws, 200 by 80.
      {"from its stated corner", {0, 0, {30, 10}, true}, upright, {}, {230, 90}, {85, 35}},
      {"from its stated corner, its width stated", {660, 0, {30, 10}, true}, upright, {}, {660, 90}, {300, 35}},
      {"from a corner past what it draws", {0, 0, {-250, -100}, true}, upright, {}, {0, 0}, {250, 100}},
      {"from its stated corner, doubled", {0, 0, {30, 10}, true}, doubled, {}, {460, 180}, {170, 70}},
      // Centred on its origin: as far on either side of it as it draws on the farther, 200 right and 80 down.
      {"centred on its origin", {0, 0, {}, false, {true, true}}, upright, {}, {400, 160}, {0, 0}},
      {"centred on its origin, its width stated",
       {660, 0, {330, 0}, false, {true, true}},
       upright,
       {},
       {660, 160},
       {0, 0}},
      {"centred up and down, from its left edge",
       {660, 0, {}, false, {false, true}},
       upright,
       {},
       {660, 160},
       {330, 0}},
      {"centred across, from its top", {0, 0, {}, true, {true, false}}, upright, {}, {400, 80}, {0, 40}},
      {"centred across, from its top, in cells of the list's size",
       {0, 0, {}, true, {true, false}},
       upright,
       {.itemWidth = 700},
       {700, 80},
       {0, 40}},
      {"centred on its origin, turned a quarter", {0, 0, {}, false, {true, true}}, quarter, {}, {160, 400}, {0, 0}},
  };
  for (const Case& with : cases) {
    display::Group row;
    auto& plate = row.insertWithTag("plate", cUI::newRect({.width = 200, .height = 80}));
    plate.anchorX = plate.anchorY = 0;
    row.setWidth(900);  // given, yet the stated width holds
    if (!with.stated.width) row.setWidth(display::Num());
    row.update(0);
    ui::ListLayout::Measure measure = with.layout.measure(row, with.turn, with.stated);
    EXPECT_NEAR(measure.cell.x, with.cell.x, 0.01) << with.what;
    EXPECT_NEAR(measure.cell.y, with.cell.y, 0.01) << with.what;
    EXPECT_NEAR(measure.middle.x, with.middle.x, 0.01) << with.what;
    EXPECT_NEAR(measure.middle.y, with.middle.y, 0.01) << with.what;
  }
}

/// Calls `visit` on each element below `group`.
template <class Visit>
void forEachBelow(display::Group& group, Visit visit) {
  for (const auto& child : group.children()) {
    visit(*child);
    if (display::Group* inner = child->asGroup()) forEachBelow(*inner, visit);
  }
}

/// Calls `visit` on each element below `group`.
template <class Visit>
void forEachBelow(display::Group& group, Visit visit);

// With its art there and its words filled in, a list measures each of the catalog's rows along its lines by all that
// they show, as before it went by what rows surely show, and across as it does without art and words: a row's place
// across follows neither, not even where nothing but its pictures has a length across, which count by their paths.
TEST(Placement, WithItsArtAListMeasuresARowAlongByAllThatItShowsAndAcrossAsWithout) {
  namespace fs = std::filesystem;
  const fs::path folder = testing::TempDir() + "fabs-row-art-" + std::to_string(getpid());
  std::vector<const catalog::Entry*> rows;
  std::set<std::string> written;
  display::Stage stage({750, 1334});
  const ui::ListLayout layouts[] = {{}, {.axis = display::kX, .perLine = 0, .itemHeight = 90}};
  // Without art or words, and whether the row's place across follows its pictures: a row of which nothing else has a
  // length across measures otherwise once they name no art.
  std::vector<std::vector<ui::ListLayout::Measure>> without;
  std::vector<bool> byArt;
  for (const catalog::Entry& entry : catalog::all()) {
    Placement where = ui::placementOf(entry.module, entry.create);
    if (where.kind != Placement::kIn || isFiltered(entry)) continue;
    rows.push_back(&entry);
    ui::PrefabRoot& row = catalog::create(entry.module, entry.factory).insertInto(stage.root(), "row");
    row.update(0);
    without.emplace_back();
    for (const ui::ListLayout& layout : layouts) without.back().push_back(layout.measure(row));
    ui::PrefabRoot& bare = catalog::create(entry.module, entry.factory).insertInto(stage.root(), "bare");
    forEachBelow(bare, [](Object& element) {
      if (auto* image = dynamic_cast<display::Image*>(&element)) image->path = "";
      if (auto* button = dynamic_cast<ui::Button*>(&element)) button->default_.path = "";
    });
    bare.update(0);
    bool followsArt = false;
    for (std::size_t index = 0; index < std::size(layouts); ++index) {
      const display::Axis side = across(layouts[index].axis);
      ui::ListLayout::Measure of = layouts[index].measure(bare), was = without.back()[index];
      followsArt |= of.middle[side] != was.middle[side] || of.shown[side] != was.shown[side];
    }
    byArt.push_back(followsArt);
    // Each picture gets a file of a size of its own.
    forEachBelow(row, [&](Object& element) {
      auto* image = dynamic_cast<display::Image*>(&element);
      if (!image || image->path.empty() || !written.insert(std::string(image->path)).second) return;
      std::size_t hash = std::hash<std::string_view>{}(image->path);
      fs::create_directories((folder / image->path.view()).parent_path());
      sdl::writePng(display::Bitmap(8 + static_cast<int>(hash % 300), 8 + static_cast<int>(hash / 300 % 200)),
                    folder / image->path.view());
    });
    stage.root().removeChildren();
  }
  std::size_t differ = 0, countedByArt = 0;
  std::string faults;
  {
    sdl::Assets art(folder);
    display::LogSink quiet = display::setLogSink([](std::string_view) {});
    for (std::size_t at = 0; at < rows.size(); ++at) {
      const catalog::Entry* entry = rows[at];
      countedByArt += byArt[at] ? 1 : 0;
      ui::PrefabRoot& row = catalog::create(entry->module, entry->factory).insertInto(stage.root(), "row");
      forEachBelow(row, [](Object& element) {
        if (auto* label = dynamic_cast<ui::Label*>(&element)) label->setText("12 words");
      });
      row.update(0);
      std::vector<ui::ListLayout::Measure> measured;
      for (const ui::ListLayout& layout : layouts) measured.push_back(layout.measure(row));
      // By all that it shows, as before, or else, along a side of the box that its module declares, by the declared
      // numbers: from the declared corner, the declared length, or, where only the corner is declared, to the far end
      // of what it shows.
      const Placement where = ui::placementOf(entry->module, entry->create);
      Box all = ui::statedBoxOf(where).around(row.bounds());
      for (std::size_t index = 0; index < std::size(layouts); ++index) {
        const ui::ListLayout& layout = layouts[index];
        ui::ListLayout::Measure before{
            {layout.itemWidth.orElse(where.boxWidth > 0 ? all.width() : row.givenWidth()).valueOr(all.width()),
             layout.itemHeight.orElse(where.boxHeight > 0 ? all.height() : row.givenHeight()).valueOr(all.height())},
            all.centre(),
            all.size()};
        const display::Axis along = layout.axis, side = across(along);
        // Across, as without its art: even a row that counts its pictures there counts them by what their paths
        // suggest, whatever size the art has.
        const ui::ListLayout::Measure& bare = without[at][index];
        auto near = [](float a, float b) { return std::abs(a - b) < 1e-3F; };
        const ui::ListLayout::Measure& measure = measured[index];
        if (near(measure.cell[along], before.cell[along]) && near(measure.middle[along], before.middle[along]) &&
            near(measure.shown[along], before.shown[along]) && near(measure.cell[side], bare.cell[side]) &&
            near(measure.middle[side], bare.middle[side]) && near(measure.shown[side], bare.shown[side])) {
          continue;
        }
        ++differ;
        std::ostringstream line;
        line << "  " << entry->module << " " << entry->factory << ": measures " << measured[index].cell.x << " x "
             << measured[index].cell.y << " about (" << measured[index].middle.x << ", " << measured[index].middle.y
             << "), all that it shows " << before.cell.x << " x " << before.cell.y << " about (" << before.middle.x
             << ", " << before.middle.y << "), without art or words " << bare.cell.x << " x " << bare.cell.y
             << " about (" << bare.middle.x << ", " << bare.middle.y << ")\n";
        faults += line.str();
      }
      stage.root().removeChildren();
    }

    // Worked by hand from declarations: a row 618 by 55 from its corner, one 89 by 82.1836 about its middle, and one
    // whose width alone is declared, 688 from its corner; in the second layout, cells 90 high.
    struct Row {
      const char *module, *factory;
      Vec cell, middle;
      bool isHeightDeclared;
    };
    const Row declaredRows[] = {
        {"active.sectBattleView.sectBattleFabs", "createDemageItem", {618, 55}, {309, 27.5F}, true},
        {"active.activityPreView.activityPreViewFabs", "createDateItem", {89, 82.1836F}, {0, 0}, true},
        {"active.krvCookStreetTastView.krvCookStreetTastFabs1", "createHandbookItem", {688, 0}, {344, 0}, false},
    };
    for (const Row& with : declaredRows) {
      ui::PrefabRoot& row = catalog::create(with.module, with.factory).insertInto(stage.root(), "row");
      row.update(0);
      for (const ui::ListLayout& layout : layouts) {
        ui::ListLayout::Measure measure = layout.measure(row);
        EXPECT_NEAR(measure.cell.x, with.cell.x, 1e-3) << with.factory;
        EXPECT_NEAR(measure.middle.x, with.middle.x, 1e-3) << with.factory;
        if (!with.isHeightDeclared) continue;
        EXPECT_NEAR(measure.cell.y, layout.itemHeight.valueOr(with.cell.y), 1e-3) << with.factory;
        EXPECT_NEAR(measure.middle.y, with.middle.y, 1e-3) << with.factory;
      }
      stage.root().removeChildren();
    }
  }
  fs::remove_all(folder);
  EXPECT_GT(rows.size(), 500U);
  EXPECT_LT(countedByArt, rows.size() / 10);
  EXPECT_EQ(differ, 0U) << faults;
}

/// Builds a factory's tree as the catalog does and puts it into `parent` between two layers.
ui::PrefabRoot& putBetweenLayers(display::Group& parent, std::string_view module, std::string_view factory) {
  parent.insertWithTag("layerBefore", cUI::newGroup());
  ui::PrefabRoot& tree = catalog::create(module, factory).insertInto(parent, factory);
  parent.insertWithTag("layerAfter", cUI::newGroup());
  return tree;
}

std::vector<std::string> tagsOf(const display::Group& group) {
  std::vector<std::string> tags;
  for (const auto& child : group.children()) tags.emplace_back(child->tag());
  return tags;
}

void expectNear(const Transform& actual, const Transform& wanted, const std::string& what) {
  EXPECT_NEAR(actual.origin.x, wanted.origin.x, 0.01) << what;
  EXPECT_NEAR(actual.origin.y, wanted.origin.y, 0.01) << what;
  for (auto axis : {&Transform::xAxis, &Transform::yAxis}) {
    EXPECT_NEAR((actual.*axis).x, (wanted.*axis).x, 0.001) << what;
    EXPECT_NEAR((actual.*axis).y, (wanted.*axis).y, 0.001) << what;
  }
}

// The controller's call: a tree from the catalog knows what it is, and stands on the stage where its module says,
// whatever group the controller put it into, which keeps it where it was among its siblings.
TEST(Placement, ATreeStandsOnTheStageAsItsModuleSaysWhateverItsParent) {
  const std::pair<const char*, const char*> pieces[] = {
      {"demo.placementTrial", "createSlotPiece"},                // into a turned, scaled group of a popup
      {"demo.placementTrial", "createPointPiece"},               // at a point of that group
      {"demo.placementTrial", "createRowPiece"},                 // into a list
      {"demo.placementTrial", "createScrolledMap"},              // into a scroll view
      {"active.treePrayView.mainViewFabs", "createAwardItem3"},  // on the centre line of one
      {"active.QNChessView.QNChessViewFabs", "createGuideTipPopup"},
      {"active.slotsMasterView.slotsMasterFabs", "createPlayerRank"},  // a popup
  };
  for (float height : kHeights) {
    for (const auto& [module, factory] : pieces) {
      std::string what = std::string(factory) + " at " + std::to_string(static_cast<int>(height));
      display::Stage stage({750, height});
      ui::PrefabRoot& alone = putBetweenLayers(stage.root(), module, factory);
      ui::place(alone, stage.size());
      // Mirrored, turned and moved.
      auto& turned = stage.root().insertWithTag("gTurned", cUI::newGroup()).as<display::Group>();
      turned.x = 40, turned.y = 70, turned.xScale = -1.5F, turned.yScale = 1.5F, turned.rotation = 30;
      ui::PrefabRoot& within = putBetweenLayers(turned, module, factory);
      ui::place(within, stage.size());
      expectNear(onStage(within), onStage(alone), what);
      ui::place(within, stage.size());  // placed again, it stays
      expectNear(onStage(within), onStage(alone), what + ", placed twice");
      EXPECT_THAT(tagsOf(turned), testing::ElementsAre("layerBefore", factory, "layerAfter")) << what;
    }
  }
}

// A tree that the catalog builds and the controller places stands where insertPlaced puts it, measured as the frame
// leaves it: a row whose box follows its text (its plate follows the tip) as high as that text, on the stage or in a
// mirrored, turned group; and placed again after a frame, it stays.
TEST(Placement, ATreePlacedFromTheCatalogStandsAsInsertPlacedPutsItAndStaysAfterAFrame) {
  const std::pair<const char*, const char*> pieces[] = {
      {"active.FJDungeonView.FJDungeonFabs", "createGuideView1"},      // a row, box(726.987, 0), its plate following
      {"active.slotsMasterView.slotsMasterFabs", "createPlayerRank"},  // a popup
      {"active.QNChessView.QNChessViewFabs", "createGuideTipPopup"},
  };
  for (Vec screen : {Vec{750, 1334}, Vec{750, 1624}, Vec{641, 1139}}) {
    for (const auto& [module, factory] : pieces) {
      std::string what = std::string(factory) + " at " + std::to_string(static_cast<int>(screen.y));
      display::Stage stage(screen);
      Transform wanted = onStage(ui::insertPlaced(stage.root(), {module, factory}, screen));
      ui::PrefabRoot& alone = catalog::create(module, factory).insertInto(stage.root(), "alone");
      ui::place(alone, screen);
      expectNear(onStage(alone), wanted, what);
      auto& turned = stage.root().insertWithTag("gTurned", cUI::newGroup()).as<display::Group>();
      turned.x = 40, turned.y = 70, turned.xScale = -1.5F, turned.yScale = 1.5F, turned.rotation = 30;
      ui::PrefabRoot& within = catalog::create(module, factory).insertInto(turned, "within");
      ui::place(within, screen);
      expectNear(onStage(within), wanted, what + ", in a turned group");
      stage.frame();
      ui::place(alone, screen);
      ui::place(within, screen);
      expectNear(onStage(alone), wanted, what + ", placed again after a frame");
      expectNear(onStage(within), wanted, what + ", placed again in a turned group after a frame");
    }
  }
}

// Put into its holder, a piece stands at the holder's origin, or at the point in it where its controller shows it,
// however the holder's tree stands.
TEST(Placement, APieceInItsHolderStandsAtTheHoldersOrigin) {
  const std::tuple<const char*, const char*, const char*, Vec> cases[] = {
      {"active.QNChessView.QNChessViewFabs", "createMainView", "createGuideTipPopup", {0, 0}},
      // Into a list, where it puts its first row: centred across its 300 (the padding above lies in the list's origin
      // for its rows).
      {"demo.placementTrial", "createListScreen", "createRowPiece", {50, 0}},
      // On the centre line of a scroll view 750 wide, hung from its top centre, at the top of its content; a divider
      // on that of one 667 wide.
      {"active.treePrayView.mainViewFabs", "createAwardList", "createAwardItem3", {375, 0}},
      {"active.newStrongestServantView.otherFabs", "createChoiceView", "createChoiceDis", {333.5, 0}},
      // A recharge row, one of the shop's three kinds of list entry, in the shop's rows, centred across their 740.
      {"common.activeShopFabs", "createShopList", "createRechargeItem", {8.14444F, 0}},
      // A walking team's label on the museum map's role layer, at the layer's origin.
      {"active.buildMuseumView.mainViewFabs", "createMapDetail", "createWalkRoleView", {0, 0}},
      // The fenghua row, at its group's origin at the top of its scroll view's content.
      {"gamelib.gNewUIFabs2", "createSkinUpStar", "createSkinUpItem1", {0, 0}},
      // Pieces that their designs put into a named holder, at its origin where no design gives a point: the kuvor map
      // item; the challenge item at its group's corner; the bracket's plate, headings and pairs; the city cell; the
      // dungeons' top-rank row in its slot under the top bar; the sugar making's end strip in its group at the
      // screen's corner; the case map's cell on its layer.
      {"active.kuvorView.kuvorViewFabs", "createMainView", "createMapItem", {0, 0}},
      {"active.QNWulinBattleView.QNWulinBattleFabs2", "createChaoticFight", "createChallengeItem", {0, 0}},
      {"active.BWbattleView.BWbattleFabs1", "createPkView", "createPkTopItem", {0, 0}},
      {"active.QNWulinBattleView.QNWulinBattleFabs1", "createPkView", "createPkTitleItem", {0, 0}},
      {"active.KRVChefView.KRVChefFabs1", "createPkView", "createPkItem", {0, 0}},
      {"active.southToNorthView.southToNorthMapViewFabs", "createMainView", "createCityView", {0, 0}},
      {"active.QNDungeonsView.QNDungeonsFabs", "createMainView", "createTopRankItem", {0, 0}},
      {"active.FJDungeonView.FJDungeonFabs", "createMainView", "createTopRankItem", {0, 0}},
      {"active.happyReSugarView.happyReSugarViewFabs3", "createMainView", "createEndView", {0, 0}},
      {"active.bwEventNoteView.bwEventNoteFabs2", "createMapView", "createGridItem", {0, 0}},
  };
  for (const auto& [module, holderFactory, factory, at] : cases) {
    display::Stage stage({750, 1624});
    ui::PrefabRoot& screen = catalog::create(module, holderFactory).insertInto(stage.root(), holderFactory);
    screen.x = -30, screen.y = 100, screen.xScale = -1, screen.rotation = 90;  // anywhere
    ui::Placement where = ui::placementOf(module, catalog::entry(module, factory).create);
    if (where.kind != ui::Placement::kIn) {
      ADD_FAILURE() << factory << " is declared " << nameOf(where) << ", not into " << holderFactory << "'s holder";
      continue;
    }
    EXPECT_STREQ(where.holderFactory, holderFactory) << factory;
    auto& holder = *groupAt(screen, where.holderPath);
    ui::PrefabRoot& piece = putBetweenLayers(holder, module, factory);
    ui::place(piece, stage.size());
    EXPECT_EQ(&piece.parent()->as<display::Group>(), &holder) << factory;
    EXPECT_EQ((Vec{piece.x, piece.y}), at) << factory;
    EXPECT_EQ((Vec{piece.xScale, piece.yScale}), (Vec{1, 1})) << factory;
    EXPECT_EQ(piece.rotation, 0) << factory;
  }
}

// A rank row that a controller puts into a group that is not its holder, of another popup, of the row's own screen or
// a scroll view of the game's own, is refused with the holder that its module names and the group it is in, a tree's
// root by its tree, and stays as it was; in its holder it stands where the list sets it, and alone on the stage's root
// where its holder would show it.
TEST(Placement, APiecePutIntoAGroupThatIsNotItsHolderIsRefusedNamingTheHolder) {
  constexpr std::string_view kSlots = "active.slotsMasterView.slotsMasterFabs";
  display::Stage stage({750, 1334});
  ui::PrefabRoot& ranking = ui::insertPlaced(stage.root(), {kSlots, "createPlayerRank"}, stage.size());
  ui::PrefabRoot& ship =
      ui::insertPlaced(stage.root(), {"active.tradeView.tradeViewFabs", "createShipInfoView"}, stage.size());
  ship.rotation = 90, ship.xScale = -1;  // turned and mirrored, as an opening popup may be
  auto& gamesOwn =
      stage.root().insertWithTag("gamesOwn", cUI::newScrollView({.width = 400, .height = 300})).as<display::Group>();
  const std::string ofTheShip = "of the root of assets.fabs.active.tradeView.tradeViewFabs createShipInfoView";
  const std::string ofTheRanking = "of the root of assets.fabs." + std::string(kSlots) + " createPlayerRank";
  // Each group, and how the error names it where that is not display::placeOf's way.
  const std::tuple<const char*, display::Group*, bool, std::string> cases[] = {
      {"another popup's scroll view", groupAt(ship, "gInfo/_scrollViewInfo"), true, ""},
      {"a plain group of another popup", groupAt(ship, "gInfo"), true, ""},
      {"another popup's root", &ship, true, ofTheShip},
      {"another group of its holder's screen", groupAt(ranking, "gMid"), true, ""},
      {"the root of its holder's screen", &ranking, true, ofTheRanking},
      {"a scroll view of the game's own", &gamesOwn, true, ""},
      {"its holder", groupAt(ranking, "gMid/_tableView"), false, ""},
      {"the stage's root", &stage.root(), false, ""},
  };
  for (const auto& [what, parent, isRefused, named] : cases) {
    SCOPED_TRACE(what);
    ASSERT_NE(parent, nullptr);
    ui::PrefabRoot& row = catalog::create(kSlots, "createPlayerItem").insertInto(*parent, "row");
    row.x = 12, row.y = 34;
    if (isRefused) {
      EXPECT_THAT(
          [&] { ui::place(row, stage.size()); },
          testing::ThrowsMessage<std::invalid_argument>(testing::AllOf(
              testing::HasSubstr("can't place assets.fabs." + std::string(kSlots) + " createPlayerItem"),
              testing::HasSubstr("\"gMid/_tableView\" of assets.fabs." + std::string(kSlots) + " createPlayerRank"),
              testing::HasSubstr("createPlayerItem among the children " +
                                 (named.empty() ? display::placeOf(*parent).substr(1) : named) + ":"))));
      EXPECT_EQ((Vec{row.x, row.y}), (Vec{12, 34})) << "moved";
      EXPECT_THROW(ui::insertPlaced(*parent, {kSlots, "createPlayerItem"}, stage.size()), std::invalid_argument);
      EXPECT_EQ(parent->findChild("createPlayerItem"), nullptr) << "left behind";
    } else {
      ui::place(row, stage.size());
      EXPECT_NE((Vec{row.x, row.y}), (Vec{12, 34})) << "placed";
      if (parent == &stage.root()) {
        ui::Placement where = ui::placementOf(kSlots, catalog::entry(kSlots, "createPlayerItem").create);
        ui::Stand shown = ui::standOf(row, {kSlots, "createPlayerItem"}, where, stage.size());
        EXPECT_EQ((Vec{row.x, row.y}), (Vec{shown.x, shown.y}));
      }
    }
    row.removeSelf();
  }
}

// A point or the centre line is said only of a holder that places pieces by it: a list sets its rows itself, and only
// a scroll view has a centre line that rows hang from. Said of another, it would move nothing.
TEST(Placement, APointOrACentreLineIsSaidOnlyOfAHolderThatPlacesByIt) {
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  display::Stage stage({750, 1334});
  std::string faults;
  for (const catalog::Entry& entry : catalog::all()) {
    Placement where = ui::placementOf(entry.module, entry.create);
    if (where.kind != Placement::kIn || where.inScrollView == Placement::kFromCorner || isFiltered(entry)) continue;
    std::string_view module = *where.holderModule ? std::string_view(where.holderModule) : entry.module;
    ui::PrefabRoot& screen = catalog::create(module, where.holderFactory).insertInto(stage.root(), "screen");
    const display::Group* holder = groupAt(screen, where.holderPath);
    const char* fault = nullptr;
    if (dynamic_cast<const ui::List*>(holder)) {
      fault = "a list, which sets its rows itself";
    } else if (where.inScrollView == Placement::kOnCentreLine && holder &&
               !dynamic_cast<const display::ScrollView*>(holder)) {
      fault = "no scroll view, so it has no centre line";
    }
    if (fault) faults.append("  ").append(entry.module).append(" ").append(entry.factory).append(": ").append(fault);
    if (fault) faults.append("\n");
    stage.root().child("screen").removeSelf();
  }
  display::setLogSink(std::move(quiet));
  EXPECT_EQ(faults, "") << "holders that don't place pieces as their declarations say:\n" << faults;
}

// A tree that names no factory is an error that names the nearest, and the tree stays as it was.
TEST(Placement, ATreeThatNamesNoFactoryStaysAsItWas) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"demo.placementTrail", "createSlotPiece",
       "unknown module \"demo.placementTrail\"; did you mean \"demo.placementTrial\"?"},
      {"assets.fabs.demo.placementTrial", "createSlotPeice", "did you mean \"createSlotPiece\"?"},
      {"", "", "catalog::create"},
  };
  display::Stage stage({750, 1334});
  for (const auto& [module, factory, says] : cases) {
    ui::PrefabRoot& tree = putBetweenLayers(stage.root(), "demo.placementTrial", "createSlotPiece");
    tree.setOrigin({module, factory});
    tree.x = 12, tree.y = 34, tree.xScale = 0.5F, tree.rotation = 15;
    EXPECT_THAT([&] { ui::place(tree, stage.size()); },
                testing::ThrowsMessage<display::LookupError>(testing::HasSubstr(says)));
    EXPECT_EQ((ui::Stand{tree.x, tree.y, tree.xScale, tree.yScale, tree.rotation}), (ui::Stand{12, 34, 0.5F, 1, 15}));
    EXPECT_THAT(tagsOf(stage.root()), testing::ElementsAre("layerBefore", "createSlotPiece", "layerAfter"));
    stage.root().removeChildren();
  }
}

ui::Stand standOf(const ui::PrefabRoot& tree) { return {tree.x, tree.y, tree.xScale, tree.yScale, tree.rotation}; }

// A screen that is no size is refused as a stage refuses it, before anything is built or kept for it, and the tree
// stays as it was: a popup, which goes to the screen's middle, and a piece, whose holder is built for the screen.
TEST(Placement, AScreenThatIsNoSizeIsRefusedAndTheTreeStaysAsItWas) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kInfinity = std::numeric_limits<float>::infinity();
  const Vec screens[] = {{750, kNaN}, {kNaN, 1334}, {750, kInfinity}, {-750, 1334}, {750, 0}};
  constexpr std::string_view kTrial = "demo.placementTrial";
  display::Stage stage({750, 1334});
  int built = slotPopupsBuilt;
  std::size_t holdersBuilt = ui::holderTreesBuilt();
  for (Vec screen : screens) {
    for (const char* factory : {"createSlotPopup", "createSlotPiece"}) {
      std::ostringstream what;
      what << factory << " on " << screen.x << " x " << screen.y;
      auto refused = testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("positive and finite"));
      ui::PrefabRoot& tree = putBetweenLayers(stage.root(), kTrial, factory);
      tree.x = 12, tree.y = 34, tree.xScale = 0.5F, tree.rotation = 15;
      EXPECT_THAT([&] { ui::place(tree, screen); }, refused) << what.str();
      EXPECT_EQ(standOf(tree), (ui::Stand{12, 34, 0.5F, 1, 15})) << what.str();
      Placement where = ui::placementOf(kTrial, catalog::entry(kTrial, factory).create);
      EXPECT_THAT([&] { (void)ui::standOf(tree, *tree.origin(), where, screen); }, refused) << what.str();
      stage.root().removeChildren();
      EXPECT_THAT([&] { ui::insertPlaced(stage.root(), {kTrial, factory}, screen); }, refused) << what.str();
      EXPECT_TRUE(stage.root().children().empty()) << what.str();
    }
  }
  EXPECT_EQ(slotPopupsBuilt - built, static_cast<int>(std::size(screens))) << "the popups put on the stage alone";
  EXPECT_EQ(ui::holderTreesBuilt(), holdersBuilt) << "a holder built for a screen that is no size";
}

// A parent scaled to nothing on the screen, as a layer that grows in from nothing is, has no place in it where a tree
// goes, now or once it has grown: placing a tree in it is an error that names the tree and the parent, and leaves the
// tree as it was, and a tree built and placed in one call is not left in it. A piece that the controller puts into its
// holder within such a layer stands as it will once the layer has grown: at the holder's origin.
TEST(Placement, AParentScaledToNothingIsAnErrorButAHolderWithinItStillHolds) {
  constexpr std::string_view kTrial = "demo.placementTrial";
  display::Stage stage({750, 1334});
  auto& layer = stage.root().insertWithTag("gGrowing", cUI::newGroup()).as<display::Group>();
  layer.x = 375, layer.y = 667, layer.xScale = layer.yScale = 0;
  for (const char* factory : {"createSlotPopup", "createSlotPiece"}) {
    ui::PrefabRoot& tree = putBetweenLayers(layer, kTrial, factory);
    tree.x = 12, tree.y = 34, tree.xScale = 0.5F, tree.rotation = 15;
    EXPECT_THAT([&] { ui::place(tree, stage.size()); }, testing::ThrowsMessage<std::invalid_argument>(testing::AllOf(
                                                            testing::HasSubstr(factory), testing::HasSubstr("gGrowing"),
                                                            testing::HasSubstr("scaled to nothing"))));
    EXPECT_EQ(standOf(tree), (ui::Stand{12, 34, 0.5F, 1, 15})) << factory;
    EXPECT_THAT(tagsOf(layer), testing::ElementsAre("layerBefore", factory, "layerAfter"));
    layer.removeChildren();
    EXPECT_THROW(ui::insertPlaced(layer, {kTrial, factory}, stage.size()), std::invalid_argument) << factory;
    EXPECT_TRUE(layer.children().empty()) << factory;
  }

  ui::PrefabRoot& popup = catalog::create(kTrial, "createSlotPopup").insertInto(layer, "popup");
  auto& inSlot = groupAt(popup, "gTurned/_gSlot")->insertWithTag("gInSlot", cUI::newGroup()).as<display::Group>();
  inSlot.x = 10, inSlot.xScale = inSlot.yScale = 2;
  ui::PrefabRoot& piece = putBetweenLayers(inSlot, kTrial, "createSlotPiece");
  ui::place(piece, stage.size());
  EXPECT_EQ(standOf(piece), (ui::Stand{-5, 0, 0.5F, 0.5F, 0}));

  // A stage's root, which no factory built and no tag names, is named as the top of its tree.
  display::Stage flat({750, 1334});
  flat.root().xScale = flat.root().yScale = 0;
  EXPECT_THAT(
      [&] {
        ui::insertPlaced(flat.root(), {kTrial, "createSlotPopup"}, flat.size());
      },
      testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(
          "createSlotPopup among the children of the group at the top of its tree, as a stage's root is: ")));
}

/// The first factory of the catalog that its module places each of these ways.
std::vector<const catalog::Entry*> factoriesPlacedEachWay() {
  std::vector<const catalog::Entry*> found;
  for (Placement::Kind kind : {Placement::kPopup, Placement::kCentred, Placement::kRow, Placement::kIn}) {
    for (const catalog::Entry& entry : catalog::all()) {
      if (!entry.module.starts_with("assets.fabs.demo.") && ui::placementOf(entry.module, entry.create).kind == kind) {
        found.push_back(&entry);
        break;
      }
    }
  }
  return found;
}

// A parent scaled so nearly to nothing that undoing its scale leaves the finite numbers, or one that stands at no
// finite place, scale or turn, as a controller's `scale = shown / total` with both 0 makes it, is refused as a parent
// scaled to nothing is, mirrored or turned, itself or through a group above it, and the tree stands as it was. A parent
// scaled small but not that small still holds the tree where it goes, at finite numbers.
TEST(Placement, AParentScaledAllButToNothingOrStandingAtNoFiniteNumberIsRefusedAsOneScaledToNothing) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  constexpr const char* kFlat = "scaled to nothing on the screen";
  constexpr const char* kNowhere = "stands at no finite place, scale or turn on the screen";
  struct Parent {
    const char* what;
    float x, y, xScale, yScale, rotation;
    const char* said;
  };
  const Parent refused[] = {
      {"scaled by a subnormal number", 375, 667, 1e-40F, 1e-40F, 0, kFlat},
      {"mirrored and scaled by a subnormal number", 375, 667, -1e-40F, 1e-40F, 0, kFlat},
      {"turned and scaled by 1e-20 both ways", 375, 667, 1e-20F, 1e-20F, 30, kFlat},
      {"flattened across and stretched along", 375, 667, 1e-37F, 1e37F, 0, kFlat},
      {"at NaN", NAN, 667, 1, 1, 0, kNowhere},
      {"at infinity", 375, kInfinity, 1, 1, 0, kNowhere},
      {"scaled by NaN", 375, 667, NAN, 1, 0, kNowhere},
      {"mirrored and scaled by infinity", 375, 667, -kInfinity, kInfinity, 0, kNowhere},
      {"turned by NaN", 375, 667, 1, 1, NAN, kNowhere},
  };
  const std::vector<const catalog::Entry*> factories = factoriesPlacedEachWay();
  ASSERT_EQ(factories.size(), 4U);
  display::Stage stage({750, 1334});
  auto& outer = stage.root().insertWithTag("gOuter", cUI::newGroup()).as<display::Group>();
  auto& layer = outer.insertWithTag("gGrowing", cUI::newGroup()).as<display::Group>();
  for (const Parent& parent : refused) {
    for (display::Group* standing : {&layer, &outer}) {
      standing->x = parent.x, standing->y = parent.y, standing->xScale = parent.xScale;
      standing->yScale = parent.yScale, standing->rotation = parent.rotation;
      for (const catalog::Entry* entry : factories) {
        SCOPED_TRACE(std::string(parent.what) + (standing == &outer ? ", above the parent, " : ", ") +
                     std::string(entry->factory));
        ui::PrefabRoot& tree = putBetweenLayers(layer, entry->module, entry->factory);
        tree.x = 12, tree.y = 34, tree.xScale = 0.5F, tree.rotation = 15;
        EXPECT_THAT(
            [&] { ui::place(tree, stage.size()); },
            testing::ThrowsMessage<std::invalid_argument>(testing::AllOf(
                testing::HasSubstr(entry->factory), testing::HasSubstr("gGrowing"), testing::HasSubstr(parent.said))));
        EXPECT_EQ(standOf(tree), (ui::Stand{12, 34, 0.5F, 1, 15}));
        EXPECT_THAT(tagsOf(layer), testing::ElementsAre("layerBefore", entry->factory, "layerAfter"));
        layer.removeChildren();
        EXPECT_THROW(ui::insertPlaced(layer, {entry->module, entry->factory}, stage.size()), std::invalid_argument);
        EXPECT_TRUE(layer.children().empty());
      }
      standing->x = standing->y = standing->rotation = 0, standing->xScale = standing->yScale = 1;
    }
  }

  layer.x = 375, layer.y = 667, layer.xScale = -1e-6F, layer.yScale = 1e-6F, layer.rotation = 90;
  for (const catalog::Entry* entry : factories) {
    SCOPED_TRACE(entry->factory);
    ui::PrefabRoot& tree = ui::insertPlaced(layer, {entry->module, entry->factory}, stage.size());
    const ui::Stand stand = standOf(tree);
    for (float each : {stand.x, stand.y, stand.xScale, stand.yScale, stand.rotation}) EXPECT_TRUE(std::isfinite(each));
    EXPECT_GT(std::abs(stand.xScale), 1e5F) << "the tree grows as much as its parent shrinks";
    layer.removeChildren();
  }
}

// A group turned and then scaled unequally skews what it holds, which no scale and turn of a tree's own stands upright:
// placing a tree in it is refused, naming the tree and the group, and the tree stays as it was; built and placed in
// one call, it isn't left there. Groups that skew nothing, whatever their order of turns, mirrors and unequal scales,
// hold the tree where it stands alone on the stage. Over random parents of two groups, each tree is either so placed
// or refused so.
TEST(Placement, AParentThatSkewsWhatItHoldsIsRefusedAndOneThatDoesNotHoldsTheTreeUpright) {
  constexpr std::string_view kModule = "active.southToNorthView.southToNorthViewFabs";
  constexpr std::string_view kFactory = "createDamDetailsView";
  struct Parent {
    const char* what;
    ui::Stand outer, inner;
    bool isSkewed;
  };
  const Parent parents[] = {
      {"turned above an unequal scale", {0, 0, 1, 1, 30}, {0, 0, 2, 0.5F, 0}, true},
      {"turned and mirrored above a scale of 1 by 0.9", {10, 20, -1, 1, 45}, {0, 0, 1, 0.9F, 0}, true},
      {"an unequal scale above a turn", {0, 0, 2, 0.5F, 0}, {0, 0, 1, 1, 30}, false},
      {"turned a quarter above an unequal scale", {0, 0, 1, 1, 90}, {0, 0, 2, 0.5F, 0}, false},
      {"turned above a mirror", {40, 70, 1, 1, 30}, {0, 0, -1, 1, 0}, false},
      {"turned above an equal scale", {0, 0, 1, 1, 30}, {5, 5, 0.8F, 0.8F, 10}, false},
      {"turned above a scale of 1 by 0.99999", {0, 0, 1, 1, 30}, {0, 0, 1, 0.99999F, 0}, false},
  };
  display::Stage stage({750, 1334});
  ui::PrefabRoot& alone = catalog::create(kModule, kFactory).insertInto(stage.root(), "alone");
  ui::place(alone, stage.size());
  auto& outer = stage.root().insertWithTag("gOuter", cUI::newGroup()).as<display::Group>();
  auto& inner = outer.insertWithTag("gStretched", cUI::newGroup()).as<display::Group>();
  auto stand = [](display::Object& group, const ui::Stand& as) {
    group.x = as.x, group.y = as.y, group.xScale = as.xScale, group.yScale = as.yScale, group.rotation = as.rotation;
  };
  int skewed = 0, upright = 0;
  enum class Expected { upright, refused, eitherAsItSkews };
  auto tryParent = [&](const std::string& what, Expected expected) {
    SCOPED_TRACE(what);
    ui::PrefabRoot& tree = putBetweenLayers(inner, kModule, kFactory);
    tree.x = 12, tree.y = 34, tree.xScale = 0.5F, tree.rotation = 15;
    try {
      ui::place(tree, stage.size());
      ++upright;
      EXPECT_NE(expected, Expected::refused) << "placed where its parent skews it";
      expectNear(onStage(tree), onStage(alone), what);
    } catch (const std::invalid_argument& refused) {
      ++skewed;
      EXPECT_NE(expected, Expected::upright) << refused.what();
      EXPECT_THAT(refused.what(),
                  testing::AllOf(testing::HasSubstr(std::string(kFactory)), testing::HasSubstr("gStretched"),
                                 testing::HasSubstr("stands skewed on the screen")));
      EXPECT_EQ(standOf(tree), (ui::Stand{12, 34, 0.5F, 1, 15}));
      inner.removeChildren();
      EXPECT_THROW(ui::insertPlaced(inner, {kModule, kFactory}, stage.size()), std::invalid_argument);
      EXPECT_TRUE(inner.children().empty());
    }
    inner.removeChildren();
  };
  for (const Parent& parent : parents) {
    stand(outer, parent.outer), stand(inner, parent.inner);
    tryParent(parent.what, parent.isSkewed ? Expected::refused : Expected::upright);
  }
  EXPECT_EQ(skewed, 2);
  // Random parents: a tree placed stands where it stands alone, and one refused would have stood skewed, the axes of
  // its parent's undo, which a tree's stand would have to give, not square to each other.
  std::mt19937 random(20270104);
  std::uniform_real_distribution<float> turn(-180, 180), scale(0.3F, 2.5F), place(-300, 300);
  auto side = [&] { return (random() % 2 ? -1.0F : 1.0F) * scale(random); };
  skewed = upright = 0;
  for (int each = 0; each < 300; ++each) {
    const ui::Stand outerStand{place(random), place(random), side(), side(), random() % 3 ? turn(random) : 90};
    const float innerSide = side();
    const ui::Stand innerStand{place(random), place(random), innerSide,
                               random() % 3 ? side() : innerSide * (random() % 2 ? -1.0F : 1.0F), turn(random)};
    stand(outer, outerStand), stand(inner, innerStand);
    const Transform held = display::toStage(inner);
    const double determinant = double{held.xAxis.x} * held.yAxis.y - double{held.yAxis.x} * held.xAxis.y;
    const double undoX[2] = {held.yAxis.y / determinant, -held.xAxis.y / determinant};
    const double undoY[2] = {-held.yAxis.x / determinant, held.xAxis.x / determinant};
    const double sine = std::abs(undoX[0] * undoY[0] + undoX[1] * undoY[1]) /
                        (std::hypot(undoX[0], undoX[1]) * std::hypot(undoY[0], undoY[1]));
    // Skewed so little that it stands upright within a tenth of a unit across the screen, either way is right.
    tryParent("random parent " + std::to_string(each), sine > 1e-5 ? Expected::eitherAsItSkews : Expected::upright);
  }
  EXPECT_GT(skewed, 50);
  EXPECT_GT(upright, 20);
}

// A tree whose place can't be reached is refused once the place has been worked out, naming the tree, and stays as
// it was; one built and placed in one call is not left in its parent. So it is where the place in its parent is
// beyond the finite numbers (the middle of the screen, in a parent at its corner that is flattened across by 1e-37),
// and where its parent stands so far off, on the screen or in its holder, that float numbers can't bring the tree
// within a unit of its place: 1e8 units off, a popup would stand units from the middle, 1e12 off at the screen's
// corner. A parent a million units off, mirrored or turned, still holds the tree within a unit of its place.
TEST(Placement, ATreeWhosePlaceCanNotBeReachedIsRefusedAndStaysAsItWas) {
  constexpr std::string_view kTrial = "demo.placementTrial";
  const catalog::Entry& popup = *factoriesPlacedEachWay().front();
  struct Case {
    const char* what;
    bool isPopup;  ///< or else the trial's piece 10 right of and 5 below its popup's slot
    Vec parentAt, parentScale;
    float parentTurn;
    const char* said;  ///< "" where it is placed
  };
  constexpr const char* kNotFinite = "not all finite numbers";
  constexpr const char* kFar = "can't bring the tree within a unit of its place";
  const Case cases[] = {
      {"a popup in a parent at the corner flattened across", true, {0, 0}, {1e-37F, 1e30F}, 0, kNotFinite},
      {"a popup in a parent 1e8 off", true, {1e8F, -1e8F}, {1, 1}, 0, kFar},
      {"a popup in a parent 1e12 off", true, {1e12F, -1e12F}, {1, 1}, 0, kFar},
      {"a popup in a parent 1e8 off, mirrored and turned", true, {-1e8F, 1e8F}, {-1, 1}, 90, kFar},
      {"a piece in a group 1e9 off in its holder", false, {1e9F, 0}, {1, 1}, 0, kFar},
      {"a popup in a parent 1e6 off", true, {1e6F, -1e6F}, {1, 1}, 0, ""},
      {"a popup in a parent 1e6 off, mirrored and turned", true, {-1e6F, 1e6F}, {-1, 1}, 90, ""},
      {"a piece in a group 1e6 off in its holder", false, {1e6F, 0}, {1, 1}, 0, ""},
  };
  display::Stage stage({750, 1334});
  for (const Case& with : cases) {
    SCOPED_TRACE(with.what);
    stage.root().removeChildren();
    display::Group* holder = &stage.root();
    if (!with.isPopup) {
      ui::PrefabRoot& holding = ui::insertPlaced(stage.root(), {kTrial, "createSlotPopup"}, stage.size());
      holder = groupAt(holding, "gTurned/_gSlot");
    }
    auto& layer = holder->insertWithTag("gFar", cUI::newGroup()).as<display::Group>();
    layer.x = with.parentAt.x, layer.y = with.parentAt.y, layer.xScale = with.parentScale.x;
    layer.yScale = with.parentScale.y, layer.rotation = with.parentTurn;
    display::Origin piece =
        with.isPopup ? display::Origin{popup.module, popup.factory} : display::Origin{kTrial, "createPointPiece"};
    ui::PrefabRoot& tree = putBetweenLayers(layer, piece.module, piece.factory);
    if (!*with.said) {
      ui::place(tree, stage.size());
      Vec reached = onStage(tree).origin;
      Vec wanted = with.isPopup ? onStage(ui::insertPlaced(stage.root(), piece, stage.size())).origin
                                : onStage(*holder)(Vec{10, 5});
      EXPECT_LE(std::hypot(reached.x - wanted.x, reached.y - wanted.y), 1);
      continue;
    }
    tree.x = 12, tree.y = 34, tree.xScale = 0.5F, tree.rotation = 15;
    EXPECT_THAT([&] { ui::place(tree, stage.size()); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::AllOf(testing::HasSubstr(std::string(piece.factory)), testing::HasSubstr(with.said))));
    EXPECT_EQ(standOf(tree), (ui::Stand{12, 34, 0.5F, 1, 15}));
    EXPECT_THAT(tagsOf(layer), testing::ElementsAre("layerBefore", std::string(piece.factory), "layerAfter"));
    layer.removeChildren();
    EXPECT_THROW(ui::insertPlaced(layer, piece, stage.size()), std::invalid_argument);
    EXPECT_TRUE(layer.children().empty());
  }
}

// A game whose screen changes shape among a few (turned, split, unfolded), or a window resized through forty sizes
// in turn, finds each as it left it: placing every piece that a holder holds at forty shapes in turn, from 1334 to
// 1724 high with 1624 among them, a second and a third time, builds no holder's tree.
TEST(Placement, EveryHeldPieceAtFortyShapesInTurnBuildsNoHolderAfterTheFirstTime) {
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  std::size_t pieces = 0, builtAgain = 0;
  for (int round = 0; round < 3; ++round) {
    std::size_t before = ui::holderTreesBuilt();
    for (int shape = 0; shape < 40; ++shape) {
      display::Stage stage({750, static_cast<float>(1334 + 10 * shape)});
      for (const catalog::Entry& entry : catalog::all()) {
        if (ui::placementOf(entry.module, entry.create).kind != Placement::kIn) continue;
        pieces += round > 0;
        ui::PrefabRoot& tree = catalog::create(entry.module, entry.factory).insertInto(stage.root(), entry.factory);
        tree.update(0);
        ui::place(tree, stage.size());
        stage.root().removeChildren();
      }
    }
    if (round > 0) builtAgain += ui::holderTreesBuilt() - before;
  }
  display::setLogSink(std::move(quiet));
  EXPECT_GT(pieces, 20000U);
  EXPECT_EQ(builtAgain, 0U) << "holders' trees built again after the first round";
}

// What holders give their pieces is kept whatever the number of screens: forty shapes in turn, three times over,
// build each holder once and place its piece the same each time. The holdings kept never pass their bound: once
// they would, screens go, but never one of the few placed for lately, and a piece placed again on a screen that went
// stands as it did there first.
TEST(Placement, HoldingsAreKeptUpToABoundAndAPieceOnAScreenLetGoOfStandsAsItDid) {
  const std::size_t othersKept = ui::holdingsKept();
  display::Group parent;
  ui::PrefabRoot& piece = catalog::create("demo.placementTrial", "createSlotPiece").insertInto(parent, "piece");
  // A width that no other test draws; each screen keeps the trial popup's two holdings.
  auto placeAt = [&](int height) {
    ui::place(piece, {751, static_cast<float>(height)});
    return standOf(piece);
  };
  constexpr int kShapes = 40, kFirst = 1000;
  std::vector<ui::Stand> firstStands;
  int before = slotPopupsBuilt;
  for (int round = 0; round < 3; ++round) {
    for (int shape = 0; shape < kShapes; ++shape) {
      ui::Stand stand = placeAt(kFirst + shape);
      if (round == 0) firstStands.push_back(stand);
      EXPECT_EQ(stand, firstStands[shape]) << "round " << round << ", shape " << shape;
    }
  }
  EXPECT_EQ(slotPopupsBuilt - before, kShapes) << "popups built in three rounds of forty shapes";
  EXPECT_EQ((Vec{firstStands[0].x, firstStands[0].y}), (Vec{385.5F, kFirst / 2 + 30}));

  // Twice as many screens as could be kept: most of what was kept before must go, but not the last of the forty
  // shapes, placed for again after every third new one. Where tests run before in this process keep screens of their
  // own, those go by lot too, each making room for many of these at once: as many more as they keep holdings let go
  // of as many of the first shapes as a process with none would.
  constexpr int kFill = 2000, kLately = kFirst + kShapes - 1;
  const int fill = static_cast<int>(ui::kMostHoldingsKept + othersKept);
  std::size_t most = 0;
  before = slotPopupsBuilt;
  for (int screen = 0; screen < fill; ++screen) {
    placeAt(kFill + screen);
    most = std::max(most, ui::holdingsKept());
    if (screen % 3 == 0) placeAt(kLately);
  }
  EXPECT_LE(most, ui::kMostHoldingsKept);
  // Where tests run before in this process placed pieces, their screens may still be kept, each with up to 4,096
  // holdings: one of them let go of makes room for many of these at once.
  std::size_t slack = othersKept == 0 ? 2 : 4096;
  EXPECT_GT(ui::holdingsKept() + slack, ui::kMostHoldingsKept) << "more let go of than makes room";
  EXPECT_EQ(slotPopupsBuilt - before, fill) << "a screen placed for lately went";
  before = slotPopupsBuilt;
  const int lastHeight = kFill + fill - 1;
  ui::Stand last = placeAt(lastHeight);
  EXPECT_EQ((Vec{last.x, last.y}), (Vec{385.5F, lastHeight / 2.0F + 30}));
  EXPECT_EQ(placeAt(kLately), firstStands.back());
  EXPECT_EQ(slotPopupsBuilt - before, 0) << "the screens placed for lately were let go of";
  for (int shape = 0; shape < kShapes; ++shape) EXPECT_EQ(placeAt(kFirst + shape), firstStands[shape]);
  EXPECT_GT(slotPopupsBuilt - before, kShapes / 2) << "of the first shapes, as many stayed as there are screens";
}

// A round through more shapes than the holdings kept can hold keeps a share of them: through half as many more screens
// as fit, a second round builds again only some of the holders, and none of two shapes that the screen then turns
// between, back and forth.
TEST(Placement, ARoundThroughMoreShapesThanFitKeepsAShareAndTwoShapesTurnedBetweenStay) {
  display::Group parent;
  ui::PrefabRoot& piece = catalog::create("demo.placementTrial", "createSlotPiece").insertInto(parent, "piece");
  // A width that no other test draws; each screen keeps the trial popup's two holdings.
  auto placeAt = [&](int height) { ui::place(piece, {752, static_cast<float>(height)}); };
  constexpr int kShapes = static_cast<int>(ui::kMostHoldingsKept / 2 * 3 / 2);
  for (int shape = 0; shape < kShapes; ++shape) placeAt(1000 + shape);
  int before = slotPopupsBuilt;
  for (int shape = 0; shape < kShapes; ++shape) placeAt(1000 + shape);
  EXPECT_LT(slotPopupsBuilt - before, kShapes * 3 / 4) << "the second round built nearly every holder again";
  EXPECT_GT(slotPopupsBuilt - before, kShapes / 3) << "the second round kept more than fit";
  before = slotPopupsBuilt;
  for (int turn = 0; turn < 100; ++turn) placeAt(turn % 2 == 0 ? 500 : 600);
  EXPECT_EQ(slotPopupsBuilt - before, 2) << "a screen turned back and forth";
  EXPECT_LE(ui::holdingsKept(), ui::kMostHoldingsKept);
}

// Every held piece of the catalog placed on four threads at once, each with Resources of its own, at shapes drawn at
// random, each more than once, so that more screens are asked for than fit: the holdings kept stay within their
// bound, and each piece stands on a screen as it did the first time, whether its holder was kept or built again.
TEST(Placement, HeldPiecesPlacedOnThreadsAtRandomShapesStandAsTheyDidWithinTheBound) {
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  std::vector<display::Origin> pieces;
  for (const catalog::Entry& entry : catalog::all()) {
    if (ui::placementOf(entry.module, entry.create).kind == Placement::kIn)
      pieces.push_back({entry.module, entry.factory});
  }
  // Each thread goes through its shapes in an order drawn by lot, then again through the first third of another such
  // order: more screens than fit, some of them asked for again after others went.
  constexpr int kThreads = 4, kShapesOfAThread = 96;
  std::atomic<std::size_t> most = 0;
  std::atomic<int> moved = 0;
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      display::Resources own;
      std::mt19937 lots(static_cast<unsigned>(thread));
      std::vector<int> heights;
      for (int shape = 0; shape < kShapesOfAThread; ++shape) heights.push_back(1334 + 7 * shape);
      std::map<int, std::vector<ui::Stand>> firstStands;
      for (int round = 0; round < 2; ++round) {
        std::shuffle(heights.begin(), heights.end(), lots);
        for (int height : std::span(heights).first(round == 0 ? heights.size() : heights.size() / 3)) {
          display::Stage stage({750, static_cast<float>(height)});
          std::vector<ui::Stand>& first = firstStands[height];
          for (std::size_t at = 0; at < pieces.size(); ++at) {
            ui::PrefabRoot& tree =
                catalog::create(pieces[at].module, pieces[at].factory).insertInto(stage.root(), "piece");
            tree.update(0);
            ui::place(tree, stage.size());
            if (round == 0) first.push_back(standOf(tree));
            if (round == 1 && !(standOf(tree) == first[at])) ++moved;
            stage.root().removeChildren();
          }
          for (std::size_t kept = ui::holdingsKept(), seen = most; kept > seen;) {
            if (most.compare_exchange_weak(seen, kept)) break;
          }
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  display::setLogSink(std::move(quiet));
  EXPECT_GT(pieces.size(), 1000U);
  EXPECT_EQ(moved, 0) << "pieces that stood elsewhere on a screen placed for again";
  EXPECT_LE(most, ui::kMostHoldingsKept);
  EXPECT_GT(most, ui::kMostHoldingsKept * 9 / 10) << "the threads asked for fewer screens than fit";
}

// Lists whose layout follows the screen, one with its width and one with its height: the layout is kept once for the
// screens on which it is alike, and a piece placed again on each screen, in turn and over and over, and after the
// screen went to make room, stands as it did there first, where the list centres it in what that screen gives it, never
// by another screen's layout.
TEST(Placement, AListsLayoutKeptForScreensAlikeIsNeverTakenForAnothers) {
  display::Group parent;
  ui::PrefabRoot& down = catalog::create("demo.placementTrial", "createRowDown").insertInto(parent, "down");
  ui::PrefabRoot& across = catalog::create("demo.placementTrial", "createRowAcross").insertInto(parent, "across");
  // Widths and heights that no other test draws, some of them twice.
  const Vec shapes[] = {{753, 1401}, {753, 1503}, {853, 1401}, {853, 1503}, {653, 1603}};
  std::vector<std::pair<ui::Stand, ui::Stand>> first;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t shape = 0; shape < std::size(shapes); ++shape) {
      ui::place(down, shapes[shape]);
      ui::place(across, shapes[shape]);
      if (round == 0) {
        first.emplace_back(standOf(down), standOf(across));
        // Centred across what is left of the width once 100 is taken, and up and down in what is left of the height
        // once 200 is.
        EXPECT_EQ(first.back().first.x, 50 + (shapes[shape].x - 100 - 200) / 2) << shape;
        EXPECT_EQ(first.back().second.y, 100 + (shapes[shape].y - 200 - 80) / 2) << shape;
      }
      EXPECT_EQ(standOf(down), first[shape].first) << "round " << round << ", shape " << shape;
      EXPECT_EQ(standOf(across), first[shape].second) << "round " << round << ", shape " << shape;
    }
    // Between the rounds, so many screens of other widths that all those above go, and their layouts with them: the
    // room that they took is taken by layouts of others, and the screens above, placed for again, keep their own.
    if (round == 1) {
      for (int width = 0; width < static_cast<int>(ui::kMostHoldingsKept / 4); ++width) {
        ui::place(down, {static_cast<float>(2000 + width), 1401});
      }
    }
  }
}

// The list that a controller fills lays out each row from the catalog by the box that the row's module states, as the
// rule places the piece alone; a row that knows no factory, by what it draws.
TEST(Placement, AListThatAControllerFillsLaysOutARowByItsStatedBox) {
  constexpr std::size_t kRows = 4;
  struct Case {
    const char* what;
    std::function<ui::Prefab()> make;
    Vec first;
    float pitch;
  };
  const Case cases[] = {
      {"from the catalog", [] { return catalog::create("demo.placementTrial", "createStatedRow"); }, {160, 230}, 60},
      {"built by the factory alone",
       [] { return catalog::entry("demo.placementTrial", "createStatedRow").create(); },
       {200, 220},
       20},
  };
  display::Stage stage({750, 1334});
  for (const Case& with : cases) {
    stage.root().removeChildren();
    ui::PrefabRoot& screen = catalog::create("demo.placementTrial", "createListScreen").insertInto(stage.root(), "s");
    auto& list = screen.field<ui::List>("_list");
    list.setRows({kRows, [&](std::size_t) { return with.make(); }});
    list.update(0);
    ASSERT_EQ(list.children().size(), kRows) << with.what;
    for (std::size_t row = 0; row < kRows; ++row) {
      Vec at = onStage(*list.children()[row]).origin;
      EXPECT_NEAR(at.x, with.first.x, 0.01) << with.what << ", row " << row;
      EXPECT_NEAR(at.y, with.first.y + with.pitch * static_cast<float>(row), 0.01) << with.what << ", row " << row;
    }
    ui::PrefabRoot& alone = catalog::create("demo.placementTrial", "createStatedRow").insertInto(stage.root(), "alone");
    ui::place(alone, stage.size());
    EXPECT_EQ((Vec{alone.x, alone.y}), (Vec{160, 230}));
  }
}

// A row whose module states where its origin stands goes by that corner, or centred on its origin, in its real list at
// rest and as the controller fills it: the pushers' achievement row, whose origin is its top centre, on the centre
// line of its 702-wide list at x 375, the banquet row and the card game's record row, drawn from their top-left corner,
// with that corner at their list's, and the rows below.
TEST(Placement, ARowWhoseOriginItsModuleStatesStandsByItsCorner) {
  struct Case {
    const char *module, *factory, *holder, *list;
    Vec origin;  ///< on the stage, at 750x1334
  };
  const Case cases[] = {
      {"active.VTCakePunishView.VTCakePunishFabs", "createAchieveItem", "createAwardView", "_cl_achi", {375, 168.88F}},
      {"active.officalBanquetView.officalBanquetViewFabs",
       "createItemView",
       "createMainView",
       "_scrollView",
       {22.61F, 131.35F}},
      // A record row 600 wide whose origin is its top-left corner, at the record list's, though its touch band starts
      // 25 below it.
      {"active.wujCard.wujCardViewFabs2", "createRecordItem", "createRecordView", "_cl_cusListView", {75, 287}},
      // The assist row, 660 wide and centred on its origin, its separator 100.65 below the origin its farthest reach:
      // its origin 100.65 below the top of the list's content (235), on its centre line, whatever it draws above.
      {"active.addChessView.addChessViewFabs", "createServantItem", "createAssistView", "_cusListView", {375, 335.65F}},
      // The required answer row, from the middle of its plate's left edge: on the list's left edge, halfway down the
      // plate.
      {"active.gameQAView.gameQAFabs", "createAnswerItem3", "createQuestionnaireView", "_cusListView", {47, 365.12F}},
      // The bracket's last four, measured from their top-left corner, at the list's (0.8, 196), though nothing of it
      // draws before y 25.
      {"active.newRefuteView.refuteViewFabs", "createOutItem4", "createOutRoundView", "_listRound", {0.8F, 196}},
      // The task card, its origin on its centre line 296 below its background's top, which is the list's, at 159.
      {"home.servantView.juXianViewFabs", "createJuXianItem", "createJuXianView", "_cl_view", {375, 455}},
      // The leader tag row, 660 by 74 from its top-left corner, at the list's, though its strip begins 8.85 below it.
      {"active.hundredLeader.leaderTagViewFab", "createItemLeaderTag", "createLeaderTagView", "_cusList", {45, 235}},
  };
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  for (const Case& with : cases) {
    std::string what = std::string(with.module) + " " + with.factory;
    const ui::StatedBox stated =
        ui::statedBoxOf(ui::placementOf(with.module, catalog::entry(with.module, with.factory).create));
    const bool isWhole = stated.width > 0 && stated.height > 0;
    ASSERT_TRUE(isWhole || stated.isOriginStated || stated.isCentred[display::kX] || stated.isCentred[display::kY])
        << what;
    display::Stage stage({750, 1334});
    ui::PrefabRoot& row = ui::insertPlaced(stage.root(), {with.module, with.factory}, stage.size());
    EXPECT_NEAR(row.x, with.origin.x, 0.01) << what << ", placed";
    EXPECT_NEAR(row.y, with.origin.y, 0.01) << what << ", placed";

    stage.root().removeChildren();
    ui::PrefabRoot& screen = ui::insertPlaced(stage.root(), {with.module, with.holder}, stage.size());
    auto& list = screen.field<ui::List>(with.list);
    list.setRows({3, [&](std::size_t) { return catalog::create(with.module, with.factory); }});
    list.update(0);
    ASSERT_FALSE(list.children().empty()) << what;
    Vec first = onStage(*list.children().front()).origin;
    EXPECT_NEAR(first.x, with.origin.x, 0.01) << what << ", filled";
    EXPECT_NEAR(first.y, with.origin.y, 0.01) << what << ", filled";
  }
  display::setLogSink(std::move(quiet));
}

/// The declarations of a module's source whose comment says where the piece's origin stands in it and that leave it to
/// what the piece draws: a row, a top-left panel or a piece in a holder that states no box, origin or centre at all, or
/// whose box leaves a side unstated (`.box(w, 0)`) without saying it (`.origin`, `.centredOnOrigin`); as
/// "file: declaration", or nothing. A list lays such a piece out by what it draws, and a picture shows it so. A comment
/// says it where it names the origin's corner, top centre, centre, middle or left end, a top at or some way below the
/// origin, or the piece's centre on it or its centre line through it; or where it draws, hangs or measures the piece
/// from a corner, a top centre or its origin, lays it out about or around its origin or centre, anchors it at a corner,
/// top centre or left middle on the origin, or puts the piece's line through it. The comment above a run of
/// declarations is that of each.
std::vector<std::string> originsLeftToTheDrawing(const std::filesystem::path& file) {
  static const std::regex kOriginSaid(
      R"(origin (is|at|stands at) (its|their|the|the [a-z]+'s) (top-left corner|top centre|centre|middle|left end)|)"
      R"((laid out|built|drawn|measured) (from|around) (its origin at )?(its|their|the) ([a-z]+'s )?)"
      R"((top centre|top-left corner)|hang(s|ing)? (down )?from (its|their) (origin|top centre|top-left corner)|)"
      R"(runs? down from the origin|top (edge )?((stands )?[0-9.]+ below|at) the (origin|[a-z]+'s point)|)"
      R"(origin [^.;]{0,40}[0-9.]+ below the top|anchored at its top-left corner at (about )?\(0, 0\)|)"
      R"(centred (across |up and down )?(on|at) (its|their|the|(its|the) [a-z]+'s) (own )?origins?|)"
      R"((about|around) (its|their|the|an|(its|the) [a-z]+'s) (own )?(centre|origin)(?! line)|)"
      R"(relative to (its|the [a-z]+'s) centre|line through (its|the|the [a-z]+'s) origin|middle point at the origin|)"
      R"(origin (on|at) (its|the [a-z]+'s) centre line|positions from (its|the [a-z]+'s) (top-left corner|origin)|)"
      R"(measured from (its|the [a-z]+'s) centre|anchored at its (top centre|left middle|top-left corner) (on|at) )"
      R"((its|the|the [a-z]+'s) origin|from (its|their) top centre|bottom-left corner [^.;]{0,40}as (its|their) origin)",
      std::regex::icase);
  static const std::regex kPiece(R"(^FABS_PLACE\(\s*(row|in\())");
  static const std::regex kSideUnstated(R"(\.box\(\s*(0\s*,|[^,()]+,\s*0\s*[,)]))");
  auto says = [](const std::string& declaration, const char* what) {
    return declaration.find(what) != std::string::npos;
  };
  std::ifstream in(file);
  std::vector<std::string> left;
  std::string line, comment;
  bool isInRun = false;
  while (std::getline(in, line)) {
    if (line.starts_with("//")) {
      if (isInRun) comment.clear(), isInRun = false;
      const std::size_t words = line.find_first_not_of("/ ");
      comment += (words == std::string::npos ? std::string() : line.substr(words)) + " ";
      continue;
    }
    if (!line.starts_with("FABS_PLACE(")) {
      comment.clear(), isInRun = false;
      continue;
    }
    std::string declaration = line;
    while (!declaration.ends_with(");") && std::getline(in, line)) {
      declaration += " " + line.substr(std::min(line.find_first_not_of(' '), line.size()));
    }
    isInRun = true;
    const bool isOriginStated = says(declaration, ".origin(") || says(declaration, ".centredOnOrigin(");
    // A point, or a view's centre line, says where the origin goes instead.
    const bool isLeft =
        (!says(declaration, ".box(") && !says(declaration, ".at(") && !says(declaration, ".onCentreLine(")) ||
        std::regex_search(declaration, kSideUnstated);
    if (std::regex_search(declaration, kPiece) && !isOriginStated && isLeft &&
        std::regex_search(comment, kOriginSaid)) {
      left.push_back(file.filename().string() + ": " + declaration);
    }
  }
  return left;
}

/// Declarations whose comments use such words where their designs leave where the origin stands in the piece open:
/// the source file, a factory of the declaration, and the design's words that say why.
struct OriginLeftByDesign {
  std::string_view file, factory, why;
};
constexpr OriginLeftByDesign kOriginsLeftByDesign[] = {
    {"newSevenDayFabs.cpp", "createAchieveItem",
     "a milestone \"built around its origin\" whose icon stands 28.7 and whose value 84.5 below it: it hangs below the "
     "origin"},
    {"mainViewFabs.cpp", "createAchieveItem",
     "the linked sign-in's milestone, \"built around its origin\", its glow 40, its button group 44 and its value 89 "
     "below it: it hangs below the origin"},
    {"yanyunerViewFabs.cpp", "createAchieveItem",
     "a milestone \"drawn around its origin\", its button group at (0, 44) and its value at (0, 89): it hangs below "
     "the origin"},
    {"casting.cpp", "createMaterialItem",
     "\"built around its origin: a plate ... 132 wide, right of the origin\", the icon group at the origin"},
    {"gameQAFabs.cpp", "createAnswerItem1",
     "\"laid out around the centre of its box at the origin\": its origin is the check box's centre, the answer "
     "running right of it"},
    {"bwWorldViewFabs1.cpp", "createMapItem", "\"its origin at the centre of the name plate\", a part of the label"},
    {"qyWorldViewFabs1.cpp", "createMapItem", "\"its origin at the centre of the name plate\", a part of the label"},
    {"krvWorldFabs.cpp", "createMapItem", "\"its origin at the centre of the name plate\", a part of the label"},
    {"wujWorldFabs.cpp", "createMapItem", "\"its origin at the centre of the name plate\", a part of the label"},
    {"newYearLuckViewFabs.cpp", "createMapItem", "\"the item's origin is the middle of the name bar\", a part of it"},
    {"ovuPartyFabs.cpp", "createMapItem", "\"the item's origin is the middle of the name bar\", a part of it"},
    {"znqPartyFabs.cpp", "createMapItem", "\"the item's origin is the middle of the name bar\", a part of it"},
    {"boardAndSolving.cpp", "createAddAttrItem",
     "an attribute line is \"an icon group `_g_icon` at the origin\" with its value to the right; the plate centred "
     "on its origin is the third kind's"},
    {"stages.cpp", "createHeadItem2",
     "the contestant figure is told \"top to bottom the figure, the honour emblem and the name block\", with no "
     "word of its origin"},
    {"warPreparation.cpp", "createPrepareWarItem3",
     "a value grid whose \"left column 159.84 left of the origin, right column 5.77 right of it\" and whose first row "
     "is \"11.09 below the origin\": not centred on it"},
    {"MainViewFabs.cpp", "createActiveSkill24",
     "a figure group of \"no fixed size\", and an active-skill line with its \"origin at the icon's centre\", the icon "
     "at its left end at the size of its art"},
    {"awards.cpp", "createSearchAward",
     "the search-award panel is \"hanging from the group's origin\", with no word of where along its width"},
    {"armory.cpp", "createHyogoWearItem1",
     "\"a piece panel whose origin is the centre of the piece's icon\", a part of the panel"},
    {"itemPopups.cpp", "createPropNotEnoughGetWayItem",
     "a way to get an item has \"a slot for the entry's button at the origin\"; the top centre is the usable item "
     "row's"},
    {"servantScreens.cpp", "createUpdateFhViewItem2",
     "\"the plain title image ... centred on the origin, and the rich text beginning 77.1 units right of the "
     "origin\": the line reaches right of its origin"},
    {"rechargeFabs.cpp", "createVipListItem", "\"its origin at the centre of its heading\", a part of the block"},
    {"servantViewQizhen.cpp", "createQizhenUserItemTitle",
     "a title row is \"a group holding one empty group at its origin\"; the top centre is the cell's"},
    {"routeViewFabs.cpp", "createRouteItem1", "a \"row of the left list, as large as its button\""},
    {"mainViewFabs.cpp", "createIcon2",
     "the highlighted place icon has its frame \"at (0, −10)\"; the frame centred on the origin is the plain icon's"},
    {"hunt.cpp", "createIcon2",
     "the highlighted place icon has its frame \"at (0, −10)\"; the frame centred on the origin is the plain icon's"},
    {"events.cpp", "createDebuffComp",
     "\"one debuff label: a group holding only `_txt_debuff`\"; the centre is the event pieces'"},
    {"fjGeFabs.cpp", "createNameItem",
     "the name plate is \"anchored at its top centre at x −5\", at the width of its art: its origin stands 5 right "
     "of a centre that no number gives"},
    {"wujLoveFabs.cpp", "createNameItem",
     "the name plate is \"anchored at its top centre at x −5\", at the width of its art: its origin stands 5 right "
     "of a centre that no number gives"},
    {"wujLoveView.cpp", "createNameItem",
     "the name plate is \"anchored at its top centre at x −5\", at the width of its art: its origin stands 5 right "
     "of a centre that no number gives"},
    {"OtherViewFabs.cpp", "createSortVipView",
     "the sort chooser's slot \"stands on the column-head row, at the third head\"; the top-left corner is the camp "
     "page's"},
};

/// The entry of kOriginsLeftByDesign that names `declaration` ("file: declaration"), or null.
const OriginLeftByDesign* leftByDesignOf(const std::string& declaration) {
  for (const OriginLeftByDesign& left : kOriginsLeftByDesign) {
    if (declaration.starts_with(std::string(left.file) + ": ") &&
        std::regex_search(declaration, std::regex("[ ,]" + std::string(left.factory) + "[,)]"))) {
      return &left;
    }
  }
  return nullptr;
}

// A declaration whose comment says where the piece's origin stands states it: otherwise a list takes the origin's place
// from what the piece draws, and its picture shows it so.
TEST(Placement, ADeclarationWhoseCommentSaysWhereItsOriginStandsStatesIt) {
  const std::filesystem::path sources = FABS_MODULE_SOURCES;
  const auto sample = std::filesystem::temp_directory_path() / ("originsSaid" + std::to_string(getpid()) + ".cpp");
  struct Case {
    const char* source;
    bool isLeft;
  };
  const Case cases[] = {
      {"// A row 600 wide, whose origin is its top-left corner.\nFABS_PLACE(row.box(600, 0), createA);\n", true},
      {"// A row 600 wide, whose origin is its top-left corner.\nFABS_PLACE(row.box(600, 0).origin(0, 0), createA);\n",
       false},
      {"// The skill row, 750 wide, built around the row's top centre.\nFABS_PLACE(row.box(750, 0, 375, 0),\n"
       "           createA);\n",
       true},
      {"// A row 600 by 60, whose origin is its top-left corner.\nFABS_PLACE(row.box(600, 60), createA);\n", false},
      {"// A row 600 wide, centred on its origin.\nFABS_PLACE(row.box(600, 0, 300, 0), createA);\n", true},
      {"// A row 600 wide, centred on its origin.\nFABS_PLACE(row.box(600, 0).centredOnOrigin(), createA);\n", false},
      {"// A plate 172 high, its origin at its centre.\nFABS_PLACE(row.box(0, 172, 0, 86), createA);\n", true},
      {"// A cell laid out around the cell's centre.\nFABS_PLACE(row.box(120, 0).centredOnOrigin(), createA);\n",
       false},
      {"// A row laid out about its centre line x = 0.\nFABS_PLACE(row.box(120, 0, 60, 0), createA);\n", false},
      {"// Three fields on one line through the origin.\nFABS_PLACE(row.box(400, 0, 60, 0), createA);\n", true},
      {"// A card centred on x 0 whose content runs down from the origin.\nFABS_PLACE(row.box(215, 0, 107.5, 0), "
       "createA);\n",
       true},
      {"// The bubble's top stands 5 below the speaker's point.\nFABS_PLACE(row.box(300, 0, 15, 0), createA);\n", true},
      // Words split over two lines, and a run of declarations under one comment.
      {"// A row 600 wide, centred on\n// its origin.\nFABS_PLACE(row.box(600, 0, 300, 0), createA);\n", true},
      {"// Rows drawn from their top-left corner.\nFABS_PLACE(row.box(600, 60), createA);\nFABS_PLACE(row.box(600, 0), "
       "createB);\n",
       true},
      {"// A plate centred on its origin.\nFABS_PLACE(popup, createA);\n\nFABS_PLACE(row.box(600, 0), createB);\n",
       false},
      {"// The bubble's top stands 5 below the speaker's point.\nFABS_PLACE(row.box(300, 120, 15, -5), createA);\n",
       false},
      // A piece that states no box at all, in a holder or shown alone, in the words its designs use.
      {"// A node laid out around its origin.\nFABS_PLACE(in(\"createA\", \"_gNodes\"), createB);\n", true},
      {"// A node laid out around its origin.\nFABS_PLACE(in(\"createA\", \"_gNodes\").centredOnOrigin(), createB);\n",
       false},
      {"// One point of a map, centred on the group's origin.\nFABS_PLACE(in(\"createA\", \"g19\"), createB);\n", true},
      {"// Each tree is laid out around its own origin.\nFABS_PLACE(in(\"createA\", \"_gRoad\"), createB);\n", true},
      {"// Pages laid out around an origin at the screen's centre.\nFABS_PLACE(in(\"createA\", \"_gView\"), createB, "
       "createC);\n",
       true},
      {"// A card; origin on its centre line.\nFABS_PLACE(row, createA);\n", true},
      {"// A card; origin on its centre line.\nFABS_PLACE(row.centredOnOrigin(display::kX), createA);\n", false},
      {"// A row, its origin at the left end of its middle line.\nFABS_PLACE(row, createA);\n", true},
      {"// One tab, drawn from its top-left corner.\nFABS_PLACE(in(\"createA\", \"_gTap\").origin(0, 0), createB);\n",
       false},
      {"// A plate, anchored at its left middle on the row's origin.\nFABS_PLACE(in(\"createA\", \"gItem\"), "
       "createB);\n",
       true},
      {"// Its parts are placed about its origin.\nFABS_PLACE(in(\"createA\", \"g1\")\n               "
       ".larger(edge::left, "
       "\"its light reaches past the left edge\"),\n           createB);\n",
       true},
      {"// The panel is laid out around its origin.\nFABS_PLACE(popup, createA);\n", false},
      {"// The board, laid out from the screen's top-left corner.\nFABS_PLACE(screen, createA);\n", false},
      {"// A row of no fixed size, its origin at its top-left corner.\nFABS_PLACE(row.origin(0, 0), createA);\n",
       false},
  };
  for (const Case& with : cases) {
    std::ofstream(sample) << with.source;
    EXPECT_EQ(originsLeftToTheDrawing(sample).empty(), !with.isLeft) << with.source;
  }
  std::filesystem::remove(sample);

  std::string left;
  std::size_t count = 0;
  std::set<std::string_view> leftByDesign;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    if (entry.path().extension() != ".cpp") continue;
    for (const std::string& declaration : originsLeftToTheDrawing(entry.path())) {
      if (const OriginLeftByDesign* byDesign = leftByDesignOf(declaration)) {
        leftByDesign.insert(byDesign->factory);
        continue;
      }
      ++count;
      left += "  " + declaration + "\n";
    }
  }
  EXPECT_EQ(count, 0U) << "These declarations' comments say where the piece's origin stands, yet they leave it to what "
                          "the piece draws: state it with .centredOnOrigin(), .origin(x, y) or a whole .box(w, h), or "
                          "name the design's words in kOriginsLeftByDesign.\n"
                       << left;
  for (const OriginLeftByDesign& byDesign : kOriginsLeftByDesign) {
    EXPECT_TRUE(leftByDesign.contains(byDesign.factory))
        << byDesign.file << " " << byDesign.factory << " is no longer left open by its words: take it from the table";
  }
}

// A box of a negative or unbounded side, of an unbounded origin or of no side at all, is a fault that names what is
// wrong, while an origin may lie outside its box; and no module of the catalog declares a fault.
TEST(Placement, AStatedBoxOfNoSideOrOfSidesThatCanNotBeIsAFault) {
  using ui::placement::row;
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN(), kInfinity = HUGE_VAL;
  struct Case {
    Placement where;
    const char* fault;  ///< part of what it says, "" for none
  };
  const Case cases[] = {
      {row, ""},
      {row.box(660, 150), ""},
      {row.box(660, 0, 330, 0), ""},
      {row.origin(0, 0), ""},
      {row.box(0, 120).origin(300, 0), ""},
      {row.box(0, 0), "states no side"},
      {row.box(0, 0, 10, 10), "states no side"},
      {row.box(-660, 150), "width -660"},
      {row.box(660, kInfinity), "height is not finite"},
      {row.box(660, 150, kNaN, 0), "origin's x is not finite"},
      // An origin outside its box, above or left of it as a bubble's point is, or below or right of it.
      {row.box(660, 150, 0, -5), ""},
      {row.box(300, 120, 15, 125), ""},
      {row.box(0, 60).centredOnOrigin(), ""},
      {row.origin(-1, 0), ""},
      {row.box(-660, 0).centredOnOrigin(), "width -660"},
      {row.origin(0, kInfinity), "origin's y is not finite"},
  };
  for (const Case& with : cases) {
    std::string fault = ui::statedBoxFault(with.where);
    if (*with.fault) {
      EXPECT_THAT(fault, testing::HasSubstr(with.fault)) << nameOf(with.where);
    } else {
      EXPECT_EQ(fault, "") << nameOf(with.where);
    }
  }
  std::string faults;
  for (const catalog::Entry& entry : catalog::all()) {
    if (std::string fault = ui::statedBoxFault(ui::placementOf(entry.module, entry.create)); !fault.empty()) {
      faults.append("  ").append(entry.module).append(" ").append(entry.factory).append(": ").append(fault) += '\n';
    }
  }
  EXPECT_EQ(faults, "") << "declared boxes at fault:\n" << faults;
}

// A holder's tree is built once for each screen, for all the pieces that it holds, wherever they go in it.
TEST(Placement, AHoldersTreeIsBuiltOnceAScreen) {
  struct Case {
    float height;
    const char* factory;
    Vec at;
    int built;
  };
  // Heights that no other test draws; the popup's slot and corner stand from its middle.
  const Case cases[] = {
      {1401, "createSlotPiece", {385, 730.5F}, 1},   {1401, "createCornerPiece", {275, 600.5F}, 1},
      {1401, "createSlotPiece", {385, 730.5F}, 1},   {1501, "createSlotPiece", {385, 780.5F}, 2},
      {1501, "createCornerPiece", {275, 650.5F}, 2},
  };
  int before = slotPopupsBuilt;
  for (const Case& with : cases) {
    display::Stage stage({750, with.height});
    ui::PrefabRoot& piece = catalog::create("demo.placementTrial", with.factory).insertInto(stage.root(), "piece");
    ui::place(piece, stage.size());
    EXPECT_EQ((Vec{piece.x, piece.y}), with.at) << with.factory << " at " << with.height;
    EXPECT_EQ(slotPopupsBuilt - before, with.built) << with.factory << " at " << with.height;
  }
}

// A holder's tree drawn alone on the stage, built for its size, gives the pieces placed after it their stands, as the
// rule would have built it for them: built otherwise, or placed in a moved group, it gives none.
TEST(Placement, AHolderDrawnAloneGivesItsPiecesTheirStands) {
  struct Case {
    double builtFor;  ///< the layout's screen height, as the holder is built
    float drawnAt, piecesAt;
    bool isInAMovedGroup;
    int built;  ///< the popups built, the one drawn included
  };
  // Heights that no other test draws; the popup's slot stands 30 below its middle, its corner 100 left and above.
  const Case cases[] = {
      {1411, 1411, 1411, false, 1},
      {1334, 1412, 1412, false, 2},  // built for another screen than it is drawn on
      {1413, 1413, 1413, true, 2},
      {1414, 1414, 1415, false, 2},  // its pieces on another screen
  };
  for (const Case& with : cases) {
    std::string what = "drawn at " + std::to_string(static_cast<int>(with.drawnAt));
    int before = slotPopupsBuilt;
    {
      display::Stage stage({750, with.drawnAt});
      layout::ScopedScreen screen({750, with.builtFor});  // newer than the stage's
      display::Group* parent = &stage.root();
      if (with.isInAMovedGroup) {
        parent = &stage.root().insertWithTag("gMoved", cUI::newGroup()).as<display::Group>();
        parent->x = 10;
      }
      ui::PrefabRoot& popup = ui::insertPlaced(*parent, {"demo.placementTrial", "createSlotPopup"}, stage.size());
      EXPECT_EQ(&popup.parent()->as<display::Group>(), parent) << what;
      EXPECT_EQ((Vec{popup.x, popup.y}), (Vec{375 - parent->x, with.drawnAt / 2})) << what;
    }
    display::Stage stage({750, with.piecesAt});
    for (const auto& [factory, at] : {std::pair("createSlotPiece", Vec{385, with.piecesAt / 2 + 30}),
                                      std::pair("createCornerPiece", Vec{275, with.piecesAt / 2 - 100})}) {
      ui::PrefabRoot& piece = catalog::create("demo.placementTrial", factory).insertInto(stage.root(), factory);
      ui::place(piece, stage.size());
      EXPECT_EQ((Vec{piece.x, piece.y}), at) << factory << ", " << what;
    }
    EXPECT_EQ(slotPopupsBuilt - before, with.built) << what;
  }
}

}  // namespace

// Holders that move, turn and scale, and a list.
namespace assets::fabs::demo::placementTrial {
namespace {

/// A popup about its origin with a slot in a group that is moved, turned and scaled, and one at its top-left corner.
ui::Prefab createSlotPopup() {
  ++slotPopupsBuilt;
  ui::Prefab root;
  root.insertWithTag("_gCorner", cUI::newGroup()).at(-100, -100);
  root.insertWithTag("r", cUI::newRect({.width = 200, .height = 200}));
  auto turned = root.insertWithTag("gTurned", cUI::newGroup()).at(10, 20).rotated(90).scaled(2);
  turned.insertWithTag("_gSlot", cUI::newGroup()).at(5, 0);
  turned.insertWithTag("imgFace", cUI::newImage("assets/newImage/common/face.png"));
  return root;
}

/// A square from its origin, right and down.
ui::Prefab createSlotPiece() { return treeOver({0, 0, 40, 40}); }
ui::Prefab createCornerPiece() { return treeOver({0, 0, 40, 40}); }
ui::Prefab createPointPiece() { return treeOver({0, 0, 40, 40}); }
ui::Prefab createMiddlePiece() { return treeOver({0, 0, 40, 40}); }
ui::Prefab createBottomPiece() { return treeOver({0, 0, 40, 40}); }

/// A screen with a list whose rows start 10 below its top-left corner, at (100, 200), centred across it.
ui::Prefab createListScreen() {
  ui::Prefab root;
  root.insertWithTag("_list", cUI::newCusList({.width = 300, .height = 400, .hAlign = 1, .topPadding = 10}))
      .at(100, 200, ui::TopLeft);
  return root;
}

/// A row 200 by 80 from its origin.
ui::Prefab createRowPiece() { return treeOver({0, 0, 200, 80}); }
ui::Prefab createRowDown() { return treeOver({0, 0, 200, 80}); }
ui::Prefab createRowAcross() { return treeOver({0, 0, 200, 80}); }

/// A row whose module states its box, 260 by 60 with its origin 40 right of and 20 below its corner: it draws only a
/// strip 100 by 20 right of its origin.
ui::Prefab createStatedRow() { return treeOver({0, -10, 100, 10}); }

/// A screen with a scroll view whose top-left corner is at (100, 300).
ui::Prefab createScrollScreen() {
  ui::Prefab root;
  root.insertWithTag("gView", cUI::newGroup())
      .at(100, 300)
      .insertWithTag("_scroll", cUI::newCusScrollView({.width = 400, .height = 500}))
      .at(0, 0, ui::TopLeft);
  return root;
}

/// A screen with two lists that take what the screen has: one down the screen, 100 narrower than it, whose rows are
/// centred across it, and one across it, 200 lower than the screen, whose rows are centred up and down in it.
ui::Prefab createGrowingListsScreen() {
  ui::Prefab root;
  root.insertWithTag("_listDown", cUI::newCusList({.width = layout::W() - 100, .height = 400, .hAlign = 1}))
      .at(50, 100, ui::TopLeft);
  root.insertWithTag(
          "_listAcross",
          cUI::newCusList({.width = 600, .height = layout::H() - 200, .layout = 1, .scrollType = 0, .vAlign = 1}))
      .at(50, 100, ui::TopLeft);
  return root;
}

/// A map 400 wide and 600 high that hangs from its top centre.
ui::Prefab createScrolledMap() { return treeOver({-200, 0, 200, 600}); }

/// A tab 120 wide and 40 high from its bottom-left corner.
ui::Prefab createStandingTab() { return treeOver({0, -40, 120, 0}); }

}  // namespace

FABS_MODULE(createSlotPopup, createSlotPiece, createCornerPiece, createPointPiece, createListScreen, createRowPiece,
            createScrollScreen, createScrolledMap, createStandingTab, createStatedRow, createGrowingListsScreen,
            createRowDown, createRowAcross, createMiddlePiece, createBottomPiece);
FABS_PLACE(popup, createSlotPopup);
FABS_PLACE(in("createSlotPopup", "gTurned/_gSlot"), createSlotPiece);
FABS_PLACE(in("createSlotPopup", "_gCorner"), createCornerPiece);
FABS_PLACE(in("createSlotPopup", "gTurned/_gSlot").at(10, 5), createPointPiece);
FABS_PLACE(in("createScrollScreen", "gView").at(10, 20).aboutMiddle(), createMiddlePiece);
FABS_PLACE(in("createScrollScreen", "gView").at(10, 20).keptFromBottom(), createBottomPiece);
FABS_PLACE(screen, createListScreen);
FABS_PLACE(in("createListScreen", "_list"), createRowPiece);
FABS_PLACE(in("createListScreen", "_list").box(260, 60, 40, 20), createStatedRow);
FABS_PLACE(screen, createGrowingListsScreen);
FABS_PLACE(in("createGrowingListsScreen", "_listDown"), createRowDown);
FABS_PLACE(in("createGrowingListsScreen", "_listAcross"), createRowAcross);
FABS_PLACE(screen, createScrollScreen);
FABS_PLACE(in("createScrollScreen", "gView/_scroll"), createScrolledMap);
FABS_PLACE(in("createScrollScreen", "gView/_scroll"), createStandingTab);
}  // namespace assets::fabs::demo::placementTrial
