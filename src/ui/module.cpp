#include "ui/module.hpp"

namespace ui {
namespace {

constinit const ModuleTable* firstTable = nullptr;

}  // namespace

ModuleTable::ModuleTable(const char* functionInModule, const char* factoryNames, const Factory* factoryList) noexcept
    : signature(functionInModule), names(factoryNames), factories(factoryList), next(firstTable) {
  firstTable = this;
}

const ModuleTable* ModuleTable::first() { return firstTable; }

}  // namespace ui
