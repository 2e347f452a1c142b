#include "display/resources.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <mutex>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "display/bitmapFont.hpp"
#include "display/lineBreaks.hpp"
#include "display/log.hpp"

namespace display {

/// A thread that has made Resources or asked for art, told apart from the others by its id while it runs. Once it has
/// ended its id may be that of a later thread, so `ended` tells the two apart. Resources keep the one they belong to.
struct Resources::Thread {
  std::thread::id id = std::this_thread::get_id();
  std::atomic<bool> ended = false;
  /// Never another thread's in a run, for a glance at whether Resources are the calling thread's without the lock.
  std::uint64_t serial = nextSerial();

  static std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
  }
};

namespace {

[[noreturn]] void throwNoBackend() { throw std::runtime_error("there is no backend to read it"); }

}  // namespace

constinit std::atomic<std::uint64_t> resourcesInUse::changes{0};
constinit thread_local resourcesInUse::Generation resourcesInUse::generation;

/// The Resources alive, which thread each belongs to, and which each thread uses.
struct ResourcesOfThreads {
  using Thread = Resources::Thread;

  /// What a thread uses, as it last worked out while `changes` had the value `seen`. Trivially destroyed, so that it
  /// stays as it was for whatever asks for art as the thread ends.
  struct InUse {
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};
    std::uint64_t seen = kNever;
    Resources* resources = nullptr;
    int resourcesId = 0;
    std::uint64_t generation = 0;
    enum class Hold : unsigned char { held, leftByAnEndedThread, another } hold = Hold::another;
  };

  std::mutex lock;
  std::vector<Resources*> oldestFirst;  ///< those that belong to a thread, not the stand-ins
  /// Grows, under the lock, whenever the list or a thread that Resources belong to changes, or a thread ends.
  std::atomic<std::uint64_t>& changes = resourcesInUse::changes;
  std::atomic<int> lastId = 0;
  std::uint64_t lastGeneration = 0;
  /// Whether the thread that the stand-ins belong to is known for good: once the thread that ran static initialisation
  /// has worked out what it uses, or a thread has made Resources, or another thread has taken them as it first asked
  /// for art. The thread that settles them is the main thread.
  bool areStandInsSettled = false;
  /// The thread that ran static initialisation, while the stand-ins belong to another that settled them: it is the
  /// main thread again as that one ends, if it still runs.
  std::shared_ptr<const Thread> standInsGoBackTo;

  /// Never freed: threads may end, and Resources go, after the program's static objects are gone.
  static ResourcesOfThreads& all() {
    static ResourcesOfThreads& made = *new ResourcesOfThreads;
    return made;
  }

  /// Marks its thread's record ended as the thread ends: after whatever thread-locals it made since it first asked.
  struct Guard {
    Guard() = default;
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() {
      isGone() = true;
      ResourcesOfThreads& each = all();
      std::lock_guard held(each.lock);
      thread->ended.store(true, std::memory_order_release);
      Resources& none = standIns();
      if (none.thread_ == thread && each.standInsGoBackTo &&
          !each.standInsGoBackTo->ended.load(std::memory_order_acquire)) {
        none.thread_ = std::move(each.standInsGoBackTo);
        none.threadSerial_.store(none.thread_->serial, std::memory_order_relaxed);
      }
      each.changes.fetch_add(1, std::memory_order_relaxed);
    }
    std::shared_ptr<Thread> thread = std::make_shared<Thread>();
  };
  static bool& isGone() {
    thread_local bool gone = false;
    return gone;
  }

  /// The calling thread. One that asks as it ends, after its mark is made, is told apart from every other thread as
  /// one that has ended.
  static const std::shared_ptr<Thread>& thisThread() {
    if (isGone()) [[unlikely]] {
      static const auto& ending = *new std::shared_ptr<Thread>(endedThread());
      return ending;
    }
    thread_local Guard guard;
    return guard.thread;
  }
  static std::shared_ptr<Thread> endedThread() {
    auto thread = std::make_shared<Thread>();
    thread->id = {};
    thread->ended = true;
    return thread;
  }

  /// The thread that ran static initialisation, which the stand-ins belong to until it ends, unless another takes them
  /// first (see areStandInsSettled).
  static const std::shared_ptr<Thread>& mainThread() {
    static const std::shared_ptr<Thread> main = thisThread();
    return main;
  }

  static bool isOf(const Thread& thread, const Thread& asker) {
    return thread.id == asker.id && !thread.ended.load(std::memory_order_acquire) &&
           !asker.ended.load(std::memory_order_relaxed);
  }

  /// Never freed, as the list is not.
  static Resources& standIns() {
    static Resources& none = *new Resources(Resources::StandIns{});
    return none;
  }

  static InUse& inUse() {
    thread_local InUse kept;
    return kept;
  }

  /// What the calling thread uses, worked out anew if anything has changed since it last was.
  InUse& current() {
    InUse& kept = inUse();
    if (kept.seen != changes.load(std::memory_order_acquire)) [[unlikely]] {
      std::lock_guard held(lock);
      workOut(kept);
    }
    return kept;
  }

  /// The newest Resources that belong to the calling thread or to one that has ended; else the stand-ins, for the main
  /// thread, or for any thread while they may still go to the first that asks for art (which `take` gives them); else
  /// what the main thread uses: the newest of its own, or the stand-ins if it has none.
  void workOut(InUse& kept) {
    // Before anything of the thread's is stamped by the art it uses.
    epoch::beginRange();
    const Thread& asker = *thisThread();
    if (&asker == mainThread().get()) areStandInsSettled = true;
    Resources* found = nullptr;
    InUse::Hold hold = InUse::Hold::another;
    for (auto each = oldestFirst.rbegin(); each != oldestFirst.rend() && !found; ++each) {
      const Thread& owner = *(*each)->thread_;
      if (isOf(owner, asker)) {
        found = *each, hold = InUse::Hold::held;
      } else if (owner.ended.load(std::memory_order_acquire)) {
        found = *each, hold = InUse::Hold::leftByAnEndedThread;
      }
    }
    if (!found) {
      Resources& none = standIns();
      const Thread& owner = *none.thread_;
      if (isOf(owner, asker)) {
        found = &none, hold = InUse::Hold::held;
      } else if (owner.ended.load(std::memory_order_acquire)) {
        found = &none, hold = InUse::Hold::leftByAnEndedThread;
      } else if (areStandInsSettled) {
        auto mains = std::find_if(oldestFirst.rbegin(), oldestFirst.rend(),
                                  [&](const Resources* each) { return each->thread_ == none.thread_; });
        found = mains == oldestFirst.rend() ? &none : *mains;
      } else {
        found = &none;
      }
    }
    if (found != kept.resources || found->id_ != kept.resourcesId) {
      kept.resources = found;
      kept.resourcesId = found->id_;
      kept.generation = ++lastGeneration;
      epoch::happened(epoch::Event::artInUse);
    }
    kept.hold = hold;
    kept.seen = changes.load(std::memory_order_relaxed);
    resourcesInUse::generation = {kept.seen, kept.generation, hold == InUse::Hold::held ? found : nullptr};
  }

  /// Gives `resources` to the calling thread if the thread they belong to has ended, or if they are the stand-ins and
  /// no thread has settled them. Whether they now belong to it.
  bool take(Resources& resources) {
    std::lock_guard held(lock);
    return takeHeld(resources);
  }
  bool takeHeld(Resources& resources) {
    const std::shared_ptr<Thread>& asker = thisThread();
    if (isOf(*resources.thread_, *asker)) return true;
    bool isFree = &resources == &standIns() && !areStandInsSettled && !asker->ended.load(std::memory_order_relaxed);
    if (!isFree && !resources.thread_->ended.load(std::memory_order_acquire)) return false;
    if (&resources == &standIns()) {
      areStandInsSettled = true;
      giveStandInsHeld(asker);
    } else {
      resources.thread_ = asker;
      resources.threadSerial_.store(asker->serial, std::memory_order_relaxed);
    }
    changes.fetch_add(1, std::memory_order_relaxed);
    return true;
  }

  /// Makes the calling thread the main thread, as it makes Resources, unless the stand-ins are settled already.
  /// Called under the lock.
  void settleStandInsHeld() {
    if (areStandInsSettled) return;
    const std::shared_ptr<Thread>& maker = thisThread();
    if (maker->ended.load(std::memory_order_relaxed)) return;
    areStandInsSettled = true;
    giveStandInsHeld(maker);
  }

  /// The stand-ins go to `thread`, the main thread from now on; the thread that they leave, if it still runs, takes
  /// them back as `thread` ends. Called under the lock.
  void giveStandInsHeld(const std::shared_ptr<Thread>& thread) {
    Resources& none = standIns();
    if (none.thread_ == thread) return;
    if (!none.thread_->ended.load(std::memory_order_acquire)) standInsGoBackTo = none.thread_;
    none.thread_ = thread;
    none.threadSerial_.store(thread->serial, std::memory_order_relaxed);
  }

  /// As `take`, but only for the thread that the stand-ins belong to: the main thread of the program, as far as art
  /// goes.
  bool takeForTheMainThread(Resources& resources) {
    std::lock_guard held(lock);
    return isOf(*standIns().thread_, *thisThread()) && takeHeld(resources);
  }

  /// "thread 1402 (the main thread)": the main thread, as far as art goes, is the one that the stand-ins belong to;
  /// `isWhy` says why it is. Called under the lock.
  static std::string nameOf(const Thread& thread, bool isWhy = false) {
    std::ostringstream name;
    name.imbue(std::locale::classic());  // an id in digits that no locale groups
    if (thread.id == std::thread::id{}) {
      name << "a thread that is ending";
    } else {
      name << "thread " << thread.id;
    }
    if (&thread != standIns().thread_.get()) return name.str();
    name << " (the main thread";
    if (isWhy && &thread == mainThread().get()) name << ": it ran static initialisation and asked for art first";
    if (isWhy && &thread != mainThread().get()) {
      name << ": the first that made Resources or asked for art, as the thread that ran static initialisation had "
              "done neither";
    }
    name << ")";
    return name.str();
  }

  /// In a build with checks, unless `resources` now belong to the calling thread, stops the program, naming the game's
  /// call, the asker, both threads and what to do.
  void check(Resources& resources, [[maybe_unused]] const std::string& asker) {
    if (take(resources)) return;
#ifndef NDEBUG
    std::string askerThread, owner;
    bool isStandIns = &resources == &standIns();
    {
      std::lock_guard held(lock);
      askerThread = nameOf(*thisThread());
      owner = nameOf(*resources.thread_, isStandIns);
    }
    std::string call = GameCall::named() ? std::string(GameCall::named()) + ", which the game called, " : "";
    std::fprintf(stderr,
                 "fabs: %sasked for art or fonts (%s) on %s, but the %s belong to %s, which still runs. Make "
                 "Resources of this thread's own (sdl::Assets) before it measures or draws, or leave measuring, "
                 "updating and drawing to the thread that the %s belong to. Resources belong to the thread that made "
                 "them, and once it has ended to the next that asks for art; other threads may build trees and set "
                 "their options and texts.\n",
                 call.c_str(), asker.c_str(), askerThread.c_str(),
                 isStandIns ? "stand-ins in use while there are no Resources" : "Resources it asked of", owner.c_str(),
                 isStandIns ? "stand-ins" : "Resources");
    std::abort();
#endif
  }
};

