// TrueType and OpenType fonts of the art, loaded and drawn as the layer does: texts of several sizes, one outlined,
// with the system font standing in.
#include <cstdlib>
#include <stdexcept>

#include "display/log.hpp"
#include "display/stage.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "ui/elements.hpp"

// The GPU driver that a camera opens keeps some memory unreachable until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace {

class OneFont : public sdl::Assets {
 public:
  explicit OneFont(std::string_view file) : sdl::Assets("/"), file_(file) {}

 protected:
  std::string readFile(std::string_view path) override {
    if (path != "font.ttf") throw std::runtime_error("no such file");
    return std::string(file_);
  }

 private:
  std::string_view file_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  static const display::LogSink quiet = display::setLogSink([](std::string_view /*line*/) {});
  static sdl::Camera* camera = [] {
    setenv("LP_NUM_THREADS", "0", 0);
    if (__lsan_disable) __lsan_disable();
    auto* made = new sdl::Camera;  // kept for every input, as a game keeps its window
    if (__lsan_enable) __lsan_enable();
    return made;
  }();
  OneFont art({data, size});
  display::Stage stage({256, 256});
  for (float textSize : {1.0F, 24.0F, 300.0F}) {
    stage.root().insertWithTag("text", cUI::newText({.text = "Ab 大,\nA?", .size = textSize, .font = "font.ttf"}));
  }
  stage.root().insertWithTag("outlined",
                             cUI::newStrokeText({.text = "Ab", .size = 40, .font = "font.ttf", .offset = 8}));
  camera->shoot(stage);
  return 0;
}
