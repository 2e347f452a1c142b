#pragma once

#include <string_view>

#include "display/values.hpp"

namespace display {

/// Receives the properties of an object by name; see Object::describe. Inside a list the names are empty.
class Inspector {
 public:
  virtual ~Inspector() = default;

  virtual void flag(std::string_view name, bool value) = 0;
  virtual void number(std::string_view name, float value) = 0;
  virtual void text(std::string_view name, std::string_view value) = 0;
  virtual void none(std::string_view name) = 0;
  virtual void beginRecord(std::string_view name) = 0;
  virtual void beginList(std::string_view name) = 0;
  virtual void end() = 0;

  // These leave out a property that has no value.
  void optional(std::string_view name, Num value);
  void optional(std::string_view name, std::string_view value);
  void optional(std::string_view name, Color value);
  void optional(std::string_view name, Insets value);
};

}  // namespace display
