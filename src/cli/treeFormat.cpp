/*
 * Turns element trees and catalogue entries into text: JSON on one line, an indented outline, and
 * the placement declaration of an entry. Both tree forms have each element describe itself to a
 * JsonInspector, then go down through the children of groups. The outline leaves out usual values
 * and can also show which pieces an element holds, from the map that piecesIn builds for that same
 * tree.
 */
#include "cli/treeFormat.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "ui/placement.hpp"
#include "ui/prefabRoot.hpp"

namespace cli {
namespace {

using Json = nlohmann::ordered_json;

/// The shortest decimal that stands for `value`: 0.7, where widening would give 0.699999988079071.
Json shortest(float value) {
  std::array<char, 32> digits{};
  char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
  // A value written as digits alone becomes an integer, so 2.0F gives 2 and not 2.0. For 0.7 the
  // parse stops at the point, short of `end`, and the value goes on to be read as a decimal; so
  // does 100000, which to_chars writes as 1e+05.
  if (long long whole = 0; std::from_chars(digits.data(), end, whole).ptr == end) return whole;
#ifdef __cpp_lib_to_chars  // decimals read as they are written, in every locale
  double decimal = 0;
  std::from_chars(digits.data(), end, decimal);
  return decimal;
#else
  // Where from_chars reads no decimals (libc++), as the C library reads them, which rounds to nearest as from_chars
  // does, with the locale's decimal point.
  if (char* point = std::find(digits.data(), end, '.'); point != end) *point = *std::localeconv()->decimal_point;
  return std::strtod(digits.data(), nullptr);
#endif
}

/// Collects an element's properties.
class JsonInspector : public display::Inspector {
 public:
  // `record` must already be an object and must outlive the inspector, which writes straight into
  // it.
  explicit JsonInspector(Json& record) : open_{&record} {}

  void flag(std::string_view name, bool value) override { slot(name) = value; }
  void number(std::string_view name, float value) override { slot(name) = shortest(value); }
  void text(std::string_view name, std::string_view value) override { slot(name) = value; }
  void none(std::string_view name) override { slot(name) = nullptr; }
  // The new container is stored in its parent first and then filled in place through the pointer,
  // so each begin needs its end() before the parent can take more values.
  void beginRecord(std::string_view name) override { open_.push_back(&(slot(name) = Json::object())); }
  void beginList(std::string_view name) override { open_.push_back(&(slot(name) = Json::array())); }
  void end() override { open_.pop_back(); }

 private:
  // The place for the next value in the innermost open container. A list takes it at its end and
  // drops the name; a record takes it under the name, where a repeated name overwrites the earlier
  // value.
  Json& slot(std::string_view name) {
    Json& parent = *open_.back();
    return parent.is_array() ? parent.emplace_back() : parent[std::string(name)];
  }

