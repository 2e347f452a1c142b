#include "cli/draw/workers.hpp"

#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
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
  enum Kind : char { kJobDone, kLog, kFailure } kind;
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

[[noreturn]] void beWorker(const Workers& workers, const SharedCounter& counter, std::size_t jobCount, int pipe) {
  display::setLogSink([pipe](std::string_view line) { send(pipe, Message::kLog, line); });
  bool hasJob = false;
  try {
    workers.work([&]() -> std::optional<std::size_t> {
      if (hasJob) send(pipe, Message::kJobDone);
      std::size_t job = counter.add(1);
      hasJob = job < jobCount;
      return hasJob ? std::optional(job) : std::nullopt;
    });
  } catch (const std::exception& error) {
    counter.add(jobCount);
    send(pipe, Message::kFailure, error.what());
  }
  _exit(0);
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

  SharedCounter counter;
  int ends[2];
  if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "can't start workers");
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

  std::string failure = started.empty() ? "can't start workers" : "";
  std::size_t done = 0;
  for (Message message; read(ends[0], &message, sizeof message) == sizeof message;) {
    if (message.kind == Message::kJobDone) onProgress(++done);
    if (message.kind == Message::kLog) onLog(message.text);
    if (message.kind == Message::kFailure && failure.empty()) failure = message.text;
  }
  close(ends[0]);
  for (pid_t worker : started) {
    int status = 0;
    waitpid(worker, &status, 0);
    if (WIFSIGNALED(status) && failure.empty()) failure = std::string("a worker died: ") + strsignal(WTERMSIG(status));
  }
  if (failure.empty() && done < jobCount) failure = "a worker stopped early";
  if (!failure.empty()) throw std::runtime_error(failure);
}

}  // namespace cli
