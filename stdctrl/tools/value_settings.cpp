// The value settings of an edit item per DD variable type and their inverse.
#include "stdctrl/tools/value_settings.h"

#include <cmath>
#include <string>

#include "platform/automation/oledate.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "stdctrl/tools/shared_tools.h"
#include "stdctrl/tools/tools_module.h"

namespace VXRHCRVH__000Ctrl::ToolsModule {

using plat::ComPtr;
using plat::Variant;
using VXRControls::_VXREdit;
using VXRHartTypes::_CType;
using VXRHartTypes::_CVariable;
namespace ddt = VXRHartTypes;

namespace {

// Every flag the refresh computes, cleared first: kept are the error bit (16), which the edit
// sets, and every bit from 1024 up (the read-only marker among them).
constexpr std::int32_t kKeptStateBits = -1008;
constexpr double kUnsignedSpan = 65536.0;
constexpr double kLargestUnsigned32 = 4294967295.0;
constexpr int kFirstDateYear = 1900, kLastDateYear = 2155;

// The runtime library's byte stream as a scratch buffer of big-endian integer fields.
class ScratchBuffer {
 public:
  ScratchBuffer() : stream_(plat::CreateObject("LoomcastLib.ByteStream")) {}
  void putUnsigned(std::int32_t pos, std::int32_t len, const Variant& v) {
    plat::putProperty(stream_.get(), "Unsigned", v, {Variant(pos), Variant(len)});
  }
  void putSigned(std::int32_t pos, std::int32_t len, const Variant& v) {
    plat::putProperty(stream_.get(), "Signed", v, {Variant(pos), Variant(len)});
  }
  Variant getUnsigned(std::int32_t pos, std::int32_t len) {
    return plat::getProperty(stream_.get(), "Unsigned", {Variant(pos), Variant(len)});
  }
  Variant getSigned(std::int32_t pos, std::int32_t len) {
    return plat::getProperty(stream_.get(), "Signed", {Variant(pos), Variant(len)});
  }

