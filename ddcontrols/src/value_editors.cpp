#include "ddcontrols/src/value_editors.h"

#include "platform/dispatch/dispatch.h"
#include "platform/ui/input_router.h"
#include "platform/ui/intrinsic_controls.h"

namespace VXRControls {
namespace {

constexpr plat::UINT kGetDlgCode = 0x0087;

constexpr plat::DesignProperty kCheckLook[] = {{"Caption", ""}};
constexpr plat::DesignProperty kBackLook[] = {{"BackStyle", 0}, {"Caption", ""}};
constexpr plat::DesignedControl kCheckDesign[] = {
    {"chkValue", plat::ui::kCheckBoxProgId, {}, 0, 0, 1500, 300, kCheckLook},
    {"lblBack", plat::ui::kLabelProgId, {}, 0, 0, 1500, 300, kBackLook},
};
constexpr plat::DesignProperty kComboLook[] = {{"Style", 2}};
constexpr plat::DesignedControl kDropListDesign[] = {
    {"cboValue", plat::ui::kComboBoxProgId, {}, 0, 0, 1500, 300, kComboLook},
};
constexpr plat::DesignProperty kBitsLook[] = {{"Style", 1}, {"IntegralHeight", false}};
constexpr plat::DesignedControl kBitListDesign[] = {
    {"lstBits", plat::ui::kListBoxProgId, {}, 0, 0, 1500, 900, kBitsLook},
};

}  // namespace

template <class Default>
void EditorHost<Default>::UserControl_Resize() {
  plat::ControlHost& c = this->Controls();
  const std::string_view inner = InnerName();
  const bool ownHeight = inner == "cboValue";
  c.Move(inner, 0, 0, this->ScaleWidth(), ownHeight ? c.Height(inner) : this->ScaleHeight());
  if (inner == "chkValue") c.Move("lblBack", 0, 0, this->ScaleWidth(), this->ScaleHeight());
}

template class EditorHost<_VXRCheck>;
template class EditorHost<_VXRDropList>;
template class EditorHost<_VXRBitList>;

std::span<const plat::DesignedControl> VXRCheck::designedControls() const { return kCheckDesign; }
std::span<const plat::DesignedControl> VXRDropList::designedControls() const {
  return kDropListDesign;
}
std::span<const plat::DesignedControl> VXRBitList::designedControls() const {
  return kBitListDesign;
}

void VXRCheck::ToolTipText(std::string_view text) {
  plat::putProperty(Controls().Extender("lblBack").get(), "ToolTipText",
                    plat::Variant(std::string(text)));
}

void VXRBitList::InnerGotFocus() {
  plat::IHostedControl* list = Inner();
  if (plat::getProperty(list, "ListIndex").toI4() == -1 &&
      plat::getProperty(list, "ListCount").toI4() > 0)
    plat::putProperty(list, "ListIndex", plat::Variant(std::int32_t{0}));
}

// ---- The keyboard subclass -------------------------------------------------------------------

void clsVXREDitSubClass::hWnd(plat::HWND window) {
  if (window != 0) {
    if (hwnd_ != 0) return;
    previous_ = plat::SetWindowProc(window, &VXREditHook::EditHookProc);
    hwnd_ = window;
    plat::SetWindowLongPtr(window, plat::GWLP_USERDATA, reinterpret_cast<plat::LONG_PTR>(this));
    return;
  }
  if (hwnd_ == 0) return;
  if (plat::IsWindow(hwnd_)) {
    plat::SetWindowProc(hwnd_, previous_);
    plat::SetWindowLongPtr(hwnd_, plat::GWLP_USERDATA, 0);
  }
  hwnd_ = 0;
  previous_ = nullptr;
}

plat::LRESULT clsVXREDitSubClass::WindowHookFunction(plat::HWND h, plat::UINT msg,
                                                     plat::WPARAM wParam, plat::LPARAM lParam) {
  const plat::LRESULT result = plat::CallWindowProc(previous_, h, msg, wParam, lParam);
  return msg == kGetDlgCode ? (result | plat::DLGC_WANTALLKEYS) : result;
}

plat::LRESULT VXREditHook::EditHookProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                        plat::LPARAM lParam) noexcept {
  try {
    auto* subclass =
        reinterpret_cast<clsVXREDitSubClass*>(plat::GetWindowLongPtr(h, plat::GWLP_USERDATA));
    return subclass ? subclass->WindowHookFunction(h, msg, wParam, lParam) : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace VXRControls
