#pragma once

#include <functional>
#include <string_view>

namespace display {

using LogSink = std::function<void(std::string_view line)>;

/// Writes one line to the log. Any thread may, as a factory built on a worker does.
void log(std::string_view line);

/// Sends the log to `sink` from now on, or to standard error if it is empty. Returns the sink it replaces. The sink is
/// called on the thread that logs, one line at a time.
LogSink setLogSink(LogSink sink);

}  // namespace display
