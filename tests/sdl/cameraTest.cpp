#include <SDL_image.h>

#include <algorithm>
#include <fstream>

#include "catalog/catalog.hpp"
#include "cli/exhibit.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "support/trees.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

using namespace cUI;
using display::Bitmap;
using display::Rgba;
using testing::HasSubstr;

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};
constexpr Rgba kNothing = sdl::Renderer::kBackground;

/// Within what JPEG and filtering may change.
MATCHER_P(Shows, color, "") {
  *result_listener << +arg.r << ' ' << +arg.g << ' ' << +arg.b;
  return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 24;
}

/// A square of `ground` with `ink` in `area`.
Bitmap square(int side, Rgba ground, Rgba ink, display::Box area) {
  Bitmap bitmap(side, side, ground);
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) bitmap.at(x, y) = ink;
  }
  return bitmap;
}

struct WithArt : testing::Test {
  WithArt() {
    if (__lsan_disable) __lsan_disable();
  }
  ~WithArt() override { std::filesystem::remove_all(folder); }

  static std::filesystem::path newFolder() {
    std::filesystem::path made = testing::TempDir() + "fabs-art-" + std::to_string(getpid());
    std::filesystem::create_directories(made);
    return made;
  }
  void save(std::string_view name, Bitmap bitmap) const {
    if (name.ends_with(".png")) return sdl::writePng(bitmap, folder / name);
    sdl::Owner<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.pixels.data(), bitmap.width, bitmap.height, 32, 4 * bitmap.width, SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(IMG_SaveJPG(surface.get(), (folder / name).c_str(), 100), 0);
  }
  void write(std::string_view name, std::string_view bytes) const { std::ofstream(folder / name) << bytes; }
  const Bitmap& shoot() {
    if (!camera) {
      std::move(tree).insertInto(stage.root(), "tree");
      camera.emplace();
    }
    return camera->shoot(stage);
  }

  std::filesystem::path folder = newFolder();
  sdl::Assets assets{folder};
  support::CapturedLog log;
  ui::Prefab tree;
  display::Stage stage{{200, 200}};
  std::optional<sdl::Camera> camera;
};

TEST_F(WithArt, ANineSliceKeepsItsBorderWhateverItsInsets) {
  for (const char* name : {"frame.png", "frame.jpg"}) save(name, square(48, kRed, kBlue, {16, 16, 32, 32}));
  tree.insertWithTag("png", newSprite9Image({"frame.png", {16, 16, 16, 16}, 200, 50})).anchor(ui::TopLeft);
  tree.insertWithTag("jpg", newSprite9Image({"frame.jpg", {16, 16, 16, 16}, 200, 50})).at(0, 50, ui::TopLeft);
  tree.insertWithTag("none", newSprite9Image({"frame.png", {0, 0, 0, 0}, 200, 50})).at(0, 100, ui::TopLeft);
  tree.insertWithTag("small", newSprite9Image({"frame.png", {16, 16, 16, 16}, 20, 20})).at(20, 170);
  tree.insertWithTag("beyond", newSprite9Image({"frame.png", {90, 90, 90, 90}, 140, 50})).at(60, 150, ui::TopLeft);

  // Uneven insets: 8 left, 4 at the top, 20 right and 12 at the bottom, each edge with a border as wide.
  save("uneven.png", square(48, kRed, kBlue, {8, 4, 28, 36}));
  stage.resize({200, 300});
  tree.insertWithTag("uneven", newSprite9Image({"uneven.png", {4, 8, 12, 20}, 200, 100})).at(0, 200, ui::TopLeft);

  const Bitmap& picture = shoot();
  const std::tuple<int, int, Rgba> unevenly[] = {{4, 250, kRed},    {12, 250, kBlue},  {150, 250, kBlue},
                                                 {175, 250, kBlue}, {185, 250, kRed},  {100, 202, kRed},
                                                 {100, 206, kBlue}, {100, 280, kBlue}, {100, 294, kRed}};
  for (auto [x, y, color] : unevenly) EXPECT_THAT(picture.at(x, y), Shows(color)) << "uneven " << x << ", " << y;
  const std::tuple<int, int, Rgba> expected[] = {{12, 25, kRed},  {20, 25, kBlue},     {180, 25, kBlue},
                                                 {188, 25, kRed}, {100, 12, kRed},                         // png
                                                 {12, 75, kRed},  {100, 75, kBlue},    {188, 75, kRed},    // jpg
                                                 {55, 125, kRed}, {100, 125, kBlue},                       // none
                                                 {20, 170, kRed}, {32, 170, kNothing},                     // small
                                                 {64, 175, kRed}, {130, 175, kBlue},   {196, 175, kRed}};  // beyond
  for (auto [x, y, color] : expected) EXPECT_THAT(picture.at(x, y), Shows(color)) << x << ", " << y;
}

