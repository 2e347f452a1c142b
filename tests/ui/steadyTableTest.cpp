#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

#include "ui/steadyTable.hpp"

namespace {

/// An entry that counts how many of its kind live, and says where it was made, so that a table that moved one, lost
/// one or freed one twice shows it.
struct Counted {
  static inline int living = 0;
  explicit Counted(int number) : value(number), made(this) { ++living; }
  Counted(Counted&& other) noexcept : value(other.value), made(this) { ++living; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  Counted& operator=(Counted&&) = delete;
  ~Counted() { --living; }
  int value;
  const Counted* made;
};

std::vector<int> inOrder(const ui::SteadyTable<Counted>& table) {
  std::vector<int> values;
  table.forEachInOrder([&](const Counted& entry) { values.push_back(entry.value); });
  return values;
}

// Against a plain vector, over random runs of additions and erasures across many blocks: the same entries in the same
// order, the newest found first, and every entry made, moved and freed once.
TEST(SteadyTable, KeepsWhatAVectorKeepsInItsOrder) {
  std::mt19937 random(119);
  for (int run = 0; run < 40; ++run) {
    {
      ui::SteadyTable<Counted> table;
      std::vector<int> model;
      std::vector<const Counted*> places;
      const int steps = 1 + static_cast<int>(random() % 700);
      for (int step = 0; step < steps; ++step) {
        const unsigned choice = random() % 100;
        if (choice < 85) {
          const int value = static_cast<int>(random() % 50);
          places.push_back(&table.emplace_back(value));
          model.push_back(value);
        } else if (choice < 95) {
          const int erased = static_cast<int>(random() % 50);
          table.eraseIf([&](const Counted& entry) { return entry.value % 7 == erased % 7; });
          std::erase_if(model, [&](int value) { return value % 7 == erased % 7; });
          places.clear();
        } else {
          table.eraseIf([](const Counted&) { return true; });
          model.clear();
          places.clear();
        }
        ASSERT_EQ(table.size(), model.size());
        ASSERT_EQ(Counted::living, static_cast<int>(model.size()));
      }
      ASSERT_EQ(inOrder(table), model);
      const int wanted = static_cast<int>(random() % 50);
      const Counted* found = table.findNewest([&](const Counted& entry) { return entry.value == wanted; });
      const auto last = std::find(model.rbegin(), model.rend(), wanted);
      ASSERT_EQ(found != nullptr, last != model.rend());
      if (found) {
        EXPECT_EQ(found->made, found) << "an entry found was moved without being made again";
        std::size_t newer = 0;
        table.forEachInOrder([&](const Counted& entry) { newer = &entry == found ? 0 : newer + 1; });
        EXPECT_EQ(newer, static_cast<std::size_t>(last - model.rbegin()));
      }
      // What was added since the last erasure stands where it was made, however many blocks the table took since.
      std::vector<const Counted*> addresses;
      table.forEachInOrder([&](const Counted& entry) { addresses.push_back(&entry); });
      ASSERT_GE(addresses.size(), places.size());
      EXPECT_TRUE(
          std::equal(places.begin(), places.end(), addresses.end() - static_cast<std::ptrdiff_t>(places.size())));
    }
    ASSERT_EQ(Counted::living, 0) << "the table freed what it held once each";
  }
}

}  // namespace
