// Changes that a controller makes between frames, in its handlers and in its list's row fillers, read from bytes, on
// catalog screens and on a few elements of every kind: every frame must be what the same tree draws when it is drawn
// anew. A frame that differs prints the changes that led to it and stops.
#include <cstdio>

#include "display/elementMemory.hpp"
#include "support/frameChanges.hpp"

namespace {

/// Every element freed goes to `delete`, where the sanitizer sees it used after, and not to the blocks kept for the
/// next.
const bool elementsGoToDelete = (display::keepFreedElements(false), true);

/// The input's bytes, then zeros.
class Input : public support::frameChanges::Bytes {
 public:
  Input(const unsigned char* data, std::size_t size) : at_(data), left_(size) {}
  unsigned next() override {
    if (left_ == 0) return 0;
    --left_;
    return *at_++;
  }
  bool isDone() const override { return left_ == 0; }

 private:
  const unsigned char* at_;
  std::size_t left_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  Input bytes(data, size);
  support::frameChanges::Attack attack(bytes, 1000, 4);
  const std::string found = attack.run();
  if (!found.empty()) {
    std::fprintf(stderr, "%s\nafter step %zu; what was done:\n%s", found.c_str(), attack.steps(),
                 attack.history().c_str());
    __builtin_trap();
  }
  return 0;
}
