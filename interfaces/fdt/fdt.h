// The FDT 1.2 interfaces between a frame application and its DTMs: what a DTM implements for
// the frame (IDtm and the other DTM interfaces, IFdtEvents, IFdtCommunicationEvents, the
// channel interface) and what the frame offers a DTM (its container with events, dialogs,
// topology, paths and function windows, and the parent channel's IFdtCommunication).
//
// These are result-code interfaces, as the frame calls them: every member returns an HRESULT;
// results come back through pointers, which the callee checks first (E_POINTER for null).
// Truth values are the FDT's 16-bit ones (VARIANT_TRUE -1, VARIANT_FALSE 0). XML documents,
// system tags, invoke identifiers and function calls are UTF-8 texts. An object result is
// handed out with one reference for the caller (T** out, filled as ComPtr::put() expects).
// Members are listed in slot order; where the frame's order is not known, the order here is
// our own and the members the system calls keep the slots it calls them at.
//
// The frame's audit-trail interface lives with the kernel's contracts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/com/streams.h"
#include "platform/dispatch/dispatch.h"
#include "platform/objects/unknown.h"

namespace FDT {

using plat::HRESULT;
using FdtBool = std::int16_t;

// The FDT type library, which serves the dispatch part of the dual FDT interfaces a DTM offers.
inline constexpr plat::Guid kFdtTypeLib = plat::guid("{036D1471-387B-11D4-86E1-00E0987270B9}");
inline constexpr std::string_view kFdtTypeLibVersion = "1.0";

struct IFdtContainer;
struct IFdtCommunication;
struct IFdtCommunicationEvents;
struct IFdtChannelCollection;

// ---- the DTM, as the frame sees it ---------------------------------------------------------

struct IDtm : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D1481-387B-11D4-86E1-00E0987270B9}");
  virtual HRESULT Environment(std::string_view systemTag, IFdtContainer* container,
                              FdtBool* result) = 0;
  virtual HRESULT InitNew(std::string_view deviceType, FdtBool* result) = 0;
  virtual HRESULT Config(std::string_view userInformation, FdtBool* result) = 0;
  virtual HRESULT SetCommunication(IFdtCommunication* communication, FdtBool* result) = 0;
  virtual HRESULT PrepareToRelease(FdtBool* result) = 0;
  virtual HRESULT PrepareToReleaseCommunication(FdtBool* result) = 0;
  virtual HRESULT ReleaseCommunication(FdtBool* result) = 0;
  virtual HRESULT PrepareToDelete(FdtBool* result) = 0;
  virtual HRESULT SetLanguage(std::int32_t languageId, FdtBool* result) = 0;
  virtual HRESULT GetFunctions(std::string_view operationState, std::string* result) = 0;
  virtual HRESULT InvokeFunctionRequest(std::string_view invokeId, std::string_view functionCall,
                                        FdtBool* result) = 0;
  virtual HRESULT PrivateDialogEnabled(FdtBool enabled, FdtBool* result) = 0;
};

struct IDtmActiveXInformation : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D1480-387B-11D4-86E1-00E0987270B9}");
  virtual HRESULT GetActiveXGuid(std::string_view functionCall, std::string* result) = 0;
  virtual HRESULT GetActiveXProgId(std::string_view functionCall, std::string* result) = 0;
};

struct IDtmChannel : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D1489-387B-11D4-86E1-00E0987270B9}");
  virtual HRESULT GetChannels(IFdtChannelCollection** result) = 0;
};

struct IDtmDiagnosis : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D1476-387B-11D4-86E1-00E0987270B9}");
  virtual HRESULT Verify(FdtBool* result) = 0;
  virtual HRESULT InitCompare(std::string_view systemTag, FdtBool* result) = 0;
  virtual HRESULT Compare(FdtBool* result) = 0;
  virtual HRESULT ReleaseCompare(FdtBool* result) = 0;
};

struct IDtmDocumentation : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D147C-387B-11D4-86E1-00E0987270B9}");
  virtual HRESULT GetDocumentation(std::string_view functionCall, std::string* result) = 0;
};

struct IDtmImportExport : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D148E-387B-11D4-86E1-00E0987270B9}");
  virtual HRESULT Import(plat::IStream* stream, FdtBool* result) = 0;
  virtual HRESULT Export(plat::IStream* stream, FdtBool* result) = 0;
};

