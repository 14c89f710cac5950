// ctlTankView, the tank view: an SDK module UI that shows a level transmitter's level with its
// unit, its percent output, a tank picture chosen by the percent and the device's name, picture
// and icon, or a warning in place of them for a mode that carries one. Everything that depends
// on the model comes from "TankViewConfig.XML" (tank_configuration.h) and the texts from
// "CVTankMessages.xml" (tank_labels.h) of the DTM's data folder; the values come through the SDK
// manager's observers (tank_observer.h). The Heron offers it as SDK function 20400: the emulated
// Heron measures the level of a tank, so `dtmframe --device heron upload render 20400 tank.png`
// shows its tank, and the flow profile (`value measure_type 1`) the warning.
//
// Contract:
// - Made: the colours and fonts, the four panels hidden, the window's scroll bars (vertical 3 to
//   460, horizontal 3 to 650, a small step of 10, disabled rather than hidden when there is
//   nothing to scroll), the content panel at 0, 2, the value, tank and device panels shown, one
//   layout (Resize below).
// - Initialize(manager): the data folder (DataPath of the manager's DDInformation and "\"); the
//   messages file read; the tank picture cleared; the header text; the configuration read and
//   its entries taken (keys padded to 24 characters; a missing one gives its "not found" text);
//   the device picture, name and icon shown (a picture that cannot be loaded keeps the one
//   before); the device area arranged; the measurement-type variable observed online. Without a
//   manager it raises 91; a failing step ends it with what was done kept.
// - Update(name): the level variable of the current mode draws the level, then the percent
//   variable the percent and the tank picture; else the name is looked up in the list of
//   observers made at the start (without regard to case; none: the update is dropped): the
//   measurement-type variable sets the mode; the lamp goes on for 1000 ms (the timer's tick puts
//   it off); the texts are applied. A failure (a value that is no number, a mode number without
//   a mode) ends it and goes back to the manager's update.
// - The tank picture fills its canvas (picTank) as far as its proportions let it, in the middle;
//   the percent shows with one decimal beside it.
// - A mode: its number (the value to the nearest whole number, halves to even), the panels or
//   the warning shown; a mode whose source differs from the current one lets the current level
//   observer go (disabled, detached, disposed) and, without a message, observes the new source,
//   and the percent variable once; a mode without message of the same source observes the
//   level again when a message mode let its observer go.
// - QueryDisconnect disables, detaches and disposes every observer of the start's list, lets
//   the list go and answers 4. Disconnect disables, detaches and disposes the list's observers
//   (when the list is still there), then the level and percent observers, and lets the manager
//   go. OnLanguageIDChange sets the texts' language and applies the texts. The other members of
//   ISDKModule answer the defaults (QueryDestroyModule 4, nothing printed, no persistent data).
// - The observers hold the control weakly (through its link); the control holds them.
// - Layout in pixels (Resize): wider than 650 no horizontal bar and the content panel one
//   pixel narrower than the inner width, else the bar with the inner width as page and the
//   panel 649 wide; higher than 460 no vertical bar and the panel three pixels lower, else the
//   bar and 457; pending messages run; a panel without its bar goes back to 0 (left) or 2 (top).
//   A bar's position p moves the panel to -p. The panels inside follow each panel's size.
// - Everything runs on the host's apartment thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/sdk/sdk_contract.h"
#include "interfaces/sdk/sdk_module_defaults.h"
#include "platform/ui/user_control_faces.h"
#include "sdkmodules/support/std_scroll_bar.h"
#include "sdkmodules/tankview/src/tank_configuration.h"
#include "sdkmodules/tankview/src/tank_labels.h"
#include "sdkmodules/tankview/src/tank_observer.h"

namespace plat {
struct Pixmap;
}

namespace CRVTankView_E4 {

inline constexpr std::string_view kTankViewProgId = "CRVTankViewE4.ctlTankView";
inline constexpr std::string_view kTankViewProject = "CRVTankViewE4";
// The lamp's time on after an update of the measurement-type variable.
inline constexpr std::int32_t kLampOnMs = 1000;

struct _ctlTankView : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{AD78C212-528F-4AFB-8A3C-72854CC408B8}",
                       "{28118217-C0B9-4DC4-B937-41652F415B6E}");
};

