// What a frame's draw list costs. The bounds: 1 ms for 1,000 elements; for a million rows, 1.2 times a hundred; no
// allocation while nothing changes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/catalog.hpp"
#include "countElements.hpp"
#include "display/characters.hpp"
#include "display/elementMemory.hpp"
#include "display/hitTest.hpp"
#include "display/log.hpp"
#include "display/placesFound.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "display/textLayout.hpp"
#include "display/utf8.hpp"
#include "ui/elements.hpp"
#include "ui/label.hpp"
#include "ui/placement.hpp"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#define CALLGRIND_TOGGLE_COLLECT
#endif

static std::size_t allocations = 0, bytesInUse = 0;

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) {
    bytesInUse += malloc_usable_size(memory);
    return memory;
  }
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  if (memory) bytesInUse -= malloc_usable_size(memory);
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept { operator delete(memory); }

namespace {

ui::Prefab makeRow(std::size_t /*index*/) {
  ui::Prefab row;
  row.insertWithTag("plate", cUI::newImage("plate.png")).sized(600, 80);
  row.insertWithTag("name", cUI::newStrokeText());
  row.insertWithTag("score", cUI::newText());
  return row;
}

void FrameOf1000Elements(benchmark::State& state) {
  display::Stage stage({750, 1334});
  for (int i = 0; i < 250; ++i) makeRow(i).insertInto(stage.root(), "row").y = 5 * i;
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(stage.frame().data());
}
BENCHMARK(FrameOf1000Elements);

void FrameOfTheLargestScreen(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  const catalog::Entry& largest = *std::ranges::max_element(
      catalog::all(), {}, [](const catalog::Entry& entry) { return countElements(entry.create().root()); });
  display::setLogSink(previous);
  display::Stage stage({750, 1334});
  state.counters["elements"] = countElements(largest.create().insertInto(stage.root(), "screen"));
  state.SetLabel(std::string(largest.module) + " " + std::string(largest.factory));
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(stage.frame().data());
}
BENCHMARK(FrameOfTheLargestScreen);

void FrameOfTheWholeCatalog(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  display::Stage stage({750, 1334});
  for (const catalog::Entry& entry : catalog::all()) entry.create().insertInto(stage.root(), entry.factory);
  display::setLogSink(previous);
  stage.frame();
  std::size_t allocated = 0;
  for ([[maybe_unused]] auto iteration : state) {
    std::size_t before = allocations;
    benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
    allocated += allocations - before;
  }
  state.counters["allocations"] = allocated;
}
BENCHMARK(FrameOfTheWholeCatalog);

void FrameOfAScrollingList(benchmark::State& state) {
  display::Stage stage({750, 1334});
  auto& list =
      stage.root()
          .insertWithTag("list", cUI::newCusList({.width = 750, .height = 1334, .x = 375, .y = 667, .virtual_ = true}))
          .as<ui::CusList>();
  list.setRows({static_cast<std::size_t>(state.range()), makeRow, [](ui::PrefabRoot&, std::size_t) {}});
  int frame = 0;
  for ([[maybe_unused]] auto iteration : state) {
    list.scrollTo(display::kY, list.scrollRange(display::kY) / 2 + ++frame % 200 * 15);
    benchmark::DoNotOptimize(stage.frame().data());
  }
  state.counters["rows alive"] = list.children().size();
}
BENCHMARK(FrameOfAScrollingList)->Arg(100)->Arg(1'000'000);

/// 500 texts of a few words, as a screen of rows shows them: a frame while none changes, and one after each has
/// changed. A text's frame should cost as what it draws, whatever keeps its layout sound.
struct FiveHundredTexts {
  FiveHundredTexts() {
    for (int i = 0; i < 500; ++i) {
      texts.push_back(&stage.root()
                           .insertWithTag("text", cUI::newText({.text = "Rank " + std::to_string(i), .size = 20}))
                           .as<ui::Text>());
      const int column = i % 5, row = i / 5;
      texts.back()->x = 20 + 150 * column;
      texts.back()->y = 10 + 13 * row;
    }
    stage.frame();
  }

  display::Stage stage{{750, 1334}};
  std::vector<ui::Text*> texts;
};

void FrameOf500Texts(benchmark::State& state) {
  FiveHundredTexts screen;
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(screen.stage.frame(1 / 60.0F).data());
}
BENCHMARK(FrameOf500Texts)->Unit(benchmark::kMicrosecond);

void FrameOf500ChangedTexts(benchmark::State& state) {
  FiveHundredTexts screen;
  int round = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const std::string score = std::to_string(++round % 1000);
    for (ui::Text* text : screen.texts) text->setText(score);
    benchmark::DoNotOptimize(screen.stage.frame(1 / 60.0F).data());
  }
}
BENCHMARK(FrameOf500ChangedTexts)->Unit(benchmark::kMicrosecond);

/// The time left as a countdown writes it each frame, a second a frame: "倒计时：09:57", in a buffer of its own, as a
/// game formats it.
class Countdown {
 public:
  std::string_view at(int frame) {
    const int left = 3599 - frame % 3600;
    char* digits = text_ + kDigitsAt;
    digits[0] = static_cast<char>('0' + left / 600);
    digits[1] = static_cast<char>('0' + left / 60 % 10);
    digits[3] = static_cast<char>('0' + left % 60 / 10);
    digits[4] = static_cast<char>('0' + left % 10);
    return text_;
  }

 private:
  static constexpr std::size_t kDigitsAt = sizeof "倒计时：" - 1;
  char text_[sizeof "倒计时：09:57"] = "倒计时：09:57";
};

/// The building-map search of 120 elements on a stage of its own, its map scrolled sideways to `offset`, and the first
/// text that shows, from the front, which a frame may write as a countdown does.
struct SearchMap {
  explicit SearchMap(double offset) {
    display::LogSink previous = display::setLogSink([](std::string_view) {});
    ui::PrefabRoot& screen = catalog::entry("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView")
                                 .create()
                                 .insertInto(stage.root(), "screen");
    display::setLogSink(previous);
    view = &screen.field<display::ScrollView>("_cusScrollView");
    auto findText = [&](auto& self, display::Object& object) -> void {
      if (!object.isPresent()) return;
      if (auto* label = dynamic_cast<ui::Label*>(&object); label && !counted) counted = label;
      if (display::Group* group = object.asGroup()) {
        for (const display::Owned& child : group->children()) self(self, *child);
      }
    };
    findText(findText, stage.root());
    stage.frame();
    if (offset != 0) view->scrollTo(display::kX, offset);
    stage.frame();
  }

  display::Stage stage{{750, 1334}};
  display::ScrollView* view = nullptr;
  ui::Label* counted = nullptr;
};

/// A rank list of 1,000 rows of the sect battle's damage, in the view that holds them, each row filled as its
/// controller fills it: the module's own list, which makes only the rows in view (`virtual_`), or, when `isVirtual` is
/// false, one that holds all 1,000.
struct RankList {
  /// With `kinds`, its source tells that many kinds of row apart by index, as one of several factories does.
  explicit RankList(bool isVirtual, std::size_t kinds = 0) {
    display::LogSink previous = display::setLogSink([](std::string_view) {});
    constexpr std::string_view kModule = "active.sectBattleView.sectBattleFabs";
    auto make = [kModule](std::size_t) { return catalog::entry(kModule, "createDemageItem").create(); };
    auto fill = [](ui::PrefabRoot& row, std::size_t index) {
      row.field<ui::Text>("_txt1").setText(std::to_string(index + 1));
      row.field<ui::Text>("_txt2").setText("Player " + std::to_string(1000 + index * 7919 % 9000));
      row.field<ui::Text>("_txt3").setText(std::to_string(1 + index * 7 % 40));
      row.field<ui::Text>("_txt4").setText(std::to_string(3 * (1000 - index)));
    };
    if (isVirtual) {
      ui::PrefabRoot& view = catalog::entry(kModule, "createDamageView").create().insertInto(stage.root(), "damage");
      view.x = 375, view.y = 400;
      std::function<std::size_t(std::size_t)> kindOf;
      if (kinds > 0) kindOf = [kinds](std::size_t index) { return index % kinds; };
      view.field<ui::List>("_cusListView").setRows({1000, make, fill, kindOf});
    } else {
      stage.root()
          .insertWithTag("list", cUI::newCusList({.width = 750, .height = 1334, .x = 375, .y = 667}))
          .as<ui::CusList>()
          .setRows({1000, make, fill});
    }
    display::setLogSink(previous);
    for (int i = 0; i < 3; ++i) stage.frame(1 / 60.0F);
  }

  display::Stage stage{{750, 1334}};
};

/// A building's details, as the sect battle shows them: its role list of 12 cells, the rank list of 1,000 rows in its
/// content panel, both at rest, and the countdown of its truce, written each second beside them.
struct BuildDetail {
  BuildDetail() {
    display::LogSink previous = display::setLogSink([](std::string_view) {});
    constexpr std::string_view kModule = "active.sectBattleView.sectBattleFabs";
    ui::PrefabRoot& detail = ui::insertPlaced(stage.root(), {kModule, "createBuildDetail"}, stage.size());
    detail.field<ui::List>("_cusListRole").setRows({12, [kModule](std::size_t) {
                                                      return catalog::entry(kModule, "createRoleItem").create();
                                                    }});
    ui::PrefabRoot& damage =
        ui::insertPlaced(detail.field<display::Group>("_gContent"), {kModule, "createDamageView"}, stage.size());
    damage.field<ui::List>("_cusListView")
        .setRows({1000, [kModule](std::size_t) { return catalog::entry(kModule, "createDemageItem").create(); },
                  [](ui::PrefabRoot& row, std::size_t index) {
                    row.field<ui::Text>("_txt1").setText(std::to_string(index + 1));
                    row.field<ui::Text>("_txt4").setText(std::to_string(3 * (1000 - index)));
                  }});
    display::setLogSink(previous);
    for (int i = 0; i < 3; ++i) stage.frame(1 / 60.0F);
    counted = &detail.field<ui::Text>("_txtAvoidTime");
  }

  display::Stage stage{{750, 1334}};
  ui::Label* counted = nullptr;
};

/// A panel of the sect battle's damage rows, as a rank popup holds them: a list of `rows` rows of the screen's width,
/// virtual or holding them all, at rest, and in the same group the countdown to the round's end above it, written each
/// second.
struct ListInItsGroup {
  ListInItsGroup(std::size_t rows, bool isVirtual) {
    display::LogSink previous = display::setLogSink([](std::string_view) {});
    constexpr std::string_view kModule = "active.sectBattleView.sectBattleFabs";
    auto& panel = stage.root().insertWithTag("panel", cUI::newGroup()).as<display::Group>();
    panel.x = 375, panel.y = 667;
    counted = &panel.insertWithTag("countdown", cUI::newText({.text = "倒计时：09:59"})).as<ui::Label>();
    counted->y = -600;
    list = &panel.insertWithTag("list", cUI::newCusList({.width = 750, .height = 1100, .y = 60, .virtual_ = isVirtual}))
                .as<ui::CusList>();
    list->setRows({rows, [kModule](std::size_t) { return catalog::entry(kModule, "createDemageItem").create(); },
                   [](ui::PrefabRoot& row, std::size_t index) {
                     row.field<ui::Text>("_txt1").setText(std::to_string(index + 1));
                     row.field<ui::Text>("_txt4").setText(std::to_string(3 * (1000 - index)));
                   }});
    display::setLogSink(previous);
    for (int i = 0; i < 3; ++i) stage.frame(1 / 60.0F);
  }

  display::Stage stage{{750, 1334}};
  ui::CusList* list = nullptr;
  ui::Label* counted = nullptr;
};

/// The rank list, virtual, scrolled on by 15 px a frame, to and fro over 15,000 units, as a finger drags it: the offset
/// of frame `i`.
double rankListOffsetAt(int i) { return 15.0 * std::abs(i % 2'000 - 1'000) + 20; }

ui::List& rankListOf(RankList& rows) {
  return rows.stage.root().child<ui::PrefabRoot>("damage").field<ui::List>("_cusListView");
}

/// The names of the twenty buildings of the search map scrolled to its middle, some in the view and some out of it,
/// each of which a frame may write as a countdown does: the first `count` of them written in one frame, each with a
/// countdown of its own, a second apart.
struct ManyTexts {
  static constexpr std::size_t kMost = 20;
  explicit ManyTexts(int /*unused*/) {
    map.view->scrollTo(display::kX, map.view->scrollRange(display::kX) / 2);
    map.stage.frame();
    auto& buildings = map.view->child<display::Group>("Group_6").child<display::Group>("_gBuild");
    for (std::size_t each = 1; each <= kMost; ++each) {
      texts.push_back(&buildings.child<display::Group>("g" + std::to_string(each)).child<ui::Label>("txtName"));
    }
  }

  void writeAndDraw(std::size_t count, int frame) {
    for (std::size_t each = 0; each < count; ++each)
      texts[each]->setText(countdowns[each].at(frame + 7 * static_cast<int>(each)));
    benchmark::DoNotOptimize(map.stage.frame(1 / 60.0F).data());
  }

  SearchMap map{0};
  std::vector<ui::Label*> texts;
  Countdown countdowns[kMost];
};

/// Two names of the map written in each frame, as a screen of two timers writes them, the first a glyph shorter in
/// every other frame, as a countdown that goes from "10:00" to "9:59" and back as another starts: each such frame
/// draws another count of commands at an end that the frame before kept, refuses the ends and walks down to what
/// changed instead.
struct TwoTextsOfAnotherLength {
  void writeAndDraw(int frame) {
    const std::string_view text = countdowns[0].at(frame);
    constexpr std::size_t kMinutesAt = sizeof "倒计时：" - 1;
    shorter.assign(text.substr(0, kMinutesAt)).append(text.substr(kMinutesAt + 1));
    many.texts[0]->setText(frame % 2 == 0 ? text : std::string_view(shorter));
    many.texts[1]->setText(countdowns[1].at(frame + 7));
    benchmark::DoNotOptimize(many.map.stage.frame(1 / 60.0F).data());
  }
  /// Whether its last frame differs from a fresh map's with the same texts.
  bool differs() {
    ManyTexts fresh(0);
    for (std::size_t each = 0; each < 2; ++each) fresh.texts[each]->setText(many.texts[each]->text());
    return many.map.stage.frame(1 / 60.0F) != fresh.map.stage.frame(1 / 60.0F);
  }

  ManyTexts many{0};
  Countdown countdowns[2];
  std::string shorter;
};

/// The search map scrolled to its middle, and as many writes as a frame asks, each of a place of its own among those of
/// its twenty buildings: the names first, as `ManyTexts` writes them, then one field of each building's elements after
/// another, each written to and fro, up to kMost of them, more than the places of twice its elements; or the first
/// names each written `times` times over, as a game that formats a text in steps writes it.
struct ManyPlaces {
  static constexpr std::size_t kBuildings = ManyTexts::kMost, kFields = 15, kMost = kBuildings * kFields;
  struct Building {
    display::Group* group;
    display::Object *button, *back, *name, *tip;
  };
  ManyPlaces() {
    for (ui::Label* name : texts.texts) {
      display::Group& group = *name->parent();
      buildings.push_back({&group, &group.child("btnBuild"), &group.child("gNameBg"), name, &group.child("imgGet")});
    }
  }

