// A controller: a popup that lists 100,000 players. Given a file name, it saves its picture there instead.
#include <iostream>

#include "catalog/catalog.hpp"
#include "sdl/assets.hpp"
#include "sdl/camera.hpp"
#include "sdl/imageFile.hpp"
#include "sdl/window.hpp"
#include "ui/elements.hpp"

namespace {

ui::Prefab makeRow(std::size_t /*index*/) {
  ui::Prefab row;
  row.insertWithTag("plate", cUI::newRect({620, 72, {255, 255, 255, 20}}));
  row.insertWithTag("_txtName", cUI::newText({.size = 28}));
  return row;
}

void fillRow(ui::PrefabRoot& row, std::size_t index) {
  row.field<ui::Text>("_txtName").setText("第" + std::to_string(index + 1) + "名");
  row.onTap = [index] { std::cout << "tapped " << index + 1 << std::endl; };
}

ui::PrefabRoot& openRanking(display::Stage& stage) {
  ui::Prefab view = catalog::create("common.commonBox1166", "createCommonBox946");
  view.at(375, 120);
  view.insertWithTag("title", cUI::newBMText({.text = "排行榜"}));
  view.insertWithTag(
      "_input", cUI::newInputField({.holder = "玩家昵称", .width = 620, .height = 56, .y = 90, .hasBackground = true}));
  view.insertWithTag("_list", cUI::newCusList({.width = 620, .height = 940, .y = 610, .lineGap = 8, .virtual_ = true}));

  view.field<ui::CusList>("_list").setRows({100'000, makeRow, fillRow});
  auto& input = view.field<ui::InputField>("_input");
  input.onReturn = [&input] { std::cout << "typed " << input.text() << std::endl; };
  return std::move(view).insertInto(stage.root(), "ranking");
}

}  // namespace

int main(int argc, char** argv) {
  sdl::Assets assets;
  display::Stage stage({750, 1334});
  ui::PrefabRoot& ranking = openRanking(stage);
  if (argc > 1) {
    sdl::writePng(sdl::Camera().shoot(stage), argv[1]);
    return 0;
  }
  sdl::Window window(stage);
  ranking.child("btnClose").onTap = [&] { window.close(); };
  window.run();
}
