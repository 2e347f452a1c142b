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
  std::vector<const Field*> fields;
  fields_.forEachInOrder([&](const Field& field) { fields.push_back(&field); });
  std::vector<std::string_view> names;
  for (auto field = fields.begin(); field != fields.end(); ++field) {
    auto sameName = [&](const Field* other) { return other->digest == (*field)->digest && other->element; };
    if (!(*field)->element || std::any_of(fields.begin(), field, sameName)) continue;
    if (const Field* last = lastGiven((*field)->digest, {})) names.push_back(nameOf(*last->element.get()));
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
  return (folded(digest ^ front ^ kFrontKey, back ^ kBackKey) ^ size) & kDigestBits;
}

void PrefabRoot::exposeAgain(display::Object& element, std::string_view tag, bool isTakenAlone) {
  // Its entry under that name, if it has one, gives way to the new one, which stands last.
  const std::uint64_t digest = digestOf(display::nameOfTag(tag));
  // Taken out, it stays as a field whose element has gone, as every reader of the table passes over.
  if (Field* same = fields_.findNewest(
          [&](const Field& field) { return field.digest == digest && field.element.get() == &element; })) {
    isTakenAlone = isTakenAlone && same->isHeldAlone != 0;
    same->element = display::WeakRef();
  }
  if (fields_.isFull()) growFields();
  fields_.emplaceInRoom(&element, digest, isTakenAlone);
}

void PrefabRoot::handFieldsOn(void (*call)(void* called, display::Object& element), void* called) {
  // What has since left it, or been given another name, or gone below a tree of its own within it, is no field to
  // hand on: a tree that took it as it came in holds it there.
  fields_.forEachInOrder([&](const Field& field) {
    display::Object* element = field.isHeldAlone ? field.element.get() : nullptr;
    if (element && digestOf(nameOf(*element)) == field.digest && isOpenlyBelow(*element, *this)) call(called, *element);
  });
  fields_.eraseIf([](const Field& field) { return field.isHeldAlone != 0; });
}

void PrefabRoot::exposeBrought(display::Object& inserted, std::string_view tag) {
  if (tag.starts_with('_')) exposeAgain(inserted, tag);
  display::Group::forFieldsBelow(inserted, [this](display::Object& below) { exposeAgain(below); });
}

void PrefabRoot::growFields() {
  // A field whose element has gone is gone for good: a screen that puts in and frees one again and again keeps a table
  // of what it holds. The table is looked through each time it has doubled since, so that each field put in pays for a
  // look at one or two others. One as small as most screens' grows without looking.
  if (fields_.size() >= fieldsToLookAgain_) {
    fields_.eraseIf([](const Field& field) { return !field.element; });
    fieldsToLookAgain_ = static_cast<std::uint32_t>(std::max<std::size_t>(32, 2 * fields_.size()));
  }
  if (fields_.isFull()) fields_.grow();
}

const PrefabRoot::Field* PrefabRoot::lastGiven(std::uint64_t digest, std::string_view name) const {
  return fields_.findNewest([&](const Field& field) {
    const display::Object* element = field.digest == digest ? field.element.get() : nullptr;
    if (!element) return false;
    const std::string_view itsName = nameOf(*element);
    return (name.empty() ? digestOf(itsName) == digest : itsName == name) && element->isWithin(*this);
  });
}

display::Object* PrefabRoot::lastExposed(std::string_view name) const {
  const Field* last = lastGiven(digestOf(name), name);
  return last ? last->element.get() : nullptr;
}

display::Object& PrefabRoot::requireField(std::string_view name) const {
  if (display::Object* found = lastExposed(name)) return *found;
  throw display::LookupError::unknown("field", name, fieldNames(), display::placeOf(*this));
}

}  // namespace ui