namespace {

/// Known as the program starts, on its main thread.
[[maybe_unused]] const ResourcesOfThreads::Thread* const kMainThread = ResourcesOfThreads::mainThread().get();

}  // namespace

Resources& resourcesInUse::workOut([[maybe_unused]] CallSite asker) {
  ResourcesOfThreads& all = ResourcesOfThreads::all();
  ResourcesOfThreads::InUse& inUse = all.current();
  if (inUse.hold != ResourcesOfThreads::InUse::Hold::held) [[unlikely]] {
    std::string_view file = asker.file;
    if (std::size_t folder = file.rfind("/src/"); folder != file.npos) file.remove_prefix(folder + 5);
    all.check(*inUse.resources,
              "in " + std::string(asker.function) + "(), at " + std::string(file) + ":" + std::to_string(asker.line));
  }
  return *inUse.resources;
}

bool isResourcesThread() {
  ResourcesOfThreads& all = ResourcesOfThreads::all();
  ResourcesOfThreads::InUse& inUse = all.current();
  using Hold = ResourcesOfThreads::InUse::Hold;
  if (inUse.hold == Hold::held) return true;
  return inUse.hold == Hold::leftByAnEndedThread && all.takeForTheMainThread(*inUse.resources);
}

constinit thread_local const char* gameCalls::outermost = nullptr;