struct IDtmInformation : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D147F-387B-11D4-86E1-00E0987270B9}");
  virtual HRESULT GetInformation(std::string* result) = 0;
};

struct IDtmOnlineDiagnosis : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D1477-387B-11D4-86E1-00E0987270B9}");
  virtual HRESULT Compare(std::string* result) = 0;
  virtual HRESULT GetDeviceStatus(std::string* result) = 0;
};

struct IDtmOnlineParameter : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D1483-387B-11D4-86E1-00E0987270B9}");
  virtual HRESULT CancelAction(std::string_view invokeId, FdtBool* result) = 0;
  virtual HRESULT DownloadRequest(std::string_view invokeId, std::string_view parameterPath,
                                  FdtBool* result) = 0;
  virtual HRESULT UploadRequest(std::string_view invokeId, std::string_view parameterPath,
                                FdtBool* result) = 0;
};

struct IDtmParameter : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D147D-387B-11D4-86E1-00E0987270B9}");
  virtual HRESULT GetParameters(std::string_view parameterPath, std::string* result) = 0;
  virtual HRESULT SetParameters(std::string_view parameterPath, std::string_view document,
                                FdtBool* result) = 0;
};

// The frame tells the DTM of changes of other DTMs and of the data set's lock.
struct IFdtEvents : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D1478-387B-11D4-86E1-00E0987270B9}");
  virtual HRESULT OnChildParameterChanged(std::string_view systemTag) = 0;
  virtual HRESULT OnParameterChanged(std::string_view systemTag, std::string_view document) = 0;
  virtual HRESULT OnLockDataSet(std::string_view systemTag, std::string_view document) = 0;
  virtual HRESULT OnUnlockDataSet(std::string_view systemTag, std::string_view document,
                                  FdtBool* result) = 0;
};

// Responses of the parent channel to the DTM's requests.
struct IFdtCommunicationEvents : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D1485-387B-11D4-86E1-00E0987270B9}");
  virtual HRESULT OnAbort(std::string_view communicationReference) = 0;
  virtual HRESULT OnConnectResponse(std::string_view invokeId, std::string_view response) = 0;
  virtual HRESULT OnDisconnectResponse(std::string_view invokeId, std::string_view response) = 0;
  virtual HRESULT OnTransactionResponse(std::string_view invokeId, std::string_view response) = 0;
};

// A channel object of a DTM.
struct IFdtChannel : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D1488-387B-11D4-86E1-00E0987270B9}");
  virtual HRESULT GetChannelParameters(std::string_view parameterPath, std::string_view protocolId,
                                       std::string* result) = 0;
  virtual HRESULT SetChannelParameters(std::string_view parameterPath, std::string_view protocolId,
                                       std::string_view document, FdtBool* result) = 0;
  virtual HRESULT GetChannelPath(std::string* result) = 0;
};

// The collection of channel objects that GetChannels hands to the frame (a dual interface;
// its values are the channels as dispatch objects).
struct IFdtChannelCollection : plat::IDispatch {
  PLAT_INTERFACE(plat::IDispatch, "{E4F31A10-45BF-11D4-BBB3-0060080993FF}");
  // The channel at a 1-based position or under a key.
  virtual HRESULT Item(const plat::Variant* key, IFdtChannel** result) = 0;
  virtual HRESULT Count(std::int32_t* result) = 0;
  virtual HRESULT NewEnum(plat::IEnumVariant** result) = 0;
};

// ---- the frame, as the DTM sees it ---------------------------------------------------------

struct IFdtContainer : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D1487-387B-11D4-86E1-00E0987270B9}");
  virtual HRESULT SaveRequest(std::string_view systemTag, FdtBool* result) = 0;
  virtual HRESULT LockDataSet(std::string_view systemTag, FdtBool* result) = 0;
  virtual HRESULT UnlockDataSet(std::string_view systemTag, FdtBool* result) = 0;
  // The folder of the frame's FDT XML schemas.
  virtual HRESULT GetXmlSchemaPath(std::string_view systemTag, std::string* result) = 0;
};

