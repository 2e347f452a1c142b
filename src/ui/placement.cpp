#include "ui/placement.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <numbers>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "display/image.hpp"
#include "display/log.hpp"
#include "display/lookupError.hpp"
#include "display/rect.hpp"
#include "display/resources.hpp"
#include "display/scrollView.hpp"
#include "display/shownForSure.hpp"
#include "ui/bmText.hpp"
#include "ui/button.hpp"
#include "ui/checkBox.hpp"
#include "ui/label.hpp"
#include "ui/layout.hpp"
#include "ui/list.hpp"
#include "ui/module.hpp"
#include "ui/prefabRoot.hpp"
#include "ui/progress.hpp"
#include "ui/slider.hpp"

namespace ui {
namespace {

using display::Transform;
using display::Vec;

constinit const PlacementTable* firstTable = nullptr;

std::string_view withoutPrefix(std::string_view module) {
  constexpr std::string_view kPrefix = "assets.fabs.";
  return module.starts_with(kPrefix) ? module.substr(kPrefix.size()) : module;
}

/// "assets.fabs.active.QNChessView.QNChessViewFabs createMainView"
std::string nameOf(display::Origin tree) { return std::string(tree.module).append(" ").append(tree.factory); }

bool isSame(display::Origin a, display::Origin b) {
  return a.factory == b.factory && withoutPrefix(a.module) == withoutPrefix(b.module);
}

/// Every factory by its module, without "assets.fabs.", and its name, sorted, read once from the module tables.
class Factories {
 public:
  static const Factories& all() {
    static const Factories factories;
    return factories;
  }

  struct Entry {
    std::string_view module, name;
    Factory factory;
    std::string_view path = {};  ///< the module's, in full
    std::uint32_t id = 0;        ///< its place among all, which keys what is kept of it
    Placement placement = {};    ///< what its module declares of it
    /// `tree` in full ("assets.fabs.default.routeViewFabs"), as its module's table spells it, in strings that live as
    /// long as the program.
    display::Origin origin() const { return {path, name}; }
  };

  /// The factory that `tree` names, however the caller spelt its module; null if there is none. Found by one hashed
  /// look-up, as placing asks for every piece and holder.
  const Entry* entryOf(display::Origin tree) const {
    auto found = byName_.find(std::pair(withoutPrefix(tree.module), tree.factory));
    return found != byName_.end() ? &entries_[found->second] : nullptr;
  }

  /// Null if there is none.
  Factory find(display::Origin tree) const {
    const Entry* entry = entryOf(tree);
    return entry ? entry->factory : nullptr;
  }

  /// `tree` in full (`Entry::origin`), however the caller spelt it; as it is if there is no such factory.
  display::Origin named(display::Origin tree) const {
    const Entry* entry = entryOf(tree);
    return entry ? entry->origin() : tree;
  }

  /// The names under which `module` (without "assets.fabs.") publishes `factory`.
  std::vector<std::string_view> namesOf(std::string_view module, Factory factory) const {
    std::vector<std::string_view> names;
    auto [first, last] = modulesNamed(module);
    for (auto entry = first; entry != last; ++entry) {
      if (entry->factory == factory) names.push_back(entry->name);
    }
    return names;
  }

  /// The error for a tree whose module or factory isn't there, with the nearest of those that are.
  display::LookupError unknown(display::Origin tree) const {
    auto [first, last] = modulesNamed(tree.module);
    std::vector<std::string_view> known;
    if (first == last) {
      for (const Entry& entry : entries_) {
        if (known.empty() || known.back() != entry.module) known.push_back(entry.module);
      }
      return display::LookupError::unknown("module", tree.module, known);
    }
    for (auto entry = first; entry != last; ++entry) known.push_back(entry->name);
    return display::LookupError::unknown("factory", tree.factory, known, " in " + std::string(first->path));
  }

 private:
  Factories() {
    for (const ModuleTable* table = ModuleTable::first(); table; table = table->next) {
      std::string_view path = modules_.emplace_back(modulePathOf(table->signature)), module = withoutPrefix(path);
      std::string_view names = table->names;
      for (const Factory* factory = table->factories; !names.empty(); ++factory) {
        std::string_view name = names.substr(0, names.find(','));
        names.remove_prefix(std::min(names.size(), name.size() + 1));
        while (name.starts_with(' ')) name.remove_prefix(1);
        entries_.push_back({module, name, *factory, path});
      }
    }
    std::ranges::sort(entries_, {}, [](const Entry& entry) { return std::pair(entry.module, entry.name); });
    byName_.reserve(entries_.size());
    for (std::size_t at = 0; at < entries_.size(); ++at) {
      Entry& entry = entries_[at];
      entry.id = static_cast<std::uint32_t>(at);
      entry.placement = placementOf(entry.module, entry.factory);
      // Of two of one name, the first in order, as a search of the sorted entries finds.
      byName_.try_emplace(std::pair(entry.module, entry.name), at);
    }
  }

  struct NameHash {
    std::size_t operator()(const std::pair<std::string_view, std::string_view>& name) const {
      std::hash<std::string_view> hash;
      return hash(name.first) * 31 + hash(name.second);
    }
  };

  std::pair<std::vector<Entry>::const_iterator, std::vector<Entry>::const_iterator> modulesNamed(
      std::string_view module) const {
    auto isBefore = [](const Entry& left, const Entry& right) { return left.module < right.module; };
    return std::equal_range(entries_.begin(), entries_.end(), Entry{withoutPrefix(module), {}, nullptr}, isBefore);
  }

  std::deque<std::string> modules_;
  std::vector<Entry> entries_;
  std::unordered_map<std::pair<std::string_view, std::string_view>, std::size_t, NameHash> byName_;
};

/// What the FABS_PLACE tables declare, by factory and module (without "assets.fabs."), read once from the tables, so
/// that finding a factory's placement costs a search rather than a walk over every table.
class DeclaredPlacements {
 public:
  static const DeclaredPlacements& all() {
    static const DeclaredPlacements declared;
    return declared;
  }

  /// kUnsaid if the module says nothing of the factory.
  Placement of(std::string_view module, Factory factory) const {
    module = withoutPrefix(module);
    auto [first, last] = std::equal_range(entries_.begin(), entries_.end(), Entry{factory, {}, {}}, isBefore);
    // Of two declarations in one module, the one that the table walk meets first holds, as the tables are linked.
    auto found = std::find_if(first, last, [&](const Entry& entry) { return entry.module == module; });
    return found != last ? found->placement : Placement{};
  }

 private:
  struct Entry {
    Factory factory;
    std::string_view module;
    Placement placement;
  };
  static bool isBefore(const Entry& a, const Entry& b) { return std::less<Factory>()(a.factory, b.factory); }

  DeclaredPlacements() {
    for (const PlacementTable* table = firstTable; table; table = table->next) {
      std::string_view module = withoutPrefix(modules_.emplace_back(modulePathOf(table->signature)));
      for (std::size_t i = 0; i < table->count; ++i)
        entries_.push_back({table->factories[i], module, table->placement});
    }
    std::ranges::stable_sort(entries_, isBefore);
  }

  std::deque<std::string> modules_;
  std::vector<Entry> entries_;
};

/// The boxes that FABS_PLACE tables state for their factories (`.box`), by module, without "assets.fabs.", and
/// factory name, read once from the tables: a list that a controller fills finds its rows' there by their origin.
class StatedBoxes {
 public:
  static const StatedBoxes& all() {
    static const StatedBoxes stated;
    return stated;
  }

  StatedBox of(display::Origin tree) const {
    if (entries_.empty()) return {};
    std::pair<std::string_view, std::string_view> key{withoutPrefix(tree.module), tree.factory};
    auto found = std::ranges::lower_bound(entries_, key, {}, &Entry::key);
    return found != entries_.end() && found->key() == key ? found->box : StatedBox{};
  }

