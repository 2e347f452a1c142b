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
// The top-rank row, on one line 630 wide, centred on its origin.
FABS_PLACE(row.box(630, 0).centredOnOrigin(), createTopRankItem);
// The rank row, a rank badge and four column texts over a touch area 630 by 65, centred on its origin.
FABS_PLACE(row.box(630, 65, 315, 32.5), createRankViewItem);
}  // namespace assets::fabs::common::commonYamen2
