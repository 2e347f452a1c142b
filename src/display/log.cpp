#include "display/log.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <mutex>
#include <string>
#include <utility>

namespace display {
namespace {

LogSink& currentSink() {
  static LogSink sink;
  return sink;
}

/// Lines come from any thread that builds a tree, and reach the sink one at a time. A sink may log, or set another.
std::recursive_mutex& sinkLock() {
  static std::recursive_mutex lock;
  return lock;
}

}  // namespace

void log(std::string_view line) {
  std::string shown = printable(line);
  std::lock_guard held(sinkLock());
  if (currentSink()) {
    currentSink()(shown);
  } else {
    std::fprintf(stderr, "%s\n", shown.c_str());
  }
}

std::string printable(std::string_view text, bool keepsLineBreaks) {
  constexpr char kDigits[] = "0123456789abcdef";
  constexpr unsigned char kDelete = 0x7F, kC1Lead = 0xC2, kC1First = 0x80, kC1Last = 0x9F;
  std::string shown;
  shown.reserve(text.size());
  auto writeOut = [&](unsigned char byte) {
    shown += byte == 0 ? std::string_view("\\0") : std::string_view("\\x");
    if (byte != 0) (shown += kDigits[byte >> 4]) += kDigits[byte & 0xF];
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (byte == kC1Lead && next >= kC1First && next <= kC1Last) {
      writeOut(byte);
      writeOut(next);
      ++i;
    } else if ((byte < ' ' && !(byte == '\n' && keepsLineBreaks)) || byte == kDelete) {
      writeOut(byte);
    } else {
      shown += static_cast<char>(byte);
    }
  }
  return shown;
}

std::string logNumber(double value) {
  if (std::isnan(value)) return "nan";
  // to_chars, unlike printf and streams, reads no locale: no decimal comma, no grouping of thousands.
  constexpr int kDigits = 6;
  char digits[32];
  auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::general, kDigits);
  return {std::begin(digits), error == std::errc() ? end : std::begin(digits)};
}

LogSink setLogSink(LogSink sink) {
  std::lock_guard held(sinkLock());
  return std::exchange(currentSink(), std::move(sink));
}

}  // namespace display
