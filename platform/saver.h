#pragma once
// Writes sets of save files on a thread of its own, so that no frame waits for the disk. The
// frame hands over a copy of the set and goes on. A set handed over while another is being
// written waits, and a newer one takes its place (it holds all the older one did), so a burst
// of saves costs the disk two sets at most. Each set is written by SaveFolder::write_set, with
// its commit, its order and its failures as they are. The last set handed over is written
// before the saver ends.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"

namespace plat {

// What became of a set: written, or why not (the folder's own words).
struct SaveOutcome {
  bool written = false;
  std::string error;
};

class Saver {
 public:
  explicit Saver(SaveFolder& folder) : folder_(folder) {}
  ~Saver();
  Saver(const Saver&) = delete;
  Saver& operator=(const Saver&) = delete;

  // While on, save() returns once its set is written, so its outcome is there at once (the
  // headless driver and tests replay exactly); off, the frame goes on while the disk works.
  bool waits = true;

  // Hands the set to the saver's thread, which starts with the first set: a game that never
  // saves never has one.
  void save(std::vector<SavedFile> set);
  // Returns once every set handed over is written. The folder may be used again from here on.
  void wait();
  // The outcome of the newest set written since the last call; nullopt when none was.
  std::optional<SaveOutcome> take_outcome();
  int sets_written() const;

  // Tests hold the thread here, just before it writes each set.
  std::function<void()> before_write_for_test;

 private:
  void run();

  SaveFolder& folder_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::optional<std::vector<SavedFile>> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  std::optional<SaveOutcome> outcome_;
  int written_ = 0;
  std::thread thread_;
};

}  // namespace plat
