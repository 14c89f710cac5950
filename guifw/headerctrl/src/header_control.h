// The header control: the header strip of a device window built from the header areas of the
// GUI description. A vendor logo on the right (item 228), an optional logo on the left (item
// 207) and up to nine device values in a grid of three rows by three columns between them,
// each a static display control or a module host in an "AtlAxWin" child, laid out so that
// columns align and what does not fit is hidden. The header is the display dialog of the
// controls it embeds (IBaseDisplayDlg): their LayoutDisplay lays it out again.
//
// - Its window is dialog template 103 (443 x 53 dialog units); the mapping names are its
//   string resources 1001 to 1009 and 1013, the default right logo its bitmap 231.
// - The embedded controls get the header's display dialog as a face of its own that forwards
//   to the header while it lives (HeaderDialogFace): a control holding the header itself
//   would keep it alive through its own window. The places are taken down at Disconnect and
//   at the latest when the header's window goes.
// - Logos are read as BMP, PNG or ICO pictures; a right logo that gives no picture is the
//   library's bitmap, a left one that gives none is left out. Their paths are the description's
//   as the reader answers them (folders joined with "\"), opened through plat::resolvePath.
// Everything runs on the frame's apartment thread; the one message sent out is posted.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "guifw/base/transparent_image.h"
#include "guifw/headerctrl/header_ctrl.h"
#include "guifw/headerctrl/src/header_layout.h"
#include "interfaces/guifw/display_contract.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/sdk/sdk_contract.h"
#include "platform/ui/composite_control.h"

namespace CRVH__000DtmHeaderCtrl {

namespace lib = CRVH__000DTMHEADERCTRLLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace guixml = CRVH__000GUIXMLREADERLib;
namespace sdk = SdkTypeCatalog;
using plat::HRESULT;
using plat::Variant;

inline constexpr std::uint32_t kHeaderDialog = 103;
inline constexpr int kRightLogoItem = 228, kLeftLogoItem = 207;
inline constexpr std::uint32_t kDefaultLogoBitmap = 231;
// The string resources of the mapping names: 1001 "DEVICENAME" to 1009 "DEVICESTATUS", and
// the left logo's "LEFT".
inline constexpr std::uint32_t kFirstMappingString = 1001, kLeftLogoString = 1013;
inline constexpr std::string_view kModuleCtrlProgId = "CRVH__000Gui.ModuleCtrl";
inline constexpr std::string_view kStaticDisplayCtrlProgId = "CRVH__000Gui.StaticDisplayCtrl";
inline constexpr std::string_view kLogoFailure = "EXCEPTION: HeaderBase initialize failed (Logo)";

plat::HINSTANCE HeaderLibraryInstance();
// The mapping name of string resource n.
std::string MappingName(std::uint32_t n);

class CHeaderControl;

// The display dialog the embedded controls hold: LayoutDisplay lays the header out again while
// the header lives; every other member does nothing.
class HeaderDialogFace final : public plat::Implements<contract::IBaseDisplayDlg> {
 public:
  CHeaderControl* header = nullptr;
  HRESULT SetValidity(std::string_view, const Variant&) override { return plat::S_OK; }
  HRESULT UpdateMenuItems(const Variant&) override { return plat::S_OK; }
  HRESULT SetHandling(std::string_view, const Variant&) override { return plat::S_OK; }
  HRESULT LayoutDisplay() override;
  HRESULT RestoreFocus(std::int32_t) override { return plat::S_OK; }
  HRESULT SetMenuItemsExt(const Variant&) override { return plat::S_OK; }
  HRESULT SetType(std::int32_t, std::int32_t) override { return plat::S_OK; }
};

class CHeaderControl final
    : public plat::ui::CompositeControlFaces<lib::IHeaderControl, contract::IBaseDisplayDlg,
                                             guixml::ISupportErrorInfo> {
 public:
  CHeaderControl();
  ~CHeaderControl() override;

  // --- IHeaderControl -------------------------------------------------------------------------
  HRESULT Initialize(plat::Unknown* model, plat::Unknown* manager, plat::Unknown* processing,
                     std::int32_t status, std::int32_t hostWindow, std::int32_t leftLogoOnTop,
                     std::int32_t rightLogoOnTop, std::int32_t backgroundColor,
                     std::string_view moduleId, std::int32_t functionId) override;
  HRESULT SetOnline() override;
  HRESULT SetOffline() override;
  HRESULT Disconnect(std::int32_t enableReconnect) override;
  HRESULT SetResourceInstance(std::int32_t instance, std::int32_t commandHandler,
                              std::int32_t resourceId) override;
  HRESULT OnLanguageIDChange(plat::Unknown* model) override;
  HRESULT Connect(std::int32_t status) override;
  HRESULT GetNeededHeight(std::int32_t* height) override;
  HRESULT LockGUI() override;
  HRESULT UnlockGUI() override;

  // --- IBaseDisplayDlg: LayoutDisplay lays the header out again, the rest do nothing --------
  HRESULT SetValidity(std::string_view, const Variant&) override { return plat::S_OK; }
  HRESULT UpdateMenuItems(const Variant&) override { return plat::S_OK; }
  HRESULT SetHandling(std::string_view, const Variant&) override { return plat::S_OK; }
  HRESULT LayoutDisplay() override;
  HRESULT RestoreFocus(std::int32_t) override { return plat::S_OK; }
  HRESULT SetMenuItemsExt(const Variant&) override { return plat::S_OK; }
  HRESULT SetType(std::int32_t, std::int32_t) override { return plat::S_OK; }

  HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) override;
  void ReadProperties(plat::ControlPropertyBag& bag) override;
  void WriteProperties(plat::ControlPropertyBag& bag) override;

