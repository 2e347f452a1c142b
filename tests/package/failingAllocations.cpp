// A game's calls where memory runs out: each allocation that a call makes fails in turn, once, with std::bad_alloc,
// each time on a scene made afresh. The call throws it or completes; the frames after are what the tree draws anew;
// art that failed so shows once memory is back; and, in the build with checks, nothing is leaked.
#include <unistd.h>

// The JPEG encoder's header takes FILE and size_t as declared.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.hpp"
#include "display/stage.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "ui/elements.hpp"
#include "ui/placement.hpp"

// In the build with checks: the GPU's driver keeps memory of its own till the process ends.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace {

/// The allocations left up to the one that fails; none fails while it is 0.
long allocationsToFailure = 0;
bool hasFailed = false;

void* allocate(std::size_t size) {
  if (allocationsToFailure > 0 && --allocationsToFailure == 0) {
    hasFailed = true;
    throw std::bad_alloc();
  }
  if (void* made = std::malloc(size == 0 ? 1 : size)) return made;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// Those that give null where memory runs out, as a stable sort's room asks, fail in their turn too.
void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& unused) noexcept { return operator new(size, unused); }
void operator delete(void* made) noexcept { std::free(made); }
void operator delete[](void* made) noexcept { std::free(made); }
void operator delete(void* made, std::size_t /*size*/) noexcept { std::free(made); }
void operator delete[](void* made, std::size_t /*size*/) noexcept { std::free(made); }
void operator delete(void* made, const std::nothrow_t& /*unused*/) noexcept { std::free(made); }
void operator delete[](void* made, const std::nothrow_t& /*unused*/) noexcept { std::free(made); }

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 0.016F;
constexpr std::string_view kRanking = "active.slotsMasterView.slotsMasterFabs";
/// Far more than any call below makes: a walk that gets here has found a call that never completes.
constexpr long kMostAllocations = 100000;

/// The ranking popup on a phone's screen, its list of 100,000 rows three frames in.
struct Ranking {
  display::Stage stage{{750, 1334}};
  ui::List* list = nullptr;
  ui::Text* topName = nullptr;

  Ranking() {
    ui::Prefab view = catalog::create(kRanking, "createPlayerRank");
    view.field<ui::List>("_tableView")
        .setRows({100000, [](std::size_t) { return catalog::create(kRanking, "createPlayerItem"); },
                  [](ui::PrefabRoot& row, std::size_t index) {
                    row.field<ui::Text>("_txtIndex").setText(std::to_string(index + 1) + "名");
                  }});
    ui::PrefabRoot& shown = std::move(view).insertInto(stage.root(), "ranking");
    ui::place(shown, stage.size());
    list = &shown.field<ui::List>("_tableView");
    topName = &shown.field<ui::Text>("_txtTopName");
    for (int each = 0; each < 3; ++each) stage.frame(kFrame);
  }
  /// What is wrong two frames after the call: the difference from the tree drawn anew.
  std::string wrongAfter() {
    for (int each = 0; each < 2; ++each) stage.frame(kFrame);
    return stage.differenceFromAnew();
  }
};

/// Art of each kind that the game ships, in a folder of its own: a PNG, a JPEG and the text font.
struct ArtFolder {
  fs::path folder = fs::temp_directory_path() / ("fabs-failing-allocations-" + std::to_string(::getpid()));

  explicit ArtFolder(const fs::path& font) {
    fs::create_directories(folder / "assets");
    display::Bitmap png(120, 80);
    for (int y = 0; y < png.height; ++y) {
      for (int x = 0; x < png.width; ++x)
        png.at(x, y) = {static_cast<unsigned char>(2 * x), static_cast<unsigned char>(3 * y), 90, 255};
    }
    sdl::writePng(png, folder / "assets/a.png");
    writeJpeg(folder / "assets/b.jpg");
    fs::copy_file(font, folder / "assets/pglh.ttf");
  }
  ~ArtFolder() { fs::remove_all(folder); }
  ArtFolder(const ArtFolder&) = delete;
  ArtFolder& operator=(const ArtFolder&) = delete;

