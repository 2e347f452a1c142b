// Where a screen's controller puts a factory's tree. Trees don't depend on it; tools that draw a tree alone read it.
// Most factories need no word: one whose tree reads the screen's size is a screen, and the rest are told by their
// bounds and names. A module says it only where those mislead, beside its FABS_MODULE:
//
//   FABS_PLACE(screen, createChatGiftView);
//   FABS_PLACE(at(375, 634), createMonsterEventView, createPlayerEventView);
#pragma once

#include <cstddef>

#include "ui/prefab.hpp"

namespace ui {

struct Placement {
  enum Kind {
    kUnsaid,
    kScreen,  ///< laid out in the screen's own coordinates
    kPopup,   ///< laid out about its origin, which goes to the middle of the screen
    kRow,     ///< a row or cell of a list, laid out about its origin
    kAt,      ///< its origin goes to (x, y) of the screen
  };

  Kind kind = kUnsaid;
  double x = 0, y = 0;
};

namespace placement {
inline constexpr Placement screen{Placement::kScreen}, popup{Placement::kPopup}, row{Placement::kRow};
constexpr Placement at(double x, double y) { return {Placement::kAt, x, y}; }
}  // namespace placement

/// The placements that one FABS_PLACE declares. Like the module tables, they link themselves into a list.
struct PlacementTable {
  using Factory = Prefab (*)();

  template <std::size_t count>
  PlacementTable(Placement where, const Factory (&factories)[count]) noexcept
      : PlacementTable(where, factories, count) {}
  PlacementTable(Placement where, const Factory* factories, std::size_t count) noexcept;

  Placement placement;
  const Factory* factories;
  std::size_t count;
  const PlacementTable* next;
};

/// What the factory's module says of it; kUnsaid if nothing.
Placement placementOf(Prefab (*factory)());

}  // namespace ui

#define FABS_PLACE_JOIN(name, line) name##line
#define FABS_PLACE_NAME(name, line) FABS_PLACE_JOIN(name, line)

/// Declares where the controller puts the listed factories: `screen`, `popup`, `row` or `at(x, y)`.
#define FABS_PLACE(where, ...)                                                                                      \
  namespace {                                                                                                       \
  constexpr ::ui::PlacementTable::Factory FABS_PLACE_NAME(placedFactories, __LINE__)[] = {__VA_ARGS__};             \
  const ::ui::PlacementTable FABS_PLACE_NAME(placementTable, __LINE__)(::ui::placement::where,                      \
                                                                       FABS_PLACE_NAME(placedFactories, __LINE__)); \
  }                                                                                                                 \
  static_assert(true)
