// The fabs-draw program: the fabs command with the backend linked in.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iostream>
#include <streambuf>

#include "cli/command.hpp"
#include "cli/draw/render.hpp"
#include "cli/draw/show.hpp"

namespace {

/// Output that was closed: whatever is written to it fails, as it would have.
struct Closed : std::streambuf {
  int_type overflow(int_type /*character*/) override { return traits_type::eof(); }
};

}  // namespace

int main(int argc, char** argv) {
  // A standard descriptor that was closed is held open on /dev/null, so that no file the program or a worker opens
  // takes its number and gets what was meant for it.
  bool isOutputClosed = false;
  for (int standard = 0; standard <= 2; ++standard) {
    if (fcntl(standard, F_GETFD) >= 0 || errno != EBADF) continue;
    open("/dev/null", standard == 0 ? O_RDONLY : O_WRONLY);  // the lowest number free, this one
    isOutputClosed = isOutputClosed || standard == 1;
  }
  Closed closed;
  std::ostream closedOutput(&closed);
  cli::ExitCode code =
      cli::run({argv + 1, argv + argc}, {cli::render, cli::show}, isOutputClosed ? closedOutput : std::cout, std::cerr);
  // A render that a signal stopped has said what it drew, and ends of that signal, as it would have at once.
  if (int signal = cli::Workers::stoppedBy()) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
  return code;
}
