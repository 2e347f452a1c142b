// What workers say and what is lost when one dies: every message whole, at any length, among those of other workers,
// and the jobs of a worker that died counted and named, as those that failed are.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/draw/workers.hpp"
#include "display/log.hpp"

namespace {

using testing::HasSubstr;

/// The reason that the run gives, or "" if it succeeds.
std::string failureOf(const cli::Workers& workers, std::size_t jobs, std::span<const std::size_t> batchEnds = {}) {
  try {
    workers.run(jobs, batchEnds);
    return "";
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

/// A line of exactly `bytes` bytes (of only the words that name its job at both ends, where it can't be that short),
/// of two- and three-byte letters that a cut would split.
std::string longLine(std::size_t job, std::size_t bytes) {
  const std::string end = " end of job " + std::to_string(job);
  std::string line = "job " + std::to_string(job) + ":";
  for (bool wide = true; line.size() + end.size() < bytes; wide = !wide) {
    const std::size_t left = bytes - line.size() - end.size();
    line += wide && left >= 3 ? "截" : left >= 2 ? "é" : ".";
  }
  return line + end;
}

TEST(WorkerFaults, WhatWorkersSayArrivesWholeAtAnyLength) {
  // About the text of a piece, 496 bytes, and of two.
  const std::vector<std::size_t> lengths = {0, 1, 494, 495, 496, 497, 991, 992, 993, 5000, 70000};
  for (std::size_t length : lengths) {
    if (length > 100) {
      ASSERT_EQ(longLine(29, length).size(), length);
    }
  }
  const std::size_t jobCount = 3 * lengths.size();
  std::multiset<std::string> expected, logged;
  for (std::size_t job = 0; job < jobCount; ++job) expected.insert(longLine(job, lengths[job % lengths.size()]));
  cli::Workers workers{[&lengths] {
                         return [&lengths](std::size_t job) {
                           display::log(longLine(job, lengths[job % lengths.size()]));
                           if (job == 7) throw std::runtime_error(longLine(job, 3000) + " is the reason");
                         };
                       },
                       [&](std::string_view line) { logged.emplace(line); }, [](std::size_t, std::size_t) {}, 3};
  std::string failure = failureOf(workers, jobCount);
  EXPECT_EQ(failure, longLine(7, 3000) + " is the reason");
  EXPECT_EQ(logged, expected);
}

TEST(WorkerFaults, AWorkerThatDiesLosesTheRestOfItsBatchWhichIsCountedAndNamed) {
  // Batches of jobs 0-4, 5-9, 10-19, 20-24, 25-29; the worker that takes 10-19 dies at 12, and job 3 fails.
  const std::vector<std::size_t> ends = {5, 10, 20, 25, 30};
  std::vector<std::size_t> failed, lost;
  std::size_t done = 0;
  cli::Workers workers{[] {
                         return [](std::size_t job) {
                           if (job == 12) raise(SIGSEGV);
                           if (job == 3) throw std::runtime_error("job 3 failed");
                         };
                       },
                       [](std::string_view) {},
                       [&](std::size_t count, std::size_t) { done = count; },
                       2,
                       "jobs",
                       [](std::size_t job) { return "job " + std::to_string(job); },
                       [&](std::span<const std::size_t> failedJobs, std::vector<std::size_t>& lostJobs) {
                         failed.assign(failedJobs.begin(), failedJobs.end());
                         lost.assign(lostJobs.begin(), lostJobs.end());
                         return std::string();
                       }};
  std::string failure = failureOf(workers, 30, ends);
  EXPECT_EQ(failed, std::vector<std::size_t>{3});
  EXPECT_EQ(lost, (std::vector<std::size_t>{12, 13, 14, 15, 16, 17, 18, 19}));
  EXPECT_EQ(done, 22U) << "the other worker does every other batch";
  EXPECT_EQ(failure,
            "job 3 failed\na worker died of SIGSEGV (Segmentation fault)\n8 of 30 jobs were not done, as no worker "
            "lived to do them; the first 5:\n  job 12\n  job 13\n  job 14\n  job 15\n  job 16");
}

}  // namespace
