// Art files as a damaged download or a modder would supply them.
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "display/log.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "sdl/outlineFont.hpp"
#include "support/trees.hpp"

// The GPU driver keeps memory until the process ends, and so does SDL.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

namespace fs = std::filesystem;
using namespace cUI;
using display::Bitmap;
using display::Rgba;
using testing::HasSubstr;

constexpr Rgba kRed{255, 0, 0, 255}, kNothing = sdl::Renderer::kBackground;
// The corpus holds files that must be refused in whole or in part, and the seeds hold files that
// must be read. Several tests count a folder's entries against their own table, so a file added
// there needs a row here too.
const fs::path kCorpus = fs::path(FABS_FUZZ_FILES) / "corpus", kSeeds = fs::path(FABS_FUZZ_FILES) / "seeds";

/// Counts what is read, as a game's own Resources might.
class CountingAssets : public sdl::Assets {
 public:
  using sdl::Assets::Assets;
  // Both count calls on entry, so a file that fails to be read counts as well.
  int measured = 0, decoded = 0;

 protected:
  display::Vec measureImage(std::string_view path) override {
    ++measured;
    return sdl::Assets::measureImage(path);
  }
  Bitmap decodeImage(std::string_view path) override {
    ++decoded;
    return sdl::Assets::decodeImage(path);
  }
};

// The members' order matters: `folder` is made before the `assets` that read from it, and
// `camera`, declared last, goes before the stage it shot. The destructor's body runs before any
// member is destroyed, so the files go while `assets` still lives.
struct ArtFiles : testing::Test {
  ArtFiles() {
    // The symbol is weak: its address is null in a build without the leak checker, hence the test
    // before the call. Nothing turns the checker on again, so it stays off on this thread from
    // here.
    if (__lsan_disable) __lsan_disable();
  }
  ~ArtFiles() override { fs::remove_all(folder); }

  // Any name that doesn't end in .png is written as a JPEG, which is lossy: tests that read one
  // back must allow for a small difference in colour.
  void save(const std::string& name, const Bitmap& bitmap) const {
    if (name.ends_with(".png")) return sdl::writePng(bitmap, folder / name);
    // The surface borrows the bitmap's pixels and copies none, so the bitmap must outlive it. SDL
    // takes a pointer to mutable pixels even where it only reads them, hence the cast.
    sdl::Owner<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.pixels.data()),
                                                                       bitmap.width, bitmap.height, 32,
                                                                       4 * bitmap.width, SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(IMG_SaveJPG(surface.get(), (folder / name).c_str(), 90), 0);
  }
  // The first call moves `tree` into the stage and makes the camera, and later calls only shoot
  // again. Whatever a test wants shown must therefore be in `tree` before its first shot.
  const Bitmap& shoot() {
    if (!camera) {
      std::move(tree).insertInto(stage.root(), "tree");
      camera.emplace();
    }
    return camera->shoot(stage);
  }

  // The process's number keeps test processes that run side by side out of each other's files.
  // Tests within one process use the same name in turn, as each removes the folder at its end.
  static fs::path newFolder() {
    fs::path made = testing::TempDir() + "fabs-art-files-" + std::to_string(getpid());
    fs::create_directories(made);
    return made;
  }

  fs::path folder = newFolder();
  support::CapturedLog log;
  CountingAssets assets{folder};
  ui::Prefab tree;
  display::Stage stage{{200, 200}};
  std::optional<sdl::Camera> camera;
};

