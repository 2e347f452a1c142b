/*
 * Turns one draw command into a line of text. The visitor picks the branch for the command's kind,
 * and that branch chains its fields through a local text builder, whose calls each append to one
 * string and return the builder. Points, boxes, colours and transforms all come down to the float
 * and unsigned writers, so numbers look the same everywhere.
 */
#include "display/commandWords.hpp"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <variant>

#include "display/picture.hpp"

namespace display {
namespace {

/// Words written one after another, numbers as to_chars writes them: the shortest that reads back to the same float,
/// in any locale.
class Words {
 public:
  Words& operator<<(std::string_view words) {
    text_ += words;
    return *this;
  }
  Words& operator<<(float number) {
    char digits[32];
    auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), number);
    // If the conversion failed, the range is empty and nothing is appended.
    text_.append(digits, error == std::errc() ? end : digits);
    return *this;
  }
  Words& operator<<(unsigned number) {
    char digits[16];
    auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), number);
    text_.append(digits, error == std::errc() ? end : digits);
    return *this;
  }
  /// In capitals, as a character's number is written (U+FFFD).
  Words& code(char32_t character) {
    char digits[16];
    auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), std::uint32_t{character}, 16);
    // Pads to at least four digits: 0x41 gives "41", so two zeros go in first and the text reads
    // 0041. Longer numbers such as 1F600 stay whole.
    for (auto zero = end - digits; zero < 4; ++zero) text_ += '0';
    // to_chars writes hexadecimal letters in lower case, so they are raised here.
    for (const char* digit = digits; digit != end; ++digit) text_ += *digit >= 'a' ? *digit - 'a' + 'A' : *digit;
    return *this;
  }
  Words& address(const void* pointer) {
    // A 64-bit address takes at most 16 hexadecimal digits, so the conversion fits.
    char digits[24];
    auto [end, error] =
        std::to_chars(std::begin(digits), std::end(digits), reinterpret_cast<std::uintptr_t>(pointer), 16);
    return *this << "0x" << std::string_view(digits, end);
  }
  Words& operator<<(Vec point) { return *this << point.x << ", " << point.y; }
  Words& operator<<(const Box& box) {
    return *this << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom;
  }
  Words& operator<<(Rgba color) {
    return *this << unsigned{color.r} << ", " << unsigned{color.g} << ", " << unsigned{color.b} << ", "
                 << unsigned{color.a};
  }
  // Starts with its own space, so what is written before it must end without one.
  Words& operator<<(const Transform& transform) {
    return *this << " at " << transform.origin << ", axes " << transform.xAxis << ", " << transform.yAxis;
  }
  Words& picture(const char* what, const Picture* picture) {
    // A null picture ends here, with no name or address: "no mask", for example.
    if (!picture) return *this << "no " << what;
    *this << what << " \"" << (picture->path.empty() ? picture->builtInName : std::string_view(picture->path)) << "\" ";
    return address(picture);
  }

  std::string text_;
};

}  // namespace

std::string inWords(const DrawCommand& command) {
  Words words;
  std::visit(
      [&](const auto& drawn) {
        using Command = std::decay_t<decltype(drawn)>;
        // The choice is made at compile time, as each branch reads fields that the other kinds
        // need not have.
        if constexpr (std::is_same_v<Command, DrawQuad>) {
          words << "a quad" << drawn.transform << ", area " << drawn.area << ", colour " << drawn.color << ", ";
          words.picture("picture", drawn.picture) << ", source " << drawn.source;
        } else if constexpr (std::is_same_v<Command, DrawGlyph>) {
          words << "a glyph of U+";
          words.code(drawn.code) << drawn.transform << ", pen " << drawn.pen << ", typeface ";
          words.address(drawn.typeface) << ", size " << drawn.size << ", outline " << drawn.outline << ", colours "
                                        << drawn.topColor << " to " << drawn.bottomColor;
        } else if constexpr (std::is_same_v<Command, BeginClip>) {
          words << "a clip" << drawn.transform << ", area " << drawn.area << ", ";
          words.picture("mask", drawn.mask);
        } else if constexpr (std::is_same_v<Command, EndClip>) {
          words << "the end of a clip";
        } else if constexpr (std::is_same_v<Command, BeginShift>) {
          words << "a shift by " << drawn.by;
        } else {
          // A kind added to the variant without a branch of its own stops the build here, rather
          // than being worded as the end of a shift.
          static_assert(std::is_same_v<Command, EndShift>);
          words << "the end of a shift";
        }
      },
      command);
  // A member is not moved from implicitly on return; without the move, the string would be copied.
  return std::move(words.text_);
}

}  // namespace display
