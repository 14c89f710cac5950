// An asynchronizer advised to its holder.
#include "stdlib/infra/asynchronizer_link.h"

#include <utility>
#include <vector>

#include "platform/com/classes.h"
#include "platform/errors/errors.h"
#include "runtime/asynchronizer/asynchronizer.h"

namespace VXRHCRVH__000Vav {

// Receives the asynchronizer's events for the link, which detaches it when it goes.
class AsynchronizerLink::Sink final : public plat::Implements<plat::IDispatch> {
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

AsynchronizerLink::AsynchronizerLink(Handler handler) {
  plat::ignoreErrors([&] {
    auto asynchronizer = plat::createObject<VXRAsynchronizer::IAsynchronizerObject>(
        "VXRAsynchronizer.Asynchroniser");
    auto container = plat::query<plat::IConnectionPointContainer>(asynchronizer);
    if (!container) return;
    plat::ComPtr<plat::IConnectionPoint> point;
    plat::check(container->FindConnectionPoint(VXRAsynchronizer::kAsynchronizerObjectEventsIid,
                                               point.put()));
    auto sink = plat::makeObject<Sink>(std::move(handler));
    plat::check(point->Advise(sink.get(), &cookie_));
    object_ = std::move(asynchronizer);
    sink_ = std::move(sink);
  });
}

AsynchronizerLink::~AsynchronizerLink() { reset(); }

void AsynchronizerLink::reset() noexcept {
  if (sink_) sink_->detach();
  plat::ignoreErrors([&] {
    if (!object_) return;
    object_->KillTimer();
    auto container = plat::query<plat::IConnectionPointContainer>(object_);
    plat::ComPtr<plat::IConnectionPoint> point;
    if (container && plat::succeeded(container->FindConnectionPoint(
                         VXRAsynchronizer::kAsynchronizerObjectEventsIid, point.put())))
      point->Unadvise(cookie_);
  });
  object_ = nullptr;
  sink_ = nullptr;
}

}  // namespace VXRHCRVH__000Vav
