// The frame's central controller as the frame control meets it: the control hands it its window,
// its SDK context and every SDK module member; it owns the presentation model. For now each
// member the control calls writes itself down in calls() and does nothing more; the panels,
// their layout and what the members do come later on these same seams.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "guifw/base/tk_status.h"
#include "guifw/genericframe/src/presentation_model.h"
#include "interfaces/sdk/sdk_contract.h"
#include "platform/win/types.h"

namespace CRVH__000GenericDtmFrame {

class CGuiPanelManager : public GuiFrameworkBase::CTKStatus {
 public:
  CGuiPanelManager();
  ~CGuiPanelManager() override;
  CGuiPanelManager(const CGuiPanelManager&) = delete;
  CGuiPanelManager& operator=(const CGuiPanelManager&) = delete;

  HRESULT Create(plat::HWND control);
  HRESULT SetSdkContext(std::string_view moduleId, std::int32_t functionId,
                        std::string_view initString, SdkTypeCatalog::ISDKManager* manager);
  HRESULT BuildGui(std::string_view dataPath, std::string_view descriptionFile,
                   std::string_view localisationFile, std::string_view language,
                   std::int32_t functionId, plat::Unknown* control, plat::HWND progressWindow);
  HRESULT OnConnectionStatusChange(std::string_view busId, std::int32_t status);
  HRESULT StoreConnection(std::string_view busId, std::int32_t status);
  HRESULT OnIdle(std::int32_t count, std::int16_t* more);
  HRESULT QueryDestroyModule(std::string_view moduleId, std::int32_t* result);
  HRESULT QueryDisconnect(std::int32_t* result);
  HRESULT Disconnect(bool keepForReconnect);
  HRESULT LockGui(bool withPages);
  HRESULT UnlockGui(bool withPages);
  HRESULT ChangeLanguage(std::string_view language);
  HRESULT GetSubModules(plat::Variant* modules);
  HRESULT SetLabelModule(SdkTypeCatalog::ISDKLabelModule* labelModule);
  HRESULT ExpandTreePath(std::string_view path);
  HRESULT SetToolbarText(std::string_view text);
  HRESULT SetWriteHandling(bool writable);
  HRESULT FocusNavigation();
  // The stored position of the control window inside its parent (kept from its WM_MOVE and
  // WM_SIZE).
  plat::RECT GetControlRect() const { return controlRect_; }
  void SetLayoutSuppressed(bool suppressed);
  bool layoutSuppressed() const { return layoutSuppressed_; }
  plat::HWND lastFocusWindow() const { return lastFocus_; }
  void setLastFocusWindow(plat::HWND window);
  // The messages the control leaves to the panels; true when handled.
  bool ProcessWindowMessage(plat::HWND window, plat::UINT msg, plat::WPARAM wParam,
                            plat::LPARAM lParam, plat::LRESULT& result);

  CGuiPresentationModel& presentationModel() { return presentation_; }

  // What the members were called with, in order ("BuildGui <path> ...").
  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  // What BuildGui answers (S_OK unless set).
  void setBuildAnswer(HRESULT answer) { buildAnswer_ = answer; }
  void setControlRect(const plat::RECT& r) { controlRect_ = r; }

 private:
  void record(std::string call) { calls_.push_back(std::move(call)); }

  CGuiPresentationModel presentation_;
  plat::HWND control_ = 0;
  plat::HWND lastFocus_ = 0;
  plat::RECT controlRect_{0, 0, 0, 0};
  bool layoutSuppressed_ = true;
  HRESULT buildAnswer_ = plat::S_OK;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> manager_;
  plat::ComPtr<SdkTypeCatalog::ISDKLabelModule> labelModule_;
  std::vector<std::string> calls_;

  // ---- The keyboard: what the frame control's pre-translation asks of the panels ------------
  // (with FocusNavigation above, which gives the focus to the tree's window and remembers it)
 public:
  // The menu bar's accelerators: the message goes to the menu bar control's window (WM_COMMAND
  // 1230 with the message as lParam); true when the control translated it, false without a
  // menu bar and on any failure.
  bool PreTranslateMessage(const plat::MSG& msg);
  // The display shown now: a page's control window, or a module display's own window with
  // isModule set; 0 when none is shown.
  plat::HWND GetActiveDisplayWindow(bool* isModule) const;
  // The navigation tree's window; 0 without one.
  plat::HWND GetNavigationWindow() const;
  // The windows these members answer from until the hosts answer them.
  struct KeyboardWindows {
    plat::HWND menuBar = 0;
    plat::HWND navigation = 0;
    plat::HWND display = 0;
    bool displayIsModule = false;
  };
  void setKeyboardWindows(const KeyboardWindows& windows) { keyboard_ = windows; }

 private:
  KeyboardWindows keyboard_;
};

}  // namespace CRVH__000GenericDtmFrame
