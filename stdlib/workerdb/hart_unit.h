// One HART engineering unit of a worker database's unit table: its code, its factor and offset
// against the base unit of its quantity (a value in the unit is (base value + offset) x factor),
// its name (a multi-language text) and its help text. Written once by Initialize; never fails.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/objects/unknown.h"

namespace VXRHCRVH__000Vav {

// Members in slot order.
struct _CHartUnit : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{790E6CD5-E528-4D93-8CB0-F75BF30FA4E3}");
  virtual void Initialize(std::int32_t code, double factor, double offset, std::string_view Name,
                          std::string_view Help) = 0;
  virtual std::int32_t code() = 0;
  virtual double factor() = 0;
  virtual double offset() = 0;
  virtual std::string Name() = 0;
  virtual std::string Help() = 0;
};

// A new unit with code 0, factor and offset 0 and empty texts.
plat::ComPtr<_CHartUnit> newHartUnit();

}  // namespace VXRHCRVH__000Vav
