/*
 * Runs the command line inside the test process, through cli::run on string streams, and compares
 * its exit code, output and error text with expected values. Two overloads of one helper start
 * each such run: one passes an empty drawing backend, the other a recorder that notes what render
 * and show ask for, so no picture is drawn. The Exhibit tests put catalog trees on a stage and
 * compare where their fields land, and the last test writes a hand-built prefab as JSON. The
 * screen size in layout is state shared by these tests, so whatever changes it has to put it back.
 */
#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "catalog/catalog.hpp"
#include "cli/command.hpp"
#include "cli/exhibit.hpp"
#include "cli/treeFormat.hpp"
#include "support/trees.hpp"
#include "ui/layout.hpp"
#include "ui/prefabRoot.hpp"

namespace {

using namespace cUI;
using nlohmann::json;
using testing::HasSubstr;

// Holds copies of both texts, so it outlives the streams the run wrote to.
struct Outcome {
  cli::ExitCode code;
  std::string out, err;
};

// Passes an empty Drawing, so it suits runs that end without drawing: list, tree, help, and
// arguments refused before a picture is asked for.
Outcome fabs(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  cli::ExitCode code = cli::run(arguments, {}, out, err);
  return {code, out.str(), err.str()};
}

TEST(Command, ListsSortedAndFiltered) {
  // A word matches any part of a line, so `common.topView1` finds topView10. The exact comparison
  // also shows that no other line of the catalog holds that text.
  EXPECT_EQ(fabs({"list", "common.topView1"}).out, "assets.fabs.common.topView10 createTopView\n");

  std::istringstream listing(fabs({"list"}).out);
  std::vector<std::string> lines;
  for (std::string line; getline(listing, line);) lines.push_back(line);
  EXPECT_EQ(lines.size(), catalog::all().size());
  EXPECT_TRUE(std::ranges::is_sorted(lines));
}

TEST(Command, ListsTheLinesThatHoldEveryWordInAnyCase) {
  // Each case pairs the words given with the lines expected. The words may come in any order and
  // may match the module or the factory: in the second case `mon` tells createMonsterEventView
  // from its sibling createBoxEventView, which `EVENTview` would match as well.
  const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
      {{"TOPVIEW10"}, {"assets.fabs.common.topView10 createTopView"}},
      {{"summerpalace", "mapviewfabs", "EVENTview", "mon"},
       {"assets.fabs.active.summerPalaceView.MapViewFabs createMonsterEventView"}},
      {{"createMonsterEventView", "museum"},
       {"assets.fabs.active.buildMuseumView.otherViewFabs createMonsterEventView"}},
      {{"topView10", "nowhere"}, {}},
  };
  for (const auto& [words, lines] : cases) {
    std::vector<std::string> arguments{"list"};
    arguments.insert(arguments.end(), words.begin(), words.end());
    // Every line ends in a line break, so a case without lines expects wholly empty output.
    std::string expected;
    for (const std::string& line : lines) expected += line + '\n';
    Outcome outcome = fabs(arguments);
    EXPECT_EQ(outcome.out, expected) << words.front();
    // As grep does: a listing that finds nothing exits 1, and has nothing to say.
    EXPECT_EQ(outcome.code, lines.empty() ? cli::kFailure : cli::kSuccess) << words.front();
    EXPECT_EQ(outcome.err, "") << words.front();
  }
}

TEST(Command, PrintsEveryFactoryOfAModule) {
  // The module is given without its `assets.fabs.` prefix, and the heading prints it in full. Only
  // the start is compared, because the outline goes on after it.
  std::string out = fabs({"tree", "common.visiteViewFabs"}).out;
  EXPECT_THAT(out, testing::StartsWith("assets.fabs.common.visiteViewFabs createVisiteView\n"
                                       "FABS_PLACE(centred, createVisiteView)\n(root): group\n"));

  std::string module = "active.summerPalaceView.MapViewFabs";
  // With --json each factory's tree takes one line, so each line must parse by itself. The
  // stream's name hides the type json, yet `json::parse` still compiles, because a name before
  // `::` is looked up among namespaces and types only.
  std::istringstream json(fabs({"tree", module, "--json"}).out);
  std::vector<std::string> factories;
  for (std::string line; getline(json, line);) factories.push_back(json::parse(line)["factory"]);
  std::vector<std::string> expected;
  for (const catalog::Entry& entry : catalog::factoriesOf(module)) expected.emplace_back(entry.factory);
  // Comparing whole vectors checks the order too: the trees come in the order factoriesOf gives.
  EXPECT_EQ(factories, expected);
}