TEST_F(ArtFiles, APictureIsMeasuredByItsHeaderAndDecodedOnceWhenFirstDrawn) {
  save("wide.png", Bitmap(30, 20, kRed));
  save("wide.jpg", Bitmap(30, 20, kRed));
  for (auto [name, y] : {std::pair("wide.png", 20), {"wide.jpg", 100}}) {
    EXPECT_EQ(assets.picture(name).size, (display::Vec{30, 20})) << name;
    for (int x : {0, 100}) tree.insertWithTag("image", newImage(name)).at(x, y, ui::TopLeft);
  }
  tree.insertWithTag("mask", cui::newGroup()).mask("wide.png").insertWithTag("red", newRect({50, 50, {255, 0, 0}}));
  // The sizes checked above came without a single decoding, and so did building the tree with its
  // images and its mask.
  EXPECT_EQ(assets.decoded, 0);

  for (int i = 0; i < 3; ++i) {
    const Bitmap& picture = shoot();
    // The middles of the four images: one 30 by 20 with its top left corner at (100, 20) has its
    // middle at (115, 30). The tolerance of 8 is for the JPEG's loss.
    for (auto [x, y] : {std::pair(15, 30), {115, 30}, {15, 110}, {115, 110}}) {
      EXPECT_LT(std::abs(picture.at(x, y).r - kRed.r) + picture.at(x, y).g, 8) << x << ", " << y;
    }
  }
  // Two files, each measured once, though each is placed twice and the stage is shot three times.
  EXPECT_EQ(assets.measured, 2);
  EXPECT_EQ(assets.decoded, 3) << "once each as an image, and once as a mask";
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(ArtFiles, EveryKindOfPngAndJpegDecodesToItsColours) {
  constexpr Rgba kClear{0, 0, 0, 0}, kBlack{0, 0, 0, 255}, kGrey{128, 128, 128, 255};
  const std::tuple<const char*, display::Vec, Rgba> files[] = {
      {"grey.png", {4, 4}, kBlack},      {"palette.png", {4, 4}, {255, 0, 0, 128}},
      {"greyAlpha.png", {4, 4}, kClear}, {"deep.png", {2, 2}, kClear},
      {"interlaced.png", {8, 8}, kRed},  {"grey.jpg", {16, 8}, kGrey},
      {"progressive.jpg", {8, 8}, kRed}, {"cmyk.jpg", {8, 8}, kRed},
      {"texts.png", {4, 4}, kBlack},     {"scans.jpg", {8, 8}, kGrey},
  };
  // A default-made iterator is the end of the folder, so this counts the files: a seed without a
  // row in the table fails the test here.
  ASSERT_EQ(std::distance(fs::directory_iterator(kSeeds / "image"), {}), std::ssize(files));
  for (auto [name, size, topLeft] : files) {
    fs::copy(kSeeds / "image" / name, folder);
    const display::Picture& picture = assets.picture(name);
    EXPECT_EQ(picture.size, size) << name;
    Bitmap bitmap = assets.pixelsOf(picture);
    ASSERT_EQ(bitmap.width, size.x) << name;
    Rgba seen = bitmap.at(0, 0);
    // The differences of all four channels are summed, so 24 is the allowance for the whole pixel
    // and not for each channel.
    EXPECT_LT(std::abs(seen.r - topLeft.r) + std::abs(seen.g - topLeft.g) + std::abs(seen.b - topLeft.b) +
                  std::abs(seen.a - topLeft.a),
              24)
        << name << ": " << +seen.r << ' ' << +seen.g << ' ' << +seen.b << ' ' << +seen.a;
  }
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(ArtFiles, EachHostileFileIsRefusedWithOneWarningAndNothingOnStderr) {
  const std::pair<const char*, const char*> refusals[] = {
      {"huge.png", "60000 x 60000 pixels, more than the 4096 a side"},
      {"hugeGrey.png", "60000 x 60000 pixels"},
      {"hugeSof.jpg", "65384 x 65279 pixels"},
      {"tooWide.png", "4097 x 1 pixels"},
      {"cutAfterAComment.jpg", "cut short"},
      {"tooLittleData.png", "corrupt PNG"},
      {"tooManyScans.jpg", "a JPEG image of more than 100 scans, counted by its markers"},
      {"sparse.png", "more than the 64 MiB that a file may have"},
  };
  // One less than the table, as sparse.png is not in the corpus but made below.
  ASSERT_EQ(std::distance(fs::directory_iterator(kCorpus / "image"), {}), std::ssize(refusals) - 1);
  for (const auto& entry : fs::directory_iterator(kCorpus / "image")) fs::copy(entry, folder);
  { std::ofstream(folder / "sparse.png") << "\x89PNG\r\n\x1A\n"; }
  // The length becomes 5 x 2^30 / 2 = 2,684,354,560 bytes, past what a signed 32-bit number holds
  // as well as past the limit. The shift is done in uintmax_t because 5 << 30 overflows an int. On
  // a file system with sparse files the added part takes no room on the disk.
  fs::resize_file(folder / "sparse.png", (std::uintmax_t{5} << 30) / 2);
  for (auto [name, reason] : refusals) {
    // Each file is placed twice, so a warning given per image, not per file, would show as 16
    // lines instead of 8.
    for (int i = 0; i < 2; ++i) tree.insertWithTag("bad", newImage(name)).sized(40, 40).at(100, 100);
  }

  // The usual JPEG and PNG libraries print their complaints to stderr unless told otherwise; this
  // catches any that slips past the log.
  testing::internal::CaptureStderr();
  EXPECT_NE(shoot().at(100, 100), kNothing);
  // A second shot, so that a refused file that is tried and warned of again in a later frame fails
  // the count below.
  shoot();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_EQ(log.lines.size(), std::size(refusals)) << testing::PrintToString(log.lines);
  for (auto [name, reason] : refusals) {
    EXPECT_THAT(log.lines, testing::Contains(testing::AllOf(HasSubstr(name), HasSubstr(reason))));
  }
}

TEST(Jpeg, OfMoreScansThanAllowedIsRefusedByItsMarkersBeforeAnyIsDecodedAndOneOfAsManyIsDrawn) {
  // Scans that send the first coefficient of the one block again, which a decoder takes with a warning.
  auto progressive = [](int scans) {
    // A JPEG segment's length is two bytes, high byte first, and counts itself: the scan's 6 bytes
    // of data give 6 + 2 = 8, written 00 08.
    auto segment = [](int marker, const std::string& data) {
      return std::string{'\xFF', static_cast<char>(marker), static_cast<char>((data.size() + 2) >> 8),
                         static_cast<char>(data.size() + 2)} +
             data;
    };
    // The Huffman table has one code, one bit long, for the symbol 0: a count of 1, fifteen counts
    // of 0, then the symbol. The scan's data byte 0x7F is thus that code's 0 bit, meaning no
    // change to the coefficient, and seven 1 bits of padding.
    std::string oneCode = std::string(1, '\1') + std::string(16, '\0'),
                scan = segment(0xDA, {1, 1, 0, 0, 0, 0}) + '\x7F';
    // The zero bytes are made with std::string(1, '\0') because a string literal would end at its
    // first zero. 0xC2 marks a progressive frame, here 8 by 8 pixels with one component, which is
    // a single block.
    std::string jpeg = "\xFF\xD8" + segment(0xDB, std::string(1, '\0') + std::string(64, '\1')) +
                       segment(0xC2, {8, 0, 8, 0, 8, 1, 1, 0x11, 0}) + segment(0xC4, std::string(1, '\0') + oneCode);
    for (int i = 0; i < scans; ++i) jpeg += scan;
    return jpeg + "\xFF\xD9";
  };
  for (int scans : {sdl::kMostJpegScans, sdl::kMostJpegScans + 1}) {
    std::string jpeg = progressive(scans);
    // The stream reads the string's bytes in place, so `jpeg` is declared first and outlives it.
    std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromConstMem(jpeg.data(), static_cast<int>(jpeg.size())), SDL_RWclose);
    try {
      EXPECT_EQ(sdl::decodeImage(*stream).width, 8) << scans;
      // Reached only if decoding succeeded, so one scan over the limit fails here, just as a
      // refusal at the limit itself fails in the handler.
      EXPECT_EQ(scans, sdl::kMostJpegScans);
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(scans, sdl::kMostJpegScans + 1) << error.what();
      EXPECT_STREQ(error.what(), "a JPEG image of more than 100 scans, counted by its markers");
    }
  }
}

TEST_F(ArtFiles, APictureThatFailsAsItIsDrawnBecomesAStandInOfItsSize) {
  save("big.png", Bitmap(30, 20, kRed));
  const display::Picture& picture = assets.picture("big.png");
  // Taken after the picture was measured, so that only what the failed drawing changes counts
  // against it.
  const display::epoch::Stamp before = display::artNow();

  EXPECT_TRUE(assets.pixelsOf(picture, 16).pixels.empty());
  ASSERT_TRUE(picture.standIn);
  EXPECT_EQ(picture.standIn->size, (display::Vec{30, 20}));
  // What was drawn before is stale; what was measured holds, as the stand-in keeps the picture's size.
  EXPECT_FALSE(display::isArtAsAt(before, display::epoch::dependsOn::kArtDrawn));
  EXPECT_TRUE(display::isArtAsAt(before, display::epoch::dependsOn::kArtMeasured));
  EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("larger than the 16 pixels a side that the GPU holds")));
}

