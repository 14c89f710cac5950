// The extraction worker: the thread that extracts a disk set and talks to the main window only
// through synchronous messages (setup_state.h), so the user-interface thread handles each of
// them, the volume prompt and the extraction's messages included, while the worker waits.
//
// Its run: clear the result and the shared cancel flag; send WM_SETUP_EXTRACT_BEGIN; take both
// folders with one trailing separator; extract with callbacks that send the progress of the
// whole set (and go on) and of the current disk (unless the shared cancel flag is set: then
// they stop the copy), ask the volume prompt and send the volume's number; the result is the
// extraction's, true whenever the cancel flag was set; send WM_SETUP_EXTRACT_END.
#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <string>

#include "installer/setup/disk_set_extractor.h"
#include "installer/setup/setup_state.h"
#include "platform/win/worker_thread.h"

namespace Setup {

// What the user-interface thread and the worker share.
struct ExtractionShared {
  std::string destination;
  std::string source;
  std::atomic<bool> cancel{false};
  plat::HWND mainWindow = 0;
};

class ExtractionWorker {
 public:
  ExtractionWorker(ExtractionShared& shared, DiskSetExtractor& extractor, SetupState& state)
      : shared_(shared), extractor_(extractor), state_(state) {}
  void Start();
  bool Started() const { return thread_ != nullptr; }
  // Waits for the thread's end (the worker ends right after its last message) and raises what
  // escaped the extraction (it is a failed extraction to the main window).
  void Join();

 private:
  void run();

  ExtractionShared& shared_;
  DiskSetExtractor& extractor_;
  SetupState& state_;
  std::unique_ptr<plat::WorkerThread> thread_;
  std::exception_ptr escaped_;
};

}  // namespace Setup