  // The containers being filled, outermost first. The pointers stay good because only the last
  // container grows: a parent gets no new value, which could move its elements, until the child is
  // popped.
  std::vector<Json*> open_;
};

Json propertiesOf(const display::Object& element) {
  Json properties = Json::object();
  JsonInspector inspector(properties);
  element.describe(inspector);
  return properties;
}

/// The child indices that lead from `root` down to `element`.
std::vector<std::ptrdiff_t> routeTo(const display::Object& element, const display::Object& root) {
  std::vector<std::ptrdiff_t> route;
  // Climbs from the element, putting each index in front of those found before: the second child
  // of the root's first child gives [0, 1], and the root itself an empty route. `element` must be
  // `root` or lie beneath it, as the climb ends only there.
  for (const display::Object* step = &element; step != &root; step = step->parent()) {
    auto siblings = step->parent()->children();
    route.insert(route.begin(), std::ranges::find(siblings, step, &display::Owned::get) - siblings.begin());
  }
  return route;
}

// The element's properties come first, then `fields` for a prefab root, then `children` for a
// group. Field routes start from the nearest such root, so one nested in the tree lists its own. A
// group without children still gets an empty list, which tells it from an element that can't have
// any.
Json nodeOf(const display::Object& element) {
  Json node = propertiesOf(element);
  if (const auto* root = dynamic_cast<const ui::PrefabRoot*>(&element)) {
    Json& fields = node["fields"] = Json::object();
    for (std::string_view name : root->fieldNames()) fields[std::string(name)] = routeTo(root->field(name), *root);
  }
  if (const display::Group* group = element.asGroup()) {
    Json& children = node["children"] = Json::array();
    for (const display::Owned& child : group->children()) children.push_back(nodeOf(*child));
  }
  return node;
}

// An indent of -1 keeps everything on one line. Bytes that aren't valid UTF-8 come out as the
// replacement character, where the default handler would throw.
std::string dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

void appendOutline(const display::Object& element, std::size_t depth, const Pieces& pieces, std::string& out) {
  // Values that the outline leaves out, to show only what sets an element apart. A property that
  // isn't listed here is always written.
  static const Json usual = {{"x", 0},         {"y", 0},        {"xScale", 1},       {"yScale", 1},
                             {"rotation", 0},  {"alpha", 1},    {"isVisible", true}, {"font", "assets/pglh.ttf"},
                             {"anchorX", 0.5}, {"anchorY", 0.5}};

  out.append(2 * depth, ' ').append(depth == 0 ? "(root)" : element.tag()).append(": ").append(element.kind());
  Json properties = propertiesOf(element);
  for (const auto& [name, value] : properties.items()) {
    // Tag and kind already open the line. `contains` must be asked first, since operator[] on a
    // const Json requires that the key exists.
    if (name == "tag" || name == "kind" || (usual.contains(name) && usual[name] == value)) continue;
    out.append(" ").append(name).append("=").append(dump(value));
  }
  // Looked up by address, so `pieces` must have been made from this very tree.
  if (auto held = pieces.find(&element); held != pieces.end()) out.append(" holds=").append(dump(held->second));
  out += '\n';
  if (const display::Group* group = element.asGroup()) {
    for (const display::Owned& child : group->children()) appendOutline(*child, depth + 1, pieces, out);
  }
}

std::string lineOf(const catalog::Entry& entry) { return std::string(entry.module).append(" ").append(entry.factory); }

// Completes a module name given without the common prefix: "shop.card" becomes
// "assets.fabs.shop.card", and a full name stays as it is.
std::string fullModule(std::string_view module) {
  constexpr std::string_view kPrefix = "assets.fabs.";
  return module.starts_with(kPrefix) ? std::string(module) : std::string(kPrefix).append(module);
}

/// The element at a holder's path in `root`, as placing finds it: a root field named alone, or the tags from the root.
const display::Object* holderAt(const ui::PrefabRoot& root, std::string_view path) {
  // A path without a slash that names no field is still tried below as the tag of a child of the
  // root.
  if (path.find('/') == std::string_view::npos) {
    if (const display::Object* field = root.findField(path)) return field;
  }
  const display::Object* found = &root;
  for (std::string_view rest = path; found && !rest.empty();) {
    std::string_view tag = rest.substr(0, rest.find('/'));
    // Drops the tag and the slash after it: "a/b" leaves "b". The last tag has no slash, so min
    // keeps the cut within what is left. A tag that isn't found, or a step into something that
    // isn't a group, ends the walk with null.
    rest.remove_prefix(std::min(rest.size(), tag.size() + 1));
    const display::Group* group = found->asGroup();
    found = group ? group->findChild(tag) : nullptr;
  }
  return found;
}

/// A number as a module writes it: 315, 32.5.
std::string written(double value) {
  // Room enough: the shortest form of a double takes at most 24 characters.
  std::array<char, 32> digits{};
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr};
}

}  // namespace

std::string toJson(const display::Object& element) { return dump(nodeOf(element)); }

std::string toJson(const catalog::Entry& entry, const display::Object& root) {
  Json line = {{"module", entry.module}, {"factory", entry.factory}};
  line["root"] = nodeOf(root);
  return dump(line);
}

std::string toOutline(const display::Object& root, const Pieces& pieces) {
  std::string outline;
  appendOutline(root, 0, pieces, outline);
  return outline;
}

// Maps the elements of `root` to the names of the pieces declared into them. The keys are
// addresses in that tree, so the result is of use only while it lives.
Pieces piecesIn(const catalog::Entry& entry, const ui::PrefabRoot& root) {
  struct Piece {
    std::string path, name;
  };
  // Read from every module's declarations once: the pieces of each holding factory, by its "module factory".
  static const auto kPieces = [] {
    std::map<std::string, std::vector<Piece>, std::less<>> byHolder;
    for (const catalog::Entry& piece : catalog::all()) {
      ui::Placement where = ui::placementOf(piece.module, piece.create);
      if (where.kind != ui::Placement::kIn) continue;
      // An empty holder module means the piece's own.
      std::string module = *where.holderModule ? fullModule(where.holderModule) : std::string(piece.module);
      // A piece from the holder's own module goes by its factory alone; one from elsewhere needs
      // its module too.
      std::string name = module == piece.module ? std::string(piece.factory) : lineOf(piece);
      // The key must have the form that lineOf gives, a space between module and factory, or the
      // lookup below finds nothing.
      byHolder[module + ' ' + where.holderFactory].push_back({where.holderPath, std::move(name)});
    }
    return byHolder;
  }();
  Pieces pieces;
  auto found = kPieces.find(lineOf(entry));
  if (found == kPieces.end()) return pieces;
  for (const Piece& piece : found->second) {
    // Pieces that share a holder gather in catalogue order; one whose path leads to no element is
    // left out.
    if (const display::Object* holder = holderAt(root, piece.path)) pieces[holder].push_back(piece.name);
  }
  return pieces;
}