/// What the command asked the backend for.
struct Drawn {
  std::vector<std::string> renders;  ///< "WxH out labels jobs count"
  std::string shown;
  // Zero makes nothing fail, as the command refuses a screen of height 0.
  int failingHeight = 0;  ///< a screen of this height fails to be drawn

  // Both callbacks keep a pointer to this object, so it must stay alive and in place until the run
  // ends.
  cli::Drawing drawing() {
    auto render = [this](std::span<const catalog::Entry> entries, const cli::RenderRequest& request, std::ostream&) {
      // The size is read from layout and not from the request, which proves that the command had
      // set the screen before it called. `750x1624 d 1 3 1` means that screen, folder d, labels
      // on, three jobs and one entry; a request without --jobs carries 0.
      renders.push_back(std::to_string(int(layout::W())) + "x" + std::to_string(int(layout::H())) + " " +
                        (request.screen.empty() ? request.out : request.out / request.screen).string() + " " +
                        std::to_string(request.labels) + " " + std::to_string(request.jobs) + " " +
                        std::to_string(entries.size()));
      // Thrown after the record is made, so a failed screen still counts among the renders.
      if (layout::H() == failingHeight) throw std::runtime_error("2 of 3244 pictures failed");
    };
    auto show = [this](const catalog::Entry& first, const std::filesystem::path&) {
      shown = std::string(first.module).append(" ").append(first.factory) + " " + std::to_string(int(layout::H()));
    };
    return {render, show};
  }
};

// The same run with the recorder as its backend; the caller reads `drawn` afterwards.
Outcome fabs(const std::vector<std::string>& arguments, Drawn& drawn) {
  std::ostringstream out, err;
  cli::ExitCode code = cli::run(arguments, drawn.drawing(), out, err);
  return {code, out.str(), err.str()};
}

TEST(Command, RendersEachScreenIntoItsOwnFolder) {
  // A single screen draws straight into the --out folder, even when --screen names it. Several
  // screens each get a subfolder named by their size, such as d/640x960.
  const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
      {{"common.topView7", "--out", "d"}, {"750x1334 d 0 0 1"}},
      {{"common.topView7", "--out", "d", "--screen", "750x1624", "--labels", "--jobs", "3"}, {"750x1624 d 1 3 1"}},
      {{"--all", "--out", "d", "--screen", "750x1334,750x1624,640x960"},
       {"750x1334 d/750x1334 0 0 3244", "750x1624 d/750x1624 0 0 3244", "640x960 d/640x960 0 0 3244"}},
  };
  for (const auto& [arguments, renders] : cases) {
    Drawn drawn;
    std::vector<std::string> command{"render"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    EXPECT_EQ(fabs(command, drawn).code, cli::kSuccess) << renders.front();
    auto expected = renders;
    for (std::string& render : expected) {
      // 3244 stands for the catalog's size, so the cases hold as the catalog grows. The match
      // includes the space before the number but only the four digits are replaced; rows that end
      // in 1 stay as they are.
      if (render.ends_with(" 3244")) render.replace(render.size() - 4, 4, std::to_string(catalog::all().size()));
    }
    // The order counts: screens are drawn as they were listed, not sorted by size.
    EXPECT_EQ(drawn.renders, expected);
  }
  // The last case ended on a screen 960 high, so this holds only if the command puts the former
  // screen back.
  EXPECT_EQ(layout::H(), 1334);
}

