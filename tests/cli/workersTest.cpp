#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "cli/draw/workers.hpp"

namespace {

TEST(Workers, AJobThatFailsStopsNoOtherButOneBeforeTheFirstStopsAll) {
  constexpr std::size_t kJobs = 40, kFailing = 3;
  // Whether each worker fails as it starts, and how many jobs are done then.
  for (auto [failsAtStart, jobsDone] : {std::pair<bool, std::size_t>(false, kJobs - 1), {true, 0}}) {
    std::size_t done = 0;
    cli::Workers workers{[failsAtStart = failsAtStart](const cli::NextJob& next) {
                           if (failsAtStart) throw std::runtime_error("no camera");
                           while (std::optional<std::size_t> job = next()) {
                             if (*job == kFailing) throw std::runtime_error("job 3 failed");
                             std::this_thread::sleep_for(std::chrono::milliseconds(2));  // so that others overlap
                           }
                         },
                         [](std::string_view /*line*/) {}, [&](std::size_t count) { done = count; }, 2};
    try {
      workers.run(kJobs);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), failsAtStart ? "no camera" : "job 3 failed");
    }
    EXPECT_EQ(done, jobsDone);
  }
}

}  // namespace
