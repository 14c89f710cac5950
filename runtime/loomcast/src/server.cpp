// The automation classes of the server and its entries: creation, self-registration.
#include <cstring>

#include "platform/automation/codepage.h"
#include "platform/com/server.h"
#include "runtime/loomcast/loomcast.h"
#include "runtime/loomcast/src/bit_array.h"
#include "runtime/loomcast/src/byte_stream.h"
#include "runtime/loomcast/src/hart_units.h"
#include "runtime/loomcast/src/import_scan.h"
#include "runtime/loomcast/src/message_loop.h"

namespace LoomcastLib {

using plat::DISPATCH_METHOD;
using plat::DISPATCH_PROPERTYGET;
using plat::DISPATCH_PROPERTYPUT;
using plat::DispatchArgs;
using plat::DispatchMember;
using plat::DispatchTable;
using plat::Variant;

namespace {

constexpr std::uint16_t kGetPut = DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT;
constexpr std::uint16_t kMethod = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

std::int32_t i4(const DispatchArgs& a, std::size_t i) { return a.value(i).toI4(); }
std::string text(const DispatchArgs& a, std::size_t i) { return a.value(i).toText(); }

// The single-precision value of an argument. A float travels with its exact bits (a HART
// NaN stays that NaN); other values are coerced.
[[noreturn]] void invalidArgument() {
  plat::raiseError(plat::E_INVALIDARG, "LoomcastLib.ByteStream",
                   "The value cannot be taken as the stream's bytes");
}

// ---- ByteStream ---------------------------------------------------------------------------

class CByteStream final : public plat::DispatchObject<CByteStream, IByteStream, IByteStreamFields> {
 public:
  static const DispatchTable& dispatchTable();

  // The fields without the dispatch: the bodies of the dispatch members below.
  plat::HRESULT GetLength(std::int32_t* length) override {
    return plat::boundary([&] { *length = s_.length(); });
  }
  plat::HRESULT PutLength(std::int32_t length) override {
    return plat::boundary([&] { s_.setLength(length); });
  }
  plat::HRESULT GetUnsigned(std::int32_t pos, std::int32_t len, std::int32_t* value) override {
    return plat::boundary([&] { *value = s_.getUnsigned(pos, len); });
  }
  plat::HRESULT GetSigned(std::int32_t pos, std::int32_t len, std::int32_t* value) override {
    return plat::boundary([&] { *value = s_.getSigned(pos, len); });
  }
  plat::HRESULT PutInteger(std::int32_t pos, std::int32_t len, std::int32_t value) override {
    return plat::boundary([&] { s_.putInteger(pos, len, value); });
  }
  plat::HRESULT GetFloat(std::int32_t pos, float* value) override {
    return plat::boundary([&] { *value = s_.getFloat(pos); });
  }
  plat::HRESULT PutFloat(std::int32_t pos, float value) override {
    return plat::boundary([&] { s_.putFloat(pos, value); });
  }
  plat::HRESULT GetDouble(std::int32_t pos, double* value) override {
    return plat::boundary([&] { *value = s_.getDouble(pos); });
  }
  plat::HRESULT PutDouble(std::int32_t pos, double value) override {
    return plat::boundary([&] { s_.putDouble(pos, value); });
  }
  plat::HRESULT GetASCII(std::int32_t pos, std::int32_t len, std::string* text) override {
    return plat::boundary([&] { *text = plat::ansiToUtf8(s_.getAscii(pos, len)); });
  }
  plat::HRESULT PutASCII(std::int32_t pos, std::int32_t len, std::string_view text) override {
    return plat::boundary([&] { s_.putAscii(pos, len, plat::utf8ToAnsi(text)); });
  }
  plat::HRESULT GetCompressedASCII(std::int32_t pos, std::int32_t len, std::string* text) override {
    return plat::boundary([&] { *text = s_.getPackedAscii(pos, len); });
  }
  plat::HRESULT PutCompressedASCII(std::int32_t pos, std::int32_t len,
                                   std::string_view text) override {
    return plat::boundary([&] { s_.putPackedAscii(pos, len, text); });
  }
  plat::HRESULT GetHexString(std::int32_t pos, std::int32_t len, std::string* text) override {
    return plat::boundary([&] { *text = s_.getHexString(pos, len); });
  }
  plat::HRESULT PutHexString(std::int32_t pos, std::int32_t len, std::string_view text) override {
    return plat::boundary([&] { s_.putHexString(pos, len, text); });
  }
  plat::HRESULT GetMaskUnsigned(std::int32_t pos, std::int32_t byteLen, std::int32_t mask,
                                std::int32_t* value) override {
    return plat::boundary([&] { *value = s_.getMaskUnsigned(pos, byteLen, mask); });
  }
  plat::HRESULT PutMask(std::int32_t pos, std::int32_t byteLen, std::int32_t mask,
                        std::int32_t value) override {
    return plat::boundary([&] { s_.putMask(pos, byteLen, mask, value); });
  }

