#include "ui/placement.hpp"

#include <algorithm>

namespace ui {
namespace {

constinit const PlacementTable* firstTable = nullptr;

}  // namespace

PlacementTable::PlacementTable(Placement where, const Factory* factoryList, std::size_t factoryCount) noexcept
    : placement(where), factories(factoryList), count(factoryCount), next(firstTable) {
  firstTable = this;
}

Placement placementOf(Prefab (*factory)()) {
  for (const PlacementTable* table = firstTable; table; table = table->next) {
    if (std::find(table->factories, table->factories + table->count, factory) != table->factories + table->count) {
      return table->placement;
    }
  }
  return {};
}

}  // namespace ui
