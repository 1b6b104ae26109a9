#pragma once
// The thread the store writes and reads on: tasks run one after another, in the order they
// were posted, on one ProgressDatabase made on that thread. A window posts and goes on; the
// commit (several waits for the disk with synchronous=FULL) happens here.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "progress/notices.h"
#include "progress/progress_database.h"
#include "progress/store_settings.h"

namespace kalkora::progress {

class StoreWorker {
 public:
  using Task = std::function<void(ProgressDatabase&)>;

  StoreWorker(StoreSettings settings, NoticeBoard& notices);
  // Runs the tasks still waiting, then ends the thread.
  ~StoreWorker();
  StoreWorker(const StoreWorker&) = delete;
  StoreWorker& operator=(const StoreWorker&) = delete;

  void post(Task task);

 private:
  void work(StoreSettings settings, NoticeBoard& notices);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> tasks_;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts when everything it uses exists
};

}  // namespace kalkora::progress
