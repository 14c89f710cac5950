// The menu bar control: the DTM menu of a device window as a window menu bar on the control's
// own dialog (its WS_CHILD bit cleared), its top-level popups drawn flat by the control, filled
// from the GUI description's menu-bar rows; module menus appended on request (rows of a module,
// or a module library's menu resource with its accelerators and command interface); popups
// listing the entries of an enumerated variable, kept current by four observations and writing
// the chosen entry through the SDK manager; and a toolbar form.
//
// - A selection runs nothing here: it is posted to the command handler window, written through
//   the SDK manager, or handed to the module's IResInfo.
// - Rows that cannot all be read are skipped; a kPOPUP_END without an open popup is ignored and
//   popups still open after the last row are closed as if their ends followed.
// - Texts posted with a command live in the thread's pool of posted texts (posted_texts.h).
// Everything runs on the frame's apartment thread; nothing is locked.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "guifw/base/enum_parameter_info.h"
#include "guifw/base/library_share.h"
#include "guifw/base/sdk_observer_link.h"
#include "guifw/menuctrl/menu_ctrl.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/sdk/sdk_contract.h"
#include "platform/draw/gdi.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/composite_control.h"
#include "platform/ui/window_menu.h"

namespace CRVH__000DtmMenuCtrl {

namespace lib = CRVH__000DTMMENUCTRLLib;
namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using plat::HRESULT;
using plat::Variant;

GuiFrameworkBase::LibraryShare& MenuLibraryShare();

inline constexpr std::uint32_t kFirstMenuCommand = lib::WM_KW_MENU_COMMAND;
// What the bar posts besides the frame's own messages.
inline constexpr plat::WPARAM kTargetCommand = 1024;
inline constexpr plat::WPARAM kHelpCommand = 57670;
// Observation cookies: variable number n, attribute k as n * kCookieStride + k.
inline constexpr std::int32_t kCookieStride = 128;
enum ObservedAttribute : std::int32_t {
  kValidity = 0,
  kAvailability = 1,
  kEntries = 2,
  kValue = 3
};

// One command identifier from kFirstMenuCommand upward: the identifiers run in document order,
// so identifier - kFirstMenuCommand indexes the command table. An enumeration popup reserves one
// identifier per declared entry where it ends; a toolbar button of a popup reserves one marked
// notACommand.
struct MenuCommandEntry {
  std::string target;
  std::int32_t action = 0;
  bool notACommand = false;
  plat::HMENU popup = 0;  // a toolbar button's popup, owned by the entry
  std::int32_t variable = -1;
  std::int32_t value = 0;
  plat::HWND handler = 0;
};

// One enumeration popup of the DTM menu.
struct MenuVariable {
  explicit MenuVariable(GuiFrameworkBase::LibraryShare& share);
  ~MenuVariable();
  MenuVariable(const MenuVariable&) = delete;
  MenuVariable& operator=(const MenuVariable&) = delete;

  bool enabled() const { return valid && available && valueKnown && entriesKnown; }
  void detach();

  std::int32_t number = 0;
  std::uint32_t firstId = 0;
  std::int32_t declaredEntries = 0;
  std::string menuId, variableId;
  plat::HMENU parent = 0;
  plat::HMENU popup = 0;
  bool onBar = false;  // a top-level popup, drawn by the control
  std::int32_t position = 0;
  std::string caption;
  std::int32_t online = 0;
  GuiFrameworkBase::CEnumParameterInfo info;
  std::array<std::unique_ptr<GuiFrameworkBase::CSdkObserverLink>, 4> links;
  std::array<plat::ComPtr<plat::Unknown>, 4> callbacks;
  bool valid = false, available = false, valueKnown = false, entriesKnown = false;
  std::int32_t value = 0;
  bool attached = false;
};

class CMenubarControl final
    : public plat::ui::CompositeControlFaces<lib::IMenuBarCtrl, sdk::ISDKObserverCallback> {
 public:
  CMenubarControl();
  ~CMenubarControl() override;

  // --- IMenuBarCtrl -------------------------------------------------------------------------
  HRESULT GetMaxSize(std::int32_t* pnWidth, std::int32_t* pnHeight) override;
  HRESULT LoadImageList(plat::Unknown* presentation, std::int32_t handler, std::int32_t hResource,
                        std::uint32_t resId, std::int32_t cx, std::int32_t grow,
                        std::uint32_t mask) override;
  HRESULT AddButton(std::string_view item, std::int32_t cmd, std::int32_t handler,
                    std::int32_t state, std::int32_t style) override;
  HRESULT Initialize(plat::Unknown* model, plat::Unknown* manager, std::int32_t status) override;
  HRESULT LoadToolbarImageList(std::int32_t handler, std::int32_t hResource, std::uint32_t resId,
                               std::int32_t cx, std::int32_t grow, std::uint32_t mask) override;
  HRESULT AddToolbarButton(std::int32_t bmp, std::int32_t cmd, std::int32_t handler,
                           std::int32_t state, std::int32_t style) override;
  HRESULT LoadDtmMenu(plat::Unknown* presentation, std::int32_t handler,
                      std::int32_t* height) override;
  HRESULT LoadModuleMenu(plat::Unknown* presentation, std::int32_t handler,
                         std::string_view moduleId) override;
  HRESULT RemoveModuleMenu(std::string_view moduleId) override;
  HRESULT LoadModuleMenuH(std::uint32_t menuId, std::uint32_t acceleratorId, std::int32_t module,
                          plat::Unknown* resInfo) override;
  HRESULT GetControlWindow(std::int32_t* window) override;
  HRESULT Disconnect() override;

  // --- ISDKObserverCallback (through the callback objects) ----------------------------------
  HRESULT Update(sdk::SDKHANDLE observer, const Variant& value) override;

 protected:
  bool dialogMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                     plat::LRESULT& result) override;

