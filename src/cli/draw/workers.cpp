#include "cli/draw/workers.hpp"

#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <fstream>
#include <map>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "display/log.hpp"

namespace cli {
namespace {

/// A piece of what a worker tells its parent, small enough for a pipe to carry it whole among the pieces of other
/// workers. A text longer than a piece holds comes in several, in order, all but the last marked `continues`; the
/// parent joins them by the worker's number.
struct Piece {
  enum Kind : char { kJobDone, kLog, kFailure, kStartFailure, kOutOfMemory } kind;
  bool continues;
  std::uint16_t length;
  std::uint32_t worker;
  std::uint64_t job;  ///< the job that a kJobDone or a kFailure is of
  static constexpr std::size_t kHeader = 16;
  char text[_POSIX_PIPE_BUF - kHeader];
};
static_assert(sizeof(Piece) == _POSIX_PIPE_BUF && offsetof(Piece, text) == Piece::kHeader);

/// The worker's number, as its parent started it.
std::uint32_t thisWorker = 0;

void send(int pipe, Piece::Kind kind, std::string_view text = {}, std::size_t job = 0) {
  do {
    Piece piece{kind, text.size() > sizeof Piece::text, 0, thisWorker, job, {}};
    piece.length = static_cast<std::uint16_t>(text.copy(piece.text, sizeof piece.text));
    text.remove_prefix(piece.length);
    if (write(pipe, &piece, sizeof piece) < 0) _exit(1);
  } while (!text.empty());
}

/// The number of the next job, in memory that all workers share.
class SharedCounter {
  // Lock-free, so it holds nothing but the number, and works between processes.
  using Count = std::atomic<std::size_t>;
  static_assert(Count::is_always_lock_free);

