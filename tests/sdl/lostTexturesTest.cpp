// What a phone's GPU does to the textures of a window: loses them all with its context, refuses one for a moment, or
// wants memory back. The window is a real one, on SDL's offscreen driver, and SDL's events are pushed as SDL sends
// them.
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/picture.hpp"
#include "display/scrollView.hpp"
#include "display/stage.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "sdl/renderer.hpp"
#include "sdl/window.hpp"
#include "support/trees.hpp"
#include "ui/placement.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

namespace fs = std::filesystem;
using display::Bitmap;
using display::Rgba;
using testing::HasSubstr;

/// The GL textures of the context current on this thread, found by their names, as SDL's GL renderers make them.
struct GlTextures {
  using IsTexture = unsigned char (*)(unsigned);
  using DeleteTextures = void (*)(int, const unsigned*);
  static constexpr unsigned kNames = 1 << 16;  // the drivers number them from 1 up

  int count() const {
    int found = 0;
    for (unsigned name = 1; name < kNames; ++name) found += isTexture(name) != 0;
    return found;
  }
  /// As a context lost in the background leaves them: SDL's textures then name textures that are no more.
  int deleteAll() const {
    int deleted = 0;
    for (unsigned name = 1; name < kNames; ++name) {
      if (isTexture(name)) deleteTextures(1, &name), ++deleted;
    }
    return deleted;
  }

  IsTexture isTexture = reinterpret_cast<IsTexture>(SDL_GL_GetProcAddress("glIsTexture"));
  DeleteTextures deleteTextures = reinterpret_cast<DeleteTextures>(SDL_GL_GetProcAddress("glDeleteTextures"));
};

struct OnAPhone : testing::Test {
  OnAPhone() {
    if (__lsan_disable) __lsan_disable();
    const char* driver = std::getenv("FABS_TEST_VIDEO_DRIVER");
    setenv("SDL_VIDEODRIVER", driver ? driver : "offscreen", 1);
    fs::create_directories(folder);
  }
  ~OnAPhone() override { fs::remove_all(folder); }

  /// What the window's last frame drew. The window's GL context is current on this thread after.
  static Bitmap pictureOf(const sdl::Window& window) {
    SDL_Renderer* renderer = SDL_GetRenderer(window.sdlWindow());
    int width, height;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    Bitmap picture(width, height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), 4 * width);
    EXPECT_EQ(SDL_GL_GetCurrentWindow(), window.sdlWindow());
    return picture;
  }
  static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  static std::ptrdiff_t differing(const Bitmap& one, const Bitmap& other) {
    if (one.pixels.size() != other.pixels.size()) return std::ssize(one.pixels);
    std::ptrdiff_t count = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) count += one.pixels[i] != other.pixels[i];
    return count;
  }

  /// A picture of two colours, so that one drawn black or as a stand-in shows.
  void savePlate(const std::string& name, int side) const {
    Bitmap plate(side, side, {230, 120, 20, 255});
    for (int y = 0; y < side / 2; ++y) {
      for (int x = 0; x < side; ++x) plate.at(x, y) = {20, 90, 230, 255};
    }
    sdl::writePng(plate, folder / name);
  }

  fs::path folder = testing::TempDir() + "fabs-phone-" + std::to_string(getpid());
  support::CapturedLog log;
};

/// Art, text and a mask, each on textures of its own: the pictures', the glyph atlas, a mask layer.
void addScreen(display::Group& root) {
  ui::Prefab tree;
  tree.insertWithTag("plate", cUI::newImage("plate.png")).at(100, 100).sized(120, 120);
  tree.insertWithTag("text", cUI::newText({.text = "每日 Ab", .size = 40})).at(300, 60);
  tree.insertWithTag("masked", cui::newGroup())
      .mask("round.png")
      .at(300, 200)
      .insertWithTag("inside", cUI::newImage("plate.png"))
      .sized(80, 80);
  std::move(tree).insertInto(root, "screen");
}

