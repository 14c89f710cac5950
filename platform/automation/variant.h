// Automation values: Variant with the VT codes of OLE Automation, currency, decimal, arrays
// and references, and the coercions between them under the automation rules.
//
// A Variant is 16 bytes and never allocates for a scalar. Text (VT_BSTR) is UTF-8 held in a
// shared immutable block, so copying a text value is a reference count; a "null BSTR" (no
// block) is distinct from an empty text only for isNullString(); every reading of it gives "".
// Objects (VT_DISPATCH, VT_UNKNOWN) hold a counted Unknown pointer. Arrays (VT_ARRAY | elem)
// hold a shared SafeArray: copying a Variant shares the array, and arrayForWrite() copies it
// first while it is shared, so arrays behave as values.
//
// Coercions raise plat::ComError with the run-time numbers: 6 (overflow), 13 (type mismatch),
// 94 (invalid use of Null). Text to number and back follow the thread's plat::Locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/ascii.h"
#include "platform/errors/errors.h"
#include "platform/objects/unknown.h"

namespace plat {

using VarType = std::uint16_t;

inline constexpr VarType VT_EMPTY = 0;
inline constexpr VarType VT_NULL = 1;
inline constexpr VarType VT_I2 = 2;
inline constexpr VarType VT_I4 = 3;
inline constexpr VarType VT_R4 = 4;
inline constexpr VarType VT_R8 = 5;
inline constexpr VarType VT_CY = 6;
inline constexpr VarType VT_DATE = 7;
inline constexpr VarType VT_BSTR = 8;
inline constexpr VarType VT_DISPATCH = 9;
inline constexpr VarType VT_ERROR = 10;
inline constexpr VarType VT_BOOL = 11;
inline constexpr VarType VT_VARIANT = 12;
inline constexpr VarType VT_UNKNOWN = 13;
inline constexpr VarType VT_DECIMAL = 14;
inline constexpr VarType VT_I1 = 16;
inline constexpr VarType VT_UI1 = 17;
inline constexpr VarType VT_UI2 = 18;
inline constexpr VarType VT_UI4 = 19;
inline constexpr VarType VT_I8 = 20;
inline constexpr VarType VT_UI8 = 21;
inline constexpr VarType VT_ARRAY = 0x2000;
inline constexpr VarType VT_BYREF = 0x4000;
inline constexpr VarType VT_TYPEMASK = 0x0FFF;

// Whether a type is one of the whole-number types (I1 to UI8; not BOOL), whose values compare
// equal exactly where they are held alike.
constexpr bool isWholeNumberType(VarType vt) noexcept {
  return vt == VT_I2 || vt == VT_I4 || (vt >= VT_I1 && vt <= VT_UI8);
}

// VARIANT_BOOL values.
inline constexpr std::int16_t VARIANT_TRUE = -1;
inline constexpr std::int16_t VARIANT_FALSE = 0;

// Flags of Variant::changeType.
inline constexpr unsigned VARIANT_NOVALUEPROP = 0x01;  // do not read an object's default value
inline constexpr unsigned VARIANT_ALPHABOOL = 0x02;    // BOOL to text gives "True"/"False"
inline constexpr unsigned VARIANT_LOCALBOOL = 0x10;    // BOOL to text gives the locale's words

// The name of a VT code ("I4", "BSTR", "ARRAY|UI1", "BYREF|VARIANT").
PLAT_API std::string vtName(VarType vt);

// VT_CY: a 64-bit integer scaled by 10000 (four decimals).
struct Currency {
  std::int64_t value = 0;  // units of 1/10000
  static constexpr std::int64_t scale = 10000;
  constexpr bool operator==(const Currency&) const = default;
};

// VT_DECIMAL: a 96-bit unsigned mantissa, a power-of-ten scale 0..28 and a sign.
struct Decimal {
  std::uint8_t scale = 0;
  bool negative = false;
  std::uint32_t hi = 0;  // bits 64..95 of the mantissa
  std::uint64_t lo = 0;  // bits 0..63
  static constexpr std::uint8_t maxScale = 28;
  constexpr bool operator==(const Decimal&) const = default;
  constexpr bool isZero() const { return hi == 0 && lo == 0; }
};

class Variant;
class SafeArray;

// Three-way result of a comparison; Null when either side is Null.
enum class VarCmp : int { Lt = 0, Eq = 1, Gt = 2, Null = 3 };

// Flags of compare().
inline constexpr unsigned NORM_IGNORECASE = 0x1;

class PLAT_API Variant {
 public:
  Variant() noexcept { u_.u64 = 0; }
  // Copies and assignments are inline: a scalar's costs no call, a text's one reference. An
  // assignment takes the new value before it lets the old one go (releasing the old value may
  // release what held the new one).
  Variant(const Variant& o) : vt_(o.vt_), scale_(o.scale_), sign_(o.sign_), hi_(o.hi_), u_(o.u_) {
    if (vt_ >= VT_BSTR) addRefPayload();
  }
  Variant(Variant&& o) noexcept
      : vt_(o.vt_), scale_(o.scale_), sign_(o.sign_), hi_(o.hi_), u_(o.u_) {
    o.vt_ = VT_EMPTY;
    o.u_.u64 = 0;
  }
  Variant& operator=(const Variant& o) {
    if (this != &o) {
      Variant t(o);
      swap(t);
    }
    return *this;
  }
  Variant& operator=(Variant&& o) noexcept {
    if (this != &o) {
      Variant t(std::move(o));
      swap(t);
    }
    return *this;
  }
  ~Variant() {
    if (vt_ >= VT_BSTR) release();
  }

