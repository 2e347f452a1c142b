#include "ui/placement.hpp"

#include <algorithm>

#include "ui/module.hpp"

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

Placement placementOf(Prefab (*factory)()) {
  for (const PlacementTable* table = firstTable; table; table = table->next) {
    if (lists(*table, factory)) return table->placement;
  }
  return {};
}

}  // namespace ui
