// Where lines break under the backend's line breaker, for every code point, and texts with flags typed and set as a
// game shows them, drawn in a window.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/lineBreaks.hpp"
#include "display/stage.hpp"
#include "display/utf8.hpp"
#include "sdl/assets.hpp"
#include "sdl/window.hpp"
#include "support/breaks.hpp"
#include "support/trees.hpp"
#include "ui/inputField.hpp"
#include "ui/label.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

using namespace display;

constexpr char32_t kLastCode = 0x10FFFF;

using support::breaksIn;

TEST(LineBreaker, EveryCodePointAloneAndBetweenLettersSpacesAndItselfIsBroken) {
  const sdl::Assets backend;
  std::vector<char> mayBreak;
  auto breakOnce = [&](std::u32string_view text) {
    mayBreak.assign(text.size(), 9);
    backend.findLineBreaks(text, mayBreak);
    ASSERT_TRUE(std::ranges::all_of(mayBreak, [](char each) { return each == 0 || each == 1; }))
        << "in " << encodeUtf8(text);
  };
  // Each code point alone, and runs of them in a text each between letters, ideographs, blanks and itself.
  constexpr char32_t kRun = 1024;
  std::u32string betweenLetters, betweenIdeographs, betweenBlanks, doubled;
  for (char32_t first = 0; first <= kLastCode; first += kRun) {
    betweenLetters = U"a", betweenIdeographs = U"中", betweenBlanks = U" ", doubled = U"a";
    for (char32_t code = first; code < first + kRun && code <= kLastCode; ++code) {
      const char32_t alone[] = {code};
      breakOnce({alone, 1});
      betweenLetters.append({code, U'b'});
      betweenIdeographs.append({code, U'文'});
      betweenBlanks.append({code, U' '});
      doubled.append({code, code, U'a'});
    }
    for (const std::u32string& text : {betweenLetters, betweenIdeographs, betweenBlanks, doubled}) breakOnce(text);
  }
}

TEST(LineBreaker, AFlagIsKeptWholeAndBreaksAsAPictographAndTheNonCharacterAsAnUnassignedCode) {
  const sdl::Assets backend;
  // What each breaker makes of it: the backend, then the core.
  struct Case {
    std::u32string_view text;
    std::string_view backend, core;
  };
  const Case cases[] = {
      {U"玩家🇨🇳", "玩|家|🇨🇳", "玩|家|🇨🇳"},
      {U"🇨🇳🇺🇸🇯", "🇨🇳|🇺🇸|🇯", "🇨🇳|🇺🇸|🇯"},
      {U"a🇨🇳b", "a|🇨🇳|b", "a|🇨🇳|b"},
      {U"（🇨🇳）。", "（🇨🇳）。", "（🇨🇳）。"},
      {U"🇨🇳 🇺🇸", "🇨🇳 |🇺🇸", "🇨🇳 |🇺🇸"},
      {U"中👨‍👩‍👧文", "中|👨‍👩‍👧|文", "中|👨‍👩‍👧|文"},
      {U"中👍🏽文", "中|👍🏽|文", "中|👍🏽|文"},
      {U"中\uFFFF文\uFFFF", "中|\uFFFF|文|\uFFFF", "中|\uFFFF|文|\uFFFF"},
  };
  for (const auto& [text, byBackend, byCore] : cases) {
    EXPECT_EQ(breaksIn(text, &backend), byBackend);
    EXPECT_EQ(breaksIn(text, nullptr), byCore);
  }
  // U+FFFF breaks as U+FFFE, which is no character either, before and after anything.
  for (char32_t other : {U'a', U'1', U'中', U'，', U'（', U' ', U'-', U'\u0301', U'🇨'}) {
    std::u32string noCharacter = {other, 0xFFFF, other, 0xFFFF}, unassigned = {other, 0xFFFE, other, 0xFFFE};
    std::string expected = breaksIn(unassigned, &backend);
    std::ranges::replace(expected, '\xBE', '\xBF');  // the last byte of U+FFFE, U+FFFF in UTF-8
    EXPECT_EQ(breaksIn(noCharacter, &backend), expected) << encodeUtf8(std::u32string(1, other));
  }
}

