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

  // ---- The tree's events (panel_tree_events.cpp) ---------------------------------------------
  // The SDK menu path of the selected page, the observers of expanded tree items, the generated
  // elements of a menu the navigation control delivered, help and the navigation bar's commands.
 public:
  // The navigation control's WM_ITEMEXPANDED, WM_ITEMCOLLAPSED and WM_ITEMGOTMENU, and the
  // commands home, first, previous, next, last and the two help commands: true when handled,
  // with the answer in result.
  bool ProcessTreeMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                          plat::LRESULT& result);
  // Leaves the entered menus up to (not including) the item; a menu (kind 1 or 2) is then
  // entered with its ancestors and becomes the entered path, anything else leaves none.
  void ChangeMenuPath(std::int32_t module, std::int32_t item);
  // The menu path's share of a change of the online mode (1 online, 0 offline): the entered path
  // is left under the old mode and entered again under the new one; without DD processing only
  // the mode is stored.
  void SwitchMenuPathMode(std::int32_t mode);
  // The entered item's menu object of the online mode; none without an entered path.
  SdkTypeCatalog::ISDKDDObjectID* EnteredMenuObject();
  std::int32_t onlineMode() const { return onlineMode_; }
  std::int32_t enteredModule() const { return enteredModule_; }
  std::int32_t enteredItem() const { return enteredItem_; }
  // Set by a collapsed tree item (and at construction); the next selection is processed then.
  bool collapseSeen() const { return collapsed_; }
  // The process the last help command started; 0 when it started none.
  int lastHelpProcess() const { return helpProcess_; }

 private:
  // The item and its ancestors up to (not including) the stop handle, the item first.
  std::vector<CGuiTreeItem*> menuChain(std::int32_t module, std::int32_t item, std::int32_t stop);
  plat::ComPtr<SdkTypeCatalog::ISDKDDObjectID>& menuObject(CGuiTreeItem& item);
  void enterMenus(std::int32_t module, std::int32_t item);
  void leaveMenus(std::int32_t module, std::int32_t item, std::int32_t stop);
  void attachObservers(std::int32_t module, std::int32_t item, CGuiTreeItem& entry);
  HRESULT renameGeneratedElements(std::int32_t module, std::int32_t item);
  plat::LRESULT navigate(std::uint32_t command);
  void showHelp(std::int32_t kind);

  plat::ComPtr<SdkTypeCatalog::ISDKDDProcessing> ddProcessing_;
  std::int32_t onlineMode_ = 0;
  bool collapsed_ = true;
  std::int32_t enteredModule_ = -1;
  std::int32_t enteredItem_ = -1;
  int helpProcess_ = 0;
};

}  // namespace CRVH__000GenericDtmFrame
