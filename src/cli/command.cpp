/*
 * Reads the command line with CLI11 and turns each subcommand into catalog lookups whose results
 * are printed here or handed to the functions in Drawing. The work happens in subcommand
 * callbacks, which run inside app.parse, so a CLI::ValidationError thrown for a bad selection
 * reaches the same handler as a syntax error and gives exit code 2; other failures give 1. The
 * tree, render and show commands fill one shared Selection, which works because at most one
 * subcommand is accepted per run.
 */
#include "cli/command.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <ostream>

#include "catalog/catalog.hpp"
#include "cli/treeFormat.hpp"
#include "display/log.hpp"
#include "display/lookupError.hpp"
#include "ui/layout.hpp"
#include "ui/prefabRoot.hpp"

namespace cli {
namespace {

std::string lowered(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values other than EOF, and a byte above 127 is negative
  // where char is signed, hence the cast to unsigned char.
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}

/// Whether the text holds every word, whatever their case.
bool holdsAll(std::string_view text, const std::vector<std::string>& words) {
  std::string lower = lowered(text);
  // Words are matched as substrings, so "topview" is found in "common.topView6"; an empty list of
  // words matches every text, which makes a bare list command print the whole catalog.
  return std::ranges::all_of(words,
                             [&](const std::string& word) { return lower.find(lowered(word)) != std::string::npos; });
}

std::string lineOf(const catalog::Entry& entry) { return std::string(entry.module).append(" ").append(entry.factory); }

/// The factories and the screens that a subcommand works on.
struct Selection {
  std::string module, factory;
  bool all = false;
  std::vector<layout::Screen> screens{layout::kDesignScreen};

  // An empty module means the whole catalog, so callers that require --all for that must check
  // first. The spans point into the catalog's static index, the one-entry span included, and stay
  // valid after the return. An unknown name is rethrown as a ValidationError, which makes run
  // report bad arguments.
  std::span<const catalog::Entry> entries() const {
    try {
      if (module.empty()) return catalog::all();
      return factory.empty() ? catalog::factoriesOf(module) : std::span(&catalog::entry(module, factory), 1);
    } catch (const display::LookupError& error) {
      throw CLI::ValidationError(error.what());
    }
  }

