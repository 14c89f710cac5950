// The SDK contract: the enumerations of the type library, the SDK manager with its DD object
// identifiers, attribute observers, DD processing, DD information, user interaction, online
// request and label module as the GUI framework and the SDK modules meet it, the library's
// communication server that sends a module's HART transactions on the DTM's channel with the
// module's client and status objects and the record of one HART transaction, and the module's
// interfaces that its host calls.
//
// Result-code interfaces (see interfaces/fdt/fdt.h); members in slot order; a property is a
// get_/put_ pair. Truth values are 16-bit (-1 true, 0 false); handles are 32-bit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"

namespace SdkTypeCatalog {

using plat::HRESULT;

// A handle of the contract: an observer's own handle, a registration's callback handle.
using SDKHANDLE = std::int32_t;
// A module identifier ("TKCRVCOMMONBOLibrary").
using typeSDKModuleIdentifier = std::string_view;

// The data set an object identifier names: the connected device or the offline data set.
enum enumSDKAccessType : std::int32_t {
  sdkATunknown = -1,
  sdkATonline = 0,
  sdkAToffline = 1,
};

// The standard attributes of a DD object an observer watches.
enum enumSDKStdAttributeObserver : std::int32_t {
  sdkAOUndefined = -1,
  sdkAOValue = 1,
  sdkAOMenuItems = 2,
  sdkAOUnit = 3,
  sdkAOStatus = 4,
  sdkAOValidity = 5,
  sdkAOHandling = 6,
  sdkAORanges = 7,
  sdkAOValidEnumItems = 8,
  sdkAOExtValidEnumItems = 9,
  sdkAOFormatString = 10,
  sdkAOLabelRefString = 11,
  sdkAOMenuItemsExt = 12,
  sdkAOType = 13,
  sdkAOAvailable = 14,
  sdkAOUnitXLang = 15,
  sdkAOArray = 16,
  sdkAOItemArray = 17,
  sdkAOCollectionType = 18,
  sdkAOCollectionItemsExt = 19,
  sdkAODefaultValue = 20,
  sdkAOInitialValue = 21,
  sdkAOIcon = 22,
  sdkAOValidValue = 23,
  sdkAOValidUnit = 24,
  sdkAOCustom1 = 25,
  sdkAOCustom2 = 26,
  sdkAOCustom3 = 27,
  sdkAOCustom4 = 28,
  sdkAOCustom5 = 29,
  sdkAOStatusExt = 30,
  sdkAOLabel = 31,
  sdkAOHelp = 32,
  sdkAOCurrentEnumItemLabel = 33,
  sdkAOEnumLabelList = 34,
  sdkAOValidEnumLabelList = 35,
  sdkAOObjectType = 36,
  sdkAOEditFormatString = 37,
  sdkAOEditDisplayItems = 38,
  sdkAOWriteAsOneItems = 39,
  sdkAOItemArrayItems = 40,
  sdkAORecordItems = 41,
  sdkAOStatusFlags = 42,
  sdkAOStyle = 43,
};

// The state of an observed value, as the display controls show it by a picture.
enum enumSDKObserverStatusType : std::int32_t {
  sdkObserverStatusUndef = 0,
  sdkObserverStatusError = 1,
  sdkObserverStatusToBeWritten = 2,
  sdkObserverStatusDefault = 3,
  sdkObserverStatusValidOffline = 4,
  sdkObserverStatusValidDynStart = 5,
  sdkObserverStatusValid1 = 6,
  sdkObserverStatusValid2 = 7,
  sdkObserverStatusComError = 8,
  sdkObserverStatusComWarning = 9,
  sdkObserverStatusBlank = 10,
  sdkObserverStatusGrey = 11,
  sdkObserverStatusGreen = 12,
  sdkObserverStatusYellow = 13,
  sdkObserverStatusRed = 14,
};

// A module's answer to ISDKModule::QueryDisconnect.
enum enumSDKQueryDisconnectResult : std::int32_t {
  sdkQDRCannotDisconnect = 1,
  sdkQDRPrepareDisconnect = 2,
  sdkQDRPrepareDisconnectProgress = 3,
  sdkQDRDisconnectPrepared = 4,
};

// The connection state a module hears of (ISDKModule::OnConnectionStatusChange).
enum enumSDKConnectionState : std::int32_t {
  sdkCSConnected = 0,
  sdkCSDisconnecting = 1,
  sdkCSDisconnected = 2,
};

// The data type of a DD variable. 1 to 26 are the GUI description's data types of the same
// numbers (float to visible string); 27 to 35 the fixed-point types and the password, which
// the description numbers 34 to 42; the description's packed string, button, image, module
// and layout types have no place here.
enum enumSDKVariableType : std::int32_t {
  sdkVTUnknown = 0,
  sdkVTFloat = 1,
  sdkVTDouble = 2,
  sdkVTInt8 = 3,
  sdkVTInt16 = 4,
  sdkVTInt24 = 5,
  sdkVTInt32 = 6,
  sdkVTUInt8 = 7,
  sdkVTUInt16 = 8,
  sdkVTUInt24 = 9,
  sdkVTUInt32 = 10,
  sdkVTULong = 11,
  sdkVTEnum8 = 12,
  sdkVTEnum16 = 13,
  sdkVTEnum24 = 14,
  sdkVTEnum32 = 15,
  sdkVTBitEnum8 = 16,
  sdkVTBitEnum16 = 17,
  sdkVTBitEnum24 = 18,
  sdkVTBitEnum32 = 19,
  sdkVTDate = 20,
  sdkVTTime = 21,
  sdkVTDateTime = 22,
  sdkVTTimeValue = 23,
  sdkVTIndex = 24,
  sdkVTBitString = 25,
  sdkVTVisibleString = 26,
  sdkVTInt8FP = 27,
  sdkVTInt16FP = 28,
  sdkVTInt24FP = 29,
  sdkVTInt32FP = 30,
  sdkVTUInt8FP = 31,
  sdkVTUInt16FP = 32,
  sdkVTUInt24FP = 33,
  sdkVTUInt32FP = 34,
  sdkVTPassword = 35,
};

// The kind of a message box a module asks the manager to show: its icon.
enum enumSDKMessageBoxTypes : std::int32_t {
  sdkMBTnone = 0,
  sdkMBTinformation = 1,
  sdkMBTwarning = 2,
  sdkMBTquestion = 3,
  sdkMBTerror = 4,
};

// The buttons of a message box.
enum enumSDKMessageBoxButtonGroup : std::int32_t {
  sdkMBBGok = 0,
  sdkMBBGokcancel = 1,
  sdkMBBGyesno = 5,
  sdkMBBGyesnocancel = 6,
};

// One button of a message box: the default a module names, the one the user pressed.
enum enumSDKMessageBoxButton : std::int32_t {
  sdkMBBok = 1,
  sdkMBBretry = 4,
  sdkMBBcancel = 5,
  sdkMBByes = 6,
  sdkMBBno = 7,
};

enum enumSDKAsyncStatus : std::int32_t {
  sdkASError = -1,
  sdkASInitialized = 1,
  sdkASRunning = 2,
  sdkASBreakByCaller = 3,
  sdkASBreakByCallee = 4,
  sdkASDone = 5,
  sdkASDoneSynchronous = 6,
};

// The status of one asynchronous request, implemented by the module that makes it.
struct ISDKAsyncStatus : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{DA2610F5-4B4D-4009-8348-72AEBFA585C3}");
  virtual HRESULT get_OwnerData(plat::Variant* v) = 0;
  virtual HRESULT put_OwnerData(const plat::Variant& v) = 0;
  virtual HRESULT get_Status(enumSDKAsyncStatus* v) = 0;
  virtual HRESULT put_Status(enumSDKAsyncStatus v) = 0;
  virtual HRESULT get_ErrorInformation(std::string* v) = 0;
  virtual HRESULT put_ErrorInformation(std::string_view v) = 0;
  virtual HRESULT get_WorkerData(plat::Variant* v) = 0;
  virtual HRESULT put_WorkerData(const plat::Variant& v) = 0;
  virtual HRESULT get_Result(plat::Variant* v) = 0;
  virtual HRESULT put_Result(const plat::Variant& v) = 0;
};