  Variant byteArray() const {
    if (s_.length() == 0) return Variant::array(plat::VT_UI1, 0, 0);
    return Variant::bytes(s_.data(), static_cast<std::size_t>(s_.length()));
  }
  void setByteArray(const DispatchArgs& a) {
    Variant v = a.raw(a.count() - 1);
    if (Variant* target = v.refTarget()) v = *target;
    if (v.isByRef()) invalidArgument();
    if (v.isArray()) {
      const plat::SafeArray& arr = v.array();
      if (arr.dims() != 1 || (arr.elementVt() != plat::VT_UI1 && arr.elementVt() != plat::VT_I1))
        invalidArgument();
      s_.assign(arr.bytes(), arr.size());
    } else if (v.isString()) {
      std::u16string units = plat::utf8ToUtf16(v.str());
      std::string low(units.size(), '\0');
      for (std::size_t i = 0; i < units.size(); ++i) low[i] = static_cast<char>(units[i] & 0xFF);
      s_.append(reinterpret_cast<const std::uint8_t*>(low.data()), low.size());
    } else {
      invalidArgument();
    }
  }

  ByteStream s_;
};

const DispatchTable& CByteStream::dispatchTable() {
  using S = CByteStream;
  auto byteArray = [](void* p, std::uint16_t k, DispatchArgs& a) -> Variant {
    auto* self = static_cast<S*>(p);
    if (k == DISPATCH_PROPERTYPUT) {
      self->setByteArray(a);
      return {};
    }
    return self->byteArray();
  };
  static const DispatchTable table{
      // By name the property resolves to its own identifier; it is also the default member.
      {"ByteArray", dispid::ByteArrayByName, kGetPut, 0, 0, byteArray},
      {"ByteArray", dispid::ByteArray, kGetPut, 0, 0, byteArray},
      {"Length", dispid::Length, kGetPut, 0, 0,
       [](void* p, std::uint16_t k, DispatchArgs& a) -> Variant {
         auto& s = static_cast<S*>(p)->s_;
         if (k == DISPATCH_PROPERTYPUT) {
           s.setLength(a.putValue().toI4());
           return {};
         }
         return Variant(s.length());
       }},
      {"Unsigned", dispid::Unsigned, kGetPut, 2, 2,
       [](void* p, std::uint16_t k, DispatchArgs& a) -> Variant {
         auto& s = static_cast<S*>(p)->s_;
         if (k == DISPATCH_PROPERTYPUT) {
           s.putInteger(i4(a, 0), i4(a, 1), a.putValue().toI4());
           return {};
         }
         return Variant(s.getUnsigned(i4(a, 0), i4(a, 1)));
       }},
      {"Signed", dispid::Signed, kGetPut, 2, 2,
       [](void* p, std::uint16_t k, DispatchArgs& a) -> Variant {
         auto& s = static_cast<S*>(p)->s_;
         if (k == DISPATCH_PROPERTYPUT) {
           s.putInteger(i4(a, 0), i4(a, 1), a.putValue().toI4());
           return {};
         }
         return Variant(s.getSigned(i4(a, 0), i4(a, 1)));
       }},
      {"Float", dispid::Float, kGetPut, 1, 1,
       [](void* p, std::uint16_t k, DispatchArgs& a) -> Variant {
         auto& s = static_cast<S*>(p)->s_;
         if (k == DISPATCH_PROPERTYPUT) {
           s.putFloat(i4(a, 0), a.putValue().toR4());
           return {};
         }
         return Variant(s.getFloat(i4(a, 0)));
       }},
      {"Double", dispid::Double, kGetPut, 1, 1,
       [](void* p, std::uint16_t k, DispatchArgs& a) -> Variant {
         auto& s = static_cast<S*>(p)->s_;
         if (k == DISPATCH_PROPERTYPUT) {
           s.putDouble(i4(a, 0), a.putValue().toR8());
           return {};
         }
         return Variant(s.getDouble(i4(a, 0)));
       }},
      {"ASCII", dispid::ASCII, kGetPut, 2, 2,
       [](void* p, std::uint16_t k, DispatchArgs& a) -> Variant {
         auto& s = static_cast<S*>(p)->s_;
         if (k == DISPATCH_PROPERTYPUT) {
           s.putAscii(i4(a, 0), i4(a, 1), plat::utf8ToAnsi(a.putValue().toText()));
           return {};
         }
         return Variant(plat::ansiToUtf8(s.getAscii(i4(a, 0), i4(a, 1))));
       }},
      {"CompressedASCII", dispid::CompressedASCII, kGetPut, 2, 2,
       [](void* p, std::uint16_t k, DispatchArgs& a) -> Variant {
         auto& s = static_cast<S*>(p)->s_;
         if (k == DISPATCH_PROPERTYPUT) {
           s.putPackedAscii(i4(a, 0), i4(a, 1), a.putValue().toText());
           return {};
         }
         return Variant(s.getPackedAscii(i4(a, 0), i4(a, 1)));
       }},
      {"BitMask", dispid::BitMask, kGetPut, 3, 3,
       [](void* p, std::uint16_t k, DispatchArgs& a) -> Variant {
         auto& s = static_cast<S*>(p)->s_;
         if (k == DISPATCH_PROPERTYPUT) {
           s.putBitMask(i4(a, 0), i4(a, 1), i4(a, 2), a.putValue().toI4());
           return {};
         }
         return Variant(s.getBitMask(i4(a, 0), i4(a, 1), i4(a, 2)));
       }},
      {"HexString", dispid::HexString, kGetPut, 2, 2,
       [](void* p, std::uint16_t k, DispatchArgs& a) -> Variant {
         auto& s = static_cast<S*>(p)->s_;
         if (k == DISPATCH_PROPERTYPUT) {
           s.putHexString(i4(a, 0), i4(a, 1), a.putValue().toText());
           return {};
         }
         return Variant(s.getHexString(i4(a, 0), i4(a, 1)));
       }},
      {"MaskUnsigned", dispid::MaskUnsigned, kGetPut, 3, 3,
       [](void* p, std::uint16_t k, DispatchArgs& a) -> Variant {
         auto& s = static_cast<S*>(p)->s_;
         if (k == DISPATCH_PROPERTYPUT) {
           s.putMask(i4(a, 0), i4(a, 1), i4(a, 2), a.putValue().toI4());
           return {};
         }
         return Variant(s.getMaskUnsigned(i4(a, 0), i4(a, 1), i4(a, 2)));
       }},
      {"MaskSigned", dispid::MaskSigned, kGetPut, 3, 3,
       [](void* p, std::uint16_t k, DispatchArgs& a) -> Variant {
         auto& s = static_cast<S*>(p)->s_;
         if (k == DISPATCH_PROPERTYPUT) {
           s.putMask(i4(a, 0), i4(a, 1), i4(a, 2), a.putValue().toI4());
           return {};
         }
         return Variant(s.getMaskSigned(i4(a, 0), i4(a, 1), i4(a, 2)));
       }},
      {"BitMaskToString", dispid::BitMaskToString, kMethod, 2, 2,
       [](void*, std::uint16_t, DispatchArgs& a) -> Variant {
         return Variant(ByteStream::bitMaskToString(i4(a, 0), i4(a, 1)));
       }},
      {"StringToBitMask", dispid::StringToBitMask, kMethod, 1, 1,
       [](void*, std::uint16_t, DispatchArgs& a) -> Variant {
         return Variant(ByteStream::stringToBitMask(text(a, 0)));
       }},
      {"AND", dispid::AND, kMethod, 2, 2,
       [](void*, std::uint16_t, DispatchArgs& a) -> Variant {
         return Variant(i4(a, 0) & i4(a, 1));
       }},
      {"OR", dispid::OR, kMethod, 2, 2,
       [](void*, std::uint16_t, DispatchArgs& a) -> Variant {
         return Variant(i4(a, 0) | i4(a, 1));
       }},
      {"XOR", dispid::XOR, kMethod, 2, 2,
       [](void*, std::uint16_t, DispatchArgs& a) -> Variant {
         return Variant(i4(a, 0) ^ i4(a, 1));
       }},
      {"NOT", dispid::NOT, kMethod, 1, 1,
       [](void*, std::uint16_t, DispatchArgs& a) -> Variant { return Variant(~i4(a, 0)); }},
      {"SHL", dispid::SHL, kMethod, 2, 2,
       [](void*, std::uint16_t, DispatchArgs& a) -> Variant {
         return Variant(ByteStream::shl(i4(a, 0), i4(a, 1)));
       }},
      {"SHR", dispid::SHR, kMethod, 2, 2,
       [](void*, std::uint16_t, DispatchArgs& a) -> Variant {
         return Variant(ByteStream::shr(i4(a, 0), i4(a, 1)));
       }},
  };
  return table;
}

// ---- BitArray -----------------------------------------------------------------------------

class CBitArray final : public plat::DispatchObject<CBitArray, IBitArray> {
 public:
  static const DispatchTable& dispatchTable() {
    auto at = [](void* p, std::uint16_t k, DispatchArgs& a) -> Variant {
      auto& b = static_cast<CBitArray*>(p)->bits_;
      if (k == DISPATCH_PROPERTYPUT) {
        b.setAt(i4(a, 0), a.putValue().toBool());
        return {};
      }
      return Variant(b.at(i4(a, 0)));
    };
    static const DispatchTable table{
        {"_At", dispid::At_, kGetPut, 1, 1, at},
        {"At", dispid::At, kGetPut, 1, 1, at},
        {"StringMask", dispid::StringMask, kGetPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) -> Variant {
           auto& b = static_cast<CBitArray*>(p)->bits_;
           if (k == DISPATCH_PROPERTYPUT) {
             b.setStringMask(a.putValue().toText());
             return {};
           }
           return Variant(b.stringMask());
         }},
        {"ArraySize", dispid::ArraySize, kGetPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) -> Variant {
           auto& b = static_cast<CBitArray*>(p)->bits_;
           if (k == DISPATCH_PROPERTYPUT) {
             b.setSize(a.putValue().toI4());
             return {};
           }
           return Variant(b.size());
         }},
    };
    return table;
  }