 private:
  struct Entry {
    std::string_view module, factory;
    StatedBox box;
    std::pair<std::string_view, std::string_view> key() const { return {module, factory}; }
  };

  StatedBoxes() {
    for (const PlacementTable* table = firstTable; table; table = table->next) {
      if (!statedBoxOf(table->placement).isStated()) continue;
      std::string_view module = withoutPrefix(modules_.emplace_back(modulePathOf(table->signature)));
      for (std::size_t i = 0; i < table->count; ++i) {
        // Of two declarations in one module, the one that placementOf finds holds.
        StatedBox box = statedBoxOf(DeclaredPlacements::all().of(module, table->factories[i]));
        if (!box.isStated()) continue;
        for (std::string_view name : Factories::all().namesOf(module, table->factories[i])) {
          entries_.push_back({module, name, box});
        }
      }
    }
    auto isBefore = [](const Entry& a, const Entry& b) { return a.key() < b.key(); };
    std::sort(entries_.begin(), entries_.end(), isBefore);
    auto isSameKey = [](const Entry& a, const Entry& b) { return a.key() == b.key(); };
    entries_.erase(std::unique(entries_.begin(), entries_.end(), isSameKey), entries_.end());
  }

  std::deque<std::string> modules_;
  std::vector<Entry> entries_;
};

/// The paths that pieces are declared to be put into, by their holder's module, without "assets.fabs.", and factory:
/// a holder's tree, once built, gives them all.
class DeclaredHolders {
 public:
  static const DeclaredHolders& all() {
    static const DeclaredHolders declared;
    return declared;
  }

  std::vector<std::string_view> pathsOf(display::Origin holder) const {
    std::vector<std::string_view> paths;
    auto [first, last] = holders_.equal_range(std::pair(withoutPrefix(holder.module), holder.factory));
    for (auto each = first; each != last; ++each) paths.push_back(each->second);
    return paths;
  }

 private:
  DeclaredHolders() {
    for (const PlacementTable* table = firstTable; table; table = table->next) {
      const Placement& where = table->placement;
      if (where.kind != Placement::kIn) continue;
      std::string_view module = *where.holderModule
                                    ? std::string_view(where.holderModule)
                                    : std::string_view(modules_.emplace_back(modulePathOf(table->signature)));
      holders_.emplace(std::pair(withoutPrefix(module), std::string_view(where.holderFactory)), where.holderPath);
    }
  }

