#include "display/log.hpp"

#include <cstdio>
#include <mutex>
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
  std::lock_guard held(sinkLock());
  if (currentSink()) {
    currentSink()(line);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

LogSink setLogSink(LogSink sink) {
  std::lock_guard held(sinkLock());
  return std::exchange(currentSink(), std::move(sink));
}

}  // namespace display
