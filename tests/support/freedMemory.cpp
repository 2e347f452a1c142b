#include "support/freedMemory.hpp"

#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

#include "display/elementMemory.hpp"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define FABS_SANITIZED_TESTS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define FABS_SANITIZED_TESTS 1
#endif
#endif

namespace {

/// The suite frees every element with `delete`, where the trap and a sanitizer see it, and not into the blocks that a
/// thread keeps for its next elements; the tests of those keep them while they run.
const bool elementsGoToDelete = (display::keepFreedElements(false), true);

}  // namespace

#ifdef FABS_SANITIZED_TESTS

namespace support {

FreedMemoryTrap::FreedMemoryTrap(std::string_view /*what*/) {}
FreedMemoryTrap::~FreedMemoryTrap() = default;
bool FreedMemoryTrap::isArmed() { return false; }
const char* FreedMemoryTrap::unchecked() { return nullptr; }
std::optional<std::size_t> allocationsOnThisThread() { return std::nullopt; }
std::optional<std::ptrdiff_t> blocksKeptOnThisThread() { return std::nullopt; }

}  // namespace support

#else

namespace support {
namespace {

/// Address space for the blocks allocated under a trap: the larger blocks lie in the first part, on pages of their
/// own, the smaller in the last eighth, one after another, and once that is full on pages of their own too. Only what
/// is in use takes memory, and the smaller blocks: a freed block's pages are shut and given back. A freed block's
/// pages are given out again only once every page of the part has been given out, and then in turn, the longest shut
/// first, so that a suite of any length fits. Under a limit of address space (`ulimit -v`), which counts what is
/// reserved as if it were used, an eighth of the limit at most, so that the rest of the process keeps room; and if that
/// much can't be had, half as much again, down to the least worth having.
constexpr std::size_t kMostReserved = std::size_t{64} << 30, kLeastReserved = std::size_t{64} << 20;
/// Blocks of more than this lie on pages of their own. Every element, stage and window is larger. Shutting a page
/// costs a system call and a flush of every thread's page tables, too much for each of the strings and handlers too.
constexpr std::size_t kLargest = 64;
/// Before each larger block: room for its header, and the alignment that `new` promises.
constexpr std::size_t kLead = 64;
constexpr std::uint64_t kLarge = 0xF4EEDB10C0FFEE11, kSmall = 0xF4EEDB10C0FFEE22, kFreed = 0xF4EEDB10C0FFEE33;
/// What a freed smaller block is filled with: as a pointer it lies outside every address a program may use, so that
/// following one faults.
constexpr unsigned char kPoison = 0xDF;

struct Header {
  std::uint64_t magic;
  std::size_t length;  ///< of a larger block's pages; a smaller block's size
};

struct Region {
  char* base = nullptr;
  std::size_t size = 0, largeBlocks = 0;  // bytes, of all and of the larger blocks' part
  std::atomic<std::size_t> usedSmall{0};
  std::size_t page = 4096;
  // The larger blocks' part, page by page.
  std::mutex lock;
  std::size_t pages = 0, next = 0;  // where the next larger block is sought
  bool hasWrapped = false;          // whether every page has been given out once
  unsigned char* isShut = nullptr;  // for each page: whether it is free to give out again

  bool holds(const void* address) const {
    const auto* at = static_cast<const char*>(address);
    return base && at >= base && at < base + size;
  }
};

Region region;
thread_local int trapping = 0;
/// Why freed memory may have gone unseen, once it may have; null before.
std::atomic<const char*> unseen{nullptr};
char unseenReason[256];
/// What a fault names: the case of the newest trap.
char caseName[512];
struct sigaction before;

void say(const char* text, std::size_t length) {
  while (length > 0) {
    ssize_t written = write(STDERR_FILENO, text, length);
    if (written <= 0) return;
    text += written;
    length -= static_cast<std::size_t>(written);
  }
}

void say(const char* text) {
  std::size_t length = 0;
  while (text[length]) ++length;
  say(text, length);
}

void onFault(int signal, siginfo_t* info, void* context) {
  if (region.holds(info->si_addr)) {
    char hex[2 + 16 + 1] = "0x";
    auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (int digit = 0; digit < 16; ++digit) hex[2 + digit] = "0123456789abcdef"[(address >> (60 - 4 * digit)) & 15];
    say("\nfreed memory was touched, at ");
    say(hex, sizeof hex - 1);
    say(", in: ");
    say(caseName);
    say("\n");
    // Back to the default action: the access, made again as the handler returns, ends the process.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigaction(signal, &plain, nullptr);
    return;
  }
  if ((before.sa_flags & SA_SIGINFO) && before.sa_sigaction) return before.sa_sigaction(signal, info, context);
  if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) return before.sa_handler(signal);
  sigaction(signal, &before, nullptr);
}

/// The limit of this process's address space, in bytes; 0 if there is none.
std::size_t addressSpaceLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  return static_cast<std::size_t>(limit.rlim_cur);
}

