#pragma once

#include <utility>

namespace display {

/// A `T` of the calling thread, made the first time that it is asked for, that says when it has gone. A thread's
/// storage goes as the thread ends, and the main thread's goes before the program's static objects do: what is freed
/// after that, as a stage that a game keeps in a static or one that another static's destructor frees, finds none,
/// and has nothing left to take itself out of. It lies on the heap, and the thread keeps a pointer to it: a game
/// loaded as a shared library leaves the loader the thread storage that its GPU driver needs.
template <class T>
class ThreadKept {
 public:
  /// The thread's, or null once it has gone.
  static T* get() {
    T* const at = at_;
    if (at && at != gone()) [[likely]]
      return at;
    return at ? nullptr : make();
  }

 private:
  /// Frees it as the thread ends, gone from then on before its own destructor runs, so that what that frees finds none.
  struct Owner {
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { delete std::exchange(at_, gone()); }
  };
  [[gnu::noinline, gnu::cold]] static T* make() {
    thread_local Owner owner;
    return at_ = new T;
  }
  /// The mark of one gone, where no T lies.
  static T* gone() { return reinterpret_cast<T*>(&goneMark_); }
  alignas(T) static inline char goneMark_ = 0;
  /// Null until it is made, then where it lies, and `gone()` once it has gone.
  static constinit thread_local T* at_;
};

template <class T>
constinit thread_local T* ThreadKept<T>::at_ = nullptr;

}  // namespace display