TEST(Command, AScreenThatFailsKeepsNoneOfTheOthersFromBeingDrawn) {
  Drawn drawn{.failingHeight = 1334};
  // The failing screen comes first, so the second is drawn only if the command goes on after the
  // exception.
  Outcome outcome = fabs({"render", "--all", "--out", "d", "--screen", "750x1334,750x1624"}, drawn);
  EXPECT_EQ(outcome.code, cli::kFailure);
  // The backend's message is passed on behind the program's name and the screen it belongs to.
  EXPECT_EQ(outcome.err, "fabs: 750x1334: 2 of 3244 pictures failed\n");
  EXPECT_EQ(drawn.renders.size(), 2U);
}

TEST(Command, ShowsAModuleOrTheFirstFactoryThatHoldsAWord) {
  // No argument shows the catalog's first entry, and a module its first factory. A word that is no
  // module shows the first entry holding it, in any case: `MONSTEREVENT` fits a factory in both
  // buildMuseumView and summerPalaceView, and the former comes first.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, std::string(catalog::all().front().module) + " " + std::string(catalog::all().front().factory) + " 1334"},
      {{"common.topView7"}, "assets.fabs.common.topView7 createTopView 1334"},
      {{"active.summerPalaceView.MapViewFabs", "createRmbEventView", "--screen", "750x1624"},
       "assets.fabs.active.summerPalaceView.MapViewFabs createRmbEventView 1624"},
      {{"MONSTEREVENT"}, "assets.fabs.active.buildMuseumView.otherViewFabs createMonsterEventView 1334"},
      {{"summerPalaceView.MapViewFabs"}, "assets.fabs.active.summerPalaceView.MapViewFabs createBoxEventView 1334"},
  };
  for (const auto& [arguments, shown] : cases) {
    Drawn drawn;
    std::vector<std::string> command{"show"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    EXPECT_EQ(fabs(command, drawn).code, cli::kSuccess) << shown;
    EXPECT_EQ(drawn.shown, shown);
  }
}

TEST(Exhibit, PutsEachTreeWhereItsControllerDoes) {
  struct Case {
    const char *module, *factory, *field;
    double screenHeight;
    float x, y;
  };
  // Two heights tell a centred tree from a fixed one. From 1334 to 1624 the screen grows by 290,
  // and `_cb_check` moves down by half of that, 145, from 1094.54 to 1239.54, while `_gImgNpc`
  // stays at 634.
  const Case cases[] = {
      // a screen without a background: its elements stand where they were laid out
      {"home.multiChat.multiChatFabs", "createChatGiftView", "_cb_check", 1334, 585, 1094.54F},
      {"home.multiChat.multiChatFabs", "createChatGiftView", "_cb_check", 1624, 585, 1239.54F},
      // an event panel, which its module says goes to a fixed point of the exploration view
      {"active.summerPalaceView.MapViewFabs", "createMonsterEventView", "_gImgNpc", 1334, 375, 634},
      {"active.summerPalaceView.MapViewFabs", "createMonsterEventView", "_gImgNpc", 1624, 375, 634},
      {"active.buildMuseumView.otherViewFabs", "createMonsterEventView", "_gChat", 1334, 590, 410},
  };
  for (const Case& with : cases) {
    // Layout and stage must be told the same size before the tree is built. The guard is declared
    // first, so it is destroyed last, after the stage.
    layout::ScopedScreen screen({750, with.screenHeight});
    display::Stage stage({750, static_cast<float>(with.screenHeight)});
    cli::exhibit(catalog::entry(with.module, with.factory), stage);
    auto& tree = stage.root().children().front()->as<ui::PrefabRoot>();
    EXPECT_FLOAT_EQ(support::screenX(tree.field(with.field)), with.x) << with.factory << " " << with.screenHeight;
    EXPECT_FLOAT_EQ(support::screenY(tree.field(with.field)), with.y) << with.factory << " " << with.screenHeight;
  }
}