// The record of one HART transaction, implemented by the module.
struct ISDKHProtocol : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{FB3D563C-4621-4442-B029-AC013B1879A2}");
  virtual HRESULT get_Command(std::int32_t* v) = 0;
  virtual HRESULT put_Command(std::int32_t v) = 0;
  // Byte arrays (VT_ARRAY | VT_UI1).
  virtual HRESULT get_RequestData(plat::Variant* v) = 0;
  virtual HRESULT put_RequestData(const plat::Variant& v) = 0;
  virtual HRESULT get_ReplyData(plat::Variant* v) = 0;
  virtual HRESULT put_ReplyData(const plat::Variant& v) = 0;
  virtual HRESULT get_Status(std::int32_t* v) = 0;
  virtual HRESULT put_Status(std::int32_t v) = 0;
  virtual HRESULT get_ErrorCode(plat::Variant* v) = 0;
  virtual HRESULT put_ErrorCode(const plat::Variant& v) = 0;
  virtual HRESULT get_DeviceStatus(std::int32_t* v) = 0;
  virtual HRESULT put_DeviceStatus(std::int32_t v) = 0;
};

// The module's side of a communication server.
struct ISDKCommClient : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{6B5F0AEA-0F7F-430B-B5FF-E7B3CB198134}");
  // Asks whether the holder of exclusive use is still alive.
  virtual HRESULT OnExclusivePing(std::int16_t* bAlive) = 0;
  virtual HRESULT PrepareToReleaseCommServer() = 0;
  virtual HRESULT ReleaseCommServer() = 0;
};

