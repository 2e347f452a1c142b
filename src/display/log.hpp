#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace display {

using LogSink = std::function<void(std::string_view line)>;

/// Writes one line to the log, whole, with each control byte written out (see printable). Any thread may, as a factory
/// built on a worker does.
void log(std::string_view line);

/// `text` as it may go to a terminal: each control byte is written out, a NUL as \0 and the others as \x1b does, and so
/// is each control character of UTF-8's (U+0080 to U+009F), as \xc2\x9b. Line breaks stay where `keepsLineBreaks`.
std::string printable(std::string_view text, bool keepsLineBreaks = false);

/// `value` as the log and the errors write a number, alike in every locale: as `%g` writes it in the C locale, to six
/// significant digits ("-0.5", "12345.5", "1e+30", "-inf"), and any NaN as "nan".
std::string logNumber(double value);

/// Sends the log to `sink` from now on, or to standard error if it is empty. Returns the sink it replaces. The sink is
/// called on the thread that logs, one line at a time, and is given it printable.
LogSink setLogSink(LogSink sink);

}  // namespace display
