#include "ddcontrols/src/edit_item.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "ddcontrols/src/control_constants.h"
#include "ddcontrols/src/vxr_helpers.h"
#include "ddcontrols/src/win_sdk.h"
#include "ddcontrols/src/wrap_text.h"
#include "platform/automation/format.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/gdi.h"
#include "platform/ui/focus.h"
#include "platform/ui/intrinsic_controls.h"

namespace VXRControls {
namespace {

using namespace shared;
constexpr std::string_view kLabel = "lblLabel", kUnit = "lblUnit", kText = "txtValue";
constexpr std::string_view kIconNames[] = {"imgIcon1", "imgIcon2"};
constexpr std::int32_t kMaxLength = 65535, kDefaultWidth = 100;

constexpr plat::DesignProperty kLabelLook[] = {{"BackStyle", 0}, {"Caption", "Label"}};
constexpr plat::DesignProperty kUnitLook[] = {{"BackStyle", 0}, {"Caption", "Unit"}};
constexpr plat::DesignedControl kEditDesign[] = {
    {kLabel, plat::ui::kLabelProgId, {}, 0, 0, 1500, 195, kLabelLook},
    {"imgIcon1", plat::ui::kImageProgId, {}, 0, 0, 300, 300},
    {"imgIcon2", plat::ui::kImageProgId, {}, 0, 0, 300, 300},
    {kUnit, plat::ui::kLabelProgId, {}, 0, 0, 1500, 195, kUnitLook},
};

constexpr plat::EventArgument kItemArgument[] = {{"Item", plat::VT_I2, true}};
constexpr plat::EventArgument kChangedArgument[] = {{"bChanged", plat::VT_BOOL, true}};
constexpr plat::ControlEvent kEditEvents[] = {
    plat::describeEvent("Change", 1),
    plat::describeEvent("ItemCheck", 2, kItemArgument),
    plat::describeEvent("BackgroundClick", 3),
    plat::describeEvent("LabelClick", 4),
    plat::describeEvent("UnitClick", 5),
    plat::describeEvent("Icon1Click", 6),
    plat::describeEvent("Icon2Click", 7),
    plat::describeEvent("MenuClick", 8, kIndexArgument),
    plat::describeEvent("Click", 9),
    plat::describeEvent("StartEdit", 10),
    plat::describeEvent("EndEdit", 11, kChangedArgument),
    plat::describeEvent("KeyDown", 12, kKeyArguments),
    plat::describeEvent("KeyPress", 13, kKeyAsciiArgument),
    plat::describeEvent("KeyUp", 14, kKeyArguments),
    plat::describeEvent("StatusChange", 15),
};

// The editor kinds: child name and ProgID of the host (empty: the text box).
struct EditorRow {
  std::string_view child;
  std::string_view progId;
};
constexpr EditorRow kEditorRows[] = {
    {{}, {}},
    {kText, plat::ui::kTextBoxProgId},
    {"chkValue", kCheckHostProgId},
    {"cboValue", kDropListHostProgId},
    {"lstValue", kBitListHostProgId},
};

plat::Variant color(std::uint32_t c) { return plat::Variant(static_cast<std::int32_t>(c)); }
plat::Variant text(std::string_view s) { return plat::Variant(std::string(s)); }
plat::Variant object(plat::Unknown* u) { return plat::Variant(plat::ComPtr<plat::Unknown>(u)); }
// A layout figure rounded to whole pixels; one past the 32-bit range (a spacing or width a saved
// form may hold) stops at its end, one that is no number is 0.
std::int32_t roundEven(double v) {
  constexpr double kLeast = std::numeric_limits<std::int32_t>::min();
  constexpr double kMost = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(v)) return 0;
  return static_cast<std::int32_t>(std::clamp(std::nearbyint(v), kLeast, kMost));
}
std::int32_t pixels(std::int64_t sum) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

VXREdit::VXREdit()
    : context_([this](int index) {
        plat::Variant args[] = {integer(index)};
        raise(kEditEvents[7], args);
      }) {
  icons_[1].column = 4;
}

VXREdit::~VXREdit() {
  subclass_.reset();
  plat::ignoreErrors([&] { RemoveValueEditor(); });
  StopHitTimer();
  if (font_) font_->unadvise(this);
}

plat::EventTable VXREdit::Events() { return kEditEvents; }

std::span<const plat::DesignedControl> VXREdit::designedControls() const { return kEditDesign; }

int VXREdit::slot(int icon) {
  if (icon != 1 && icon != 2) plat::raiseError(plat::rt::InvalidCall, "VXREdit");
  return icon - 1;
}

void VXREdit::raiseNamed(std::string_view event, std::span<plat::Variant> args) {
  raise(*plat::findEvent(kEditEvents, event), args);
}

VXREdit::EditorKind VXREdit::GetEditorKind(std::int32_t type) {
  switch (type) {
    case vxrTypeBoolean: return kCheckEditor;
    case vxrTypeList: return kDropList;
    case vxrTypeBitfield: return kBitList;
    default: return type >= 0 && type <= 9 ? kTextEditor : kNoEditor;
  }
}

// ---- Properties ------------------------------------------------------------------------------

void VXREdit::ValueType(vxrValueType type) {
  CreateValueEditor(type);
  changed("ValueType");
  ArrangeParts();
}

void VXREdit::BackColor(std::uint32_t c) {
  if (c == UserControl::BackColor()) return;
  UserControl::BackColor(c);
  ApplyBackColor();
  changed("BackColor");
}

void VXREdit::ForeColor(std::uint32_t c) {
  if (c == UserControl::ForeColor()) return;
  UserControl::ForeColor(c);
  ApplyForeColor();
  changed("ForeColor");
}

void VXREdit::Enabled(bool on) {
  if (on == UserControl::Enabled()) return;
  UserControl::Enabled(on);
  ApplyEnabled();
  changed("Enabled");
}

void VXREdit::useFont(plat::IFontObject* font) {
  if (font_) font_->unadvise(this);
  font_ = font;
  if (font_) {
    font_->advise(this);
    UserControl::Font(font_->spec());
  }
}

void VXREdit::Font(plat::IFontObject* font) {
  useFont(font);
  ApplyFont();
  changed("Font");
  ArrangeParts();
}

void VXREdit::FontChanged(std::string_view) {
  if (font_) UserControl::Font(font_->spec());
  ArrangeParts();
}

void VXREdit::HorizontalSpacing(std::int32_t pixels) {
  assign(spacing_, pixels, "HorizontalSpacing", true);
}

void VXREdit::Alignment(std::int32_t alignment) {
  assign(alignment_, alignment, "Alignment", true);
}

plat::Variant VXREdit::Value() {
  vxrErrorCode code = vxrErrorNone;
  return ReadEditorValue(false, code);
}

void VXREdit::Value(const plat::Variant& value) {
  WriteEditorValue(value);
  changed("Value");
  changed("ValueText");
}

std::string VXREdit::ValueText() {
  vxrErrorCode code = vxrErrorNone;
  return ReadEditorValue(true, code).toText();
}

void VXREdit::ValueText(std::string_view s) {
  WriteEditorValue(text(s));
  changed("Value");
  changed("ValueText");
}

vxrErrorCode VXREdit::ValueError() {
  vxrErrorCode code = vxrErrorNone;
  const plat::Variant v = ReadEditorValue(false, code);
  if (code != vxrErrorNone) return code;
  return v.isNull() ? vxrErrorUnknown : vxrErrorNone;
}

bool VXREdit::Redraw() {
  requireRunTime(false);
  return redraw_;
}

void VXREdit::Redraw(bool on) {
  requireRunTime(true);
  const bool layout = on && !redraw_;
  redraw_ = on;
  if (layout) ArrangeParts();
}

template <class T>
void VXREdit::assign(T& field, const T& value, std::string_view property, bool layout) {
  if (value == field) return;
  field = value;
  changed(property);
  if (layout) ArrangeParts();
}

// A designed part's property, on the part itself or on its extender.
plat::Variant VXREdit::partValue(std::string_view part, std::string_view property, bool extender) {
  plat::ControlHost& c = Controls();
  if (extender) return plat::getProperty(c.Extender(part).get(), property);
  return plat::getProperty(c.Item(part), property);
}

void VXREdit::setPart(std::string_view part, std::string_view property, bool extender,
                      const plat::Variant& value, std::string_view persisted) {
  if (plat::compare(partValue(part, property, extender), value) == plat::VarCmp::Eq) return;
  plat::ControlHost& c = Controls();
  if (extender)
    plat::putProperty(c.Extender(part).get(), property, value);
  else
    plat::putProperty(c.Item(part), property, value);
  changed(persisted);
}

// The widths compare as doubles with the part's own.
void VXREdit::setPartWidth(std::string_view part, std::int32_t pixels, std::string_view persisted) {
  plat::ControlHost& c = Controls();
  if (c.Width(part) == static_cast<double>(pixels)) return;
  c.Move(part, c.Left(part), c.Top(part), pixels, c.Height(part));
  changed(persisted);
  ArrangeParts();
}

std::int32_t VXREdit::LabelWidth() { return roundEven(Controls().Width(kLabel)); }
void VXREdit::LabelWidth(std::int32_t pixels) { setPartWidth(kLabel, pixels, "LabelWidth"); }

void VXREdit::LabelVisible(bool on) { assign(labelVisible_, on, "LabelVisible", true); }

std::int32_t VXREdit::LabelAlignment() { return partValue(kLabel, "Alignment", false).toI4(); }
void VXREdit::LabelAlignment(std::int32_t alignment) {
  setPart(kLabel, "Alignment", false, plat::Variant(alignment), "LabelAlignment");
}

std::string VXREdit::LabelToolTip() { return partValue(kLabel, "ToolTipText", true).toText(); }
void VXREdit::LabelToolTip(std::string_view s) {
  setPart(kLabel, "ToolTipText", true, text(s), "LabelToolTip");
}

std::string VXREdit::LabelText() { return partValue(kLabel, "Caption", false).toText(); }
void VXREdit::LabelText(std::string_view s) {
  setPart(kLabel, "Caption", false, text(s), "LabelText");
}

void VXREdit::IconColumn(int icon, std::int32_t column) {
  Icon& i = icons_[slot(icon)];
  if (column == i.column) return;
  i.column = column;
  changed(icon == 1 ? "Icon1Column" : "Icon2Column");
  ArrangeParts();
}

std::string VXREdit::IconToolTip(int icon) {
  return partValue(kIconNames[slot(icon)], "ToolTipText", true).toText();
}
void VXREdit::IconToolTip(int icon, std::string_view s) {
  setPart(kIconNames[slot(icon)], "ToolTipText", true, text(s),
          icon == 1 ? "Icon1ToolTip" : "Icon2ToolTip");
}

plat::ComPtr<plat::IPicture> VXREdit::IconPicture(int icon) { return icons_[slot(icon)].picture; }
void VXREdit::IconPicture(int icon, plat::IPicture* picture) {
  const int i = slot(icon);
  const std::string_view name = kIconNames[i];
  const double w = Controls().Width(name), h = Controls().Height(name);
  icons_[i].picture = picture;
  plat::putProperty(Controls().Item(name), "Picture", object(picture));
  changed(icon == 1 ? "Icon1Picture" : "Icon2Picture");
  if (picture && (Controls().Width(name) != w || Controls().Height(name) != h)) ArrangeParts();
}

void VXREdit::IconVisible(int icon, bool on) {
  Icon& i = icons_[slot(icon)];
  if (on == i.visible) return;
  i.visible = on;
  changed(icon == 1 ? "Icon1Visible" : "Icon2Visible");
  ArrangeParts();
}

void VXREdit::IconHidden(int icon, bool on) {
  const int i = slot(icon);
  if (on == icons_[i].hidden) return;
  icons_[i].hidden = on;
  showIcon(i);
  changed(icon == 1 ? "Icon1Hidden" : "Icon2Hidden");
}

void VXREdit::showIcon(int i) {
  Controls().Visible(kIconNames[i], iconPlaced(i) && !icons_[i].hidden);
}

void VXREdit::IconButtonMode(int icon, vxrButtonMode mode) {
  Icon& i = icons_[slot(icon)];
  if (mode == i.mode) return;
  i.mode = mode;
  changed(icon == 1 ? "Icon1ButtonMode" : "Icon2ButtonMode");
  ArrangeParts();
}

std::int32_t VXREdit::ValueWidth() {
  requireEditor();
  return roundEven(Controls().Width(editorChild()));
}
void VXREdit::ValueWidth(std::int32_t pixels) {
  requireEditor();
  plat::ControlHost& c = Controls();
  const std::string_view child = editorChild();
  if (c.Width(child) == static_cast<double>(pixels)) return;
  c.Move(child, c.Left(child), c.Top(child), pixels, c.Height(child));
  changed("ValueWidth");
  ArrangeParts();
}

void VXREdit::ValueVisible(bool on) { assign(valueVisible_, on, "ValueVisible", true); }

std::string VXREdit::ValueToolTip() {
  requireEditor();
  return plat::getProperty(Controls().Extender(editorChild()).get(), "ToolTipText").toText();
}
void VXREdit::ValueToolTip(std::string_view s) {
  if (s == ValueToolTip()) return;
  ApplyValueToolTip(s);
  changed("ValueToolTip");
}

void VXREdit::ValueAlignment(std::int32_t alignment) {
  if (alignment == valueAlignment_) return;
  valueAlignment_ = alignment;
  ApplyValueAlignment();
  changed("ValueAlignment");
}

void VXREdit::Locked(bool on) {
  if (on == locked_) return;
  locked_ = on;
  ApplyLocked();
  changed("Locked");
}

std::uint32_t VXREdit::ValueForeColor() {
  return static_cast<std::uint32_t>(plat::getProperty(requireEditor(), "ForeColor").toI4());
}
void VXREdit::ValueForeColor(std::uint32_t c) {
  if (c == ValueForeColor()) return;
  plat::putProperty(requireEditor(), "ForeColor", color(c));
  changed("ValueForeColor");
}

void VXREdit::ValueUpperCase(bool on) {
  if (on == upperCase_) return;
  upperCase_ = on;
  ApplyUpperCase();
  changed("ValueUpperCase");
}

void VXREdit::ValueMaxLength(std::int32_t length) {
  if (length == maxLength_) return;
  ApplyMaxLength(length);
  changed("ValueMaxLength");
}

void VXREdit::ValueRule(std::string_view rule) {
  assign(rule_, std::string(rule), "ValueRule", false);
}

void VXREdit::ValueCharSet(std::string_view charSet) {
  assign(charSet_, std::string(charSet), "ValueCharSet", false);
}

std::int32_t VXREdit::UnitWidth() { return roundEven(Controls().Width(kUnit)); }
void VXREdit::UnitWidth(std::int32_t pixels) { setPartWidth(kUnit, pixels, "UnitWidth"); }

void VXREdit::UnitVisible(bool on) { assign(unitVisible_, on, "UnitVisible", true); }

std::string VXREdit::UnitText() { return partValue(kUnit, "Caption", false).toText(); }
void VXREdit::UnitText(std::string_view s) {
  setPart(kUnit, "Caption", false, text(s), "UnitText");
}

std::string VXREdit::UnitToolTip() { return partValue(kUnit, "ToolTipText", true).toText(); }
void VXREdit::UnitToolTip(std::string_view s) {
  setPart(kUnit, "ToolTipText", true, text(s), "UnitToolTip");
}

std::int32_t VXREdit::UnitAlignment() { return partValue(kUnit, "Alignment", false).toI4(); }
void VXREdit::UnitAlignment(std::int32_t alignment) {
  setPart(kUnit, "Alignment", false, plat::Variant(alignment), "UnitAlignment");
}

void VXREdit::ValueFormat(std::string_view format) {
  assign(format_, std::string(format), "ValueFormat", false);
}

void VXREdit::Password(bool on) {
  if (on == password_) return;
  password_ = on;
  ApplyPassword();
  changed("Password");
}

// ---- Value lists -----------------------------------------------------------------------------

std::int16_t VXREdit::ValueCount() {
  requireRunTime(false);
  if (!listEditor()) return 0;
  return plat::getProperty(GetValueEditor(), "ListCount").toI2();
}

void VXREdit::ValueCount(std::int16_t count) {
  requireRunTime(true);
  if (!listEditor()) return;
  plat::IHostedControl* list = GetValueEditor();
  if (count <= 0) {
    plat::callByName(list, "Clear");
    return;
  }
  while (plat::getProperty(list, "ListCount").toI4() < count) {
    plat::callByName(list, "AddItem", {text("")});
    const plat::Variant added = plat::getProperty(list, "NewIndex");
    plat::putProperty(list, "ItemData", plat::Variant(std::int32_t{0}), {added});
  }
  for (std::int32_t n = plat::getProperty(list, "ListCount").toI4(); n > count; --n)
    plat::callByName(list, "RemoveItem", {plat::Variant(n - 1)});
}

plat::Variant VXREdit::ValueNames(std::int16_t i) {
  requireRunTime(false);
  if (!listEditor() || i < 0 || i >= ValueCount()) return {};
  return plat::getProperty(GetValueEditor(), "List", {plat::Variant(std::int32_t{i})});
}

void VXREdit::ValueNames(std::int16_t i, const plat::Variant& name) {
  requireRunTime(true);
  if (!listEditor()) return;
  plat::IHostedControl* list = GetValueEditor();
  if (i >= 0 && i < ValueCount()) {
    plat::putProperty(list, "List", text(name.toText()), {plat::Variant(std::int32_t{i})});
    return;
  }
  plat::callByName(list, "AddItem", {text(name.toText())});
  plat::putProperty(list, "ItemData", plat::Variant(std::int32_t{0}),
                    {plat::getProperty(list, "NewIndex")});
}

plat::Variant VXREdit::ValueItems(std::int16_t i) {
  requireRunTime(false);
  if (!listEditor() || i < 0 || i >= ValueCount()) return {};
  const plat::Variant index(std::int32_t{i});
  if (editorKind_ == kDropList)
    return plat::Variant(plat::getProperty(GetValueEditor(), "ItemData", {index}).toI4());
  return plat::Variant(plat::getProperty(GetValueEditor(), "Selected", {index}).toBool());
}

void VXREdit::ValueItems(std::int16_t i, const plat::Variant& value) {
  requireRunTime(true);
  if (!listEditor() || i < 0 || i >= ValueCount()) return;
  const plat::Variant index(std::int32_t{i});
  if (editorKind_ == kDropList)
    plat::putProperty(GetValueEditor(), "ItemData", plat::Variant(value.toI4()), {index});
  else
    plat::putProperty(GetValueEditor(), "Selected", plat::Variant(value.toBool()), {index});
}

// ---- Editors ---------------------------------------------------------------------------------

std::string_view VXREdit::editorChild() const { return kEditorRows[editorKind_].child; }

plat::IHostedControl* VXREdit::GetValueEditor() {
  if (editorKind_ == kTextEditor) return Controls().Item(kText);
  if (editorHost_) return editorHost_->Inner();
  return nullptr;
}

plat::IHostedControl* VXREdit::requireEditor() {
  plat::IHostedControl* editor = GetValueEditor();
  if (!editor) VXRErrors::RaiseError(plat::rt::ObjectRequired, self());
  return editor;
}

plat::HWND VXREdit::editorWindow() {
  if (editorKind_ == kTextEditor) return Controls().windowOf(kText);
  if (editorHost_) return editorHost_->InnerHost().windowOf(editorHost_->InnerName());
  return 0;
}

plat::ControlHost& VXREdit::editorEvents() {
  return editorHost_ ? editorHost_->InnerHost() : Controls();
}

std::string VXREdit::editorTextOf() { return plat::getProperty(GetValueEditor(), "Text").toText(); }

std::string VXREdit::checkedBits() {
  plat::IHostedControl* list = GetValueEditor();
  const std::int32_t n = plat::getProperty(list, "ListCount").toI4();
  std::string bits;
  for (std::int32_t i = n - 1; i >= 0; --i)
    bits += plat::getProperty(list, "Selected", {plat::Variant(i)}).toBool() ? '1' : '0';
  return bits;
}

// The value of the editor's default property.
plat::Variant VXREdit::editorContent() {
  plat::IHostedControl* editor = GetValueEditor();
  switch (editorKind_) {
    case kCheckEditor: return plat::getProperty(editor, "Value");
    case kBitList: {
      const plat::Variant current = plat::getProperty(editor, "ListIndex");
      return current.toI4() < 0 ? text("") : plat::getProperty(editor, "List", {current});
    }
    default: return plat::getProperty(editor, "Text");
  }
}

void VXREdit::CreateValueEditor(vxrValueType type) {
  const EditorKind kind = GetEditorKind(type);
  if (editorKind_ != kNoEditor && kind == editorKind_) {
    valueType_ = type;
    return;
  }
  std::optional<plat::Variant> content, fore, tip;
  std::optional<double> width;
  if (editorKind_ != kNoEditor) {
    plat::IHostedControl* editor = GetValueEditor();
    plat::ignoreErrors(
        [&] { fore = plat::getProperty(editor, "ForeColor"); }, [&] { content = editorContent(); },
        [&] { tip = plat::getProperty(Controls().Extender(editorChild()).get(), "ToolTipText"); },
        [&] { width = Controls().Width(editorChild()); });
  }
  RemoveValueEditor();
  valueType_ = type;
  if (kind == kNoEditor) return;

  const EditorRow& row = kEditorRows[kind];
  const plat::RECT place{0, 0, kDefaultWidth, 21};
  plat::AddOptions options;
  options.place = &place;
  plat::IHostedControl* added = Controls().Add(row.progId, row.child, options);
  editorKind_ = kind;
  if (kind != kTextEditor) editorHost_ = plat::query<IVXREditorHost>(added);
  hookEditor();
  if (!subclass_) {
    subclass_ = std::make_unique<clsVXREDitSubClass>();
    subclass_->hWnd(editorWindow());
  }

  plat::IHostedControl* editor = GetValueEditor();
  const bool textual = kind == kTextEditor || kind == kDropList;
  plat::ignoreErrors(
      [&] { plat::putProperty(editor, "Alignment", plat::Variant(valueAlignment_)); },
      [&] {
        if (textual || kind == kBitList)
          plat::putProperty(editor, "BackColor", color(locked_ ? kButtonFace : kWindowColor));
      },
      [&] {
        if (textual) plat::putProperty(editor, "Locked", plat::Variant(locked_));
      },
      [&] {
        if (textual) WinSDK::SetUpperCaseStyle(editor, upperCase_);
      },
      [&] {
        if (kind == kTextEditor) plat::putProperty(editor, "MaxLength", plat::Variant(maxLength_));
      },
      [&] {
        if (kind == kTextEditor)
          plat::putProperty(editor, "PasswordChar", text(password_ ? "*" : ""));
      },
      [&] {
        if (kind == kCheckEditor)
          plat::putProperty(editor, "BackColor", color(UserControl::BackColor()));
      },
      [&] {
        plat::putProperty(
            editorEvents().Extender(editorHost_ ? editorHost_->InnerName() : kText).get(),
            "Enabled", plat::Variant(UserControl::Enabled()));
      },
      [&] {
        if (font_) plat::putProperty(editor, "Font", object(font_.get()));
      },
      [&] { Controls().Visible(row.child, valueVisible_); },
      [&] {
        if (content) plat::putProperty(editor, kind == kCheckEditor ? "Value" : "Text", *content);
      },
      [&] {
        if (fore) plat::putProperty(editor, "ForeColor", *fore);
      },
      [&] {
        if (tip) ApplyValueToolTip(tip->toText());
      },
      [&] {
        if (width) {
          plat::ControlHost& c = Controls();
          c.Move(row.child, c.Left(row.child), c.Top(row.child), *width, c.Height(row.child));
        }
      },
      [&] {
        if (kind == kCheckEditor && locked_)
          plat::putProperty(editorHost_->InnerHost().Extender("chkValue").get(), "Enabled",
                            plat::Variant(false));
      });
}

void VXREdit::RemoveValueEditor() {
  if (editorKind_ == kNoEditor) return;
  if (subclass_) subclass_.reset();
  const std::string_view child = editorChild();
  editorKind_ = kNoEditor;
  editorHost_ = nullptr;
  Controls().Remove(child);
}

// The item handles the editor's events itself (those of the control inside a host too).
void VXREdit::hookEditor() {
  plat::ControlHost& events = editorEvents();
  const std::string name(editorHost_ ? editorHost_->InnerName() : kText);
  using Args = std::span<plat::Variant>;
  const auto on = [&](std::string_view event, plat::ControlEventHandler handler) {
    events.setHandler(name, event, std::move(handler));
  };
  on("KeyDown", [this](Args a) { ForwardKeyDown(a[0].toI2(), a[1].toI2()); });
  on("KeyPress", [this](Args a) { ForwardKeyPress(a[0].toI2()); });
  on("KeyUp", [this](Args a) { ForwardKeyUp(a[0].toI2(), a[1].toI2()); });
  on("GotFocus", [this](Args) {
    if (editorHost_) editorHost_->InnerGotFocus();
    RaiseStartEdit();
    if (editorKind_ == kDropList) {
      if (droppedBeforeFocus_) {
        bool anyFocus = false;
        WinSDK::ShowComboDropDown(editorWindow(), true, anyFocus);
      }
      droppedBeforeFocus_ = false;
    }
  });
  on("LostFocus", [this](Args) { RaiseEndEdit(); });
  switch (editorKind_) {
    case kTextEditor: on("Change", [this](Args) { textChanged(); }); break;
    case kDropList:
      on("Change", [this](Args) { raiseNamed("Change"); });
      on("Click", [this](Args) { raiseNamed("Click"); });
      on("DropDown", [this](Args) { droppedBeforeFocus_ = !hasFocus_; });
      return;  // the combo box reports no buttons
    case kCheckEditor:
      on("Click", [this](Args) { raiseNamed("Click"); });
      on("MouseMove", [this](Args) { checkPointerMoved_ = true; });
      on("MouseDown", [this](Args a) {
        partDown(a[0].toI2());
        checkPointerMoved_ = false;
      });
      on("MouseUp", [this](Args a) { checkUp(a[0].toI2(), a[2].toR4(), a[3].toR4()); });
      return;
    case kBitList: on("ItemCheck", [this](Args a) { itemChecked(a); }); break;
    default: return;
  }
  const bool menuAllowed = editorKind_ == kBitList;
  on("MouseDown", [this](Args a) { partDown(a[0].toI2()); });
  on("MouseUp", [this, name, menuAllowed](Args a) {
    plat::ControlHost& host = editorEvents();
    const double x = a[2].toR8(), y = a[3].toR8();
    const bool inside = x >= 0 && x < host.Width(name) && y >= 0 && y < host.Height(name);
    partUp(a[0].toI2(), inside, "Click", menuAllowed);
  });
}

void VXREdit::ApplyBackColor() {
  if (editorKind_ == kCheckEditor)
    plat::putProperty(GetValueEditor(), "BackColor", color(UserControl::BackColor()));
}

void VXREdit::ApplyForeColor() {
  for (std::string_view label : {kLabel, kUnit})
    plat::putProperty(Controls().Item(label), "ForeColor", color(UserControl::ForeColor()));
}

void VXREdit::ApplyEnabled() {
  const bool on = UserControl::Enabled();
  plat::putProperty(Controls().Extender(kLabel).get(), "Enabled", plat::Variant(on));
  const std::string name(editorHost_ ? editorHost_->InnerName() : kText);
  if (!GetValueEditor()) VXRErrors::RaiseError(plat::rt::ObjectRequired, self());
  plat::putProperty(editorEvents().Extender(name).get(), "Enabled",
                    plat::Variant(on && !(editorKind_ == kCheckEditor && locked_)));
  plat::putProperty(Controls().Extender(kUnit).get(), "Enabled", plat::Variant(on));
}

void VXREdit::ApplyFont() {
  if (!font_) return;
  plat::putProperty(Controls().Item(kLabel), "Font", object(font_.get()));
  plat::putProperty(requireEditor(), "Font", object(font_.get()));
  plat::putProperty(Controls().Item(kUnit), "Font", object(font_.get()));
}

void VXREdit::ApplyLocked() {
  plat::IHostedControl* editor = GetValueEditor();
  if (!editor) return;
  const plat::Variant back = color(locked_ ? kButtonFace : kWindowColor);
  switch (editorKind_) {
    case kTextEditor:
    case kDropList:
      plat::putProperty(editor, "Locked", plat::Variant(locked_));
      plat::putProperty(editor, "BackColor", back);
      break;
    case kCheckEditor:
      plat::putProperty(editorHost_->InnerHost().Extender("chkValue").get(), "Enabled",
                        plat::Variant(UserControl::Enabled() && !locked_));
      break;
    case kBitList: plat::putProperty(editor, "BackColor", back); break;
    default: break;
  }
}

void VXREdit::ApplyUpperCase() {
  if (editorKind_ == kTextEditor || editorKind_ == kDropList)
    WinSDK::SetUpperCaseStyle(GetValueEditor(), upperCase_);
}

void VXREdit::ApplyMaxLength(std::int32_t length) {
  maxLength_ = length < 0 || length > kMaxLength ? kMaxLength : length;
  if (editorKind_ == kTextEditor)
    plat::putProperty(GetValueEditor(), "MaxLength", plat::Variant(maxLength_));
}

void VXREdit::ApplyValueAlignment() {
  if (plat::IHostedControl* editor = GetValueEditor())
    plat::ignoreErrors(
        [&] { plat::putProperty(editor, "Alignment", plat::Variant(valueAlignment_)); });
}

void VXREdit::ApplyValueToolTip(std::string_view s) {
  requireEditor();
  plat::putProperty(Controls().Extender(editorChild()).get(), "ToolTipText", text(s));
  if (editorKind_ == kCheckEditor) editorHost_->ToolTipText(s);
}

void VXREdit::ApplyPassword() {
  if (editorKind_ == kTextEditor)
    plat::putProperty(GetValueEditor(), "PasswordChar", text(password_ ? "*" : ""));
}

// ---- Values ----------------------------------------------------------------------------------

void VXREdit::WriteEditorValue(const plat::Variant& value) {
  lastValue_ = value;
  plat::IHostedControl* editor = GetValueEditor();
  // The reference first, so that the editor's Change compares with the new one; a value the
  // editor refuses keeps the old.
  const auto put = [&](std::string_view property, const plat::Variant& reference) {
    const plat::Variant before = reference_;
    reference_ = reference;
    try {
      plat::putProperty(editor, property, reference);
    } catch (...) {
      reference_ = before;
      throw;
    }
  };
  switch (editorKind_) {
    case kNoEditor: return;
    case kCheckEditor: {
      const plat::Variant state = integer(value.toBool() ? 1 : 0);
      put("Value", state);
      return;
    }
    case kDropList: {
      const std::int32_t index =
          value.isNumeric() ? value.toI4() : VXRHelpers::FindListEntry(editor, value.toText());
      put("ListIndex", plat::Variant(index));
      return;
    }
    case kBitList: {
      const std::string wanted = value.toText();
      std::string bits = checkedBits();
      reference_ = text(bits);
      const std::int32_t n = plat::getProperty(editor, "ListCount").toI4();
      for (std::int32_t i = 0; i < n; ++i) {
        const bool b = VXRHelpers::GetBit(wanted, i);
        if (b == VXRHelpers::GetBit(bits, i)) continue;
        VXRHelpers::SetBit(bits, i, b);
        reference_ = text(bits);
        plat::putProperty(editor, "Selected", plat::Variant(b), {plat::Variant(i)});
      }
      plat::putProperty(editor, "ListIndex", plat::Variant(std::int32_t{-1}));
      return;
    }
    case kTextEditor: {
      const std::string s =
          valueType_ == vxrTypeString ? value.toText() : VXRHelpers::editorText(value, format_);
      put("Text", text(s));
      return;
    }
  }
}

plat::Variant VXREdit::ReadEditorValue(bool asText, vxrErrorCode& code) {
  code = vxrErrorNone;
  plat::Variant result = asText ? text("") : plat::Variant::null();
  try {
    plat::IHostedControl* editor = GetValueEditor();
    switch (editorKind_) {
      case kNoEditor: return result;
      case kCheckEditor: {
        const bool on = plat::getProperty(editor, "Value").toI4() != 0;
        return asText ? text(plat::Variant(on).toText()) : plat::Variant(on);
      }
      case kBitList: return text(checkedBits());
      case kDropList:
        return asText ? plat::getProperty(editor, "Text")
                      : plat::Variant(plat::getProperty(editor, "ListIndex").toI4());
      case kTextEditor: {
        const std::string s = editorTextOf();
        if (asText) return text(s);
        const VXRHelpers::TextChecks checks{maxLength_, charSet_, rule_};
        return VXRHelpers::readTyped(valueType_, s, checks, lastValue_, code);
      }
    }
  } catch (...) {
    if (code == vxrErrorNone) code = vxrErrorUnknown;
  }
  return result;
}

bool VXREdit::ValueChanged() {
  bool differs = true;
  plat::ignoreErrors([&] {
    plat::IHostedControl* editor = GetValueEditor();
    switch (editorKind_) {
      case kTextEditor: differs = editorTextOf() != reference_.toText(); break;
      case kCheckEditor:
        differs = plat::getProperty(editor, "Value").toI2() != reference_.toI2();
        break;
      case kDropList:
        differs = plat::getProperty(editor, "ListIndex").toI4() != reference_.toI4();
        break;
      case kBitList: {
        const std::string reference = reference_.toText(), bits = checkedBits();
        differs = false;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(bits.size()) && !differs; ++i)
          differs = VXRHelpers::GetBit(bits, i) != VXRHelpers::GetBit(reference, i);
        break;
      }
      default: break;
    }
  });
  return differs;
}

