// What the backend says of art and fonts that it can't read: why, as the system told it, and what mends it.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "sdl/assets.hpp"
#include "sdl/imageFile.hpp"
#include "support/trees.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FABS_HAS_SANITIZERS 1
#endif
#endif

// The GPU driver keeps memory until the process ends, and so does SDL.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// The tests of this fixture share one folder name, since it is made from the process's id: the
// destructor removes the tree, so that the next test starts from an empty one. The picture lies in
// `elsewhere`, outside the art folder, for the tests to link to or copy.
struct WhyArtFails : testing::Test {
  WhyArtFails() {
    if (__lsan_disable) __lsan_disable();
    fs::create_directories(art / "assets/real");
    fs::create_directories(base / "elsewhere");
    sdl::writePng(display::Bitmap(4, 4, {255, 0, 0, 255}), base / "elsewhere/dot.png");
  }
  ~WhyArtFails() override { fs::remove_all(base); }

  // Gives the message of the failure, or "no error" if `open` returns, which then fails the
  // caller's match with a readable text. An exception that isn't a std::runtime_error passes
  // through to the test.
  static std::string failureOf(const std::function<void()>& open) {
    try {
      open();
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "no error";
  }

  fs::path base = testing::TempDir() + "fabs-why-art-fails-" + std::to_string(getpid()), art = base / "art";
};

TEST_F(WhyArtFails, AnArtFolderOrFontNotOpenedForWantOfDescriptorsSaysSoAndNothingOfInstalling) {
#if defined(__SANITIZE_ADDRESS__) || defined(FABS_HAS_SANITIZERS)
  GTEST_SKIP() << "UBSan's check of dynamic types finds no type for what is caught while no descriptor is free";
#endif
  // Every descriptor that the process may have is taken, then all but one: the folder opens, and the font does not.
  rlimit was{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &was), 0);
  rlimit few = was;
  // Only the soft limit goes down, so it can be raised again afterwards. The 256 keeps the loop
  // below short where the process may have many thousands of descriptors, and the minimum leaves a
  // lower limit as it is.
  few.rlim_cur = std::min<rlim_t>(was.rlim_cur, 256);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
  std::vector<int> taken;
  // The loop ends at the first open() that gives -1. The check of `errno` has to follow at once,
  // before another call can change it.
  for (int each; (each = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken.push_back(each);
  ASSERT_EQ(errno, EMFILE);
  ASSERT_FALSE(taken.empty());
  std::string folderFailure = failureOf([&] { sdl::Assets assets(art); });
  close(taken.back());
  taken.pop_back();
  std::string fontFailure = failureOf([&] { sdl::Assets assets(art); });
  // The descriptors go back and the limit is restored before the first expectation on the
  // messages, since gtest, the log and the last two checks may need to open files themselves.
  for (int each : taken) close(each);
  setrlimit(RLIMIT_NOFILE, &was);

  EXPECT_THAT(folderFailure, AllOf(HasSubstr("can't open the art folder " + art.string() + ": Too many open files"),
                                   HasSubstr("ulimit -n"), Not(HasSubstr("not a folder"))));
  EXPECT_THAT(fontFailure, AllOf(HasSubstr("the font that stands in for missing ones"),
                                 HasSubstr("unreadable: Too many open files"), Not(HasSubstr("Install"))));
  EXPECT_THAT(failureOf([&] { sdl::Assets assets(art / "gone"); }), HasSubstr("gone is not a folder"));
  EXPECT_NO_THROW(sdl::Assets assets(art));
}

TEST_F(WhyArtFails, ALinkInTheArtSaysToPutACopyOrAHardLinkInItsPlaceWhichServe) {
  fs::create_symlink(base / "elsewhere/dot.png", art / "assets/real/dot.png");
  fs::create_directory_symlink(base / "elsewhere", art / "assets/linked");
  {
    support::CapturedLog log;
    sdl::Assets assets(art);
    EXPECT_TRUE(assets.picture("assets/real/dot.png").standIn);
    EXPECT_TRUE(assets.picture("assets/linked/dot.png").standIn);
    EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("assets/real/dot.png: a link, and no art is read through a "
                                                          "link: put a copy of the file in its place, or a hard link "
                                                          "to it"),
                                                HasSubstr("assets/linked/dot.png: assets/linked is a link, and no art "
                                                          "is read through a link: put a copy of the folder in its "
                                                          "place")));
  }
  // As it says: a hard link, and a copy of the folder.
  fs::remove(art / "assets/real/dot.png");
  // The symbolic link was removed first, as a hard link can't be made under a name that exists.
  // The folder's link goes for the same reason: a copy onto it would land in `elsewhere` itself.
  fs::create_hard_link(base / "elsewhere/dot.png", art / "assets/real/dot.png");
  fs::remove(art / "assets/linked");
  fs::copy(base / "elsewhere", art / "assets/linked");
  support::CapturedLog log;
  sdl::Assets assets(art);
  for (const char* path : {"assets/real/dot.png", "assets/linked/dot.png"}) {
    EXPECT_EQ(assets.pixelsOf(assets.picture(path)).at(0, 0), (display::Rgba{255, 0, 0, 255})) << path;
  }
  EXPECT_THAT(log.lines, testing::IsEmpty());
}

}  // namespace
