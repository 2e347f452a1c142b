#pragma once

#include <string_view>

/// The application's configuration record.
struct AppConfig {
  /// The address of the server-line list. Its host is the build's FABS_LINE_HOST.
  std::string_view lineUrl;
};

extern const AppConfig appConfig;
