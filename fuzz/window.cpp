// A phone's events, read from bytes, as its SDL sends them to a real window on SDL's offscreen driver, around catalog
// screens: fingers of several devices and the mouse's events that SDL makes from them, the mouse, the wheel, keys,
// text and compositions of any length, the window resized (past the GPU's largest texture too), hidden, minimised and
// given focus or not, the app going to the background and back, low memory, render targets and the device reset, and
// frames. The game polls SDL itself and hands each event on, as a game with its own loop does, or hands on events
// that it made itself, which never were in SDL's queue. Handlers on the screens' controls free their element or
// screen, build another, give or take the keyboard.
//
// It holds that nothing crashes, trips a sanitizer or throws out of the window, that a touch the window cancels leaves
// no button pressed, and that nothing is drawn while the window doesn't show. One window serves every input, as Mesa's
// software GPU wears out after some hundreds of windows: each input begins on a window of a phone's size, showing
// again, with no touch and no keyboard, and a stage emptied.
#include "sdl/window.hpp"

#include <sanitizer/allocator_interface.h>
#include <sanitizer/lsan_interface.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/elementMemory.hpp"
#include "display/hitTest.hpp"
#include "display/log.hpp"
#include "display/stage.hpp"
#include "sdl/assets.hpp"
#include "sdl/imageFile.hpp"
#include "ui/elements.hpp"
#include "ui/placement.hpp"

namespace {

using namespace display;

const bool elementsGoToDelete = (keepFreedElements(false), true);

constexpr std::size_t kMostBuilt = 6, kMostSteps = 600, kMostFrames = 40, kMostKept = 128;
/// What may stay allocated between inputs: the GPU driver's own, the window's textures and the fonts' glyphs.
constexpr std::size_t kMostHeldBetween = std::size_t{512} << 20;
constexpr SDL_Point kPhone{375, 667};

/// The bytes of an input, read one at a time; zeros once they run out.
struct Bytes {
  const std::uint8_t* at = nullptr;
  std::size_t left = 0;

  unsigned next() {
    if (left == 0) return 0;
    --left;
    return *at++;
  }
  unsigned word() { return next() | next() << 8; }
  /// Mostly within the window, now and then beyond it or at no finite place, as the window's normalised coordinates.
  float share() {
    constexpr float kOdd[] = {-0.5F, 1.0F, 1.5F, -1e30F, 1e30F, NAN, INFINITY, 0.99999F};
    const unsigned byte = next();
    return byte < 8 ? kOdd[byte] : static_cast<float>(byte - 8) / 247;
  }
  /// Any bytes, at most `most` long unless a repeat makes them many times that.
  std::string text(std::size_t most) {
    std::string words;
    for (unsigned length = next() % (most + 1); length > 0; --length) words += static_cast<char>(next());
    if (const unsigned repeats = next(); repeats > 250 && !words.empty()) {
      const std::string once = words;
      for (unsigned i = 0; i < (repeats - 250) * 200; ++i) words += once;
    }
    return words;
  }
};

/// The game: its stage and window, which live as long as the process.
struct Game {
  /// Before the window opens: no display is needed, the log is kept quiet, and the masks that catalog screens use
  /// most are art, so that what they mask is drawn on layers of its own; every other picture is a stand-in.
  struct Setting {
    Setting() {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      (void)setLogSink([](std::string_view /*line*/) {});
      Bitmap disk(120, 120);
      for (int y = 0; y < disk.height; ++y) {
        for (int x = 0; x < disk.width; ++x) {
          if (std::hypot(x - 59.5, y - 59.5) < 60) disk.pixels[y * disk.width + x] = {255, 255, 255, 255};
        }
      }
      for (const char* path :
           {"assets/image/other/mask2.jpg", "assets/image/other/mask4.jpg", "assets/image/other/mask5.jpg",
            "assets/newImage/scene/pawnShop/other/mask1.jpg", "assets/newImage/scene/pawnShop/other/mask2.jpg",
            "assets/newImage/scene/pawnShop/other/mask3.jpg",
            "assets/newImage/scene/jinlongTemple/other/roleMask.png"}) {
        std::filesystem::create_directories((art / path).parent_path());
        sdl::writePng(disk, art / path);
      }
      std::atexit([] { std::filesystem::remove_all(art); });
    }
    static inline const std::filesystem::path art =
        std::filesystem::temp_directory_path() / ("fabs-window-fuzz-" + std::to_string(getpid()));
  } setting;
  sdl::Assets assets{Setting::art};
  Stage stage{{750, 1334}};
  sdl::Window window{stage};
  Uint32 id = SDL_GetWindowID(window.sdlWindow());
};

class Life {
 public:
  explicit Life(Game& game) : game_(game), stage_(game.stage), window_(game.window) { begin(); }
  ~Life() {
    while (!stage_.root().children().empty()) stage_.root().children().back()->removeSelf();
  }