  std::deque<std::string> modules_;
  std::multimap<std::pair<std::string_view, std::string_view>, std::string_view> holders_;
};

/// From an element's own coordinates to those of the top of its tree (the top's own transform included), where the
/// stage has its screen.
Transform toScreen(const display::Object& element) {
  Transform transform = element.transform();
  for (const display::Group* parent = element.parent(); parent; parent = parent->parent()) {
    transform = parent->transform() * Transform::shift(parent->childOrigin()) * transform;
  }
  return transform;
}

/// From a group's children's coordinates to the screen's.
Transform childrenToScreen(const display::Group& group) {
  return toScreen(group) * Transform::shift(group.childOrigin());
}

bool isFinite(const Transform& transform) {
  auto isFinitePoint = [](Vec point) { return std::isfinite(point.x) && std::isfinite(point.y); };
  return isFinitePoint(transform.xAxis) && isFinitePoint(transform.yAxis) && isFinitePoint(transform.origin);
}

/// The transform that undoes `transform`, a finite one; none if it squashes the plane flat, or so nearly that its
/// inverse is not finite: an area scaled by a subnormal number, or a point sent beyond the finite numbers.
std::optional<Transform> inverseOf(const Transform& transform) {
  float determinant = transform.xAxis.x * transform.yAxis.y - transform.yAxis.x * transform.xAxis.y;
  if (!std::isnormal(determinant)) return std::nullopt;
  Transform inverse{{transform.yAxis.y / determinant, -transform.xAxis.y / determinant},
                    {-transform.yAxis.x / determinant, transform.xAxis.x / determinant},
                    {}};
  inverse.origin = Vec{} - inverse(transform.origin);
  if (!isFinite(inverse)) return std::nullopt;
  return inverse;
}

/// `screen`, unless a side is not positive and finite: std::invalid_argument, as a stage says.
Vec checkedScreen(Vec screen) {
  auto isLength = [](float side) { return std::isfinite(side) && side > 0; };
  if (!isLength(screen.x) || !isLength(screen.y)) {
    throw std::invalid_argument("a screen's sides must be positive and finite, not " + display::logNumber(screen.x) +
                                " x " + display::logNumber(screen.y));
  }
  return screen;
}

/// "among the children of ...", naming `group` as an error of placing does: by its path of tags in the tree that the
/// catalog built, by that tree where it is the tree's root, or as the top of a tree of the game's own.
std::string amongTheChildrenOf(const display::Group& group) {
  if (const display::Origin* origin = group.origin()) return "among the children of the root of " + nameOf(*origin);
  std::string place = display::placeOf(group);
  if (place.empty()) return "among the children of the group at the top of its tree, as a stage's root is";
  return "among the children" + place;
}

/// From a group's children's coordinates to those of `ancestor`'s children.
Transform childrenToChildrenOf(const display::Group& group, const display::Group& ancestor) {
  Transform up;
  for (const display::Group* each = &group; each && each != &ancestor; each = each->parent()) {
    up = each->transform() * Transform::shift(each->childOrigin()) * up;
  }
  return up;
}

/// Between the coordinates that `tree` is placed in, its holder's children's if `holder` (above it) is given or else
/// the screen's, and those of its parent: both ways, the same where the parent stands as they do.
struct ParentLink {
  Transform up, down;
  bool isSame() const { return up == Transform{}; }
};

/// The link from `tree`'s parent to where it is placed. Throws std::invalid_argument, naming the tree and its parent,
/// where what lies between squashes the parent flat, or all but flat, as a layer that grows in from nothing does: no
/// place in it is then where the tree goes, nor where it will be once the layer has grown. So it does where the parent
/// stands at no finite place, scale or turn (a NaN, an infinity).
ParentLink linkToParentOf(const PrefabRoot& tree, display::Origin piece, const display::Group* holder) {
  const display::Group* parent = tree.parent();
  if (!parent || parent == holder) return {};
  Transform up = holder ? childrenToChildrenOf(*parent, *holder) : childrenToScreen(*parent);
  if (up == Transform{}) return {};
  const char* within = holder ? "in the tree's holder" : "on the screen";
  if (!isFinite(up)) {
    throw std::invalid_argument("can't place " + nameOf(piece) + " " + amongTheChildrenOf(*parent) +
                                ": that group stands at no finite place, scale or turn " + within +
                                ", so no place in it is where the tree goes");
  }
  std::optional<Transform> down = inverseOf(up);
  if (!down) {
    throw std::invalid_argument("can't place " + nameOf(piece) + " " + amongTheChildrenOf(*parent) +
                                ": that group is scaled to nothing " + within +
                                ", so no place in it is where the tree goes; place the tree once the group has grown");
  }
  return {up, *down};
}

/// Throws std::invalid_argument, naming the tree and its parent, where `reached`, the place that the tree's origin
/// comes to through `link` from where it would stand in its parent, lies more than a unit from `wanted`, where it
/// goes: a parent that stands so far off (1e8 units) that float numbers can't hold the way back to within a unit.
void checkReached(Vec reached, Vec wanted, const PrefabRoot& tree, display::Origin piece, const ParentLink& link,
                  const display::Group* holder) {
  float missed = std::hypot(reached.x - wanted.x, reached.y - wanted.y);
  if (missed <= 1) return;
  std::string far = "(" + display::logNumber(link.up.origin.x) + ", " + display::logNumber(link.up.origin.y) + ") " +
                    (holder ? "in the tree's holder" : "on the screen") +
                    ", that float numbers can't bring the tree within a unit of its place: it would stand " +
                    display::logNumber(missed) + " units off";
  throw std::invalid_argument("can't place " + nameOf(piece) + " " + amongTheChildrenOf(*tree.parent()) +
                              ": that group stands so far off, at " + far +
                              "; place the tree in a group nearer the screen");
}

/// Throws std::invalid_argument, naming the tree and its parent, where the tree, given `stand` in a parent linked by
/// `link`, would stand skewed in `screen`, its sides no longer square to each other by half a unit across it: a
/// parent turned and then scaled unequally, or a group within it so, skews what it holds, and no scale and turn of the
/// tree's own stands it upright again.
void checkSquare(const Stand& stand, const ParentLink& link, Vec screen, display::Origin piece, const PrefabRoot& tree,
                 const display::Group* holder) {
  const double radians = static_cast<double>(stand.rotation) * std::numbers::pi / 180;
  const auto cosine = static_cast<float>(std::cos(radians)), sine = static_cast<float>(std::sin(radians));
  const Transform own{Vec{cosine, sine} * stand.xScale, Vec{-sine, cosine} * stand.yScale, {}};
  const Transform placed = link.up * own;
  const double across = std::hypot(static_cast<double>(placed.xAxis.x), static_cast<double>(placed.xAxis.y)) *
                        std::hypot(static_cast<double>(placed.yAxis.x), static_cast<double>(placed.yAxis.y));
  const double along =
      static_cast<double>(placed.xAxis.x) * placed.yAxis.x + static_cast<double>(placed.xAxis.y) * placed.yAxis.y;
  if (!(across > 0) || std::abs(along) / across * std::hypot(screen.x, screen.y) <= 0.5) return;
  throw std::invalid_argument("can't place " + nameOf(piece) + " " + amongTheChildrenOf(*tree.parent()) +
                              ": that group stands skewed " + (holder ? "in the tree's holder" : "on the screen") +
                              ", as a group turned and then scaled unequally makes what it holds, so no scale and turn "
                              "of the tree stands it upright; place the tree in a group that is scaled equally, or "
                              "not turned above an unequal scale");
}

Stand standOfTransform(const Transform& transform) {
  Stand stand{transform.origin.x, transform.origin.y};
  if (transform.isUpright()) {
    stand.xScale = transform.xAxis.x;
    stand.yScale = transform.yAxis.y;
    return stand;
  }
  double radians = std::atan2(transform.xAxis.y, transform.xAxis.x);
  stand.rotation = static_cast<float>(radians * 180 / std::numbers::pi);
  stand.xScale = std::hypot(transform.xAxis.x, transform.xAxis.y);
  stand.yScale = static_cast<float>(-transform.yAxis.x * std::sin(radians) + transform.yAxis.y * std::cos(radians));
  return stand;
}

/// The group at `path` ("gBottom/_gSlot", or a root field alone) of `root`; null if there is none, with the reason in
/// `why` if it is given.
const display::Group* groupAt(const PrefabRoot& root, std::string_view path,
                              std::optional<display::LookupError>* why = nullptr) {
  const display::Object* found = nullptr;
  if (path.find('/') == std::string_view::npos) found = root.findField(path);
  if (!found) {
    const display::Group* parent = &root;
    for (std::string_view rest = path;;) {
      std::string_view tag = rest.substr(0, rest.find('/'));
      rest.remove_prefix(std::min(rest.size(), tag.size() + 1));
      found = parent->findChild(tag);
      if (!found) {
        if (why) why->emplace(display::LookupError::unknownChild(*parent, tag));
        return nullptr;
      }
      if (rest.empty()) break;
      parent = found->asGroup();
      if (!parent) {
        if (why) why->emplace(display::LookupError::wrongKind(*found, display::Group::kKind));
        return nullptr;
      }
    }
  }
  const display::Group* group = found->asGroup();
  if (!group && why) why->emplace(display::LookupError::wrongKind(*found, display::Group::kKind));
  return group;
}

/// What a piece needs of its holder: how it sets what is put into it, and where its children's origin stands.
struct Holding {
  enum Kind { kGroup, kList, kScrollView } kind = kGroup;
  Transform children;  ///< from the holder's children's coordinates to those it is placed in
  ListLayout rows;     ///< for a list
  float bottom = 0;    ///< for another scroll view: its bottom edge at rest, in its children's coordinates
  float centre = 0;    ///< and its vertical centre line
};

Holding holdingOf(const display::Group& group, const Transform& children) {
  if (const auto* list = dynamic_cast<const List*>(&group)) return {Holding::kList, children, list->rowLayout()};
  if (dynamic_cast<const display::ScrollView*>(&group)) {
    Vec start = group.childOrigin();
    return {Holding::kScrollView, children, {}, group.box().bottom - start.y, group.box().centre().x - start.x};
  }
  return {Holding::kGroup, children, {}};
}

/// Joins to `box` the lines of the texts below `element` that wait for their words, from their tops to their bottoms,
/// through `through` to the tree's coordinates: whatever a controller writes into such a text takes a line of its
/// height, though how far it runs across is the words'. What is hidden, or lies in a group that clips, counts as
/// display::shownForSure counts it.
void joinTextLines(const display::Object& element, const Transform& through, display::Box& box) {
  if (const display::Group* group = element.asGroup()) {
    if (group->clipBox()) return;
    Transform inner = through * Transform::shift(group->childOrigin());
    for (const display::Owned& child : group->children()) {
      if (child->isVisible) joinTextLines(*child, inner * child->transform(), box);
    }
    return;
  }
  const auto* text = dynamic_cast<const Label*>(&element);
  if (!text || element.givenHeight().isGiven() || !element.guessesNatural(display::kY)) return;
  display::Box line = element.bounds();
  if (line.isEmpty()) return;
  float top = through(Vec{0, line.top}).y, bottom = through(Vec{0, line.bottom}).y;
  box.top = std::min({box.top, top, bottom});
  box.bottom = std::max({box.bottom, top, bottom});
}

/// Adds to `box` the origin, through `through`, of each slot below `element`: an empty group that the controller fills
/// (an icon, a figure), where a player meets what it puts there.
void joinSlots(const display::Object& element, const Transform& through, display::Box& box) {
  const display::Group* group = element.asGroup();
  if (!group || group->clipBox() || dynamic_cast<const display::ScrollView*>(group)) return;
  if (group->children().empty()) {
    Vec point = through(Vec{});
    box = {std::min(box.left, point.x), std::min(box.top, point.y), std::max(box.right, point.x),
           std::max(box.bottom, point.y)};
    return;
  }
  Transform inner = through * Transform::shift(group->childOrigin());
  for (const display::Owned& child : group->children()) {
    if (child->isVisible) joinSlots(*child, inner * child->transform(), box);
  }
}

/// What a piece draws from the start of a scroll view that shows it: what it surely draws (display::laidOutBox), the
/// slots that the controller fills and, down the view, the whole line of each text that waits for its words, so that
/// no text or slot begins above the view's top or left of its left edge.
display::Box drawnInAScrollView(const display::Object& tree) {
  display::Box box = display::laidOutBox(tree);
  const display::Group* group = tree.asGroup();
  if (box.isEmpty() || !group || group->clipBox()) return box;
  for (const display::Owned& child : group->children()) {
    if (!child->isVisible) continue;
    const Transform through = Transform::shift(group->childOrigin()) * child->transform();
    joinTextLines(*child, through, box);
    joinSlots(*child, through, box);
  }
  return box;
}

/// The box that `where` states for a tree, in its own coordinates, with that of `measured` along a side that isn't
/// stated.
display::Box boxOf(display::Box measured, const Placement& where) { return statedBoxOf(where).around(measured); }

/// The point that `where` names in its holder or on the screen, on a screen of `screen`: its y moved down by half the
/// extra height of a screen taller than the design where it keeps its place about the middle, and by all of it where
/// it keeps its distance from the bottom edge.
Vec pointIn(const Placement& where, Vec screen) {
  constexpr double kDesignHeight = 1334;
  const double extra = static_cast<double>(screen.y) - kDesignHeight;
  double y = where.y;
  if (where.isPointAboutMiddle) y += extra / 2;
  if (where.isPointKeptFromBottom) y += extra;
  return {static_cast<float>(where.x), static_cast<float>(y)};
}

/// From the tree's own coordinates to those that `holding` places its holder's children in, for a piece that `where`
/// puts into it on a screen of `screen`.
Transform heldBy(const Holding& holding, const display::Object& tree, const Placement& where, Vec screen) {
  switch (holding.kind) {
    case Holding::kGroup:
      // Where the controller draws the first of the pieces that it spaces from the group's origin.
      return holding.children * Transform::shift(pointIn(where, screen));
    case Holding::kList: {
      // A list sets its rows: the piece goes where the list, at rest and filled with rows like it, puts the first.
      ListLayout::Measure row = holding.rows.measure(tree, Transform{}, statedBoxOf(where));
      return holding.children * Transform::shift(holding.rows.firstOfRowsLike(row));
    }
    case Holding::kScrollView: {
      // Content that a scroll view shows from its start, at rest: at the point that the declaration names, or else the
      // piece's stated box, or what it surely draws, begins at the view's top edge, and at its corner unless the
      // piece hangs from the view's centre line. A piece that stands on its origin (a tab of a strip, from its
      // bottom-left corner) stands on the bottom edge.
      if (where.inScrollView == Placement::kAtPoint) return holding.children * Transform::shift(pointIn(where, screen));
      display::Box box = boxOf(drawnInAScrollView(tree), where);
      Vec start = box.isEmpty() ? Vec{} : Vec{} - box.corner();
      if (!box.isEmpty() && box.bottom <= 0 && !statedBoxOf(where).isOriginStated) start = {-box.left, holding.bottom};
      if (where.inScrollView == Placement::kOnCentreLine) start.x = holding.centre;
      return holding.children * Transform::shift(start);
    }
  }
  return holding.children;
}

/// The trees whose holders are being looked for, the piece first: a holder found among them again closes a circle.
using Chain = std::vector<display::Origin>;

/// "assets.fabs.x createPiece, put into "_gSlot" of assets.fabs.x createPopup", for an error.
std::string pieceInHolder(const Chain& chain, const Placement& where, display::Origin holder) {
  return nameOf(chain.back()) + ", put into \"" + where.holderPath + "\" of " + nameOf(holder);
}

/// What the holders' groups give the pieces put into them, one holding for each group, screen and display::Resources
/// that measured it: the transform from the group's children's coordinates to the screen's, and how a list sets its
/// rows. A holding takes a number for its group, not the group's names, so that 44 bytes keep it; the holdings are
/// kept by screen, in order of their groups' numbers, so that placing the pieces of one screen finds them together. A
/// list's layout (56 bytes) is kept once for every screen on which its list sets its rows alike, as most lists do
/// whatever the screen's height, and takes the room of three holdings, with its index, while a screen keeps it.
///
/// They are kept up to kMostKept, whatever the number of screens, and a screen takes room for the holdings it has, no
/// more: the catalog's holders take about 1,080 a screen (490 of them lists'), and about 260 more for the layouts of
/// lists that set their rows otherwise than on any screen before, so that some 310 shapes are kept, in some 18.5 MB,
/// and a game whose screen changes shape (turned, split, unfolded), or a window resized through three hundred sizes
/// over and over, finds each as it left it. Where new holdings find no room, screens go until there is, drawn by lot
/// from all but the few used most lately (`makeRoom`). So a round through more shapes than fit loses a share of them
/// each time, not all, as it would were the screen used least lately always the one to go (the one that the round needs
/// next); and a screen turned back and forth, even after such a round, keeps both its shapes. The lots follow from a
/// fixed seed and the order in which screens are asked for, and what is kept or built again changes what placing costs,
/// never where a tree goes.
class Holders {
 public:
  struct Probe {
    std::uint32_t holder;  ///< the id of the holder's factory (Factories::Entry)
    std::string_view path;
    float width, height;
    int resources;
  };

