// What art may cost, each bound at its edge: a picture's pixels, the chunks of a PNG, the pixels of a screen's pictures
// together, and the textures that a frame keeps (the scans of a JPEG are the corpus's, replayed by the art files'
// tests). A picture written only whole, and warnings that say what a path is.
#include <libdeflate.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "support/trees.hpp"

// The GPU driver keeps memory until the process ends, and so does SDL.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

namespace fs = std::filesystem;
using display::Bitmap;
using display::Rgba;
using testing::HasSubstr;

constexpr Rgba kRed{255, 0, 0, 255};
// By the limits that the refusals below quote, 8388608 / 4096 gives 2048, so kWidest x kTallest
// holds exactly the most pixels a picture may have, on its longest side.
constexpr int kWidest = sdl::kLargestSide, kTallest = sdl::kMostPixels / sdl::kLargestSide;

// Most significant byte first, as PNG stores its lengths and checksums: 25 becomes the bytes 0, 0,
// 0, 25. The braces build the string from its characters, so zero bytes stay in it.
std::string bigEndian(std::uint32_t number) {
  return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
          static_cast<char>(number)};
}

// The length counts the data alone, while the checksum covers type and data. A chunk is thus 12
// bytes longer than its data, a figure that the tests below reckon with.
std::string chunk(const std::string& type, const std::string& data) {
  std::string body = type + data;
  return bigEndian(data.size()) + body + bigEndian(libdeflate_crc32(0, body.data(), body.size()));
}

// A zlib stream that unpacks to `zeros` NUL bytes. A run of one byte shrinks far below a
// hundredth, so the buffer suffices; libdeflate returns 0 if it doesn't, which would leave an
// empty string.
std::string packed(std::size_t zeros) {
  std::string plain(zeros, '\0'), out(zeros / 100 + 1024, '\0');
  libdeflate_compressor* packer = libdeflate_alloc_compressor(9);
  out.resize(libdeflate_zlib_compress(packer, plain.data(), plain.size(), out.data(), out.size()));
  libdeflate_free_compressor(packer);
  return out;
}

/// Counts what is decoded, as a game's own Resources might.
class CountingAssets : public sdl::Assets {
 public:
  using sdl::Assets::Assets;
  // Counts attempts, not successes: it rises before the base class decodes, so a picture that
  // fails to decode counts too.
  int decoded = 0;

 protected:
  Bitmap decodeImage(std::string_view path) override {
    ++decoded;
    return sdl::Assets::decodeImage(path);
  }
};

struct PictureBounds : testing::Test {
  PictureBounds() {
    if (__lsan_disable) __lsan_disable();
  }
  ~PictureBounds() override { fs::remove_all(folder); }

  /// A picture of `width` x `height`, red at its top left, written once and copied to each further name.
  void save(const std::vector<std::string>& names, int width, int height) const {
    Bitmap bitmap(width, height);
    bitmap.at(0, 0) = kRed;
    sdl::writePng(bitmap, folder / names.front());
    for (const std::string& name : names) {
      // The first name is skipped because a file can't be copied onto itself. copy_file throws if
      // its target exists, so each further name must be new, while the first may replace a file.
      if (name != names.front()) fs::copy_file(folder / names.front(), folder / name);
    }
  }
  void saveBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  /// Draws each picture small, side by side.
  void show(const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Ten to a row in cells of 20 x 10: picture 8 starts at (160, 0), so its centre is (170, 5),
      // where the frame budget's test looks.
      tree.insertWithTag("image", cUI::newImage(names[i])).sized(20, 10).at(20 * (i % 10), 20 * (i / 10), ui::TopLeft);
    }
    // The tree is moved from, so a test calls show once.
    std::move(tree).insertInto(stage.root(), "tree");
  }
  static std::vector<std::string> named(int count, const std::string& stem) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(stem + std::to_string(i) + ".png");
    return names;
  }

  static fs::path newFolder() {
    fs::path made = testing::TempDir() + "fabs-picture-bounds-" + std::to_string(getpid());
    fs::create_directories(made);
    return made;
  }

  // Members are made in this order: the folder must exist before the Assets that read from it, and
  // the log is in place before they can warn.
  fs::path folder = newFolder();
  support::CapturedLog log;
  CountingAssets assets{folder};
  ui::Prefab tree;
  display::Stage stage{{200, 200}};
};