TEST_F(ArtFiles, AFontOutOfRangeIsLeftOutByTheLineAndTheRestServes) {
  save("page.png", Bitmap(64, 64, kRed));
  const std::pair<const char*, std::vector<const char*>> fonts[] = {
      {"absurd.fnt", {"not a font"}},
      {"farOff.fnt",
       {"line 4: id=99999999 is beyond", "line 5: x=900000 is beyond 0 to 4096", "line 6", "and 2 more lines"}},
      {"noLine.fnt", {"line 1: size=1e9 is not a number"}},
  };
  ASSERT_EQ(std::distance(fs::directory_iterator(kCorpus / "fnt"), {}), std::ssize(fonts));
  float y = 0;
  for (auto [name, reasons] : fonts) {
    fs::copy(kCorpus / "fnt" / name, folder);
    tree.insertWithTag("text", newBMText({.text = "ABCD", .size = 32, .font = name})).at(100, y += 50);
  }

  const Bitmap& picture = shoot();
  // One line for each font, however many reasons it has: the four for farOff.fnt all stand in a
  // single line.
  EXPECT_EQ(log.lines.size(), std::size(fonts));
  for (auto [name, reasons] : fonts) {
    for (const char* reason : reasons) {
      EXPECT_THAT(log.lines, testing::Contains(testing::AllOf(HasSubstr(name), HasSubstr(reason))));
    }
  }
  // The page is solid red, so a glyph taken from it shows as a block of pure red.
  EXPECT_GE(std::ranges::count(picture.pixels, kRed), 10 * 10) << "D, the one character of farOff.fnt left";
}