// A bar's fill of real art shows the part of its picture up to its fraction, not the whole picture squeezed: stand-ins,
// which the renders draw, take another way.
TEST_F(WithArt, ABarsFillOfArtShowsItsPictureCutAtItsFraction) {
  constexpr Rgba kGreen{0, 255, 0, 255};
  Bitmap fill(100, 20);  // four bands, red, green, blue and white, 25 pixels each
  const Rgba bands[] = {kRed, kGreen, kBlue, kWhite};
  for (int y = 0; y < fill.height; ++y) {
    for (int x = 0; x < fill.width; ++x) fill.at(x, y) = bands[x / 25];
  }
  save("fill.png", fill);
  save("track.png", Bitmap(100, 20, kBlack));
  tree.insertWithTag("progress", newProgress({"track.png", "fill.png", "", 200})).at(100, 50).setValue(50);
  tree.insertWithTag("slider", newSlider({"track.png", "fill.png", "", 0.5, 200})).at(100, 150);

  // Half of the fill's 200 design units shows half of the picture, stretched twice: red, then green, then the track.
  const Bitmap& picture = shoot();
  for (int y : {50, 150}) {
    EXPECT_THAT(picture.at(35, y), Shows(kRed)) << y;
    EXPECT_THAT(picture.at(70, y), Shows(kGreen)) << y;
    EXPECT_THAT(picture.at(160, y), Shows(kBlack)) << y;
  }
}

TEST_F(WithArt, MasksAndClipsNestWhenScaledAndTurned) {
  save("left.jpg", square(64, kBlack, kWhite, {0, 0, 32, 64}));
  save("left.png", square(64, {}, kBlack, {0, 0, 32, 64}));
  // The outer mask leaves the left half, the turned inner one the top half, and the container a margin.
  tree.insertWithTag("outer", cui::newGroup())
      .mask("left.jpg")
      .at(100, 100)
      .scaled(2)
      .insertWithTag("inner", cui::newGroup())
      .mask("left.png")
      .rotated(90)
      .insertWithTag("clip", newContainer(50, 50))
      .insertWithTag("red", newRect({500, 500, {255, 0, 0}}));
  tree.insertWithTag("unmasked", cui::newGroup()).mask("missing.png").insertWithTag("white", newRect({20, 20}));

  const Bitmap& picture = shoot();
  EXPECT_THAT(picture.at(55, 55), Shows(kRed));
  for (auto [x, y] : {std::pair(125, 75), {75, 125}, {125, 125}, {44, 75}}) {
    EXPECT_THAT(picture.at(x, y), Shows(kNothing)) << x << ", " << y;
  }
  EXPECT_EQ(picture.at(5, 5), kWhite);
}

TEST_F(WithArt, ABitmapFontTakesItsPicturesAndSpacing) {
  save("page.png", square(40, kBlue, kRed, {0, 0, 20, 40}));
  write("title.fnt",
        "info size=20\ncommon lineHeight=20\npage id=0 file=\"page.png\"\n"
        "char id=65 x=0 y=0 width=20 height=20 xadvance=20\nchar id=22823 x=20 y=0 width=20 height=20 xadvance=20\n");
  tree.insertWithTag("text",
                     newBMText({.text = "A大\nA", .size = 40, .font = "title.fnt", .charSpace = 10, .lineSpace = 20}))
      .anchor(ui::TopLeft);

  const Bitmap& picture = shoot();
  const std::tuple<int, int, Rgba> expected[] = {
      {36, 20, kRed}, {45, 20, kNothing}, {86, 20, kBlue}, {20, 50, kNothing}, {20, 96, kRed}};
  for (auto [x, y, color] : expected) EXPECT_THAT(picture.at(x, y), Shows(color)) << x << ", " << y;
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(WithArt, EachBadFileGivesOneWarningAndAStandIn) {
  for (const char* name : {"cut.png", "cut.jpg"}) {
    save(name, square(40, kRed, kBlue, {0, 0, 20, 20}));
    std::filesystem::resize_file(folder / name, std::filesystem::file_size(folder / name) - 30);
  }
  for (const char* name : {"junk.png", "junk.ttf", "junk.fnt"}) write(name, "junk");
  std::filesystem::create_directory_symlink("/", folder / "link");
  const std::string files[] = {"cut.png",   "cut.jpg",    "junk.png", "gone.png",
                               "../up.png", "link/x.png", "junk.ttf", "junk.fnt"};
  for (const std::string& file : files) {
    bool isImage = file.ends_with("g");
    for (int i = 0; i < 2; ++i)
      tree.insertWithTag("bad", isImage ? newImage(file) : newText({.text = "大", .font = file})).at(100, 100);
  }

  testing::internal::CaptureStderr();
  shoot();
  EXPECT_NE(shoot().at(75, 75), kNothing);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(HasSubstr("libpng")));
  EXPECT_EQ(camera->renderer().glyphs().rasterised(), 1U);
  EXPECT_EQ(log.lines.size(), std::size(files));
  for (const std::string& file : files) EXPECT_THAT(log.lines, testing::Contains(HasSubstr(file)));
  EXPECT_THAT(log.lines, testing::Contains(HasSubstr("../up.png: lies outside")));
  EXPECT_THAT(log.lines, testing::Contains(HasSubstr("link/x.png: link is a link, and no art is read through a link")));
}