  /// 64 by 64 pixels of two colours in stripes.
  static void writeJpeg(const fs::path& file) {
    constexpr int kSide = 64;
    std::vector<unsigned char> rows(kSide * kSide * 3);
    for (std::size_t at = 0; at < rows.size(); ++at) rows[at] = at / 3 / kSide % 16 < 8 ? 200 : 40;
    jpeg_compress_struct out{};
    jpeg_error_mgr errors{};
    out.err = jpeg_std_error(&errors);
    jpeg_create_compress(&out);
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&out, &bytes, &length);
    out.image_width = out.image_height = kSide;
    out.input_components = 3;
    out.in_color_space = JCS_RGB;
    jpeg_set_defaults(&out);
    jpeg_start_compress(&out, TRUE);
    while (out.next_scanline < out.image_height) {
      JSAMPROW row = &rows[out.next_scanline * kSide * 3];
      jpeg_write_scanlines(&out, &row, 1);
    }
    jpeg_finish_compress(&out);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes), static_cast<long>(length));
    jpeg_destroy_compress(&out);
    std::free(bytes);
  }
};

/// A stage that shows the art, read through Assets made afresh, and the camera that shoots it, which finds the art
/// in use another and so keeps nothing of what it shot before.
struct Scene {
  Scene(const ArtFolder& art, sdl::Camera& shooting) : assets(art.folder), camera(shooting) {
    ui::Prefab shown;
    shown.insertWithTag("a", cUI::newImage("assets/a.png")).at(80, 60);
    shown.insertWithTag("b", cUI::newSprite9Image({"assets/b.jpg", {10, 10, 10, 10}})).at(200, 60).sized(90, 50);
    shown.insertWithTag("t", cUI::newText({.text = "汉字 Text，标点", .size = 26})).at(150, 150);
    std::move(shown).insertInto(stage.root(), "scene");
  }
  sdl::Assets assets;
  display::Stage stage{{300, 200}};
  sdl::Camera& camera;
};

/// Fails each allocation of `call` in turn, on a `Setup` made afresh each time, till `call` completes before the one
/// that would fail; `wrongAfter` says what is wrong once memory is back. Gives how many were wrong.
template <class Setup>
int walk(std::string_view name, const std::function<Setup*()>& setUp, const std::function<void(Setup&)>& call,
         const std::function<std::string(Setup&)>& wrongAfter) {
  int wrong = 0;
  long allocation = 1;
  for (; allocation <= kMostAllocations; ++allocation) {
    const std::unique_ptr<Setup> setup(setUp());
    hasFailed = false;
    allocationsToFailure = allocation;
    try {
      call(*setup);
    } catch (const std::bad_alloc&) {
    }
    const bool hasCompleted = !hasFailed;
    allocationsToFailure = 0;
    if (std::string what = wrongAfter(*setup); !what.empty() && ++wrong <= 3) {
      std::cerr << name << ", allocation " << allocation << " failing: " << what.substr(0, 400) << '\n';
    }
    if (hasCompleted) break;
  }
  std::cout << name << ": " << allocation - 1 << " allocations, each failed in turn, " << wrong << " wrong after\n";
  if (allocation > kMostAllocations) {
    std::cerr << name << " never completed\n";
    return wrong + 1;
  }
  return wrong;
}

int walkRanking(std::string_view name, const std::function<void(Ranking&)>& call) {
  return walk<Ranking>(
      name, [] { return new Ranking; }, call, [](Ranking& ranking) { return ranking.wrongAfter(); });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: failingAllocations FONT\n";
    return 2;
  }
  int wrong = 0;
  wrong += walkRanking("a list's jump", [](Ranking& ranking) {
    ranking.list->scrollToRow(13);
    ranking.stage.frame(kFrame);
  });
  wrong += walkRanking("a far jump", [](Ranking& ranking) {
    ranking.list->scrollToRow(77777);
    ranking.stage.frame(kFrame);
  });
  wrong += walkRanking("a patched frame", [](Ranking& ranking) {
    ranking.topName->setText("名字 12");
    ranking.stage.frame(kFrame);
  });
  wrong += walkRanking("a field's edit",
                       [](Ranking& ranking) { ranking.topName->setText(std::string(40, 'x') + "汉字，标点"); });

  const ArtFolder art(argv[1]);
  // What the driver takes for itself as the camera starts and first draws is not looked at.
  if (__lsan_disable) __lsan_disable();
  sdl::Camera camera;
  display::Bitmap reference;
  {
    Scene scene(art, camera);
    reference = scene.camera.shoot(scene.stage);
  }
  if (__lsan_enable) __lsan_enable();
  wrong += walk<Scene>(
      "loading art", [&] { return new Scene(art, camera); }, [](Scene& scene) { scene.camera.shoot(scene.stage); },
      [&](Scene& scene) -> std::string {
        if (scene.camera.shoot(scene.stage).pixels != reference.pixels) return "the next picture differs";
        return scene.stage.differenceFromAnew();
      });
  return wrong == 0 ? 0 : 1;
}
