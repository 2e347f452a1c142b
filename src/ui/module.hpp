// All that a prefab module needs of the element library. It declares no element class, which keeps modules quick to
// compile.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "ui/cUI.hpp"
#include "ui/joined.hpp"
#include "ui/layout.hpp"
#include "ui/placement.hpp"
#include "ui/prefab.hpp"

namespace ui {

using Factory = Prefab (*)();

/// The factories of one source file. The tables link themselves into a list at start-up, which the catalog reads.
struct ModuleTable {
  ModuleTable(const char* functionInModule, const char* factoryNames, const Factory* factoryList) noexcept;

  static const ModuleTable* first();

  const char* signature;  ///< of a function in the module's namespace, as the compiler spells it
  const char* names;      ///< separated by commas
  const Factory* factories;
  const ModuleTable* next;
};

/// The module path that a function's signature spells: "const char* assets::fabs::default_::routeViewFabs::
/// {anonymous}::f()" gives "assets.fabs.default.routeViewFabs".
std::string modulePathOf(std::string_view signature);

}  // namespace ui

/// Publishes a file's factories under the module path that the enclosing namespace spells.
#define FABS_MODULE(...)                                                                 \
  namespace {                                                                            \
  const char* moduleSignature() { return __PRETTY_FUNCTION__; }                          \
  constexpr ::ui::Factory moduleFactories[] = {__VA_ARGS__};                             \
  const ::ui::ModuleTable moduleTable(moduleSignature(), #__VA_ARGS__, moduleFactories); \
  }                                                                                      \
  static_assert(true)
