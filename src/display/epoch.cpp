#include "display/epoch.hpp"

namespace display::epoch {

constinit thread_local Clock clock;

}  // namespace display::epoch
