#pragma once
// Text files in the per-user save folder. Writes are atomic: the new content goes to a
// temporary file in the same folder, is flushed to disk, and is renamed over the old file,
// so a crash or power loss mid-write leaves either the old file or the new one, never half.
// A set of files is replaced as one: every temporary is written and flushed first, then a
// commit mark is laid down and the renames follow; a set cut short before its mark is undone
// at the next start, one cut short after it is finished, so the folder always holds the whole
// old set or the whole new one.
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat {

// An open file descriptor, closed with its owner (and any lock on it released).
class OwnedFd {
 public:
  OwnedFd() = default;
  explicit OwnedFd(int fd) : fd_(fd) {}
  OwnedFd(OwnedFd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
  OwnedFd& operator=(OwnedFd&& o) noexcept;
  ~OwnedFd();
  bool open() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

struct SavedFile {
  std::string name;
  std::string content;
};

class SaveFolder {
 public:
  // A folder of "" is no folder at all: nothing is read and every write fails (the files never
  // land in the working directory). missing_why says why there is none, or why the folder
  // could not be made, in the system's words.
  SaveFolder() = default;
  explicit SaveFolder(std::string dir, std::string missing_why = "")
      : dir_(std::move(dir)), missing_why_(std::move(missing_why)) {}

  const std::string& dir() const { return dir_; }
  std::string path(std::string_view name) const;

  // Whether the folder can be used; when not, why in error(), naming what failed: Missing when
  // there is no such folder (nothing to read, nowhere to write), Unreadable when what it may hold
  // can't be read, Unwritable when it can be read and not written.
  enum class Use { Usable, Missing, Unreadable, Unwritable };
  Use check();

  // Takes the folder for this process, for as long as this object lives, so that a second copy
  // of the game never writes over the first one's progress; again and again once it holds it.
  // False only while another process holds it. A folder that can't be locked (none, not
  // writable, no locks on its file system) is not held by anyone either: true.
  bool hold();

  enum class Presence { Missing, Present, Unreadable };
  // Whether the file is there; Unreadable when it is there (or may be) and cannot be read,
  // with the reason in error().
  Presence presence(std::string_view name);
  bool exists(std::string_view name) const;
  // nullopt when missing or unreadable (the reason in error()); at most max_bytes of it (a
  // damaged file may be huge).
  std::optional<std::string> read(std::string_view name,
                                  std::size_t max_bytes = std::numeric_limits<std::size_t>::max());
  bool write_atomic(std::string_view name, std::string_view content);
  bool copy(std::string_view from, std::string_view to);  // atomic like a write, whatever the size

  // Replaces every file of the set as one (see above). False, with the reason in error(), when
  // any step fails; the old set then stays whole, or the new one is finished at the next start.
  bool write_set(const std::vector<SavedFile>& files);
  // Finishes a set write that was cut short after its commit mark, or undoes one cut short
  // before it. Call before reading any file of the set. False, with the reason in error(), when
  // a committed set can't be finished: its mark then stays, so a later call finishes it, and
  // until then the files read are the new set's, still waiting under their temporary names.
  bool recover_set(const std::vector<std::string>& names);

  // The reason the last failing call failed, as the system words it.
  const std::string& error() const { return error_; }

  // Tests make the next write fail after the temporary file is written, before the rename.
  bool fail_next_rename_for_test = false;
  // Tests stop the next set write dead, as a kill would, after this many of its steps (each
  // temporary written, the commit mark, each rename, the mark's removal); a temporary cut at
  // its step is left half written. Below 0: never.
  int crash_after_steps_for_test = -1;
  // With this, the stop is a real kill of the whole process (SIGKILL), whichever thread writes.
  bool crash_kills_for_test = false;
  // Tests make every read or every write fail with this system error (0: never), as an
  // unreadable folder, a read-only one or a full disk would.
  int read_errno_for_test = 0;
  int write_errno_for_test = 0;
  // Tests make every folder flush fail with this system error (0: never), and every rename of
  // the set file named here fail, as a file the system won't replace would.
  int sync_errno_for_test = 0;
  std::string rename_fails_for_test;

 private:
  bool fail(std::string why);
  bool no_folder();
  bool crash_now();
  bool sync_folder();
  bool write_file(const std::string& path, std::string_view content, bool flush, bool half);
  bool rename_into(const std::string& name);
  // Where a set file's content is now: its temporary while a committed set waits to be finished.
  std::string live_path(std::string_view name) const;

  std::string dir_;
  std::string missing_why_;
  std::string error_;
  OwnedFd lock_;
  std::vector<std::string> unfinished_;  // set files whose committed temporaries wait
};

// The lines of a text, each read as a finite decimal number, or nullopt where a line is
// missing, empty or not a number. A line may be as long as any finite double written out. Accepts "\n" and "\r\n" line ends and surrounding blanks.
std::vector<std::optional<double>> read_numbers(std::string_view text, std::size_t max_lines);

}  // namespace plat