  // A place of the header's three rows and three columns, as it was made.
  struct Place {
    bool created = false;
    bool alone = false;
    plat::HWND window = 0;
    plat::ComPtr<contract::IBaseDisplayCtrl> control;
    guixml::HeaderVarType type = guixml::HEADERVARTYPE_UNDEF;
    std::int32_t label = 0, controlWidth = 0, unit = 0, height = 0;
  };
  plat::HWND item(int id) const { return plat::GetDlgItem(hWnd(), id); }

 protected:
  bool dialogMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                     plat::LRESULT& result) override;

 private:
  HRESULT buildPlaces(std::int32_t status);
  // One attempt of a mapping in a mode for a place; true when the place was made.
  bool attempt(std::string_view mapping, guixml::Mode mode, int index, std::int32_t status);
  HRESULT setUpVariable(Place& p, std::string_view variable, std::string_view labelRef,
                        std::string_view legend, guixml::ParType origin, std::int32_t controlType,
                        std::int32_t status);
  void loadRightLogo();
  void loadLeftLogo(std::int32_t status);
  // Lays the header out on the client rectangle; the height it needs.
  std::int64_t layOut(const plat::RECT& client);
  void relayout();
  void takeDown();
  contract::IBaseDisplayDlg* self() { return face_.get(); }

  plat::ComPtr<HeaderDialogFace> face_ = plat::makeObject<HeaderDialogFace>();
  std::array<Place, kPlaces> places_;
  std::vector<plat::HWND> windows_;
  // The own display dialog handed to embedded static controls (null once forgotten) and the
  // one Initialize took, handed to module hosts.
  contract::IBaseDisplayDlg* ownDialog_ = nullptr;
  contract::IBaseDisplayDlg* ownDialogForModules_ = nullptr;
  std::int32_t functionId_ = 0;
  bool leftLogoOnTop_ = false, rightLogoOnTop_ = true;
  std::string moduleId_;
  plat::ComPtr<guixml::IGuiXmlModel> model_;
  plat::ComPtr<sdk::ISDKManager> manager_;
  plat::ComPtr<sdk::ISDKDDProcessing> processing_;
  std::string rightLogoPath_;
  GuiFrameworkBase::CTransparentImage rightLogo_;
  GuiFrameworkBase::CTransparentImage leftLogo_;
  plat::RECT rightRect_{0, 0, 0, 0}, leftRect_{0, 0, 0, 0};
  bool leftLogoExists_ = false;

  std::uint8_t online_ = 0;
  std::int32_t connected_ = 1;
  // The needed height the host was last told of (a relayout posts WM_SIZE when it grows).
  std::int64_t neededHeight_ = 0;
  plat::HWND hostWindow_ = 0;
  plat::HGDIOBJ brush_ = 0;
  HeaderLayout layout_;

  friend struct HeaderControlProbe;
};

}  // namespace CRVH__000DtmHeaderCtrl