 public:
  SharedCounter() : memory_(mmap(nullptr, sizeof(Count), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
    if (memory_ == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "can't start workers");
    count_ = new (memory_) Count(0);
  }
  SharedCounter(const SharedCounter&) = delete;
  ~SharedCounter() { munmap(memory_, sizeof(Count)); }

  std::size_t add(std::size_t count) const { return count_->fetch_add(count); }

 private:
  void* memory_;
  Count* count_ = nullptr;
};

// A worker that dies of want of memory says so first, as far as it can tell: its last call failed for want of memory
// (a driver that does not check what malloc gives dies of it soon after), or its address space is at the limit that
// `ulimit -v` set, or what was thrown at the end was std::bad_alloc. Only what a signal handler may do is done here.
namespace dying {

int pipe = -1;
Piece outOfMemory{Piece::kOutOfMemory, false, 0, 0, 0, {}};
volatile std::sig_atomic_t hasSaid = 0;
std::size_t addressLimit = 0, pageSize = 4096;  ///< 0 where there is no limit

bool isNearAddressLimit() {
  if (addressLimit == 0) return false;
  int file = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  char text[64] = {};
  ssize_t length = read(file, text, sizeof text - 1);
  close(file);
  std::size_t pages = 0;
  for (ssize_t i = 0; i < length && text[i] >= '0' && text[i] <= '9'; ++i) pages = 10 * pages + (text[i] - '0');
  constexpr std::size_t kLeastMargin = 64 << 20;
  return pages * pageSize + std::max(kLeastMargin, addressLimit / 16) >= addressLimit;
}

void sayOutOfMemory() {
  if (hasSaid) return;
  hasSaid = 1;
  if (write(pipe, &outOfMemory, sizeof outOfMemory) < 0) return;
}

void onFatalSignal(int signal) {
  if (errno == ENOMEM || isNearAddressLimit()) sayOutOfMemory();
  // Its handler is the default again, and the signal is not held: raised anew, it ends the process at once, whether it
  // came of a fault, of abort() or of another process's `kill`, which returning would swallow.
  raise(signal);
}

void watch(int toParent) {
  pipe = toParent;
  outOfMemory.worker = thisWorker;
  pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  if (rlimit limit{}; getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    addressLimit = limit.rlim_cur;
  }
  struct sigaction action = {};
  action.sa_handler = onFatalSignal;
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (int signal : {SIGSEGV, SIGBUS, SIGABRT}) sigaction(signal, &action, nullptr);
  std::set_terminate([] {
    try {
      if (std::exception_ptr thrown = std::current_exception()) std::rethrow_exception(thrown);
    } catch (const std::bad_alloc&) {
      sayOutOfMemory();
    } catch (...) {
    }
    std::abort();
  });
}

}  // namespace dying

std::string reasonOf(const std::exception_ptr& thrown) {
  try {
    std::rethrow_exception(thrown);
  } catch (const std::bad_alloc&) {
    return "out of memory";
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an unknown failure";
  }
}

[[noreturn]] void beWorker(const Workers& workers, const SharedCounter& counter, std::span<const std::size_t> batchEnds,
                           int pipe, std::uint32_t worker) {
  thisWorker = worker;
  display::setLogSink([pipe](std::string_view line) { send(pipe, Piece::kLog, line); });
  dying::watch(pipe);
  Job job;
  try {
    job = workers.start();
  } catch (...) {
    counter.add(batchEnds.size());  // the others stop
    send(pipe, Piece::kStartFailure, display::printable(reasonOf(std::current_exception()), true));
    _exit(0);
  }
  for (std::size_t batch = counter.add(1); batch < batchEnds.size(); batch = counter.add(1)) {
    for (std::size_t next = batch == 0 ? 0 : batchEnds[batch - 1]; next < batchEnds[batch]; ++next) {
      try {
        job(next);
        send(pipe, Piece::kJobDone, {}, next);
      } catch (...) {
        send(pipe, Piece::kFailure, display::printable(reasonOf(std::current_exception()), true), next);
      }
    }
  }
  job = nullptr;
  _exit(0);
}

/// The number that follows `key` in a file; -1 if there is none.
long countIn(const std::string& file, std::string_view key) {
  std::ifstream text(file);
  long count = -1;
  for (std::string word; text >> word;) {
    if (word == key && text >> count) return count;
  }
  return -1;
}

/// How many processes the kernel has killed for want of memory, as it counts them: in this process's control group
/// (whose workers are in it too), or else in the whole system; -1 where neither can be read.
struct MemoryKills {
  long count = -1;
  bool ofTheGroup = false;
};

MemoryKills memoryKills() {
  // A line of /proc/self/cgroup is "0::/path" for the unified hierarchy, and "N:memory:/path" for a memory
  // controller of its own.
  std::ifstream groups("/proc/self/cgroup");
  for (std::string line; std::getline(groups, line);) {
    std::size_t first = line.find(':'), second = line.find(':', first + 1);
    if (first == line.npos || second == line.npos) continue;
    std::string controllers = line.substr(first + 1, second - first - 1), path = line.substr(second + 1);
    long count = controllers.empty()       ? countIn("/sys/fs/cgroup" + path + "/memory.events", "oom_kill")
                 : controllers == "memory" ? countIn("/sys/fs/cgroup/memory" + path + "/memory.oom_control", "oom_kill")
                                           : -1;
    if (count >= 0) return {count, true};
  }
  return {countIn("/proc/vmstat", "oom_kill"), false};
}

/// "SIGKILL (Killed)".
std::string nameOf(int signal) {
  const char* abbreviation = sigabbrev_np(signal);
  std::string described = strsignal(signal);
  return abbreviation ? "SIG" + std::string(abbreviation) + " (" + described + ")" : described;
}

/// How a worker that a signal ended died: of want of memory only where it said so or the kernel counted a kill.
std::string deathBy(int signal, bool saidOutOfMemory, MemoryKills before) {
  if (saidOutOfMemory) {
    return "a worker ran out of memory and died (" + std::string(strsignal(signal)) +
           "): it reached the address space that `ulimit -v` allows, or the system refused it memory";
  }
  if (signal != SIGKILL) return "a worker died of " + nameOf(signal);
  MemoryKills now = memoryKills();
  if (before.count < 0 || now.count < 0 || now.ofTheGroup != before.ofTheGroup) {
    return "a worker was killed by " + nameOf(signal) +
           "; whether the kernel killed it for want of memory can't be read here";
  }
  if (now.count == before.count) {
    return "a worker was killed by " + nameOf(signal) + ", not for want of memory: the kernel counted no memory kill";
  }
  if (now.ofTheGroup) {
    return "a worker was killed for want of memory (" + nameOf(signal) +
           "): the kernel counted a memory kill in its control group";
  }
  return "a worker was killed by " + nameOf(signal) +
         ", most likely for want of memory: the kernel counted a memory kill on this system meanwhile";
}

}  // namespace

std::size_t usableCores() {
  cpu_set_t cpus;
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) return std::max(CPU_COUNT(&cpus), 1);
  return std::max(std::thread::hardware_concurrency(), 1U);
}

void Workers::run(std::size_t jobCount, std::span<const std::size_t> batchEnds) const {
  std::vector<std::size_t> eachJob;
  if (batchEnds.empty()) {
    for (std::size_t job = 1; job <= jobCount; ++job) eachJob.push_back(job);
    batchEnds = eachJob;
  }
  if (!std::ranges::is_sorted(batchEnds) || (batchEnds.empty() ? 0 : batchEnds.back()) != jobCount) {
    throw std::invalid_argument("the batches of jobs don't end in order at the last job");
  }
  constexpr std::size_t kJobsWorthAWorker = 16;
  std::size_t workerCount = std::min(
      {most == 0 ? usableCores() : most, 1 + jobCount / kJobsWorthAWorker, std::max<std::size_t>(batchEnds.size(), 1)});
  MemoryKills killsBefore = memoryKills();

  SharedCounter counter;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "can't start workers");
  std::vector<pid_t> started;  // by the worker's number
  for (std::uint32_t i = 0; i < workerCount; ++i) {
    pid_t worker = fork();
    if (worker == 0) {
      close(ends[0]);
      beWorker(*this, counter, batchEnds, ends[1], static_cast<std::uint32_t>(started.size()));
    }
    if (worker > 0) started.push_back(worker);
  }
  close(ends[1]);

