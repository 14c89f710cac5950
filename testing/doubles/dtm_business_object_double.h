// A family library's business object as the entry object meets it: created by ProgID from
// the class table, it offers the twelve FDT interfaces and the persistent-data contract and
// answers them from a script shared by every object of its class.
//
// - The state is a byte image: GetPersistentData hands it out (or fails as scripted),
//   SetPersistentData replaces it (or refuses it as scripted, keeping its own),
//   GetParameters answers "<Parameters image="HEX"/>" of it.
// - Export writes the image after whatever the stream holds (4-byte count, then the bytes);
//   Import reads it back from the stream's position and answers True.
// - GetInformation answers the scripted document and result code; GetActiveXProgId the
//   scripted ProgID (logged with the function call: "GetActiveXProgId <call>").
// - Environment answers the scripted truth value; every other FDT member answers True, and a
//   text member "<member>" answers the member's name in angle brackets.
// - It persists its image as the entry "Image" of a property bag, and through the bag in the
//   stream and storage forms.
// - IInternalFDT12Util, IFdtCommunicationEvents, IPersistStream and the persistence
//   interfaces are offered as scripted;
//   a raising script makes the members that answer True raise an error instead.
// Every call is recorded in the class's log, in order: "Environment <tag>", "InitNew <doc>",
// "Config", "GetPersistentData", "SetPersistentData <hex>", "PrepareForcedDestruction",
// "Export", "Import", "GetInformation", "Released" (the object's destruction) ...
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/fdt/fdt.h"
#include "interfaces/fdtmain/entry_interfaces.h"
#include "platform/com/classes.h"
#include "platform/com/persistence.h"

