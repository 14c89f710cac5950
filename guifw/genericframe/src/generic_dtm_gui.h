// The frame control: the SDK module that shows a whole device user interface built from its GUI
// description. Its dialog first shows a loading view; at the first tick of its start-up timer
// the panel manager builds the panels and the loading view goes. The control keeps the SDK
// context, observes the DTM's user level, data-set lock and disabled functions, derives from
// them whether the user interface may write, forwards the SDK module members to the panel
// manager, moves the focus between its panels and asks for the label module.
//
// - The three host-variable links call a small forwarder, not the control: the SDK manager's
//   registrations never keep the control alive; Disconnect (also run by the destructor) detaches
//   them once.
// - Init-string values, host-variable values and the data path are outside input: they are read
//   as texts and numbers only; the splash picture is read by the drawing layer's BMP reader.
// Everything runs on the frame's apartment thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "guifw/genericframe/generic_frame.h"
#include "guifw/genericframe/src/panel_manager.h"
#include "guifw/genericframe/src/tree_dtm_object.h"
#include "interfaces/guifw/module_navigate.h"
#include "interfaces/sdk/sdk_contract.h"
#include "platform/draw/gdi.h"
#include "platform/ui/composite_control.h"

namespace CRVH__000GenericDtmFrame {

// The window messages the frame control answers beside the system's.
inline constexpr plat::UINT WM_KW_SETFOCUS = 1229;
inline constexpr plat::UINT WM_KW_SAVELASTACTIVEWND = 1239;
inline constexpr plat::UINT WM_KW_ACTIVATEMDICHILD = 1570;

class HostVariableForwarder;

class KWGenericDtmGui final
    : public plat::ui::CompositeControlFaces<
          IKWGenericDtmGui, SdkTypeCatalog::ISDKModule, SdkTypeCatalog::ISDKModule2,
          SdkTypeCatalog::ISDKObserverCallback, SdkTypeCatalog::ISDKAsyncStatus,
          GuiFrameworkContracts::ISTDGUIModuleNavigateCB> {
 public:
  KWGenericDtmGui();
  // On a panel manager of the caller's (a test's, which watches what the control asks of it).
  explicit KWGenericDtmGui(std::unique_ptr<CGuiPanelManager> panels);
  ~KWGenericDtmGui() override;

  // IKWGenericDtmGui
  HRESULT TestSetDTMOffline() override { return plat::S_OK; }
  HRESULT TestSetDTMOnline() override { return plat::S_OK; }

  // ISDKModule
  HRESULT Initialize(SdkTypeCatalog::typeSDKModuleIdentifier moduleID, std::int32_t lFunctionId,
                     std::string_view bstrInitialization,
                     SdkTypeCatalog::ISDKManager* pSDKManager) override;
  HRESULT OnConnectionStatusChange(std::string_view BusID, std::int32_t iStatus) override;
  HRESULT OnIdle(std::int32_t lCount, std::int16_t* bReturn) override;
  HRESULT QueryDestroyModule(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                             std::int32_t* lResult) override;
  HRESULT QueryDisconnect(std::int32_t* lResult) override;
  HRESULT Disconnect() override;
  HRESULT LockGUI() override;
  HRESULT UnlockGUI() override;
  HRESULT OnLanguageIDChange(std::string_view bstrNewLanguageID) override;
  HRESULT OnFdtPrint(std::string_view, std::int16_t*) override { return plat::S_OK; }
  HRESULT OnPrint(const plat::Variant&, std::int32_t, std::int16_t*) override { return plat::S_OK; }
  HRESULT GetPersistentData(plat::Variant*) override { return plat::S_OK; }
  HRESULT SetPersistentData(const plat::Variant&) override { return plat::S_OK; }
  HRESULT GetModuleKey(plat::Variant*) override { return plat::S_OK; }

  // ISDKModule2
  HRESULT GetSubModules(plat::Variant* varModuleList) override;

  // ISDKObserverCallback: the host variables.
  HRESULT Update(SdkTypeCatalog::SDKHANDLE hObserver, const plat::Variant& varNewValue) override;

  // ISDKAsyncStatus: only a put of Result acts (the label module).
  HRESULT get_OwnerData(plat::Variant*) override { return plat::S_OK; }
  HRESULT put_OwnerData(const plat::Variant&) override { return plat::S_OK; }
  HRESULT get_Status(SdkTypeCatalog::enumSDKAsyncStatus*) override { return plat::S_OK; }
  HRESULT put_Status(SdkTypeCatalog::enumSDKAsyncStatus) override { return plat::S_OK; }
  HRESULT get_ErrorInformation(std::string*) override { return plat::S_OK; }
  HRESULT put_ErrorInformation(std::string_view) override { return plat::S_OK; }
  HRESULT get_WorkerData(plat::Variant*) override { return plat::S_OK; }
  HRESULT put_WorkerData(const plat::Variant&) override { return plat::S_OK; }
  HRESULT get_Result(plat::Variant*) override { return plat::S_OK; }
  HRESULT put_Result(const plat::Variant& v) override;

  // ISTDGUIModuleNavigateCB
  HRESULT NavigateDetach() override { return plat::S_OK; }
  HRESULT NavigateTreePath(std::string_view path) override;

  // The focus from one window to another, as the panels ask it (WM_KW_SETFOCUS).
  void MoveFocus(plat::HWND from, plat::HWND to);

  // The key and mouse messages before they are dispatched (frame_keyboard.h).
  bool PreTranslateMessage(const plat::MSG& msg) override;

  CGuiPanelManager& panelManager() { return *panels_; }
  // Whether the user interface may write, as the user level and the locks allow it.
  bool writable() const { return userLevel_ != 0 && dataSetUnlocked_ && guiUnlocked_; }

 protected:
  bool dialogMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                     plat::LRESULT& result) override;

 private:
  friend struct FrameControlProbe;

  void showLoadingView(SdkTypeCatalog::ISDKManager* manager);
  void attachHostVariables(SdkTypeCatalog::ISDKManager* manager);
  void onStartTick();
  void activateMdiChild();
  bool onSetFocus(plat::HWND losing);
  void changeWriteState(bool before);

  std::unique_ptr<CGuiPanelManager> panels_;
  std::int32_t built_ = 0;
  std::int32_t disconnected_ = 0;
  std::string moduleId_;
  std::int32_t functionId_ = 0;
  std::string initString_;
  std::int32_t ticks_ = 0;
  CTreeDtmObject links_[3];
  std::int32_t userLevel_ = 3;
  bool dataSetUnlocked_ = true;
  bool guiUnlocked_ = true;
  std::optional<std::string> busId_;
  std::int32_t status_ = SdkTypeCatalog::sdkCSDisconnected;
  bool statusChanged_ = false;
  bool movingFocus_ = false;
  bool lockAll_ = false;
  std::string dataPath_;
  std::string descriptionFile_;
  std::string localisationFile_;
  std::string language_;
  std::string splashFile_ = "\\SplashLogo.bmp";
  plat::HBITMAP splash_ = 0;
  plat::ComPtr<HostVariableForwarder> forwarder_;
};

}  // namespace CRVH__000GenericDtmFrame
