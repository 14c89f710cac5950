// The item codec: data items to bytes and reply bytes to variables.
#include "stdlib/codec/item_codec.h"

#include <cmath>

#include "ddtypes/variable_look.h"
#include "platform/errors/errors.h"

namespace HartItemCodec {
namespace {

using plat::ComPtr;
using plat::Variant;
using namespace VXRHartTypes;

constexpr std::string_view kFloatNaN = "7F A0 00 00";
constexpr std::string_view kDoubleNaN = "7F F8 00 00 00 00 00 00";

// The bytes from the lowest byte up to the highest with a set bit of the mask (1 to 4).
std::int32_t maskWidth(std::int32_t mask) {
  const auto m = static_cast<std::uint32_t>(mask);
  if (m > 0xFFFFFFu) return 4;
  if (m > 0xFFFFu) return 3;
  if (m > 0xFFu) return 2;
  return 1;
}

// A packed-ASCII field of n characters takes n * 3 / 4 bytes, halves to the even number.
std::int32_t packedBytes(std::int32_t chars) {
  return static_cast<std::int32_t>(std::nearbyint(chars * 3.0 / 4.0));
}

// The masked group that items share while it is open.
struct MaskGroup {
  bool grows = false;
  std::int32_t mask = 0;
  std::int32_t width = 0;
  bool open() const { return mask != 0 || width != 0; }
  void take(std::int32_t itemMask) {
    if (!open()) {
      mask = itemMask;
      width = maskWidth(itemMask);
      return;
    }
    mask |= itemMask;
    if (grows) width = maskWidth(mask);
  }
  // Closes the group; answers the bytes to advance.
  std::int32_t close() {
    const std::int32_t w = width;
    mask = 0;
    width = 0;
    return w;
  }
  // Closes a full group; answers the bytes to advance.
  std::int32_t closeIfFull() {
    const std::uint32_t full = width >= 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1u;
    return (static_cast<std::uint32_t>(mask) & full) == full ? close() : 0;
  }
};

// Writes a value by the kind; a value that cannot be written leaves its field zero.
void writeField(HartStream& s, std::int32_t pos, enumDDVariableType kind, std::int32_t size,
                std::int32_t advance, const Variant& value) {
  plat::ignoreErrors([&] {
    switch (kind) {
      case ddvTFloat: {
        const double d = value.toR8();
        if (!std::isfinite(d) || !std::isfinite(static_cast<float>(d)))
          s.HexString(pos, kFloatNaN);
        else
          s.Float(pos, static_cast<float>(d));
        break;
      }
      case ddvTDouble: {
        const double d = value.toR8();
        if (!std::isfinite(d))
          s.HexString(pos, kDoubleNaN);
        else
          s.Double(pos, d);
        break;
      }
      case ddvTInt: s.Signed(pos, size, value.toI4()); break;
      case ddvTDate: s.Signed(pos, 3, value.toI4()); break;
      case ddvTASCII:
      case ddvTPassword: s.ASCII(pos, size, value.toText()); break;
      case ddvTPackedASCII: s.CompressedASCII(pos, size, value.toText()); break;
      default: s.Unsigned(pos, size, value.toI4()); break;
    }
  });
  // A field the value left short still takes its size.
  if (advance > 0 && s.Length() < pos + advance)
    plat::ignoreErrors([&] { s.Unsigned(pos + advance - 1, 1, 0); });
}

// Reads a value by the kind; raises when the bytes run out.
Variant readField(const HartStream& s, std::int32_t pos, enumDDVariableType kind,
                  std::int32_t size) {
  switch (kind) {
    // Kept a single: widened, 6.1 would read 6.09999990463257 in every document.
    case ddvTFloat: return Variant(s.Float(pos));
    case ddvTDouble: return Variant(s.Double(pos));
    case ddvTInt: return Variant(s.Signed(pos, size));
    case ddvTDate: return Variant(s.Signed(pos, 3));
    case ddvTASCII:
    case ddvTPassword: return Variant(s.ASCII(pos, size));
    case ddvTPackedASCII: return Variant(s.CompressedASCII(pos, size));
    default: return Variant(s.Unsigned(pos, size));
  }
}

// A variable item whose reference evaluated to nothing: its definition names no DD object.
bool isUnresolved(_CDataItem* item) {
  if (item->Kind() != dddiTDefinition || item->Variable()) return false;
  ComPtr<_CDefinition> d = item->Definition();
  return !d || d->Kind() == ddoKUndefined;
}

// Whether an item after position `from` has a variable to decode.
bool variableFollows(_CDataItemList* items, std::int32_t from) {
  const std::int32_t n = items->Count();
  for (std::int32_t j = from + 1; j <= n; ++j) {
    ComPtr<_CDataItem> item = items->Item(Variant(j));
    if (item->Kind() == dddiTDefinition && !isUnresolved(item.get())) return true;
  }
  return false;
}

// The stored copy of a variable in recursion; the variable itself without one.
ComPtr<_CVariable> fromStore(ItemCodecOwner& owner, ComPtr<_CVariable> var) {
  plat::ignoreErrors([&] {
    ComPtr<VXRHartComps::IDDWorkerDB> db = owner.WorkerDB();
    ComPtr<_CObject> stored = db ? db->ReadObject(var->Definition().get()) : nullptr;
    if (ComPtr<_CVariable> current = stored ? stored->MakeVariable() : nullptr) var = current;
  });
  return var;
}

// Thrown inside decodeItems when an item cannot be decoded.
struct DecodeFailure {};

}  // namespace

enumDDVariableType variableKind(_CVariable* var, std::int32_t& size) {
  // Looked at in place where the variable's type is made: taking the type would take it out of
  // sharing with the copies of the variable.
  enumDDVariableType looked = ddvTUndefined;
  std::int16_t lookedSize = 0;
  if (const VariableLookOf look(var); look && look->LookAtType(looked, lookedSize)) {
    size = lookedSize;
    return looked;
  }
  ComPtr<_CType> type = var->TypeInfo();
  const enumDDVariableType kind = type ? type->Kind() : ddvTUndefined;
  // Floats and doubles have no size of their own.
  size = kind == ddvTFloat || kind == ddvTDouble || !type ? 0 : type->Size();
  return kind;
}

std::int32_t fieldBytes(enumDDVariableType kind, std::int32_t size) {
  switch (kind) {
    case ddvTFloat: return 4;
    case ddvTDouble: return 8;
    case ddvTInt:
    case ddvTUnsigned:
    case ddvTEnumerator:
    case ddvTBitEnumerator:
    case ddvTIndex:
    case ddvTASCII:
    case ddvTPassword: return size;
    case ddvTPackedASCII: return packedBytes(size);
    case ddvTDate: return 3;
    default: return -1;
  }
}

std::string itemName(_CDataItem* item) {
  std::string name;
  plat::ignoreErrors([&] {
    if (ComPtr<_CDefinition> d = item->Definition()) name = d->Name();
  });
  return name;
}

void storeDecoded(const Options& options, _CDataItem* item, _CVariable* var, const Variant& v) {
  if (item->Info() || var->ToBeWritten()) return;
  if (options.decodedValueClearsCode) var->ErrorCode(0);
  var->ErrorText("");
  var->Value(v);
  var->Available(true);
}

HartStream encodeItems(const Options& options, ItemCodecOwner& owner, _CDataItemList* items,
                       std::int16_t number, NamedValues* values, const ValueOverrides* overrides) {
  HartStream s(options.errorSource);
  std::int32_t pos = 0;
  if (static_cast<std::uint16_t>(number) > 255) {
    s.Signed(pos, 2, number);
    pos += 2;
  }
  MaskGroup group{.grows = options.groupWidthGrows};
  const std::int32_t n = items ? items->Count() : 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CDataItem> item = items->Item(Variant(i));
    const std::int32_t mask = item->Mask();
    const bool isVariable = item->Kind() == dddiTDefinition;
    bool failed = false;
    if (mask == 0 && group.open()) {
      failed = owner.ItemFault(kTextMaskOpen, false, {});
      pos += group.close();
    }
    Variant value(std::int32_t{0});
    ComPtr<_CVariable> var;
    bool inRecursion = false;
    if (!isVariable) {
      plat::ignoreErrors([&] { value = item->Value(); });
      if (values) values->Add({}, value);
    } else if ((var = item->Variable())) {
      _CVariable* const own = var.get();  // the item keeps it
      if (mask == 0 || options.maskedFromStore) {
        inRecursion = var->InRecursion();
        if (inRecursion) var = fromStore(owner, var);
      }
      const auto o = overrides ? overrides->find(own) : ValueOverrides::const_iterator{};
      if (overrides && o != overrides->end())
        value = o->second;
      else
        plat::ignoreErrors([&] { value = var->Value(); });
      if (values) values->Add(itemName(item.get()), value);
    } else {
      failed = owner.ItemFault(kTextUndefined, true, itemName(item.get())) || failed;
    }
    if (mask != 0) {
      group.take(mask);
      plat::ignoreErrors([&] { s.MaskUnsigned(pos, group.width, mask, value.toI4()); });
      pos += group.closeIfFull();
    } else if (!isVariable) {
      plat::ignoreErrors([&] { s.Unsigned(pos, 1, value.toI4()); });
      pos += 1;
    } else if (var) {
      std::int32_t size = 0;
      const enumDDVariableType kind = variableKind(var.get(), size);
      const std::int32_t advance = fieldBytes(kind, size);
      if (advance < 0) {
        if (inRecursion) break;
        failed = owner.ItemFault(kTextUnsupported, true, itemName(item.get())) || failed;
      } else {
        writeField(s, pos, kind, size, advance, value);
        pos += advance;
      }
    }
    if (failed && options.stopWhenFailed) {
      s.Length(0);
      if (values) values->Clear();
      break;
    }
  }
  return s;
}

