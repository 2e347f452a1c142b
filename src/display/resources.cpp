#include "display/resources.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/bitmapFont.hpp"
#include "display/lineBreaks.hpp"
#include "display/log.hpp"

namespace display {
namespace {

std::vector<Resources*>& alive() {
  static std::vector<Resources*> oldestFirst;
  return oldestFirst;
}

int nextId() {
  static int last = 0;
  return ++last;
}

std::uint64_t& generation() {
  static std::uint64_t count = 0;
  return count;
}

[[noreturn]] void throwNoBackend() { throw std::runtime_error("there is no backend to read it"); }

Resources*& withoutFiles() {
  static Resources* made = nullptr;
  return made;
}

/// Tells the threads apart, for as long as each lives.
const void* thisThread() {
  thread_local char mark = 0;
  return &mark;
}

/// Static initialisation runs on the main thread.
const void* mainThread() {
  static const void* const main = thisThread();
  return main;
}
[[maybe_unused]] const void* const mainThreadAtStart = mainThread();

/// The thread of the Resources in use, which every thread may read.
std::atomic<const void*>& inUseThread() {
  static std::atomic<const void*> thread = mainThread();
  return thread;
}

/// In a build with checks, stops a program that asks for art or fonts on a thread they don't belong to, before it
/// races with their own.
void checkThread([[maybe_unused]] const std::string& asker) {
#ifndef NDEBUG
  if (isResourcesThread()) return;
  std::fprintf(stderr,
               "fabs: %s asked for art or fonts on another thread than that of the Resources in use (the main thread "
               "with the SDL backend). Other threads may build trees and set their options and texts; measuring, "
               "updating and drawing them belongs to that thread.\n",
               asker.c_str());
  std::abort();
#endif
}

}  // namespace

Resources& resources([[maybe_unused]] CallSite asker) {
#ifndef NDEBUG
  if (!isResourcesThread()) {
    std::string_view file = asker.file;
    if (std::size_t folder = file.rfind("/src/"); folder != file.npos) file.remove_prefix(folder + 5);
    checkThread(std::string(asker.function) + "(), at " + std::string(file) + ":" + std::to_string(asker.line) + ",");
  }
#endif
  if (alive().empty()) {
    static Resources none;
    none.thread_ = mainThread();
    inUseThread() = mainThread();
    withoutFiles() = &none;
  }
  return *alive().back();
}

bool isResourcesThread() { return inUseThread().load(std::memory_order_relaxed) == thisThread(); }

std::uint64_t resourcesGeneration() { return generation(); }

bool hasOwnResources() { return !alive().empty() && alive().back() != withoutFiles(); }

Resources::Resources() : id_(nextId()), thread_(thisThread()) {
  alive().push_back(this);
  inUseThread() = thread_;
  ++generation();
}

Resources::~Resources() {
  std::erase(alive(), this);
  inUseThread() = alive().empty() ? mainThread() : alive().back()->thread_;
  ++generation();
}

const Picture& Resources::picture(std::string_view path, Role role) {
  checkThread("display::Resources::picture");
  ++lookups_;
  ByPath<Picture>& known = pictures_[role];
  if (auto found = known.find(path); found != known.end()) return found->second;

  Picture picture{.path = std::string(path), .role = role};
  if (!path.empty() && hasArt()) {
    try {
      picture.size = measureImage(path);
    } catch (const std::exception& reason) {
      warn(path, reason);
      picture.standIn = standInFor(path, role);
    }
  } else if (!path.empty()) {
    picture.standIn = standInFor(path, role);
  }
  if (picture.standIn) picture.size = picture.standIn->size;
  return known.emplace(path, std::move(picture)).first->second;
}

Bitmap Resources::pixelsOf(const Picture& picture, int largestSide) {
  checkThread("display::Resources::pixelsOf");
  if (picture.path.empty() || !hasArt()) return picture.builtIn;
  if (picture.standIn) return {};
  try {
    auto checkSide = [&](float side) {
      if (side > static_cast<float>(largestSide)) {
        throw std::runtime_error("larger than the " + std::to_string(largestSide) +
                                 " pixels a side that the GPU holds");
      }
    };
    checkSide(std::max(picture.size.x, picture.size.y));
    // The file may have changed since its header was read.
    Bitmap bitmap = decodeImage(picture.path);
    checkSide(static_cast<float>(std::max(bitmap.width, bitmap.height)));
    return bitmap;
  } catch (const std::exception& reason) {
    warn(picture.path, reason);
    // Only pictures of this Resources have a path, and it holds them.
    ByPath<Picture>& known = pictures_[picture.role];
    if (auto found = known.find(picture.path); found != known.end()) {
      Picture& failed = found->second;
      failed.standIn = standInFor(failed.path, failed.role);
      failed.standIn->size = failed.size;
    }
    ++revision_;
    return {};
  }
}

const Resources::KeptFont& Resources::keptFont(std::string_view path) {
  checkThread("display::Resources::keptFont");
  ++lookups_;
  auto found = fonts_.find(path);
  if (found == fonts_.end()) {
    std::unique_ptr<Font> opened = openFont(path);
    const Font* font = opened ? opened.get() : &systemTypeface();
    found = fonts_.emplace(path, FontFile{std::move(opened), font}).first;
  }
  return *found;
}

std::unique_ptr<Font> Resources::openFont(std::string_view path) {
  if (path.empty() || !hasArt()) return nullptr;
  try {
    if (!path.ends_with(".fnt")) return decodeTypeface(path, readFile(path));

    FntFile file = FntFile::parse(readFile(path));
    std::string folder(path.substr(0, path.rfind('/') + 1));
    std::map<int, const Picture*> pages;
    for (const auto& [number, name] : file.pages) {
      pages[number] = &picture(folder + name);
      if (pages[number]->standIn) return nullptr;  // the page has had its warning
    }
    std::erase_if(file.characters, [&](const auto& entry) {
      const FntFile::Character& character = entry.second;
      Vec page = pages.at(character.page)->size;
      if (character.source.right <= page.x && character.source.bottom <= page.y) return false;
      file.complaints.add(character.line, "the character lies outside its page");
      return true;
    });
    if (!file.complaints.empty()) warn(path, std::runtime_error(file.complaints.summary() + " (left out)"));
    if (file.characters.empty()) return nullptr;
    return std::make_unique<BitmapFont>(std::move(file), std::move(pages), systemTypeface());
  } catch (const std::exception& reason) {
    warn(path, reason);
    return nullptr;
  }
}

void Resources::warn(std::string_view path, const std::exception& reason) {
  if (dynamic_cast<const ToldFailure*>(&reason)) return;
  if (warnedOf_.emplace(path).second) log("warning: " + std::string(path) + ": " + reason.what());
}

void Resources::findLineBreaks(std::u32string_view text, std::span<char> mayBreak) const {
  findChineseLineBreaks(text, mayBreak);
}

std::string Resources::readFile(std::string_view /*path*/) { throwNoBackend(); }
Vec Resources::measureImage(std::string_view /*path*/) { throwNoBackend(); }
Bitmap Resources::decodeImage(std::string_view /*path*/) { throwNoBackend(); }
// The bytes are given by value for a backend to keep.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
std::unique_ptr<Typeface> Resources::decodeTypeface(std::string_view /*path*/, std::string /*bytes*/) {
  throwNoBackend();
}

const Typeface& Resources::systemTypeface() {
  static const Typeface fixedPitch;
  return fixedPitch;
}

}  // namespace display
