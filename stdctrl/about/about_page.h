// ctrlAbout: the about page, the window of the DTM function 4096, which the frame hosts
// directly. It shows the device's and the manufacturer's picture and name, the device
// description, the version code of the whole DTM, the DD version and the installation paths.
//
// Contract:
// - Init answers False for a missing DTM, a function call without identifier and a business
//   object that refuses the window; it announces the window to the business object, registers
//   the page with the offline model's GUI manager (which hands it its language, filling the
//   page) and answers True. A failing registration raises.
// - PrepareToRelease tells the frame the window is gone (with the invoke identifier), the
//   business object that it closed and is released, leaves the GUI manager, forgets the DTM
//   and answers True; without a model provider it answers True at once.
// - LanguageID set to a different value stores it and fills the page again; the same value
//   changes nothing. The fill: pictures (when there are any), names, versions, paths, the
//   captions from the library's string table in that language, and the Cyrillic character set
//   on the text controls for exactly "ru". A fill error raises from LanguageID.
// - Every other member of IDDDTMGUI and IGuiContainer does nothing and answers its empty value.
// - The page keeps the size it was made with, whatever its container sets.
// - Taken out of its container, the page leaves the GUI manager it registered with.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "interfaces/fdt/activex_control.h"
#include "interfaces/hartcomps/gui_defaults.h"
#include "interfaces/hartcomps/hartcomps.h"
#include "interfaces/library/gui_interfaces.h"
#include "platform/ui/user_control.h"
#include "stdctrl/ctrl_interfaces.h"

namespace VXRHCRVH__000Ctrl {

// The design size of the page in twips.
inline constexpr std::int32_t kAboutWidth = 8100, kAboutHeight = 6360;
// The function identifier the page releases its window under.
inline constexpr std::int32_t kAboutFunctionId = 4096;

class ctrlAbout final : public plat::UserControl,
                        public _ctrlAbout,
                        public FDT::IDtmActiveXControl,
                        public VXRHartComps::GuiDefaults,
                        public VXRHCRVH__000Vav::IGuiContainer {
 public:
  ctrlAbout();
  ~ctrlAbout() override;

  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override;
  std::uint32_t AddRef() override { return plat::UserControl::AddRef(); }
  std::uint32_t Release() override { return plat::UserControl::Release(); }
  void SetSite(plat::IControlSite* site) override;

  // --- IDtmActiveXControl -------------------------------------------------------------------
  plat::HRESULT Init(std::string_view invokeId, std::string_view functionCall, FDT::IDtm* dtm,
                     FDT::FdtBool* result) override;
  plat::HRESULT PrepareToRelease(FDT::FdtBool* result) override;

  // --- IDDDTMGUI: the defaults but for these ---------------------------------------------
  void LanguageID(std::string_view v) override;
  std::string LanguageID() override { return languageId_; }
  VXRHartComps::enumDDBuiltinResponses ShowUserMessage(std::int32_t&,
                                                       VXRHartComps::enumDDMessageIcon,
                                                       std::string_view, std::string_view,
                                                       std::string_view, std::int32_t,
                                                       VXRHartTypes::_CVariable*) override {
    return VXRHartComps::BI_SUCCESS;
  }

  // --- IGuiContainer ------------------------------------------------------------------------
  bool SyncProcessLock() override { return false; }
  void SyncProcessLock(bool) override {}
  plat::ComPtr<VXRHartComps::IDDComponents> GetComponentModel(bool) override { return {}; }
  bool LockControls() override { return false; }
  void LockControls(bool) override {}
  void RemoveAllMenus() override {}
  void ExternalHelpFile(std::string_view) override {}
  VXRHCRVH__000Vav::enumBottomBarStyle BottomBarStyle() override {
    return static_cast<VXRHCRVH__000Vav::enumBottomBarStyle>(0);
  }
  void BottomBarStyle(VXRHCRVH__000Vav::enumBottomBarStyle) override {}

  // Fills the page from the DTM given to Init (nothing without one); what LanguageID runs.
  void FillPage();

 protected:
  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_Resize() override;

 private:
  bool init(std::string_view invokeId, std::string_view functionCall, FDT::IDtm* dtm);
  bool prepareToRelease();
  void leaveGuiManager();
  void setCharset();

  std::string invokeId_;
  plat::ComPtr<FDT::IDtm> dtm_;
  std::string languageId_;
  std::int32_t designWidth_ = kAboutWidth, designHeight_ = kAboutHeight;
};

}  // namespace VXRHCRVH__000Ctrl