DecodeEnd decodeItems(const Options& options, ItemCodecOwner& owner, _CDataItemList* items,
                      std::int16_t number, const HartStream& s) {
  const std::int32_t n = items ? items->Count() : 0;
  const std::int32_t length = s.Length();
  std::int32_t pos = 0;
  MaskGroup group{.grows = options.groupWidthGrows};
  std::int32_t i = 1;
  try {
    for (; i <= n; ++i) {
      try {
        if (i == 3 && static_cast<std::uint16_t>(number) > 255) {
          (void)s.Signed(pos, 2);
          pos += 2;
        }
        ComPtr<_CDataItem> item = items->Item(Variant(i));
        const std::int32_t mask = item->Mask();
        const bool isVariable = item->Kind() == dddiTDefinition;
        // The reply ends in items whose reference reached nothing (a dynamic-variable slot the
        // device does not use): what the device sent for them is passed over.
        if (!options.decodeFaultsReported && isVariable && isUnresolved(item.get())) {
          if (variableFollows(items, i)) throw DecodeFailure{};
          return DecodeEnd::Complete;
        }
        if (mask == 0 && group.open()) {
          const bool failed = owner.ItemFault(kTextMaskOpen, false, {});
          pos += group.close();
          if (failed && options.stopWhenFailed) return DecodeEnd::Stopped;
        }
        ComPtr<_CVariable> var = isVariable ? item->Variable() : nullptr;
        if (isVariable && !var && options.decodeFaultsReported) {
          owner.ItemFault(kTextUndefined, true, itemName(item.get()));
          return DecodeEnd::Stopped;
        }
        if (mask != 0) {
          group.take(mask);
          const Variant value(s.MaskUnsigned(pos, group.width, mask));
          if (var)
            storeDecoded(options, item.get(), var.get(), value);
          else if (isVariable)
            owner.ItemFault(kTextUndefined, true, itemName(item.get()));
          pos += group.closeIfFull();
          continue;
        }
        if (!isVariable) {
          (void)s.Unsigned(pos, 1);
          pos += 1;
          continue;
        }
        if (!var) throw DecodeFailure{};
        std::int32_t size = 0;
        const enumDDVariableType kind = variableKind(var.get(), size);
        const std::int32_t advance = fieldBytes(kind, size);
        if (advance < 0) {
          if (var->InRecursion()) return DecodeEnd::Complete;
          if (!options.decodeFaultsReported) throw DecodeFailure{};
          owner.ItemFault(kTextUnsupported, true, itemName(item.get()));
          return DecodeEnd::Stopped;
        }
        // A field the reply cuts short is not read, whatever its kind: the stream would give a
        // text of the bytes left as a shorter text.
        if (pos + advance > length) throw DecodeFailure{};
        Variant value = readField(s, pos, kind, size);
        pos += advance;
        if (kind == ddvTDate && options.refusedDateIsDefault) {
          enumDDVariableType own = static_cast<enumDDVariableType>(-1);
          if (!var->IsLegalValue(value, &own)) value = Variant(kDefaultDate);
        }
        storeDecoded(options, item.get(), var.get(), value);
      } catch (const plat::ComError&) {
        throw DecodeFailure{};
      }
    }
  } catch (const DecodeFailure&) {
    // Out of bytes: the variables from here on that carry no error yet say so.
    const std::string text = owner.ReplyTooShort();
    for (std::int32_t j = i; j <= n; ++j) {
      plat::ignoreErrors([&] {
        ComPtr<_CDataItem> item = items->Item(Variant(j));
        if (item->Kind() != dddiTDefinition) return;
        ComPtr<_CVariable> var = item->Variable();
        if (!var || var->ErrorCode() != 0) return;
        var->ErrorCode(kReplyTooShortCode);
        var->ErrorText(text);
      });
    }
    return DecodeEnd::TooShort;
  }
  return DecodeEnd::Complete;
}

}  // namespace HartItemCodec
