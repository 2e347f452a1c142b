// Where a screen's controller puts a factory's tree. Trees don't depend on it; a controller, and the tools that draw
// a tree alone, move the tree there with `place(tree, screen)`. Every factory says it, beside its module's FABS_MODULE:
//
//   FABS_PLACE(screen, createMainView, createRankView);
//   FABS_PLACE(popup, createRuleView, createRewardView);
//   // The shared frame hangs from the origin, its top 38 above it.
//   FABS_PLACE(centred, createRewardPreview);
//   FABS_PLACE(at(375, 634), createMonsterEventView);
//   FABS_PLACE(atBottom(375), createBottomBar);
//   FABS_PLACE(row, createRankViewItem);
//   // A record row 750 wide whose origin is its top-left corner, closed by the separator at its foot, 235.958 down.
//   FABS_PLACE(in("createNoticeView", "_gOpen/_scrollView").box(750, 235.958), createItemView);
//   // A rank row 630 by 65 around its origin.
//   FABS_PLACE(in("createPlayerRank", "gMid/_tableView").box(630, 65, 315, 32.5), createPlayerItem);
//   // An award row of no fixed size whose origin is its top centre, 351 right of its left end.
//   FABS_PLACE(in("createAwardView", "_cl_achi").origin(351, 0), createAchieveItem);
//   // A row 660 wide, of the height that it draws, centred on its origin.
//   FABS_PLACE(in("createAssistView", "_cusListView").box(660, 0).centredOnOrigin(), createServantItem);
//   // The land map scrolls under the screen: 2400 by 2400 from its top-left corner.
//   FABS_PLACE(screen.larger(edge::every, "a land map that the player drags"), createLandMap);
//   // Put by the chessboard into its holder; a piece of another module's screen names that module.
//   FABS_PLACE(in("createMainView", "_gGuideTipPopup"), createGuideTipPopup);
//   FABS_PLACE(in("active.newRefuteView.refuteViewFabs", "createMainView", "_gMid"), createGroupInfo);
//   // The award rows hang from their top centre on the scroll view's centre line, one under the other.
//   FABS_PLACE(in("createAwardList", "_cusScrollView").onCentreLine(), createAwardItem1);
//   // The controller draws the first card of the row at the left end of the group's strip.
//   FABS_PLACE(in("createDetailView", "_gCards").at(110, 186), createCardItem);
//   // The bottom plate reaches past the bottom edge, which the declaration names; the words say why.
//   FABS_PLACE(screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge"),
//              createRankAwardView);
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "display/geometry.hpp"
#include "display/origin.hpp"
#include "ui/listLayout.hpp"
#include "ui/prefab.hpp"

namespace ui {

/// The screen's edges, as bits.
enum Edge : unsigned { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8, kEveryEdge = 15 };

/// Edges of the screen that a tree larger than it passes, or sides of its origin that a popup lies towards: on every
/// screen, or only on one as high as the 1334-high design (`onShort`) or only on a taller one (`onTall`).
/// `edge::top | edge::bottom.onShort()` is the top on every screen and the bottom on a 1334 one.
struct Edges {
  unsigned onShortScreen = 0, onTallScreen = 0;

