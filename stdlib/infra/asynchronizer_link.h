// The asynchronizer object of a holder with its events passed to the holder: created and
// advised together, and unadvised with its timer stopped when the link is reset or goes. The
// handler receives each event's identifier (VXRAsynchronizer::event) and its first argument on
// the holder's thread. Without the asynchronizer's library the link holds nothing (the errors
// of creating and advising are ignored).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/automation/variant.h"
#include "platform/dispatch/dispatch.h"

namespace VXRAsynchronizer {
struct IAsynchronizerObject;
}

namespace VXRHCRVH__000Vav {

class AsynchronizerLink {
 public:
  using Handler = std::function<void(plat::DispId event, const plat::Variant& argument)>;

  explicit AsynchronizerLink(Handler handler);
  ~AsynchronizerLink();
  AsynchronizerLink(const AsynchronizerLink&) = delete;
  AsynchronizerLink& operator=(const AsynchronizerLink&) = delete;

  // The asynchronizer; null when it could not be created.
  const plat::ComPtr<VXRAsynchronizer::IAsynchronizerObject>& object() const { return object_; }
  // Stops the events (errors ignored) and drops the asynchronizer.
  void reset() noexcept;

 private:
  class Sink;

  plat::ComPtr<VXRAsynchronizer::IAsynchronizerObject> object_;
  plat::ComPtr<Sink> sink_;
  std::uint32_t cookie_ = 0;
};

}  // namespace VXRHCRVH__000Vav