TEST_F(OnAPhone, TheFrameAfterAResetDrawsAsTheFrameBeforeWithEveryTextureMadeAgain) {
  savePlate("plate.png", 64);
  Bitmap round(32, 32, {});
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if ((x - 16) * (x - 16) + (y - 16) * (y - 16) < 200) round.at(x, y) = {0, 0, 0, 255};
    }
  }
  sdl::writePng(round, folder / "round.png");
  sdl::Assets art(folder);
  display::Stage stage({400, 300});
  addScreen(stage.root());

  enum Comes { kQueued, kHanded, kInTheBackground };
  const std::tuple<const char*, Uint32, Comes> resets[] = {
      {"the device", SDL_RENDER_DEVICE_RESET, kQueued},
      {"the render targets", SDL_RENDER_TARGETS_RESET, kQueued},
      {"the device, handed on by the game's own poll", SDL_RENDER_DEVICE_RESET, kHanded},
      {"the device, lost in the background", SDL_RENDER_DEVICE_RESET, kInTheBackground},
  };
  for (auto [what, reset, comes] : resets) {
    SCOPED_TRACE(what);
    sdl::Window window(stage);
    ASSERT_TRUE(window.step());
    Bitmap before = pictureOf(window);
    for (int time = 0; time < 2; ++time) {  // and once more, after a frame drawn with the textures made again
      if (comes == kInTheBackground) {
        push({.type = SDL_APP_WILLENTERBACKGROUND});
        ASSERT_TRUE(window.step());
        pictureOf(window);
      }
      ASSERT_GE(GlTextures().deleteAll(), 4);  // a picture, a mask, the glyphs, a mask layer
      if (comes == kHanded) {
        EXPECT_FALSE(window.handle({.type = reset}));  // made by the game, never queued
      } else {
        push({.type = reset});
      }
      std::uint64_t frames = window.framesDrawn();
      if (comes == kInTheBackground) {
        ASSERT_TRUE(window.step());
        EXPECT_EQ(window.framesDrawn(), frames);
        push({.type = SDL_APP_DIDENTERFOREGROUND});
      }
      ASSERT_TRUE(window.step());
      EXPECT_EQ(window.framesDrawn(), frames + 1);
      EXPECT_EQ(differing(pictureOf(window), before), 0) << "of " << before.pixels.size();
    }
  }

  // A camera beside no window, whose GL context is its own: its film is lost too.
  sdl::Camera camera;
  Bitmap before = camera.shoot(stage);
  SDL_GL_BindTexture(camera.renderer().glyphs().texture(), nullptr, nullptr);  // the camera's context, current
  SDL_GL_UnbindTexture(camera.renderer().glyphs().texture());
  ASSERT_GE(GlTextures().deleteAll(), 5);
  push({.type = SDL_RENDER_DEVICE_RESET});
  EXPECT_EQ(differing(camera.shoot(stage), before), 0);
  SDL_FlushEvent(SDL_RENDER_DEVICE_RESET);
  EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("no assets/ folder")));  // for the text's font
}

/// A GPU short of memory for a picture's texture, those of its width, for as long as the test says.
struct ShortOfMemory : sdl::Gpu {
  ShortOfMemory() : Gpu(kOffscreen, {1, 1}) {}
  sdl::Owner<SDL_Texture> newTexture(int width, int height, SDL_TextureAccess access, Blend blend) override {
    if (std::ranges::find(widths, width) == widths.end()) return Gpu::newTexture(width, height, access, blend);
    ++asked;
    if (isRefusing) {
      SDL_SetError("out of video memory");
      return nullptr;
    }
    return Gpu::newTexture(width, height, access, blend);
  }
  static constexpr int kWidth = 50;
  std::vector<int> widths = {kWidth};
  int asked = 0;
  bool isRefusing = false;
};

