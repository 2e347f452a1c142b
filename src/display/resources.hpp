#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "display/artStamps.hpp"
#include "display/font.hpp"
#include "display/picture.hpp"

namespace display {

/// Where a function is called from, as a default argument gives it.
struct CallSite {
  constexpr CallSite(const char* inFunction = __builtin_FUNCTION(), const char* inFile = __builtin_FILE(),
                     int atLine = __builtin_LINE())
      : function(inFunction), file(inFile), line(atLine) {}
  const char* function;
  const char* file;
  int line;
};

/// The pictures and fonts behind the paths in a tree, each opened when it is first needed: of a picture only the
/// header is read then, and the pixels once it is drawn. A file that is missing or corrupt gives one warning and a
/// stand-in. Where memory runs out as one is read, that is no fault of the file: the call throws std::bad_alloc and
/// keeps nothing of it, and the next ask, as at a later frame, reads it again.
///
/// A backend derives from this to reach the files. Each thread uses the newest Resources alive that belong to it or
/// that a thread which has ended left; while there are none of those, the main thread uses stand-ins: every picture is
/// one, and text has a fixed pitch and no shapes (the SDL backend then makes its own Resources, without art, so that
/// text shows).
///
/// Resources belong to one thread at a time: the thread that made them, until it ends; then the next thread that asks
/// for art or fonts takes them, with no call, and uses them if they are the newest it may use. So a loader thread may
/// make Resources and read art through them (reading a screen's art ahead, as the README shows), end, and leave them to
/// the main thread. Another thread may make Resources of its own beside the main thread's at any time: each uses its
/// own. The stand-ins belong to the main thread: the one that ran the program's static initialisation, unless another
/// thread makes Resources or asks for art before that one has done either; then that first thread is the main thread
/// until it ends, and then the one that ran static initialisation is again, if it still runs. So where a phone's app
/// loads the game on one thread and runs it on another, the game's thread is the main thread.
///
/// Whatever asks for art or fonts runs on the thread that the Resources it uses belong to (isResourcesThread): a
/// picture, a font, a natural size, a text's layout, a frame, a touch. Other threads may build trees that are on no
/// stage, set their options and texts and take them apart, but not measure or draw them. Where the package was built
/// with checks (its own sources compiled without NDEBUG, whatever the game's are) an element, a stage or a backend that
/// asks for art or fonts on another thread while the thread they belong to still runs aborts the program, naming the
/// game's call (see GameCall), what asked, both threads and what to do; without them, it uses what the main thread
/// uses. Threads are told apart by their ids, and a thread that has ended by a mark that it leaves as it ends, since a
/// later thread may have its id.
class Resources {
 public:
  Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;
  virtual ~Resources();

  /// An empty path gives a picture of no size that draws nothing.
  const Picture& picture(std::string_view path, Role role = Role::image);
  /// Reads and decodes a picture's pixels, as it is first drawn. If that fails, or the picture is larger than
  /// `largestSide` by its header or as decoded, it gives a warning and an empty bitmap, and the picture turns into a
  /// stand-in of the same size, an event of the calling thread's epoch (epoch::Event::artRevised); where memory ran
  /// out, it throws std::bad_alloc and the picture stays as it was. The bitmap may differ in size from the header read
  /// before, if the file has changed.
  Bitmap pixelsOf(const Picture& picture, int largestSide = std::numeric_limits<int>::max());
  /// A bitmap font if the path ends in ".fnt", else a typeface.
  const Font& font(std::string_view path) { return *keptFont(path).second.font; }
  /// What a font's path gives, and the font file it opened, if any.
  struct FontFile {
    std::unique_ptr<Font> opened;  ///< null for a stand-in
    const Font* font;
  };
  using KeptFont = std::pair<const std::string, FontFile>;
  /// As `font`, with the path as these Resources keep it; both stay while they do.
  const KeptFont& keptFont(std::string_view path);
  bool isStandIn(const Font& font) { return &font == &systemTypeface(); }
  /// Differs between any two Resources of a run, for caches of what was measured.
  int id() const { return id_; }
  /// How many times a picture or a font has been looked up by its path: a still frame looks up none.
  std::uint64_t lookups() const { return lookups_; }

  /// Whether there is art to look for at all. If not, a picture's absence is not worth a warning: its stand-in shows
  /// it.
  virtual bool hasArt() const { return false; }
  /// Sets `mayBreak[i]` to whether a line may end after `text[i]`.
  virtual void findLineBreaks(std::u32string_view text, std::span<char> mayBreak) const;

 protected:
  // Each throws a std::exception that gives the reason.
  virtual std::string readFile(std::string_view path);
  /// A picture's size in pixels, from its file's header alone.
  virtual Vec measureImage(std::string_view path);
  virtual Bitmap decodeImage(std::string_view path);
  /// `bytes` are the contents of the font file at `path`.
  virtual std::unique_ptr<Typeface> decodeTypeface(std::string_view path, std::string bytes);

