#pragma once

#include "catalog/catalog.hpp"
#include "display/stage.hpp"

namespace cli {

/// Where a piece whose holder waits off the screen (a drawer that slides in, a layer that the controller moves into
/// place) is exhibited: where it waits, as its controller puts it, or brought in, for a picture of it.
enum class Waiting { kWhereItWaits, kBroughtIn };

/// Makes a factory's tree the only thing on the stage, standing where its controller puts it (ui::place, as its
/// module declares); a factory whose module says nothing stands where it was laid out. A holder's tree, built for the
/// stage's size, keeps what its pieces need of it for the ones exhibited after it (ui::insertPlaced). `withLabels`
/// writes each root field's name at its element.
///
/// A piece declared into a holder that waits off the screen (`in(...).larger("why")`) shows nothing there. Brought in,
/// where nothing of it lies on the screen, it is moved as its holder comes in: by the move that its declaration states
/// (`broughtInBy`, a drawer's slide to its open place), or else by the least that shows it whole (or, along a side on
/// which it is larger than the screen and lies wholly off it, that shows its part nearest to it); and the log says so,
/// naming the piece, the move and whether its design gave it.
void exhibit(const catalog::Entry& entry, display::Stage& stage, bool withLabels = false,
             Waiting waiting = Waiting::kWhereItWaits);

/// How far `exhibit` moves the tree of `entry`, standing where its controller puts it on a screen of `screen`, to
/// bring it in: nothing for a tree that shows something where it stands, or whose holder doesn't wait off the screen.
display::Vec broughtInBy(const catalog::Entry& entry, const display::Object& tree, display::Vec screen);

}  // namespace cli