  // Scalars; each C++ type gives one VT.
  Variant(bool v) noexcept : vt_(VT_BOOL) {
    u_.u64 = 0;
    u_.i2 = v ? VARIANT_TRUE : VARIANT_FALSE;
  }
  Variant(std::int8_t v) noexcept : vt_(VT_I1) {
    u_.u64 = 0;
    u_.i1 = v;
  }
  Variant(std::uint8_t v) noexcept : vt_(VT_UI1) {
    u_.u64 = 0;
    u_.ui1 = v;
  }
  Variant(std::int16_t v) noexcept : vt_(VT_I2) {
    u_.u64 = 0;
    u_.i2 = v;
  }
  Variant(std::uint16_t v) noexcept : vt_(VT_UI2) {
    u_.u64 = 0;
    u_.ui2 = v;
  }
  Variant(std::int32_t v) noexcept : vt_(VT_I4) {
    u_.u64 = 0;
    u_.i4 = v;
  }
  Variant(std::uint32_t v) noexcept : vt_(VT_UI4) {
    u_.u64 = 0;
    u_.ui4 = v;
  }
  Variant(long v) noexcept : vt_(VT_I8) { u_.i8 = v; }
  Variant(long long v) noexcept : vt_(VT_I8) { u_.i8 = v; }
  Variant(unsigned long v) noexcept : vt_(VT_UI8) { u_.ui8 = v; }
  Variant(unsigned long long v) noexcept : vt_(VT_UI8) { u_.ui8 = v; }
  Variant(float v) noexcept : vt_(VT_R4) {
    u_.u64 = 0;
    u_.r4 = v;
  }
  Variant(double v) noexcept : vt_(VT_R8) { u_.r8 = v; }
  Variant(Currency v) noexcept : vt_(VT_CY) { u_.i8 = v.value; }
  Variant(const Decimal& v) noexcept
      : vt_(VT_DECIMAL), scale_(v.scale), sign_(v.negative ? 0x80 : 0), hi_(v.hi) {
    u_.ui8 = v.lo;
  }
  // Text (VT_BSTR).
  Variant(std::string_view s);
  Variant(const std::string& s) : Variant(std::string_view(s)) {}
  // Takes the text over without copying its characters.
  Variant(std::string&& s);
  Variant(const char* s) : Variant(std::string_view(s ? s : "")) {}
  Variant(char* s) : Variant(std::string_view(s ? s : "")) {}
  // No other pointer turns silently into a BOOL.
  template <class T>
  Variant(T*) = delete;
  // An object as VT_UNKNOWN; use dispatch() for VT_DISPATCH.
  Variant(const ComPtr<Unknown>& p) noexcept;

