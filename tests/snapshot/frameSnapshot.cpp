// Keeps every factory's frame as it is drawn. The snapshot holds, for each factory at each screen, a digest of its
// whole draw list and one for each run of like commands (the quads of one picture or nine-slice, the glyphs of one
// text, a clip), so that a change can be named down to what is drawn.
//
// A tree is drawn where it was laid out, at its own origin and not moved by its placement, and whole, as if the screen
// had no edges: so the frame is the tree's alone. Without art every picture is a stand-in, and text is set in the
// stand-in font; nothing depends on a GPU.
//
//   frame-snapshot check FILE    says which factories and draw commands differ from FILE; exit 1 if any do
//   frame-snapshot update FILE   writes the frames of now into FILE
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "digest.hpp"
#include "display/canvas.hpp"
#include "display/log.hpp"
#include "display/picture.hpp"
#include "display/stage.hpp"
#include "display/standIn.hpp"
#include "display/utf8.hpp"
#include "sdl/assets.hpp"
#include "tool.hpp"
#include "ui/prefabRoot.hpp"

namespace {

using namespace display;
using snapshot::digestOf;
using snapshot::hex;
using snapshot::kScreens;
using snapshot::nameOf;

/// A run of like commands: its digest and what it draws, in words.
struct Run {
  std::string digest, what;
  bool operator==(const Run&) const = default;
};

struct Frame {
  std::string digest;
  std::vector<Run> runs;  ///< back to front
  bool operator==(const Frame&) const = default;
};

/// The key of a frame: "module factory WxH".
using Frames = std::map<std::string, Frame>;

/// A number as it is kept: to a hundredth, so that the last bits of a float don't count.
std::string number(float value) {
  double rounded = std::round(value * 100.0) / 100;
  char digits[48];
  std::snprintf(digits, sizeof digits, "%.2f", rounded == 0 ? 0.0 : rounded);
  std::string kept = digits;
  while (kept.ends_with('0')) kept.pop_back();
  if (kept.ends_with('.')) kept.pop_back();
  return kept;
}

std::string text(const Transform& transform) {
  return number(transform.xAxis.x) + " " + number(transform.xAxis.y) + " " + number(transform.yAxis.x) + " " +
         number(transform.yAxis.y) + " " + number(transform.origin.x) + " " + number(transform.origin.y);
}
std::string text(Box box) {
  return number(box.left) + " " + number(box.top) + " " + number(box.right) + " " + number(box.bottom);
}
std::string text(Rgba color) {
  return std::to_string(color.r) + " " + std::to_string(color.g) + " " + std::to_string(color.b) + " " +
         std::to_string(color.a);
}
/// A picture by its path; the white shapes of stand-ins by their names.
std::string text(const Picture* picture) {
  if (!picture) return "colour";
  for (auto [shape, name] :
       {std::pair{StandIn::kPlate, "a stand-in plate"}, std::pair{StandIn::kDisc, "a stand-in disc"},
        std::pair{StandIn::kArrow, "a stand-in arrow"}}) {
    if (picture == &pictureOf(shape)) return name;
  }
  return std::string(picture->path);
}

/// Every number of a command that decides what it draws.
std::string bytesOf(const DrawCommand& command) {
  struct {
    std::string operator()(const DrawQuad& quad) const {
      return "quad " + text(quad.transform) + " " + text(quad.area) + " " + text(quad.color) + " " +
             text(quad.picture) + " " + text(quad.source);
    }
    std::string operator()(const DrawGlyph& glyph) const {
      return "glyph " + text(glyph.transform) + " " + number(glyph.pen.x) + " " + number(glyph.pen.y) + " " +
             std::to_string(glyph.code) + " " + number(glyph.size) + " " + number(glyph.outline) + " " +
             text(glyph.topColor) + " " + text(glyph.bottomColor);
    }
    std::string operator()(const BeginClip& clip) const {
      return "clip " + text(clip.transform) + " " + text(clip.area) + " " + text(clip.mask);
    }
    std::string operator()(const EndClip&) const { return "end"; }
    // None in a list as it shows (display::placed).
    std::string operator()(const BeginShift& shift) const {
      return "shift " + number(shift.by.x) + " " + number(shift.by.y);
    }
    std::string operator()(const EndShift&) const { return "end shift"; }
  } visit;
  return std::visit(visit, command);
}

/// Whether two commands in a row belong to one run: the quads of one picture, the glyphs of one text.
bool isLike(const DrawCommand& before, const DrawCommand& after) {
  if (const auto* quad = std::get_if<DrawQuad>(&before)) {
    const auto* next = std::get_if<DrawQuad>(&after);
    return next && next->transform == quad->transform && next->picture == quad->picture;
  }
  if (const auto* glyph = std::get_if<DrawGlyph>(&before)) {
    const auto* next = std::get_if<DrawGlyph>(&after);
    return next && next->transform == glyph->transform && next->size == glyph->size;
  }
  return false;
}

/// "9 quads of assets/a.png at 375 667", "text "领取" at 120 40", "clip at 0 100", "end of clip".
std::string describe(std::span<const DrawCommand> run) {
  std::string at = [&] {
    Vec origin = std::visit(
        [](const auto& command) {
          if constexpr (requires { command.transform; }) return command.transform.origin;
          return Vec{};
        },
        run.front());
    return " at " + number(origin.x) + " " + number(origin.y);
  }();
  if (const auto* quad = std::get_if<DrawQuad>(&run.front())) {
    return std::to_string(run.size()) + (run.size() == 1 ? " quad of " : " quads of ") + text(quad->picture) + at;
  }
  if (std::holds_alternative<DrawGlyph>(run.front())) {
    constexpr std::size_t kShown = 12;
    std::u32string codes;
    for (std::size_t i = 0; i < run.size() && i < kShown; ++i) codes += std::get<DrawGlyph>(run[i]).code;
    return "text \"" + encodeUtf8(codes) + (run.size() > kShown ? "..." : "") + "\"" + at;
  }
  if (std::holds_alternative<BeginClip>(run.front())) return "clip" + at;
  return "end of clip";
}

Frame frameOf(const catalog::Entry& entry, Stage& stage) {
  stage.root().removeChildren();
  ui::PrefabRoot& tree = entry.create().insertInto(stage.root(), entry.factory);
  tree.update(0);
  constexpr float kFar = 1e6F;  // no edge: the tree's whole frame, off the screen too
  DrawList drawn;
  stage.root().drawInParent(Canvas(drawn, {-kFar, -kFar, kFar, kFar}));
  const DrawList list = placed(drawn);  // each command where it shows

  Frame frame;
  std::string all;
  for (std::size_t start = 0, end = 0; start < list.size(); start = end) {
    std::string bytes;
    for (end = start; end < list.size() && (end == start || isLike(list[end - 1], list[end])); ++end) {
      bytes += bytesOf(list[end]) + "\n";
    }
    frame.runs.push_back({hex(digestOf(bytes), 8), describe(std::span(list).subspan(start, end - start))});
    all += bytes;
  }
  frame.digest = hex(digestOf(all), 16);
  return frame;
}

Frames drawAll() {
  Frames frames;
  sdl::Assets art;  // no art, and the stand-in font
  LogSink quiet = setLogSink([](std::string_view) {});
  for (layout::Screen screen : kScreens) {
    Stage stage({static_cast<float>(screen.width), static_cast<float>(screen.height)});
    for (const catalog::Entry& entry : catalog::all()) {
      frames[std::string(entry.module) + " " + std::string(entry.factory) + " " + nameOf(screen)] =
          frameOf(entry, stage);
    }
  }
  setLogSink(std::move(quiet));
  return frames;
}

/// The key of the same factory on the first screen, of which a frame that is alike is stored as "same".
std::string designKey(const std::string& key) { return key.substr(0, key.rfind(' ') + 1) + nameOf(kScreens[0]); }

void write(const Frames& frames, std::ostream& out) {
  out << "# Every factory's frame at " << nameOf(kScreens[0]) << " and " << nameOf(kScreens[1])
      << ", drawn at its own origin without art, in the stand-in font: a digest of the whole draw list, then one for "
         "each run of like commands.\n"
         "# Written by `make snapshot`; the test Snapshot.EveryFrameIsAsStored compares the frames with it.\n";
  for (const auto& [key, frame] : frames) {
    auto design = frames.find(designKey(key));
    if (design != frames.end() && design->first != key && design->second.digest == frame.digest) {
      out << key << " same\n";
      continue;
    }
    out << key << ' ' << frame.digest << '\n';
    for (const Run& run : frame.runs) out << "  " << run.digest << ' ' << run.what << '\n';
  }
}

Frames read(std::istream& in, const std::string& file) {
  Frames frames;
  Frame* open = nullptr;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    auto fail = [&] {
      throw std::runtime_error(file + ":" + std::to_string(number) + ": can't read \"" + line + "\"");
    };
    if (line.starts_with("  ")) {
      std::size_t space = line.find(' ', 2);
      if (open == nullptr || space == std::string::npos) fail();
      open->runs.push_back({line.substr(2, space - 2), line.substr(space + 1)});
      continue;
    }
    std::size_t last = line.rfind(' ');
    if (last == std::string::npos) fail();
    std::string key = line.substr(0, last), digest = line.substr(last + 1);
    if (digest == "same") {
      auto design = frames.find(designKey(key));
      if (design == frames.end()) fail();
      frames[key] = design->second;
      open = nullptr;
    } else {
      open = &frames[key];
      open->digest = digest;
    }
  }
  return frames;
}

/// What became of the runs of one frame: those before the first that differs and after the last are alike; in
/// between, a run that differs from the one in its place changed, and the rest were added or removed.
std::vector<std::string> differences(const Frame& stored, const Frame& now) {
  const std::vector<Run>&before = stored.runs, &after = now.runs;
  std::size_t front = 0, back = 0;
  while (front < before.size() && front < after.size() && before[front] == after[front]) ++front;
  while (back < before.size() - front && back < after.size() - front &&
         before[before.size() - 1 - back] == after[after.size() - 1 - back]) {
    ++back;
  }
  std::vector<std::string> lines;
  std::size_t oldEnd = before.size() - back, newEnd = after.size() - back;
  for (std::size_t i = front; i < std::max(oldEnd, newEnd); ++i) {
    if (i < oldEnd && i < newEnd) {
      if (before[i] != after[i]) lines.push_back("changed  " + after[i].what);
    } else if (i < newEnd) {
      lines.push_back("added    " + after[i].what);
    } else {
      lines.push_back("removed  " + before[i].what);
    }
  }
  if (lines.empty()) lines.push_back("changed  (the frame's digest alone)");
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  return snapshot::Tool<Frame>{"frame-snapshot", "frame", drawAll, write, read, differences}.run(argc, argv);
}