/// A GPU that has no room for a mask's layer, the only texture a frame draws on.
struct NoRoomForLayers : sdl::Gpu {
  NoRoomForLayers() : Gpu(kOffscreen, {1, 1}) {}
  sdl::Owner<SDL_Texture> newTexture(int width, int height, SDL_TextureAccess access, Blend blend) override {
    if (access == SDL_TEXTUREACCESS_TARGET) ++asked;
    if (access == SDL_TEXTUREACCESS_TARGET && isRefusing) {
      SDL_SetError("out of video memory");
      return nullptr;
    }
    return Gpu::newTexture(width, height, access, blend);
  }
  int asked = 0;
  bool isRefusing = false;
};

/// The frames, counted from 0, in which a renderer that is refused layers asks for one: as a refused picture does.
const std::vector<int> kAskedAt = {0, 1, 3, 7, 15, 31, 63};

/// Three heads of a catalog row, each masked, and a list turned: four clips a frame that each want a layer. A GPU that
/// refuses layers is asked at most once a frame, on the frames that a refused picture would be asked for again, while
/// the frames draw what is masked unmasked; once it gives one, the frames draw masked. Low memory, a reset and a
/// resize each make the next frame ask at once.
TEST_F(OnAPhone, ALayerRefusedIsAskedForAgainAtMostOnceAFrameBackingOffWhileWhatItMasksDrawsUnmasked) {
  Bitmap disk(120, 120, {});
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 120; ++x) {
      if ((x - 60) * (x - 60) + (y - 60) * (y - 60) < 55 * 55) disk.at(x, y) = {255, 255, 255, 255};
    }
  }
  fs::create_directories(folder / "assets/image/other");
  sdl::writePng(disk, folder / "assets/image/other/mask4.jpg");  // the heads' mask
  sdl::Assets art(folder);
  display::Stage stage({600, 300});
  for (int i = 0; i < 3; ++i) {
    ui::PrefabRoot& head = catalog::create("active.bwEventNoteView.bwEventNoteFabs2", "createNpcComp")
                               .insertInto(stage.root(), "head" + std::to_string(i));
    head.x = 100.0F + 200.0F * static_cast<float>(i), head.y = 120;
    head.field<ui::Group>("_g_npc").insertWithTag("figure", cUI::newRect({400, 400, {230, 40, 40}}));
  }
  auto& turned = stage.root()
                     .insertWithTag("turned", cUI::newScrollView({.width = 100, .height = 60, .x = 300, .y = 250}))
                     .as<display::ScrollView>();
  turned.rotation = 20;
  turned.insertWithTag("plate", cUI::newRect({300, 300, {40, 200, 40}}));

  NoRoomForLayers gpu;
  sdl::Renderer renderer(gpu);
  sdl::Owner<SDL_Texture> target(gpu.Gpu::newTexture(600, 300, SDL_TEXTUREACCESS_TARGET, sdl::Gpu::kOver)),
      wider(gpu.Gpu::newTexture(700, 300, SDL_TEXTUREACCESS_TARGET, sdl::Gpu::kOver));
  SDL_Texture* on = target.get();
  /// Draws a frame, and gives whether it asked for a layer, at most once.
  auto draw = [&](Bitmap* picture = nullptr) {
    const int asked = gpu.asked;
    SDL_SetRenderTarget(gpu.renderer(), on);
    renderer.play(stage.frame(), stage.size(), {});
    EXPECT_LE(gpu.asked - asked, 1) << "asked more than once in a frame";
    if (picture) {
      *picture = Bitmap(600, 300);
      SDL_RenderReadPixels(gpu.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels.data(), 4 * 600);
    }
    return gpu.asked != asked;
  };
  /// The frames of the next `count` in which a layer was asked for.
  auto askedIn = [&](int count) {
    std::vector<int> frames;
    for (int frame = 0; frame < count; ++frame) {
      if (draw()) frames.push_back(frame);
    }
    return frames;
  };

  gpu.isRefusing = true;
  Bitmap unmasked, each;
  ASSERT_TRUE(draw(&unmasked));
  std::vector<int> asked = {0};
  for (int frame = 1; frame < 100; ++frame) {
    if (draw(&each)) asked.push_back(frame);
    ASSERT_EQ(differing(each, unmasked), 0) << "at frame " << frame;
  }
  EXPECT_EQ(asked, kAskedAt);
  // Given room, the GPU is asked when the wait of 64 frames has passed, at frame 127; then the layers stay.
  gpu.isRefusing = false;
  EXPECT_EQ(askedIn(27), std::vector<int>{});
  Bitmap masked;
  EXPECT_TRUE(draw(&masked));
  EXPECT_GT(differing(masked, unmasked), 1000) << "what is masked shows as before";
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_FALSE(draw(&each));
    EXPECT_EQ(differing(each, masked), 0);
  }

  const std::tuple<const char*, std::function<void()>> forgetting[] = {
      {"low memory", [&] { renderer.giveBack(true); }},
      {"the render targets reset", [&] { push({.type = SDL_RENDER_TARGETS_RESET}); }},
      {"the device reset", [&] { push({.type = SDL_RENDER_DEVICE_RESET}); }},
      {"a resize", [&] { on = on == target.get() ? wider.get() : target.get(); }},
  };
  for (const auto& [what, event] : forgetting) {
    SCOPED_TRACE(what);
    gpu.isRefusing = true;
    renderer.giveBack(true);  // the layers go, and are refused again
    ASSERT_EQ(askedIn(40), (std::vector<int>{0, 1, 3, 7, 15, 31}));
    event();
    EXPECT_EQ(askedIn(4), (std::vector<int>{0, 1, 3})) << "the backing off is not forgotten";
    event();
    gpu.isRefusing = false;
    EXPECT_TRUE(draw());
    EXPECT_FALSE(draw());
  }
  SDL_FlushEvents(SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET);
  EXPECT_EQ(
      std::ranges::count_if(log.lines, [](const std::string& line) { return line.find("no layer") != line.npos; }), 1);
  EXPECT_THAT(log.lines, testing::Contains(HasSubstr("for what is masked or turned, which shows unmasked until a later "
                                                     "frame gets one: out of video memory")));
}

