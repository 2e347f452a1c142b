// A text whose font is missing is set in the stand-in font, and the font is named once, with or without an art folder.
#include <filesystem>

#include "display/stage.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "support/trees.hpp"

// The GPU driver keeps memory until the process ends.
extern "C" void __lsan_disable() __attribute__((weak));

namespace {

using testing::HasSubstr;

TEST(MissingFonts, EachIsNamedOnceWhetherOrNotThereIsAnArtFolderButNotWithoutAssets) {
  if (__lsan_disable) __lsan_disable();
  namespace fs = std::filesystem;
  fs::path folder = testing::TempDir() + "fabs-fonts-" + std::to_string(getpid());
  fs::create_directories(folder / "assets");
  enum Art { kFolder, kNoFolder, kNoAssets };
  const std::tuple<const char*, Art, std::vector<std::string>> cases[] = {
      {"an art folder", kFolder, {"warning: assets/title.ttf: no such file", "warning: assets/pglh.ttf: no such file"}},
      {"Assets without a folder",
       kNoFolder,
       {"note: assets/title.ttf: no art folder was given, so the stand-in font sets its texts",
        "note: assets/pglh.ttf: no art folder was given, so the stand-in font sets its texts"}},
      {"no Assets at all", kNoAssets, {}},
  };
  for (const auto& [what, art, said] : cases) {
    SCOPED_TRACE(what);
    support::CapturedLog log;
    std::optional<sdl::Assets> assets;
    if (art != kNoAssets) assets.emplace(art == kFolder ? folder : fs::path());
    display::Stage stage({300, 200});
    ui::Prefab tree;
    for (int i = 0; i < 2; ++i) {  // two texts in each font, drawn twice
      tree.insertWithTag("title", cUI::newText({.text = "标题", .font = "assets/title.ttf"})).at(100, 50 + 20 * i);
      tree.insertWithTag("body", cUI::newText({.text = "正文"})).at(200, 50 + 20 * i);
    }
    std::move(tree).insertInto(stage.root(), "tree");
    sdl::Camera camera;
    camera.shoot(stage);
    camera.shoot(stage);
    std::vector<testing::Matcher<const std::string&>> lines;
    for (const std::string& line : said) lines.push_back(testing::StartsWith(line));
    EXPECT_THAT(log.lines, testing::UnorderedElementsAreArray(lines));
  }
  fs::remove_all(folder);
}

}  // namespace