  BitArray bits_;
};

// ---- HARTUnits ----------------------------------------------------------------------------

class CHARTUnits final : public plat::DispatchObject<CHARTUnits, IHARTUnits> {
 public:
  static const DispatchTable& dispatchTable() {
    static const DispatchTable table{
        {"ReScaleValue", dispid::ReScaleValue, kMethod, 3, 3,
         [](void*, std::uint16_t, DispatchArgs& a) -> Variant {
           return Variant(rescaleValue(a.value(0).toR8(), text(a, 1), text(a, 2)));
         }},
        {"HARTUnitToInteger", dispid::HARTUnitToInteger, kMethod, 1, 1,
         [](void*, std::uint16_t, DispatchArgs& a) -> Variant {
           return Variant(unitCode(text(a, 0)));
         }},
        {"IntegerToHARTUnit", dispid::IntegerToHARTUnit, kMethod, 1, 1,
         [](void*, std::uint16_t, DispatchArgs& a) -> Variant {
           return Variant(unitName(i4(a, 0)));
         }},
    };
    return table;
  }
};

// ---- ImportScan ---------------------------------------------------------------------------

class CImportScan final : public plat::DispatchObject<CImportScan, IImportScan> {
 public:
  using Finder = bool (ImportScanner::*)(DeviceIds&);