TEST_F(OnAPhone, ATextureRefusedIsAskedForAgainOnLaterFramesBackingOffWhileItsStandInDraws) {
  savePlate("plate.png", ShortOfMemory::kWidth);
  sdl::Assets art(folder);
  display::Stage stage({200, 200}), empty({200, 200});
  ui::Prefab tree;
  tree.insertWithTag("plate", cUI::newImage("plate.png")).at(100, 100).sized(100, 100);
  std::move(tree).insertInto(stage.root(), "tree");
  ShortOfMemory gpu;
  sdl::Renderer renderer(gpu);
  sdl::Owner<SDL_Texture> target(gpu.Gpu::newTexture(200, 200, SDL_TEXTUREACCESS_TARGET, sdl::Gpu::kOver));
  auto draw = [&](display::Stage& shown) {
    SDL_SetRenderTarget(gpu.renderer(), target.get());
    renderer.play(shown.frame(), shown.size(), {});
    Bitmap picture(200, 200);
    SDL_RenderReadPixels(gpu.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), 4 * 200);
    return picture;
  };
  const Bitmap nothing = draw(empty);
  gpu.isRefusing = true;
  const Bitmap standIn = draw(stage);
  EXPECT_EQ(gpu.asked, 1);
  EXPECT_GT(differing(standIn, nothing), 5000) << "no stand-in drew";

  // While the GPU refuses, the frames ask after 1, 2, 4 ... frames, then every 64, each frame of it on time.
  std::vector<int> asked = {0};
  int frame = 1;
  for (; frame < 300; ++frame) {
    const int before = gpu.asked;
    EXPECT_EQ(differing(draw(stage), standIn), 0) << "at frame " << frame;
    if (gpu.asked != before) asked.push_back(frame);
  }
  EXPECT_EQ(asked, (std::vector<int>{0, 1, 3, 7, 15, 31, 63, 127, 191, 255}));
  // Given room, the GPU gives the texture at the next ask, 64 frames after the last, and not before.
  gpu.isRefusing = false;
  for (; frame < 319; ++frame) ASSERT_EQ(differing(draw(stage), standIn), 0) << "at frame " << frame;
  EXPECT_GT(differing(draw(stage), standIn), 5000) << "the picture didn't come at frame 319";
  const int asks = gpu.asked;
  const Bitmap shown = draw(stage);
  EXPECT_EQ(gpu.asked, asks) << "asked again once it was given";
  EXPECT_EQ(shown.at(100, 70), (Rgba{20, 90, 230, 255}));
  EXPECT_EQ(shown.at(100, 130), (Rgba{230, 120, 20, 255}));
  EXPECT_THAT(log.lines,
              testing::ElementsAre(HasSubstr("plate.png: the GPU refused its texture (out of video memory)")));
}