  void run(Bytes bytes) {
    for (std::size_t steps = 0; bytes.left > 0 && steps < kMostSteps; ++steps) act(bytes);
    frame();
  }

 private:
  /// A phone's window, showing, with no touch held and no field focused.
  void begin() {
    while (!stage_.root().children().empty()) stage_.root().children().back()->removeSelf();
    SDL_SetWindowSize(window_.sdlWindow(), kPhone.x, kPhone.y);
    for (Uint8 event :
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
      hand(SDL_Event{.window = {SDL_WINDOWEVENT, 0, game_.id, event}});
    }
    hand(SDL_Event{.type = SDL_APP_DIDENTERFOREGROUND});
    stage_.unfocus();
    frame();
  }

  void act(Bytes& bytes) {
    const unsigned op = bytes.next();
    isMadeByTheGame_ = op & 0x80;
    switch (op % 16) {
      case 0:
      case 1:
        return finger(bytes);
      case 2:
        return mouse(bytes, op >> 4 & 7);
      case 3:
        return key(bytes);
      case 4:
        return typed(bytes, op >> 4 & 3);
      case 5:
        return windowEvent(bytes);
      case 6:
        return appEvent(bytes);
      case 7:
        return resize(bytes);
      case 8:
        return showing(op >> 4 & 7);
      case 9:
      case 10:
        return frame();
      case 11:
        return build(bytes);
      case 12:
        if (Object* element = pick<Object>(bytes.next())) element->removeSelf();
        return;
      case 13:
        return setHandler(bytes);
      case 14:
        if (auto* field = pick<ui::InputField>(bytes.next())) stage_.focusOn(*field);
        return;
      default:
        if (auto* label = pick<ui::Label>(bytes.next())) label->setText(bytes.text(40));
        return;
    }
  }

  /// Hands an event to the window, through SDL's queue or straight, and checks what follows from it.
  void hand(const SDL_Event& event) {
    if (isMadeByTheGame_) {
      use(event);
    } else {
      SDL_Event copy = event;
      if (SDL_PushEvent(&copy) != 1 && event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
      poll();
    }
  }

  void poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) use(event);
  }

  void use(const SDL_Event& event) {
    (void)window_.handle(event);
    if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
    const bool cancels =
        (event.type == SDL_WINDOWEVENT && event.window.windowID == game_.id &&
         (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_HIDDEN ||
          event.window.event == SDL_WINDOWEVENT_MINIMIZED)) ||
        event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND;
    if (!cancels) return;
    for (const WeakRef& kept : kept_) {  // the touch is cancelled: no button stays pressed
      if (const auto* button = dynamic_cast<const ui::Button*>(kept.get()); button && button->isPressed()) {
        __builtin_trap();
      }
    }
  }

  void frame() {
    if (++frames_ > kMostFrames) return;
    poll();
    const std::uint64_t drawn = window_.framesDrawn();
    const bool shows = window_.isShowing();
    window_.step();  // throws nothing: a throw ends the fuzzer
    if (!shows && window_.framesDrawn() != drawn) __builtin_trap();
    (void)window_.untilNextFrame();
  }

