// The keyboard is given by the stage: a kind of a game's own is told of it as the library's fields are, and a
// controller gives it with `Stage::focusOn`, never by telling a field itself, which the stage would not know of.
#include <cmath>
#include <string_view>

#include "display/canvas.hpp"
#include "display/input.hpp"
#include "display/object.hpp"
#include "display/stage.hpp"
#include "ui/inputField.hpp"

/// A game's own kind that takes typing and shows whether it has the keyboard.
class Keypad : public display::Object, public display::TypingTarget {
 public:
  std::string_view kind() const override { return "keypad"; }
  void type(std::string_view /*text*/) override {}
  void compose(std::string_view /*text*/, std::size_t /*caret*/) override {}
  void press(display::Key /*key*/) override {}
  display::Box caretBox() const override { return {}; }
  float untilBlink() const override { return INFINITY; }
  bool isLit = false;

 protected:
  void setFocused(bool isFocused) override { isLit = isFocused; }
  void draw(const display::Canvas& /*canvas*/) const override {}
};

/// A game's own field that does something more as it takes the keyboard.
class CountingField : public ui::InputField {
 public:
  using ui::InputField::InputField;
  int timesFocused = 0;

 protected:
  void setFocused(bool isFocused) override {
    ui::InputField::setFocused(isFocused);
    timesFocused += isFocused ? 1 : 0;
  }
};

bool giveTheKeyboard(display::Stage& stage, ui::InputField& field) {
#if defined(A_CONTROLLER_TELLS_A_FIELD)
  field.setFocused(true);
#elif defined(A_CONTROLLER_TELLS_WHAT_TYPES)
  if (display::TypingTarget* focus = stage.focus()) focus->setFocused(false);
#elif defined(A_CONTROLLER_TELLS_A_FIELD_OF_ITS_OWN)
  CountingField(ui::InputFieldOptions{}).setFocused(true);
#endif
  return stage.focusOn(field);
}
