#include "ui/prefabRoot.hpp"

#include <algorithm>
#include <cstring>

#include "display/lookupError.hpp"

namespace ui {

namespace {

std::string_view nameOf(const display::Object& element) { return display::nameOfTag(element.tag()); }

// Their lowest bytes are 0, so that a word of a name gives 0 with its key only if the name holds a NUL.
constexpr std::uint64_t kFrontKey = 0xA0761D6478BD6400U, kBackKey = 0xE7037ED1A0B42800U;

std::uint64_t wordAt(const char* bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

/// Both halves of the product of two words, each bit of either word reaching most bits of the result.
std::uint64_t folded(std::uint64_t left, std::uint64_t right) {
#ifdef __SIZEOF_INT128__
  __extension__ typedef unsigned __int128 Wide;  // NOLINT(modernize-use-using): the keyword that lets it be
  const Wide product = static_cast<Wide>(left) * right;
  return static_cast<std::uint64_t>(product >> 64U) ^ static_cast<std::uint64_t>(product);
#else
  auto mixed = [](std::uint64_t bits) {
    bits *= 0xFF51AFD7ED558CCDU;
    return bits ^ bits >> 32U;
  };
  return mixed(mixed(left) ^ right);
#endif
}

}  // namespace

// The children go before the fields: each field's element then clears its reference as it goes, and the table of
// fields goes without taking each reference out of its element's list, a walk of that list for every field.
PrefabRoot::~PrefabRoot() { removeChildren(); }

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
  // Up to 16 bytes, the usual name, in two words that may overlap, folded in one wide product; a longer one 16 bytes at
  // a time, the last 16 overlapping those before if need be. The size tells apart names whose words are the same.
  const char* bytes = name.data();
  const std::size_t size = name.size();
  std::uint64_t digest = 0, front = 0, back = 0;
  if (size > 2 * sizeof front) {
    for (std::size_t at = 0; at + 2 * sizeof front < size; at += 2 * sizeof front) {
      digest = folded(digest ^ wordAt(bytes + at) ^ kFrontKey, wordAt(bytes + at + sizeof front) ^ kBackKey);
    }
    front = wordAt(bytes + size - 2 * sizeof front);
    back = wordAt(bytes + size - sizeof back);
  } else if (size >= sizeof front) {
    front = wordAt(bytes);
    back = wordAt(bytes + size - sizeof back);
  } else if (size >= 4) {
    std::uint32_t first = 0, last = 0;
    std::memcpy(&first, bytes, sizeof first);
    std::memcpy(&last, bytes + size - sizeof last, sizeof last);
    front = std::uint64_t{first} << 32U | last;
  } else if (size > 0) {
    auto byteAt = [&](std::size_t at) { return std::uint64_t{static_cast<unsigned char>(bytes[at])}; };
    front = byteAt(0) << 16U | byteAt(size / 2) << 8U | byteAt(size - 1);
  }
  return folded(digest ^ front ^ kFrontKey, back ^ kBackKey) ^ size;
}

void PrefabRoot::growFields() {
  constexpr std::size_t kUsualCount = 8;
  fields_.reserve(fields_.empty() ? kUsualCount : 2 * fields_.size());
}

const PrefabRoot::Field* PrefabRoot::lastGiven(std::string_view name, std::uint64_t digest) const {
  auto last =
      std::find_if(fields_.rbegin(), fields_.rend(), [digest](const Field& field) { return field.digest == digest; });
  if (last == fields_.rend()) return nullptr;
  const display::Object* element = last->element.get();
  bool isThere = element && element->isWithin(*this) && nameOf(*element) == name;
  return isThere ? &*last : nullptr;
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