TEST(Exhibit, WritesEachLabelAtItsElementThroughScrollViews) {
  display::Stage stage({750, 1334});
  cli::exhibit(catalog::entry("active.OvuFloorView.OvuFloorFabs", "createBoxDetailView"), stage, true);
  // Must stop the test on failure: with a single child, front and back below would be the same
  // object, and the labels would be sought in the tree itself.
  ASSERT_EQ(stage.root().children().size(), 2);
  auto& tree = stage.root().children().front()->as<ui::PrefabRoot>();
  auto& labels = stage.root().children().back()->as<display::Group>();
  // The label layer holds two children for each field, hence the half.
  EXPECT_EQ(tree.fieldNames().size(), labels.children().size() / 2);

  // The award row's holder stands at (316, 75) in a scroll view 626 wide, centred at (0, -180) with its top there:
  // the view's content starts 313 left of the tree's origin.
  auto& label = labels.child("_g_award1");
  // A label stands 5 to the right of its element, so 5 is taken off first. The element is then 3
  // right of the tree's origin (316 - 313) and, on the next line, 105 above it (75 - 180).
  EXPECT_FLOAT_EQ(label.x - 5, tree.x - 313 + 316);
  EXPECT_FLOAT_EQ(label.y, tree.y - 180 + 75);
  // A field outside any scroll view, for contrast.
  EXPECT_FLOAT_EQ(labels.child("_btn_close").x - 5, tree.x + 320);
}

TEST(Command, PrintsATreeAsOutlineOrJson) {
  // The line break at the start pins the indent: two spaces a level, so gTop lies directly below
  // the root and imgTitleBg one level deeper.
  EXPECT_THAT(fabs({"tree", "common.commonBox426", "createCommonBox426"}).out,
              HasSubstr("\n  gTop: group\n    imgTitleBg: image width=692 height=65"));
  // Where the controller puts a tree, as its module declares it, and on a holder the pieces declared into it, with
  // their module where it is another.
  struct Said {
    std::vector<std::string> tree;
    std::string line;
  };
  // A piece from the holder's own module is listed by its factory alone, one from elsewhere with
  // its module before it. The chuHanBattleView case needs this, since both pieces are called
  // createMainView.
  const Said said[] = {
      {{"active.slotsMasterView.slotsMasterFabs", "createPlayerItem"},
       "\nFABS_PLACE(in(\"createPlayerRank\", \"gMid/_tableView\").box(630, 65, 315, 32.5), createPlayerItem)\n"},
      {{"active.slotsMasterView.slotsMasterFabs", "createPlayerRank"},
       " height=760 topPadding=0 bottomPadding=0 holds=[\"createPlayerItem\"]\n"},
      {{"active.chuHanBattleView.OtherViewFabs", "createOutFrameView"},
       "  _gView: group holds=[\"assets.fabs.active.chuHanBattleView.MainViewFabs "
       "createMainView\",\"createMainView\"]\n"},
      {{"active.deadRisingView.deadRisingFabs", "createRankView"},
       "\nFABS_PLACE(at(375, 0).larger(edge::bottom, \"the bottom plate reaches 20 below the bottom edge\"), "
       "createRankView)\n"},
      {{"active.southToNorthView.southToNorthViewFabs", "createApplyItem"},
       "\nFABS_PLACE(row.box(0, 172.4582).centredOnOrigin(), createApplyItem)\n"},
      {{"active.gameQAView.gameQAFabs", "createAnswerItem3"},
       "\nFABS_PLACE(in(\"createQuestionnaireView\", \"_cusListView\").box(465.7, 0).centredOnOrigin(display::kY), "
       "createAnswerItem3)\n"},
  };
  for (const Said& each : said) {
    std::vector<std::string> arguments{"tree"};
    arguments.insert(arguments.end(), each.tree.begin(), each.tree.end());
    EXPECT_THAT(fabs(arguments).out, HasSubstr(each.line)) << each.tree.back();
  }

  json line = json::parse(fabs({"tree", "common.topView8", "createTopView", "--json"}).out);
  EXPECT_EQ(line["module"], "assets.fabs.common.topView8");
  EXPECT_EQ(line["factory"], "createTopView");
  // A route is a list of child indexes counted from 0, so `[1]` is the root's second child.
  EXPECT_EQ(line["root"]["fields"], json::parse(R"({"_gTitle": [1]})"));
}

