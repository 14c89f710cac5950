#include "testing/doubles/business_object_double.h"

#include <algorithm>

#include "platform/automation/collection.h"

namespace testing_support {

using VXRHCRVH__000Vav::oakDownload;
using VXRHCRVH__000Vav::oakUpload;

BusinessObjectDouble::BusinessObjectDouble()
    : openControls_(std::make_shared<plat::Collection>()) {}

BusinessObjectDouble::~BusinessObjectDouble() = default;

bool BusinessObjectDouble::StartOnlineJob(std::int32_t Request, std::string_view InvokeID) {
  calls_.push_back("StartOnlineJob " + std::to_string(Request) + " " + std::string(InvokeID));
  return jobAnswer_;
}

void BusinessObjectDouble::DtmState(std::int32_t v) {
  calls_.push_back("DtmState " + std::to_string(v));
  dtmState_ = v;
}

bool BusinessObjectDouble::BeginOnlineAction(std::string_view InvokeID, std::int32_t Kind) {
  calls_.push_back("BeginOnlineAction " + std::string(InvokeID) + " " + std::to_string(Kind));
  if ((Kind != oakUpload && Kind != oakDownload) || refuseLock_) return false;
  pending_.emplace_back(InvokeID);
  return true;
}

void BusinessObjectDouble::EndOnlineAction(std::string_view InvokeID, std::int32_t Kind,
                                           bool Success) {
  calls_.push_back("EndOnlineAction " + std::string(InvokeID) + " " + std::to_string(Kind) +
                   (Success ? " True" : " False"));
  auto it = std::find(pending_.begin(), pending_.end(), InvokeID);
  if (it != pending_.end()) pending_.erase(it);
}

void BusinessObjectDouble::CancelOnlineJobs() { calls_.push_back("CancelOnlineJobs"); }

void BusinessObjectDouble::CommEventSink(FDT::IFdtCommunicationEvents* v) {
  calls_.push_back(v ? "CommEventSink" : "CommEventSink Nothing");
  sink_ = v;
}

plat::HRESULT BusinessObjectDouble::OnAbort(std::string_view communicationReference) {
  calls_.push_back("OnAbort " + std::string(communicationReference));
  return sink_ ? sink_->OnAbort(communicationReference) : plat::S_OK;
}

plat::HRESULT BusinessObjectDouble::OnConnectResponse(std::string_view invokeId,
                                                      std::string_view response) {
  calls_.push_back("OnConnectResponse " + std::string(invokeId));
  return sink_ ? sink_->OnConnectResponse(invokeId, response) : plat::S_OK;
}

plat::HRESULT BusinessObjectDouble::OnDisconnectResponse(std::string_view invokeId,
                                                         std::string_view response) {
  calls_.push_back("OnDisconnectResponse " + std::string(invokeId));
  return sink_ ? sink_->OnDisconnectResponse(invokeId, response) : plat::S_OK;
}

plat::HRESULT BusinessObjectDouble::OnTransactionResponse(std::string_view invokeId,
                                                          std::string_view response) {
  calls_.push_back("OnTransactionResponse " + std::string(invokeId));
  return sink_ ? sink_->OnTransactionResponse(invokeId, response) : plat::S_OK;
}

}  // namespace testing_support
