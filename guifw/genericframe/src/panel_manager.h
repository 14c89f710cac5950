// The frame's central controller: it makes the panels inside the control's window (the menu bar,
// the frame toolbar, the device header, the navigation tree in the outer splitter's left pane,
// the display area with the display navigation bar below it in the inner splitter), lays them
// out, and builds the user interface at start-up from the init string and the GUI description's
// module features. The control hands it its window, its SDK context and every SDK module member;
// it owns the presentation model, the hosts and the splitters.
//
// - Layout: every panel spans from the left margin to the client width less the right margin;
//   the menu bar (when enabled) at the top, the toolbar below it (24 high), the header below
//   that (0 high when hidden, else at least 80 or what the header control needs), the main area
//   to the bottom. While the layout is suppressed (from construction until the control clears
//   it after the build) the client area counts as 0 x 0.
// - Settings are outside input: each is read as a text or a number only; a bad value keeps its
//   default.
// - BuildGui answers the first failure of its steps; a failure a hosted control raises ends the
//   steps it is in as that failure does (the panels and the tree stay as far as they came).
// - Disconnect drops the displays, suspends (or, for good, detaches) the tree's observations,
//   lets the header go and then either disables the tree and the control window (kept for a
//   reconnection) or disconnects the menu bar and destroys every panel.
// - The members the control calls, and those of the keyboard, are virtual: the control's tests
//   put a panel manager of their own behind it.
// Everything runs on the frame's apartment thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "guifw/base/tk_status.h"
#include "guifw/genericframe/src/display_host.h"
#include "guifw/genericframe/src/frame_hosts.h"
#include "guifw/genericframe/src/navigation_bar.h"
#include "guifw/genericframe/src/presentation_model.h"
#include "interfaces/sdk/sdk_contract.h"
#include "platform/ui/splitter.h"
#include "platform/win/types.h"

namespace CRVH__000GenericDtmFrame {

// The most page displays the MRU list may keep alive.
inline constexpr std::int32_t kMaxMruLimit = 20;
// The header background colour that means "the system's".
inline constexpr std::uint32_t kDefaultHeaderColour = 0x1000000;
// The help button's image without a usable "UIHelpButtonIconIndex".
inline constexpr std::int32_t kDefaultHelpImage = 7;
// The outer splitter's narrowest pane and its first position.
inline constexpr int kMinimumTreeWidth = 56, kFirstSplitterPosition = 30;

// What the module features and the init string set at start-up (the parts the settings fuzzer
// and the tests read back).
struct CGuiStartupSettings {
  bool initialTree = true, initialHeader = true, initialPictures = true;
  bool leftLogoOnTop = true, rightLogoOnTop = true;
  std::uint32_t headerColour = kDefaultHeaderColour;
  std::optional<std::int32_t> helpImage;  // the help button's image, none without the button
};

// The readers of the settings' values (also used by the fuzzer).
// "MaxMRUdisplays": one or two characters, their leading number; above 20 gives 20, 1 to 20 are
// taken, anything else keeps the limit.
std::int32_t MruLimitSetting(std::string_view value, std::int32_t limit);
// "UIHelpButtonIconIndex": 7 when empty or five characters or more, else its leading number.
std::int32_t HelpImageSetting(std::string_view value);
// "HeaderBackgroundColor": 0x1000000 when empty or "SYSTEM", else hexadecimal, failing that
// decimal, failing that 0x1000000.
std::uint32_t HeaderColourSetting(std::string_view value);
// The data directory: the path without trailing blanks and backslashes, and one backslash.
std::string DataDirectory(std::string_view dataPath);

class CGuiPanelManager : public GuiFrameworkBase::CTKStatus {
 public:
  CGuiPanelManager();
  ~CGuiPanelManager() override;
  CGuiPanelManager(const CGuiPanelManager&) = delete;
  CGuiPanelManager& operator=(const CGuiPanelManager&) = delete;

