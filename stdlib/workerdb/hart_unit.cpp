// One HART unit of a unit table.
#include "stdlib/workerdb/hart_unit.h"

#include <string>

namespace VXRHCRVH__000Vav {
namespace {

class CHartUnit final : public plat::Implements<_CHartUnit> {
 public:
  void Initialize(std::int32_t code, double factor, double offset, std::string_view Name,
                  std::string_view Help) override {
    code_ = code;
    factor_ = factor;
    offset_ = offset;
    name_ = Name;
    help_ = Help;
  }
  std::int32_t code() override { return code_; }
  double factor() override { return factor_; }
  double offset() override { return offset_; }
  std::string Name() override { return name_; }
  std::string Help() override { return help_; }

 private:
  std::int32_t code_ = 0;
  double factor_ = 0;
  double offset_ = 0;
  std::string name_;
  std::string help_;
};

}  // namespace

plat::ComPtr<_CHartUnit> newHartUnit() { return plat::makeObject<CHartUnit>(); }

}  // namespace VXRHCRVH__000Vav
