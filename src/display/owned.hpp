#pragma once

namespace display {

class Object;

/// Sole ownership of a display object, usable where Object is only declared.
class [[nodiscard]] Owned {
 public:
  Owned() = default;
  explicit Owned(Object* object) : object_(object) {}
  Owned(Owned&& other) noexcept : object_(other.release()) {}
  Owned& operator=(Owned&& other) noexcept;
  /// A moved-from one, as a growing table of children leaves behind, makes no call. Nor does it take a branch: in a
  /// factory, each element comes in a temporary that its insertion has emptied, and code that runs once, as most of
  /// a factory's does, has each branch that it takes guessed wrong.
  ~Owned() {
    if (object_) [[unlikely]]
      destroy(object_);
  }

  Object* get() const { return object_; }
  Object& operator*() const { return *object_; }
  Object* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  static void destroy(Object* object) noexcept;

  Object* release() {
    Object* object = object_;
    object_ = nullptr;
    return object;
  }

  Object* object_ = nullptr;
};

/// Without arguments the element is default-initialized, not value-initialized: `new T()` would zero the whole of a
/// group before its constructor runs, which cost more than the rest of building it. Every member of an element has
/// an initializer of its own.
///
/// It also settles the traits of its kind (display/kindTraits.hpp) in it: whether the stage updates it before each
/// frame (Object::isUpdated), and how a frame may copy what it drew.
template <class T, class... Args>
[[gnu::always_inline]] inline Owned makeOwned(Args&&... args) {
  T* made = nullptr;
  if constexpr (sizeof...(Args) == 0) {
    made = new T;
  } else {
    made = new T(static_cast<Args&&>(args)...);
  }
  made->template settleKind<T>();
  return Owned(made);
}

}  // namespace display