// Each field's route, from the root that holds it, leads down the children to the element of its name, however deep:
// the screen's own through the frames embedded in it, and an embedded prefab's, from its own root, to what is its own.
TEST(Command, GivesTheFieldsOfATreeAndOfThePrefabsInItAsRoutesToTheirElements) {
  json line = json::parse(fabs({"tree", "home.userView.userViewFabs", "createFullScreenView", "--json"}).out);
  std::size_t deepFields = 0, innerRoots = 0, innerDeepFields = 0;
  // Checks the fields of `node`, a prefab's root at `path` below the tree's, and of the prefabs below it.
  std::function<void(const json&, const json&, bool)> check = [&](const json& node, const json& path, bool isInner) {
    if (node.contains("fields")) {
      innerRoots += isInner;
      for (const auto& [name, route] : node["fields"].items()) {
        SCOPED_TRACE(name + " at " + path.dump() + " " + route.dump());
        // A pointer, because it moves to another node at each step, which a reference could not
        // do.
        const json* reached = &node;
        for (const json& step : route) {
          // The bound is checked before indexing, as reading past the end of a const json array is
          // undefined. A failed ASSERT leaves only this call of the lambda, which is why it must
          // return void.
          ASSERT_TRUE(reached->contains("children") && step < (*reached)["children"].size());
          reached = &(*reached)["children"][step.get<std::size_t>()];
        }
        std::string tag = (*reached)["tag"];
        // Tags may end in spaces that the field's name lacks, so they are trimmed: for `_rich `
        // the last other character is at 4, and the first five are kept. A tag of spaces alone
        // gives npos + 1, which is 0, and so an empty name.
        EXPECT_EQ(tag.substr(0, tag.find_last_not_of(' ') + 1), name);
        (isInner ? innerDeepFields : deepFields) += route.size() > 1;
      }
    }
    // Every child is visited as an inner node, but only those with `fields` count as prefab roots.
    // Each gets its own copy of the path, so siblings don't add to one another's.
    for (std::size_t i = 0; node.contains("children") && i < node["children"].size(); ++i) {
      json below = path;
      below.push_back(i);
      check(node["children"][i], below, true);
    }
  };
  check(line["root"], json::array(), false);
  // These minimums keep the test from passing on a tree where the walk found nothing to check.
  EXPECT_GE(deepFields, 10U) << "the screen's fields inside its frames";
  EXPECT_GE(innerRoots, 3U) << "the prefabs embedded in it";
  EXPECT_GE(innerDeepFields, 10U) << "an embedded bar's fields inside its own groups";
  // The embedded bar's fields are its own, not the screen's.
  const json& root = line["root"];
  EXPECT_FALSE(root["fields"].contains("_btn1"));
  // The route starts at the bar's own root; from the screen's root the same element would be at
  // [9, 1, 8, 1].
  EXPECT_EQ(root["children"][9]["fields"]["_imgMian"], json::parse("[1, 8, 1]"));
  EXPECT_EQ(root["fields"]["_richText1"], json::parse("[2, 1]"));
}

TEST(Command, BadArgumentsExitWithOneLine) {
  // Each hint is text that the single error line must contain: the argument at fault, the rule it
  // breaks, or for a misspelt name the nearest real one, as topView7 for topVeiw7.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{}, "--help"},
      {{"trea"}, "trea"},
      {{"tree"}, "--all"},
      {{"list", "--all"}, "--all"},
      {{"tree", "common.topVeiw"}, "common.topView"},
      {{"tree", "--all", "common.topView"}, "--all"},
      {{"tree", "common.topVeiw7", "createTopView"}, "common.topView7"},
      {{"tree", "common.topView", "create"}, "createTopView"},
      {{"tree", "--all", "--screen", "750"}, "--screen"},
      {{"tree", "--all", "--screen", "750x0"}, "--screen"},
      {{"tree", "--all", "--screen", "750x1334x2"}, "--screen"},
      {{"tree", "--all", "--screen", "nanx99999999999"}, "--screen"},
      {{"tree", "--all", "--screen", "750x1334,750x1624"}, "one size"},
      {{"render", "--all", "--out", "d", "--screen", "750x1334,"}, "750x1334,"},
      {{"render", "--all", "--out", "d", "--screen", ",750x1334"}, "--screen"},
      {{"render", "--all", "--out", "d", "--jobs", "0"}, "--jobs"},
      {{"render", "--all", "--out", "d", "--screen", "750x1334,750x1624,750x1334"}, "750x1334 twice"},
      {{"tree", "common.topView7", ""}, "FACTORY: empty"},
      {{"tree", ""}, "MODULE: empty"},
      {{"tree", std::string(257, 'a')}, "at most 256 bytes"},
      {{"show", "noSuchWordAnywhere"}, "noSuchWordAnywhere"},
      // A line break given in a name is written out, so that no name can forge a line of the command's own.
      {{"tree", "x\nfabs: rendered 1 of 1"}, "\"x\\x0afabs: rendered 1 of 1\""},
      {{"tree", "common.topView7", "create\nTopView7"}, "\"create\\x0aTopView7\""},
      {{"trea\nq"}, "trea\\x0aq"},
      {{"tree", "--all", "--screen", "750\nx1334"}, "750\\x0ax1334"},
  };
  for (const auto& [arguments, hint] : cases) {
    Outcome outcome = fabs(arguments);
    EXPECT_EQ(outcome.code, cli::kBadArguments) << hint;
    EXPECT_EQ(outcome.out, "");
    EXPECT_THAT(outcome.err, HasSubstr(hint));
    // Exactly one line break, the one that ends the message; a raw one echoed from an argument
    // would make two.
    EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
  }
}

