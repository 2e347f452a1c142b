#include "display/image.hpp"

#include "display/comparing.hpp"
#include "display/elementFrame.hpp"
#include "display/group.hpp"
#include "display/resources.hpp"

namespace display {

void Image::describeOptions(Inspector& out) const {
  out.text("path", path);
  out.optional("fillColor", fillColor);
}

Vec Image::naturalSize() const {
  const Picture& picture = picture_.of(path);
  return picture.standIn ? standInFor(picture).size : picture.size;
}

bool Image::guessesNatural(Axis /*side*/) const { return picture_.of(path).standIn.has_value(); }

bool Image::addDrawnState(DrawnState& state) const {
  const Picture& picture = picture_.of(path);
  state.add(&picture);
  // A stand-in is fitted to what lies on it and under it when first needed: fitted again, as after another picture
  // was measured meanwhile, it may draw otherwise though its path is the same. One fitted to its siblings is compared
  // wherever one of them, or it, was written (Object::fitsToSiblings), and fitted again here.
  if (picture.standIn) {
    const StandIn& standIn = standInFor(picture, true);
    state.add(standIn.size);
    state.add(standIn.color);
    state.add(std::uint64_t{standIn.shape});
  }
  state.add(fillColor);
  return true;
}

void Image::drawSliced(const Canvas& canvas, Insets edge) const {
  const Picture& picture = picture_.of(path);
  if (picture.standIn) return canvas.standIn(standInFor(picture), box(), fillColor);
  canvas.picture(picture, box(), fillColor, edge);
}

bool Image::isFitDue(bool isCompared) const {
  // Fitted to its siblings, it is fitted again from them as they stand where it is compared as marked written, or
  // compared again where all is compared once they all are and one of them changed, or after a sibling was taken out;
  // and once before that in such a frame, where a sibling's fit asks it, as the first fit on a fresh stage would be,
  // but never after its comparison while it is not to be compared again: what it draws would change unseen. So the
  // same tree and writes draw the same picture, whenever the writes came. Asked otherwise, as by a list that measures
  // its rows, it gives the fit it has.
  const Comparing comparing = display::comparing();
  if (isCompared) {
    fitted_->comparedIn = comparing.pass;
    const Group* const group = parent();
    if ((group ? group->children().size() : 0) != fitted_->siblings) return true;
    return !comparing.isAll || comparing.isFittingAgain;
  }
  return comparing.fitsNow > 0 && fitted_->fittedIn != comparing.pass &&
         ((comparing.isAll && fitted_->comparedIn != comparing.pass) || ElementFrame::of(*this).isWritten != 0);
}

const StandIn& Image::standInFor(const Picture& missing, bool isCompared) const {
  // Inserted again, as into another group or under another tag, which a fit by its tag reads too, it is fitted anew,
  // as it first was.
  if (fitted_ && fitted_->picture == &missing && fitted_->insertion == timesInserted() &&
      (!fitted_->readsSiblings || !isFitDue(isCompared))) {
    return fitted_->standIn;
  }
  // Fitting asks the siblings for their sizes, and they may ask back: until it is done, they get the plain one.
  const std::uint32_t comparedIn = fitted_ ? fitted_->comparedIn : 0;
  if (fitted_) {
    *fitted_ = Fitted{*missing.standIn, &missing};
  } else {
    fitted_ = std::make_unique<Fitted>(Fitted{*missing.standIn, &missing});
  }
  const Group* const group = parent();
  fitted_->fittedIn = display::comparing().pass;
  fitted_->comparedIn = isCompared ? fitted_->fittedIn : comparedIn;
  fitted_->insertion = timesInserted();
  fitted_->siblings = group ? group->children().size() : 0;
  bool readsSiblings = false;
  fitBegins();
  const struct Ended {
    ~Ended() { fitEnds(); }
  } ended;
  const StandIn standIn = fitted(*missing.standIn, *this, readsSiblings);
  fitted_->standIn = standIn;
  fitted_->readsSiblings = readsSiblings;
  if (readsSiblings) fitsToSiblings();
  return fitted_->standIn;
}

}  // namespace display
