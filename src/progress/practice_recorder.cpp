/*
 * Holds the recorder the windows report to: a file-local NoRecorder until SetRecorder replaces it,
 * and a null recorder brings that NoRecorder back.
 */
#include "progress/practice_recorder.h"

namespace kalkora::progress {
namespace {

NoRecorder noRecorder;
PracticeRecorder* current = &noRecorder;

}  // namespace

PracticeRecorder& Recorder() { return *current; }

void SetRecorder(PracticeRecorder* recorder) {
  current = recorder != nullptr ? recorder : &noRecorder;
}

}  // namespace kalkora::progress
