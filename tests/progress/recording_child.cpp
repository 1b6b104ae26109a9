// A program that practises as fast as it can: runs of 15 judged answers recorded through the
// store, and after each answer the store reports committed, the line "committed TAG-n" on
// standard output (the answer's diagnosis code is "TAG-n"). The kill test kills it at random
// moments; the test of two programs runs two of them on one file.
//
//   progress_recording_child FILE TAG [ANSWERS [PAUSE_MS]]
//
// Without ANSWERS it records until it is killed. With ANSWERS it stops after that many and ends
// with status 0 when every one was committed, else 1; PAUSE_MS is the longest pause between two
// answers (random, 0 by default).

#include <unistd.h>

#include <QCoreApplication>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "progress/progress_store.h"

namespace {

using kalkora::practice::Verdict;
using namespace kalkora::progress;

// One write, so that a line is either wholly in the pipe or not at all.
void Report(const std::string& code) {
  const std::string line = "committed " + code + "\n";
  [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, line.data(), line.size());
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc < 3) return 2;
  StoreSettings settings;
  settings.file = QString::fromLocal8Bit(argv[1]);
  const std::string tag = argv[2];
  const long answers = argc > 3 ? std::stol(argv[3]) : -1;
  const int longestPause = argc > 4 ? std::stoi(argv[4]) : 0;

  std::mt19937 random(std::random_device{}());
  ProgressStore store(settings);
  bool allCommitted = true;
  for (long n = 0; answers < 0 || n < answers;) {
    store.runStarted({"TfrmEinsetzenU", "terme-einsetzen", 1 + static_cast<int>(n % 3)});
    float points = 0;
    int attempts = 0;
    for (int pass = 1; pass <= 3; ++pass) {
      for (int item = 1; item <= 5 && (answers < 0 || n < answers); ++item, ++n) {
        const bool right = random() % 4 != 0;
        const std::string code = tag + "-" + std::to_string(n);
        if (store
                .recordAnswer(
                    {pass, item, right ? Verdict::RightFirst : Verdict::WrongSecond, code})
                .get()) {
          Report(code);
        } else {
          allCommitted = false;
        }
        points += right ? 1 : 0;
        ++attempts;
        if (longestPause > 0) {
          std::this_thread::sleep_for(std::chrono::milliseconds(random() % (longestPause + 1)));
        }
      }
    }
    store.runEnded({points, attempts, attempts == 15});
  }
  return allCommitted ? 0 : 1;
}
