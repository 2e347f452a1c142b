#include <gtest/gtest.h>

#include <string>

#include "display/resources.hpp"
#include "display/textLayout.hpp"
#include "support/freedMemory.hpp"
#include "ui/textCache.hpp"

namespace {

using namespace display;

/// What it lays out follows the text it is given and how that is read, at any length, with nothing else to say so.
TEST(TextCache, LaysOutTheTextItIsGivenAsItIsRead) {
  const std::string longer(100, 'x');
  struct Step {
    std::string_view text;
    ui::TextReading reading;
    std::size_t characters;
  };
  const Step steps[] = {
      {"ab", ui::TextReading::plain, 2},
      {"abc", ui::TextReading::plain, 3},
      {longer, ui::TextReading::plain, 100},
      {"ab", ui::TextReading::plain, 2},
      {"abcd", ui::TextReading::plain, 4},
      {"&lt;", ui::TextReading::markup, 1},
      {"<text color='6CFF00'>ab</text>", ui::TextReading::markup, 2},
      {"<text color='6CFF00'>ab</text>", ui::TextReading::plain, 30},
      {"", ui::TextReading::plain, 0},
  };
  const TextStyle style{&resources().font(""), 24};
  ui::TextCache<40> given, own;
  for (const auto& [text, reading, characters] : steps) {
    EXPECT_EQ(given.layout(text, style, reading)->cells().size(), characters + 1) << text;
    own.setText(text);
    EXPECT_EQ(own.text(), text);
    EXPECT_EQ(own.layout(style, reading)->cells().size(), characters + 1) << text;
  }
}

}  // namespace

namespace {

/// A layout given out lives while it is held, though the text is laid out anew meanwhile, as an element that measures
/// itself while it draws does: the lines drawn are never freed under it.
TEST(TextCache, ALayoutHeldOutlivesTheLayoutThatReplacesIt) {
  support::FreedMemoryTrap trap("a layout held while the text is laid out anew");
  const display::Font& font = display::resources().font("");
  ui::TextCache<40> cache("held words");
  ui::HeldLayout held = cache.layout({&font, 24});
  ui::HeldLayout wider = cache.layout({&font, 48});
  ui::HeldLayout again = cache.layout({&font, 24});
  EXPECT_NE(held, again);
  ASSERT_EQ(held->cells().size(), 11U);
  EXPECT_EQ(held->cells()[1].corner.x * 2, wider->cells()[1].corner.x);
  EXPECT_EQ(held->cells()[1].corner, again->cells()[1].corner);
  // Nor does a text set anew change what is held, though the cache lays it out in its own room when it alone holds it.
  const display::Vec second = held->cells()[1].corner;
  wider.reset();
  for (std::string_view text : {"other words", "12", "13"}) {
    cache.setText(text);
    EXPECT_EQ(cache.layout({&font, 48})->cells().size(), text.size() + 1);
  }
  ASSERT_EQ(held->cells().size(), 11U);
  EXPECT_EQ(held->cells()[1].corner, second);
  EXPECT_EQ(again->cells()[1].corner, second);
}

}  // namespace
