// Rows of one factory stand in line across their list whatever a controller writes into their texts.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

#include "catalog/catalog.hpp"
#include "cli/exhibit.hpp"
#include "display/log.hpp"
#include "display/stage.hpp"
#include "support/trees.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/list.hpp"
#include "ui/placement.hpp"
#include "ui/prefabRoot.hpp"

namespace {

using namespace display;
using ui::Placement;

/// The `text`-th text of row `row`: a name of 2 to 12 Chinese characters, or a number of 1 to 8 digits. The lengths
/// run through all of them down a list and differ between the texts of one row.
using Words = std::string (*)(std::size_t row, std::size_t text);

std::string nameOf(std::size_t row, std::size_t text) {
  static constexpr std::string_view kHan[] = {"欧", "阳", "司", "马", "诸", "葛", "龙", "凤", "张", "王", "李"};
  std::string name;
  for (std::size_t at = 0; at < 2 + (row * 5 + text * 3) % 11; ++at) name += kHan[(row + text + at) % 11];
  return name;
}

std::string numberOf(std::size_t row, std::size_t text) {
  std::string number(1 + (row * 3 + text * 5) % 8, '8');
  number.front() = static_cast<char>('1' + row % 9);
  return number;
}

/// Writes words into every text of `element`, and into every button's caption that it shows.
void writeEveryText(Object& element, std::size_t row, Words words, std::size_t& count) {
  if (auto* label = dynamic_cast<ui::Label*>(&element)) label->setText(words(row, count++));
  if (auto* button = dynamic_cast<ui::Button*>(&element); button && !button->text().empty()) {
    button->setText(words(row, count++));
  }
  if (Group* group = element.asGroup()) {
    for (const Owned& child : group->children()) writeEveryText(*child, row, words, count);
  }
}

using support::groupAt;

/// Where the rows alive stand across the list, each against the first row of its column: the widest a row stands off,
/// and which row that is. A line that the list's end leaves short is aligned as a whole, and left out.
std::pair<float, std::size_t> furthestOutOfLine(const ui::List& list) {
  auto rows = list.children();
  if (rows.empty()) return {0, 0};
  const ui::ListLayout layout = list.rowLayout();
  const Axis side = across(layout.axis);
  const std::size_t columns = std::max<std::size_t>(1, layout.capacity(*rows.front()));
  std::pair<float, std::size_t> furthest{0, 0};
  for (std::size_t row = columns; row < rows.size() / columns * columns; ++row) {
    const Object &each = *rows[row], &first = *rows[row % columns];
    float off = std::abs(side == kX ? each.x - first.x : each.y - first.y);
    if (off > furthest.first) furthest = {off, row};
  }
  return furthest;
}

// Every list of the catalog, filled by the controller with rows of a factory declared into it, each of whose texts
// holds a name of 2 to 12 Chinese characters, or a number of 1 to 8 digits, keeps those rows in line across it: a row
// stands where the others of its column stand, at the start and scrolled to the end, at both heights.
TEST(RowsInLine, EveryListOfTheCatalogKeepsRowsOfOneFactoryInLineWhateverTheirTexts) {
  constexpr std::size_t kRows = 33;
  LogSink quiet = setLogSink([](std::string_view) {});
  const char* only = std::getenv("FABS_PLACES");
  std::string faults;
  std::size_t pieces = 0, outOfLine = 0;
  for (double height : {support::kDesignHeight, support::kTallHeight}) {
    Stage holding({750, static_cast<float>(height)});
    for (const catalog::Entry& entry : catalog::all()) {
      const Placement where = ui::placementOf(entry.module, entry.create);
      if (where.kind != Placement::kIn) continue;
      if (only && (std::string(entry.module) + " " + std::string(entry.factory)).find(only) == std::string::npos) {
        continue;
      }
      std::string_view holderModule = *where.holderModule ? std::string_view(where.holderModule) : entry.module;
      cli::exhibit(catalog::entry(holderModule, where.holderFactory), holding);
      auto& holder = holding.root().children().front()->as<ui::PrefabRoot>();
      auto* list = dynamic_cast<ui::List*>(groupAt(holder, where.holderPath));
      if (!list) continue;
      ++pieces;
      for (Words words : {&nameOf, &numberOf}) {
        list->setRows({kRows, [&](std::size_t) { return catalog::create(entry.module, entry.factory); },
                       [words](ui::PrefabRoot& row, std::size_t index) {
                         std::size_t count = 0;
                         writeEveryText(row, index, words, count);
                       }});
        for (bool scrolled : {false, true}) {
          // Scrolled, a virtual list makes the rows near its end; a second update places them where the first left
          // the offset.
          for (Axis axis : {kX, kY}) {
            if (scrolled) list->scrollTo(axis, list->scrollRange(axis));
          }
          list->update(0);
          if (scrolled) list->update(0);
          auto [off, row] = furthestOutOfLine(*list);
          if (off <= 0.01F) continue;
          ++outOfLine;
          std::ostringstream line;
          line << "  " << entry.module << " " << entry.factory << " in " << where.holderFactory << "/"
               << where.holderPath << " at 750x" << height << ", " << (words == &nameOf ? "names" : "numbers")
               << (scrolled ? " at the end" : " at the start") << ": its row " << row << " stands " << off
               << " off its column\n";
          faults += line.str();
        }
      }
    }
  }
  setLogSink(std::move(quiet));
  if (!only) {
    EXPECT_GT(pieces, 800U);
  }
  EXPECT_EQ(outOfLine, 0U) << outOfLine << " fillings of the " << pieces
                           << " pieces put into lists stand out of line:\n"
                           << faults;
}

}  // namespace
