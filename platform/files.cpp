#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace fs = std::filesystem;

namespace {

// Laid down once every temporary of a set is on disk; while it stands, the set is committed.
constexpr const char* kCommitMark = "_commit";
// Held locked by the one process that uses the folder.
constexpr const char* kLockFile = "_lock";

std::string system_error(int e) { return std::strerror(e); }

}  // namespace

std::string SaveFolder::path(std::string_view name) const {
  if (dir_.empty()) return "";
  return (fs::path(dir_) / fs::path(std::string(name))).string();
}

// Returns false so a caller can end with return fail(...); where another type is returned, the
// comma operator drops the false.
bool SaveFolder::fail(std::string why) {
  error_ = std::move(why);
  return false;
}

bool SaveFolder::no_folder() { return fail(missing_why_.empty() ? "there is no save folder" : missing_why_); }

OwnedFd& OwnedFd::operator=(OwnedFd&& o) noexcept {
  if (this != &o) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(o.fd_, -1);
  }
  return *this;
}

OwnedFd::~OwnedFd() {
  if (fd_ >= 0) ::close(fd_);
}

SaveFolder::Use SaveFolder::check() {
  if (dir_.empty()) return no_folder(), Use::Missing;
  auto trouble = [&](Use use, int e) { return fail(dir_ + ": " + system_error(e)), use; };
  if (!missing_why_.empty()) return fail(dir_ + ": " + missing_why_), Use::Missing;
  struct stat st;
  if (::stat(dir_.c_str(), &st) != 0) {
    const int e = errno;  // not there: nothing to read; there but out of reach: it may hold progress
    return trouble(e == ENOENT || e == ENOTDIR ? Use::Missing : Use::Unreadable, e);
  }
  if (!S_ISDIR(st.st_mode)) return trouble(Use::Missing, ENOTDIR);
  if (read_errno_for_test) return trouble(Use::Unreadable, read_errno_for_test);
  if (::access(dir_.c_str(), R_OK | X_OK) != 0) return trouble(Use::Unreadable, errno);
  if (write_errno_for_test) return trouble(Use::Unwritable, write_errno_for_test);
  if (::access(dir_.c_str(), W_OK) != 0) return trouble(Use::Unwritable, errno);
  return Use::Usable;
}

