// The screens of merge chess.
#include "assets/fabs/common/families/rankRow.hpp"
#include "assets/fabs/common/families/topRankRow.hpp"

namespace assets::fabs::active::addChessView::addChessViewFabs {
namespace {

/// Rank row of four columns, centred on its origin.
Prefab createRankViewItem() { return families::rankRow(); }

/// One of the leading ranks, in the columns of the rank row; centred on its origin.
Prefab createTopRankItem() { return families::richTopRankRow({-270, -100, 70, 240}); }

}  // namespace

FABS_MODULE(createRankViewItem, createTopRankItem);
}  // namespace assets::fabs::active::addChessView::addChessViewFabs
