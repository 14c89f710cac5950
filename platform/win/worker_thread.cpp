#include "platform/win/worker_thread.h"

#include <utility>

#include "platform/win/apartment.h"

namespace plat {

WorkerThread::WorkerThread(std::function<void()> body) {
  const DWORD owner = GetCurrentThreadId();
  detail::workerStarted();
  thread_ = std::thread([this, owner, body = std::move(body)] {
    try {
      body();
    } catch (...) {
      escaped_ = std::current_exception();
    }
    detail::workerEnded(owner);
  });
}

WorkerThread::~WorkerThread() {
  if (thread_.joinable()) thread_.join();
}

void WorkerThread::join() {
  if (!thread_.joinable()) return;
  thread_.join();
  if (std::exception_ptr e = std::exchange(escaped_, nullptr)) std::rethrow_exception(e);
}

}  // namespace plat