std::uint64_t resourcesInUse::workOutGeneration() { return ResourcesOfThreads::all().current().generation; }

const Picture& KnownPicture::lookUp(std::string_view path, Role role, CallSite asker) const {
  picture_ = &resources(asker).picture(path, role);
  foundAt_ = artNow();
  return *picture_;
}

const Font& KnownFont::lookUp(std::string_view path, CallSite asker) const {
  kept_ = &resources(asker).keptFont(path);
  foundAt_ = artNow();
  return *kept_->second.font;
}

bool hasOwnResources() {
  ResourcesOfThreads::InUse& inUse = ResourcesOfThreads::all().current();
  return inUse.resources != &ResourcesOfThreads::standIns() && inUse.hold != ResourcesOfThreads::InUse::Hold::another;
}

Resources::Resources()
    : id_(++ResourcesOfThreads::all().lastId),
      thread_(ResourcesOfThreads::thisThread()),
      threadSerial_(thread_->serial) {
  ResourcesOfThreads& all = ResourcesOfThreads::all();
  std::lock_guard held(all.lock);
  all.oldestFirst.push_back(this);
  all.settleStandInsHeld();
  all.changes.fetch_add(1, std::memory_order_relaxed);
}

// Made on first use, which may be while the list's lock is held.
Resources::Resources(StandIns)
    : id_(++ResourcesOfThreads::all().lastId),
      thread_(ResourcesOfThreads::mainThread()),
      threadSerial_(thread_->serial) {}

