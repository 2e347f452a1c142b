#include <functional>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "cli/treeFormat.hpp"
#include "display/elementMemory.hpp"
#include "support/freedMemory.hpp"
#include "support/trees.hpp"

namespace {

using namespace cUI;
using namespace support;
using namespace ui;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// What the setters of a prefab and of a handle are given.
constexpr Anchor kOffCentre{0.25, 0.75};
const Point kPlace{12.5, -7};
constexpr Color kInk{10, 20, 30};

TEST(Prefab, UnderscoreTagsAreFieldsAtAnyDepth) {
  Prefab root;
  auto panel = root.insertWithTag("gPanel", newContainer(10, 10));
  auto deep = panel.insertWithTag("g", cui::newGroup()).insertWithTag("_imgBg  ", newImage("a.png"));

  EXPECT_THAT(root.root().fieldNames(), ElementsAre("_imgBg"));
  EXPECT_EQ(&root.field<Image>("_imgBg"), deep.element());
  EXPECT_EQ(root.findField("gPanel"), nullptr);
}

TEST(Prefab, ARepeatedTagKeepsEveryChildAndNamesTheLast) {
  Prefab root;
  auto first = root.insertWithTag("g", newGroup());
  first.insertWithTag("_txt", newText({"first"}));
  root.insertWithTag("g", newGroup()).insertWithTag("_txt", newText({"last"}));

  EXPECT_THAT(childTags(root.root()), ElementsAre("g", "g"));
  EXPECT_EQ(root.field<Text>("_txt").text(), "last");
  EXPECT_EQ(first.element()->as<Group>().child<Text>("_txt").text(), "first");
}

TEST(Prefab, AnEmbeddedPrefabKeepsItsOwnFields) {
  Prefab screen;
  auto bar = screen.insertWithTag("_gTop", build("common.activeTitle", "createTitle"));
  bar.insertWithTag("_bmTitle", newBMText());
  build("common.topView8", "createTopView").insertInto(screen.root(), "_row");

  EXPECT_THAT(screen.root().fieldNames(), ElementsAre("_gTop", "_bmTitle"));
  EXPECT_THAT(screen.field<PrefabRoot>("_gTop").fieldNames(), ElementsAre("_btnClose", "_btnRule", "_txtTitle"));
}

TEST(Prefab, AFieldIsGoneOnceItsElementHasLeft) {
  Prefab root;
  root.insertWithTag("_g", newGroup()).insertWithTag("_txt", newText());
  root.insertWithTag("_img", newImage("a.png"));

  root.field("_g").removeSelf();
  Owned kept = root.field("_img").detach();

  EXPECT_THAT(root.root().fieldNames(), testing::IsEmpty());
  EXPECT_EQ(root.findField("_txt"), nullptr);
  EXPECT_THROW(root.field("_img"), LookupError);
}

// A tree frees its children before its fields; a field's element that has left it, and is freed after it, touches
// nothing of what the tree had.
TEST(Prefab, AFormerFieldFreedAfterItsTreeTouchesNothingOfIt) {
  support::FreedMemoryTrap trap("a former field freed after its tree");
  Owned kept;
  {
    Prefab root;
    root.insertWithTag("_img", newImage("a.png"));
    kept = root.field("_img").detach();
    root.insertWithTag("_txt", newText());
  }
  kept = {};
  if (const char* why = support::FreedMemoryTrap::unchecked()) GTEST_SKIP() << "freed memory went unchecked: " << why;
}

// An element moved under a `_` tag, through the prefab or by a group of its tree, is the field of its new tag. Given a
// plain tag, it is a field no more, until it has its own again.
TEST(Prefab, AMovedFieldGoesByTheTagThatItWasLastGiven) {
  Prefab root;
  auto& box = root.insertWithTag("g", newGroup()).element()->as<Group>();
  Object& image = *root.insertWithTag("_img", newImage("a.png")).element();
  Object& mark = *root.insertWithTag("_mark", newImage("b.png")).element();

  root.insertWithTag("_icon", image.detach());
  EXPECT_THAT(root.root().fieldNames(), ElementsAre("_mark", "_icon"));
  EXPECT_EQ(root.findField("_img"), nullptr);

  box.insertWithTag("_icon", mark.detach());
  EXPECT_EQ(&root.field("_icon"), &mark);
  EXPECT_THAT(root.root().fieldNames(), ElementsAre("_icon"));
  Object& next = *root.insertWithTag("_mark", newImage("c.png")).element();
  EXPECT_EQ(&root.field("_mark"), &next);
  box.insertWithTag("_mark", image.detach());
  EXPECT_EQ(&root.field("_mark"), &image);
  EXPECT_EQ(&root.field("_icon"), &mark);
  Object& last = *root.insertWithTag("_mark", newImage("d.png")).element();
  EXPECT_EQ(&root.field("_mark"), &last);

  // Given a plain tag, it is a field no more, and the last still under its name is the field again.
  box.insertWithTag("mark", last.detach());
  EXPECT_EQ(&root.field("_mark"), &image);
  box.insertWithTag("image", image.detach());
  EXPECT_EQ(&root.field("_mark"), &next);
  box.insertWithTag("next", next.detach());
  EXPECT_EQ(root.findField("_mark"), nullptr);
  EXPECT_THAT(root.root().fieldNames(), ElementsAre("_icon"));
}

// Names that share their bytes, as "_a" and "_aa" do, or that begin and end alike, are fields apart.
TEST(Prefab, NamesThatShareTheirBytesAreFieldsApart) {
  const std::pair<const char*, const char*> names[] = {{"_a", "_aa"},
                                                       {"_abab", "_ababab"},
                                                       {"_abc_abc", "_abc_abc_abc"},
                                                       {"_txtName_txtName_", "_txtName_txtName_txtName_"}};
  for (auto [shorter, longer] : names) {
    SCOPED_TRACE(shorter);
    for (bool isShorterFirst : {true, false}) {
      Prefab root;
      const char* first = isShorterFirst ? shorter : longer;
      const char* second = isShorterFirst ? longer : shorter;
      Object& firstElement = *root.insertWithTag(first, newGroup()).element();
      Object& secondElement = *root.insertWithTag(second, newGroup()).element();
      EXPECT_EQ(root.findField(first), &firstElement);
      EXPECT_EQ(root.findField(second), &secondElement);
      EXPECT_THAT(root.root().fieldNames(), ElementsAre(first, second));
    }
  }
}

// Of several elements under one name the last still in the tree is the field: once it is taken out, or freed, the one
// before it is the field again, and once it is put back it is the field once more. The names differ only in their last
// byte.
TEST(Prefab, TheLastUnderANameStillInTheTreeIsTheField) {
  Prefab root;
  Object& first = *root.insertWithTag("_txtLine1", newText({"first"})).element();
  root.insertWithTag("_txtLine2", newImage("a.png"));
  Object& last = *root.insertWithTag("_txtLine1", newText({"last"})).element();
  EXPECT_THAT(root.root().fieldNames(), ElementsAre("_txtLine1", "_txtLine2"));
  Owned taken = last.detach();
  EXPECT_EQ(&root.field("_txtLine1"), &first);
  EXPECT_THAT(root.root().fieldNames(), ElementsAre("_txtLine1", "_txtLine2"));
  root.insertWithTag("_txtLine1", std::move(taken));
  EXPECT_EQ(&root.field("_txtLine1"), &last);
  root.field("_txtLine1").removeSelf();
  EXPECT_EQ(&root.field("_txtLine1"), &first);

  Object& moved = *root.insertWithTag("_txtLine2", first.detach()).element();
  EXPECT_EQ(&root.field("_txtLine2"), &moved);
  EXPECT_EQ(root.findField("_txtLine1"), nullptr);
  EXPECT_THAT(root.root().fieldNames(), ElementsAre("_txtLine2"));
}

// A screen that puts a field in and frees it again and again, or moves one of its panels in and out, keeps a table of
// the fields that it holds, not of every one that it ever had: the memory in use grows by none of them.
TEST(Prefab, FieldsPutInAndFreedAgainAndAgainTakeNoMoreMemory) {
#ifndef __GLIBC__
  GTEST_SKIP() << "the C library tells no memory in use";
#else
  display::keepFreedElements(false);  // so that what is freed is seen freed
  Prefab root;
  auto& box = *root.insertWithTag("_gBox", newGroup()).element();
  Object& own = *root.insertWithTag("_txtBadge", newText({"own"})).element();
  Owned panel = newGroup();
  panel->as<Group>().insertWithTag("_imgPanel", newImage("a.png"));
  auto churn = [&](int times) {
    for (int i = 0; i < times; ++i) {
      box.as<Group>().insertWithTag("_txtBadge", newText({"late"})).removeSelf();
      Object& inserted = box.as<Group>().insertWithTag("gPanel", std::move(panel));
      panel = inserted.detach();
    }
  };
  auto inUse = [] {
    const struct mallinfo2 memory = mallinfo2();
    return memory.uordblks + memory.hblkhd;  // a large block is mapped apart
  };
  churn(1000);  // the table at the size that it keeps
  const std::size_t before = inUse();
  churn(100000);
  const std::size_t after = inUse();
  display::keepFreedElements(true);
  EXPECT_LT(after, before + 4096) << "200,000 fields put in grew the memory in use by " << after - before << " bytes";
  EXPECT_EQ(&root.field("_txtBadge"), &own);
  EXPECT_EQ(root.findField("_imgPanel"), nullptr);
  EXPECT_THAT(root.root().fieldNames(), ElementsAre("_gBox", "_txtBadge"));
#endif
}

TEST(Prefab, LookupErrorsNameWhatWasWanted) {
  Prefab bar = build("common.activeTitle", "createTitle");
  EXPECT_THAT([&] { bar.field("_btnClos"); }, ThrowsMessage<LookupError>(HasSubstr("\"_btnClose\"")));
  EXPECT_THAT([&] { bar.root().child("imgbg"); }, ThrowsMessage<LookupError>(HasSubstr("\"imgBg\"")));
  EXPECT_THAT([&] { bar.field<Image>("_btnRule"); },
              ThrowsMessage<LookupError>(AllOf(HasSubstr("_btnRule"), HasSubstr("button"), HasSubstr("image"))));
  EXPECT_EQ(bar.findField<Image>("_btnRule"), nullptr);
  EXPECT_THROW(bar.exposed("_txtTitle").insertWithTag("g", newGroup()), LookupError);
}

TEST(Prefab, ErrorsNameTheFactoryAndWhereAChildsTagIs) {
  constexpr std::string_view kRank = "assets.fabs.active.slotsMasterView.slotsMasterFabs createPlayerRank";
  constexpr std::string_view kHub = "assets.fabs.active.langYaRankView.langYaRankViewFabs createMainView";
  Prefab rank = build("active.slotsMasterView.slotsMasterFabs", "createPlayerRank");
  Prefab hub = build("active.langYaRankView.langYaRankViewFabs", "createMainView");
  auto& middle = rank.root().child<Group>("gMid");
  auto error = [](auto&&... parts) { return ThrowsMessage<LookupError>(AllOf(HasSubstr(parts)...)); };

  EXPECT_THAT([&] { rank.field("_txtNmae"); }, error(kRank, "\"_txtName\""));
  EXPECT_THAT([&] { rank.field<Image>("_txtName"); }, error("\"gBottom/_txtName\"", kRank, "richText", "image"));
  EXPECT_THAT([&] { hub.field<PrefabRoot>("_gTop").field("_btnClos"); }, error("of \"_gTop\"", kHub));
  // The nearest holder of a tag: below the group first, then below its ancestors.
  EXPECT_THAT([&] { rank.root().child("btnClose"); }, error("child \"btnClose\"", kRank, "one in \"_gBox\""));
  EXPECT_THAT([&] { rank.root().child("imgTitleBg"); }, error("one in \"_gBox/gTop\""));
  EXPECT_THAT([&] { middle.child("_txtName"); }, error("of \"gMid\"", "one in \"gBottom\""));
  EXPECT_THAT([&] { middle.child("_tableVeiw"); }, error("did you mean \"_tableView\"?"));

  Group screen;
  std::move(rank).insertInto(screen, "rank").child<Group>("_gBox").insertWithTag("late", cui::newGroup());
  EXPECT_THAT([&] { screen.child("late"); }, error("one in \"_gBox\"", kRank));
  EXPECT_THAT([&] { screen.child("rnak"); }, error("did you mean \"rank\"?"));
}

TEST(Prefab, OneThatHasHandedItsTreeOnThrowsWhenUsed) {
  constexpr std::string_view kTitle = "common.activeTitle createTitle";
  auto handedOn = [&](std::string_view origin) { return ThrowsMessage<std::logic_error>(HasSubstr(origin)); };
  auto empty = ThrowsMessage<std::logic_error>(HasSubstr("handed the tree on"));
  Group screen;
  Prefab inserted = build("common.activeTitle", "createTitle"), moved = build("common.activeTitle", "createTitle");
  Prefab released = build("common.activeTitle", "createTitle"), plain;

  PrefabRoot& bar = std::move(inserted).insertInto(screen, "bar");
  Prefab movedTo = std::move(moved);
  Owned tree = std::move(released).release();
  std::move(plain).insertInto(screen, "plain");
  EXPECT_EQ(&screen.child("bar"), &bar);
  EXPECT_NE(bar.findField("_btnClose"), nullptr);
  EXPECT_NE(movedTo.findField("_btnClose"), nullptr);

  for (Prefab* prefab : {&inserted, &moved, &released}) {
    EXPECT_THAT([&] { prefab->field("_btnClose"); }, handedOn(kTitle));
    EXPECT_THAT([&] { prefab->findField("_btnClose"); }, handedOn(kTitle));
    EXPECT_THAT([&] { std::move(*prefab).insertInto(screen, "again"); }, handedOn(kTitle));
    EXPECT_THAT([&] { movedTo.insertWithTag("_gInner", std::move(*prefab)); }, handedOn(kTitle));
    EXPECT_THAT([&] { prefab->at(1, 2); }, handedOn(kTitle));
    EXPECT_THAT([&] { prefab->insertWithTag("g", newGroup()); }, handedOn(kTitle));
    EXPECT_THAT([&] { prefab->child("imgBg"); }, handedOn(kTitle));
    EXPECT_THAT([&] { prefab->exposed("_btnClose"); }, handedOn(kTitle));
    EXPECT_THAT([&] { prefab->mirrored(); }, handedOn(kTitle));
  }
  EXPECT_THAT([&] { plain.root(); }, handedOn("the prefab has handed"));
  EXPECT_THAT([&] { plain.at(1, 2); }, handedOn("the prefab has handed"));
  EXPECT_THAT([&] { Handle().hidden(); }, empty);
  EXPECT_THAT(childTags(screen), ElementsAre("bar", "plain"));
  EXPECT_EQ(movedTo.findField("_gInner"), nullptr);
  EXPECT_TRUE(tree);
}

TEST(Prefab, ATreeCannotBeInsertedIntoItself) {
  Prefab root;
  auto inner = root.insertWithTag("g", newGroup());
  EXPECT_THROW(std::move(root).insertInto(inner.element()->as<Group>(), "loop"), std::invalid_argument);
}

// A prefab whose insertion is refused, into a text, which takes no children, or into a group of its own tree, keeps
// its tree: it is still the prefab's, whole, and inserted rightly afterwards it brings its fields. The tree used to die
// with the refused insertion, and the prefab to say that it had handed its tree on.
TEST(Prefab, ARefusedInsertionLeavesThePrefabWhole) {
  struct Refusal {
    const char* what;
    std::function<void(Prefab& bar, Handle text)> insert;
  };
  const Refusal refusals[] = {
      {"into a text", [](Prefab& bar, Handle text) { text.insertWithTag("_gBar", std::move(bar)); }},
      {"into a group of its own",
       [](Prefab& bar, Handle) { bar.child("gInner").insertWithTag("_gBar", std::move(bar)); }},
      {"into its own root", [](Prefab& bar, Handle) { bar.insertWithTag("_gBar", std::move(bar)); }},
      {"into a group of its own, by insertInto",
       [](Prefab& bar, Handle) { std::move(bar).insertInto(bar.root().child<Group>("gInner"), "bar"); }},
      {"into its own root, by insertInto", [](Prefab& bar, Handle) { std::move(bar).insertInto(bar.root(), "bar"); }},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    Prefab screen;
    Handle text = screen.insertWithTag("_txtTip", newText({"tip"}));
    Prefab bar = build("common.activeTitle", "createTitle");
    bar.insertWithTag("gInner", newGroup());
    PrefabRoot& tree = bar.root();
    const std::vector<std::string> tags = childTags(tree);
    EXPECT_ANY_THROW(refusal.insert(bar, text));
    ASSERT_NO_THROW(bar.root());
    EXPECT_EQ(&bar.root(), &tree);
    EXPECT_EQ(childTags(bar.root()), tags);
    EXPECT_THAT(bar.root().fieldNames(), ElementsAre("_btnClose", "_btnRule", "_txtTitle"));
    EXPECT_THAT(screen.root().fieldNames(), ElementsAre("_txtTip"));

    Handle inserted = screen.insertWithTag("_gBar", std::move(bar));
    EXPECT_EQ(inserted.element(), &tree);
    EXPECT_EQ(&screen.field<PrefabRoot>("_gBar").field("_btnClose"), &tree.field("_btnClose"));
    EXPECT_THROW(bar.root(), std::logic_error);
  }
}

// Every forwarding setter of a prefab does to its root what the same setter of a handle does, gives back the handle of
// the same element and throws the same.
TEST(Prefab, ItsSettersDoAsAHandlesDo) {
  struct Setter {
    const char* what;
    std::function<Handle(const Prefab&)> onPrefab;
    std::function<Handle(const Handle&)> onHandle;
  };
  // The one call, made on a prefab through its own setters, and on a handle of its root through the handle's.
  auto setter = [](const char* what, auto call) { return Setter{what, call, call}; };
  const Setter setters[] = {
      setter("insertWithTag of an element", [](const auto& on) { return on.insertWithTag("_img", newImage("a.png")); }),
      setter("insertWithTag of a prefab",
             [](const auto& on) { return on.insertWithTag("_gTop", build("common.activeTitle", "createTitle")); }),
      setter("at(x, y)", [](const auto& on) { return on.at(12.5, -7); }),
      setter("at(x, y, anchor)", [](const auto& on) { return on.at(12.5, -7, kOffCentre); }),
      setter("at(point)", [](const auto& on) { return on.at(kPlace); }),
      setter("at(point, anchor)", [](const auto& on) { return on.at(kPlace, kOffCentre); }),
      setter("anchor(point)", [](const auto& on) { return on.anchor(kOffCentre); }),
      setter("anchor(x, y)", [](const auto& on) { return on.anchor(0.25, 0.75); }),
      setter("sized", [](const auto& on) { return on.sized(300, 40); }),
      setter("sized, one side natural", [](const auto& on) { return on.sized(natural, 40); }),
      setter("width", [](const auto& on) { return on.width(300); }),
      setter("height", [](const auto& on) { return on.height(40); }),
      setter("scaled(both)", [](const auto& on) { return on.scaled(0.5); }),
      setter("scaled(x, y)", [](const auto& on) { return on.scaled(0.5, 4); }),
      setter("mirrored", [](const auto& on) { return on.mirrored(); }),
      setter("flipped", [](const auto& on) { return on.flipped(); }),
      setter("rotated", [](const auto& on) { return on.rotated(30); }),
      setter("alpha", [](const auto& on) { return on.alpha(0.25); }),
      setter("alpha255", [](const auto& on) { return on.alpha255(51); }),
      setter("hidden", [](const auto& on) { return on.hidden(); }),
      setter("hidden(false)", [](const auto& on) { return on.hidden(false); }),
      setter("fillColor", [](const auto& on) { return on.fillColor(kInk); }),
      setter("mask", [](const auto& on) { return on.mask("mask.png"); }),
      setter("setValue", [](const auto& on) { return on.setValue(40); }),
      setter("child", [](const auto& on) { return on.child("img"); }),
      setter("exposed", [](const auto& on) { return on.exposed("_txt"); }),
  };
  struct Outcome {
    std::string tree, returned, thrown;
  };
  auto outcome = [](const Prefab& prefab, const std::function<Handle()>& call) {
    Outcome result;
    try {
      const Object* element = call().element();
      result.returned = element == &prefab.root() ? "the root" : std::string(element->tag());
    } catch (const std::exception& error) {
      result.thrown = error.what();
    }
    result.tree = cli::toJson(prefab.root());
    return result;
  };
  for (const Setter& each : setters) {
    SCOPED_TRACE(each.what);
    Prefab viaPrefab, viaHandle;
    for (Prefab* prefab : {&viaPrefab, &viaHandle}) {
      prefab->insertWithTag("img", newImage("a.png"));
      prefab->insertWithTag("_txt", newText({"tip"}));
      prefab->at(3, 4).scaled(2, 3).rotated(10).alpha(0.5).hidden();
    }
    const Handle handle = viaHandle;
    const Outcome prefabs = outcome(viaPrefab, [&] { return each.onPrefab(viaPrefab); });
    const Outcome handles = outcome(viaHandle, [&] { return each.onHandle(handle); });
    EXPECT_EQ(prefabs.tree, handles.tree);
    EXPECT_EQ(prefabs.returned, handles.returned);
    EXPECT_EQ(prefabs.thrown, handles.thrown);
  }
}

// A handle inserts a new child under a plain tag into a group with room its own short way, and any other the whole way:
// either way the child comes out the same, its tag whole, its parent, its count of insertions, the updates it asks for
// and the field it makes.
TEST(Prefab, EveryWayOfAHandlesInsertionGivesTheChildItsPlace) {
  constexpr std::string_view kLongTag = "imgOfMoreThanTwentyBytes";
  struct Case {
    const char* what;
    std::function<Handle(Handle group)> insert;
    std::string_view tag;
    std::uint32_t timesInserted;
  };
  const Case cases[] = {
      {"new, under a plain tag", [](Handle group) { return group.insertWithTag("img", newImage("a.png")); }, "img", 1},
      {"new, under a tag too long to be held inline",
       [&](Handle group) { return group.insertWithTag(kLongTag, newImage("a.png")); }, kLongTag, 1},
      {"new, under a field's tag", [](Handle group) { return group.insertWithTag("_img", newImage("a.png")); }, "_img",
       1},
      {"taken out from under a long tag, and put in under a plain one",
       [&](Handle group) {
         Group apart;
         apart.insertWithTag(kLongTag, newImage("a.png"));
         return group.insertWithTag("img", apart.children().back()->detach());
       },
       "img", 2},
      {"the sixth into a group whose table had room for five",
       [](Handle group) {
         for (int i = 0; i < 4; ++i) group.insertWithTag("dot", newImage("dot.png"));
         return group.insertWithTag("img", newImage("a.png"));
       },
       "img", 1},
      {"a text that sizes a box, which is updated where the group is not",
       [](Handle group) {
         Handle box = group.insertWithTag("imgBox", newImage("box.png"));
         return group.insertWithTag("img", newText({.change_comp = box, .change_h = 1, .change_oh = 28}));
       },
       "img", 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Prefab root;
    const Handle group = root.insertWithTag("g", newGroup());
    // A group's first child makes its table; the one after it finds room.
    group.insertWithTag("first", newImage("a.png"));
    const Object& child = *each.insert(group).element();
    const auto& parent = group.element()->as<Group>();
    EXPECT_EQ(&child, parent.children().back().get());
    EXPECT_EQ(child.tag(), each.tag);
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_EQ(child.timesInserted(), each.timesInserted);
    EXPECT_EQ(parent.isUpdated(), child.isUpdated());
    EXPECT_EQ(root.findField(each.tag), each.tag.starts_with('_') ? &child : nullptr);
  }
}

TEST(Prefab, AnEmptyFactorySaysSoInTheLog) {
  CapturedLog log;
  EXPECT_TRUE(emptyPrefab("MainView").root().children().empty());
  EXPECT_THAT(log.lines, ElementsAre("MainView里面无内容"));
}

TEST(Elements, ATextOwnsItsStringAtAnyLength) {
  Prefab root;
  root.insertWithTag("_txt", newText({""}));
  auto& text = root.field<Text>("_txt");
  EXPECT_EQ(text.text(), "");

  text.setText(std::string(500, 'a') + "end");
  text.setText(text.text().substr(499));
  EXPECT_EQ(text.text(), "aend");
}

TEST(Elements, ValuesStayInRangeAndBadOptionsAreRefused) {
  Prefab root;
  root.insertWithTag("_bar", newProgress({})).setValue(140);
  root.insertWithTag("_slider", newSlider({.value = -1}));
  EXPECT_EQ(root.field<Progress>("_bar").value(), 100);
  EXPECT_EQ(root.field<Slider>("_slider").value(), 0);

  EXPECT_THROW((void)newText({.align = "middle"}), std::invalid_argument);
  EXPECT_THROW((void)newRichText({.yDis = "5px"}), std::invalid_argument);
}

TEST(Layout, FollowsTheBottomTheMiddleAndTheHeightOfTheScreen) {
  for (double height : {1334, 1624, 1200}) {
    layout::ScopedScreen screen({750, height});
    EXPECT_EQ(layout::getRelativeOffsetY(1300), height - 34);
    EXPECT_EQ(layout::getRelativeOffsetMiddleY(600), height / 2 - 67);
    EXPECT_EQ(layout::getRelativeOffsetHeight(1000), height - 334);
  }
  EXPECT_EQ(layout::H(), 1334);
  EXPECT_THROW(layout::setScreen({750, 0}), std::invalid_argument);
}

}  // namespace