void VXREdit::ValueChanged(bool on) {
  if (on) return;
  plat::ignoreErrors([&] {
    plat::IHostedControl* editor = GetValueEditor();
    plat::Variant accepted;
    switch (editorKind_) {
      case kTextEditor: accepted = text(editorTextOf()); break;
      case kCheckEditor: accepted = integer(plat::getProperty(editor, "Value").toI2()); break;
      case kDropList:
        accepted = plat::Variant(plat::getProperty(editor, "ListIndex").toI4());
        break;
      case kBitList: {
        std::string reference = reference_.toText();
        const std::string bits = checkedBits();
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(bits.size()); ++i)
          if (VXRHelpers::GetBit(bits, i) != VXRHelpers::GetBit(reference, i))
            VXRHelpers::SetBit(reference, i, VXRHelpers::GetBit(bits, i));
        accepted = text(reference);
        break;
      }
      default: return;
    }
    if (accepted.identical(reference_)) return;
    reference_ = accepted;
    raiseNamed("StatusChange");
  });
}

// ---- Interaction -----------------------------------------------------------------------------

bool VXREdit::IsInputEnabled() {
  bool enabled = false;
  plat::ignoreErrors([&] {
    enabled =
        UserControl::Enabled() && WinSDK::IsEnabledWindow(plat::GetParent(UserControl::hWnd()));
  });
  return enabled;
}

