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

#include "cli/command.hpp"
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

/// The number of the next job, and whether the workers are to stop, in memory that all workers share.
class SharedCounter {
  // Lock-free, so that they hold nothing but their values and work between processes, and a signal handler may set
  // them.
  using Count = std::atomic<std::size_t>;
  using Flag = std::atomic<int>;
  static_assert(Count::is_always_lock_free && Flag::is_always_lock_free);
  struct Shared {
    Count next{0};
    Flag stop{0};
  };

 public:
  SharedCounter() : memory_(mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
    if (memory_ == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "can't start workers");
    shared_ = new (memory_) Shared;
  }
  SharedCounter(const SharedCounter&) = delete;
  ~SharedCounter() { munmap(memory_, sizeof(Shared)); }

  std::size_t add(std::size_t count) const { return shared_->next.fetch_add(count); }
  /// Set in the parent, as a signal stops the run: each worker stops before its next job.
  Flag& stop() const { return shared_->stop; }

 private:
  void* memory_;
  Shared* shared_ = nullptr;
};

// SIGTERM or SIGINT, sent to the parent, stops the workers as each ends the job in hand; what is not done is counted
// and named, and the parent then ends of that signal. A second one ends the parent at once. A signal that was ignored
// as the program started (as a shell ignores SIGINT for a job of its own in the background) stays ignored.
namespace stopping {

volatile std::sig_atomic_t signal = 0;
std::atomic<int>* flag = nullptr;
constexpr int kSignals[] = {SIGTERM, SIGINT};

void onStop(int caught) {
  if (signal == 0) signal = caught;
  if (flag) flag->store(1);
}

/// While it lives the parent is stopped so; the signals are held while workers are started.
class Handled {
 public:
  explicit Handled(std::atomic<int>& stop) {
    flag = &stop;
    sigemptyset(&held_);
    for (int each : kSignals) sigaddset(&held_, each);
    pthread_sigmask(SIG_BLOCK, &held_, &wasHeld_);
    struct sigaction action = {};
    action.sa_handler = onStop;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      sigaction(kSignals[i], nullptr, &was_[i]);
      isHandled_[i] = was_[i].sa_handler != SIG_IGN;
      if (isHandled_[i]) sigaction(kSignals[i], &action, nullptr);
    }
  }
  Handled(const Handled&) = delete;
  Handled& operator=(const Handled&) = delete;
  ~Handled() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      if (isHandled_[i]) sigaction(kSignals[i], &was_[i], nullptr);
    }
    flag = nullptr;
    pthread_sigmask(SIG_SETMASK, &wasHeld_, nullptr);
  }

  /// Once the workers have started, in the parent.
  void letIn() const { pthread_sigmask(SIG_SETMASK, &wasHeld_, nullptr); }
  /// In a worker, as it starts: SIGTERM ends it as it did, and a SIGINT that reaches all the group (a Ctrl-C) leaves
  /// it to stop as its parent tells it.
  void asWorker() const {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
      if (!isHandled_[i]) continue;
      struct sigaction action = was_[i];
      if (kSignals[i] == SIGINT) action.sa_handler = SIG_IGN;
      sigaction(kSignals[i], &action, nullptr);
    }
    letIn();
  }

 private:
  sigset_t held_{}, wasHeld_{};
  struct sigaction was_[std::size(kSignals)] = {};
  bool isHandled_[std::size(kSignals)] = {};
};

}  // namespace stopping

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
      if (counter.stop().load() != 0) _exit(0);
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
std::string signalName(int signal) {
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
  if (signal != SIGKILL) return "a worker died of " + signalName(signal);
  MemoryKills now = memoryKills();
  if (before.count < 0 || now.count < 0 || now.ofTheGroup != before.ofTheGroup) {
    return "a worker was killed by " + signalName(signal) +
           "; whether the kernel killed it for want of memory can't be read here";
  }
  if (now.count == before.count) {
    return "a worker was killed by " + signalName(signal) +
           ", not for want of memory: the kernel counted no memory kill";
  }
  if (now.ofTheGroup) {
    return "a worker was killed for want of memory (" + signalName(signal) +
           "): the kernel counted a memory kill in its control group";
  }
  return "a worker was killed by " + signalName(signal) +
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
  stopping::signal = 0;
  stopping::Handled stoppable(counter.stop());
  std::vector<pid_t> started;  // by the worker's number
  for (std::uint32_t i = 0; i < workerCount; ++i) {
    pid_t worker = fork();
    if (worker == 0) {
      stoppable.asWorker();
      close(ends[0]);
      beWorker(*this, counter, batchEnds, ends[1], static_cast<std::uint32_t>(started.size()));
    }
    if (worker > 0) started.push_back(worker);
  }
  close(ends[1]);
  stoppable.letIn();

  std::string startFailure = started.empty() ? "can't start workers" : "";
  std::vector<std::string> reasons;
  std::size_t done = 0, failed = 0;
  std::vector<char> hasEnded(jobCount);  // done or failed
  std::vector<std::size_t> failedJobs;
  std::set<std::uint32_t> outOfMemory;         // the workers that said so
  std::map<std::uint32_t, std::string> begun;  // by worker, the text of a message whose last piece is still to come
  for (Piece piece;;) {
    ssize_t got = read(ends[0], &piece, sizeof piece);
    if (got < 0 && errno == EINTR) continue;
    if (got != sizeof piece) break;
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
    // A worker that the signal which stops the run reached too, as a Ctrl-C reaches every process of the group, is
    // not said to have died of it.
    int signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    bool isOfTheStop =
        stopping::signal != 0 && std::ranges::find(stopping::kSignals, signal) != std::end(stopping::kSignals);
    if (signal != 0 && !isOfTheStop && death.empty()) {
      death = deathBy(signal, outOfMemory.contains(worker), killsBefore);
    }
  }
  const int stoppedBy = stopping::signal;

  std::vector<std::size_t> lost;
  for (std::size_t job = 0; job < jobCount; ++job) {
    if (!hasEnded[job]) lost.push_back(job);
  }
  std::ranges::sort(failedJobs);
  std::string whatIsLeft;
  if ((!failedJobs.empty() || !lost.empty()) && onUndone) whatIsLeft = onUndone(failedJobs, lost);

  // What no worker did is counted with its cause, and the first few named; where a signal stopped the run, first.
  std::string notDone;
  if (!lost.empty() && nameOf) {
    std::size_t named = std::min(lost.size(), kReasonsNamed);
    notDone = std::to_string(lost.size()) + " of " + std::to_string(jobCount) + " " + std::string(jobs) +
              " were not done, as ";
    if (stoppedBy != 0) {
      notDone += signalName(stoppedBy) + " stopped the workers";
    } else if (!startFailure.empty() && death.empty()) {
      notDone += done == 0 ? "no worker could start" : "a worker could not start, and the others stopped";
    } else {
      notDone += "no worker lived to do them";
    }
    notDone += named == lost.size() ? ":" : "; the first " + std::to_string(named) + ":";
    for (std::size_t i = 0; i < named; ++i) notDone += "\n  " + nameOf(lost[i]);
  }

  std::vector<std::string> said;
  if (stoppedBy != 0) said.push_back(notDone.empty() ? "stopped by " + signalName(stoppedBy) : notDone);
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
  if (stoppedBy == 0 && !notDone.empty()) said.push_back(notDone);
  if (!whatIsLeft.empty()) said.push_back(whatIsLeft);
  if (said.empty()) return;
  std::string failure = said.front();
  for (std::size_t i = 1; i < said.size(); ++i) failure += "\n" + said[i];
  if (stoppedBy != 0) throw Stopped(failure, stoppedBy);
  throw std::runtime_error(failure);
}

int Workers::stoppedBy() { return stopping::signal; }

}  // namespace cli
