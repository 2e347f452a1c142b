/*
 * Holds an image as one flat vector of colours, which both forms of `at` reach through the same
 * index.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace display {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Rgba&) const = default;
};

/// Pixels in memory, row by row from the top, with straight alpha.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows, Rgba fill = {})
      : width(columns),
        height(rows),
        pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), fill) {}

  Rgba& at(int x, int y) { return pixels[index(x, y)]; }
  Rgba at(int x, int y) const { return pixels[index(x, y)]; }

  int width = 0, height = 0;
  std::vector<Rgba> pixels;

 private:
  // Expects x in [0, width): at width 4, (4, 0) gives 4, the pixel (0, 1). Widening before the
  // product keeps it from overflowing int.
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  }
};

}  // namespace display
