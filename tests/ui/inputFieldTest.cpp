#include <random>

#include "catalog/catalog.hpp"
#include "display/hitTest.hpp"
#include "display/stage.hpp"
#include "display/utf8.hpp"
#include "support/trees.hpp"

namespace {

using namespace display;

/// A field on a stage, seen through what its frames draw.
struct AField : testing::Test {
  AField() {
    field.x = 200;
    field.y = 100;
  }
  /// Gives the field the keyboard with a tap, which leaves the caret at the end of its text. Once it has the keyboard a
  /// tap would move the caret to the finger.
  void focus() {
    if (stage.focus()) return;
    stage.touch(Touch::began, {200, 100});
    stage.touch(Touch::ended, {200, 100});
  }
  /// Lets time pass and gives the characters drawn, in order.
  std::string frame(float seconds = 0) {
    list = stage.frame(seconds);
    std::u32string codes;
    for (const DrawCommand& command : list) {
      if (auto* glyph = std::get_if<DrawGlyph>(&command)) codes += glyph->code;
    }
    return encodeUtf8(codes);
  }
  /// Where the caret is drawn on the stage, if it is.
  std::optional<Vec> caret() const {
    for (const DrawCommand& command : list) {
      auto* quad = std::get_if<DrawQuad>(&command);
      if (quad && quad->area.width() == 2 && quad->area.height() > 2) return quad->transform(quad->area.corner());
    }
    return std::nullopt;
  }
  /// How many of the characters drawn begin left of `x`.
  std::size_t charactersBefore(float x) const {
    return std::ranges::count_if(list, [x](const DrawCommand& command) {
      auto* glyph = std::get_if<DrawGlyph>(&command);
      return glyph && glyph->transform(glyph->pen).x < x - 0.5F;
    });
  }