bool VXREdit::IsMouseOverIcon(int icon) {
  if (icon == 0 || !IsInputEnabled()) return false;
  const std::string_view name = kIconNames[icon - 1];
  const plat::ControlHost& c = Controls();
  const double l = c.Left(name), t = c.Top(name), w = c.Width(name), h = c.Height(name);
  return WinSDK::IsCursorInRect(UserControl::hWnd(), static_cast<std::int32_t>(std::floor(l)),
                                static_cast<std::int32_t>(std::floor(t)),
                                static_cast<std::int32_t>(std::ceil(l + w - 1)),
                                static_cast<std::int32_t>(std::ceil(t + h - 1)));
}

void VXREdit::TrackIconHover(int icon) {
  if (IsMouseOverIcon(icon)) {
    if (hitTimer_.running()) return;
    hoverIcon_ = icon;
    StartHitTimer();
    InvalidateIcon(icon);
  } else if (hitTimer_.running()) {
    StopHitTimer();
    InvalidateIcon(hoverIcon_);
    hoverIcon_ = 0;
  }
}

void VXREdit::StartHitTimer() {
  hitTimer_.Start(Controls(), [this] { hitTimerTick(); });
}

void VXREdit::StopHitTimer() { hitTimer_.Stop(Controls()); }

void VXREdit::hitTimerTick() {
  if (IsMouseOverIcon(hoverIcon_)) return;
  StopHitTimer();
  InvalidateIcon(hoverIcon_);
  hoverIcon_ = 0;
}

