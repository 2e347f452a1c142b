#include "display/image.hpp"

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
  // was measured meanwhile, it may draw otherwise though its path is the same.
  if (picture.standIn) {
    const StandIn& standIn = standInFor(picture);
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

const StandIn& Image::standInFor(const Picture& missing) const {
  if (!fitted_ || fitted_->picture != &missing) {
    // Fitting asks the siblings for their sizes, and they may ask back: until it is done, they get the plain one.
    fitted_ = std::make_unique<Fitted>(Fitted{*missing.standIn, &missing});
    fitted_->standIn = fitted(*missing.standIn, *this);
  }
  return fitted_->standIn;
}

}  // namespace display
