// A controller that reads a screen's art ahead on a loader thread, so that the main thread shows it without waiting on
// the files. The loader builds the screen and measures it with Assets of its own, which read and decode each picture
// whole as it is first measured; then it ends. The main thread, which shows a waiting screen meanwhile, takes those
// Assets with no call, as Resources of a thread that has ended, and its first frame of the screen reads no file.
//
//     readAhead ART_FOLDER [PICTURE.png]    where ART_FOLDER holds assets/; PICTURE.png gets the screen's picture
//
// It exits with 1 if the main thread read any file for the screen.
#include <chrono>
#include <future>
#include <iostream>
#include <map>
#include <thread>

#include "catalog/catalog.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "sdl/window.hpp"
#include "ui/elements.hpp"
#include "ui/placement.hpp"

namespace {

constexpr std::string_view kModule = "active.bwWorldView.bwWorldViewFabs1", kFactory = "createMainView";

/// Assets that decode a picture whole when it is first measured, on the thread that measures it, and keep its pixels
/// until it is first drawn. Each file that they read on another thread than the one that made them is counted.
class ReadAhead : public sdl::Assets {
 public:
  using sdl::Assets::Assets;

  int readAhead() const { return readAhead_; }
  int readElsewhere() const { return readElsewhere_; }
  /// Once the screen has shown, its pictures are on the GPU: a picture that comes later is read as it shows.
  void forgetPixels() { kept_.clear(); }

 protected:
  display::Vec measureImage(std::string_view path) override {
    count();
    display::Bitmap pixels = sdl::Assets::decodeImage(path);  // sdl::decodeImage on the file, opened as art is
    display::Vec size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    kept_.insert_or_assign(std::string(path), std::move(pixels));
    ++readAhead_;
    return size;
  }
  display::Bitmap decodeImage(std::string_view path) override {
    if (auto found = kept_.find(path); found != kept_.end()) return found->second;
    count();
    return sdl::Assets::decodeImage(path);
  }
  std::string readFile(std::string_view path) override {
    count();
    return sdl::Assets::readFile(path);
  }

 private:
  void count() { readElsewhere_ += std::this_thread::get_id() != madeOn_; }

  std::thread::id madeOn_ = std::this_thread::get_id();
  int readAhead_ = 0, readElsewhere_ = 0;
  std::map<std::string, display::Bitmap, std::less<>> kept_;
};

/// What the loader hands over: the art and the screen, built and measured.
struct Loaded {
  std::unique_ptr<ReadAhead> art;
  ui::Prefab screen;
};

int readAhead(int argc, char** argv) {
  display::Stage stage({750, 1334});
  sdl::Window window(stage);
  display::Vec screen = stage.size();

  // The loader reads the art while the main thread goes on showing what it shows: here a screen of stand-ins.
  std::promise<Loaded> promise;
  std::future<Loaded> loading = promise.get_future();
  std::thread loader([&promise, folder = std::string(argv[1]), screen] {
    try {
      layout::ScopedScreen built({screen.x, screen.y});  // the trees it builds are for the stage
      Loaded loaded{std::make_unique<ReadAhead>(folder), catalog::create(kModule, kFactory)};
      loaded.screen.root().update(0);  // measures every picture and text that shows, with the loader's Assets
      promise.set_value(std::move(loaded));
    } catch (...) {
      promise.set_exception(std::current_exception());
    }
  });
  ui::place(catalog::create("common.topView7", "createTopView").insertInto(stage.root(), "waiting"), screen);
  while (loading.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && window.step()) {
    SDL_Delay(static_cast<Uint32>(std::max(window.untilNextFrame(), 1)));
  }
  loader.join();  // it has ended: its Assets are the main thread's as it next asks for art
  Loaded loaded = loading.get();

  stage.root().removeChildren();
  ui::place(std::move(loaded.screen).insertInto(stage.root(), "world"), screen);
  auto start = std::chrono::steady_clock::now();
  window.step();
  std::chrono::duration<double, std::milli> firstFrame = std::chrono::steady_clock::now() - start;
  if (argc > 2) sdl::writePng(sdl::Camera().shoot(stage), argv[2]);
  loaded.art->forgetPixels();

  std::cout << loaded.art->readAhead() << " pictures read ahead; the screen's first frame took " << firstFrame.count()
            << " ms and read " << loaded.art->readElsewhere() << " files on the main thread" << std::endl;
  return loaded.art->readElsewhere() == 0 ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: readAhead ART_FOLDER [PICTURE.png]" << std::endl;
    return 2;
  }
  try {
    return readAhead(argc, argv);
  } catch (const std::exception& error) {  // an art folder that isn't there, a window without a GPU
    std::cerr << "readAhead: " << error.what() << std::endl;
    return 1;
  }
}
