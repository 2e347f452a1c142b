// The fabs-draw program: the fabs command with the backend linked in.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "cli/command.hpp"
#include "cli/draw/render.hpp"
#include "cli/draw/show.hpp"

int main(int argc, char** argv) {
  // A standard descriptor that was closed is held open on /dev/null, so that no file the program opens takes its
  // number and gets what was meant for it. Output that was closed can't be written all the same.
  bool isOutputClosed = false;
  for (int standard = 0; standard <= 2; ++standard) {
    if (fcntl(standard, F_GETFD) >= 0 || errno != EBADF) continue;
    open("/dev/null", standard == 0 ? O_RDONLY : O_WRONLY);  // the lowest number free, this one
    isOutputClosed = isOutputClosed || standard == 1;
  }
  if (isOutputClosed) std::cout.setstate(std::ios::badbit);
  return cli::run({argv + 1, argv + argc}, {cli::render, cli::show}, std::cout, std::cerr);
}