void VXREdit::NoteRightButtonDown(int buttons) {
  if (buttons & plat::vbRightButton) rightButtonDown_ = true;
}

void VXREdit::HandleRightButtonUp(int buttons, bool menuAllowed) {
  if (!(buttons & plat::vbRightButton) || !rightButtonDown_) return;
  rightButtonDown_ = false;
  if (menuAllowed && WinSDK::IsCursorInClient(UserControl::hWnd())) ShowContextMenu(false);
}

void VXREdit::ShowContextMenu(bool byKeyboard) {
  context_.Show(UserControl::hWnd(), byKeyboard, ScaleWidth(), ScaleHeight());
}

plat::MenuEntry* VXREdit::AddMenuItem(std::string_view menuCaption) {
  return context_.Add(menuCaption);
}
plat::MenuEntry* VXREdit::GetMenuItem(std::int32_t index) { return context_.Get(index); }
void VXREdit::RemoveMenuItem(std::int32_t index) { context_.Remove(index); }
void VXREdit::RemoveMenu() { context_.RemoveAll(); }

void VXREdit::SetSelection(std::int32_t startSel, std::int32_t selLength) {
  if (editorKind_ != kTextEditor) return;
  plat::IHostedControl* box = GetValueEditor();
  const std::int32_t start = std::max(startSel, 0);
  const std::int32_t length = selLength < 0 ? characterCount(editorTextOf()) - start : selLength;
  plat::putProperty(box, "SelStart", plat::Variant(start));
  plat::putProperty(box, "SelLength", plat::Variant(std::max(length, 0)));
}

