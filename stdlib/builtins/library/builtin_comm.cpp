// Communication builtins: the handling masks, sending a command with retries and judging its
// status bytes, and the additional device status of command 48.
#include "stdlib/builtins/library/internal.h"

namespace VXRHCRVH__000Vav {

namespace {

using StatusBytes = std::array<std::uint8_t, 3>;

constexpr std::uint8_t kAllResponseCodes = 0x7F;
constexpr std::uint8_t kCommErrorFlag = 0x80;        // first reply byte: a communication status
constexpr std::uint8_t kMoreStatusAvailable = 0x10;  // device status bit
constexpr std::int16_t kReadMoreStatusCommand = 48;

// The value of a reply item as a byte: a variable's current value or a constant.
std::uint8_t itemByte(_CDataItem* item) {
  switch (item->Kind()) {
    case dddiTDefinition: {
      ComPtr<_CVariable> v = item->Variable();
      if (!v) plat::raiseError(plat::rt::ObjectNotSet, "CDDBuiltinLib.ReadReplyStatus");
      return v->Value().toUI1();
    }
    case dddiTValue: return item->Value().toUI1();
    default: return 0;
  }
}

// Response code or communication status, and device status, from the first two reply items.
StatusBytes ReadReplyStatus(_CTransaction* transaction) {
  ComPtr<_CDataItemList> reply = transaction->Reply();
  const std::uint8_t first = itemByte(reply->Item(Variant(1)).get());
  const std::uint8_t second = itemByte(reply->Item(Variant(2)).get());
  if ((first & kCommErrorFlag) == kCommErrorFlag) return {0, first, second};
  return {first, 0, second};
}

Variant byteArray(std::span<const std::uint8_t> bytes) {
  return Variant::bytes(bytes.data(), bytes.size());
}

void zeroBytes(_CCharArray* a) {
  if (!a) return;
  for (std::int32_t i = 0, n = a->Size(); i < n; ++i) a->Char(i, 0);
}

}  // namespace

// ---- masks --------------------------------------------------------------------------------

void CDDBuiltinLib::SetMaskHandling(StatusMask& pair, std::uint8_t mask,
                                    enumDDBuiltinHandlingType handling) {
  switch (handling) {
    case ddbhT__IGNORE__:
      pair.AbortMask &= static_cast<std::uint8_t>(~mask);
      pair.RetryMask &= static_cast<std::uint8_t>(~mask);
      break;
    case ddbhT__ABORT__:
      pair.AbortMask |= mask;
      pair.RetryMask &= static_cast<std::uint8_t>(~mask);
      break;
    case ddbhT__RETRY__:
      pair.AbortMask &= static_cast<std::uint8_t>(~mask);
      pair.RetryMask |= mask;
      break;
    default: break;
  }
}

void CDDBuiltinLib::SetCommStatus(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) {
  SetMaskHandling(statusMasks_[ddbsTSTATUS_COMM_STATUS], Mask, Handling);
}
void CDDBuiltinLib::SetDeviceStatus(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) {
  SetMaskHandling(statusMasks_[ddbsTSTATUS_DEVICE_STATUS], Mask, Handling);
}
void CDDBuiltinLib::SetAllRespCode(enumDDBuiltinHandlingType Handling) {
  SetMaskHandling(statusMasks_[ddbsTSTATUS_RESPONSE_CODE], kAllResponseCodes, Handling);
}
void CDDBuiltinLib::SetRespCode(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) {
  SetMaskHandling(statusMasks_[ddbsTSTATUS_RESPONSE_CODE], Mask, Handling);
}
void CDDBuiltinLib::SetXmtrCommStatus(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) {
  SetMaskHandling(xmtrStatusMasks_[ddbsTSTATUS_COMM_STATUS], Mask, Handling);
}
void CDDBuiltinLib::SetXmtrDeviceStatus(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) {
  SetMaskHandling(xmtrStatusMasks_[ddbsTSTATUS_DEVICE_STATUS], Mask, Handling);
}
void CDDBuiltinLib::SetXmtrAllRespCode(enumDDBuiltinHandlingType Handling) {
  SetMaskHandling(xmtrStatusMasks_[ddbsTSTATUS_RESPONSE_CODE], kAllResponseCodes, Handling);
}
void CDDBuiltinLib::SetXmtrRespCode(std::uint8_t Mask, enumDDBuiltinHandlingType Handling) {
  SetMaskHandling(xmtrStatusMasks_[ddbsTSTATUS_RESPONSE_CODE], Mask, Handling);
}
void CDDBuiltinLib::SetXmtrAllData(enumDDBuiltinHandlingType Handling) {
  for (StatusMask& pair : xmtrDataMasks_) SetMaskHandling(pair, 0xFF, Handling);
}
void CDDBuiltinLib::SetXmtrData(std::uint8_t ByteNr, std::uint8_t Mask,
                                enumDDBuiltinHandlingType Handling) {
  if (ByteNr >= kXmtrDataBytes)
    plat::raiseError(plat::rt::SubscriptOutOfRange, "CDDBuiltinLib.SetXmtrData");
  SetMaskHandling(xmtrDataMasks_[ByteNr], Mask, Handling);
}

void CDDBuiltinLib::EvaluateStatusBytes(const StatusMasks& masks, const StatusBytes& status) {
  bool retry = false;
  for (std::size_t i = 0; i < status.size(); ++i) {
    if (masks[i].AbortMask & status[i]) isAbort_ = true;
    if (masks[i].RetryMask & status[i]) retry = true;
  }
  isRetry_ = retry;
  if (biRc_ == BI_NO_DEVICE) {
    if (noDeviceHandling_ == ddbhT__ABORT__) isAbort_ = true;
    if (noDeviceHandling_ == ddbhT__RETRY__) isRetry_ = true;
  }
}

// ---- sends --------------------------------------------------------------------------------

enumDDBuiltinResponses CDDBuiltinLib::SendLoop(std::int16_t number, SendTransaction which,
                                               std::int16_t transaction, _CCharArray* cmdStatus) {
  ComPtr<_CDefinition> definition = FindCommandDefinition(number);
  if (!definition) {
    ReportVariableError(idErrCommand, std::to_string(number));
    return BI_ERROR;
  }
  ComPtr<IDDKernel> k = kernel();
  ComPtr<_CCommand> command;
  ComPtr<_CTransaction> found;
  std::int16_t tno = which == SendTransaction::First ? std::int16_t{1} : transaction;
  plat::ignoreErrors([&] {
    command = k->GetCommand(definition.get());
    if (which == SendTransaction::First) tno = command->Transactions()->Item(1)->TNo();
    found = command->Transactions()->FindItem(tno);
  });
  if (!found) {
    ReportVariableError(idErrCommand,
                        std::to_string(number) + ", Transaction " + std::to_string(tno));
    return BI_ERROR;
  }
  ComPtr<IDDCommWrapper> comm = model_->HARTComm();
  std::int32_t attempts = 0;
  do {
    k->ExecuteCommand(command.get(), tno);
    const StatusBytes status = ReadReplyStatus(command->Transactions()->FindItem(tno).get());
    if (cmdStatus) cmdStatus->SetFromByteArray(byteArray(status));
    biRc_ = comm->LastResult();
    EvaluateStatusBytes(statusMasks_, status);
    ++attempts;
  } while (!isAbort_ && isRetry_ && attempts <= numberOfRetries_);
  return biRc_;
}

enumDDBuiltinResponses CDDBuiltinLib::Send(std::int16_t CmdNumber, _CCharArray* CmdStatus) {
  return SendLoop(CmdNumber, SendTransaction::First, 0, CmdStatus);
}
enumDDBuiltinResponses CDDBuiltinLib::SendTrans(std::int16_t CmdNumber, std::int16_t Transaction,
                                                _CCharArray* CmdStatus) {
  return SendLoop(CmdNumber, SendTransaction::Given, Transaction, CmdStatus);
}
// The status of these goes nowhere, so no status array is made.
enumDDBuiltinResponses CDDBuiltinLib::SendCommand(std::int16_t CmdNumber) {
  return SendLoop(CmdNumber, SendTransaction::First, 0, nullptr);
}
enumDDBuiltinResponses CDDBuiltinLib::SendCommandTrans(std::int16_t CmdNumber,
                                                       std::int16_t Transaction) {
  return SendLoop(CmdNumber, SendTransaction::Given, Transaction, nullptr);
}

enumDDBuiltinResponses CDDBuiltinLib::ExtSend(std::int16_t number, SendTransaction which,
                                              std::int16_t transaction, _CCharArray* cmdStatus,
                                              _CCharArray* moreDataStatus,
                                              _CCharArray* moreDataInfo) {
  if (!cmdStatus || !moreDataStatus || !moreDataInfo)
    plat::raiseError(plat::rt::ObjectNotSet, "CDDBuiltinLib.ExtSendCommand");
  enumDDBuiltinResponses result = SendLoop(number, which, transaction, cmdStatus);
  if (result != BI_SUCCESS) return result;
  if ((cmdStatus->Char(ddbsTSTATUS_DEVICE_STATUS) & kMoreStatusAvailable) == kMoreStatusAvailable)
    return GetMoreStatus(moreDataStatus, moreDataInfo);
  zeroBytes(moreDataStatus);
  zeroBytes(moreDataInfo);
  return result;
}

enumDDBuiltinResponses CDDBuiltinLib::ExtSendCommand(std::int16_t CmdNumber, _CCharArray* CmdStatus,
                                                     _CCharArray* MoreDataStatus,
                                                     _CCharArray* MoreDataInfo) {
  return ExtSend(CmdNumber, SendTransaction::First, 0, CmdStatus, MoreDataStatus, MoreDataInfo);
}
enumDDBuiltinResponses CDDBuiltinLib::ExtSendCommandTrans(std::int16_t CmdNumber,
                                                          std::int16_t Transaction,
                                                          _CCharArray* CmdStatus,
                                                          _CCharArray* MoreDataStatus,
                                                          _CCharArray* MoreDataInfo) {
  return ExtSend(CmdNumber, SendTransaction::Given, Transaction, CmdStatus, MoreDataStatus,
                 MoreDataInfo);
}

enumDDBuiltinResponses CDDBuiltinLib::GetMoreStatus(_CCharArray* MoreDataStatus,
                                                    _CCharArray* MoreDataInfo) {
  if (!MoreDataStatus || !MoreDataInfo)
    plat::raiseError(plat::rt::ObjectNotSet, "CDDBuiltinLib.GetMoreStatus");
  ComPtr<_CDefinition> definition = FindCommandDefinition(kReadMoreStatusCommand);
  if (!definition) {
    ReportVariableError(idErrCommand, std::to_string(kReadMoreStatusCommand));
    return BI_ERROR;
  }
  ComPtr<IDDKernel> k = kernel();
  ComPtr<_CCommand> command;
  std::int16_t tno = 1;
  plat::ignoreErrors([&] {
    command = k->GetCommand(definition.get());
    tno = command->Transactions()->Item(1)->TNo();
  });
  ComPtr<IDDCommWrapper> comm = model_->HARTComm();
  std::int32_t attempts = 0;
  do {
    k->ExecuteCommand(command.get(), tno);
    const std::vector<std::uint8_t> lastStatus = comm->LastStatus();
    MoreDataStatus->SetFromByteArray(byteArray(lastStatus));
    MoreDataInfo->SetFromByteArray(byteArray(comm->LastData()));
    biRc_ = comm->LastResult();
    StatusBytes status{};
    for (std::size_t i = 0; i < status.size() && i < lastStatus.size(); ++i)
      status[i] = lastStatus[i];
    EvaluateStatusBytes(xmtrStatusMasks_, status);
    ++attempts;
  } while (!isAbort_ && isRetry_ && attempts <= numberOfRetries_);
  if (isRetry_ && !isAbort_) Abort(false);
  return biRc_;
}

}  // namespace VXRHCRVH__000Vav
