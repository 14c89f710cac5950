#include "stdctrl/observe/src/config_form.h"

#include <memory>

#include "platform/dispatch/dispatch.h"
#include "platform/draw/font_object.h"
#include "platform/errors/errors.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/intrinsic_controls.h"
#include "stdctrl/ctrl_interfaces.h"
#include "stdctrl/observe/src/bar_holder.h"
#include "stdctrl/observe/src/observe_page.h"
#include "stdctrl/observe/src/observe_pictures.h"
#include "stdctrl/observe/src/range_calc.h"

namespace VXRHCRVH__000Ctrl {
namespace {

using plat::ComPtr;
using plat::Variant;
namespace ui = plat::ui;

constexpr std::string_view kConfigTabs = "tabVariable", kCfgMinimum = "txtMinimum",
                           kCfgMaximum = "txtMaximum", kCfgVisible = "chkVisible",
                           kCfgColor = "btColor", kCfgHelp = "txtHelp";
constexpr std::string_view kConfigFieldControls[] = {kCfgVisible,  "lblColor",  "frmRange",
                                                     "lblMinimum", kCfgMinimum, "lblMaximum",
                                                     kCfgMaximum,  kCfgHelp};
constexpr std::int32_t kCfgTooltipBackground = static_cast<std::int32_t>(0x80000018u);

constexpr plat::DesignProperty kCfgGraphical[] = {{"Style", 1}};
constexpr plat::DesignProperty kCfgHelpLook[] = {
    {"MultiLine", true}, {"Locked", true}, {"BackColor", kCfgTooltipBackground}};
constexpr plat::DesignProperty kCfgVisibleText[] = {{"Caption", "Visible"}};
// The labels take the width of their captions: the fonts here are wider than the design's.
constexpr plat::DesignProperty kCfgColorText[] = {{"Caption", "Bar color"}, {"AutoSize", true}};
constexpr plat::DesignProperty kCfgRangeText[] = {{"Caption", "Scale range"}};
constexpr plat::DesignProperty kCfgMinimumText[] = {{"Caption", "Minimum"}, {"AutoSize", true}};
constexpr plat::DesignProperty kCfgMaximumText[] = {{"Caption", "Maximum"}, {"AutoSize", true}};
constexpr plat::DesignProperty kCfgMinimumField[] = {{"Text", "0"}};
constexpr plat::DesignProperty kCfgMaximumField[] = {{"Text", "100"}};
constexpr plat::DesignProperty kCfgHelpText[] = {{"Text", "Text1"}};
constexpr plat::DesignProperty kCfgOkText[] = {{"Caption", "OK"}};
constexpr plat::DesignProperty kCfgCancelText[] = {{"Caption", "Cancel"}};
constexpr plat::DesignProperty kCfgApplyText[] = {{"Caption", "Apply"}};

constexpr plat::DesignedControl kConfigDesign[] = {
    {kConfigTabs, ui::kTabStripProgId, "", 0, 60, 5595, 3075},
    {"Picture1", ui::kPictureBoxProgId, "", 60, 420, 5475, 2655},
    {kCfgVisible, ui::kCheckBoxProgId, "Picture1", 120, 180, 1695, 255, kCfgVisibleText},
    {"lblColor", ui::kLabelProgId, "Picture1", 2760, 180, 1335, 195, kCfgColorText},
    {kCfgColor, ui::kCommandButtonProgId, "Picture1", 4200, 120, 915, 315, kCfgGraphical},
    {"frmRange", ui::kFrameProgId, "Picture1", 120, 600, 5235, 915, kCfgRangeText},
    {"lblMinimum", ui::kLabelProgId, "frmRange", 180, 420, 735, 195, kCfgMinimumText},
    {kCfgMinimum, ui::kTextBoxProgId, "frmRange", 1140, 360, 900, 315, kCfgMinimumField},
    {"btInitMin", ui::kCommandButtonProgId, "frmRange", 2100, 340, 370, 360, kCfgGraphical},
    {"lblMaximum", ui::kLabelProgId, "frmRange", 2760, 420, 915, 195, kCfgMaximumText},
    {kCfgMaximum, ui::kTextBoxProgId, "frmRange", 3720, 360, 900, 315, kCfgMaximumField},
    {"btInitMax", ui::kCommandButtonProgId, "frmRange", 4680, 340, 370, 360, kCfgGraphical},
    {kCfgHelp, ui::kTextBoxProgId, "Picture1", 0, 1680, 5415, 885, kCfgHelpLook},
    {"btOk", ui::kCommandButtonProgId, "", 2040, 3180, 1155, 315, kCfgOkText},
    {"btCancel", ui::kCommandButtonProgId, "", 3240, 3180, 1155, 315, kCfgCancelText},
    {"btApply", ui::kCommandButtonProgId, "", 4440, 3180, 1155, 315, kCfgApplyText},
};

// The controls whose text is one of the library's strings: 4000 + the number.
struct TextNumber {
  std::string_view control;
  std::int32_t number;
};
constexpr TextNumber kConfigTextNumbers[] = {
    {kCfgVisible, 1}, {"lblColor", 2},  {"frmRange", 3}, {"lblMinimum", 4}, {"lblMaximum", 5},
    {"btInitMin", 6}, {"btInitMax", 6}, {"btCancel", 8}, {"btApply", 9},
};

// The client area of the design (a form's window is its client area).
constexpr std::int32_t kConfigClientWidth = 5625, kConfigClientHeight = 3510;

std::string configNumberText(double v) { return Variant(v).toText(); }

}  // namespace

frmConfig& frmConfig::instance() {
  // The one dialog of the thread, alive as long as the thread's windows may use it.
  static thread_local frmConfig* dialog = new frmConfig;
  return *dialog;
}

std::span<const plat::DesignedControl> frmConfig::designedControls() const { return kConfigDesign; }

void frmConfig::Form_Load() {
  Caption("Configure variables");
  BorderStyle(3);
  Move(Left(), Top(), kConfigClientWidth, kConfigClientHeight);
  plat::ControlHost& c = Controls();
  const Variant reset = Variant::dispatch(ComPtr<plat::Unknown>(resetButtonPicture()));
  plat::putProperty(c.Item("btInitMin"), "Picture", reset);
  plat::putProperty(c.Item("btInitMax"), "Picture", reset);
  c.setHandler(kConfigTabs, "Click", [this](std::span<Variant>) { guarded(&frmConfig::tabClick); });
  c.setHandler("btOk", "Click", [this](std::span<Variant>) {
    guarded(&frmConfig::SaveData);
    Hide();
  });
  c.setHandler("btApply", "Click", [this](std::span<Variant>) { guarded(&frmConfig::SaveData); });
  c.setHandler("btCancel", "Click", [this](std::span<Variant>) { Hide(); });
  // Esc answers Cancel, as on every dialog.
  plat::putProperty(c.Extender("btCancel").get(), "Cancel", Variant(true));
  c.setHandler(kCfgColor, "Click", [this](std::span<Variant>) { chooseColor(); });
  c.setHandler("btInitMin", "Click", [this](std::span<Variant>) { resetField(true); });
  c.setHandler("btInitMax", "Click", [this](std::span<Variant>) { resetField(false); });
}

void frmConfig::Parent(ctrlObserve* page) {
  parent_ = page;
  parentFace_ =
      page ? plat::query<_ctrlObserve>(static_cast<plat::IHostedControl*>(page)) : nullptr;
}

// An error of a bar or of the range arithmetic, shown in the library's error box.
void frmConfig::guarded(void (frmConfig::*step)()) {
  try {
    (this->*step)();
  } catch (const plat::ComError& e) {
    plat::MsgBox("Error " + std::to_string(e.number()) + " : " + e.description(),
                 plat::MB_OK | plat::MB_ICONERROR, kLibraryName);
  }
}

std::string frmConfig::text(std::string_view control) {
  return plat::getProperty(Controls().Item(control), "Text").toText();
}
void frmConfig::text(std::string_view control, std::string_view value) {
  plat::putProperty(Controls().Item(control), "Text", Variant(std::string(value)));
}

void frmConfig::LoadCaptions() {
  const std::string language = parent_ ? parent_->LanguageID() : std::string();
  plat::ControlHost& c = Controls();
  for (const TextNumber& t : kConfigTextNumbers) {
    const std::string_view s = pages::libraryString(4000 + t.number);
    if (s.empty()) continue;
    const std::string caption = pages::langText(s, language);
    std::int32_t style = -1;  // a control without a style
    plat::ignoreErrors([&] { style = plat::getProperty(c.Item(t.control), "Style").toI4(); });
    if (style == 1)
      plat::putProperty(c.Extender(t.control).get(), "ToolTipText", Variant(caption));
    else
      plat::putProperty(c.Item(t.control), "Caption", Variant(caption));
  }
  pages::setFontsCharset(c, kConfigFieldControls, pages::charsetOf(language));
}

void frmConfig::Update() {
  if (!parent_) return;
  Load();
  plat::ControlHost& c = Controls();
  const Variant tabs = plat::getProperty(c.Item(kConfigTabs), "Tabs");
  plat::callByName(tabs.objectPtr(), "Clear", {});
  LoadCaptions();
  records_.clear();
  std::int32_t i = 1;
  for (const ComPtr<_ctrlBarHolder>& h : parent_->Bars()) {
    ComPtr<VXRHartTypes::_CVariable> v = h->CurrentVariable();
    if (!v || !v->Validity()) continue;
    plat::callByName(tabs.objectPtr(), "Add",
                     {Variant(i), Variant(h->Index()), Variant(h->Caption())});
    Record r;
    r.variable = v;
    h->GetRange(r.min, r.max);
    r.visible = h->BarVisible();
    r.color = h->BarColor();
    r.help = h->Help();
    r.name = h->Index();
    records_.push_back(std::move(r));
    ++i;
  }
  current_ = 0;
  if (!records_.empty()) showRecord(1);
  current_ = 1;
}

void frmConfig::showRecord(std::int32_t index) {
  if (index < 1 || index > static_cast<std::int32_t>(records_.size())) return;
  const Record& r = records_[static_cast<std::size_t>(index - 1)];
  plat::ControlHost& c = Controls();
  text(kCfgMinimum, configNumberText(r.min));
  text(kCfgMaximum, configNumberText(r.max));
  text(kCfgHelp, r.help);
  plat::putProperty(c.Item(kCfgColor), "BackColor", Variant(r.color));
  plat::putProperty(c.Item(kCfgVisible), "Value", Variant(r.visible ? 1 : 0));
  const bool resettable = static_cast<bool>(r.variable);
  plat::putProperty(c.Extender("btInitMin").get(), "Enabled", Variant(resettable));
  plat::putProperty(c.Extender("btInitMax").get(), "Enabled", Variant(resettable));
}

void frmConfig::storeFields() {
  if (current_ < 1 || current_ > static_cast<std::int32_t>(records_.size())) return;
  Record& r = records_[static_cast<std::size_t>(current_ - 1)];
  plat::ControlHost& c = Controls();
  // A field that is no number keeps the record's number.
  plat::ignoreErrors([&] { r.min = Variant(text(kCfgMinimum)).toR8(); });
  plat::ignoreErrors([&] { r.max = Variant(text(kCfgMaximum)).toR8(); });
  r.visible = plat::getProperty(c.Item(kCfgVisible), "Value").toI4() == 1;
  r.color = plat::getProperty(c.Item(kCfgColor), "BackColor").toI4();
}

void frmConfig::tabClick() {
  const Variant selected = plat::getProperty(Controls().Item(kConfigTabs), "SelectedItem");
  const std::int32_t s = selected.isObject() && selected.objectPtr()
                             ? plat::getProperty(selected.objectPtr(), "Index").toI4()
                             : current_;
  storeFields();
  showRecord(s);
  current_ = s;
}

void frmConfig::resetField(bool minimum) {
  if (current_ < 1 || current_ > static_cast<std::int32_t>(records_.size())) return;
  try {
    double low = 0, high = 0, limitLow = 0, limitHigh = 0;
    modRangeCalc::CalcRange(records_[static_cast<std::size_t>(current_ - 1)].variable.get(), low,
                            high, limitLow, limitHigh);
    text(minimum ? kCfgMinimum : kCfgMaximum, configNumberText(minimum ? low : high));
  } catch (const plat::ComError& e) {
    plat::MsgBox("Error " + std::to_string(e.number()) + " : " + e.description(),
                 plat::MB_OK | plat::MB_ICONERROR, kLibraryName);
  }
}

void frmConfig::chooseColor() {
  plat::Unknown* button = Controls().Item(kCfgColor);
  plat::CommonDialog dialog;
  dialog.CancelError = true;
  dialog.Color = static_cast<std::uint32_t>(plat::getProperty(button, "BackColor").toI4());
  try {
    dialog.ShowColor();
  } catch (const plat::ComError&) {
    return;  // cancelled: the colour stays
  }
  plat::putProperty(button, "BackColor", Variant(static_cast<std::int32_t>(dialog.Color)));
}

void frmConfig::SaveData() {
  if (!parent_) return;
  tabClick();
  for (const Record& r : records_) {
    ctrlBarHolder* bar = parent_->bar(r.name);
    if (!bar) continue;
    auto* holder = static_cast<_ctrlBarHolder*>(bar);
    holder->SetRange(r.min, r.max);
    holder->BarVisible(r.visible);
    holder->BarColor(r.color);
  }
  parent_->UpdateView();
}

void frmConfig::ShowModal() {
  Update();
  if (!parent_ || records_.empty()) {
    Parent(nullptr);
    return;
  }
  // Centred on the page that opens it, each time: the one dialog serves every page.
  plat::RECT page{};
  if (plat::GetWindowRect(parent_->hWnd(), &page)) {
    Move((page.left + page.right) * plat::kTwipsPerPixel / 2 - Width() / 2,
         (page.top + page.bottom) * plat::kTwipsPerPixel / 2 - Height() / 2, Width(), Height());
  }
  Show(1, parent_->hWnd());
  // The page is not kept alive by the hidden dialog.
  Parent(nullptr);
}

}  // namespace VXRHCRVH__000Ctrl
