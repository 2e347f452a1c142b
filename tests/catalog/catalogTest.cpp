/*
 * Builds each catalog entry twice at each of three screen heights and checks that the two trees
 * are equal and share nothing, then checks how modules and factories are looked up by name.
 * Transcript flattens a tree into one string, so that trees compare as strings. The lookup
 * remembers the entry last found, so in some tests the order of calls is part of what is tested. A
 * last test checks the form of a configured address.
 */
#include <cmath>

#include "appConfig.hpp"
#include "catalog/catalog.hpp"
#include "support/trees.hpp"

namespace {

using namespace support;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Writes down all that a tree says of itself, and fails on a number that isn't one.
class Transcript : public display::Inspector {
 public:
  explicit Transcript(const ui::Object& root) {
    for (const ui::Object* element : allElements(root)) {
      element->describe(*this);
      // The elements come as one flat run; the child counts record how they nest, which the run
      // alone could leave open.
      if (element->asGroup()) number("children", static_cast<float>(element->asGroup()->children().size()));
    }
  }

  void flag(std::string_view name, bool value) override { text(name, value ? "yes" : "no"); }
  void number(std::string_view name, float value) override {
    // The comparison alone would miss this: the same NaN in both trees has equal bytes.
    EXPECT_TRUE(std::isfinite(value)) << name;
    // Raw bytes keep differences that printed digits could round away. The length is passed
    // because the bytes may be zeros, as all four of 0.0F are.
    text(name, {reinterpret_cast<const char*>(&value), sizeof value});
  }
  void text(std::string_view name, std::string_view value) override { words.append(name).append(value); }
  void none(std::string_view name) override { words += name; }
  void beginRecord(std::string_view name) override { words += name; }
  void beginList(std::string_view name) override { words += name; }
  void end() override {}

  std::string words;
};

class EveryFactory : public testing::TestWithParam<int> {};

TEST_P(EveryFactory, BuildsEqualIndependentTrees) {
  CapturedLog quiet;
  layout::ScopedScreen screen({750, static_cast<double>(GetParam())});
  // With an empty catalog the loop below would pass without checking anything.
  ASSERT_FALSE(catalog::all().empty());
  for (const catalog::Entry& entry : catalog::all()) {
    SCOPED_TRACE(std::string(entry.module) + " " + std::string(entry.factory));
    ui::Prefab first = entry.create(), second = entry.create();
    std::string expected = Transcript(first.root()).words;
    std::vector<std::string_view> names = first.root().fieldNames();
    // Compared while first still lives, since the views in names may point into it. expected owns
    // its characters and outlasts it.
    EXPECT_EQ(names, second.root().fieldNames());

    first = ui::Prefab();  // whatever the two trees shared would now dangle
    EXPECT_TRUE(Transcript(second.root()).words == expected);
    for (std::string_view name : second.root().fieldNames()) EXPECT_TRUE(second.field(name).isWithin(second.root()));
  }
}

INSTANTIATE_TEST_SUITE_P(ScreenHeight, EveryFactory, testing::Values(1334, 1624, 1750));

TEST(Catalog, TakesAModulePathWithOrWithoutItsPrefix) {
  const catalog::Entry& entry = catalog::entry("common.commonBtn.btn_pruple", "createBtn");
  EXPECT_EQ(entry.module, "assets.fabs.common.commonBtn.btn_pruple");
  EXPECT_EQ(&catalog::entry(entry.module, "createBtn"), &entry);
}

// The entry last found is compared first: asked in turn, with and without the prefix, each name finds its own entry,
// and a name that differs from the last in one part only is not taken for it.
TEST(Catalog, EachNameAskedInTurnFindsItsOwnEntry) {
  // Neighbours differ on purpose: the second and third share a factory but not a module, the
  // fourth and fifth are the same, and the last names the entry that the next round starts with.
  const std::pair<std::string_view, std::string_view> names[] = {
      {"common.topView6", "createTopView"},         {"assets.fabs.common.topView6", "createTopView"},
      {"common.topView7", "createTopView"},         {"common.commonBtn.btn_pruple", "createBtn"},
      {"common.commonBtn.btn_pruple", "createBtn"}, {"common.topView6", "createTopView"}};
  for (int round = 0; round < 2; ++round) {
    for (auto [module, factory] : names) {
      const catalog::Entry& found = catalog::entry(module, factory);
      EXPECT_TRUE(found.module.ends_with(module)) << found.module << " for " << module;
      EXPECT_EQ(found.factory, factory);
    }
  }
  // Makes this the entry last found. Each name below then differs from it in one part, by a cut or
  // an added character, so a comparison by prefix would wrongly accept it.
  catalog::entry("common.topView6", "createTopView");
  EXPECT_THROW(catalog::entry("common.topView6", "createTop"), ui::LookupError);
  EXPECT_THROW(catalog::entry("common.topView66", "createTopView"), ui::LookupError);
}

TEST(Catalog, AnUnknownNameIsAnErrorWithTheNearestMatch) {
  // The closing quote in the first pattern matters: without it the suggested commonBox1166 would
  // match too, and the test wouldn't show that the name asked for is quoted.
  EXPECT_THAT([] { catalog::factoriesOf("common.commonBox116"); },
              ThrowsMessage<ui::LookupError>(AllOf(HasSubstr("commonBox116\""), HasSubstr("commonBox1166"))));
  EXPECT_THAT([] { catalog::entry("common.topView6", "createTop"); },
              ThrowsMessage<ui::LookupError>(HasSubstr("createTopView")));
  // The module's prefix may be given or not, once; the error quotes the name as it was asked for.
  EXPECT_EQ(catalog::factoriesOf("assets.fabs.common.topView6").size(), catalog::factoriesOf("common.topView6").size());
  EXPECT_THAT([] { catalog::factoriesOf("assets.fabs.assets.fabs.common.topView6"); },
              ThrowsMessage<ui::LookupError>(AllOf(HasSubstr("module \"assets.fabs.assets.fabs.common.topView6\""),
                                                   HasSubstr("did you mean \"common.topView6\""))));
}

TEST(AppConfig, GivesTheSecureAddressOfTheLineList) {
  // MatchesRegex must match the whole string: https, a host that is not empty, then exactly this
  // path with nothing after it.
  EXPECT_THAT(std::string(appConfig.lineUrl), testing::MatchesRegex("https://[^/]+/Lines_Android/lines"));
}

}  // namespace
