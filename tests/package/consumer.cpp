#include <iostream>

#include "appConfig.hpp"
#include "catalog/catalog.hpp"
#include "display/stage.hpp"
#include "ui/elements.hpp"

int main() {
  ui::Prefab bar = catalog::create("common.activeTitle", "createTitle");
  bar.field<ui::StrokeText>("_txtTitle").setText(appConfig.lineUrl);
  for (const catalog::Entry& entry : catalog::all()) std::cout << entry.module << ' ' << entry.factory << '\n';

  // A tree built for a stage lays out for its screen.
  display::Stage stage({750, 1624});
  if (catalog::create("common.commonNoticeView", "createNoticeView").root().child("img_1").y != 1624) {
    std::cerr << "the notice strip doesn't stand on the stage's bottom edge\n";
    return 1;
  }
}
