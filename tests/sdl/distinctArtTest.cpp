#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "display/stage.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "ui/elements.hpp"

namespace {

// A sanitizer's allocator is not the one counted.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kHasOwnAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kHasOwnAllocator = true;
#else
constexpr bool kHasOwnAllocator = false;
#endif
#else
constexpr bool kHasOwnAllocator = false;
#endif

/// What the allocator's main arena, the one the test's thread takes from, holds in use and free, as it tells in its
/// report (malloc_info): the arenas of other threads, the GPU driver's and the window system's among them, come and go
/// with their timing and are left out.
struct Arena {
  std::size_t inUse = 0, free = 0;
};
Arena mainArena() {
  char* report = nullptr;
  std::size_t size = 0;
  FILE* out = open_memstream(&report, &size);
  if (!out) return {};
  malloc_info(0, out);
  std::fclose(out);
  const std::string text(report, size);
  std::free(report);
  const std::size_t heap = text.find("<heap nr=\"0\">");
  const std::size_t end = text.find("</heap>", heap);
  if (heap == std::string::npos || end == std::string::npos) return {};
  auto sizeAfter = [&](std::string_view tag) -> std::size_t {
    const std::size_t at = text.find(tag, heap);
    if (at == std::string::npos || at > end) return 0;
    const std::size_t value = text.find("size=\"", at) + 6;
    return std::stoull(text.substr(value, text.find('"', value) - value));
  };
  const std::size_t free = sizeAfter("<total type=\"fast\"") + sizeAfter("<total type=\"rest\"");
  return {sizeAfter("<system type=\"current\"") - free, free};
}

/// A game that shows one server icon after another draws each once and lets it go. What the art keeps of each path
/// stays, but the pixels and textures come and go: once the texture budget is full, the memory that the allocator holds
/// free must stay as it is, however many pictures follow. A record kept among the textures that come and go pins the
/// hole that one of them leaves, and the free memory held then grows by kilobytes a picture.
TEST(DistinctArt, PicturesDrawnAndFreedOneByOneHoldNoMoreFreeMemory) {
  if (kHasOwnAllocator) GTEST_SKIP() << "the build with checks has an allocator of its own";
  // 68 kB of pixels each, so that the budget of textures is full after 1,960 of them.
  constexpr int kWidth = 160, kHeight = 106, kSettled = 6000, kPictures = 12000;
  const std::filesystem::path folder = testing::TempDir() + "fabs-distinct-art-" + std::to_string(getpid());
  std::filesystem::create_directories(folder / "assets/icons");
  auto nameOf = [](int index) { return "assets/icons/" + std::to_string(index) + ".png"; };
  for (int index = 0; index < kPictures; ++index) {
    display::Bitmap icon(kWidth, kHeight,
                         {static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(index >> 8), 7, 255});
    sdl::writePng(icon, folder / nameOf(index));
  }

  // The software GPU draws on this thread, so that no thread of its own, with an allocator's arena of its own, makes
  // the count depend on the timing.
  setenv("LP_NUM_THREADS", "0", 0);
  sdl::Assets art(folder);
  sdl::Camera camera;
  display::Stage stage({128, 128});
  // The textures are let go of in runs as the budget asks, so what is held free is taken at its least over a window of
  // pictures, once the budget is full and at the end, not at one moment of a run.
  constexpr int kWindow = 400;
  Arena settled, last;
  std::size_t settledFree = SIZE_MAX, lastFree = SIZE_MAX;
  for (int index = 0; index < kPictures; ++index) {
    if (index >= kSettled && index < kSettled + kWindow) {
      const Arena now = mainArena();
      if (index == kSettled) settled = now;
      settledFree = std::min(settledFree, now.free);
    }
    if (index >= kPictures - kWindow) {
      last = mainArena();
      lastFree = std::min(lastFree, last.free);
    }
    auto& icon = stage.root().insertWithTag("imgIcon", cUI::newImage(nameOf(index), 64.3, 63.7));
    camera.shoot(stage);
    icon.removeSelf();
    camera.shoot(stage);
  }
  ASSERT_GT(settled.inUse, 0U) << "the allocator's report gives no main arena";
  std::filesystem::remove_all(folder);

  constexpr std::size_t kAfter = kPictures - kSettled;
  // On the heap, only the records of the paths: a few hundred bytes each.
  EXPECT_LT(static_cast<std::ptrdiff_t>(last.inUse - settled.inUse), static_cast<std::ptrdiff_t>(kAfter * 1024))
      << "bytes of heap in use grown over " << kAfter << " pictures drawn and freed";
  // Held free: as it was, but for what the allocator moves between its bins (1.7 MB measured, against 12 MB when
  // every path's name and record came from the heap among the textures).
  EXPECT_LT(static_cast<std::ptrdiff_t>(lastFree - settledFree), static_cast<std::ptrdiff_t>(kAfter * 1024))
      << "bytes held free grown over " << kAfter << " pictures drawn and freed, from " << settledFree;
}

}  // namespace
