// A controller that includes the catalog and nothing else, and reaches the fields of what it builds as the catalog's
// header declares them: it links and runs with no other header of the package.
#include <cstdio>

#include "catalog/catalog.hpp"

int main() {
  ui::Prefab bar = catalog::create("common.activeTitle", "createTitle");
  const ui::Prefab& built = bar;
  bar.field("_btnRule").isVisible = false;
  if (built.field("_btnRule").isVisible || !bar.findField("_btnClose") || !built.findField("_txtTitle") ||
      bar.findField("_txtNone") || built.findField("_txtNone")) {
    std::fputs("the title bar's fields are not as its factory made them\n", stderr);
    return 1;
  }
}
