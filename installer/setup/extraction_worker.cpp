#include "installer/setup/extraction_worker.h"

#include <utility>

#include "platform/win/win.h"

namespace Setup {

void ExtractionWorker::Start() {
  thread_ = std::make_unique<plat::WorkerThread>([this] { run(); });
}

void ExtractionWorker::Join() {
  if (thread_) thread_->join();
  if (std::exception_ptr e = std::exchange(escaped_, nullptr)) std::rethrow_exception(e);
}

void ExtractionWorker::run() {
  const plat::HWND main = shared_.mainWindow;
  state_.extractionResult = false;
  shared_.cancel = false;
  plat::SendMessage(main, WM_SETUP_EXTRACT_BEGIN);
  extractor_.SetFolders(shared_.source, shared_.destination);
  ExtractionCallbacks callbacks;
  callbacks.totalProgress = [main](std::int64_t total, std::int64_t done) {
    plat::SendMessage(main, WM_SETUP_TOTAL_PROGRESS, static_cast<plat::WPARAM>(total),
                      static_cast<plat::LPARAM>(done));
    return true;
  };
  callbacks.diskProgress = [this, main](std::int64_t size, std::int64_t offset) {
    if (shared_.cancel) return false;
    plat::SendMessage(main, WM_SETUP_DISK_PROGRESS, static_cast<plat::WPARAM>(size),
                      static_cast<plat::LPARAM>(offset));
    return true;
  };
  callbacks.volume = [main](int number, bool prompt) {
    if (prompt &&
        plat::SendMessage(main, WM_SETUP_VOLUME_PROMPT, static_cast<plat::WPARAM>(number)) == 0)
      return false;
    plat::SendMessage(main, WM_SETUP_DISK_NUMBER, static_cast<plat::WPARAM>(number));
    return true;
  };
  callbacks.message = [main](int id) {
    plat::SendMessage(main, WM_SETUP_SHOW_MESSAGE, static_cast<plat::WPARAM>(id));
  };
  extractor_.SetCallbacks(std::move(callbacks));
  bool result = false;
  try {
    result = extractor_.Extract();
  } catch (...) {
    escaped_ = std::current_exception();  // a failed extraction to the main window
  }
  state_.extractionResult = result || shared_.cancel;
  plat::SendMessage(main, WM_SETUP_EXTRACT_END);
}

}  // namespace Setup