TEST(Command, HelpAndVersionSucceed) {
  EXPECT_THAT(fabs({"--help"}).out, HasSubstr("tree"));
  EXPECT_THAT(fabs({"--version"}).out, testing::StartsWith("fabs 1."));
  // Help wins over the missing module, for `tree` alone is a bad argument.
  EXPECT_EQ(fabs({"tree", "--help"}).code, cli::kSuccess);
}

TEST(Command, LostOutputIsAFailure) {
  // A stream without a buffer is bad from the start and every write to it fails, so the command
  // has to look at the stream's state to notice.
  std::ostream full(nullptr);
  std::ostringstream err;
  EXPECT_EQ(cli::run({"list"}, {}, full, err), cli::kFailure);
}

TEST(TreeJson, GivesOptionsInForceAndLeavesOutWhatHasNoValue) {
  ui::Prefab root;
  // Only the width is set, so that change_comp below reports the height as null and the box itself
  // has no `height` key.
  auto box = root.insertWithTag("box", newImage("a.png")).width(80);
  // The trailing space stays in the tag but not in the field's name. The rotation is past a full
  // turn on purpose: 450 must come out as 450, not as 90.
  root.insertWithTag("_rich ", newRichText({.yDis = "-3", .change_comp = box, .change_w = 1})).alpha(0.7).rotated(450);
  // The button has no width of its own and reports the 50 of its default picture.
  root.insertWithTag("btn", newButton({.default_ = {"b.png", {1, 2, 3, 4}, 50, 20}}));
  root.insertWithTag("list", newCusList({.lineGap = -4, .virtual_ = true}));
  json tree = json::parse(cli::toJson(root.root()));

  const std::pair<const char*, const char*> expected[] = {
      {"/fields", R"({"_rich": [1]})"},
      {"/children/1/tag", R"("_rich ")"},
      {"/children/1/text", R"("Text Label")"},
      {"/children/1/color", "[255, 255, 255]"},
      {"/children/1/yDis", R"("-3")"},
      {"/children/1/alpha", "0.7"},
      {"/children/1/rotation", "450"},
      {"/children/1/change_comp", R"(["box", 80, null])"},
      {"/children/2/default", R"({"path": "b.png", "edge": [1, 2, 3, 4], "width": 50, "height": 20})"},
      {"/children/2/width", "50"},
      {"/children/3/virtual", "true"},
      {"/children/3/lineGap", "-4"},
  };
  // Both sides are parsed values, so spacing and the order of keys don't matter.
  for (auto [pointer, value] : expected) EXPECT_EQ(tree[json::json_pointer(pointer)], json::parse(value)) << pointer;
  // Asks with contains, because operator[] on a json that isn't const would add the missing key as
  // null.
  for (const char* pointer : {"/children/0/height", "/children/0/fillColor", "/children/2/over"}) {
    EXPECT_FALSE(tree.contains(json::json_pointer(pointer))) << pointer;
  }
}

}  // namespace