  virtual HRESULT Create(plat::HWND control);
  virtual HRESULT SetSdkContext(std::string_view moduleId, std::int32_t functionId,
                                std::string_view initString, SdkTypeCatalog::ISDKManager* manager);
  virtual HRESULT BuildGui(std::string_view dataPath, std::string_view descriptionFile,
                           std::string_view localisationFile, std::string_view language,
                           std::int32_t functionId, plat::Unknown* control,
                           plat::HWND progressWindow);
  virtual HRESULT OnConnectionStatusChange(std::string_view busId, std::int32_t status);
  virtual HRESULT StoreConnection(std::string_view busId, std::int32_t status);
  virtual HRESULT OnIdle(std::int32_t count, std::int16_t* more);
  virtual HRESULT QueryDestroyModule(std::string_view moduleId, std::int32_t* result);
  virtual HRESULT QueryDisconnect(std::int32_t* result);
  virtual HRESULT Disconnect(bool keepForReconnect);
  virtual HRESULT LockGui(bool withPages);
  virtual HRESULT UnlockGui(bool withPages);
  virtual HRESULT ChangeLanguage(std::string_view language);
  virtual HRESULT GetSubModules(plat::Variant* modules);
  virtual HRESULT SetLabelModule(SdkTypeCatalog::ISDKLabelModule* labelModule);
  virtual HRESULT ExpandTreePath(std::string_view path);
  virtual HRESULT SetToolbarText(std::string_view text);
  virtual HRESULT SetWriteHandling(bool writable);
  virtual HRESULT FocusNavigation();
  // The stored position of the control window inside its parent (kept from its WM_MOVE and
  // WM_SIZE).
  plat::RECT GetControlRect() const { return controlRect_; }
  virtual void SetLayoutSuppressed(bool suppressed);
  plat::HWND lastFocusWindow() const { return lastFocus_; }
  void setLastFocusWindow(plat::HWND window);
  // The messages the control leaves to the panels; true when handled.
  bool ProcessWindowMessage(plat::HWND window, plat::UINT msg, plat::WPARAM wParam,
                            plat::LPARAM lParam, plat::LRESULT& result);

  // ---- layout --------------------------------------------------------------------------------
  void ComputeLayout();
  void UpdateLayout();
  void PlaceSplitter();
  void ShowTree(bool show);
  void ShowHeader(bool show);
  void ShowPictures(bool show);
  void SetOnlineMode(std::int32_t mode);

  // ---- module displays -------------------------------------------------------------------------
  // Opens (creates when needed), loads the menu and toolbar of and shows the module display of
  // moduleId; 0 when it was shown, else 1. With a tree item its targets are loaded when the
  // display was made before (created is the item's targets-loaded byte) and the navigation
  // buttons follow them; without one the display is the single-module one.
  HRESULT OpenModuleDisplay(std::string_view moduleId, std::int32_t moduleNumber, bool* created,
                            CGuiTreeItem* item);
  // The DTM menu loaded again (only while the menu bar is enabled).
  void ReloadDtmMenu();
  // The module toolbar back to its one hidden button.
  void ResetModuleToolbar();

  // ---- what the panels are ---------------------------------------------------------------------
  bool created() const { return created_; }
  std::int32_t onlineMode() const { return onlineMode_; }
  const CGuiStartupSettings& settings() const { return settings_; }
  // The header's height as the layout computes it.
  std::int32_t HeaderHeight();

 private:
  HRESULT buildGui(std::string_view dataPath, std::string_view descriptionFile,
                   std::string_view localisationFile, std::string_view language,
                   std::int32_t functionId, plat::Unknown* control, plat::HWND progressWindow);
  HRESULT buildPanels(std::string_view language, HRESULT result);
  void buildMenuBar();
  HRESULT openStartModule(HRESULT result);
  HRESULT initializeHeader(HRESULT result);
  void readModuleFeatures(std::string_view moduleId);
  std::string feature(std::string_view moduleId, std::string_view name);
  void destroyPanels();
  struct Extent {
    int width = 0, height = 0;
  };
  Extent clientSize() const;
  void loadTargets(std::string_view moduleId, CGuiTreeItem& item);
  void enableNavigation(const CGuiTreeItem& item);
  void checkToggle(std::int32_t command, bool checked);
  void enableToggle(std::int32_t command, bool enabled);
  CRVH__000GUIXMLREADERLib::IGuiXmlModel* model() const { return presentation_.model(); }