// A picture whose header is sound and whose pixels fail as it is first drawn shows its stand-in in the first picture
// taken of it: the camera plays the frame again on the art as it then stands.
TEST_F(WithArt, APictureThatFailsAsItIsFirstDrawnShowsItsStandInInTheFirstPictureTaken) {
  save("cut.png", square(40, kRed, kBlue, {0, 0, 20, 20}));
  std::filesystem::resize_file(folder / "cut.png", std::filesystem::file_size(folder / "cut.png") - 30);
  tree.insertWithTag("cut", newImage("cut.png")).sized(100, 100).at(100, 100);
  const Bitmap& picture = shoot();
  EXPECT_GT(std::ranges::count_if(picture.pixels, [](Rgba pixel) { return pixel != kNothing; }), 100 * 100 / 2);
  EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("cut.png")));
}

TEST_F(WithArt, TheTextureCacheDropsWhatWasUnusedLongest) {
  constexpr std::size_t kEach = 4 * 10 * 10;
  for (const char* name : {"a.png", "b.png", "c.png"}) save(name, Bitmap(10, 10, kRed));
  sdl::Gpu gpu(sdl::Gpu::kOffscreen, {1, 1});
  sdl::TextureCache cache(gpu, 2 * kEach);
  auto get = [&](const char* name) {  // each in a frame of its own
    cache.beginFrame();
    return cache.get(assets.picture(name), sdl::TextureCache::kImage).texture;
  };
  for (const char* name : {"a.png", "b.png", "a.png", "c.png"}) EXPECT_NE(get(name), nullptr);
  EXPECT_EQ(cache.bytes(), 2 * kEach);

  for (const char* name : {"a.png", "b.png"}) std::filesystem::remove(folder / name);
  EXPECT_NE(get("a.png"), nullptr);
  EXPECT_EQ(get("b.png"), nullptr);
}

TEST_F(WithArt, AFullGlyphAtlasSpoilsNothingDrawnBefore) {
  tree.insertWithTag("first", newText({.text = "一", .size = 80})).at(50, 50);
  ui::Handle others = tree.insertWithTag("others", newContainer(50, 50)).at(170, 170);
  Bitmap alone = shoot();
  for (int size = 100; size < 250; ++size) others.insertWithTag("large", newText({.text = "国国", .size = size}));
  shoot();
  std::size_t filled = camera->renderer().glyphs().filled();

  const Bitmap& crowded = shoot();
  ASSERT_GT(camera->renderer().glyphs().filled(), filled) << "the atlas never filled";
  EXPECT_TRUE(std::equal(&alone.at(0, 0), &alone.at(0, 100), crowded.pixels.begin()));
}

TEST(Pictures, AFactoryGivesTheSameBytesWhateverWasDrawnBefore) {
  if (__lsan_disable) __lsan_disable();
  sdl::Assets art;
  support::CapturedLog log;
  display::Stage stage({750, 1334});
  // Rows and popups with scaled text, some of it in common, whose glyphs' edges once showed their place in the atlas.
  const std::pair<const char*, const char*> factories[] = {
      {"common.commonYamen", "createOptionalServant1"},
      {"common.commonYamen", "createOptionalServant2"},
      {"active.raiseArmyView.raiseArmyViewFabs", "createPlayItem"},
      {"active.summerPalaceView.MapViewFabs", "createDefeatedView"},
  };
  // Each order on a camera of its own, as two workers would.
  auto shootAll = [&](bool backwards) {
    sdl::Camera camera;
    std::map<std::string, std::vector<Rgba>> pictures;
    for (std::size_t i = 0; i < std::size(factories); ++i) {
      auto [module, factory] = factories[backwards ? std::size(factories) - 1 - i : i];
      cli::exhibit(catalog::entry(module, factory), stage);
      pictures[std::string(module) + " " + factory] = camera.shoot(stage).pixels;
    }
    return pictures;
  };
  auto forwards = shootAll(false), backwards = shootAll(true);
  for (const auto& [name, picture] : forwards) EXPECT_TRUE(picture == backwards[name]) << name;
}