TEST_F(ArtFiles, EachFontOfGlyphsTooLargeWarnsOnceAndItsTextShowsInTheStandIn) {
  const char* hostile[] = {"hugeGlyph.ttf", "largeGlyph.ttf", "tooTallGlyph.ttf"};
  ASSERT_EQ(std::distance(fs::directory_iterator(kCorpus / "ttf"), {}), std::ssize(hostile));
  float y = 0;
  for (const char* name : hostile) {
    fs::copy(kCorpus / "ttf" / name, folder);
    for (float size : {12.0F, 40.0F}) {
      tree.insertWithTag("text", newText({.text = "AB", .size = size, .font = name})).at(10, y += 20, ui::TopLeft);
    }
    tree.insertWithTag("outlined", newStrokeText({.text = "C", .size = 20, .font = name, .offset = 3}))
        .at(100, y, ui::TopLeft);
  }

  const Bitmap& picture = shoot();
  // Nine texts, three for each font at different sizes and with an outline, still give only three
  // warnings.
  ASSERT_EQ(log.lines.size(), std::size(hostile)) << testing::PrintToString(log.lines);
  for (const char* name : hostile) {
    EXPECT_THAT(log.lines, testing::Contains(testing::AllOf(HasSubstr(name), HasSubstr("a glyph larger than 4 ems"),
                                                            HasSubstr("the stand-in font draws"))));
  }
  int inked = 0;
  for (Rgba pixel : picture.pixels) inked += pixel != kNothing;
  EXPECT_GT(inked, 3 * 2 * 20) << "the stand-in draws every text";
  EXPECT_LT(inked, 200 * 200 / 4) << "no glyph is drawn at its own size";
}