  void writeAndDraw(std::size_t count, int frame) {
    const float by = frame % 2 == 0 ? 1.0F : -1.0F, alpha = frame % 2 == 0 ? 0.5F : 0.75F;
    for (std::size_t each = 0; each < std::min(count, kMost); ++each) {
      const std::size_t at = each % kBuildings;
      const Building& building = buildings[at];
      auto move = [by](display::Field<float>& field) { field = field.get() + by; };
      switch (each / kBuildings) {
        case 0:
          texts.texts[at]->setText(texts.countdowns[at].at(frame + 7 * static_cast<int>(at)));
          break;
        case 1:
          building.tip->alpha = alpha;
          break;
        case 2:
          move(building.name->x);
          break;
        case 3:
          building.button->alpha = alpha;
          break;
        case 4:
          move(building.group->y);
          break;
        case 5:
          move(building.tip->x);
          break;
        case 6:
          building.name->alpha = alpha;
          break;
        case 7:
          move(building.button->x);
          break;
        case 8:
          move(building.tip->y);
          break;
        case 9:
          move(building.button->y);
          break;
        case 10:
          move(building.group->x);
          break;
        case 11:
          move(building.name->y);
          break;
        case 12:
          move(building.tip->rotation);
          break;
        case 13:
          move(building.button->rotation);
          break;
        default:
          move(building.back->x);
          break;
      }
    }
    benchmark::DoNotOptimize(texts.map.stage.frame(1 / 60.0F).data());
  }

  void writeAgainAndDraw(std::size_t names, int times, int frame) {
    for (int time = 0; time < times; ++time) {
      for (std::size_t each = 0; each < names; ++each)
        texts.texts[each]->setText(texts.countdowns[each].at(times * frame + time + 7 * static_cast<int>(each)));
    }
    benchmark::DoNotOptimize(texts.map.stage.frame(1 / 60.0F).data());
  }

  /// Whether its frame differs from what a new stage draws of its tree, which it then takes back.
  bool differs() {
    display::Stage& stage = texts.map.stage;
    const display::DrawList drawn = stage.frame(1 / 60.0F);
    display::Stage fresh({750, 1334});
    fresh.root().insertWithTag("screen", stage.root().child("screen").detach());
    const bool found = fresh.frame(1 / 60.0F) != drawn;
    stage.root().insertWithTag("screen", fresh.root().child("screen").detach());
    stage.frame(1 / 60.0F);
    return found;
  }

  ManyTexts texts{0};
  std::vector<Building> buildings;
};

// The frames of texts: one written out of the view, and a key at the end of a long paragraph.

/// On the building map scrolled to its middle, the name of a building far left of the view (`g5`), which a frame may
/// write as a countdown does and which shows nothing.
struct HiddenText {
  HiddenText() {
    map.view->scrollTo(display::kX, map.view->scrollRange(display::kX) / 2);
    map.stage.frame();
    auto& buildings = map.view->child<display::Group>("Group_6").child<display::Group>("_gBuild");
    text = &buildings.child<display::Group>("g5").child<ui::Label>("txtName");
  }

  SearchMap map{0};
  ui::Label* text = nullptr;
};

/// Words of a paragraph: Chinese, as most of a game's texts are; Russian, whose breaks a key finds again from the
/// letter that begins its word; and digits alone, where a line has nowhere to break and is cut between them.
constexpr std::string_view kChineseWords =
    "大人，您的门客已到府邸。请问是否立即召见？（每日限3次）「活动」将于今日开启！";
constexpr std::string_view kRussianWords = "Ваши гости уже прибыли. Принять их сейчас? (три раза в день) Событие! ";
constexpr std::string_view kDigits = "3141592653589793238462643383279502884197169399375105820974944592307816406286";
/// Full stops alone, as a player types a row of them, where no letter stands to find the breaks afresh from.
constexpr std::string_view kFullStops = ".";
/// Separators and signs alone, a row of which holds no letter either.
constexpr std::string_view kSeparatorsAndSigns = ",:;/_|&@%$+^`";
/// Blanks alone: spaces, with ideographic and no-break spaces among them, which hold no letter either; and spaces
/// alone, as a player holds the space bar down, which make one line that wraps nowhere.
constexpr std::string_view kBlanks = "  \u3000\u00A0 ";
constexpr std::string_view kSpaces = " ";
/// Tabs alone, which make one line that wraps nowhere either, with no place to break in it for the core breaker.
constexpr std::string_view kTabs = "\t";
/// Hangul in its letters, each syllable a leading consonant, a vowel and most of them a final consonant, with no blank
/// between the words.
constexpr std::string_view kHangulLetters = "\u1112\u1161\u11AB\u1100\u116E\u11A8\u110B\u1165";
/// The long vowel mark of katakana, and the black star, each alone, as a player holds its key down: no letter stands
/// among them to find the breaks afresh from.
constexpr std::string_view kLongVowelMarks = "ー";
constexpr std::string_view kStars = "★";
/// The heavy horizontal of box drawing, as a divider, and the black star with the selector that shows it as an emoji,
/// as a rating: the symbols of their blocks read in pairs, the star each with its selector.
constexpr std::string_view kHeavyHorizontals = "━";
constexpr std::string_view kEmojiStars = "★\uFE0F";

/// Shows `text` in `field` with the keyboard and the caret after its first `caretByte` bytes, which end a character:
/// the caret is put there by typing what stands before it at the start.
void showTypedTo(display::Stage& stage, ui::InputField& field, std::string_view text, std::size_t caretByte) {
  field.setText(text.substr(caretByte));
  stage.focusOn(field);
  field.press(display::Key::home);
  field.type(text.substr(0, caretByte));
  stage.frame();
}

/// A key typed into `field`, or taken back, in turn, with its frame.
void keyAndFrameIn(display::Stage& stage, ui::InputField& field, int i) {
  if (i % 2 == 0) {
    field.type("a");
  } else {
    field.press(display::Key::backspace);
  }
  benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
}

/// A field of many lines, 700 wide, that holds one long paragraph of `words` repeated to `bytes` bytes, wrapped at its
/// width, with the keyboard and its caret at the end, where a key is typed and taken back in turn, each with its frame.
/// Of one line (`Line`), it is aligned as given and its caret stands after the words that make 37 % of its bytes. Amid
/// the paragraph (`Amid`), `lead` begins it and its caret stands after the words that make half of the bytes after
/// that.
struct LongParagraph {
  struct Line {
    float align;
  };
  struct Amid {
    std::string_view lead;
  };
  /// Its caret after `share` of the words, which `then` follows in the same paragraph.
  struct After {
    double share;
    std::string_view then = {};
  };
  explicit LongParagraph(std::size_t bytes, std::string_view words = kChineseWords)
      : LongParagraph(bytes, words, std::optional<Line>{}) {}
  LongParagraph(std::size_t bytes, std::string_view words, Amid amid) : LongParagraph(0, words) {
    std::string text(amid.lead);
    while (text.size() + words.size() <= bytes) text += words;
    showAmid(text, caretAmid(text, words, amid));
  }
  /// Shows `text` with the caret after its first `caretByte` bytes, which end a character, put there from the end by
  /// the left arrow: typing drops the controls, a tab among them.
  void showAmid(std::string_view text, std::size_t caretByte) {
    field->setText(text);
    stage.focusOn(*field);
    const std::u32string after = display::decodeUtf8(text.substr(caretByte));
    for (std::size_t at = 0; at < after.size(); at = display::characterEndAfter(after, at)) {
      field->press(display::Key::left);
    }
    stage.frame();
  }
  LongParagraph(std::size_t bytes, std::string_view words, After after) : LongParagraph(0, words) {
    std::string text;
    while (text.size() + words.size() + after.then.size() <= bytes) text += words;
    text += after.then;
    show(text, caretAfter(text, words, after));
  }
  static std::size_t caretAfter(std::string_view text, std::string_view words, After after) {
    const std::size_t times = (text.size() - after.then.size()) / words.size();  // that the words stand in it
    return static_cast<std::size_t>(static_cast<double>(times) * after.share) * words.size();
  }
  /// Where the caret of a paragraph of `text` stands amid it.
  static std::size_t caretAmid(std::string_view text, std::string_view words, Amid amid) {
    return amid.lead.size() + (text.size() - amid.lead.size()) / 2 / words.size() * words.size();
  }
  LongParagraph(std::size_t bytes, std::string_view words, std::optional<Line> line) {
    field = &stage.root()
                 .insertWithTag("field", cUI::newInputField({.width = 700,
                                                             .height = line ? 60 : 400,
                                                             .x = 375,
                                                             .y = 667,
                                                             .align = line ? line->align : 0,
                                                             .isMultiText = !line}))
                 .as<ui::InputField>();
    std::string text;
    while (text.size() + words.size() <= bytes) text += words;
    show(text, line ? text.size() * 37 / 100 / words.size() * words.size() : text.size());
  }

  /// Shows `text` with the caret after its first `caretByte` bytes, which end a character.
  void show(std::string_view text, std::size_t caretByte) {
    if (caretByte < text.size()) return showTypedTo(stage, *field, text, caretByte);
    field->setText(text);
    stage.focusOn(*field);
    stage.frame();
  }

  void keyAndFrame(int i) { keyAndFrameIn(stage, *field, i); }

  /// An input method's event and its frame: a word's pinyin composed a letter an event, then its characters, then
  /// taken back, so that the text stays as it is.
  void composeAndFrame(int i) {
    constexpr std::string_view kPinyin = "nihao";
    const auto event = static_cast<std::size_t>(i) % (kPinyin.size() + 2);
    composing = event < kPinyin.size() ? kPinyin.substr(0, event + 1) : event == kPinyin.size() ? "你好" : "";
    field->compose(composing);
    benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
  }
  std::string_view composing;

  display::Stage stage{{750, 1334}};
  ui::InputField* field = nullptr;
};

/// A field of one line whose text, set whole, holds a line break after each sentence of Russian, to `bytes` bytes, with
/// the keyboard and its caret at its start, or after `caretShare` of its code points, where a key is typed and taken
/// back in turn, each with its frame.
struct LinesInALine {
  explicit LinesInALine(std::size_t bytes, double caretShare = 0) {
    field = &stage.root()
                 .insertWithTag("field", cUI::newInputField({.width = 700, .height = 60, .x = 375, .y = 667}))
                 .as<ui::InputField>();
    const std::string sentence = std::string(kRussianWords) + "\n";
    std::string text;
    while (text.size() + sentence.size() <= bytes) text += sentence;
    field->setText(text);
    stage.focusOn(*field);
    field->press(display::Key::home);
    // Its code points: the bytes that begin one.
    const auto codes = static_cast<std::size_t>(
        std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
    caret = static_cast<std::size_t>(static_cast<double>(codes) * caretShare);
    for (std::size_t step = 0; step < caret; ++step) field->press(display::Key::right);
    stage.frame();
  }
  void keyAndFrame(int i) { keyAndFrameIn(stage, *field, i); }

  display::Stage stage{{750, 1334}};
  ui::InputField* field = nullptr;
  std::size_t caret = 0;  ///< in code points
};

/// A field of 64 KB of Chinese words with the keyboard, in a parent turned by 37 degrees, or by one in the content of a
/// scroll view scrolled by a few pixels, its caret after 37 % of them, of one line or of many: a key typed and taken
/// back in turn, each with its frame, and the caret's blink, a frame half a second on that draws it shown or hidden.
struct TurnedField {
  explicit TurnedField(bool isMultiText, bool isScrolled = false, std::size_t bytes = 64'000) : isScrolled(isScrolled) {
    display::Group* into = &stage.root();
    if (isScrolled) {
      auto& view = stage.root().insertWithTag("view", cUI::newScrollView({.width = 740, .height = 1300}));
      view.x = 375, view.y = 667;
      view.as<display::Group>().insertWithTag("tall", cUI::newRect({.width = 1500, .height = 3000}));
      view.as<display::ScrollView>().scrollTo(display::kY, 7.31);
      into = &view.as<display::Group>();
    }
    auto& parent = into->insertWithTag("g", cUI::newGroup()).as<display::Group>();
    parent.x = 375, parent.y = 667, parent.rotation = isScrolled ? 1 : 37;
    field = &parent
                 .insertWithTag(
                     "field",
                     cUI::newInputField({.width = 500, .height = isMultiText ? 400 : 60, .isMultiText = isMultiText}))
                 .as<ui::InputField>();
    std::string text;
    while (text.size() + kChineseWords.size() <= bytes) text += kChineseWords;
    show(text);
  }
  /// Shows `text` with the caret after 37 % of its words, typed there before the rest.
  void show(std::string_view text) {
    showTypedTo(stage, *field, text, text.size() * 37 / 100 / kChineseWords.size() * kChineseWords.size());
  }
  void keyAndFrame(int i) { keyAndFrameIn(stage, *field, i); }
  void blinkFrame() { benchmark::DoNotOptimize(stage.frame(0.5F).data()); }
  /// Whether its frame differs from a fresh field's of its text, the caret shown or hidden.
  bool differs() {
    TurnedField anew(field->isMultiText, isScrolled, 0);
    anew.show(field->text());
    const display::DrawList drawn = stage.frame(0);
    return drawn != anew.stage.frame(0) && drawn != anew.stage.frame(0.5F);
  }

