#pragma once
// Text files in the per-user save folder. Writes are atomic: the new content goes to a
// temporary file in the same folder, is flushed to disk, and is renamed over the old file,
// so a crash or power loss mid-write leaves either the old file or the new one, never half.
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class SaveFolder {
 public:
  SaveFolder() = default;
  explicit SaveFolder(std::string dir) : dir_(std::move(dir)) {}

  const std::string& dir() const { return dir_; }
  std::string path(std::string_view name) const;

  bool exists(std::string_view name) const;
  // nullopt when missing; at most max_bytes of it (a damaged file may be huge).
  std::optional<std::string> read(std::string_view name,
                                  std::size_t max_bytes = std::numeric_limits<std::size_t>::max()) const;
  bool write_atomic(std::string_view name, std::string_view content);
  bool copy(std::string_view from, std::string_view to);  // atomic like a write, whatever the size

  // Tests make the next write fail after the temporary file is written, before the rename.
  bool fail_next_rename_for_test = false;

 private:
  std::string dir_;
};

// The lines of a text, each read as a finite decimal number, or nullopt where a line is
// missing, empty or not a number. A line may be as long as any finite double written out. Accepts "\n" and "\r\n" line ends and surrounding blanks.
std::vector<std::optional<double>> read_numbers(std::string_view text, std::size_t max_lines);

}  // namespace plat