TEST(OutlineFont, TakesTheLargestGlyphAndRefusesOneMore) {
  auto read = [](const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
  };
  // Four ems square, or a unit higher; 4 x 511 pixels fill the atlas's side but for its margins.
  const std::tuple<fs::path, float, int> glyphs[] = {
      {kSeeds / "ttf/largestGlyph.ttf", 32, 128},
      {kCorpus / "ttf/tooTallGlyph.ttf", 32, 0},
      {kSeeds / "ttf/largestGlyph.ttf", 511, 2044},
      {kSeeds / "ttf/largestGlyph.ttf", 511.25, 0},
  };
  // With a glyph of 4 ems, size 511 gives 4 x 511 = 2044 pixels, which passes, and 511.25 gives
  // 2045, one too many. A side of 0 stands for a refusal, which gives an empty bitmap.
  for (const auto& [file, size, side] : glyphs) {
    support::CapturedLog log;
    sdl::OutlineFont font(read(file), nullptr, file.filename());
    // Asked for twice, so that a warning repeated for the same font would be counted below.
    for (int i = 0; i < 2; ++i) {
      display::GlyphImage glyph = font.rasterise('A', size, 0);
      EXPECT_EQ(glyph.bitmap.width, side) << file << " at " << size;
      EXPECT_EQ(glyph.bitmap.height, side) << file << " at " << size;
    }
    EXPECT_EQ(log.lines.size(), side == 0 ? 1U : 0U) << file << " at " << size;
    for (const std::string& line : log.lines) EXPECT_THAT(line, HasSubstr(": a glyph larger than 4 ems"));
  }
}

// Once the font is back, a camera made then shows text again.
TEST(NoArt, ACameraWithoutAssetsShowsTextInTheSystemFontOrSaysOnceWhatIsMissing) {
  if (__lsan_disable) __lsan_disable();
  // The last round has the font again after a round without it, which shows that the failure is
  // not remembered.
  for (bool hasSystemFont : {true, false, true}) {
    if (hasSystemFont) {
      unsetenv("FABS_SYSTEM_FONT");
    } else {
      setenv("FABS_SYSTEM_FONT", "/nowhere/font.ttf", 1);
    }
    support::CapturedLog log;
    display::Stage stage({200, 100});
    ui::Prefab tree;
    tree.insertWithTag("text", newText({.text = "Ab 大", .size = 40})).at(100, 50);
    std::move(tree).insertInto(stage.root(), "tree");
    std::ptrdiff_t inked = 0;
    // Each pass makes a camera of its own, yet a missing font may be logged only once for both.
    for (int i = 0; i < 2; ++i) {
      sdl::Camera camera;
      inked = std::ranges::count_if(camera.shoot(stage).pixels, [](Rgba each) { return each != kNothing; });
    }
    EXPECT_EQ(inked > 100, hasSystemFont) << inked;
    EXPECT_EQ(log.lines.size(), hasSystemFont ? 0U : 1U) << testing::PrintToString(log.lines);
    for (const char* said : {"no art was given", "/nowhere/font.ttf", "FABS_SYSTEM_FONT"}) {
      for (const std::string& line : log.lines) EXPECT_THAT(line, HasSubstr(said));
    }
  }
  // The environment belongs to the whole process: a path left set here would reach the tests that
  // run after this one.
  unsetenv("FABS_SYSTEM_FONT");
}

