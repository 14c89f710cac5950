#include "platform/automation/variant.h"

#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <new>

#include "platform/automation/numeric.h"
#include "platform/automation/oledate.h"
#include "platform/automation/text.h"
#include "platform/errors/small_blocks.h"

namespace plat {

using detail::i128;
using detail::u128;

struct Variant::StrRep {
  std::atomic<std::uint32_t> refs{1};
  std::string text;
  explicit StrRep(std::string_view s) : text(s) {}
  explicit StrRep(std::string&& s) noexcept : text(std::move(s)) {}
  static void* operator new(std::size_t size) { return takeSmallBlock(size); }
  static void operator delete(void* p, std::size_t size) noexcept { giveSmallBlock(p, size); }
};

namespace {

std::atomic<DefaultValueReader> g_defaultValueReader{nullptr};

const std::string& emptyString() {
  static const std::string e;
  return e;
}

[[noreturn]] void mismatch() { raiseError(rt::TypeMismatch); }
[[noreturn]] void overflow() { raiseError(rt::Overflow); }

}  // namespace

void setDefaultValueReader(DefaultValueReader reader) { g_defaultValueReader.store(reader); }

std::string vtName(VarType vt) {
  static constexpr std::string_view names[] = {
      "EMPTY", "NULL",     "I2",    "I4",   "R4",      "R8",      "CY",      "DATE",
      "BSTR",  "DISPATCH", "ERROR", "BOOL", "VARIANT", "UNKNOWN", "DECIMAL", "15",
      "I1",    "UI1",      "UI2",   "UI4",  "I8",      "UI8"};
  std::string out;
  if (vt & VT_BYREF) out += "BYREF|";
  if (vt & VT_ARRAY) out += "ARRAY|";
  VarType base = vt & VT_TYPEMASK;
  if (base < std::size(names))
    out += names[base];
  else
    out += std::to_string(base);
  return out;
}

// ---- storage ------------------------------------------------------------------------------

Variant::Variant(std::string_view s) : vt_(VT_BSTR) { u_.str = new StrRep(s); }
Variant::Variant(std::string&& s) : vt_(VT_BSTR) { u_.str = new StrRep(std::move(s)); }

Variant::Variant(const ComPtr<Unknown>& p) noexcept : vt_(VT_UNKNOWN) {
  u_.u64 = 0;
  u_.obj = p.get();
  if (u_.obj) u_.obj->AddRef();
}

void Variant::addRefPayload() noexcept {
  if (vt_ & VT_BYREF) return;
  if (vt_ & VT_ARRAY) {
    if (u_.arr) u_.arr->addRef();
    return;
  }
  switch (vt_) {
    case VT_BSTR:
      if (u_.str) u_.str->refs.fetch_add(1, std::memory_order_relaxed);
      break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      if (u_.obj) u_.obj->AddRef();
      break;
    default: break;
  }
}

void Variant::release() noexcept {
  if (vt_ & VT_BYREF) return;
  if (vt_ & VT_ARRAY) {
    if (u_.arr) u_.arr->release();
    return;
  }
  switch (vt_) {
    case VT_BSTR:
      if (u_.str && u_.str->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete u_.str;
      break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      if (u_.obj) u_.obj->Release();
      break;
    default: break;
  }
}

Variant Variant::null() noexcept {
  Variant v;
  v.vt_ = VT_NULL;
  return v;
}

Variant Variant::fromBoolRaw(std::int16_t raw) noexcept {
  Variant v;
  v.vt_ = VT_BOOL;
  v.u_.i2 = raw;
  return v;
}

Variant Variant::nullString() noexcept {
  Variant v;
  v.vt_ = VT_BSTR;
  v.u_.str = nullptr;
  return v;
}

Variant Variant::date(double serial) noexcept {
  Variant v;
  v.vt_ = VT_DATE;
  v.u_.r8 = serial;
  return v;
}

Variant Variant::error(std::int32_t scode) noexcept {
  Variant v;
  v.vt_ = VT_ERROR;
  v.u_.i4 = scode;
  return v;
}

Variant Variant::dispatch(const ComPtr<Unknown>& p) noexcept {
  Variant v(p);
  v.vt_ = VT_DISPATCH;
  return v;
}

Variant Variant::unknown(const ComPtr<Unknown>& p) noexcept { return Variant(p); }

Variant Variant::fromArray(SafeArray* array) {
  Variant v;
  if (!array) return v;
  v.vt_ = static_cast<VarType>(VT_ARRAY | array->elementVt());
  v.u_.arr = array;
  array->addRef();
  return v;
}

Variant Variant::array(VarType elementVt, std::int32_t lower, std::uint32_t count) {
  return fromArray(new SafeArray(elementVt, lower, count));
}

Variant Variant::array2(VarType elementVt, std::int32_t lower1, std::uint32_t count1,
                        std::int32_t lower2, std::uint32_t count2) {
  return fromArray(new SafeArray(elementVt, lower1, count1, lower2, count2));
}

Variant Variant::bytes(const std::uint8_t* data, std::size_t n, std::int32_t lower) {
  auto* a = new SafeArray(VT_UI1, lower, static_cast<std::uint32_t>(n));
  if (n) std::memcpy(a->bytes(), data, n);
  return fromArray(a);
}

#define PLAT_BYREF(T, VT)                        \
  Variant Variant::byRef(T* target) noexcept {   \
    Variant v;                                   \
    v.vt_ = static_cast<VarType>(VT_BYREF | VT); \
    v.u_.ref = target;                           \
    return v;                                    \
  }
PLAT_BYREF(Variant, VT_VARIANT)
PLAT_BYREF(std::int8_t, VT_I1)
PLAT_BYREF(std::uint8_t, VT_UI1)
PLAT_BYREF(std::int16_t, VT_I2)
PLAT_BYREF(std::uint16_t, VT_UI2)
PLAT_BYREF(std::int32_t, VT_I4)
PLAT_BYREF(std::uint32_t, VT_UI4)
PLAT_BYREF(float, VT_R4)
PLAT_BYREF(double, VT_R8)
PLAT_BYREF(bool, VT_BOOL)
PLAT_BYREF(Currency, VT_CY)
PLAT_BYREF(std::string, VT_BSTR)
#undef PLAT_BYREF

bool Variant::isNumeric(bool withBoolDate) const noexcept {
  switch (vt_) {
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DECIMAL: return true;
    case VT_BOOL:
    case VT_DATE: return withBoolDate;
    default: return false;
  }
}

std::int16_t Variant::boolValue() const {
  if (vt_ != VT_BOOL) mismatch();
  return u_.i2;
}
std::int32_t Variant::scode() const {
  if (vt_ != VT_ERROR) mismatch();
  return u_.i4;
}
double Variant::dateValue() const {
  if (vt_ != VT_DATE) mismatch();
  return u_.r8;
}
bool Variant::appendText(std::string_view a, std::string_view b) {
  if (vt_ != VT_BSTR) return false;
  if (u_.str && u_.str->refs.load(std::memory_order_acquire) == 1) {
    u_.str->text.append(a).append(b);
    return true;
  }
  std::string text;
  const std::string& was = str();
  text.reserve(was.size() + a.size() + b.size());
  text.append(was).append(a).append(b);
  auto* fresh = new StrRep(std::string_view{});
  fresh->text = std::move(text);
  release();
  u_.str = fresh;
  return true;
}

bool Variant::setUniqueText(std::string_view s) {
  if (vt_ != VT_BSTR || !u_.str || u_.str->refs.load(std::memory_order_acquire) != 1) return false;
  std::string& text = u_.str->text;
  // A text read from elsewhere is copied over the old one, which keeps its room; a part of the
  // old text itself is assigned, which reads it before it is overwritten.
  const std::less<const char*> before;
  if (before(s.data() + s.size(), text.data()) ||
      !before(s.data(), text.data() + text.capacity() + 1)) {
    text.clear();
    text.append(s);
  } else {
    text.assign(s);
  }
  return true;
}

std::size_t Variant::uniqueTextCapacity() const noexcept {
  if (vt_ != VT_BSTR || !u_.str || u_.str->refs.load(std::memory_order_acquire) != 1) return 0;
  return u_.str->text.capacity();
}

const std::string& Variant::str() const {
  if (vt_ != VT_BSTR) mismatch();
  return u_.str ? u_.str->text : emptyString();
}
Currency Variant::cyValue() const {
  if (vt_ != VT_CY) mismatch();
  return Currency{u_.i8};
}
Decimal Variant::decValue() const {
  if (vt_ != VT_DECIMAL) mismatch();
  Decimal d;
  d.scale = scale_;
  d.negative = (sign_ & 0x80) != 0;
  d.hi = hi_;
  d.lo = u_.ui8;
  return d;
}
ComPtr<Unknown> Variant::object() const {
  if (!isObject()) mismatch();
  return ComPtr<Unknown>(u_.obj);
}
const SafeArray& Variant::array() const {
  if (!isArray() || isByRef() || !u_.arr) mismatch();
  return *u_.arr;
}
SafeArray& Variant::arrayForWrite() {
  if (!isArray() || isByRef() || !u_.arr) mismatch();
  if (u_.arr->refs() > 1) {
    auto* copy = new SafeArray(*u_.arr);
    copy->addRef();
    u_.arr->release();
    u_.arr = copy;
  }
  return *u_.arr;
}

// ---- references ---------------------------------------------------------------------------

Variant Variant::derefValue() const {
  if (!(vt_ & VT_BYREF)) return *this;
  switch (vt_ & VT_TYPEMASK) {
    case VT_VARIANT: return static_cast<const Variant*>(u_.ref)->deref();
    case VT_I1: return Variant(*static_cast<const std::int8_t*>(u_.ref));
    case VT_UI1: return Variant(*static_cast<const std::uint8_t*>(u_.ref));
    case VT_I2: return Variant(*static_cast<const std::int16_t*>(u_.ref));
    case VT_UI2: return Variant(*static_cast<const std::uint16_t*>(u_.ref));
    case VT_I4: return Variant(*static_cast<const std::int32_t*>(u_.ref));
    case VT_UI4: return Variant(*static_cast<const std::uint32_t*>(u_.ref));
    case VT_R4: return Variant(*static_cast<const float*>(u_.ref));
    case VT_R8: return Variant(*static_cast<const double*>(u_.ref));
    case VT_BOOL: return Variant(*static_cast<const bool*>(u_.ref));
    case VT_CY: return Variant(*static_cast<const Currency*>(u_.ref));
    case VT_BSTR: return Variant(*static_cast<const std::string*>(u_.ref));
    default: mismatch();
  }
}

Variant Variant::deref() const { return derefValue(); }

void Variant::assign(const Variant& v) {
  if (!(vt_ & VT_BYREF)) {
    *this = v.deref();
    return;
  }
  switch (vt_ & VT_TYPEMASK) {
    case VT_VARIANT: static_cast<Variant*>(u_.ref)->assign(v); break;
    case VT_I1: *static_cast<std::int8_t*>(u_.ref) = v.toI1(); break;
    case VT_UI1: *static_cast<std::uint8_t*>(u_.ref) = v.toUI1(); break;
    case VT_I2: *static_cast<std::int16_t*>(u_.ref) = v.toI2(); break;
    case VT_UI2: *static_cast<std::uint16_t*>(u_.ref) = v.toUI2(); break;
    case VT_I4: *static_cast<std::int32_t*>(u_.ref) = v.toI4(); break;
    case VT_UI4: *static_cast<std::uint32_t*>(u_.ref) = v.toUI4(); break;
    case VT_R4: *static_cast<float*>(u_.ref) = v.toR4(); break;
    case VT_R8: *static_cast<double*>(u_.ref) = v.toR8(); break;
    case VT_BOOL: *static_cast<bool*>(u_.ref) = v.toBool(); break;
    case VT_CY: *static_cast<Currency*>(u_.ref) = v.toCy(); break;
    case VT_BSTR: *static_cast<std::string*>(u_.ref) = v.toText(); break;
    default: mismatch();
  }
}

// ---- coercions ----------------------------------------------------------------------------

struct VariantAccess {
  static const auto& u(const Variant& v) { return v.u_; }
};

namespace {

// A value reduced to one of four numeric forms.
struct Num {
  enum Kind { Int, Real, Cy, Dec } kind = Int;
  i128 i = 0;
  double r = 0;
  std::int64_t cy = 0;
  Decimal dec;
  bool boolRaw = false;  // a BOOL copies its raw 16 bits into integer types
  bool single = false;   // an R4: 7 significant digits, as its text shows them
};

// The value itself: references followed, an object's default value read.
Variant plainValue(const Variant& v, bool useDefault = true) {
  if (v.isByRef()) return plainValue(v.deref(), useDefault);
  if (v.isObject()) {
    if (!useDefault) mismatch();
    Unknown* o = v.objectPtr();
    if (!o) raiseError(rt::ObjectNotSet);
    auto reader = g_defaultValueReader.load();
    if (!reader) mismatch();
    Variant d = reader(o);
    if (d.isObject()) mismatch();
    return d;
  }
  return v;
}

Num numOfParsed(const detail::ParsedNumber& p) {
  Num n;
  if (p.isHex) {
    n.i = static_cast<std::int64_t>(p.bits);
    return n;
  }
  i128 v;
  if (p.exponent >= 0 && static_cast<int>(p.digits.size()) + p.exponent <= 30 && p.toInteger(&v)) {
    n.i = v;
    return n;
  }
  // A fraction: exact as a decimal when it fits, else a double.
  int scale = -p.exponent;
  if (scale >= 0 && scale <= Decimal::maxScale && p.digits.size() <= 29 && p.toScaled(scale, &v)) {
    u128 m = static_cast<u128>(v < 0 ? -v : v);
    if (m <= detail::decMaxMantissa) {
      n.kind = Num::Dec;
      n.dec = detail::makeDecimal(m, scale, v < 0);
      return n;
    }
  }
  n.kind = Num::Real;
  n.r = p.toDouble();
  return n;
}

// The number a variant stands for. Null raises 94 for the conversion functions and 13 for
// changeType (nullIsMismatch).
Num numOf(const Variant& in, bool nullIsMismatch = false) {
  Variant v = plainValue(in);
  const auto& u = VariantAccess::u(v);
  Num n;
  switch (v.vt()) {
    case VT_EMPTY: return n;
    case VT_NULL:
      if (nullIsMismatch) mismatch();
      raiseError(rt::InvalidUseOfNull);
    case VT_I1: n.i = u.i1; return n;
    case VT_UI1: n.i = u.ui1; return n;
    case VT_I2: n.i = u.i2; return n;
    case VT_UI2: n.i = u.ui2; return n;
    case VT_I4: n.i = u.i4; return n;
    case VT_UI4: n.i = u.ui4; return n;
    case VT_I8: n.i = u.i8; return n;
    case VT_UI8: n.i = u.ui8; return n;
    case VT_BOOL:
      n.i = u.i2;
      n.boolRaw = true;
      return n;
    case VT_R4:
      n.kind = Num::Real;
      n.r = u.r4;
      n.single = true;
      return n;
    case VT_R8:
    case VT_DATE:
      n.kind = Num::Real;
      n.r = u.r8;
      return n;
    case VT_CY:
      n.kind = Num::Cy;
      n.cy = u.i8;
      return n;
    case VT_DECIMAL:
      n.kind = Num::Dec;
      n.dec = v.decValue();
      if (n.dec.scale > Decimal::maxScale) raiseError(E_INVALIDARG);
      return n;
    case VT_BSTR: {
      auto p = detail::parseNumberText(v.str(), Locale::current());
      if (!p) {
        // Boolean words stand for -1 and 0.
        const std::string& s = v.str();
        if (s == "#TRUE#" || equalsNoCaseAscii(s, "true")) {
          n.i = -1;
          return n;
        }
        if (s == "#FALSE#" || equalsNoCaseAscii(s, "false")) {
          n.i = 0;
          return n;
        }
        mismatch();
      }
      return numOfParsed(*p);
    }
    default: mismatch();
  }
}

template <class T>
T toInteger(const Num& n) {
  constexpr i128 lo = std::numeric_limits<T>::min();
  constexpr i128 hi = std::numeric_limits<T>::max();
  i128 v = 0;
  switch (n.kind) {
    case Num::Int:
      if (n.boolRaw) return static_cast<T>(static_cast<std::int16_t>(n.i));  // wraps
      v = n.i;
      break;
    case Num::Real: {
      if (std::isnan(n.r)) overflow();
      double r = std::nearbyint(n.r);
      if (r < -1.8e19 || r > 1.9e19) overflow();
      v = static_cast<i128>(r);
      break;
    }
    case Num::Cy: {
      bool neg = n.cy < 0;
      u128 m = neg ? static_cast<u128>(-static_cast<i128>(n.cy)) : static_cast<u128>(n.cy);
      m = detail::divRoundEven(m, 4);
      v = neg ? -static_cast<i128>(m) : static_cast<i128>(m);
      break;
    }
    case Num::Dec: v = detail::decToInteger(n.dec); break;
  }
  if (v < lo || v > hi) overflow();
  return static_cast<T>(v);
}

double toDouble(const Num& n) {
  switch (n.kind) {
    case Num::Int: return static_cast<double>(n.i);
    case Num::Real: return n.r;
    case Num::Cy: return static_cast<double>(n.cy) / 10000.0;
    case Num::Dec: return detail::decToDouble(n.dec);
  }
  return 0;
}

float toFloat(const Num& n) {
  double d = toDouble(n);
  if (std::isfinite(d) && std::fabs(d) > FLT_MAX) overflow();
  return static_cast<float>(d);
}

constexpr i128 cyMax = std::numeric_limits<std::int64_t>::max();
constexpr i128 cyMin = std::numeric_limits<std::int64_t>::min();

Currency toCurrency(const Num& n) {
  i128 v = 0;
  switch (n.kind) {
    case Num::Int:
      if (n.i > cyMax / 10000 || n.i < cyMin / 10000) overflow();
      v = n.i * 10000;
      break;
    case Num::Real: return Currency{detail::cyFromDouble(n.r)};
    case Num::Cy: return Currency{n.cy};
    case Num::Dec: {
      u128 m = detail::decMantissa(n.dec);
      if (n.dec.scale <= 4) {
        m *= detail::pow10u(4 - n.dec.scale);
      } else {
        m = detail::divRoundEven(m, n.dec.scale - 4);
      }
      if (m > static_cast<u128>(cyMax) + 1) overflow();
      v = n.dec.negative ? -static_cast<i128>(m) : static_cast<i128>(m);
      break;
    }
  }
  if (v > cyMax || v < cyMin) overflow();
  return Currency{static_cast<std::int64_t>(v)};
}

// The value as a decimal: a real with the digits of its text, a raw BOOL as its number.
Decimal toDec(const Num& n) {
  switch (n.kind) {
    case Num::Int: {
      u128 m = static_cast<u128>(n.i < 0 ? -n.i : n.i);
      if (m > detail::decMaxMantissa) overflow();
      return detail::makeDecimal(m, 0, n.i < 0);
    }
    case Num::Real: return detail::decFromDouble(n.r, n.single ? 7 : 15);
    case Num::Cy: {
      u128 m = static_cast<u128>(n.cy < 0 ? -static_cast<i128>(n.cy) : static_cast<i128>(n.cy));
      return detail::makeDecimal(m, 4, n.cy < 0);
    }
    case Num::Dec: return n.dec;
  }
  return {};
}

// A conversion to a decimal: any true BOOL, whatever its raw bits, is -1.
Decimal toDecimalTarget(const Num& n) {
  if (n.boolRaw && n.i != 0) return detail::makeDecimal(1, 0, true);
  return toDec(n);
}

bool isZero(const Num& n) {
  switch (n.kind) {
    case Num::Int: return n.i == 0;
    case Num::Real: return n.r == 0;
    case Num::Cy: return n.cy == 0;
    case Num::Dec: return n.dec.isZero();
  }
  return true;
}

double checkDate(double d) {
  if (!(d >= oleDateMin && d < 2958466.0)) overflow();
  return d;
}

bool boolOfText(const std::string& s, bool localWords, const Locale& loc) {
  if (s == "#TRUE#") return true;
  if (s == "#FALSE#") return false;
  if (equalsNoCaseAscii(s, "true")) return true;
  if (equalsNoCaseAscii(s, "false")) return false;
  if (localWords) {
    if (equalsNoCaseAscii(s, loc.trueText)) return true;
    if (equalsNoCaseAscii(s, loc.falseText)) return false;
  }
  auto p = detail::parseNumberText(s, loc);
  if (!p) mismatch();
  return !isZero(numOfParsed(*p));
}

}  // namespace

std::int8_t Variant::toI1() const { return toInteger<std::int8_t>(numOf(*this)); }
std::uint8_t Variant::toUI1() const { return toInteger<std::uint8_t>(numOf(*this)); }
std::int16_t Variant::toI2() const {
  if (vt_ == VT_I2) return u_.i2;  // the value itself, as the conversion gives it
  if (vt_ == VT_I4 && u_.i4 >= std::numeric_limits<std::int16_t>::min() &&
      u_.i4 <= std::numeric_limits<std::int16_t>::max())
    return static_cast<std::int16_t>(u_.i4);  // a four-byte whole number that fits, as it is
  return toInteger<std::int16_t>(numOf(*this));
}
std::uint16_t Variant::toUI2() const { return toInteger<std::uint16_t>(numOf(*this)); }
std::int32_t Variant::toI4() const {
  if (vt_ == VT_I4) return u_.i4;
  return toInteger<std::int32_t>(numOf(*this));
}
std::uint32_t Variant::toUI4() const { return toInteger<std::uint32_t>(numOf(*this)); }
std::int64_t Variant::toI8() const { return toInteger<std::int64_t>(numOf(*this)); }
std::uint64_t Variant::toUI8() const { return toInteger<std::uint64_t>(numOf(*this)); }
float Variant::toR4() const {
  // A single keeps its exact bits (a NaN payload such as HART's 7FA00000 survives).
  if (vt_ == VT_R4) return u_.r4;
  if (vt_ == (VT_R4 | VT_BYREF)) return *static_cast<const float*>(u_.ref);
  return toFloat(numOf(*this));
}
double Variant::toR8() const {
  if (vt_ == VT_R8) return u_.r8;
  return toDouble(numOf(*this));
}
Currency Variant::toCy() const { return toCurrency(numOf(*this)); }
Decimal Variant::toDecimal() const { return toDecimalTarget(numOf(*this)); }

double Variant::toDate() const {
  Variant v = plainValue(*this);
  if (v.vt() == VT_NULL) raiseError(rt::InvalidUseOfNull);
  if (v.vt() == VT_BSTR) {
    auto d = parseDateText(v.str(), Locale::current());
    if (!d) mismatch();
    return *d;
  }
  return checkDate(toDouble(numOf(v)));
}

bool Variant::toBool() const {
  Variant v = plainValue(*this);
  if (v.vt() == VT_NULL) raiseError(rt::InvalidUseOfNull);
  if (v.vt() == VT_BSTR) {
    if (v.isNullString()) mismatch();
    return boolOfText(v.str(), true, Locale::current());
  }
  return !isZero(numOf(v));
}

static std::string textOf(const Variant& in, unsigned flags, bool forCStr) {
  Variant v = plainValue(in, !(flags & VARIANT_NOVALUEPROP));
  const auto& u = VariantAccess::u(v);
  const Locale& loc = Locale::current();
  switch (v.vt()) {
    case VT_EMPTY: return {};
    case VT_NULL:
      if (forCStr) raiseError(rt::InvalidUseOfNull);
      mismatch();
    case VT_BSTR: return v.str();
    case VT_BOOL:
      if (flags & VARIANT_LOCALBOOL) return u.i2 ? loc.trueText : loc.falseText;
      if (flags & VARIANT_ALPHABOOL) return u.i2 ? "True" : "False";
      return std::to_string(u.i2);
    case VT_I1: return std::to_string(u.i1);
    case VT_UI1: return std::to_string(u.ui1);
    case VT_I2: return std::to_string(u.i2);
    case VT_UI2: return std::to_string(u.ui2);
    case VT_I4: return std::to_string(u.i4);
    case VT_UI4: return std::to_string(u.ui4);
    case VT_I8: return std::to_string(u.i8);
    case VT_UI8: return std::to_string(u.ui8);
    case VT_R4: return detail::doubleText(u.r4, 7, loc);
    case VT_R8: return detail::doubleText(u.r8, 15, loc);
    case VT_CY: return detail::cyText(u.i8, loc);
    case VT_DECIMAL: return detail::decText(v.decValue(), loc);
    case VT_DATE: return dateText(u.r8, loc);
    case VT_ERROR:
      if (forCStr) return "Error " + std::to_string(numberFromHresult(u.i4));
      mismatch();
    default: mismatch();
  }
}

std::string Variant::toText() const { return textOf(*this, VARIANT_ALPHABOOL, true); }

Variant Variant::changeType(VarType vt, unsigned flags) const {
  Variant v = deref();
  if (vt & (VT_ARRAY | VT_BYREF)) {
    if (v.vt() == vt) return v;
    mismatch();
  }
  switch (vt) {
    case VT_EMPTY:
      if (v.isNull() || v.isError()) mismatch();
      return Variant();
    case VT_NULL: return Variant::null();
    case VT_VARIANT: mismatch();
    case VT_DISPATCH:
    case VT_UNKNOWN:
      if (!v.isObject()) mismatch();
      return vt == VT_DISPATCH ? Variant::dispatch(v.object()) : Variant::unknown(v.object());
    case VT_ERROR:
      if (v.isError()) return v;
      mismatch();
    default: break;
  }
  if (v.isNull() || v.isError() || v.isArray()) mismatch();
  if (v.isObject()) {
    if (flags & VARIANT_NOVALUEPROP) mismatch();
    v = plainValue(v);
    if (v.isNull()) mismatch();
  }
  if (v.vt() == vt) {
    if (vt == VT_BSTR && v.isNullString()) return Variant(std::string_view{});
    return v;
  }
  auto num = [&] { return numOf(v, true); };
  switch (vt) {
    case VT_I1: return Variant(toInteger<std::int8_t>(num()));
    case VT_UI1: return Variant(toInteger<std::uint8_t>(num()));
    case VT_I2: return Variant(toInteger<std::int16_t>(num()));
    case VT_UI2: return Variant(toInteger<std::uint16_t>(num()));
    case VT_I4: return Variant(toInteger<std::int32_t>(num()));
    case VT_UI4: return Variant(toInteger<std::uint32_t>(num()));
    case VT_I8: return Variant(static_cast<long long>(toInteger<std::int64_t>(num())));
    case VT_UI8: return Variant(static_cast<unsigned long long>(toInteger<std::uint64_t>(num())));
    case VT_R4: return Variant(toFloat(num()));
    case VT_R8: return Variant(toDouble(num()));
    case VT_CY: return Variant(toCurrency(num()));
    case VT_DECIMAL: return Variant(toDecimalTarget(num()));
    case VT_DATE:
      if (v.isString()) {
        if (v.isNullString()) mismatch();
        auto d = parseDateText(v.str(), Locale::current());
        if (!d) mismatch();
        return Variant::date(*d);
      }
      return Variant::date(checkDate(toDouble(num())));
    case VT_BOOL:
      if (v.isString()) {
        if (v.isNullString()) mismatch();
        return Variant(boolOfText(v.str(), flags & VARIANT_LOCALBOOL, Locale::current()));
      }
      return Variant(!isZero(num()));
    case VT_BSTR: return Variant(textOf(v, flags, false));
    default: raiseError(DISP_E_BADVARTYPE);
  }
}

bool Variant::identical(const Variant& o) const noexcept {
  if (vt_ != o.vt_) return false;
  if (vt_ == VT_BSTR) return str() == o.str() && isNullString() == o.isNullString();
  if (vt_ == VT_DECIMAL)
    return scale_ == o.scale_ && sign_ == o.sign_ && hi_ == o.hi_ && u_.u64 == o.u_.u64;
  switch (vt_) {
    case VT_EMPTY:
    case VT_NULL: return true;
    case VT_I1:
    case VT_UI1: return u_.ui1 == o.u_.ui1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL: return u_.ui2 == o.u_.ui2;
    case VT_I4:
    case VT_UI4:
    case VT_ERROR: return u_.ui4 == o.u_.ui4;
    case VT_R4: return u_.r4 == o.u_.r4;
    case VT_R8:
    case VT_DATE: return u_.r8 == o.u_.r8;
    default: return u_.u64 == o.u_.u64;
  }
}

// ---- comparison ---------------------------------------------------------------------------

namespace {

VarCmp cmpOf(int c) { return c < 0 ? VarCmp::Lt : c > 0 ? VarCmp::Gt : VarCmp::Eq; }

int compareNum(const Num& a, const Num& b) {
  if (a.kind == Num::Int && b.kind == Num::Int) return a.i < b.i ? -1 : a.i > b.i;
  if (a.kind != Num::Real && b.kind != Num::Real) {
    // Exact: by sign, then whole parts, then the fractions at a common scale. (Scaling a
    // whole 96-bit mantissa up to the other's scale can exceed 128 bits.)
    Decimal x = toDec(a), y = toDec(b);
    u128 mx = detail::decMantissa(x), my = detail::decMantissa(y);
    int sx = mx == 0 ? 0 : (x.negative ? -1 : 1), sy = my == 0 ? 0 : (y.negative ? -1 : 1);
    if (sx != sy) return sx < sy ? -1 : 1;
    u128 px = detail::pow10u(x.scale), py = detail::pow10u(y.scale);
    int mag;
    if (mx / px != my / py) {
      mag = mx / px < my / py ? -1 : 1;
    } else {
      int s = std::max(x.scale, y.scale);  // fractions stay below 10^28
      u128 fx = (mx % px) * detail::pow10u(s - x.scale),
           fy = (my % py) * detail::pow10u(s - y.scale);
      mag = fx < fy ? -1 : fx > fy;
    }
    return sx < 0 ? -mag : mag;
  }
  double x = toDouble(a), y = toDouble(b);
  return x < y ? -1 : x > y;
}

// A decimal against a real compares in decimal precision while the real fits a decimal.
int compareNumbers(const Num& a, const Num& b) {
  const bool realAgainstDec =
      (a.kind == Num::Real && b.kind == Num::Dec) || (a.kind == Num::Dec && b.kind == Num::Real);
  if (realAgainstDec) {
    const double r = a.kind == Num::Real ? a.r : b.r;
    if (std::fabs(r) < detail::decMaxDouble) {
      Num x = a, y = b;
      for (Num* n : {&x, &y}) {
        if (n->kind != Num::Real) continue;
        n->dec = toDec(*n);
        n->kind = Num::Dec;
      }
      return compareNum(x, y);
    }
  }
  return compareNum(a, b);
}

// Two values of one plain scalar type: what the general path below answers for them, without
// its copies and conversions (a BOOL by its raw bits, reals as doubles, NaN equal to all).
bool compareSameScalar(const Variant& a, const Variant& b, VarCmp& out) {
  if (a.vt() != b.vt()) return false;
  const auto& x = VariantAccess::u(a);
  const auto& y = VariantAccess::u(b);
  auto order = [&](auto l, auto r) {
    out = cmpOf(l < r ? -1 : l > r);
    return true;
  };
  switch (a.vt()) {
    case VT_EMPTY: out = VarCmp::Eq; return true;
    case VT_BOOL:
    case VT_I2: return order(x.i2, y.i2);
    case VT_I4: return order(x.i4, y.i4);
    case VT_R4: return order(static_cast<double>(x.r4), static_cast<double>(y.r4));
    case VT_R8:
    case VT_DATE: return order(x.r8, y.r8);
    default: return false;
  }
}

}  // namespace

VarCmp compare(const Variant& ain, const Variant& bin, unsigned flags) {
  if (VarCmp same; compareSameScalar(ain, bin, same)) return same;
  Variant a = plainValue(ain), b = plainValue(bin);
  if (a.isNull() || b.isNull()) return VarCmp::Null;
  if (a.isError() && b.isError()) {
    const std::int32_t x = a.scode(), y = b.scode();
    return cmpOf(x < y ? -1 : x > y);
  }
  if (a.isError() || b.isError() || a.isArray() || b.isArray()) mismatch();
  bool as = a.isString(), bs = b.isString();
  if (as && bs)
    return cmpOf(StrComp(a.str(), b.str(),
                         (flags & NORM_IGNORECASE) ? CompareMethod::Text : CompareMethod::Binary));
  if (as || bs) {
    const Variant& other = as ? b : a;
    if (other.isEmpty()) {
      // Empty is the empty text.
      const std::string& s = as ? a.str() : b.str();
      int c = s.empty() ? 0 : 1;
      return cmpOf(as ? c : -c);
    }
    // A text is greater than a number.
    return as ? VarCmp::Gt : VarCmp::Lt;
  }
  // R8 against R4 at R4 precision, when the R8 fits an R4.
  if (a.vt() == VT_R4 && (b.vt() == VT_R8 || b.vt() == VT_DATE)) {
    double y = b.toR8();
    if (std::fabs(y) <= FLT_MAX) b = Variant(static_cast<float>(y));
  } else if (b.vt() == VT_R4 && (a.vt() == VT_R8 || a.vt() == VT_DATE)) {
    double x = a.toR8();
    if (std::fabs(x) <= FLT_MAX) a = Variant(static_cast<float>(x));
  }
  return cmpOf(compareNumbers(numOf(a, true), numOf(b, true)));
}

// ---- SafeArray ----------------------------------------------------------------------------

SafeArray::SafeArray(VarType elementVt, std::int32_t lower, std::uint32_t count)
    : elementVt_(elementVt), dims_(1) {
  lower_[0] = lower;
  count_[0] = count;
  size_ = count;
  if (isBytes())
    bytes_.assign(size_, 0);
  else
    items_.assign(size_, Variant().changeType(elementVt == VT_VARIANT ? VT_EMPTY : elementVt));
}

SafeArray::SafeArray(VarType elementVt, std::int32_t lower1, std::uint32_t count1,
                     std::int32_t lower2, std::uint32_t count2)
    : elementVt_(elementVt), dims_(2) {
  lower_[0] = lower1;
  count_[0] = count1;
  lower_[1] = lower2;
  count_[1] = count2;
  size_ = std::size_t{count1} * count2;
  if (isBytes())
    bytes_.assign(size_, 0);
  else
    items_.assign(size_, Variant().changeType(elementVt == VT_VARIANT ? VT_EMPTY : elementVt));
}

SafeArray::SafeArray(const SafeArray& o)
    : elementVt_(o.elementVt_), dims_(o.dims_), size_(o.size_), bytes_(o.bytes_), items_(o.items_) {
  lower_[0] = o.lower_[0];
  lower_[1] = o.lower_[1];
  count_[0] = o.count_[0];
  count_[1] = o.count_[1];
}

SafeArray::~SafeArray() = default;

void SafeArray::addRef() noexcept {
  std::atomic_ref<std::uint32_t>(refs_).fetch_add(1, std::memory_order_relaxed);
}
void SafeArray::release() noexcept {
  if (std::atomic_ref<std::uint32_t>(refs_).fetch_sub(1, std::memory_order_acq_rel) == 1)
    delete this;
}
std::uint32_t SafeArray::refs() const noexcept {
  return std::atomic_ref<std::uint32_t>(refs_).load(std::memory_order_acquire);
}

std::int32_t SafeArray::lower(int dim) const {
  if (dim < 1 || dim > dims_) raiseError(rt::SubscriptOutOfRange);
  return lower_[dim - 1];
}
std::int32_t SafeArray::upper(int dim) const {
  if (dim < 1 || dim > dims_) raiseError(rt::SubscriptOutOfRange);
  return static_cast<std::int32_t>(static_cast<std::int64_t>(lower_[dim - 1]) + count_[dim - 1] -
                                   1);
}
std::uint32_t SafeArray::count(int dim) const {
  if (dim < 1 || dim > dims_) raiseError(rt::SubscriptOutOfRange);
  return count_[dim - 1];
}

std::size_t SafeArray::offsetOf(std::int32_t i) const {
  if (dims_ != 1) raiseError(rt::SubscriptOutOfRange);
  std::int64_t k = static_cast<std::int64_t>(i) - lower_[0];
  if (k < 0 || k >= count_[0]) raiseError(rt::SubscriptOutOfRange);
  return static_cast<std::size_t>(k);
}

std::size_t SafeArray::offsetOf(std::int32_t i, std::int32_t j) const {
  if (dims_ != 2) raiseError(rt::SubscriptOutOfRange);
  std::int64_t a = static_cast<std::int64_t>(i) - lower_[0];
  std::int64_t b = static_cast<std::int64_t>(j) - lower_[1];
  if (a < 0 || a >= count_[0] || b < 0 || b >= count_[1]) raiseError(rt::SubscriptOutOfRange);
  return static_cast<std::size_t>(a + b * count_[0]);
}

Variant SafeArray::at(std::size_t offset) const {
  if (offset >= size_) raiseError(rt::SubscriptOutOfRange);
  if (isBytes()) {
    return elementVt_ == VT_UI1 ? Variant(bytes_[offset])
                                : Variant(static_cast<std::int8_t>(bytes_[offset]));
  }
  return items_[offset];
}

void SafeArray::setAt(std::size_t offset, const Variant& v) {
  if (offset >= size_) raiseError(rt::SubscriptOutOfRange);
  if (elementVt_ == VT_UI1) {
    bytes_[offset] = v.toUI1();
  } else if (elementVt_ == VT_I1) {
    bytes_[offset] = static_cast<std::uint8_t>(v.toI1());
  } else if (elementVt_ == VT_VARIANT) {
    items_[offset] = v.deref();
  } else {
    items_[offset] = v.changeType(elementVt_, VARIANT_ALPHABOOL);
  }
}

Variant SafeArray::get(std::int32_t i) const { return at(offsetOf(i)); }
Variant SafeArray::get(std::int32_t i, std::int32_t j) const { return at(offsetOf(i, j)); }
void SafeArray::put(std::int32_t i, const Variant& v) { setAt(offsetOf(i), v); }
void SafeArray::put(std::int32_t i, std::int32_t j, const Variant& v) { setAt(offsetOf(i, j), v); }

void SafeArray::redimPreserve(std::uint32_t lastCount) {
  count_[dims_ - 1] = lastCount;
  size_ = dims_ == 1 ? std::size_t{lastCount} : std::size_t{count_[0]} * lastCount;
  if (isBytes())
    bytes_.resize(size_, 0);
  else
    items_.resize(size_, Variant().changeType(elementVt_ == VT_VARIANT ? VT_EMPTY : elementVt_));
}

}  // namespace plat