  virtual const Typeface& systemTypeface();
  /// Whether a font is named in the log where there is no art to find it in: its texts take the stand-in font's
  /// widths, which shows nothing of why, as a picture's stand-in does. The stand-ins name none.
  virtual bool namesFontsWithoutArt() const { return false; }

 private:
  struct PathHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  template <class T>
  using ByPath = std::unordered_map<std::string, T, PathHash, std::equal_to<>>;
  /// A role's pictures by path, kept in the records_ while the Resources live.
  using PicturesByPath = std::unordered_map<RecordString, Picture, PathHash, std::equal_to<>,
                                            RecordAllocator<std::pair<const RecordString, Picture>>>;

  friend struct ResourcesOfThreads;
  struct Thread;
  struct StandIns {};

  explicit Resources(StandIns);
  /// In a build with checks, stops a program that asks for art of these on a thread they don't belong to.
  void checkThread(const char* asker);

  std::unique_ptr<Font> openFont(std::string_view path);
  void warn(std::string_view path, const std::exception& reason);

  int id_;
  /// The thread they belong to, changed only under the lock of the list of Resources alive.
  std::shared_ptr<const Thread> thread_;
  /// Its serial number, for a glance without the lock at whether the calling thread is that one.
  std::atomic<std::uint64_t> threadSerial_;
  std::uint64_t lookups_ = 0;
  /// What is known of each picture's path stays, and in blocks of its own: among the pixels and textures that come and
  /// go, each record and name would be carved from a hole that one of them left, and keep the next picture out of it,
  /// so that a run of distinct art would hold more memory free with every picture.
  RecordBlocks records_;
  std::map<Role, PicturesByPath> pictures_;
  /// The pictures of a role, a table made as it is first asked for.
  PicturesByPath& picturesOf(Role role);
  ByPath<FontFile> fonts_;
  std::unordered_set<std::string> warnedOf_;
};

namespace gameCalls {
/// The outermost call alive on the thread (GameCall).
extern constinit thread_local const char* outermost;
}  // namespace gameCalls

/// Marks, while it lives, a call that the game makes into the layer (a frame, a touch, placing a tree, a picture), so
/// that a thread stopped for asking for art where it may not is told which of the game's calls asked. The outermost
/// alive on a thread is the one named.
class GameCall {
 public:
  /// `name` lives as long as the program: "display::Stage::frame".
  explicit GameCall(const char* name) : isOutermost_(named() == nullptr) {
    if (isOutermost_) named() = name;
  }
  GameCall(const GameCall&) = delete;
  GameCall& operator=(const GameCall&) = delete;
  ~GameCall() {
    if (isOutermost_) named() = nullptr;
  }
  /// The outermost call alive on the calling thread, or null.
  static const char*& named() { return gameCalls::outermost; }

