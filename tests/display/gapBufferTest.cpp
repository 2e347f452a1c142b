#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "display/gapBuffer.hpp"

namespace {

using display::GapBuffer;

/// Edits anywhere, long ones that make it grow among short ones, reads of stretches and pieces on either side of the
/// gap and across it, the whole read side by side or closed, in random order: each reads as a string edited alike.
TEST(AGapBuffer, ReadsAsAStringEditedAlikeWhereverItsGapStands) {
  std::mt19937 random(5);
  auto letters = [&](std::size_t count) {
    std::string made;
    for (std::size_t i = 0; i < count; ++i) made += static_cast<char>('a' + random() % 26);
    return made;
  };
  auto sameAs = [](std::span<const char> read, std::string_view expected) {
    return std::string_view(read.data(), read.size()) == expected;
  };
  for (int run = 0; run < 30; ++run) {
    std::string model = letters(random() % 40);
    GapBuffer<std::string> held(model);
    for (int step = 0; step < 300; ++step) {
      const std::size_t first = random() % (model.size() + 1);
      const std::size_t end = first + random() % (model.size() - first + 1);
      switch (random() % 7) {
        case 0:
        case 1: {
          const std::size_t removed = std::min<std::size_t>(random() % 4, model.size() - first);
          const std::string with = letters(random() % 5 == 0 ? random() % 200 : random() % 3);
          held.replace(first, removed, std::span<const char>(with));
          model.replace(first, removed, with);
          break;
        }
        case 2:
          ASSERT_TRUE(sameAs(held.stretch(first, end), model.substr(first, end - first))) << step;
          break;
        case 3:
          ASSERT_TRUE(sameAs(held.from(first), model.substr(first))) << step;
          break;
        case 4: {
          const auto [before, after] = held.pieces(first, end);
          ASSERT_EQ(std::string(before.begin(), before.end()) + std::string(after.begin(), after.end()),
                    model.substr(first, end - first))
              << step;
          break;
        }
        case 5:
          ASSERT_TRUE(sameAs(held.whole(), model)) << step;
          break;
        default:
          ASSERT_EQ(held.closed(), model) << step;
      }
      ASSERT_EQ(held.size(), model.size()) << step;
      ASSERT_EQ(std::string(held.begin(), held.end()), model) << step;
      for (std::size_t i = 0; i < model.size(); ++i) ASSERT_EQ(held[i], model[i]) << step << " at " << i;
    }
  }
}

/// An edit moves only the items between it and the gap, and reading one side of the gap moves none.
TEST(AGapBuffer, MovesOnlyWhatLiesBetweenAnEditAndItsGap) {
  std::vector<int> items(10'000);
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = static_cast<int>(i);
  GapBuffer<std::vector<int>> held(items);
  const int typed[] = {-1};
  held.replace(5'000, 0, typed);
  EXPECT_EQ(held.gapAt(), 5'001U);
  const int* before = held.stretch(0, 5'001).data();
  const int* after = held.stretch(5'001, held.size()).data();
  held.replace(5'001, 0, typed);
  held.replace(5'001, 1, std::span<const int>());  // and taken back
  EXPECT_EQ(held.stretch(0, 5'001).data(), before);
  EXPECT_EQ(held.stretch(5'001, held.size()).data(), after) << "the items after the gap stayed where they were";
  EXPECT_EQ(held[5'000], -1);
  EXPECT_EQ(held[5'001], 5'000);
}

}  // namespace
