// The small name/value record the XML document builders pass around.
#pragma once

#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"

namespace VXRHCRVH__000Vav {

// A name with a value (a plain value or an object reference).
struct _CXSimpleVariable : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{6B0C4E51-3C2F-4B8E-9A57-2E51D0A8C7F3}");
  virtual std::string Name() = 0;
  virtual void Name(std::string_view v) = 0;
  // Stores the object reference itself.
  virtual void SetValue(const plat::ComPtr<plat::Unknown>& v) = 0;
  // Stores a copy of the plain value (a reference is followed to its value).
  virtual void Value(const plat::Variant& v) = 0;
  virtual plat::Variant Value() = 0;
};

class CXSimpleVariable final : public plat::Implements<_CXSimpleVariable> {
 public:
  std::string Name() override { return name_; }
  void Name(std::string_view v) override { name_ = v; }
  void SetValue(const plat::ComPtr<plat::Unknown>& v) override {
    value_ = plat::Variant::dispatch(v);
  }
  void Value(const plat::Variant& v) override { value_ = v.deref(); }
  plat::Variant Value() override { return value_; }

 private:
  std::string name_;
  plat::Variant value_;
};

}  // namespace VXRHCRVH__000Vav
