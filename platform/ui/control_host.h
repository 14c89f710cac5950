// Hosting controls of other deliverables, created by ProgID: the interface pair between a
// container and a hosted control, and the container's collection of them.
//
// Contract:
// - Add creates the class by ProgID (plat::CreateObject: the class table, then the registry),
//   sites it, has it create its window as a hidden child of its container (the host's window,
//   or a control of the host that answers IControlContainer) on top of its siblings, runs its
//   InitProperties, or its ReadProperties from a bag when one is given, and answers the control.
//   A name already used (compared without regard to case) raises 727, a ProgID that names no
//   class (or no control) raises 429, a container that is no container of the host 5; each
//   adds nothing.
// - Control arrays: elements of one name told apart by Index (0 to 32767). Load(name, index)
//   makes a new element from the lowest one loaded (its class, container, place and saved
//   properties), hidden; an index already loaded raises 360. Unload(name, index) removes an
//   element made at run time; one made with the design raises 362. A name of an array used
//   without an index, or an index of a name that is no array, raises 343; an element that does
//   not exist raises 340. Each failure changes nothing.
// - Remove hides the control's window, takes its site away, releases the host's reference (the
//   control's Terminate runs when its last reference goes) and destroys its window; an unknown
//   name raises 730. Item by name (730) or by index from 0 (9), Count, names in creation order
//   (an element of a control array as name(index)).
// - The ambient properties belong to the host, but for DisplayName, which is each control's
//   own extender name; changing one tells every control (AmbientChanged with the property's
//   name: "UserMode", "BackColor", "ForeColor", "Font"); a setter that changes nothing tells
//   nobody. A font changes when any of its
//   attributes does. PropertyChanged from a control marks the host
//   dirty.
// - The extender's geometry of a control (Left, Top, Width, Height, Move) is in the container's
//   scale units (the ScaleSpace given, twips without one); Visible shows and hides the window;
//   ZOrder 0 brings it to the front of its siblings, 1 sends it to the back. TabIndex: a new
//   control comes last; setting one moves the control to that place (clamped to the last) and
//   renumbers the others of the container in order; each element of a control array has a
//   place of its own. The order is published onto the controls' windows for the focus code
//   (platform/ui/focus.h); a windowless control keeps its place but takes no focus. An unknown
//   name raises 730.
// - Extender(name) is the control's extender as its own late-bound object. A name is looked
//   up among the extender's members first (Name, Left, Top, Width, Height, Move, Visible,
//   Enabled, TabStop, ZOrder, TabIndex, Object, Tag, ToolTipText, Index, Container, Parent),
//   then among the control's
//   when it answers IDispatch; the extender's members have identifiers of their own (from
//   kExtenderDispIdBase) and every other identifier goes to the control. Object answers the
//   control itself; Enabled enables the window; TabStop (true at first), Tag and ToolTipText
//   (empty at first) are kept by the extender; Index
//   of a control that is not in a control array raises 343. Parent answers the host's parent
//   object (the form or user control, Nothing when none was given). Container answers the
//   extender of the control the control sits in, or the parent object; setting it to another
//   container's extender (or the parent object) re-parents the control's window, keeping its
//   place in pixels, on top of its new siblings; a control that is no container, the control
//   itself or one inside it raises 5 with nothing changed. Once its control is removed or
//   the host is gone, an extender member that needs the host raises 91; Object, Name, Tag and
//   ToolTipText still answer.
// - Default and Cancel (extender members) make a control that can be a button (DLGC_BUTTON)
//   its form's Default or Cancel button, clearing the one before (platform/ui/focus.h);
//   another control raises 438. SetFocus gives the control the focus (platform/ui/focus.h: a
//   hidden or disabled one raises 5).
// - Events (control_events.h): a control raises an event through its site with the event's
//   description, or late bound by its identifier through the site's event sink (IDispatch),
//   named by the control's event table. The container's handler for that control and event
//   (names without regard to case; a typed handler checked against the event's arguments)
//   runs first, then the generic ObjectEvent handler with the control's and the event's names;
//   an element of a control array hands both its Index before the arguments. What a handler
//   writes to a by-reference argument comes back to the raiser and to the handlers after it, a
//   write to a by-value argument goes nowhere. An event of a control that has left its
//   container reaches nobody. A handler may remove the raising control (the raise goes on) or
//   end the host (the handlers after it are not called). An event table is in static storage.
// - A control that makes no window (CreateControlWindow answers 0) and derives from
//   WindowlessControl is windowless: the host keeps its place and paints it through the
//   container's windowless list while it is visible (beneath the windowed children, ordered
//   among the windowless ones by ZOrder); hWnd is 0 and Enabled is kept by the extender (a control
//   without a window that has an Enabled of its own, a timer, answers it itself).
// - A control that answers IPreTranslateMessage (pre_translate.h) has its pre-translation
//   listed on its window while it is hosted.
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
#include <unordered_map>
#include <vector>

#include "platform/base/ascii.h"
#include "platform/dispatch/dispatch.h"
#include "platform/objects/unknown.h"
#include "platform/ui/control_events.h"
#include "platform/ui/control_properties.h"
#include "platform/ui/scale.h"
#include "platform/win/win.h"

