// The case investigation's awards and previews.
#include "assets/fabs/common/families/npcPreviewRow.hpp"

namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs1 {
namespace {

/// An opponent and what it yields; the origin is the card's top-left corner.
Prefab createPreviewItem() { return families::npcAwardRow("assets/newImage/scene/bwEventNote/bg/bg13.png"); }

}  // namespace

FABS_MODULE(createPreviewItem);
}  // namespace assets::fabs::active::bwEventNoteView::bwEventNoteFabs1
