// What the search of writes reaches is one rule, and every part that keeps what it reached keeps it by that rule: the
// comparison that refills it as it compares the whole tree, and the forgetting and offering as what shows changes.
// Kinds of the game's own that draw only some of their children put the rule where the library's plain groups and lists
// don't: a frame after each random change draws what a fresh drawing does, and what was kept is what a walk now finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "display/group.hpp"
#include "display/object.hpp"
#include "display/placesFound.hpp"
#include "display/stage.hpp"
#include "support/frameChanges.hpp"
#include "ui/cUI.hpp"
#include "ui/text.hpp"

namespace {

using namespace display;

/// A pager of the game's own: a group that draws only the children of its page, four to a page, from a field of its
/// own. With `kComparedEachFrame`, its traits say that it draws from others too, so every frame compares it, as a list.
template <bool kComparedEachFrame>
class Pager : public Group {
 public:
  static constexpr KindTraits<Pager> kTraits{
      .addsDrawnState = true, .notesWrites = true, .drawsFromOthers = kComparedEachFrame};
  static constexpr std::size_t kPerPage = 4;
  Field<int> page = 0;

  std::span<const Owned> drawnChildren() const override {
    const std::span<const Owned> all = children();
    const std::size_t from = std::min(all.size(), static_cast<std::size_t>(static_cast<int>(page)) * kPerPage);
    return all.subspan(from, std::min(kPerPage, all.size() - from));
  }

 protected:
  bool addDrawnState(DrawnState& state) const override {
    state.add(std::uint64_t{static_cast<unsigned>(static_cast<int>(page))});
    return Group::addDrawnState(state);
  }
};

/// A deck of the game's own, not compared in every frame: a group that draws one child, the first shown at or after
/// the one its field names, so that showing or hiding a child changes which it draws.
class Deck : public Group {
 public:
  static constexpr KindTraits<Deck> kTraits{.addsDrawnState = true, .notesWrites = true};
  static constexpr std::size_t kPerPage = 1;
  Field<int> page = 0;

  std::span<const Owned> drawnChildren() const override {
    const std::span<const Owned> all = children();
    for (auto each = static_cast<std::size_t>(static_cast<int>(page)); each < all.size(); ++each) {
      if (all[each]->isVisible) return all.subspan(each, 1);
    }
    return {};
  }

