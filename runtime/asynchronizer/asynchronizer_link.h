// The asynchronizer object of a holder with its events passed to the holder: created and
// advised together, and unadvised with its timer stopped when the link is reset or goes. The
// handler receives each event's identifier (VXRAsynchronizer::event) and its first argument on
// the holder's thread. Without the asynchronizer's library the link holds nothing (the errors
// of creating and advising are ignored). Every client library (the standard-code library, the
// SDK modules) holds its asynchronizers through this one link.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/automation/variant.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "runtime/asynchronizer/asynchronizer.h"

namespace VXRAsynchronizer {

class AsynchronizerLink {
 public:
  using Handler = std::function<void(plat::DispId event, const plat::Variant& argument)>;

  explicit AsynchronizerLink(Handler handler) {
    plat::ignoreErrors([&] {
      auto asynchronizer =
          plat::createObject<IAsynchronizerObject>("VXRAsynchronizer.Asynchroniser");
      auto container = plat::query<plat::IConnectionPointContainer>(asynchronizer);
      if (!container) return;
      plat::ComPtr<plat::IConnectionPoint> point;
      plat::check(container->FindConnectionPoint(kAsynchronizerObjectEventsIid, point.put()));
      auto sink = plat::makeObject<Sink>(std::move(handler));
      plat::check(point->Advise(sink.get(), &cookie_));
      object_ = std::move(asynchronizer);
      sink_ = std::move(sink);
    });
  }
  ~AsynchronizerLink() { reset(); }
  AsynchronizerLink(const AsynchronizerLink&) = delete;
  AsynchronizerLink& operator=(const AsynchronizerLink&) = delete;

  // The asynchronizer; null when it could not be created.
  const plat::ComPtr<IAsynchronizerObject>& object() const { return object_; }
  // Stops the events (errors ignored) and drops the asynchronizer.
  void reset() noexcept {
    if (sink_) sink_->detach();
    plat::ignoreErrors([&] {
      if (!object_) return;
      object_->KillTimer();
      auto container = plat::query<plat::IConnectionPointContainer>(object_);
      plat::ComPtr<plat::IConnectionPoint> point;
      if (container && plat::succeeded(container->FindConnectionPoint(kAsynchronizerObjectEventsIid,
                                                                      point.put())))
        point->Unadvise(cookie_);
    });
    object_ = nullptr;
    sink_ = nullptr;
  }

 private:
  // Receives the asynchronizer's events for the link, which detaches it when it goes.
  class Sink final : public plat::Implements<plat::IDispatch> {
   public:
    explicit Sink(Handler handler) : handler_(std::move(handler)) {}
    void detach() { handler_ = nullptr; }
    plat::HRESULT GetIDsOfNames(std::string_view, plat::DispId*) override {
      return plat::DISP_E_UNKNOWNNAME;
    }
    plat::HRESULT Invoke(plat::DispId id, std::uint16_t, std::vector<plat::Variant>& args,
                         plat::Variant*) override {
      if (!handler_) return plat::S_OK;
      Handler keep = handler_;
      keep(id, args.empty() ? plat::Variant() : args[0]);
      return plat::S_OK;
    }

   private:
    Handler handler_;
  };

  plat::ComPtr<IAsynchronizerObject> object_;
  plat::ComPtr<Sink> sink_;
  std::uint32_t cookie_ = 0;
};

}  // namespace VXRAsynchronizer