  display::Stage stage{{750, 1334}};
  bool isScrolled;
  ui::InputField* field = nullptr;
};

/// A field of many lines of Chinese words, of `bytes` bytes, with the keyboard and its caret at the end, tapped in turn
/// at two places in its view, a line and a half apart, each tap with its frame.
struct TappedField {
  explicit TappedField(std::size_t bytes) : paragraph(bytes) {}
  void tapAndFrame(int i) {
    const display::Vec at = i % 2 == 0 ? display::Vec{137.3F, 693.7F} : display::Vec{561.9F, 737.2F};
    paragraph.stage.touch(display::Touch::began, at);
    paragraph.stage.touch(display::Touch::ended, at);
    benchmark::DoNotOptimize(paragraph.stage.frame(1 / 60.0F).data());
  }
  LongParagraph paragraph;
};

/// A field of many lines of 64 KB of Chinese words, with the keyboard and its caret at the start, whose text runs on
/// far below its box: told of a finger lifted 5,000 or 20,000 below it in turn, each time from its start, each with its
/// frame. The caret goes to the last line that shows.
struct LiftedField {
  LiftedField() {
    field =
        &stage.root()
             .insertWithTag("field",
                            cUI::newInputField({.width = 700, .height = 400, .x = 375, .y = 667, .isMultiText = true}))
             .as<ui::InputField>();
    std::string text;
    while (text.size() + kChineseWords.size() <= 64'000) text += kChineseWords;
    showTypedTo(stage, *field, text, 0);
  }
  void liftFarBelowAndFrame(int i) {
    field->press(display::Key::home);
    field->touched(display::Touch::ended, {561.9F, i % 2 == 0 ? 5'737.2F : 20'737.2F});
    benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
  }

  display::Stage stage{{750, 1334}};
  ui::InputField* field = nullptr;
};

/// The text frames measured with the others: the hidden text written (`hiddenTextScrolled`, wanted at most 8, bounded
/// at a tenth over the 7.47 it takes), and a key at the end of the paragraph of 4 KB and of 64 KB, in Chinese, in
/// Russian, in digits alone, in full stops alone, in blanks alone and in spaces alone, whose one line is laid from the
/// key on, the second as dear as the first within 1.1 times; a key at the end of a paragraph of tabs alone of 4, 64 and
/// 640 KB, a letter typed amid 4, 64 and 640 KB of spaces (after 41.37, 58.21 and 29.63 % of them) and amid 4 and 64
/// KB of tabs (after half of them), so too; a key
/// amid the paragraph of Russian and of digits that a tab begins, of Hangul in its letters, and of long vowel marks,
/// stars, heavy horizontals and stars with their selectors alone after two ideographs, so too; a key at the
/// start of a line of lines of 4, 64 and 640 KB, and after 41.37 % of one of 64 KB and 72.19 % of one of 640 KB, each
/// as dear as the first within 1.1 times; none of them allocates once it has run. `differs` compares the map with a
/// fresh one whose text is written alike, and each paragraph with a fresh one of its text.
struct TextFrames {
  int differs() {
    HiddenText written;
    written.text->setText(hidden.text->text());
    int found = hidden.map.stage.frame(1 / 60.0F) != written.map.stage.frame(1 / 60.0F);
    for (LongParagraph* paragraph :
         {&shortParagraph, &longParagraph, &shortRussian, &longRussian, &shortDigits, &longDigits, &shortFullStops,
          &longFullStops, &shortSeparators, &longSeparators, &shortBlanks, &longBlanks, &shortSpaces, &longSpaces,
          &shortComposing, &longComposing, &shortTabs, &longTabs, &longerTabs}) {
      LongParagraph anew(0);
      anew.field->setText(paragraph->field->text());
      anew.field->compose(paragraph->composing);
      anew.stage.frame();
      found += paragraph->stage.frame(1 / 60.0F) != anew.stage.frame(1 / 60.0F);
    }
    // A fresh field of each line of lines, its caret at the start.
    for (LinesInALine* lines : {&shortLines, &longLines, &longerLines, &linesAmid, &moreLinesAmid}) {
      LinesInALine anew(0);
      anew.field->setText(lines->field->text());
      anew.field->press(display::Key::home);
      for (std::size_t step = 0; step < lines->caret; ++step) anew.field->press(display::Key::right);
      found += lines->stage.frame(1 / 60.0F) != anew.stage.frame(1 / 60.0F);
    }
    // A fresh field of each paragraph typed amid, its caret put where the paragraph's stands.
    const std::tuple<LongParagraph*, std::string_view, LongParagraph::Amid> amid[] = {
        {&shortAfterATab, kRussianWords, {"\t"}},
        {&longAfterATab, kRussianWords, {"\t"}},
        {&shortDigitsAfterATab, kDigits, {"\t"}},
        {&longDigitsAfterATab, kDigits, {"\t"}},
        {&shortHangulLetters, kHangulLetters, {}},
        {&longHangulLetters, kHangulLetters, {}},
        {&shortTabsAmid, kTabs, {}},
        {&longTabsAmid, kTabs, {}},
        {&shortLongVowelMarks, kLongVowelMarks, {"大人"}},
        {&longLongVowelMarks, kLongVowelMarks, {"大人"}},
        {&shortStars, kStars, {"大人"}},
        {&longStars, kStars, {"大人"}},
        {shortAfterATabAndAMark.get(), kChineseWords, {kTabAndMark}},
        {longAfterATabAndAMark.get(), kChineseWords, {kTabAndMark}},
        {longerAfterATabAndAMark.get(), kChineseWords, {kTabAndMark}},
        {shortHeavyHorizontals.get(), kHeavyHorizontals, {"大人"}},
        {longHeavyHorizontals.get(), kHeavyHorizontals, {"大人"}},
        {shortEmojiStars.get(), kEmojiStars, {"大人"}},
        {longEmojiStars.get(), kEmojiStars, {"大人"}}};
    for (const auto& [paragraph, words, lead] : amid) {
      const std::string shown(paragraph->field->text());
      LongParagraph anew(0, words);
      anew.showAmid(shown, LongParagraph::caretAmid(shown, words, lead));
      found += paragraph->stage.frame(1 / 60.0F) != anew.stage.frame(1 / 60.0F);
    }
    // A fresh field of each run of spaces typed amid, its caret put where the run's stands.
    const std::pair<LongParagraph*, LongParagraph::After> spacesAmid[] = {
        {&shortSpacesAmid, {kShortSpacesShare}},     {&longSpacesAmid, {kLongSpacesShare}},
        {&longerSpacesAmid, {kLongerSpacesShare}},   {shortSpacesBeforeWords.get(), kBeforeWords},
        {longSpacesBeforeWords.get(), kBeforeWords}, {longerSpacesBeforeWords.get(), kBeforeWords}};
    for (const auto& [paragraph, after] : spacesAmid) {
      const std::string shown(paragraph->field->text());
      LongParagraph anew(0, kSpaces);
      anew.show(shown, LongParagraph::caretAfter(shown, kSpaces, after));
      found += paragraph->stage.frame(1 / 60.0F) != anew.stage.frame(1 / 60.0F);
    }
    // A fresh field of each line, its caret put where the line's stands.
    for (LongParagraph* line :
         {&shortCentred, &longCentred, &shortAtTheRight, &longAtTheRight, &shortLineComposing, &longLineComposing}) {
      const std::string shown(line->field->text());
      const std::string_view words =
          line == &shortLineComposing || line == &longLineComposing ? kChineseWords : kRussianWords;
      LongParagraph anew(0, words, LongParagraph::Line{line->field->align});
      const std::size_t caretByte = shown.size() * 37 / 100 / words.size() * words.size();
      anew.show(shown, caretByte);
      anew.field->compose(line->composing);
      found += line->stage.frame(1 / 60.0F) != anew.stage.frame(1 / 60.0F);
    }
    found += turnedParagraph->differs() + turnedLine->differs() + scrolledTurnedParagraph->differs() +
             scrolledTurnedLine->differs();
    return found;
  }

