// For tests that build a tree and look at it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/elements.hpp"
#include "ui/prefabRoot.hpp"

namespace support {

inline constexpr double kDesignHeight = 1334, kTallHeight = 1624;

/// Calls a factory on a screen 750 wide and `screenHeight` high.
ui::Prefab build(std::string_view module, std::string_view factory, double screenHeight = kDesignHeight);

/// The element that `path` leads to: a root field or a child's tag, then children's tags, as in "_gTop/btnClose".
ui::Object& find(ui::Prefab& prefab, std::string_view path);
const ui::Object& find(const ui::Prefab& prefab, std::string_view path);

/// The group that a placement's holder path names in a tree: a root field alone, or tags from the root; null where
/// there is none.
display::Group* groupAt(ui::PrefabRoot& root, std::string_view path);

/// Where an element's anchor point lies on the screen, for ancestors that are neither scaled nor turned.
float screenX(const ui::Object& element);
float screenY(const ui::Object& element);

/// Whether the element and all its ancestors are visible.
bool isShown(const ui::Object& element);

/// The tags of a group's children in drawing order.
std::vector<std::string> childTags(const ui::Object& group);

/// The names of the root fields that are themselves hidden, sorted.
std::vector<std::string> hiddenFields(const ui::Prefab& prefab);

/// `root` and everything below it, in drawing order.
std::vector<const ui::Object*> allElements(const ui::Object& root);

/// What becomes of an element between the design screen and the tall one, which is 290 higher.
struct Growth {
  float shift;    ///< 0 keeps to the top, 145 to the middle, 290 to the bottom
  float stretch;  ///< of its given height
};
Growth growthOf(std::string_view module, std::string_view factory, std::string_view path);

/// Catches the log for as long as it lives.
class CapturedLog {
 public:
  CapturedLog();
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;
  ~CapturedLog();

  std::vector<std::string> lines;
};

}  // namespace support