  static constexpr std::size_t kMostKept = kMostHoldingsKept;
  /// Of one screen at most, as many as the catalog's holders several times over; past that, the screen's are
  /// forgotten.
  static constexpr std::size_t kMostOfAScreen = 4096;
  /// The screens used most lately, the current one among them, which never go to make room.
  static constexpr std::uint64_t kLately = 8;

  /// The holding kept for the probe, or else the holdings that `workOut` gives for its holder's paths, the probe's
  /// first, which are kept. They are worked out while the lock is held, so that each holder is built once a screen;
  /// the holder's own holder is worked out within.
  template <class WorkOut>
  Holding kept(const Probe& probe, WorkOut workOut) {
    std::lock_guard lock(mutex_);
    std::uint32_t group = groupOf(probe, probe.path);
    if (Screen* onScreen = screenOf(probe)) {
      if (std::optional<Holding> found = onScreen->holdings.find(group, layouts_)) return *found;
    }
    std::vector<std::pair<std::string_view, Holding>> holdings = workOut();
    ++built_;
    keep(probe, holdings);
    return holdings.front().second;
  }

  /// Keeps the holdings of the probe's holder at their paths (the probe's own path counts for nothing), beside those
  /// kept before, which stay as they are.
  void keep(const Probe& probe, const std::vector<std::pair<std::string_view, Holding>>& holdings) {
    std::lock_guard lock(mutex_);
    if (holdings.empty() || holdings.size() > kMostOfAScreen) return;
    // Numbered first: should the numbers start again, all that was kept goes, and the groups are numbered anew.
    std::vector<std::uint32_t> groups;
    std::size_t numbering = 0;
    do {
      numbering = numberings_;
      groups.clear();
      for (const auto& [path, holding] : holdings) groups.push_back(groupOf(probe, path));
    } while (numbering != numberings_);

    Sides sides = sidesOf(probe);
    if (Screen* onScreen = screenOf(probe); onScreen && onScreen->holdings.size() + holdings.size() > kMostOfAScreen) {
      forgetHoldingsOf(*onScreen);
    }
    // The lists' layouts are shared first, each with the room it takes if it is new, so that making room for the
    // holdings lets none of them go.
    std::vector<std::uint32_t> rows(holdings.size());
    for (std::size_t at = 0; at < holdings.size(); ++at) {
      if (holdings[at].second.kind != Holding::kList) continue;
      auto [shared, isNew] = layouts_.share(holdings[at].second.rows);
      rows[at] = shared;
      if (isNew) total_ += Layouts::kRoom;
    }
    makeRoom(holdings.size(), sides);
    Screen* onScreen = screenOf(probe);
    if (!onScreen) {
      index_.emplace(sides, screens_.size());
      onScreen = &screens_.emplace_back(Screen{sides, ++clock_, {}});
    }
    onScreen->holdings.reserve(holdings.size());
    for (std::size_t at = 0; at < holdings.size(); ++at) {
      const Holding& holding = holdings[at].second;
      if (onScreen->holdings.has(groups[at])) {
        if (holding.kind == Holding::kList && layouts_.letGo(rows[at])) total_ -= Layouts::kRoom;
        continue;
      }
      onScreen->holdings.add(groups[at], holding, rows[at]);
      ++total_;
    }
  }

  std::size_t built() {
    std::lock_guard lock(mutex_);
    return built_;
  }
  std::size_t size() {
    std::lock_guard lock(mutex_);
    return total_;
  }

 private:
  /// Mixes `value` into `seed`, so that keys that differ in few bits land far apart.
  static std::size_t mixed(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15U + (seed << 6U) + (seed >> 2U));
  }

