#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "display/bitmap.hpp"
#include "display/recordBlocks.hpp"
#include "display/standIn.hpp"

namespace display {

/// What the engine knows of an image. The pixels of a file are the backend's to keep.
struct Picture {
  /// Kept with the rest of what the Resources that know the path keep of it (display/resources.hpp).
  RecordString path;
  Role role = Role::image;
  /// From the file's header, before its pixels are read.
  Vec size;
  /// Drawn in place of a file that is missing or corrupt.
  std::optional<StandIn> standIn;
  /// The pixels of a picture that the engine makes itself, and what the log calls it, as it has no path.
  Bitmap builtIn;
  std::string_view builtInName;
};

}  // namespace display