 private:
  bool isOutermost_;
};

/// Whether the calling thread holds the Resources that it uses, and so may ask for art and fonts. Any thread may ask.
/// The main thread takes Resources of a thread that has ended here, as it does when it asks for art; another thread
/// takes them, and the stand-ins that no thread has taken, only by asking for art, so that one which sets texts on
/// trees leaves them to the main thread.
bool isResourcesThread();
/// A failure to read art whose cause has been told already, in a line of its own: the file gets no warning of its own.
struct ToldFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Whether the program has made Resources of its own, and they are the ones in use on the calling thread: its own, or
/// those that a thread which has ended left it. Not those of another thread that still runs.
bool hasOwnResources();

namespace resourcesInUse {

/// Grows, under the lock of the list of Resources alive, whenever that list or a thread that Resources belong to
/// changes, or a thread ends: what each thread uses is then worked out anew.
extern constinit std::atomic<std::uint64_t> changes;
/// The generation of the Resources in use on a thread, as it was worked out while `changes` had the value `seen`.
struct Generation {
  std::uint64_t seen = ~std::uint64_t{0};
  std::uint64_t generation = 0;
  /// Those Resources, where they belong to the thread; null where it has to ask each time whether it may use them.
  Resources* held = nullptr;
};
extern constinit thread_local Generation generation;
/// Works out what the calling thread uses, and gives its generation.
std::uint64_t workOutGeneration();
/// Works out what the calling thread uses, and gives it as `resources` does.
Resources& workOut(CallSite asker);

}  // namespace resourcesInUse

/// The Resources in use on the calling thread: the newest alive that belong to it, or else that it takes from a thread
/// that has ended; else the stand-ins on the main thread. A thread that has none of those gets what the main thread
/// uses (the newest of its own, or the stand-ins), and in a build with checks is stopped, `asker` named. Inline, as a
/// frame asks it several times: where nothing has changed since the thread last worked it out, and it holds them, a
/// load of what it found and of the count of changes.
inline Resources& resources(CallSite asker = {}) {
  const resourcesInUse::Generation& known = resourcesInUse::generation;
  if (known.held && known.seen == resourcesInUse::changes.load(std::memory_order_acquire)) [[likely]] {
    return *known.held;
  }
  return resourcesInUse::workOut(asker);
}

/// Grows whenever the Resources in use on the calling thread change: when one is made or goes, or the thread takes
/// those of another, each an event of its epoch (epoch::Event::artInUse). What a path resolved to before then may be
/// another thing now, or gone. Two threads never have the same number. Inline, as every picture and font that a frame
/// folds asks it, through `isArtAsAt`, to work out first what the thread uses: a load of the thread's own number and of
/// the count of changes.
inline std::uint64_t resourcesGeneration() {
  const resourcesInUse::Generation& known = resourcesInUse::generation;
  if (known.seen == resourcesInUse::changes.load(std::memory_order_acquire)) [[likely]] {
    return known.generation;
  }
  return resourcesInUse::workOutGeneration();
}

/// The epoch, with the art in use known to it: the stamp of a cache that holds while the art is as it was. Where
/// Resources were made or went since the thread last worked out what it uses, it does so first, so that a change of
/// the art in use is an event before the stamp, not after it.
inline epoch::Stamp artNow() {
  resourcesGeneration();
  return epoch::now();
}
/// Whether the art in use is as it was at `at`, a stamp of `artNow` on this thread, by `events`: the same Resources,
/// and by default no picture turned into a stand-in since. A stamp of another thread, as a tree that a worker measured
/// on its own art carries, never is. Inline, as a frame asks it several times: a load of what the thread found, of the
/// count of changes and of the clock.
[[gnu::always_inline]] inline bool isArtAsAt(epoch::Stamp at, epoch::Events events = epoch::dependsOn::kArtDrawn) {
  resourcesGeneration();
  return epoch::holdsHere(at, events);
}

/// Whether two texts are the same. Inline, a word at a time, as a frame compares each picture's and font's path with
/// the one that it was found by: the most are some tens of bytes, and alike but for their last.
[[gnu::always_inline]] inline bool isSameText(std::string_view one, std::string_view other) {
  const std::size_t size = one.size();
  if (size != other.size()) return false;
  const char *from = one.data(), *to = other.data();
  auto word = [](const char* at) {
    std::uint64_t read = 0;
    std::memcpy(&read, at, sizeof read);
    return read;
  };
  auto half = [](const char* at) {
    std::uint32_t read = 0;
    std::memcpy(&read, at, sizeof read);
    return read;
  };
  if (size >= 8) {
    // The last word may overlap the one before: every byte is compared, some twice.
    std::uint64_t differs = word(from + size - 8) ^ word(to + size - 8);
    for (std::size_t at = 0; at + 8 < size; at += 8) differs |= word(from + at) ^ word(to + at);
    return differs == 0;
  }
  if (size >= 4) return ((half(from) ^ half(to)) | (half(from + size - 4) ^ half(to + size - 4))) == 0;
  for (std::size_t at = 0; at < size; ++at) {
    if (from[at] != to[at]) return false;
  }
  return true;
}

/// The picture that an element's path resolves to, kept while the path, the role and the Resources in use stay the
/// same, so that a still frame looks nothing up by path. It is looked up, and kept, where it is first asked for after
/// any of them changed: as a frame folds what its owner draws from, or as the owner is measured. Only the thread whose
/// Resources are in use asks, as only it measures and draws; what it found holds on that thread alone, so a tree that
/// comes from another thread looks its paths up anew.
class KnownPicture {
 public:
  /// The picture that the path resolves to in that role now.
  const Picture& of(std::string_view path, Role role = Role::image) const {
    if (isFor(path, role)) [[likely]] {
      return *picture_;
    }
    return lookUp(path, role, CallSite());
  }
  /// Keeps what the path resolves to now, as `of` does.
  void refresh(std::string_view path, Role role = Role::image) {
    if (!isFor(path, role)) lookUp(path, role, CallSite());
  }

 private:
  bool isFor(std::string_view path, Role role) const {
    return isArtAsAt(foundAt_, epoch::dependsOn::kArtFound) && picture_->role == role &&
           isSameText(picture_->path, path);
  }
  /// Looks the picture up and keeps it; `asker` is named where the Resources may not be asked.
  const Picture& lookUp(std::string_view path, Role role, CallSite asker) const;

  mutable const Picture* picture_ = nullptr;
  /// When it was found, by `artNow`; 0, of no thread, before.
  mutable epoch::Stamp foundAt_ = 0;
};

/// The font behind an element's path, kept as KnownPicture keeps a picture. The path it was found by is the one that
/// the Resources keep, so a text holds no copy of it.
class KnownFont {
 public:
  /// The font that the path gives now.
  const Font& of(std::string_view path) const {
    if (isFor(path)) [[likely]] {
      return *kept_->second.font;
    }
    return lookUp(path, CallSite());
  }
  /// Keeps the font that the path gives now, as `of` does.
  void refresh(std::string_view path) {
    if (!isFor(path)) lookUp(path, CallSite());
  }

 private:
  bool isFor(std::string_view path) const {
    return isArtAsAt(foundAt_, epoch::dependsOn::kArtFound) && isSameText(kept_->first, path);
  }
  const Font& lookUp(std::string_view path, CallSite asker) const;

  mutable const Resources::KeptFont* kept_ = nullptr;
  mutable epoch::Stamp foundAt_ = 0;
};

}  // namespace display
