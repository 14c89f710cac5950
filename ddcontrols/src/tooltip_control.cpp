#include "ddcontrols/src/tooltip_control.h"

#include <algorithm>

#include "ddcontrols/src/wrap_text.h"
#include "platform/automation/codepage.h"
#include "platform/richtext/rich_text.h"
#include "platform/sys/files.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/intrinsic_controls.h"

namespace VXRControls {
namespace {

constexpr std::string_view kPane = "rtfInfo";
constexpr std::int32_t kAtTheEnd = 10000000;
constexpr int kVkEscape = 27;
constexpr std::int32_t kTooltipBackground = static_cast<std::int32_t>(0x80000018u);

constexpr plat::DesignProperty kPaneLook[] = {
    {"Visible", false},
    {"FontName", "Arial"},
    {"FontSize", 8.25},
    {"BorderStyle", 1},
    {"Appearance", 0},
    {"Locked", true},
    {"BackColor", kTooltipBackground},
};
constexpr plat::DesignedControl kToolTipDesign[] = {
    {kPane, plat::ui::kRichTextBoxProgId, {}, 0, 0, 3600, 2400, kPaneLook},
};

// The pane's attribute of each formatting property, in the interface's order.
constexpr std::string_view kSelectionAttributes[] = {
    "SelFontName",      "SelFontSize",    "SelBold",   "SelItalic",    "SelUnderline",
    "SelStrikeThru",    "SelCharOffset",  "SelColor",  "SelAlignment", "SelIndent",
    "SelHangingIndent", "SelRightIndent", "SelBullet",
};

constexpr plat::ControlEvent kToolTipEvents[] = {plat::describeEvent("TTClose", 1)};

// The late-bound members, identified by their place in the interface.
constexpr plat::DispId kFirstMember = 0x60030000;
using Self = VXRToolTip;
constexpr std::uint16_t kGet = plat::DISPATCH_PROPERTYGET, kPut = plat::DISPATCH_PROPERTYPUT,
                        kPutRef = plat::DISPATCH_PROPERTYPUTREF, kCall = plat::DISPATCH_METHOD;

Self& self(void* p) { return *static_cast<Self*>(p); }

template <plat::Variant (Self::*Get)(), void (Self::*Put)(const plat::Variant&)>
plat::Variant variantProperty(void* p, std::uint16_t kind, plat::DispatchArgs& a) {
  if (kind == kGet) return (self(p).*Get)();
  (self(p).*Put)(a.putValue());
  return {};
}

const plat::DispatchTable& dispatchTable() {
  static const plat::DispatchTable table{
      {"RelatedControl", kFirstMember + 0, kGet | kPut | kPutRef, 0, 0,
       &variantProperty<&Self::RelatedControl, &Self::RelatedControl>},
      {"Text", kFirstMember + 1, kGet | kPut, 0, 0,
       [](void* p, std::uint16_t k, plat::DispatchArgs& a) {
         if (k == kGet) return plat::Variant(self(p).Text());
         self(p).Text(a.putValue().toText());
         return plat::Variant();
       }},
      {"TextRTF", kFirstMember + 2, kGet | kPut, 0, 0,
       [](void* p, std::uint16_t k, plat::DispatchArgs& a) {
         if (k == kGet) return plat::Variant(self(p).TextRTF());
         self(p).TextRTF(a.putValue().toText());
         return plat::Variant();
       }},
      {"FontName", kFirstMember + 3, kGet | kPut, 0, 0,
       &variantProperty<&Self::FontName, &Self::FontName>},
      {"FontSize", kFirstMember + 4, kGet | kPut, 0, 0,
       &variantProperty<&Self::FontSize, &Self::FontSize>},
      {"FontBold", kFirstMember + 5, kGet | kPut, 0, 0,
       &variantProperty<&Self::FontBold, &Self::FontBold>},
      {"FontItalic", kFirstMember + 6, kGet | kPut, 0, 0,
       &variantProperty<&Self::FontItalic, &Self::FontItalic>},
      {"FontUnderline", kFirstMember + 7, kGet | kPut, 0, 0,
       &variantProperty<&Self::FontUnderline, &Self::FontUnderline>},
      {"FontStrikethru", kFirstMember + 8, kGet | kPut, 0, 0,
       &variantProperty<&Self::FontStrikethru, &Self::FontStrikethru>},
      {"FontCharOffset", kFirstMember + 9, kGet | kPut, 0, 0,
       &variantProperty<&Self::FontCharOffset, &Self::FontCharOffset>},
      {"FontColor", kFirstMember + 10, kGet | kPut, 0, 0,
       &variantProperty<&Self::FontColor, &Self::FontColor>},
      {"ParagraphAlignment", kFirstMember + 11, kGet | kPut, 0, 0,
       &variantProperty<&Self::ParagraphAlignment, &Self::ParagraphAlignment>},
      {"ParagraphIndent", kFirstMember + 12, kGet | kPut, 0, 0,
       &variantProperty<&Self::ParagraphIndent, &Self::ParagraphIndent>},
      {"ParagraphHangingIndent", kFirstMember + 13, kGet | kPut, 0, 0,
       &variantProperty<&Self::ParagraphHangingIndent, &Self::ParagraphHangingIndent>},
      {"ParagraphRightIndent", kFirstMember + 14, kGet | kPut, 0, 0,
       &variantProperty<&Self::ParagraphRightIndent, &Self::ParagraphRightIndent>},
      {"ParagraphBullet", kFirstMember + 15, kGet | kPut, 0, 0,
       &variantProperty<&Self::ParagraphBullet, &Self::ParagraphBullet>},
      {"RichTextControl", kFirstMember + 16, kGet, 0, 0,
       [](void* p, std::uint16_t, plat::DispatchArgs&) {
         return plat::Variant::dispatch(
             plat::ComPtr<plat::Unknown>(self(p).RichTextControl().get()));
       }},
      {"GetFileAsString", kFirstMember + 17, kCall | kGet, 1, 1,
       [](void* p, std::uint16_t, plat::DispatchArgs& a) {
         return plat::Variant(self(p).GetFileAsString(a.value(0).toText()));
       }},
      {"RTFReplace", kFirstMember + 18, kCall, 3, 3,
       [](void* p, std::uint16_t, plat::DispatchArgs& a) {
         std::string text = a.value(0).toText();
         self(p).RTFReplace(text, a.value(1).toText(), a.value(2).toText());
         a.setRef(0, plat::Variant(text));
         return plat::Variant();
       }},
      {"AddText", kFirstMember + 19, kCall, 1, 2,
       [](void* p, std::uint16_t, plat::DispatchArgs& a) {
         self(p).AddText(a.value(0).toText(), a.has(1) ? a.value(1) : plat::Variant::missing());
         return plat::Variant();
       }},
      {"Redraw", kFirstMember + 20, kGet | kPut, 0, 0,
       [](void* p, std::uint16_t k, plat::DispatchArgs& a) {
         if (k == kGet) return plat::Variant(self(p).Redraw());
         self(p).Redraw(a.putValue().toBool());
         return plat::Variant();
       }},
      {"hWnd", kFirstMember + 21, kGet, 0, 0,
       [](void* p, std::uint16_t, plat::DispatchArgs&) {
         return plat::Variant(static_cast<std::int32_t>(self(p).hWnd()));
       }},
  };
  return table;
}

void replaceAll(std::string& s, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
    s.replace(at, what.size(), with);
}

std::string escapeRtf(std::string_view text) {
  std::string s(text);
  replaceAll(s, "\\", "\\\\");
  replaceAll(s, "{", "\\{");
  replaceAll(s, "}", "\\}");
  return s;
}

}  // namespace

VXRToolTip::VXRToolTip() { KeyPreview(true); }
VXRToolTip::~VXRToolTip() = default;

plat::HRESULT VXRToolTip::GetIDsOfNames(std::string_view name, plat::DispId* id) {
  return dispatchTable().idOfName(name, id);
}

plat::HRESULT VXRToolTip::Invoke(plat::DispId id, std::uint16_t flags,
                                 std::vector<plat::Variant>& args, plat::Variant* result) {
  return dispatchTable().invoke(this, id, flags, args, result);
}

plat::EventTable VXRToolTip::Events() { return kToolTipEvents; }

std::span<const plat::DesignedControl> VXRToolTip::designedControls() const {
  return kToolTipDesign;
}

plat::Unknown* VXRToolTip::pane() { return Controls().Item(kPane); }

std::string VXRToolTip::Text() { return plat::getProperty(pane(), "Text").toText(); }
void VXRToolTip::Text(std::string_view text) {
  plat::putProperty(pane(), "Text", plat::Variant(std::string(text)));
  fitScrollBar();
}
std::string VXRToolTip::TextRTF() { return plat::getProperty(pane(), "TextRTF").toText(); }
void VXRToolTip::TextRTF(std::string_view rtf) {
  plat::putProperty(pane(), "TextRTF", plat::Variant(std::string(rtf)));
  fitScrollBar();
}

plat::Variant VXRToolTip::selection(int attribute) {
  return plat::getProperty(pane(), kSelectionAttributes[attribute]);
}
void VXRToolTip::selection(int attribute, const plat::Variant& v) {
  plat::putProperty(pane(), kSelectionAttributes[attribute], v);
  fitScrollBar();
}

// The vertical bar shows while the laid-out text is taller than the pane.
void VXRToolTip::fitScrollBar() {
  const plat::HWND h = Controls().windowOf(kPane);
  const plat::RichText* model = plat::ui::richEditModel(h);
  if (!model) return;
  plat::RECT client;
  plat::GetClientRect(h, &client);
  const bool shown = (plat::GetWindowLongPtr(h, plat::GWL_STYLE) & plat::WS_VSCROLL) != 0;
  std::int32_t height = 0;
  for (const plat::RichLine& line :
       model->layout(client.width() + (shown ? plat::ui::kScrollBarThickness : 0)))
    height = std::max(height, line.top + line.height);
  const bool needed = height > client.height();
  if (needed != shown)
    plat::putProperty(pane(), "ScrollBars", plat::Variant(std::int32_t{needed ? 2 : 0}));
}

plat::ComPtr<plat::IDispatch> VXRToolTip::RichTextControl() {
  return plat::query<plat::IDispatch>(pane());
}

std::string VXRToolTip::GetFileAsString(std::string_view fileName) {
  std::string bytes;
  if (plat::ignoreErrors([&] { bytes = plat::readFile(fileName); }) != 0) return {};
  return plat::ansiToUtf8(bytes);
}

void VXRToolTip::RTFReplace(std::string& richText, std::string_view variable,
                            std::string_view value) {
  replaceAll(richText, escapeRtf(variable), escapeRtf(value));
}

// Where the insertion point already is, it stays, and so does the formatting set there for the
// text to come (the pane's own move would drop it).
void VXRToolTip::AddText(std::string_view text, const plat::Variant& insertPos) {
  const std::int32_t at = insertPos.isMissing() ? kAtTheEnd : insertPos.toI4();
  const std::int32_t start = plat::getProperty(pane(), "SelStart").toI4();
  const bool empty = plat::getProperty(pane(), "SelLength").toI4() == 0;
  const std::int32_t length = characterCount(Text());
  const std::int32_t target = std::clamp(at, 0, length);
  if (!empty || target != start) plat::putProperty(pane(), "SelStart", plat::Variant(at));
  plat::putProperty(pane(), "SelText", plat::Variant(std::string(text)));
  fitScrollBar();
}

bool VXRToolTip::Redraw() {
  requireRunTime(false);
  return redraw_;
}

void VXRToolTip::Redraw(bool on) {
  requireRunTime(true);
  if (on && !redraw_) {
    showPane();
    return;
  }
  redraw_ = on;
  Controls().Visible(kPane, on);
}

// The pane shows, and its content is read and written back once, so that what was added while
// it was hidden is laid out anew.
void VXRToolTip::showPane() {
  redraw_ = true;
  Controls().Visible(kPane, true);
  TextRTF(TextRTF());
}

void VXRToolTip::UserControl_Show() {
  if (!redraw_) showPane();
}

void VXRToolTip::UserControl_Resize() { Controls().Move(kPane, 0, 0, ScaleWidth(), ScaleHeight()); }

void VXRToolTip::UserControl_KeyDown(int& keyCode, int shift) {
  if (keyCode != kVkEscape || (shift & 7) != 0) return;
  keyCode = 0;
  RaiseEvent(kToolTipEvents[0], {});
}

}  // namespace VXRControls