// Sends a module's HART transactions on the DTM's channel.
struct ISDKCommServer : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{03C65ED3-507C-4BEC-AB91-2598D87BBC53}");
  virtual HRESULT Attach(ISDKCommClient* pSDKCommClient) = 0;
  virtual HRESULT RequestExclusive(ISDKAsyncStatus* pSDKAsyncObject) = 0;
  virtual HRESULT ReleaseExclusive() = 0;
  virtual HRESULT OnPreparedToReleaseCommServer() = 0;
  virtual HRESULT Detach() = 0;
  virtual HRESULT SynchronousTransaction(ISDKAsyncStatus* pAsyncStatus, ISDKHProtocol* Data) = 0;
  virtual HRESULT AsynchronousTransaction(ISDKAsyncStatus* pAsyncStatus, ISDKHProtocol* Data) = 0;
};

// The answers of ISDKModule::QueryDisconnect the module host tells apart: keep the window, or
// ask again a little later; any other answer agrees.
inline constexpr std::int32_t kSdkDisconnectRefused = sdkQDRCannotDisconnect;
inline constexpr std::int32_t kSdkDisconnectAskAgain = sdkQDRPrepareDisconnectProgress;

struct ISDKManager;

// A module hosted by the SDK manager or as a page of a function window.
struct ISDKModule : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{E3641A33-DBB8-4265-B19E-36D5DFB3346B}");
  virtual HRESULT Initialize(typeSDKModuleIdentifier moduleID, std::int32_t lFunctionId,
                             std::string_view bstrInitialization, ISDKManager* pSDKManager) = 0;
  virtual HRESULT OnConnectionStatusChange(std::string_view BusID, std::int32_t iStatus) = 0;
  virtual HRESULT OnIdle(std::int32_t lCount, std::int16_t* bReturn) = 0;
  virtual HRESULT QueryDestroyModule(typeSDKModuleIdentifier moduleID, std::int32_t* lResult) = 0;
  // An answer of enumSDKQueryDisconnectResult.
  virtual HRESULT QueryDisconnect(std::int32_t* lResult) = 0;
  virtual HRESULT Disconnect() = 0;
  virtual HRESULT LockGUI() = 0;
  virtual HRESULT UnlockGUI() = 0;
  // A language code such as "en", "de", "ru".
  virtual HRESULT OnLanguageIDChange(std::string_view bstrNewLanguageID) = 0;
  virtual HRESULT OnFdtPrint(std::string_view xmlDocument, std::int16_t* bReturn) = 0;
  virtual HRESULT OnPrint(const plat::Variant& PrintData, std::int32_t lType,
                          std::int16_t* bReturn) = 0;
  virtual HRESULT GetPersistentData(plat::Variant* varData) = 0;
  virtual HRESULT SetPersistentData(const plat::Variant& varData) = 0;
  virtual HRESULT GetModuleKey(plat::Variant* varData) = 0;
};

