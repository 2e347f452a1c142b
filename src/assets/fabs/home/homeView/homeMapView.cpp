// The home map: sixteen empty slots over three screens' width, placed from the origin. Its nine editions move some.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::home::homeView::homeMapView {
namespace {

// Measured from the slot's own place. `build` tests only the width, so a width must come with a
// height and a centre.
struct TouchArea {
  Num width, height;
  Point centre;
};

/// A part whose place or size is left out doesn't exist.
struct Slot {
  // Counted inside `gAll`, which itself stands at (1, 243): slot 1 at (1210, 570) lies at (1211,
  // 813) from the root.
  Point place;
  // Applies to `gRole` alone; the name, the red dot and the touch area keep their offsets and
  // sizes.
  Num figureScale = 1;
  // Offsets from the place, each optional by itself. Slot 10 has no name but a dot at (70, -110),
  // so it gets `gRed` without `gName`.
  Point name, redDot;
  TouchArea touch;
};

/// The slots of the first edition, by their numbers.
struct HomeMap {
  // A row's position is its slot number less one. An inner `{}` skips a part to reach a later one:
  // slot 2 has a name and a touch area but no red dot.
  Slot slots[16] = {
      {{1210, 570}, 1.03, {-108, -111}},
      {{2150, 650}, 0.9, {-143, -113}, {}, {240, 430, {-47.5923, -7.7292}}},
      {{970, 480}, 1.01, {-91, -70}},
      {{1435, 500}, 1.04, {-89, -59}},
      {{1878, 315}, 1, {-82, -26}, {-61.0179, -79.3036}, {200, 200, {-22.2402, -18.0331}}},
      {{1560, 660}, 1.05, {-78, -17}, {}, {150, 330, {-22.944, -31.164}}},
      {{1835, 560}, 1, {-101, -69}, {}, {207.1721, 380, {-20.2227, 4.5944}}},
      {{780, 430}, 1, {59, -17}},
      {{625, 540}, 1, {-103, -101}, {}, {200, 450, {-31.1298, -8.0332}}},
      {{300, 600}, 1, {}, {70, -110}},
      {{2124, 252}, 1, {130, 64}, {}, {420, 400, {2.9125, -13.4885}}},
      {{627.9999, 358}, 1, {-118, -100}, {-98.0004, -152.2857}},
      {{1638, 295.9999}, 1, {-103, -51}, {-86.697, -112.6427}, {300, 240, {0.8918, -37.8333}}},
      {{950, 760}, 0.55},
      {{267.0002, 239.0001}, 1, {-123, 59}, {-108.6784, 14.7144}},
      {{1780, 600}, 1, {-140, -80}, {-120, -140}},
  };

  // Takes slot numbers from 1 to 16, so `map[11]` is `slots[10]`.
  Slot& operator[](int number) { return slots[number - 1]; }

  /// The five slots that nearly every edition moves.
  void place(Point fifth, Point eleventh, Point twelfth, Point thirteenth, Point fifteenth) {
    (*this)[5].place = fifth;
    (*this)[11].place = eleventh;
    (*this)[12].place = twelfth;
    (*this)[13].place = thirteenth;
    (*this)[15].place = fifteenth;
  }

