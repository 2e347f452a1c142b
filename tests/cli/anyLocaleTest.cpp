// What the engine writes and reads, under the locale of a game that sets its player's own at start-up, as one does to
// show dates and prices: setlocale for the C library, and std::locale::global for the streams made after.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "cli/treeFormat.hpp"
#include "display/fntFile.hpp"
#include "display/markup.hpp"
#include "display/stage.hpp"
#include "support/trees.hpp"
#include "ui/elements.hpp"
#include "ui/placement.hpp"

namespace {

using namespace display;

/// A locale whose decimal point is a comma and which groups thousands with points.
constexpr const char* kGerman = "de_DE.UTF-8";

/// The values, written by the test in the C locale, whatever the locale in force.
template <class... Values>
std::string inTheCLocale(const Values&... values) {
  std::ostringstream written;
  written.imbue(std::locale::classic());
  ((written << values << " "), ...);
  return written.str();
}

struct InAnyLocale : testing::Test {
  void TearDown() override {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
  }

  /// Everything that the engine says or makes, as text: its log, its errors, trees, a frame, a bitmap font and
  /// markup read.
  static std::vector<std::string> whatTheEngineWrites() {
    std::vector<std::string> written;
    {
      support::CapturedLog log;
      Stage stage({750, 1334});
      stage.frame(-0.5F);
      auto& text = stage.root().insertWithTag("_txtScore", cUI::newText({.text = "12345"})).as<ui::Text>();
      text.size = 12345.5F;
      text.x = 375.25F;
      auto& far = stage.root().insertWithTag("_txtFar", cUI::newText({.text = "far"})).as<ui::Text>();
      far.anchorX = NAN;
      stage.frame(1 / 60.0F);
      written.insert(written.end(), log.lines.begin(), log.lines.end());
    }
    try {
      Stage stage({750, 1334});
      ui::insertPlaced(stage.root(), {"default.routeViewFabs", "createNotice"}, {-1234.5F, 1334});
    } catch (const std::invalid_argument& error) {
      written.emplace_back(error.what());
    }
    {
      const std::string_view module = "assets.fabs.active.krvCookStreetTastView.krvCookStreetTastFabs1";
      layout::ScopedScreen screen({750, support::kDesignHeight});
      ui::Prefab row = catalog::create(module, "createMissionItem3");
      written.push_back(cli::toJson(catalog::entry(module, "createMissionItem3"), row.root()));
      written.push_back(cli::toOutline(row.root()));
      Stage stage({750, 1334});
      std::move(row).insertInto(stage.root(), "row");
      for (const DrawCommand& command : stage.frame()) {
        if (const auto* glyph = std::get_if<DrawGlyph>(&command)) {
          written.push_back(
              inTheCLocale(static_cast<std::uint32_t>(glyph->code), glyph->pen.x, glyph->pen.y, glyph->size));
        }
      }
    }
    FntFile font = FntFile::parse(
        "info size=20.5\ncommon lineHeight=24.25\npage id=0 file=\"page.png\"\nchar id=65 x=1.5 y=0 width=8 "
        "height=8 xadvance=8.75\n");
    written.push_back(inTheCLocale(font.size, font.lineHeight, font.characters.at('A').advance,
                                   font.characters.at('A').source.left, font.complaints.summary()));
    StyledText marked = parseMarkup("<text color='6CFF00'>so</text> many");
    written.push_back(inTheCLocale(marked.colors.at(0).r, marked.colors.at(0).g, marked.codes.size()));
    return written;
  }
};

// Numbers in the log and in errors are written as in the C locale, "-0.5" and "12345.5" rather than "-0,5" and
// "12.345,5"; trees, frames, bitmap fonts and colours in markup come out the same.
TEST_F(InAnyLocale, TheEngineWritesAndReadsNumbersAsInTheCLocale) {
  std::setlocale(LC_ALL, "C");
  const std::vector<std::string> inC = whatTheEngineWrites();
  ASSERT_THAT(inC, testing::Contains(testing::HasSubstr("a frame of -0.5")));
  ASSERT_THAT(inC, testing::Contains(testing::HasSubstr("its text's size is 12345.5, more than the largest of 10000")));
  ASSERT_THAT(inC, testing::Contains(testing::HasSubstr("its anchor point is (nan, 0.5)")));
  ASSERT_THAT(inC, testing::Contains(testing::HasSubstr("not -1234.5 x 1334")));

  if (!std::setlocale(LC_ALL, kGerman)) {
    GTEST_SKIP() << "the locale " << kGerman << " is not installed here (localedef -i de_DE -f UTF-8 " << kGerman
                 << " makes it), so nothing was tried under it";
  }
  std::locale::global(std::locale(kGerman));
  std::ostringstream asTheLocaleWrites;
  asTheLocaleWrites << 12345.5;
  ASSERT_EQ(asTheLocaleWrites.str(), "12.345,5") << "the locale is in force";
  EXPECT_EQ(whatTheEngineWrites(), inC);
}

}  // namespace
