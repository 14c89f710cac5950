// The image control: a picture of a device page. The display dialog creates it for an image
// item and drives it through the display-control contract; SetVariableInfo asks the
// description model for the item's picture reference and loads that file. It shows no label,
// value or unit, observes nothing and writes nothing; its size is the picture's.
//
// - Its window is dialog template 103 (167 x 192 dialog units) with one SS_BITMAP static
//   (identifier 0xFFFF) over all of it; the transparent image of the framework base is
//   attached to that static by every load and paints it: the picture, or the two diagonals
//   while none is loaded.
// - The placeholder size is the static's outer size when the dialog starts.
// - Files are read as BMP, PNG or ICO by their content; anything else leaves the picture
//   there was (or none).
// Everything runs on the frame's apartment thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "guifw/base/base_display_ctrl.h"
#include "guifw/base/display_faces.h"
#include "guifw/base/parameter_info.h"
#include "guifw/base/transparent_image.h"
#include "guifw/imagectrl/image_ctrl.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/ui/composite_control.h"

namespace CRVH__000DtmImageCtrl {

namespace lib = CRVH__000DTMIMAGECTRLLib;
namespace contract = CRVH__000DTMBASEDISPLAYCTRLLib;
namespace guixml = CRVH__000GUIXMLREADERLib;
using plat::HRESULT;
using plat::Variant;

inline constexpr std::uint32_t kImageDialog = 103;
inline constexpr int kPictureItem = 0xFFFF;

plat::HINSTANCE ImageLibraryInstance();
GuiFrameworkBase::LibraryShare& ImageLibraryShare();

class CImageCtrl final
    : public GuiFrameworkBase::CDisplayFaces<
          plat::ui::CompositeControlFaces<lib::IImageCtrl, contract::IBaseDisplayCtrl,
                                          guixml::ISupportErrorInfo>,
          GuiFrameworkBase::CBaseDisplayCtrl> {
 public:
  CImageCtrl();
  ~CImageCtrl() override;

  // --- IImageCtrl (and the IBaseDisplayCtrl members of the same names) ---------------------
  HRESULT LoadFromFile(std::string_view path) override;
  HRESULT GetSize(std::int32_t* dx, std::int32_t* dy) override;
  HRESULT SetSize(std::int32_t, std::int32_t) override { return plat::S_FALSE; }
  HRESULT LoadImage(std::uint32_t bitmap, std::uint32_t transparentColor) override;
  HRESULT SetType(std::int32_t p, std::int32_t v, std::int32_t c) override;
  HRESULT Disconnect() override;
  HRESULT EnableObservers(std::int32_t iStatus) override;
  HRESULT OnLanguageIDChange(plat::Unknown*) override { return plat::S_OK; }

  // --- IBaseDisplayCtrl ---------------------------------------------------------------------
  // (the members every display control answers alike: guifw/base/display_faces.h)
  HRESULT SetVariableInfo(std::string_view varId, std::string_view labelRef,
                          std::string_view legend, std::int32_t displayCondition,
                          std::string_view alignment, std::string_view formatControl,
                          plat::Unknown* presentation, plat::Unknown* manager,
                          plat::Unknown* processing, std::int32_t status) override;
  HRESULT GetDimension(std::int32_t* label, std::int32_t* control, std::int32_t* unit,
                       std::int32_t* dy) override;
  HRESULT SetLayout(std::int32_t, std::int32_t, std::int32_t) override { return plat::S_OK; }
  HRESULT SetLabel(std::string_view) override { return plat::S_OK; }
  HRESULT SetText(std::string_view) override { return plat::S_OK; }
  HRESULT SetState(const Variant&) override { return plat::S_OK; }
  HRESULT SetUnit(std::string_view) override { return plat::S_OK; }
  HRESULT SetDDMenuID(plat::Unknown*, std::string_view, std::int32_t) override {
    return plat::S_OK;
  }
  HRESULT SetHandlingType(const Variant&) override { return plat::S_OK; }
  HRESULT SetBaseDisplayDlg(plat::Unknown* dialog) override;
  HRESULT SetFormat(std::string_view) override { return plat::E_FAIL; }
  HRESULT SetLabelRef(std::string_view) override { return plat::E_FAIL; }
  HRESULT SetDisplayConfirmation(std::int16_t) override { return plat::S_OK; }
  HRESULT GetPossibleCursorWindow(std::int32_t* h) override;
  HRESULT SetDisplayStyle(std::int32_t style) override;
  HRESULT SetModuleID(std::string_view id) override;
  HRESULT DisplayActivation(std::int32_t) override { return plat::S_OK; }

  HRESULT InterfaceSupportsErrorInfo(const plat::Iid& riid) override;

  plat::HWND pictureWindow() const { return plat::GetDlgItem(hWnd(), kPictureItem); }

 protected:
  bool dialogMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                     plat::LRESULT& result) override;

 private:
  // Attaches the image to the static (once; nothing without the window).
  void attach();

  GuiFrameworkBase::CTransparentImage image_;
  GuiFrameworkBase::CParameterInfo m_info;
  plat::SIZE placeholder_{0, 0};
  std::int32_t displayStyle_ = 0;
  std::string moduleId_;
  std::string reference_;

  friend struct ImageControlProbe;
};

}  // namespace CRVH__000DtmImageCtrl