  static Variant null() noexcept;
  // A BOOL with a raw 16-bit value other than -1/0, as foreign data may carry.
  static Variant fromBoolRaw(std::int16_t raw) noexcept;
  static Variant nullString() noexcept;  // VT_BSTR without a block
  static Variant date(double serial) noexcept;
  static Variant currency(std::int64_t units) noexcept { return Variant(Currency{units}); }
  static Variant error(std::int32_t scode) noexcept;
  // A missing optional argument: VT_ERROR with DISP_E_PARAMNOTFOUND.
  static Variant missing() noexcept { return error(DISP_E_PARAMNOTFOUND); }
  static Variant dispatch(const ComPtr<Unknown>& p) noexcept;
  static Variant unknown(const ComPtr<Unknown>& p) noexcept;

  // Arrays (index order: see SafeArray). Elements start as the element type's zero value.
  static Variant array(VarType elementVt, std::int32_t lower, std::uint32_t count);
  static Variant array2(VarType elementVt, std::int32_t lower1, std::uint32_t count1,
                        std::int32_t lower2, std::uint32_t count2);
  static Variant bytes(const std::uint8_t* data, std::size_t n, std::int32_t lower = 0);
  static Variant fromArray(SafeArray* array);  // takes a reference

  // References: a by-reference argument whose writes reach the caller's variable. The target
  // must outlive the Variant. Reading a reference gives the target's value (deref()).
  static Variant byRef(Variant* target) noexcept;
  static Variant byRef(std::int8_t* target) noexcept;
  static Variant byRef(std::uint8_t* target) noexcept;
  static Variant byRef(std::int16_t* target) noexcept;
  static Variant byRef(std::uint16_t* target) noexcept;
  static Variant byRef(std::int32_t* target) noexcept;
  static Variant byRef(std::uint32_t* target) noexcept;
  static Variant byRef(float* target) noexcept;
  static Variant byRef(double* target) noexcept;
  static Variant byRef(bool* target) noexcept;
  static Variant byRef(Currency* target) noexcept;
  static Variant byRef(std::string* target) noexcept;

  // --- what it holds -----------------------------------------------------------------------
  VarType vt() const noexcept { return vt_; }
  bool isEmpty() const noexcept { return vt_ == VT_EMPTY; }
  bool isNull() const noexcept { return vt_ == VT_NULL; }
  bool isString() const noexcept { return vt_ == VT_BSTR; }
  bool isNullString() const noexcept { return vt_ == VT_BSTR && u_.str == nullptr; }
  bool isObject() const noexcept { return vt_ == VT_DISPATCH || vt_ == VT_UNKNOWN; }
  bool isArray() const noexcept { return (vt_ & VT_ARRAY) != 0; }
  bool isByRef() const noexcept { return (vt_ & VT_BYREF) != 0; }
  bool isError() const noexcept { return vt_ == VT_ERROR; }
  bool isMissing() const noexcept { return vt_ == VT_ERROR && u_.i4 == DISP_E_PARAMNOTFOUND; }
  // I1..UI8, R4, R8, CY, DECIMAL (and BOOL, DATE when withBoolDate).
  bool isNumeric(bool withBoolDate = false) const noexcept;

  // Raw readers of the value held; they require that VT (else type mismatch, 13).
  std::int16_t boolValue() const;  // VARIANT_BOOL: -1 or 0
  std::int32_t scode() const;      // VT_ERROR
  double dateValue() const;        // VT_DATE serial
  const std::string& str() const;  // VT_BSTR text ("" for a null BSTR)
  Currency cyValue() const;        // VT_CY
  Decimal decValue() const;        // VT_DECIMAL
  // A text (VT_BSTR) with a and b appended: in place where this variant alone holds the text,
  // else a text of its own (a copy that shares it keeps what it read); false, and nothing
  // changed, for any other type. A null text becomes a text.
  bool appendText(std::string_view a, std::string_view b);
  // A text (VT_BSTR) that this variant alone holds, set to s in place (its room kept); false,
  // and nothing changed, for a text that is shared or null, or any other type.
  bool setUniqueText(std::string_view s);
  // The room the text this variant alone holds has (0 for a shared or null text, or another
  // type).
  std::size_t uniqueTextCapacity() const noexcept;
  // The object of VT_DISPATCH / VT_UNKNOWN (null for a null object; 13 for other types).
  ComPtr<Unknown> object() const;
  Unknown* objectPtr() const noexcept { return isObject() ? u_.obj : nullptr; }
  // The array of VT_ARRAY|x (13 otherwise). arrayForWrite copies a shared array first.
  const SafeArray& array() const;
  SafeArray& arrayForWrite();

