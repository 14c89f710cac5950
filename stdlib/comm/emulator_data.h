// The library's two classes on the contract of the outside HART communication emulator
// program (interfaces/emulator/comm_emulator.h):
// - CDDCommEmulatorData, a plain CommunicationData record for components that need one of
//   their own. It starts with two new empty information lists of the program (none when the
//   program is not there), no callback, empty texts and zeros. LongAddr is held as a 16-bit
//   number: assigning text that is not such a number fails with the conversion error (13 or
//   6) and keeps the old value; reading gives the number back as decimal text. TagData keeps a
//   value as a copy and an object as that same object.
// - CDDCommEmulCallBack, the callback handed to the program with every emulated request:
//   Finisched (as the program spells it) raises OnFinished with the same record to the
//   callback's owner, once per call; nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interfaces/emulator/comm_emulator.h"
#include "platform/automation/variant.h"

namespace VXRHCRVH__000Vav {

struct _CDDCommEmulatorData : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{8422A0C5-5243-4E1E-BC4F-F31AD0F6799F}",
                       "{A6DEDC3C-027D-4935-8892-8E583FFA4B4B}");
};

struct _CDDCommEmulCallBack : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3C90B114-AFEC-47FA-B819-A620FBA2327E}",
                       "{A2EF0BB3-1F06-49E1-8484-04D25053F84C}");
};

class CDDCommEmulatorData final
    : public plat::Implements<_CDDCommEmulatorData, CommEmulatorApp::CommunicationData> {
 public:
  CDDCommEmulatorData();
  ~CDDCommEmulatorData() override;

  std::int16_t PollingAddr() override { return pollingAddr_; }
  void PollingAddr(std::int16_t v) override { pollingAddr_ = v; }
  std::string Tag() override { return tag_; }
  void Tag(std::string_view v) override { tag_ = v; }
  std::string LongAddr() override { return std::to_string(longAddr_); }
  void LongAddr(std::string_view v) override;
  std::int16_t Command() override { return command_; }
  void Command(std::int16_t v) override { command_ = v; }
  std::string RequestData() override { return requestData_; }
  void RequestData(std::string_view v) override { requestData_ = v; }
  plat::ComPtr<CommEmulatorApp::IInfoList> RequestInfo() override { return requestInfo_; }
  void RequestInfo(CommEmulatorApp::IInfoList* v) override { requestInfo_ = v; }
  std::string ResponseData() override { return responseData_; }
  void ResponseData(std::string_view v) override { responseData_ = v; }
  plat::ComPtr<CommEmulatorApp::IInfoList> ResponseInfo() override { return responseInfo_; }
  void ResponseInfo(CommEmulatorApp::IInfoList* v) override { responseInfo_ = v; }
  std::int32_t ResponseType() override { return responseType_; }
  void ResponseType(std::int32_t v) override { responseType_ = v; }
  plat::ComPtr<CommEmulatorApp::CommCallback> Callback() override { return callback_; }
  void Callback(CommEmulatorApp::CommCallback* v) override { callback_ = v; }
  plat::Variant TagData() override { return tagData_; }
  void TagData(const plat::Variant& v) override { tagData_ = v; }
  void TagDataRef(const plat::Variant& v) override { tagData_ = v; }
  std::int32_t CommandStatus() override { return commandStatus_; }
  void CommandStatus(std::int32_t v) override { commandStatus_ = v; }

 private:
  std::int16_t pollingAddr_ = 0;
  std::string tag_;
  std::int16_t longAddr_ = 0;
  std::int16_t command_ = 0;
  std::string requestData_;
  plat::ComPtr<CommEmulatorApp::IInfoList> requestInfo_;
  std::string responseData_;
  plat::ComPtr<CommEmulatorApp::IInfoList> responseInfo_;
  std::int32_t responseType_ = 0;
  plat::ComPtr<CommEmulatorApp::CommCallback> callback_;
  plat::Variant tagData_;
  std::int32_t commandStatus_ = 0;
};

// The receiver of a callback object's OnFinished event.
class EmulCallBackEvents {
 public:
  virtual void OnFinished(CommEmulatorApp::CommunicationData* CommObject) = 0;

 protected:
  ~EmulCallBackEvents() = default;
};

class CDDCommEmulCallBack final
    : public plat::Implements<_CDDCommEmulCallBack, CommEmulatorApp::CommCallback> {
 public:
  // The owner that receives OnFinished (null: nobody); it outlives its callback's use.
  void Advise(EmulCallBackEvents* owner) { owner_ = owner; }
  void Finisched(CommEmulatorApp::CommunicationData* CommObject) override {
    if (owner_) owner_->OnFinished(CommObject);
  }

 private:
  EmulCallBackEvents* owner_ = nullptr;
};

}  // namespace VXRHCRVH__000Vav
