// What an element's paths resolve to, kept from frame to frame, follows the path and the Resources in use.
#include <map>

#include "catalog/catalog.hpp"
#include "display/font.hpp"
#include "display/image.hpp"
#include "display/stage.hpp"
#include "display/standIn.hpp"
#include "support/trees.hpp"
#include "ui/progress.hpp"
#include "ui/slider.hpp"

namespace {

using display::Vec;

/// Art whose pictures have the sizes it is given by the name of their file, less its extension; a font's characters
/// are each half as wide as such a picture.
class Sizes : public display::Resources {
 public:
  explicit Sizes(std::map<std::string, Vec, std::less<>> sizes) : sizes_(std::move(sizes)) {}
  bool hasArt() const override { return true; }

 protected:
  std::string readFile(std::string_view /*path*/) override { return {}; }
  Vec measureImage(std::string_view path) override { return sizeOf(path); }
  std::unique_ptr<display::Typeface> decodeTypeface(std::string_view path, std::string /*bytes*/) override {
    return std::make_unique<Pitched>(sizeOf(path).x / 2);
  }

 private:
  class Pitched : public display::Typeface {
   public:
    explicit Pitched(float pitch) : pitch_(pitch) {}
    float advance(char32_t /*code*/, float /*size*/) const override { return pitch_; }

   private:
    float pitch_;
  };

  Vec sizeOf(std::string_view path) const { return sizes_.find(path.substr(0, path.find('.')))->second; }

  std::map<std::string, Vec, std::less<>> sizes_;
};

TEST(AnElement, ShowsWhatItsPathResolvesToAfterThePathOrTheResourcesChange) {
  using display::Role, display::standInFor;
  // Alike but in one letter, in the middle or in the last word.
  const std::string kLong = "assets/newImage/scene/rank/plate_of_the_first_row_1",
                    kOtherInItsMiddle = "assets/newImage/scene/rank/plate_of_thE_first_row_1",
                    kOtherAtItsEnd = "assets/newImage/scene/rank/plate_of_the_first_row_2";
  struct Case {
    const char* what;
    ui::Owned element;
    std::function<void(display::Object&, std::string_view)> setPath;
    float widthWithoutArt;  ///< of b.png's stand-in, or of a font without art
  };
  const Case elements[] = {
      {"an image", cUI::newImage("a.png"),
       [](display::Object& it, std::string_view path) { it.as<display::Image>().path = path; },
       standInFor("b.png", Role::image).size.x},
      {"a button", cUI::newButton({.default_ = "a.png"}),
       [](display::Object& it, std::string_view path) { it.as<ui::Button>().default_.path = path; },
       standInFor("b.png", Role::button).size.x},
      {"a check box", cUI::newCheckBox({.default_ = "a.png"}),
       [](display::Object& it, std::string_view path) { it.as<ui::CheckBox>().default_.path = path; },
       standInFor("b.png", Role::clearBox).size.x},
      {"a progress bar", cUI::newProgress({.sBgPath = "a.png", .sProgressPath = "a.png"}),
       [](display::Object& it, std::string_view path) {
         it.as<ui::Progress>().sBgPath = it.as<ui::Progress>().sProgressPath = path;
       },
       standInFor("b.png", Role::track).size.x},
      {"a slider", cUI::newSlider({.progressBgPath = "a.png", .progressPath = "a.png"}),
       [](display::Object& it, std::string_view path) {
         it.as<ui::Slider>().progressBgPath = it.as<ui::Slider>().progressPath = path;
       },
       standInFor("b.png", Role::track).size.x},
      {"a text of two characters", cUI::newText({.text = "ab", .font = "a.ttf"}),
       [](display::Object& it, std::string_view path) {
         it.as<ui::Text>().font = std::string(path.substr(0, path.find('.'))) + ".ttf";
       },
       2 * display::Typeface().advance(U'a', 24)},  // at the size that a text has unless told
  };
  for (const auto& [what, element, setPath, widthWithoutArt] : elements) {
    SCOPED_TRACE(what);
    // Before each change the element keeps what its paths resolve to, as it does before every frame.
    auto width = [&element = element] { return element->naturalSize().x; };
    auto first = std::make_unique<Sizes>(std::map<std::string, Vec, std::less<>>{{"a", {10, 20}},
                                                                                 {"b", {30, 40}},
                                                                                 {"c", {32, 40}},
                                                                                 {kLong, {50, 20}},
                                                                                 {kOtherInItsMiddle, {52, 20}},
                                                                                 {kOtherAtItsEnd, {54, 20}}});
    EXPECT_EQ(width(), 10) << "never kept";
    element->update(0);
    EXPECT_EQ(width(), 10) << "kept";
    // Paths of one length that differ only in a letter: at their start, in their middle, at their end.
    for (const auto& [path, wanted] :
         std::initializer_list<std::pair<std::string, float>>{{"c.png", 32},
                                                              {"b.png", 30},
                                                              {kLong + ".png", 50},
                                                              {kOtherInItsMiddle + ".png", 52},
                                                              {kLong + ".png", 50},
                                                              {kOtherAtItsEnd + ".png", 54},
                                                              {"b.png", 30}}) {
      setPath(*element, path);
      EXPECT_EQ(width(), wanted) << "the path changed to " << path;
      element->update(0);
    }
    {
      Sizes second({{"b", {50, 60}}});
      EXPECT_EQ(width(), 50) << "other Resources came";
      element->update(0);
    }
    EXPECT_EQ(width(), 30) << "they went";
    element->update(0);
    first.reset();
    EXPECT_EQ(width(), widthWithoutArt) << "art that has gone";
  }
}

TEST(AStillFrame, LooksNothingUpByPath) {
  display::Resources art;
  display::Stage stage({750, 1334});
  {
    support::CapturedLog quiet;
    for (const catalog::Entry& entry : catalog::all()) entry.create().insertInto(stage.root(), entry.factory);
  }
  // No screen clips to a mask, nor shows a button held down.
  stage.root().insertWithTag("spotlight", cui::newGroup()).as<ui::MaskedGroup>().mask = "hole.png";
  stage.root()
      .insertWithTag("held", cUI::newButton({.default_ = "rest.png", .over = "held.png"}))
      .touched(display::Touch::began, {});
  stage.frame();
  ASSERT_GT(art.lookups(), 0U);
  const std::uint64_t before = art.lookups();
  stage.frame(1 / 60.0F);
  EXPECT_EQ(art.lookups(), before);
}

}  // namespace