bool VXREdit::IsEditorEnabled() {
  bool enabled = false;
  plat::ignoreErrors([&] {
    const std::string name(editorHost_ ? editorHost_->InnerName() : kText);
    enabled = GetValueEditor() &&
              plat::getProperty(editorEvents().Extender(name).get(), "Enabled").toBool();
  });
  return enabled;
}

void VXREdit::RaiseStartEdit() {
  if (!locked_ && IsEditorEnabled()) raiseNamed("StartEdit");
}

void VXREdit::RaiseEndEdit() {
  if (locked_ || !IsEditorEnabled()) return;
  plat::Variant args[] = {plat::Variant(ValueChanged())};
  raiseNamed("EndEdit", args);
}

void VXREdit::ForwardKeyDown(int keyCode, int shift) {
  if (keyCode == kVkF10 && shift == kShiftBit) {
    ShowContextMenu(true);
    return;
  }
  plat::Variant args[] = {integer(keyCode), integer(shift)};
  raiseNamed("KeyDown", args);
  // The editor takes every key so that the item's events see it; Tab and Shift+Tab then move
  // on along the page's tab order, which the page's layout gives its items.
  if (keyCode == kVkTab && (shift & ~kShiftBit) == 0) tabAway((shift & kShiftBit) != 0);
}

void VXREdit::tabAway(bool back) {
  const plat::HWND from = editorWindow();
  // A handler of the key that moved the focus itself, or closed the item, has the last word.
  if (!from || !plat::IsWindow(from) || plat::GetFocus() != from) return;
  if (const plat::HWND next = plat::ui::nextTabStop(from, back); next && next != from)
    plat::SetFocus(next);
}

void VXREdit::ForwardKeyPress(int keyAscii) {
  plat::Variant args[] = {integer(keyAscii)};
  raiseNamed("KeyPress", args);
}