 private:
  struct Row {
    std::string caption;
    std::int32_t kind = 0;
    std::int32_t action = 0;
    std::string target;
    std::string menuId, variableId;
  };
  struct OpenPopup {
    plat::HMENU parent = 0;
    plat::HMENU menu = 0;
    std::string caption;
    bool enumeration = false;
    std::string menuId, variableId;
  };
  enum class BuildKind { DtmMenu, ModuleMenu, Toolbar };

  void clearMenu();
  void showBar(plat::HMENU bar);
  // The rows of a table answer (columns read: 4 or 6); false when it is no table.
  static bool readRows(const Variant& answer, std::size_t columns, std::vector<Row>& rows);
  // Builds the rows into the top-level menu; answers the first failure of the model.
  HRESULT buildRows(const std::vector<Row>& rows, plat::HMENU top, BuildKind kind,
                    plat::HWND handler, guixml::IGuiXmlModel* model, std::uint32_t& nextId);
  void closePopup(OpenPopup& open, std::vector<OpenPopup>& stack, plat::HMENU top, BuildKind kind,
                  plat::HWND handler, guixml::IGuiXmlModel* model, std::uint32_t& nextId);
  void appendOwnerDrawn(plat::HMENU bar, plat::HMENU popup, std::string_view caption,
                        plat::UINT extra = 0);
  void makeVariable(OpenPopup& open, plat::HMENU parent, guixml::IGuiXmlModel* model,
                    std::uint32_t& nextId);
  void attachVariable(MenuVariable& v);
  void rebuildPopup(MenuVariable& v, bool stateChanged);
  void writeEntry(const MenuCommandEntry& entry);
  void refreshModuleItems();
  bool measureBar(std::int32_t* height) const;
  void postHeightChange(std::int32_t height);
  void post(plat::HWND to, plat::WPARAM command, plat::LPARAM lParam);
  plat::LPARAM postedText(const std::string& text);

  bool onCommand(plat::WPARAM wParam, plat::LPARAM lParam, plat::LRESULT& result);
  void onSize();
  void onMeasureItem(plat::MEASUREITEMSTRUCT& m);
  void onDrawItem(const plat::DRAWITEMSTRUCT& d);
  plat::HFONT captionFont();
  HRESULT makeToolbar(std::string_view title, plat::DWORD styles, std::int32_t hResource,
                      std::uint32_t resId, std::int32_t cx, std::int32_t grow, std::uint32_t mask);

  plat::ComPtr<sdk::ISDKManager> manager_;
  std::vector<MenuCommandEntry> table_;
  plat::HWND handler_ = 0;
  plat::HWND toolbar_ = 0;
  plat::HIMAGELIST images_ = 0;
  plat::ComPtr<lib::IResInfo> resInfo_;
  plat::HACCEL accelerators_ = 0;
  std::vector<plat::UINT> moduleCommands_;
  plat::HMENU moduleMenu_ = 0;
  std::vector<std::unique_ptr<MenuVariable>> variables_;
  std::map<plat::HMENU, std::string> labels_;
  plat::COLORREF face_ = 0;
  plat::HBRUSH faceBrush_ = 0;
  plat::HFONT font_ = 0;
  std::int32_t barHeight_ = 19;
  struct HotItem {
    bool set = false;
    plat::RECT rect;
    plat::POINT text;
    plat::UINT id = 0;
    bool grayed = false;
    bool framed = false;  // drawn with the raised frame of the pointer on it
  } hot_;
  std::int32_t online_ = 0;

  friend struct MenuBarProbe;
};

}  // namespace CRVH__000DtmMenuCtrl