class TankViewLink;

class ctlTankView final
    : public plat::UserControlFaces<_ctlTankView, SdkTypeCatalog::SDKModuleDefaults>,
      public SdkModuleSupport::StdScrollBarEvents {
 public:
  ctlTankView();
  ~ctlTankView() override;

  // --- ISDKModule ---------------------------------------------------------------------------
  plat::HRESULT Initialize(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                           std::int32_t lFunctionId, std::string_view bstrInitialization,
                           SdkTypeCatalog::ISDKManager* pSDKManager) override;
  plat::HRESULT QueryDestroyModule(SdkTypeCatalog::typeSDKModuleIdentifier moduleID,
                                   std::int32_t* lResult) override;
  plat::HRESULT QueryDisconnect(std::int32_t* lResult) override;
  plat::HRESULT Disconnect() override;
  plat::HRESULT OnLanguageIDChange(std::string_view bstrNewLanguageID) override;

  // IVariableObserverCallBack, through the link.
  void Update(const std::string& VarName, SdkTypeCatalog::SDKHANDLE hObserver);

  // What the window shows.
  std::string text(std::string_view control, std::string_view property) const;
  bool shown(std::string_view control) const;

 protected:
  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_ReadProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_Resize() override;

  // StdScrollBarEvents: a bar's position moves the content panel.
  void HChange(std::int32_t nCurPos) override;
  void HScroll(std::int32_t nCurPos) override;
  void VChange(std::int32_t nCurPos) override;
  void VScroll(std::int32_t nCurPos) override;

 private:
  void create();
  void setProperty(std::string_view control, std::string_view property, const plat::Variant& v);
  plat::Variant property(std::string_view control, std::string_view property) const;
  void caption(std::string_view label, const std::string& text);
  plat::ComPtr<plat::IPicture> lampImage(std::int32_t index) const;
  void showLamp(std::int32_t index);
  std::string dataFolder();
  std::string_view language() const;

  void TakeConfiguration(const std::string& folder);
  void BeginObservation();
  void InitVariable(const std::string& name);
  plat::ComPtr<clsVariableObserver> observe(const std::string& name);
  static void release(clsVariableObserver& observer);
  clsVariableObserver* listed(std::string_view name) const;
  void UpdateMode(clsVariableObserver& observer);
  void UpdateLevel();
  void UpdatePercentOutput();
  void UpdateTankPicture();
  void UpdateMessages();
  void ShowControls(bool IsShow);
  void timerTick();

  void resizeControl();
  void resizeBack();
  void resizeHeaderBack();
  void resizeCrvBack();
  void resizeTankBack();
  void fitTankPicture();
  std::shared_ptr<const plat::Pixmap> tankPicturePixels() const;
  void ArrangeDeviceArea();

  plat::ComPtr<TankViewLink> link_;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> m_SDKManager;
  clsXmlParameters m_labels;
  clsConfiguration m_config;
  std::string m_strMeasType;
  std::string m_strVarSource;
  std::string m_strVarPercent;
  std::string m_strDeviceName, m_strDevicePicture, m_strDeviceIcon, m_strTankPicturesPattern;
  std::optional<std::vector<plat::ComPtr<clsVariableObserver>>> m_colObservers;
  plat::ComPtr<clsVariableObserver> m_varSource;
  // The level observer was let go by a message mode (its reference stays until replaced).
  bool sourceReleased_ = false;
  plat::ComPtr<clsVariableObserver> m_varPercent;
  std::int32_t m_lMode = 0;
  double m_vPercent = 0;
  std::unique_ptr<SdkModuleSupport::cStdScrollBar> m_oVScroll;
  bool resizingAgain_ = false;
  // The DTM's language at the start, for the units and labels the manager gives in several.
  std::string dtmLanguage_;

  friend struct TankViewProbe;
};

}  // namespace CRVTankView_E4
