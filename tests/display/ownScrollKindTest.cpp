// A scroll view of the game's own kind whose `update` reads the offset, as a pager that tells the game which page
// shows, scrolled by `scrollTo` alone within a page and across: each frame shows what a new stage's view, scrolled
// there, shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/owned.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/cUI.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;
using support::frameChanges::difference;

/// Pages side by side, 300 wide, that set the page shown into a text outside them as their update finds it changed.
class Pager : public ScrollView {
 public:
  static constexpr std::string_view kKind = "pager";
  std::string_view kind() const override { return kKind; }
  static constexpr KindTraits<Pager> kTraits{.addsDrawnState = true, .notesWrites = true};

  explicit Pager(ui::Text& shows)
      : ScrollView({.width = 300, .height = 200, .verticalScrollDisabled = true}), page_(shows) {
    for (int page = 0; page < 4; ++page) {
      Object& plate = insertWithTag("page", cUI::newRect({.width = 280, .height = 180, .fillColor = {40, 90, 200}}));
      plate.x = 150 + 300.0F * static_cast<float>(page), plate.y = 100;
    }
  }
  void update(float seconds) override {
    ScrollView::update(seconds);
    const std::string page = std::to_string(static_cast<int>(std::lround(scrollOffset(kX) / 300)) + 1) + " / 4";
    if (page_.text() != page) page_.setText(page);
  }

 private:
  ui::Text& page_;
};

struct Paged {
  Paged() {
    shows = &stage.root().insertWithTag("page", cUI::newText({.text = "1 / 4"})).as<ui::Text>();
    shows->x = 375, shows->y = 500;
    pager = &stage.root().insertWithTag("pager", makeOwned<Pager>(*shows)).as<Pager>();
    pager->x = 225, pager->y = 567;
    stage.frame();
  }
  Stage stage{{750, 1334}};
  ui::Text* shows = nullptr;
  Pager* pager = nullptr;
};

TEST(OwnScrollKind, AViewOfItsOwnKindScrolledByScrollToShowsWhatItsUpdateMakesOfTheOffset) {
  // Within a page, then to the next and back, as a game's arrows step it.
  const std::vector<double> offsets = {300, 310, 320, 600, 610, 300, 290, 900, 905, 0, 5, 600};
  std::vector<DrawList> shown;
  {
    Paged paged;
    for (double offset : offsets) {
      paged.pager->scrollTo(kX, offset);
      shown.push_back(paged.stage.frame(1 / 60.0F));
    }
  }
  for (std::size_t each = 0; each < offsets.size(); ++each) {
    Paged fresh;
    fresh.pager->scrollTo(kX, offsets[each]);
    fresh.stage.frame(1 / 60.0F);
    EXPECT_EQ(difference(shown[each], fresh.stage.frame(1 / 60.0F)), "") << "frame " << each;
  }
}

}  // namespace
