// A render of several modules, as `render --all` draws them, clears what a killed render left in the folder of every
// module, not the first alone, and says at the end that it drew them all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "catalog/catalog.hpp"
#include "cli/draw/render.hpp"

namespace {

namespace fs = std::filesystem;

TEST(RenderLeftovers, ARenderOfSeveralModulesClearsWhatKilledOnesLeftInEachModulesFolder) {
  std::span<const catalog::Entry> all = catalog::all();
  // The first three modules of the catalog, as a render of them all meets them.
  std::size_t end = 0;
  for (int modules = 0; end < all.size() && modules < 3; ++modules) {
    const std::string_view module = all[end].module;
    while (end < all.size() && all[end].module == module) ++end;
  }
  std::span<const catalog::Entry> entries = all.first(end);
  const fs::path out = testing::TempDir() + "fabs-leftovers-" + std::to_string(getpid());
  for (const catalog::Entry& entry : entries) {
    fs::create_directories(out / entry.module);
    std::ofstream(out / entry.module / ("." + std::string(entry.factory) + ".png.ours00000000.partial")) << "part";
  }

  std::ostringstream err;
  cli::render(entries, {.out = out, .jobs = 2}, err);
  std::string left;
  std::size_t pictures = 0;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(out)) {
    if (!file.is_regular_file()) continue;
    if (file.path().extension() == ".png") {
      ++pictures;
    } else {
      left += "\n  " + file.path().lexically_relative(out).string();
    }
  }
  fs::remove_all(out);
  EXPECT_EQ(left, "") << "left beside the pictures";
  EXPECT_EQ(pictures, entries.size());
  const std::string done = "rendered " + std::to_string(entries.size()) + " of " + std::to_string(entries.size());
  EXPECT_NE(err.str().find(done), std::string::npos) << err.str();
}

}  // namespace
