// The seven business places, in land coordinates: mostly empty groups that mark where buildings and guests go.
#include "assets/fabs/common/controls.hpp"

namespace assets::fabs::active::qySpringView::qySpringViewFab1 {
namespace {

// Inserts an empty group and returns its handle, so a caller can go on to mirror or scale it or
// fill it with children. The parent decides what the coordinates mean: land coordinates under a
// place's root, offsets under a building. Since an empty group draws nothing, what counts is its
// position, its facing and its turn among its siblings, which settles what its later content
// covers.
Handle addSpot(Handle parent, std::string_view tag, Num x, Num y) {
  return parent.insertWithTag(tag, newGroup()).at(x, y);
}

/// How the groups of a slot, which are tagged with its number and an ending, face.
struct SpotKind {
  // Added after the slot's number to form the tag: slot 203 has `g_203` with the empty ending,
  // `g_203a` with "a" and `g_203t` with "t".
  std::string_view ending;
  // Turns the group round where it stands. It does not show in the tag, so code that looks a group
  // up by name cannot tell its facing from the name.
  bool isMirrored = false;
};
// A kind and its mirrored twin share an ending and thus a tag. Use one of the two for a slot,
// never both, or two groups in the same building get the same name.
constexpr SpotKind kPlain{""}, kPlainMirrored{"", true}, kA{"a"}, kAMirrored{"a", true};
constexpr SpotKind kT{"t"}, kTMirrored{"t", true}, kV1{"v1"}, kV2{"v2"};

// One slot's number and its points, relative to the building. The hundreds digit is the number of
// the place, and each of places 2 to 7 has thirteen slots: 201 to 213, 301 to 313, and so on.
struct Slot {
  int number;
  // The points have no labels; their order must match the kinds given to addSlots. Points left out
  // take the default value, so a row with fewer points than kinds compiles and puts a group at a
  // spot nobody wrote down.
  Point spots[3];
};

/// A building that holds slots, with layers in land coordinates between their rows.
class Seating {
 public:
  // Inserts the building's group at once, so the line that declares a Seating also fixes what the
  // building lies over and under in its place. Rows and layers added later go inside that group
  // and do not change this.
  Seating(Handle place, std::string_view tag, int x, int y) : building_(addSpot(place, tag, x, y)), x_(x), y_(y) {}

  // Taking the building's position away again puts the layer on the land's origin. In place 2 the
  // building is at (687, 1050) and the layer at (-687, -1050), which adds up to (0, 0), so its
  // content can use land coordinates while lying between two rows of slots. This holds as long as
  // the building is neither moved, scaled nor mirrored.
  void addLayer(int number) const { addSpot(building_, Joined("g_line", number), -x_, -y_); }

  // Gives each slot one group per kind, pairing the first kind with the first point and so on. In
  // place 3, {306, {{482, -217}, {438, -180}}} with kPlain and kAMirrored makes `g_306` at (482,
  // -217) and a mirrored `g_306a` at (438, -180). Pass at most three kinds, since a slot holds
  // three points and the pointer steps on once per kind without a check.
  void addSlots(std::initializer_list<SpotKind> kinds, std::initializer_list<Slot> slots) const {
    for (const Slot& slot : slots) {
      const Point* place = slot.spots;
      for (const SpotKind& kind : kinds) addSlotSpot(slot.number, kind, *place++);
    }
  }

  /// Slots whose first point is taken both ways round.
  void addTwoWaySlots(std::initializer_list<Slot> slots) const {
    for (const Slot& slot : slots) {
      // For slot 203 in place 2 this makes `g_203` and a mirrored `g_203a`, both at (102, -118),
      // then `g_203t` at (127, -104). Only two points are read, so the shared one need not be
      // written twice; a third would be ignored.
      addSlotSpot(slot.number, kPlain, slot.spots[0]);
      addSlotSpot(slot.number, kAMirrored, slot.spots[0]);
      addSlotSpot(slot.number, kT, slot.spots[1]);
    }
  }

 private:
  // Both ways of adding slots end here, so the form of the tags is decided in one place. Anything
  // that finds slots by tag depends on it.
  void addSlotSpot(int number, const SpotKind& kind, Point place) const {
    auto spot = addSpot(building_, Joined("g_", number, kind.ending), place.x, place.y);
    if (kind.isMirrored) spot.mirrored();
  }

