// Spreads jobs over the cores. A GPU context belongs to one thread, and SDL to one a process, so workers are processes.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace cli {

/// Gives a worker the number of its next job, or nothing when all are taken. Asking says that the last one is done.
using NextJob = std::function<std::optional<std::size_t>()>;

/// The CPUs that this process may run on, which a container or `taskset` may make fewer than the machine's; at least 1.
std::size_t usableCores();

struct Workers {
  /// Runs in each worker.
  std::function<void(const NextJob& next)> work;
  // These run in the caller's process.
  std::function<void(std::string_view line)> onLog;
  std::function<void(std::size_t done)> onProgress;

  /// At most this many run at once; 0 is one for each CPU that the process may use.
  std::size_t most = 0;

  /// Returns when all jobs are done. If a worker throws or dies, the others stop and this throws std::runtime_error.
  void run(std::size_t jobCount) const;
};

}  // namespace cli
