// The sizes across that a grid of kinds keeps: within their bound, the kinds used least recently go first, so that the
// few kinds a grid meets on every line stay while a run of kinds met once passes; whether the kinds stand alike holds
// for those forgotten too.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>

#include "ui/acrossByKind.hpp"

namespace {

using ui::AcrossByKind;

// Two kinds looked up now and then, among twice the bound of kinds noted once each: they stay, as do the kinds noted
// last, and the others are forgotten in the order they were used.
TEST(AcrossByKind, ForgetsTheKindsUsedLeastRecentlyPastItsBound) {
  constexpr std::size_t kMost = AcrossByKind::kMostKept, kOften = 7, kNow = 3 * kMost + 11;
  AcrossByKind kept;
  kept.note(kOften, 71.5F);
  kept.note(kNow, 33.25F);
  for (std::size_t kind = 100; kind < 100 + 2 * kMost; ++kind) {
    kept.note(kind, static_cast<float>(kind % 3) + 0.5F);
    if (kind % 1'000 == 0) {
      ASSERT_EQ(kept.find(kOften), 71.5F) << kind;
    } else if (kind % 1'000 == 500) {
      ASSERT_EQ(kept.find(kNow), 33.25F) << kind;
    }
  }
  for (const std::size_t kind : {std::size_t{100}, std::size_t{101}, 100 + kMost - 3}) {
    EXPECT_EQ(kept.find(kind), std::nullopt) << kind;
  }
  for (std::size_t kind = 100 + 2 * kMost - (kMost - 2); kind < 100 + 2 * kMost; ++kind) {
    ASSERT_EQ(kept.find(kind), static_cast<float>(kind % 3) + 0.5F) << kind;
  }
  // The kinds stood otherwise across: a kind not met is taken to stand as none of them.
  EXPECT_EQ(kept.acrossOfUnmet(), std::nullopt);
}

// Kinds that all stand alike, past the bound: a kind not met stands so once 32 are met, and still after the first are
// forgotten; noted again with another size, a kind ends that.
TEST(AcrossByKind, TakesAKindNotMetAsAlikeOnceEnoughStandAlike) {
  AcrossByKind kept;
  for (std::size_t kind = 0; kind < AcrossByKind::kKindsTrusted; ++kind) {
    EXPECT_EQ(kept.acrossOfUnmet(), std::nullopt) << kind;
    kept.note(kind * 13, 40.25F);
  }
  EXPECT_EQ(kept.acrossOfUnmet(), 40.25F);
  for (std::size_t kind = 1'000; kind < 1'000 + AcrossByKind::kMostKept; ++kind) kept.note(kind, 40.25F);
  EXPECT_EQ(kept.find(0), std::nullopt);
  EXPECT_EQ(kept.acrossOfUnmet(), 40.25F);
  kept.note(0, 40.5F);
  EXPECT_EQ(kept.acrossOfUnmet(), std::nullopt);
  kept.clear();
  kept.note(5, 12.0F);
  EXPECT_EQ(kept.find(5), 12.0F);
  EXPECT_EQ(kept.acrossOfUnmet(), std::nullopt);
}

}  // namespace