void VXREdit::ForwardKeyUp(int keyCode, int shift) {
  plat::Variant args[] = {integer(keyCode), integer(shift)};
  raiseNamed("KeyUp", args);
}

void VXREdit::textChanged() {
  if (changeDepth_ > 0) return;
  ++changeDepth_;
  try {
    if (valueType_ == vxrTypeDouble) plat::ignoreErrors([&] { fixDecimalSeparator(); });
    raiseNamed("Change");
  } catch (...) {
    --changeDepth_;
    throw;
  }
  --changeDepth_;
}

// The first separator of the other convention becomes the locale's, typed over so that the
// caret stays behind it.
void VXREdit::fixDecimalSeparator() {
  const std::string local = plat::Format(plat::Variant(0.0), "#.#");
  const std::string_view foreign = local == "." ? "," : ".";
  const std::string s = editorTextOf();
  const std::size_t at = s.find(foreign);
  if (at == std::string::npos) return;
  plat::IHostedControl* box = GetValueEditor();
  plat::putProperty(box, "SelStart", plat::Variant(characterCount(s.substr(0, at))));
  plat::putProperty(box, "SelLength", plat::Variant(std::int32_t{1}));
  plat::putProperty(box, "SelText", text(local));
}

void VXREdit::itemChecked(std::span<plat::Variant> args) {
  if (itemDepth_ > 0) return;
  ++itemDepth_;
  plat::ignoreErrors([&] {
    if (locked_) {
      const std::int32_t item = args[0].toI4();
      plat::putProperty(GetValueEditor(), "Selected",
                        plat::Variant(VXRHelpers::GetBit(reference_.toText(), item)),
                        {plat::Variant(item)});
    } else {
      raiseNamed("ItemCheck", args);
    }
  });
  --itemDepth_;
}

void VXREdit::partDown(int button) {
  if (button & plat::vbLeftButton) leftButtonDown_ = true;
  NoteRightButtonDown(button);
}

void VXREdit::partUp(int button, bool inside, std::string_view clickEvent, bool menuAllowed) {
  if ((button & plat::vbLeftButton) && leftButtonDown_) {
    leftButtonDown_ = false;
    if (inside) raiseNamed(clickEvent);
  }
  HandleRightButtonUp(button, menuAllowed);
}

void VXREdit::iconDown(int icon, int button) {
  if (button & plat::vbLeftButton) {
    leftButtonDown_ = true;
    if (icons_[icon - 1].mode != vxrbuttonNone) InvalidateIcon(icon);
  }
  NoteRightButtonDown(button);
}

void VXREdit::iconUp(int icon, int button, float x, float y) {
  if ((button & plat::vbLeftButton) && leftButtonDown_) {
    leftButtonDown_ = false;
    if (icons_[icon - 1].mode != vxrbuttonNone) {
      const std::string_view name = kIconNames[icon - 1];
      if (x >= 0 && x < Controls().Width(name) && y >= 0 && y < Controls().Height(name))
        raiseNamed(icon == 1 ? "Icon1Click" : "Icon2Click");
      InvalidateIcon(icon);
    }
  }
  HandleRightButtonUp(button, true);
}

// A release over the label after the pointer moved toggles the check box (its press went to the
// check box from the label).
void VXREdit::checkUp(int button, float x, float y) {
  if ((button & plat::vbLeftButton) && leftButtonDown_) {
    leftButtonDown_ = false;
    plat::ControlHost& inner = editorHost_->InnerHost();
    const plat::ControlHost& c = Controls();
    const double ix = x + inner.Left("chkValue") + c.Left("chkValue");
    const double iy = y + inner.Top("chkValue") + c.Top("chkValue");
    const double l = c.Left(kLabel), t = c.Top(kLabel);
    if (ix >= l && ix < l + c.Width(kLabel) && iy >= t && iy < t + c.Height(kLabel) &&
        checkPointerMoved_) {
      plat::IHostedControl* box = GetValueEditor();
      plat::putProperty(box, "Value", integer(1 - plat::getProperty(box, "Value").toI2()));
    }
  }
  HandleRightButtonUp(button, true);
}

void VXREdit::focusChanged(bool entering) {
  hasFocus_ = entering;
  if (editorKind_ == kCheckEditor) repaint();
}

void VXREdit::UserControl_MouseDown(int button, int, float, float) { partDown(button); }

void VXREdit::UserControl_MouseUp(int button, int, float x, float y) {
  partUp(button, x >= 0 && x < ScaleWidth() && y >= 0 && y < ScaleHeight(), "BackgroundClick",
         true);
}

// ---- Persistence -----------------------------------------------------------------------------

void VXREdit::UserControl_InitProperties() {
  ScaleMode(plat::vbPixels);
  hookParts();
  CreateValueEditor(vxrTypeString);
  const plat::AmbientProperties ambient = Ambient();
  plat::ignoreErrors([&] { UserControl::BackColor(ambient.BackColor); }, [&] { ApplyBackColor(); },
                     [&] { UserControl::ForeColor(ambient.ForeColor); }, [&] { ApplyForeColor(); },
                     [&] { UserControl::Enabled(true); }, [&] { ApplyEnabled(); },
                     [&] { useFont(plat::makeFont(ambient.Font).get()); }, [&] { ApplyFont(); },
                     [&] { ApplyLocked(); }, [&] { ApplyUpperCase(); },
                     [&] { ApplyMaxLength(kMaxLength); }, [&] { ApplyValueAlignment(); },
                     [&] { ApplyPassword(); }, [&] { reference_ = editorContent(); });
  for (int i = 0; i < 2; ++i) showIcon(i);
}

void VXREdit::UserControl_ReadProperties(plat::ControlPropertyBag& bag) {
  ScaleMode(plat::vbPixels);
  hookParts();
  const plat::AmbientProperties ambient = Ambient();
  plat::ControlHost& c = Controls();
  CreateValueEditor(static_cast<vxrValueType>(bag.readLong("ValueType", vxrTypeString)));
  UserControl::BackColor(bag.readColor("BackColor", kButtonFace));
  ApplyBackColor();
  UserControl::ForeColor(bag.readColor("ForeColor", kButtonText));
  ApplyForeColor();
  UserControl::Enabled(bag.readBoolean("Enabled", true));
  ApplyEnabled();
  useFont(bag.readFont("Font", ambient.Font).get());
  ApplyFont();
  spacing_ = bag.readLong("HorizontalSpacing", 4);
  alignment_ = bag.readLong("Alignment", 0);
  const auto resize = [&](std::string_view name, double width) {
    c.Move(name, c.Left(name), c.Top(name), width, c.Height(name));
  };
  resize(kLabel, bag.readSingle("LabelWidth", kDefaultWidth));
  plat::putProperty(c.Item(kLabel), "Alignment", plat::Variant(bag.readLong("LabelAlignment", 0)));
  plat::putProperty(c.Extender(kLabel).get(), "ToolTipText",
                    text(bag.readString("LabelToolTip", "")));
  plat::putProperty(c.Item(kLabel), "Caption", text(bag.readString("LabelText", "Label:")));
  labelVisible_ = bag.readBoolean("LabelVisible", true);
  for (int i = 0; i < 2; ++i) {
    const std::string n = "Icon" + std::to_string(i + 1);
    Icon& icon = icons_[i];
    icon.column = bag.readLong(n + "Column", i == 0 ? 1 : 4);
    plat::putProperty(c.Extender(kIconNames[i]).get(), "ToolTipText",
                      text(bag.readString(n + "ToolTip", "")));
    icon.picture = bag.readPicture(n + "Picture");
    plat::putProperty(c.Item(kIconNames[i]), "Picture", object(icon.picture.get()));
    icon.visible = bag.readBoolean(n + "Visible", true);
    icon.hidden = bag.readBoolean(n + "Hidden", false);
    icon.mode = static_cast<vxrButtonMode>(bag.readLong(n + "ButtonMode", vxrbuttonNone));
    showIcon(i);
  }
  plat::ignoreErrors([&] { resize(editorChild(), bag.readLong("ValueWidth", kDefaultWidth)); },
                     [&] { WriteEditorValue(text(bag.readString("ValueText", ""))); },
                     [&] { ApplyValueToolTip(bag.readString("ValueToolTip", "")); },
                     [&] {
                       valueAlignment_ = bag.readLong("ValueAlignment", 0);
                       ApplyValueAlignment();
                     },
                     [&] {
                       locked_ = bag.readBoolean("Locked", false);
                       ApplyLocked();
                     },
                     [&] {
                       valueVisible_ = bag.readBoolean("ValueVisible", true);
                       c.Visible(editorChild(), valueVisible_);
                     },
                     [&] {
                       const plat::COLORREF fore = bag.readColor("ValueForeColor", kWindowText);
                       plat::putProperty(requireEditor(), "ForeColor", color(fore));
                     },
                     [&] {
                       upperCase_ = bag.readBoolean("ValueUpperCase", false);
                       ApplyUpperCase();
                     },
                     [&] { ApplyMaxLength(bag.readLong("ValueMaxLength", kMaxLength)); },
                     [&] {
                       password_ = bag.readBoolean("Password", false);
                       ApplyPassword();
                     });
  rule_ = bag.readString("ValueRule", "");
  charSet_ = bag.readString("ValueCharSet", "");
  format_ = bag.readString("ValueFormat", "");
  resize(kUnit, bag.readSingle("UnitWidth", kDefaultWidth));
  plat::putProperty(c.Item(kUnit), "Caption", text(bag.readString("UnitText", "Unit")));
  plat::putProperty(c.Extender(kUnit).get(), "ToolTipText",
                    text(bag.readString("UnitToolTip", "")));
  plat::putProperty(c.Item(kUnit), "Alignment", plat::Variant(bag.readLong("UnitAlignment", 0)));
  unitVisible_ = bag.readBoolean("UnitVisible", true);
}