/// A game's window on SDL's offscreen driver, showing a popup of many lines from the catalog and texts that wrap.
struct FlagsInAWindow : testing::Test {
  FlagsInAWindow() {
    if (__lsan_disable) __lsan_disable();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  /// The codes of the glyphs drawn at each height, from the top, each once (an outline draws its text twice).
  std::vector<std::u32string> linesDrawnBy(const Object& element) {
    std::map<float, std::map<float, char32_t>> lines;
    const Box area = toStage(element)(element.bounds());
    for (const DrawCommand& command : stage.frame()) {
      auto* glyph = std::get_if<DrawGlyph>(&command);
      if (!glyph || !area.contains(glyph->transform(glyph->pen))) continue;
      const Vec at = glyph->transform(glyph->pen);
      lines[std::round(at.y)][std::round(at.x)] = glyph->code;
    }
    std::vector<std::u32string> found;
    for (const auto& [y, line] : lines) {
      found.emplace_back();
      for (const auto& [x, code] : line) found.back() += code;
    }
    return found;
  }

  sdl::Assets assets;
  Stage stage{{750, 1334}};
};

TEST_F(FlagsInAWindow, AFlagTypedIntoAFieldOfManyLinesOrSetIntoTextsThatWrapIsLaidOutWholeAndDrawn) {
  ui::Prefab popup = catalog::create("active.warlordsView.warlordsViewFabs", "createLeaveMsgView");
  popup.at(375, 667);
  auto& field = popup.field<ui::InputField>("_inputMsg");
  std::move(popup).insertInto(stage.root(), "popup");
  std::vector<ui::Label*> texts;
  for (auto make : {+[] { return cUI::newText({.size = 40, .width = 130}); },
                    +[] { return cUI::newRichText({.size = 40, .width = 130}); },
                    +[] { return cUI::newStrokeText({.size = 40, .width = 130}); },
                    +[] { return cUI::newBMText({.size = 54, .width = 130}); }}) {  // set at 40.5 with no art
    Object& text = stage.root().insertWithTag("text", make());
    text.x = 100;
    text.y = 100 + 120 * static_cast<float>(texts.size());
    texts.push_back(&text.as<ui::Label>());
  }
  sdl::Window window(stage);
  const Uint32 id = SDL_GetWindowID(window.sdlWindow());
  const Vec onField = toStage(field)(field.bounds()).centre();
  stage.touch(Touch::began, onField);
  stage.touch(Touch::ended, onField);
  ASSERT_EQ(stage.focus(), &field);
  for (const char* typed : {"玩家", "🇨🇳"}) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT, .windowID = id}};
    std::strcpy(event.text.text, typed);
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    ASSERT_TRUE(window.step());
  }
  EXPECT_EQ(field.text(), "玩家🇨🇳");
  for (ui::Label* text : texts) text->setText("玩家🇨🇳");
  ASSERT_TRUE(window.step());
  // Three characters fit in 130 at 40: the flag begins the second line, whole.
  for (ui::Label* text : texts) EXPECT_EQ(linesDrawnBy(*text), (std::vector<std::u32string>{U"玩家", U"🇨🇳"}));
  EXPECT_EQ(linesDrawnBy(field), std::vector<std::u32string>{U"玩家🇨🇳"});

  // Every code point that the line breaker once could not take, set into each text and the field.
  std::string hard = "玩家";
  for (char32_t code = 0x1F1E6; code <= 0x1F1FF; ++code) hard += encodeUtf8(std::u32string{code, U'中', code, code});
  hard += encodeUtf8(U"\uFFFF中\uFFFF\uFFFF");
  for (ui::Label* text : texts) text->setText(hard);
  field.setText(hard);
  ASSERT_TRUE(window.step());
  for (ui::Label* text : texts) EXPECT_GT(linesDrawnBy(*text).size(), 10U);
}

}  // namespace