  /// A screen's sides, and the Resources that measure on it.
  struct Sides {
    float width, height;
    int resources;
    bool operator==(const Sides&) const = default;
  };
  static Sides sidesOf(const Probe& probe) { return {probe.width, probe.height, probe.resources}; }
  struct SidesHash {
    std::size_t operator()(const Sides& sides) const {
      std::size_t hash = mixed(std::bit_cast<std::uint32_t>(sides.width), std::bit_cast<std::uint32_t>(sides.height));
      return mixed(hash, static_cast<std::size_t>(sides.resources));
    }
  };
  /// The layouts of lists, each kept once for all the screens whose holdings share it, with the number of holdings
  /// that do: one that none shares any more goes.
  class Layouts {
   public:
    /// The room that a layout takes while it is kept, in holdings of a plain group: its 60 bytes and those of its
    /// place in the index.
    static constexpr std::size_t kRoom = 3;

    const ListLayout& operator[](std::uint32_t at) const { return kept_[at].rows; }
    /// The number of `rows` among those kept, which one more holding now shares, and whether it was not kept before.
    std::pair<std::uint32_t, bool> share(const ListLayout& rows) {
      auto [found, isNew] = index_.try_emplace(keyOf(rows), 0);
      if (!isNew) {
        ++kept_[found->second].holdings;
        return {found->second, false};
      }
      if (free_.empty()) {
        free_.push_back(static_cast<std::uint32_t>(kept_.size()));
        kept_.emplace_back();
      }
      found->second = free_.back();
      free_.pop_back();
      kept_[found->second] = {rows, 1};
      return {found->second, true};
    }
    /// One holding fewer shares the layout: whether it went.
    bool letGo(std::uint32_t at) {
      if (--kept_[at].holdings != 0) return false;
      index_.erase(keyOf(kept_[at].rows));
      free_.push_back(at);
      return true;
    }
    void clear() {
      kept_ = {};
      free_ = {};
      index_ = {};
    }

   private:
    /// A layout's numbers as their bits, so that layouts alike to the bit share one, and none is taken for another
    /// that compares equal (0 and -0).
    using Key = std::array<std::uint32_t, 11>;
    static Key keyOf(const ListLayout& rows) {
      static_assert(sizeof(ListLayout) == 2 * sizeof(std::size_t) + 40, "every field of a list's layout is in its key");
      auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
      const auto perLine = static_cast<std::uint64_t>(rows.perLine);
      return {static_cast<std::uint32_t>(rows.axis) | (rows.itemWidth.isGiven() ? 2U : 0U) |
                  (rows.itemHeight.isGiven() ? 4U : 0U),
              static_cast<std::uint32_t>(perLine),
              static_cast<std::uint32_t>(perLine >> 32U),
              bits(rows.itemWidth.value()),
              bits(rows.itemHeight.value()),
              bits(rows.gap.x),
              bits(rows.gap.y),
              bits(rows.align.x),
              bits(rows.align.y),
              bits(rows.room.x),
              bits(rows.room.y)};
    }
    struct KeyHash {
      std::size_t operator()(const Key& key) const {
        std::size_t hash = 0;
        for (std::uint32_t word : key) hash = mixed(hash, word);
        return hash;
      }
    };
    struct Kept {
      ListLayout rows;
      std::uint32_t holdings = 0;
    };
    std::vector<Kept> kept_;
    std::vector<std::uint32_t> free_;  ///< places among kept_ that no layout takes
    std::unordered_map<Key, std::uint32_t, KeyHash> index_;
  };

  /// A screen's holdings by the number of the holder's group, in order of it, each in 44 bytes: a list's layout, which
  /// few holders need, stands apart, among the Layouts.
  class Kept {
   public:
    std::size_t size() const { return holdings_.size(); }
    /// The room its holdings take, in holdings of a plain group, without the layouts of its lists.
    std::size_t room() const { return holdings_.size(); }
    /// Lets go of its holdings and gives the room of the layouts that went with them.
    std::size_t clear(Layouts& layouts) {
      std::size_t freed = 0;
      for (const Compact& holding : holdings_) {
        if (holding.kind == Holding::kList && layouts.letGo(holding.rows)) freed += Layouts::kRoom;
      }
      holdings_ = {};
      return freed;
    }
    std::optional<Holding> find(std::uint32_t group, const Layouts& layouts) const {
      auto found = std::ranges::lower_bound(holdings_, group, {}, &Compact::group);
      if (found == holdings_.end() || found->group != group) return std::nullopt;
      Holding holding{found->kind, found->children, {}, found->bottom, found->centre};
      if (found->kind == Holding::kList) holding.rows = layouts[found->rows];
      return holding;
    }
    bool has(std::uint32_t group) const {
      auto found = std::ranges::lower_bound(holdings_, group, {}, &Compact::group);
      return found != holdings_.end() && found->group == group;
    }
    /// Makes room for `more` exactly, so that a screen takes the room its holdings need.
    void reserve(std::size_t more) { holdings_.reserve(holdings_.size() + more); }
    /// Adds a holding that is not kept yet, a list's with the number of its layout among the Layouts.
    void add(std::uint32_t group, const Holding& holding, std::uint32_t rows) {
      auto at = std::ranges::lower_bound(holdings_, group, {}, &Compact::group);
      holdings_.insert(at, Compact{group, holding.kind, holding.children, holding.bottom, holding.centre, rows});
    }

   private:
    struct Compact {
      std::uint32_t group;
      Holding::Kind kind;
      Transform children;
      float bottom, centre;
      std::uint32_t rows;  ///< for a list, the number of its layout among the Layouts
    };
    static_assert(sizeof(Compact) == 44);
    std::vector<Compact> holdings_;
  };
  struct Screen {
    Sides sides;
    std::uint64_t used;  ///< the clock when it was last the current screen
    Kept holdings;
  };

  /// The probe's screen, which becomes the current one, or null where none is kept.
  Screen* screenOf(const Probe& probe) {
    auto found = index_.find(sidesOf(probe));
    if (found == index_.end()) return nullptr;
    Screen& screen = screens_[found->second];
    if (screen.used != clock_) screen.used = ++clock_;
    return &screen;
  }

  /// Lets screens other than the one of `sides` go until `more` holdings fit, each drawn by lot from those not used
  /// lately, or where a few draws find none, as when few screens are kept, the one of the others used least lately.
  /// Drawn by lot, a screen no longer used goes as soon as any other; to let the one used least lately go would drop
  /// each screen of a round through more shapes than fit just before the round comes back to it, and to let the one
  /// used most lately go would keep screens no longer used for good.
  void makeRoom(std::size_t more, const Sides& sides) {
    constexpr auto kNone = static_cast<std::size_t>(-1);
    auto mayGo = [&](std::size_t at) { return !(screens_[at].sides == sides); };
    while (total_ + more > kMostKept) {
      std::size_t gone = kNone;
      for (int draw = 0; draw < 16 && gone == kNone; ++draw) {
        auto at = static_cast<std::size_t>(nextLot() % screens_.size());
        if (mayGo(at) && clock_ - screens_[at].used >= kLately) gone = at;
      }
      if (gone == kNone) {
        for (std::size_t at = 0; at < screens_.size(); ++at) {
          if (mayGo(at) && (gone == kNone || screens_[at].used < screens_[gone].used)) gone = at;
        }
      }
      if (gone == kNone) return;
      forget(gone);
    }
  }

  /// Lets go of what a screen keeps, and of the layouts that no other screen shares.
  void forgetHoldingsOf(Screen& screen) {
    total_ -= screen.holdings.room();
    total_ -= screen.holdings.clear(layouts_);
  }

  void forget(std::size_t at) {
    forgetHoldingsOf(screens_[at]);
    index_.erase(screens_[at].sides);
    if (at + 1 != screens_.size()) {
      screens_[at] = std::move(screens_.back());
      index_[screens_[at].sides] = at;
    }
    screens_.pop_back();
  }

