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
#include "support/freedMemory.hpp"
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
///
/// That free memory is read here through what causes it: the blocks of the heap that stay with each picture. The
/// amount held free itself moves with where the kernel puts the program's memory and with the GPU driver's threads:
/// grown by 0.5 to 3.4 MB over the 6,000 pictures after the budget is full, in runs alone; with the addresses fixed,
/// the same to the byte in each run, but 1.5, 3.8 or 9.8 MB as the build or the program's environment changed; once in
/// twenty by 23.6 MB, as the driver's cache of shaders freed from a thread of its own. The records put back on the heap
/// grew it by 12 to 18 MB: no bound on it tells the two apart in every run.
TEST(DistinctArt, PicturesDrawnAndFreedOneByOneHoldNoMoreFreeMemory) {
  if (kHasOwnAllocator || !support::blocksKeptOnThisThread()) {
    GTEST_SKIP() << "the build with checks has an allocator of its own";
  }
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

  // The software GPU draws on this thread and keeps no cache of its shaders on disk, whose thread frees what this one
  // allocated as its timing has it: every block that the art takes and gives back is counted here.
  setenv("LP_NUM_THREADS", "0", 0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  sdl::Assets art(folder);
  sdl::Camera camera;
  display::Stage stage({128, 128});
  Arena settled;
  std::ptrdiff_t settledBlocks = 0;
  for (int index = 0; index < kPictures; ++index) {
    if (index == kSettled) settled = mainArena(), settledBlocks = *support::blocksKeptOnThisThread();
    auto& icon = stage.root().insertWithTag("imgIcon", cUI::newImage(nameOf(index), 64.3, 63.7));
    camera.shoot(stage);
    icon.removeSelf();
    camera.shoot(stage);
  }
  const Arena last = mainArena();
  const std::ptrdiff_t lastBlocks = *support::blocksKeptOnThisThread();
  ASSERT_GT(settled.inUse, 0U) << "the allocator's report gives no main arena";
  std::filesystem::remove_all(folder);

  constexpr std::size_t kAfter = kPictures - kSettled;
  // On the heap, only the records of the paths: a few hundred bytes each.
  EXPECT_LT(static_cast<std::ptrdiff_t>(last.inUse - settled.inUse), static_cast<std::ptrdiff_t>(kAfter * 1024))
      << "bytes of heap in use grown over " << kAfter << " pictures drawn and freed";
  // The records lie in blocks of their own, a few of 256 kB for 6,000 pictures, and the table of paths makes its
  // index anew as it grows: 5 blocks measured, against 18,000, three a picture, where names and records came from the
  // heap.
  EXPECT_LT(lastBlocks - settledBlocks, static_cast<std::ptrdiff_t>(kAfter / 100))
      << "blocks of the heap kept over " << kAfter << " pictures drawn and freed";
}

}  // namespace
