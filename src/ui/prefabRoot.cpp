#include "ui/prefabRoot.hpp"

#include <algorithm>

#include "display/lookupError.hpp"

namespace ui {

std::vector<std::string_view> PrefabRoot::fieldNames() const {
  std::vector<std::string_view> names;
  for (const Field& field : fields_) {
    bool isNew = std::find(names.begin(), names.end(), field.name.view()) == names.end();
    if (isNew && lastExposed(field.name)) names.push_back(field.name);
  }
  return names;
}

void PrefabRoot::expose(display::Object& element) {
  constexpr std::size_t kUsualCount = 16;
  if (fields_.empty()) fields_.reserve(kUsualCount);
  fields_.emplace_back(element);
}

display::Object* PrefabRoot::lastExposed(std::string_view name) const {
  auto found =
      std::find_if(fields_.rbegin(), fields_.rend(), [name](const Field& field) { return field.name == name; });
  bool isInTree = found != fields_.rend() && found->element && found->element->isWithin(*this);
  return isInTree ? found->element.get() : nullptr;
}

display::Object& PrefabRoot::requireField(std::string_view name) const {
  if (display::Object* found = lastExposed(name)) return *found;
  throw display::LookupError::unknown("field", name, fieldNames(), display::placeOf(*this));
}

}  // namespace ui