  /// The lots, from a fixed seed (splitmix64).
  std::uint64_t nextLot() {
    std::uint64_t z = (lot_ += 0x9e3779b97f4a7c15U);
    z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9U;
    z = (z ^ (z >> 27U)) * 0x94d049bb133111ebU;
    return z ^ (z >> 31U);
  }

  /// A group by its holder's id and its path there.
  using GroupName = std::pair<std::uint32_t, std::string>;
  using GroupNamed = std::pair<std::uint32_t, std::string_view>;
  struct GroupHash {
    using is_transparent = void;
    std::size_t operator()(const GroupNamed& name) const {
      return mixed(name.first, std::hash<std::string_view>()(name.second));
    }
    std::size_t operator()(const GroupName& name) const { return (*this)(GroupNamed(name)); }
  };
  struct GroupEqual {
    using is_transparent = void;
    bool operator()(const GroupNamed& a, const GroupNamed& b) const { return a == b; }
  };

  /// The number of the group at `path` of the probe's holder, given the first time it is asked for. The groups are
  /// the declared holders' and any that `standOf` is asked of; should there ever be kMostKept of them, all that is
  /// kept is forgotten and the numbering starts again.
  std::uint32_t groupOf(const Probe& probe, std::string_view path) {
    GroupNamed named{probe.holder, path};
    auto found = groups_.find(named);
    if (found == groups_.end()) {
      if (groups_.size() >= kMostKept) {
        screens_.clear();
        index_.clear();
        layouts_.clear();
        total_ = 0;
        groups_.clear();
        ++numberings_;
      }
      found = groups_.emplace(GroupName(named), static_cast<std::uint32_t>(groups_.size())).first;
    }
    return found->second;
  }

