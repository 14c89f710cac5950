// How the HART communication wrapper of a component model and the FDT channel client in front of
// the frame's parent channel reach each other, beyond the FDT interfaces both implement.
//
// - The wrapper sends its requests to the channel client through FDT::IFdtCommunication
//   (ConnectRequest with the wrapper itself as callback, TransactionRequest, DisconnectRequest)
//   and receives every response through its own FDT::IFdtCommunicationEvents. The channel
//   client finds the online component model through the wrapper's IFDTCommWrapper
//   (FDTModelProvider).
// - _CDDCommWrapper is the wrapper's library-internal face. The channel client takes the
//   callback of ConnectRequest as this interface (a callback without it makes ConnectRequest
//   fail): it registers itself as the business object's sink of the frame's communication
//   events (SetCommunicationEventsSink), takes the model provider as its direct callback
//   (ModelProviderEvents), places the jobs of a synchronous command second in its queue
//   (IsSyncCommandInProgress), and hides the request bytes of requests that carry a secret
//   from its traces (CarriesSecret with maskSecretBytes).
// - The job engine asks the wrapper whether the transaction it started is in progress
//   (IsTransactionInProgress): a start that never reached the wrapper ends the transaction.
// - _clsFDTComm is the channel client's library-internal face: the wrapper hands it the
//   parent channel (CommunicationDTM) and drops the job of a request it stops waiting for
//   (DeleteJob, from CommandsInProgressRemove).
// Every member follows interfaces/hartcomps/fwd.h: failures raise plat::ComError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/fdt/fdt.h"
#include "platform/objects/unknown.h"

namespace VXRHCRVH__000Vav {

struct _CDDCommWrapper : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{D7246D0A-42CE-4F32-95A0-87C2B5472427}");
  // True when a synchronous command of this invoke identifier is in progress; False for an
  // asynchronous one and for none.
  virtual bool IsSyncCommandInProgress(std::string_view invokeId) = 0;
  // The number of requests in progress.
  virtual std::int16_t CommandsInProgressCount() = 0;
  // True while an asynchronous request of the transaction (the same object, or the same
  // command definition and transaction number) is in progress: sent and not yet ended.
  virtual bool IsTransactionInProgress(VXRHartTypes::_CTransactionDef* Trans) = 0;
  // Makes sink the business object's receiver of the frame's communication events.
  virtual void SetCommunicationEventsSink(FDT::IFdtCommunicationEvents* sink) = 0;
  // The business object's model provider as the receiver of the frame's communication events
  // (null without a model provider).
  virtual plat::ComPtr<FDT::IFdtCommunicationEvents> ModelProviderEvents() = 0;
  // The SDK manager of the business object (null to drop it).
  virtual void SDKManager(plat::Unknown* v) = 0;
  // True when the request of this invoke identifier, or its reply, carries the value of a
  // secret variable: its documents are traced through maskSecretBytes. The mark outlives the
  // request, so a late response is hidden too.
  virtual bool CarriesSecret(std::string_view invokeId) = 0;
};

struct _clsFDTComm : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{A84AEDBC-2CCA-4198-B20E-27310AEF7734}");
  // The frame's parent channel (null releases it).
  virtual void CommunicationDTM(FDT::IFdtCommunication* v) = 0;
  // Drops the queued or pending job of the invoke identifier.
  virtual void DeleteJob(std::string_view invokeId) = 0;
};

// The document with the value of every byteArray attribute replaced by "********", for
// traces of requests and responses that carry a secret; any other text is answered as it is.
std::string maskSecretBytes(std::string_view document);

}  // namespace VXRHCRVH__000Vav