  constexpr Edges operator|(Edges other) const {
    return {onShortScreen | other.onShortScreen, onTallScreen | other.onTallScreen};
  }
  constexpr bool operator==(const Edges&) const = default;
  /// The same edges, on a screen as high as the 1334-high design only.
  constexpr Edges onShort() const { return {onShortScreen, 0}; }
  /// The same edges, on a screen taller than the design only.
  constexpr Edges onTall() const { return {0, onTallScreen}; }
  /// The edges, as Edge bits, on a screen of `height`.
  constexpr unsigned on(double height) const {
    constexpr double kDesignHeight = 1334;
    return height > kDesignHeight + 0.5 ? onTallScreen : onShortScreen;
  }
  /// The edges on any screen, as Edge bits.
  constexpr unsigned onAny() const { return onShortScreen | onTallScreen; }
};

/// The edges by name, as a declaration gives them: `screen.larger(edge::bottom, "...")`.
namespace edge {
inline constexpr Edges left{kLeft, kLeft}, top{kTop, kTop}, right{kRight, kRight}, bottom{kBottom, kBottom},
    sides{kLeft | kRight, kLeft | kRight}, every{kEveryEdge, kEveryEdge};
}  // namespace edge

/// The edges as a declaration writes them: "edge::top | edge::bottom.onShort()", "edge::every"; "{}" for none.
std::string writtenEdges(Edges edges);

struct Placement {
  enum Kind {
    kUnsaid,
    kScreen,      ///< laid out in the screen's own coordinates: it stands where it is laid out
    kPopup,       ///< laid out about its origin, which the controller puts at the middle of the screen
    kCentred,     ///< a popup whose frame hangs from its origin (as the shared frames do), which the controller
                  ///< shows with that frame centred on the screen: see `drawnPartOf`. A popup laid out about its
                  ///< origin is a kPopup, whatever it draws to one side
    kRow,         ///< a row, cell or framed panel that a controller places: shown with its box (the stated one, see
                  ///< `box`, or else what it surely draws) centred, or, larger than the screen, with its box's top-left
                  ///< corner at the screen's
    kTopLeft,     ///< laid out right and down from its origin, a panel whose origin a controller puts at its corner:
                  ///< shown with its box centred, or, larger than the screen, with its origin at the screen's top-left
                  ///< corner
    kBottomLeft,  ///< laid out upward from its origin, which the controller puts at the screen's bottom-left corner
    kAt,          ///< its origin goes to (x, y) of the screen, or (x, height - y) when `fromBottom`; see `aboutMiddle`
    kIn,          ///< put into a group of another tree (its holder): its origin goes where the holder's stands, or
                  ///< to a point of a plain holder where the controller draws the first of its pieces
  };

  Kind kind = kUnsaid;
  /// For kAt, the point of the screen; for kIn, that of a plain holder, in the coordinates of its children.
  double x = 0, y = 0;
  bool fromBottom = false;
  /// Why the tree is larger than the screen (a map, a long strip), if it is, and the edges that it passes: what lies
  /// beyond them is then no fault. The words are for those who read the module; only the edges count.
  const char* largerBecause = nullptr;
  Edges largerPast{};
  /// Why a popup draws to one side of its origin, if it does (a card built below its origin, a scene that slides in
  /// from the side), and the sides of its origin towards which it lies, as the screen's edges: `edge::bottom` for a
  /// card built below it. Its origin still goes to the middle of the screen; what it draws lies aside by design, as
  /// its module lays it out, and not because it is a row drawn from its corner.
  const char* offCentreBecause = nullptr;
  Edges offCentreTowards{};
  /// For kIn: the tree that holds it, by module ("" for the module that declares it) and factory, and the holder's
  /// tags from that tree's root, joined by '/' ("gBottom/_gSlot"); a field of the root may be named alone.
  const char* holderModule = nullptr;
  const char* holderFactory = nullptr;
  const char* holderPath = nullptr;
  /// The row's box as its module states it (`box`): its sides, 0 where one isn't stated, and where its origin stands
  /// in it, right of and below its top-left corner.
  double boxWidth = 0, boxHeight = 0, boxOriginX = 0, boxOriginY = 0;
  /// Whether `box` was said, and whether `origin` was: the origin is then stated along both sides.
  bool isBoxed = false, isOriginStated = false;
  /// Whether the row is centred on its origin along x and along y (`centredOnOrigin`), whatever its sides.
  bool isCentredOnOrigin[2] = {false, false};
  /// For kIn a scroll view: where the piece's origin goes among the content that the view shows at rest. From its
  /// corner, what the piece draws begins at the view's top-left corner; on its centre line (`onCentreLine`), the
  /// origin stands on the view's vertical centre line and what the piece draws begins at its top; at a point (`at`),
  /// the origin stands at (x, y) from where the view's content begins.
  enum InScrollView { kFromCorner, kOnCentreLine, kAtPoint } inScrollView = kFromCorner;
  /// For kAt, and kIn at a point (`at`): whether the point's y keeps its place about the screen's middle
  /// (`aboutMiddle`), and, for kIn at a point, whether it keeps its distance from the bottom edge (`keptFromBottom`).
  bool isPointAboutMiddle = false, isPointKeptFromBottom = false;
  /// For kIn a holder that waits off the screen: how far the controller moves the holder to bring it in, as its design
  /// says (`broughtInBy`), if it says.
  double broughtInX = 0, broughtInY = 0;
  bool isBroughtInStated = false;

