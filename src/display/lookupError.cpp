#include "display/lookupError.hpp"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace display {
namespace {

std::size_t editDistance(std::string_view from, std::string_view to) {
  std::vector<std::size_t> row(to.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (char letter : from) {
    std::size_t diagonal = row[0]++;
    for (std::size_t i = 1; i < row.size(); ++i) {
      std::size_t best = std::min({row[i] + 1, row[i - 1] + 1, diagonal + (letter != to[i - 1])});
      diagonal = std::exchange(row[i], best);
    }
  }
  return row.back();
}

std::string quoted(std::string_view name) { return '"' + std::string(name) + '"'; }

}  // namespace

LookupError LookupError::unknown(std::string_view what, std::string_view name,
                                 std::span<const std::string_view> known) {
  std::string message = "unknown " + std::string(what) + " " + quoted(name);
  if (known.empty()) return LookupError(message + "; there are none");

  // A name that holds the wanted one whole is a better guess than a short one that happens to be few edits away.
  auto distance = [name](std::string_view candidate) {
    return std::pair(candidate.find(name) == std::string_view::npos, editDistance(name, candidate));
  };
  auto nearest =
      std::min_element(known.begin(), known.end(), [&](auto a, auto b) { return distance(a) < distance(b); });
  return LookupError(message + "; did you mean " + quoted(*nearest) + "?");
}

LookupError LookupError::wrongKind(std::string_view name, std::string_view actual, std::string_view wanted) {
  return LookupError(quoted(name) + " is of kind " + std::string(actual) + ", not " + std::string(wanted));
}

}  // namespace display
