#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace cli {

enum ExitCode { kSuccess = 0, kFailure = 1, kBadArguments = 2 };

/// Runs the fabs command; `arguments` are those after the program's name.
ExitCode run(std::vector<std::string> arguments, std::ostream& out, std::ostream& err);

}  // namespace cli
