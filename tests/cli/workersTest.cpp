#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "cli/draw/render.hpp"
#include "cli/draw/workers.hpp"
#include "display/log.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define FABS_HAS_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

using testing::HasSubstr;

/// The reason that the run gives, or "" if it succeeds.
std::string failureOf(const cli::Workers& workers, std::size_t jobs) {
  try {
    workers.run(jobs);
    return "";
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

TEST(Workers, AWorkerKeepsWhatItStartedWithAcrossFailedJobsAndTheRunCountsThem) {
  constexpr std::size_t kJobs = 40;
  // The jobs that fail, and what the run then says.
  const std::pair<std::vector<std::size_t>, std::vector<std::string>> cases[] = {
      {{3}, {"job 3 failed"}},
      {{3, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
       {"11 of 40 jobs failed; the first 5:\n  job ", "\n  job 3 failed", "\n  job 10 failed"}},
  };
  for (const auto& [jobs, said] : cases) {
    // One worker does the jobs in order, so that each count is known as it comes; two, in an order of their own.
    for (std::size_t most : {1, 2}) {
      SCOPED_TRACE(std::to_string(jobs.size()) + " failing, " + std::to_string(most) + " workers");
      const std::vector<std::size_t>& failing = jobs;  // a name that a lambda can take
      std::size_t starts = 0;
      std::vector<std::pair<std::size_t, std::size_t>> progress;  // every call: done, failed
      cli::Workers workers{[&failing] {
                             display::log("started");
                             return [&failing](std::size_t job) {
                               std::this_thread::sleep_for(std::chrono::milliseconds(2));  // so that both take jobs
                               if (std::ranges::count(failing, job))
                                 throw std::runtime_error("job " + std::to_string(job) + " failed");
                             };
                           },
                           [&](std::string_view line) { starts += line == "started"; },
                           [&](std::size_t done, std::size_t failed) { progress.emplace_back(done, failed); }, most};
      std::string failure = failureOf(workers, kJobs);
      // Two workers end their jobs in an order of their own, which load may change: the jobs named first are then
      // any of those that failed, each named once.
      for (std::size_t part = 0; part < said.size(); ++part) {
        if (part == 0 || most == 1) {
          EXPECT_THAT(failure, HasSubstr(said[part]));
        }
      }
      std::set<std::size_t> named;
      for (std::size_t at = failure.find("job "); at != std::string::npos; at = failure.find("job ", at + 1)) {
        const std::size_t job = std::stoul(failure.substr(at + 4));
        EXPECT_EQ(std::ranges::count(failing, job), 1) << "job " << job << " is named but did not fail";
        EXPECT_TRUE(named.insert(job).second) << "job " << job << " is named twice";
      }
      EXPECT_EQ(named.size(), std::min<std::size_t>(failing.size(), 5)) << failure;
      EXPECT_EQ(std::ranges::count(failure, '\n'), failing.size() == 1 ? 0 : 5) << failure;
      ASSERT_EQ(progress.size(), kJobs) << "a call as each job ends";
      for (std::size_t call = 0; call < kJobs; ++call) {
        const auto [done, failed] = progress[call];
        EXPECT_EQ(done, call + 1);
        if (most == 1) {  // failed among jobs 0 to `call`
          EXPECT_EQ(failed, std::ranges::count_if(failing, [&](std::size_t job) { return job <= call; })) << done;
        } else {  // each failure counted as its job ends, so that the count goes up by one at most
          const std::size_t before = call == 0 ? 0 : progress[call - 1].second;
          EXPECT_TRUE(failed == before || failed == before + 1) << done << " done, " << failed << " failed";
        }
      }
      EXPECT_EQ(progress.back().second, failing.size()) << "of those done";
      EXPECT_EQ(starts, most) << "one start a worker, whatever fails";
    }
  }
}

// Jobs given in batches go each whole and in order to one worker, a failing one included, and every job is done once.
TEST(Workers, ABatchGoesWholeToOneWorkerInOrder) {
  const std::vector<std::size_t> ends = {7, 8, 9, 15, 16, 17, 18, 30, 31, 40};
  constexpr std::size_t kJobs = 40;
  // For each job, the worker that did it and when, in memory that the workers share.
  struct Done {
    pid_t worker;
    std::size_t when;
  };
  struct Shared {
    std::atomic<std::size_t> clock;  // lock-free, so shared between processes
    Done jobs[kJobs];
  };
  void* memory = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(memory, MAP_FAILED);
  auto& shared = *new (memory) Shared{};
  cli::Workers workers{[&shared] {
                         return [&shared](std::size_t job) {
                           std::this_thread::sleep_for(std::chrono::milliseconds(1));  // so that all take batches
                           shared.jobs[job] = {getpid(), shared.clock.fetch_add(1) + 1};
                           if (job == 3) throw std::runtime_error("job 3 failed");
                         };
                       },
                       [](std::string_view) {}, [](std::size_t, std::size_t) {}, 3};
  std::string failure;
  try {
    workers.run(kJobs, ends);
  } catch (const std::runtime_error& error) {
    failure = error.what();
  }
  EXPECT_EQ(failure, "job 3 failed");
  std::set<pid_t> seen;
  for (std::size_t batch = 0, start = 0; batch < ends.size(); start = ends[batch++]) {
    for (std::size_t job = start; job < ends[batch]; ++job) {
      ASSERT_NE(shared.jobs[job].when, 0U) << "job " << job << " was not done";
      if (job == start) continue;
      EXPECT_EQ(shared.jobs[job].worker, shared.jobs[start].worker) << "job " << job;
      EXPECT_GT(shared.jobs[job].when, shared.jobs[job - 1].when) << "job " << job;
    }
    seen.insert(shared.jobs[start].worker);
  }
  EXPECT_GT(seen.size(), 1U) << "the batches went to several workers";
  EXPECT_THROW(workers.run(kJobs, std::vector<std::size_t>{7, 5, 40}), std::invalid_argument);
  munmap(memory, sizeof(Shared));
}

TEST(Workers, AStartThatFailsStopsThemAll) {
  std::size_t done = 0;
  cli::Workers workers{[]() -> cli::Job { throw std::runtime_error("no camera"); }, [](std::string_view) {},
                       [&](std::size_t count, std::size_t) { done = count; }, 2};
  EXPECT_EQ(failureOf(workers, 40), "no camera");
  EXPECT_EQ(done, 0U);
}

TEST(Workers, AWorkerThatDiesOfWantOfMemorySaysSo) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(FABS_HAS_ADDRESS_SANITIZER)
  GTEST_SKIP() << "the sanitizer's shadow memory takes all the address space that a limit allows";
#endif
  // As a driver does that takes no failure from malloc: under a limit of address space its memory runs out, and it
  // goes on to use what it did not get, or finds the pages of a mapping refused. Without the limit, the same fault is
  // only a fault.
  struct Fault {
    int signal;
    const char* named;
  };
  for (Fault fault : {Fault{SIGSEGV, "SIGSEGV (Segmentation fault)"}, Fault{SIGBUS, "SIGBUS (Bus error)"}}) {
    for (bool isLimited : {true, false}) {
      SCOPED_TRACE(fault.named);
      cli::Workers workers{[isLimited, fault] {
                             if (isLimited) {
                               rlimit limit{};
                               getrlimit(RLIMIT_AS, &limit);
                               limit.rlim_cur = 4UL << 30;
                               setrlimit(RLIMIT_AS, &limit);
                             }
                             return [isLimited, fault](std::size_t) {
                               errno = 0;
                               if (isLimited) {
                                 void* wanted = mmap(nullptr, 8UL << 30, PROT_READ | PROT_WRITE,
                                                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
                                 if (wanted != MAP_FAILED) return;
                               }
                               if (fault.signal == SIGBUS) raise(SIGBUS);
                               volatile int* volatile nowhere = nullptr;
                               *nowhere = 1;
                             };
                           },
                           [](std::string_view) {}, [](std::size_t, std::size_t) {}, 1};
      std::string failure = failureOf(workers, 1);
      const std::string named = fault.named, reason = named.substr(named.find('('));
      EXPECT_EQ(failure.find("a worker ran out of memory and died " + reason) == 0, isLimited) << failure;
      EXPECT_EQ(failure == "a worker died of " + named, !isLimited) << failure;
    }
  }
}

TEST(WorkersThatFit, FewerWithArtThanWithoutAndOneWhereMemoryIsUnknown) {
  constexpr double kScreen = 750 * 1624, kGiB = 1 << 30;
  for (double memory : {2 * kGiB, 8 * kGiB, 64 * kGiB}) {
    std::size_t withArt = cli::workersThatFit(memory, kScreen, true),
                without = cli::workersThatFit(memory, kScreen, false);
    EXPECT_LT(withArt, without) << memory / kGiB << " GiB";
    EXPECT_GE(withArt, 1U);
    EXPECT_LT(cli::workersThatFit(memory, 4096.0 * 4096, false), without) << "a larger screen";
  }
  for (double unknown : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(cli::workersThatFit(unknown, kScreen, false), 1U) << unknown;
  }
}

}  // namespace
