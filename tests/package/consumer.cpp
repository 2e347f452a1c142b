#include <iostream>

#include "appConfig.hpp"
#include "catalog/catalog.hpp"
#include "ui/elements.hpp"

int main() {
  ui::Prefab bar = catalog::create("common.activeTitle", "createTitle");
  bar.field<ui::StrokeText>("_txtTitle").setText(appConfig.lineUrl);
  for (const catalog::Entry& entry : catalog::all()) std::cout << entry.module << ' ' << entry.factory << '\n';
}