/// Says why freed memory may go unseen from now on, the first time only: what happened, with a size that it ends on,
/// and the limit if there is one.
void sayUnseen(const char* what, std::size_t size) {
  static std::atomic_flag isSaid = ATOMIC_FLAG_INIT;
  if (isSaid.test_and_set()) return;
  const std::size_t limit = addressSpaceLimit();
  int length = std::snprintf(unseenReason, sizeof unseenReason, "%s %zu MiB", what, size >> 20);
  if (limit > 0 && length > 0 && static_cast<std::size_t>(length) < sizeof unseenReason) {
    std::snprintf(unseenReason + length, sizeof unseenReason - static_cast<std::size_t>(length),
                  ", under a limit of address space of %zu MiB (ulimit -v)", limit >> 20);
  }
  unseen = unseenReason;
}

bool reserve() {
  static const bool isReserved = [] {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), limit = addressSpaceLimit();
    std::size_t size = limit > 0 ? std::clamp(limit / 8 / page * page, kLeastReserved, kMostReserved) : kMostReserved;
    void* base = MAP_FAILED;
    for (; size >= kLeastReserved; size = size / 2 / page * page) {
      base = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
      if (base != MAP_FAILED) break;
    }
    if (base == MAP_FAILED) {
      sayUnseen("the trap could reserve no address space for freed blocks, not even", kLeastReserved);
      return false;
    }
    region.page = page;
    region.size = size;
    region.largeBlocks = size - size / 8 / page * page;
    region.usedSmall = region.largeBlocks;
    region.pages = region.largeBlocks / page;
    // A byte for each page, which the kernel gives as it is first written.
    void* marks =
        mmap(nullptr, region.pages, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (marks == MAP_FAILED) {
      munmap(base, size);
      sayUnseen("the trap could not keep the marks of its pages for freed blocks, of", region.pages);
      return false;
    }
    region.isShut = static_cast<unsigned char*>(marks);
    struct sigaction watch {};
    watch.sa_sigaction = onFault;
    watch.sa_flags = SA_SIGINFO;
    sigemptyset(&watch.sa_mask);
    sigaction(SIGSEGV, &watch, &before);
    region.base = static_cast<char*>(base);
    return true;
  }();
  return isReserved;
}

/// The first page of a run of `count` for a larger block, open; or `region.pages` if there is none.
std::size_t pagesFor(std::size_t count) {
  const std::lock_guard hold(region.lock);
  if (!region.hasWrapped) {
    if (region.next + count <= region.pages) return std::exchange(region.next, region.next + count);
    std::fill(region.isShut + region.next, region.isShut + region.pages, 1);  // never given out, and open
    region.hasWrapped = true;
    region.next = 0;
  }
  // Round once from where the last was found, for a run of pages freed.
  for (std::size_t looked = 0; looked < region.pages + count;) {
    if (region.next + count > region.pages) {
      looked += region.pages - region.next;
      region.next = 0;
      continue;
    }
    std::size_t run = 0;
    while (run < count && region.isShut[region.next + run]) ++run;
    if (run == count) {
      const std::size_t first = std::exchange(region.next, region.next + count);
      if (mprotect(region.base + first * region.page, count * region.page, PROT_READ | PROT_WRITE) != 0) break;
      std::fill_n(region.isShut + first, count, 0);
      return first;
    }
    looked += run + 1;
    region.next += run + 1;
  }
  return region.pages;
}