TEST(SystemFont, IsFoundAtRunTimeAndItsAbsenceSaysWhatToInstall) {
  if (__lsan_disable) __lsan_disable();  // SDL keeps its last error for as long as the thread lives
  for (bool inTheEnvironment : {false, true}) {
    if (inTheEnvironment) setenv("FABS_SYSTEM_FONT", "/nowhere/font.ttf", 1);
    try {
      // The same missing path comes once as an argument and once through the environment, and both
      // must give the same advice.
      sdl::Assets assets({}, inTheEnvironment ? "" : "/nowhere/font.ttf");
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      for (const char* said : {"/nowhere/font.ttf", "no such file", "fonts-wqy-microhei", "FABS_SYSTEM_FONT"}) {
        EXPECT_THAT(error.what(), HasSubstr(said));
      }
    }
  }
  unsetenv("FABS_SYSTEM_FONT");
  // With the variable unset the font is looked for on the machine itself, so this needs one
  // installed.
  EXPECT_NO_THROW(sdl::Assets());
}

/// What is there in the font's place, or a name that no file is opened by, is said, and not said to want installing,
/// which would not mend it.
TEST(SystemFont, ThatIsNoPlainFileIsRefusedAtOnceSayingWhatItIs) {
  if (__lsan_disable) __lsan_disable();
  fs::path folder = testing::TempDir() + "fabs-system-font-" + std::to_string(getpid());
  fs::create_directories(folder / "folder.ttf");
  // Opening a FIFO to read normally waits for a writer, and none ever comes here: code that opened
  // it that way would hang the test.
  ASSERT_EQ(mkfifo((folder / "fifo.ttf").c_str(), 0644), 0);
  // The device would never come to an end if read. The last name is never created as a file, so
  // its refusal must come from the name alone.
  const std::pair<fs::path, const char*> fonts[] = {
      {folder / "folder.ttf", "a folder, not a file"},
      {folder / "fifo.ttf", "a FIFO, not a file"},
      {"/dev/zero", "a device, not a file"},
      {folder / "font\x1b.ttf", "a name that holds a control byte"},
  };
  for (const auto& [font, said] : fonts) {
    setenv("FABS_SYSTEM_FONT", font.c_str(), 1);
    try {
      sdl::Assets assets;
      ADD_FAILURE() << "no error for " << font;
    } catch (const std::runtime_error& error) {
      // The name is compared in its printable form, as the message must not carry the raw control
      // byte. "nstall" matches the word with a capital or without.
      EXPECT_THAT(error.what(), AllOf(HasSubstr(display::printable(font.native()) + ": " + said),
                                      testing::Not(HasSubstr(" MB")), testing::Not(HasSubstr("nstall"))));
    }
  }
  unsetenv("FABS_SYSTEM_FONT");
  fs::remove_all(folder);
}

TEST_F(ArtFiles, AFifoSwappedInForAPictureAsItIsReadIsRefusedAndNeverWaitedOn) {
  save("picture.png", Bitmap(4, 4, kRed));
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0644), 0);
  std::atomic<bool> isDone = false;
  // Turn by turn the picture's name holds the picture and a FIFO, never neither.
  std::thread swapper([&] {
    while (!isDone) {
      // RENAME_EXCHANGE trades the two names in one atomic step. Two plain renames would leave a
      // moment with no picture, and a missing file would be logged as something else.
      renameat2(AT_FDCWD, (folder / "picture.png").c_str(), AT_FDCWD, (folder / "fifo").c_str(), RENAME_EXCHANGE);
    }
  });
  int fifos = 0;
  for (int i = 0; i < 400; ++i) {
    support::CapturedLog each;
    // Made afresh each round, so that nothing found in an earlier round is remembered and the file
    // is really opened again.
    CountingAssets fresh{folder};
    const display::Picture& picture = fresh.picture("picture.png");
    // Measuring and decoding are separate reads, and the swap may fall between them, so a picture
    // that measured well can still meet the FIFO here.
    if (!picture.standIn) fresh.pixelsOf(picture);
    for (const std::string& line : each.lines) {
      fifos += line.find("picture.png: a FIFO, not a file") != line.npos;
      EXPECT_THAT(line, HasSubstr("picture.png: a FIFO, not a file")) << i;
    }
  }
  isDone = true;
  swapper.join();
  // Proves that the race was met at least once; without it the test could pass having only ever
  // read the picture.
  EXPECT_GT(fifos, 0);
}

