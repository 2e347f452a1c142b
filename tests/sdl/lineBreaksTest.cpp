// Where lines break under the backend's line breaker, for every code point, and texts with flags typed and set as a
// game shows them, drawn in a window.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/characters.hpp"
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

/// Every code point, alone and in runs between letters, ideographs, blanks and itself, where the line breaker once
/// aborted on some. A line may end after the text, never inside a character as drawn nor before a blank that follows
/// one, always on both sides of an ideograph, and never inside a Latin word.
TEST(LineBreaker, EveryCodePointAloneAndBetweenLettersIdeographsBlanksAndItselfBreaksWhereALineMayEnd) {
  const sdl::Assets backend;
  std::vector<std::string> wrong;
  auto expect = [&](bool isSo, std::string_view what, char32_t code) {
    if (isSo || wrong.size() >= 20) return;
    std::ostringstream said;
    said << what << " at U+" << std::hex << std::uppercase << static_cast<unsigned>(code);
    wrong.push_back(said.str());
  };
  std::vector<char> mayBreak;
  auto breakOnce = [&](std::u32string_view text) {
    mayBreak.assign(text.size(), 9);
    backend.findLineBreaks(text, mayBreak);
    expect(mayBreak.back() == 1, "no break at the end", text[0]);
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = characterEndAfter(text, start);
      for (std::size_t i = start; i + 1 < end; ++i) expect(mayBreak[i] == 0, "a break inside a character", text[i]);
      start = end;
    }
  };
  auto isIdeograph = [](char32_t code) {
    return (code >= 0x3400 && code <= 0x4DBF) || (code >= 0x4E00 && code <= 0x9FFF) ||
           (code >= 0x20000 && code <= 0x2FFFD) || (code >= 0x30000 && code <= 0x3FFFD);
  };
  auto isLetterOrDigit = [](char32_t code) { return code < 0x80 && std::isalnum(static_cast<int>(code)); };
  // The ends of lines, and the line feed and return, that a line ends after whatever follows.
  auto endsALine = [](char32_t code) {
    return (code >= 0x0A && code <= 0x0D) || code == 0x85 || code == 0x2028 || code == 0x2029;
  };
  // Each code point alone, and in runs of texts where the code point `k` of each run stands at `1 + 2k` in the first
  // three and at `1 + 3k` in the last.
  constexpr char32_t kRun = 1024;
  std::u32string betweenLetters, betweenIdeographs, betweenBlanks, doubled;
  for (char32_t first = 0; first <= kLastCode; first += kRun) {
    betweenLetters = U"a", betweenIdeographs = U"中", betweenBlanks = U" ", doubled = U"a";
    const char32_t last = std::min<char32_t>(first + kRun - 1, kLastCode);
    for (char32_t code = first; code <= last; ++code) {
      const char32_t alone[] = {code};
      breakOnce({alone, 1});
      betweenLetters.append({code, U'b'});
      betweenIdeographs.append({code, U'文'});
      betweenBlanks.append({code, U' '});
      doubled.append({code, code, U'a'});
    }
    auto before = [&](char32_t code) { return 2 * (code - first); };
    breakOnce(betweenLetters);
    for (char32_t code = first; code <= last; ++code) {
      if (isIdeograph(code))
        expect(mayBreak[before(code)] && mayBreak[before(code) + 1], "an ideograph held to letters", code);
      if (isLetterOrDigit(code)) expect(!mayBreak[before(code)] && !mayBreak[before(code) + 1], "a word broken", code);
    }
    breakOnce(betweenIdeographs);
    for (char32_t code = first; code <= last; ++code) {
      if (isIdeograph(code))
        expect(mayBreak[before(code)] && mayBreak[before(code) + 1], "ideographs held together", code);
    }
    breakOnce(betweenBlanks);
    for (char32_t code = first; code <= last; ++code) {
      if (!endsALine(code)) expect(!mayBreak[before(code) + 1], "a break before a blank", code);
      // A line that would hold only the blank that begins the text is not ended.
      if (isIdeograph(code) && code > first)
        expect(mayBreak[before(code)], "an ideograph held to the blank before it", code);
    }
    breakOnce(doubled);
    for (char32_t code = first; code <= last; ++code) {
      if (isIdeograph(code)) expect(mayBreak[3 * (code - first) + 1], "an ideograph held to itself", code);
    }
  }
  EXPECT_THAT(wrong, testing::IsEmpty());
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
