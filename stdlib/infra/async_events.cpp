#include "stdlib/infra/async_events.h"

#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"

namespace VXRHCRVH__000Vav {

// Passes the asynchronizer's events on until its owner detaches it.
class AsyncEvents::Sink final : public plat::Implements<plat::IDispatch> {
 public:
  explicit Sink(Handler handler) : handler_(std::move(handler)) {}
  void detach() { handler_ = nullptr; }
  plat::HRESULT GetIDsOfNames(std::string_view, plat::DispId*) override {
    return plat::DISP_E_UNKNOWNNAME;
  }
  plat::HRESULT Invoke(plat::DispId id, std::uint16_t, std::vector<plat::Variant>& args,
                       plat::Variant*) override {
    if (handler_) handler_(id, args);
    return plat::S_OK;
  }

 private:
  Handler handler_;
};

namespace {
plat::ComPtr<plat::IConnectionPoint> eventsPoint(VXRAsynchronizer::IAsynchronizerObject* async) {
  auto container = plat::query<plat::IConnectionPointContainer>(async);
  plat::ComPtr<plat::IConnectionPoint> point;
  if (container)
    plat::check(container->FindConnectionPoint(VXRAsynchronizer::kAsynchronizerObjectEventsIid,
                                               point.put()));
  return point;
}
}  // namespace

AsyncEvents::AsyncEvents() = default;
AsyncEvents::~AsyncEvents() { stop(); }

void AsyncEvents::start(Handler handler) noexcept {
  plat::ignoreErrors([&] {
    auto async = plat::createObject<VXRAsynchronizer::IAsynchronizerObject>(
        "VXRAsynchronizer.Asynchroniser");
    plat::ComPtr<plat::IConnectionPoint> point = eventsPoint(async.get());
    if (!point) return;
    auto sink = plat::makeObject<Sink>(std::move(handler));
    plat::check(point->Advise(sink.get(), &cookie_));
    async_ = std::move(async);
    sink_ = std::move(sink);
  });
}

void AsyncEvents::stop() noexcept {
  if (sink_) sink_->detach();
  plat::ignoreErrors([&] {
    if (!async_) return;
    async_->KillTimer();
    if (plat::ComPtr<plat::IConnectionPoint> point = eventsPoint(async_.get()))
      point->Unadvise(cookie_);
  });
  async_ = nullptr;
  sink_ = nullptr;
}

}  // namespace VXRHCRVH__000Vav
