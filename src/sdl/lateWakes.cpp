#include "sdl/lateWakes.hpp"

#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <stdexcept>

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

/// Never freed: SDL's video stops as the program ends, after static objects have gone.
GoneWindows& goneWindows() {
  static GoneWindows& gone = *new GoneWindows;
  return gone;
}

bool isLateWake(const XErrorEvent& error) {
  return error.error_code == BadWindow && error.request_code == X_SendEvent && error.resourceid != 0 &&
         goneWindows().has(error.resourceid);
}

/// Sets Xlib's error handler through the library that SDL loads, so that the project doesn't link Xlib itself.
XErrorHandler setHandler(XErrorHandler handler) {
  static void* const xlib = SDL_LoadObject("libX11.so.6");
  using SetHandler = XErrorHandler (*)(XErrorHandler);
  static auto* const set = xlib ? reinterpret_cast<SetHandler>(SDL_LoadFunction(xlib, "XSetErrorHandler")) : nullptr;
  if (!set) throw std::runtime_error("no Xlib");
  return set(handler);
}

/// Two handlers, each with the one that it took over: the one set as a window goes, over SDL's and any of the game's,
/// and the one that SDL finds as its video starts and puts back as it stops.
XErrorHandler handlerBefore = nullptr, handlerBeneathSdl = nullptr;

int takeLateWake(Display* display, XErrorEvent* error) {
  if (isLateWake(*error)) return 0;
  return handlerBefore ? handlerBefore(display, error) : 0;
}

int takeLateWakeBeneathSdl(Display* display, XErrorEvent* error) {
  if (isLateWake(*error)) return 0;
  return handlerBeneathSdl ? handlerBeneathSdl(display, error) : 0;
}

}  // namespace

void forgiveLateWakes(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  static const bool isTaking = [] {
    try {
      handlerBefore = setHandler(takeLateWake);
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }();
  if (isTaking) goneWindows().add(info.info.x11.window);
}

void forgiveLateWakesAsVideoStops() {
  try {
    XErrorHandler found = setHandler(takeLateWakeBeneathSdl);
    // Set again as video starts anew, it keeps the handler that it took over first.
    if (found != takeLateWakeBeneathSdl) handlerBeneathSdl = found;
  } catch (const std::runtime_error&) {
  }
}

#else

void forgiveLateWakes(SDL_Window* /*window*/) {}
void forgiveLateWakesAsVideoStops() {}

#endif

}  // namespace sdl
