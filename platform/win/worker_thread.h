// A worker thread that talks to the thread that started it through messages: it posts to, or
// sends to (SendMessage, win.h), that thread's windows and waits for their answers.
//
// Contract:
// - The body runs at once on a new thread; join() (or the end of the object) waits for its end.
//   An exception that escapes the body ends the thread and is raised again by join().
// - While the worker runs, a wait of the starting thread on a manual clock (GetMessage,
//   WaitMessage, a modal loop) with nothing to serve blocks until the worker's next message or
//   its end instead of failing as a wait that could never end (WaitStall); only then does it
//   let the clock jump to the next timer. So a test keeps its time line while a worker works.
// - The worker's own thread has its own apartment: windows it made are its own, and its clock
//   is the process's.
#pragma once

#include <exception>
#include <functional>
#include <thread>

#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat {

class PLAT_API WorkerThread {
 public:
  explicit WorkerThread(std::function<void()> body);
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Waits for the body's end; raises what escaped it. Calling it again does nothing.
  void join();

 private:
  std::thread thread_;
  std::exception_ptr escaped_;
};

}  // namespace plat