  // Parent of all layers and slots, so their order of insertion alone decides which of them lies
  // in front.
  Handle building_;
  // The building's position as given to the constructor, kept so that addLayer can cancel it.
  int x_, y_;
};

// The plate goes in without its text. The two are siblings, so a caller can mirror the plate for a
// place that faces the other way without turning the writing round.
Handle addNamePlate(Handle place, Num x, Num y, std::string_view tag = "img_723_0") {
  return place.insertWithTag(tag, newImage("assets/newImage/scene2/qySpring/image/img64.png")).at(x, y);
}

// Adds the name and its red dot, both in the place's own coordinates, and must come after
// addNamePlate so that they lie on the plate. The dot's offset follows the plate's facing: about
// (20, -20) from the name on a plain plate, as in place 1, and about (15, -34) on a mirrored one,
// as in place 5. Without a width the name keeps its natural one.
void addName(Handle place, Point name, Point dot, Num width = natural) {
  place.insertWithTag("bm_placeName", newBMText({.size = 22, .width = width, .font = font::zxTitle, .align = 0.5}))
      .at(name);
  place.insertWithTag("img_placeRed", newImage("assets/newImage/common/other/redNum3.png")).at(dot);
}

Prefab createPlace1() {
  Prefab root;
  // The numbers in the tags do not give the order: here 3, 4, 2 and 1 go in one after another, so
  // the content of `g_build1` covers that of the other three. Sorting these lines by number would
  // change what hides what.
  addSpot(root, "g_build3", 221, 772);
  addSpot(root, "g_build4", 223, 697);
  addSpot(root, "g_build2", 146, 713);
  addSpot(root, "g_build1", 282, 765);
  addNamePlate(root, 160, 777, "img_723");
  addSpot(root, "g_masterAni", 227, 777);
  addName(root, {158, 776}, {178, 756}, 94);
  // Centred on its point, the area covers 37 to 381 across and 649 to 835 down, which takes in the
  // plate and the name.
  root.insertWithTag("rectTap", newTouchArea(344, 186)).at(209, 742);
  addSpot(root, "g_av167", 277, 868);
  return root;
}

Prefab createPlace2() {
  Prefab root;
  addSpot(root, "g_build1", 709, 1051);
  // A layer of the place itself, on its origin. `g_line1` and `g_line2` occur again inside
  // `g_build3`, so a tag alone does not tell which is meant; the parent must be known as well.
  addSpot(root, "g_line1", 0, 0);
  addSpot(root, "g_build2", 665, 930);
  addNamePlate(root, 1063, 987);
  addName(root, {1063, 983}, {1082, 964});
  addSpot(root, "g_build6", 721, 855);
  // The two groups inside are offsets from (327, 1018): `g_126` comes to (1013, 962) on the land
  // and `g_126_0` to (327, 1019).
  auto pair = addSpot(root, "g_build4", 327, 1018);
  addSpot(pair, "g_126", 686, -56).mirrored();
  addSpot(pair, "g_126_0", 0, 1);
  addSpot(root, "g_line2", 0, 0);
  addSpot(root, "g_build5", 582, 935);

  // Four rows alternate with five layers, so content can go behind, between and in front of all
  // the rows. Each row is listed from its highest point on the screen downwards, as with 203, 202
  // and 201 at -118, -86 and -52, so that a nearer slot covers the one behind it.
  Seating seats(root, "g_build3", 687, 1050);
  seats.addLayer(1);
  seats.addTwoWaySlots(
      {{203, {{102, -118}, {127, -104}}}, {202, {{168, -86}, {193, -71}}}, {201, {{234, -52}, {258, -37}}}});
  seats.addLayer(2);
  seats.addTwoWaySlots({{206, {{7, -70}, {32, -56}}}, {205, {{73, -37}, {97, -23}}}, {204, {{139, -2}, {164, 12}}}});
  seats.addLayer(3);
  seats.addTwoWaySlots({{209, {{-93, -19}, {-69, -4}}}, {208, {{-27, 14}, {-2, 28}}}, {207, {{39, 48}, {63, 63}}}});
  seats.addLayer(4);
  seats.addTwoWaySlots({{213, {{-256, -3}, {-231, 11}}},
                        {212, {{-190, 32}, {-165, 46}}},
                        {211, {{-125, 64}, {-99, 78}}},
                        {210, {{-58, 100}, {-33, 114}}}});
  seats.addLayer(5);

  // Turned about its centre to follow the slant of the building, which an upright rectangle would
  // overshoot at the corners.
  root.insertWithTag("rectTap", newTouchArea(772, 386)).at(673, 1030).rotated(-31);
  addSpot(root, "g_av169", 759, 883);
  return root;
}

Prefab createPlace3() {
  Prefab root;
  addSpot(root, "g_build1", 689, 469);
  root.insertWithTag("img_11", newImage("assets/newImage/scene2/qySpring/image/img46.png")).at(1032, 203);
  addSpot(root, "g_build5", 959, 214);

  Seating seats(root, "g_build3", 344, 464);
  seats.addSlots({kPlain, kAMirrored}, {{306, {{482, -217}, {438, -180}}},
                                        {307, {{293, -206}, {248, -168}}},
                                        {308, {{102, -196}, {63, -159}}},
                                        {309, {{-14, -137}, {-57, -99}}},
                                        {311, {{-130, -81}, {-173, -41}}}});
  // Layer 2 goes in before layer 1 here, with slot 310 between them. What counts is the order of
  // the calls, not the number, so swapping them to count upwards would put the layers' content on
  // the wrong side of that slot.
  seats.addLayer(2);
  seats.addSlots({kPlain, kAMirrored}, {{310, {{171, -30}, {128, 7}}}});
  seats.addLayer(1);
  // These five slots, and 312 and 313 below, have a "t" group in place of the plain one, so
  // `g_301` does not exist. Slot 301 has a mirrored `g_301t` at (344 + 835, 464 - 168) = (1179,
  // 296) on the land and an unmirrored `g_301a`.
  seats.addSlots({kTMirrored, kA}, {{301, {{835, -168}, {877, -127}}},
                                    {302, {{726, -113}, {767, -72}}},
                                    {303, {{616, -57}, {657, -15}}},
                                    {304, {{509, -4}, {552, 37}}},
                                    {305, {{401, 53}, {441, 93}}}});
  seats.addSlots({kT, kAMirrored}, {{312, {{-126, 67}, {-167, 104}}}, {313, {{2, 130}, {-38, 168}}}});

  // Three groups about (538, 586), which come to (441, 627), (538, 672) and (640, 624) on the
  // land.
  auto trio = addSpot(root, "g_build4", 538, 586);
  addSpot(trio, "g_174", -97, 41);
  addSpot(trio, "g_174_0", 0, 86);
  addSpot(trio, "g_174_1", 102, 38);
  // Covers about 108 to 1286 across and 267 to 787 down. It goes in after the slots and `g_build4`
  // but before `g_build2`, the plate and the name, which would vanish beneath it if they came
  // first.
  root.insertWithTag("img_84", newImage("assets/newImage/scene2/qySpring/image/img45.png"))
      .at(697, 527)
      .sized(1177, 520);
  addSpot(root, "g_build2", 567, 679);
  addNamePlate(root, 640, 713).mirrored();
  addName(root, {641, 712}, {656, 677}, 94);
  root.insertWithTag("rectTap", newTouchArea(1000, 540)).at(722, 387).rotated(-29);
  addSpot(root, "g_av168", 644, 418);
  return root;
}

Prefab createPlace4() {
  Prefab root;
  addSpot(root, "g_line1", 0, 0);
  addSpot(root, "g_build2", 1238, 1357);
  addSpot(root, "g_build1", 1154, 1206);
  addNamePlate(root, 1144, 1153).mirrored();
  addName(root, {1145, 1149}, {1159, 1116});
  addSpot(root, "g_build5", 1492, 1212);

  Seating seats(root, "g_build3", 1182, 1276);
  seats.addLayer(1);
  seats.addTwoWaySlots({{413, {{67, -110}, {85, -106}}}});
  seats.addLayer(2);
  seats.addTwoWaySlots({{410, {{139, -73}, {158, -69}}}, {411, {{78, -41}, {97, -36}}}, {412, {{16, -9}, {34, -4}}}});
  seats.addLayer(3);
  // Two runs share this row: 406 to 409 go down to the left, 405 and 404 down to the right. Each
  // run starts at its highest point, so the order of the list matters though the numbers look
  // shuffled.
  seats.addTwoWaySlots({{406, {{212, -31}, {230, -27}}},
                        {407, {{151, 2}, {170, 6}}},
                        {408, {{88, 34}, {106, 38}}},
                        {409, {{29, 65}, {47, 70}}},
                        {405, {{-152, 0}, {-134, 4}}},
                        {404, {{-92, 35}, {-74, 40}}}});
  seats.addLayer(4);
  seats.addTwoWaySlots(
      {{403, {{-229, 38}, {-211, 42}}}, {402, {{-170, 73}, {-152, 78}}}, {401, {{-108, 107}, {-91, 111}}}});

  // The tag belongs to an outer group that only gives the position; `g_197` lies inside it on the
  // same point.
  addSpot(root, "g_build4", 862, 1277).insertWithTag("g_197", newGroup());
  root.insertWithTag("rectTap", newTouchArea(600, 329)).at(1155, 1303).rotated(-32);
  return root;
}

Prefab createPlace5() {
  Prefab root;
  addSpot(root, "g_build2", 1401, 774);
  addSpot(root, "g_build1", 1407, 765);
  root.insertWithTag("img_54", newImage("assets/newImage/scene2/qySpring/image/img67.png")).at(1368, 504);
  // The three groups inside lie on a slanting line, at (1475, 518), (1588, 573) and (1712, 638) on
  // the land.
  auto trio = addSpot(root, "g_build5", 1593, 578);
  addSpot(trio, "g_273", -118, -60);
  addSpot(trio, "g_273_0", -5, -5);
  addSpot(trio, "g_273_1", 119, 60);
  addNamePlate(root, 1003, 710).mirrored();
  addName(root, {1005, 707}, {1020, 674});
  addSpot(root, "g_build3", 1398, 761);

  Seating seats(root, "g_build4", 1381, 762);
  seats.addLayer(1);
  // One set of kinds holds for a whole call, so slots that face different ways need separate
  // calls. Slots 501 to 504, left of the building's point, have the plain group mirrored; 505 to
  // 507, right of it, have the "a" group mirrored instead.
  seats.addSlots({kPlainMirrored, kA}, {{501, {{-7, -153}, {-24, -152}}},
                                        {502, {{-90, -120}, {-109, -120}}},
                                        {503, {{-173, -82}, {-191, -82}}},
                                        {504, {{-258, -44}, {-275, -45}}}});
  seats.addSlots({kPlain, kAMirrored},
                 {{505, {{84, -116}, {101, -116}}}, {506, {{173, -76}, {189, -75}}}, {507, {{252, -36}, {269, -35}}}});
  seats.addLayer(2);
  // Neither group of these slots is mirrored, while 511 to 513 in the next call turn the plain
  // one. The front row thus also changes its facing at the building's middle, but with other kinds
  // than the back row.
  seats.addSlots({kPlain, kA},
                 {{508, {{-256, 54}, {-236, 57}}}, {509, {{-167, 90}, {-147, 94}}}, {510, {{-76, 127}, {-57, 131}}}});
  seats.addSlots({kPlainMirrored, kA},
                 {{511, {{293, 75}, {276, 74}}}, {512, {{203, 112}, {186, 112}}}, {513, {{110, 149}, {94, 149}}}});

  root.insertWithTag("img_55", newImage("assets/newImage/scene2/qySpring/image/img68.png")).at(1904, 784);
  // The scale applies to whatever is put in: a child at (10, 0) appears 20 units from the group's
  // point and at twice its size.
  addSpot(root, "g_yanwuAni", 1386, 700).scaled(2);
  // Plate and text share the group's origin, so the tip can be shown or hidden as one. Its place
  // after the building and `g_yanwuAni` keeps it readable over both.
  auto tip = addSpot(root, "g_place5Tip", 1389, 773);
  tip.insertWithTag("img_15", newImage(art::plate)).sized(480, 50);
  tip.insertWithTag("txt_place5Tip", newRichText({.size = 28, .color = {255, 91, 75}}));
  root.insertWithTag("rectTap", newTouchArea(504, 600)).at(1359, 755).rotated(57);
  addSpot(root, "g_av166", 1557, 799);
  return root;
}

Prefab createPlace6() {
  Prefab root;
  addSpot(root, "g_line1", 0, 0);
  addSpot(root, "g_build5", 1941, 1075);
  addSpot(root, "g_build4", 1793, 1009).insertWithTag("g_232t", newGroup());
  addSpot(root, "g_build6", 2205, 911);

  Seating seats(root, "g_build1", 1986, 1069);
  // The points come in the order v2, v1, a: slot 603 has `g_603v2` at (2051, 927), `g_603v1` at
  // (2029, 947) and `g_603a` at (2026, 909) on the land. Place 7 lists v1 first, so rows copied
  // from one place to the other would swap the two.
  seats.addSlots({kV2, kV1, kA}, {{603, {{65, -142}, {43, -122}, {40, -160}}},
                                  {605, {{-7, -103}, {-31, -86}, {-32, -126}}},
                                  {607, {{-76, -67}, {-101, -50}, {-102, -91}}},
                                  {609, {{-148, -29}, {-172, -11}, {-173, -52}}},
                                  {611, {{-222, 7}, {-246, 26}, {-246, -15}}},
                                  {613, {{-294, 44}, {-318, 63}, {-318, 22}}}});
  seats.addLayer(1);
  // The front row, after the single layer. It holds 601 and the even numbers while the back row
  // has the odd ones from 603 on, so a slot's row cannot be told from odd or even alone.
  seats.addSlots({kV2, kV1, kA}, {{601, {{318, -86}, {294, -68}, {294, -107}}},
                                  {602, {{248, -45}, {223, -28}, {223, -68}}},
                                  {604, {{176, -9}, {152, 11}, {151, -28}}},
                                  {606, {{107, 29}, {83, 47}, {83, 6}}},
                                  {608, {{34, 65}, {11, 84}, {10, 43}}},
                                  {610, {{-38, 103}, {-62, 121}, {-63, 80}}},
                                  {612, {{-111, 140}, {-134, 159}, {-135, 119}}}});

  addSpot(root, "g_build2", 1717, 1191).insertWithTag("g_232", newGroup());
  addSpot(root, "g_build3", 1771, 1262);
  addNamePlate(root, 1548, 1105);
  addName(root, {1546, 1103}, {1565, 1083});
  // The angle follows the front row, which rises 226 over 429 units from slot 612 to 601, or about
  // 28 degrees. If the slots are moved to another slant, this turn has to go with them.
  root.insertWithTag("rectTap", newTouchArea(813, 356)).at(1945, 1055).rotated(-28);
  return root;
}

Prefab createPlace7() {
  Prefab root;
  addSpot(root, "g_build2", 1849, 463);

  Seating seats(root, "g_build4", 1893, 435);
  // The order is v1, v2, a, the reverse of place 6 for the first two. Slot 713 has `g_713v1` at
  // (1893 - 265, 435 - 203) = (1628, 232) on the land.
  seats.addSlots({kV1, kV2, kA}, {{713, {{-265, -203}, {-219, -183}, {-227, -219}}},
                                  {711, {{-172, -155}, {-126, -136}, {-135, -172}}},
                                  {709, {{-81, -108}, {-33, -89}, {-42, -125}}},
                                  {707, {{12, -60}, {58, -39}, {49, -75}}},
                                  {705, {{103, -12}, {150, 7}, {141, -29}}},
                                  {703, {{196, 35}, {242, 56}, {234, 20}}},
                                  {701, {{288, 81}, {335, 103}, {326, 67}}}});
  // Both layers lie between the back row of odd numbers and the front row of even ones. No slot
  // separates them, so only their order decides that the content of layer 2 covers that of layer
  // 1.
  seats.addLayer(1);
  seats.addLayer(2);
  seats.addSlots({kV1, kV2, kA}, {{712, {{-335, -41}, {-290, -21}, {-299, -58}}},
                                  {710, {{-243, 5}, {-198, 26}, {-207, -10}}},
                                  {708, {{-151, 53}, {-106, 75}, {-115, 38}}},
                                  {706, {{-61, 102}, {-15, 122}, {-24, 86}}},
                                  {704, {{33, 150}, {78, 170}, {69, 134}}},
                                  {702, {{123, 197}, {170, 217}, {161, 181}}}});

  addSpot(root, "g_build1", 1813, 552);
  addSpot(root, "g_build3", 2185, 623);
  addNamePlate(root, 1314, 367).mirrored();
  addName(root, {1315, 364}, {1332, 330});
  // The rows fall to the right here, 284 over 553 units from slot 713 to 701, or about 27 degrees,
  // so the turn is positive where places 2, 3, 4 and 6 have a negative one.
  root.insertWithTag("rectTap", newTouchArea(945, 600)).at(1841, 346).rotated(27);
  addSpot(root, "g_av165", 1390, 365);
  return root;
}

}  // namespace

// Each creator returns a root without a position, which is why a place fits only a holder on the
// land's origin. Tags such as `rectTap`, `bm_placeName` and `g_build1` recur in all seven, so a
// search by tag has to start from one place and not from the whole land.
FABS_MODULE(createPlace1, createPlace2, createPlace3, createPlace4, createPlace5, createPlace6, createPlace7);
// The places lie in land coordinates, from the land's top-left corner: each "to be inserted at the origin of the
// spring land map's holder `g_place1` to `g_place7`", which lies at the land's origin, the holder and place of the same
// number. Which part of the land shows is the player's, who drags it: a place stands as the land does before it is
// moved, and those of its parts that lie beyond the land's first screenful wait past the edges named.
// Place 1's plate stands at (160, 777), and its touch area, "(209, 742), 344 by 186", lies around it.
FABS_PLACE(in("createLand", "g_place1"), createPlace1);
// Place 2's plate stands at (1063, 987); its touch area, "(673, 1030), 772 by 386" turned −31, lies west of it.
FABS_PLACE(in("createLand", "g_place2")
               .larger(edge::right | edge::bottom.onShort(),
                       "its plate lies right of the land's first screenful, and its touch area reaches 60 below a 1334 "
                       "screen"),
           createPlace2);
// Place 3's plate stands at (640, 713), mirrored; the picture `img_84` at (697, 527), "1177 by 520", and its touch
// area reach past the right edge.
FABS_PLACE(
    in("createLand", "g_place3")
        .larger(edge::right | edge::top,
                "its ground's picture, 1177 wide about x 697, runs past the right edge, and its touch area rises "
                "92 above the top"),
    createPlace3);
// Place 4's plate stands at (1144, 1153), mirrored; its touch area, "(1155, 1303), 600 by 329" turned −32, lies under
// it, and the place has no character holder.
FABS_PLACE(in("createLand", "g_place4")
               .larger(edge::right | edge::bottom.onShort(),
                       "the place lies on the land right of its first screenful and, on a 1334 screen, below it"),
           createPlace4);
// Place 5's plate stands at (1003, 710), mirrored; east of it lie its tip strip at (1389, 773), its touch area,
// "(1359, 755), 504 by 600" turned 57, and the pictures `img_54` at (1368, 504) and `img_55` at (1904, 784).
FABS_PLACE(in("createLand", "g_place5")
               .larger(edge::right, "the place lies right of the land's first screenful, its far picture at x 1904"),
           createPlace5);
// Place 6's plate stands at (1548, 1105); its touch area, "(1945, 1055), 813 by 356" turned −28, lies east of it, and
// the place has no character holder.
FABS_PLACE(in("createLand", "g_place6")
               .larger(edge::right | edge::bottom.onShort(),
                       "the place lies right of the land's first screenful, and its touch area reaches 69 below a 1334 "
                       "screen"),
           createPlace6);
// Place 7's plate stands at (1314, 367), mirrored; its touch area, "(1841, 346), 945 by 600" turned 27, lies east of
// it.
FABS_PLACE(
    in("createLand", "g_place7")
        .larger(edge::right | edge::top,
                "the place lies right of the land's first screenful, and its touch area rises 136 above the top"),
    createPlace7);
}  // namespace assets::fabs::active::qySpringView::qySpringViewFab1