// A module that hosts modules of its own: GetSubModules answers them as a one-dimensional
// array of objects.
struct ISDKModule2 : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{A3279034-F973-4BFC-B271-EE7468F240CA}");
  virtual HRESULT GetSubModules(plat::Variant* varModuleList) = 0;
};

// The function window that hosts a module: the SDK manager, asked to start a function's module
// UI in it, calls StartSDKUI back with the module's ProgID; the answer is the module (null when
// it could not be started as a page).
struct ISDKUIContainer : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{2640406C-C46F-4C5C-81D0-82F2DB0A87ED}");
  virtual HRESULT StartSDKUI(std::string_view progId, ISDKModule** result) = 0;
};

// ---- the SDK manager ----------------------------------------------------------------------

// The identifier of one DD object in one data set, handed out by the manager; no members.
struct ISDKDDObjectID : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{E3F69374-65AC-437E-9ED6-16B6F68278B1}");
};

// Called by the manager with each new value of an observed attribute: hObserver is the handle
// the observer was attached with.
struct ISDKObserverCallback : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{CB5218A1-F099-47D6-96D5-FB863551FFB1}");
  virtual HRESULT Update(SDKHANDLE hObserver, const plat::Variant& varNewValue) = 0;
};

// The observation of one standard attribute of one DD object. Attach registers a callback
// (hCallback: the registration's handle, 0 on refusal), not enabled; Enable starts the
// delivery with the current value, Disable stops it, Detach ends the registration.
struct ISDKObserver : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{A8B79EBB-807F-44F8-852A-4202091D5606}");
  virtual HRESULT Attach(SDKHANDLE hObserver, ISDKObserverCallback* pSDKObserverCallback,
                         SDKHANDLE* hCallback) = 0;
  virtual HRESULT Enable(SDKHANDLE hCallback) = 0;
  virtual HRESULT Disable(SDKHANDLE hCallback) = 0;
  virtual HRESULT Detach(SDKHANDLE hCallback) = 0;
};

// The observers of one DD object's attributes.
struct ISDKObjectObserver : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{07A4BA56-C187-4B05-96C7-E34639A5700A}");
  // S_FALSE with none for an attribute the object does not serve.
  virtual HRESULT GetStdAttributeObserver(enumSDKStdAttributeObserver idStdAttributeObserver,
                                          ISDKObserver** observer) = 0;
};

// The DD processing of the manager: a DD menu started and ended, an element of it entered
// and left, and a value written or a method run through it. With a status object the end is
// reported by putting Result and then Status on it.
struct ISDKDDProcessing : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{63D16F6B-D943-412A-BD5F-7658956DBE05}");
  virtual HRESULT StartMenu(ISDKDDObjectID* pMenu, ISDKAsyncStatus* pAsyncStatus) = 0;
  virtual HRESULT EnterMenuObject(ISDKDDObjectID* pMenu, ISDKDDObjectID* pElement,
                                  ISDKAsyncStatus* pAsyncStatus) = 0;
  // pMenu may be null; an empty value runs a method.
  virtual HRESULT ExecuteMenuObject(ISDKDDObjectID* pMenu, ISDKDDObjectID* pElement,
                                    const plat::Variant& varValue,
                                    ISDKAsyncStatus* pAsyncStatus) = 0;
  virtual HRESULT ExitMenuObject(ISDKDDObjectID* pMenu, ISDKDDObjectID* pElement,
                                 ISDKAsyncStatus* pAsyncStatus) = 0;
  virtual HRESULT ExitMenu(ISDKDDObjectID* pMenu, ISDKAsyncStatus* pAsyncStatus) = 0;
};

// The DTM's data folder (without a trailing separator; callers append one) and its language
// code ("en", "de", "ru").
struct ISDKDDInformation : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{42D478DE-70E6-424C-871E-B46AE47F4A3E}");
  virtual HRESULT get_DataPath(std::string* v) = 0;
  virtual HRESULT get_LanguageIdentifier(std::string* v) = 0;
};

