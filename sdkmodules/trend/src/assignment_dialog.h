// frmCurveAssignment: the modal dialog in which the user chooses, for each of the trend
// control's six curves, one of the trend variables or none.
//
// Contract:
// - The caller sets TrendVariables and VarNameField(0 to 5) first and LanguageID last: setting
//   the language loads the window and fills it (caption, buttons, row labels "%1. Curve" with
//   "%1" made "&" and the row number, each list's entry 0 " - not assigned - " with item data 0
//   and entry k the k-th variable's label with " [unit]" (the constant unit first) and item data
//   k, the row's current name preselected when it equals a variable's name exactly), then sets
//   the character set of the rows' and buttons' fonts to 204 for exactly "ru", else 0.
// - Shown modally (Show(1, owner)); OK sets each name from its row (entry 0: ""), OkPressed and
//   closes; Cancel and the close box only close. The names stay readable after it closed.
// - VarNameField outside 0 to 5 raises 9. Texts are the module's, picked for the language.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/unknown.h"
#include "platform/ui/form.h"

namespace CRVHARTSDKTrend2 {

class CTrendVariable;

class frmCurveAssignment final : public plat::Form {
 public:
  frmCurveAssignment();

  void LanguageID(std::string_view language);
  void TrendVariables(std::vector<plat::ComPtr<CTrendVariable>> variables);
  std::string VarNameField(std::int32_t index) const;
  void VarNameField(std::int32_t index, std::string_view name);
  std::string LangText(std::string_view text) const;
  bool OkPressed = false;

 protected:
  std::span<const plat::DesignedControl> designedControls() const override;
  void Form_Load() override;

 private:
  void okClicked();

  std::string m_Language = "en";
  std::vector<plat::ComPtr<CTrendVariable>> m_TrendVars;
  std::array<std::string, 6> m_VarNames;
};

}  // namespace CRVHARTSDKTrend2