  // The value behind a reference (a copy); a copy of itself when not a reference.
  Variant deref() const;
  // Writes through a reference (coercing to a typed target); assigns when not a reference.
  void assign(const Variant& v);
  // The referenced Variant of VT_BYREF|VT_VARIANT, else null.
  Variant* refTarget() const noexcept { return vt_ == (VT_BYREF | VT_VARIANT) ? u_.var : nullptr; }

  // --- coercions (the automation rules) ------------------------------------------------------
  // Integers: reals, dates, currency and text round halves to even, then check the range (6).
  // Empty gives 0; Null raises 94; an object's default value (DISPID 0) is read first; text
  // that is no number raises 13. BOOL gives -1/0.
  std::int8_t toI1() const;
  std::uint8_t toUI1() const;
  std::int16_t toI2() const;
  std::uint16_t toUI2() const;
  std::int32_t toI4() const;
  std::uint32_t toUI4() const;
  std::int64_t toI8() const;
  std::uint64_t toUI8() const;
  float toR4() const;
  double toR8() const;
  Currency toCy() const;  // a real or date: its exact binary value to 1/10000, halves to even
  // A real with the digits of its text (15 significant, a single 7); a true BOOL gives -1.
  Decimal toDecimal() const;
  double toDate() const;  // OLE serial; text is read as a date
  bool toBool() const;    // nonzero is True; "True"/"False", "#TRUE#"/"#FALSE#" or numeric text
  // The text of a value as the automation runtime's CStr gives it: R8 with 15 significant
  // digits, R4 with 7, "True"/"False", dates "M/d/yyyy h:mm:ss AM"; Null raises 94.
  std::string toText() const;

  // VariantChangeType: the value as type vt. Every value changes to Null, and every value but
  // Null and Error to Empty (13 for those two); Empty changes to every scalar type, Null and
  // Error to no other type (13); errors as above with Null giving 13. A true BOOL with raw
  // bits other than -1 gives the decimal -1. Flags: VARIANT_*.
  Variant changeType(VarType vt, unsigned flags = 0) const;

  // Equality of value and type (texts compare bytes); arrays and objects by identity.
  bool identical(const Variant& o) const noexcept;

  // Comparison with the automation rules: numbers by value across types (an R8 against an R4
  // at R4 precision; a real against a DECIMAL at decimal precision, as the real converts to a
  // DECIMAL, while it fits one), Empty equal to 0 and "", texts binary or ignoring case, a
  // text against a number greater, two Errors by their codes (an Error against anything else
  // is a type mismatch); Null on either side gives VarCmp::Null.
  friend PLAT_API VarCmp compare(const Variant& a, const Variant& b, unsigned flags);

  void clear() noexcept {
    if (vt_ >= VT_BSTR) release();
    vt_ = VT_EMPTY;
    u_.u64 = 0;
  }
  void swap(Variant& o) noexcept {
    std::swap(vt_, o.vt_);
    std::swap(scale_, o.scale_);
    std::swap(sign_, o.sign_);
    std::swap(hi_, o.hi_);
    std::swap(u_, o.u_);
  }

 private:
  struct StrRep;
  friend class SafeArray;
  friend struct VariantAccess;
  void release() noexcept;
  void addRefPayload() noexcept;
  Variant derefValue() const;  // the referenced value, objects' default value untouched

