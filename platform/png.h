#pragma once
// Writes an image to a PNG file (screenshots, contact sheets).
#include <string>

#include "platform/image.h"

namespace plat {

bool write_png(const Image& image, const std::string& path);

}  // namespace plat
