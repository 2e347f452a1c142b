#pragma once

#include "display/handler.hpp"
#include "display/stage.hpp"
#include "sdl/deviceScreen.hpp"
#include "sdl/renderer.hpp"

namespace sdl {

/// Shows a stage, scaled to fit, and feeds it the mouse, the touch screen and the keyboard.
class Window {
 public:
  /// On a phone the stage takes the screen's shape. Throws std::runtime_error if there is no display or no GPU driver.
  explicit Window(display::Stage& stage) : stage_(stage), gpu_(Gpu::kWindow, stage.size()), renderer_(gpu_) {
    fitToDevice(stage, gpu_.window());
  }

  /// A key was pressed.
  display::Handler<SDL_Keycode> onKey;

  void setTitle(const std::string& title) { SDL_SetWindowTitle(gpu_.window(), title.c_str()); }
  /// Draws frames until the window is closed.
  void run();
  void close() { isOpen_ = false; }

 private:
  void handle(const SDL_Event& event);
  void press(SDL_Keycode key);
  void followFocus();
  /// From design units to the window's points, or to its pixels.
  display::Transform view(bool inPixels = false) const;

  display::Stage& stage_;
  Gpu gpu_;
  Renderer renderer_;
  bool isOpen_ = true;
};

}  // namespace sdl