  // The four out-parameters keep what they held unless the statement wrote them.
  static Variant find(void* p, DispatchArgs& a, Finder finder) {
    auto& s = static_cast<CImportScan*>(p)->scan_;
    DeviceIds ids;
    std::int32_t* fields[] = {&ids.manufacturer, &ids.deviceType, &ids.deviceRevision,
                              &ids.ddRevision};
    for (std::size_t i = 0; i < 4; ++i) {
      Variant v = a.value(i, Variant());
      *fields[i] = v.isEmpty() ? 0 : v.toI4();
    }
    bool found = (s.*finder)(ids);
    for (std::size_t i = 0; i < 4; ++i) a.setRef(i, Variant(*fields[i]));
    return Variant(found);
  }

  static const DispatchTable& dispatchTable() {
    static const DispatchTable table{
        {"DDFile", dispid::DDFile, kGetPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) -> Variant {
           auto& s = static_cast<CImportScan*>(p)->scan_;
           if (k == DISPATCH_PROPERTYPUT) {
             s.setDDFile(a.putValue().toText());
             return {};
           }
           return Variant(s.ddFile());
         }},
        {"DEFFile", dispid::DEFFile, kGetPut, 0, 0,
         [](void* p, std::uint16_t k, DispatchArgs& a) -> Variant {
           auto& s = static_cast<CImportScan*>(p)->scan_;
           if (k == DISPATCH_PROPERTYPUT) {
             s.setDEFFile(a.putValue().toText());
             return {};
           }
           return Variant(s.defFile());
         }},
        {"FindFirstDevice", dispid::FindFirstDevice, kMethod, 4, 4,
         [](void* p, std::uint16_t, DispatchArgs& a) {
           return find(p, a, &ImportScanner::findFirstDevice);
         }},
        {"FindNextDevice", dispid::FindNextDevice, kMethod, 4, 4,
         [](void* p, std::uint16_t, DispatchArgs& a) {
           return find(p, a, &ImportScanner::findNextDevice);
         }},
        {"FindNextImport", dispid::FindNextImport, kMethod, 4, 4,
         [](void* p, std::uint16_t, DispatchArgs& a) {
           return find(p, a, &ImportScanner::findNextImport);
         }},
        {"VersionManagement", dispid::VersionManagement, kMethod, 1, 1,
         [](void* p, std::uint16_t, DispatchArgs& a) -> Variant {
           return Variant(static_cast<CImportScan*>(p)->scan_.versionManagement(i4(a, 0)));
         }},
    };
    return table;
  }

  ImportScanner scan_;
};