  Stage stage{{400, 200}};
  ui::InputField& field =
      stage.root().insertWithTag("field", cUI::newInputField({.holder = "名字", .width = 300})).as<ui::InputField>();
  DrawList list;
};

TEST_F(AField, ANewHolderShowsAtOnceWhileThereIsNoText) {
  const std::tuple<std::function<void()>, std::string_view> steps[] = {
      {[] {}, "名字"},
      {[&] { field.holder = "新名字"; }, "新名字"},
      {[&] { focus(); }, "新名字"},
      {[&] { field.holder = "昵称"; }, "昵称"},
      {[&] { stage.focus()->type("王"); }, "王"},
      {[&] { field.holder = "别的"; }, "王"},
      {[&] { field.setText(""); }, "别的"},
  };
  for (const auto& [change, shown] : steps) {
    change();
    EXPECT_EQ(frame(), shown);
  }
}

TEST_F(AField, TheCaretStandsWithinTheCompositionAndBlinksWhileStill) {
  field.setText("大人");
  focus();
  // Each step lets some time pass after a change; the caret follows as many characters, if it shows.
  const std::tuple<std::function<void()>, float, std::string_view, std::optional<std::size_t>> steps[] = {
      {[] {}, 0, "大人", 2},
      {[&] { stage.focus()->compose("nihao", 2); }, 0.3F, "大人nihao", 4},
      {[] {}, 0.3F, "大人nihao", std::nullopt},
      {[] {}, 0.5F, "大人nihao", 4},
      {[&] { stage.focus()->compose("你好"); }, 0.7F, "大人你好", std::nullopt},
      {[&] { stage.focus()->compose("你好", 1); }, 0, "大人你好", 3},
      // A field of one line drops the control characters of a composition, as it drops them from what is typed.
      {[&] { stage.focus()->compose("\t你\n好", 3); }, 0, "大人你好", 3},
      {[&] { stage.focus()->type("你好"); }, 0, "大人你好", 4},
      {[&] { stage.focus()->press(Key::home); }, 0.2F, "大人你好", 0},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const auto& [change, seconds, shown, caretBefore] = steps[i];
    SCOPED_TRACE(i);
    change();
    EXPECT_EQ(frame(seconds), shown);
    ASSERT_EQ(caret().has_value(), caretBefore.has_value());
    if (!caretBefore) continue;
    EXPECT_EQ(charactersBefore(caret()->x), *caretBefore);
    EXPECT_FLOAT_EQ(field.x + stage.focus()->caretBox().left, caret()->x);  // where the candidates go
  }
  EXPECT_EQ(field.text(), "大人你好");
  EXPECT_FLOAT_EQ(stage.focus()->untilBlink(), 0.3F);
}

/// A field of digits shows of a composition what committing it types: the digits alone, the caret between the same
/// codes.
TEST(AFieldOfDigits, ShowsOnlyTheDigitsOfAComposition) {
  Stage stage{{400, 200}};
  auto& field =
      stage.root()
          .insertWithTag("field", cUI::newInputField({.width = 300, .x = 200, .y = 100, .inputType = "number"}))
          .as<ui::InputField>();
  stage.focusOn(field);
  field.type("12");
  auto shown = [&] {
    std::u32string codes;
    std::size_t caretAfter = 0;
    std::optional<float> caret;
    const DrawList list = stage.frame();
    for (const DrawCommand& command : list) {
      auto* quad = std::get_if<DrawQuad>(&command);
      if (quad && quad->area.width() == 2 && quad->area.height() > 2) caret = quad->transform(quad->area.corner()).x;
    }
    for (const DrawCommand& command : list) {
      auto* glyph = std::get_if<DrawGlyph>(&command);
      if (!glyph) continue;
      codes += glyph->code;
      caretAfter += caret && glyph->transform(glyph->pen).x < *caret - 0.5F;
    }
    return std::pair(encodeUtf8(codes), caretAfter);
  };
  field.compose("ab3", 3);
  EXPECT_EQ(shown(), std::pair(std::string("123"), std::size_t{3}));
  field.compose("a4b5x", 2);  // between the 4 and the b: after the 4
  EXPECT_EQ(shown(), std::pair(std::string("1245"), std::size_t{3}));
  field.compose("ab");
  EXPECT_EQ(shown().first, "12");
  field.type("ab3");
  EXPECT_EQ(field.text(), "123");
  EXPECT_EQ(shown().first, "123");
  // What lies below the digits is dropped as what lies above them: signs, points, blanks, controls.
  field.setText("");
  field.compose("4-5.6", 5);
  EXPECT_EQ(shown(), std::pair(std::string("456"), std::size_t{3}));
  field.type("1-2 +3.4/5,6\t7");
  EXPECT_EQ(field.text(), "1234567");
}

/// The keyboard is the stage's to give: a controller asks it with `stage.focusOn`, and the field given it shows a caret
/// that blinks and takes the keys, while the one that had it shows none.
TEST(AFormsField, GivenTheKeyboardByItsControllerBlinksAndTakesTheKeysFromTheOneBefore) {
  Stage stage{{750, 1334}};
  // The form twice, one over the other, as a popup opened over itself.
  auto open = [&](const char* tag) -> ui::InputField& {
    ui::Prefab made = catalog::create("assets.fabs.active.gameQAView.gameQAFabs", "createFeedBack");
    made.at(375, 667);
    return std::move(made).insertInto(stage.root(), tag).field<ui::InputField>("_inputFeedBack");
  };
  ui::InputField& first = open("first");
  ui::InputField& second = open("second");
  // Whether each field's caret is drawn in the frame after `seconds`.
  auto carets = [&](float seconds) {
    const DrawList& drawn = stage.frame(seconds);
    auto shows = [&](const ui::InputField& field) {
      const Box caret = field.caretBox();
      return caret.width() > 0 && std::ranges::any_of(drawn, [&](const DrawCommand& command) {
               auto* quad = std::get_if<DrawQuad>(&command);
               return quad && quad->area == caret && quad->transform == toStage(field);
             });
    };
    return std::pair(shows(first), shows(second));
  };
  ASSERT_EQ(carets(0), std::pair(false, false));
  for (ui::InputField* given : {&first, &second}) {
    SCOPED_TRACE(given == &first ? "the first form" : "the second form");
    ui::InputField& other = given == &first ? second : first;
    ASSERT_TRUE(stage.focusOn(*given));
    EXPECT_EQ(stage.focus(), given);
    const bool isFirst = given == &first;
    // Shown for half a second, then as long hidden.
    for (auto [seconds, shows] : {std::pair(0.0F, true), {0.3F, true}, {0.3F, false}, {0.3F, false}, {0.2F, true}}) {
      EXPECT_EQ(carets(seconds), isFirst ? std::pair(shows, false) : std::pair(false, shows));
    }
    EXPECT_EQ(other.untilBlink(), INFINITY);
    stage.focus()->type(isFirst ? "谢谢" : "好");
    stage.focus()->press(Key::enter);
    stage.focus()->type("!");
    (void)carets(0);
  }
  EXPECT_EQ(first.text(), "谢谢\n!");
  EXPECT_EQ(second.text(), "好\n!");
}

/// Which characters join is display/characters.cpp's, tested beside it; here each key steps over them.
TEST_F(AField, KeysStepOverAndDeleteWholeCharactersAsDrawn) {
  using enum Key;
  struct Case {
    const char* what;
    std::string_view text;
    std::vector<Key> keys;
    std::string_view left;
  };
  const Case cases[] = {
      {"Chinese", "大人", {backspace}, "大"},
      {"a family of joined emoji", "a👨‍👩‍👧‍👦", {backspace}, "a"},
      {"two flags, from the left", "a🇨🇳🇺🇸", {home, right, erase}, "a🇺🇸"},
      {"a keycap", "1️⃣2", {home, erase}, "2"},
      {"a heart in colour", "x❤️", {left, erase}, "x"},
      {"a Thai vowel", "กำก", {left, backspace}, "ก"},
      {"a Tamil vowel sign", "தமிழ்", {left, backspace, end, backspace}, "த"},
      {"a return and a line feed", "a\r\nb", {left, backspace}, "ab"},
  };
  for (const auto& [what, text, keys, left] : cases) {
    SCOPED_TRACE(what);
    field.setText(text);
    focus();
    for (Key key : keys) stage.focus()->press(key);
    EXPECT_EQ(field.text(), left);
  }
}

// What is typed or taken out may join the codes on both sides of the caret into one character: the caret then stands
// after it, as a field given that text could put it, and a step back or a backspace takes the whole character. Typing
// drops the controls, the delete among them, and in a field of one line every line break.
TEST_F(AField, AnEditThatJoinsTheCodesAroundTheCaretLeavesItAfterTheCharacterTheyMake) {
  using enum Key;
  struct Case {
    const char* what;
    std::string_view text;
    std::vector<Key> before;
    std::string_view typed;
    std::vector<Key> after;
    std::string_view left;
  };
  const Case cases[] = {
      {"a letter before an accent", "\u0301b", {home}, "e", {backspace}, "b"},
      {"a regional letter before another", "\U0001F1E8b", {home}, "\U0001F1F3", {backspace}, "b"},
      {"an emoji before a joiner and another", "\u200D\U0001F469b", {home}, "\U0001F468", {backspace}, "b"},
      {"an emoji before a skin tone", "\U0001F3FDx", {home}, "\U0001F44D", {backspace}, "x"},
      {"a letter taken out between two regional letters",
       "\U0001F1E8a\U0001F1F3y",
       {home, right},
       "",
       {erase, backspace},
       "y"},
      {"a letter between letters, joining nothing", "ab", {home, right}, "x", {backspace}, "ab"},
      {"controls typed",
       "",
       {},
       "a\x7F"
       "b\u0085c\u2028d\u2029e\u0090f\x1B",
       {},
       "abcdef"},
  };
  for (const Case& with : cases) {
    SCOPED_TRACE(with.what);
    field.setText(with.text);
    focus();
    for (Key key : with.before) stage.focus()->press(key);
    stage.focus()->type(with.typed);
    for (Key key : with.after) stage.focus()->press(key);
    EXPECT_EQ(field.text(), with.left);
  }
  auto& lines = stage.root()
                    .insertWithTag("lines", cUI::newInputField({.width = 300, .height = 100, .isMultiText = true}))
                    .as<ui::InputField>();
  ASSERT_TRUE(stage.focusOn(lines));
  stage.focus()->type("a\x7F\nb\u0085c\u2028d\u2029e\u0090f");
  EXPECT_EQ(lines.text(), "a\nb\u0085c\u2028d\u2029ef");
}

/// While it has the keyboard a field lays out the codes it holds, not its bytes: after each key, and while the input
/// method composes, it draws every glyph where a field given its text afresh draws it.
TEST_F(AField, AFieldWithTheKeyboardDrawsWhatAFreshFieldOfItsTextDraws) {
  using enum Key;
  auto glyphs = [](const DrawList& drawn) {
    std::vector<std::pair<char32_t, Vec>> found;
    for (const DrawCommand& command : drawn) {
      if (auto* glyph = std::get_if<DrawGlyph>(&command)) found.emplace_back(glyph->code, glyph->transform(glyph->pen));
    }
    return found;
  };
  Stage fresh{{400, 200}};
  auto& other = fresh.root().insertWithTag("field", cUI::newInputField({.width = 300})).as<ui::InputField>();
  other.x = field.x, other.y = field.y;
  field.setText("大人\t🇨🇳a");
  focus();
  const std::function<void()> steps[] = {
      [] {},
      [&] { stage.focus()->type("x"); },
      [&] { stage.focus()->press(left); },
      [&] { stage.focus()->press(backspace); },
      [&] { stage.focus()->type("🇺🇸"); },
      [&] { stage.focus()->press(home); },
      [&] { stage.focus()->type("é"); },
      [&] { stage.focus()->press(erase); },
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    steps[i]();
    frame();
    other.setText(field.text());
    EXPECT_FALSE(glyphs(list).empty());
    EXPECT_EQ(glyphs(list), glyphs(fresh.frame()));
  }
  stage.focus()->compose("ni");
  frame();
  ASSERT_TRUE(field.text().starts_with("é"));
  other.setText(std::string(field.text()).insert(std::string_view("é").size(), "ni"));
  EXPECT_EQ(glyphs(list), glyphs(fresh.frame()));
}

TEST(AFieldOfManyLines, DrawsAfterEachKeyWhatAFreshFieldOfItsTextDraws) {
  using enum Key;
  auto glyphs = [](const DrawList& drawn) {
    std::vector<std::pair<char32_t, Vec>> found;
    for (const DrawCommand& command : drawn) {
      if (auto* glyph = std::get_if<DrawGlyph>(&command)) found.emplace_back(glyph->code, glyph->transform(glyph->pen));
    }
    return found;
  };
  const ui::InputFieldOptions options{.width = 200, .height = 400, .x = 200, .y = 200, .isMultiText = true};
  Stage stage{{400, 400}}, fresh{{400, 400}};
  auto& field = stage.root().insertWithTag("field", cUI::newInputField(options)).as<ui::InputField>();
  auto& other = fresh.root().insertWithTag("field", cUI::newInputField(options)).as<ui::InputField>();
  field.setText("大人您的门客已到府邸，请问是否立即召见\nwords that wrap");
  stage.focusOn(field);
  const std::function<void()> steps[] = {
      [&] { field.type(" again and again"); },
      [&] { field.press(home); },
      [&] { field.type("「门客」"); },
      [&] { field.compose("ni hao"); },
      [&] { field.type("你好"); },  // ends the composition: the layout of the text with it goes
      [&] { field.press(backspace); },
      [&] { field.press(enter); },
      [&] { field.type("🇨🇳🇯🇵e\u0301"); },
      [&] { field.press(erase); },
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    steps[i]();
    DrawList drawn = stage.frame();
    other.setText(field.text());
    if (i == 3) other.setText(std::string(field.text()).insert(std::string_view("「门客」").size(), "ni hao"));
    EXPECT_EQ(glyphs(drawn), glyphs(fresh.frame()));
  }
}

/// The line and paragraph separators and the next line each end a line and draw nothing, as a line feed does: typed
/// into a field of many lines, the caret stepping over them and one taken back, the field draws the glyphs and the
/// caret that it draws with a line feed in their place; so do texts set with them, wrapping or not.
TEST(AFieldOfManyLines, EndsALineAtEachCodeThatEndsOneAsAtALineFeed) {
  using enum Key;
  const ui::InputFieldOptions options{.width = 200, .height = 300, .x = 200, .y = 200, .isMultiText = true};
  /// The glyphs on the stage, then where the caret stands, if it shows.
  auto drawn = [](Stage& stage) {
    std::vector<std::tuple<char32_t, float, float>> found;
    for (const DrawCommand& command : stage.frame()) {
      if (auto* glyph = std::get_if<DrawGlyph>(&command)) {
        const Vec at = glyph->transform(glyph->pen);
        found.emplace_back(glyph->code, at.x, at.y);
      } else if (auto* quad = std::get_if<DrawQuad>(&command); quad && quad->area.width() == 2) {
        const Vec at = quad->transform(quad->area.corner());
        found.emplace_back(0, at.x, at.y);
      }
    }
    return found;
  };
  for (const std::string_view lineEnd : {"\u2028", "\u2029", "\u0085"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(lineEnd)));
    Stage stage{{400, 400}}, byLineFeed{{400, 400}};
    auto& field = stage.root().insertWithTag("field", cUI::newInputField(options)).as<ui::InputField>();
    auto& other = byLineFeed.root().insertWithTag("field", cUI::newInputField(options)).as<ui::InputField>();
    stage.focusOn(field);
    byLineFeed.focusOn(other);
    const std::tuple<std::function<void(ui::InputField&, std::string_view)>, const char*> steps[] = {
        {[](ui::InputField& each, std::string_view ends) { each.type("大人" + std::string(ends) + "门客"); }, "typed"},
        {[](ui::InputField& each, std::string_view) { each.press(left), each.press(left), each.press(left); },
         "stepped back over it"},
        {[](ui::InputField& each, std::string_view) { each.press(right); }, "stepped over it"},
        {[](ui::InputField& each, std::string_view) { each.press(backspace); }, "taken back"},
        {[](ui::InputField& each, std::string_view ends) { each.type(std::string(ends) + std::string(ends)); },
         "typed twice"},
        {[](ui::InputField& each, std::string_view) { each.press(Key::end); }, "the caret at the end"},
    };
    for (const auto& [step, what] : steps) {
      SCOPED_TRACE(what);
      step(field, lineEnd);
      step(other, "\n");
      const auto glyphs = drawn(stage);
      EXPECT_EQ(glyphs, drawn(byLineFeed));
      EXPECT_EQ(std::ranges::count_if(glyphs, [](const auto& glyph) { return std::get<0>(glyph) != 0; }), 4);
      EXPECT_EQ(stage.differenceFromAnew(), "");
    }
    for (const ui::TextOptions& text :
         {ui::TextOptions{.x = 200, .y = 200}, ui::TextOptions{.width = 50, .x = 200, .y = 200}}) {
      Stage labelled{{400, 400}}, labelledByLineFeed{{400, 400}};
      labelled.root()
          .insertWithTag("label", cUI::newText(text))
          .as<ui::Text>()
          .setText("a few words" + std::string(lineEnd) + std::string(lineEnd) + "大人" + std::string(lineEnd));
      labelledByLineFeed.root()
          .insertWithTag("label", cUI::newText(text))
          .as<ui::Text>()
          .setText("a few words\n\n大人\n");
      const auto glyphs = drawn(labelled);
      EXPECT_EQ(glyphs.size(), 11U);
      EXPECT_EQ(glyphs, drawn(labelledByLineFeed));
    }
  }
}