  VarType vt_ = VT_EMPTY;
  std::uint8_t scale_ = 0;  // VT_DECIMAL
  std::uint8_t sign_ = 0;   // VT_DECIMAL, 0x80 when negative
  std::uint32_t hi_ = 0;    // VT_DECIMAL
  union Payload {
    std::int8_t i1;
    std::uint8_t ui1;
    std::int16_t i2;
    std::uint16_t ui2;
    std::int32_t i4;
    std::uint32_t ui4;
    std::int64_t i8;
    std::uint64_t ui8;
    std::uint64_t u64;
    float r4;
    double r8;
    StrRep* str;
    Unknown* obj;
    SafeArray* arr;
    Variant* var;
    void* ref;
  } u_;
};

static_assert(sizeof(Variant) == 16, "a Variant stays as small as an OLE VARIANT");

PLAT_API VarCmp compare(const Variant& a, const Variant& b, unsigned flags = 0);

inline void swap(Variant& a, Variant& b) noexcept { a.swap(b); }

// A one- or two-dimensional array of one element type (UI1, I1, I2, I4, R4, R8, BSTR,
// VARIANT, BOOL, CY, DATE ...), each dimension with its own lower bound.
//
// Index order: element (i) of a 1-D array, element (i, j) of a 2-D array; dimension 1 is i.
// Storage is column-major as in a SAFEARRAY: the first index varies fastest, so element
// (i, j) sits at offset (i - lower(1)) + (j - lower(2)) * count(1).
//
// Elements are kept as Variants of the element type, except UI1/I1 arrays, which keep raw
// bytes (bytes()). put() coerces the value to the element type.
class PLAT_API SafeArray {
 public:
  SafeArray(VarType elementVt, std::int32_t lower, std::uint32_t count);
  SafeArray(VarType elementVt, std::int32_t lower1, std::uint32_t count1, std::int32_t lower2,
            std::uint32_t count2);
  SafeArray(const SafeArray& o);
  SafeArray& operator=(const SafeArray&) = delete;
  ~SafeArray();

  VarType elementVt() const noexcept { return elementVt_; }
  int dims() const noexcept { return dims_; }
  // Bounds of dimension 1 or 2 (9 for another dimension).
  std::int32_t lower(int dim = 1) const;
  std::int32_t upper(int dim = 1) const;
  std::uint32_t count(int dim = 1) const;
  std::size_t size() const noexcept { return size_; }

  // Element access by index (9 when out of range or the wrong number of indices).
  Variant get(std::int32_t i) const;
  Variant get(std::int32_t i, std::int32_t j) const;
  void put(std::int32_t i, const Variant& v);
  void put(std::int32_t i, std::int32_t j, const Variant& v);
  // Element by storage offset 0..size()-1, in storage order.
  Variant at(std::size_t offset) const;
  void setAt(std::size_t offset, const Variant& v);

  // Raw bytes of a UI1 or I1 array (null for other element types).
  std::uint8_t* bytes() noexcept { return bytes_.empty() ? nullptr : bytes_.data(); }
  const std::uint8_t* bytes() const noexcept { return bytes_.empty() ? nullptr : bytes_.data(); }
  // ReDim Preserve: changes the element count of the last dimension, keeping what fits.
  void redimPreserve(std::uint32_t lastCount);

  void addRef() noexcept;
  void release() noexcept;
  std::uint32_t refs() const noexcept;

 private:
  std::size_t offsetOf(std::int32_t i) const;
  std::size_t offsetOf(std::int32_t i, std::int32_t j) const;
  bool isBytes() const noexcept { return elementVt_ == VT_UI1 || elementVt_ == VT_I1; }

  VarType elementVt_;
  int dims_;
  std::int32_t lower_[2] = {0, 0};
  std::uint32_t count_[2] = {0, 1};
  std::size_t size_ = 0;
  std::vector<std::uint8_t> bytes_;
  std::vector<Variant> items_;
  mutable std::uint32_t refs_ = 0;  // atomic operations through std::atomic_ref
};

// Reads an object's default value (property get of DISPID 0 with no arguments). The late-
// binding library installs it; without it, converting an object raises a type mismatch.
using DefaultValueReader = Variant (*)(Unknown* object);
PLAT_API void setDefaultValueReader(DefaultValueReader reader);

}  // namespace plat
