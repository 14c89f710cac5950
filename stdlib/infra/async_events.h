// The events of an asynchronizer object of this thread delivered to its owner.
//
// Contract:
// - start creates the asynchronizer ("VXRAsynchronizer.Asynchroniser") and advises a sink that
//   passes each event (SignalEvent with its id, TimerEvent) to the handler; when the server
//   cannot be created or advised the object stays empty (false) and nothing is delivered.
// - stop (also at the end of the object) detaches the handler first, so no event reaches an
//   owner that is going, then stops the timer and unadvises, with errors ignored.
// - The handler runs on the owner's thread from its message loop; it must keep its owner alive
//   for the length of the call when the call may release it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/automation/variant.h"
#include "platform/com/unknown.h"
#include "runtime/asynchronizer/asynchronizer.h"

namespace VXRHCRVH__000Vav {

class AsyncEvents {
 public:
  using Handler = std::function<void(plat::DispId event, std::vector<plat::Variant>& args)>;

  AsyncEvents();
  ~AsyncEvents();
  AsyncEvents(const AsyncEvents&) = delete;
  AsyncEvents& operator=(const AsyncEvents&) = delete;

  void start(Handler handler) noexcept;
  void stop() noexcept;

  explicit operator bool() const { return static_cast<bool>(async_); }
  VXRAsynchronizer::IAsynchronizerObject* operator->() const { return async_.get(); }

 private:
  class Sink;

  plat::ComPtr<VXRAsynchronizer::IAsynchronizerObject> async_;
  plat::ComPtr<Sink> sink_;
  std::uint32_t cookie_ = 0;
};

}  // namespace VXRHCRVH__000Vav
