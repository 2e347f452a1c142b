#include "ui/placement.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <iterator>
#include <map>
#include <mutex>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "display/lookupError.hpp"
#include "display/resources.hpp"
#include "display/scrollView.hpp"
#include "display/shownForSure.hpp"
#include "ui/layout.hpp"
#include "ui/list.hpp"
#include "ui/module.hpp"
#include "ui/prefabRoot.hpp"

namespace ui {
namespace {

using display::Transform;
using display::Vec;

constinit const PlacementTable* firstTable = nullptr;

std::string_view withoutPrefix(std::string_view module) {
  constexpr std::string_view kPrefix = "assets.fabs.";
  return module.starts_with(kPrefix) ? module.substr(kPrefix.size()) : module;
}

bool lists(const PlacementTable& table, Prefab (*factory)()) {
  return std::find(table.factories, table.factories + table.count, factory) != table.factories + table.count;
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

  /// Null if there is none.
  Factory find(display::Origin tree) const {
    auto [first, last] = modulesNamed(tree.module);
    auto found = std::find_if(first, last, [&](const Entry& entry) { return entry.name == tree.factory; });
    return found != last ? found->factory : nullptr;
  }

  /// The error for a tree whose module or factory isn't there, with the nearest of those that are.
  display::LookupError unknown(display::Origin tree) const {
    auto [first, last] = modulesNamed(tree.module);
    std::vector<std::string_view> known;
    if (first == last) {
      for (const Entry& entry : entries_) {
        if (known.empty() || known.back() != entry.module) known.push_back(entry.module);
      }
      return display::LookupError::unknown("module", withoutPrefix(tree.module), known);
    }
    for (auto entry = first; entry != last; ++entry) known.push_back(entry->name);
    return display::LookupError::unknown("factory", tree.factory, known, " in " + std::string(first->module));
  }

 private:
  struct Entry {
    std::string_view module, name;
    Factory factory;
  };

  Factories() {
    for (const ModuleTable* table = ModuleTable::first(); table; table = table->next) {
      std::string_view module = withoutPrefix(modules_.emplace_back(modulePathOf(table->signature)));
      std::string_view names = table->names;
      for (const Factory* factory = table->factories; !names.empty(); ++factory) {
        std::string_view name = names.substr(0, names.find(','));
        names.remove_prefix(std::min(names.size(), name.size() + 1));
        while (name.starts_with(' ')) name.remove_prefix(1);
        entries_.push_back({module, name, *factory});
      }
    }
    std::ranges::sort(entries_, {}, [](const Entry& entry) { return std::pair(entry.module, entry.name); });
  }

  std::pair<std::vector<Entry>::const_iterator, std::vector<Entry>::const_iterator> modulesNamed(
      std::string_view module) const {
    auto isBefore = [](const Entry& left, const Entry& right) { return left.module < right.module; };
    return std::equal_range(entries_.begin(), entries_.end(), Entry{withoutPrefix(module), {}, nullptr}, isBefore);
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

/// The transform that undoes `transform`; none if it squashes the plane flat.
std::optional<Transform> inverseOf(const Transform& transform) {
  float determinant = transform.xAxis.x * transform.yAxis.y - transform.yAxis.x * transform.xAxis.y;
  if (determinant == 0 || !std::isfinite(determinant)) return std::nullopt;
  Transform inverse{{transform.yAxis.y / determinant, -transform.xAxis.y / determinant},
                    {-transform.yAxis.x / determinant, transform.xAxis.x / determinant},
                    {}};
  inverse.origin = Vec{} - inverse(transform.origin);
  return inverse;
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
};

Holding holdingOf(const display::Group& group, const Transform& children) {
  if (const auto* list = dynamic_cast<const List*>(&group)) return {Holding::kList, children, list->rowLayout()};
  if (dynamic_cast<const display::ScrollView*>(&group)) return {Holding::kScrollView, children, {}};
  return {Holding::kGroup, children, {}};
}

/// From the tree's own coordinates to those that `holding` places its holder's children in, for a piece that `where`
/// puts into it.
Transform heldBy(const Holding& holding, const display::Object& tree, const Placement& where) {
  switch (holding.kind) {
    case Holding::kGroup:
      // Where the controller draws the first of the pieces that it spaces from the group's origin.
      return holding.children * Transform::shift({static_cast<float>(where.x), static_cast<float>(where.y)});
    case Holding::kList: {
      // A list sets its rows: the piece goes where the list, at rest and filled with rows like it, puts the first.
      ListLayout::Measure row = holding.rows.measure(tree, Transform{});
      return holding.children * Transform::shift(holding.rows.firstOfRowsLike(row));
    }
    case Holding::kScrollView: {
      // Content that a scroll view shows from its start, at rest: what the piece surely draws begins at the view's
      // corner.
      display::Box box = display::laidOutBox(tree);
      if (!box.isEmpty()) return holding.children * Transform::shift(Vec{} - box.corner());
      break;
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

/// The holders that pieces have been placed in, by holder, path, screen and the display::Resources that measured them.
class Holders {
 public:
  struct Key {
    std::string module, factory, path;
    float width, height;
    int resources;
  };
  struct Probe {
    std::string_view module, factory, path;
    float width, height;
    int resources;
  };

  /// As many as the catalog's holders on a few screens; past that, the oldest screens' are forgotten with the rest.
  static constexpr std::size_t kMost = 4096;

  /// The holding kept for the probe, or else the holdings that `workOut` gives for its holder's paths, the probe's
  /// first, which are kept. They are worked out while the lock is held, so that each holder is built once a screen;
  /// the holder's own holder is worked out within.
  template <class WorkOut>
  Holding kept(const Probe& probe, WorkOut workOut) {
    std::lock_guard lock(mutex_);
    if (auto found = kept_.find(probe); found != kept_.end()) return found->second;
    std::vector<std::pair<std::string_view, Holding>> holdings = workOut();
    ++built_;
    keep(probe, holdings);
    return holdings.front().second;
  }

  /// Keeps the holdings of the probe's holder at their paths (the probe's own path counts for nothing), beside those
  /// kept before, which stay as they are.
  void keep(const Probe& probe, const std::vector<std::pair<std::string_view, Holding>>& holdings) {
    std::lock_guard lock(mutex_);
    if (kept_.size() + holdings.size() > kMost) kept_.clear();
    for (const auto& [path, holding] : holdings) {
      kept_.try_emplace(Key{std::string(probe.module), std::string(probe.factory), std::string(path), probe.width,
                            probe.height, probe.resources},
                        holding);
    }
  }

  std::size_t built() {
    std::lock_guard lock(mutex_);
    return built_;
  }

 private:
  struct Order {
    using is_transparent = void;
    static auto tied(const Key& key) {
      return std::tuple<std::string_view, std::string_view, std::string_view, float, float, int>(
          key.module, key.factory, key.path, key.width, key.height, key.resources);
    }
    static auto tied(const Probe& probe) {
      return std::tuple(probe.module, probe.factory, probe.path, probe.width, probe.height, probe.resources);
    }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return tied(a) < tied(b);
    }
  };

  std::recursive_mutex mutex_;
  std::map<Key, Holding, Order> kept_;
  std::size_t built_ = 0;  ///< holders' trees that `kept` has built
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
  Holders::Probe probe{withoutPrefix(holder.module), holder.factory, where.holderPath, screen.x, screen.y,
                       display::resources().id()};

  Factory holderFactory = Factories::all().find(holder);
  if (!holderFactory) {
    std::string missing = Factories::all().unknown(holder).what();
    throw display::LookupError("the holder of " + pieceInHolder(chain, where, holder) + ", is no factory: " + missing);
  }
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
    Placement holderPlacement = placementOf(holder.module, holderFactory);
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
      return heldBy(holdingOnScreen(where, screen, chain), tree, where);
    case Placement::kPopup:
      return at(screen * 0.5F);
    case Placement::kBottomLeft:
      return at({0, screen.y});
    case Placement::kAt:
      return at({static_cast<float>(where.x), static_cast<float>(where.fromBottom ? screen.y - where.y : where.y)});
    case Placement::kRow:
    case Placement::kTopLeft: {
      display::Box box = tree.bounds();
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

/// The holder's group in a tree above `tree` that its holder's factory built, if the controller put it there.
const display::Group* holderAbove(const display::Object& tree, display::Origin piece, const Placement& where) {
  display::Origin holder{*where.holderModule ? std::string_view(where.holderModule) : piece.module,
                         where.holderFactory};
  for (const display::Group* above = tree.parent(); above; above = above->parent()) {
    const display::Origin* origin = above->origin();
    const auto* root = dynamic_cast<const PrefabRoot*>(above);
    if (!origin || !root || !isSame(*origin, holder)) continue;
    if (const display::Group* group = groupAt(*root, where.holderPath)) return group;
  }
  return nullptr;
}

}  // namespace

PlacementTable::PlacementTable(const char* functionInModule, Placement where, const Factory* factoryList,
                               std::size_t factoryCount) noexcept
    : signature(functionInModule), placement(where), factories(factoryList), count(factoryCount), next(firstTable) {
  firstTable = this;
}

Placement placementOf(std::string_view module, Prefab (*factory)()) {
  for (const PlacementTable* table = firstTable; table; table = table->next) {
    if (lists(*table, factory) && withoutPrefix(modulePathOf(table->signature)) == withoutPrefix(module)) {
      return table->placement;
    }
  }
  return {};
}

unsigned edgesNamedIn(std::string_view reason) {
  struct Word {
    std::string_view word;
    unsigned edges;
  };
  constexpr Word kWords[] = {
      {"left", kLeft},
      {"right", kRight},
      {"top", kTop},
      {"above", kTop},
      {"bottom", kBottom},
      {"below", kBottom},
      {"foot", kBottom},
      {"side", kLeft | kRight},
      {"sides", kLeft | kRight},
      {"sideways", kLeft | kRight},
      {"wide", kLeft | kRight},
      {"wider", kLeft | kRight},
      {"across", kLeft | kRight},
      {"high", kTop | kBottom},
      {"tall", kTop | kBottom},
      {"taller", kTop | kBottom},
      {"drag", kEveryEdge},
      {"drags", kEveryEdge},
      {"scroll", kEveryEdge},
      {"scrolls", kEveryEdge},
  };
  auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  unsigned edges = 0;
  for (std::size_t start = 0; start < reason.size();) {
    if (!isLetter(reason[start])) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < reason.size() && isLetter(reason[end])) ++end;
    std::string_view word = reason.substr(start, end - start);
    for (const Word& known : kWords) {
      if (known.word == word) edges |= known.edges;
    }
    start = end;
  }
  return edges;
}

Stand standOf(const display::Object& tree, display::Origin piece, const Placement& where, display::Vec screen) {
  Chain chain;
  return standOfTransform(placedOnScreen(tree, piece, where, screen, chain));
}

std::size_t holderTreesBuilt() { return holders().built(); }

PrefabRoot& insertPlaced(display::Group& parent, display::Origin piece, display::Vec screen) {
  Factory factory = Factories::all().find(piece);
  if (!factory) throw Factories::all().unknown(piece);
  PrefabRoot& tree = factory().insertInto(parent, piece.factory);
  tree.setOrigin(piece);
  tree.update(0);
  try {
    place(tree, screen);
  } catch (...) {
    tree.removeSelf();
    throw;
  }
  // Built for the screen, updated once and placed by its own declaration, on a parent that stands as the screen: the
  // tree is what the rule would build for the pieces that it holds.
  Placement where = placementOf(piece.module, factory);
  bool isAlone = where.kind != Placement::kIn || !holderAbove(tree, piece, where);
  bool isForScreen = layout::W() == static_cast<double>(screen.x) && layout::H() == static_cast<double>(screen.y);
  if (isAlone && isForScreen && childrenToScreen(parent) == Transform{}) {
    std::vector<std::pair<std::string_view, Holding>> holdings = holdingsIn(tree, piece);
    if (!holdings.empty()) {
      holders().keep({withoutPrefix(piece.module), piece.factory, {}, screen.x, screen.y, display::resources().id()},
                     holdings);
    }
  }
  return tree;
}

void place(PrefabRoot& tree, display::Vec screen) {
  const display::Origin* origin = tree.origin();
  if (!origin) {
    throw display::LookupError("a tree" + display::placeOf(tree) +
                               " knows no module and factory to be placed by: build it with catalog::create");
  }
  display::Origin piece = *origin;
  Factory factory = Factories::all().find(piece);
  if (!factory) throw Factories::all().unknown(piece);
  Placement where = placementOf(piece.module, factory);

  Transform placed;
  const display::Group* parent = tree.parent();
  const display::Group* holder = where.kind == Placement::kIn ? holderAbove(tree, piece, where) : nullptr;
  if (holder) {
    // Put into its holder by the controller: as that holder stands, wherever its tree stands.
    Transform toParent = Transform{};
    if (holder != parent) {
      std::optional<Transform> fromScreen = inverseOf(childrenToScreen(*parent));
      toParent = fromScreen.value_or(Transform{}) * childrenToScreen(*holder);
    }
    placed = heldBy(holdingOf(*holder, toParent), tree, where);
  } else {
    Chain chain;
    placed = placedOnScreen(tree, piece, where, screen, chain);
    if (parent) {
      Transform parentOnScreen = childrenToScreen(*parent);
      if (!(parentOnScreen == Transform{})) placed = inverseOf(parentOnScreen).value_or(Transform{}) * placed;
    }
  }
  Stand stand = standOfTransform(placed);
  tree.x = stand.x, tree.y = stand.y;
  tree.xScale = stand.xScale, tree.yScale = stand.yScale;
  tree.rotation = stand.rotation;
}

}  // namespace ui
