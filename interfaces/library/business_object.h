// What the communication wrapper, the channel client and the job engine use of the business
// object beyond its model provider (interfaces/library/model_provider.h): the DTM state, the
// online actions that hold the data-set lock, the cancelling of online jobs, the sink of the
// frame's communication events and the open function windows. Library-internal; the business
// object implements it beside IFdtModelProvider. Members follow interfaces/hartcomps/fwd.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/fwd.h"

namespace VXRHCRVH__000Vav {

// The DTM states the library's online parts read and write.
enum enumDtmState : std::int32_t {
  dtmStateReleasingCommunication = 6,
  dtmStateOnline = 7,
  dtmStateGoingOnline = 8,
  dtmStateCommunicationSet = 10,  // communication set, not connected
};

// The kinds of online action.
enum enumOnlineActionKind : std::int32_t {
  oakUpload = 0,
  oakDownload = 1,
};

struct IBusinessObjectServices : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{C74A7529-77B8-4897-8EC0-DB2774704A06}");
  // The state number of the DTM instance; writing only stores it.
  virtual std::int32_t DtmState() = 0;
  virtual void DtmState(std::int32_t v) = 0;
  // Registers a pending online action; for an upload or download takes the data-set lock.
  // False when the frame refuses the lock, and for other kinds.
  virtual bool BeginOnlineAction(std::string_view InvokeID, std::int32_t Kind) = 0;
  virtual void EndOnlineAction(std::string_view InvokeID, std::int32_t Kind, bool Success) = 0;
  // Removes every upload and download job of the job engine.
  virtual void CancelOnlineJobs() = 0;
  // Where the business object passes on the frame's communication events (null: nowhere).
  virtual void CommEventSink(FDT::IFdtCommunicationEvents* v) = 0;
  // The DTM's open function windows.
  virtual std::shared_ptr<plat::Collection> OpenControls() = 0;
};

}  // namespace VXRHCRVH__000Vav
