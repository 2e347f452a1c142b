#include "catalog/catalog.hpp"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "display/lookupError.hpp"
#include "ui/module.hpp"
#include "ui/prefabRoot.hpp"

namespace catalog {
namespace {

/// Cuts `text` at the first `separator` and returns what stood before it.
std::string_view takeUntil(std::string_view& text, std::string_view separator) {
  std::string_view head = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(text.size(), head.size() + separator.size()));
  return head;
}

class Index {
 public:
  Index() {
    for (const ui::ModuleTable* table = ui::ModuleTable::first(); table; table = table->next) add(*table);

    auto key = [](const Entry& entry) { return std::pair(entry.module, entry.factory); };
    std::ranges::sort(entries_, {}, key);
    if (auto twin = std::ranges::adjacent_find(entries_, {}, key); twin != entries_.end()) {
      throw std::logic_error(std::string(twin->module) + " has two factories named " + std::string(twin->factory));
    }
  }

  std::span<const Entry> entries() const { return entries_; }

 private:
  void add(const ui::ModuleTable& table) {
    std::string_view module = paths_.emplace_back(ui::modulePathOf(table.signature));
    std::string_view names = table.names;
    for (const ui::Factory* factory = table.factories; !names.empty(); ++factory) {
      std::string_view name = takeUntil(names, ",");
      entries_.push_back({module, name.substr(name.find_first_not_of(' ')), *factory});
    }
  }

  std::deque<std::string> paths_;
  std::vector<Entry> entries_;
};

std::string_view withoutPrefix(std::string_view module) {
  return module.starts_with(kModulePrefix) ? module.substr(kModulePrefix.size()) : module;
}

std::string_view shortPathOf(const Entry& entry) { return withoutPrefix(entry.module); }

}  // namespace

std::span<const Entry> all() {
  static const Index index;
  return index.entries();
}

std::span<const Entry> factoriesOf(std::string_view module) {
  auto isBefore = [](const Entry& left, const Entry& right) { return shortPathOf(left) < shortPathOf(right); };
  auto [first, last] = std::equal_range(all().begin(), all().end(), Entry{.module = module}, isBefore);
  if (first != last) return {first, last};

  std::vector<std::string_view> known;
  for (const Entry& entry : all()) {
    if (known.empty() || known.back() != shortPathOf(entry)) known.push_back(shortPathOf(entry));
  }
  // The name as it was asked for: with its prefix taken off it may be one that is there.
  throw display::LookupError::unknown("module", module, known);
}

const Entry& entry(std::string_view module, std::string_view factory) {
  // A screen opened again and again, or rows built one after another, ask for one entry many times over: the one last
  // found is compared first, before a search of the whole catalog.
  thread_local const Entry* last = nullptr;
  if (last && factory == last->factory && withoutPrefix(module) == shortPathOf(*last)) return *last;

  std::span<const Entry> candidates = factoriesOf(module);
  if (auto found = std::ranges::find(candidates, factory, &Entry::factory); found != candidates.end()) {
    last = &*found;
    return *found;
  }

  std::vector<std::string_view> known;
  for (const Entry& candidate : candidates) known.push_back(candidate.factory);
  throw display::LookupError::unknown("factory", factory, known);
}

ui::Prefab create(std::string_view module, std::string_view factory) {
  const Entry& found = entry(module, factory);
  ui::Prefab prefab = found.create();
  prefab.root().setOrigin({found.module, found.factory});
  return prefab;
}

}  // namespace catalog
