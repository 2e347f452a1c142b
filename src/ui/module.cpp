/*
 * Links the modules' factory tables into one list as they are constructed, and derives a module's
 * dotted path from a function signature.
 */
#include "ui/module.hpp"

#include <algorithm>
#include <stdexcept>

namespace ui {
namespace {

// Constant initialisation makes this null before any table's constructor runs, whichever source
// file initialises first, so no link is overwritten later.
constinit const ModuleTable* firstTable = nullptr;

/// Cuts `text` at the first `separator` and returns what stood before it.
std::string_view takeUntil(std::string_view& text, std::string_view separator) {
  std::string_view head = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(text.size(), head.size() + separator.size()));
  return head;
}

}  // namespace

ModuleTable::ModuleTable(const char* functionInModule, const char* factoryNames, const Factory* factoryList) noexcept
    : signature(functionInModule), names(factoryNames), factories(factoryList), next(firstTable) {
  firstTable = this;
}

const ModuleTable* ModuleTable::first() { return firstTable; }

std::string modulePathOf(std::string_view signature) {
  std::size_t start = signature.find("assets::fabs::");
  if (start == std::string_view::npos) throw std::logic_error("no module namespace in " + std::string(signature));
  // "assets::fabs::a::{anonymous}::f()" is cut to "assets::fabs::a::"; takeUntil drops the last
  // "::" along with "a", so no empty name ends the path.
  std::string_view scopes = signature.substr(start, signature.find_first_of("{(", start) - start);

  std::string path;
  while (!scopes.empty()) {
    std::string_view name = takeUntil(scopes, "::");
    if (name.ends_with('_')) name.remove_suffix(1);  // a keyword
    path.append(path.empty() ? "" : ".").append(name);
  }
  return path;
}

}  // namespace ui