 private:
  ComPtr<plat::Unknown> stream_;
};

template <class F>
bool succeeds(F&& step) {
  try {
    step();
    return true;
  } catch (const plat::ComError&) {
    return false;
  }
}

bool factorIsOne(const Variant& factor) { return factor.toR8() == 1.0; }

// The scaling factor to divide by; a factor of 0 fails as a division by zero does.
double divisor(const Variant& factor) {
  const double f = factor.toR8();
  if (f == 0) plat::raiseError(plat::rt::DivisionByZero);
  return f;
}

// The unsigned reading of a value's 32-bit pattern (-1 reads 4294967295).
double unsignedPattern(const Variant& value) {
  ScratchBuffer buffer;
  buffer.putSigned(0, 4, Variant(value.toI4()));
  return buffer.getUnsigned(0, 2).toR8() * kUnsignedSpan + buffer.getUnsigned(2, 2).toR8();
}

// The signed reading of the 32-bit pattern of an unsigned number: Empty when a step fails.
Variant signedPattern(double v) {
  ScratchBuffer buffer;
  const double high = std::floor(v / kUnsignedSpan);
  const double low = std::floor(v - high * kUnsignedSpan);
  succeeds([&] { buffer.putUnsigned(0, 2, Variant(high)); });
  succeeds([&] { buffer.putUnsigned(2, 2, Variant(low)); });
  Variant result;
  succeeds([&] { result = Variant(buffer.getSigned(0, 4).toI4()); });
  return result;
}

void setEnumeratedList(_VXREdit* edit, _CVariable* variable, _CType* type, _CType* previousType,
                       const std::function<void(const Variant&)>& setParamValue) {
  const std::int32_t v = variable->Value().toI4();
  std::int32_t position = -1;
  if (previousType && previousType->Compare(type)) {
    const std::int16_t count = edit->ValueCount();
    for (std::int16_t i = 0; i < count; ++i)
      if (plat::compare(edit->ValueItems(i), Variant(v)) == plat::VarCmp::Eq) position = i;
  }
  if (position == -1) {
    ComPtr<ddt::_CEnumeratorSet> set = type->EnumeratorSet();
    const std::int32_t count = set->Count();
    edit->ValueCount(static_cast<std::int16_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
      ComPtr<ddt::_CEnumerator> e = set->Item(i + 1);
      const auto at = static_cast<std::int16_t>(i);
      edit->ValueNames(at, Variant(displayText(e->Description())));
      edit->ValueItems(at, Variant(e->Value()));
      if (e->Value() == v) position = i;
    }
  }
  setParamValue(Variant(position));
}

void setBitEnumerations(_VXREdit* edit, _CVariable* variable, _CType* type,
                        const std::function<void(const Variant&)>& setParamValue) {
  ComPtr<ddt::_CBitEnumeratorSet> set = type->BitEnumeratorSet();
  std::int32_t v = 0;
  succeeds([&] { v = variable->Value().toI4(); });
  const std::int32_t count = set->Count();
  std::string bits;
  for (std::int32_t i = 0; i < count; ++i) {
    ComPtr<ddt::_CBitEnumerator> e = set->Item(i + 1);
    edit->ValueNames(static_cast<std::int16_t>(i), Variant(displayText(e->Description())));
    const std::int32_t mask = e->Value();
    bits.insert(bits.begin(), (v & mask) == mask ? '1' : '0');
  }
  edit->ValueCount(static_cast<std::int16_t>(count));
  if (count > 0) setParamValue(Variant(bits));
}

void setIndexList(_VXREdit* edit, _CVariable* variable, _CType* type,
                  const std::function<void(const Variant&)>& setParamValue) {
  ComPtr<ddt::_CElementList> elements = type->ArrayObject()->Elements();
  const Variant value = variable->Value();
  const std::int32_t count = elements->Count();
  std::int32_t match = 0;
  for (std::int32_t i = 1; i <= count; ++i) {
    ComPtr<ddt::_CElement> e = elements->Item(Variant(i));
    const auto at = static_cast<std::int16_t>(i - 1);
    edit->ValueNames(at, Variant(displayText(e->Description())));
    edit->ValueItems(at, Variant(e->Value()));
    if (plat::compare(value, Variant(e->Value())) == plat::VarCmp::Eq) match = i;
  }
  edit->ValueCount(static_cast<std::int16_t>(count));
  setParamValue(Variant(match - 1));
}

// The date of a value's three bytes day, month, year - 1900; today when they do not decode.
Variant dateOf(const Variant& value) {
  std::optional<double> date;
  succeeds([&] {
    ScratchBuffer buffer;
    buffer.putUnsigned(0, 3, Variant(value.toI4()));
    const std::int32_t day = buffer.getUnsigned(0, 1).toI4();
    const std::int32_t month = buffer.getUnsigned(1, 1).toI4();
    const std::int32_t year = buffer.getUnsigned(2, 1).toI4();
    date = plat::partsToDate(kFirstDateYear + year, month, day);
  });
  return Variant::date(date ? *date : std::floor(plat::wallClockNow()));
}

std::string filtered(const Variant& value) {
  std::string text = value.toText();
  return sharedTools()->FilterCtrlChars(text);
}

void setText(_VXREdit* edit, _CVariable* variable, _CType* type, ddt::enumDDVariableType kind,
             const std::function<void(const Variant&)>& setParamValue) {
  edit->ValueType(VXRControls::vxrTypeString);
  switch (kind) {
    case ddt::ddvTASCII:
    case ddt::ddvTPassword:
      if (kind == ddt::ddvTPassword) edit->Password(true);
      setParamValue(Variant(filtered(variable->Value())));
      edit->ValueCharSet("");
      edit->ValueMaxLength(type->Size());
      break;
    case ddt::ddvTPackedASCII:
      setParamValue(variable->Value());
      edit->ValueCharSet(kPackedAsciiCharSet);
      edit->ValueMaxLength(type->Size());
      edit->ValueUpperCase(true);
      break;
    default:  // bit string
      edit->ValueCharSet(kBitStringCharSet);
      setParamValue(Variant(filtered(variable->Value())));
      break;
  }
}

}  // namespace

bool applyValueSettings(_VXREdit* edit, _CVariable* variable, _CType* previousType,
                        const std::function<void(const Variant&)>& setParamValue) {
  ComPtr<_CType> type = typeOf(variable);
  const ddt::enumDDVariableType kind = type->Kind();
  switch (kind) {
    case ddt::ddvTFloat:
    case ddt::ddvTDouble: {
      SetValueRule(edit, variable);
      edit->ValueType(VXRControls::vxrTypeDouble);
      const Variant value = variable->Value();
      Variant shown = value;
      succeeds([&] { shown = Variant(value.toR8() * type->ScalingFactor().toR8()); });
      setParamValue(shown);
      return true;
    }
    case ddt::ddvTInt: {
      SetValueRule(edit, variable);
      const Variant factor = type->ScalingFactor();
      edit->ValueType(factorIsOne(factor) ? VXRControls::vxrTypeLong : VXRControls::vxrTypeDouble);
      setParamValue(Variant(variable->Value().toR8() * factor.toR8()));
      return true;
    }
    case ddt::ddvTUnsigned: {
      SetValueRule(edit, variable);
      const Variant factor = type->ScalingFactor();
      const std::int16_t size = type->Size();
      const bool asLong = factorIsOne(factor) && size < 4;
      edit->ValueType(asLong ? VXRControls::vxrTypeLong : VXRControls::vxrTypeDouble);
      const Variant value = variable->Value();
      const double n = !asLong && size >= 4 ? unsignedPattern(value) : value.toR8();
      setParamValue(Variant(n * factor.toR8()));
      return true;
    }
    case ddt::ddvTEnumerator:
      edit->ValueType(VXRControls::vxrTypeList);
      setEnumeratedList(edit, variable, type.get(), previousType, setParamValue);
      return true;
    case ddt::ddvTBitEnumerator:
      edit->ValueType(VXRControls::vxrTypeBitfield);
      setBitEnumerations(edit, variable, type.get(), setParamValue);
      return true;
    case ddt::ddvTIndex:
      edit->ValueType(VXRControls::vxrTypeList);
      setIndexList(edit, variable, type.get(), setParamValue);
      return true;
    case ddt::ddvTASCII:
    case ddt::ddvTPackedASCII:
    case ddt::ddvTPassword:
    case ddt::ddvTBitString: setText(edit, variable, type.get(), kind, setParamValue); return true;
    case ddt::ddvTDate:
    case ddt::ddvTTime:
    case ddt::ddvTDateAndTime:
    case ddt::ddvTDuration:
      edit->ValueType(VXRControls::vxrTypeDate);
      setParamValue(dateOf(variable->Value()));
      edit->ValueRule(kDateRule);
      return true;
    default: return false;
  }
}

std::int32_t refreshedParamState(std::int32_t previous, ddt::_CVariable* variable,
                                 VXRHCRVH__000Vav::IGuiCtrl* guiControl, bool editDisplayPage,
                                 bool review) {
  ComPtr<ddt::_CVariableClass> classes = variable->Class();
  const bool dynamic = classes->ClassInfo(ddt::ddvCDynamic);
  const bool toBeWritten = variable->ToBeWritten();
  std::int32_t state = previous & kKeptStateBits;
  if (toBeWritten) state |= VXRControls::vxrStateChanged;
  if (dynamic) {
    state |= VXRControls::vxrStateDynamic;
    if (guiControl && !guiControl->IsOnline()) state |= VXRControls::vxrStateDynOffline;
  }
  if (!variable->IsChecked()) state |= VXRControls::vxrStateNeeded;
  if (variable->InitialValue()) state |= VXRControls::vxrStateInitValue;
  if (toBeWritten) state |= VXRControls::vxrStateDataDirty;
  if (!toBeWritten && variable->ErrorCode() != 0) state |= VXRControls::vxrStateOtherError;
  if (!variable->Handling(ddt::ddvhTWrite)) state |= VXRControls::vxrStateReadOnly;
  ddt::enumDDVariableType ownKind = typeOf(variable)->Kind();
  if (!variable->IsLegalValue(variable->Value(), &ownKind))
    state |= VXRControls::vxrStateRangeError;
  if (!editDisplayPage && !variable->Available() && !toBeWritten && !dynamic &&
      !classes->ClassInfo(ddt::ddvCLocal))
    state |= VXRControls::vxrStateNeeded;
  if (review) state |= VXRControls::vxrStateReadOnly;
  if (state & kReadOnlyMarker) state |= VXRControls::vxrStateReadOnly;
  return state;
}

Variant editedValue(_VXREdit* edit, _CVariable* variable) {
  ComPtr<_CType> type = typeOf(variable);
  const Variant value = edit->Value();
  switch (type->Kind()) {
    case ddt::ddvTFloat:
    case ddt::ddvTDouble:
    case ddt::ddvTInt: {
      const Variant factor = type->ScalingFactor();
      if (factorIsOne(factor)) return value;
      Variant result = value;
      succeeds([&] { result = Variant(value.toR8() / divisor(factor)); });
      return result;
    }
    case ddt::ddvTUnsigned: {
      const Variant factor = type->ScalingFactor();
      const std::int16_t size = type->Size();
      if (size < 4) {
        if (factorIsOne(factor)) return value;
        Variant result;
        succeeds([&] { result = Variant(value.toR8() / divisor(factor)); });
        return result;
      }
      double v = 0;
      if (!succeeds([&] { v = value.toR8() / (factorIsOne(factor) ? 1.0 : divisor(factor)); }))
        return {};
      v = std::nearbyint(v);
      if (!(v >= 0 && v <= kLargestUnsigned32)) return {};
      return signedPattern(v);
    }
    case ddt::ddvTEnumerator:
    case ddt::ddvTIndex: return edit->ValueItems(value.toI2());
    case ddt::ddvTBitEnumerator: {
      const std::string bits = value.toText();
      ComPtr<ddt::_CBitEnumeratorSet> set = type->BitEnumeratorSet();
      const std::int32_t count = set->Count();
      std::int32_t result = 0;
      for (std::int32_t i = 0; i < count && static_cast<std::size_t>(i) < bits.size(); ++i)
        if (bits[bits.size() - 1 - static_cast<std::size_t>(i)] == '1')
          result |= set->Item(i + 1)->Value();
      return Variant(result);
    }
    case ddt::ddvTASCII:
    case ddt::ddvTPackedASCII:
    case ddt::ddvTPassword: return value;
    case ddt::ddvTDate:
    case ddt::ddvTTime:
    case ddt::ddvTDateAndTime:
    case ddt::ddvTDuration: {
      const double serial = value.toDate();
      const int year = plat::Year(serial);
      if (year < kFirstDateYear || year > kLastDateYear) return {};
      ScratchBuffer buffer;
      buffer.putUnsigned(0, 1, Variant(plat::Day(serial)));
      buffer.putUnsigned(1, 1, Variant(plat::Month(serial)));
      buffer.putUnsigned(2, 1, Variant(year - kFirstDateYear));
      return Variant(buffer.getUnsigned(0, 3).toI4());
    }
    default: return {};  // bit strings and other kinds
  }
}

}  // namespace VXRHCRVH__000Ctrl::ToolsModule
