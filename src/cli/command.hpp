#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"

namespace cli {

enum ExitCode { kSuccess = 0, kFailure = 1, kBadArguments = 2 };

/// The subcommands that need the backend; see draw/render.hpp and draw/show.hpp.
struct Drawing {
  using Path = std::filesystem::path;

  std::function<void(std::span<const catalog::Entry> entries, const Path& out, const Path& assets, std::ostream& err)>
      render;
  std::function<void(const catalog::Entry& first, const Path& assets)> show;
};

/// Runs the fabs command; `arguments` are those after the program's name.
ExitCode run(std::vector<std::string> arguments, const Drawing& drawing, std::ostream& out, std::ostream& err);

}  // namespace cli
