#pragma once
// Writes an image to a PNG file (screenshots, contact sheets) and reads one back.
#include <string>

#include "platform/image.h"

namespace plat {

bool write_png(const Image& image, const std::string& path);
// The image in the file; empty (0 x 0) when it cannot be read.
Image read_png(const std::string& path);

}  // namespace plat
