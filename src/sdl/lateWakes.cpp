#include "sdl/lateWakes.hpp"

#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>

#if defined(SDL_VIDEO_DRIVER_X11) && __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#define FABS_LATE_WAKES_ON_X11 1
#endif

namespace sdl {

#ifdef FABS_LATE_WAKES_ON_X11

namespace {

/// The windows gone most recently. A wake is sent only to a window that was there as a wait began, so a late one
/// targets one of the last few to go.
class GoneWindows {
 public:
  void add(XID window) {
    std::lock_guard held(lock_);
    gone_[next_++ % gone_.size()] = window;
  }
  bool has(XID window) const {
    std::lock_guard held(lock_);
    return std::find(gone_.begin(), gone_.end(), window) != gone_.end();
  }

 private:
  mutable std::mutex lock_;
  std::array<XID, 16> gone_{};
  std::size_t next_ = 0;
};

GoneWindows& goneWindows() {
  static GoneWindows gone;
  return gone;
}

XErrorHandler handlerBefore = nullptr;

int takeLateWake(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent && error->resourceid != 0 &&
      goneWindows().has(error->resourceid)) {
    return 0;
  }
  return handlerBefore ? handlerBefore(display, error) : 0;
}

}  // namespace

void forgiveLateWakes(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // SDL loads Xlib as it starts its X11 driver: the handler is set through the library already loaded, so that the
  // project doesn't link Xlib itself.
  static const bool isTaking = [] {
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib) return false;
    using SetHandler = XErrorHandler (*)(XErrorHandler);
    auto* setHandler = reinterpret_cast<SetHandler>(SDL_LoadFunction(xlib, "XSetErrorHandler"));
    if (!setHandler) return false;
    handlerBefore = setHandler(takeLateWake);
    return true;
  }();
  if (isTaking) goneWindows().add(info.info.x11.window);
}

#else

void forgiveLateWakes(SDL_Window* /*window*/) {}

#endif

}  // namespace sdl
