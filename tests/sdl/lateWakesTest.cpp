// A wake that SDL sent to a window, reaching the X server after the window has gone.
#include <cstdlib>
#include <string_view>
#include <thread>

#include "sdl/window.hpp"
#include "support/trees.hpp"

// After the test's own headers: Xlib's names (None, Bool, Status) are macros.
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>

extern "C" void __lsan_disable() __attribute__((weak));

namespace {

/// Xlib, as SDL has loaded it.
template <class Function>
Function* xlib(const char* name) {
  static void* library = SDL_LoadObject("libX11.so.6");
  return reinterpret_cast<Function*>(SDL_LoadFunction(library, name));
}

int errorsSeen = 0;
int seeError(Display* /*display*/, XErrorEvent* /*error*/) {
  ++errorsSeen;
  return 0;
}

/// Sends a wake-like event to `window` over a connection of its own, as SDL does, and waits for the server's answer.
void sendTo(XID window) {
  Display* display = xlib<Display*(const char*)>("XOpenDisplay")(nullptr);
  ASSERT_NE(display, nullptr);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.format = 8;
  xlib<Status(Display*, Window, Bool, long, XEvent*)>("XSendEvent")(display, window, False, NoEventMask, &event);
  xlib<int(Display*, Bool)>("XSync")(display, False);
  xlib<int(Display*)>("XCloseDisplay")(display);
}

TEST(LateWakes, AnEventThatReachesAWindowAfterItHasGoneEndsNothingAndOtherErrorsGoOnToTheHandlerBefore) {
  const char* driver = std::getenv("FABS_TEST_VIDEO_DRIVER");
  if (!driver || std::string_view(driver) != "x11") GTEST_SKIP() << "a test of SDL's X11 driver";
  if (__lsan_disable) __lsan_disable();
  setenv("SDL_VIDEODRIVER", "x11", 1);
  XID gone = 0;
  {
    display::Stage stage({400, 300});
    sdl::Window window(stage);
    ASSERT_TRUE(window.step());
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window.sdlWindow(), &info));
    gone = info.info.x11.window;
    // The game's own handler, which Xlib's default would otherwise be: every error not of a late wake reaches it.
    xlib<XErrorHandler(XErrorHandler)>("XSetErrorHandler")(seeError);
  }
  sendTo(gone);
  EXPECT_EQ(errorsSeen, 0) << "a wake of a window that has gone is taken";
  sendTo(gone + 0x7777);  // a window that never was
  EXPECT_EQ(errorsSeen, 1) << "any other error goes on to the handler before";
}

// SDL reads the answer to a wake only as its video stops, from the connection that sent it, once it has put back the
// error handler that it found as it started. The server is held for SDL's own connection while a thread's event sends
// the wake, so that the window has gone by the time the server takes it.
TEST(LateWakes, AWakeAnsweredOnlyAsSdlsVideoStopsEndsNothing) {
  const char* driver = std::getenv("FABS_TEST_VIDEO_DRIVER");
  if (!driver || std::string_view(driver) != "x11") GTEST_SKIP() << "a test of SDL's X11 driver";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        if (__lsan_disable) __lsan_disable();
        setenv("SDL_VIDEODRIVER", "x11", 1);
        Display* sdls = nullptr;
        {
          display::Stage stage({400, 300});
          sdl::Window window(stage);
          window.step();
          SDL_SysWMinfo info;
          SDL_VERSION(&info.version);
          if (!SDL_GetWindowWMInfo(window.sdlWindow(), &info)) std::exit(2);
          sdls = info.info.x11.display;
          xlib<int(Display*)>("XGrabServer")(sdls);
          xlib<int(Display*, Bool)>("XSync")(sdls, False);
          std::thread pusher([] {
            SDL_Delay(100);
            SDL_Event event{.type = SDL_USEREVENT};
            SDL_PushEvent(&event);
          });
          // The wake waits in the server with the rest of its connection, and the wait runs out.
          SDL_WaitEventTimeout(nullptr, 1000);
          pusher.join();
          if (!SDL_HasEvent(SDL_USEREVENT)) std::exit(3);
        }
        xlib<int(Display*)>("XUngrabServer")(sdls);
        xlib<int(Display*, Bool)>("XSync")(sdls, False);
        std::exit(0);  // SDL's video stops as the program ends
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace

#endif
