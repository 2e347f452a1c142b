#include "display/caretPlace.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace display {
namespace {

/// A place and how far it lies from the point, across its line.
struct Found {
  float across;
  std::size_t place;
  auto operator<=>(const Found&) const = default;
};

/// The places of one text near a point: each line's nearest, found from where the point stands among its cells.
class PlaceSearch {
 public:
  PlaceSearch(const TextLayout& lines, const EditedCodes& codes, Vec at, RegionalRun& run)
      : lines_(lines), codes_(codes), at_(at), run_(run) {}

  /// How far the point lies above or below a line at `top`.
  float upOrDown(float top) const { return std::max({top - at_.y, at_.y - (top + lines_.lineHeight()), 0.0F}); }
  float across(std::size_t cell) const { return std::abs(lines_.cell(cell).corner.x - at_.x); }

  /// The place that begins the character holding the cell; the end of the text for its end.
  std::size_t startOf(std::size_t cell) const {
    if (cell >= codes_.size()) return codes_.size();
    return characterStartBefore(codes_.stretch(0, cell + 1), cell + 1, run_);
  }
  /// The first place at or after the cell.
  std::size_t placeFrom(std::size_t cell) const {
    const std::size_t start = startOf(cell);
    if (start == cell) return cell;
    return start + characterEndAfter(codes_.stretch(start, codes_.size()), 0);
  }

  /// The place on `line` nearest the point across, if it holds one. Its cells run rightwards, so a place's distance
  /// falls up to the first cell at or right of the point and grows after it.
  std::optional<Found> nearestOn(const TextLayout::LineSpan& line) const {
    const std::size_t from = lines_.firstCellFrom(line, at_.x);
    std::optional<Found> nearest;
    if (from < line.end) {
      if (const std::size_t right = placeFrom(from); right < line.end) nearest = Found{across(right), right};
    }
    if (from > line.first) {
      if (const std::size_t left = startOf(from - 1); left >= line.first && left < from) {
        // Of the places left of the point as near as that one, the first: cells that stand as far off come before it.
        const float least = across(left);
        std::size_t low = line.first, high = left;
        while (low < high) {
          const std::size_t middle = low + (high - low) / 2;
          if (across(middle) > least) {
            low = middle + 1;
          } else {
            high = middle;
          }
        }
        const Found first{least, placeFrom(low)};
        if (!nearest || !(nearest->across < least)) nearest = first;
      }
    }
    return nearest;
  }

 private:
  const TextLayout& lines_;
  const EditedCodes& codes_;
  Vec at_;
  RegionalRun& run_;
};

/// Every place's distance in turn, where the cells are not in order, the point is no finite one or the nearest lines
/// hold no place.
std::size_t placeNearestOfAll(const TextLayout& lines, const EditedCodes& codes, Vec at) {
  const std::u32string_view text = codes.stretch(0, codes.size());
  auto distance = [&](std::size_t place) {
    const Vec cell = lines.cell(place).corner;
    const float above = cell.y - at.y, below = at.y - (cell.y + lines.lineHeight());
    return std::pair(std::max({above, below, 0.0F}), std::abs(cell.x - at.x));
  };
  std::size_t nearest = 0;
  auto least = distance(0);
  for (std::size_t place = 0; place < text.size();) {
    place = characterEndAfter(text, place);
    if (auto each = distance(place); each < least) nearest = place, least = each;
  }
  return nearest;
}

}  // namespace

std::size_t placeNearest(const TextLayout& lines, const EditedCodes& codes, Vec at, RegionalRun& run) {
  if (!std::isfinite(at.x) || !std::isfinite(at.y) || !lines.isInOrder()) return placeNearestOfAll(lines, codes, at);
  const PlaceSearch search(lines, codes, at, run);
  // The lines run downwards: the point lies below those before the first whose box reaches down to it, and each line
  // after that is as far or further. The nearest lines are the one before it, or it and those as near after it.
  std::size_t count = lines.linesReaching(at.y);
  std::size_t low = 0, high = count;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (at.y - (lines.lineSpan(middle).top + lines.lineHeight()) > 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  auto upOrDown = [&](std::size_t line) { return search.upOrDown(lines.lineSpan(line).top); };
  const std::size_t reaching = low;
  const bool isBeforeNearer = reaching > 0 && (reaching == count || !(upOrDown(reaching) < upOrDown(reaching - 1)));
  std::size_t first = isBeforeNearer ? reaching - 1 : reaching;
  const float least = upOrDown(first);
  while (first > 0 && upOrDown(first - 1) == least) --first;
  std::optional<Found> nearest;
  for (std::size_t line = first;; ++line) {
    if (line == count) count = lines.linesReaching(lines.lineSpan(line - 1).top);
    if (line == count || upOrDown(line) != least) break;
    if (const std::optional<Found> found = search.nearestOn(lines.lineSpan(line));
        found && (!nearest || *found < *nearest))
      nearest = found;
  }
  // Cells laid out on the way may be out of order, and lines that begin inside a character hold no place.
  if (!nearest || !lines.isInOrder()) return placeNearestOfAll(lines, codes, at);
  return nearest->place;
}

}  // namespace display
