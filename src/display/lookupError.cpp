/*
 * Builds the messages of failed lookups: what was asked for, where in the tree, and what was
 * probably meant. They rest on one climb from an element towards the top, which gives its path of
 * tags and the origin of the nearest group that has one. A missing child is first sought in other
 * groups of the tree; only if none holds it are the parent's own tags compared by spelling. The
 * errors are returned, so throwing them is left to the caller.
 */
#include "display/lookupError.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

#include "display/group.hpp"

namespace display {
namespace {

// Levenshtein distance in bytes, keeping one row of the table: after n letters of `from`, row[i]
// is the cost of turning those n into the first i of `to`. "cat" to "cart" gives 1.
std::size_t editDistance(std::string_view from, std::string_view to) {
  std::vector<std::size_t> row(to.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (char letter : from) {
    std::size_t diagonal = row[0]++;
    for (std::size_t i = 1; i < row.size(); ++i) {
      std::size_t best = std::min({row[i] + 1, row[i - 1] + 1, diagonal + (letter != to[i - 1])});
      // The old row[i] is the diagonal of the next column, so it is saved as it is overwritten.
      diagonal = std::exchange(row[i], best);
    }
  }
  return row.back();
}

std::string quoted(std::string_view name) { return '"' + std::string(name) + '"'; }

/// "; did you mean ...?" with the nearest of the `known` names.
std::string guess(std::string_view name, std::span<const std::string_view> known) {
  if (known.empty()) return "; there are none";
  // A name that holds the wanted one whole is a better guess than a short one that happens to be few edits away.
  auto distance = [name](std::string_view candidate) {
    // false sorts before true: for "Close", "_btnClose" with (false, 4) beats "Clone" with (true,
    // 1).
    return std::pair(candidate.find(name) == std::string_view::npos, editDistance(name, candidate));
  };
  auto nearest =
      std::min_element(known.begin(), known.end(), [&](auto a, auto b) { return distance(a) < distance(b); });
  return "; did you mean " + quoted(*nearest) + "?";
}

struct Location {
  std::string path;  ///< of tags, from the root of the origin or else from the top; empty for that root
  const Origin* origin = nullptr;
};

Location locate(const Object& object) {
  Location location;
  for (const Object* at = &object; at->parent(); at = at->parent()) {
    const Group* group = at->asGroup();
    // Returns before this group's tag is added, so the path is relative to it, and empty if it is
    // `object` itself.
    if ((location.origin = group ? group->origin() : nullptr)) return location;
    std::string tag(nameOfTag(at->tag()));
    location.path = location.path.empty() ? tag : tag + "/" + location.path;
  }
  // Reached when no group below the top has an origin; the top's own tag stays out of the path.
  const Object* top = &object;
  while (top->parent()) top = top->parent();
  location.origin = top->asGroup() ? top->asGroup()->origin() : nullptr;
  return location;
}

std::string inOrigin(const Origin* origin) {
  return origin ? " in " + std::string(origin->module) + " " + std::string(origin->factory) : "";
}

/// The group nearest to `parent`, other than itself, that has a child tagged `tag`: first those below it, the
/// shallowest first, then those below each of its ancestors in turn.
const Group* nearestHolder(const Group& parent, std::string_view tag) {
  // A wider round walks the part already searched again; that part holds no match, or the search
  // would have returned.
  for (const Group* around = &parent; around; around = around->parent()) {
    std::deque<const Group*> waiting{around};
    while (!waiting.empty()) {
      const Group* group = waiting.front();
      waiting.pop_front();
      if (group != &parent && group->findChild(tag)) return group;
      for (const Owned& child : group->children()) {
        if (const Group* inner = child->asGroup()) waiting.push_back(inner);
      }
    }
  }
  return nullptr;
}

}  // namespace

std::string placeOf(const Object& object) {
  Location location = locate(object);
  return (location.path.empty() ? "" : " of " + quoted(location.path)) + inOrigin(location.origin);
}

LookupError LookupError::unknown(std::string_view what, std::string_view name, std::span<const std::string_view> known,
                                 std::string_view place) {
  return LookupError("unknown " + std::string(what) + " " + quoted(name) + std::string(place) + guess(name, known));
}

LookupError LookupError::unknownChild(const Group& parent, std::string_view tag) {
  std::string message = "unknown child " + quoted(tag) + placeOf(parent);
  if (const Group* holder = nearestHolder(parent, tag)) {
    Location location = locate(*holder);
    // `message` already carries the parent's origin, so the holder's is named only where it
    // differs.
    bool isElsewhere = location.origin != locate(parent).origin;
    return LookupError(message + "; there is one in " + (location.path.empty() ? "the root" : quoted(location.path)) +
                       (isElsewhere ? inOrigin(location.origin) : ""));
  }
  std::vector<std::string_view> tags;
  for (const Owned& child : parent.children()) tags.push_back(child->tag());
  return LookupError(message + guess(tag, tags));
}

std::string nameOfClass(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
  // the raw type name is returned.
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

LookupError LookupError::wrongKind(const Object& object, std::string_view wanted) {
  Location location = locate(object);
  // A root has an empty path, so its own tag names it.
  std::string name = location.path.empty() ? std::string(object.tag()) : location.path;
  return LookupError(quoted(name) + inOrigin(location.origin) + " is of kind " + std::string(object.kind()) + ", not " +
                     std::string(wanted));
}

}  // namespace display
