#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "catalog/catalog.hpp"
#include "cli/command.hpp"
#include "cli/treeFormat.hpp"
#include "support/trees.hpp"

namespace {

using namespace cUI;
using nlohmann::json;
using testing::HasSubstr;

struct Outcome {
  cli::ExitCode code;
  std::string out, err;
};

Outcome fabs(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  cli::ExitCode code = cli::run(arguments, {}, out, err);
  return {code, out.str(), err.str()};
}

TEST(Command, ListsSortedAndFiltered) {
  EXPECT_EQ(fabs({"list", "common.topView1"}).out, "assets.fabs.common.topView10 createTopView\n");

  std::istringstream listing(fabs({"list"}).out);
  std::vector<std::string> lines;
  for (std::string line; getline(listing, line);) lines.push_back(line);
  EXPECT_EQ(lines.size(), catalog::all().size());
  EXPECT_TRUE(std::ranges::is_sorted(lines));
}

TEST(Command, PrintsATreeAsOutlineOrJson) {
  EXPECT_THAT(fabs({"tree", "common.commonBox426", "createCommonBox426"}).out,
              HasSubstr("\n  gTop: group\n    imgTitleBg: image width=692 height=65"));

  json line = json::parse(fabs({"tree", "common.topView8", "createTopView", "--json"}).out);
  EXPECT_EQ(line["module"], "assets.fabs.common.topView8");
  EXPECT_EQ(line["factory"], "createTopView");
  EXPECT_EQ(line["root"]["fields"], json::parse(R"({"_gTitle": [1]})"));
}

TEST(Command, BadArgumentsExitWithOneLine) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{}, "--help"},
      {{"trea"}, "trea"},
      {{"tree"}, "--all"},
      {{"tree", "common.topView"}, "FACTORY"},
      {{"tree", "--all", "common.topView"}, "--all"},
      {{"tree", "common.topVeiw7", "createTopView"}, "common.topView7"},
      {{"tree", "common.topView", "create"}, "createTopView"},
      {{"tree", "--all", "--screen", "750"}, "--screen"},
      {{"tree", "--all", "--screen", "750x0"}, "--screen"},
      {{"tree", "--all", "--screen", "750x1334x2"}, "--screen"},
      {{"tree", "--all", "--screen", "nanx99999999999"}, "--screen"},
  };
  for (const auto& [arguments, hint] : cases) {
    Outcome outcome = fabs(arguments);
    EXPECT_EQ(outcome.code, cli::kBadArguments) << hint;
    EXPECT_EQ(outcome.out, "");
    EXPECT_THAT(outcome.err, HasSubstr(hint));
    EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
  }
}

TEST(Command, HelpAndVersionSucceed) {
  EXPECT_THAT(fabs({"--help"}).out, HasSubstr("tree"));
  EXPECT_THAT(fabs({"--version"}).out, testing::StartsWith("fabs 1."));
  EXPECT_EQ(fabs({"tree", "--help"}).code, cli::kSuccess);
}

TEST(Command, LostOutputIsAFailure) {
  std::ostream full(nullptr);
  std::ostringstream err;
  EXPECT_EQ(cli::run({"list"}, {}, full, err), cli::kFailure);
}

TEST(TreeJson, GivesOptionsInForceAndLeavesOutWhatHasNoValue) {
  ui::Prefab root;
  auto box = root.insertWithTag("box", newImage("a.png")).width(80);
  root.insertWithTag("_rich ", newRichText({.yDis = "-3", .change_comp = box, .change_w = 1})).alpha(0.7).rotated(450);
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
  for (auto [pointer, value] : expected) EXPECT_EQ(tree[json::json_pointer(pointer)], json::parse(value)) << pointer;
  for (const char* pointer : {"/children/0/height", "/children/0/fillColor", "/children/2/over"}) {
    EXPECT_FALSE(tree.contains(json::json_pointer(pointer))) << pointer;
  }
}

}  // namespace