 protected:
  bool addDrawnState(DrawnState& state) const override {
    state.add(std::uint64_t{static_cast<unsigned>(static_cast<int>(page))});
    return Group::addDrawnState(state);
  }
};

/// A card of a text and a plate, as a pager's child.
Owned newCard(int number) {
  Owned card = cUI::newGroup();
  auto& group = static_cast<Group&>(*card);
  group.insertWithTag("plate", cUI::newRect({.width = 160, .height = 40, .fillColor = {60, 90, 160}}));
  group.insertWithTag("_txtName", cUI::newText({.text = "card " + std::to_string(number), .size = 18}));
  return card;
}

/// What differs, after each of a few hundred random changes, from a fresh drawing, and what the search kept from what a
/// walk of the tree now reaches.
template <class Kind>
std::vector<std::string> changedAtRandom(unsigned seed) {
  std::mt19937 random(seed);
  auto below = [&random](std::size_t count) { return static_cast<std::size_t>(random() % count); };
  Stage stage({750, 1334});
  auto& holder = stage.root().insertWithTag("holder", cUI::newGroup()).template as<Group>();
  auto& pager = holder.insertWithTag("pager", makeOwned<Kind>()).template as<Kind>();
  pager.x = 300, pager.y = 400;
  auto& countdown = stage.root().insertWithTag("countdown", cUI::newText({.text = "00:00", .size = 24})).as<ui::Text>();
  countdown.y = 1200;
  int made = 0;
  auto addCard = [&] {
    Object& card = pager.insertWithTag("card", newCard(made));
    card.y = 50 * static_cast<float>(made++ % Kind::kPerPage);
  };
  for (int each = 0; each < 7; ++each) addCard();
  stage.frame();
  auto card = [&]() -> Group& { return static_cast<Group&>(*pager.children()[below(pager.children().size())]); };
  std::vector<std::string> found;
  for (int step = 0; step < 300 && found.size() < 3; ++step) {
    std::string done;
    // A few changes a frame, most of them writes of known places, as a controller's.
    for (std::size_t change = 0, changes = 1 + below(3); change < changes; ++change) {
      switch (below(10)) {
        case 0:
        case 1:
          pager.page = static_cast<int>(below(pager.children().size() / Kind::kPerPage + 2));
          done += " page " + std::to_string(static_cast<int>(pager.page));
          break;
        case 2:
        case 3:
        case 4:
          card().template child<ui::Text>("_txtName").setText("step " + std::to_string(step));
          done += " a card's text";
          break;
        case 5: {
          Group& one = card();
          one.isVisible = !one.isVisible;
          done += " a card shown or hidden";
          break;
        }
        case 6: {
          // The pager, or the group that holds it, which takes it out of what the search reaches.
          Object& one = below(2) == 0 ? static_cast<Object&>(pager) : holder;
          one.isVisible = below(4) != 0;
          done +=
              std::string(one.isVisible ? " shown: " : " hidden: ") + (&one == &holder ? "the holder" : "the pager");
          break;
        }
        case 7:
          if (pager.children().size() < 40) addCard();
          done += " a card added";
          break;
        case 8:
          if (pager.children().size() > 2) Owned freed = card().detach();
          done += " a card freed";
          break;
        default:
          countdown.setText("00:" + std::to_string(10 + step % 50));
          done += " the countdown";
          break;
      }
    }
    const std::string said = "seed " + std::to_string(seed) + ", step " + std::to_string(step) + ":" + done + ": ";
    if (std::string differs = support::frameChanges::frameUnlikeAFreshDrawing(stage, 1 / 60.0F); !differs.empty())
      found.push_back(said + differs);
    if (std::string unlike = support::frameChanges::foundUnlikeTheWalk(stage); !unlike.empty())
      found.push_back(said + unlike);
  }
  return found;
}

// A pager of the game's own that draws one page of its cards, compared where written or in every frame, and a deck that
// draws its first shown card from the one it names, so that a card shown or hidden changes which it draws: pages
// turned, cards written, shown, hidden, added and freed, the pager and the group that holds it hidden and shown again,
// a countdown beside them. Compared in every frame, the pager keeps the window of cards that the search goes on to as a
// list keeps its rows'. Compared where written, the search goes on to every card, drawn or not, and below each as it
// shows: a card that isn't drawn, shown or hidden, is kept so as the frame compares the group, not once it draws. Each
// frame draws what a fresh drawing does, and what was kept is what a walk now finds.
TEST(TheElementsTheSearchReaches, AreKeptAsAWalkFindsThemUnderAKindThatDrawsSomeOfItsChildren) {
  const Found::KeptAcross before = foundKept().keptAcross;
  for (unsigned seed = 1; seed <= 30; ++seed) {
    EXPECT_EQ(changedAtRandom<Pager<true>>(seed), std::vector<std::string>{}) << "compared in every frame";
    EXPECT_EQ(changedAtRandom<Pager<false>>(seed), std::vector<std::string>{}) << "compared where written";
    EXPECT_EQ(changedAtRandom<Deck>(seed), std::vector<std::string>{}) << "a deck";
  }
  // Each kind of change of what the search reaches was kept across, not only walked anew.
  const Found::KeptAcross& after = foundKept().keptAcross;
  EXPECT_GT(after.shown - before.shown, 0U);
  EXPECT_GT(after.hidden - before.hidden, 0U);
  EXPECT_GT(after.otherRows - before.otherRows, 0U);
}

}  // namespace