  /// A finger of the screen, a pen or a pad, or SDL's finger made from the mouse, with the mouse's events that SDL
  /// makes from it; at a kept element or anywhere.
  void finger(Bytes& bytes) {
    constexpr SDL_TouchID kDevices[] = {3, 4, 9, SDL_MOUSE_TOUCHID};
    constexpr Uint32 kTypes[] = {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP, SDL_FINGERMOTION};
    const unsigned how = bytes.next();
    const SDL_TouchID device = kDevices[how & 3];
    const auto number = static_cast<SDL_FingerID>(how >> 2 & 3);
    const Uint32 type = kTypes[how >> 4 & 3];
    float x = bytes.share(), y = bytes.share();
    if (how & 0x40) {
      if (const Object* element = pick<Object>(bytes.next())) {
        int width, height;
        SDL_GetWindowSize(window_.sdlWindow(), &width, &height);
        const Box box = toStage(*element)(element->box());
        const float scale =
            std::min(static_cast<float>(width) / stage_.size().x, static_cast<float>(height) / stage_.size().y);
        const Vec margin = (Vec{static_cast<float>(width), static_cast<float>(height)} - stage_.size() * scale) * 0.5F;
        const Vec at = margin + box.centre() * scale;
        x = at.x / static_cast<float>(width) + (x - 0.5F) / 50;
        y = at.y / static_cast<float>(height) + (y - 0.5F) / 50;
      }
    }
    if (how & 0x80 && device != SDL_MOUSE_TOUCHID) {  // the mouse's twin, which SDL sends first
      int width, height;
      SDL_GetWindowSize(window_.sdlWindow(), &width, &height);
      const int px = std::isfinite(x) ? static_cast<int>(std::clamp(x, -1.0F, 2.0F) * static_cast<float>(width)) : 0;
      const int py = std::isfinite(y) ? static_cast<int>(std::clamp(y, -1.0F, 2.0F) * static_cast<float>(height)) : 0;
      SDL_Event twin{};
      if (type == SDL_FINGERMOTION) {
        twin.motion = {.type = SDL_MOUSEMOTION, .windowID = game_.id, .which = SDL_TOUCH_MOUSEID, .x = px, .y = py};
      } else {
        const bool down = type == SDL_FINGERDOWN;
        twin.button = {.type = static_cast<Uint32>(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                       .windowID = game_.id,
                       .which = SDL_TOUCH_MOUSEID,
                       .button = SDL_BUTTON_LEFT,
                       .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                       .x = px,
                       .y = py};
      }
      hand(twin);
    }
    SDL_Event event{};
    event.tfinger = {type, 0, device, number, x, y, bytes.share() - 0.5F, bytes.share() - 0.5F, 1, windowFor(how)};
    hand(event);
  }

  /// This window's, now and then another's or none.
  Uint32 windowFor(unsigned byte) const { return byte == 0xFF ? game_.id + 1 : byte == 0xFE ? 0 : game_.id; }

  void mouse(Bytes& bytes, unsigned what) {
    constexpr Uint8 kButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const unsigned how = bytes.next();
    int width, height;
    SDL_GetWindowSize(window_.sdlWindow(), &width, &height);
    const int x = static_cast<int>(bytes.word()) * (width + 40) / 65536 - 20;
    const int y = static_cast<int>(bytes.word()) * (height + 40) / 65536 - 20;
    const Uint32 which = how & 0x10 ? SDL_TOUCH_MOUSEID : 0;
    SDL_Event event{};
    if (what < 3) {
      const bool down = what == 0;
      event.button = {.type = static_cast<Uint32>(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                      .windowID = windowFor(how),
                      .which = which,
                      .button = kButtons[how & 3],
                      .state = static_cast<Uint8>(down ? SDL_PRESSED : SDL_RELEASED),
                      .clicks = 1,
                      .x = x,
                      .y = y};
    } else if (what < 6) {
      event.motion = {.type = SDL_MOUSEMOTION, .windowID = windowFor(how), .which = which, .x = x, .y = y};
    } else {
      const float by = (static_cast<float>(how) - 128) / 16;
      event.wheel = {.type = SDL_MOUSEWHEEL, .windowID = windowFor(how), .which = which, .mouseX = x, .mouseY = y};
      (how & 0x20 ? event.wheel.x : event.wheel.y) = static_cast<Sint32>(by);
      (how & 0x20 ? event.wheel.preciseX : event.wheel.preciseY) = how & 0x40 ? NAN : by;
    }
    hand(event);
  }

  void key(Bytes& bytes) {
    constexpr SDL_Keycode kKeys[] = {SDLK_BACKSPACE, SDLK_DELETE,   SDLK_LEFT, SDLK_RIGHT,  SDLK_HOME,   SDLK_END,
                                     SDLK_RETURN,    SDLK_KP_ENTER, SDLK_a,    SDLK_SPACE,  SDLK_ESCAPE, SDLK_F11,
                                     SDLK_AC_BACK,   SDLK_KP_5,     SDLK_TAB,  SDLK_UNKNOWN};
    constexpr Uint16 kMods[] = {KMOD_NONE, KMOD_LSHIFT, KMOD_LCTRL, KMOD_RALT, KMOD_LALT, KMOD_GUI, KMOD_MODE};
    const unsigned how = bytes.next();
    const SDL_Keycode code = kKeys[how & 15];
    SDL_Event event{};
    event.key = {.type = static_cast<Uint32>(how & 0x80 ? SDL_KEYUP : SDL_KEYDOWN), .windowID = windowFor(how)};
    event.key.state = how & 0x80 ? SDL_RELEASED : SDL_PRESSED;
    event.key.keysym = {SDL_GetScancodeFromKey(code), code, kMods[(how >> 4 & 7) % std::size(kMods)], 0};
    hand(event);
  }

  /// Text typed, a composition in SDL's short event, or one of any length in its long one.
  void typed(Bytes& bytes, unsigned how) {
    const unsigned window = bytes.next();
    SDL_Event event{};
    if (how == 0 || how == 1) {
      const std::string words = bytes.text(31);
      char* into = how == 0 ? event.text.text : event.edit.text;
      words.copy(into, std::min<std::size_t>(words.size(), SDL_TEXTINPUTEVENT_TEXT_SIZE - 1));
      if (how == 0) {
        event.text.type = SDL_TEXTINPUT, event.text.windowID = windowFor(window);
      } else {
        event.edit.type = SDL_TEXTEDITING, event.edit.windowID = windowFor(window);
        event.edit.start = static_cast<Sint32>(bytes.next()) - 8, event.edit.length = static_cast<Sint32>(bytes.next());
      }
    } else {
      const std::string words = bytes.text(60);
      event.editExt = {.type = SDL_TEXTEDITING_EXT, .windowID = windowFor(window), .text = SDL_strdup(words.c_str())};
      event.editExt.start = how == 2 ? static_cast<Sint32>(bytes.word()) - 8 : -1;
    }
    hand(event);
  }

  void windowEvent(Bytes& bytes) {
    constexpr Uint8 kEvents[] = {
        SDL_WINDOWEVENT_SHOWN,           SDL_WINDOWEVENT_HIDDEN,          SDL_WINDOWEVENT_EXPOSED,
        SDL_WINDOWEVENT_MOVED,           SDL_WINDOWEVENT_RESIZED,         SDL_WINDOWEVENT_SIZE_CHANGED,
        SDL_WINDOWEVENT_MINIMIZED,       SDL_WINDOWEVENT_MAXIMIZED,       SDL_WINDOWEVENT_RESTORED,
        SDL_WINDOWEVENT_ENTER,           SDL_WINDOWEVENT_LEAVE,           SDL_WINDOWEVENT_FOCUS_GAINED,
        SDL_WINDOWEVENT_FOCUS_LOST,      SDL_WINDOWEVENT_TAKE_FOCUS,      SDL_WINDOWEVENT_HIT_TEST,
        SDL_WINDOWEVENT_ICCPROF_CHANGED, SDL_WINDOWEVENT_DISPLAY_CHANGED, SDL_WINDOWEVENT_NONE};
    const unsigned how = bytes.next();
    SDL_Event event{};
    event.window = {SDL_WINDOWEVENT, 0, windowFor(how), kEvents[how % std::size(kEvents)], 0, 0, 0, 0, 0};
    event.window.data1 = static_cast<Sint32>(bytes.word()) - 100,
    event.window.data2 = static_cast<Sint32>(bytes.word());
    hand(event);
  }

  /// The app's: the background and back, low memory, the end; the renderer's resets.
  void appEvent(Bytes& bytes) {
    constexpr Uint32 kTypes[] = {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND,
                                 SDL_APP_WILLENTERFOREGROUND, SDL_APP_DIDENTERFOREGROUND,
                                 SDL_APP_LOWMEMORY,           SDL_APP_TERMINATING,
                                 SDL_RENDER_TARGETS_RESET,    SDL_RENDER_DEVICE_RESET,
                                 SDL_LOCALECHANGED,           SDL_DISPLAYEVENT,
                                 SDL_KEYMAPCHANGED,           SDL_USEREVENT};
    hand(SDL_Event{.type = kTypes[bytes.next() % std::size(kTypes)]});
  }

  /// The window made another size by SDL, as a phone turned or a screen split does: one of a phone's, a tablet's, a
  /// sliver, or a side past the GPU's largest texture.
  void resize(Bytes& bytes) {
    constexpr SDL_Point kSizes[] = {{375, 667}, {750, 1334}, {1125, 2436}, {667, 375},  {1024, 768}, {1, 1},
                                    {40, 3000}, {3000, 40},  {17000, 30},  {30, 17000}, {2, 1334},   {800, 600}};
    const SDL_Point size = kSizes[bytes.next() % std::size(kSizes)];
    SDL_SetWindowSize(window_.sdlWindow(), size.x, size.y);
    poll();
  }

  /// The window hidden, shown, minimised, restored or maximised by SDL.
  void showing(unsigned how) {
    SDL_Window* window = window_.sdlWindow();
    switch (how % 5) {
      case 0:
        SDL_HideWindow(window);
        break;
      case 1:
        SDL_ShowWindow(window);
        break;
      case 2:
        SDL_MinimizeWindow(window);
        break;
      case 3:
        SDL_RestoreWindow(window);
        break;
      default:
        SDL_RaiseWindow(window);
        break;
    }
    poll();
  }

  template <class T>
  T* pick(unsigned byte) {
    for (std::size_t i = 0; i < kept_.size(); ++i) {
      if (auto* found = dynamic_cast<T*>(kept_[(byte + i) % kept_.size()].get())) return found;
    }
    return nullptr;
  }

  void keep(Object& element) {
    const bool isWorth = element.asGroup() || dynamic_cast<ui::Label*>(&element) ||
                         dynamic_cast<ui::Button*>(&element) || dynamic_cast<ui::InputField*>(&element) ||
                         dynamic_cast<ui::Slider*>(&element) || dynamic_cast<ui::CheckBox*>(&element);
    if (!isWorth) return;
    if (kept_.size() < kMostKept) {
      kept_.emplace_back(&element);
    } else {
      kept_[keptTurn_++ % kMostKept] = &element;
    }
    if (const Group* group = element.asGroup()) {
      for (const Owned& child : group->children()) keep(*child);
    }
  }

  void build(Bytes& bytes) {
    const auto all = catalog::all();
    const catalog::Entry& entry = all[bytes.word() % all.size()];
    if (built_++ >= kMostBuilt) return;
    keep(ui::insertPlaced(stage_.root(), {entry.module, entry.factory}, stage_.size()));
  }

  /// A handler on a kept element that frees it or its screen, builds a screen, or gives or takes the keyboard.
  void setHandler(Bytes& bytes) {
    Object* element = pick<Object>(bytes.next());
    const unsigned what = bytes.next();
    const unsigned factory = bytes.word();
    if (!element) return;
    auto act = [this, what, factory, self = WeakRef(element)] {
      Object* owner = self.get();
      switch (what % 5) {
        case 0:
          if (owner) owner->removeSelf();
          break;
        case 1:
          while (owner && !dynamic_cast<ui::PrefabRoot*>(owner)) owner = owner->parent();
          if (owner && owner->parent()) owner->removeSelf();
          break;
        case 2:
          if (built_++ < kMostBuilt) {
            const auto all = catalog::all();
            const catalog::Entry& entry = all[factory % all.size()];
            keep(ui::insertPlaced(stage_.root(), {entry.module, entry.factory}, stage_.size()));
          }
          break;
        case 3:
          if (auto* field = pick<ui::InputField>(factory)) stage_.focusOn(*field);
          break;
        default:
          stage_.unfocus();
          break;
      }
    };
    if (what & 0x10) {
      element->gestures().onPress = [act](Vec) { act(); };
    } else {
      element->onTap = act;
    }
  }

  Game& game_;
  Stage& stage_;
  sdl::Window& window_;
  std::vector<WeakRef> kept_;
  std::size_t keptTurn_ = 0, built_ = 0, frames_ = 0;
  bool isMadeByTheGame_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // It lives until the process ends, as what the GPU driver allocates as it starts does, unseen by the leak checker.
  static Game* game = [] {
    __lsan_disable();
    auto* made = new Game;
    __lsan_enable();
    return made;
  }();
  {
    Life life(*game);
    life.run({data, size});
  }
  if (!game->window.isOpen()) __builtin_trap();
  if (__sanitizer_get_current_allocated_bytes() > kMostHeldBetween) __builtin_trap();
  return 0;
}
