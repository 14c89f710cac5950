// Hosting controls of other deliverables, created by ProgID: the interface pair between a
// container and a hosted control, and the container's collection of them.
//
// Contract:
// - Add creates the class by ProgID (plat::CreateObject: the class table, then the registry),
//   sites it, has it create its window as a hidden child of the container, runs its
//   InitProperties, or its ReadProperties from a bag when one is given, and answers the control.
//   A name already used (compared without regard to case) raises 727, a ProgID that names no
//   class (or no control) raises 429; either adds nothing.
// - Remove hides the control's window, takes its site away, releases the host's reference (the
//   control's Terminate runs when its last reference goes) and destroys its window; an unknown
//   name raises 730. Item by name (730) or by index from 0 (9), Count, names in creation order.
// - The ambient properties belong to the host; changing one tells every control
//   (AmbientChanged with the property's name: "UserMode", "BackColor", "ForeColor", "Font",
//   "DisplayName"); a setter that changes nothing tells nobody. A font changes when any of its
//   attributes does. PropertyChanged from a control marks the host
//   dirty.
// - The extender's geometry of a control (Left, Top, Width, Height, Move) is in the container's
//   scale units (the ScaleSpace given, twips without one); Visible shows and hides the window;
//   ZOrder 0 brings it to the front of its siblings, 1 sends it to the back. TabIndex: a new
//   control comes last; setting one moves the control to that place (clamped to the last) and
//   renumbers the others of the container in order. An unknown name raises 730.
// - Extender(name) is the control's extender as its own late-bound object. A name is looked
//   up among the extender's members first (Name, Left, Top, Width, Height, Move, Visible,
//   Enabled, TabStop, ZOrder, TabIndex, Object, Tag, ToolTipText, Index), then among the control's
//   when it answers IDispatch; the extender's members have identifiers of their own (from
//   kExtenderDispIdBase) and every other identifier goes to the control. Object answers the
//   control itself; Enabled enables the window; TabStop (true at first), Tag and ToolTipText
//   (empty at first) are kept by the extender; Index
//   of a control that is not in a control array raises 343. Once its control is removed or
//   the host is gone, an extender member that needs the host raises 91; Object, Name, Tag and
//   ToolTipText still answer.
// - Default and Cancel (extender members) make a control that can be a button (DLGC_BUTTON)
//   its form's Default or Cancel button, clearing the one before (platform/ui/focus.h);
//   another control raises 438. SetFocus gives the control the focus (platform/ui/focus.h: a
//   hidden or disabled one raises 5).
// - Events: a control raises an event through its site with the event's description (name and
//   which arguments are by reference). The container's handler for that control and event
//   (names without regard to case) runs first, then the generic ObjectEvent handler with the
//   control's and the event's names; what a handler writes to a by-reference argument comes
//   back to the raiser and to the handlers after it, a write to a by-value argument goes
//   nowhere. An event of a control that has left its container reaches nobody.
// - The host goes down with the controls left released latest created first, their windows
//   destroyed after the last release. A control keeps its site no longer than its entry: the
//   site does not keep the host alive and answers the defaults once the host is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/unknown.h"
#include "platform/dispatch/dispatch.h"
#include "platform/ui/control_properties.h"
#include "platform/ui/scale.h"
#include "platform/win/win.h"

