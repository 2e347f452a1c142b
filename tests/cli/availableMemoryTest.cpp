// The memory that a render's workers may take, read from fake trees of /proc and of control groups, the v1 way (a
// hierarchy for the memory controller) and the unified way, as containers and services set their limits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "cli/draw/render.hpp"

namespace {

namespace fs = std::filesystem;

// A double, so 8192 * kMiB, which is 2^33 and too large for a 32-bit int, doesn't overflow. Whole
// numbers of this size are exact in a double.
constexpr double kMiB = 1 << 20;

/// A tree that stands for "/": each file, by its path below the root, with its text.
struct FakeRoot {
  // Each instance in a process uses the same directory, so what an earlier one left is removed
  // first, and two must not be alive at once.
  explicit FakeRoot(const std::map<std::string, std::string>& files) {
    fs::remove_all(path);
    for (const auto& [name, text] : files) {
      // An ofstream makes no directories, so those of a nested name such as "proc/self/cgroup"
      // have to be there before it opens the file.
      fs::create_directories((path / name).parent_path());
      // The stream is a temporary: it is flushed and closed at the end of this statement, before
      // anything reads the tree.
      std::ofstream(path / name) << text;
    }
  }
  // A copy would hold the same path, and the first of the two to be destroyed would delete the
  // tree under the other.
  FakeRoot(const FakeRoot&) = delete;
  FakeRoot& operator=(const FakeRoot&) = delete;
  ~FakeRoot() { fs::remove_all(path); }

  // The process id keeps test processes that run side by side out of each other's trees.
  fs::path path = testing::TempDir() + "fabs-memory-" + std::to_string(getpid());
};

// Goes through long long because to_string of a double would add decimals: mib(300) gives
// "314572800" and a newline, as the kernel ends such files.
std::string mib(int count) { return std::to_string(static_cast<long long>(count * kMiB)) + "\n"; }

TEST(AvailableMemory, TheLeastThatTheProcesssOwnGroupsAndThoseAboveItLeave) {
  // MemTotal is larger and comes first, so reading the wrong line would change the first case's
  // result.
  const std::string meminfo = "MemTotal: 16000000 kB\nMemAvailable: 8388608 kB\n";  // 8 GiB
  const std::string v1 = "sys/fs/cgroup/memory/", v2 = "sys/fs/cgroup/";
  // 2^63 - 4096, what a v1 group shows when no limit is set: a number, where v2 writes "max".
  const std::string unlimited = "9223372036854771712\n";
  const struct {
    const char* what;
    std::map<std::string, std::string> files;
    // In bytes: the least of MemAvailable and, for each group with a limit, that limit less its
    // usage. With 250 - 150 MiB in the group above and 300 - 100 in the group itself, 100 MiB is
    // expected.
    double expected;
  } cases[] = {
      {"no group says", {{"proc/meminfo", meminfo}, {"proc/self/cgroup", "0::/\n"}}, 8192 * kMiB},
      {"v1, the group's own limit",
       {{"proc/meminfo", meminfo},
        {"proc/self/cgroup", "5:cpu,cpuacct:/a/b\n4:memory:/a/b\n0::/\n"},
        {v1 + "memory.limit_in_bytes", unlimited},
        {v1 + "a/memory.limit_in_bytes", unlimited},
        {v1 + "a/b/memory.limit_in_bytes", mib(300)},
        {v1 + "a/b/memory.usage_in_bytes", mib(100)}},
       200 * kMiB},
      {"v1, a limit above the group, as its hierarchy shows it",
       {{"proc/meminfo", meminfo},
        {"proc/self/cgroup", "4:memory:/a/b\n"},
        {v1 + "a/b/memory.limit_in_bytes", unlimited},
        {v1 + "a/b/memory.usage_in_bytes", mib(100)},
        {v1 + "a/b/memory.stat", "cache 0\nhierarchical_memory_limit " + mib(300)}},
       200 * kMiB},
      {"v1, a group above with less left than the group's own",
       {{"proc/meminfo", meminfo},
        {"proc/self/cgroup", "3:memory,blkio:/a/b\n"},
        {v1 + "a/memory.limit_in_bytes", mib(250)},
        {v1 + "a/memory.usage_in_bytes", mib(150)},
        {v1 + "a/b/memory.limit_in_bytes", mib(300)},
        {v1 + "a/b/memory.usage_in_bytes", mib(100)}},
       100 * kMiB},
      {"v2, the group's own limit",
       {{"proc/meminfo", meminfo},
        {"proc/self/cgroup", "0::/x/y\n"},
        {v2 + "x/y/memory.max", mib(200)},
        {v2 + "x/y/memory.current", mib(50)}},
       150 * kMiB},
      {"v2, a limit up the tree",
       {{"proc/meminfo", meminfo},
        {"proc/self/cgroup", "0::/x/y\n"},
        {v2 + "memory.max", "max\n"},
        {v2 + "x/memory.max", mib(400)},
        {v2 + "x/memory.current", mib(100)},
        {v2 + "x/y/memory.max", "max\n"},
        {v2 + "x/y/memory.current", mib(50)}},
       300 * kMiB},
      {"v2 in a container whose mount shows its own group at the top",
       {{"proc/meminfo", meminfo},
        {"proc/self/cgroup", "0::/docker/abc\n"},
        {v2 + "memory.max", mib(500)},
        {v2 + "memory.current", mib(100)}},
       400 * kMiB},
      {"v2 beside v1 hierarchies, mounted at unified",
       {{"proc/meminfo", meminfo},
        {"proc/self/cgroup", "4:memory:/\n0::/x\n"},
        {v2 + "unified/x/memory.max", mib(600)},
        {v2 + "unified/x/memory.current", mib(100)}},
       500 * kMiB},
      {"a limit above what the system has left",
       {{"proc/meminfo", "MemAvailable: 102400 kB\n"},
        {"proc/self/cgroup", "4:memory:/a\n"},
        {v1 + "a/memory.limit_in_bytes", mib(300)},
        {v1 + "a/memory.usage_in_bytes", mib(0)}},
       100 * kMiB},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    // Destroyed at the end of each pass, so no file of one case is left for the next.
    FakeRoot root(row.files);
    EXPECT_EQ(cli::availableMemory(root.path), row.expected);
  }
  // Under a limit of 300 MiB set the v1 way, a render starts one worker.
  FakeRoot limited({{"proc/meminfo", meminfo},
                    {"proc/self/cgroup", "4:memory:/a\n"},
                    {v1 + "a/memory.limit_in_bytes", mib(300)},
                    {v1 + "a/memory.usage_in_bytes", mib(20)}});
  // 300 - 20 leaves 280 MiB, far below the 8 GiB of meminfo, so the group's limit decides the
  // count.
  EXPECT_EQ(cli::workersThatFit(cli::availableMemory(limited.path), 750 * 1334, false), 1U);
}

}  // namespace