bool SaveFolder::hold() {
  if (lock_.open() || dir_.empty()) return true;
  const int fd = ::open(path(kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(fd);
    return fail(dir_ + ": another copy of the game is using it");
  }
  lock_ = OwnedFd(fd);
  return true;
}

SaveFolder::Presence SaveFolder::presence(std::string_view name) {
  if (dir_.empty()) return no_folder(), Presence::Missing;
  struct stat st;
  if (::stat(live_path(name).c_str(), &st) != 0) {
    if (errno == ENOENT) return Presence::Missing;
    return fail(path(name) + ": " + system_error(errno)), Presence::Unreadable;
  }
  if (S_ISDIR(st.st_mode)) return fail(path(name) + ": " + system_error(EISDIR)), Presence::Unreadable;
  if (read_errno_for_test) return fail(path(name) + ": " + system_error(read_errno_for_test)), Presence::Unreadable;
  return Presence::Present;
}

bool SaveFolder::exists(std::string_view name) const {
  // With an error_code a failed lookup reads as false instead of throwing.
  std::error_code ec;
  return !dir_.empty() && fs::is_regular_file(path(name), ec);
}

std::optional<std::string> SaveFolder::read(std::string_view name, std::size_t max_bytes) {
  if (dir_.empty()) return no_folder(), std::nullopt;
  if (read_errno_for_test) return fail(path(name) + ": " + system_error(read_errno_for_test)), std::nullopt;
  const int fd = ::open(live_path(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(path(name) + ": " + system_error(errno)), std::nullopt;
  std::string out;
  char buf[16384];
  while (out.size() < max_bytes) {
    const ssize_t n = ::read(fd, buf, std::min(sizeof buf, max_bytes - out.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      return fail(path(name) + ": " + system_error(e)), std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

bool SaveFolder::crash_now() {
  if (crash_after_steps_for_test < 0) return false;
  if (crash_after_steps_for_test-- > 0) return false;
  if (crash_kills_for_test) ::raise(SIGKILL);
  error_ = "stopped by a test";
  return true;
}

// Writes the whole content to path (replacing it), flushed to disk when asked; with half, only
// its first half, as a kill mid-write would leave it.
bool SaveFolder::write_file(const std::string& file, std::string_view content, bool flush, bool half) {
  if (write_errno_for_test) return fail(system_error(write_errno_for_test));
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(system_error(errno));
  const std::size_t size = half ? content.size() / 2 : content.size();
  std::size_t done = 0;
  // write may take only part of the buffer; done is where the next call resumes.
  while (done < size) {
    const ssize_t n = ::write(fd, content.data() + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      return fail(system_error(e));
    }
    done += static_cast<std::size_t>(n);
  }
  // error_ needs no setting here: crash_now has set it before write_set asks for a half file.
  if (half) {
    ::close(fd);
    return false;
  }
  if (flush && ::fsync(fd) != 0) {
    const int e = errno;
    ::close(fd);
    return fail(system_error(e));
  }
  // Some file systems report a delayed write error only at close, so its result counts too.
  if (::close(fd) != 0) return fail(system_error(errno));
  return true;
}

// Makes the folder's own entries (new names, renames) reach the disk.
bool SaveFolder::sync_folder() {
  if (sync_errno_for_test) return fail(dir_ + ": " + system_error(sync_errno_for_test));
  const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return fail(dir_ + ": " + system_error(errno));
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
  const int e = errno;
  ::close(fd);
  return ok || fail(dir_ + ": " + system_error(e));
}

// Puts a set file's temporary in its place.
bool SaveFolder::rename_into(const std::string& name) {
  if (!rename_fails_for_test.empty() && name == rename_fails_for_test)
    return fail(path(name) + ": " + system_error(EACCES));
  if (::rename((path(name) + ".tmp").c_str(), path(name).c_str()) != 0) return fail(path(name) + ": " + system_error(errno));
  return true;
}

std::string SaveFolder::live_path(std::string_view name) const {
  const bool waiting = std::find(unfinished_.begin(), unfinished_.end(), name) != unfinished_.end();
  return waiting ? path(name) + ".tmp" : path(name);
}

bool SaveFolder::write_atomic(std::string_view name, std::string_view content) {
  if (dir_.empty()) return no_folder();
  const std::string final_path = path(name);
  const std::string tmp_path = final_path + ".tmp";
  std::error_code ec;
  if (!write_file(tmp_path, content, true, false) || fail_next_rename_for_test) {
    error_ = fail_next_rename_for_test ? "stopped by a test" : final_path + ": " + error_;
    fail_next_rename_for_test = false;
    fs::remove(tmp_path, ec);
    return false;
  }
  if (::rename(tmp_path.c_str(), final_path.c_str()) != 0) {
    const int e = errno;
    fs::remove(tmp_path, ec);
    return fail(path(name) + ": " + system_error(e));
  }
  return sync_folder();
}

bool SaveFolder::copy(std::string_view from, std::string_view to) {
  if (dir_.empty()) return no_folder();
  const std::string tmp_path = path(to) + ".tmp";
  std::error_code ec;
  if (!fs::copy_file(live_path(from), tmp_path, fs::copy_options::overwrite_existing, ec)) {
    fs::remove(tmp_path, ec);
    return fail(ec.message());
  }
  fs::rename(tmp_path, path(to), ec);
  if (ec) {
    fs::remove(tmp_path, ec);
    return fail(ec.message());
  }
  return true;
}

bool SaveFolder::recover_set(const std::vector<std::string>& names) {
  unfinished_.clear();
  if (dir_.empty()) return true;
  std::error_code ec;
  if (!fs::exists(path(kCommitMark), ec)) {
    // Cut short before its commit: what was written of the new set is thrown away.
    for (const std::string& name : names) fs::remove(path(name) + ".tmp", ec);
    return true;
  }
  // Committed: every temporary still there is the new file. One that can't take its place
  // keeps the mark, so the set is finished later and never thrown away as uncommitted.
  std::string first_error;
  for (const std::string& name : names) {
    if (!fs::is_regular_file(path(name) + ".tmp", ec) || rename_into(name)) continue;
    if (unfinished_.empty()) first_error = error_;
    unfinished_.push_back(name);
  }
  if (!unfinished_.empty()) return fail(first_error);
  if (!sync_folder()) return false;
  ::unlink(path(kCommitMark).c_str());
  return true;
}

bool SaveFolder::write_set(const std::vector<SavedFile>& files) {
  if (dir_.empty()) return no_folder();
  std::vector<std::string> names;
  for (const SavedFile& f : files) names.push_back(f.name);
  // An earlier set cut short is finished or undone before this one starts; one that can't be
  // finished stays as it is, and no new set is begun over it.
  if (!recover_set(names)) return false;
  std::error_code ec;
  auto undo = [&] {
    for (const std::string& name : names) fs::remove(path(name) + ".tmp", ec);
    return false;
  };
  for (const SavedFile& f : files) {
    if (crash_now()) return write_file(path(f.name) + ".tmp", f.content, false, true);
    if (!write_file(path(f.name) + ".tmp", f.content, true, false)) {
      error_ = path(f.name) + ": " + error_;
      return undo();
    }
  }
  if (fail_next_rename_for_test) {
    fail_next_rename_for_test = false;
    error_ = "stopped by a test";
    return undo();
  }
  if (!sync_folder()) return undo();
  // The commit: from here on the new set is the saved one.
  if (crash_now()) return false;
  const std::string mark = path(kCommitMark);
  const bool marked = write_file(mark, "", false, false);
  if (!marked) error_ = mark + ": " + error_;
  if (!marked || !sync_folder()) {
    ::unlink(mark.c_str());
    return undo();
  }
  for (const std::string& name : names) {
    if (crash_now()) return false;
    if (!rename_into(name)) return false;  // the mark stays: the next start finishes
  }
  if (!sync_folder()) return false;
  if (crash_now()) return false;
  ::unlink(mark.c_str());
  return true;
}

std::vector<std::optional<double>> read_numbers(std::string_view text, std::size_t max_lines) {
  std::vector<std::optional<double>> out;
  std::size_t pos = 0;
  // A final line end adds no entry: "5\n\n7\n" gives 5, nullopt, 7.
  while (pos < text.size() && out.size() < max_lines) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    std::optional<double> value;
    // The largest finite double has 309 digits before the point, which fits well within this
    // limit.
    if (!line.empty() && line.size() < 512) {
      std::string s(line);
      char* stop = nullptr;
      errno = 0;
      double v = std::strtod(s.c_str(), &stop);
      // Only plain decimals: no hex floats, no "inf"/"nan" spellings, nothing left over.
      bool plain = s.find_first_not_of("0123456789+-.eE") == std::string::npos;
      // strtod stops at the first character it cannot use, so "1-2" passes the character test but
      // leaves a rest and is refused; "1e999" overflows to infinity and is refused by isfinite.
      if (plain && stop == s.c_str() + s.size() && std::isfinite(v)) value = v;
    }
    out.push_back(value);
  }
  return out;
}

}  // namespace plat
