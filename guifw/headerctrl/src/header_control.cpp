#include "guifw/headerctrl/src/header_control.h"

#include <algorithm>
#include <fstream>
#include <limits>

#include "guifw/base/control_server.h"
#include "guifw/basedisplay/logger.h"
#include "guifw/staticdisplay/static_display.h"
#include "platform/draw/gdi.h"
#include "platform/sys/files.h"
#include "platform/ui/ax_host.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/resources.h"

namespace CRVH__000DtmHeaderCtrl {

using plat::S_FALSE;
using plat::S_OK;
namespace staticlib = CRVH__000DTMSTATICDISPLAYCTRLLib;

namespace {

// The host window style the embedded controls' windows get beside WS_CHILD and WS_VISIBLE.
constexpr plat::DWORD kHostExtraStyle = 0x200;
constexpr std::int32_t kFlatValueStyle = 512;
constexpr std::int32_t kDeviceStatusState = 13;

// The interface of the object given: a null object, or one without it, gives none; any other
// failure of the question is the answer.
template <class I>
HRESULT TakeInterface(plat::Unknown* object, plat::ComPtr<I>& out) {
  out.reset();
  if (!object) return S_OK;
  const HRESULT hr = object->QueryInterface(I::iid, out.putVoid());
  if (hr == plat::E_NOINTERFACE) out.reset();
  return hr == plat::E_NOINTERFACE ? S_OK : hr;
}

// Whether the file can be opened for reading (a path of the description's form, resolved as
// the picture readers resolve it).
bool Readable(const std::string& path) {
  std::ifstream file(plat::resolvePath(path), std::ios::binary);
  return file.is_open();
}

int Clamped(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// A picture loaded from the file; true when it gave one.
bool LoadPicture(GuiFrameworkBase::CTransparentImage& image, const std::string& path) {
  if (path.empty() || !Readable(path)) return false;
  image.LoadFromFile(path);
  std::int32_t w = 0, h = 0;
  return image.GetImageSize(&w, &h) == 0;
}

plat::RECT SizeRect(const GuiFrameworkBase::CTransparentImage& image) {
  std::int32_t w = 0, h = 0;
  if (image.GetImageSize(&w, &h) != 0) return {0, 0, 0, 0};
  return {0, 0, w, h};
}

}  // namespace

std::string MappingName(std::uint32_t n) {
  return std::string(plat::findStringResource(HeaderLibraryInstance(), n).value_or(""));
}

HRESULT HeaderDialogFace::LayoutDisplay() { return header ? header->LayoutDisplay() : plat::S_OK; }

CHeaderControl::CHeaderControl() : ControlFaces(HeaderLibraryInstance(), kHeaderDialog) {
  face_->header = this;
}

CHeaderControl::~CHeaderControl() {
  face_->header = nullptr;
  takeDown();
  if (brush_) plat::DeleteObject(brush_);
}

// --- IHeaderControl -----------------------------------------------------------------------------

HRESULT CHeaderControl::Initialize(plat::Unknown* model, plat::Unknown* manager,
                                   plat::Unknown* processing, std::int32_t status,
                                   std::int32_t hostWindow, std::int32_t leftLogoOnTop,
                                   std::int32_t rightLogoOnTop, std::int32_t backgroundColor,
                                   std::string_view moduleId, std::int32_t functionId) {
  // A COLORREF: anything above white, a negative number too, is none.
  const auto color = static_cast<std::uint32_t>(backgroundColor);
  if (color <= 0xFFFFFF) {
    if (brush_) plat::DeleteObject(brush_);
    brush_ = plat::CreateSolidBrush(color);
    const std::uint32_t rgb =
        0xFF000000u | ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
    rightLogo_.m_backColor = leftLogo_.m_backColor = rgb;
  }
  hostWindow_ = static_cast<plat::HWND>(hostWindow);
  connected_ = 1;
  for (HRESULT hr : {TakeInterface(model, model_), TakeInterface(manager, manager_),
                     TakeInterface(processing, processing_)})
    if (plat::failed(hr)) return hr;
  ownDialogForModules_ = self();
  leftLogoOnTop_ = leftLogoOnTop != 0;
  rightLogoOnTop_ = rightLogoOnTop != 0;
  moduleId_ = moduleId;
  functionId_ = functionId;

  loadRightLogo();
  if (model_) loadLeftLogo(status);
  const HRESULT built = buildPlaces(status);
  if (status == 1)
    SetOnline();
  else if (status == 0 && built == S_OK)
    SetOffline();
  if (hWnd()) relayout();
  return built;
}

void CHeaderControl::loadRightLogo() {
  rightLogoPath_.clear();
  if (model_ && manager_ && processing_ && ownDialogForModules_) {
    try {
      Variant logos;
      if (plat::succeeded(model_->GetLogo(guixml::LOGO_VENDOR, &logos)) && logos.isArray()) {
        const plat::SafeArray& a = logos.array();
        if (a.size() > 0) rightLogoPath_ = a.at(a.size() - 1).toText();
      }
    } catch (const std::exception&) {
      CRVH__000DtmBaseDisplayCtrl::Logger::Log(kLogoFailure);
    }
  }
  rightLogo_.SubclassWindow(item(kRightLogoItem));
  if (!LoadPicture(rightLogo_, rightLogoPath_))
    rightLogo_.LoadFromResource(HeaderLibraryInstance(), kDefaultLogoBitmap);
  rightRect_ = SizeRect(rightLogo_);
}

void CHeaderControl::loadLeftLogo(std::int32_t status) {
  leftLogoExists_ = false;
  try {
    std::string parameter, labelRef, statusId, reference;
    guixml::ParType origin = guixml::PAR_VARIABLE;
    guixml::HeaderVarType type = guixml::HEADERVARTYPE_UNDEF;
    const std::string left = MappingName(kLeftLogoString);
    HRESULT hr = model_->GetHeaderVarRef(guixml::MODE_GENERAL, left, &parameter, &origin, &labelRef,
                                         &statusId, &type);
    if (hr != S_OK)
      hr = model_->GetHeaderVarRef(status != 0 ? guixml::MODE_ONLINE : guixml::MODE_OFFLINE, left,
                                   &parameter, &origin, &labelRef, &statusId, &type);
    if (hr != S_OK) return;
    leftLogo_.SubclassWindow(item(kLeftLogoItem));
    if (model_->GetParameterRef(parameter, origin, &reference) < 0) return;
    if (!LoadPicture(leftLogo_, reference)) return;
    leftRect_ = SizeRect(leftLogo_);
    leftLogoExists_ = true;
    plat::ShowWindow(item(kLeftLogoItem), plat::SW_SHOWNOACTIVATE);
  } catch (const std::exception&) {
    leftLogoExists_ = false;
  }
}

HRESULT CHeaderControl::SetOnline() {
  online_ = 1;
  if (hWnd()) plat::InvalidateRect(hWnd(), nullptr);
  return S_OK;
}

HRESULT CHeaderControl::SetOffline() {
  online_ = 0;
  if (hWnd()) plat::InvalidateRect(hWnd(), nullptr);
  return S_OK;
}

HRESULT CHeaderControl::Disconnect(std::int32_t enableReconnect) {
  takeDown();
  connected_ = 0;
  if (enableReconnect == 0) {
    model_.reset();
    manager_.reset();
    processing_.reset();
    ownDialogForModules_ = nullptr;
  }
  if (enableReconnect != 1) ownDialog_ = nullptr;
  return S_OK;
}

void CHeaderControl::takeDown() {
  for (Place& p : places_) {
    if (p.created && p.control) p.control->Disconnect();
    p.control.reset();
    p = Place{};
  }
  // The windows of places that were made and of attempts that failed alike.
  const std::vector<plat::HWND> windows = std::move(windows_);
  windows_.clear();
  for (plat::HWND w : windows)
    if (plat::IsWindow(w)) plat::DestroyWindow(w);
}

HRESULT CHeaderControl::SetResourceInstance(std::int32_t, std::int32_t, std::int32_t) {
  return S_OK;
}

HRESULT CHeaderControl::OnLanguageIDChange(plat::Unknown* model) {
  plat::ComPtr<guixml::IGuiXmlModel> m;
  TakeInterface(model, m);
  for (Place& p : places_)
    if (p.created) p.control->OnLanguageIDChange(m.get());
  return S_OK;
}

HRESULT CHeaderControl::Connect(std::int32_t status) {
  if (connected_ == 0) buildPlaces(status);
  return online_ ? SetOnline() : SetOffline();
}

HRESULT CHeaderControl::GetNeededHeight(std::int32_t* height) {
  // The last layout's, also one a new build made (the host asks after the WM_SIZE a later
  // relayout posts).
  if (height) *height = Clamped(layout_.neededHeight);
  return S_OK;
}

HRESULT CHeaderControl::LockGUI() {
  for (Place& p : places_)
    if (p.created) p.control->LockGUI();
  return S_OK;
}

HRESULT CHeaderControl::UnlockGUI() {
  for (Place& p : places_)
    if (p.created) p.control->UnlockGUI();
  return S_OK;
}

HRESULT CHeaderControl::LayoutDisplay() {
  relayout();
  return S_OK;
}

HRESULT CHeaderControl::InterfaceSupportsErrorInfo(const plat::Iid& riid) {
  return riid == lib::IHeaderControl::iid ? S_OK : S_FALSE;
}

void CHeaderControl::ReadProperties(plat::ControlPropertyBag& bag) {
  GuiFrameworkBase::ReadExtentProperties(*this, bag);
}

void CHeaderControl::WriteProperties(plat::ControlPropertyBag& bag) {
  GuiFrameworkBase::WriteExtentProperties(*this, bag);
}

// --- the places ---------------------------------------------------------------------------------

HRESULT CHeaderControl::buildPlaces(std::int32_t status) {
  if (!model_ || !manager_ || !processing_ || !ownDialogForModules_) return S_FALSE;
  try {
    const auto named = [&](std::uint32_t n, guixml::Mode mode, int index) {
      attempt(MappingName(n), mode, index, status);
    };
    const auto grid = [&](guixml::Mode mode) {
      for (int v = 0; v < kRows; ++v)
        for (int h = 0; h < kColumns; ++h)
          attempt("V" + std::to_string(v) + "H" + std::to_string(h), mode, 3 * v + h, status);
    };
    named(1001, guixml::MODE_GENERAL, 0);  // DEVICENAME
    named(1002, guixml::MODE_GENERAL, 3);  // DEVICETYPE
    named(1003, guixml::MODE_GENERAL, 1);  // DEVICETAG1
    named(1004, guixml::MODE_GENERAL, 4);  // DEVICETAG2
    grid(guixml::MODE_GENERAL);
    if (status != 0) {
      named(1005, guixml::MODE_ONLINE, 2);  // DEVICEMEASUREDVALUE1
      named(1006, guixml::MODE_ONLINE, 5);  // DEVICEMEASUREDVALUE2
      named(1009, guixml::MODE_ONLINE, 6);  // DEVICESTATUS
      grid(guixml::MODE_ONLINE);
    } else {
      named(1007, guixml::MODE_OFFLINE, 2);  // DEVICESAVEDDATE
      named(1008, guixml::MODE_OFFLINE, 5);  // DEVICESAVEDTIME
      grid(guixml::MODE_OFFLINE);
    }
  } catch (const std::exception&) {
    return S_FALSE;
  }
  places_[6].alone = places_[6].created && !places_[7].created && !places_[8].created;
  if (hWnd()) {
    plat::RECT client;
    plat::GetClientRect(hWnd(), &client);
    layOut(client);
  }
  return S_OK;
}

bool CHeaderControl::attempt(std::string_view mapping, guixml::Mode mode, int index,
                             std::int32_t status) {
  Place& p = places_[index];
  if (p.created) return false;
  std::string parameter, labelRef, statusId;
  guixml::ParType origin = guixml::PAR_VARIABLE;
  guixml::HeaderVarType type = guixml::HEADERVARTYPE_UNDEF;
  if (model_->GetHeaderVarRef(mode, mapping, &parameter, &origin, &labelRef, &statusId, &type) !=
          S_OK ||
      parameter.empty())
    return false;
  if (type == guixml::HEADERVARTYPE_UNDEF)
    type = index == 6 ? guixml::HEADERVARTYPE_LED : guixml::HEADERVARTYPE_STATIC;
  const bool module = type == guixml::HEADERVARTYPE_MODULE;
  const bool led = type == guixml::HEADERVARTYPE_LED || type == guixml::HEADERVARTYPE_LED_HANDLING;

  const plat::HWND window = plat::CreateWindowEx(
      0, plat::kAxHostClass, module ? kModuleCtrlProgId : kStaticDisplayCtrlProgId,
      plat::WS_CHILD | plat::WS_VISIBLE | kHostExtraStyle, 0, 0, 0, 0, hWnd());
  if (!window) return false;
  plat::ComPtr<contract::IBaseDisplayCtrl> control;
  if (const plat::ComPtr<plat::Unknown> hosted = plat::ui::hostedControl(window))
    hosted->QueryInterface(contract::IBaseDisplayCtrl::iid, control.putVoid());
  if (!control) {
    plat::DestroyWindow(window);
    return false;
  }
  plat::ComPtr<staticlib::IStaticDisplayCtrl> statics;
  control->QueryInterface(staticlib::IStaticDisplayCtrl::iid, statics.putVoid());
  if (statics) {
    statics->ModifyStyleStatic(kFlatValueStyle, 0, 0);
    statics->SetInHeader(1, ownDialog_);
  }
  windows_.push_back(window);

  HRESULT setup = plat::E_FAIL;
  if (module) {
    control->SetBaseDisplayDlg(ownDialogForModules_);
    std::string id, progId, init;
    std::int32_t width = 0, height = 0;
    if (model_->GetHeaderCtrlInfo(mode, mapping, &id, &progId, &init, &width, &height) != S_OK)
      return false;
    if (control->SetFontInfo(Variant(), Variant(), Variant(), Variant(height), Variant(width),
                             Variant(), Variant()) != S_OK ||
        control->SetFunctionID(functionId_) != S_OK)
      return false;
    p.control = control;
    setup = setUpVariable(p, id, progId, init, origin, contract::CONTROL_MODULE, status);
  } else {
    if (led && index == 6) control->SetIsDeviceStatus(1);
    if (!statusId.empty() && statics && plat::failed(statics->SetStatusVarRef(statusId)))
      return false;
    const std::int32_t kind = type == guixml::HEADERVARTYPE_STATIC ? contract::CONTROL_STATIC
                              : type == guixml::HEADERVARTYPE_LED  ? contract::CONTROL_LED
                                                                   : contract::CONTROL_LED_HANDLING;
    p.control = control;
    setup = setUpVariable(p, parameter, labelRef, "", origin, kind, status);
  }
  if (setup != S_OK) {
    p.control.reset();
    return false;
  }
  if (led) {
    if (statics) statics->SetStatePosition(contract::DISPLAY_CENTER);
    control->SetIsDeviceStatus(1);
    control->SetState(Variant(kDeviceStatusState));
  }
  if (!module && (!statics || statics->EnableObservers(status) != S_OK)) {
    p.control.reset();
    return false;
  }
  control->DisplayActivation(1);
  p.created = true;
  p.window = window;
  p.type = type;
  return true;
}

HRESULT CHeaderControl::setUpVariable(Place& p, std::string_view variable,
                                      std::string_view labelRef, std::string_view legend,
                                      guixml::ParType origin, std::int32_t controlType,
                                      std::int32_t status) {
  try {
    contract::IBaseDisplayCtrl& c = *p.control;
    guixml::VarType dataType = guixml::TYPE_UNKNOWN;
    guixml::HandlingType handling = guixml::kREADONLY;
    HRESULT hr = model_->GetParameterType(variable, origin, &dataType, &handling);
    if (plat::failed(hr)) return hr;
    if (plat::failed(hr = c.SetType(origin, dataType, controlType))) return hr;
    if (plat::failed(hr = c.SetModuleID(moduleId_))) return hr;
    if (plat::failed(hr = c.SetFunctionID(functionId_))) return hr;
    const HRESULT bound = c.SetVariableInfo(variable, labelRef, legend, 0, "", "", model_.get(),
                                            manager_.get(), processing_.get(), status);
    if (plat::failed(bound)) return bound;
    if (plat::failed(hr = c.SetState(Variant(std::int32_t{0})))) return hr;
    return bound == S_OK ? S_OK : S_FALSE;
  } catch (const std::exception&) {
    return plat::E_FAIL;
  }
}

// --- the layout ---------------------------------------------------------------------------------

std::int64_t CHeaderControl::layOut(const plat::RECT& client) {
  HeaderLayoutInput in;
  in.clientRight = client.right;
  in.leftLogoOnTop = leftLogoOnTop_;
  in.rightLogoOnTop = rightLogoOnTop_;
  in.right = {rightRect_.width() > 0 || rightRect_.height() > 0, rightRect_.width(),
              rightRect_.height()};
  in.left = {leftLogoExists_, leftRect_.width(), leftRect_.height()};
  for (int i = 0; i < kPlaces; ++i) {
    Place& p = places_[i];
    if (!p.created) continue;
    std::int32_t label = 0, width = 0, unit = 0, height = 0;
    p.control->GetDimension(&label, &width, &unit, &height);
    p.label = label, p.controlWidth = width, p.unit = unit, p.height = height;
    const bool led =
        p.type == guixml::HEADERVARTYPE_LED || p.type == guixml::HEADERVARTYPE_LED_HANDLING;
    in.places[i] = {true, p.alone, led, label, width, unit, height};
  }
  layout_ = LayOutHeader(in);

  [&] {
    for (int h = 0; h < kColumns; ++h)
      for (int v = 0; v < kRows; ++v) {
        const Place& p = places_[3 * v + h];
        if (!p.created) continue;
        const PlacedPlace& q = layout_.places[3 * v + h];
        if (plat::failed(p.control->SetLayout(Clamped(q.layoutLabel), Clamped(q.layoutValue),
                                              Clamped(q.layoutUnit))))
          return;
      }
  }();

  for (int i = 0; i < kPlaces; ++i) {
    const Place& p = places_[i];
    if (!p.created) continue;
    const PlacedPlace& q = layout_.places[i];
    plat::MoveWindow(p.window, Clamped(q.x), Clamped(q.y), Clamped(q.width), Clamped(q.height));
    plat::ShowWindow(p.window, q.shown ? plat::SW_SHOWNOACTIVATE : plat::SW_HIDE);
  }
  const plat::HWND right = item(kRightLogoItem), left = item(kLeftLogoItem);
  plat::MoveWindow(right, Clamped(layout_.rightX), 0, rightRect_.width(), rightRect_.height());
  plat::ShowWindow(right, layout_.rightShown ? plat::SW_SHOWNOACTIVATE : plat::SW_HIDE);
  plat::MoveWindow(left, 0, 0, leftRect_.width(), leftRect_.height());
  plat::ShowWindow(left, layout_.leftShown ? plat::SW_SHOWNOACTIVATE : plat::SW_HIDE);
  // The logos paint themselves again where they now lie.
  plat::InvalidateRect(right, nullptr);
  plat::InvalidateRect(left, nullptr);
  return layout_.neededHeight;
}

void CHeaderControl::relayout() {
  if (!hWnd()) return;
  plat::RECT client;
  plat::GetClientRect(hWnd(), &client);
  if (client.width() <= 0 || client.height() <= 0) return;
  const std::int64_t needed = layOut(client);
  if (needed > neededHeight_ && hostWindow_) plat::PostMessage(hostWindow_, plat::WM_SIZE, 0, 0);
  neededHeight_ = needed;
  plat::InvalidateRect(hWnd(), nullptr);
}

bool CHeaderControl::dialogMessage(plat::UINT msg, plat::WPARAM, plat::LPARAM,
                                   plat::LRESULT& result) {
  switch (msg) {
    case plat::WM_INITDIALOG:
      ownDialog_ = self();
      result = 1;
      return true;
    case plat::WM_CTLCOLORDLG:
      if (!brush_) return false;
      result = static_cast<plat::LRESULT>(brush_);
      return true;
    case plat::WM_SIZE: relayout(); return false;
    case plat::WM_DESTROY:
      // The embedded controls hold the header: they go with its window.
      takeDown();
      return false;
    default: return false;
  }
}

}  // namespace CRVH__000DtmHeaderCtrl
