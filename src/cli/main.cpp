#include <iostream>

#include "cli/command.hpp"

int main(int argc, char** argv) { return cli::run({argv + 1, argv + argc}, std::cout, std::cerr); }