struct IDtmEvents : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{F15BA42E-BBF1-42ED-8009-7F664A002CFB}");
  virtual HRESULT OnDownloadFinished(std::string_view systemTag, std::string_view invokeId,
                                     FdtBool success) = 0;
  virtual HRESULT OnErrorMessage(std::string_view systemTag, std::string_view message) = 0;
  virtual HRESULT OnFunctionChanged(std::string_view systemTag) = 0;
  virtual HRESULT OnOnlineStateChanged(std::string_view systemTag, FdtBool online) = 0;
  virtual HRESULT OnParameterChanged(std::string_view systemTag, std::string_view document) = 0;
  virtual HRESULT OnPreparedToRelease(std::string_view systemTag) = 0;
  virtual HRESULT OnPreparedToReleaseCommunication(std::string_view systemTag) = 0;
  // Slot 15 counted with the seven members of IUnknown and IDispatch.
  virtual HRESULT OnPrint(std::string_view systemTag, std::string_view functionCall) = 0;
  virtual HRESULT OnProgress(std::string_view systemTag, std::string_view title, std::int16_t value,
                             FdtBool enabled) = 0;
  virtual HRESULT OnUploadFinished(std::string_view systemTag, std::string_view invokeId,
                                   FdtBool success) = 0;
  // Two members the system never calls, so that OnInvokedFunctionFinished keeps slot 20.
  virtual HRESULT Reserved12() = 0;
  virtual HRESULT Reserved13() = 0;
  virtual HRESULT OnInvokedFunctionFinished(std::string_view systemTag, std::string_view invokeId,
                                            FdtBool success) = 0;
};

struct IDtmDialog : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{15C19931-6161-11D4-A0A9-005004011A04}");
  // Shows the dialog document and answers the user's answer document.
  virtual HRESULT UserDialog(std::string_view systemTag, std::string_view document,
                             std::string* result) = 0;
};

struct IFdtTopology : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D147A-387B-11D4-86E1-00E0987270B9}");
  // The DTM of another system tag (held until released).
  virtual HRESULT GetDtmForSystemTag(std::string_view systemTag, plat::Unknown** result) = 0;
  virtual HRESULT ReleaseDtmForSystemTag(std::string_view systemTag, FdtBool* result) = 0;
};

// Paths of the frame's project.
struct IFdtPaths : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{036D148D-387B-11D4-86E1-00E0987270B9}");
  virtual HRESULT GetProjectRelatedPath(std::string_view systemTag, std::string* result) = 0;
  virtual HRESULT GetInstanceRelatedPath(std::string_view systemTag, std::string* result) = 0;
};

// The frame's function windows.
struct IFdtFunctionWindows : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{5959F485-2C51-4A55-80A7-DD3C45D8BAF2}");
  // Whether the frame opens the window of the function call.
  virtual HRESULT OpenFunctionWindow(std::string_view systemTag, std::string_view functionCall,
                                     FdtBool* result) = 0;
  // Whether the frame closes the window of the invoke identifier.
  virtual HRESULT CloseFunctionWindow(std::string_view invokeId, FdtBool* result) = 0;
};

// The parent channel.
struct IFdtCommunication : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{039ECFC4-9CA8-44E6-944D-B37F288A34D8}");
  virtual HRESULT Abort(std::string_view communicationReference) = 0;
  virtual HRESULT ConnectRequest(IFdtCommunicationEvents* callBack, std::string_view invokeId,
                                 std::string_view protocolId, std::string_view fieldbusFrame,
                                 FdtBool* result) = 0;
  virtual HRESULT DisconnectRequest(std::string_view invokeId, std::string_view fieldbusFrame,
                                    FdtBool* result) = 0;
  virtual HRESULT TransactionRequest(std::string_view invokeId, std::string_view fieldbusFrame,
                                     FdtBool* result) = 0;
  virtual HRESULT GetSupportedProtocols(plat::Variant* result) = 0;
  virtual HRESULT SequenceBegin(std::string_view fieldbusFrame, FdtBool* result) = 0;
  virtual HRESULT SequenceEnd(std::string_view fieldbusFrame, FdtBool* result) = 0;
  virtual HRESULT SequenceStart(std::string_view fieldbusFrame, FdtBool* result) = 0;
};

}  // namespace FDT
