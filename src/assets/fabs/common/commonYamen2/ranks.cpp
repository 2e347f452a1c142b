// The court office's rank rows.
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"

namespace assets::fabs::common::commonYamen2 {
namespace {

constexpr families::RankColumn kTopRankColumns[] = {
    {"_txtIndex", "100", -310, -1.0004},
    {"_txtName", "WWWWWWWW", -107.0004, -1.0004},
    {"_txtArea", "10001", 89.9988, -1.0004},
    {"_txtScore", "88888", 238.9994, -1.0004},
};

/// One of the leading ranks, centred on its origin.
Prefab createTopRankItem() {
  Prefab root;
  families::addRuledTopRankLine(root, kTopRankColumns);
  return root;
}

/// Rank row of four columns, centred on its origin.
Prefab createRankViewItem() { return families::rankRow(); }

}  // namespace

FABS_MODULE(createTopRankItem, createRankViewItem);
// The top-rank row, 630 wide, and the rank row over its 630 by 65 touch area are centred on their origin; the
// controller lists them.
FABS_PLACE(row, createTopRankItem, createRankViewItem);
}  // namespace assets::fabs::common::commonYamen2