  // Online mode, the four rectangles, the margins and heights.
  std::int32_t onlineMode_ = 0;
  plat::RECT headerRect_{}, menuRect_{}, toolbarRect_{}, mainRect_{};
  std::int32_t leftMargin_ = SPACING_LEFT, rightMargin_ = SPACING_RIGHT, gap_ = 0;
  std::int32_t menuHeight_ = 0, toolbarHeight_ = HEIGHT_TOOLBAR, spareHeight_ = HEIGHT_NAVIBAR;
  bool created_ = false, disabled_ = false, languageChanging_ = false;
  CGuiHeaderHost header_;
  std::vector<std::string> mru_;
  plat::RECT controlRect_{0, 0, 0, 0};
  plat::HWND control_ = 0;
  CGuiDisplayNavbarHost navbar_;
  CGuiDisplayHost display_{navbar_};
  CGuiNavigationHost navigation_;
  CGuiMenubarHost menubar_;
  CGuiToolbarHost toolbar_;
  bool menuBarEnabled_ = true;
  plat::ui::Splitter inner_{false};
  plat::ui::Splitter outer_{true};
  bool splitterTouched_ = false;
  CGuiPresentationModel presentation_;
  plat::ComPtr<SdkTypeCatalog::ISDKLabelModule> labelModule_;
  // The control's own interface, not counted: the panel manager is the control's member, and a
  // counted reference to its owner would keep both alive.
  IKWGenericDtmGui* frame_ = nullptr;
  std::string currentModuleDisplay_;
  bool moduleDisplayActive_ = false;
  std::int32_t treeShown_ = 0, headerShown_ = 1;
  std::string busId_;
  std::int32_t status_ = SdkTypeCatalog::sdkCSDisconnected;
  bool connectionChanged_ = true, collapsed_ = true;
  plat::ComPtr<SdkTypeCatalog::ISDKDDProcessing> ddProcessing_;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> manager_;
  std::string moduleId_;
  std::int32_t functionId_ = 0;
  std::string initString_;
  std::int32_t enteredModule_ = -1, enteredItem_ = -1, selectedModule_ = -1, selectedItem_ = -1,
               savedModule_ = -1, savedItem_ = -1;
  // Per module of the tree, the item whose page it showed last.
  std::map<std::int32_t, std::int32_t> pageItems_;
  std::string language_;
  plat::HWND lastFocus_ = 0;
  std::int32_t displayStyle_ = 0;
  std::int32_t mruLimit_ = 10;
  bool singleModule_ = false;
  std::string loadModuleId_, moduleProgId_, moduleInitString_;
  std::int32_t lastReportedStatus_ = -1;
  bool layoutSuppressed_ = true;

  // Beside the listed members: the splitter's bar cursor, the data directory, the start module
  // and the settings read at start-up.
  plat::HCURSOR splitterCursor_ = 0;
  std::string dataDirectory_;
  std::string startModule_;
  CGuiStartupSettings settings_;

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

  // ---- Selection, commands and the session (panel_selection.cpp, panel_session.cpp) --------
  // The pages and module displays the tree selects, with the list of page displays kept alive
  // (oldest first, never longer than the limit); the frame's own commands; the connection's
  // disabling and restoring of the panels and the language change.
  // - A command's text is read from lParam: 0x10000 or more is a zero-terminated text that lives
  //   at least for the call (the menu bar's pooled texts, a button's own text), a smaller number
  //   is a string of the library's table ("" for a number the table lacks).
  // - An item has a page when it names a display identifier.
 public:
  // WM_SELCHANGED: answers 1; handled is false when the selection newly showed a page display.
  plat::LRESULT OnSelectionChanged(std::int32_t module, std::int32_t item, bool& handled);
  // The commands 1225, 1226, 1228, 1236, 1238, the panel toggles, 32769 and 57607: true when
  // handled, with the answer in result.
  bool ProcessFrameCommand(plat::WPARAM command, plat::LPARAM lParam, plat::LRESULT& result);
  // The text a command carries in lParam (see above).
  static std::string CommandText(plat::LPARAM lParam);
  // The display path of an item's page: its display identifier, or with the module feature
  // "SetHorizontalNavigationPathDivider" the ancestors' display identifiers from the root down
  // and its own joined by line feeds.
  std::string DisplayPath(std::int32_t module, std::int32_t item);
  // The panels back after a disabling for a lost connection; every failure ends it quietly.
  void RestoreAfterDisabling();
  bool disabled() const { return disabled_; }
  std::int32_t selectedItem() const { return selectedItem_; }
  std::int32_t connectionStatus() const { return status_; }

 private:
  // Step 7 of a selection for a page: the list of kept pages, the page made when needed, shown,
  // the navigation bar set; true when the page was newly shown.
  bool showPage(std::int32_t module, std::int32_t displayItem, std::int32_t owner,
                SdkTypeCatalog::ISDKDDObjectID* menuObject);
  // The command 1225 for a module with a tree of its own: its tree shown with its page (see
  // panel_selection.cpp); false for a module the description gives no tree.
  bool showModulePage(std::string_view moduleId);
  // Loads the current module display's menu and toolbar again after a language change.
  void reloadModuleMenu();
  void setPanelStyles(bool enabled);

  // ---- The keyboard: what the frame control's pre-translation asks of the panels ------------
  // (with FocusNavigation above, which gives the focus to the tree's window and remembers it)
 public:
  // The menu bar's accelerators: the message goes to the menu bar control's window (WM_COMMAND
  // 1230 with the message as lParam); true when the control translated it, false without a
  // menu bar and on any failure.
  virtual bool PreTranslateMessage(const plat::MSG& msg);
  // The display shown now: a page's control window, or a module display's own window with
  // isModule set; 0 when none is shown.
  virtual plat::HWND GetActiveDisplayWindow(bool* isModule) const;
  // The navigation tree's window; 0 without one.
  virtual plat::HWND GetNavigationWindow() const;

 private:
  friend struct PanelManagerProbe;
};

}  // namespace CRVH__000GenericDtmFrame
