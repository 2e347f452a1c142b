#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog/catalog.hpp"

namespace cli {

enum ExitCode { kSuccess = 0, kFailure = 1, kBadArguments = 2 };

/// What `render` is asked for, beside the factories and the screen.
struct RenderRequest {
  std::filesystem::path out, assets;  ///< `assets` may be empty
  /// The folder of this screen's pictures inside `out`, where several screens are drawn; else empty.
  std::filesystem::path screen;
  /// Writes each root field's name at its element.
  bool labels = false;
  /// How many workers at most; 0 is one for each CPU that the process may use. Fewer start if memory is short.
  unsigned jobs = 0;
  /// The warnings said while drawing the screens before, so that each is said once however many screens meet it;
  /// null where nothing was drawn before.
  std::shared_ptr<std::set<std::string>> said;
};

/// The subcommands that need the backend; see draw/render.hpp and draw/show.hpp.
struct Drawing {
  using Path = std::filesystem::path;

  std::function<void(std::span<const catalog::Entry> entries, const RenderRequest& request, std::ostream& err)> render;
  std::function<void(const catalog::Entry& first, const Path& assets)> show;
};

/// A render stopped by a signal (SIGTERM, SIGINT): no screen after it is drawn, and the program ends of that signal
/// once it has said what it drew.
struct Stopped : std::runtime_error {
  Stopped(const std::string& what, int bySignal) : std::runtime_error(what), signal(bySignal) {}
  int signal;
};

/// Runs the fabs command; `arguments` are those after the program's name.
ExitCode run(std::vector<std::string> arguments, const Drawing& drawing, std::ostream& out, std::ostream& err);

}  // namespace cli