namespace plat {

class WindowlessControl;

inline constexpr DispId kExtenderDispIdBase = 0x68030000;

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

// Answered by a control that holds other controls of its container (a picture box, a frame):
// the scale its client area places them in.
struct IControlContainer : Unknown {
  PLAT_INTERFACE(Unknown, "{C64B5B0E-8E57-4C1B-A3D9-5F0B7E26A913}");
  virtual const ScaleSpace& ContainerScale() = 0;
};

inline constexpr int kNoIndex = -1;

// Where and how Add makes a control.
struct AddOptions {
  std::string_view container;  // a container control of the host by name; empty: the host
  int containerIndex = kNoIndex;
  IPropertyBag* saved = nullptr;  // ReadProperties from it, InitProperties without
  int index = kNoIndex;           // an element of a control array
  bool designed = false;          // made with the design (an element that cannot be unloaded)
  const RECT* place = nullptr;    // in pixels of the container, set before the properties
};

class ControlHost;
struct DesignedControl;
// designed_form.h
PLAT_API void loadDesignedControls(ControlHost& host, std::span<const DesignedControl> table);

class PLAT_API ControlHost {
 public:
  // The container's scale must outlive the host; null: twips.
  explicit ControlHost(HWND container, const ScaleSpace* scale = nullptr);
  ~ControlHost();
  ControlHost(const ControlHost&) = delete;
  ControlHost& operator=(const ControlHost&) = delete;

  HWND hWnd() const { return container_; }
  const ScaleSpace& scale() const { return *scale_; }
  // The object that Parent answers (not counted: it owns the host).
  void setParentObject(Unknown* parent) { parent_ = parent; }

  IHostedControl* Add(std::string_view progId, std::string_view name,
                      IPropertyBag* saved = nullptr);
  IHostedControl* Add(std::string_view progId, std::string_view name, const AddOptions& options);
  void Remove(std::string_view name);
  IHostedControl* Item(std::string_view name) const;
  IHostedControl* Item(std::size_t index) const;
  IHostedControl* Item(std::string_view name, int index) const;
  HWND windowOf(std::string_view name, int index = kNoIndex) const;
  ComPtr<IDispatch> Extender(std::string_view name, int index = kNoIndex) const;
  // The extender of the control whose window this is; null for another window.
  ComPtr<IDispatch> extenderOfWindow(HWND h) const;

  // Control arrays.
  IHostedControl* Load(std::string_view name, int index);
  void Unload(std::string_view name, int index);
  // The indexes loaded, ascending; empty for a name that is no array.
  std::vector<int> indexesOf(std::string_view name) const;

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
  // The handler of one control's event (replacing one given before; an empty one removes it).
  void setHandler(std::string_view control, std::string_view event, ControlEventHandler handler);
  void setObjectEventHandler(ObjectEventHandler handler) { objectEvent_ = std::move(handler); }
  bool dirty() const { return dirty_; }
  void clearDirty() { dirty_ = false; }

 private:
  friend void loadDesignedControls(ControlHost& host, std::span<const DesignedControl> table);
  class Site;
  class ExtenderObject;
  struct Entry {
    std::string name;
    int index = kNoIndex;
    bool designed = false;
    std::string progId;
    ComPtr<IHostedControl> control;
    ComPtr<Site> site;
    ComPtr<ExtenderObject> extender;
    HWND hwnd = 0;
    HWND container = 0;
    EventTable events;
    // A windowless control (no window: a label, an image): its place in the container's client
    // area, whether it is shown (in the container's windowless list) and its Enabled.
    WindowlessControl* windowless = nullptr;
    RECT place{};
    bool shown = false;
    bool enabled = true;
  };
  // npos when missing; index kNoIndex asks for a control that is no array.
  std::size_t find(std::string_view name, int index) const;
  const Entry& entry(std::string_view name, int index = kNoIndex) const;  // 343, 340 or 730
  const Entry& entryOf(const ExtenderObject* extender) const;             // 91 when gone
  const ScaleSpace& scaleOf(const Entry& e) const;
  const ScaleSpace& scaleIn(HWND container) const;
  HWND containerWindow(std::string_view name, int index) const;
  RECT rectOf(const Entry& e) const;
  double place(const Entry& e, int which) const;  // Left, Top, Width, Height
  void move(const Entry& e, double left, double top, double width, double height);
  bool visible(const Entry& e) const;
  void show(const Entry& e, bool on);
  void zOrder(const Entry& e, int position);
  void setContainer(const Entry& e, const Variant& container);
  Variant containerOf(const Entry& e) const;
  void remove(std::size_t i);
  // The focus code reads each windowed control's place in the tab order from its window.
  void publishTabOrder() const;
  int tabIndexOf(const Site* site) const;
  static void publishTabIndex(const Entry& e, int index);
  void setTabIndex(const Site* site, int index);
  void ambientChanged(std::string_view property);
  // name and index are the site's own copies (the site lives through the raise).
  void raise(const std::string& name, int index, const ControlEvent& event,
             std::span<Variant> args);
  // The name index: each entry's position under its name (an array's elements share one).
  void indexEntry(std::size_t i);
  void unindexEntry(std::size_t i);
  template <class T>
  using NameMap = std::unordered_map<std::string, T, AsciiFoldHash, AsciiFoldEqual>;
  using NamePositions =
      std::unordered_multimap<std::string, std::size_t, AsciiFoldHash, AsciiFoldEqual>;

  HWND container_;
  ScaleSpace twips_;
  const ScaleSpace* scale_;
  Unknown* parent_ = nullptr;
  std::vector<Entry> entries_;
  // The entry scaleIn found a container window's control at last: looked at first next time
  // (it counts only while that entry still has the window).
  mutable std::size_t lastContainer_ = 0;
  NamePositions positions_;
  const Entry* adding_ = nullptr;  // the control Add is reading the properties of
  std::vector<const Site*> tabOrder_;
  AmbientProperties ambient_;
  NameMap<NameMap<ControlEventHandler>> handlers_;  // by control, then event
  ObjectEventHandler objectEvent_;
  bool dirty_ = false;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);  // a raise sees the host end
};

}  // namespace plat
