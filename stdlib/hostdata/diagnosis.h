// clsDiagnosis: the compare of two data sets behind the frame's IDtmDiagnosis. InitCompare
// gives it the two component models and their compare menus; Compare answers whether the
// direct variable items of the menus agree in both directions.
//
// Contract:
// - Compare answers False without menus, and without a message when the menus differ in their
//   number of items or a variable of one side has no item of the same definition on the
//   other side. Items that are no variables, the variable "device_status", dynamic and local
//   variables, and variables unavailable or invalid on the side being walked are passed over;
//   sub-menus are not searched.
// - The first difference (type kind, validity on the other side, value compared exactly) ends
//   the compare with False and, while FrameEvents is set, one message "COMPARE FAILED (KIND|
//   VALIDITY|VALUE): VARIABLE <name>" with the system tag given to InitCompare.
// - An error reading either side ends Compare with that error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/components.h"

namespace VXRHCRVH__000Vav {

// The class's own interface, in slot order.
struct _clsDiagnosis : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{8E3B6A52-1F0C-4D7A-9B25-6C4E0A71D301}",
                       "{8E3B6A52-1F0C-4D7A-9B25-6C4E0A71D302}");
  virtual std::string systemTag() = 0;
  virtual bool Compare() = 0;
  virtual void InitCompare(std::string_view systemTag, VXRHartComps::IDDComponents* ComponentModel1,
                           VXRHartComps::IDDComponents* ComponentModel2,
                           VXRHartTypes::_CMenu* UploadVariableMenu1,
                           VXRHartTypes::_CMenu* UploadVariableMenu2) = 0;
  virtual void ReleaseCompare() = 0;
  // Index 0 gives side 1, index 1 side 2, any other null.
  virtual plat::ComPtr<VXRHartComps::IDDComponents> ComponentModel(std::int16_t Index) = 0;
  virtual plat::ComPtr<VXRHartTypes::_CMenu> UploadMenu(std::int16_t Index) = 0;
};

class clsDiagnosis final : public plat::Implements<_clsDiagnosis> {
 public:
  // Library-internal: where the compare messages go (null: nowhere).
  void FrameEvents(FDT::IDtmEvents* events) { frameEvents_ = events; }

  std::string systemTag() override { return systemTag_; }
  bool Compare() override;
  void InitCompare(std::string_view systemTag, VXRHartComps::IDDComponents* ComponentModel1,
                   VXRHartComps::IDDComponents* ComponentModel2,
                   VXRHartTypes::_CMenu* UploadVariableMenu1,
                   VXRHartTypes::_CMenu* UploadVariableMenu2) override;
  void ReleaseCompare() override;
  plat::ComPtr<VXRHartComps::IDDComponents> ComponentModel(std::int16_t Index) override;
  plat::ComPtr<VXRHartTypes::_CMenu> UploadMenu(std::int16_t Index) override;

 private:
  bool CompareMenus(int a, int b);
  void message(std::string_view text);

  plat::ComPtr<VXRHartComps::IDDComponents> models_[2];
  plat::ComPtr<VXRHartTypes::_CMenu> menus_[2];
  std::string systemTag_;
  plat::ComPtr<FDT::IDtmEvents> frameEvents_;
};

}  // namespace VXRHCRVH__000Vav