TEST_F(PictureBounds, APictureIsTakenUpToItsSideAndItsPixelsAndRefusedOnePixelPast) {
  // The second size is the first turned on its side, so either side may be the long one. 4096 x
  // 2049 is one row too many; 4097 x 1 has few pixels and fails by its width alone.
  const std::tuple<int, int, const char*> sizes[] = {
      {kWidest, kTallest, nullptr},
      {kTallest, kWidest, nullptr},
      {kWidest, kTallest + 1, "4096 x 2049 pixels, more than the 8388608 that a picture may have"},
      {kWidest + 1, 1, "4097 x 1 pixels, more than the 4096 a side"},
  };
  for (auto [width, height, refusal] : sizes) {
    std::string name = std::to_string(width) + "x" + std::to_string(height) + ".png";
    save({name}, width, height);
    const display::Picture& picture = assets.picture(name);
    EXPECT_EQ(picture.standIn.has_value(), refusal != nullptr) << name;
    if (!refusal) {
      EXPECT_EQ(assets.pixelsOf(picture).at(0, 0), kRed) << name;
    }
    fs::remove(folder / name);
  }
  // Exactly two, so the sizes at the limit are taken without a warning.
  ASSERT_EQ(log.lines.size(), 2U) << testing::PrintToString(log.lines);
  for (auto [width, height, refusal] : sizes) {
    if (refusal) {
      EXPECT_THAT(log.lines, testing::Contains(HasSubstr(refusal)));
    }
  }
}