// ---- MessageLoop --------------------------------------------------------------------------

class CMessageLoop final : public plat::DispatchObject<CMessageLoop, IMessageLoop> {
 public:
  static const DispatchTable& dispatchTable() {
    static const DispatchTable table{
        {"InitializeLoop", dispid::InitializeLoop, kMethod, 2, 2,
         [](void* p, std::uint16_t, DispatchArgs& a) -> Variant {
           return Variant(static_cast<CMessageLoop*>(p)->loop_.initializeLoop(
               i4(a, 0), static_cast<plat::HWND>(a.value(1).toUI4())));
         }},
        {"DispatchMessages", dispid::DispatchMessages, kMethod, 0, 0,
         [](void* p, std::uint16_t, DispatchArgs&) -> Variant {
           return Variant(static_cast<CMessageLoop*>(p)->loop_.dispatchMessages());
         }},
        {"TerminateLoop", dispid::TerminateLoop, kMethod, 0, 0,
         [](void* p, std::uint16_t, DispatchArgs&) -> Variant {
           static_cast<CMessageLoop*>(p)->loop_.terminateLoop();
           return {};
         }},
        {"GetActiveLoopsCount", dispid::GetActiveLoopsCount, kMethod, 0, 0,
         [](void* p, std::uint16_t, DispatchArgs&) -> Variant {
           return Variant(static_cast<CMessageLoop*>(p)->loop_.activeLoopsCount());
         }},
    };
    return table;
  }

  MessageLoopCore loop_;
};

const plat::ClassEntry kClasses[] = {
    plat::classEntry<CByteStream>("ByteStream", "LoomcastLib.ByteStream"),
    plat::classEntry<CBitArray>("BitArray", "LoomcastLib.BitArray"),
    plat::classEntry<CHARTUnits>("HARTUnits", "LoomcastLib.HARTUnits"),
    plat::classEntry<CImportScan>("ImportScan", "LoomcastLib.ImportScan"),
    plat::classEntry<CMessageLoop>("MessageLoop", "LoomcastLib.MessageLoop"),
};

// The type library's version key beside the keys every server writes.
void registerTypeLibVersion(plat::RegistryStore& reg, const std::string& serverPath) {
  plat::RegKey& v = reg.createKey("HKEY_CLASSES_ROOT\\TypeLib\\" + kTypeLib.toString() + "\\0.4");
  v.setString("", "LoomcastLib");
  v.createSubKey("409").setString("", serverPath);
}

}  // namespace
}  // namespace LoomcastLib

// Unregistration removes the type library only; the class keys stay.
PLAT_SERVER(kLoomcastServer, "LoomcastLib", LoomcastLib::kTypeLib, LoomcastLib::kClasses,
            &LoomcastLib::registerTypeLibVersion, nullptr, plat::Unregister::TypeLibraryOnly)
