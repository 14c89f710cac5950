// The display navigation bar: the dialog in the bottom pane of the display area. From left to
// right an optional logo, the five navigation buttons (home, first, previous, next, last) in a
// hosted toolbar control, the navigation path label of the page shown and an optional close
// button that asks the SDK manager to close the frame's module.
//
// - The toolbar control sends the navigation commands as WM_COMMAND to the dialog's parent (the
//   splitters pass them on to the control window).
// - A wheel turned over the bar is posted on to the control window (three parents up) as
//   kForwardedMouseWheel with the same wParam and lParam.
// - A logo is shown only for a path that names a readable file; the picture goes through the
//   drawing layer's readers (a file they cannot read hides the logo again). With a logo shown,
//   a bar too narrow for logo, buttons and close button hides the close button.
// - The enable members answer the toolbar control's answer (E_POINTER without a toolbar).
// Everything runs on the frame's apartment thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "guifw/base/transparent_image.h"
#include "guifw/genericframe/src/frame_resources.h"
#include "guifw/genericframe/src/host_dialog.h"
#include "interfaces/guifw/toolbar_control.h"
#include "interfaces/sdk/sdk_contract.h"
#include "platform/win/types.h"

namespace CRVH__000GenericDtmFrame {

using plat::HRESULT;

// The bar's dialog and its items: the path label, the close button and the logo's window.
inline constexpr int kPathLabelItem = 6001, kCloseButtonItem = 1223, kLogoItem = 6017;
// The pictures of the navigation buttons: 16 x 16 cells, the mask colour transparent.
inline constexpr std::uint32_t kNavigationButtonsMask = 0x808000;
// The navigation commands.
inline constexpr std::int32_t kNavigateHome = 32782, kNavigateFirst = 32781,
                              kNavigatePrevious = 32778, kNavigateNext = 32780,
                              kNavigateLast = 32779;
// The wheel message the bar posts on to the control window.
inline constexpr plat::UINT kForwardedMouseWheel = 1546;
// The toolbar container's rectangle at creation.
inline constexpr plat::RECT kToolbarContainerRect{0, 0, 6000, 31};
// The bar's height without a logo, or with a logo that is not higher.
inline constexpr std::int32_t kNavigationBarHeight = 24;

// A child of the inner splitter (Create).
class CGuiDisplayNavbarHost : public CGuiHostDialog {
 public:
  CGuiDisplayNavbarHost();
  ~CGuiDisplayNavbarHost() override;

  virtual HRESULT EnableHome(bool enable);
  virtual HRESULT EnableFirst(bool enable);
  virtual HRESULT EnablePrevious(bool enable);
  virtual HRESULT EnableNext(bool enable);
  virtual HRESULT EnableLast(bool enable);
  // The toolbar control's Enable with the command and the flag's low byte.
  virtual HRESULT EnableButton(std::int32_t command, bool enable);

  // Holds the manager's ISDKManager (none when the query fails) and the frame's module.
  void SetSdkManager(plat::Unknown* manager, std::string_view moduleId);
  // Hands the GUI description model to the toolbar control (its tooltips).
  void SetModel(plat::Unknown* model);
  void SetPathLabel(std::string_view text);
  void SetCloseLabel(std::string_view text);
  void Configure(std::string_view logoPath, bool buttonsShown, bool closeButtonShown);
  // 24, or a shown logo's height when that is higher.
  std::int32_t GetNeededHeight() const;

 protected:
  bool ProcessWindowMessage(plat::HWND window, plat::UINT msg, plat::WPARAM wParam,
                            plat::LPARAM lParam, plat::LRESULT& result) override;
  void OnDestroyed() override;

 private:
  friend struct DisplayHostProbe;

  bool OnInitDialog();
  void Layout();
  std::uint32_t labelFont();

  plat::HWND toolbarWindow_ = 0;
  plat::ComPtr<KWToolbarControl::IToolbarControl> toolbar_;
  plat::HWND label_ = 0;
  plat::HWND closeButton_ = 0;
  GuiFrameworkBase::CTransparentImage logo_;
  bool logoAttached_ = false;
  bool closeShown_ = false;
  bool logoShown_ = false;
  bool buttonsShown_ = true;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> manager_;
  std::string moduleId_;
  std::uint32_t font_ = 0;  // the icon-title font of label and close button
};

}  // namespace CRVH__000GenericDtmFrame
