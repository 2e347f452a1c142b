// The rows of a visit log, 660 wide from their top-left corner: a number badge, the visitor's name over lines of text,
// the time at the right and a separator. The rows are put together from these regions:
//
//   families::addVisitHeading(root, {34.9995, 30.0016}, {32.9991, 30.001}, {69.9996, 17.0005});
//   families::addVisitLine(root, "_rtxtMid", {.text = "defeat name"}, {69.9996, 57.0003});
//   families::addVisitTime(root, {649.999, 17.0006});
//   families::addVisitSeparator(root, "imgLine", {329.9995, 127.0006});
#pragma once

#include "assets/fabs/common/style.hpp"

namespace assets::fabs::families {

/// The badge `imgIndexBg`, the slot `_gNumRank` for the number on it, and `_rtxtPlayName`.
void addVisitHeading(Handle row, Point badge, Point number, Point name);
/// A rich text that hangs from `corner`; it is 22 points and off-white unless `style` says otherwise.
Handle addVisitLine(Handle row, std::string_view tag, RichTextOptions style, Point corner);
/// `_rtxtTime`, a plain text despite its tag.
Handle addVisitTime(Handle row, Point rightEnd);
Handle addVisitSeparator(Handle row, std::string_view tag, Point centre);

}  // namespace assets::fabs::families