// Writes the placement of `entry` back as the macro call that declares it, such as
// FABS_PLACE(at(315, 32.5), card): first the kind, then each modifier that is set. An entry that
// declares nothing gives an empty string.
std::string declarationOf(const catalog::Entry& entry) {
  using ui::Placement;
  const Placement where = ui::placementOf(entry.module, entry.create);
  std::string said;
  // JSON's quoting escapes quotes, backslashes and line breaks, so a reason that contains them
  // stays one literal.
  auto quoted = [](std::string_view text) { return dump(Json(text)); };
  switch (where.kind) {
    case Placement::kUnsaid:
      return "";
    case Placement::kScreen:
      said = "screen";
      break;
    case Placement::kPopup:
      said = "popup";
      break;
    case Placement::kCentred:
      said = "centred";
      break;
    case Placement::kRow:
      said = "row";
      break;
    case Placement::kTopLeft:
      said = "topLeft";
      break;
    case Placement::kBottomLeft:
      said = "bottomLeft";
      break;
    case Placement::kAt:
      // Only atBottom leaves out a zero y: atBottom(315), but at(315, 0).
      said = where.fromBottom ? "atBottom(" + written(where.x) + (where.y != 0 ? ", " + written(where.y) : "") + ")"
                              : "at(" + written(where.x) + ", " + written(where.y) + ")";
      if (where.isPointAboutMiddle) said += ".aboutMiddle()";
      break;
    case Placement::kIn:
      said = "in(";
      if (*where.holderModule) said.append(quoted(where.holderModule)).append(", ");
      said.append(quoted(where.holderFactory)).append(", ").append(quoted(where.holderPath)).append(")");
      if (where.inScrollView == Placement::kAtPoint) said += ".at(" + written(where.x) + ", " + written(where.y) + ")";
      if (where.isPointAboutMiddle) said += ".aboutMiddle()";
      if (where.isPointKeptFromBottom) said += ".keptFromBottom()";
      if (where.inScrollView == Placement::kOnCentreLine) said += ".onCentreLine()";
      break;
  }
  if (where.isBoxed) {
    said += ".box(" + written(where.boxWidth) + ", " + written(where.boxHeight);
    // The origin is written once: within the box, as .box(100, 50, 10, 0), or, where it was stated
    // by itself, as .box(100, 50).origin(10, 0). An unstated origin of (0, 0) is left out.
    if (!where.isOriginStated && (where.boxOriginX != 0 || where.boxOriginY != 0)) {
      said += ", " + written(where.boxOriginX) + ", " + written(where.boxOriginY);
    }
    said += ")";
  }
  if (where.isOriginStated) said += ".origin(" + written(where.boxOriginX) + ", " + written(where.boxOriginY) + ")";
  // Centred on both axes needs no argument; on one, the axis is named.
  if (where.isCentredOnOrigin[display::kX] && where.isCentredOnOrigin[display::kY]) {
    said += ".centredOnOrigin()";
  } else if (where.isCentredOnOrigin[display::kX] || where.isCentredOnOrigin[display::kY]) {
    said += where.isCentredOnOrigin[display::kX] ? ".centredOnOrigin(display::kX)" : ".centredOnOrigin(display::kY)";
  }
  if (where.largerBecause) {
    said += ".larger(" + ui::writtenEdges(where.largerPast) + ", " + quoted(where.largerBecause) + ")";
  }
  if (where.isBroughtInStated)
    said += ".broughtInBy(" + written(where.broughtInX) + ", " + written(where.broughtInY) + ")";
  if (where.offCentreBecause) {
    said += ".offCentre(" + ui::writtenEdges(where.offCentreTowards) + ", " + quoted(where.offCentreBecause) + ")";
  }
  return "FABS_PLACE(" + said + ", " + std::string(entry.factory) + ")";
}

}  // namespace cli