/// The stand-ins' own shapes have no path: each refused is named in the log by its shape, once, however many stand-ins
/// of it draw and however often it is asked for again.
TEST_F(OnAPhone, EachStandInShapeRefusedIsNamedInTheLogOnce) {
  sdl::Assets art(folder);  // which holds none of the pictures
  display::Stage stage({400, 200});
  ui::Prefab tree;
  tree.insertWithTag("dot", cUI::newImage("assets/newImage/common/other/red.png")).at(40, 40);
  tree.insertWithTag("tick", cUI::newImage("assets/newImage/common/other/tick.png")).at(100, 40);
  tree.insertWithTag("arrow", cUI::newImage("assets/newImage/common/other/directionRight.png")).at(160, 40);
  tree.insertWithTag("dialog", cUI::newImage("assets/newImage/common/other/dialog.png")).at(250, 130);
  std::move(tree).insertInto(stage.root(), "tree");
  ShortOfMemory gpu;
  gpu.widths = {display::pictureOf(display::StandIn::kPlate).builtIn.width,
                display::pictureOf(display::StandIn::kDisc).builtIn.width};
  gpu.isRefusing = true;
  sdl::Renderer renderer(gpu);
  sdl::Owner<SDL_Texture> target(gpu.Gpu::newTexture(400, 200, SDL_TEXTUREACCESS_TARGET, sdl::Gpu::kOver));
  SDL_SetRenderTarget(gpu.renderer(), target.get());
  for (int frame = 0; frame < 70; ++frame) renderer.play(stage.frame(), stage.size(), {});
  EXPECT_GT(gpu.asked, 3 * 6) << "the shapes were not asked for again";
  std::vector<std::string> refused;
  for (const std::string& line : log.lines) {
    if (line.find("the GPU refused") != line.npos) refused.push_back(line);
  }
  const auto said = [](const char* shape) {
    return HasSubstr(std::string("warning: stand-in ") + shape +
                     ": the GPU refused its texture (out of video memory): the stand-ins of that shape draw nothing");
  };
  EXPECT_THAT(refused, testing::UnorderedElementsAre(said("disc"), said("arrow"), said("plate")));
}

