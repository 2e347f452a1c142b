// Paths from a game's data or the command line that hold a NUL or another control byte: each is refused whole, and no
// file that the name cut short, or as it stands, would reach is ever opened.
#include <sys/inotify.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "catalog/catalog.hpp"
#include "cli/draw/pictureFolder.hpp"
#include "cli/draw/render.hpp"
#include "sdl/assets.hpp"
#include "sdl/imageFile.hpp"
#include "support/trees.hpp"

// The GPU driver keeps memory until the process ends, and so does SDL.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;

/// Counts the times that files are opened, by inotify: whatever opens them, and however their names were reached.
class Opens {
 public:
  Opens() : watcher_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
  Opens(const Opens&) = delete;
  Opens& operator=(const Opens&) = delete;
  ~Opens() { close(watcher_); }
  void watch(const fs::path& file) { ASSERT_GE(inotify_add_watch(watcher_, file.c_str(), IN_OPEN), 0) << file; }
  /// How many opens have been seen since the last call.
  int count() const {
    int opens = 0;
    alignas(inotify_event) char events[4096];
    for (ssize_t length; (length = read(watcher_, events, sizeof events)) > 0;) {
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        opens += (event->mask & IN_OPEN) != 0;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return opens;
  }

 private:
  int watcher_;
};

struct PathBytes : testing::Test {
  PathBytes() {
    if (__lsan_disable) __lsan_disable();
    fs::create_directories(art / "assets" / "\x1b[31m");
    for (const fs::path& file : {base / "secret.png", art / "assets/inside.png", art / "assets/\x1b[31m/red.png"}) {
      std::ofstream(file) << sdl::encodePng(display::Bitmap(4, 4, {255, 0, 0, 255}));  // writePng refuses an ESC
    }
  }
  ~PathBytes() override { fs::remove_all(base); }

  fs::path base = testing::TempDir() + "fabs-path-bytes-" + std::to_string(getpid()), art = base / "art";
};

TEST_F(PathBytes, AnArtPathWithAControlByteIsAStandInWithAWarningThatShowsItWholeAndOpensNothing) {
  // Each would reach a real file: cut at its NUL, or as it stands.
  const std::tuple<std::string, fs::path, std::string> paths[] = {
      {"assets/..\0a/..\0b/secret.png"s, base / "secret.png", "assets/..\\0a/..\\0b/secret.png: "},
      {"assets/inside.png\0.png"s, art / "assets/inside.png", "assets/inside.png\\0.png: "},
      {"assets/\x1b[31m/red.png", art / "assets/\x1b[31m/red.png", "assets/\\x1b[31m/red.png: "},
  };
  sdl::Assets assets(art);
  support::CapturedLog log;
  Opens opens;
  for (const auto& [path, reached, shown] : paths) {
    SCOPED_TRACE(shown);
    opens.watch(reached);
    EXPECT_TRUE(assets.picture(path).standIn);
    EXPECT_TRUE(assets.isStandIn(assets.font(path))) << "a font of that name";
    EXPECT_EQ(opens.count(), 0);
    EXPECT_THAT(log.lines,
                testing::Contains(testing::AllOf(
                    HasSubstr(shown),
                    HasSubstr("holds a " + std::string(path.find('\0') != path.npos ? "NUL byte" : "control byte")))));
  }
  EXPECT_EQ(log.lines.size(), std::size(paths)) << "one warning for each path, as a picture and as a font";
  // The same file by its own name is read, as the watch sees.
  EXPECT_FALSE(assets.picture("assets/inside.png").standIn);
  assets.pixelsOf(assets.picture("assets/inside.png"));
  EXPECT_GT(opens.count(), 0);
}

TEST_F(PathBytes, AnArtFolderSystemFontOrPictureFolderWithAControlByteIsRefusedBeforeItIsOpened) {
  Opens opens;  // a folder reached as a path alone is not opened, as inotify counts, and not watched here
  opens.watch(art);
  opens.watch(base / "secret.png");
  auto refusal = [](const std::function<void()>& open) {
    try {
      open();
    } catch (const std::runtime_error& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  std::string cutFolder = art.string() + "\0/.."s, cutFont = (base / "secret.png").string() + "\0.ttf"s;
  EXPECT_THAT(refusal([&] { sdl::Assets assets(cutFolder); }), HasSubstr("holds a NUL byte"));
  EXPECT_THAT(refusal([&] { sdl::Assets assets({}, cutFont); }), HasSubstr("holds a NUL byte"));
  EXPECT_THAT(refusal([&] { cli::PictureFolder out(art.string() + "\0/..\0/x"s); }),
              testing::AllOf(HasSubstr("can't write to"), HasSubstr("holds a NUL byte")));
  EXPECT_EQ(opens.count(), 0);
  EXPECT_FALSE(fs::exists(base / "x"));

  // Below the folder, neither the folders of a screen nor a picture's name.
  cli::PictureFolder out(art);
  const std::pair<fs::path, std::string> writes[] = {
      {"..\0a/..\0b"s, "secret.png"}, {"750x1334", "secret.png\0.png"s}, {"750x1334", "\x1b]0;title\x07.png"}};
  for (const auto& write : writes) {
    EXPECT_THAT(refusal([&] { out.write(write.first, write.second, "written"); }), HasSubstr("holds a"));
    EXPECT_EQ(out.clearLeftovers(write.first), 0);
  }
  EXPECT_THAT(refusal([&] { sdl::writePng(display::Bitmap(1, 1), art.string() + "/x.png\0/../../secret.png"s); }),
              AllOf(HasSubstr("can't write " + art.string() + "/x.png\\0/"), HasSubstr("holds a NUL byte")));
  EXPECT_EQ(opens.count(), 1) << "the folder, opened as --out";
  EXPECT_FALSE(fs::exists(art / "x.png"));
  EXPECT_FALSE(fs::exists(art / "750x1334"));
  std::ifstream secret(base / "secret.png");
  EXPECT_EQ(std::string(std::istreambuf_iterator(secret), {}).substr(1, 3), "PNG");
}

// A name in UTF-8, as a Chinese game's folders and a player's own have: each byte of its characters lies above the
// control bytes, and none is refused.
TEST_F(PathBytes, ArtFromAFolderNamedInUtf8IsReadAndARenderIsWrittenToOne) {
  const fs::path folder = base / "美术", out = base / "截图";
  fs::create_directories(folder / "assets/图标");
  std::ofstream(folder / "assets/图标/卡.png") << sdl::encodePng(display::Bitmap(6, 4, {0, 255, 0, 255}));
  {
    support::CapturedLog log;
    sdl::Assets assets(folder);
    const display::Picture& card = assets.picture("assets/图标/卡.png");
    EXPECT_FALSE(card.standIn);
    EXPECT_EQ(card.size, (display::Vec{6, 4}));
    EXPECT_EQ(assets.pixelsOf(card).pixels.front(), (display::Rgba{0, 255, 0, 255}));
    EXPECT_EQ(log.lines, std::vector<std::string>{});
  }
  std::ostringstream err;
  EXPECT_NO_THROW(cli::render(catalog::factoriesOf("common.topView7"), {.out = out, .assets = folder, .jobs = 1}, err))
      << err.str();
  EXPECT_TRUE(fs::is_regular_file(out / "assets.fabs.common.topView7/createTopView.png")) << err.str();
  sdl::writePng(display::Bitmap(1, 1), out / "图.png");
  EXPECT_TRUE(fs::is_regular_file(out / "图.png"));
}

}  // namespace
