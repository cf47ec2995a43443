#include "platform/png.h"

#include <SDL.h>
#include <SDL_image.h>

namespace plat {

bool write_png(const Image& image, const std::string& path) {
  if (image.w <= 0 || image.h <= 0) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.px.data()), image.w, image.h, 32,
                                                      image.w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace plat