/// Low memory says what it gave back of the mask layers: a layer that the GPU refused was none, and one as large as the
/// part of its mask that shows, 512 x 512 pixels within a frame of 600 x 600, holds 1 MiB.
TEST_F(OnAPhone, LowMemoryCountsTheMaskLayersThatItGaveBackAtTheirOwnSizes) {
  Bitmap round(512, 512, {});
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 512; ++x) {
      if ((x - 256) * (x - 256) + (y - 256) * (y - 256) < 200 * 200) round.at(x, y) = {0, 0, 0, 255};
    }
  }
  sdl::writePng(round, folder / "round.png");
  sdl::Assets art(folder);
  display::Stage stage({600, 600});
  ui::Prefab tree;
  tree.insertWithTag("masked", cui::newGroup())
      .mask("round.png")
      .at(300, 300)
      .insertWithTag("inside", cUI::newRect({600, 600, {255, 0, 0}}));
  std::move(tree).insertInto(stage.root(), "tree");
  NoRoomForLayers gpu;
  sdl::Renderer renderer(gpu);
  sdl::Owner<SDL_Texture> target(gpu.Gpu::newTexture(600, 600, SDL_TEXTUREACCESS_TARGET, sdl::Gpu::kOver));
  const std::tuple<bool, const char*> cases[] = {
      {true, "0 mask layers (0.0 MiB)"},
      {false, "1 mask layer (1.0 MiB)"},
  };
  for (auto [isRefusing, said] : cases) {
    SCOPED_TRACE(said);
    gpu.isRefusing = isRefusing;
    SDL_SetRenderTarget(gpu.renderer(), target.get());
    renderer.play(stage.frame(), stage.size(), {});
    renderer.giveBack(true);
    ASSERT_THAT(log.lines, testing::Contains(HasSubstr("memory is low")));
    EXPECT_THAT(log.lines.back(), HasSubstr(said));
  }
}

/// Eight pictures of the largest size shown, then taken off the stage, while the texture cache's
/// budget would keep them all.
TEST_F(OnAPhone, LowMemoryGivesBackWhatNothingShowsSaysHowMuchAndTheNextFrameDrawsAsBefore) {
  constexpr int kPictures = 8, kSide = 2048;
  savePlate("0.png", kSide);
  for (int i = 1; i < kPictures; ++i) fs::copy(folder / "0.png", folder / (std::to_string(i) + ".png"));
  savePlate("kept.png", 64);
  sdl::Assets art(folder);
  display::Stage stage({400, 300});
  ui::Prefab tree;
  tree.insertWithTag("kept", cUI::newImage("kept.png")).at(100, 100).sized(120, 120);
  tree.insertWithTag("text", cUI::newText({.text = "每日 Ab", .size = 40})).at(300, 60);
  std::move(tree).insertInto(stage.root(), "tree");
  auto& screen = stage.root().child<display::Group>("tree");
  auto addGallery = [&] {
    auto& gallery = screen.insertWithTag("gallery", cui::newGroup()).as<display::Group>();
    for (int i = 0; i < kPictures; ++i) {
      auto& picture = gallery.insertWithTag("picture", cUI::newImage(std::to_string(i) + ".png"));
      picture.x = 40.0F * i + 20;
      picture.y = 250;
      picture.xScale = picture.yScale = 40.0F / kSide;
    }
  };
  addGallery();
  sdl::Window window(stage);
  ASSERT_TRUE(window.step());
  const Bitmap withGallery = pictureOf(window);
  EXPECT_EQ(GlTextures().count(), 1 + kPictures + 1);  // with the glyphs'
  screen.child("gallery").removeSelf();
  ASSERT_TRUE(window.step());
  const Bitmap shown = pictureOf(window);
  EXPECT_EQ(GlTextures().count(), 1 + kPictures + 1) << "the cache let go before memory was low";

  push({.type = SDL_APP_LOWMEMORY});
  ASSERT_TRUE(window.step());
  pictureOf(window);
  EXPECT_EQ(GlTextures().count(), 2);
  // 128 MiB and the kept picture's 16 KiB are past the cache's budget, which a frame may go past.
  ASSERT_THAT(log.lines, testing::ElementsAre(HasSubstr("no assets/ folder"), HasSubstr("a frame draws more than"),
                                              HasSubstr("memory is low")));
  EXPECT_THAT(log.lines[2], HasSubstr("gave back 128.0 MiB"));
  EXPECT_THAT(log.lines[2], HasSubstr("the textures of 8 pictures (128.0 MiB)"));
  Uint32 id = SDL_GetWindowID(window.sdlWindow());
  push({.window = {SDL_WINDOWEVENT, 0, id, SDL_WINDOWEVENT_EXPOSED}});
  ASSERT_TRUE(window.step());
  EXPECT_EQ(differing(pictureOf(window), shown), 0);

  // Taken off in the step that memory runs low in: what its frame doesn't show goes.
  addGallery();
  ASSERT_TRUE(window.step());
  EXPECT_EQ(differing(pictureOf(window), withGallery), 0);
  screen.child("gallery").removeSelf();
  push({.type = SDL_APP_LOWMEMORY});
  ASSERT_TRUE(window.step());
  EXPECT_EQ(differing(pictureOf(window), shown), 0);
  EXPECT_EQ(GlTextures().count(), 2);
  EXPECT_THAT(log.lines.back(), HasSubstr("the textures of 8 pictures (128.0 MiB)"));

  // In the background nothing shows: what the screen shows goes too, and is made again as it comes back.
  push({.type = SDL_APP_WILLENTERBACKGROUND});
  push({.type = SDL_APP_LOWMEMORY});
  ASSERT_TRUE(window.step());
  pictureOf(window);
  EXPECT_EQ(GlTextures().count(), 0);
  EXPECT_THAT(log.lines.back(), HasSubstr("gave back 16.0 MiB"));  // the glyphs' texture, and 16 KiB of the picture's
  EXPECT_THAT(log.lines.back(), HasSubstr("the textures of 1 picture (0.0 MiB)"));
  push({.type = SDL_APP_DIDENTERFOREGROUND});
  std::uint64_t frames = window.framesDrawn();
  ASSERT_TRUE(window.step());
  EXPECT_EQ(window.framesDrawn(), frames + 1);
  EXPECT_EQ(differing(pictureOf(window), shown), 0);
  EXPECT_EQ(log.lines.size(), 5U);
}

