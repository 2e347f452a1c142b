#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "display/font.hpp"
#include "display/picture.hpp"

namespace display {

/// The pictures and fonts behind the paths in a tree, each opened when it is first needed. A file that is missing or
/// corrupt gives one warning and a stand-in.
///
/// A backend derives from this to reach the files. The newest Resources alive are the ones in use; while a program
/// has made none, everything is a stand-in and text has a fixed pitch.
class Resources {
 public:
  Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;
  virtual ~Resources();

  /// An empty path gives a picture of no size that draws nothing.
  const Picture& picture(std::string_view path, Role role = Role::image);
  /// Reads a picture's pixels afresh; empty if its file has gone bad since.
  Bitmap pixelsOf(const Picture& picture);
  /// A bitmap font if the path ends in ".fnt", else a typeface.
  const Font& font(std::string_view path);
  bool isStandIn(const Font& font) { return &font == &systemTypeface(); }
  /// Differs between any two Resources of a run, for caches of what was measured.
  int id() const { return id_; }

  /// Whether there is art to look for at all. If not, its absence is not worth a warning.
  virtual bool hasArt() const { return false; }
  /// Sets `mayBreak[i]` to whether a line may end after `text[i]`.
  virtual void findLineBreaks(std::u32string_view text, std::span<char> mayBreak) const;

 protected:
  // Each throws a std::exception that gives the reason.
  virtual std::string readFile(std::string_view path);
  virtual Bitmap decodeImage(std::string_view bytes);
  virtual std::unique_ptr<Typeface> decodeTypeface(std::string bytes);

  virtual const Typeface& systemTypeface();

 private:
  struct PathHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  template <class T>
  using ByPath = std::unordered_map<std::string, T, PathHash, std::equal_to<>>;

  std::unique_ptr<Font> openFont(std::string_view path);
  void warn(std::string_view path, const std::exception& reason);

  int id_;
  std::map<Role, ByPath<Picture>> pictures_;
  ByPath<std::unique_ptr<Font>> fonts_;  ///< null for a stand-in
  std::unordered_set<std::string> warnedOf_;
};

/// The Resources in use.
Resources& resources();

}  // namespace display
