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
  ~Owned();

  Object* get() const { return object_; }
  Object& operator*() const { return *object_; }
  Object* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  Object* release() {
    Object* object = object_;
    object_ = nullptr;
    return object;
  }

  Object* object_ = nullptr;
};

template <class T, class... Args>
Owned makeOwned(Args&&... args) {
  return Owned(new T(static_cast<Args&&>(args)...));
}

}  // namespace display
