#pragma once

#include <string>

#include "display/object.hpp"
#include "ui/options.hpp"
#include "ui/textCache.hpp"

namespace ui {

/// A field that the player types into.
class InputField : public display::Object {
 public:
  static constexpr std::string_view kKind = "inputField";

  explicit InputField(const InputFieldOptions& options);

  std::string holder;
  std::string font;
  float size;
  Color textColor, holderColor;
  float align;
  bool hasBackground, isMultiText;
  std::string inputType, returnKey, autocorrectionType, spellCheckingType;

  std::string_view text() const { return text_; }
  void setText(std::string_view text) {
    text_ = text;
    cache_.clear();
  }

  std::string_view kind() const override { return kKind; }
  display::Vec naturalSize() const override;

 protected:
  void describeOptions(display::Inspector& out) const override;
  void draw(const display::Canvas& canvas) const override;

 private:
  std::string text_;
  mutable TextCache cache_;
};

}  // namespace ui
