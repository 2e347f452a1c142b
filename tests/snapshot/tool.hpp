// The command that both stored snapshots share: `check FILE` names the factories whose trees or frames differ from
// those stored, and what differs in each, or says that FILE is damaged (exit 2); `update FILE` stores them all anew.
#pragma once

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace snapshot {

/// One snapshot: what it keeps of each "module factory WxH", a record with a `digest`, and how it makes, writes,
/// reads and compares those records.
template <class Kept>
struct Tool {
  using Kind = std::map<std::string, Kept>;

  const char* name;   ///< "tree-snapshot"
  const char* thing;  ///< "tree"
  Kind (*makeAll)();
  void (*write)(const Kind& all, std::ostream& out);
  Kind (*read)(std::istream& in, const std::string& file);
  /// A line for each part that differs: "changed  gTop/_btnClose".
  std::vector<std::string> (*differences)(const Kept& stored, const Kept& now);

  static constexpr std::size_t kFactoriesShown = 25, kLinesShown = 8;

  /// Says why the stored file is damaged, and how to mend it, in place of the thousands of changes it would show.
  static int damaged(const std::string& file, const std::string& why) {
    std::cout << file << " is damaged: " << why << ".\nRestore it as it was committed (`git checkout -- " << file
              << "`) rather than storing it anew.\n";
    return 2;
  }

  int check(const std::string& file) const {
    const std::string things = std::string(thing) + "s";
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("can't read " + file);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    if (bytes.find('\r') != std::string::npos) return damaged(file, "its lines end in CR LF, not in LF alone");
    if (!bytes.empty() && !bytes.ends_with('\n')) {
      std::size_t start = bytes.rfind('\n', bytes.size() - 1);
      return damaged(file, "it is cut short, in its last line \"" +
                               bytes.substr(start == std::string::npos ? 0 : start + 1) + "\"");
    }
    std::istringstream text(bytes);
    Kind stored = read(text, file), now = makeAll();
    // A file cut short at the end of a line lacks all that came after: many of the last, and nothing before them.
    if (!stored.empty() && now.size() > stored.size() + kFactoriesShown) {
      auto after = now.upper_bound(stored.rbegin()->first);
      bool lacksOnlyTheLast =
          std::all_of(now.begin(), after, [&](const auto& each) { return stored.contains(each.first); });
      if (lacksOnlyTheLast &&
          std::distance(after, now.end()) == static_cast<std::ptrdiff_t>(now.size() - stored.size())) {
        return damaged(file, "it is cut short after " + stored.rbegin()->first + ", and lacks the " +
                                 std::to_string(now.size() - stored.size()) + " " + things + " that follow");
      }
    }
    std::size_t differing = 0;
    auto report = [&](const std::string& key, const std::vector<std::string>& lines) {
      if (++differing > kFactoriesShown) return;
      std::cout << key << '\n';
      for (std::size_t i = 0; i < lines.size() && i < kLinesShown; ++i) std::cout << "  " << lines[i] << '\n';
      if (lines.size() > kLinesShown) std::cout << "  and " << lines.size() - kLinesShown << " more\n";
    };
    for (const auto& [key, kept] : now) {
      auto old = stored.find(key);
      if (old == stored.end()) {
        report(key, {"new factory"});
      } else if (!(old->second == kept)) {  // the digest of the whole, and every line of its parts
        report(key, differences(old->second, kept));
      }
    }
    for (const auto& [key, kept] : stored) {
      if (!now.contains(key)) report(key, {"no longer in the catalog"});
    }
    if (differing == 0) {
      std::cout << "All " << now.size() << " " << things << " are as stored in " << file << ".\n";
      return 0;
    }
    if (differing > kFactoriesShown) std::cout << "and " << differing - kFactoriesShown << " more " << things << "\n";
    std::cout << '\n'
              << differing << " of " << now.size() << " " << things << " differ from " << file
              << ".\nIf every change is meant, run `make snapshot` and commit " << file
              << " in the same commit as the change, saying why the " << things << " changed.\n";
    return 1;
  }

  int run(int argc, char** argv) const {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 2 || (arguments[0] != "check" && arguments[0] != "update")) {
      std::cerr << "usage: " << name << " check|update FILE\n";
      return 2;
    }
    try {
      if (arguments[0] == "check") return check(arguments[1]);
      std::ostringstream text;
      write(makeAll(), text);
      std::ofstream out(arguments[1], std::ios::trunc);
      if (!(out << text.str()) || !out.flush()) throw std::runtime_error("can't write " + arguments[1]);
      std::cout << "Wrote every " << thing << " to " << arguments[1] << ".\n";
      return 0;
    } catch (const std::exception& error) {
      std::cerr << name << ": " << error.what() << '\n';
      return 2;
    }
  }
};

}  // namespace snapshot
