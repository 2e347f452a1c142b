#include "display/resources.hpp"

#include <stdexcept>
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

[[noreturn]] void throwNoBackend() { throw std::runtime_error("there is no backend to read it"); }

}  // namespace

Resources& resources() {
  if (alive().empty()) {
    static Resources withoutFiles;
  }
  return *alive().back();
}

Resources::Resources() : id_(nextId()) { alive().push_back(this); }

Resources::~Resources() { std::erase(alive(), this); }

const Picture& Resources::picture(std::string_view path, Role role) {
  ByPath<Picture>& known = pictures_[role];
  if (auto found = known.find(path); found != known.end()) return found->second;

  Picture picture{.path = std::string(path)};
  if (!path.empty()) {
    if (Bitmap bitmap = pixelsOf(picture); !bitmap.pixels.empty()) {
      picture.size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    } else {
      picture.standIn = standInFor(path, role);
      picture.size = picture.standIn->size;
    }
  }
  return known.emplace(path, std::move(picture)).first->second;
}

Bitmap Resources::pixelsOf(const Picture& picture) {
  if (picture.path.empty() || !hasArt()) return picture.builtIn;
  try {
    return decodeImage(readFile(picture.path));
  } catch (const std::exception& reason) {
    warn(picture.path, reason);
    return {};
  }
}

const Font& Resources::font(std::string_view path) {
  auto found = fonts_.find(path);
  if (found == fonts_.end()) found = fonts_.emplace(path, openFont(path)).first;
  if (found->second) return *found->second;
  return systemTypeface();
}

std::unique_ptr<Font> Resources::openFont(std::string_view path) {
  if (path.empty() || !hasArt()) return nullptr;
  try {
    if (!path.ends_with(".fnt")) return decodeTypeface(readFile(path));

    FntFile file = FntFile::parse(readFile(path));
    std::string folder(path.substr(0, path.rfind('/') + 1));
    std::map<int, const Picture*> pages;
    for (const auto& [number, name] : file.pages) {
      pages[number] = &picture(folder + name);
      if (pages[number]->standIn) return nullptr;  // the page has had its warning
    }
    return std::make_unique<BitmapFont>(std::move(file), std::move(pages), systemTypeface());
  } catch (const std::exception& reason) {
    warn(path, reason);
    return nullptr;
  }
}

void Resources::warn(std::string_view path, const std::exception& reason) {
  if (warnedOf_.emplace(path).second) log("warning: " + std::string(path) + ": " + reason.what());
}

void Resources::findLineBreaks(std::u32string_view text, std::span<char> mayBreak) const {
  findChineseLineBreaks(text, mayBreak);
}

std::string Resources::readFile(std::string_view /*path*/) { throwNoBackend(); }
Bitmap Resources::decodeImage(std::string_view /*bytes*/) { throwNoBackend(); }
std::unique_ptr<Typeface> Resources::decodeTypeface(std::string /*bytes*/) { throwNoBackend(); }

const Typeface& Resources::systemTypeface() {
  static const Typeface fixedPitch;
  return fixedPitch;
}

}  // namespace display
