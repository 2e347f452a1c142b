// Where a render writes its pictures: the folder that --out names, and the folders it makes inside.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace cli {

/// The folder that --out names, open for as long as the render writes into it. It may be a link, as the user named
/// it; below it every folder and file is made and reached from its descriptor one name at a time, and no link is ever
/// followed, so that nothing that another user plants there can lead a picture elsewhere.
class PictureFolder {
 public:
  /// Makes the folder if it is missing, and opens it. Throws std::runtime_error, saying "can't write to" it and why.
  explicit PictureFolder(const std::filesystem::path& out);
  PictureFolder(const PictureFolder&) = delete;
  PictureFolder& operator=(const PictureFolder&) = delete;
  ~PictureFolder();

  /// Writes `bytes` as `below`/`name`, making the folders of `below` (plain names) that are missing. The file appears
  /// whole or not at all: written unnamed where the file system allows, else under a name of its own beside it, then
  /// put in its place, where it replaces only what held the name, a link or a file. Throws std::runtime_error naming
  /// the file, and a folder of `below` that is a link or not a folder, and leaves nothing of it behind.
  void write(const std::filesystem::path& below, const std::string& name, std::string_view bytes) const;

  /// Removes from `below`, if it is there, the files that a write of this user left under a name of their own when its
  /// process was killed: only files, named as such, and only those that no living write holds. Returns how many.
  int clearLeftovers(const std::filesystem::path& below) const;

  /// Removes `below`/`name` if it is a picture that a render wrote before this folder was opened: a PNG file of this
  /// user's, last written before then. A picture of this render's, or of another's that runs beside it, stays, and so
  /// does anything else that holds the name; no link is followed. Whether it was removed.
  bool removeStale(const std::filesystem::path& below, const std::string& name) const;
  /// Whether `below`/`name` is a PNG file of this user's written since this folder was opened.
  bool isFresh(const std::filesystem::path& below, const std::string& name) const;

  /// Whether a file of that name is one that a write makes beside a picture for its time.
  static bool isPartialName(std::string_view name);

 private:
  std::filesystem::path path_;
  int descriptor_ = -1;
  struct timespec opened_ = {};
};

}  // namespace cli
