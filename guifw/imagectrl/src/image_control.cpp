#include "guifw/imagectrl/src/image_control.h"

#include "guifw/base/control_server.h"
#include "platform/com/classes.h"

namespace CRVH__000DtmImageCtrl {

using plat::S_FALSE;
using plat::S_OK;

GuiFrameworkBase::LibraryShare& ImageLibraryShare() {
  static GuiFrameworkBase::LibraryShare share;
  return share;
}

CImageCtrl::CImageCtrl()
    : CDisplayFaces(ImageLibraryInstance(), kImageDialog, ImageLibraryShare()),
      m_info(ImageLibraryShare()) {}

CImageCtrl::~CImageCtrl() = default;

void CImageCtrl::attach() {
  if (!image_.m_hWnd) image_.SubclassWindow(pictureWindow());
}

HRESULT CImageCtrl::LoadFromFile(std::string_view path) {
  attach();
  return image_.LoadFromFile(path) == 0 ? S_OK : S_FALSE;
}

HRESULT CImageCtrl::LoadImage(std::uint32_t bitmap, std::uint32_t transparentColor) {
  attach();
  return image_.LoadFromResource(ImageLibraryInstance(), bitmap, transparentColor) == 0 ? S_OK
                                                                                        : S_FALSE;
}

HRESULT CImageCtrl::GetSize(std::int32_t* dx, std::int32_t* dy) {
  if (!dx || !dy) return plat::E_POINTER;
  if (displayStyle_ & 1) {
    *dx = *dy = 0;
    return S_OK;
  }
  if (image_.GetImageSize(dx, dy) != 0) *dx = placeholder_.cx, *dy = placeholder_.cy;
  return S_OK;
}

HRESULT CImageCtrl::SetType(std::int32_t p, std::int32_t v, std::int32_t c) {
  SetParType(p), SetVarType(v), SetControlType(c);
  return S_OK;
}

HRESULT CImageCtrl::Disconnect() {
  m_info.DetachAll();
  return S_OK;
}

HRESULT CImageCtrl::EnableObservers(std::int32_t iStatus) {
  SetStatus(iStatus);
  return S_OK;
}

HRESULT CImageCtrl::SetVariableInfo(std::string_view varId, std::string_view labelRef,
                                    std::string_view legend, std::int32_t, std::string_view,
                                    std::string_view, plat::Unknown* presentation,
                                    plat::Unknown* manager, plat::Unknown*, std::int32_t status) {
  if (hWnd()) plat::SetWindowText(hWnd(), varId);
  SetStatus(status);
  const auto kind = static_cast<guixml::ParType>(GetParType());
  plat::ComPtr<guixml::IGuiXmlModel> model;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> sdkManager;
  if (presentation) {
    const HRESULT hr = presentation->QueryInterface(guixml::IGuiXmlModel::iid, model.putVoid());
    if (hr < 0 && hr != plat::E_NOINTERFACE) return hr;
  }
  if (manager) {
    const HRESULT hr =
        manager->QueryInterface(SdkTypeCatalog::ISDKManager::iid, sdkManager.putVoid());
    if (hr < 0 && hr != plat::E_NOINTERFACE) return hr;
  }
  const HRESULT read = GuiFrameworkBase::Guarded(
      [&] { return m_info.ReadParameterInfo(varId, labelRef, legend, kind, model.get()); });
  (void)read;  // the texts are not shown
  if (model) {
    std::string reference;
    const HRESULT hr =
        GuiFrameworkBase::Guarded([&] { return model->GetParameterRef(varId, kind, &reference); });
    if (hr < 0) return hr;
    reference_ = reference;
  }
  return static_cast<lib::IImageCtrl*>(this)->LoadFromFile(reference_);
}

HRESULT CImageCtrl::GetDimension(std::int32_t* label, std::int32_t* control, std::int32_t* unit,
                                 std::int32_t* dy) {
  if (!label || !control || !unit || !dy) return plat::E_POINTER;
  *label = 0;
  *unit = 0;
  return GetSize(control, dy);
}

HRESULT CImageCtrl::SetBaseDisplayDlg(plat::Unknown* dialog) {
  return CBaseDisplayCtrl::SetBaseDisplayDlg(dialog);
}

HRESULT CImageCtrl::GetPossibleCursorWindow(std::int32_t* h) {
  if (h) *h = 0;
  return S_OK;
}

HRESULT CImageCtrl::SetDisplayStyle(std::int32_t style) {
  displayStyle_ = style;
  return S_OK;
}

HRESULT CImageCtrl::SetModuleID(std::string_view id) {
  moduleId_ = id;
  return S_OK;
}

HRESULT CImageCtrl::InterfaceSupportsErrorInfo(const plat::Iid& riid) {
  return riid == lib::IImageCtrl::iid || riid == contract::IBaseDisplayCtrl::iid ? S_OK : S_FALSE;
}

bool CImageCtrl::dialogMessage(plat::UINT msg, plat::WPARAM, plat::LPARAM, plat::LRESULT& result) {
  if (msg != plat::WM_INITDIALOG) return false;
  plat::RECT r;
  if (plat::GetWindowRect(pictureWindow(), &r)) placeholder_ = {r.width(), r.height()};
  result = 1;
  return true;
}

}  // namespace CRVH__000DtmImageCtrl
