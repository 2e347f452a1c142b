// What the X server says of a window after it has gone.
#pragma once

#include <SDL.h>

namespace sdl {

/// To be called just before `window` is destroyed. SDL wakes a thread that waits for events by sending an event to a
/// window over a connection of its own to the X server. One sent as the wait ended may reach the server only after
/// the window has gone, and the server answers it with an error, which Xlib's handler answers by ending the program.
/// From this call on, that error, for this window, is taken here; every other error goes on to the handler before.
/// Under any other video driver than X11's it does nothing.
void forgiveLateWakes(SDL_Window* window);

/// To be called just before SDL's video starts. SDL reads the server's answers to its wakes only as its video stops,
/// once it has put back the error handler that it found as it started: the handler set here, which takes the error of
/// a late wake too and hands every other on to Xlib's own. Where there is no Xlib, it does nothing.
void forgiveLateWakesAsVideoStops();

}  // namespace sdl
