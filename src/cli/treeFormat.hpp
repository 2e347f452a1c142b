// A tree as text.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/object.hpp"
#include "ui/prefabRoot.hpp"

namespace cli {

/// One JSON object with every property of `element`, a prefab's `fields`, and the `children` in drawing order.
std::string toJson(const display::Object& element);

/// One line of `fabs tree --json`, without the line break.
std::string toJson(const catalog::Entry& entry, const display::Object& root);

/// The pieces that the modules declare into the groups of a tree (`FABS_PLACE(in(...))`), by the group: each piece's
/// factory, with its module first where that is another module than the tree's.
using Pieces = std::map<const display::Object*, std::vector<std::string>>;

/// The pieces declared into the groups of `root`, the tree that `entry` builds.
Pieces piecesIn(const catalog::Entry& entry, const ui::PrefabRoot& root);

/// The declaration that says where the controller puts the factory's tree, as its module would write it:
/// `FABS_PLACE(in("createPlayerRank", "gMid/_tableView").box(630, 65, 315, 32.5), createPlayerItem)`; "" where the
/// module says nothing of it.
std::string declarationOf(const catalog::Entry& entry);

/// An indented line for each element, leaving out what is usual; a group that pieces are declared into says which
/// (`holds=[...]`).
std::string toOutline(const display::Object& root, const Pieces& pieces = {});

}  // namespace cli
