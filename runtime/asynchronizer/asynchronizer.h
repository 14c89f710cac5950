// The classes of the VXRAsynchronizer server as their clients see them: AsynchronizerObject
// (posted signals and timer ticks raised as events on the owner's thread, named semaphores)
// and MessageLoopMT (the filtering nested message pass). Both interfaces are dual: the
// members below, and the same members late-bound by DISPID.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/dispatch/dispatch.h"
#include "platform/win/types.h"

namespace VXRAsynchronizer {

using plat::HRESULT;

inline constexpr plat::Guid kTypeLib = plat::guid("{4DA5C436-54A0-4D05-9ABA-58DF7518E4B7}");

// The events of an AsynchronizerObject reach each advised sink through IDispatch::Invoke.
inline constexpr plat::Iid kAsynchronizerObjectEventsIid =
    plat::guid("{EB0BCBA5-E819-413E-A192-F4DA5BA9C58D}");
namespace event {
inline constexpr plat::DispId SignalEvent = 1, TimerEvent = 2, ThreadEvent = 3;
}

struct IAsynchronizerObject : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{07E2D773-83E9-4C15-BD08-5F7EBB637467}",
                       "{7D59A912-8041-4DEA-93FB-BD315BE346A3}");
  virtual HRESULT AddSignal(const plat::Variant& id) = 0;
  virtual HRESULT SetTimer(std::int32_t time) = 0;
  virtual HRESULT KillTimer() = 0;
  virtual HRESULT createSemaphore(std::int32_t initCount, std::int32_t maxCount,
                                  std::string_view name, std::int32_t* semaphore) = 0;
  virtual HRESULT waitForSemaphore(std::int32_t semaphore, std::int32_t timeout,
                                   std::int32_t* result) = 0;
  virtual HRESULT releaseSemaphore(std::int32_t semaphore, std::int32_t* result) = 0;
};

// enumFilterMethod
enum enumFilterMethod : std::int32_t {
  FilterOff = 0,
  DelayUserInteraction = 1,
  IgnoreUserInteraction = 2,
  ExtendedFilter1 = 3,
  ExtendedFilter2 = 4,
};

struct IMessageLoopMT : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{B10CB4EA-4A01-462E-B6FE-0B5A53BE1E46}",
                       "{5ECBD1FE-9139-47B9-B9A8-9D6CC3D41615}");
  // Booleans are VARIANT_BOOL values.
  virtual HRESULT DispatchMessages(std::int16_t* bReturn) = 0;
  virtual HRESULT GetActiveLoopsCount(std::int32_t* lResult) = 0;
  virtual HRESULT InitializeLoop(std::int32_t FilterType, plat::HWND hWatchWindow,
                                 std::int16_t* bReturn) = 0;
  virtual HRESULT TerminateLoop() = 0;
};

namespace dispid {
inline constexpr plat::DispId AddSignal = 1, SetTimer = 2, KillTimer = 3, createSemaphore = 4,
                              waitForSemaphore = 5, releaseSemaphore = 6;
inline constexpr plat::DispId DispatchMessages = 1, GetActiveLoopsCount = 2, InitializeLoop = 3,
                              TerminateLoop = 4;
}  // namespace dispid

using plat::IConnectionPoint;
using plat::IConnectionPointContainer;

}  // namespace VXRAsynchronizer