  // Replaces both offsets at once; an empty point here would take that part out of the edition.
  // Scale and touch area stay as they were.
  void label(int number, Point name, Point redDot) {
    (*this)[number].name = name;
    (*this)[number].redDot = redDot;
  }
};

Prefab build(HomeMap map) {
  Prefab root;
  auto layer = root.insertWithTag("gAll", newGroup()).at(1, 243);
  // The groups go in by this order, not by number: 11, 12, 13 and 15 precede slot 1. Each number
  // must stay listed exactly once, as a slot left out gets no group.
  for (int number : {11, 12, 13, 15, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 16}) {
    const Slot& slot = map[number];
    auto group = layer.insertWithTag(Joined("_g", number), newGroup()).at(slot.place);
    group.insertWithTag("gRole", newGroup()).scaled(slot.figureScale);
    if (slot.name.x.isGiven()) group.insertWithTag("gName", newGroup()).at(slot.name);
    if (slot.redDot.x.isGiven()) group.insertWithTag("gRed", newGroup()).at(slot.redDot);
    // The touch area comes last because slots without one, such as slot 1, leave the loop body
    // here; a part added below would be lost for them.
    if (!slot.touch.width.isGiven()) continue;
    auto area =
        group.insertWithTag("canTouchArea", newSprite9Image({"assets/image/image9/image54.png", {51, 87, 51, 87}}));
    area.at(slot.touch.centre).sized(slot.touch.width, slot.touch.height);
  }
  return root;
}

/// What the editions from 5429 to 6303 have in common.
HomeMap from5429() {
  // Leaves the places at the first edition's values, so each caller follows with `place`.
  HomeMap map;
  map.label(5, {-66.7259, -14.8908}, {-45.7432, -68.1939});
  map[5].touch = {200, 200, {-9.7427, -18.033}};
  map.label(12, {-172.8595, -8.3824}, {-152.8608, -60.6692});
  map[13].touch = {216.9282, 240, {-29.6566, -37.8341}};
  return map;
}

/// What 6253 and 6303 have in common.
HomeMap from6253() {
  // Builds on the shared 5429 values, so the touch areas of slots 5 and 13 and the labels of 5 and
  // 12 carry over.
  HomeMap map = from5429();
  map[8].place = {780.0005, 458.7313};
  map[9].place = {655.1804, 538.7919};
  map[11].name = {145.5746, -44.0556};
  map.label(15, {-82.5942, -66.0581}, {-65.1901, -121.5077});
  return map;
}

/// What 6355 and 6580 have in common.
HomeMap from6355() {
  // Starts from the first edition, not from `from5429`, so labels keep their first values.
  HomeMap map;
  map[10].place = {310.3497, 611.2104};
  map[11].touch = {406.4457, 400, {2.9114, -13.4884}};
  return map;
}

Prefab createhomeMap0() { return build({}); }

Prefab createhomeMap3129() {
  HomeMap map;
  map.place({1816, 301}, {2157.142, 225.5354}, {578.3672, 310.5278}, {1594.776, 307.4674}, {214.1337, 175.3442});
  map[5].touch = {300, 240, {7.0943, -13.8668}};
  map[11].touch = {400, 380, {-10.8196, -13.4886}};
  map.label(12, {-198.9194, -84.8947}, {-178.92, -137.1804});
  map.label(13, {-82.9145, -46.9826}, {-66.6113, -108.6246});
  map[13].touch = {200, 180, {-25.4911, -40.6103}};
  return build(map);
}

// Sets one place directly, since `place` would demand all five.
Prefab createhomeMap3581() {
  HomeMap map;
  map[5].place = {1856.676, 322.8342};
  return build(map);
}

Prefab createhomeMap5429() {
  HomeMap map = from5429();
  map.place({1732.403, 326.2666}, {2133.39, 228.5179}, {525.1202, 215.1979}, {1578.424, 253.5637}, {214.7924, 199.076});
  map.label(15, {-84.3813, 38.6219}, {-70.0593, -5.6628});
  return build(map);
}

// Any change to edition 5429 shows here too.
Prefab createhomeMap5915() { return createhomeMap5429(); }

Prefab createhomeMap6253() {
  HomeMap map = from6253();
  map.place({1795.71, 322.23}, {2097.158, 317.41}, {741.5868, 190.4}, {1563.54, 268.43}, {252.0607, 304.89});
  return build(map);
}

Prefab createhomeMap6303() {
  HomeMap map = from6253();
  map.place({1732.019, 321.5705}, {2132.508, 232.3236}, {525.4822, 214.5272}, {1630.65, 175.8369},
            {214.0994, 244.2634});
  return build(map);
}

Prefab createhomeMap6355() {
  HomeMap map = from6355();
  map.place({1855.349, 319.1858}, {2118.705, 272.1229}, {633.7101, 350.6586}, {1638.019, 297.4702},
            {158.2675, 326.6886});
  return build(map);
}

Prefab createhomeMap6580() {
  HomeMap map = from6355();
  map.place({1849.159, 306.0245}, {2118.693, 239.6738}, {598.8507, 328.8653}, {1645.671, 314.2832},
            {224.4388, 271.7513});
  return build(map);
}

}  // namespace

FABS_MODULE(createhomeMap0, createhomeMap3129, createhomeMap3581, createhomeMap5429, createhomeMap5915,
            createhomeMap6253, createhomeMap6303, createhomeMap6355, createhomeMap6580);
// A map layer wider than three screens, built from the root's origin; the caller positions the root.
FABS_PLACE(screen.larger(edge::right,
                         "the home map, a layer over three screens' width that the controller positions: its touch "
                         "areas run far past the right edge"),
           createhomeMap0, createhomeMap3129, createhomeMap3581, createhomeMap5429, createhomeMap5915,
           createhomeMap6253, createhomeMap6303, createhomeMap6355, createhomeMap6580);
}  // namespace assets::fabs::home::homeView::homeMapView