/// Two screens of four pictures of the largest size, 64 MiB of textures each, which together fill the texture cache's
/// budget: shown in turn, each keeps its textures while the other shows. Whatever gives textures back, low memory in
/// front or in the background or a reset, the cache counts only what it still holds: the screens shown in turn after
/// upload each picture once, and a picture more lets go of one, the stalest.
TEST_F(OnAPhone, TexturesGivenBackLeaveTheBudgetToThoseKeptSoThatScreensShownInTurnUploadNothingAgain) {
  constexpr int kSide = 2048, kPictures = 4;
  savePlate("a0.png", kSide);
  for (const char* name : {"a1.png", "a2.png", "a3.png", "b0.png", "b1.png", "b2.png", "b3.png", "c.png"}) {
    fs::copy(folder / "a0.png", folder / name);
  }
  sdl::Assets art(folder);
  display::Stage stage({400, 300});
  auto addGallery = [&](const std::string& name, int pictures) -> display::Group& {
    auto& gallery = stage.root().insertWithTag(name, cui::newGroup()).as<display::Group>();
    for (int i = 0; i < pictures; ++i) {
      auto& picture =
          gallery.insertWithTag("picture", cUI::newImage(name + (pictures > 1 ? std::to_string(i) : "") + ".png"));
      picture.x = 50.0F * static_cast<float>(i) + 50, picture.y = name == "c" ? 200 : 100;
      picture.xScale = picture.yScale = 40.0F / kSide;
    }
    return gallery;
  };
  display::Group &a = addGallery("a", kPictures), &b = addGallery("b", kPictures), &c = addGallery("c", 1);
  c.isVisible = false;
  sdl::Window window(stage);
  /// Shows one screen and gives the textures that the GPU then holds, the glyphs' among them.
  auto show = [&](display::Group* shown, bool withC = false) {
    a.isVisible = shown == &a, b.isVisible = shown == &b, c.isVisible = withC;
    EXPECT_TRUE(window.step());
    pictureOf(window);
    return GlTextures().count();
  };
  ASSERT_EQ(show(&a), kPictures + 1);
  ASSERT_EQ(show(&b), 2 * kPictures + 1);
  EXPECT_EQ(show(&a), 2 * kPictures + 1);

  const std::tuple<const char*, std::vector<Uint32>> givingBack[] = {
      {"low memory", {SDL_APP_LOWMEMORY}},
      {"low memory in the background", {SDL_APP_WILLENTERBACKGROUND, SDL_APP_LOWMEMORY, SDL_APP_DIDENTERFOREGROUND}},
      {"the device reset", {SDL_RENDER_DEVICE_RESET}},  // as the render targets' does
  };
  for (const auto& [what, events] : givingBack) {
    SCOPED_TRACE(what);
    for (int time = 0; time < 2; ++time) {  // again, as warnings come on a phone
      for (Uint32 event : events) {
        push({.type = event});
        ASSERT_TRUE(window.step());
      }
      EXPECT_EQ(show(&a), kPictures + 1) << "what the screen shows, made again where it was lost";
      EXPECT_EQ(show(&b), 2 * kPictures + 1) << "the cache let go of what the other screen showed";
      EXPECT_EQ(show(&a), 2 * kPictures + 1);
    }
  }
  // Past the budget by one picture, the cache lets go of the stalest one, and of no more.
  EXPECT_EQ(show(&a, true), 2 * kPictures + 1);
  EXPECT_EQ(show(&b), 2 * kPictures + 1);
  EXPECT_THAT(log.lines, testing::Not(testing::Contains(HasSubstr("a frame draws more than"))));
  EXPECT_THAT(log.lines, testing::Contains(HasSubstr("the textures of 4 pictures (64.0 MiB)")));
}

