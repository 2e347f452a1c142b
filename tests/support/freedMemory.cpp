#include "support/freedMemory.hpp"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define FABS_SANITIZED_TESTS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define FABS_SANITIZED_TESTS 1
#endif
#endif

#ifdef FABS_SANITIZED_TESTS

namespace support {

FreedMemoryTrap::FreedMemoryTrap(std::string_view /*what*/) {}
FreedMemoryTrap::~FreedMemoryTrap() = default;
bool FreedMemoryTrap::isArmed() { return false; }

}  // namespace support

#else

namespace support {
namespace {

/// Address space for the blocks allocated under a trap, which is never given out twice: the larger blocks lie in the
/// first part, on pages of their own, the smaller in the rest, one after another. Only what is in use takes memory,
/// and the smaller blocks: a freed block's pages are shut and given back.
constexpr std::size_t kReserved = std::size_t{64} << 30, kLargeBlocks = std::size_t{48} << 30;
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
  std::atomic<std::size_t> used{0}, usedSmall{kLargeBlocks};
  std::size_t page = 4096;

  bool holds(const void* address) const {
    const auto* at = static_cast<const char*>(address);
    return base && at >= base && at < base + kReserved;
  }
};

Region region;
thread_local int trapping = 0;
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

bool reserve() {
  static const bool isReserved = [] {
    void* base = mmap(nullptr, kReserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED) return false;
    region.page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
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

/// A new block of the region; null once it is used up.
void* trapped(std::size_t size) {
  static_assert(sizeof(Header) == 16 && kLead % 16 == 0);
  if (size <= kLargest) {
    const std::size_t length = sizeof(Header) + (size + 15) / 16 * 16;
    const std::size_t at = region.usedSmall.fetch_add(length);
    if (at + length > kReserved) return nullptr;
    auto* header = reinterpret_cast<Header*>(region.base + at);
    *header = {kSmall, size};
    return header + 1;
  }
  const std::size_t length = (kLead + size + region.page - 1) / region.page * region.page;
  const std::size_t at = region.used.fetch_add(length);
  if (at + length > kLargeBlocks) return nullptr;
  auto* header = reinterpret_cast<Header*>(region.base + at + kLead) - 1;
  *header = {kLarge, length};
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
}

void* allocate(std::size_t size) {
  if (trapping > 0 && region.base) {
    if (void* block = trapped(size)) return block;
  }
  return std::malloc(size == 0 ? 1 : size);
}

void deallocate(void* block) {
  if (!block) return;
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
