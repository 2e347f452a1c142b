#include <stdexcept>

#include "display/fntFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  try {
    display::FntFile::parse({data, size});
  } catch (const std::runtime_error&) {
    // the proper answer to a bad file
  }
  return 0;
}
