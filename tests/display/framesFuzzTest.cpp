// The frames' fuzzer's own driver (fuzz/frames.cpp) run for a while on a seeded generator's bytes, as long runs of up
// to 1,000 steps on one to three catalog screens, some 30 s: every frame is what the trees draw anew. A run that finds
// a difference is cut down to its fewest steps, which the failure lists.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "support/frameChanges.hpp"

namespace {

namespace changes = support::frameChanges;

// Under a sanitizer, whose build is also unoptimised, a run costs some twenty times as much: it makes fewer.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr unsigned kRuns = 20;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr unsigned kRuns = 20;
#else
constexpr unsigned kRuns = 600;
#endif
#else
constexpr unsigned kRuns = 600;
#endif

constexpr std::size_t kMostSteps = 1000, kMostBuilt = 4;

class Generated : public changes::Bytes {
 public:
  explicit Generated(unsigned seed) : generator_(seed) {}
  unsigned next() override { return generator_() >> 24U; }

 private:
  std::mt19937 generator_;
};

TEST(FramesFuzzer, FindsNoFrameUnlikeAFreshDrawingInSeededRuns) {
  std::size_t frames = 0;
  for (unsigned seed = 1; seed <= kRuns; ++seed) {
    Generated generated(seed * 7919U);
    changes::Recorded bytes(generated);
    std::string found;
    {
      changes::Attack attack(bytes, kMostSteps, kMostBuilt);
      found = attack.run();
      frames += attack.frames();
    }
    if (found.empty()) continue;
    std::optional<changes::Found> again = changes::attackWith(bytes.kept(), kMostSteps, kMostBuilt);
    ASSERT_TRUE(again) << "seed " << seed << " found, but not when run again: " << found;
    const changes::Found cut = changes::shrunk(std::move(*again), kMostSteps, kMostBuilt, 20);
    ADD_FAILURE() << "seed " << seed << ": " << cut.difference << "\nafter step " << cut.steps << "; what was done:\n"
                  << cut.history;
  }
  EXPECT_GT(frames, 200 * kRuns) << "frames compared";
}

}  // namespace