// What the manager does for a module towards the user: whether the module may open dialogs of
// its own, an error text for the frame, a modal question (the module passes the title in the
// moduleID place; the answer is the button pressed).
struct ISDKUserInteraction : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{DD3585C1-BCA7-43B2-94D8-7BE00FF4AA4B}");
  virtual HRESULT PrivateDialogEnabled(std::int16_t* bEnabled) = 0;
  virtual HRESULT ErrorMessage(typeSDKModuleIdentifier moduleID,
                               std::string_view bstrErrorText) = 0;
  virtual HRESULT MessageBox(typeSDKModuleIdentifier moduleID, std::string_view bstrText,
                             enumSDKMessageBoxTypes enType, enumSDKMessageBoxButtonGroup enButtons,
                             enumSDKMessageBoxButton enDefault,
                             enumSDKMessageBoxButton* enResult) = 0;
};

// A module asks the manager to keep the connection to the device for it (or lets it go).
struct ISDKOnlineRequest : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{4CF2618B-DEA0-4E36-9653-1539B045151E}");
  virtual HRESULT RequestOnlineConnection(typeSDKModuleIdentifier bstrModuleId,
                                          std::int16_t bRequestsOnlineConnection,
                                          ISDKAsyncStatus* pAsyncStatus) = 0;
};

// A client of the label module: the labels it observes arrive through Update with the handle
// the client gave; ReleaseLabelModule tells that the label module goes.
struct ISDKLabelModuleCB : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{03F7FF0E-4150-4D3C-B7A7-330A05452A25}");
  virtual HRESULT ReleaseLabelModule() = 0;
  virtual HRESULT Update(SDKHANDLE hHandle, std::string_view bstrCurrentLabel) = 0;
};

// The label module: a client attaches (hModuleHandle), then observes the labels of DD items
// by name in one data set, each in a language (the DTM's where none is given). lReturn 0: the
// observation runs (lObservationHandle); another value: the item is unknown.
struct ISDKLabelModule : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{C43CF82C-C286-433C-922F-E1734854D006}");
  virtual HRESULT Attach(ISDKLabelModuleCB* pLabelModuleCB, std::string_view bstrModuleName,
                         SDKHANDLE* hModuleHandle) = 0;
  virtual HRESULT StartLabelObservation(SDKHANDLE hModuleHandle, enumSDKAccessType enAccessType,
                                        std::string_view bstrParameter,
                                        std::string_view bstrLanguageId, std::string_view bstrScope,
                                        std::int32_t lHandle, std::int32_t* lObservationHandle,
                                        std::int32_t* lReturn) = 0;
  virtual HRESULT StopObservation(std::int32_t lObservationHandle) = 0;
  virtual HRESULT Detach(SDKHANDLE hModuleHandle) = 0;
};

// The SDK manager of one DTM instance.
struct ISDKManager : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{456FD240-5D67-4A89-820F-C8109E6681CF}");
  // Finds or creates the module; with a status object puts it into the object's Result.
  virtual HRESULT RequestModule(typeSDKModuleIdentifier moduleID,
                                ISDKAsyncStatus* pSDKAsyncObject) = 0;
  virtual HRESULT DestroyModule(typeSDKModuleIdentifier moduleID, std::int32_t* lResult) = 0;
  virtual HRESULT get_DDInformation(ISDKDDInformation** result) = 0;
  // The identifier of the DD object of that name in that access's data set; a failure for a
  // name the manager does not know.
  virtual HRESULT GetObjectID(enumSDKAccessType enAccessType, std::string_view bstrVarName,
                              ISDKDDObjectID** pResult) = 0;
  virtual HRESULT GetObjectObserver(ISDKDDObjectID* pDDObject,
                                    ISDKObjectObserver** pSDKObjectObserver) = 0;
  // A new communication server on the DTM's channel.
  virtual HRESULT CreateCommunicationObject(ISDKCommServer** result) = 0;
  virtual HRESULT get_DDProcessing(ISDKDDProcessing** result) = 0;
};

}  // namespace SdkTypeCatalog
