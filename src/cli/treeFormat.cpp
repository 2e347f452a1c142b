#include "cli/treeFormat.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "ui/prefabRoot.hpp"

namespace cli {
namespace {

using Json = nlohmann::ordered_json;

/// The shortest decimal that stands for `value`: 0.7, where widening would give 0.699999988079071.
Json shortest(float value) {
  std::array<char, 32> digits{};
  char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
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
  explicit JsonInspector(Json& record) : open_{&record} {}

  void flag(std::string_view name, bool value) override { slot(name) = value; }
  void number(std::string_view name, float value) override { slot(name) = shortest(value); }
  void text(std::string_view name, std::string_view value) override { slot(name) = value; }
  void none(std::string_view name) override { slot(name) = nullptr; }
  void beginRecord(std::string_view name) override { open_.push_back(&(slot(name) = Json::object())); }
  void beginList(std::string_view name) override { open_.push_back(&(slot(name) = Json::array())); }
  void end() override { open_.pop_back(); }

 private:
  Json& slot(std::string_view name) {
    Json& parent = *open_.back();
    return parent.is_array() ? parent.emplace_back() : parent[std::string(name)];
  }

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
  for (const display::Object* step = &element; step != &root; step = step->parent()) {
    auto siblings = step->parent()->children();
    route.insert(route.begin(), std::ranges::find(siblings, step, &display::Owned::get) - siblings.begin());
  }
  return route;
}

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

std::string dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

void appendOutline(const display::Object& element, std::size_t depth, std::string& out) {
  static const Json usual = {{"x", 0},         {"y", 0},        {"xScale", 1},       {"yScale", 1},
                             {"rotation", 0},  {"alpha", 1},    {"isVisible", true}, {"font", "assets/pglh.ttf"},
                             {"anchorX", 0.5}, {"anchorY", 0.5}};

  out.append(2 * depth, ' ').append(depth == 0 ? "(root)" : element.tag()).append(": ").append(element.kind());
  Json properties = propertiesOf(element);
  for (const auto& [name, value] : properties.items()) {
    if (name == "tag" || name == "kind" || (usual.contains(name) && usual[name] == value)) continue;
    out.append(" ").append(name).append("=").append(dump(value));
  }
  out += '\n';
  if (const display::Group* group = element.asGroup()) {
    for (const display::Owned& child : group->children()) appendOutline(*child, depth + 1, out);
  }
}

}  // namespace

std::string toJson(const display::Object& element) { return dump(nodeOf(element)); }

std::string toJson(const catalog::Entry& entry, const display::Object& root) {
  Json line = {{"module", entry.module}, {"factory", entry.factory}};
  line["root"] = nodeOf(root);
  return dump(line);
}

std::string toOutline(const display::Object& root) {
  std::string outline;
  appendOutline(root, 0, outline);
  return outline;
}

}  // namespace cli