  Countdown countdown;
  HiddenText hidden;
  LongParagraph shortParagraph{4'000}, longParagraph{64'000};
  LongParagraph shortRussian{4'000, kRussianWords}, longRussian{64'000, kRussianWords};
  LongParagraph shortDigits{4'000, kDigits}, longDigits{64'000, kDigits};
  LongParagraph shortFullStops{4'000, kFullStops}, longFullStops{64'000, kFullStops};
  LongParagraph shortSeparators{4'000, kSeparatorsAndSigns}, longSeparators{64'000, kSeparatorsAndSigns};
  LongParagraph shortCentred{4'000, kRussianWords, LongParagraph::Line{0.5F}};
  LongParagraph longCentred{64'000, kRussianWords, LongParagraph::Line{0.5F}};
  LongParagraph shortAtTheRight{4'000, kRussianWords, LongParagraph::Line{1}};
  LongParagraph longAtTheRight{64'000, kRussianWords, LongParagraph::Line{1}};
  LongParagraph shortComposing{4'000}, longComposing{64'000};
  LongParagraph shortLineComposing{4'000, kChineseWords, LongParagraph::Line{0}};
  LongParagraph longLineComposing{64'000, kChineseWords, LongParagraph::Line{0}};
  LongParagraph shortBlanks{4'000, kBlanks}, longBlanks{64'000, kBlanks};
  LongParagraph shortSpaces{4'000, kSpaces}, longSpaces{64'000, kSpaces};
  LongParagraph shortTabs{4'000, kTabs}, longTabs{64'000, kTabs}, longerTabs{640'000, kTabs};
  static constexpr double kShortSpacesShare = 0.4137, kLongSpacesShare = 0.5821, kLongerSpacesShare = 0.2963;
  LongParagraph shortSpacesAmid{4'093, kSpaces, LongParagraph::After{kShortSpacesShare}};
  LongParagraph longSpacesAmid{64'007, kSpaces, LongParagraph::After{kLongSpacesShare}};
  LongParagraph longerSpacesAmid{640'013, kSpaces, LongParagraph::After{kLongerSpacesShare}};
  LongParagraph shortTabsAmid{4'000, kTabs, LongParagraph::Amid{}}, longTabsAmid{64'000, kTabs, LongParagraph::Amid{}};
  LinesInALine shortLines{4'000}, longLines{64'000}, longerLines{640'000};
  LinesInALine linesAmid{64'007, 0.4137}, moreLinesAmid{640'013, 0.7219};
  LongParagraph shortAfterATab{4'000, kRussianWords, LongParagraph::Amid{"\t"}};
  LongParagraph longAfterATab{64'000, kRussianWords, LongParagraph::Amid{"\t"}};
  LongParagraph shortDigitsAfterATab{4'000, kDigits, LongParagraph::Amid{"\t"}};
  LongParagraph longDigitsAfterATab{64'000, kDigits, LongParagraph::Amid{"\t"}};
  LongParagraph shortHangulLetters{4'000, kHangulLetters, LongParagraph::Amid{}};
  LongParagraph longHangulLetters{64'000, kHangulLetters, LongParagraph::Amid{}};
  LongParagraph shortLongVowelMarks{4'000, kLongVowelMarks, LongParagraph::Amid{"大人"}};
  LongParagraph longLongVowelMarks{64'000, kLongVowelMarks, LongParagraph::Amid{"大人"}};
  LongParagraph shortStars{4'000, kStars, LongParagraph::Amid{"大人"}};
  LongParagraph longStars{64'000, kStars, LongParagraph::Amid{"大人"}};
  /// A run of spaces that Russian words follow in its paragraph, a letter typed amid it.
  static constexpr LongParagraph::After kBeforeWords{0.4731, kRussianWords};
  /// A paragraph made as it is first measured, so that what is made before the frames are counted stands in the heap
  /// as it would without it (the touches at depth counted a tenth more otherwise).
  struct ParagraphLater {
    std::function<std::unique_ptr<LongParagraph>()> make;
    std::unique_ptr<LongParagraph> made;
    LongParagraph* get() {
      if (!made) made = make();
      return made.get();
    }
    LongParagraph* operator->() { return get(); }
  };
  template <typename Where>
  static ParagraphLater later(std::size_t bytes, std::string_view words, Where where) {
    return {[=] { return std::make_unique<LongParagraph>(bytes, words, where); }, nullptr};
  }
  ParagraphLater shortSpacesBeforeWords = later(4'000, kSpaces, kBeforeWords);
  ParagraphLater longSpacesBeforeWords = later(64'000, kSpaces, kBeforeWords);
  ParagraphLater longerSpacesBeforeWords = later(640'000, kSpaces, kBeforeWords);
  /// A paragraph that a tab and a combining acute begin, which a space in the tab's place would join.
  static constexpr std::string_view kTabAndMark = "\t\u0301";
  ParagraphLater shortAfterATabAndAMark = later(4'000, kChineseWords, LongParagraph::Amid{kTabAndMark});
  ParagraphLater longAfterATabAndAMark = later(64'000, kChineseWords, LongParagraph::Amid{kTabAndMark});
  ParagraphLater longerAfterATabAndAMark = later(640'000, kChineseWords, LongParagraph::Amid{kTabAndMark});
  ParagraphLater shortHeavyHorizontals = later(4'000, kHeavyHorizontals, LongParagraph::Amid{"大人"});
  ParagraphLater longHeavyHorizontals = later(64'000, kHeavyHorizontals, LongParagraph::Amid{"大人"});
  ParagraphLater shortEmojiStars = later(4'000, kEmojiStars, LongParagraph::Amid{"大人"});
  ParagraphLater longEmojiStars = later(64'000, kEmojiStars, LongParagraph::Amid{"大人"});
  /// Made as it is first measured, after the other kinds: held while those ran, it would leave the heap otherwise for
  /// them (the frames after a show or a hide counted a hundredth less).
  struct MadeLater {
    bool isMultiText, isScrolled = false;
    std::unique_ptr<TurnedField> made;
    TurnedField* operator->() {
      if (!made) made = std::make_unique<TurnedField>(isMultiText, isScrolled);
      return made.get();
    }
  };
  MadeLater turnedParagraph{true}, turnedLine{false}, scrolledTurnedParagraph{true, true},
      scrolledTurnedLine{false, true};
  /// Fields tapped, made as they are first measured, after every other kind, as the turned ones are.
  std::unique_ptr<TappedField> shortTapped, longTapped;
  std::unique_ptr<LiftedField> lifted;
  static TappedField& made(std::unique_ptr<TappedField>& field, std::size_t bytes) {
    if (!field) field = std::make_unique<TappedField>(bytes);
    return *field;
  }
  LiftedField& liftedField() {
    if (!lifted) lifted = std::make_unique<LiftedField>();
    return *lifted;
  }
};

/// The kinds of frame of the building-map search (120 elements) and of a rank list that are measured against a bare
/// allocation and free of 200 bytes, each with the bound that it meets in those: a still frame and one where a
/// countdown writes its text, with the map as built and scrolled to its middle; the map scrolled on by 3 px a frame, to
/// and fro across 300 px from its middle, and to and fro between 3 and 6 px past its middle; the rank list of 1,000
/// rows at rest, of each kind, and the virtual one scrolled 15 px a frame, also with its rows told apart in three
/// kinds, as a source of several factories tells them (`kindsScrolledBy15Px`, which allocates none either and costs as
/// much, within 1.05 times). The bounds wanted are 8 for a text written out of the view, 12 for the countdown in the
/// scrolled map, 40 and 16 for the map scrolled 3 px a frame and to and fro, 500 for the rank list scrolled 15 px a
/// frame, and the scrolled map's still frame as dear as the map's; each bound leaves a tenth of room over what the
/// frame takes, so that code may move. Several texts of the map written in one frame cost at most so many times one
/// written alone as there are texts and a half (`2Texts` to `20Texts`), and a countdown written and the map moved to
/// and fro in one frame at most 1.2 times the two apart, whichever call comes first. `differs` compares each, as the
/// last frames left it, with a fresh stage's drawing of the same tree, which must equal it.
struct MeasuredFrames {
  MeasuredFrames() {
    scrolled.view->scrollTo(display::kX, middle);
    scrolled.stage.frame();
    for (Measure& measure : scrollingMeasures()) measures.push_back(std::move(measure));
    // A countdown in the group of a list at rest is drawn alone, as dear as one beside lists elsewhere whatever the
    // list's length.
    for (std::size_t each = 0; each < std::size(kListCases); ++each) {
      measures.push_back({kListCases[each].name, 13, [this, each](int i) { writeAndDraw(listsInGroups[each], i); },
                          "countdownBesideLists", 1.1});
    }
    // A countdown in a row of the rank list at rest, virtual or holding all its rows, is drawn alone, as dear as one
    // elsewhere.
    measures.push_back({"countdownInARankRow", 13, [this](int i) { writeAndDraw(countedInRow, rowCounted.stage, i); },
                        "oneTextScrolled", 1.1});
    measures.push_back({"countdownInARowOfAllRows", 13,
                        [this](int i) { writeAndDraw(countedInAllRows, allRowsCounted.stage, i); }, "oneTextScrolled",
                        1.1});
  }

  struct Measure {
    const char* name;
    double bound;
    std::function<void(int)> frame;
    /// Where given, the kind that this one is bounded against as well, at most `boundAgainst` times its instructions.
    const char* against = nullptr;
    double boundAgainst = 0;
    /// Where given, the bound is so many times the sum of these kinds' frames, not a number of allocations.
    std::vector<const char*> timesOf = {};
    /// Where given, the kind this one is held against as a step: at most `stepBound` times `against` dearer than it,
    /// and no cheaper but by a fiftieth of `against`, as where the elements lie moves a few instructions.
    const char* stepFrom = nullptr;
    double stepBound = 0;
  };

  /// Measured after every other kind: a field under a turned parent lays out and draws what shows, as one upright does;
  /// a tap in a field of 4 and 64 KB, bounded at a tenth over what it takes (it took 215 and 217).
  std::vector<Measure> laterMeasures = {
      {"keyInATurnedParagraphOf64Kb", 710, [this](int i) { text.turnedParagraph->keyAndFrame(i); }},
      {"blinkInATurnedParagraphOf64Kb", 340, [this](int) { text.turnedParagraph->blinkFrame(); }},
      {"keyInATurnedLineOf64Kb", 69, [this](int i) { text.turnedLine->keyAndFrame(i); }},
      {"blinkInATurnedLineOf64Kb", 58, [this](int) { text.turnedLine->blinkFrame(); }},
      // So in a scroll view's content, turned by a degree: what shows, as outside one.
      {"keyInATurnedParagraphInAScrollViewOf64Kb", 444,
       [this](int i) { text.scrolledTurnedParagraph->keyAndFrame(i); }},
      {"blinkInATurnedParagraphInAScrollViewOf64Kb", 205, [this](int) { text.scrolledTurnedParagraph->blinkFrame(); }},
      {"keyInATurnedLineInAScrollViewOf64Kb", 91, [this](int i) { text.scrolledTurnedLine->keyAndFrame(i); }},
      {"blinkInATurnedLineInAScrollViewOf64Kb", 81, [this](int) { text.scrolledTurnedLine->blinkFrame(); }},
      // A tap in a field costs what shows, however long its text.
      {"tapIn4KbField", 236, [this](int i) { TextFrames::made(text.shortTapped, 4'000).tapAndFrame(i); }},
      {"tapIn64KbField", 236, [this](int i) { TextFrames::made(text.longTapped, 64'000).tapAndFrame(i); },
       "tapIn4KbField", 1.1},
      // A finger lifted far below a field lays out no line further than shows.
      {"liftFarBelow64KbField", 105, [this](int i) { text.liftedField().liftFarBelowAndFrame(i); }},
  };

  int differs() {
    int found = 0;
    auto compare = [&](SearchMap& measured, double offset, bool isWritten) {
      SearchMap fresh(offset);
      if (isWritten) fresh.counted->setText(measured.counted->text());
      found += measured.stage.frame(1 / 60.0F) != fresh.stage.frame(1 / 60.0F);
    };
    compare(built, 0, true);
    compare(scrolled, middle, true);
    compare(panned, panned.view->scrollOffset(display::kX), false);
    compare(jiggled, jiggled.view->scrollOffset(display::kX), false);
    compare(jiggledAndWritten, jiggledAndWritten.view->scrollOffset(display::kX), true);
    compare(writtenAndJiggled, writtenAndJiggled.view->scrollOffset(display::kX), true);
    compare(writtenAroundJiggle, writtenAroundJiggle.view->scrollOffset(display::kX), true);
    found += places.differs();
    {
      ManyTexts fresh(0);
      for (std::size_t each = 0; each < ManyTexts::kMost; ++each) fresh.texts[each]->setText(many.texts[each]->text());
      found += many.map.stage.frame(1 / 60.0F) != fresh.map.stage.frame(1 / 60.0F);
    }
    found += ofAnotherLength.differs();
    {
      BuildDetail fresh;
      fresh.counted->setText(detail.counted->text());
      found += detail.stage.frame(1 / 60.0F) != fresh.stage.frame(1 / 60.0F);
    }
    for (std::size_t each = 0; each < std::size(kListCases); ++each) {
      const ListCase& listCase = kListCases[each];
      ListInItsGroup fresh(listCase.rows, listCase.isVirtual);
      fresh.counted->setText(listsInGroups[each].counted->text());
      found += listsInGroups[each].stage.frame(1 / 60.0F) != fresh.stage.frame(1 / 60.0F);
    }
    for (auto [list, counted, isVirtual] :
         {std::tuple{&rowCounted, &countedInRow, true}, std::tuple{&allRowsCounted, &countedInAllRows, false}}) {
      RankList fresh(isVirtual);
      ui::Label& freshCounted = isVirtual ? scoreOfSecondRow(rankListOf(fresh))
                                          : scoreOfSecondRow(fresh.stage.root().child<ui::CusList>("list"));
      freshCounted.setText(counted->text());
      found += list->stage.frame(1 / 60.0F) != fresh.stage.frame(1 / 60.0F);
    }
    found += rows.stage.frame(1 / 60.0F) != RankList(true).stage.frame(1 / 60.0F);
    found += allRows.stage.frame(1 / 60.0F) != RankList(false).stage.frame(1 / 60.0F);
    RankList fresh(true);
    rankListOf(fresh).scrollTo(display::kY, rankListOf(dragged).scrollOffset(display::kY));
    fresh.stage.frame();
    found += dragged.stage.frame(1 / 60.0F) != fresh.stage.frame(1 / 60.0F);
    RankList freshOfKinds(true, 3);
    rankListOf(freshOfKinds).scrollTo(display::kY, rankListOf(draggedOfKinds).scrollOffset(display::kY));
    freshOfKinds.stage.frame();
    found += draggedOfKinds.stage.frame(1 / 60.0F) != freshOfKinds.stage.frame(1 / 60.0F);
    {
      SearchMap fresh(toggled.view->scrollOffset(display::kX));
      fresh.counted->setText(toggled.counted->text());
      fresh.view->child<display::Group>("Group_6").child<display::Group>("_gBuild").child("g6").isVisible =
          building.isVisible.get();
      found += toggled.stage.frame(1 / 60.0F) != fresh.stage.frame(1 / 60.0F);
    }
    {
      RankList fresh(false);
      auto& list = fresh.stage.root().child<ui::CusList>("list");
      list.scrollTo(display::kY, rowsList.scrollOffset(display::kY));
      fresh.stage.frame();
      const auto index = static_cast<std::size_t>(
          std::ranges::find_if(rowsList.children(),
                               [&](const display::Owned& row) {
                                 return &row->as<ui::PrefabRoot>().field<ui::Text>("_txt4") == &scoreInView;
                               }) -
          rowsList.children().begin());
      list.children()[index]->as<ui::PrefabRoot>().field<ui::Text>("_txt4").setText(scoreInView.text());
      found += scrolledRows.stage.frame(1 / 60.0F) != fresh.stage.frame(1 / 60.0F);
    }
    return found + text.differs();
  }

  /// A countdown's text written into a map, as a game writes it each frame, and the frame; what it allocates is
  /// counted in `textAllocations`, which must stay 0.
  void writeAndDraw(SearchMap& map, int frame) {
    const std::size_t before = allocations;
    map.counted->setText(countdown.at(frame));
    benchmark::DoNotOptimize(map.stage.frame(1 / 60.0F).data());
    textAllocations += allocations - before;
  }

  Countdown countdown;
  std::size_t textAllocations = 0;
  SearchMap built{0}, scrolled{0}, panned{0}, jiggled{0};
  const double middle = built.view->scrollRange(display::kX) / 2;
  RankList rows{true}, allRows{false}, dragged{true}, draggedOfKinds{true, 3}, rowCounted{true}, allRowsCounted{false};
  /// The score of the second row of the rank list, virtual or holding all its rows, which a frame writes as a countdown
  /// does.
  static ui::Label& scoreOfSecondRow(display::Group& list) {
    return list.children()[1]->as<ui::PrefabRoot>().field<ui::Text>("_txt4");
  }
  ui::Label& countedInRow = scoreOfSecondRow(rankListOf(rowCounted));
  ui::Label& countedInAllRows = scoreOfSecondRow(allRowsCounted.stage.root().child<ui::CusList>("list"));
  /// Either written and drawn, as writeAndDraw does.
  void writeAndDraw(ui::Label& counted, display::Stage& stage, int frame) {
    const std::size_t before = allocations;
    counted.setText(countdown.at(frame));
    benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
    textAllocations += allocations - before;
  }
  BuildDetail detail;
  /// The countdown in the group of a list at rest, virtual and not, of each length.
  struct ListCase {
    const char* name;
    std::size_t rows;
    bool isVirtual;
  };
  static constexpr ListCase kListCases[] = {
      {"countdownBesideAList50", 50, true},       {"countdownBesideAList1k", 1'000, true},
      {"countdownBesideAList10k", 10'000, true},  {"countdownBesideAllRows50", 50, false},
      {"countdownBesideAllRows1k", 1'000, false}, {"countdownBesideAllRows10k", 10'000, false},
  };
  std::deque<ListInItsGroup> listsInGroups = [] {
    std::deque<ListInItsGroup> made;
    for (const ListCase& each : kListCases) made.emplace_back(each.rows, each.isVirtual);
    return made;
  }();
  /// Each of them written and drawn, as writeAndDraw does.
  void writeAndDraw(ListInItsGroup& panel, int frame) {
    const std::size_t before = allocations;
    panel.counted->setText(countdown.at(frame));
    benchmark::DoNotOptimize(panel.stage.frame(1 / 60.0F).data());
    textAllocations += allocations - before;
  }
  TextFrames text;

  // The frames after a group shown or hidden, or a list that draws other rows: a building of the scrolled map hidden
  // or shown again with the countdown written, as a controller locks or opens it; the list of 1,000 rows held whole
  // scrolled by its offset, not by a finger, 400 units to or fro, so that it draws other rows. Only the frame after is
  // counted, in which a text is written alone, in instructions and in the steps that find the write (Found::looked,
  // held to a number of their own as `XMost`); the frames of the change are not. They took 5,773, 5,772 and 9,936
  // instructions (15,455, 15,116 and 263,410 where such a change made the next frame walk the tree, and a list whose
  // rows' writes could not be told apart from its own measure its rows again); each bound leaves a tenth.
  SearchMap toggled{0};
  display::Group& building = [this]() -> display::Group& {
    toggled.view->scrollTo(display::kX, toggled.view->scrollRange(display::kX) / 2);
    toggled.stage.frame();
    return toggled.view->child<display::Group>("Group_6").child<display::Group>("_gBuild").child<display::Group>("g6");
  }();
  RankList scrolledRows{false};
  ui::CusList& rowsList = scrolledRows.stage.root().child<ui::CusList>("list");
  /// The score of a row that shows at either offset the list is scrolled to.
  ui::Label& scoreInView = [this]() -> ui::Label& {
    // Rows alike, one under another: the one a third of the view below the farther offset's top.
    const auto rows = rowsList.children();
    const double pitch = std::abs(rows[1]->y.get() - rows[0]->y.get());
    const auto index = static_cast<std::size_t>((kRowsFrom + kRowsBy + 400) / pitch);
    rowsList.scrollTo(display::kY, kRowsFrom + kRowsBy);
    scrolledRows.stage.frame();
    return rows[index]->as<ui::PrefabRoot>().field<ui::Text>("_txt4");
  }();
  static constexpr double kRowsFrom = 3'000, kRowsBy = 400;
  std::uint64_t stepsAfterAShow = 0, stepsAfterAHide = 0, stepsAfterOtherRows = 0;
  /// The frame after, counted, and the steps of its search added to `steps`.
  void writeAndDrawAfter(ui::Label& counted, display::Stage& stage, int frame, std::uint64_t& steps) {
    CALLGRIND_TOGGLE_COLLECT;
    const std::uint64_t looked = display::foundKept().looked;
    writeAndDraw(counted, stage, frame);
    steps += display::foundKept().looked - looked;
  }
  /// The building hidden then shown, or shown then hidden, with the countdown written at each, uncounted, and the frame
  /// after counted.
  void showOrHideThenWrite(bool isShownAfter, int frame) {
    CALLGRIND_TOGGLE_COLLECT;
    for (const bool isVisible : {!isShownAfter, isShownAfter}) {
      building.isVisible = isVisible;
      toggled.counted->setText(countdown.at(frame));
      benchmark::DoNotOptimize(toggled.stage.frame(1 / 60.0F).data());
    }
    writeAndDrawAfter(*toggled.counted, toggled.stage, frame + 1, isShownAfter ? stepsAfterAShow : stepsAfterAHide);
  }
  void scrollOtherRowsThenWrite(int frame) {
    CALLGRIND_TOGGLE_COLLECT;
    rowsList.scrollTo(display::kY, kRowsFrom + (frame % 2 == 0 ? 0 : kRowsBy));
    benchmark::DoNotOptimize(scrolledRows.stage.frame(1 / 60.0F).data());
    writeAndDrawAfter(scoreInView, scrolledRows.stage, frame, stepsAfterOtherRows);
  }

  // The scrolling frames with a write inside the view: the countdown written in the map as it moves to and fro
  // between 3 and 6 px from its middle, in one frame, against the two apart, at most 1.2 times them, whichever call
  // comes first: the view alone draws, on the canvas kept from the frame before, the whole content moving at once and
  // the countdown alone drawn.
  SearchMap jiggledAndWritten{0}, writtenAndJiggled{0}, writtenAroundJiggle{0};
  std::vector<Measure> scrollingMeasures() {
    std::vector<Measure> made = {
        {"countdownAndToAndFro",
         1.2,
         [this](int i) {
           jiggledAndWritten.view->scrollTo(display::kX, middle + (i % 2 == 0 ? 3 : 6));
           writeAndDraw(jiggledAndWritten, i);
         },
         nullptr,
         0,
         {"oneTextScrolled", "toAndFro3To6Px"}},
        {"toAndFroAndCountdown",
         1.2,
         [this](int i) {
           const std::size_t before = allocations;
           writtenAndJiggled.counted->setText(countdown.at(i));
           writtenAndJiggled.view->scrollTo(display::kX, middle + (i % 2 == 0 ? 3 : 6));
           benchmark::DoNotOptimize(writtenAndJiggled.stage.frame(1 / 60.0F).data());
           textAllocations += allocations - before;
         },
         nullptr,
         0,
         {"oneTextScrolled", "toAndFro3To6Px"}},
    };
    // The countdown written, the map moved, and the countdown written again, in one frame, as a game whose clock and
    // drag both write the text: at most 1.2 times the two apart, its frame as dear as theirs, the text's second write
    // besides.
    made.push_back({"countdownAroundToAndFro",
                    1.2,
                    [this](int i) {
                      const std::size_t before = allocations;
                      writtenAroundJiggle.counted->setText(countdown.at(2 * i));
                      writtenAroundJiggle.view->scrollTo(display::kX, middle + (i % 2 == 0 ? 3 : 6));
                      writtenAroundJiggle.counted->setText(countdown.at(2 * i + 1));
                      benchmark::DoNotOptimize(writtenAroundJiggle.stage.frame(1 / 60.0F).data());
                      textAllocations += allocations - before;
                    },
                    nullptr,
                    0,
                    {"oneTextScrolled", "toAndFro3To6Px"}});
    // Several texts written in one frame, as a screen of timers writes them: each costs about what one alone does,
    // 0.88 to 0.98 times it as measured, within so many times one as there are texts and a fifth, in allocations so
    // many times the 12.1 that one takes, and a little.
    for (std::size_t count = 2; count <= ManyTexts::kMost; ++count) {
      const double times = static_cast<double>(count) + 0.2;
      made.push_back({textsNames[count - 2].c_str(), times * 12.3,
                      [this, count](int i) { many.writeAndDraw(count, i); }, "oneTextScrolled", times});
    }
    // Two of them written, the first of another length in each frame: walked down to what changed, patched, not
    // drawn from nothing; 125.7 allocations as measured, 5.22 times the two at their length, each bound a tenth over.
    made.push_back(
        {"2TextsOfAnotherLength", 137.5, [this](int i) { ofAnotherLength.writeAndDraw(i); }, "2Texts", 5.75});
    // Writes of places of their own, from the end of the thread's own storage to more than twice the map's elements,
    // past which a frame compares all. Each of the first hundred places costs about one text (0.97 to 1.06 times it
    // as measured), each past them about an eighth of one (0.12 from 100 to 300): each count at most a tenth over so
    // many texts (`placesAsTexts`). Each step from the count before is no dearer than a tenth over what its places add
    // (`placesStepAsTexts`) and 0.3 of a text, as one place alone costs up to 1.46 texts, so that no count of writes is
    // a cliff, and none cheaper than the count before but for the few instructions that where the elements lie moves,
    // so that none is a hump.
    for (std::size_t each = 0; each < placesCounts.size(); ++each) {
      const std::size_t count = placesCounts[each];
      const double times = 1.1 * placesAsTexts(count);
      Measure measure{placesNames.emplace_back(std::to_string(count) + "Places").c_str(), times * 12.3,
                      [this, count](int i) { places.writeAndDraw(count, i); }, "oneTextScrolled", times};
      if (each > 0) {
        measure.stepFrom = placesNames[placesNames.size() - 2].c_str();
        measure.stepBound = 1.1 * (placesStepAsTexts(count) - placesStepAsTexts(placesCounts[each - 1])) + 0.3;
      }
      made.push_back(std::move(measure));
    }
    // A text written again in its frame, past the thread's own storage: each write after its first costs about a
    // third of one text (0.33 to 0.39 as measured), each at most a tenth over a text and 0.35 of one for each write
    // again.
    for (const auto& [each, again] : writtenAgain) {
      const std::size_t names = each;
      const int times = again;
      const std::string name =
          std::to_string(names) + (names == 1 ? "Text" : "Texts") + "Written" + std::to_string(times) + "Times";
      const double bound = 1.1 * static_cast<double>(names) * (1 + 0.35 * (times - 1));
      made.push_back({placesNames.emplace_back(name).c_str(), bound * 12.3,
                      [this, names, times](int i) { places.writeAgainAndDraw(names, times, i); }, "oneTextScrolled",
                      bound});
    }
    return made;
  }
  ManyTexts many{0};
  TwoTextsOfAnotherLength ofAnotherLength;
  ManyPlaces places;
  /// What `count` places written in one frame cost, as so many texts: 1.04 each of the first hundred, an eighth of one
  /// each past them.
  static double placesAsTexts(std::size_t count) {
    const double first = std::min<double>(static_cast<double>(count), 100);
    return 1.04 * first + 0.125 * (static_cast<double>(count) - first);
  }
  /// What they add from one count to the next, as so many texts: 1.2 each of the first hundred, as steps of several
  /// take 1.2 and 1.3 (72 to 80 places, 66 to 70), a quarter of one each up to the 128 past which a frame compares all
  /// (0.24 from 100 to 112), and an eighth of one each past them.
  static double placesStepAsTexts(std::size_t count) {
    const double places = static_cast<double>(count);
    return 1.2 * std::min(places, 100.0) + 0.25 * std::clamp(places - 100, 0.0, 28.0) +
           0.125 * std::max(places - 128, 0.0);
  }
  std::vector<std::size_t> placesCounts = {21, 24, 31, 32, 33, 34, 40, 41,  42,  48,  50,  56,  60,  61,  62,  64,
                                           66, 70, 72, 80, 81, 82, 96, 100, 112, 120, 127, 128, 129, 200, 250, 300};
  std::vector<std::pair<std::size_t, int>> writtenAgain = {{1, 2}, {1, 8}, {1, 40}, {2, 2}, {10, 2}, {20, 2}};
  std::deque<std::string> placesNames;
  std::vector<std::string> textsNames = [] {
    std::vector<std::string> names;
    for (std::size_t count = 2; count <= ManyTexts::kMost; ++count) names.push_back(std::to_string(count) + "Texts");
    return names;
  }();

  std::vector<Measure> measures = {
      {"stillFrame", 1.1, [this](int) { benchmark::DoNotOptimize(built.stage.frame(1 / 60.0F).data()); }},
      {"oneText", 7.8, [this](int i) { writeAndDraw(built, i); }},
      {"stillFrameScrolled", 1.1, [this](int) { benchmark::DoNotOptimize(scrolled.stage.frame(1 / 60.0F).data()); },
       "stillFrame", 1.05},
      {"oneTextScrolled", 13.1, [this](int i) { writeAndDraw(scrolled, i); }},
      {"scrolledBy3Px", 33.3,
       [this](int i) {
         panned.view->scrollTo(display::kX, middle - 150 + 3 * std::abs(i % 200 - 100));
         benchmark::DoNotOptimize(panned.stage.frame(1 / 60.0F).data());
       }},
      {"toAndFro3To6Px", 17,
       [this](int i) {
         jiggled.view->scrollTo(display::kX, middle + (i % 2 == 0 ? 3 : 6));
         benchmark::DoNotOptimize(jiggled.stage.frame(1 / 60.0F).data());
       }},
      {"rankListAtRest", 1.1, [this](int) { benchmark::DoNotOptimize(rows.stage.frame(1 / 60.0F).data()); }},
      {"allRowsAtRest", 1.1, [this](int) { benchmark::DoNotOptimize(allRows.stage.frame(1 / 60.0F).data()); }},
      // A countdown beside lists at rest: what the frame draws alone is all it compares.
      {"countdownBesideLists", 13,
       [this](int i) {
         const std::size_t before = allocations;
         detail.counted->setText(countdown.at(i));
         benchmark::DoNotOptimize(detail.stage.frame(1 / 60.0F).data());
         textAllocations += allocations - before;
       }},
      {"scrolledBy15Px", 366,
       [this](int i) {
         rankListOf(dragged).scrollTo(display::kY, rankListOffsetAt(i));
         benchmark::DoNotOptimize(dragged.stage.frame(1 / 60.0F).data());
       }},
      {"kindsScrolledBy15Px", 302,
       [this](int i) {
         rankListOf(draggedOfKinds).scrollTo(display::kY, rankListOffsetAt(i));
         benchmark::DoNotOptimize(draggedOfKinds.stage.frame(1 / 60.0F).data());
       },
       "scrolledBy15Px", 1.05},
      // The text frames.
      {
          "hiddenTextScrolled",
          8.2,
          [this](int i) {
            const std::size_t before = allocations;
            text.hidden.text->setText(text.countdown.at(i));
            benchmark::DoNotOptimize(text.hidden.map.stage.frame(1 / 60.0F).data());
            textAllocations += allocations - before;
          },
      },
      {"keyIn4KbParagraph", 255, [this](int i) { text.shortParagraph.keyAndFrame(i); }},
      {"keyIn64KbParagraph", 255, [this](int i) { text.longParagraph.keyAndFrame(i); }, "keyIn4KbParagraph", 1.1},
      {"keyIn4KbRussian", 257, [this](int i) { text.shortRussian.keyAndFrame(i); }},
      {"keyIn64KbRussian", 257, [this](int i) { text.longRussian.keyAndFrame(i); }, "keyIn4KbRussian", 1.1},
      {"keyIn4KbOfDigits", 437, [this](int i) { text.shortDigits.keyAndFrame(i); }},
      {"keyIn64KbOfDigits", 437, [this](int i) { text.longDigits.keyAndFrame(i); }, "keyIn4KbOfDigits", 1.1},
      {"keyIn4KbOfFullStops", 371, [this](int i) { text.shortFullStops.keyAndFrame(i); }},
      {"keyIn64KbOfFullStops", 371, [this](int i) { text.longFullStops.keyAndFrame(i); }, "keyIn4KbOfFullStops", 1.1},
      {"keyIn4KbOfSeparators", 371, [this](int i) { text.shortSeparators.keyAndFrame(i); }},
      {"keyIn64KbOfSeparators", 371, [this](int i) { text.longSeparators.keyAndFrame(i); }, "keyIn4KbOfSeparators",
       1.1},
      {"keyIn4KbOfBlanks", 229, [this](int i) { text.shortBlanks.keyAndFrame(i); }},
      {"keyIn64KbOfBlanks", 229, [this](int i) { text.longBlanks.keyAndFrame(i); }, "keyIn4KbOfBlanks", 1.1},
      {"keyInALineOfLines4Kb", 131, [this](int i) { text.shortLines.keyAndFrame(i); }},
      {"keyInALineOfLines64Kb", 131, [this](int i) { text.longLines.keyAndFrame(i); }, "keyInALineOfLines4Kb", 1.1},
      {"keyInALineOfLines640Kb", 131, [this](int i) { text.longerLines.keyAndFrame(i); }, "keyInALineOfLines4Kb", 1.1},
      {"keyAmidALineOfLines64Kb", 131, [this](int i) { text.linesAmid.keyAndFrame(i); }, "keyInALineOfLines4Kb", 1.1},
      {"keyAmidALineOfLines640Kb", 131, [this](int i) { text.moreLinesAmid.keyAndFrame(i); }, "keyInALineOfLines4Kb",
       1.1},
      {"keyIn4KbOfSpaces", 71, [this](int i) { text.shortSpaces.keyAndFrame(i); }},
      {"keyIn64KbOfSpaces", 71, [this](int i) { text.longSpaces.keyAndFrame(i); }, "keyIn4KbOfSpaces", 1.1},
      {"keyIn4KbOfTabs", 103, [this](int i) { text.shortTabs.keyAndFrame(i); }},
      {"keyIn64KbOfTabs", 103, [this](int i) { text.longTabs.keyAndFrame(i); }, "keyIn4KbOfTabs", 1.1},
      {"keyIn640KbOfTabs", 103, [this](int i) { text.longerTabs.keyAndFrame(i); }, "keyIn4KbOfTabs", 1.1},
      {"letterAmid4KbOfSpaces", 92, [this](int i) { text.shortSpacesAmid.keyAndFrame(i); }},
      {"letterAmid64KbOfSpaces", 92, [this](int i) { text.longSpacesAmid.keyAndFrame(i); }, "letterAmid4KbOfSpaces",
       1.1},
      {"letterAmid640KbOfSpaces", 92, [this](int i) { text.longerSpacesAmid.keyAndFrame(i); }, "letterAmid4KbOfSpaces",
       1.1},
      {"letterAmid4KbOfTabs", 194, [this](int i) { text.shortTabsAmid.keyAndFrame(i); }},
      {"letterAmid64KbOfTabs", 194, [this](int i) { text.longTabsAmid.keyAndFrame(i); }, "letterAmid4KbOfTabs", 1.1},
      {"keyAmid4KbAfterATab", 490, [this](int i) { text.shortAfterATab.keyAndFrame(i); }},
      {"keyAmid64KbAfterATab", 490, [this](int i) { text.longAfterATab.keyAndFrame(i); }, "keyAmid4KbAfterATab", 1.1},
      {"keyAmid4KbOfDigitsAfterATab", 1120, [this](int i) { text.shortDigitsAfterATab.keyAndFrame(i); }},
      {"keyAmid64KbOfDigitsAfterATab", 1120, [this](int i) { text.longDigitsAfterATab.keyAndFrame(i); },
       "keyAmid4KbOfDigitsAfterATab", 1.1},
      {"keyAmid4KbOfHangulLetters", 490, [this](int i) { text.shortHangulLetters.keyAndFrame(i); }},
      {"keyAmid64KbOfHangulLetters", 490, [this](int i) { text.longHangulLetters.keyAndFrame(i); },
       "keyAmid4KbOfHangulLetters", 1.1},
      {"keyAmid4KbOfLongVowelMarks", 520, [this](int i) { text.shortLongVowelMarks.keyAndFrame(i); }},
      {"keyAmid64KbOfLongVowelMarks", 520, [this](int i) { text.longLongVowelMarks.keyAndFrame(i); },
       "keyAmid4KbOfLongVowelMarks", 1.1},
      {"keyAmid4KbOfStars", 520, [this](int i) { text.shortStars.keyAndFrame(i); }},
      {"keyAmid64KbOfStars", 520, [this](int i) { text.longStars.keyAndFrame(i); }, "keyAmid4KbOfStars", 1.1},
      // A letter amid a run of spaces that words follow finds the break before the words from what stands before the
      // run, and the spaces past the view wait along the letter's line: as dear amid 640 KB as amid 4 KB.
      {"letterAmid4KbOfSpacesBeforeWords", 240, [this](int i) { text.shortSpacesBeforeWords->keyAndFrame(i); }},
      {"letterAmid64KbOfSpacesBeforeWords", 240, [this](int i) { text.longSpacesBeforeWords->keyAndFrame(i); },
       "letterAmid4KbOfSpacesBeforeWords", 1.1},
      {"letterAmid640KbOfSpacesBeforeWords", 240, [this](int i) { text.longerSpacesBeforeWords->keyAndFrame(i); },
       "letterAmid4KbOfSpacesBeforeWords", 1.1},
      {"keyAmid4KbAfterATabAndAMark", 490, [this](int i) { text.shortAfterATabAndAMark->keyAndFrame(i); }},
      {"keyAmid64KbAfterATabAndAMark", 490, [this](int i) { text.longAfterATabAndAMark->keyAndFrame(i); },
       "keyAmid4KbAfterATabAndAMark", 1.1},
      {"keyAmid640KbAfterATabAndAMark", 490, [this](int i) { text.longerAfterATabAndAMark->keyAndFrame(i); },
       "keyAmid4KbAfterATabAndAMark", 1.1},
      {"keyAmid4KbOfHeavyHorizontals", 520, [this](int i) { text.shortHeavyHorizontals->keyAndFrame(i); }},
      {"keyAmid64KbOfHeavyHorizontals", 520, [this](int i) { text.longHeavyHorizontals->keyAndFrame(i); },
       "keyAmid4KbOfHeavyHorizontals", 1.1},
      {"keyAmid4KbOfEmojiStars", 520, [this](int i) { text.shortEmojiStars->keyAndFrame(i); }},
      {"keyAmid64KbOfEmojiStars", 520, [this](int i) { text.longEmojiStars->keyAndFrame(i); }, "keyAmid4KbOfEmojiStars",
       1.1},
      {"keyInACentredLineOf4Kb", 61, [this](int i) { text.shortCentred.keyAndFrame(i); }},
      {"keyInACentredLineOf64Kb", 61, [this](int i) { text.longCentred.keyAndFrame(i); }, "keyInACentredLineOf4Kb",
       1.1},
      {"composingIn4KbParagraph", 266, [this](int i) { text.shortComposing.composeAndFrame(i); }},
      {"composingIn64KbParagraph", 266, [this](int i) { text.longComposing.composeAndFrame(i); },
       "composingIn4KbParagraph", 1.1},
      {"composingInALineOf4Kb", 63, [this](int i) { text.shortLineComposing.composeAndFrame(i); }},
      {"composingInALineOf64Kb", 63, [this](int i) { text.longLineComposing.composeAndFrame(i); },
       "composingInALineOf4Kb", 1.1},
      {"keyInALineAtTheRightOf4Kb", 61, [this](int i) { text.shortAtTheRight.keyAndFrame(i); }},
      {"keyInALineAtTheRightOf64Kb", 61, [this](int i) { text.longAtTheRight.keyAndFrame(i); },
       "keyInALineAtTheRightOf4Kb", 1.1},
      // The frames after a change of what shows.
      {"textAfterAShow", 46, [this](int i) { showOrHideThenWrite(true, i); }},
      {"textAfterAHide", 46, [this](int i) { showOrHideThenWrite(false, i); }},
      {"textAfterOtherRows", 79, [this](int i) { scrollOtherRowsThenWrite(i); }},
  };
};

/// A row of a plate and two texts, the second its index, in a list of the whole screen that holds all its rows.
ui::Prefab makeScoredRow(std::size_t index) {
  ui::Prefab row;
  row.insertWithTag("plate", cUI::newImage("plate.png")).sized(600, 80);
  row.insertWithTag("name", cUI::newText({.text = "row"}));
  std::string score = std::to_string(index);
  row.insertWithTag("score", cUI::newText({.text = score}));
  return row;
}

/// Such a list of `rows` rows, its first frame drawn.
struct ScoredList {
  explicit ScoredList(std::size_t rows) : rows(rows) {
    list = &stage.root()
                .insertWithTag("list", cUI::newCusList({.width = 750, .height = 1334, .x = 375, .y = 667}))
                .as<ui::CusList>();
    list->setRows({rows, makeScoredRow, [](ui::PrefabRoot&, std::size_t) {}});
    stage.frame();
  }
  /// Its rows asked for again, and the frame that fills them.
  void askAgainAndDraw() {
    list->setRowCount(rows);
    benchmark::DoNotOptimize(stage.frame().data());
  }

  display::Stage stage{{750, 1334}};
  ui::CusList* list = nullptr;
  std::size_t rows;
};

/// The shop's list, virtual, of 1,000 gift rows, or of gift rows and gold gift cards told apart by kind, two in five
/// of them cards, scrolled on by 1.37 lines a frame, so that a row or two come into the view and leave it in each.
struct ShopList {
  static constexpr std::string_view kShop = "assets.fabs.home.shopView.shopViewFabs";

  explicit ShopList(bool hasCards) : hasCards_(hasCards) {
    ui::Prefab made = catalog::create(kShop, "createShopView");
    list = &made.field<ui::CusList>("_list");
    list->virtual_ = true;
    std::move(made).insertInto(stage.root(), "shop");
    auto isCard = [](std::size_t index) { return index * 7 % 5 < 2; };
    std::function<std::size_t(std::size_t)> kindOf;
    if (hasCards) kindOf = [isCard](std::size_t index) -> std::size_t { return isCard(index); };
    list->setRows({1000,
                   [hasCards, isCard](std::size_t index) {
                     return catalog::create(kShop,
                                            hasCards && isCard(index) ? "createGoldGifItem" : "createOneGifItem");
                   },
                   [](ui::PrefabRoot&, std::size_t) {}, kindOf});
    stage.frame();
  }
  void scrollAndDraw(int i) {
    list->scrollTo(display::kY, std::fmod(i * 1.37 * list->rowPitch(), list->scrollRange(display::kY)));
    benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
  }
  /// Whether its frame differs from what a new stage draws of its tree, which it then takes back.
  bool differs() {
    const display::DrawList drawn = stage.frame(1 / 60.0F);
    display::Stage fresh({750, 1334});
    fresh.root().insertWithTag("shop", stage.root().child("shop").detach());
    const bool found = fresh.frame(1 / 60.0F) != drawn;
    stage.root().insertWithTag("shop", fresh.root().child("shop").detach());
    return found;
  }

  display::Stage stage{{750, 1334}};
  ui::CusList* list = nullptr;
  bool hasCards_ = false;
};

/// The frames of lists held at what they cost before a list told the kinds of its rows apart and moved what they drew
/// as it scrolls, or below it, in allocations of 200 bytes: the shop's list scrolled by 1.37 lines a frame, of one kind
/// and of two, each bounded at a tenth over what it takes (they took 1,704 and 1,781); the list of scored rows at rest,
/// whose update a frame passes over, as a still frame (it took 2.85, 1.0 since); and those rows asked for again,
/// counted by the row, at 1,000 and 100,000 rows, bounded at a tenth over what they take, 4.9 and 3.95 (they took 4.43
/// and 3.58, and 4.46 and 3.60 since a write asks whether its place is the one written last). Each is counted over
/// frames of its own, after as many more, as the frames of rows asked for again cost far more than the others.
struct ListFrames {
  struct Measure {
    const char* name;
    double bound;
    std::function<void(int)> frame;
    int frames;
    /// What its count is divided by: its frames, or for rows asked for again, the rows of its frames.
    double per;
  };

  int differs() {
    int found = shop.differs() + shopOfCards.differs();
    for (ScoredList* each : {&resting, &scored1k, &scored100k}) {
      ScoredList fresh(each->rows);
      found += each->stage.frame(1 / 60.0F) != fresh.stage.frame(1 / 60.0F);
    }
    return found;
  }

  ShopList shop{false}, shopOfCards{true};
  ScoredList resting{1'000}, scored1k{1'000}, scored100k{100'000};
  std::vector<Measure> measures = {
      {"shopScrolled", 1'520, [this](int i) { shop.scrollAndDraw(i); }, 200, 200},
      {"shopOfCardsScrolled", 1'690, [this](int i) { shopOfCards.scrollAndDraw(i); }, 200, 200},
      {"scoredListAtRest", 1.1, [this](int) { benchmark::DoNotOptimize(resting.stage.frame(1 / 60.0F).data()); }, 200,
       200},
      {"rowsAskedAgain1k", 4.9, [this](int) { scored1k.askAgainAndDraw(); }, 10, 10 * 1'000.0},
      {"rowsAskedAgain100k", 3.95, [this](int) { scored100k.askAgainAndDraw(); }, 2, 2 * 100'000.0},
  };
};

/// Frames of many writes, each measured over frames of its own: `n` texts of their own on a stage, each written once a
/// frame with a clock of its own, at 125, 500 and 2,000 texts, which cost as many times 125's as they have times its
/// texts, within 1.1 times, and 500 at most 1,150,000 instructions a frame (they took 226,343, 895,070 and 3,570,035);
/// and the `x` of one name in the scrolled map written 1 to 100,000 times in a frame, to and fro, alone or with its `y`
/// in turn, whose frame costs what one write's does, within 1.1 times, or 1.18 with its `y` in turn, at any count, as a
/// place written again is stored once (4,476 and 4,668 for one, 1.00 to 1.02 and 1.03 to 1.07 times that for more).
/// Only that frame is counted, not the writes, each of which costs its store. Each bound leaves a tenth.
struct ManyWrites {
  struct Measure {
    std::string name;
    double bound;
    std::function<void(int)> frame;
    int frames;
    /// Where given, at most `boundAgainst` times the instructions of that kind's frame.
    std::string against;
    double boundAgainst = 0;
  };

  /// `count` short texts on a stage of their own, in rows of ten across the screen.
  struct OwnTexts {
    explicit OwnTexts(std::size_t count) {
      for (std::size_t each = 0; each < count; ++each) {
        auto& text = stage.root().insertWithTag("text", cUI::newText({.text = "00:00", .size = 20})).as<ui::Text>();
        text.x = 40 + 73 * static_cast<float>(each % 10);
        const std::size_t line = each / 10;
        const std::size_t lines = count / 10 + 1;
        text.y = 10 + 1300 * static_cast<float>(line) / static_cast<float>(lines);
        texts.push_back(&text);
      }
      stage.frame();
    }
    void writeAndDraw(int frame) {
      for (std::size_t each = 0; each < texts.size(); ++each) {
        const int left = 3599 - (frame + 7 * static_cast<int>(each)) % 3600;
        clock[0] = static_cast<char>('0' + left / 600);
        clock[1] = static_cast<char>('0' + left / 60 % 10);
        clock[3] = static_cast<char>('0' + left % 60 / 10);
        clock[4] = static_cast<char>('0' + left % 10);
        texts[each]->setText(std::string_view(clock, 5));
      }
      benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
    }
    bool differs() {
      OwnTexts fresh(0);
      for (ui::Text* text : texts) {
        auto& copy = fresh.stage.root().insertWithTag("text", cUI::newText({.size = 20})).as<ui::Text>();
        copy.setText(text->text());
        copy.x = text->x.get(), copy.y = text->y.get();
      }
      return stage.frame(1 / 60.0F) != fresh.stage.frame(1 / 60.0F);
    }

    display::Stage stage{{750, 1334}};
    std::vector<ui::Text*> texts;
    char clock[6] = "00:00";
  };

  /// The `x` of the first building's name in the map scrolled to its middle, written `times` times in frame `frame`, as
  /// a tween moves it a unit on in steps, and back in the next frame; or, `isDragged`, its `x` and `y` in turn, as a
  /// drag writes both at each touch; the writes uncounted.
  void moveAndDraw(int times, int frame, bool isDragged = false) {
    CALLGRIND_TOGGLE_COLLECT;
    ui::Label& name = *(isDragged ? dragged : moved).texts[0];
    const float by = frame % 2 == 0 ? 1.0F : -1.0F;
    const float fromX = frame % 2 == 0 ? start : start + 1, fromY = frame % 2 == 0 ? startY : startY + 1;
    for (int time = 1; time <= times; ++time) {
      const float step = by * static_cast<float>(time) / static_cast<float>(times);
      name.x = fromX + step;
      if (isDragged) name.y = fromY + step;
    }
    CALLGRIND_TOGGLE_COLLECT;
    benchmark::DoNotOptimize((isDragged ? dragged : moved).map.stage.frame(1 / 60.0F).data());
  }

  int differs() {
    int found = 0;
    for (OwnTexts* each : {&texts125, &texts500, &texts2000}) found += each->differs();
    ManyTexts fresh(0);
    fresh.texts[0]->x = moved.texts[0]->x.get();
    found += moved.map.stage.frame(1 / 60.0F) != fresh.map.stage.frame(1 / 60.0F);
    ManyTexts freshOfDrag(0);
    freshOfDrag.texts[0]->x = dragged.texts[0]->x.get(), freshOfDrag.texts[0]->y = dragged.texts[0]->y.get();
    found += dragged.map.stage.frame(1 / 60.0F) != freshOfDrag.map.stage.frame(1 / 60.0F);
    return found;
  }

  OwnTexts texts125{125}, texts500{500}, texts2000{2'000};
  ManyTexts moved{0}, dragged{0};
  const float start = moved.texts[0]->x.get(), startY = moved.texts[0]->y.get();
  std::vector<Measure> measures = [this] {
    std::vector<Measure> made = {
        {"125OwnTexts", 1'800, [this](int i) { texts125.writeAndDraw(i); }, 40},
        {"500OwnTexts", 7'150, [this](int i) { texts500.writeAndDraw(i); }, 20, "125OwnTexts", 4 * 1.1},
        {"2000OwnTexts", 28'500, [this](int i) { texts2000.writeAndDraw(i); }, 10, "125OwnTexts", 16 * 1.1},
    };
    // A place written again is stored once, alone or with another in turn: the frame of any count of writes costs
    // what the frame of one does, within 1.1 times, or 1.18 in turn. Fewer frames of the most writes, which take long
    // uncounted.
    for (const bool isDragged : {false, true}) {
      const std::string kind = isDragged ? "nameDragged" : "nameMoved";
      for (const int times : {1, 10, 240, 244, 300, 1'000, 10'000, 100'000}) {
        made.push_back({kind + std::to_string(times) + (times == 1 ? "Time" : "Times"), isDragged ? 40 : 35.5,
                        [this, times, isDragged](int i) { moveAndDraw(times, i, isDragged); }, times > 1'000 ? 20 : 200,
                        times == 1 ? "" : kind + "1Time", isDragged ? 1.18 : 1.1});
      }
    }
    return made;
  }();
};

/// A text field under `depth` elements, each turned by 37 degrees and every other one mirrored, one in ten of them a
/// scroll view that scrolls neither way, focused: where a tap on the field, a drag's start from it and its focus box
/// each walk the whole depth, as deep as a tree gets when a game nests its screens. Each costs as many times the walk
/// of one element as there are elements above the field: at 100 and 1,000 deep, at most 11 times what it costs a tenth
/// as deep, where asking each element's way to the stage anew made a tap 29 and 87 times as dear, and a drag's start
/// 18 and 66 times (a tap 28,928, 852,887 and 74,418,896 instructions at 10, 100 and 1,000 deep; 19,996, 105,375 and
/// 1,019,776 since). Each bound leaves a tenth over what it takes.
struct DeepTouches {
  struct DeepField {
    explicit DeepField(int depth) {
      display::Object& top = stage.root().insertWithTag("top", cUI::newGroup());
      top.x = 375, top.y = 667;
      auto* parent = &top.as<display::Group>();
      for (int level = 0; level < depth; ++level) {
        const bool isView = level % 10 == 9;
        display::Object& made = parent->insertWithTag(
            "level",
            isView
                ? cUI::newScrollView(
                      {.width = 400, .height = 400, .horizontalScrollDisabled = true, .verticalScrollDisabled = true})
                : cUI::newGroup());
        made.rotation = 37;
        if (level % 2 == 1) made.xScale = -1;
        // Upon its parent's origin, whatever the parent places its children from.
        made.x = -parent->childOrigin().x, made.y = -parent->childOrigin().y;
        parent = &made.as<display::Group>();
      }
      display::Object& made = parent->insertWithTag("field", cUI::newInputField({.width = 100, .height = 60}));
      made.x = -parent->childOrigin().x, made.y = -parent->childOrigin().y;
      field = &made;
      stage.focusOn(made);
      stage.frame();
      at = display::toStage(made)(made.box()).centre();
    }
    void tap() {
      stage.touch(display::Touch::began, at);
      stage.touch(display::Touch::ended, at);
    }
    void dragFrom(int i) {
      const display::Vec to = at + display::Vec{0, i % 2 == 0 ? 40.0F : -40.0F};
      stage.touch(display::Touch::began, at);
      stage.touch(display::Touch::moved, to);
      stage.touch(display::Touch::ended, to);
    }

    display::Stage stage{{750, 1334}};
    display::Object* field = nullptr;
    display::Vec at;
  };

  /// Whether a tap at the middle of each field misses it, and leaves it without the focus.
  int differs() {
    int found = 0;
    for (DeepField* each : {&deep10, &deep100, &deep1000}) {
      each->tap();
      found += each->stage.focusBox().isEmpty() || display::touchedAt(each->stage.root(), each->at) != each->field;
    }
    return found;
  }

  DeepField deep10{10}, deep100{100}, deep1000{1'000};
  /// In allocations, at each depth.
  struct Bounds {
    double focusBox, tap, dragStart;
  };
  std::map<int, Bounds> bounds = {{10, {20.7, 90, 90}}, {100, {147, 680, 665}}, {1'000, {1'413, 6'600, 6'400}}};
  std::vector<ManyWrites::Measure> measures = [this] {
    std::vector<ManyWrites::Measure> made;
    for (const auto& tree : {std::pair{10, &deep10}, std::pair{100, &deep100}, std::pair{1'000, &deep1000}}) {
      const int depth = tree.first;
      auto* deep = tree.second;
      const std::string at = "AtDepth" + std::to_string(depth);
      const std::string less = "AtDepth" + std::to_string(depth / 10);
      const int frames = depth == 1'000 ? 20 : 100;
      const bool isDeepest = depth > 10;
      const Bounds& most = bounds.at(depth);
      made.push_back({"focusBox" + at, most.focusBox, [deep](int) { benchmark::DoNotOptimize(deep->stage.focusBox()); },
                      frames, isDeepest ? "focusBox" + less : "", 11});
      made.push_back({"tap" + at, most.tap, [deep](int) { deep->tap(); }, frames, isDeepest ? "tap" + less : "", 11});
      made.push_back({"dragStart" + at, most.dragStart, [deep](int i) { deep->dragFrom(i); }, frames,
                      isDeepest ? "dragStart" + less : "", 11});
    }
    return made;
  }();
};

[[gnu::noinline]] void allocateAndFree(int times) {
  for (int i = 0; i < times; ++i) {
    void* memory = std::malloc(200);
    benchmark::DoNotOptimize(memory);
    std::free(memory);
  }
}

/// MeasuredFrames timed on one core, each kind in turn with the allocation just before it, in rounds of 5,000 frames
/// and 20,000 allocations, so that both see the same load: the least of 40 rounds of each counts. A loaded machine
/// slows a frame more than an allocation, whose few lines stay in the cache, so these are figures to read, and the
/// bounds are held by InstructionsOfFrames.
void FramesAgainstAnAllocation(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  MeasuredFrames frames;
  constexpr int kRounds = 40, kFrames = 5'000, kAllocations = 20'000;
  auto seconds = [](Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); };
  std::vector<double> leastFrame(frames.measures.size(), 1e9), leastAllocation(frames.measures.size(), 1e9);
  for ([[maybe_unused]] auto iteration : state) {
    for (int round = 0; round < kRounds; ++round) {
      for (std::size_t each = 0; each < frames.measures.size(); ++each) {
        Clock::time_point start = Clock::now();
        allocateAndFree(kAllocations);
        leastAllocation[each] = std::min(leastAllocation[each], seconds(start) / kAllocations);
        start = Clock::now();
        for (int i = 0; i < kFrames; ++i) frames.measures[each].frame(round * kFrames + i);
        leastFrame[each] = std::min(leastFrame[each], seconds(start) / kFrames);
      }
    }
  }
  state.counters["allocationNs"] = *std::ranges::min_element(leastAllocation) * 1e9;
  for (std::size_t each = 0; each < frames.measures.size(); ++each) {
    const std::string name = frames.measures[each].name;
    state.counters[name + "Us"] = leastFrame[each] * 1e6;
    state.counters[name + "InAllocations"] = leastFrame[each] / leastAllocation[each];
  }
  state.counters["commands"] = static_cast<double>(frames.built.stage.frame().size());
  state.counters["textAllocations"] = static_cast<double>(frames.textAllocations);
  state.counters["differs"] = frames.differs();
}
BENCHMARK(FramesAgainstAnAllocation)->Iterations(1)->Unit(benchmark::kMicrosecond);

/// The case panel's virtual answer grid of `count` rows, given its three answers by a pattern of no short period, drawn
/// once at its start; `jump` scrolls it to 0.77 of its range and draws it, then to its last row and draws it.
struct FarJumpingGrid {
  static constexpr std::string_view kModule = "assets.fabs.active.bwEventNoteView.bwEventNoteFabs1";

  explicit FarJumpingGrid(std::size_t rows) : count(rows) {
    static constexpr std::string_view kAnswers[] = {"createAnswerItem1", "createAnswerItem2", "createAnswerItem3"};
    ui::Prefab made = catalog::create(kModule, "createCaseView");
    grid = &made.field<ui::CusList>("_cl_answer");
    grid->virtual_ = true;
    std::move(made).insertInto(stage.root(), "case").x = 375;
    auto kindOf = [](std::size_t index) { return (index * 7 + index / 5) % 11 % 3; };
    grid->setRows({count,
                   [this, kindOf](std::size_t index) {
                     ++rowsMade;
                     return catalog::create(kModule, kAnswers[kindOf(index)]);
                   },
                   [](ui::PrefabRoot&, std::size_t) {}, kindOf});
    stage.frame();
  }
  void jump() {
    grid->scrollTo(display::kY, 0.77 * grid->scrollRange(display::kY));
    benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
    rowsHeld = grid->children().size();
    grid->scrollToRow(count - 1);
    benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
    rowsHeld += grid->children().size();
  }

  std::size_t count;
  display::Stage stage{{750, 1334}};
  ui::CusList* grid = nullptr;
  std::size_t rowsMade = 0, rowsHeld = 0;
};

/// Figures held to a number of their own, as `XMost` beside `X` (`bench/frame-instructions` holds them): the bytes of a
/// text's layout neither coloured nor drawn in place; the rows that the first frame of a virtual grid makes whose
/// source gives every index a kind of its own, the case panel's 10,000 answers, at most two for each row it holds; and
/// the rows that the two far jumps of `FarJumpingGrid` make in 100,000 answers, at most one of each of its three kinds
/// and those the grid holds after each.
void holdFigures(benchmark::State& state) {
  state.counters["textLayoutBytes"] = sizeof(display::TextLayout);
  state.counters["textLayoutBytesMost"] = 216;
  static constexpr std::string_view kModule = "assets.fabs.active.bwEventNoteView.bwEventNoteFabs1";
  static constexpr std::string_view kAnswers[] = {"createAnswerItem1", "createAnswerItem2", "createAnswerItem3"};
  display::Stage stage({750, 1334});
  ui::Prefab made = catalog::create(kModule, "createCaseView");
  auto& grid = made.field<ui::CusList>("_cl_answer");
  grid.virtual_ = true;
  std::move(made).insertInto(stage.root(), "case").x = 375;
  std::size_t rows = 0;
  grid.setRows({10'000,
                [&rows](std::size_t index) {
                  ++rows;
                  return catalog::create(kModule, kAnswers[(index * 7 + index / 5) % 11 % 3]);
                },
                [](ui::PrefabRoot&, std::size_t) {}, [](std::size_t index) { return index; }});
  stage.frame();
  state.counters["rowsMadeByTheFirstFrameOfAGridOfManyKinds"] = static_cast<double>(rows);
  state.counters["rowsMadeByTheFirstFrameOfAGridOfManyKindsMost"] = 2.0 * static_cast<double>(grid.children().size());
  FarJumpingGrid jumping(100'000);
  const std::size_t madeFirst = jumping.rowsMade;
  jumping.jump();
  state.counters["rowsMadeByFarJumpsOfAGridOfKinds"] = static_cast<double>(jumping.rowsMade - madeFirst);
  state.counters["rowsMadeByFarJumpsOfAGridOfKindsMost"] = 3.0 + static_cast<double>(jumping.rowsHeld);
}

void countFarJumps(benchmark::State& state);

/// MeasuredFrames counted in instructions, which a machine's load doesn't change, under callgrind: each kind's frames
/// and the allocations are counted apart, as dumps named after them (`bench/frame-instructions` runs it and holds the
/// bounds), and so are the blocks each kind allocates while it is counted, which must be none. Each kind runs first as
/// it is counted, so that what it keeps is made. Outside callgrind it only runs them.
void InstructionsOfFrames(benchmark::State& state) {
  constexpr int kFrames = 200, kAllocations = 10'000;
  MeasuredFrames frames;
  ListFrames lists;
  ManyWrites many;
  DeepTouches deep;
  std::vector<const ManyWrites::Measure*> counted;
  for (const auto* each : {&many.measures, &deep.measures}) {
    for (const ManyWrites::Measure& measure : *each) counted.push_back(&measure);
  }
  for ([[maybe_unused]] auto iteration : state) {
    CALLGRIND_ZERO_STATS;
    allocateAndFree(kAllocations);
    CALLGRIND_DUMP_STATS_AT("allocation");
    for (const MeasuredFrames::Measure& measure : frames.measures) {
      for (int i = 0; i < kFrames; ++i) measure.frame(i);
      const std::size_t before = allocations;
      CALLGRIND_ZERO_STATS;
      for (int i = kFrames; i < 2 * kFrames; ++i) measure.frame(i);
      CALLGRIND_DUMP_STATS_AT(measure.name);
      state.counters[std::string(measure.name) + "Allocations"] = static_cast<double>(allocations - before);
    }
    for (const ListFrames::Measure& measure : lists.measures) {
      for (int i = 0; i < measure.frames; ++i) measure.frame(i);
      const std::size_t before = allocations;
      CALLGRIND_ZERO_STATS;
      for (int i = measure.frames; i < 2 * measure.frames; ++i) measure.frame(i);
      CALLGRIND_DUMP_STATS_AT(measure.name);
      state.counters[std::string(measure.name) + "Allocations"] = static_cast<double>(allocations - before);
    }
    for (const ManyWrites::Measure* measure : counted) {
      for (int i = 0; i < measure->frames; ++i) measure->frame(i);
      const std::size_t before = allocations;
      CALLGRIND_ZERO_STATS;
      for (int i = measure->frames; i < 2 * measure->frames; ++i) measure->frame(i);
      CALLGRIND_DUMP_STATS_AT(measure->name.c_str());
      state.counters[measure->name + "Allocations"] = static_cast<double>(allocations - before);
    }
    for (const MeasuredFrames::Measure& measure : frames.laterMeasures) {
      for (int i = 0; i < kFrames; ++i) measure.frame(i);
      const std::size_t before = allocations;
      CALLGRIND_ZERO_STATS;
      for (int i = kFrames; i < 2 * kFrames; ++i) measure.frame(i);
      CALLGRIND_DUMP_STATS_AT(measure.name);
      state.counters[std::string(measure.name) + "Allocations"] = static_cast<double>(allocations - before);
    }
  }
  for (const ManyWrites::Measure* each : counted) {
    const ManyWrites::Measure& measure = *each;
    state.counters[measure.name + "Bound"] = measure.bound;
    state.counters[measure.name + "Per"] = measure.frames;
    if (!measure.against.empty())
      state.counters[measure.name + "BoundAgainst." + measure.against] = measure.boundAgainst;
  }
  for (const ListFrames::Measure& measure : lists.measures) {
    state.counters[std::string(measure.name) + "Bound"] = measure.bound;
    state.counters[std::string(measure.name) + "Per"] = measure.per;
  }
  state.counters["allocations"] = kAllocations;
  state.counters["frames"] = kFrames;
  for (const MeasuredFrames::Measure& measure : frames.laterMeasures) {
    state.counters[std::string(measure.name) + "Bound"] = measure.bound;
  }
  for (const MeasuredFrames::Measure& measure : frames.measures) {
    state.counters[std::string(measure.name) + "Bound"] = measure.bound;
    for (const char* other : measure.timesOf) state.counters[std::string(measure.name) + "BoundOf:" + other] = 1;
    if (measure.against)
      state.counters[std::string(measure.name) + "BoundAgainst." + measure.against] = measure.boundAgainst;
    if (measure.stepFrom) {
      state.counters[std::string(measure.name) + "StepOver." + measure.stepFrom + "." + measure.against] =
          measure.stepBound;
    }
  }
  // The steps of the frame after a change of what shows, a frame: its write is found in a few, as a place not found
  // before, not in a walk of the tree (they took 11, 11 and 12.5; 122, 118 and 222 where such a change made the next
  // frame walk the tree). Each bound leaves a tenth.
  const double framesAfter = 2.0 * kFrames;
  for (const auto& [name, steps, most] : {std::tuple{"stepsOfTextAfterAShow", frames.stepsAfterAShow, 12.1},
                                          std::tuple{"stepsOfTextAfterAHide", frames.stepsAfterAHide, 12.1},
                                          std::tuple{"stepsOfTextAfterOtherRows", frames.stepsAfterOtherRows, 13.8}}) {
    state.counters[name] = static_cast<double>(steps) / framesAfter;
    state.counters[std::string(name) + "Most"] = most;
  }
  state.counters["differs"] = frames.differs() + lists.differs() + many.differs() + deep.differs();
  holdFigures(state);
  countFarJumps(state);
}
BENCHMARK(InstructionsOfFrames)->Iterations(1);

/// The frames above alone, for a profile: a text of the map written each frame, the map as built (0) and scrolled to
/// its middle (1); the map scrolled by 3 px a frame (2).
void FrameOfTheSearchMap(benchmark::State& state) {
  SearchMap map(0);
  const double middle = map.view->scrollRange(display::kX) / 2;
  if (state.range() == 1) map.view->scrollTo(display::kX, middle);
  Countdown countdown;
  int frame = 0;
  for ([[maybe_unused]] auto iteration : state) {
    ++frame;
    if (state.range() == 2) {
      map.view->scrollTo(display::kX, middle - 150 + 3 * std::abs(frame % 200 - 100));
    } else {
      map.counted->setText(countdown.at(frame));
    }
    benchmark::DoNotOptimize(map.stage.frame(1 / 60.0F).data());
  }
}
BENCHMARK(FrameOfTheSearchMap)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

/// A rank list of 1,000 rows at rest: the module's virtual list (1), and one that holds all its rows (0).
void FrameOfARankListAtRest(benchmark::State& state) {
  RankList list(state.range() == 1);
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(list.stage.frame(1 / 60.0F).data());
}
BENCHMARK(FrameOfARankListAtRest)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// Its frames against a bare allocation and free of 200 bytes, in rounds that take turns, the least of 15 of each; each
/// row is measured once a frame. The bound: 1,000 allocations. The last frame is compared with a fresh list's scrolled
/// there (`differs`, which must be 0).
void ARankListScrolledBy15PxAgainstAnAllocation(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  RankList rows(true);
  ui::List& list = rankListOf(rows);
  constexpr int kRounds = 15, kFrames = 4'000, kAllocations = 200'000;
  auto seconds = [](Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); };
  double allocation = 1e9, frame = 1e9;
  int i = 0;
  for ([[maybe_unused]] auto iteration : state) {
    for (int round = 0; round < kRounds; ++round) {
      Clock::time_point start = Clock::now();
      for (int each = 0; each < kAllocations; ++each) {
        void* memory = std::malloc(200);
        benchmark::DoNotOptimize(memory);
        std::free(memory);
      }
      allocation = std::min(allocation, seconds(start) / kAllocations);
      start = Clock::now();
      for (int each = 0; each < kFrames; ++each) {
        list.scrollTo(display::kY, rankListOffsetAt(++i));
        benchmark::DoNotOptimize(rows.stage.frame(1 / 60.0F).data());
      }
      frame = std::min(frame, seconds(start) / kFrames);
    }
  }
  state.counters["allocationNs"] = allocation * 1e9;
  state.counters["scrolledBy15PxUs"] = frame * 1e6;
  state.counters["scrolledBy15PxInAllocations"] = frame / allocation;
  RankList fresh(true);
  rankListOf(fresh).scrollTo(display::kY, list.scrollOffset(display::kY));
  fresh.stage.frame();
  state.counters["differs"] = rows.stage.frame(1 / 60.0F) != fresh.stage.frame(1 / 60.0F);
}
BENCHMARK(ARankListScrolledBy15PxAgainstAnAllocation)->Iterations(1)->Unit(benchmark::kMicrosecond);

/// The same frames alone, for a profile.
void FrameOfARankListScrolledBy15Px(benchmark::State& state) {
  RankList rows(true);
  ui::List& list = rankListOf(rows);
  int i = 0;
  for ([[maybe_unused]] auto iteration : state) {
    list.scrollTo(display::kY, rankListOffsetAt(++i));
    benchmark::DoNotOptimize(rows.stage.frame(1 / 60.0F).data());
  }
}
BENCHMARK(FrameOfARankListScrolledBy15Px)->Unit(benchmark::kMicrosecond);

/// The memory that the trees of the whole catalog keep, for each element, as built: each tree is built alone and
/// nothing is drawn. The bound is 310 bytes.
void BytesOfTheCatalog(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  // Each tree's elements allocated anew, not from the blocks of those freed before it, so that `new` sees them.
  display::keepFreedElements(false);
  double elements = 0, bytes = 0;
  for ([[maybe_unused]] auto iteration : state) {
    elements = bytes = 0;
    for (const catalog::Entry& entry : catalog::all()) {
      std::size_t before = bytesInUse;
      ui::Prefab tree = entry.create();
      bytes += static_cast<double>(bytesInUse - before);
      elements += countElements(tree.root());
    }
  }
  display::keepFreedElements(true);
  display::setLogSink(previous);
  state.counters["elements"] = elements;
  state.counters["bytes per element"] = bytes / elements;
}
BENCHMARK(BytesOfTheCatalog)->Iterations(1);

/// What building asks of the general allocator where the blocks of freed elements are kept, as in a game: each tree of
/// the catalog built and freed once, counted the second time, and the search map 100 times. Every element takes a kept
/// block; what remains is what some elements hold beside their own, such as a tag or a path too long to keep inline.
void AllocationsOfBuilding(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  for (const catalog::Entry& entry : catalog::all()) benchmark::DoNotOptimize(entry.create().element());
  const catalog::Entry& map = catalog::entry("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView");
  std::size_t ofTheCatalog = 0, ofTheMap = 0;
  for ([[maybe_unused]] auto iteration : state) {
    std::size_t before = allocations;
    for (const catalog::Entry& entry : catalog::all()) benchmark::DoNotOptimize(entry.create().element());
    ofTheCatalog = allocations - before;
    before = allocations;
    for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(map.create().element());
    ofTheMap = allocations - before;
  }
  display::setLogSink(previous);
  state.counters["catalog"] = static_cast<double>(ofTheCatalog);
  state.counters["searchMapIn100"] = static_cast<double>(ofTheMap);
}
BENCHMARK(AllocationsOfBuilding)->Iterations(1);

}  // namespace

namespace {

/// A still frame of a catalog screen whose scroll view a controller has filled with 50 rank rows, at rest: as built
/// (0), after a finger scrolled it to the middle and let go (1), and scrolled to its end (2). The view measures
/// nothing at rest that it would not measure unscrolled.
void StillFrameOfAScrolledView(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  display::Stage stage({750, 1334});
  ui::PrefabRoot& screen = catalog::entry("assets.fabs.common.activeMainViewFabs", "createMainView")
                               .create()
                               .insertInto(stage.root(), "screen");
  auto& view = screen.field<display::ScrollView>("_cusScrollView");
  const catalog::Entry& row = catalog::entry("assets.fabs.common.activeMainViewFabs", "createRankViewItem1");
  for (int i = 0; i < 50; ++i) row.create().insertInto(view, "row").y = 150 + 108 * i;
  display::setLogSink(previous);
  stage.frame();
  if (state.range() == 1) {
    stage.touch(display::Touch::began, {375, 1240});
    for (int step = 1; step <= 10; ++step) {
      stage.touch(display::Touch::moved, {375, 1240 - 15.0F * step});
      stage.frame(1 / 60.0F);
    }
    stage.touch(display::Touch::ended, {375, 1090});
  } else if (state.range() == 2) {
    view.scrollTo(display::kY, view.scrollRange(display::kY));
  }
  for (int i = 0; i < 600; ++i) stage.frame(1 / 60.0F);
  state.counters["offset"] = view.scrollOffset(display::kY);
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
}
BENCHMARK(StillFrameOfAScrolledView)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

/// A still frame of the building-map search of 120 elements, whose map is one group in its scroll view: as built (0),
/// and scrolled sideways to the middle (1).
void StillFrameOfTheSearchMap(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  display::Stage stage({750, 1334});
  ui::PrefabRoot& screen = catalog::entry("active.wujHuafuSearchView.wujHuafuSearchFabs", "createMainView")
                               .create()
                               .insertInto(stage.root(), "screen");
  display::setLogSink(previous);
  auto& view = screen.field<display::ScrollView>("_cusScrollView");
  stage.frame();
  if (state.range() == 1) view.scrollTo(display::kX, view.scrollRange(display::kX) / 2);
  for (int i = 0; i < 10; ++i) stage.frame(1 / 60.0F);
  state.counters["offset"] = view.scrollOffset(display::kX);
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
}
BENCHMARK(StillFrameOfTheSearchMap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// A still frame of the feedback form, whose message box is a text field: the field without the keyboard (0), and
/// with it (1), its caret blinking twice a second.
void StillFrameOfTheFeedbackForm(benchmark::State& state) {
  display::LogSink previous = display::setLogSink([](std::string_view) {});
  display::Stage stage({750, 1334});
  ui::PrefabRoot& screen =
      catalog::entry("active.gameQAView.gameQAFabs", "createFeedBack").create().insertInto(stage.root(), "screen");
  display::setLogSink(previous);
  screen.x = 375;
  auto& field = screen.field<ui::InputField>("_inputFeedBack");
  field.setText("The reward of the third stage never came, though the mail said it was sent.");
  if (state.range() == 1) stage.focusOn(field);
  for (int i = 0; i < 10; ++i) stage.frame(1 / 60.0F);
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
}
BENCHMARK(StillFrameOfTheFeedbackForm)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// The two far jumps of `FarJumpingGrid`, in 10,000 and 100,000 answers: the lines are laid by kind up to the rows
/// jumped to, and only the rows near them made.
void FramesOfAGridsFarJumps(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    auto jumping = std::make_unique<FarJumpingGrid>(static_cast<std::size_t>(state.range()));
    state.ResumeTiming();
    jumping->jump();
    state.PauseTiming();
    jumping.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(FramesOfAGridsFarJumps)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

/// A virtual grid of the whole screen, of `columns` cells a line and `lines` lines in view, small cells of a plate and
/// a text that the filler writes: its view holds `columns` times `lines` rows and a line more. Jumped from its start to
/// its end and back, a frame each, it puts every row aside and fills as many again.
///
/// Given kinds, its rows are of two kinds, of a cell and a half and of half a cell across, and its lines take as many
/// as fit, laid by kind.
struct FarJumpedGrid {
  FarJumpedGrid(std::size_t columns, std::size_t lines, bool isByKind = false) {
    const double cell = 750.0 / static_cast<double>(columns), lineHeight = 1334.0 / static_cast<double>(lines);
    list = &stage.root()
                .insertWithTag("grid", cUI::newCusList({.width = 750,
                                                        .height = 1334,
                                                        .x = 375,
                                                        .y = 667,
                                                        .layout = 2,
                                                        .columnCount = isByKind ? 0 : static_cast<int>(columns),
                                                        .virtual_ = true}))
                .as<ui::CusList>();
    auto kindOf = [](std::size_t index) -> std::size_t { return index % 2; };
    auto make = [cell, lineHeight, isByKind, kindOf](std::size_t index) {
      const double across = !isByKind ? cell : kindOf(index) == 0 ? 1.5 * cell : 0.5 * cell;
      ui::Prefab row;
      row.insertWithTag("plate", cUI::newImage("plate.png")).sized(across, lineHeight);
      row.insertWithTag("_txtScore", cUI::newText({.size = 8}));
      return row;
    };
    auto fill = [](ui::PrefabRoot& row, std::size_t index) {
      row.field<ui::Text>("_txtScore").setText(std::to_string(index * 7 % 1000));
    };
    if (isByKind) {
      list->setRows({200'000, make, fill, kindOf});
    } else {
      list->setRows({200'000, make, fill});
    }
    stage.frame();
  }
  void jumpAndDraw(int i) {
    list->scrollTo(display::kY, i % 2 == 0 ? list->scrollRange(display::kY) : 0);
    benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
  }
  /// Jumps to an offset of no round number, a different one for each `i`, as a controller that shows a row asked for.
  void jumpAtRandomAndDraw(int i) {
    const double golden = 0.6180339887, at = std::fmod(0.137 + golden * i, 1.0);
    list->scrollTo(display::kY, at * list->scrollRange(display::kY) + 0.37);
    benchmark::DoNotOptimize(stage.frame(1 / 60.0F).data());
  }

  display::Stage stage{{750, 1334}};
  ui::CusList* list = nullptr;
};

/// A far jump of a virtual grid whose view holds 4,200 rows, counted by the row it fills, as InstructionsOfFrames
/// counts the other kinds: a jump costs as many times a row as it fills, however many the view holds (11,500 to 12,000
/// a row at 110, 1,050, 4,200 and 10,500 rows in view; 18,500, 87,000, 317,000 and 775,000 where each row filled walked
/// those filled before it). Its bound leaves a tenth.
void countFarJumps(benchmark::State& state) {
  constexpr int kJumps = 2;
  FarJumpedGrid grid(50, 80);
  // The rows it keeps aside, and what it keeps of them, settle in the first few jumps.
  constexpr int kSettling = 4;
  for (int i = 0; i < kSettling; ++i) grid.jumpAndDraw(i);
  const std::size_t before = allocations;
  CALLGRIND_ZERO_STATS;
  for (int i = kSettling; i < kSettling + kJumps; ++i) grid.jumpAndDraw(i);
  CALLGRIND_DUMP_STATS_AT("farJumpOf4kRows");
  state.counters["farJumpOf4kRowsAllocations"] = static_cast<double>(allocations - before);
  state.counters["farJumpOf4kRowsPer"] = static_cast<double>(kJumps * grid.list->children().size());
  state.counters["farJumpOf4kRowsBound"] = 97;
  state.counters["differs"] += grid.stage.differenceFromAnew().empty() ? 0 : 1;
  // Jumped to offsets anywhere, the rows a jump fills stand among the rows put aside in another order than the frame
  // before drew them; and lines of as many as fit, laid by kind, are each measured by the rows they hold. Their
  // frames cost as many times a row as they fill, as the jumps to the end and back do.
  for (const auto& [name, isByKind] :
       {std::pair{"farJumpAtRandomOf4kRows", false}, std::pair{"kindsFarJumpAtRandomOf4kRows", true}}) {
    const std::string kind = name;
    FarJumpedGrid jumping(50, 80, isByKind);
    // Many jumps settle what it keeps, as rows in view differ by a line from one offset to the next; of the two
    // counted, one jumps back and one on.
    constexpr int kCounted = 13;
    for (int i = 0; i < kCounted; ++i) jumping.jumpAtRandomAndDraw(i);
    const std::size_t allocatedBefore = allocations;
    CALLGRIND_ZERO_STATS;
    for (int i = kCounted; i < kCounted + kJumps; ++i) jumping.jumpAtRandomAndDraw(i);
    CALLGRIND_DUMP_STATS_AT(name);
    state.counters[kind + "Allocations"] = static_cast<double>(allocations - allocatedBefore);
    state.counters[kind + "Per"] = static_cast<double>(kJumps * jumping.list->children().size());
    state.counters[kind + "Bound"] = isByKind ? 104 : 99;
    state.counters["differs"] += jumping.stage.differenceFromAnew().empty() ? 0 : 1;
  }
}

/// Far jumps of such grids, timed: 110, 1,050, 4,200 and 10,500 rows in view.
void FarJumpsOfAGrid(benchmark::State& state) {
  FarJumpedGrid grid(static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
  int i = 0;
  for ([[maybe_unused]] auto iteration : state) grid.jumpAndDraw(i++);
  state.counters["rowsInView"] = static_cast<double>(grid.list->children().size());
}
BENCHMARK(FarJumpsOfAGrid)
    ->Args({10, 10})
    ->Args({25, 40})
    ->Args({50, 80})
    ->Args({100, 100})
    ->Unit(benchmark::kMillisecond);

}  // namespace
