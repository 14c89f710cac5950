// The fixture the drivers' command tests fill a model's commands on: the drivers' listed kernel
// (listed_kernel.h) that fills a variable's attributes through the driver the first time it is
// asked for, every variable of the model answering 0 until a test sets another value; and the
// views of a filled command the tests compare (items as names, wire bytes, evaluation reports).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/common/tests/listed_kernel.h"

namespace driver_framework_tests {

using ItemNames = std::vector<std::string>;

// The reply of commands 0 and 11 after the two status items, as namesOf gives it: the constant
// 254, the identity bytes, the revision byte the two masked items share, flags and device id.
inline const ItemNames kIdentityReply = {"#254",
                                         "manufacturer_id",
                                         "device_type",
                                         "request_preambles",
                                         "universal_revision",
                                         "transmitter_revision",
                                         "software_revision",
                                         "hardware_revision/F8",
                                         "physical_signaling_code/7",
                                         "device_flags",
                                         "device_id"};

// An evaluation report at a site: the source, ":", line in four places, ",", column in three.
inline std::string reportAt(std::string_view source, std::int32_t line, std::int32_t column,
                            std::string_view message) {
  char position[32];
  std::snprintf(position, sizeof position, ":%4d,%3d: ", line, column);
  return std::string(source) + position + std::string(message);
}

// A variable asked for comes with its attributes, filled by the driver once (a variable that
// copies another's type asks for that one so).
class AttributeFillingKernel final : public ListedKernel {
 public:
  explicit AttributeFillingKernel(const DriverFramework::Driver& driver)
      : ListedKernel(driver), driver_(driver) {}
  plat::ComPtr<VXRHartTypes::_CVariable> GetVariable(VXRHartTypes::_CDefinition* d) override {
    return filled(ListedKernel::GetVariable(d), d->Name());
  }
  plat::ComPtr<VXRHartTypes::_CVariable> ReadVariable(VXRHartTypes::_CDefinition* d) override {
    return filled(ListedKernel::ReadVariable(d), d->Name());
  }

 private:
  plat::ComPtr<VXRHartTypes::_CVariable> filled(plat::ComPtr<VXRHartTypes::_CVariable> v,
                                                const std::string& name) {
    if (v && filled_.insert(name).second)
      DriverFramework::dispatch(
          driver_.dispatch.variables,
          DriverFramework::Context{this, ComponentModel().get(), name, driver_}, v.get());
    return v;
  }

  const DriverFramework::Driver& driver_;
  std::set<std::string> filled_;
};

class CommandFill : public ::testing::Test, protected FrameModel {
 protected:
  explicit CommandFill(const DriverFramework::Driver& d) : driver(d) {
    kernel->ComponentModel(model.get());
    // Every variable answers a value, so that the rules a variable's fill reads find one.
    for (std::string_view name : driver.catalogue.variables) kernel->value(std::string(name), 0);
    marked = gui->callsOf("EvaluationError").size();
  }
  void assign(std::int32_t primary, std::int32_t secondary, std::int32_t tertiary,
              std::int32_t fourth) {
    kernel->value("primary_variable_code", primary);
    kernel->value("secondary_variable_code", secondary);
    kernel->value("tertiary_variable_code", tertiary);
    kernel->value("fourth_variable_code", fourth);
    kernel->invalidate();
  }
  plat::ComPtr<VXRHartTypes::_CCommand> command(
      std::string_view name,
      plat::ComPtr<VXRHartTypes::_CCommand> obj = VXRHartTypes::create<VXRHartTypes::_CCommand>()) {
    return DriverFramework::dispatch(
        driver.dispatch.commands, DriverFramework::Context{kernel.get(), model.get(), name, driver},
        obj.get());
  }
  // The evaluation reports since the last call.
  std::vector<std::string> reports() {
    std::vector<std::string> out;
    const auto calls = gui->callsOf("EvaluationError");
    for (std::size_t i = marked; i < calls.size(); ++i) out.push_back(calls[i].text);
    marked = calls.size();
    return out;
  }
  static plat::ComPtr<VXRHartTypes::_CTransaction> transaction(
      const plat::ComPtr<VXRHartTypes::_CCommand>& c, std::int16_t number) {
    return c->Transactions()->FindItem(number);
  }
  // An item as a name: "#v" a constant, the variable's name (or "?" without a definition), then
  // "/MASK" in hex, "+info" and "+index" as set.
  static ItemNames namesOf(const plat::ComPtr<VXRHartTypes::_CDataItemList>& list) {
    using namespace VXRHartTypes;
    ItemNames out;
    for (std::int32_t i = 1; i <= list->Count(); ++i) {
      plat::ComPtr<_CDataItem> item = list->Item(i);
      if (item->Kind() == dddiTValue) {
        out.push_back("#" + std::to_string(item->Value().toI4()));
        continue;
      }
      plat::ComPtr<_CDefinition> d = item->Definition();
      std::string name = d && d->Kind() == ddoKVariableDef ? d->Name() : "?";
      if (item->Mask() != 0) {
        char mask[16];
        std::snprintf(mask, sizeof mask, "/%X", static_cast<unsigned>(item->Mask()));
        name += mask;
      }
      if (item->Info()) name += "+info";
      if (item->Index()) name += "+index";
      out.push_back(name);
    }
    return out;
  }
  // The bytes a list takes on the wire: a constant one, a variable its type's width, a run of
  // masked items the one byte they share.
  int bytesOf(const plat::ComPtr<VXRHartTypes::_CDataItemList>& list) {
    using namespace VXRHartTypes;
    int bytes = 0;
    bool inMaskedRun = false;
    for (std::int32_t i = 1; i <= list->Count(); ++i) {
      plat::ComPtr<_CDataItem> item = list->Item(i);
      if (item->Kind() == dddiTValue) {
        bytes += 1;
        inMaskedRun = false;
        continue;
      }
      if (item->Mask() != 0) {
        if (!inMaskedRun) bytes += 1;
        inMaskedRun = true;
        continue;
      }
      inMaskedRun = false;
      const int width = widthOf(item->Definition()->Name());
      EXPECT_GT(width, 0) << item->Definition()->Name();
      bytes += width;
    }
    return bytes;
  }
  int widthOf(const std::string& variable) {
    using namespace VXRHartTypes;
    plat::ComPtr<_CVariable> v =
        kernel->GetVariable(DriverFramework::definition(variable, ddoKVariableDef).get());
    plat::ComPtr<_CType> type = v->TypeInfo();
    if (!type) return 0;
    switch (type->Kind()) {
      case ddvTFloat: return 4;
      case ddvTDouble: return 8;
      case ddvTPackedASCII: return type->Size() * 3 / 4;
      case ddvTDate: return 3;
      default: return type->Size();
    }
  }

  const DriverFramework::Driver& driver;
  plat::ComPtr<AttributeFillingKernel> kernel = plat::makeObject<AttributeFillingKernel>(driver);
  std::size_t marked = 0;
};

}  // namespace driver_framework_tests