  /// The same placement into a plain group, at (x, y) of it rather than at its origin: where the controller draws the
  /// first of the pieces that it spaces from there. Into a scroll view, at (x, y) of its content, measured from where
  /// the view begins it (its top-left corner within its paddings), whatever the piece draws.
  constexpr Placement at(double pointX, double pointY) const {
    Placement moved = *this;
    moved.x = pointX;
    moved.y = pointY;
    moved.inScrollView = kAtPoint;
    return moved;
  }
  /// The same placement at a point (`at`) whose y, a y of the 1334-high design, keeps its place about the screen's
  /// middle, as `layout::getRelativeOffsetMiddleY` keeps one: on a taller screen it moves down by half the extra
  /// height. A holder at the screen's corner that the controller shows a notice from at the design's middle,
  /// `.at(375, 667).aboutMiddle()`, shows it at the middle of every screen; so does a point of the screen,
  /// `at(375, 667).aboutMiddle()`, for a tree that the player brings to the middle.
  constexpr Placement aboutMiddle() const {
    Placement middle = *this;
    middle.isPointAboutMiddle = true;
    return middle;
  }
  /// The same placement into a holder at a point (`at`) whose y, a y of the 1334-high design, keeps its distance from
  /// the screen's bottom edge, as `layout::getRelativeOffsetY` keeps one: on a taller screen it moves down by the whole
  /// extra height. A holder at the screen's corner that the controller puts a bar into with the bar's bottom centre on
  /// the bottom edge, `.at(375, 1334).keptFromBottom()`, shows it on the bottom edge of every screen.
  constexpr Placement keptFromBottom() const {
    Placement kept = *this;
    kept.isPointKeptFromBottom = true;
    return kept;
  }
  /// The same placement into a scroll view whose controller puts its pieces on the view's vertical centre line, one
  /// under the other: the piece's origin goes to that line, and the top of its stated box, or of what it surely
  /// draws, to the top of the view's content (or its bottom edge, where the piece draws nothing below its origin).
  constexpr Placement onCentreLine() const {
    Placement centred = *this;
    centred.inScrollView = kOnCentreLine;
    return centred;
  }

  /// The same placement, for a row (or a panel, a piece put into a list or scroll view) whose size and origin are
  /// stated: `width` by `height`, its origin `originX` right of and `originY` below the box's top-left corner. A list
  /// lays it out by that box rather than by what it surely draws, at rest (`standOf`) and as the controller fills it
  /// (ListLayout::measure); shown alone, or put into another scroll view, the box stands where what it draws would.
  /// A side given as 0 is left to what the row surely draws, and so is where the origin stands along it, unless
  /// `origin` or `centredOnOrigin` states that. The origin may lie outside the box, as a bubble's point does. What it
  /// draws past the box counts for nothing in where it goes. A side that is negative, a side or origin that is not
  /// finite, or a box of no side at all, is a fault (statedBoxFault).
  constexpr Placement box(double width, double height, double originX, double originY) const {
    Placement boxed = box(width, height);
    boxed.boxOriginX = originX;
    boxed.boxOriginY = originY;
    return boxed;
  }
  /// A box whose origin is its top-left corner, or stands where `origin` says.
  constexpr Placement box(double width, double height) const {
    Placement boxed = *this;
    boxed.boxWidth = width;
    boxed.boxHeight = height;
    boxed.isBoxed = true;
    return boxed;
  }
  /// The same placement, for a row (or a piece `in` a list or scroll view) whose origin stands `originX` right of and
  /// `originY` below the top-left corner of its box, along both sides, whether its sides are stated or not: its box
  /// begins at (-originX, -originY) in its own coordinates and, along a side that `box` doesn't state, reaches as far
  /// as what it surely draws. `.origin(0, 0)` is a row drawn from its top-left corner; `.origin(351, 0)` one whose
  /// origin is its top centre, 351 from its left end. Holds over the origin that `box` gives.
  constexpr Placement origin(double originX, double originY) const {
    Placement moved = *this;
    moved.boxOriginX = originX;
    moved.boxOriginY = originY;
    moved.isOriginStated = true;
    return moved;
  }

