// An SDK manager for tests: the whole contract from a script, every call recorded in order.
//
// The DTM's side (the manager's private interfaces): it keeps what the DTM hands it and records
//   "AttachDtm", "ReleaseDtm", "SetCommunication" / "SetCommunication Nothing",
//   "SetDtmSDK" / "SetDtmSDK Nothing", "OnlineStateChanged <n>", "PersistentData",
//   "StartFunctionUI <ProgID> <SDK function> <invoke id>", "ReleaseFunctionUI <function id>
//   <invoke id>".
// Asked to start a function's UI, it calls the window's StartSDKUI back with the module's
// ProgID (unless the test says not to) and keeps the module answered; releasing the UI drops it.
// It holds the channel client, the business object and its IDtmSDK as the real manager does,
// by counted references until they are withdrawn (Nothing, ReleaseDtm), so a DTM that never
// withdraws them leaks in the sanitizer build. AttachDtm answers what the test sets (True);
// giving the persistent data fails with the result the test sets (S_OK: it succeeds).
//
// The modules' side (ISDKManager and the objects it hands out, ISDKUserInteraction,
// ISDKOnlineRequest), recorded as
//   "GetObjectID <access> <name>", "GetObjectObserver <name>", "GetStdAttributeObserver <name>
//   <attribute>", "Attach <name> <attribute> <handle>", "Enable <name> <attribute>",
//   "Disable <name> <attribute>", "Detach <name> <attribute>", "StartMenu <menu>",
//   "EnterMenuObject <menu> <element>", "ExecuteMenuObject <menu> <element> <value>",
//   "ExitMenuObject <menu> <element>", "ExitMenu <menu>" (a menu that is none: "Nothing"; a
//   value as its text, an empty one "Empty"), "RequestModule <identifier>", "DestroyModule
//   <identifier>", "DDInformation", "CreateCommunicationObject", "PrivateDialogEnabled",
//   "ErrorMessage <identifier> <text>", "MessageBox <identifier> <text> <type> <buttons>
//   <default>", "RequestOnlineConnection <identifier> <1|0>", and of its label module
//   "Label Attach <name>", "Label StartLabelObservation <client> <access> <name> "<language>"
//   "<scope>" <handle>", "Label StopObservation <observation>", "Label Detach <client>":
// - names: GetObjectID knows the names the test lists for an access (E_INVALIDARG for others,
//   none); the same object for the same access and name. The object observer of a name the test
//   refuses it for is none (S_FALSE). An observer of an attribute the test refuses for the name
//   is none (S_FALSE); an attach the test refuses answers the handle 0, failing with the result
//   the test gives (S_OK: it succeeds).
// - values: push() keeps the attribute's value of the name and delivers it to every enabled
//   registration of it (Update with the registration's own handle); Enable delivers the value
//   kept, when there is one, inside the call, or, as the test sets it, that many milliseconds
//   of the clock later on the thread's loop (the value kept then, to a registration still
//   enabled). Attach answers handles from 1.
// - DD processing: StartMenu, EnterMenuObject, ExitMenuObject and ExitMenu put Result True and
//   Status sdkASDone at once when given a status object. ExecuteMenuObject ends as the script
//   says: AtOnce (Result True, sdkASDone inside the call), OnCall (Status sdkASRunning; the end
//   comes with finishProcessing, oldest first) or Failed (ErrorInformation, Result False,
//   sdkASDone inside the call).
// - modules: RequestModule hands out the object the test gave for the identifier (Result, then
//   sdkASDone, inside the call), or for an identifier the test delivers later keeps the status
//   object; any other identifier puts ErrorInformation, an empty Result and sdkASError and
//   answers E_INVALIDARG. "LabelModule" is the double's own label module unless
//   the test gives another. DestroyModule answers what the test sets (True).
// - DDInformation answers the DataPath and LanguageIdentifier the test sets; a message box
//   answers the test's answers in order (then OK); PrivateDialogEnabled what the test sets;
//   CreateCommunicationObject the server the test gives (E_FAIL without one);
//   RequestOnlineConnection puts Result False and sdkASDone.
// - labels: label() keeps a name's label text and delivers it to every observation of the name
//   (Update with the observer's handle); an observation of a name without a label answers 1.
//   StopObservation fails with the result the test sets (S_OK: it succeeds).
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "interfaces/sdk/sdk_manager.h"

