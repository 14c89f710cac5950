#include "stdctrl/trend/src/curve_assignment.h"

#include "platform/automation/text.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "platform/ui/intrinsic_controls.h"
#include "stdctrl/tools/tools_module.h"
#include "stdctrl/trend/src/trend_chart.h"

namespace VXRHCRVH__000Ctrl {
namespace {

using plat::ComPtr;
using plat::Variant;
using VXRHartTypes::_CVariable;

constexpr std::int32_t kAssignmentInvalidArg = static_cast<std::int32_t>(0x80070057u);
constexpr std::string_view kAssignmentCaption =
    "Curve Assignment|de|Kurvenzuordnung|ru|Назначение графика";
constexpr std::string_view kAssignmentRowLabel = "%1. Curve|de|%1. Kurve|ru|%1. График";
constexpr std::string_view kAssignmentNone = "not assigned|de|nicht zugeordnet|ru|неназначено";
constexpr std::string_view kAssignmentOk = "Ok|de|Ok|ru|OK";
constexpr std::string_view kAssignmentCancel = "Cancel|de|Abbruch|ru|Отмена";
constexpr int kAssignmentRows = 6;

constexpr plat::DesignProperty kAssignmentList[] = {{"Style", 2}};

// The rows stand in the frame, at places within it (a label drawn on the form would lie beneath
// the frame, unseen).
#define CURVE_ROW(i)                                                                           \
  plat::DesignedControl{                                                                       \
      "lblCurve", plat::ui::kLabelProgId, "fFrame", 120, 285 + 360 * (i), 1215, 255, {}, (i)}, \
      plat::DesignedControl {                                                                  \
    "cmbCurve", plat::ui::kComboBoxProgId, "fFrame", 1440, 240 + 360 * (i), 4215, 315,         \
        kAssignmentList, (i)                                                                   \
  }
constexpr plat::DesignedControl kAssignmentDesign[] = {
    {"fFrame", plat::ui::kFrameProgId, {}, 120, 0, 5775, 2535},
    CURVE_ROW(0),
    CURVE_ROW(1),
    CURVE_ROW(2),
    CURVE_ROW(3),
    CURVE_ROW(4),
    CURVE_ROW(5),
    {"cmdCancel", plat::ui::kCommandButtonProgId, {}, 4440, 2640, 1335, 375},
    {"cmdOk", plat::ui::kCommandButtonProgId, {}, 3000, 2640, 1335, 375},
};
#undef CURVE_ROW

std::string assignmentEntryText(_CVariable* var) {
  std::string text = ToolsModule::GetLangText(var->Label());
  std::string unit = var->ConstantUnit();
  if (unit.empty()) unit = var->VariableUnit();
  if (!unit.empty()) text += " [" + plat::Trim(ToolsModule::GetLangText(unit)) + "]";
  return text;
}

}  // namespace

frmCurveAssignment::frmCurveAssignment() {
  BorderStyle(plat::vbFixedDialog);
  StartUpPosition(plat::vbStartUpOwner);
  Move(0, 0, 5925, 3120);
}

std::span<const plat::DesignedControl> frmCurveAssignment::designedControls() const {
  return kAssignmentDesign;
}

ComPtr<_CVariable> frmCurveAssignment::VarField(int index) const {
  if (index < 0 || index >= kAssignmentRows) plat::raiseError(kAssignmentInvalidArg);
  return vars_[static_cast<std::size_t>(index)];
}

void frmCurveAssignment::VarField(int index, _CVariable* var) {
  if (index < 0 || index >= kAssignmentRows) plat::raiseError(kAssignmentInvalidArg);
  vars_[static_cast<std::size_t>(index)] = var;
}

void frmCurveAssignment::Form_Load() {
  plat::ControlHost& c = Controls();
  Caption(ToolsModule::GetLangText(kAssignmentCaption));
  plat::putProperty(c.Item("cmdOk"), "Caption", Variant(ToolsModule::GetLangText(kAssignmentOk)));
  plat::putProperty(c.Item("cmdCancel"), "Caption",
                    Variant(ToolsModule::GetLangText(kAssignmentCancel)));
  const std::string none = " - " + ToolsModule::GetLangText(kAssignmentNone) + " - ";
  for (int i = 0; i < kAssignmentRows; ++i) {
    plat::Unknown* list = c.Item("cmbCurve", i);
    plat::callByName(list, "Clear");
    plat::callByName(list, "AddItem", {Variant(none)});
    plat::putProperty(list, "ItemData", Variant(0), {Variant(0)});
    plat::putProperty(c.Item("lblCurve", i), "Caption",
                      Variant(plat::Replace(ToolsModule::GetLangText(kAssignmentRowLabel), "%1",
                                            "&" + std::to_string(i + 1))));
    plat::putProperty(list, "ListIndex", Variant(0));
  }
  if (menu_) {
    ComPtr<VXRHartTypes::_CMenuItemList> items = menu_->Items();
    const std::int32_t count = trend::objectOf(items)->Count();
    std::int32_t n = 0;
    for (std::int32_t k = 1; k <= count; ++k) {
      ComPtr<VXRHartTypes::_CMenuItem> item = items->Item(Variant(k));
      if (trend::objectOf(trend::objectOf(item)->Definition())->Kind() !=
          VXRHartTypes::ddoKVariableDef)
        continue;
      ComPtr<_CVariable> var;
      plat::ignoreErrors([&] { var = trend::objectOf(item->obj())->MakeVariable(); });
      if (!var || !var->Validity()) continue;
      ++n;
      const std::string text = assignmentEntryText(var.get());
      for (int i = 0; i < kAssignmentRows; ++i) {
        plat::Unknown* list = c.Item("cmbCurve", i);
        plat::callByName(list, "AddItem", {Variant(text)});
        plat::putProperty(list, "ItemData", Variant(k), {Variant(n)});
        const ComPtr<_CVariable>& current = vars_[static_cast<std::size_t>(i)];
        if (current && trend::objectOf(current->Definition())->Compare(var->Definition().get()))
          plat::putProperty(list, "ListIndex", Variant(n));
      }
    }
  }
  plat::putProperty(c.Extender("cmdOk").get(), "Default", Variant(true));
  plat::putProperty(c.Extender("cmdCancel").get(), "Cancel", Variant(true));
  c.setHandler("cmdOk", "Click", [this](std::span<Variant>) { okClicked(); });
  c.setHandler("cmdCancel", "Click", [this](std::span<Variant>) { Unload(); });
}

void frmCurveAssignment::okClicked() {
  plat::ControlHost& c = Controls();
  for (int i = 0; i < kAssignmentRows; ++i) {
    plat::Unknown* list = c.Item("cmbCurve", i);
    const std::int32_t selected = plat::getProperty(list, "ListIndex").toI4();
    if (selected <= 0) {
      vars_[static_cast<std::size_t>(i)] = nullptr;
      continue;
    }
    const std::int32_t k = plat::getProperty(list, "ItemData", {Variant(selected)}).toI4();
    vars_[static_cast<std::size_t>(i)] =
        trend::objectOf(trend::objectOf(menu_->Items())->Item(Variant(k))->obj())->MakeVariable();
  }
  okPressed_ = true;
  Unload();
}

}  // namespace VXRHCRVH__000Ctrl
