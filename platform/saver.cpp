/*
 * One mutex guards the state shared by the frame and a single worker: save() puts a set in a
 * one-place slot and wakes run(), which writes it with the mutex released and leaves an outcome
 * for take_outcome().
 */
#include "platform/saver.h"

#include <utility>

namespace plat {

Saver::~Saver() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex, or run() could miss the wake between its test and its sleep, and the
    // join would hang.
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void Saver::save(std::vector<SavedFile> set) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    waiting_ = std::move(set);  // an older set still waiting is merged into this one
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_all();
  if (waits) wait();
}

void Saver::wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

std::optional<SaveOutcome> Saver::take_outcome() {
  const std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(outcome_, std::nullopt);
}

int Saver::sets_written() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return written_;
}

void Saver::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return waiting_ || stopping_; });
    if (!waiting_) return;  // stopping, with every set written
    const std::vector<SavedFile> set = std::move(*waiting_);
    // A moved-from optional still holds a value; without this the loop would write again.
    waiting_.reset();
    // Raised before unlocking, so wait() can't return mid-write.
    writing_ = true;
    lock.unlock();
    if (before_write_for_test) before_write_for_test();
    SaveOutcome outcome;
    outcome.written = folder_.write_set(set);
    if (!outcome.written) outcome.error = folder_.error();
    lock.lock();
    writing_ = false;
    // Failed sets count too.
    ++written_;
    outcome_ = std::move(outcome);
    idle_.notify_all();
  }
}

}  // namespace plat