  std::recursive_mutex mutex_;
  std::unordered_map<GroupName, std::uint32_t, GroupHash, GroupEqual> groups_;
  std::vector<Screen> screens_;                              ///< each with a holding at least
  std::unordered_map<Sides, std::size_t, SidesHash> index_;  ///< where each is in screens_
  Layouts layouts_;                                          ///< of the lists among the holdings
  std::uint64_t clock_ = 0;                                  ///< counts the changes of the current screen
  std::uint64_t lot_ = 0;                                    ///< the lots' state
  std::size_t total_ = 0;                                    ///< the room that the holdings kept take
  std::size_t built_ = 0;                                    ///< holders' trees that `kept` has built
  std::size_t numberings_ = 0;                               ///< how often the groups' numbering has started again
};

Holders& holders() {
  static Holders kept;
  return kept;
}

Transform placedOnScreen(const display::Object& tree, display::Origin piece, const Placement& where, Vec screen,
                         Chain& chain);

/// How `tree`, the holder's tree, placed on a parent that stands as the screen, holds the pieces declared into it, at
/// each declared path that it has.
std::vector<std::pair<std::string_view, Holding>> holdingsIn(const PrefabRoot& tree, display::Origin holder) {
  std::vector<std::pair<std::string_view, Holding>> found;
  for (std::string_view path : DeclaredHolders::all().pathsOf(holder)) {
    if (const display::Group* group = groupAt(tree, path)) {
      found.emplace_back(path, holdingOf(*group, childrenToScreen(*group)));
    }
  }
  return found;
}

/// The holder of a piece `where` puts, on the screen, as its own tree, built for the screen and placed by its own
/// declaration, holds it.
Holding holdingOnScreen(const Placement& where, Vec screen, Chain& chain) {
  display::Origin holder{*where.holderModule ? std::string_view(where.holderModule) : chain.back().module,
                         where.holderFactory};
  const Factories::Entry* holderEntry = Factories::all().entryOf(holder);
  if (!holderEntry) {
    std::string missing = Factories::all().unknown(holder).what();
    throw display::LookupError("the holder of " + pieceInHolder(chain, where, holder) + ", is no factory: " + missing);
  }
  Factory holderFactory = holderEntry->factory;
  holder = holderEntry->origin();
  Holders::Probe probe{holderEntry->id, where.holderPath, screen.x, screen.y, display::resources().id()};
  if (std::ranges::any_of(chain, [&](display::Origin link) { return isSame(link, holder); })) {
    std::string circle;
    for (display::Origin link : chain) circle.append(circle.empty() ? "" : " in ").append(nameOf(link));
    circle.append(" in ").append(nameOf(holder));
    throw display::LookupError("the holder of " + pieceInHolder(chain, where, holder) +
                               " holds it round a circle: " + circle);
  }

  return holders().kept(probe, [&] {
    // The holding screen as the controller shows it, for the screen being drawn.
    display::Group scratch;
    layout::ScopedScreen scope({screen.x, screen.y});
    PrefabRoot& holderTree = holderFactory().insertInto(scratch, holder.factory);
    holderTree.setOrigin(holder);
    holderTree.update(0);
    const Placement& holderPlacement = holderEntry->placement;
    Stand holderStand;
    chain.push_back(holder);
    try {
      holderStand = standOfTransform(placedOnScreen(holderTree, holder, holderPlacement, screen, chain));
    } catch (const display::LookupError& error) {
      if (holderPlacement.kind != Placement::kIn) throw;
      chain.pop_back();
      throw display::LookupError(std::string(error.what()) + ", for " + pieceInHolder(chain, where, holder));
    }
    chain.pop_back();
    holderTree.x = holderStand.x, holderTree.y = holderStand.y;
    holderTree.xScale = holderStand.xScale, holderTree.yScale = holderStand.yScale;
    holderTree.rotation = holderStand.rotation;

    std::optional<display::LookupError> why;
    const display::Group* group = groupAt(holderTree, where.holderPath, &why);
    if (!group) throw display::LookupError("no holder for " + pieceInHolder(chain, where, holder) + ": " + why->what());
    // The tree holds the other pieces declared into it too.
    std::vector<std::pair<std::string_view, Holding>> found{
        {where.holderPath, holdingOf(*group, childrenToScreen(*group))}};
    std::vector<std::pair<std::string_view, Holding>> others = holdingsIn(holderTree, holder);
    std::ranges::copy_if(others, std::back_inserter(found),
                         [&](const auto& other) { return other.first != where.holderPath; });
    return found;
  });
}

/// Whether an element takes the sides that were not given from its art, which need not be there yet.
bool sizeIsArts(const display::Object& element) {
  return dynamic_cast<const display::Image*>(&element) || dynamic_cast<const BMText*>(&element) ||
         dynamic_cast<const Button*>(&element) || dynamic_cast<const CheckBox*>(&element) ||
         dynamic_cast<const Progress*>(&element) || dynamic_cast<const Slider*>(&element);
}

/// What of `box` the player sees through `clip`, where there is one: nothing where they don't meet. A line or a point,
/// as an image whose art sets its size counts, shows where it lies within the clip, its edges included.
std::optional<display::Box> seenThrough(display::Box box, const std::optional<display::Box>& clip) {
  if (!clip) return box;
  display::Box seen{std::max(box.left, clip->left), std::max(box.top, clip->top), std::min(box.right, clip->right),
                    std::min(box.bottom, clip->bottom)};
  if (seen.left > seen.right || seen.top > seen.bottom) return std::nullopt;
  if ((seen.left == seen.right && box.left != box.right) || (seen.top == seen.bottom && box.top != box.bottom)) {
    return std::nullopt;  // a box that only touches the clip's edge
  }
  return seen;
}

/// Adds what shows of an element, in the coordinates that `toTree` maps its parent's into, to `part`: what the player
/// sees of it, cut to `clip`, the box in the tree's coordinates outside which the groups above it show nothing.
void lookAtDrawn(const display::Object& element, const Transform& toTree, std::optional<display::Box> clip,
                 float opacity, Vec screen, DrawnPart& part, float& frameArea) {
  if (!element.isPresent()) return;
  Transform own = toTree * element.transform();
  opacity *= element.alpha;
  auto add = [&](display::Box box) {
    part.drawn = part.drawn
                     ? display::Box{std::min(part.drawn->left, box.left), std::min(part.drawn->top, box.top),
                                    std::max(part.drawn->right, box.right), std::max(part.drawn->bottom, box.bottom)}
                     : box;
  };
  if (const display::Group* group = element.asGroup()) {
    // A scroll view shows its own box, the outline of the list that the controller fills.
    if (dynamic_cast<const display::ScrollView*>(group)) {
      if (std::optional<display::Box> seen = seenThrough(own(group->box()), clip)) add(*seen);
    }
    // A clipping group (a scroll view, a container, a masked group) shows its children within its box only.
    if (std::optional<display::Box> cut = group->clipBox()) {
      clip = seenThrough(own(*cut), clip);
      if (!clip || clip->isEmpty()) return;
    }
    Transform inner = own * Transform::shift(group->childOrigin());
    for (const auto& child : group->children()) lookAtDrawn(*child, inner, clip, opacity, screen, part, frameArea);
    return;
  }
  const auto* rect = dynamic_cast<const display::Rect*>(&element);
  if (rect && !rect->strokeColor->isGiven) opacity *= rect->fillColor->a / 255.0F;
  constexpr float kFaint = 8.0F / 255;  // a touch plate
  if (opacity < kFaint) return;
  display::Box box = own(element.bounds());
  bool isWidthGiven = element.givenWidth().isGiven(), isHeightGiven = element.givenHeight().isGiven();
  if (sizeIsArts(element) && !(isWidthGiven && isHeightGiven)) {
    Vec anchor = own(Vec{});
    if (!own.isUpright() || !isWidthGiven) box.left = box.right = anchor.x;
    if (!own.isUpright() || !isHeightGiven) box.top = box.bottom = anchor.y;
    if (std::optional<display::Box> seen = seenThrough(box, clip)) add(*seen);
    return;
  }
  if (box.isEmpty()) return;
  constexpr float kDesignHeight = 1334;
  if (rect && box.width() >= screen.x && box.height() >= std::min(screen.y, kDesignHeight)) return;  // a dimmer
  std::optional<display::Box> seen = seenThrough(box, clip);
  if (!seen) return;
  add(*seen);
  float area = seen->width() * seen->height();
  if (isWidthGiven && isHeightGiven && area > frameArea) {
    frameArea = area;
    part.frame = *seen;
  }
}

/// Where a popup declared `centred` goes: the middle of its frame at the screen's; without one, as a popup, its
/// origin there.
Transform centredOnScreen(const display::Object& tree, Vec screen) {
  std::optional<display::Box> frame = drawnPartOf(tree, screen).frame;
  if (!frame) return Transform::shift(screen * 0.5F);
  return Transform::shift({std::round(screen.x / 2 - frame->centre().x), std::round(screen.y / 2 - frame->centre().y)});
}

/// From the tree's own coordinates to the screen's, as the controller puts it.
Transform placedOnScreen(const display::Object& tree, display::Origin piece, const Placement& where, Vec screen,
                         Chain& chain) {
  auto at = [](Vec point) { return Transform::shift(point); };
  switch (where.kind) {
    case Placement::kUnsaid:
    case Placement::kScreen:
      return {};
    case Placement::kIn:
      if (chain.empty()) chain.push_back(piece);
      return heldBy(holdingOnScreen(where, screen, chain), tree, where, screen);
    case Placement::kPopup:
      return at(screen * 0.5F);
    case Placement::kCentred:
      return centredOnScreen(tree, screen);
    case Placement::kBottomLeft:
      return at({0, screen.y});
    case Placement::kAt:
      return where.fromBottom ? at({static_cast<float>(where.x), static_cast<float>(screen.y - where.y)})
                              : at(pointIn(where, screen));
    case Placement::kRow:
    case Placement::kTopLeft: {
      display::Box box = boxOf(tree.bounds(), where);
      if (box.isEmpty()) return {};
      if (where.largerBecause) {
        // A long strip is shown from its start.
        return where.kind == Placement::kRow ? at(Vec{} - box.corner()) : Transform{};
      }
      return at({std::round(screen.x / 2 - box.centre().x), std::round(screen.y / 2 - box.centre().y)});
    }
  }
  return {};
}

/// The holder's group in a tree above `tree` that its holder's factory built, if the controller put it there: the
/// holder itself lies above it, not only its tree.
const display::Group* holderAbove(const display::Object& tree, display::Origin piece, const Placement& where) {
  display::Origin holder{*where.holderModule ? std::string_view(where.holderModule) : piece.module,
                         where.holderFactory};
  for (const display::Group* above = tree.parent(); above; above = above->parent()) {
    const display::Origin* origin = above->origin();
    const auto* root = dynamic_cast<const PrefabRoot*>(above);
    if (!origin || !root || !isSame(*origin, holder)) continue;
    const display::Group* group = groupAt(*root, where.holderPath);
    if (group && tree.isWithin(*group)) return group;
  }
  return nullptr;
}

/// Throws std::invalid_argument, naming the piece, its parent and the holder that it names, where the controller has
/// put a piece declared into a holder into a group that is not that holder but lies in a tree that the catalog built,
/// or in a scroll view: where the holder would stand means nothing there. A piece alone on a layer of the game's own
/// (the stage's root, a group that it moves) stands where its holder would show it on the screen.
void refuseAnotherHolder(const PrefabRoot& tree, display::Origin piece, const Placement& where) {
  for (const display::Group* above = tree.parent(); above; above = above->parent()) {
    const auto* root = dynamic_cast<const PrefabRoot*>(above);
    if (!dynamic_cast<const display::ScrollView*>(above) && !(root && root->origin())) continue;
    display::Origin holder{*where.holderModule ? std::string_view(where.holderModule) : piece.module,
                           where.holderFactory};
    if (const Factories::Entry* entry = Factories::all().entryOf(holder)) holder = entry->origin();
    throw std::invalid_argument("can't place " + nameOf(piece) + " " + amongTheChildrenOf(*tree.parent()) +
                                ": its holder is \"" + where.holderPath + "\" of " + nameOf(holder) +
                                ", and it stands by its module's word only there or alone on a layer of the game's "
                                "own; elsewhere set its place yourself");
  }
}

}  // namespace

PlacementTable::PlacementTable(const char* functionInModule, Placement where, const Factory* factoryList,
                               std::size_t factoryCount) noexcept
    : signature(functionInModule), placement(where), factories(factoryList), count(factoryCount), next(firstTable) {
  firstTable = this;
}

StatedBox statedBoxOf(const Placement& where) {
  // A side that is no length is left to what the row surely draws; a declaration that statedBoxFault finds at fault
  // counts for nothing where it is wrong.
  auto side = [](double length) { return std::isfinite(length) && length > 0 ? static_cast<float>(length) : 0.0F; };
  auto point = [](double at) { return std::isfinite(at) ? static_cast<float>(at) : 0.0F; };
  StatedBox stated{side(where.boxWidth),
                   side(where.boxHeight),
                   {point(where.boxOriginX), point(where.boxOriginY)},
                   where.isOriginStated && !(where.isCentredOnOrigin[0] && where.isCentredOnOrigin[1]),
                   {where.isCentredOnOrigin[0], where.isCentredOnOrigin[1]}};
  // Centred on its origin: in the middle of a side stated, and about it along one that isn't.
  if (stated.isCentred[display::kX]) stated.origin.x = stated.width / 2;
  if (stated.isCentred[display::kY]) stated.origin.y = stated.height / 2;
  return stated;
}