  std::string startFailure = started.empty() ? "can't start workers" : "";
  std::vector<std::string> reasons;
  std::size_t done = 0, failed = 0;
  std::vector<char> hasEnded(jobCount);  // done or failed
  std::vector<std::size_t> failedJobs;
  std::set<std::uint32_t> outOfMemory;         // the workers that said so
  std::map<std::uint32_t, std::string> begun;  // by worker, the text of a message whose last piece is still to come
  for (Piece piece; read(ends[0], &piece, sizeof piece) == sizeof piece;) {
    std::string& text = begun[piece.worker];
    text.append(piece.text, std::min<std::size_t>(piece.length, sizeof piece.text));
    if (piece.continues) continue;
    bool isOfAJob = piece.kind == Piece::kJobDone || piece.kind == Piece::kFailure;
    if (isOfAJob && (piece.job >= jobCount || hasEnded[piece.job])) {
      text.clear();
      continue;
    }
    if (isOfAJob) hasEnded[piece.job] = 1;
    if (piece.kind == Piece::kFailure) {
      failedJobs.push_back(piece.job);
      if (++failed <= kReasonsNamed) reasons.push_back(text);
    }
    if (isOfAJob) onProgress(++done, failed);
    if (piece.kind == Piece::kLog) onLog(text);
    if (piece.kind == Piece::kStartFailure && startFailure.empty()) startFailure = text;
    if (piece.kind == Piece::kOutOfMemory) outOfMemory.insert(piece.worker);
    text.clear();
  }
  close(ends[0]);
  std::string death;
  for (std::uint32_t worker = 0; worker < started.size(); ++worker) {
    int status = 0;
    while (waitpid(started[worker], &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status) && death.empty()) {
      death = deathBy(WTERMSIG(status), outOfMemory.contains(worker), killsBefore);
    }
  }

  std::vector<std::size_t> lost;
  for (std::size_t job = 0; job < jobCount; ++job) {
    if (!hasEnded[job]) lost.push_back(job);
  }
  std::ranges::sort(failedJobs);
  if ((!failedJobs.empty() || !lost.empty()) && onUndone) onUndone(failedJobs, lost);

  std::vector<std::string> said;
  if (!startFailure.empty()) said.push_back(startFailure);
  if (failed == 1) said.push_back(reasons.front());
  if (failed > 1) {
    std::string counted = std::to_string(failed) + " of " + std::to_string(jobCount) + " " + std::string(jobs) +
                          " failed; the first " + std::to_string(reasons.size()) + ":";
    for (const std::string& reason : reasons) counted += "\n  " + reason;
    said.push_back(counted);
  }
  if (!death.empty()) said.push_back(death);
  if (said.empty() && !lost.empty()) said.emplace_back("a worker stopped early");
  if (!lost.empty() && nameOf) {
    std::size_t named = std::min(lost.size(), kReasonsNamed);
    std::string counted = std::to_string(lost.size()) + " of " + std::to_string(jobCount) + " " + std::string(jobs) +
                          " were not done, as no worker lived to do them";
    counted += named == lost.size() ? ":" : "; the first " + std::to_string(named) + ":";
    for (std::size_t i = 0; i < named; ++i) counted += "\n  " + nameOf(lost[i]);
    said.push_back(counted);
  }
  if (said.empty()) return;
  std::string failure = said.front();
  for (std::size_t i = 1; i < said.size(); ++i) failure += "\n" + said[i];
  throw std::runtime_error(failure);
}

}  // namespace cli
