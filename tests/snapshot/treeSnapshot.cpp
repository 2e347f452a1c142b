// Keeps every factory's tree as it is. The snapshot holds, for each factory at each screen, a digest of the whole
// tree and one for each element, so that a change can be named down to the element.
//
//   tree-snapshot check FILE    says which factories and elements differ from FILE; exit 1 if any do
//   tree-snapshot update FILE   writes the trees of now into FILE
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"
#include "cli/treeFormat.hpp"
#include "digest.hpp"
#include "display/log.hpp"
#include "tool.hpp"
#include "ui/layout.hpp"
#include "ui/prefabRoot.hpp"

namespace {

using snapshot::digestOf;
using snapshot::hex;
using snapshot::kScreens;
using snapshot::nameOf;

struct Element {
  std::string path;  ///< tags from the root, "/" for the root itself; a repeated tag counts on as "tag[2]"
  std::string digest;
  bool operator==(const Element&) const = default;
};

struct Tree {
  std::string digest;
  std::vector<Element> elements;  ///< in drawing order, each before its children
  bool operator==(const Tree&) const = default;
};

/// The key of a tree: "module factory WxH".
using Trees = std::map<std::string, Tree>;

void collect(const nlohmann::ordered_json& node, const std::string& path, std::vector<Element>& out) {
  nlohmann::ordered_json own = node;
  own.erase("children");
  out.push_back({path.empty() ? "/" : path, hex(digestOf(own.dump()), 8)});
  if (!node.contains("children")) return;
  std::map<std::string, int> seen;
  for (const auto& child : node["children"]) {
    std::string tag = child.value("tag", "");
    if (tag.empty()) tag = "(untagged)";
    if (int count = ++seen[tag]; count > 1) tag += "[" + std::to_string(count) + "]";
    collect(child, path.empty() ? tag : path + "/" + tag, out);
  }
}

Trees buildAll() {
  Trees trees;
  display::LogSink quiet = display::setLogSink([](std::string_view) {});
  for (layout::Screen screen : kScreens) {
    layout::ScopedScreen scoped(screen);
    for (const catalog::Entry& entry : catalog::all()) {
      ui::Prefab prefab = entry.create();
      std::string line = cli::toJson(entry, prefab.root());
      Tree& tree = trees[std::string(entry.module) + " " + std::string(entry.factory) + " " + nameOf(screen)];
      tree.digest = hex(digestOf(line), 16);
      collect(nlohmann::ordered_json::parse(line)["root"], "", tree.elements);
    }
  }
  display::setLogSink(quiet);
  return trees;
}

/// The key of the same factory on the first screen, of which a tree that is alike is stored as "same".
std::string designKey(const std::string& key) { return key.substr(0, key.rfind(' ') + 1) + nameOf(kScreens[0]); }

void write(const Trees& trees, std::ostream& out) {
  out << "# Every factory's tree at " << nameOf(kScreens[0]) << " and " << nameOf(kScreens[1])
      << ": a digest of the whole tree, then one for each element.\n"
         "# Written by `make snapshot`; the test Snapshot.EveryTreeIsAsStored compares the trees with it.\n";
  for (const auto& [key, tree] : trees) {
    auto design = trees.find(designKey(key));
    if (design != trees.end() && design->first != key && design->second.digest == tree.digest) {
      out << key << " same\n";
      continue;
    }
    out << key << ' ' << tree.digest << '\n';
    for (const Element& element : tree.elements) out << "  " << element.digest << ' ' << element.path << '\n';
  }
}

Trees read(std::istream& in, const std::string& file) {
  Trees trees;
  Tree* open = nullptr;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    auto fail = [&] {
      throw std::runtime_error(file + ":" + std::to_string(number) + ": can't read \"" + line + "\"");
    };
    if (line.starts_with("  ")) {
      std::size_t space = line.find(' ', 2);
      if (open == nullptr || space == std::string::npos) fail();
      open->elements.push_back({line.substr(space + 1), line.substr(2, space - 2)});
      continue;
    }
    std::size_t last = line.rfind(' ');
    if (last == std::string::npos) fail();
    std::string key = line.substr(0, last), digest = line.substr(last + 1);
    if (digest == "same") {
      auto design = trees.find(designKey(key));
      if (design == trees.end()) fail();
      trees[key] = design->second;
      open = nullptr;
    } else {
      open = &trees[key];
      open->digest = digest;
    }
  }
  return trees;
}

/// What became of the elements of one tree: changed, added and removed, by path.
std::vector<std::string> differences(const Tree& stored, const Tree& now) {
  std::map<std::string, std::string> before, after;
  for (const Element& element : stored.elements) before[element.path] = element.digest;
  for (const Element& element : now.elements) after[element.path] = element.digest;
  std::vector<std::string> lines;
  for (const Element& element : now.elements) {
    auto old = before.find(element.path);
    if (old == before.end()) {
      lines.push_back("added    " + element.path);
    } else if (old->second != element.digest) {
      lines.push_back("changed  " + element.path);
    }
  }
  for (const Element& element : stored.elements) {
    if (!after.contains(element.path)) lines.push_back("removed  " + element.path);
  }
  if (lines.empty())
    lines.push_back(stored.elements == now.elements ? "changed  (the tree's digest alone)"
                                                    : "moved    (the same elements in another order)");
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  return snapshot::Tool<Tree>{"tree-snapshot", "tree", buildAll, write, read, differences}.run(argc, argv);
}
