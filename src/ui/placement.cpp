#include "ui/placement.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "display/lookupError.hpp"
#include "display/scrollView.hpp"
#include "ui/layout.hpp"
#include "ui/list.hpp"
#include "ui/module.hpp"
#include "ui/prefabRoot.hpp"

namespace ui {
namespace {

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

/// The factory `name` of `module`, found in the module tables; null if there is none.
Factory factoryNamed(std::string_view module, std::string_view name) {
  for (const ModuleTable* table = ModuleTable::first(); table; table = table->next) {
    if (withoutPrefix(modulePathOf(table->signature)) != withoutPrefix(module)) continue;
    std::string_view names = table->names;
    for (const Factory* factory = table->factories; !names.empty(); ++factory) {
      std::string_view listed = names.substr(0, names.find(','));
      names.remove_prefix(std::min(names.size(), listed.size() + 1));
      while (listed.starts_with(' ')) listed.remove_prefix(1);
      if (listed == name) return *factory;
    }
  }
  return nullptr;
}

/// From an element's own coordinates to those of the root of its tree (the root's own transform included), where
/// the stage has its screen.
display::Transform toScreen(const display::Object& element) {
  display::Transform transform = element.transform();
  for (const display::Group* parent = element.parent(); parent; parent = parent->parent()) {
    transform = parent->transform() * display::Transform::shift(parent->childOrigin()) * transform;
  }
  return transform;
}

Stand standOfTransform(const display::Transform& transform) {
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

/// The holder at `path` ("gBottom/_gSlot", or a root field alone) of `root`.
display::Group& holderAt(PrefabRoot& root, std::string_view path) {
  display::Object* found = nullptr;
  if (path.find('/') == std::string_view::npos) found = root.findField(path);
  if (!found) {
    display::Group* parent = &root;
    for (std::string_view rest = path;;) {
      std::string_view tag = rest.substr(0, rest.find('/'));
      rest.remove_prefix(std::min(rest.size(), tag.size() + 1));
      found = parent->findChild(tag);
      if (!found) throw display::LookupError::unknownChild(*parent, tag);
      if (rest.empty()) break;
      parent = found->asGroup();
      if (!parent) throw display::LookupError::wrongKind(*found, display::Group::kKind);
    }
  }
  if (display::Group* group = found->asGroup()) return *group;
  throw display::LookupError::wrongKind(*found, display::Group::kKind);
}

/// The trees whose holders are being looked for, the piece first: a holder found among them again closes a circle.
using Chain = std::vector<std::string>;

Stand standIn(display::Object& tree, display::Origin piece, const Placement& where, display::Vec screen, Chain& chain);

Stand standFor(display::Object& tree, display::Origin piece, const Placement& where, display::Vec screen,
               Chain& chain) {
  Stand stand{tree.x, tree.y, tree.xScale, tree.yScale, tree.rotation};
  switch (where.kind) {
    case Placement::kUnsaid:
    case Placement::kScreen:
      return stand;
    case Placement::kIn:
      return standIn(tree, piece, where, screen, chain);
    case Placement::kPopup:
      stand.x = screen.x / 2;
      stand.y = screen.y / 2;
      return stand;
    case Placement::kBottomLeft:
      stand.y = screen.y;
      return stand;
    case Placement::kAt:
      stand.x = static_cast<float>(where.x);
      stand.y = static_cast<float>(where.fromBottom ? screen.y - where.y : where.y);
      return stand;
    case Placement::kRow:
    case Placement::kTopLeft: {
      display::Box box = tree.transform()(tree.bounds());
      if (box.isEmpty()) return stand;
      if (where.largerBecause) {
        // A long strip is shown from its start.
        if (where.kind == Placement::kRow) {
          stand.x = tree.x - box.left;
          stand.y = tree.y - box.top;
        }
        return stand;
      }
      stand.x = tree.x + std::round(screen.x / 2 - box.centre().x);
      stand.y = tree.y + std::round(screen.y / 2 - box.centre().y);
      return stand;
    }
  }
  return stand;
}

Stand standIn(display::Object& tree, display::Origin piece, const Placement& where, display::Vec screen, Chain& chain) {
  display::Origin holder{*where.holderModule ? std::string_view(where.holderModule) : piece.module,
                         where.holderFactory};
  std::string place = nameOf(piece) + ", put into \"" + where.holderPath + "\" of " + nameOf(holder);
  Factory holderFactory = factoryNamed(holder.module, holder.factory);
  if (!holderFactory) throw display::LookupError("the holder of " + place + ", is no factory");
  chain.push_back(nameOf(holder));
  if (std::count(chain.begin(), chain.end(), chain.back()) > 1) {
    std::string circle;
    for (const std::string& link : chain) circle.append(circle.empty() ? "" : " in ").append(link);
    throw display::LookupError("the holder of " + place + " holds it round a circle: " + circle);
  }

  // The holding screen as the controller shows it, for the screen being drawn.
  display::Group scratch;
  layout::ScopedScreen scope({screen.x, screen.y});
  PrefabRoot& holderTree = holderFactory().insertInto(scratch, holder.factory);
  holderTree.setOrigin(holder);
  holderTree.update(0);
  Placement holderPlacement = placementOf(holder.module, holderFactory);
  Stand holderStand;
  try {
    holderStand = standFor(holderTree, holder, holderPlacement, screen, chain);
  } catch (const display::LookupError& error) {
    if (holderPlacement.kind != Placement::kIn) throw;
    throw display::LookupError(std::string(error.what()) + ", for " + place);
  }
  chain.pop_back();
  holderTree.x = holderStand.x, holderTree.y = holderStand.y;
  holderTree.xScale = holderStand.xScale, holderTree.yScale = holderStand.yScale;
  holderTree.rotation = holderStand.rotation;

  display::Group* group = nullptr;
  try {
    group = &holderAt(holderTree, where.holderPath);
  } catch (const display::LookupError& error) {
    throw display::LookupError("no holder for " + place + ": " + error.what());
  }

  display::Transform holding = toScreen(*group) * display::Transform::shift(group->childOrigin());
  display::Transform treeItself = tree.transform();
  treeItself.origin = {};
  if (const auto* list = dynamic_cast<const List*>(group)) {
    // A list sets its rows: the piece goes where the list, at rest and filled with rows like it, puts the first.
    ListLayout layout = list->rowLayout();
    display::Vec first = layout.firstOfRowsLike(layout.measure(tree));
    return standOfTransform(holding * display::Transform::shift(first) * treeItself);
  }
  if (dynamic_cast<display::ScrollView*>(group)) {
    // Content that a scroll view shows from its start, at rest: what the piece draws begins at the view's corner.
    display::Box box = treeItself(tree.bounds());
    if (!box.isEmpty()) holding = holding * display::Transform::shift(display::Vec{} - box.corner());
  }
  return standOfTransform(holding * treeItself);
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

Stand standOf(display::Object& tree, display::Origin piece, const Placement& where, display::Vec screen) {
  Chain chain{nameOf(piece)};
  return standFor(tree, piece, where, screen, chain);
}

void place(display::Object& tree, display::Origin piece, const Placement& where, display::Vec screen) {
  tree.x = tree.y = 0;
  Stand stand = standOf(tree, piece, where, screen);
  tree.x = stand.x, tree.y = stand.y;
  tree.xScale = stand.xScale, tree.yScale = stand.yScale;
  tree.rotation = stand.rotation;
}

}  // namespace ui
