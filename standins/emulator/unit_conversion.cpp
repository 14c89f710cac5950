#include "standins/emulator/unit_conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/base/ascii.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "runtime/loomcast/loomcast.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/process_commands.h"

namespace HartEmulator {

namespace {

template <class Names>
bool contains(const Names& names, std::string_view name) {
  return std::any_of(names.begin(), names.end(),
                     [&](std::string_view n) { return plat::equalsNoCaseAscii(n, name); });
}

}  // namespace

UnitConversion::UnitConversion(DriverCommands& driver, ProcessValues* values)
    : driver_(driver), values_(values) {
  for (const DriverCommands::UnitRelation& r : driver_.unitRelations())
    if (std::none_of(units_.begin(), units_.end(),
                     [&](const std::string& u) { return plat::equalsNoCaseAscii(u, r.unit); }))
      units_.push_back(r.unit);
  before_.resize(units_.size());
}

UnitConversion::~UnitConversion() = default;

double UnitConversion::get(std::string_view name) {
  if (values_) return values_->get(name);
  const std::string text = driver_.value(name);
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

void UnitConversion::set(std::string_view name, double value) {
  if (values_) return values_->set(name, value);
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  driver_.setValue(name, text);
}

void UnitConversion::note() {
  for (std::size_t i = 0; i < units_.size(); ++i) before_[i] = get(units_[i]);
}

std::string UnitConversion::unitName(int code) {
  if (!table_)
    plat::check(plat::createInstance(::LoomcastLib::IHARTUnits::clsid, plat::Unknown::iid,
                                     table_.putVoid()),
                "HartEmulator");
  return plat::invokeById(table_.get(), ::LoomcastLib::dispid::IntegerToHARTUnit,
                          plat::DISPATCH_METHOD, {plat::Variant(code)})
      .toText();
}

double UnitConversion::rescale(double value, const std::string& from, const std::string& to) {
  return plat::invokeById(table_.get(), ::LoomcastLib::dispid::ReScaleValue, plat::DISPATCH_METHOD,
                          {plat::Variant(value), plat::Variant(from), plat::Variant(to)})
      .toR8();
}

void UnitConversion::follow(const std::vector<std::string>& written) {
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < units_.size(); ++i)
    if (get(units_[i]) != before_[i]) changed.push_back(i);
  if (changed.empty()) return;
  const std::vector<DriverCommands::UnitRelation> relations = driver_.unitRelations();
  for (std::size_t i : changed) {
    const std::string& unit = units_[i];
    const std::string from = unitName(static_cast<int>(before_[i]));
    const std::string to = unitName(static_cast<int>(get(unit)));
    std::vector<std::string_view> converted;
    for (const DriverCommands::UnitRelation& r : relations) {
      if (!plat::equalsNoCaseAscii(r.unit, unit)) continue;
      for (const std::string& name : r.followers) {
        if (contains(written, name) || contains(converted, name)) continue;
        // A number of the driver with a fraction, or one the device keeps itself.
        if (driver_.slotOf(name) >= 0 ? !driver_.holdsNumber(name) : !values_) continue;
        converted.push_back(name);
        const double value = get(name);
        if (std::isfinite(value)) set(name, rescale(value, from, to));
      }
    }
  }
}

}  // namespace HartEmulator