  /// The same placement, for a row (or a piece `in` a list or scroll view) centred on its origin along both sides,
  /// whether its sides are stated or not: its origin stands in the middle of a side that `box` states, and, along one
  /// that it doesn't, its box reaches as far on either side of the origin as what it surely draws reaches on the
  /// farther. `.box(660, 0).centredOnOrigin()` is a row 660 wide and of the height that it draws, centred on its
  /// origin. Holds over the origin that `box` or `origin` gives.
  constexpr Placement centredOnOrigin() const { return centredOnOrigin(display::kX).centredOnOrigin(display::kY); }
  /// The same, along one side only, where the design centres the row on its origin that way alone, the box or
  /// `origin` giving where it stands along the other: `.box(465.7, 0).centredOnOrigin(display::kY)` is a plate 465.7
  /// wide whose left-middle point is its origin.
  constexpr Placement centredOnOrigin(display::Axis along) const {
    Placement centred = *this;
    centred.isCentredOnOrigin[along] = true;
    return centred;
  }

  /// The same placement, for a tree that is larger than the screen, passing the edges `past` for the given reason:
  /// `screen.larger(edge::bottom, "the bottom plate reaches 34 below the screen's bottom edge")`; a map that the player
  /// drags passes `edge::every`. A piece whose holder waits off the screen names the edges past which it lies.
  constexpr Placement larger(Edges past, const char* because) const {
    Placement wider = *this;
    wider.largerPast = past;
    wider.largerBecause = because;
    return wider;
  }
  /// The same placement, for a piece whose holder waits off the screen and comes in as its design says: the controller
  /// moves the holder by (`byX`, `byY`), as a drawer parked one screen width left of its shown place comes in by
  /// (750, 0). A picture of the piece shows it moved so (where it says nothing, by the least move that shows it).
  constexpr Placement broughtInBy(double byX, double byY) const {
    Placement brought = *this;
    brought.broughtInX = byX;
    brought.broughtInY = byY;
    brought.isBroughtInStated = true;
    return brought;
  }
  /// The same placement, for a popup that lies towards the sides `towards` of its origin for the given reason:
  /// `popup.offCentre(edge::bottom, "the card is built below its origin")`.
  constexpr Placement offCentre(Edges towards, const char* because) const {
    Placement aside = *this;
    aside.offCentreTowards = towards;
    aside.offCentreBecause = because;
    return aside;
  }
};

namespace placement {
inline constexpr Placement screen{Placement::kScreen}, popup{Placement::kPopup}, centred{Placement::kCentred},
    row{Placement::kRow}, topLeft{Placement::kTopLeft}, bottomLeft{Placement::kBottomLeft};
/// The origin at (x, y) of the screen (with `aboutMiddle`, its y kept about the screen's middle).
constexpr Placement at(double x, double y) { return {Placement::kAt, x, y}; }
/// The origin at x, `up` above the screen's bottom edge, whatever the screen's height.
constexpr Placement atBottom(double x, double up = 0) { return {Placement::kAt, x, up, true}; }
/// Into the holder at `path` of the tree that `factory` of the same module builds.
constexpr Placement in(const char* factory, const char* path) {
  Placement into{Placement::kIn};
  into.holderModule = "";
  into.holderFactory = factory;
  into.holderPath = path;
  return into;
}
/// Into the holder at `path` of the tree that `factory` of `module` builds (spelt as `fabs list` prints it).
constexpr Placement in(const char* module, const char* factory, const char* path) {
  Placement into = in(factory, path);
  into.holderModule = module;
  return into;
}
}  // namespace placement

/// The placements that one FABS_PLACE declares, in the module whose namespace it stands in. Like the module tables,
/// they link themselves into a list.
struct PlacementTable {
  using Factory = Prefab (*)();

