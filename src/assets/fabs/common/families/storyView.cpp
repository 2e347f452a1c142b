/*
 * Builds a story card; `storyView` merely wraps `addStoryCard` in a prefab of its own, so both
 * give the same tree.
 */
#include "assets/fabs/common/families/storyView.hpp"

namespace assets::fabs::families {

Prefab storyView(std::initializer_list<StoryLine> lines, const StoryCard& look) {
  Prefab root;
  addStoryCard(root, lines, look);
  return root;
}

Handle addStoryCard(Handle parent, std::initializer_list<StoryLine> lines, const StoryCard& look) {
  auto card = parent.insertWithTag("_gFirst", newGroup());
  auto picture = card.insertWithTag("img_140", newImage("assets/image/scene2/raiseArmy/recruitArmy/poltBg.png"));
  picture.sized(look.width, look.height);

  auto block = card.insertWithTag("_gStory", newGroup()).at(look.blockX, -30);
  int number = 1;
  for (const StoryLine& line : lines) {
    // Numbers follow the order of the list from 1, so inserting a line renames those after it.
    auto text = block.insertWithTag(Joined("txt", number++), newText({.text = line.text, .color = {252, 242, 227}}));
    text.at(line.x, line.y, look.lineAnchor);
  }
  return card;
}

}  // namespace assets::fabs::families