  /// The first factory that the module names, or else the first whose line holds the module as a word.
  const catalog::Entry& first() const {
    // A factory given as well must match exactly; the word search below is tried only for a lone
    // module name. With no name at all this is the first entry in catalog order.
    if (module.empty() || !factory.empty()) return entries().front();
    try {
      return catalog::factoriesOf(module).front();
    } catch (const display::LookupError&) {
      auto all = catalog::all();
      auto found =
          std::ranges::find_if(all, [&](const catalog::Entry& entry) { return holdsAll(lineOf(entry), {module}); });
      if (found == all.end()) throw CLI::ValidationError("no module or factory holds \"" + module + "\"");
      return *found;
    }
  }
};

/// `text` is one size of `whole`.
layout::Screen parseScreen(std::string_view text, std::string_view whole) {
  constexpr int kLongestSide = 8192;
  // from_chars skips no blanks and stops at the first character that is no digit, so comparing end
  // rejects "750px"; an empty side or one too large for int comes back as an error, and "-5" fails
  // the lower bound.
  auto side = [&](std::string_view digits) {
    int length = 0;
    auto [end, error] = std::from_chars(digits.begin(), digits.end(), length);
    if (error != std::errc() || end != digits.end() || length < 1 || length > kLongestSide) {
      throw CLI::ValidationError("--screen takes WxH with sides from 1 to " + std::to_string(kLongestSide) +
                                 ", such as 750x1624, not \"" + std::string(whole) + "\"");
    }
    return static_cast<double>(length);
  };
  // Without an x, cross is the text's length and the second side is empty, which is rejected; the
  // clamp on cross + 1 keeps substr from throwing std::out_of_range. "1x2x3" splits into "1" and
  // "2x3" and fails at the second x.
  std::size_t cross = std::min(text.find('x'), text.size());
  return {side(text.substr(0, cross)), side(text.substr(std::min(cross + 1, text.size())))};
}

/// "750x1334"; a folder's name when several screens are drawn.
std::string nameOf(layout::Screen screen) {
  // Called only for sizes from parseScreen, whose sides are whole numbers, so the casts drop
  // nothing.
  return std::to_string(static_cast<int>(screen.width)) + "x" + std::to_string(static_cast<int>(screen.height));
}

/// `several` lets --screen take sizes separated by commas.
void addSelection(CLI::App& command, Selection& selection, bool several = false) {
  // A name given is one that may be there: not empty, which would stand for none given, and no longer than a name
  // can be, which would only be matched against every name at length.
  constexpr std::size_t kLongestName = 256;
  const auto isName = [](const std::string& name) {
    if (name.empty()) return std::string("empty, where a name is wanted");
    if (name.size() > kLongestName)
      return "longer than any name, of at most " + std::to_string(kLongestName) + " bytes";
    return std::string();
  };
  command.add_option("MODULE", selection.module, "A module path; \"assets.fabs.\" may be left out")->check(isName);
  command.add_option("FACTORY", selection.factory, "One of its factories")->check(isName);
  // Runs during parsing, after addSelection has returned, so several is captured by copy;
  // selection refers to an object that run keeps alive.
  auto setScreens = [&, several](const std::string& text) {
    selection.screens.clear();
    for (std::size_t start = 0;;) {
      // For "750x1334,750x1624" the pieces start at 0 and 9, and the second ends the loop because
      // comma equals the length, 17. A trailing comma leaves an empty last piece, which
      // parseScreen rejects.
      std::size_t comma = std::min(text.find(',', start), text.size());
      const layout::Screen screen = parseScreen(std::string_view(text).substr(start, comma - start), text);
      // Each screen has a folder of its own, which a second would only draw again.
      const auto isSame = [&screen](layout::Screen other) {
        return other.width == screen.width && other.height == screen.height;
      };
      if (std::ranges::any_of(selection.screens, isSame)) {
        throw CLI::ValidationError("--screen gives " + nameOf(screen) + " twice, in \"" + text + "\"");
      }
      selection.screens.push_back(screen);
      if (comma == text.size()) break;
      start = comma + 1;
    }
    if (!several && selection.screens.size() > 1) throw CLI::ValidationError("--screen takes one size here");
  };
  command
      .add_option_function<std::string>("--screen", setScreens,
                                        several ? "The screens in design units (750x1334), separated by commas"
                                                : "The screen in design units (750x1334)")
      ->type_name(several ? "WxH[,WxH...]" : "WxH");
}

void addAssets(CLI::App& command, std::string& folder) {
  command.add_option("--assets", folder, "The folder that holds assets/; without it all art is stand-ins")
      ->type_name("DIR")
      ->check(CLI::ExistingDirectory.description(""));
}

/// Whether any factory's line holds the words.
bool list(const std::vector<std::string>& words, std::ostream& out) {
  bool found = false;
  for (const catalog::Entry& entry : catalog::all()) {
    if (std::string line = lineOf(entry); holdsAll(line, words)) {
      out << line << '\n';
      found = true;
    }
  }
  return found;
}

void tree(const Selection& selection, bool asJson, std::ostream& out) {
  // Needed because entries() would read a missing module as the whole catalog.
  if (!selection.all && selection.module.empty()) throw CLI::ValidationError("tree takes MODULE [FACTORY], or --all");
  // The screen must be set before a factory runs, since trees are built for the current one.
  // screens holds at least one size: the default, or what setScreens pushed.
  layout::ScopedScreen screen(selection.screens.front());
  for (const catalog::Entry& entry : selection.entries()) {
    // Calls the factory itself rather than catalog::create, so no origin is set on the root here.
    ui::Prefab prefab = entry.create();
    if (asJson) {
      out << toJson(entry, prefab.root()) << '\n';
    } else {
      out << entry.module << ' ' << entry.factory << '\n';
      if (std::string declared = declarationOf(entry); !declared.empty()) out << declared << '\n';
      out << toOutline(prefab.root(), piecesIn(entry, prefab.root()));
    }
  }
}

void render(const Selection& selection, RenderRequest request, const Drawing& drawing, std::ostream& err) {
  if (!selection.all && selection.module.empty()) throw CLI::ValidationError("render takes MODULE [FACTORY], or --all");
  std::span<const catalog::Entry> entries = selection.entries();
  std::string failures;  // of each screen, whose failure keeps none of the others from being drawn
  request.said = std::make_shared<std::set<std::string>>();
  for (std::size_t i = 0; i < selection.screens.size(); ++i) {
    const layout::Screen size = selection.screens[i];
    if (selection.screens.size() > 1) request.screen = nameOf(size);
    layout::ScopedScreen screen(size);
    try {
      // Stopped derives from std::runtime_error, so its handler has to come first; otherwise a
      // signal would be recorded as one screen's failure and the next screen drawn.
      drawing.render(entries, request, err);
    } catch (const Stopped& stopped) {
      // No screen after it is drawn: what stands in their folders is of an earlier render.
      if (selection.screens.size() == 1) throw;
      std::string stop = failures + (failures.empty() ? "" : "\n") + nameOf(size) + ": " + stopped.what();
      if (i + 1 < selection.screens.size()) {
        std::string after;
        for (std::size_t next = i + 1; next < selection.screens.size(); ++next)
          after += (after.empty() ? "" : ", ") + nameOf(selection.screens[next]);
        // Of three screens, a stop at the second has i = 1, and 1 + 2 == 3 picks the singular; a
        // stop at the first leaves two undrawn and picks the plural.
        bool isOne = i + 2 == selection.screens.size();
        stop += "\n" + after + ": not drawn; what " + (isOne ? "its folder holds" : "their folders hold") +
                " is of an earlier render";
      }
      throw Stopped(stop, stopped.signal);
    } catch (const std::runtime_error& failure) {
      if (selection.screens.size() == 1) throw;
      failures += (failures.empty() ? "" : "\n") + nameOf(size) + ": " + failure.what();
    }
  }
  if (!failures.empty()) throw std::runtime_error(failures);
}

}  // namespace

ExitCode run(std::vector<std::string> arguments, const Drawing& drawing, std::ostream& out, std::ostream& err) {
  CLI::App app("The game's screens, popups and rows.", "fabs");
  app.set_version_flag("--version", "fabs " FABS_VERSION);
  // Zero subcommands are let through here so that a missing one can be reported after parsing in
  // this program's own words.
  app.require_subcommand(0, 1);

  std::vector<std::string> words;
  bool listedNone = false;  // which, as for grep, is a failure that needs no message
  CLI::App& listCommand = *app.add_subcommand("list", "Print one \"module factory\" a line");
  listCommand.footer("Exits 1, printing nothing, where no line holds every word.");
  listCommand.add_option("WORD", words, "Only the lines that hold every word, in any case");
  listCommand.callback([&] { listedNone = !list(words, out); });

  Selection selection;
  bool asJson = false;
  CLI::App& treeCommand = *app.add_subcommand("tree", "Print the tree of elements of a factory, or of each");
  addSelection(treeCommand, selection);
  // excludes finds MODULE by name, so addSelection must have added it already.
  treeCommand.add_flag("--all", selection.all, "Every factory")->excludes("MODULE");
  treeCommand.add_flag("--json", asJson, "One JSON object a line in place of the outline");
  treeCommand.callback([&] { tree(selection, asJson, out); });

  RenderRequest request;
  std::string outFolder, assets;
  CLI::App& renderCommand = *app.add_subcommand("render", "Draw factories as DIR/<module>/<factory>.png");
  renderCommand.footer("With several screens, each goes to DIR/WxH/<module>/<factory>.png.");
  addSelection(renderCommand, selection, true);
  renderCommand.add_flag("--all", selection.all, "Every factory")->excludes("MODULE");
  renderCommand.add_option("--out", outFolder, "Where the pictures go")
      ->type_name("DIR")
      ->required()
      ->check(
          [](const std::string& folder) { return folder.empty() ? "--out takes a folder, not an empty name" : ""; });
  addAssets(renderCommand, assets);
  renderCommand.add_flag("--labels", request.labels, "Write each root field's name, small, at its element");
  // The range starts at 1, so jobs is 0 only when the option was not given.
  renderCommand
      .add_option("--jobs", request.jobs,
                  "Draw with at most N workers; by default one for each CPU this process may use, as memory allows")
      ->type_name("N")
      ->check(CLI::Range(1U, 4096U).description(""));
  renderCommand.callback([&] {
    request.out = outFolder;
    request.assets = assets;
    render(selection, request, drawing, err);
  });

  CLI::App& showCommand =
      *app.add_subcommand("show", "Open a window on a factory, or on the first whose module or name holds a word");
  showCommand.footer(
      "Keys: PageUp and PageDown step to the previous and next factory, Up and Down to the previous and next module; "
      "Escape or q closes the window.");
  addSelection(showCommand, selection);
  showCommand.get_option("MODULE")->description("A module path, or a WORD");
  addAssets(showCommand, assets);
  showCommand.callback([&] {
    layout::ScopedScreen screen(selection.screens.front());
    drawing.show(selection.first(), assets);
  });

  try {
    std::ranges::reverse(arguments);  // as CLI11 wants them
    app.parse(arguments);
    if (app.get_subcommands().empty()) throw CLI::ValidationError("no command given; see fabs --help");
    // Writes may be buffered, so a full disk or closed pipe may show only at the flush; without it
    // cut-off output would still exit 0.
    if (!out.flush()) throw std::runtime_error("can't write the output");
    return listedNone ? kFailure : kSuccess;
  } catch (const CLI::Success& helpOrVersion) {
    // CLI::Success is itself a ParseError, so it must be caught first, or --help would count as
    // bad arguments.
    app.exit(helpOrVersion, out, err);
    if (out.flush()) return kSuccess;
    err << "fabs: can't write the output\n";
    return kFailure;
  } catch (const CLI::ParseError& error) {
    // One line, whatever the arguments it quotes hold: a line break given in a name is written out too.
    err << "fabs: " << display::printable(error.what()) << '\n';
    return kBadArguments;
  } catch (const std::exception& error) {
    err << "fabs: " << display::printable(error.what(), true) << '\n';
    return kFailure;
  }
}

}  // namespace cli