  template <std::size_t count>
  PlacementTable(const char* functionInModule, Placement where, const Factory (&listed)[count]) noexcept
      : PlacementTable(functionInModule, where, listed, count) {}
  PlacementTable(const char* functionInModule, Placement where, const Factory* factories, std::size_t count) noexcept;

  const char* signature;  ///< of a function in the module's namespace, as the compiler spells it
  Placement placement;
  const Factory* factories;
  std::size_t count;
  const PlacementTable* next;
};

/// The box that `where` states (`Placement::box`, `Placement::origin`), as a list lays a row out by it.
StatedBox statedBoxOf(const Placement& where);
/// What is wrong with the box or origin that `where` states, "" if nothing: a side that is negative, a side or origin
/// that is not finite, or `.box(0, 0)`, which states no side. Such a declaration is a fault of its module; placing
/// counts the wrong numbers as unstated.
std::string statedBoxFault(const Placement& where);
/// The box that the module of the factory that built `row` states for it, as a list that a controller fills lays the
/// row out by it: nothing stated for a tree that knows no factory (build it with catalog::create) or whose module
/// states none.
StatedBox statedBoxOf(const display::Object& row);

/// What the module says of its factory; kUnsaid if nothing. A factory that several modules publish (the editions of
/// one feature) stands where each module's own declaration puts it. `module` is spelt as `fabs list` prints it, with
/// or without "assets.fabs.".
Placement placementOf(std::string_view module, Prefab (*factory)());

/// Where a controller puts a tree: the position of its root's origin, in design units, and the root's scale and turn
/// (those of its holder, for kIn; else 1 and 0).
struct Stand {
  float x = 0, y = 0, xScale = 1, yScale = 1, rotation = 0;
  bool operator==(const Stand&) const = default;
};

/// Moves `tree`, a factory's tree as the catalog builds it (catalog::create, which gives it its module and factory), to
/// where its controller puts it on a screen of `screen`, as its module declares (FABS_PLACE), in the coordinates of
/// its parent. Only its position, scale and turn change, and they count for nothing in where it goes: placed again,
/// it stays. It measures the tree as it stands once updated (given no time), as the next frame leaves it, so that a
/// box that follows its text has its height then. The chessboard's guide tip, declared
/// `in("createMainView", "_gGuideTipPopup")`, goes where the chessboard puts that group, (375, 624) on the stage:
///
///   ui::PrefabRoot& tip = catalog::create(module, "createGuideTipPopup").insertInto(stage.root(), "tip");
///   ui::place(tip, stage.size());
///
/// and, put into that group of a chessboard on the stage, at the group's origin, whatever stands above it.
///
/// A piece whose holder's tree is an ancestor of it (the controller put it into its holder) stands as that holder
/// actually stands; else the holder's tree is built for the screen and placed by its own declaration, once for each
/// holder, screen and set of display::Resources in a process: what each of its groups gives the pieces put into it
/// (the transform to the screen, and how a list sets its rows) is kept, whatever the number of screens, up to
/// kMostHoldingsKept holdings in all, some 310 screens of the catalog's holders, so that a game whose screen changes
/// shape among a few, or a window resized through three hundred sizes in turn, finds each as it left it; past that,
/// screens drawn by lot from all but the few used most lately are let go of, so that a round through more shapes than
/// fit keeps a share of them, and a holder of theirs is built again when a piece needs it. Placing measures trees, so
/// it runs on the thread of the Resources in use, as drawing does (display/resources.hpp).
///
/// Whatever it throws, it leaves the tree as it was. It throws std::invalid_argument for a screen whose sides are not
/// positive and finite, as a stage does, and for a parent that stands scaled to nothing on the screen (or in the
/// holder above it that the piece goes by), as a layer that grows in from nothing does: place the tree once the
/// parent has grown, or into the holder. So it does for a parent scaled so nearly to nothing that undoing it leaves
/// the finite numbers (both sides by 1e-20, an area scaled by a subnormal number), for one that stands at no finite
/// place, scale or turn (a NaN, an infinity), and for a tree that would stand at no finite place, as what it draws or
/// its holder is of sizes or places that are not finite. So it does, too, for a parent that stands so far off on the
/// screen (or in the holder), as one at (1e8, -1e8) does, that float numbers can't bring the tree within a unit of its
/// place: place the tree in a group nearer. A piece declared into a holder and put by the controller into another
/// group of a tree that the catalog built, or into a scroll view, has no place that its module gives: that throws
/// std::invalid_argument too, naming the holder. It throws display::LookupError for a tree that knows no module and
/// factory or names one that isn't there (naming the nearest), and as `standOf` does.
void place(PrefabRoot& tree, display::Vec screen);

/// Builds `piece`'s tree (its module, spelt as `fabs list` prints it or without "assets.fabs.", and factory) for the
/// current screen, as catalog::create does, puts it into `parent` under the factory's name, updates it once and places
/// it (`place`). Where it was built for a screen of `screen` and stands alone on a parent that stands as the screen,
/// such as the stage's root, what the pieces declared into it need of it (its holders' stands, where a list puts its
/// first row) is read from it and kept, as if the rule had built it for them: placed afterwards in this process, for
/// that screen and display::Resources, they build it no more. So a render that draws each holder before its pieces
/// builds each factory once a screen. Throws as `place` does, keeping nothing and leaving `parent` as it was; a screen
/// that is no size is refused before the tree is built. The tree, its errors and its log name the module in full.
PrefabRoot& insertPlaced(display::Group& parent, display::Origin piece, display::Vec screen);

/// What a popup surely draws, about its origin (its own position, scale and turn count for nothing), whatever its art:
/// `drawn`, the box around the elements that show, and `frame`, its largest element whose width and height are both
/// given, where that is a panel (at least 300 by 150) that takes up at least three quarters of `drawn`. An image, a
/// button or a bitmap-font text whose sides are not both given counts by its anchor point and the sides given, since
/// its art sets the rest; a text by its words, placeholder included; a scroll view by its own box. Each counts by what
/// the player sees of it: cut to the box of every clipping group above it (a scroll view, a container, a masked
/// group), and not at all where that cuts it away, so that a backdrop larger than its window counts as the window.
/// Only present elements below present groups count, and neither what is all but clear (a touch plate) nor a rectangle
/// at least as wide as the screen and as high as the screen or the 1334-high design (a dimming layer). Nothing where
/// it shows nothing.
struct DrawnPart {
  std::optional<display::Box> frame, drawn;
};
DrawnPart drawnPartOf(const display::Object& tree, display::Vec screen);

/// How many trees this process has built to find where holders stand, as pieces were placed: a statistic.
std::size_t holderTreesBuilt();
/// The most holdings that placing keeps (what a holder's group gives the pieces put into it, on one screen, measured
/// by one set of display::Resources, in 44 bytes; how a list sets its rows, kept once for all the screens on which it
/// sets them alike, in some 130 with its index, counts as three more: about 18.5 MB at most), and how many it keeps
/// now, so counted: a statistic.
inline constexpr std::size_t kMostHoldingsKept = std::size_t{102} * 4096;
std::size_t holdingsKept();

/// Where the controller puts `tree`, which `piece` (its module, spelt as `fabs list` prints it, and factory) built for
/// a screen of `screen`, were it placed `where`, in the screen's coordinates. It is read as its factory built it: where
/// it stands now, and how it is scaled and turned, count for nothing.
///  - screen (or nothing said): where it was laid out, at (0, 0);
///  - popup: its origin at the middle of the screen;
///  - centred: the middle of its frame (`drawnPartOf`), which hangs from its origin, at the middle of the screen,
///    rounded to whole units; a tree with no frame stands as a popup does, its origin at the middle;
///  - row, topLeft: its box (the stated one where `box` or `origin` states it, else the box around what it surely
///    draws) centred on the screen; larger than the screen, a row's box from the screen's top-left corner and a
///    top-left panel's origin there;
///  - bottomLeft: its origin at the screen's bottom-left corner;
///  - at(x, y), atBottom(x, up): its origin at that point;
///  - in(module, factory, path): where the holder stands. The holder's tree is built for the same screen and placed by
///    its own declaration (so a holder in a popup moves with the popup, and so on up); the piece's origin goes to the
///    holder's origin, or to the point of a plain holder that `.at(x, y)` names, through every transform above it,
///    scale and turn included. Into a list, it stands where the list, at rest and full of rows like it, puts the first
///    (at the start of a full line, whatever the alignment), measured by its stated box where `box` or `origin` states
///    one (ListLayout::measure); into another scroll view, as the view shows its content at rest: the top-left corner
///    of its stated box, or else of what the piece draws (down the view, with the whole line of each text that waits
///    for its words), at the view's top-left corner, or, for a piece that draws nothing below its origin (a tab from
///    its bottom-left corner), its bottom-left corner at the view's; declared `.onCentreLine()`, with its origin on
///    the view's vertical centre line instead, and declared `.at(x, y)`, with its origin at that point of the view's
///    content.
/// Throws display::LookupError, naming the piece and its holder, for a holder that is no factory (naming the nearest)
/// or no group of its tree, and for holders that hold each other round in a circle; std::invalid_argument for a screen
/// whose sides are not positive and finite.
Stand standOf(const display::Object& tree, display::Origin piece, const Placement& where, display::Vec screen);

}  // namespace ui

