// What an element's paths resolve to, kept from frame to frame, follows the path and the Resources in use.
#include <map>

#include "display/image.hpp"
#include "support/trees.hpp"
#include "ui/progress.hpp"
#include "ui/slider.hpp"

namespace {

using display::Vec;

/// Art whose pictures have the sizes it is given.
class Sizes : public display::Resources {
 public:
  explicit Sizes(std::map<std::string, Vec, std::less<>> sizes) : sizes_(std::move(sizes)) {}
  bool hasArt() const override { return true; }

 protected:
  Vec measureImage(std::string_view path) override { return sizes_.find(path)->second; }

 private:
  std::map<std::string, Vec, std::less<>> sizes_;
};

TEST(AnElement, ShowsWhatItsPathResolvesToAfterThePathOrTheResourcesChange) {
  const std::tuple<const char*, ui::Owned, std::function<void(display::Object&, std::string_view)>> elements[] = {
      {"an image", cUI::newImage("a.png"),
       [](display::Object& it, std::string_view path) { it.as<display::Image>().path = path; }},
      {"a button", cUI::newButton({.default_ = "a.png"}),
       [](display::Object& it, std::string_view path) { it.as<ui::Button>().default_.path = path; }},
      {"a progress bar", cUI::newProgress({.sBgPath = "a.png", .sProgressPath = "a.png"}),
       [](display::Object& it, std::string_view path) {
         it.as<ui::Progress>().sBgPath = it.as<ui::Progress>().sProgressPath = path;
       }},
      {"a slider", cUI::newSlider({.progressBgPath = "a.png", .progressPath = "a.png"}),
       [](display::Object& it, std::string_view path) {
         it.as<ui::Slider>().progressBgPath = it.as<ui::Slider>().progressPath = path;
       }},
  };
  for (const auto& [what, element, setPath] : elements) {
    SCOPED_TRACE(what);
    auto first =
        std::make_unique<Sizes>(std::map<std::string, Vec, std::less<>>{{"a.png", {10, 20}}, {"b.png", {30, 40}}});
    EXPECT_EQ(element->naturalSize(), (Vec{10, 20}));
    setPath(*element, "b.png");
    EXPECT_EQ(element->naturalSize(), (Vec{30, 40})) << "the path changed";
    {
      Sizes second({{"b.png", {50, 60}}});
      EXPECT_EQ(element->naturalSize(), (Vec{50, 60})) << "other Resources came";
    }
    EXPECT_EQ(element->naturalSize(), (Vec{30, 40})) << "they went";
    first.reset();
    EXPECT_NE(element->naturalSize(), (Vec{30, 40})) << "art that has gone";
  }
}

}  // namespace
