// A text of the catalog's map written again and again in one frame, before the map scrolls and after, in a random
// order with its other fields written between: its layout takes each new text in place of the one before where it
// can, and the view keeps its range where the text keeps its size. Each frame is what the tree draws anew, and the
// text's lines are those of a fresh text of the same options and words, whatever turns or mirrors the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "display/stage.hpp"
#include "display/textLayout.hpp"
#include "support/searchMap.hpp"
#include "ui/options.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;

/// The time left as a countdown writes it, a second a count.
std::string countdown(unsigned count) {
  const unsigned left = 3599 - count % 3600;
  std::string text = "倒计时：00:00";
  const std::size_t at = text.size() - 5;
  text[at] = static_cast<char>('0' + left / 600), text[at + 1] = static_cast<char>('0' + left / 60 % 10);
  text[at + 3] = static_cast<char>('0' + left % 60 / 10), text[at + 4] = static_cast<char>('0' + left % 10);
  return text;
}

/// Texts that a countdown's figures give way to now and then: as long in bytes, with another character of three bytes
/// first, third or fourth, or letters for figures; shorter; longer; empty; longer than a text holds inline.
const std::string_view kOthers[] = {
    "剩计时：09:57",
    "倒计分：09:57",
    "倒计时，09:57",
    "倒计时：WW:57",
    "倒计时：9:57",
    "倒计时：09:57:30",
    "",
    "倒计时：09:57，余下的时间写得比一个文字里放得下的更长",
};

/// How the lines of `lines` differ from those of `fresh`: "" where they don't.
std::string linesAgainst(const TextLayout& lines, const TextLayout& fresh) {
  std::ostringstream out;
  if (lines.size().x != fresh.size().x || lines.size().y != fresh.size().y) {
    out << "size " << lines.size().x << " x " << lines.size().y << " against " << fresh.size().x << " x "
        << fresh.size().y;
    return out.str();
  }
  const std::vector<TextLayout::Cell>& cells = lines.cells();
  const std::vector<TextLayout::Cell>& freshCells = fresh.cells();
  if (cells.size() != freshCells.size()) {
    out << cells.size() << " cells against " << freshCells.size();
    return out.str();
  }
  for (std::size_t at = 0; at < cells.size(); ++at) {
    const TextLayout::Cell& cell = cells[at];
    const TextLayout::Cell& other = freshCells[at];
    if (cell.code != other.code || cell.corner.x != other.corner.x || cell.corner.y != other.corner.y ||
        cell.advance != other.advance) {
      out << "cell " << at << ": " << static_cast<std::uint32_t>(cell.code) << " at " << cell.corner.x << ", "
          << cell.corner.y << " advancing " << cell.advance << " against " << static_cast<std::uint32_t>(other.code)
          << " at " << other.corner.x << ", " << other.corner.y << " advancing " << other.advance;
      return out.str();
    }
  }
  return {};
}

TEST(TextWrittenAroundScrolls, RandomWritesBeforeAndAfterScrollsDrawWhatAFreshTextAndTreeDraw) {
  struct Holder {
    const char* name;
    float rotation, xScale, yScale;
  };
  const Holder holders[] = {{"upright", 0, 1, 1}, {"mirrored", 0, -1, 1}, {"turned", 90, 1, 1}};
  for (const Holder& holder : holders) {
    SCOPED_TRACE(holder.name);
    for (unsigned seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(seed);
      std::mt19937 random(seed);
      auto chance = [&](unsigned percent) { return random() % 100 < percent; };
      support::SearchMapUnderAParent map(holder.rotation, holder.xScale, holder.yScale);
      ASSERT_NE(map.name, nullptr);
      ui::Label& name = *map.name;
      const float sizeMade = name.size;
      const Num width = name.givenWidth();
      map.stage.frame();
      double offset = 0, held = 0;
      unsigned ticks = 0;
      std::string history;
      for (int frame = 1; frame <= 200; ++frame) {
        SCOPED_TRACE(frame);
        // Up to six writes in the frame, most of them the text, as a clock and a drag that both write it. Or in
        // runs of frames, those two alone: the clock ticks once or more, the map goes to and fro by a few pixels, and
        // the clock ticks again, so that the map's content moves whole and the text alone draws anew, where it stands.
        const unsigned writes = 1 + random() % 6;
        history.clear();
        if (frame % 40 >= 20) {
          for (unsigned tick = 1 + random() % 2; tick-- > 0;) name.setText(countdown(++ticks));
          // To and fro between 3 and 6 px from where the drag holds it.
          if (frame % 40 == 20) held = chance(50) ? 0 : static_cast<double>(random() % 900);
          offset = held + (frame % 2 == 0 ? 3 : 6);
          map.view->scrollTo(kX, offset);
          for (unsigned tick = 1 + random() % 2; tick-- > 0;) name.setText(countdown(++ticks));
          history = " ticked to " + std::to_string(ticks) + " around a scroll to " + std::to_string(offset);
        }
        for (unsigned each = 0; each < (frame % 40 >= 20 ? 0 : writes); ++each) {
          const unsigned what = random() % 100;
          if (what < 55) {
            // The next second, or any other, or another text.
            const std::string text = chance(50)   ? countdown(++ticks)
                                     : chance(50) ? countdown(random() % 3600)
                                                  : std::string(kOthers[random() % std::size(kOthers)]);
            name.setText(text);
            history += " text '" + text + "'";
          } else if (what < 85) {
            // To and fro a few pixels, or a jump.
            offset = chance(85) ? 3 + static_cast<double>(random() % 7) : static_cast<double>(random() % 900);
            map.view->scrollTo(kX, offset);
            history += " scrolled to " + std::to_string(offset);
          } else if (what < 92) {
            name.size = name.size == sizeMade ? sizeMade + 2 : sizeMade;
            history += " size " + std::to_string(name.size.get());
          } else if (what < 96) {
            name.color = chance(50) ? kWhite : Color(250, 40, 40);
            history += " colour";
          } else {
            name.x = name.x + (chance(50) ? 7.5F : -7.5F);
            history += " moved";
          }
        }
        SCOPED_TRACE(history);
        map.stage.frame(1 / 60.0F);
        ASSERT_EQ(map.stage.differenceFromAnew(), "");
        // A fresh text of the same font, size, width and words lays them out as the one written so often does.
        Owned fresh = makeOwned<ui::Text>(ui::TextOptions{.text = name.text(),
                                                          .size = name.size.get(),
                                                          .width = width,
                                                          .font = name.font.view(),
                                                          .align = static_cast<double>(name.align.get())});
        auto& freshText = static_cast<ui::Text&>(*fresh);
        ASSERT_EQ(name.naturalSize().x, freshText.naturalSize().x);
        ASSERT_EQ(name.naturalSize().y, freshText.naturalSize().y);
        ASSERT_EQ(linesAgainst(*name.layout(), *freshText.layout()), "");
      }
    }
  }
}

}  // namespace