/// What the process holds allocated, the GPU driver's memory included: through the sanitizer's count where it has one.
std::size_t heldBytes() {
  if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

/// A catalog card drawn in its holder, the window made 30 x 17,000, then the render targets and the device reset, as
/// the window fuzzer found it (fuzz/seeds/window/rowDrawnThenResetsOnATallWindow): over and over, the process holds no
/// more than after the first time. SDL's offscreen driver draws on a surface whose swap hands the GPU nothing, and the
/// GL driver held every glyph texture that a reset let go of, 17 MiB each time, for as long as the window lived.
TEST_F(OnAPhone, AWindowThatResetsOverAndOverHoldsNoMoreMemoryThanAfterTheFirstTime) {
  sdl::Assets art(folder);
  display::Stage stage({750, 1334});
  sdl::Window window(stage);
  const Uint32 id = SDL_GetWindowID(window.sdlWindow());
  auto frame = [&] {
    for (SDL_Event event; SDL_PollEvent(&event);) (void)window.handle(event);
    ASSERT_TRUE(window.step());
  };
  std::vector<std::size_t> held;
  for (int time = 0; time < 12; ++time) {
    SDL_SetWindowSize(window.sdlWindow(), 375, 667);
    push({.window = {SDL_WINDOWEVENT, 0, id, SDL_WINDOWEVENT_EXPOSED}});
    frame();
    display::Object& row =
        ui::insertPlaced(stage.root(), {"assets.fabs.common.activeMainViewFabs", "createTopRankItem1"}, stage.size());
    SDL_SetWindowSize(window.sdlWindow(), 30, 17000);
    frame();
    for (Uint32 reset : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
      push({.type = reset});
      frame();
    }
    row.removeSelf();
    frame();
    held.push_back(heldBytes());
  }
  for (int time = 1; time < 12; ++time) {
    // A few kB may come and go, as the log's and the caches' own do.
    EXPECT_LE(held[time], held[1] + (64 << 10))
        << "after " << time + 1 << " times, " << held[time] - held[1] << " bytes more than after the second";
  }
  EXPECT_LE(held[1], held[0] + (1 << 20)) << "after the second time";
}

}  // namespace
