#include "ui/prefabRoot.hpp"

#include <algorithm>
#include <cstring>

#include "display/lookupError.hpp"

namespace ui {

namespace {

std::string_view nameOf(const display::Object& element) { return display::nameOfTag(element.tag()); }

std::uint64_t mixed(std::uint64_t bits) {
  bits *= 0xFF51AFD7ED558CCDU;
  return bits ^ bits >> 32U;
}

}  // namespace

std::vector<std::string_view> PrefabRoot::fieldNames() const {
  std::vector<std::string_view> names;
  for (auto field = fields_.begin(); field != fields_.end(); ++field) {
    auto sameName = [&](const Field& other) { return other.digest == field->digest; };
    if (std::any_of(fields_.begin(), field, sameName)) continue;
    const Field& last = *std::find_if(fields_.rbegin(), fields_.rend(), sameName);
    std::string_view name = last.element ? nameOf(*last.element.get()) : std::string_view();
    if (digestOf(name) == last.digest && lastGiven(name, last.digest)) names.push_back(name);
  }
  return names;
}

std::uint64_t PrefabRoot::digestOf(std::string_view name) {
  // Eight bytes at a time, the last eight overlapping those before if need be; a shorter name in two words of four
  // that may overlap, or its first, middle and last bytes. With the size, either way covers every byte.
  std::uint64_t digest = name.size() * 0x9E3779B97F4A7C15U, bytes = 0;
  if (name.size() < sizeof bytes) {
    if (name.size() >= 4) {
      std::uint32_t front = 0, back = 0;
      std::memcpy(&front, name.data(), sizeof front);
      std::memcpy(&back, name.data() + name.size() - sizeof back, sizeof back);
      bytes = std::uint64_t{front} << 32U | back;
    } else if (!name.empty()) {
      auto byteAt = [&](std::size_t at) { return std::uint64_t{static_cast<unsigned char>(name[at])}; };
      bytes = byteAt(0) << 16U | byteAt(name.size() / 2) << 8U | byteAt(name.size() - 1);
    }
    return mixed(digest ^ mixed(bytes));
  }
  for (std::size_t at = 0; at + sizeof bytes < name.size(); at += sizeof bytes) {
    std::memcpy(&bytes, name.data() + at, sizeof bytes);
    digest = mixed(digest ^ mixed(bytes));
  }
  std::memcpy(&bytes, name.data() + name.size() - sizeof bytes, sizeof bytes);
  return mixed(digest ^ mixed(bytes));
}

const PrefabRoot::Field* PrefabRoot::lastGiven(std::string_view name, std::uint64_t digest) const {
  auto last =
      std::find_if(fields_.rbegin(), fields_.rend(), [digest](const Field& field) { return field.digest == digest; });
  if (last == fields_.rend()) return nullptr;
  const display::Object* element = last->element.get();
  bool isThere = element && element->isWithin(*this) && nameOf(*element) == name;
  return isThere ? &*last : nullptr;
}

void PrefabRoot::expose(display::Object& element) {
  constexpr std::size_t kUsualCount = 8;
  if (fields_.empty()) fields_.reserve(kUsualCount);
  fields_.emplace_back(&element, digestOf(nameOf(element)));
}

display::Object* PrefabRoot::lastExposed(std::string_view name) const {
  const Field* last = lastGiven(name, digestOf(name));
  return last ? last->element.get() : nullptr;
}

display::Object& PrefabRoot::requireField(std::string_view name) const {
  if (display::Object* found = lastExposed(name)) return *found;
  throw display::LookupError::unknown("field", name, fieldNames(), display::placeOf(*this));
}

}  // namespace ui
