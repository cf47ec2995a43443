/*
 * Moves pixels between Image and PNG files through SDL surfaces; a failure gives false from
 * write_png and an empty image from read_png.
 */
#include "platform/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

namespace plat {

bool write_png(const Image& image, const std::string& path) {
  if (image.w <= 0 || image.h <= 0) return false;
  // The surface borrows the image's pixels, so SDL_FreeSurface below leaves them alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.px.data()), image.w, image.h, 32,
                                                      image.w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

Image read_png(const std::string& path) {
  Image out;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return out;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return out;
  if (SDL_LockSurface(s) == 0) {
    out = Image(s->w, s->h);
    for (int y = 0; y < s->h; ++y) {
      // SDL may pad rows, so a row starts at a multiple of pitch and not of w * 4.
      const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
      for (int x = 0; x < s->w; ++x)
        out.at(x, y) = Rgba{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }
    SDL_UnlockSurface(s);
  }
  SDL_FreeSurface(s);
  return out;
}

}  // namespace plat
