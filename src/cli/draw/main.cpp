// The fabs-draw program: the fabs command with the backend linked in.
#include <iostream>

#include "cli/command.hpp"
#include "cli/draw/render.hpp"
#include "cli/draw/show.hpp"

int main(int argc, char** argv) {
  return cli::run({argv + 1, argv + argc}, {cli::render, cli::show}, std::cout, std::cerr);
}