namespace testing_support {

struct SdkDoubleState;

class RecordingSdkManager final
    : public plat::Implements<VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal,
                              VXRHSDKCRVH__000INTERNALLib::ISDKManagerHost,
                              VXRHSDKCRVH__000INTERNALLib::ISDKManagerUI,
                              SdkTypeCatalog::ISDKManager, SdkTypeCatalog::ISDKUserInteraction,
                              SdkTypeCatalog::ISDKOnlineRequest> {
 public:
  using ICommunicationSDK = VXRHSDKCRVH__000INTERNALLib::ICommunicationSDK;
  using IDtmSDK = VXRHSDKCRVH__000INTERNALLib::IDtmSDK;
  using AccessType = SdkTypeCatalog::enumSDKAccessType;
  using Attribute = SdkTypeCatalog::enumSDKStdAttributeObserver;
  enum class Ending { AtOnce, OnCall, Failed };

  RecordingSdkManager();
  ~RecordingSdkManager() override;

  // --- script and record: the DTM's side ----------------------------------------------------
  void attachAnswer(bool answer) { attachAnswer_ = answer; }
  const std::vector<std::string>& calls() const;
  void clearCalls();
  // The values ExecuteMenuObject was given, in order, as they came (their types kept).
  const std::vector<plat::Variant>& written() const;
  const plat::ComPtr<ICommunicationSDK>& channelClient() const { return channelClient_; }
  const plat::ComPtr<IDtmSDK>& dtmSdk() const { return dtmSdk_; }
  const plat::ComPtr<plat::Unknown>& businessObject() const { return businessObject_; }
  const std::vector<std::int32_t>& onlineStates() const { return onlineStates_; }
  const plat::Variant& persistentData() const { return persistentData_; }
  void persistentData(const plat::Variant& v) { persistentData_ = v; }
  void persistentDataFailure(plat::HRESULT hr) { persistentDataFailure_ = hr; }
  void callsStartSDKUI(bool on) { callsStartSDKUI_ = on; }
  const plat::ComPtr<SdkTypeCatalog::ISDKModule>& module() const { return module_; }

  // --- script: the modules' side ------------------------------------------------------------
  void knows(AccessType access, std::string name);
  void refuses(AccessType access, std::string name, Attribute attribute);
  void refusesObjectObserver(AccessType access, std::string name);
  void refusesAttach(AccessType access, std::string name, Attribute attribute,
                     plat::HRESULT failure = plat::S_OK);
  void push(AccessType access, std::string_view name, Attribute attribute,
            const plat::Variant& value);
  // Enable delivers inside the call (none, the default) or that many milliseconds later.
  void enableDelivers(std::optional<std::uint32_t> laterMs);
  void processingEnds(Ending ending);
  // Ends the oldest write or method run that waits (Result, then sdkASDone); false when none
  // waits.
  bool finishProcessing(bool result = true);
  std::size_t processingWaiting() const;
  void module(std::string identifier, plat::ComPtr<plat::Unknown> object);
  // RequestModule of the identifier keeps its status object and answers S_OK with nothing
  // put; deliverModule then puts Result (the object) and sdkASDone on each one kept, oldest
  // first, and answers how many there were.
  void moduleLater(std::string identifier);
  std::size_t deliverModule(const std::string& identifier, plat::ComPtr<plat::Unknown> object);
  void destroyAnswer(bool answer);
  void dataPath(std::string path);
  void languageIdentifier(std::string language);
  void messageBoxAnswer(SdkTypeCatalog::enumSDKMessageBoxButton answer);
  void privateDialogs(bool enabled);
  void commServer(plat::ComPtr<SdkTypeCatalog::ISDKCommServer> server);
  void label(AccessType access, std::string name, std::string text);
  void labelStopFailure(plat::HRESULT failure);
  // The number of enabled registrations of the attribute of the name.
  int enabled(AccessType access, std::string_view name, Attribute attribute) const;

  // --- ISDKManagerInternal ------------------------------------------------------------------
  plat::HRESULT AttachDtm(plat::Unknown* businessObject, FDT::FdtBool* result) override;
  plat::HRESULT ReleaseDtm() override;
  plat::HRESULT get_PersistentData(plat::Variant* v) override;
  plat::HRESULT put_PersistentData(const plat::Variant& v) override;

  // --- ISDKManagerHost ----------------------------------------------------------------------
  plat::HRESULT SetCommunication(ICommunicationSDK* channelClient) override;
  plat::HRESULT SetDtmSDK(IDtmSDK* dtm) override;
  plat::HRESULT OnlineStateChanged(std::int32_t onlineState) override;

  // --- ISDKManagerUI ------------------------------------------------------------------------
  plat::HRESULT StartFunctionUI(std::string_view moduleProgId, std::int32_t sdkFunction,
                                std::string_view invokeId,
                                SdkTypeCatalog::ISDKUIContainer* container) override;
  plat::HRESULT ReleaseFunctionUI(std::int32_t functionId, std::string_view invokeId) override;

  // --- ISDKManager --------------------------------------------------------------------------
  plat::HRESULT RequestModule(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                              SdkTypeCatalog::ISDKAsyncStatus* pSDKAsyncObject) override;
  plat::HRESULT DestroyModule(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                              std::int32_t* lResult) override;
  plat::HRESULT get_DDInformation(SdkTypeCatalog::ISDKDDInformation** result) override;
  plat::HRESULT GetObjectID(AccessType enAccessType, std::string_view bstrVarName,
                            SdkTypeCatalog::ISDKDDObjectID** pResult) override;
  plat::HRESULT GetObjectObserver(SdkTypeCatalog::ISDKDDObjectID* pDDObject,
                                  SdkTypeCatalog::ISDKObjectObserver** pSDKObjectObserver) override;
  plat::HRESULT CreateCommunicationObject(SdkTypeCatalog::ISDKCommServer** result) override;
  plat::HRESULT get_DDProcessing(SdkTypeCatalog::ISDKDDProcessing** result) override;

  // --- ISDKUserInteraction ------------------------------------------------------------------
  plat::HRESULT PrivateDialogEnabled(std::int16_t* bEnabled) override;
  plat::HRESULT ErrorMessage(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                             std::string_view bstrErrorText) override;
  plat::HRESULT MessageBox(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                           std::string_view bstrText, SdkTypeCatalog::enumSDKMessageBoxTypes enType,
                           SdkTypeCatalog::enumSDKMessageBoxButtonGroup enButtons,
                           SdkTypeCatalog::enumSDKMessageBoxButton enDefault,
                           SdkTypeCatalog::enumSDKMessageBoxButton* enResult) override;

  // --- ISDKOnlineRequest --------------------------------------------------------------------
  plat::HRESULT RequestOnlineConnection(SdkTypeCatalog::typeSDKModuleIdentifier bstrModuleId,
                                        std::int16_t bRequestsOnlineConnection,
                                        SdkTypeCatalog::ISDKAsyncStatus* pAsyncStatus) override;

 private:
  std::shared_ptr<SdkDoubleState> state_;
  bool attachAnswer_ = true;
  plat::ComPtr<ICommunicationSDK> channelClient_;
  plat::ComPtr<IDtmSDK> dtmSdk_;
  plat::ComPtr<plat::Unknown> businessObject_;
  std::vector<std::int32_t> onlineStates_;
  plat::Variant persistentData_;
  plat::HRESULT persistentDataFailure_ = plat::S_OK;
  bool callsStartSDKUI_ = true;
  plat::ComPtr<SdkTypeCatalog::ISDKModule> module_;
};

}  // namespace testing_support
