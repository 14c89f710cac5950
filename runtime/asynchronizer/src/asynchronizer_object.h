#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "platform/dispatch/dispatch.h"
#include "runtime/asynchronizer/asynchronizer.h"

namespace VXRAsynchronizer {

class AsynchronizerObject final
    : public plat::DispatchObject<AsynchronizerObject, IAsynchronizerObject,
                                  IConnectionPointContainer> {
 public:
  AsynchronizerObject();
  ~AsynchronizerObject() override;

  // IDispatch
  static const plat::DispatchTable& dispatchTable();

  // IAsynchronizerObject
  HRESULT AddSignal(const plat::Variant& id) override;
  HRESULT SetTimer(std::int32_t time) override;
  HRESULT KillTimer() override;
  HRESULT createSemaphore(std::int32_t initCount, std::int32_t maxCount, std::string_view name,
                          std::int32_t* semaphore) override;
  HRESULT waitForSemaphore(std::int32_t semaphore, std::int32_t timeout,
                           std::int32_t* result) override;
  HRESULT releaseSemaphore(std::int32_t semaphore, std::int32_t* result) override;

  // IConnectionPointContainer
  HRESULT FindConnectionPoint(const plat::Iid& iid, IConnectionPoint** out) override;

  // Called by the object's own window.
  plat::HWND ownWindow() const { return own_; }
  void raiseSignal(std::uint64_t token);
  void raiseTimer();

 private:
  struct Point final : IConnectionPoint {
    explicit Point(AsynchronizerObject* owner) : owner_(owner) {}
    HRESULT QueryInterface(const plat::Iid& iid, void** out) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;
    HRESULT GetConnectionInterface(plat::Iid* iid) override;
    HRESULT Advise(plat::Unknown* sink, std::uint32_t* cookie) override;
    HRESULT Unadvise(std::uint32_t cookie) override;
    AsynchronizerObject* owner() const { return owner_; }
    AsynchronizerObject* owner_;
  };

  // The object's entry in its thread's registry of live objects (null when not there).
  std::pair<AsynchronizerObject*, bool>* registration();

  plat::ConnectionPoint events_;
  Point point_;
  std::unordered_map<std::uint64_t, plat::Variant> pending_;
  std::uint64_t nextToken_ = 1;
  std::uint64_t serial_ = 0;
  plat::HWND own_ = 0;
};

}  // namespace VXRAsynchronizer