std::string statedBoxFault(const Placement& where) {
  std::ostringstream fault;
  auto say = [&](const auto&... words) { ((fault << (fault.tellp() > 0 ? "; " : "")) << ... << words); };
  auto check = [&](const char* name, double value, bool mayBeNegative) {
    if (!std::isfinite(value)) {
      say(name, " is not finite");
    } else if (value < 0 && !mayBeNegative) {
      say(name, " ", display::logNumber(value), " is negative");
    }
  };
  if (where.isBoxed) {
    check("the box's width", where.boxWidth, false);
    check("the box's height", where.boxHeight, false);
    if (where.boxWidth == 0 && where.boxHeight == 0) {
      say("the box states no side (.box(0, 0)); state where its origin stands with .origin(x, y)");
    }
  }
  // The origin may lie outside the box on any side, as a bubble's point does above its top.
  if (where.isBoxed || where.isOriginStated) {
    check("the origin's x", where.boxOriginX, true);
    check("the origin's y", where.boxOriginY, true);
  }
  return fault.str();
}

StatedBox statedBoxOf(const display::Object& row) {
  const display::Group* group = row.asGroup();
  const display::Origin* origin = group ? group->origin() : nullptr;
  if (!origin) return {};
  // A list measures its rows at every frame, most of them made by one factory: the box last found, kept with the names
  // it was found for, saves searching the table for each.
  thread_local struct {
    std::string module, factory;
    StatedBox box;
  } last;
  if (origin->factory != last.factory || origin->module != last.module) {
    last.box = StatedBoxes::all().of(*origin);
    last.module = origin->module;
    last.factory = origin->factory;
  }
  return last.box;
}

Placement placementOf(std::string_view module, Prefab (*factory)()) {
  return DeclaredPlacements::all().of(module, factory);
}

std::string writtenEdges(Edges edges) {
  auto named = [](unsigned bits) {
    if (bits == kEveryEdge) return std::string("edge::every");
    std::string said;
    auto add = [&](const char* name) { said.append(said.empty() ? "" : " | ").append(name); };
    if ((bits & (kLeft | kRight)) == (kLeft | kRight)) {
      add("edge::sides");
    } else {
      if (bits & kLeft) add("edge::left");
      if (bits & kRight) add("edge::right");
    }
    if (bits & kTop) add("edge::top");
    if (bits & kBottom) add("edge::bottom");
    return said;
  };
  const unsigned always = edges.onShortScreen & edges.onTallScreen;
  std::string said = always ? named(always) : "";
  auto addOnly = [&](unsigned bits, const char* which) {
    if (!bits) return;
    std::string only = named(bits);
    if (only.find(' ') != std::string::npos) only = "(" + only + ")";
    said.append(said.empty() ? "" : " | ").append(only).append(which);
  };
  addOnly(edges.onShortScreen & ~always, ".onShort()");
  addOnly(edges.onTallScreen & ~always, ".onTall()");
  return said.empty() ? "{}" : said;
}

Stand standOf(const display::Object& tree, display::Origin piece, const Placement& where, display::Vec screen) {
  checkedScreen(screen);
  Chain chain;
  return standOfTransform(placedOnScreen(tree, Factories::all().named(piece), where, screen, chain));
}

DrawnPart drawnPartOf(const display::Object& tree, display::Vec screen) {
  DrawnPart part;
  float frameArea = 0;
  if (const display::Group* group = tree.asGroup()) {
    Transform inner = Transform::shift(group->childOrigin());
    std::optional<display::Box> clip = group->clipBox();
    if (clip && clip->isEmpty()) return part;
    for (const auto& child : group->children()) lookAtDrawn(*child, inner, clip, 1, screen, part, frameArea);
  }
  constexpr float kFrameWidth = 300, kFrameHeight = 150;
  if (part.frame && (part.frame->width() < kFrameWidth || part.frame->height() < kFrameHeight ||
                     frameArea < part.drawn->width() * part.drawn->height() * 3 / 4)) {
    part.frame.reset();
  }
  return part;
}

std::size_t holderTreesBuilt() { return holders().built(); }

std::size_t holdingsKept() { return holders().size(); }

PrefabRoot& insertPlaced(display::Group& parent, display::Origin piece, display::Vec screen) {
  display::GameCall call("ui::insertPlaced");
  checkedScreen(screen);
  const Factories::Entry* entry = Factories::all().entryOf(piece);
  if (!entry) throw Factories::all().unknown(piece);
  piece = entry->origin();  // so that its tree, its errors and its log name it as catalog::create does
  PrefabRoot& tree = entry->factory().insertInto(parent, piece.factory);
  try {
    tree.setOrigin(piece);
    place(tree, screen);
    // Built for the screen, updated once and placed by its own declaration, on a parent that stands as the screen:
    // the tree is what the rule would build for the pieces that it holds.
    const Placement& where = entry->placement;
    bool isAlone = where.kind != Placement::kIn || !holderAbove(tree, piece, where);
    bool isForScreen = layout::W() == static_cast<double>(screen.x) && layout::H() == static_cast<double>(screen.y);
    if (isAlone && isForScreen && childrenToScreen(parent) == Transform{}) {
      std::vector<std::pair<std::string_view, Holding>> holdings = holdingsIn(tree, piece);
      if (!holdings.empty()) {
        holders().keep({entry->id, {}, screen.x, screen.y, display::resources().id()}, holdings);
      }
    }
  } catch (...) {
    tree.removeSelf();
    throw;
  }
  return tree;
}

void place(PrefabRoot& tree, display::Vec screen) {
  display::GameCall call("ui::place");
  checkedScreen(screen);
  const display::Origin* origin = tree.origin();
  if (!origin) {
    throw display::LookupError("a tree" + display::placeOf(tree) +
                               " knows no module and factory to be placed by: build it with catalog::create");
  }
  const Factories::Entry* entry = Factories::all().entryOf(*origin);
  if (!entry) throw Factories::all().unknown(*origin);
  display::Origin piece = entry->origin();
  const Placement& where = entry->placement;
  // Measured as it stands once updated, as the next frame leaves it: a box that follows its text has its height, so a
  // tree placed fresh from the catalog stands where insertPlaced puts it, and placing it again after a frame moves
  // nothing.
  tree.update(0);

  // Where it goes, in the coordinates of its holder's children or of the screen, and then of its parent.
  Transform wanted;
  const display::Group* holder = where.kind == Placement::kIn ? holderAbove(tree, piece, where) : nullptr;
  if (where.kind == Placement::kIn && !holder) refuseAnotherHolder(tree, piece, where);
  ParentLink link = linkToParentOf(tree, piece, holder);
  if (holder) {
    // Put into its holder by the controller: as that holder stands, wherever its tree stands.
    wanted = heldBy(holdingOf(*holder, Transform{}), tree, where, screen);
  } else {
    Chain chain;
    wanted = placedOnScreen(tree, piece, where, screen, chain);
  }
  Stand stand = standOfTransform(link.isSame() ? wanted : link.down * wanted);
  if (!std::isfinite(stand.x) || !std::isfinite(stand.y) || !std::isfinite(stand.xScale) ||
      !std::isfinite(stand.yScale) || !std::isfinite(stand.rotation)) {
    using display::logNumber;
    std::string where = "(" + logNumber(stand.x) + ", " + logNumber(stand.y) + "), scaled " + logNumber(stand.xScale) +
                        " by " + logNumber(stand.yScale) + " and turned " + logNumber(stand.rotation);
    throw std::invalid_argument("can't place " + nameOf(piece) + ": it would stand at " + where +
                                ", which are not all finite numbers, as the sizes or places of what it draws, of its "
                                "parent or of its holder are not");
  }
  if (!link.isSame()) {
    checkReached(link.up(Vec{stand.x, stand.y}), wanted.origin, tree, piece, link, holder);
    checkSquare(stand, link, screen, piece, tree, holder);
  }
  tree.x = stand.x, tree.y = stand.y;
  tree.xScale = stand.xScale, tree.yScale = stand.yScale;
  tree.rotation = stand.rotation;
}

}  // namespace ui
