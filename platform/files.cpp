#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace plat {
namespace fs = std::filesystem;

std::string SaveFolder::path(std::string_view name) const {
  if (dir_.empty()) return std::string(name);
  return (fs::path(dir_) / fs::path(std::string(name))).string();
}

bool SaveFolder::exists(std::string_view name) const {
  std::error_code ec;
  return fs::is_regular_file(path(name), ec);
}

std::optional<std::string> SaveFolder::read(std::string_view name, std::size_t max_bytes) const {
  std::ifstream in(path(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::string out;
  char buf[16384];
  while (out.size() < max_bytes && in.read(buf, sizeof buf).gcount() > 0)
    out.append(buf, std::min<std::size_t>(static_cast<std::size_t>(in.gcount()), max_bytes - out.size()));
  return out;
}

bool SaveFolder::write_atomic(std::string_view name, std::string_view content) {
  const std::string final_path = path(name);
  const std::string tmp_path = final_path + ".tmp";
#ifndef _WIN32
  int fd = ::open(tmp_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      ::unlink(tmp_path.c_str());
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  bool ok = ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
#else
  bool ok;
  {
    std::ofstream out(tmp_path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    ok = static_cast<bool>(out);
  }
#endif
  if (!ok || fail_next_rename_for_test) {
    fail_next_rename_for_test = false;
    std::error_code ec;
    fs::remove(tmp_path, ec);
    return false;
  }
  std::error_code ec;
  fs::rename(tmp_path, final_path, ec);
  if (ec) {
    fs::remove(tmp_path, ec);
    return false;
  }
  return true;
}

bool SaveFolder::copy(std::string_view from, std::string_view to) {
  const std::string tmp_path = path(to) + ".tmp";
  std::error_code ec;
  if (!fs::copy_file(path(from), tmp_path, fs::copy_options::overwrite_existing, ec)) {
    fs::remove(tmp_path, ec);
    return false;
  }
  fs::rename(tmp_path, path(to), ec);
  if (ec) {
    fs::remove(tmp_path, ec);
    return false;
  }
  return true;
}

std::vector<std::optional<double>> read_numbers(std::string_view text, std::size_t max_lines) {
  std::vector<std::optional<double>> out;
  std::size_t pos = 0;
  while (pos < text.size() && out.size() < max_lines) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    std::optional<double> value;
    if (!line.empty() && line.size() < 512) {
      std::string s(line);
      char* stop = nullptr;
      errno = 0;
      double v = std::strtod(s.c_str(), &stop);
      // Only plain decimals: no hex floats, no "inf"/"nan" spellings, nothing left over.
      bool plain = s.find_first_not_of("0123456789+-.eE") == std::string::npos;
      if (plain && stop == s.c_str() + s.size() && std::isfinite(v)) value = v;
    }
    out.push_back(value);
  }
  return out;
}

}  // namespace plat
