// The search of writes' steps: which element holds each place written, marked as the frame finds it, and where the
// search reaches, the one rule of it (display/writtenPlaces.cpp; the rule that finds a place is
// display/writtenPlaces.hpp's).
#pragma once

#include <span>
#include <vector>

#include "display/elementFrame.hpp"

namespace display {

namespace heldPlaces {
template <class Element>
class Nearest;
}  // namespace heldPlaces
struct Found;

struct ElementFrame::SearchSteps {
  /// Marks, as a stage's frame finds them among the objects that it compares, the objects whose memory holds each of
  /// `places`, the places of the writes noted since the last frame (display/field.hpp), and the ways from them to
  /// `root`. Each place is taken to lie in the object that begins nearest before it: one that lies in none of them
  /// marks an object for nothing, which is then compared in vain.
  static void markWritten(Object& root, std::span<const void* const> places);
  /// Whether any object that the search of writes walks, from `top` down, holds `place` (heldPlaces::holds): what a
  /// build with checks asks where the one that the search found does not.
  static bool isHeldInSearch(const Object& top, const void* place);
  /// Adds to `into` every object that the search of writes walks from `top` down, in the order it walks them: the
  /// elements among which the rule finds the one that holds a place (heldPlaces), as a check asks it of a whole walk.
  static void elementsSearched(const Object& top, std::vector<const Object*>& into);
  /// The children of `element` that the search of writes goes on to, as it shows now (the rule below).
  static std::span<const Owned> childrenSearched(const Object& element) {
    return childrenSearched(element, element.isPresent(),
                            [&element] { return static_cast<const Group&>(element).drawnChildren(); });
  }

 private:
  friend class ElementFrame;
  /// Where the search of writes reaches, the one rule of it, which its walk (heldPlaces::walk) and the comparison of
  /// the whole tree both ask: from `element`, whose showing is `isShown`, none of its children where it doesn't show or
  /// isn't a group; of a group compared in every frame, those it draws, `drawn()`, as a list draws the rows near its
  /// view; of any other group, every child, drawn or not.
  template <class Drawn>
  static std::span<const Owned> childrenSearched(const Object& element, bool isShown, const Drawn& drawn) {
    const FrameSlot& record = slot(element);
    if (!record.isGroup || !isShown) return {};
    return record.isComparedEachFrame ? drawn() : static_cast<const Group&>(element).children();
  }
  /// The children of `element` that the search reached when it last walked it, as `found` keeps them, whatever shows
  /// now: none below one it doesn't keep; of one compared in every frame, the window of children kept with it; of any
  /// other group, every child or none, as the rule reaches them, which the first tells. Where it can't tell, as of one
  /// compared in every frame kept past the most that `found` keeps, it no longer holds (`isWhole`), and none.
  static std::span<const Owned> childrenReached(Found& found, const Object& element);
  /// Visits `element`, with the children that the search goes on to from it, and every object below it that the search
  /// reaches, by the rule (heldPlaces::walk).
  template <class Element, class Visit>
  static void walkSearched(Element& element, const Visit& visit);
  /// Of a comparison that finds `element` shown where it was not, or not where it was, or a list drawing other rows
  /// than it drew: keeps the thread's Found as a walk of the tree now finds it, where it holds and `element` is among
  /// its owners. The children the walk no longer goes on to, and everything below them that it reached, leave the
  /// owners; those it goes on to now, and what it reaches below them, join them. So the frame after finds its writes
  /// among them, not in a walk of the whole tree. The places found are let go of, and found anew.
  static void keepSearchedAsShown(Object& element);
  /// Of a comparison of `group`, shown or not, that draws only `drawn` of its children and is not compared in every
  /// frame: keeps the thread's Found, where it holds, as a walk finds it now below each child that it doesn't draw,
  /// which the comparison doesn't visit, where a write was marked there, or everywhere below them where `isWhole`, as
  /// the comparison of all that the group draws is; and clears their marks.
  static void keepSearchedUndrawn(const Group& group, std::span<const Owned> drawn, bool isWhole);
  /// Of keepSearchedAsShown: takes `element`, where it is among the owners, and all that the walk reached below it out
  /// of them; and offers `element` and all that the walk reaches below it now.
  static void forgetSearched(Found& found, Object& element);
  static void offerSearched(Found& found, Object& element);
  /// Offers to `nearest`, and keeps by where it begins (Found::owners), `root` and every object below it that the
  /// search walks, marking those compared in every frame: the search of the places written (heldPlaces::Nearest).
  static void findWritten(Object& root, heldPlaces::Nearest<Object>& nearest);
  /// Marks `element` written, and the way from it up to the first marked before.
  static void markWritten(Object& element);
};

}  // namespace display
