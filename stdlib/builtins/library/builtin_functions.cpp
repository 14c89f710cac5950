// The generic functions of the second builtin interface, chosen by number: mathematics,
// rounding, value classes, HART dates, texts, running a method by name, the single-storage
// upload, the critical message; and additional units.
#include <cmath>
#include <numbers>

#include "ddtypes/hart_date.h"
#include "platform/automation/oledate.h"
#include "stdlib/builtins/library/internal.h"

namespace VXRHCRVH__000Vav {

namespace {

constexpr const char* kSource = "CDDBuiltinLib";

[[noreturn]] void outOfDomain() { plat::raiseError(plat::rt::InvalidCall, kSource); }

double finiteOrOverflow(double y) {
  if (!std::isfinite(y)) plat::raiseError(plat::rt::Overflow, kSource);
  return y;
}
double checkedExp(double x) { return finiteOrOverflow(std::exp(x)); }
double checkedLog(double x) {
  if (!(x > 0)) outOfDomain();
  return std::log(x);
}
// Arc sine and arc cosine answer on the whole closed interval [-1, 1].
double unitArgument(double x) {
  if (!(x >= -1.0 && x <= 1.0)) outOfDomain();
  return x;
}

// The functions of one real argument with a real result, by number.
struct RealFunction {
  std::int32_t id;
  double (*compute)(double);
};
constexpr RealFunction kRealFunctions[] = {
    {1000, [](double x) { return std::cos(x); }},
    {1001, [](double x) { return std::sin(x); }},
    {1002, [](double x) { return std::tan(x); }},
    {1003, [](double x) { return std::acos(unitArgument(x)); }},
    {1004, [](double x) { return std::asin(unitArgument(x)); }},
    {1005, [](double x) { return (checkedExp(x) + checkedExp(-x)) / 2; }},
    {1006, [](double x) { return (checkedExp(x) - checkedExp(-x)) / 2; }},
    {1007,
     [](double x) {
       const double a = checkedExp(x), b = checkedExp(-x);
       return (a - b) / (a + b);
     }},
    {1008, [](double x) { return checkedExp(x); }},
    {1009, [](double x) { return checkedLog(x); }},
    {1010, [](double x) { return checkedLog(x) / std::numbers::ln10; }},
    {1011, [](double x) { return checkedLog(x) / std::numbers::ln2; }},
    {1013,
     [](double x) {
       if (x < 0) outOfDomain();
       return std::sqrt(x);
     }},
    {1014, [](double x) { return std::cbrt(x); }},  // the real cube root, negatives too
    {1015, [](double x) { return -std::floor(-x); }},
    {1018, [](double x) { return std::floor(x); }},
    {1020, [](double x) { return x; }},
    {1021, [](double x) { return x; }},
};
static_assert(std::size(kRealFunctions) == 18);

const RealFunction* findRealFunction(std::int32_t id) {
  for (const RealFunction& f : kRealFunctions)
    if (f.id == id) return &f;
  return nullptr;
}

// 2 infinite, 3 not a number, 4 zero, 1 any other value.
std::int16_t classifyDouble(double x) {
  if (std::isinf(x)) return 2;
  if (std::isnan(x)) return 3;
  if (x == 0) return 4;
  return 1;
}

// The absolute value in the numeric type of the value; a text counts as a real.
Variant absoluteValue(const Variant& value) {
  const Variant v = value.deref();
  switch (v.vt()) {
    case plat::VT_UI1: return v;
    case plat::VT_I2: return Variant(Variant(std::abs(std::int32_t{v.toI2()})).toI2());
    case plat::VT_I4: return Variant(Variant(std::abs(std::int64_t{v.toI4()})).toI4());
    case plat::VT_R4: return Variant(std::fabs(v.toR4()));
    default: return Variant(std::fabs(v.toR8()));
  }
}

double hartDateToDate(std::int32_t packed) {
  const HartDate d = decodeHartDate(packed);
  if (d.month < 1 || d.month > 12 || !d.isCalendarDate()) outOfDomain();
  const std::optional<double> serial = plat::partsToDate(d.year, d.month, d.day);
  if (!serial) outOfDomain();
  return *serial;
}

// A year outside 1900..2155 has no place in the year byte: such a date is impossible.
std::int32_t dateToHartDate(double serial) {
  const std::optional<plat::DateParts> p = plat::dateToParts(serial);
  if (!p || p->year < 1900 || p->year > 2155) outOfDomain();
  return encodeHartDate(p->day, p->month, p->year);
}

double dateDifference(const Variant& a, const Variant& b) {
  const std::int32_t da = Variant(a.toR8()).toI4();
  const std::int32_t db = Variant(b.toR8()).toI4();
  return std::floor(hartDateToDate(da) - hartDateToDate(db));
}

// Rounds to a number of decimal places, halves to the even neighbour.
double roundToPlaces(double x, std::int16_t places) {
  if (places < 0) outOfDomain();
  const double scale = std::pow(10.0, places);
  const double scaled = x * scale;
  if (!std::isfinite(scaled)) return x;
  const double r = std::nearbyint(scaled);  // the default rounding mode rounds halves to even
  return r / scale;
}

}  // namespace

Variant CDDBuiltinLib::Func1(std::int32_t id, const Variant& par1) {
  if (id == 4002) {
    // Only a failure of the second fetch of the variable reaches the caller.
    UploadVariableValue(par1);
    return {};
  }
  try {
    if (const RealFunction* f = findRealFunction(id)) return Variant(f->compute(par1.toR8()));
    switch (id) {
      case 1012: return absoluteValue(par1);
      case 1017: return Variant(Variant(par1.toR8()).toI2());
      case 1019: return Variant(classifyDouble(par1.toR8()));
      case 4001: return Variant(RunMethodByName(par1.toText()));
      case 4010: return Variant(plat::wallClockNow());
      case 4012: return Variant(hartDateToDate(par1.toI4()));
      case 4013: return Variant(dateToHartDate(par1.toR8()));
      default: break;
    }
  } catch (const plat::ComError&) {
  }
  isAbort_ = true;
  return {};
}

Variant CDDBuiltinLib::Func2(std::int32_t id, const Variant& par1, const Variant& par2) {
  try {
    switch (id) {
      case 1016: return Variant(roundToPlaces(par1.toR8(), par2.toI2()));
      case 3000: return Variant(par1.toText() == par2.toText());
      case 3001: return Variant(AssignString(par1.toText(), par2.toText()));
      case 4000: CriticalMessage(par1, par2); return {};
      case 4011: return Variant(dateDifference(par1, par2));
      default: break;
    }
  } catch (const plat::ComError&) {
  }
  isAbort_ = true;
  return {};
}

bool CDDBuiltinLib::RunMethodByName(std::string_view name) {
  ComPtr<IDDWorkerDB> db = workerDB();
  ComPtr<IDDKernel> k = kernel();
  for (std::int32_t index = 0;;) {
    index = db->FindNextObject(index + 1, ddoKMethodDef);
    if (index < 0) return false;
    ComPtr<_CMethod> stored = db->Object(Variant(index))->MakeMethod();
    ComPtr<_CMethod> method = k->GetMethod(stored->Definition().get());
    if (!method) continue;
    ComPtr<_CDefinition> d = method->Definition();
    if (d->Name() != name) continue;
    if (method->Validity())
      model_->DDKernelExtension()->ExecuteMethod(d.get(), method->MakeObject().get(), false);
    return true;
  }
}

void CDDBuiltinLib::UploadVariableValue(const Variant& name) {
  auto dataSet = plat::query<_CDDWorkerDB>(workerDB());
  if (!dataSet || dataSet->DBKind() != 1) return;
  const std::string n = name.toText();
  ComPtr<_CVariable> first;
  plat::ignoreErrors([&] { first = GetMethodVariable(n); });
  if (!first) return;
  ComPtr<_CVariable> v = GetMethodVariable(n);
  dataSet->SingleStorageManager()->UploadVariableValue(v->Definition().get(), v->Value());
}

void CDDBuiltinLib::CriticalMessage(const Variant& prompt, const Variant& ids) {
  ComPtr<IDDDTMGUI> g = gui();
  const std::string title = GetMethodTitle();
  const std::string text = FormatPrompt(prompt.toText(), ids);
  if (messageDisplayId_ != 0) g->HideUserMessage(messageDisplayId_);
  messageDisplayId_ = -1;
  g->ShowUserMessage(messageDisplayId_, ddmiCritical, title, text, {}, -1, nullptr);
}

void CDDBuiltinLib::AddUnit(std::int32_t id, double factor, double offset, std::string_view Name,
                            std::string_view help) {
  auto dataSet = plat::query<_CDDWorkerDB>(workerDB());
  if (!dataSet) plat::raiseError(plat::rt::NoSuchMember, "CDDBuiltinLib.AddUnit");
  ComPtr<_CHartUnit> unit = newHartUnit();
  unit->Initialize(id, factor, offset, Name, help);
  dataSet->AddUnit(unit.get());
}

}  // namespace VXRHCRVH__000Vav