Resources::~Resources() {
  ResourcesOfThreads& all = ResourcesOfThreads::all();
  std::lock_guard held(all.lock);
  std::erase(all.oldestFirst, this);
  all.changes.fetch_add(1, std::memory_order_relaxed);
}

void Resources::checkThread(const char* asker) {
  if (threadSerial_.load(std::memory_order_relaxed) == ResourcesOfThreads::thisThread()->serial) [[likely]]
    return;
  ResourcesOfThreads::all().check(*this, asker);
}

const Picture& Resources::picture(std::string_view path, Role role) {
  checkThread("in display::Resources::picture()");
  ++lookups_;
  PicturesByPath& known = picturesOf(role);
  if (auto found = known.find(path); found != known.end()) return found->second;

  RecordAllocator<char> kept(&records_);
  Picture picture{.path = RecordString(path, kept), .role = role};
  if (!path.empty() && hasArt()) {
    try {
      picture.size = measureImage(path);
    } catch (const std::bad_alloc&) {
      throw;  // no fault of the file: nothing is kept of it, and the next ask reads it again
    } catch (const std::exception& reason) {
      warn(path, reason);
      picture.standIn = standInFor(path, role);
    }
  } else if (!path.empty()) {
    picture.standIn = standInFor(path, role);
  }
  if (picture.standIn) picture.size = picture.standIn->size;
  return known.emplace(RecordString(path, kept), std::move(picture)).first->second;
}

Resources::PicturesByPath& Resources::picturesOf(Role role) {
  if (auto found = pictures_.find(role); found != pictures_.end()) return found->second;
  return pictures_.try_emplace(role, 0, PathHash(), std::equal_to<>(), PicturesByPath::allocator_type(&records_))
      .first->second;
}

Bitmap Resources::pixelsOf(const Picture& picture, int largestSide) {
  checkThread("in display::Resources::pixelsOf()");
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
  } catch (const std::bad_alloc&) {
    throw;  // the picture stays as it is, to be decoded at a later frame
  } catch (const std::exception& reason) {
    warn(picture.path, reason);
    // Only pictures of this Resources have a path, and it holds them.
    PicturesByPath& known = picturesOf(picture.role);
    if (auto found = known.find(picture.path); found != known.end()) {
      Picture& failed = found->second;
      failed.standIn = standInFor(failed.path, failed.role);
      failed.standIn->size = failed.size;
    }
    epoch::happened(epoch::Event::artRevised);
    return {};
  }
}

const Resources::KeptFont& Resources::keptFont(std::string_view path) {
  checkThread("in display::Resources::keptFont()");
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
  if (path.empty()) return nullptr;
  if (!hasArt()) {
    if (namesFontsWithoutArt()) {  // once, as each path is opened once
      log("note: " + std::string(path) + ": no art folder was given, so the stand-in font sets its texts");
    }
    return nullptr;
  }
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
  } catch (const std::bad_alloc&) {
    throw;  // nothing is kept of the font, and the next ask opens it again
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