TEST_F(PictureBounds, ChunksThatAreNotDrawnAreNeverReadWholeInAnyNumberAndLengthUpToTheLargestFile) {
  std::string png;
  {
    save({"plain.png"}, 4, 4);
    std::ifstream in(folder / "plain.png", std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The signature takes 8 bytes and the IHDR chunk 25: 13 of data and 12 around them. IHDR must
  // come first, so the added chunks go right after it.
  constexpr std::size_t kIhdrEnd = 8 + 25;
  auto with = [&](const std::string& chunks) { return png.substr(0, kIhdrEnd) + chunks + png.substr(kIhdrEnd); };
  // Each unpacks to just under the longest chunk; a decoder that read them would unpack them all, twice.
  std::string bomb = packed(sdl::kLongestPngChunk - 64), text(64 << 10, 'x'), chunks;
  for (int i = 0; i < 40; ++i)
    chunks += chunk(i % 2 ? "zTXt" : "iCCP", "name" + std::to_string(i) + '\0' + '\0' + bomb);
  // The iTXt data opens with a keyword and its NUL, a 1 for compressed, method 0, and two empty
  // strings. The length 9 is given because a plain literal would end at its first NUL.
  chunks += chunk("iTXt", std::string("note\0\1\0\0\0", 9) + bomb) + chunk("tEXt", "a\0" + text) + chunk("prVt", text);
  std::string bombs = with(chunks);
  bombs.insert(bombs.size() - 12, chunk("tEXt", "after\0" + text));  // before the end

  // The stream says how much the decoder asked for at once.
  std::size_t mostAtOnce = 0;
  SDL_RWops* file = SDL_RWFromConstMem(bombs.data(), static_cast<int>(bombs.size()));
  // A copy of the stream whose reads are noted and passed on to the original. Its two pointers
  // take the place of the memory stream's own fields, so only the calls replaced here, read and
  // seek, may be made on the copy.
  SDL_RWops watched = *file;
  watched.hidden.unknown.data1 = file;
  watched.hidden.unknown.data2 = &mostAtOnce;
  // The lambda must convert to a plain function pointer and so can't capture; it finds the
  // original stream and the maximum through `hidden`. It notes what is asked for, even if less is
  // delivered.
  watched.read = [](SDL_RWops* self, void* data, std::size_t size, std::size_t count) {
    auto& most = *static_cast<std::size_t*>(self->hidden.unknown.data2);
    most = std::max(most, size * count);
    return SDL_RWread(static_cast<SDL_RWops*>(self->hidden.unknown.data1), data, size, count);
  };
  watched.seek = [](SDL_RWops* self, Sint64 offset, int whence) {
    return SDL_RWseek(static_cast<SDL_RWops*>(self->hidden.unknown.data1), offset, whence);
  };
  EXPECT_EQ(sdl::measureImage(watched).width, 4);
  // Measuring has moved the original stream, which holds the only position, so decoding needs it
  // back at the start.
  SDL_RWseek(&watched, 0, RW_SEEK_SET);
  EXPECT_EQ(sdl::decodeImage(watched).at(0, 0), kRed);
  SDL_RWclose(file);
  // A text chunk holds 65536 bytes, so a decoder that asked for one in a single read would go
  // eight times past this.
  EXPECT_LE(mostAtOnce, std::size_t{8192}) << "what the decoder reads of its pixels at once";

  // Of those that are not drawn, any may be as long as the file allows.
  std::size_t longest = sdl::Assets::kLargestFile - png.size() - 12;
  saveBytes("longest.png", with(chunk("tEXt", std::string(longest, 'x'))));
  saveBytes("tooLong.png", with(chunk("tEXt", std::string(longest + 1, 'x'))));
  EXPECT_EQ(assets.pixelsOf(assets.picture("longest.png")).at(0, 0), kRed);
  EXPECT_TRUE(assets.picture("tooLong.png").standIn);
  // The only warning is for the file that is too long: the limit itself is still allowed.
  EXPECT_THAT(log.lines, testing::ElementsAre(AllOf(HasSubstr("tooLong.png"), HasSubstr("more than the 64 MiB"))));
}

TEST_F(PictureBounds, AScreensPicturesHoldTheFrameBudgetAndTheOnePastItIsAStandInWithOneWarning) {
  constexpr std::size_t kLargest = sdl::kMostPixels * sizeof(Rgba);
  // The large pictures must fill the budget with nothing left over, 8 of 32 MiB in 256 MiB, or the
  // dot's single pixel would still fit.
  static_assert(sdl::TextureCache::kFrameBudget % kLargest == 0);
  std::vector<std::string> names = named(sdl::TextureCache::kFrameBudget / kLargest, "large");
  save(names, kWidest, kTallest);
  save({"dot.png"}, 1, 1);
  names.push_back("dot.png");
  show(names);

  sdl::Camera camera;
  // Shot twice, so that a picture decoded again or a warning repeated in the second frame would
  // show in the counts below.
  camera.shoot(stage);
  const Bitmap& picture = camera.shoot(stage);
  // All but the dot, which is turned away before it is decoded.
  EXPECT_EQ(assets.decoded, std::ssize(names) - 1);
  EXPECT_NE(picture.at(170, 5), sdl::Renderer::kBackground) << "the dot's stand-in";
  EXPECT_THAT(log.lines, testing::Contains(AllOf(HasSubstr("dot.png"), HasSubstr("past the 256 MiB"))));
  // Only lines with "past" are counted, since this many large pictures may also draw the warning
  // about textures.
  EXPECT_EQ(std::ranges::count_if(log.lines, [](const std::string& line) { return line.find("past") != line.npos; }),
            1);
}

TEST_F(PictureBounds, APictureCostsTheBudgetWhatItDecodesToAndNothingIfItFails) {
  // Seven of the largest and one of half that leave room for a picture as small as its header says, not for it as it
  // is decoded. Each is measured, then the art changes under it before it is drawn.
  constexpr std::size_t kLargest = sdl::kMostPixels * sizeof(Rgba);
  // Once drawn, the seven take 224 MiB and half.png 16, which leaves 16 of the 256: ample for the
  // 4 x 4 that grown.png was measured at, too little for the 32 MiB it decodes to.
  std::vector<std::string> names = named(sdl::TextureCache::kFrameBudget / kLargest - 1, "large");
  save(names, 4, 4);
  save({"half.png"}, kTallest, kTallest);
  save({"cut.png"}, kWidest, kTallest);
  save({"grown.png", "tooWide.png"}, 4, 4);
  // cut.png comes first, so if its failure still cost 32 MiB, the seven large ones would fill the
  // budget and half.png would be refused with a warning of its own.
  names.insert(names.begin(), "cut.png");
  names.insert(names.end(), {"half.png", "grown.png", "tooWide.png"});
  for (const std::string& name : names) EXPECT_FALSE(assets.picture(name).standIn) << name;

  std::string whole;
  {
    std::ifstream in(folder / "cut.png", std::ios::binary);
    whole.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The first half still holds the header, so the file measures as before and fails only when its
  // pixels run out.
  saveBytes("cut.png", whole.substr(0, whole.size() / 2));
  save({"grown.png"}, kWidest, kTallest);
  // Copied here and not by save, which can't copy over names that exist.
  for (const std::string& name : names) {
    if (name.starts_with("large"))
      fs::copy_file(folder / "grown.png", folder / name, fs::copy_options::overwrite_existing);
  }
  save({"tooWide.png"}, kWidest + 1, 1);
  show(names);

  sdl::Camera camera;
  for (int i = 0; i < 2; ++i) camera.shoot(stage);
  // The matcher allows no fifth line, so a warning repeated by the second shot, or one for
  // half.png, fails the test.
  EXPECT_THAT(log.lines, testing::UnorderedElementsAre(
                             AllOf(HasSubstr("cut.png"), HasSubstr("cut short")),
                             AllOf(HasSubstr("grown.png: its 32 MiB of pixels"), HasSubstr("past the 256 MiB")),
                             AllOf(HasSubstr("tooWide.png"), HasSubstr("4097 x 1 pixels")),
                             HasSubstr("more than the 128 MiB of textures")));
  EXPECT_EQ(assets.decoded, std::ssize(names)) << "each once: the one past the budget is known by its size then";
}

TEST_F(PictureBounds, AFrameOverTheTextureBudgetKeepsWhatItDrawsAndSaysSoOnce) {
  std::vector<std::string> names = named(6, "large");
  save(names, kWidest, kTallest);
  show(names);

  sdl::Camera camera;
  for (int i = 0; i < 3; ++i) camera.shoot(stage);
  // Three frames and still one decoding each: a texture dropped for the budget while in use would
  // have to be decoded again.
  EXPECT_EQ(assets.decoded, 6);
  EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("more than the 128 MiB of textures")));
}

TEST_F(PictureBounds, AWriteReplacesThePictureAloneAndNoFileALinkLeadsTo) {
  fs::path victims = folder / "victims";
  fs::create_directories(victims);
  // Names that a writer might give its temporary file. Each is a link to a file outside, which a
  // write through that name would overwrite.
  std::vector<std::string> names = {"screen.png.partial", ".screen.png.partial", "screen.png.tmp", "other.png"};
  for (const std::string& name : names) {
    std::ofstream(victims / name) << "mine";
    fs::create_symlink(victims / name, folder / name);
  }
  std::ofstream(victims / "screen.png") << "mine";
  fs::create_symlink(victims / "screen.png", folder / "screen.png");
  std::ofstream(folder / "beside.png") << "mine";
  Bitmap red(8, 8, kRed);

  // Repeated, so that a temporary file left behind by any write shows in the count of the folder's
  // entries.
  for (int i = 0; i < 20; ++i) sdl::writePng(red, folder / "screen.png");
  EXPECT_FALSE(fs::is_symlink(folder / "screen.png")) << "the link is replaced, not written through";
  EXPECT_EQ(assets.pixelsOf(assets.picture("screen.png")).pixels, red.pixels);
  names.emplace_back("screen.png");
  for (const std::string& name : names) {
    std::ifstream in(victims / name);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mine") << name;
    // screen.png is checked only for what its old target holds, since the link itself has been
    // replaced.
    if (name != "screen.png") {
      EXPECT_TRUE(fs::is_symlink(folder / name)) << name;
    }
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 7)
      << "the links, the victims' folder, beside.png, the picture";
  struct stat status = {};
  ASSERT_EQ(stat((folder / "screen.png").c_str(), &status), 0);
  // The mask can be read only by setting it, so the second call puts it back. With a mask of 022
  // the file must be 0644.
  mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << "as any new file";
}

TEST_F(PictureBounds, AFailedWriteLeavesNothingBehind) {
  // Unless ignored, this signal would end the process at the limit; ignored, the write returns an
  // error that writePng can report.
  std::signal(SIGXFSZ, SIG_IGN);  // a file grown past the limit fails to write, as on a full disk
  rlimit was{};
  getrlimit(RLIMIT_FSIZE, &was);
  rlimit small = was;
  // Only the soft limit is lowered, so the process may raise it again afterwards.
  small.rlim_cur = 4096;
  Bitmap noise(256, 256);
  // Values that jump about, 0 then 221 and so on, pack badly, so that the PNG outgrows the 4096
  // bytes allowed.
  for (std::size_t i = 0; i < noise.pixels.size(); ++i) noise.pixels[i] = {static_cast<std::uint8_t>(i * 7919 >> 3)};

  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  try {
    sdl::writePng(noise, folder / "screen.png");
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("screen.png"));
  }
  setrlimit(RLIMIT_FSIZE, &was);
  // Neither a part of the picture nor a temporary file remains.
  EXPECT_TRUE(fs::is_empty(folder));

  sdl::writePng(noise, folder / "screen.png");
  EXPECT_EQ(assets.pixelsOf(assets.picture("screen.png")).pixels, noise.pixels);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(PictureBounds, AnOpaquePictureIsWrittenWithoutItsAlphaAndReadsBackTheSame) {
  Bitmap opaque(64, 48);
  for (std::size_t i = 0; i < opaque.pixels.size(); ++i) {
    auto value = static_cast<std::uint8_t>(i * 7919 >> 3);
    // The three colours differ from each other, so channels swapped on the way out or in would
    // show.
    opaque.pixels[i] = {value, static_cast<std::uint8_t>(value ^ 0x5A), static_cast<std::uint8_t>(i), 255};
  }
  Bitmap translucent = opaque;
  // One pixel, the last, is barely translucent: a writer that looked at only some of the pixels
  // would drop its alpha.
  translucent.at(63, 47).a = 254;
  // In a PNG, colour type 2 is RGB and 6 is RGB with alpha.
  const std::tuple<const char*, const Bitmap&, char> cases[] = {{"opaque.png", opaque, 2},
                                                                {"translucent.png", translucent, 6}};
  for (const auto& [name, bitmap, colorType] : cases) {
    sdl::writePng(bitmap, folder / name);
    std::ifstream in(folder / name, std::ios::binary);
    std::string png(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(png.size(), 25U);
    EXPECT_EQ(png[25], colorType) << name;  // in the header, after the size and the bit depth
    EXPECT_EQ(assets.pixelsOf(assets.picture(name)).pixels, bitmap.pixels) << name;
  }
}

}  // namespace

TEST(ArtPaths, AWarningSaysWhatAPathIsAndAFolderWithoutAssetsIsNamedOnce) {
  if (__lsan_disable) __lsan_disable();  // SDL keeps its last error for as long as the thread lives
  fs::path folder = testing::TempDir() + "fabs-art-paths-" + std::to_string(getpid());
  fs::create_directories(folder / "folder.png");
  ASSERT_EQ(mkfifo((folder / "fifo.png").c_str(), 0600), 0);
  fs::permissions(folder / "fifo.png", fs::perms::all);  // readable by anyone, and never waited on
  // It starts as a PNG does, but the warning must come from its permissions, not from its content.
  std::ofstream(folder / "locked.png") << "\x89PNG";
  fs::permissions(folder / "locked.png", fs::perms::none);
  support::CapturedLog log;
  {
    sdl::Assets assets(folder);
    // Whoever runs this, the file is opened as nobody, whom its permissions keep out.
    int was = setfsuid(65534);
    for (const char* path : {"missing.png", "folder.png", "fifo.png", "locked.png", "assets/a.png", "assets/b.png"}) {
      EXPECT_TRUE(assets.picture(path).standIn) << path;
    }
    // Restored before the folder is removed, which nobody's rights might not allow.
    setfsuid(was);
  }
  fs::remove_all(folder);
  // Six paths give five lines: the two below assets/ share the one that names the folder.
  EXPECT_THAT(log.lines, testing::UnorderedElementsAre(
                             HasSubstr("missing.png: no such file"), HasSubstr("folder.png: a folder, not a file"),
                             HasSubstr("fifo.png: a FIFO, not a file"), HasSubstr("locked.png: unreadable"),
                             AllOf(HasSubstr(folder.string()), HasSubstr("holds no assets/ folder"))));
}
