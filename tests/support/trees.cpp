/*
 * Builds catalog trees at a chosen screen height and reads them back, so that tests can name
 * elements by path and compare where they stand. Paths resolve in two ways: one lookup answers
 * null for a missing step, the other casts and returns references. Positions and visibility are
 * worked out by climbing the parents, element lists by descending through the children.
 */
#include "support/trees.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "catalog/catalog.hpp"
#include "display/log.hpp"

namespace support {

display::Group* groupAt(ui::PrefabRoot& root, std::string_view path) {
  // A path without a slash is tried as a root field first; if there is none, it is walked as a tag
  // like the others.
  display::Object* found = path.find('/') == std::string_view::npos ? root.findField(path) : nullptr;
  if (!found) {
    found = &root;
    for (std::string_view rest = path; found && !rest.empty();) {
      std::string_view tag = rest.substr(0, rest.find('/'));
      // For "a/b" this drops "a/", then "b"; the minimum keeps the last step, which has no slash
      // after it, from removing more than is left.
      rest.remove_prefix(std::min(rest.size(), tag.size() + 1));
      display::Group* parent = found->asGroup();
      found = parent ? parent->findChild(tag) : nullptr;
    }
  }
  return found ? found->asGroup() : nullptr;
}

ui::Prefab build(std::string_view module, std::string_view factory, double screenHeight) {
  // Stays in force until the tree has been made, then ends with the function.
  layout::ScopedScreen screen({750, screenHeight});
  return catalog::create(module, factory);
}

template <class Prefab, class Found = std::conditional_t<std::is_const_v<Prefab>, const ui::Object, ui::Object>>
Found& findIn(Prefab& prefab, std::string_view path) {
  // Splits at the last slash and recurses on the front: "_gTop/a/b" finds "_gTop/a", then its
  // child "b". Only the first name can be a field.
  if (std::size_t slash = path.rfind('/'); slash != std::string_view::npos) {
    return findIn(prefab, path.substr(0, slash)).template as<ui::Group>().child(path.substr(slash + 1));
  }
  return path.starts_with('_') ? prefab.field(path) : prefab.root().child(path);
}

ui::Object& find(ui::Prefab& prefab, std::string_view path) { return findIn(prefab, path); }
const ui::Object& find(const ui::Prefab& prefab, std::string_view path) { return findIn(prefab, path); }

float screenX(const ui::Object& element) { return element.x + (element.parent() ? screenX(*element.parent()) : 0); }

float screenY(const ui::Object& element) { return element.y + (element.parent() ? screenY(*element.parent()) : 0); }

bool isShown(const ui::Object& element) {
  return element.isVisible && (!element.parent() || isShown(*element.parent()));
}

std::vector<std::string> childTags(const ui::Object& group) {
  std::vector<std::string> tags;
  for (const ui::Owned& child : group.asGroup()->children()) tags.emplace_back(child->tag());
  return tags;
}

std::vector<std::string> hiddenFields(const ui::Prefab& prefab) {
  std::vector<std::string> names;
  for (std::string_view name : prefab.root().fieldNames()) {
    if (!prefab.field(name).isVisible) names.emplace_back(name);
  }
  std::ranges::sort(names);
  return names;
}

std::vector<const ui::Object*> allElements(const ui::Object& root) {
  std::vector<const ui::Object*> elements{&root};
  if (const ui::Group* group = root.asGroup()) {
    for (const ui::Owned& child : group->children()) std::ranges::copy(allElements(*child), back_inserter(elements));
  }
  return elements;
}

Growth growthOf(std::string_view module, std::string_view factory, std::string_view path) {
  // Both trees must outlive the references taken into them below.
  ui::Prefab designTree = build(module, factory), tallTree = build(module, factory, kTallHeight);
  const ui::Object& design = find(designTree, path);
  const ui::Object& tall = find(tallTree, path);
  return {std::round(screenY(tall) - screenY(design)),
          std::round(tall.givenHeight().value() - design.givenHeight().value())};
}

CapturedLog::CapturedLog() {
  // The sink holds `this`, so the object must stay where it is; each line is copied, as a view
  // owns no text.
  display::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
}

// Sets an empty sink, not the one before, so captures don't nest: the inner one's end also stops
// the outer.
CapturedLog::~CapturedLog() { display::setLogSink({}); }

}  // namespace support