namespace plat {

inline constexpr DispId kExtenderDispIdBase = 0x68030000;

// An event of a control: its name and its by-reference arguments (bit i: argument i).
struct ControlEvent {
  std::string_view name;
  std::uint32_t byRefMask = 0;
};
using ControlEventHandler = std::function<void(std::span<Variant> args)>;
using ObjectEventHandler =
    std::function<void(std::string_view control, std::string_view event, std::span<Variant> args)>;

struct IControlSite : Unknown {
  PLAT_INTERFACE(Unknown, "{771F0DA5-0523-4C96-97E6-E69FB7CE7AA1}");
  virtual AmbientProperties Ambient() = 0;
  virtual void PropertyChanged(std::string_view name) = 0;
  // The control's extender; null once the control has left its container.
  virtual ComPtr<IDispatch> Extender() = 0;
  virtual void RaiseEvent(const ControlEvent& event, std::span<Variant> args) = 0;
};

struct IHostedControl : Unknown {
  PLAT_INTERFACE(Unknown, "{8EB2ED66-2BB1-46CA-BB53-AF50AF5F0FA6}");
  // Null takes the site away.
  virtual void SetSite(IControlSite* site) = 0;
  // Creates the control's window, hidden, as a child of parent, and answers it.
  virtual HWND CreateControlWindow(HWND parent) = 0;
  virtual void InitProperties() = 0;
  virtual void ReadProperties(ControlPropertyBag& bag) = 0;
  virtual void WriteProperties(ControlPropertyBag& bag) = 0;
  virtual void AmbientChanged(std::string_view name) = 0;
};

class PLAT_API ControlHost {
 public:
  // The container's scale must outlive the host; null: twips.
  explicit ControlHost(HWND container, const ScaleSpace* scale = nullptr);
  ~ControlHost();
  ControlHost(const ControlHost&) = delete;
  ControlHost& operator=(const ControlHost&) = delete;

  IHostedControl* Add(std::string_view progId, std::string_view name,
                      IPropertyBag* saved = nullptr);
  void Remove(std::string_view name);
  IHostedControl* Item(std::string_view name) const;
  IHostedControl* Item(std::size_t index) const;
  HWND windowOf(std::string_view name) const;
  ComPtr<IDispatch> Extender(std::string_view name) const;

  // The extender of a control, by name.
  double Left(std::string_view name) const;
  double Top(std::string_view name) const;
  double Width(std::string_view name) const;
  double Height(std::string_view name) const;
  void Move(std::string_view name, double left, double top, double width, double height);
  bool Visible(std::string_view name) const;
  void Visible(std::string_view name, bool on);
  void ZOrder(std::string_view name, int position);
  int TabIndex(std::string_view name) const;
  void TabIndex(std::string_view name, int index);
  std::size_t Count() const { return entries_.size(); }
  std::vector<std::string> names() const;

  const AmbientProperties& ambient() const { return ambient_; }
  void setUserMode(bool on);
  void setBackColor(COLORREF color);
  void setForeColor(COLORREF color);
  void setFont(const FontSpec& font);
  void setDisplayName(std::string_view name);
  // The handler of one control's event (replacing one given before; an empty one removes it).
  void setHandler(std::string_view control, std::string_view event, ControlEventHandler handler);
  void setObjectEventHandler(ObjectEventHandler handler) { objectEvent_ = std::move(handler); }
  bool dirty() const { return dirty_; }
  void clearDirty() { dirty_ = false; }

 private:
  class Site;
  class ExtenderObject;
  struct Entry {
    std::string name;
    ComPtr<IHostedControl> control;
    ComPtr<Site> site;
    ComPtr<ExtenderObject> extender;
    HWND hwnd = 0;
  };
  std::size_t indexOf(std::string_view name) const;  // npos when missing
  const Entry& entry(std::string_view name) const;   // raises 730 when missing
  RECT rectOf(std::string_view name) const;
  // The focus code reads each control's place in the tab order from its window.
  void publishTabOrder() const;
  void ambientChanged(std::string_view property);
  void raise(std::string_view control, const ControlEvent& event, std::span<Variant> args);
  struct Handler {
    std::string control, event;
    ControlEventHandler fn;
  };

  HWND container_;
  ScaleSpace twips_;
  const ScaleSpace* scale_;
  std::vector<Entry> entries_;
  std::vector<std::string> tabOrder_;
  AmbientProperties ambient_;
  std::vector<Handler> handlers_;
  ObjectEventHandler objectEvent_;
  bool dirty_ = false;
};

}  // namespace plat