void VXREdit::UserControl_WriteProperties(plat::ControlPropertyBag& bag) {
  const auto write = [&](std::string_view name, const plat::Variant& v, const plat::Variant& d) {
    bag.WriteProperty(name, v, d);
  };
  const auto single = [](double v) { return plat::Variant(static_cast<float>(v)); };
  const plat::Variant empty = text(""), zero(std::int32_t{0}), yes(true), no(false);
  write("ValueType", plat::Variant(static_cast<std::int32_t>(valueType_)), zero);
  write("BackColor", color(UserControl::BackColor()), color(kButtonFace));
  write("ForeColor", color(UserControl::ForeColor()), color(kButtonText));
  write("Enabled", plat::Variant(UserControl::Enabled()), yes);
  bag.writeFont("Font", font_.get(), Ambient().Font);
  write("HorizontalSpacing", plat::Variant(spacing_), plat::Variant(std::int32_t{4}));
  write("Alignment", plat::Variant(alignment_), zero);
  write("LabelWidth", single(Controls().Width(kLabel)), single(kDefaultWidth));
  write("LabelAlignment", plat::Variant(LabelAlignment()), zero);
  write("LabelToolTip", text(LabelToolTip()), empty);
  write("LabelText", text(LabelText()), text("Label:"));
  write("LabelVisible", plat::Variant(labelVisible_), yes);
  for (int i = 0; i < 2; ++i) {
    const std::string n = "Icon" + std::to_string(i + 1);
    write(n + "Column", plat::Variant(icons_[i].column), plat::Variant(std::int32_t{i ? 4 : 1}));
    write(n + "ToolTip", text(IconToolTip(i + 1)), empty);
    bag.writePicture(n + "Picture", icons_[i].picture.get());
    write(n + "Visible", plat::Variant(icons_[i].visible), yes);
    write(n + "Hidden", plat::Variant(icons_[i].hidden), no);
    write(n + "ButtonMode", plat::Variant(static_cast<std::int32_t>(icons_[i].mode)), zero);
  }
  plat::ignoreErrors(
      [&] { write("ValueWidth", plat::Variant(ValueWidth()), plat::Variant(kDefaultWidth)); },
      [&] { write("ValueText", text(ValueText()), empty); },
      [&] { write("ValueToolTip", text(ValueToolTip()), empty); },
      [&] { write("ValueAlignment", plat::Variant(valueAlignment_), zero); },
      [&] { write("Locked", plat::Variant(locked_), no); },
      [&] { write("ValueVisible", plat::Variant(valueVisible_), yes); },
      [&] { write("ValueForeColor", color(ValueForeColor()), color(kWindowText)); },
      [&] { write("ValueUpperCase", plat::Variant(upperCase_), no); },
      [&] { write("ValueMaxLength", plat::Variant(maxLength_), plat::Variant(kMaxLength)); },
      [&] { write("ValueRule", text(rule_), empty); },
      [&] { write("ValueCharSet", text(charSet_), empty); });
  write("UnitWidth", single(Controls().Width(kUnit)), single(kDefaultWidth));
  write("UnitText", text(UnitText()), text("Unit"));
  write("UnitToolTip", text(UnitToolTip()), empty);
  write("UnitAlignment", plat::Variant(UnitAlignment()), zero);
  write("UnitVisible", plat::Variant(unitVisible_), yes);
  write("ValueFormat", text(format_), empty);
  write("Password", plat::Variant(password_), no);
}

void VXREdit::UserControl_Show() {
  if (redraw_) return;
  redraw_ = true;
  ArrangeParts();
}

// The designed parts' mouse events.
void VXREdit::hookParts() {
  using Args = std::span<plat::Variant>;
  plat::ControlHost& c = Controls();
  const auto insidePart = [this](std::string_view name, Args a) {
    const double x = a[2].toR8(), y = a[3].toR8();
    return x >= 0 && x < Controls().Width(name) && y >= 0 && y < Controls().Height(name);
  };
  c.setHandler(kLabel, "MouseDown", [this](Args a) {
    const int button = a[0].toI2();
    partDown(button);
    if ((button & plat::vbLeftButton) && editorKind_ == kCheckEditor && !locked_) {
      // The check box takes the press, and with it the mouse until the release, as a press of
      // its own would give it.
      const plat::HWND box = editorWindow();
      WinSDK::SendMouseButton(box, true, static_cast<std::int16_t>(button), a[1].toI2(), 0, 0);
      plat::SetCapture(box);
    }
  });
  c.setHandler(kLabel, "MouseUp", [this, insidePart](Args a) {
    partUp(a[0].toI2(), insidePart(kLabel, a), "LabelClick", true);
  });
  c.setHandler(kUnit, "MouseDown", [this](Args a) { partDown(a[0].toI2()); });
  c.setHandler(kUnit, "MouseUp", [this, insidePart](Args a) {
    partUp(a[0].toI2(), insidePart(kUnit, a), "UnitClick", true);
  });
  for (int icon = 1; icon <= 2; ++icon) {
    const std::string_view name = kIconNames[icon - 1];
    c.setHandler(name, "MouseDown", [this, icon](Args a) { iconDown(icon, a[0].toI2()); });
    c.setHandler(name, "MouseMove", [this, icon](Args) {
      if (icons_[icon - 1].mode != vxrbuttonNone) TrackIconHover(icon);
    });
    c.setHandler(name, "MouseUp",
                 [this, icon](Args a) { iconUp(icon, a[0].toI2(), a[2].toR4(), a[3].toR4()); });
  }
}

// ---- Layout and painting ---------------------------------------------------------------------

double VXREdit::textHeight() {
  return plat::currentTextMetric().extent(UserControl::Font(), "|").cy;
}

double VXREdit::textWidth(std::string_view s) {
  return plat::currentTextMetric().extent(UserControl::Font(), s).cx;
}

void VXREdit::repaint() {
  if (UserControl::hWnd()) WinSDK::InvalidateWindow(UserControl::hWnd());
}

std::int32_t VXREdit::iconWidth(int i) {
  return static_cast<std::int32_t>(std::ceil(Controls().Width(kIconNames[i]))) +
         (icons_[i].mode != vxrbuttonNone ? 2 : 0);
}

std::int32_t VXREdit::GetMinHeight() {
  const std::int32_t hr = roundEven(textHeight());
  std::int32_t height = hr + 8;
  if (editorKind_ == kBitList) height = std::max(height, ValueCount() * (hr + 2) + 5);
  return height;
}

