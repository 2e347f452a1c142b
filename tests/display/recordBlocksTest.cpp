#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "display/recordBlocks.hpp"

namespace {

using display::RecordAllocator;
using display::RecordBlocks;
using display::RecordString;

// Pieces of every size a record takes, at every alignment, across many blocks: each is aligned, and none overlaps
// another, as the bytes written into each and read back after all were taken show.
TEST(RecordBlocks, PiecesAreAlignedAndApart) {
  RecordBlocks blocks;
  std::mt19937 random(7);
  struct Piece {
    unsigned char* bytes;
    std::size_t size;
  };
  std::vector<Piece> pieces;
  for (int index = 0; index < 20000; ++index) {
    const std::size_t size = 1 + random() % RecordBlocks::kLargestPiece;
    const std::size_t alignment = std::size_t{1} << (random() % 5);  // 1 to 16
    auto* bytes = static_cast<unsigned char*>(blocks.take(size, alignment));
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % alignment, 0U) << "piece " << index;
    std::memset(bytes, index & 0xFF, size);
    pieces.push_back({bytes, size});
  }
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    const Piece& piece = pieces[index];
    ASSERT_TRUE(
        std::all_of(piece.bytes, piece.bytes + piece.size, [&](unsigned char byte) { return byte == (index & 0xFF); }))
        << "piece " << index << " was written over";
  }
}

// A table of names kept in the blocks finds what it was given, its index made anew as it grows; its copy and a name's
// copy allocate as std::allocator does, and outlive the blocks.
TEST(RecordBlocks, KeepATableOfNamesThatItsCopiesOutlive) {
  struct ByName : std::hash<std::string_view> {
    using is_transparent = void;
  };
  using Table = std::unordered_map<RecordString, int, ByName, std::equal_to<>,
                                   RecordAllocator<std::pair<const RecordString, int>>>;
  std::optional<Table> copy;
  std::optional<RecordString> name;
  {
    RecordBlocks blocks;
    RecordAllocator<char> kept(&blocks);
    Table table(0, ByName(), std::equal_to<>(), Table::allocator_type(&blocks));
    for (int index = 0; index < 5000; ++index) {
      table.emplace(RecordString("assets/newImage/icons/" + std::to_string(index) + ".png", kept), index);
    }
    ASSERT_EQ(table.find(std::string_view("assets/newImage/icons/4321.png"))->second, 4321);
    copy.emplace(table);
    name.emplace(table.begin()->first);
    EXPECT_EQ(copy->get_allocator().blocks, nullptr);
    EXPECT_EQ(name->get_allocator().blocks, nullptr);
  }
  EXPECT_EQ(copy->size(), 5000U);
  EXPECT_EQ(copy->find(std::string_view("assets/newImage/icons/17.png"))->second, 17);
  EXPECT_TRUE(name->starts_with("assets/newImage/icons/"));
}

}  // namespace