// Each pixel of a picture is the stage's own at its place, rows top first, to the last row and column, whatever the
// size of the picture taken before: a stage of a rect a pixel, each of its own colour, tall and then wide.
TEST(Pictures, EachPixelIsTheStagesOwnInItsPlace) {
  if (__lsan_disable) __lsan_disable();
  support::CapturedLog log;
  sdl::Camera camera;
  auto colorAt = [](int x, int y) {
    return Rgba{static_cast<std::uint8_t>(20 + 30 * x), static_cast<std::uint8_t>(20 + 30 * y), 90, 255};
  };
  for (auto [width, height] : {std::pair(5, 7), std::pair(7, 5)}) {
    display::Stage stage({static_cast<float>(width), static_cast<float>(height)});
    ui::Prefab tree;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        Rgba color = colorAt(x, y);
        tree.insertWithTag("pixel", newRect({1, 1, {color.r, color.g, color.b}}))
            .at(static_cast<float>(x), static_cast<float>(y), ui::TopLeft);
      }
    }
    std::move(tree).insertInto(stage.root(), "tree");
    const Bitmap& picture = camera.shoot(stage);
    ASSERT_EQ(picture.width, width);
    ASSERT_EQ(picture.height, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x)
        EXPECT_EQ(picture.at(x, y), colorAt(x, y)) << width << " x " << height << " at " << x << ", " << y;
    }
  }
}

// A scroll view off its start draws its content where it stands at the start, within a shift by its offset: what it
// draws and what it clips show moved by that, at a fraction of a pixel too.
TEST(Pictures, AScrolledViewsContentShowsWhereItsOffsetMovesIt) {
  if (__lsan_disable) __lsan_disable();
  support::CapturedLog log;
  sdl::Camera camera;
  display::Stage stage({200, 200});
  ui::Prefab tree;
  const ui::Handle view =
      tree.insertWithTag("view", newScrollView({.width = 100, .height = 100})).at(0, 0, ui::TopLeft);
  view.insertWithTag("red", newRect({30, 30, {255, 0, 0}})).at(10, 110, ui::TopLeft);
  view.insertWithTag("clip", newContainer(40, 40))
      .at(50, 110, ui::TopLeft)
      .insertWithTag("blue", newRect({200, 200, {0, 0, 255}}));
  ui::PrefabRoot& root = std::move(tree).insertInto(stage.root(), "tree");
  const Rgba ground = camera.shoot(stage).at(25, 85);  // the view's own, as its content lies below it
  root.child<display::ScrollView>("view").scrollTo(display::kY, 40.25);
  const Bitmap& picture = camera.shoot(stage);
  // The red square from 69.75 down, the blue one within its clip from there to the view's edge, and nothing beside.
  for (const int y : {71, 85, 98}) {
    EXPECT_THAT(picture.at(25, y), Shows(kRed)) << y;
    EXPECT_THAT(picture.at(70, y), Shows(kBlue)) << y;
    EXPECT_THAT(picture.at(95, y), Shows(ground)) << y;
  }
  EXPECT_THAT(picture.at(25, 68), Shows(ground));
  EXPECT_THAT(picture.at(70, 68), Shows(ground));
}

// A pixel of a picture is a design unit of the stage: a stage too large for a texture, or smaller than a pixel, is an
// error that gives its sides, where its size once went into an int beyond that's range. The camera shoots on after.
TEST(Pictures, AStageTooLargeOrTooSmallForAPictureIsAnErrorThatGivesItsSides) {
  if (__lsan_disable) __lsan_disable();
  support::CapturedLog log;
  sdl::Camera camera;
  for (display::Vec size : {display::Vec{3e9F, 1334}, display::Vec{750, 1e6F}, display::Vec{0.5F, 1334}}) {
    display::Stage stage(size);
    std::ostringstream sides;
    sides << size.x << " x " << size.y;
    EXPECT_THAT([&] { camera.shoot(stage); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(sides.str())));
  }
  display::Stage stage({20, 10});
  stage.root().insertWithTag("rect", newRect({20, 10}));
  const Bitmap& picture = camera.shoot(stage);
  EXPECT_EQ(picture.width, 20);
  EXPECT_EQ(picture.height, 10);
}

}  // namespace
