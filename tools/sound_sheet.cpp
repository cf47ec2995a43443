// Every synthesised sound as a WAV file (16-bit mono), to listen to while shaping them, and a
// line per sound with its length, peak and loudness.
//
//   grimvale-sounds OUT_DIR [--only PREFIX]   writes OUT_DIR/<name>.wav
//   grimvale-sounds --stats                    prints the lines only
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "assets/names.h"
#include "assets/sounds.h"

namespace {

// Writes the low bytes of v, lowest first, as WAV wants whatever the machine's own byte order:
// 0x0102 in 2 bytes goes out as 02, 01.
void put(std::ofstream& out, std::uint32_t v, int bytes) {
  for (int k = 0; k < bytes; ++k) out.put(static_cast<char>((v >> (8 * k)) & 0xFF));
}

bool write_wav(const std::filesystem::path& path, const plat::SoundClip& clip) {
  std::ofstream out(path, std::ios::binary);
  // Two bytes a sample.
  const auto data = static_cast<std::uint32_t>(clip.samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes, so of the 44 header bytes 36 count: 100
  // samples give 200 data bytes and a size of 236.
  put(out, 36 + data, 4);
  out.write("WAVEfmt ", 8);
  // Length of the format fields that follow, up to the data tag.
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, 1, 2);  // mono
  put(out, static_cast<std::uint32_t>(clip.rate), 4);
  // Bytes per second, then bytes per sample frame and bits per sample; all three follow from
  // 16-bit mono and must change with it.
  put(out, static_cast<std::uint32_t>(clip.rate * 2), 4);
  put(out, 2, 2);
  put(out, 16, 2);
  out.write("data", 4);
  put(out, data, 4);
  // Clamping comes first because a sample beyond 1 would not fit 16 bits; -1 becomes -32767, and
  // 0.5 becomes 16384.
  for (float s : clip.samples)
    put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))), 2);
  // A failed open leaves the stream in its fail state through the later writes, so it is reported
  // here too.
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir, only;
  bool stats_only = false;
  for (int k = 1; k < argc; ++k) {
    const std::string a = argv[k];
    if (a == "--stats") stats_only = true;
    else if (a == "--only" && k + 1 < argc) only = argv[++k];
    else dir = a;
  }
  if (dir.empty() && !stats_only) {
    std::fprintf(stderr, "usage: grimvale-sounds OUT_DIR [--only PREFIX] | --stats\n");
    return 2;
  }
  if (!stats_only) std::filesystem::create_directories(dir);
  for (plat::SoundId id = 0; id < snd::count; ++id) {
    const std::string name = sound_name(id);
    // Matches at position 0 only, so the filter is a prefix and not a substring.
    if (!only.empty() && name.rfind(only, 0) != 0) continue;
    const plat::SoundClip clip = sfx::make_sound(id);
    // Measured on the samples before write_wav clamps them, so a peak above 1 shows here though
    // the file cannot hold it.
    double peak = 0, sum = 0;
    for (float s : clip.samples) {
      peak = std::max(peak, static_cast<double>(std::abs(s)));
      sum += static_cast<double>(s) * s;
    }
    const double rms = clip.samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(clip.samples.size()));
    // The ends are the first and last samples; values far from zero there are heard as clicks.
    std::printf("%-20s %7.3f s  peak %.3f  rms %.3f  ends %+.4f %+.4f\n", name.c_str(), clip.seconds(), peak, rms,
                clip.samples.empty() ? 0.0 : clip.samples.front(), clip.samples.empty() ? 0.0 : clip.samples.back());
    // The first failure ends the run; files already written stay.
    if (!stats_only && !write_wav(std::filesystem::path(dir) / (name + ".wav"), clip)) {
      std::fprintf(stderr, "cannot write %s\n", name.c_str());
      return 1;
    }
  }
  return 0;
}