/// A new block of the region; null once it is used up.
void* trapped(std::size_t size) {
  static_assert(sizeof(Header) == 16 && kLead % 16 == 0);
  if (size <= kLargest) {
    const std::size_t length = sizeof(Header) + (size + 15) / 16 * 16;
    const std::size_t at = region.usedSmall.fetch_add(length);
    if (at + length <= region.size) {
      auto* header = reinterpret_cast<Header*>(region.base + at);
      *header = {kSmall, size};
      return header + 1;
    }
  }
  const std::size_t count = (kLead + size + region.page - 1) / region.page;
  const std::size_t first = pagesFor(count);
  if (first == region.pages) return nullptr;
  auto* header = reinterpret_cast<Header*>(region.base + first * region.page + kLead) - 1;
  *header = {kLarge, count * region.page};
  return header + 1;
}

void release(void* block) {
  // A larger block freed twice faults here, as its header is shut; a smaller one is marked.
  Header& header = *(static_cast<Header*>(block) - 1);
  if (header.magic == kSmall) {
    header.magic = kFreed;
    std::fill_n(static_cast<unsigned char*>(block), header.length, kPoison);
    return;
  }
  if (header.magic != kLarge) {
    say(header.magic == kFreed ? "\na block was freed twice, in: " : "\na block that no trap gave out was freed, in: ");
    say(caseName);
    say("\n");
    std::abort();
  }
  char* pages = static_cast<char*>(block) - kLead;
  const std::size_t length = header.length;
  // Should the system have no room for one more shut run, the block is left as it is.
  if (mprotect(pages, length, PROT_NONE) == 0) madvise(pages, length, MADV_DONTNEED);
  const std::lock_guard hold(region.lock);
  std::fill_n(region.isShut + (pages - region.base) / region.page, length / region.page, 1);
}

/// The blocks that this thread has allocated with `new`, and freed with `delete`.
thread_local std::size_t allocations = 0, frees = 0;

void* allocate(std::size_t size) {
  ++allocations;
  if (trapping > 0 && region.base) {
    if (void* block = trapped(size)) return block;
    sayUnseen("the address space that the trap reserved for freed blocks is all in use, all of its", region.size);
  }
  return std::malloc(size == 0 ? 1 : size);
}

void deallocate(void* block) {
  if (!block) return;
  ++frees;
  if (region.holds(block)) return release(block);
  std::free(block);
}

}  // namespace

FreedMemoryTrap::FreedMemoryTrap(std::string_view what) {
  if (!reserve()) return;
  const std::size_t length = std::min(what.size(), sizeof caseName - 1);
  std::copy_n(what.data(), length, caseName);
  caseName[length] = '\0';
  ++trapping;
}

FreedMemoryTrap::~FreedMemoryTrap() {
  if (region.base) --trapping;
}

bool FreedMemoryTrap::isArmed() { return reserve(); }

const char* FreedMemoryTrap::unchecked() {
  reserve();
  return unseen;
}

std::optional<std::size_t> allocationsOnThisThread() { return allocations; }
std::optional<std::ptrdiff_t> blocksKeptOnThisThread() {
  return static_cast<std::ptrdiff_t>(allocations) - static_cast<std::ptrdiff_t>(frees);
}

}  // namespace support

// The test binary's `new` and `delete`, which the trap needs to see. Outside a trap they are malloc and free. The
// forms with an alignment above the ordinary are left to the library, which keeps them apart from these.
void* operator new(std::size_t size) {
  if (void* block = support::allocate(size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* block = support::allocate(size)) return block;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return support::allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return support::allocate(size); }
void operator delete(void* block) noexcept { support::deallocate(block); }
void operator delete[](void* block) noexcept { support::deallocate(block); }
void operator delete(void* block, std::size_t) noexcept { support::deallocate(block); }
void operator delete[](void* block, std::size_t) noexcept { support::deallocate(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { support::deallocate(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { support::deallocate(block); }

#endif
