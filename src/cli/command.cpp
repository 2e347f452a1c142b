#include "cli/command.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <ostream>

#include "catalog/catalog.hpp"
#include "cli/treeFormat.hpp"
#include "display/lookupError.hpp"
#include "ui/layout.hpp"
#include "ui/prefabRoot.hpp"

namespace cli {
namespace {

/// The factories and the screen that a subcommand works on.
struct Selection {
  std::string module, factory;
  bool all = false;
  layout::Screen screen;

  std::span<const catalog::Entry> entries() const {
    try {
      if (module.empty()) return catalog::all();
      return factory.empty() ? catalog::factoriesOf(module) : std::span(&catalog::entry(module, factory), 1);
    } catch (const display::LookupError& error) {
      throw CLI::ValidationError(error.what());
    }
  }
};

layout::Screen parseScreen(std::string_view text) {
  constexpr int kLongestSide = 8192;
  auto side = [&](std::string_view digits) {
    int length = 0;
    auto [end, error] = std::from_chars(digits.begin(), digits.end(), length);
    if (error != std::errc() || end != digits.end() || length < 1 || length > kLongestSide) {
      throw CLI::ValidationError("--screen takes WxH with sides from 1 to " + std::to_string(kLongestSide) +
                                 ", such as 750x1624, not \"" + std::string(text) + "\"");
    }
    return static_cast<double>(length);
  };
  std::size_t cross = std::min(text.find('x'), text.size());
  return {side(text.substr(0, cross)), side(text.substr(std::min(cross + 1, text.size())))};
}

void addSelection(CLI::App& command, Selection& selection) {
  command.add_option("MODULE", selection.module, "A module path; \"assets.fabs.\" may be left out");
  command.add_option("FACTORY", selection.factory, "One of its factories");
  auto setScreen = [&](const std::string& text) { selection.screen = parseScreen(text); };
  command.add_option_function<std::string>("--screen", setScreen, "The screen in design units (750x1334)")
      ->type_name("WxH");
}

void addAssets(CLI::App& command, std::string& folder) {
  command.add_option("--assets", folder, "The folder that holds assets/; without it all art is stand-ins")
      ->type_name("DIR")
      ->check(CLI::ExistingDirectory.description(""));
}

void list(std::string_view filter, std::ostream& out) {
  for (const catalog::Entry& entry : catalog::all()) {
    std::string line = std::string(entry.module).append(" ").append(entry.factory);
    if (line.find(filter) != std::string::npos) out << line << '\n';
  }
}

void tree(const Selection& selection, bool asJson, std::ostream& out) {
  if (!selection.all && (selection.module.empty() || selection.factory.empty())) {
    throw CLI::ValidationError("tree takes MODULE FACTORY, or --all");
  }
  layout::ScopedScreen screen(selection.screen);
  for (const catalog::Entry& entry : selection.entries()) {
    ui::Prefab prefab = entry.create();
    if (asJson) {
      out << toJson(entry, prefab.root()) << '\n';
    } else {
      out << entry.module << ' ' << entry.factory << '\n' << toOutline(prefab.root());
    }
  }
}

}  // namespace

ExitCode run(std::vector<std::string> arguments, const Drawing& drawing, std::ostream& out, std::ostream& err) {
  CLI::App app("The game's screens, popups and rows.", "fabs");
  app.set_version_flag("--version", "fabs " FABS_VERSION);
  app.require_subcommand(0, 1);

  std::string filter;
  CLI::App& listCommand = *app.add_subcommand("list", "Print one \"module factory\" a line");
  listCommand.add_option("FILTER", filter, "Only the lines that hold this text");
  listCommand.callback([&] { list(filter, out); });

  Selection selection;
  bool asJson = false;
  CLI::App& treeCommand = *app.add_subcommand("tree", "Print a factory's tree of elements");
  addSelection(treeCommand, selection);
  treeCommand.add_flag("--all", selection.all, "Every factory")->excludes("MODULE");
  treeCommand.add_flag("--json", asJson, "One JSON object a line in place of the outline");
  treeCommand.callback([&] { tree(selection, asJson, out); });

  std::string outFolder, assets;
  CLI::App& renderCommand = *app.add_subcommand("render", "Draw factories as DIR/<module>/<factory>.png");
  addSelection(renderCommand, selection);
  renderCommand.add_flag("--all", selection.all, "Every factory")->excludes("MODULE");
  renderCommand.add_option("--out", outFolder, "Where the pictures go")->type_name("DIR")->required();
  addAssets(renderCommand, assets);
  renderCommand.callback([&] {
    if (!selection.all && selection.module.empty())
      throw CLI::ValidationError("render takes MODULE [FACTORY], or --all");
    layout::ScopedScreen screen(selection.screen);
    drawing.render(selection.entries(), outFolder, assets, err);
  });

  CLI::App& showCommand = *app.add_subcommand("show", "Open a window; PageUp and PageDown step through the catalog");
  addSelection(showCommand, selection);
  addAssets(showCommand, assets);
  showCommand.callback([&] {
    layout::ScopedScreen screen(selection.screen);
    drawing.show(selection.entries().front(), assets);
  });

  try {
    std::ranges::reverse(arguments);  // as CLI11 wants them
    app.parse(arguments);
    if (app.get_subcommands().empty()) throw CLI::ValidationError("no command given; see fabs --help");
    if (!out.flush()) throw std::runtime_error("can't write the output");
    return kSuccess;
  } catch (const CLI::Success& helpOrVersion) {
    app.exit(helpOrVersion, out, err);
    return kSuccess;
  } catch (const CLI::ParseError& error) {
    err << "fabs: " << error.what() << '\n';
    return kBadArguments;
  } catch (const std::exception& error) {
    err << "fabs: " << error.what() << '\n';
    return kFailure;
  }
}

}  // namespace cli