TEST_F(ArtFiles, AFolderOrAPictureSwappedForALinkAsItIsReadNeverLeadsOutOfTheArt) {
  // Another user's art beside ours, and a link to it that trades places, turn by turn, with a folder on the way to a
  // picture, or with the picture itself.
  constexpr Rgba kBlue{0, 0, 255, 255};
  // This folder lies beside the fixture's own, whose destructor doesn't reach it, so the test
  // removes it at the end.
  fs::path outside = folder.string() + "-outside";
  fs::create_directories(outside / "ui/icons");
  fs::create_directories(folder / "assets/ui/icons");
  sdl::writePng(Bitmap(4, 4, kBlue), outside / "ui/icons/dot.png");
  const std::tuple<const char*, fs::path, const char*> swaps[] = {
      {"assets/ui", outside / "ui", "assets/ui is a link"},
      {"assets/ui/icons/dot.png", outside / "ui/icons/dot.png", "dot.png: a link"},
  };
  for (const auto& [swapped, target, refusal] : swaps) {
    SCOPED_TRACE(swapped);
    save("assets/ui/icons/dot.png", Bitmap(4, 4, kRed));
    fs::create_symlink(target, folder / "link");
    std::atomic<bool> isDone = false;
    // The capture makes the full path once, before the thread starts, and hides the loop's shorter
    // name inside it.
    std::thread swapper([&, swapped = folder / swapped] {
      while (!isDone) renameat2(AT_FDCWD, swapped.c_str(), AT_FDCWD, (folder / "link").c_str(), RENAME_EXCHANGE);
    });
    int red = 0, refused = 0;
    for (int i = 0; i < 300; ++i) {
      support::CapturedLog each;
      CountingAssets fresh{folder};
      const display::Picture& picture = fresh.picture("assets/ui/icons/dot.png");
      Bitmap bitmap = picture.standIn ? Bitmap() : fresh.pixelsOf(picture);
      if (!bitmap.pixels.empty()) {
        // The picture outside is blue, so any pixel that isn't red means that the link was
        // followed.
        EXPECT_EQ(bitmap.at(0, 0), kRed) << i;
        red += bitmap.at(0, 0) == kRed;
      }
      for (const std::string& line : each.lines) {
        EXPECT_THAT(line, testing::AllOf(HasSubstr("assets/ui/icons/dot.png: "), HasSubstr(refusal),
                                         HasSubstr("no art is read through a link")))
            << i;
        ++refused;
      }
    }
    isDone = true;
    swapper.join();
    // Both outcomes must have occurred, or the swapping never crossed the reading and the checks
    // above proved little.
    EXPECT_GT(red, 0);
    EXPECT_GT(refused, 0);
    // After an odd number of swaps the link still stands in the art's place. It is traded back so
    // that the removal below takes the link and not the art, and so that the next round's save
    // doesn't write through it to the outside.
    if (fs::is_symlink(folder / swapped)) {
      renameat2(AT_FDCWD, (folder / swapped).c_str(), AT_FDCWD, (folder / "link").c_str(), RENAME_EXCHANGE);
    }
    // This removes the link itself and not what it points to, and frees the name for the next
    // round's link.
    fs::remove(folder / "link");
  }
  fs::remove_all(outside);
}

}  // namespace
