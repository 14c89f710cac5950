// The entry object the frame creates for every DTM instance, and the byte forms it persists.
// Created through the class table only (by its class identifier or ProgID).
//
// CFDT12BO finds the family library that serves the instance's sub-device type in the
// registry ("SOFTWARE\Vexor\HART\DTMs", the family key "CORVANE" first), creates that
// library's business object by ProgID on demand and forwards the FDT calls to it; it answers
// Environment and PrepareToRelease itself while there is none, the merged device-type
// catalogue always, and carries the business object's state in its own persisted properties.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/fdt/fdt.h"
#include "interfaces/fdtmain/entry_interfaces.h"
#include "platform/com/persistence.h"
#include "platform/dispatch/dispatch.h"
#include "platform/registry/registry.h"

namespace VXRHCRVFDT12Main {

using FDT::FdtBool;
using plat::ComPtr;
using plat::Variant;

inline constexpr FdtBool kTrue = -1;
inline constexpr FdtBool kFalse = 0;

// ---- persisted forms (persisted_forms.cpp) -------------------------------------------------

// The format version the stream form starts with; a newer one is refused.
inline constexpr std::uint32_t kStreamFormatVersion = 0x300;
// The first character of the persisted-data text, and the constant bits of every other one.
inline constexpr char16_t kImageLead = 0x4004;

// The persisted-data text of a byte image (UTF-8): kImageLead, then one character per byte,
// its high nibble in the low byte and its low nibble in the high byte.
std::string encodeImage(std::span<const std::uint8_t> image);
// The image of such a text: one byte per character after the first, constant bits ignored.
std::vector<std::uint8_t> decodeImage(const std::u16string& text);

// Reads exactly count bytes; a short read fails with E_FAIL.
HRESULT readExactly(plat::IStream* stream, void* buffer, std::uint32_t count);
// A little-endian 32-bit number. A short read fails with E_FAIL.
HRESULT writeNumber(plat::IStream* stream, std::uint32_t n);
HRESULT readNumber(plat::IStream* stream, std::uint32_t* n);
// A counted text: L (the UTF-16LE byte length plus 2, or 0 for a null text), then the text
// and a 16-bit zero. Reading refuses (E_FAIL) a count beyond the bytes the stream holds, an
// odd one or one without room for the zero, before anything is allocated.
HRESULT writeCountedText(plat::IStream* stream, const OptionalText& text);
// The counted text of encodeImage(image), written straight from the image's bytes.
HRESULT writeImageText(plat::IStream* stream, std::span<const std::uint8_t> image);
HRESULT readCountedText(plat::IStream* stream, OptionalText* text);

// ---- the entry object ----------------------------------------------------------------------

// IsDirty is answered apart for the stream and the storage forms.
struct PersistStreamFace : plat::IPersistStreamInit {
  HRESULT IsDirty() final { return streamIsDirty(); }
  virtual HRESULT streamIsDirty() = 0;
};
struct PersistStorageFace : plat::IPersistStorage {
  HRESULT IsDirty() final { return storageIsDirty(); }
  virtual HRESULT storageIsDirty() = 0;
};

class CFDT12BO final
    : public plat::DispatchObject<
          CFDT12BO, IFDT12BO, FDT::IDtm, FDT::IDtmActiveXInformation, FDT::IDtmChannel,
          FDT::IDtmDiagnosis, FDT::IDtmDocumentation, FDT::IDtmImportExport, FDT::IDtmInformation,
          FDT::IDtmOnlineDiagnosis, FDT::IDtmOnlineParameter, FDT::IDtmParameter, FDT::IFdtEvents,
          plat::IPersistPropertyBag, PersistStreamFace, PersistStorageFace,
          FDT::IFdtCommunicationEvents> {
 public:
  CFDT12BO();
  ~CFDT12BO() override;
  static const plat::DispatchTable& dispatchTable();

  HRESULT QueryInterface(const plat::Iid& iid, void** out) override;

  // IFDT12BO
  HRESULT get_MajorVersion(std::int32_t* v) override;
  HRESULT put_MajorVersion(std::int32_t v) override;
  HRESULT get_MinorVersion(std::int32_t* v) override;
  HRESULT put_MinorVersion(std::int32_t v) override;
  HRESULT get_FDTClassName(OptionalText* v) override;
  HRESULT put_FDTClassName(const OptionalText& v) override;
  HRESULT get_SubDeviceType(OptionalText* v) override;
  HRESULT put_SubDeviceType(const OptionalText& v) override;
  HRESULT get_InternalDtmData(OptionalText* v) override;
  HRESULT put_InternalDtmData(const OptionalText& v) override;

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
  // IDtmActiveXInformation
  HRESULT GetActiveXGuid(std::string_view functionCall, std::string* result) override;
  HRESULT GetActiveXProgId(std::string_view functionCall, std::string* result) override;
  // IDtmChannel
  HRESULT GetChannels(FDT::IFdtChannelCollection** result) override;
  // IDtmDiagnosis
  HRESULT Verify(FdtBool* result) override;
  HRESULT InitCompare(std::string_view systemTag, FdtBool* result) override;
  HRESULT Compare(FdtBool* result) override;
  HRESULT ReleaseCompare(FdtBool* result) override;
  // IDtmDocumentation
  HRESULT GetDocumentation(std::string_view functionCall, std::string* result) override;
  // IDtmImportExport
  HRESULT Import(plat::IStream* stream, FdtBool* result) override;
  HRESULT Export(plat::IStream* stream, FdtBool* result) override;
  // IDtmInformation: the device-type catalogue of every installed family
  HRESULT GetInformation(std::string* result) override;
  // IDtmOnlineDiagnosis
  HRESULT Compare(std::string* result) override;
  HRESULT GetDeviceStatus(std::string* result) override;
  // IDtmOnlineParameter
  HRESULT CancelAction(std::string_view invokeId, FdtBool* result) override;
  HRESULT DownloadRequest(std::string_view invokeId, std::string_view parameterPath,
                          FdtBool* result) override;
  HRESULT UploadRequest(std::string_view invokeId, std::string_view parameterPath,
                        FdtBool* result) override;
  // IDtmParameter
  HRESULT GetParameters(std::string_view parameterPath, std::string* result) override;
  HRESULT SetParameters(std::string_view parameterPath, std::string_view document,
                        FdtBool* result) override;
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

  // IPersist, IPersistStreamInit, IPersistPropertyBag, IPersistStorage
  HRESULT GetClassID(plat::Clsid* clsid) override;
  HRESULT streamIsDirty() override;
  HRESULT Load(plat::IStream* stream) override;
  HRESULT Save(plat::IStream* stream, bool clearDirty) override;
  HRESULT GetSizeMax(std::uint64_t* size) override;
  HRESULT InitNew() override;
  HRESULT Load(plat::IPropertyBag* bag) override;
  HRESULT Save(plat::IPropertyBag* bag, bool clearDirty, bool saveAllProperties) override;
  HRESULT storageIsDirty() override;
  HRESULT InitNew(plat::IStorage* storage) override;
  HRESULT Load(plat::IStorage* storage) override;
  HRESULT Save(plat::IStorage* storage, bool sameAsLoad) override;
  HRESULT SaveCompleted(plat::IStorage* storage) override;
  HRESULT HandsOffStorage() override;

  // Own operations (entry_object.cpp).
  // Takes the sub-device type out of a device-type document; false when it names none.
  bool GetSubDeviceType(std::string_view document);
  // m_FDTClassName from the registry for m_SubDeviceType; unchanged where no family serves it.
  void DetermineFDT12Class();
  // Makes sure of a business object; answers whether a usable one is attached.
  bool DynCreateDTMInstance();
  void AttachDTMInstance(FDT::IDtm* dtm);
  void DetachDTMInstance() noexcept;
  // Creates the business object of one family key; answers whether one is attached.
  bool CreateDTMInstanceEx(const plat::RegKey& families, std::string_view name);

 private:
  // The creation steps shared by DynCreateDTMInstance and CreateDTMInstanceEx.
  void createFromClassName();
  bool usable() const { return m_Dtm && m_EnvironmentResult != kFalse; }
  // The forwarding patterns: a truth-value result set false first, a text or object result
  // left as it is; without a usable business object S_OK; the call's failure or a missing
  // interface E_FAIL.
  template <class I, class Call>
  HRESULT forwardFlag(FdtBool* result, ComPtr<I> CFDT12BO::*target, Call call);
  template <class R, class I, class Call>
  HRESULT forwardResult(R* result, ComPtr<I> CFDT12BO::*target, Call call);
  template <class I, class Call>
  HRESULT forwardEvent(ComPtr<I> CFDT12BO::*target, HRESULT missing, Call call);
  // The device-type catalogue of every family (device_type_catalogue.cpp).
  HRESULT mergeCatalogue(std::string* result);
  // The stream persistence the storage form goes through, as the object's own
  // QueryInterface answers it (null when refused).
  ComPtr<plat::IPersistStreamInit> streamPersistence();
  // Reads or writes a property through the dispatch table (the persisted forms' road).
  HRESULT getProperty(plat::DispId id, Variant* value);
  HRESULT putProperty(plat::DispId id, const Variant& value);
  // What InternalDtmData holds: the business object's image (a one-dimensional byte array),
  // else the text kept for it, left as it was where nothing is kept. An image the business
  // object cannot give fails.
  HRESULT internalDtmData(Variant* image, OptionalText* text);
  // What a load may change, taken before it starts.
  struct PersistedProperties {
    std::int32_t majorVersion = 0;
    std::int32_t minorVersion = 0;
    OptionalText fdtClassName;
    OptionalText subDeviceType;
    OptionalText keptData;
    HRESULT initNewFailure = plat::S_OK;
  };
  PersistedProperties persistedProperties() const;
  // The answer of a load whose property could not be set: a refused image (the persisted
  // data) puts the properties back and answers the business object's failure; any other
  // property answers E_FAIL with an error record naming it, keeping what was set before it.
  HRESULT refusedLoad(plat::DispId id, std::string_view name, HRESULT failure,
                      const PersistedProperties& before);

  bool m_NeedsSave = true;
  ComPtr<FDT::IDtm> m_Dtm;
  ComPtr<FDT::IDtmActiveXInformation> m_DtmActiveXInformation;
  ComPtr<FDT::IDtmChannel> m_DtmChannel;
  ComPtr<FDT::IDtmDiagnosis> m_DtmDiagnosis;
  ComPtr<FDT::IDtmDocumentation> m_DtmDocumentation;
  ComPtr<FDT::IDtmImportExport> m_DtmImportExport;
  ComPtr<FDT::IDtmInformation> m_DtmInformation;
  ComPtr<FDT::IDtmOnlineDiagnosis> m_DtmOnlineDiagnosis;
  ComPtr<FDT::IDtmOnlineParameter> m_DtmOnlineParameter;
  ComPtr<FDT::IDtmParameter> m_DtmParameter;
  ComPtr<IInternalFDT12Util> m_InternalUtil;
  ComPtr<FDT::IFdtEvents> m_FdtEvents;
  ComPtr<FDT::IFdtCommunicationEvents> m_FdtCommunicationEvents;
  FdtBool m_EnvironmentResult = kTrue;
  bool m_Released = false;
  ComPtr<FDT::IFdtContainer> m_Container;
  std::string m_SystemTag;
  OptionalText m_FDTClassName;
  OptionalText m_SubDeviceType;
  std::int32_t m_MajorVersion = 0;
  std::int32_t m_MinorVersion = 0;
  HRESULT m_InitNewFailure = plat::E_UNEXPECTED;
  // A loaded persisted-data text that no business object has taken; saved back unchanged
  // until an image is taken from a business object.
  OptionalText m_KeptData;
};

// The registry's families list, and what the lookup reads there.
inline constexpr std::string_view kFamiliesKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs";
inline constexpr std::string_view kFamilyName = "CORVANE";
inline constexpr std::string_view kDefaultMainLib = "VXRHCRVLib";
inline constexpr std::string_view kBusinessObjectClass = ".clsFDT12BusinessObject";
// The buffer the families' names are enumerated into (bytes with the terminating zero): the
// enumeration ends at a longer name.
inline constexpr std::size_t kKeyNameBuffer = 200;

}  // namespace VXRHCRVFDT12Main
