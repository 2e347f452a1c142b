// The fabs program. Loading the backend's shared libraries takes several times as long as `list` or `tree` does, so
// it links none of them and leaves `render` and `show` to the program fabs-draw beside it.
#include <unistd.h>

#include <iostream>
#include <system_error>

#include "cli/command.hpp"
#include "display/log.hpp"

namespace {

[[noreturn]] void handOver(char** argv) {
  std::error_code unknown;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", unknown);
  if (unknown) self = argv[0];
  std::filesystem::path drawer = self.replace_filename("fabs-draw");
  execvp(drawer.c_str(), argv);
  throw std::system_error(errno, std::generic_category(), "can't start " + drawer.string());
}

}  // namespace

int main(int argc, char** argv) {
  try {
    auto draw = [argv](const auto&... /*parsed*/) { handOver(argv); };
    return cli::run({argv + 1, argv + argc}, {draw, draw}, std::cout, std::cerr);
  } catch (const std::exception& error) {  // one thrown before the command takes over, such as a want of memory
    std::cerr << "fabs: " << display::printable(error.what(), true) << '\n';
    return 1;
  }
}