/// A key or an input method's event anywhere in a long text, with the caret far from either end: each frame draws what
/// a field given that text afresh, the caret and the composition where the keys left them, draws; so does its caret,
/// and the text's far end once the caret goes there.
TEST(ALongField, DrawsAfterEachKeyWhatAFreshFieldOfItsTextDraws) {
  using enum Key;
  auto drawn = [](const DrawList& list) {
    std::vector<std::pair<char32_t, Vec>> found;
    for (const DrawCommand& command : list) {
      if (auto* glyph = std::get_if<DrawGlyph>(&command)) found.emplace_back(glyph->code, glyph->transform(glyph->pen));
      if (auto* quad = std::get_if<DrawQuad>(&command)) found.emplace_back(0, quad->transform(quad->area.corner()));
    }
    return found;
  };
  std::u32string long_;
  while (long_.size() < 3'000) long_ += U"大人您的门客已到府邸，请问 words 是否立即召见？ ";
  // Centred or at the right, a line is placed by its width: one that fits, and grows past the field and back, and one
  // that ends in blanks, which count in its width.
  struct Case {
    const char* what;
    ui::InputFieldOptions options;
    std::size_t length = 3'000;
    bool isMirrored = false;
    std::u32string_view ending;
    /// Where given, the text is as many of it alone.
    char32_t filler = 0;
    /// Where given, a line break stands in place of every so many codes, as in a text pasted whole.
    std::size_t lineBreakEvery = 0;
    /// Where given, the text is these words again and again.
    std::u32string_view words;
  };
  const Case cases[] = {
      {"a line", {.width = 300, .height = 40, .x = 200, .y = 200}},
      {"a paragraph", {.width = 300, .height = 200, .x = 200, .y = 200, .isMultiText = true}},
      {"a centred line", {.width = 300, .height = 40, .x = 200, .y = 200, .align = 0.5}},
      {"a line at the right", {.width = 300, .height = 40, .x = 200, .y = 200, .align = 1}},
      {"a short centred line", {.width = 300, .height = 40, .x = 200, .y = 200, .align = 0.5}, 9},
      {"a short line at the right", {.width = 300, .height = 40, .x = 200, .y = 200, .align = 1}, 9},
      {"a centred paragraph", {.width = 300, .height = 200, .x = 200, .y = 200, .align = 0.5, .isMultiText = true}},
      {"a centred line, mirrored", {.width = 300, .height = 40, .x = 200, .y = 200, .align = 0.5}, 3'000, true},
      {"a short line at the right, mirrored", {.width = 300, .height = 40, .x = 200, .y = 200, .align = 1}, 9, true},
      {"a short line ending in a blank", {.width = 300, .height = 40, .x = 200, .y = 200}, 9, false, U" "},
      {"a short centred line ending in blanks",
       {.width = 300, .height = 40, .x = 200, .y = 200, .align = 0.5},
       9,
       false,
       U"  "},
      {"a short line at the right ending in a blank",
       {.width = 300, .height = 40, .x = 200, .y = 200, .align = 1},
       9,
       false,
       U" "},
      // Spaces alone, ten and a hundred times as many, which make one line that wraps nowhere.
      {"a paragraph of spaces",
       {.width = 300, .height = 200, .x = 200, .y = 200, .isMultiText = true},
       30'000,
       false,
       U"",
       U' '},
      {"a paragraph of a hundred times as many spaces",
       {.width = 300, .height = 200, .x = 200, .y = 200, .isMultiText = true},
       300'000,
       false,
       U"",
       U' '},
      // So many spaces before a sentence in their paragraph, whose letters begin the line after them.
      {"a paragraph of spaces before words",
       {.width = 300, .height = 200, .x = 200, .y = 200, .isMultiText = true},
       30'000,
       false,
       U"Ваши гости уже прибыли. Принять их сейчас?",
       U' '},
      {"a paragraph of a hundred times as many spaces before words",
       {.width = 300, .height = 200, .x = 200, .y = 200, .isMultiText = true},
       300'000,
       false,
       U"(три раза в день) Событие!",
       U' '},
      // A field of one line whose text holds line breaks, each key of which moves the lines after it: as high as all
      // of them, and as high as a few in their middle.
      {"a line of lines", {.width = 300, .height = 360, .x = 200, .y = 200}, 360, false, U"", 0, 37},
      {"a centred line of lines",
       {.width = 300, .height = 360, .x = 200, .y = 200, .align = 0.5},
       290,
       false,
       U"",
       0,
       23},
      {"a long line of lines", {.width = 300, .height = 100, .x = 200, .y = 200}, 3'000, false, U"", 0, 37},
      // Tabs amid words and in runs, which a field holds as it is given them; the steps here stand for one code point
      // a character.
      {"a paragraph with tabs",
       {.width = 300, .height = 200, .x = 200, .y = 200, .isMultiText = true},
       3'000,
       false,
       U"",
       0,
       0,
       U"\twords\t\tlorem ipsum\t大人，\t"},
  };
  for (const auto& [what, options, length, isMirrored, ending, filler, lineBreakEvery, words] : cases) {
    SCOPED_TRACE(what);
    std::u32string start = filler != 0 ? std::u32string(length, filler) : long_.substr(0, length);
    if (!words.empty()) {
      start.clear();
      while (start.size() < length) start += words;
    }
    start += ending;
    for (std::size_t at = lineBreakEvery; lineBreakEvery != 0 && at < start.size(); at += lineBreakEvery) {
      start[at] = U'\n';
    }
    Stage stage{{400, 400}};
    auto& field = stage.root().insertWithTag("field", cUI::newInputField(options)).as<ui::InputField>();
    if (isMirrored) field.xScale = -1;
    field.setText(encodeUtf8(start));
    stage.focusOn(field);
    std::u32string text = start;
    std::size_t caret = text.size();
    // An input method's composition, a letter of pinyin an event until it becomes the characters, with its own caret;
    // while it shows, the keys are the input method's. One holds a line break, which a field of one line shows as it
    // takes it when typed: not at all.
    struct Spelling {
      std::u32string_view pinyin, characters;
    };
    const Spelling spellings[] = {{U"nihaoma", U"你好吗"}, {U"ni\nhao", U"你\n好"}};
    const Spelling* spelling = spellings;
    std::u32string composition;
    std::size_t composedCaret = 0;
    // What shows of the composition, and where its caret stands in that.
    auto shown = [&, isMultiText = options.isMultiText](std::size_t end) {
      std::u32string codes = composition.substr(0, end);
      if (!isMultiText) std::erase(codes, U'\n');
      return codes;
    };
    std::mt19937 random(11);
    for (int step = 0; step < 160; ++step) {
      const char32_t typed[] = {U'a', U'门', U' ', U'，'};
      const auto event = random() % 8;
      if (!composition.empty() && event < 5) continue;
      // A step or two, as often as a long way.
      auto presses = [&](std::size_t most) { return random() % 2 == 0 ? random() % 3 : random() % most; };
      switch (event) {
        case 0:
          for (std::size_t i = presses(700); i > 0 && caret > 0; --i, --caret) field.press(left);
          break;
        case 1:
          for (std::size_t i = presses(300); i > 0 && caret < text.size(); --i, ++caret) field.press(right);
          break;
        case 2:
          if (caret > 0) field.press(backspace), text.erase(--caret, 1);
          break;
        case 3:
          if (caret < text.size()) field.press(erase), text.erase(caret, 1);
          break;
        case 4: {  // the start, the end, or just before the last character
          const auto where = random() % 3;
          field.press(where == 0 ? home : end);
          caret = where == 0 ? 0 : text.size();
          if (where == 2 && caret > 0) field.press(left), --caret;
          break;
        }
        case 5: {
          const char32_t code = typed[random() % std::size(typed)];
          field.type(encodeUtf8(std::u32string(1, code)));  // in place of any composition
          text.insert(caret++, 1, code);
          composition.clear();
          break;
        }
        case 6: {  // the next letter, the characters, or a letter taken back
          if (composition.empty()) spelling = &spellings[random() % std::size(spellings)];
          const std::u32string_view pinyin = spelling->pinyin;
          const std::size_t letters = composition.size() < pinyin.size() ? composition.size() + 1 : 0;
          composition = letters == 0                                ? spelling->characters
                        : random() % 5 == 0 && !composition.empty() ? composition.substr(0, composition.size() - 1)
                                                                    : pinyin.substr(0, letters);
          composedCaret = random() % 3 == 0 ? random() % (composition.size() + 1) : composition.size();
          field.compose(encodeUtf8(composition), composedCaret);
          break;
        }
        default:  // the composition is taken as it stands
          field.type(encodeUtf8(composition));
          text.insert(caret, shown(composition.size()));
          caret += shown(composition.size()).size();
          composition.clear();
      }
      if (random() % 4 == 0) continue;  // two keys before a frame
      const DrawList list = stage.frame();
      Stage fresh{{400, 400}};
      auto& other = fresh.root().insertWithTag("field", cUI::newInputField(options)).as<ui::InputField>();
      if (isMirrored) other.xScale = -1;
      other.setText(encodeUtf8(text));
      fresh.focusOn(other);
      for (std::size_t i = caret; i < text.size(); ++i) other.press(left);
      if (!composition.empty()) {  // laid out with it afresh
        other.compose(encodeUtf8(shown(composition.size())), shown(composedCaret).size());
      }
      ASSERT_TRUE(field.text() == other.text()) << step;
      ASSERT_EQ(drawn(list), drawn(fresh.frame())) << step;
      ASSERT_EQ(field.caretBox(), other.caretBox()) << step;
    }
  }
}

/// The keys of a field as a plain text and its caret take them, stepping over characters as the whole text says.
struct Typed {
  std::u32string text;
  std::size_t caret = text.size();

  void type(std::u32string_view codes) { text.insert(caret, codes), caret += codes.size(); }
  void press(Key key) {
    using enum Key;
    const std::size_t before = characterStartBefore(text, caret), after = characterEndAfter(text, caret);
    if (key == backspace) text.erase(before, caret - before), caret = before;
    if (key == erase) text.erase(caret, after - caret);
    if (key == left) caret = before;
    if (key == right) caret = after;
    if (key == home) caret = 0;
    if (key == end) caret = text.size();
  }
};

/// A field holds its text with a gap where the last key was. Keys at the text's start and end, next to the gap and far
/// from it, over characters of several bytes and joined emoji on either side of it, with the text read between keys
/// or only at the end: each field then holds the text that the keys make of it and draws, caret and all, what a fresh
/// field given that text draws with its caret there.
TEST(AFieldHeldWithAGap, HoldsAndDrawsWhatAFreshFieldOfItsTextDoes) {
  using enum Key;
  auto drawn = [](const DrawList& list) {
    std::vector<std::pair<char32_t, Vec>> found;
    for (const DrawCommand& command : list) {
      if (auto* glyph = std::get_if<DrawGlyph>(&command)) found.emplace_back(glyph->code, glyph->transform(glyph->pen));
      if (auto* quad = std::get_if<DrawQuad>(&command)) found.emplace_back(0, quad->transform(quad->area.corner()));
    }
    return found;
  };
  std::u32string start;
  while (start.size() < 1'500) start += U"大人您的门客已到府邸，请问 words 是否立即召见？ ";
  /// A key, some typed codes, or a number of presses of the key before.
  struct Step {
    Key key = Key::enter;
    std::u32string_view typed;
    int times = 1;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const std::u32string_view family = U"\U0001F468\u200D\U0001F469\u200D\U0001F467", flags = U"\U0001F1E8\U0001F1F3";
  const Case cases[] = {
      {"keys at the start",
       {{home}, {.typed = U"a"}, {.typed = U"门"}, {backspace}, {.typed = U"é"}, {erase}, {erase}}},
      {"keys at the end", {{.typed = U"ab"}, {backspace}, {backspace}, {backspace}, {.typed = U"門"}}},
      {"keys amid the text, then far from the gap",
       {{left, {}, 700},
        {.typed = U"x"},
        {right, {}, 300},
        {.typed = U"y"},
        {left, {}, 900},
        {backspace},
        {erase},
        {home},
        {.typed = U"z"},
        {end},
        {backspace}}},
      {"Backspace and Delete on both sides of the gap",
       {{left, {}, 40}, {.typed = U"abc"}, {left}, {left}, {backspace}, {erase}, {right}, {backspace}, {backspace}}},
      {"characters of several bytes on the gap's edges",
       {{left, {}, 5}, {.typed = U"é\U00020000"}, {left}, {.typed = U"€"}, {right}, {backspace}, {left}, {erase}}},
      {"joined emoji and flags on the gap's edges",
       {{left, {}, 3},
        {.typed = family},
        {.typed = flags},
        {left},
        {.typed = flags},
        {left},
        {left},
        {erase},
        {right},
        {backspace},
        {.typed = U"\u200D\U0001F466"},
        {backspace}}},
      {"a line typed and taken back", {{left, {}, 10}, {.typed = U"one\ntwo"}, {backspace, {}, 4}}},
  };
  const ui::InputFieldOptions shapes[] = {
      {.width = 300, .height = 40, .x = 200, .y = 200},
      {.width = 300, .height = 200, .x = 200, .y = 200, .isMultiText = true},
  };
  for (const ui::InputFieldOptions& options : shapes) {
    for (const bool readsBetweenKeys : {false, true}) {
      for (const auto& [what, steps] : cases) {
        SCOPED_TRACE(std::string(what) + (options.isMultiText ? ", in a paragraph" : ", in a line") +
                     (readsBetweenKeys ? ", read between keys" : ""));
        Stage stage{{400, 400}};
        auto& field = stage.root().insertWithTag("field", cUI::newInputField(options)).as<ui::InputField>();
        field.setText(encodeUtf8(start));
        stage.focusOn(field);
        stage.frame();
        Typed typed{start};
        for (const Step& step : steps) {
          for (int i = 0; i < step.times; ++i) {
            if (!step.typed.empty()) {
              field.type(encodeUtf8(step.typed));
              std::u32string codes(step.typed);
              if (!options.isMultiText) std::erase(codes, U'\n');  // a field of one line takes no line break
              typed.type(codes);
            } else {
              field.press(step.key);
              typed.press(step.key);
            }
          }
          stage.frame();
          if (readsBetweenKeys) {
            ASSERT_EQ(decodeUtf8(field.text()), typed.text);
          }
        }
        const DrawList list = stage.frame();
        ASSERT_EQ(decodeUtf8(field.text()), typed.text);
        ASSERT_GT(drawn(list).size(), 10U);
        Stage fresh{{400, 400}};
        auto& other = fresh.root().insertWithTag("field", cUI::newInputField(options)).as<ui::InputField>();
        other.setText(encodeUtf8(typed.text));
        fresh.focusOn(other);
        Typed back{typed.text};
        while (back.caret > typed.caret) back.press(left), other.press(left);
        ASSERT_EQ(back.caret, typed.caret);
        EXPECT_EQ(drawn(list), drawn(fresh.frame()));
        EXPECT_EQ(field.caretBox(), other.caretBox());
      }
    }
  }
}

TEST_F(AField, BytesThatAreNoUtf8AreEditedAsTheCharacterTheyShowAs) {
  using enum Key;
  struct Case {
    const char* what;
    std::string_view text;
    bool isSetWhileFocused;
    std::vector<Key> keys;
    std::string_view typed, left;
  };
  const Case cases[] = {
      {"a lead byte alone, at the end", "a\xd5", false, {backspace}, "", "a"},
      {"two stray bytes at the start", "\xff\xfexy", false, {home, erase}, "", "\uFFFDxy"},
      {"a sequence cut short, set while the field has the keyboard", "x\xe5\xa4", true, {left}, "y", "x\uFFFDy\uFFFD"},
  };
  for (const auto& [what, text, isSetWhileFocused, keys, typed, left] : cases) {
    SCOPED_TRACE(what);
    if (isSetWhileFocused) focus();
    field.setText(text);
    focus();
    for (Key key : keys) stage.focus()->press(key);
    stage.focus()->type(typed);
    EXPECT_EQ(field.text(), left);
    EXPECT_EQ(frame(), left);
    stage.unfocus();
  }
}

TEST_F(AField, ALongCompositionShowsAsMuchBeforeTheCaretAsFits) {
  field.align = 0.5F;
  field.setText("大人");
  focus();
  constexpr std::u32string_view kComposed = U"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
  stage.focus()->compose(encodeUtf8(kComposed), 0);
  frame();
  std::vector<float> pens;
  for (const DrawCommand& command : list) {
    if (auto* glyph = std::get_if<DrawGlyph>(&command)) pens.push_back(glyph->transform(glyph->pen).x);
  }
  ASSERT_GE(pens.size(), 2U);
  const auto fitting = static_cast<std::size_t>((field.box().width() - 2) / (pens[1] - pens[0]));
  for (std::size_t caretAt : {0, 3, 8, 20, 30}) {
    SCOPED_TRACE(caretAt);
    stage.focus()->compose(encodeUtf8(kComposed), caretAt);
    frame();
    ASSERT_TRUE(caret());
    EXPECT_GE(caret()->x, field.x + field.box().left);
    EXPECT_LE(caret()->x + 2, field.x + field.box().right + 0.01F);
    EXPECT_EQ(charactersBefore(caret()->x) - charactersBefore(field.x + field.box().left),
              std::min(2 + caretAt, fitting));
  }
}

/// In a field of many lines that has the keyboard, a tap puts the caret on the line under the finger, or the nearest,
/// between the two characters nearest it there.
TEST_F(AField, ATapPutsTheCaretOnTheLineNearestTheFinger) {
  field.isMultiText = true;
  field.setHeight(120);
  field.setText("abc\ndef\nghi");
  focus();
  const Box box = field.box();
  const float lineHeight = stage.focus()->caretBox().height();
  const struct {
    const char* what;
    Vec at;
    const char* typed;
    std::string_view text;
  } taps[] = {
      {"left of the second line", {box.left + 1, box.top + 1.5F * lineHeight}, "X", "abc\nXdef\nghi"},
      {"right of the first line", {box.right - 1, box.top + 0.5F * lineHeight}, "Y", "abcY\nXdef\nghi"},
      {"far below the last line", {box.right - 1, box.bottom - 1}, "Z", "abcY\nXdef\nghiZ"},
  };
  for (const auto& [what, at, typed, text] : taps) {
    SCOPED_TRACE(what);
    stage.touch(Touch::began, Vec{field.x, field.y} + at);
    stage.touch(Touch::ended, Vec{field.x, field.y} + at);
    stage.focus()->type(typed);
    EXPECT_EQ(field.text(), text);
  }
}

}  // namespace
