// The collection of leader tags.
#include "assets/fabs/active/hundredLeader/leaderParts.hpp"
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::hundredLeader::leaderTagViewFab {
namespace {

constexpr int kGrades = 3;

/// The collection's popup. The origin is the title plate, on which both titles lie.
Prefab createLeaderTagView() {
  constexpr RichTextOptions kCount{.text = "已拥有：5/25"};
  Prefab root;
  root.insertWithTag("_gBox", common::commonBox1166::createCommonBox946());
  root.insertWithTag("_imgTitle1", newImage("assets/newImage/scene/hundredLeader/title/title_my.png"));
  root.insertWithTag("_imgTitle2", newImage("assets/newImage/scene/hundredLeader/title/title_has.png"));
  root.insertWithTag("imgPanel",
                     newSprite9Image({"assets/newImage/common/image9/img48.png", {39, 39, 39, 39}, 660, 960}))
      .at(0, 98, Top);
  root.insertWithTag("_rtxtNum", newRichText(kCount)).at(-331, 66, Left);
  root.insertWithTag("_cusList", newColumnList({.width = 660, .height = 925, .itemHeight = 74})).at(0, 113, Top);
  root.insertWithTag("_rtxtProp", newRichText(kCount)).at(325.93, 66, Right);
  return root;
}

void addLockedState(Handle strip) {
  auto lock = strip.insertWithTag("_gLock", newGroup()).at(-347.5, -46).scaled(1.05);
  lock.insertWithTag("_imgBlack", newImage("assets/newImage/scene/hundredLeader/type/entry/big_0.png", 330, 42.02))
      .alpha255(178);
  auto glows = lock.insertWithTag("_gLockLight", newGroup());
  for (int grade = 1; grade <= kGrades; ++grade) {
    auto glow = newImage(Joined("assets/newImage/scene/hundredLeader/type/entry/light_", grade, ".png"), 331.5, 43);
    glows.insertWithTag(Joined("imgLight", grade), std::move(glow)).hidden();
  }
  lock.insertWithTag("_imgLightLock", newImage("assets/newImage/scene/hundredLeader/image/linghtLock.png"))
      .at(60.03, 44.71);
  lock.insertWithTag("_imgLock", newImage(kGoldenLock)).at(60.66, 45.77).scaled(0.7);
  lock.insertWithTag("_btnLock", newShrinkButton(kGoldenLock, 0.9)).at(330, 44).hidden();
}

/// A tag, 660 wide from its top-left corner, with the strips of all grades over one another.
Prefab createItemLeaderTag() {
  Prefab root;
  auto strip = root.insertWithTag("_gTag", newGroup()).at(330, 44).scaled(0.95);
  auto grades = strip.insertWithTag("_gStatus", newGroup());
  for (int grade = 1; grade <= kGrades; ++grade) {
    auto picture = newImage(Joined("assets/newImage/scene/hundredLeader/type/entry/big_", grade, ".png"));
    grades.insertWithTag(Joined("imgBg", grade), std::move(picture)).height(74);
  }
  strip.insertWithTag("_txtTag", newText());
  strip.insertWithTag("_imgRandom", newImage("assets/newImage/scene/hundredLeader/other/random.png"))
      .at(271.39, 1.34, {0.4584, 0.5133});
  strip.insertWithTag("_imgSelect", newImage("assets/newImage/scene/hundredLeader/image/strip_select.png"));
  addLockedState(strip);
  return root;
}

}  // namespace

FABS_MODULE(createLeaderTagView, createItemLeaderTag);
// The tag popup in the 1166-high frame, which hangs from its origin.
FABS_PLACE(centred, createLeaderTagView);
// The tag popup lists its tags in _cusList, one row each, "660 wide, 74 high" as the list's items, from the row's
// top-left corner: its content centred at x 330, the tag strip's centre 44 below the top.
FABS_PLACE(in("createLeaderTagView", "_cusList").box(660, 74), createItemLeaderTag);
}  // namespace assets::fabs::active::hundredLeader::leaderTagViewFab
