// Spreads jobs over the cores. A GPU context belongs to one thread, and SDL to one a process, so workers are processes.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

/// Does the job of that number.
using Job = std::function<void(std::size_t job)>;

/// The CPUs that this process may run on, which a container or `taskset` may make fewer than the machine's; at least 1.
std::size_t usableCores();

struct Workers {
  /// Runs once in each worker, before its first job, and gives what does its jobs. What that holds (a GPU context, the
  /// art) serves every job of the worker, those that fail included.
  std::function<Job()> start;
  // These run in the caller's process.
  std::function<void(std::string_view line)> onLog;
  /// As each job ends: how many have, and how many of them failed.
  std::function<void(std::size_t done, std::size_t failed)> onProgress;

  /// At most this many run at once; 0 is one for each CPU that the process may use.
  std::size_t most = 0;
  /// What the jobs are, for the message that counts those that failed.
  std::string_view jobs = "jobs";
  /// What a job is called in the message that counts and names those that no worker ended: "out/a/b.png". Where it is
  /// not given, the message leaves them out.
  std::function<std::string(std::size_t job)> nameOf;
  /// Runs in the caller's process once every worker has ended, if any job was not done: with those that failed, and
  /// those that no worker ended (`lost`: with a worker that died or stopped, or never begun as none was left), each in
  /// order. A worker may die as a job's work is done, before it can say so: this takes such jobs out of `lost`. It
  /// runs before `run` throws, and what it gives (what became of the places of those jobs), if anything, ends the
  /// failure.
  std::function<std::string(std::span<const std::size_t> failed, std::vector<std::size_t>& lost)> onUndone;

  /// How many reasons the failure names, of the first jobs that failed.
  static constexpr std::size_t kReasonsNamed = 5;

  /// Returns when all jobs are done. A job that throws is counted, and the worker goes on with the next; if a worker's
  /// start throws, the others stop. Then, or if a worker dies, this throws std::runtime_error: with the reason if one
  /// job failed, else with how many did and the first kReasonsNamed reasons. A worker that dies is said to, by its
  /// signal's name; of want of memory only where it found its memory refused or the kernel counted a memory kill. The
  /// jobs that no worker ended, the rest of a dead worker's batch among them, are counted, and the first kReasonsNamed
  /// named by `nameOf`. Whatever a worker says (a log line, a reason) arrives whole, at any length.
  ///
  /// Given `batchEnds`, the jobs go in batches, each whole and in order to one worker: the first up to job
  /// batchEnds[0], the next up to batchEnds[1], and so on to batchEnds.back(), which is `jobCount`; else one job a
  /// batch.
  ///
  /// SIGTERM or SIGINT, sent to this process (or, as a Ctrl-C does, to its whole group) while it runs, stops the
  /// workers as each ends the job in hand; then this throws Stopped, its count of the jobs not done first. A second one
  /// ends the process at once. One that was ignored as the program started stays ignored.
  void run(std::size_t jobCount, std::span<const std::size_t> batchEnds = {}) const;

  /// The signal that stopped the last run in this process, or 0: the program then ends of it, once it has said so.
  static int stoppedBy();
};

}  // namespace cli
