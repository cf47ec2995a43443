#pragma once
// A scratch folder of one run's own, removed with everything in it when the run ends. Its name
// is made unique by the system (mkdtemp), so runs that overlap never share one.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

struct ScratchFolder {
  std::filesystem::path path;  // empty until made, or when it could not be made

  ScratchFolder() = default;
  // A fresh, empty folder named "<prefix>-XXXXXX" in the system's temporary folder.
  explicit ScratchFolder(const std::string& prefix) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / (prefix + "-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data())) path = name.data();
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};
