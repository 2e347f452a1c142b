/*
 * Defines the configuration record, ready before any dynamic initialiser runs.
 */
#include "appConfig.hpp"

// FABS_LINE_HOST must expand to a string literal.
constinit const AppConfig appConfig{.lineUrl = "https://" FABS_LINE_HOST "/Lines_Android/lines"};