std::int32_t VXREdit::GetMinLabelWidth() {
  return static_cast<std::int32_t>(std::ceil(textWidth(LabelText())));
}

std::int32_t VXREdit::GetMinUnitWidth() {
  return static_cast<std::int32_t>(std::ceil(textWidth(UnitText())));
}

std::int32_t VXREdit::GetMinValueWidth() {
  const double h = textHeight();
  switch (editorKind_) {
    case kTextEditor: return roundEven(textWidth(editorTextOf()) + h);
    case kDropList:
    case kBitList: {
      double widest = 0;
      for (std::int16_t i = 0, n = ValueCount(); i < n; ++i)
        widest = std::max(widest, textWidth(ValueNames(i).toText()));
      return static_cast<std::int32_t>(std::ceil(2 * h + widest));
    }
    default: return roundEven(2 * h);
  }
}

std::int32_t VXREdit::GetMinBruttoWidth() {
  std::int64_t width = 0;
  for (int i = 0; i < 2; ++i)
    if (iconPlaced(i)) width += std::int64_t{iconWidth(i)} + spacing_;
  for (bool part : {labelVisible_, valueVisible_, unitVisible_})
    if (part) width += spacing_;
  return pixels(width - spacing_);
}

std::int32_t VXREdit::GetMinWidth() {
  std::int64_t width = 0;
  for (int i = 0; i < 2; ++i)
    if (iconPlaced(i)) width += std::int64_t{iconWidth(i)} + spacing_;
  if (labelVisible_) width += std::int64_t{GetMinLabelWidth()} + spacing_;
  if (valueVisible_) width += std::int64_t{GetMinValueWidth()} + spacing_;
  return pixels(unitVisible_ ? width + GetMinUnitWidth() : width - spacing_);
}

void VXREdit::PlaceIcons(double& x, std::int32_t column, double rowHeight, bool measureOnly) {
  plat::ControlHost& c = Controls();
  for (int i = 0; i < 2; ++i) {
    if (icons_[i].column != column || !icons_[i].visible) continue;
    const std::string_view name = kIconNames[i];
    const int b = icons_[i].mode != vxrbuttonNone ? 1 : 0;
    const double w = c.Width(name), h = c.Height(name);
    if (!measureOnly) c.Move(name, x + b, (rowHeight - h) / 2, w, h);
    x = roundEven(w + x + spacing_ + 2 * b);
  }
}

void VXREdit::ArrangeParts() {
  if (!redraw_) return;
  plat::ControlHost& c = Controls();
  const std::int32_t hr = roundEven(textHeight());
  const double r = hr + 7;
  const double clientHeight = roundEven(ScaleHeight());
  c.Visible(kLabel, labelVisible_);
  for (int i = 0; i < 2; ++i) showIcon(i);
  if (editorKind_ != kNoEditor) c.Visible(editorChild(), valueVisible_);
  c.Visible(kUnit, unitVisible_);

  const auto pass = [&](double& x, bool measureOnly) {
    const auto text = [&](std::string_view name) {
      if (!measureOnly) c.Move(name, x, (r - hr) / 2, c.Width(name), hr);
      x = roundEven(x + c.Width(name) + spacing_);
    };
    PlaceIcons(x, 1, r, measureOnly);
    if (labelVisible_) text(kLabel);
    PlaceIcons(x, 2, r, measureOnly);
    if (valueVisible_ && editorKind_ != kNoEditor) {
      const std::string_view child = editorChild();
      if (!measureOnly) {
        double height = r;
        if (editorKind_ == kDropList)
          height = editorHost_->InnerHost().Height("cboValue");
        else if (editorKind_ == kBitList)
          height = std::min<double>(GetMinHeight(), clientHeight);
        c.Move(child, x, 0, c.Width(child), height);
      }
      x = x + c.Width(child) + spacing_;
    }
    PlaceIcons(x, 3, r, measureOnly);
    if (unitVisible_) text(kUnit);
    PlaceIcons(x, 4, r, measureOnly);
  };
  double x = 0;
  if (alignment_ != 0) {
    pass(x, true);
    const double w = x - spacing_;
    x = alignment_ == 1 ? roundEven(ScaleWidth() - w) : roundEven((ScaleWidth() - w) / 2);
  }
  pass(x, false);
  repaint();
}

void VXREdit::GetLabelFocusRect(std::int32_t& left, std::int32_t& top, std::int32_t& right,
                                std::int32_t& bottom) {
  const plat::ControlHost& c = Controls();
  const double ll = c.Left(kLabel), lt = c.Top(kLabel), lw = c.Width(kLabel), lh = c.Height(kLabel);
  const double w = std::min(textWidth(LabelText()), lw);
  double l = 0, r = 0;
  switch (LabelAlignment()) {
    case 1:
      l = ll + lw - w - 1;
      r = ll + lw;
      break;
    case 2:
      l = ll + (lw - w) / 2 - 1;
      r = ll + lw - (lw - w) / 2;
      break;
    default:
      l = ll - 1;
      r = ll + w;
      break;
  }
  double t = lt - 1, b = lt + lh;
  const double width = ScaleWidth(), height = ScaleHeight();
  l = std::max(l, 0.0);
  t = std::max(t, 0.0);
  if (r >= width) r = width - 1;
  if (b >= height) b = height - 1;
  left = static_cast<std::int32_t>(std::floor(l));
  top = static_cast<std::int32_t>(std::floor(t));
  right = static_cast<std::int32_t>(std::ceil(r));
  bottom = static_cast<std::int32_t>(std::ceil(b));
}

void VXREdit::Draw3DFrame(plat::Canvas& canvas, std::int32_t left, std::int32_t top,
                          std::int32_t right, std::int32_t bottom, bool sunken) {
  WinSDK::DrawEdgeFrame(canvas, {left, top, right, bottom}, sunken);
}

void VXREdit::DrawIconFrame(plat::Canvas& canvas, int icon, bool sunken) {
  const plat::ControlHost& c = Controls();
  const std::string_view name = kIconNames[icon - 1];
  const double l = c.Left(name), t = c.Top(name), w = c.Width(name), h = c.Height(name);
  const double width = ScaleWidth(), height = ScaleHeight();
  const double left = std::max(l - 1, 0.0), top = std::max(t - 1, 0.0);
  const double right = std::min(l + w, width - 1), bottom = std::min(t + h, height - 1);
  Draw3DFrame(canvas, roundEven(left), roundEven(top), roundEven(right), roundEven(bottom), sunken);
}

void VXREdit::InvalidateIcon(int icon) {
  if (icon == 0 || !UserControl::hWnd()) return;
  const plat::ControlHost& c = Controls();
  const std::string_view name = kIconNames[icon - 1];
  const double l = c.Left(name), t = c.Top(name), w = c.Width(name), h = c.Height(name);
  WinSDK::InvalidateRectangle(UserControl::hWnd(), static_cast<std::int32_t>(std::floor(l - 1)),
                              static_cast<std::int32_t>(std::floor(t - 1)),
                              static_cast<std::int32_t>(std::ceil(l + w)),
                              static_cast<std::int32_t>(std::ceil(t + h)));
}

void VXREdit::UserControl_Paint(plat::Canvas& canvas) {
  if (editorKind_ == kCheckEditor && hasFocus_) {
    std::int32_t l = 0, t = 0, r = 0, b = 0;
    GetLabelFocusRect(l, t, r, b);
    canvas.frameRect(plat::RECT{l, t, r + 1, b + 1}, plat::resolveColor(UserControl::BackColor()));
    const plat::HDC dc = plat::createDC(canvas, plat::DcKind::Window);
    WinSDK::DrawFocusRectangle(dc, l, t, r, b);
    plat::DeleteDC(dc);
  }
  for (int icon = 1; icon <= 2; ++icon) {
    const Icon& i = icons_[icon - 1];
    if (i.mode == vxrButtonEmbossed && hoverIcon_ != icon && iconPlaced(icon - 1))
      DrawIconFrame(canvas, icon, false);
  }
  if (hoverIcon_ != 0) DrawIconFrame(canvas, hoverIcon_, leftButtonDown_);
}

}  // namespace VXRControls
