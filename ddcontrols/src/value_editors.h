// The private editor hosts of the edit item, created by ProgID from the class table (never
// registered): VXRCheck (a check box with a label that carries its tooltip), VXRDropList (a
// combo box in drop-down-list style) and VXRBitList (a list box with a check box before each
// entry); and the keyboard subclass of an editor window.
//
// Contract:
// - Each host measures in pixels; on a resize its inner control fills it (the combo box keeps
//   its own height). IVXREditorHost answers the inner control and the host of its events, so
//   that the edit item handles the inner control's events itself.
// - VXRBitList: when its list gets the focus without a current entry and has entries, the first
//   entry becomes current.
// - clsVXREDitSubClass: attaching to a window replaces its window procedure by EditHookProc and
//   keeps the object uncounted in the window's user data; a second attach while attached does
//   nothing; attaching to 0, or the object's end, puts the old procedure back. The window then
//   answers WM_GETDLGCODE with its old answer plus DLGC_WANTALLKEYS, so Tab, Enter, Esc and
//   the arrows reach its key events instead of the dialog navigation. EditHookProc never
//   raises into the window system: a failure answers 0.
#pragma once

#include <string_view>

#include "ddcontrols/src/control_base.h"
#include "platform/win/win.h"

namespace VXRControls {

inline constexpr std::string_view kCheckHostProgId = "VXRControls.VXRCheck";
inline constexpr std::string_view kDropListHostProgId = "VXRControls.VXRDropList";
inline constexpr std::string_view kBitListHostProgId = "VXRControls.VXRBitList";

struct IVXREditorHost : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{4C0A2B70-7784-11D4-85B9-0080AD38DE26}");
  // The inner control (Check, Combo or List) and its name in the host's controls.
  virtual plat::IHostedControl* Inner() = 0;
  virtual std::string_view InnerName() = 0;
  virtual plat::ControlHost& InnerHost() = 0;
  virtual void ToolTipText(std::string_view text) = 0;
  // The host's own rule when its inner control gets the focus (the item handles the inner
  // control's events and calls it first).
  virtual void InnerGotFocus() = 0;
};

struct _VXRCheck : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{D1769E61-9EA1-11D4-85D6-0080AD38DE26}",
                       "{4C0A2B61-7784-11D4-85B9-0080AD38DE26}");
};
struct _VXRDropList : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{D1769E62-9EA1-11D4-85D6-0080AD38DE26}",
                       "{4C0A2B62-7784-11D4-85B9-0080AD38DE26}");
};
struct _VXRBitList : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{D1769E63-9EA1-11D4-85D6-0080AD38DE26}",
                       "{4C0A2B63-7784-11D4-85B9-0080AD38DE26}");
};

// What the three hosts share: one inner control filling the host.
template <class Default>
class EditorHost : public ControlBase<Default>, public IVXREditorHost {
 public:
  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    if (out && iid == IVXREditorHost::iid) {
      *out = static_cast<IVXREditorHost*>(this);
      this->AddRef();
      return plat::S_OK;
    }
    return ControlBase<Default>::QueryInterface(iid, out);
  }
  std::uint32_t AddRef() override { return ControlBase<Default>::AddRef(); }
  std::uint32_t Release() override { return ControlBase<Default>::Release(); }
  plat::IHostedControl* Inner() override { return this->Controls().Item(InnerName()); }
  plat::ControlHost& InnerHost() override { return this->Controls(); }
  void ToolTipText(std::string_view) override {}
  void InnerGotFocus() override {}
  plat::EventTable Events() override { return {}; }

 protected:
  void UserControl_InitProperties() override { this->ScaleMode(plat::vbPixels); }
  void UserControl_ReadProperties(plat::ControlPropertyBag&) override {
    this->ScaleMode(plat::vbPixels);
  }
  void UserControl_Resize() override;
};

class VXRCheck final : public EditorHost<_VXRCheck> {
 public:
  std::string_view InnerName() override { return "chkValue"; }
  std::string_view ClassName() override { return "VXRCheck"; }
  void ToolTipText(std::string_view text) override;

 private:
  std::span<const plat::DesignedControl> designedControls() const override;
};

class VXRDropList final : public EditorHost<_VXRDropList> {
 public:
  std::string_view InnerName() override { return "cboValue"; }
  std::string_view ClassName() override { return "VXRDropList"; }

 private:
  std::span<const plat::DesignedControl> designedControls() const override;
};

class VXRBitList final : public EditorHost<_VXRBitList> {
 public:
  std::string_view InnerName() override { return "lstBits"; }
  std::string_view ClassName() override { return "VXRBitList"; }
  void InnerGotFocus() override;

 private:
  std::span<const plat::DesignedControl> designedControls() const override;
};

class clsVXREDitSubClass {
 public:
  clsVXREDitSubClass() = default;
  ~clsVXREDitSubClass() { hWnd(0); }
  clsVXREDitSubClass(const clsVXREDitSubClass&) = delete;
  clsVXREDitSubClass& operator=(const clsVXREDitSubClass&) = delete;

  plat::LRESULT WindowHookFunction(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                   plat::LPARAM lParam);
  plat::HWND hWnd() const { return hwnd_; }
  void hWnd(plat::HWND window);

 private:
  plat::HWND hwnd_ = 0;
  plat::WNDPROC previous_ = nullptr;
};

namespace VXREditHook {
plat::LRESULT EditHookProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                           plat::LPARAM lParam) noexcept;
}

}  // namespace VXRControls
