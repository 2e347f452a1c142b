#pragma once

#include <functional>
#include <string_view>

namespace display {

using LogSink = std::function<void(std::string_view line)>;

/// Writes one line to the log.
void log(std::string_view line);

/// Sends the log to `sink` from now on, or to standard error if it is empty. Returns the sink it replaces.
LogSink setLogSink(LogSink sink);

}  // namespace display
