// Texts laid out and drawn in a bitmap font read from a .fnt file, whose pages are all 256 pixels square.
#include <stdexcept>

#include "display/elementMemory.hpp"
#include "display/log.hpp"
#include "display/resources.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"

namespace {

/// Every element freed goes to `delete`, where the sanitizer sees it used after, and not to the blocks kept for the
/// next.
const bool elementsGoToDelete = (display::keepFreedElements(false), true);

class OneFont : public display::Resources {
 public:
  explicit OneFont(std::string_view file) : file_(file) {}

  bool hasArt() const override { return true; }

 protected:
  std::string readFile(std::string_view path) override {
    if (path != "font.fnt") throw std::runtime_error("no such file");
    return std::string(file_);
  }
  display::Vec measureImage(std::string_view /*path*/) override { return {256, 256}; }

 private:
  std::string_view file_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  static const display::LogSink quiet = display::setLogSink([](std::string_view /*line*/) {});
  OneFont art({data, size});
  display::Stage stage({256, 256});
  for (float width : {0.0F, 40.0F}) {
    stage.root().insertWithTag(
        "text",
        cUI::newBMText(
            {.text = "AB 大,\nA?", .size = 24, .width = width, .font = "font.fnt", .charSpace = 2, .lineSpace = 3}));
    stage.root().insertWithTag("label",
                               cUI::newText({.text = "Ab 1,大", .size = 20, .width = width, .font = "font.fnt"}));
  }
  stage.frame();
  return 0;
}
