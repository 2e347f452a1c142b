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
#include <cstring>
#include <exception>
#include <fstream>
#include <new>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "display/log.hpp"

namespace cli {
namespace {

/// What a worker tells its parent. It is small enough for a pipe to carry it in one piece.
struct Message {
  enum Kind : char { kJobDone, kLog, kFailure, kStartFailure, kOutOfMemory } kind;
  char text[_POSIX_PIPE_BUF - 1];
};

void send(int pipe, Message::Kind kind, std::string_view text = {}) {
  Message message{kind, {}};
  text.copy(message.text, sizeof message.text - 1);
  if (write(pipe, &message, sizeof message) < 0) _exit(1);
}

/// The number of the next job, in memory that all workers share.
class SharedCounter {
 public:
  SharedCounter()
      : memory_(mmap(nullptr, sizeof(std::size_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
    if (memory_ == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "can't start workers");
  }
  SharedCounter(const SharedCounter&) = delete;
  ~SharedCounter() { munmap(memory_, sizeof(std::size_t)); }

  std::size_t add(std::size_t count) const {
    return std::atomic_ref(*static_cast<std::size_t*>(memory_)).fetch_add(count);
  }

 private:
  void* memory_;
};

// A worker that dies of want of memory says so first, as far as it can tell: its last call failed for want of memory
// (a driver that does not check what malloc gives dies of it soon after), or its address space is at the limit that
// `ulimit -v` set, or what was thrown at the end was std::bad_alloc. Only what a signal handler may do is done here.
namespace dying {

int pipe = -1;
Message outOfMemory{Message::kOutOfMemory, {}};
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

void onFatalSignal(int /*signal*/) {
  // Returning lets the fault, or abort(), end the process by the signal, its handler now the default.
  if (errno == ENOMEM || isNearAddressLimit()) sayOutOfMemory();
}

void watch(int toParent) {
  pipe = toParent;
  std::string pid = std::to_string(getpid());
  pid.copy(outOfMemory.text, sizeof outOfMemory.text - 1);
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

[[noreturn]] void beWorker(const Workers& workers, const SharedCounter& counter, std::size_t jobCount, int pipe) {
  display::setLogSink([pipe](std::string_view line) { send(pipe, Message::kLog, line); });
  dying::watch(pipe);
  Job job;
  try {
    job = workers.start();
  } catch (...) {
    counter.add(jobCount);  // the others stop
    send(pipe, Message::kStartFailure, reasonOf(std::current_exception()));
    _exit(0);
  }
  for (std::size_t next = counter.add(1); next < jobCount; next = counter.add(1)) {
    try {
      job(next);
      send(pipe, Message::kJobDone);
    } catch (...) {
      send(pipe, Message::kFailure, reasonOf(std::current_exception()));
    }
  }
  job = nullptr;
  _exit(0);
}

/// How many processes of this control group the kernel has killed for want of memory; 0 if it does not say.
long memoryKills() {
  std::ifstream events("/sys/fs/cgroup/memory.events");
  long count = 0;
  for (std::string word; events >> word;) {
    if (word == "oom_kill" && events >> count) return count;
  }
  return 0;
}

}  // namespace

std::size_t usableCores() {
  cpu_set_t cpus;
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) return std::max(CPU_COUNT(&cpus), 1);
  return std::max(std::thread::hardware_concurrency(), 1U);
}

void Workers::run(std::size_t jobCount) const {
  constexpr std::size_t kJobsWorthAWorker = 16;
  std::size_t workerCount = std::min(most == 0 ? usableCores() : most, 1 + jobCount / kJobsWorthAWorker);
  long killsBefore = memoryKills();

  SharedCounter counter;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "can't start workers");
  std::vector<pid_t> started;
  for (std::size_t i = 0; i < workerCount; ++i) {
    pid_t worker = fork();
    if (worker == 0) {
      close(ends[0]);
      beWorker(*this, counter, jobCount, ends[1]);
    }
    if (worker > 0) started.push_back(worker);
  }
  close(ends[1]);

  std::string startFailure = started.empty() ? "can't start workers" : "";
  std::vector<std::string> reasons;
  std::size_t done = 0, failed = 0;
  std::set<std::string> outOfMemory;  // the workers that said so, by process id
  for (Message message; read(ends[0], &message, sizeof message) == sizeof message;) {
    if (message.kind == Message::kJobDone || message.kind == Message::kFailure) onProgress(++done);
    if (message.kind == Message::kLog) onLog(message.text);
    if (message.kind == Message::kFailure && ++failed <= kReasonsNamed) reasons.emplace_back(message.text);
    if (message.kind == Message::kStartFailure && startFailure.empty()) startFailure = message.text;
    if (message.kind == Message::kOutOfMemory) outOfMemory.emplace(message.text);
  }
  close(ends[0]);
  std::string death;
  for (pid_t worker : started) {
    int status = 0;
    while (waitpid(worker, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFSIGNALED(status) || !death.empty()) continue;
    std::string signal = strsignal(WTERMSIG(status));
    if (outOfMemory.contains(std::to_string(worker))) {
      death = "a worker ran out of memory and died (" + signal +
              "): it reached the address space that `ulimit -v` allows, or the system refused it memory";
    } else if (WTERMSIG(status) == SIGKILL && memoryKills() > killsBefore) {
      death = "a worker was killed for want of memory: its control group reached its limit (memory.max)";
    } else if (WTERMSIG(status) == SIGKILL) {
      death = "a worker was killed (" + signal + "), as the kernel does when memory runs out";
    } else {
      death = "a worker died: " + signal;
    }
  }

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
  if (said.empty() && done < jobCount) said.emplace_back("a worker stopped early");
  if (said.empty()) return;
  std::string failure = said.front();
  for (std::size_t i = 1; i < said.size(); ++i) failure += "\n" + said[i];
  throw std::runtime_error(failure);
}

}  // namespace cli