namespace testing_support {

// The error of a refused image, with the description "Cannot read persistent data.".
inline constexpr plat::HRESULT kImageRefused = static_cast<plat::HRESULT>(0x80041005);

struct DtmScript {
  FDT::FdtBool environmentAnswer = -1;
  std::vector<std::uint8_t> image;  // the state a new object starts with
  bool imageFails = false;          // GetPersistentData fails and gives nothing
  bool imageNotBytes = false;       // GetPersistentData gives a text
  bool imageRefused = false;        // SetPersistentData refuses every image (kImageRefused)
  std::string information;
  plat::HRESULT informationResult = plat::S_OK;
  bool offersInternalUtil = true;
  bool offersCommunicationEvents = true;
  bool offersPersistStream = false;
  bool offersPersistence = true;  // the property-bag, stream and storage forms
  bool raises = false;            // Environment and the members that answer True raise an error
  std::optional<std::string>
      activeXProgId;  // GetActiveXProgId's answer; unset: "<GetActiveXProgId>"
};

// What every object of one registered class shares.
struct DtmClassState {
  DtmScript script;
  std::vector<std::string> calls;
  int created = 0;
  int alive = 0;
};

class DtmBusinessObjectDouble final
    : public plat::Implements<
          FDT::IDtm, FDT::IDtmActiveXInformation, FDT::IDtmChannel, FDT::IDtmDiagnosis,
          FDT::IDtmDocumentation, FDT::IDtmImportExport, FDT::IDtmInformation,
          FDT::IDtmOnlineDiagnosis, FDT::IDtmOnlineParameter, FDT::IDtmParameter,
          VXRHCRVFDT12Main::IInternalFDT12Util, FDT::IFdtEvents, FDT::IFdtCommunicationEvents,
          plat::IPersistPropertyBag, plat::IPersistStreamInit, plat::IPersistStorage> {
 public:
  using HRESULT = plat::HRESULT;
  using FdtBool = FDT::FdtBool;

  explicit DtmBusinessObjectDouble(std::shared_ptr<DtmClassState> state);
  ~DtmBusinessObjectDouble() override;

  HRESULT QueryInterface(const plat::Iid& iid, void** out) override;
  const std::vector<std::uint8_t>& image() const { return image_; }

  // IDtm
  HRESULT Environment(std::string_view systemTag, FDT::IFdtContainer* container,
                      FdtBool* result) override;
  HRESULT InitNew(std::string_view deviceType, FdtBool* result) override;
  HRESULT Config(std::string_view userInformation, FdtBool* result) override;
  HRESULT SetCommunication(FDT::IFdtCommunication* communication, FdtBool* result) override;
  HRESULT PrepareToRelease(FdtBool* result) override;
  HRESULT PrepareToReleaseCommunication(FdtBool* result) override;
  HRESULT ReleaseCommunication(FdtBool* result) override;
  HRESULT PrepareToDelete(FdtBool* result) override;
  HRESULT SetLanguage(std::int32_t languageId, FdtBool* result) override;
  HRESULT GetFunctions(std::string_view operationState, std::string* result) override;
  HRESULT InvokeFunctionRequest(std::string_view invokeId, std::string_view functionCall,
                                FdtBool* result) override;
  HRESULT PrivateDialogEnabled(FdtBool enabled, FdtBool* result) override;
  HRESULT GetActiveXGuid(std::string_view functionCall, std::string* result) override;
  HRESULT GetActiveXProgId(std::string_view functionCall, std::string* result) override;
  HRESULT GetChannels(FDT::IFdtChannelCollection** result) override;
  HRESULT Verify(FdtBool* result) override;
  HRESULT InitCompare(std::string_view systemTag, FdtBool* result) override;
  HRESULT Compare(FdtBool* result) override;
  HRESULT ReleaseCompare(FdtBool* result) override;
  HRESULT GetDocumentation(std::string_view functionCall, std::string* result) override;
  HRESULT Import(plat::IStream* stream, FdtBool* result) override;
  HRESULT Export(plat::IStream* stream, FdtBool* result) override;
  HRESULT GetInformation(std::string* result) override;
  HRESULT Compare(std::string* result) override;
  HRESULT GetDeviceStatus(std::string* result) override;
  HRESULT CancelAction(std::string_view invokeId, FdtBool* result) override;
  HRESULT DownloadRequest(std::string_view invokeId, std::string_view parameterPath,
                          FdtBool* result) override;
  HRESULT UploadRequest(std::string_view invokeId, std::string_view parameterPath,
                        FdtBool* result) override;
  HRESULT GetParameters(std::string_view parameterPath, std::string* result) override;
  HRESULT SetParameters(std::string_view parameterPath, std::string_view document,
                        FdtBool* result) override;
  // IInternalFDT12Util
  HRESULT GetPersistentData(plat::Variant* Buffer) override;
  HRESULT SetPersistentData(plat::Variant* Buffer) override;
  HRESULT PrepareForcedDestruction() override;
  // IFdtEvents
  HRESULT OnChildParameterChanged(std::string_view systemTag) override;
  HRESULT OnParameterChanged(std::string_view systemTag, std::string_view document) override;
  HRESULT OnLockDataSet(std::string_view systemTag, std::string_view document) override;
  HRESULT OnUnlockDataSet(std::string_view systemTag, std::string_view document,
                          FdtBool* result) override;
  // IFdtCommunicationEvents
  HRESULT OnAbort(std::string_view communicationReference) override;
  HRESULT OnConnectResponse(std::string_view invokeId, std::string_view response) override;
  HRESULT OnDisconnectResponse(std::string_view invokeId, std::string_view response) override;
  HRESULT OnTransactionResponse(std::string_view invokeId, std::string_view response) override;
  // IPersistPropertyBag, IPersistStreamInit, IPersistStorage
  HRESULT GetClassID(plat::Clsid* clsid) override;
  HRESULT InitNew() override { return plat::S_OK; }
  HRESULT Load(plat::IPropertyBag* bag) override;
  HRESULT Save(plat::IPropertyBag* bag, bool clearDirty, bool saveAllProperties) override;
  HRESULT IsDirty() override { return plat::S_OK; }
  HRESULT Load(plat::IStream* stream) override;
  HRESULT Save(plat::IStream* stream, bool clearDirty) override;
  HRESULT GetSizeMax(std::uint64_t*) override { return plat::E_NOTIMPL; }
  HRESULT InitNew(plat::IStorage*) override { return plat::S_OK; }
  HRESULT Load(plat::IStorage* storage) override;
  HRESULT Save(plat::IStorage* storage, bool sameAsLoad) override;
  HRESULT SaveCompleted(plat::IStorage*) override { return plat::S_OK; }
  HRESULT HandsOffStorage() override { return plat::S_OK; }

 private:
  HRESULT answer(std::string call, FdtBool* result);
  HRESULT answerText(std::string call, std::string* result);

  std::shared_ptr<DtmClassState> state_;
  std::vector<std::uint8_t> image_;
};

// The text of bytes as upper-case hexadecimal pairs separated by blanks ("12 34").
std::string hexOf(const std::vector<std::uint8_t>& bytes);

// Registers a class of such doubles under a ProgID in the class table for the fixture's
// life. At most eight at a time.
class ScopedDtmClass {
 public:
  explicit ScopedDtmClass(std::string progId, DtmScript script = {});
  ~ScopedDtmClass();
  ScopedDtmClass(const ScopedDtmClass&) = delete;
  ScopedDtmClass& operator=(const ScopedDtmClass&) = delete;

  DtmScript& script() { return state_->script; }
  const std::vector<std::string>& calls() const { return state_->calls; }
  void clearCalls() { state_->calls.clear(); }
  int created() const { return state_->created; }
  int alive() const { return state_->alive; }
  const plat::Clsid& clsid() const { return clsid_; }

 private:
  std::string progId_;
  std::shared_ptr<DtmClassState> state_;
  std::size_t slot_;
  plat::Clsid clsid_;
};

}  // namespace testing_support
