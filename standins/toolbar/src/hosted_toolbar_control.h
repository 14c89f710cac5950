// "CRVH__000Gui.ToolbarControl": the hosted toolbar of the frame, of its navigation bar and of a
// module (interfaces/guifw/toolbar_control.h tells each member).
//
// Contract of the implementation:
// - The control's window (class kControlWindowClass) holds the toolbar window, which fills it
//   and sends it its clicks and tooltip requests. Every button has a record beside it, at the
//   same index: where it comes from (the caller, a row of the description, a module's toolbar
//   resource) and what its click and tooltip need. The records and the toolbar's buttons
//   change together only.
// - The control owns its image list: the images of LoadImageList or of a module toolbar first,
//   then the cells of the description's picture, which Initialize and SetModel replace.
// - A click is carried out while the control keeps a reference to itself: what the command
//   window does on it may release the host.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/guifw/gui_xml_model.h"
#include "interfaces/guifw/res_info.h"
#include "interfaces/guifw/toolbar_control.h"
#include "interfaces/sdk/sdk_contract.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_host.h"
#include "platform/ui/toolbar.h"

namespace KWToolbarControl {

inline constexpr std::string_view kControlWindowClass = "KWToolbarControl";
// The mask colour of every picture the control cuts into images.
inline constexpr plat::COLORREF kImageMask = 0x808000;

class ToolbarControl final : public plat::Implements<IToolbarControl, plat::IHostedControl> {
 public:
  ~ToolbarControl() override;

  // IHostedControl
  void SetSite(plat::IControlSite*) override {}
  plat::HWND CreateControlWindow(plat::HWND parent) override;
  void InitProperties() override {}
  void ReadProperties(plat::ControlPropertyBag&) override {}
  void WriteProperties(plat::ControlPropertyBag&) override {}
  void AmbientChanged(std::string_view) override {}

  // IToolbarControl
  HRESULT GetMaxSize(std::int32_t* width, std::int32_t* height) override;
  HRESULT LoadImageList(std::int32_t instance, std::uint32_t bitmap, std::int32_t cx,
                        std::int32_t cy, std::int32_t grow, std::uint32_t mask) override;
  HRESULT AddButton(std::int32_t image, std::int32_t command, std::string_view labelId,
                    std::int32_t commandWindow, std::uint8_t state, std::uint8_t style) override;
  HRESULT AutoSize(std::int32_t instance) override;
  HRESULT RemoveButton(std::int32_t command) override;
  HRESULT GetState(std::int32_t command, std::uint8_t* state) override;
  HRESULT SetCheck(std::int32_t command, std::uint8_t checked) override;
  HRESULT SetState(std::int32_t command, std::uint8_t state) override;
  HRESULT Enable(std::int32_t command, std::uint8_t enabled) override;
  HRESULT Initialize(plat::Unknown* model, std::int32_t commandWindow) override;
  HRESULT LoadModuleToolbar(std::uint32_t toolbar, std::int32_t library, std::int32_t moduleWindow,
                            plat::Unknown* resourceInfo, std::uint8_t frameToolbarHidden) override;
  HRESULT SetWriteHandling(std::uint8_t writable) override;
  HRESULT SetText(std::string_view text) override;
  HRESULT SetModel(plat::Unknown* model) override;
  HRESULT OnConnectionStatusChange(std::string_view busId, std::int32_t state) override;

  static plat::LRESULT windowProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                  plat::LPARAM lParam);
  static plat::LRESULT toolbarProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                   plat::LPARAM lParam, plat::UINT_PTR id, plat::DWORD_PTR refData);

 private:
  enum class Source : std::uint8_t { Caller, Description, Module };
  struct Record {
    Source source = Source::Caller;
    std::int32_t command = 0;
    bool separator = false;
    bool check = false;
    // The caller's: its label identifier and command window.
    std::string label;
    plat::HWND commandWindow = 0;
    // The description's: its caption (in label), identifier, action and target.
    std::string identifier;
    CRVH__000GUIXMLREADERLib::ActionType action = CRVH__000GUIXMLREADERLib::kDIALOGBOX;
    std::string target;
  };

  bool hasWindow() const;
  // Puts the buttons and their records before index `at` (at the end from the count on).
  bool addButtons(std::span<const Record> records, std::span<const plat::TBBUTTON> buttons,
                  std::size_t at);
  // Sends the toolbar a change of the first button of a command the caller may change.
  HRESULT changeButton(std::int32_t command, plat::UINT msg, plat::LPARAM value);
  // The index of the first button of the command; -1 for none.
  int indexOf(std::int32_t command) const;
  // Takes every button, record and image away and takes the list given (0: none).
  void startAnew(plat::HIMAGELIST images);
  // The description's entries of the model now, in the place of those before.
  void replaceDescriptionEntries();
  // The entries' states after write handling, disabled functions and the connection.
  void applyFunctionRules();
  void refreshModuleStates();
  void clicked(std::int32_t command);
  std::string tooltipOf(std::int32_t command) const;
  std::string guiLabel(const std::string& key) const;

  plat::HWND window_ = 0, toolbar_ = 0;
  plat::HIMAGELIST images_ = 0;
  int ownImages_ = 0;  // the images before the description's cells
  std::vector<Record> records_;

  plat::ComPtr<CRVH__000GUIXMLREADERLib::IGuiXmlModel> model_;
  plat::HWND modelCommandWindow_ = 0;
  bool showsDescription_ = false;  // Initialize gave this toolbar the description's entries

  bool writable_ = true;
  std::vector<std::int64_t> disabledFunctions_;
  std::int32_t connection_ = SdkTypeCatalog::sdkCSDisconnected;

  plat::HINSTANCE moduleLibrary_ = 0;
  plat::HWND moduleWindow_ = 0;
  plat::ComPtr<CRVH__000DTMMENUCTRLLib::IResInfo> resourceInfo_;

  std::string tip_;  // the text a tooltip request was last answered with
};

}  // namespace KWToolbarControl
