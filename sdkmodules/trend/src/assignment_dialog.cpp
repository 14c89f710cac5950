#include "sdkmodules/trend/src/assignment_dialog.h"

#include "platform/automation/text.h"
#include "platform/dispatch/dispatch.h"
#include "platform/draw/font_object.h"
#include "platform/errors/errors.h"
#include "platform/ui/intrinsic_controls.h"
#include "sdkmodules/trend/src/trend_strings.h"
#include "sdkmodules/trend/src/trend_tools.h"
#include "sdkmodules/trend/src/trend_variable.h"

namespace CRVHARTSDKTrend2 {
namespace {

using plat::Variant;

constexpr std::int32_t kRows = 6;
constexpr std::int32_t kCyrillicCharset = 204;
constexpr plat::DesignProperty kDropDownList[] = {{"Style", 2}};
constexpr plat::DesignProperty kUntitledFrame[] = {{"Caption", ""}};

// The rows stand in the frame (a label drawn on the form would lie beneath it, unseen).
#define ASSIGNMENT_ROW(i)                                                                      \
  plat::DesignedControl{                                                                       \
      "lblCurve", plat::ui::kLabelProgId, "fFrame", 120, 285 + 360 * (i), 1215, 255, {}, (i)}, \
      plat::DesignedControl {                                                                  \
    "cmbCurve", plat::ui::kComboBoxProgId, "fFrame", 1440, 240 + 360 * (i), 4215, 315,         \
        kDropDownList, (i)                                                                     \
  }
constexpr plat::DesignedControl kAssignmentDesign[] = {
    {"fFrame", plat::ui::kFrameProgId, {}, 0, 0, 5775, 2535, kUntitledFrame},
    ASSIGNMENT_ROW(0),
    ASSIGNMENT_ROW(1),
    ASSIGNMENT_ROW(2),
    ASSIGNMENT_ROW(3),
    ASSIGNMENT_ROW(4),
    ASSIGNMENT_ROW(5),
    {"cmdOk", plat::ui::kCommandButtonProgId, {}, 2880, 2640, 1335, 375},
    {"cmdCancel", plat::ui::kCommandButtonProgId, {}, 4320, 2640, 1335, 375},
};
#undef ASSIGNMENT_ROW

void checkRow(std::int32_t index) {
  if (index < 0 || index >= kRows)
    plat::raiseError(plat::rt::SubscriptOutOfRange, "frmCurveAssignment",
                     "No curve " + std::to_string(index));
}

void setCharset(plat::Unknown* control, std::int32_t charset) {
  const plat::ComPtr<plat::IFontObject> font =
      plat::query<plat::IFontObject>(plat::getProperty(control, "Font").objectPtr());
  if (font) font->Charset(charset);
}

}  // namespace

frmCurveAssignment::frmCurveAssignment() {
  StartUpPosition(plat::vbStartUpScreen);
  Move(0, 0, 5820, 3105);
}

std::span<const plat::DesignedControl> frmCurveAssignment::designedControls() const {
  return kAssignmentDesign;
}

std::string frmCurveAssignment::LangText(std::string_view text) const {
  return Tools::SelectLanguageText(text, Variant(m_Language));
}

void frmCurveAssignment::TrendVariables(std::vector<plat::ComPtr<CTrendVariable>> variables) {
  m_TrendVars = std::move(variables);
}

std::string frmCurveAssignment::VarNameField(std::int32_t index) const {
  checkRow(index);
  return m_VarNames[static_cast<std::size_t>(index)];
}

void frmCurveAssignment::VarNameField(std::int32_t index, std::string_view name) {
  checkRow(index);
  m_VarNames[static_cast<std::size_t>(index)] = std::string(name);
}

void frmCurveAssignment::LanguageID(std::string_view language) {
  m_Language = std::string(language);
  if (!loaded()) Load();
  const std::int32_t charset = language == "ru" ? kCyrillicCharset : 0;
  plat::ControlHost& c = Controls();
  for (std::int32_t i = 0; i < kRows; ++i) {
    setCharset(c.Item("lblCurve", i), charset);
    setCharset(c.Item("cmbCurve", i), charset);
  }
  setCharset(c.Item("cmdOk"), charset);
  setCharset(c.Item("cmdCancel"), charset);
}

void frmCurveAssignment::Form_Load() {
  plat::ControlHost& c = Controls();
  Caption(LangText(trendString(text::AssignmentCaption)));
  plat::putProperty(c.Item("cmdOk"), "Caption", Variant(LangText(trendString(text::Ok))));
  plat::putProperty(c.Item("cmdCancel"), "Caption", Variant(LangText(trendString(text::Cancel))));
  const std::string none = " - " + LangText(trendString(text::NotAssigned)) + " - ";
  const std::string row = LangText(trendString(text::CurveRow));
  for (std::int32_t i = 0; i < kRows; ++i) {
    plat::Unknown* list = c.Item("cmbCurve", i);
    plat::callByName(list, "Clear");
    plat::callByName(list, "AddItem", {Variant(none)});
    plat::putProperty(list, "ItemData", Variant(0), {Variant(0)});
    plat::putProperty(c.Item("lblCurve", i), "Caption",
                      Variant(plat::Replace(row, "%1", "&" + std::to_string(i + 1))));
    plat::putProperty(list, "ListIndex", Variant(0));
  }
  std::int32_t k = 0;
  for (const plat::ComPtr<CTrendVariable>& var : m_TrendVars) {
    ++k;
    std::string entry = LangText(var->VariableLabel());
    if (!var->ConstantUnit().empty())
      entry += " [" + plat::Trim(LangText(var->ConstantUnit())) + "]";
    else if (!var->VariableUnit().empty())
      entry += " [" + plat::Trim(LangText(var->VariableUnit())) + "]";
    for (std::int32_t i = 0; i < kRows; ++i) {
      plat::Unknown* list = c.Item("cmbCurve", i);
      plat::callByName(list, "AddItem", {Variant(entry)});
      plat::putProperty(list, "ItemData", Variant(k), {Variant(k)});
      const std::string& name = m_VarNames[static_cast<std::size_t>(i)];
      if (!name.empty() && name == var->VariableName())
        plat::putProperty(list, "ListIndex", Variant(k));
    }
  }
  plat::putProperty(c.Extender("cmdOk").get(), "Default", Variant(true));
  plat::putProperty(c.Extender("cmdCancel").get(), "Cancel", Variant(true));
  c.setHandler("cmdOk", "Click", [this](std::span<Variant>) { okClicked(); });
  c.setHandler("cmdCancel", "Click", [this](std::span<Variant>) { Unload(); });
}

void frmCurveAssignment::okClicked() {
  plat::ControlHost& c = Controls();
  for (std::int32_t i = 0; i < kRows; ++i) {
    plat::Unknown* list = c.Item("cmbCurve", i);
    std::string& name = m_VarNames[static_cast<std::size_t>(i)];
    name.clear();
    plat::ignoreErrors([&] {
      const std::int32_t selected = plat::getProperty(list, "ListIndex").toI4();
      if (selected <= 0) return;
      const std::int32_t k = plat::getProperty(list, "ItemData", {Variant(selected)}).toI4();
      if (k >= 1 && static_cast<std::size_t>(k) <= m_TrendVars.size())
        name = m_TrendVars[static_cast<std::size_t>(k - 1)]->VariableName();
    });
  }
  OkPressed = true;
  Unload();
}

}  // namespace CRVHARTSDKTrend2
