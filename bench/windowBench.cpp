// What the backend costs a game's loop: a step of the window while nothing changes, and when its hook changes a text,
// which the same step draws, with Mesa's software driver run as `fabs render` runs it, beside what fabs does of that
// step, and while a list scrolls; how often a window draws while a kind of the game's own moves; what a window costs a
// game that opens many in turn, on SDL's offscreen driver, so it needs no display; and laying out long texts in its
// font with its line breaker, which should grow with their length alone, whatever the characters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/canvas.hpp"
#include "display/characters.hpp"
#include "display/lineBreaks.hpp"
#include "display/stage.hpp"
#include "display/textLayout.hpp"
#include "display/utf8.hpp"
#include "sdl/assets.hpp"
#include "sdl/window.hpp"
#include "ui/elements.hpp"
#include "ui/inputField.hpp"

namespace {

// On SDL's offscreen driver, unless SDL_VIDEODRIVER names another, as x11 under Xvfb, where presenting a frame waits
// for the display's refresh.
[[maybe_unused]] const int kOffscreen = setenv("SDL_VIDEODRIVER", "offscreen", 0);
// Mesa's software driver rasterises on the thread that draws, as `fabs render` runs it, unless the environment says
// otherwise; by default it starts a thread for each processor, and a step would take what the machine's count of them
// gives.
[[maybe_unused]] const int kDriverOnTheDrawingThread = setenv("LP_NUM_THREADS", "0", 0);

constexpr std::string_view kModule = "assets.fabs.active.slotsMasterView.slotsMasterFabs";

/// A rank popup of 100,000 players on a phone's screen, in a window.
struct RankPopup {
  RankPopup() {
    ui::Prefab popup = catalog::create(kModule, "createPlayerRank");
    popup.at(375, 667);
    popup.field<ui::Text>("_txtTopRank").setText("排名");
    auto makeRow = [](std::size_t /*index*/) { return catalog::create(kModule, "createPlayerItem"); };
    auto fillRow = [](ui::PrefabRoot& row, std::size_t index) {
      row.field<ui::Text>("_txtIndex").setText(std::to_string(index + 1));
    };
    popup.field<ui::List>("_tableView").setRows({100'000, makeRow, fillRow});
    ranking = &std::move(popup).insertInto(stage.root(), "ranking");
  }

  sdl::Assets assets;
  display::Stage stage{{750, 1334}};
  ui::PrefabRoot* ranking;
  sdl::Window window{stage};
};

void StillStep(benchmark::State& state) {
  RankPopup popup;
  popup.window.step();
  for ([[maybe_unused]] auto iteration : state) popup.window.step();
  state.counters["frames"] = static_cast<double>(popup.window.framesDrawn());
}
BENCHMARK(StillStep)->Unit(benchmark::kMillisecond);

void StepWithATextChangedByTheHook(benchmark::State& state) {
  RankPopup popup;
  auto& rank = popup.ranking->field<ui::Text>("_txtTopRank");
  int count = 0;
  popup.window.onFrame = [&](float) { rank.setText(std::to_string(++count)); };
  for ([[maybe_unused]] auto iteration : state) popup.window.step();
  state.counters["frames"] = static_cast<double>(popup.window.framesDrawn());
}
BENCHMARK(StepWithATextChangedByTheHook)->Unit(benchmark::kMillisecond);

/// A step while the popup's list of players scrolls by a hundredth of the argument's units a frame: 7.25, as a slow
/// drag or the end of a fling moves it, and 60, as a fling does. Rows come into the view, others leave it, and the
/// window draws the frame.
void StepScrollingTheList(benchmark::State& state) {
  RankPopup popup;
  auto& players = popup.ranking->field<ui::List>("_tableView");
  popup.window.step();
  const double step = static_cast<double>(state.range()) / 100;
  double offset = 0;
  for ([[maybe_unused]] auto iteration : state) {
    offset = std::fmod(offset + step, 50'000);
    players.scrollTo(display::kY, offset);
    popup.window.step();
  }
  state.counters["frames"] = static_cast<double>(popup.window.framesDrawn());
}
BENCHMARK(StepScrollingTheList)->Arg(725)->Arg(6000)->Unit(benchmark::kMillisecond);

/// A kind of the game's own whose `update` turns it a little each frame.
class Spinner : public display::Object {
 public:
  static constexpr std::string_view kKind = "spinner";
  std::string_view kind() const override { return kKind; }
  void update(float seconds) override { rotation = std::fmod(rotation + 360 * seconds, 360.0F); }

 protected:
  display::Vec naturalSize() const override { return {40, 40}; }
  void draw(const display::Canvas& canvas) const override { canvas.fill(box(), {255, 200, 0}); }
};

/// How many frames a second a window draws, with no `onFrame`, while such a kind shows: the game's loop of the
/// guides, sleeping for as long as `untilNextFrame()` says, for a second.
void FramesASecondWithAKindThatMovesEachFrame(benchmark::State& state) {
  RankPopup popup;
  display::Object& spinner = popup.stage.root().insertWithTag("spinner", display::makeOwned<Spinner>());
  spinner.x = 375, spinner.y = 200;
  popup.window.step();
  for ([[maybe_unused]] auto iteration : state) {
    const auto drawn = popup.window.framesDrawn();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < end) {
      popup.window.step();
      SDL_WaitEventTimeout(nullptr, popup.window.untilNextFrame());
    }
    state.counters["frames a second"] = static_cast<double>(popup.window.framesDrawn() - drawn);
  }
}
BENCHMARK(FramesASecondWithAKindThatMovesEachFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

/// What fabs does of that step: the text changed and the frame's draw list made, which the step hands to the driver.
void DrawListOfAStepWithATextChanged(benchmark::State& state) {
  RankPopup popup;
  auto& rank = popup.ranking->field<ui::Text>("_txtTopRank");
  popup.window.step();
  int count = 0;
  for ([[maybe_unused]] auto iteration : state) {
    rank.setText(std::to_string(++count));
    benchmark::DoNotOptimize(popup.stage.frame(1 / 60.0F).data());
  }
}
BENCHMARK(DrawListOfAStepWithATextChanged)->Unit(benchmark::kMillisecond);

constexpr std::size_t kMegabyte = 1 << 20;

/// `piece` again and again, to `bytes` of UTF-8.
std::u32string repeated(std::u32string_view piece, std::size_t bytes) {
  const std::size_t times = bytes / display::encodeUtf8(piece).size() + 1;
  std::u32string text;
  text.reserve(times * piece.size());
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

/// One run of `emoji` joined into one character: a chat line that a player may send.
std::u32string joinedRun(std::size_t emoji) {
  std::u32string run = U"\U0001F468";
  for (std::size_t i = 1; i < emoji; ++i) run += U"\u200D\U0001F469";
  return run;
}

/// Laid out at 24 in the default font, wrapped at 700.
void layOut(benchmark::State& state, const std::u32string& text) {
  sdl::Assets assets;
  const display::TextStyle style{&assets.font(""), 24, 700};
  for ([[maybe_unused]] auto iteration : state) {
    display::TextLayout layout({text}, style);
    benchmark::DoNotOptimize(layout.size());
  }
  state.counters["characters"] = static_cast<double>(text.size());
  state.counters["bytes"] = static_cast<double>(display::encodeUtf8(text).size());
}

void LayOutAJoinedRun(benchmark::State& state) { layOut(state, joinedRun(static_cast<std::size_t>(state.range()))); }
// 150,000 joined emoji are a megabyte.
BENCHMARK(LayOutAJoinedRun)->Arg(1'000)->Arg(4'000)->Arg(150'000)->Unit(benchmark::kMillisecond);

void LayOutAMegabyteOfChinese(benchmark::State& state) {
  layOut(state, repeated(U"大人，您的门客已到府邸。请问是否立即召见？（每日限3次）「活动」将于今日开启！", kMegabyte));
}
BENCHMARK(LayOutAMegabyteOfChinese)->Unit(benchmark::kMillisecond);

void LayOutAMegabyteOfEnglish(benchmark::State& state) {
  layOut(state, repeated(U"Your guests have arrived at the mansion. Receive them now? (3 times a day) ", kMegabyte));
}
BENCHMARK(LayOutAMegabyteOfEnglish)->Unit(benchmark::kMillisecond);

/// Letters with their vowel signs, viramas and tone marks, and Latin with stacked accents.
void LayOutAMegabyteOfMarks(benchmark::State& state) {
  layOut(state, repeated(U"नमस्ते हिंदी दुनिया ภาษาไทย น้ำ ที่นี่ ស្វាគមន៍ e\u0301\u0323o\u0308\u0304 ", kMegabyte));
}
BENCHMARK(LayOutAMegabyteOfMarks)->Unit(benchmark::kMillisecond);

/// Where lines may end in a million ideographs: the backend's breaker, and the part of it that keeps characters whole.
void BreakAMillionIdeographs(benchmark::State& state) {
  const sdl::Assets assets;
  const std::u32string text = repeated(U"大人您的门客已到府邸请问是否立即召见", 3'000'000);
  std::vector<char> mayBreak(text.size());
  for ([[maybe_unused]] auto iteration : state) {
    assets.findLineBreaks(text, mayBreak);
    benchmark::DoNotOptimize(mayBreak.data());
  }
}
BENCHMARK(BreakAMillionIdeographs)->Unit(benchmark::kMillisecond);

/// Keeps the characters of `text` whole where lines may end, and gives the time that a code point takes.
void keepWhole(benchmark::State& state, const std::u32string& text) {
  std::vector<char> mayBreak(text.size(), 1);
  for ([[maybe_unused]] auto iteration : state) {
    display::keepCharactersWhole(text, mayBreak);
    benchmark::DoNotOptimize(mayBreak.data());
  }
  state.counters["per code point"] = benchmark::Counter(
      static_cast<double>(text.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void KeepAMillionIdeographsWhole(benchmark::State& state) {
  keepWhole(state, repeated(U"大人您的门客已到府邸请问是否立即召见", 3'000'000));
}
BENCHMARK(KeepAMillionIdeographsWhole)->Unit(benchmark::kMillisecond);

/// A million code points of a script that has no marks of its own, words and blanks, as the ideographs above.
void KeepAMillionLettersWhole(benchmark::State& state, std::u32string_view words) {
  std::u32string text = repeated(words, 4'000'000);
  text.resize(1'000'000);
  keepWhole(state, text);
}
BENCHMARK_CAPTURE(KeepAMillionLettersWhole, Cyrillic, U"Ваши гости прибыли в особняк. Принять их сейчас? ")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeepAMillionLettersWhole, Greek, U"Οι καλεσμένοι σας έφτασαν στην έπαυλη. Να τους δεχτείτε; ")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeepAMillionLettersWhole, Armenian, U"Ձեր հյուրերը ժամանել են առանձնատուն։ Ընդունե՞լ նրանց։ ")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeepAMillionLettersWhole, Georgian, U"თქვენი სტუმრები მოვიდნენ სასახლეში. მიიღებთ მათ? ")
    ->Unit(benchmark::kMillisecond);

/// A million code points of Latin, and of scripts whose letters take vowel signs, viramas and tone marks: finding a
/// code point's kind should cost about the same in each.
BENCHMARK_CAPTURE(KeepAMillionLettersWhole, Latin, U"Your guests have arrived at the mansion. Receive them now? ")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeepAMillionLettersWhole, Devanagari, U"आपके अतिथि हवेली पहुँच गए हैं। क्या आप उनसे अभी मिलेंगे? ")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeepAMillionLettersWhole, Thai, U"แขกของท่านมาถึงคฤหาสน์แล้ว จะรับพวกเขาตอนนี้ไหม ")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeepAMillionLettersWhole, Khmer, U"ភ្ញៀវរបស់អ្នកបានមកដល់វិមានហើយ។ ទទួលពួកគេឥឡូវនេះទេ? ")
    ->Unit(benchmark::kMillisecond);
/// A chat line of emoji: skin tones, a heart in colour, a family joined, flags of two letters and of England.
BENCHMARK_CAPTURE(KeepAMillionLettersWhole, Emoji,
                  U"👍🏽 🎉🎉 ❤️ 👨\u200D👩\u200D👧 🇨🇳🇯🇵 "
                  U"🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F 🏰😀! ")
    ->Unit(benchmark::kMillisecond);

/// Stepping back over every flag of a run, each step finding where the last flag begins: afresh each step (`/0`), which
/// counts the run before it, and keeping the run counted from step to step (`/1`), as the field does, whose time should
/// grow with the run's length alone.
void StepBackOverFlags(benchmark::State& state) {
  std::u32string flags;
  for (std::int64_t i = 0; i < state.range(0); ++i) flags += U"\U0001F1E8\U0001F1F3";
  const bool keepsTheRun = state.range(1) != 0;
  for ([[maybe_unused]] auto iteration : state) {
    std::size_t steps = 0;
    display::RegionalRun run;
    for (std::size_t end = flags.size(); end > 0;) {
      end = keepsTheRun ? display::characterStartBefore(flags, end, run) : display::characterStartBefore(flags, end);
      ++steps;
    }
    benchmark::DoNotOptimize(steps);
  }
  state.counters["regional letters"] = static_cast<double>(flags.size());
}
BENCHMARK(StepBackOverFlags)->ArgsProduct({{2'000, 8'000}, {0, 1}})->Unit(benchmark::kMillisecond);

/// A field of one line, 700 wide, on a stage, holding `text`.
struct FieldOnAStage {
  explicit FieldOnAStage(const std::u32string& text)
      : field(stage.root()
                  .insertWithTag("field", cUI::newInputField({.width = 700, .height = 60, .x = 375, .y = 667}))
                  .as<ui::InputField>()) {
    field.setText(display::encodeUtf8(text));
    stage.frame();
  }

  sdl::Assets assets;
  display::Stage stage{{750, 1334}};
  ui::InputField& field;
};

/// Left held down from the end of a field that holds a run of flags, over every flag to its start, as a player looks
/// for a place in a long name, and Backspace held down from its end until the field is empty. Each should grow with
/// the run's length alone.
void StepBackOverFlagsInAField(benchmark::State& state) {
  std::u32string flags;
  for (std::int64_t i = 0; i < state.range(0); ++i) flags += U"\U0001F1E8\U0001F1F3";
  FieldOnAStage shown(flags);
  const bool erases = state.range(1) != 0;
  for ([[maybe_unused]] auto iteration : state) {
    if (erases) {
      state.PauseTiming();
      shown.field.setText(display::encodeUtf8(flags));
      state.ResumeTiming();
    }
    shown.stage.focusOn(shown.field);
    for (std::int64_t i = 0; i < state.range(0); ++i) {
      shown.field.press(erases ? display::Key::backspace : display::Key::left);
    }
    benchmark::DoNotOptimize(shown.field.text().data());
    shown.stage.unfocus();
  }
  state.counters["regional letters"] = static_cast<double>(flags.size());
}
BENCHMARK(StepBackOverFlagsInAField)->ArgsProduct({{2'000, 8'000}, {0, 1}})->Unit(benchmark::kMillisecond);

/// Giving a field of one line that holds a long Chinese text the keyboard, and taking it back.
void GiveAndTakeTheKeyboard(benchmark::State& state) {
  FieldOnAStage shown(repeated(U"大人您的门客已到府邸请问是否立即召见", static_cast<std::size_t>(state.range())));
  for ([[maybe_unused]] auto iteration : state) {
    shown.stage.focusOn(shown.field);
    shown.stage.unfocus();
  }
}
BENCHMARK(GiveAndTakeTheKeyboard)->Arg(4'000)->Arg(16'000)->Arg(64'000)->Unit(benchmark::kMicrosecond);

/// A key typed at the end of a field of one line that holds a long Chinese text, and one taken back, each with its
/// frame.
void AKeyAndItsFrameInALongField(benchmark::State& state) {
  FieldOnAStage shown(repeated(U"大人您的门客已到府邸请问是否立即召见", static_cast<std::size_t>(state.range())));
  shown.stage.focusOn(shown.field);
  shown.stage.frame();
  for ([[maybe_unused]] auto iteration : state) {
    shown.field.type("a");
    benchmark::DoNotOptimize(shown.stage.frame().data());
    shown.field.press(display::Key::backspace);
    benchmark::DoNotOptimize(shown.stage.frame().data());
  }
}
BENCHMARK(AKeyAndItsFrameInALongField)->Arg(4'000)->Arg(16'000)->Arg(64'000)->Unit(benchmark::kMicrosecond);

/// The same at the start of the field, where every character after the key moves.
void AKeyAndItsFrameAtTheStartOfALongField(benchmark::State& state) {
  FieldOnAStage shown(repeated(U"大人您的门客已到府邸请问是否立即召见", static_cast<std::size_t>(state.range())));
  shown.stage.focusOn(shown.field);
  shown.field.press(display::Key::home);
  shown.stage.frame();
  for ([[maybe_unused]] auto iteration : state) {
    shown.field.type("a");
    benchmark::DoNotOptimize(shown.stage.frame().data());
    shown.field.press(display::Key::backspace);
    benchmark::DoNotOptimize(shown.stage.frame().data());
  }
}
BENCHMARK(AKeyAndItsFrameAtTheStartOfALongField)->Arg(4'000)->Arg(16'000)->Arg(64'000)->Unit(benchmark::kMicrosecond);

/// The same in the middle of the field, with as many characters after the key as before it.
void AKeyAndItsFrameInTheMiddleOfALongField(benchmark::State& state) {
  const std::u32string text =
      repeated(U"大人您的门客已到府邸请问是否立即召见", static_cast<std::size_t>(state.range()));
  FieldOnAStage shown(text);
  shown.stage.focusOn(shown.field);
  for (std::size_t i = 0; i < text.size() / 2; ++i) shown.field.press(display::Key::left);
  shown.stage.frame();
  for ([[maybe_unused]] auto iteration : state) {
    shown.field.type("a");
    benchmark::DoNotOptimize(shown.stage.frame().data());
    shown.field.press(display::Key::backspace);
    benchmark::DoNotOptimize(shown.stage.frame().data());
  }
}
BENCHMARK(AKeyAndItsFrameInTheMiddleOfALongField)->Arg(4'000)->Arg(16'000)->Arg(64'000)->Unit(benchmark::kMicrosecond);

/// A key typed and one taken back, each with its frame, in the middle of a field of many lines that holds one long
/// paragraph of Chinese, wrapped at its width, with no hard break in it.
void AKeyAndItsFrameInALongParagraph(benchmark::State& state) {
  const sdl::Assets assets;
  display::Stage stage({750, 1334});
  auto& field =
      stage.root()
          .insertWithTag("field",
                         cUI::newInputField({.width = 700, .height = 400, .x = 375, .y = 667, .isMultiText = true}))
          .as<ui::InputField>();
  const std::u32string text = repeated(U"大人，您的门客已到府邸。请问是否立即召见？（每日限3次）「活动」将于今日开启！",
                                       static_cast<std::size_t>(state.range()));
  field.setText(display::encodeUtf8(text));
  stage.focusOn(field);
  for (std::size_t i = 0; i < text.size() / 2; ++i) field.press(display::Key::left);
  stage.frame();
  for ([[maybe_unused]] auto iteration : state) {
    field.type("a");
    benchmark::DoNotOptimize(stage.frame().data());
    field.press(display::Key::backspace);
    benchmark::DoNotOptimize(stage.frame().data());
  }
}
BENCHMARK(AKeyAndItsFrameInALongParagraph)->Arg(4'000)->Arg(16'000)->Arg(64'000)->Unit(benchmark::kMicrosecond);

/// A key typed and taken back in a field of many lines that holds one run of joined emoji, with the frame after each.
void AKeyInAFieldOfJoinedEmoji(benchmark::State& state) {
  const sdl::Assets assets;
  display::Stage stage({750, 1334});
  auto& field =
      stage.root()
          .insertWithTag("field",
                         cUI::newInputField({.width = 700, .height = 400, .x = 375, .y = 667, .isMultiText = true}))
          .as<ui::InputField>();
  field.setText(display::encodeUtf8(joinedRun(static_cast<std::size_t>(state.range()))));
  stage.focusOn(field);
  stage.frame();
  for ([[maybe_unused]] auto iteration : state) {
    field.type("a");
    benchmark::DoNotOptimize(stage.frame().data());
    field.press(display::Key::backspace);
    benchmark::DoNotOptimize(stage.frame().data());
  }
}
BENCHMARK(AKeyInAFieldOfJoinedEmoji)->Arg(1'000)->Arg(4'000)->Unit(benchmark::kMillisecond);

/// Backspace and a flag typed again at the end of a field of many lines that holds a run of flags, with the frame
/// after each.
void AKeyInAFieldOfFlags(benchmark::State& state) {
  const sdl::Assets assets;
  display::Stage stage({750, 1334});
  auto& field =
      stage.root()
          .insertWithTag("field",
                         cUI::newInputField({.width = 700, .height = 400, .x = 375, .y = 667, .isMultiText = true}))
          .as<ui::InputField>();
  std::u32string flags;
  for (std::int64_t i = 0; i < state.range(); ++i) flags += U"\U0001F1E8\U0001F1F3";
  field.setText(display::encodeUtf8(flags));
  stage.focusOn(field);
  stage.frame();
  for ([[maybe_unused]] auto iteration : state) {
    field.press(display::Key::backspace);
    benchmark::DoNotOptimize(stage.frame().data());
    field.type("\U0001F1E8\U0001F1F3");
    benchmark::DoNotOptimize(stage.frame().data());
  }
}
BENCHMARK(AKeyInAFieldOfFlags)->Arg(2'000)->Arg(8'000)->Unit(benchmark::kMillisecond);

/// A key typed and taken back in a field of one line that holds a long Chinese text, with the caret at its end, and no
/// frame: what a key costs the field itself.
void AKeyInALongField(benchmark::State& state) {
  const sdl::Assets assets;
  display::Stage stage({750, 1334});
  auto& field = stage.root()
                    .insertWithTag("field", cUI::newInputField({.width = 700, .height = 60, .x = 375, .y = 667}))
                    .as<ui::InputField>();
  field.setText(
      display::encodeUtf8(repeated(U"大人您的门客已到府邸请问是否立即召见", static_cast<std::size_t>(state.range()))));
  stage.focusOn(field);
  stage.frame();
  for ([[maybe_unused]] auto iteration : state) {
    field.type("a");
    field.press(display::Key::left);
    field.press(display::Key::right);
    field.press(display::Key::backspace);
    benchmark::DoNotOptimize(field.text().data());
  }
}
BENCHMARK(AKeyInALongField)->Arg(4'000)->Arg(16'000)->Arg(64'000)->Unit(benchmark::kMicrosecond);

/// A game that opens windows one after another, 1,500 in turn, each drawing a screen of the catalog and closing.
void WindowsInTurn(benchmark::State& state) {
  sdl::Assets assets;
  std::size_t next = 0;
  for ([[maybe_unused]] auto iteration : state) {
    display::Stage stage({750, 1334});
    const catalog::Entry& entry = catalog::all()[next++ * 7 % catalog::all().size()];
    catalog::create(entry.module, entry.factory).insertInto(stage.root(), "screen");
    sdl::Window window(stage);
    if (!window.step() || window.framesDrawn() != 1) state.SkipWithError("a window in turn didn't draw");
  }
}
BENCHMARK(WindowsInTurn)->Iterations(1500)->Unit(benchmark::kMillisecond);

}  // namespace