#define FABS_PLACE_JOIN(name, line) name##line
#define FABS_PLACE_NAME(name, line) FABS_PLACE_JOIN(name, line)

/// Declares where the controller puts the listed factories: `screen`, `popup`, `row`, `topLeft`, `bottomLeft`,
/// `at(x, y)`, `atBottom(x, up)` or `in([module,] factory, path)`, the last optionally `.at(x, y)` of a plain holder
/// or scroll view (and then `.aboutMiddle()` or `.keptFromBottom()`), or `.onCentreLine()` of a scroll view, each
/// optionally `.larger(edges, "why")`; a popup also
/// `.offCentre(sides, "why")`; a row, a top-left panel or a piece `in` a list or scroll view also `.box(width, height[,
/// originX, originY])`, its stated size and origin, and `.origin(x, y)`, where its origin stands from its box's
/// top-left corner, with or without its size, or `.centredOnOrigin([axis])`, a row centred on its origin.
#define FABS_PLACE(where, ...)                                                                                      \
  namespace {                                                                                                       \
  const char* FABS_PLACE_NAME(placeSignature, __LINE__)() { return __PRETTY_FUNCTION__; }                           \
  constexpr ::ui::PlacementTable::Factory FABS_PLACE_NAME(placedFactories, __LINE__)[] = {__VA_ARGS__};             \
  const ::ui::PlacementTable FABS_PLACE_NAME(placementTable, __LINE__)(FABS_PLACE_NAME(placeSignature, __LINE__)(), \
                                                                       ::ui::placement::where,                      \
                                                                       FABS_PLACE_NAME(placedFactories, __LINE__)); \
  }                                                                                                                 \
  static_assert(true)
