/*
 * Runs posted tasks on one thread, guarded by a mutex and a condition variable; the destructor
 * sets stopping_, wakes the thread and joins it.
 */
#include "progress/store_worker.h"

namespace kalkora::progress {

// The settings move into the thread, which constructs the database there.
StoreWorker::StoreWorker(StoreSettings settings, NoticeBoard& notices)
    : thread_([this, settings = std::move(settings), &notices] { work(settings, notices); }) {}

StoreWorker::~StoreWorker() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void StoreWorker::post(Task task) {
  {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void StoreWorker::work(StoreSettings settings, NoticeBoard& notices) {
  ProgressDatabase database(std::move(settings), notices);
  while (true) {
    Task task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      if (tasks_.empty()) return;  // stopping, and nothing is left to do
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // The task runs outside the lock, so posting never waits for it.
    task(database);
  }
}

}  // namespace kalkora::progress
