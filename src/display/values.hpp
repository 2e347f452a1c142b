// The small values that describe a display object. Each takes whole and fractional numbers alike, and those that may
// be left out know whether they were given: all zeros is "not given", which keeps option records cheap to fill.
#pragma once

#include <type_traits>

namespace display {

/// A number that may have been left out.
class Num {
 public:
  constexpr Num() = default;
  template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) constexpr Num(T value)
      : value_(static_cast<float>(value)), isGiven_(true) {}

  constexpr bool isGiven() const { return isGiven_; }
  /// The number, or 0 if it was left out.
  constexpr float value() const { return value_; }
  constexpr float valueOr(Num fallback) const { return isGiven_ ? value_ : fallback.value_; }
  constexpr Num orElse(Num fallback) const { return isGiven_ ? *this : fallback; }
  constexpr bool operator==(const Num&) const = default;

 private:
  float value_ = 0;
  bool isGiven_ = false;
};

/// A colour in 255ths.
struct Color {
  constexpr Color() = default;
  constexpr Color(Num red, Num green, Num blue, unsigned char opacity = 255)
      : r(red.value()), g(green.value()), b(blue.value()), a(opacity), isGiven(true) {}

  constexpr Color orElse(Color fallback) const { return isGiven ? *this : fallback; }
  constexpr bool operator==(const Color&) const = default;

  float r = 0, g = 0, b = 0;
  unsigned char a = 0;
  bool isGiven = false;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// The slice insets of a nine-slice image, in source pixels.
struct Insets {
  constexpr Insets() = default;
  constexpr Insets(Num topInset, Num leftInset, Num bottomInset, Num rightInset)
      : top(topInset.value()),
        left(leftInset.value()),
        bottom(bottomInset.value()),
        right(rightInset.value()),
        isGiven(true) {}

  constexpr bool operator==(const Insets&) const = default;

  float top = 0, left = 0, bottom = 0, right = 0;
  bool isGiven = false;
};

/// A point of an object as fractions of its size: 0 is the left or top edge, 1 the right or bottom edge.
struct Anchor {
  double x = 0.5, y = 0.5;
};

}  // namespace display
