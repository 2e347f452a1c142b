// A game's own kind that adds what its drawing reads to its drawn state: floats two at a time, and anything else whole.
#include <cstdint>

#include "display/canvas.hpp"
#include "display/field.hpp"
#include "display/object.hpp"

class Dial : public display::Object {
 public:
  std::string_view kind() const override { return "dial"; }
  display::Field<float> level = 0.25F;
  float turn = 0.75F;
  double reach = 0.5;
  display::Color color{40, 200, 40};

 protected:
  void draw(const display::Canvas& /*canvas*/) const override {}
  bool addDrawnState(display::DrawnState& state) const override {
    state.add(level, 0.0F);
    state.add(turn, reach > 0 ? 1.0F : 0.0F);
    state.add(display::Vec{turn, level});
    state.add(color);
    state.add(std::uint64_t{7});
    state.add(3);
    state.add(true);
    state.add(std::uint32_t{2});
#if defined(A_FLOAT)
    state.add(turn);
#elif defined(A_FLOAT_FIELD)
    state.add(level);
#elif defined(A_DOUBLE)
    state.add(reach);
#endif
    return true;
  }
};
