// The entry object's persisted properties and their forms (stream, property bag, storage),
// and the header it writes in front of the business object's export data.
//
// Stream form (little-endian): the format version 0x300, then each property in dispatch
// order as its variant type (2 bytes: 3 for a 32-bit integer, 8 for a text) and its value (4
// bytes, or a counted text). Import/export header: MajorVersion, MinorVersion (4 bytes each),
// SubDeviceType and FDTClassName as counted texts. A stream load that fails leaves an error
// record beside its result code saying why: data too short, no saved state at all (a version
// word above 0xFFFF), a newer format, a state cut short inside a property, or a damaged one;
// so does an import whose header does not read.
#include <array>

#include "fdtmain/src/internal.h"
#include "platform/automation/codepage.h"

namespace VXRHCRVFDT12Main {
namespace {

struct PropertyRow {
  std::string_view name;
  plat::DispId id;
  plat::VarType vt;
};
// The persisted properties, in the order they are saved and loaded.
constexpr std::array<PropertyRow, 5> kProperties = {{
    {"MajorVersion", kDispMajorVersion, plat::VT_I4},
    {"MinorVersion", kDispMinorVersion, plat::VT_I4},
    {"FDTClassName", kDispFDTClassName, plat::VT_BSTR},
    {"SubDeviceType", kDispSubDeviceType, plat::VT_BSTR},
    {"InternalDtmData", kDispInternalDtmData, plat::VT_BSTR},
}};
static_assert(kProperties[0].id == 1 && kProperties[4].id == 5);

CFDT12BO& self(void* p) { return *static_cast<CFDT12BO*>(p); }

Variant textVariant(const OptionalText& t) { return t ? Variant(*t) : Variant::nullString(); }
OptionalText textOf(const Variant& v) {
  if (v.isNullString()) return std::nullopt;
  return v.toText();
}

template <HRESULT (CFDT12BO::*Get)(std::int32_t*), HRESULT (CFDT12BO::*Put)(std::int32_t)>
Variant numberProperty(void* p, std::uint16_t kind, plat::DispatchArgs& args) {
  if (kind & plat::DISPATCH_PROPERTYGET) {
    std::int32_t v = 0;
    plat::check((self(p).*Get)(&v));
    return Variant(v);
  }
  plat::check((self(p).*Put)(args.putValue().toI4()));
  return {};
}

template <HRESULT (CFDT12BO::*Get)(OptionalText*), HRESULT (CFDT12BO::*Put)(const OptionalText&)>
Variant textProperty(void* p, std::uint16_t kind, plat::DispatchArgs& args) {
  if (kind & plat::DISPATCH_PROPERTYGET) {
    OptionalText v;
    plat::check((self(p).*Get)(&v));
    return textVariant(v);
  }
  plat::check((self(p).*Put)(textOf(args.putValue())));
  return {};
}

constexpr std::uint16_t kGetPut = plat::DISPATCH_PROPERTYGET | plat::DISPATCH_PROPERTYPUT;

HRESULT readVarType(plat::IStream* stream, plat::VarType* vt) {
  std::uint8_t b[2];
  if (const HRESULT h = readExactly(stream, b, 2); h != plat::S_OK) return h;
  *vt = static_cast<plat::VarType>(b[0] | b[1] << 8);
  return plat::S_OK;
}

// One value of the stream form.
HRESULT readStreamValue(plat::IStream* stream, Variant* value) {
  plat::VarType vt = 0;
  if (const HRESULT h = readVarType(stream, &vt); h != plat::S_OK) return h;
  if (vt == plat::VT_I4) {
    std::uint32_t n = 0;
    if (const HRESULT h = readNumber(stream, &n); h != plat::S_OK) return h;
    *value = Variant(static_cast<std::int32_t>(n));
    return plat::S_OK;
  }
  if (vt == plat::VT_BSTR) {
    OptionalText text;
    if (const HRESULT h = readCountedText(stream, &text); h != plat::S_OK) return h;
    *value = textVariant(text);
    return plat::S_OK;
  }
  return plat::E_FAIL;  // a type the form does not hold
}

// Whether the stream ends before the value that starts at pos does (the stream is left
// anywhere).
bool endsInsideValue(plat::IStream* stream, std::uint64_t pos) {
  if (plat::failed(stream->Seek(static_cast<std::int64_t>(pos), plat::SeekOrigin::Set, nullptr)))
    return false;
  plat::VarType vt = 0;
  if (readVarType(stream, &vt) != plat::S_OK) return true;
  if (vt != plat::VT_I4 && vt != plat::VT_BSTR) return false;
  std::uint32_t n = 0;
  if (readNumber(stream, &n) != plat::S_OK) return true;
  return vt == plat::VT_BSTR && n > plat::bytesLeft(stream);
}

// A failed load leaves an error record saying why beside its result code.
HRESULT refuseLoad(HRESULT h, const std::string& why) {
  plat::setErrorInfo(plat::ComError(h, "VXRHCRVFDT12Main", why));
  return h;
}

std::string hexVersion(std::uint32_t v) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits;
  do {
    digits.insert(digits.begin(), kHex[v & 0xF]);
    v >>= 4;
  } while (v != 0);
  return "0x" + digits;
}

// The bytes of the business object's image (a one-dimensional byte array).
std::span<const std::uint8_t> imageBytes(const Variant& image) {
  const plat::SafeArray& bytes = image.array();
  return {bytes.bytes(), bytes.size()};
}

// A property's type as the stream carries it before the value.
HRESULT writeStreamType(plat::IStream* stream, const PropertyRow& row) {
  const std::uint8_t vt[2] = {static_cast<std::uint8_t>(row.vt), 0};
  return stream->Write(vt, 2, nullptr);
}

HRESULT writeStreamValue(plat::IStream* stream, const PropertyRow& row, const Variant& value) {
  if (const HRESULT h = writeStreamType(stream, row); h != plat::S_OK) return h;
  if (row.vt == plat::VT_I4) return writeNumber(stream, static_cast<std::uint32_t>(value.toI4()));
  return writeCountedText(stream, textOf(value));
}

}  // namespace

const plat::DispatchTable& CFDT12BO::dispatchTable() {
  static const plat::DispatchTable table{
      {"MajorVersion", kDispMajorVersion, kGetPut, 0, 0,
       &numberProperty<&CFDT12BO::get_MajorVersion, &CFDT12BO::put_MajorVersion>},
      {"MinorVersion", kDispMinorVersion, kGetPut, 0, 0,
       &numberProperty<&CFDT12BO::get_MinorVersion, &CFDT12BO::put_MinorVersion>},
      {"FDTClassName", kDispFDTClassName, kGetPut, 0, 0,
       &textProperty<&CFDT12BO::get_FDTClassName, &CFDT12BO::put_FDTClassName>},
      {"SubDeviceType", kDispSubDeviceType, kGetPut, 0, 0,
       &textProperty<&CFDT12BO::get_SubDeviceType, &CFDT12BO::put_SubDeviceType>},
      {"InternalDtmData", kDispInternalDtmData, kGetPut, 0, 0,
       &textProperty<&CFDT12BO::get_InternalDtmData, &CFDT12BO::put_InternalDtmData>},
  };
  return table;
}

HRESULT CFDT12BO::getProperty(plat::DispId id, Variant* value) {
  std::vector<Variant> args;
  return dispatchTable().invoke(this, id, plat::DISPATCH_PROPERTYGET, args, value);
}

HRESULT CFDT12BO::putProperty(plat::DispId id, const Variant& value) {
  std::vector<Variant> args{value};
  return dispatchTable().invoke(this, id, plat::DISPATCH_PROPERTYPUT, args, nullptr);
}

// ---- IFDT12BO ------------------------------------------------------------------------------

HRESULT CFDT12BO::get_MajorVersion(std::int32_t* v) {
  if (!v) return plat::E_POINTER;
  *v = m_MajorVersion;
  return plat::S_OK;
}
HRESULT CFDT12BO::put_MajorVersion(std::int32_t v) {
  m_MajorVersion = v;
  return plat::S_OK;
}
HRESULT CFDT12BO::get_MinorVersion(std::int32_t* v) {
  if (!v) return plat::E_POINTER;
  *v = m_MinorVersion;
  return plat::S_OK;
}
HRESULT CFDT12BO::put_MinorVersion(std::int32_t v) {
  m_MinorVersion = v;
  return plat::S_OK;
}
HRESULT CFDT12BO::get_FDTClassName(OptionalText* v) {
  if (!v) return plat::E_POINTER;
  *v = m_FDTClassName;
  return plat::S_OK;
}
HRESULT CFDT12BO::put_FDTClassName(const OptionalText& v) {
  m_FDTClassName = v;
  return plat::S_OK;
}
HRESULT CFDT12BO::get_SubDeviceType(OptionalText* v) {
  if (!v) return plat::E_POINTER;
  *v = m_SubDeviceType;
  return plat::S_OK;
}
HRESULT CFDT12BO::put_SubDeviceType(const OptionalText& v) {
  m_SubDeviceType = v;
  return plat::S_OK;
}

HRESULT CFDT12BO::internalDtmData(Variant* image, OptionalText* text) {
  if (!m_Dtm) {
    *text = m_KeptData ? *m_KeptData : encodeImage({});
    return plat::S_OK;
  }
  if (!m_InternalUtil) {
    if (m_KeptData) *text = m_KeptData;
    return plat::S_OK;
  }
  // An image the business object cannot give fails the save rather than saving no data.
  HRESULT h = plat::E_FAIL;
  plat::ignoreErrors([&] { h = m_InternalUtil->GetPersistentData(image); });
  if (plat::failed(h) || image->vt() != (plat::VT_ARRAY | plat::VT_UI1) ||
      image->array().dims() != 1)
    return plat::E_FAIL;
  m_KeptData.reset();
  return plat::S_OK;
}

HRESULT CFDT12BO::get_InternalDtmData(OptionalText* v) {
  if (!v) return plat::E_POINTER;
  Variant image;
  if (const HRESULT h = internalDtmData(&image, v); plat::failed(h)) return h;
  if (image.isArray()) *v = encodeImage(imageBytes(image));
  return plat::S_OK;
}

HRESULT CFDT12BO::put_InternalDtmData(const OptionalText& v) {
  // The text's UTF-16 characters, converted once: their count decides, and they are the image.
  const std::u16string units = v ? plat::utf8ToUtf16(*v) : std::u16string();
  const std::size_t length = units.size();
  const bool attachedBefore = static_cast<bool>(m_Dtm);
  const FdtBool environmentBefore = m_EnvironmentResult;
  if (!DynCreateDTMInstance() || !m_InternalUtil) {
    // Kept for the next save: without a business object the data would be lost.
    if (length > 1)
      m_KeptData = v;
    else
      m_KeptData.reset();
    return plat::S_OK;
  }
  if (length <= 1) {
    m_KeptData.reset();
    m_SubDeviceType = std::string();
    m_FDTClassName = std::string();
    m_InitNewFailure = plat::S_OK;
    DetachDTMInstance();
    return plat::S_OK;
  }
  const std::vector<std::uint8_t> image = decodeImage(units);
  Variant buffer = Variant::bytes(image.data(), image.size());
  HRESULT h = plat::E_FAIL;
  try {
    h = m_InternalUtil->SetPersistentData(&buffer);
  } catch (const plat::ComError& e) {
    plat::setErrorInfo(e);
    h = e.hresult();
  } catch (...) {
  }
  if (plat::failed(h)) {
    // The business object refused the image and is as it was; one made for it goes again.
    if (!attachedBefore) {
      DetachDTMInstance();
      m_EnvironmentResult = environmentBefore;
    }
    return h;
  }
  m_KeptData.reset();
  return plat::S_OK;
}

// ---- IPersistStreamInit --------------------------------------------------------------------

CFDT12BO::PersistedProperties CFDT12BO::persistedProperties() const {
  return {m_MajorVersion,  m_MinorVersion, m_FDTClassName,
          m_SubDeviceType, m_KeptData,     m_InitNewFailure};
}

HRESULT CFDT12BO::refusedLoad(plat::DispId id, std::string_view name, HRESULT failure,
                              const PersistedProperties& before) {
  if (id != kDispInternalDtmData)
    return refuseLoad(plat::E_FAIL,
                      "The saved DTM state is damaged: " + std::string(name) + " is refused");
  // The business object refused its image: the load leaves the object as it was and answers
  // the business object's error (its error information stays with the thread).
  m_MajorVersion = before.majorVersion;
  m_MinorVersion = before.minorVersion;
  m_FDTClassName = before.fdtClassName;
  m_SubDeviceType = before.subDeviceType;
  m_KeptData = before.keptData;
  m_InitNewFailure = before.initNewFailure;
  return failure;
}

HRESULT CFDT12BO::GetClassID(plat::Clsid* clsid) {
  if (!clsid) return plat::E_POINTER;
  *clsid = IFDT12BO::clsid;
  return plat::S_OK;
}

HRESULT CFDT12BO::streamIsDirty() { return m_NeedsSave || m_Dtm ? plat::S_OK : plat::S_FALSE; }

HRESULT CFDT12BO::Load(plat::IStream* stream) {
  if (!stream) return plat::E_POINTER;
  std::uint32_t version = 0;
  if (const HRESULT h = readNumber(stream, &version); h != plat::S_OK)
    return refuseLoad(h, "The data is too short to be a saved DTM state");
  // A format version is a small number (0x300): anything else is no saved state at all.
  if (version > 0xFFFF) return refuseLoad(plat::E_FAIL, "The data is not a saved DTM state");
  if (version > kStreamFormatVersion)
    return refuseLoad(plat::E_FAIL, "The saved DTM state was written by a newer version (format " +
                                        hexVersion(version) +
                                        "; this version reads formats up to " +
                                        hexVersion(kStreamFormatVersion) + ")");
  const PersistedProperties before = persistedProperties();
  for (const PropertyRow& row : kProperties) {
    std::uint64_t pos = 0;
    stream->Seek(0, plat::SeekOrigin::Current, &pos);
    Variant value;
    if (const HRESULT h = readStreamValue(stream, &value); h != plat::S_OK) {
      const std::string name(row.name);
      return refuseLoad(h, endsInsideValue(stream, pos)
                               ? "The saved DTM state is cut short: it ends inside " + name
                               : "The saved DTM state is damaged: " + name + " does not read");
    }
    if (const HRESULT h = putProperty(row.id, value); plat::failed(h))
      return refusedLoad(row.id, row.name, h, before);
  }
  m_NeedsSave = false;
  return plat::S_OK;
}

HRESULT CFDT12BO::Save(plat::IStream* stream, bool) {
  if (!stream) return plat::E_POINTER;
  if (const HRESULT h = writeNumber(stream, kStreamFormatVersion); h != plat::S_OK) return h;
  for (const PropertyRow& row : kProperties) {
    if (row.id == kDispInternalDtmData) {
      // The business object's image is written as its text straight from its bytes.
      Variant image;
      OptionalText text;
      if (plat::failed(internalDtmData(&image, &text))) return plat::E_FAIL;
      if (!image.isArray()) {
        if (const HRESULT h = writeStreamValue(stream, row, textVariant(text)); h != plat::S_OK)
          return h;
        continue;
      }
      if (const HRESULT h = writeStreamType(stream, row); h != plat::S_OK) return h;
      if (const HRESULT h = writeImageText(stream, imageBytes(image)); h != plat::S_OK) return h;
      continue;
    }
    Variant value;
    if (plat::failed(getProperty(row.id, &value))) return plat::E_FAIL;
    if (const HRESULT h = writeStreamValue(stream, row, value); h != plat::S_OK) return h;
  }
  return plat::S_OK;
}

HRESULT CFDT12BO::GetSizeMax(std::uint64_t*) { return plat::E_NOTIMPL; }

HRESULT CFDT12BO::InitNew() { return plat::S_OK; }

// ---- IPersistPropertyBag -------------------------------------------------------------------

HRESULT CFDT12BO::Load(plat::IPropertyBag* bag) {
  if (!bag) return plat::E_POINTER;
  const PersistedProperties before = persistedProperties();
  for (const PropertyRow& row : kProperties) {
    // The property's own type is the hint: reading the present value first would ask the
    // business object for an image that the load is about to replace.
    Variant value = row.vt == plat::VT_I4 ? Variant(std::int32_t{0}) : Variant(std::string());
    if (plat::failed(bag->Read(row.name, &value))) continue;
    if (const HRESULT h = putProperty(row.id, value); plat::failed(h))
      return refusedLoad(row.id, row.name, h, before);
  }
  m_NeedsSave = false;
  return plat::S_OK;
}

HRESULT CFDT12BO::Save(plat::IPropertyBag* bag, bool, bool) {
  if (!bag) return plat::E_POINTER;
  for (const PropertyRow& row : kProperties) {
    Variant value;
    if (plat::failed(getProperty(row.id, &value))) return plat::E_FAIL;
    if (const HRESULT h = bag->Write(row.name, value); plat::failed(h)) return h;
  }
  return plat::S_OK;
}

// ---- IPersistStorage: the stream form in the stream "Contents" -----------------------------

ComPtr<plat::IPersistStreamInit> CFDT12BO::streamPersistence() {
  ComPtr<plat::IPersistStreamInit> own;
  QueryInterface(plat::IPersistStreamInit::iid, own.putVoid());
  return own;
}

HRESULT CFDT12BO::storageIsDirty() {
  const ComPtr<plat::IPersistStreamInit> own = streamPersistence();
  return own ? own->IsDirty() : plat::E_FAIL;
}

HRESULT CFDT12BO::InitNew(plat::IStorage*) {
  const ComPtr<plat::IPersistStreamInit> own = streamPersistence();
  return own ? own->InitNew() : plat::E_FAIL;
}

HRESULT CFDT12BO::Load(plat::IStorage* storage) {
  if (!storage) return plat::E_POINTER;
  const ComPtr<plat::IPersistStreamInit> own = streamPersistence();
  if (!own) return plat::E_FAIL;
  ComPtr<plat::IStream> contents;
  if (const HRESULT h = storage->OpenStream(plat::kContentsStreamName, contents.put());
      plat::failed(h))
    return h;
  return own->Load(contents.get());
}

HRESULT CFDT12BO::Save(plat::IStorage* storage, bool) {
  if (!storage) return plat::E_POINTER;
  const ComPtr<plat::IPersistStreamInit> own = streamPersistence();
  if (!own) return plat::E_FAIL;
  ComPtr<plat::IStream> contents;
  if (const HRESULT h = storage->CreateStream(plat::kContentsStreamName, contents.put());
      plat::failed(h))
    return h;
  return own->Save(contents.get(), true);
}

HRESULT CFDT12BO::SaveCompleted(plat::IStorage*) { return plat::S_OK; }
HRESULT CFDT12BO::HandsOffStorage() { return plat::S_OK; }

// ---- IDtmImportExport ----------------------------------------------------------------------

HRESULT CFDT12BO::Export(plat::IStream* stream, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = kFalse;
  if (!stream) return plat::S_OK;
  if (const HRESULT h = writeNumber(stream, static_cast<std::uint32_t>(m_MajorVersion));
      h != plat::S_OK)
    return h;
  if (const HRESULT h = writeNumber(stream, static_cast<std::uint32_t>(m_MinorVersion));
      h != plat::S_OK)
    return h;
  if (const HRESULT h = writeCountedText(stream, m_SubDeviceType); h != plat::S_OK) return h;
  if (const HRESULT h = writeCountedText(stream, m_FDTClassName); h != plat::S_OK) return h;
  if (!DynCreateDTMInstance()) return plat::S_OK;
  if (!m_DtmImportExport) return plat::E_FAIL;
  try {
    return m_DtmImportExport->Export(stream, result);
  } catch (...) {
    return plat::E_FAIL;
  }
}

HRESULT CFDT12BO::Import(plat::IStream* stream, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = kFalse;
  if (!stream) return plat::S_OK;
  // A header that does not read leaves an error record saying why beside its result code: a
  // number fails only where the data ends; a text whose count passes the end may be cut short
  // or be no text at all.
  auto refuse = [&](HRESULT h, std::string_view why) { return refuseLoad(h, std::string(why)); };
  constexpr std::string_view kCut = "The export is cut short: it ends inside its header";
  auto textRefused = [&](HRESULT h, std::uint64_t pos) {
    std::uint32_t count = 0;
    if (plat::failed(stream->Seek(static_cast<std::int64_t>(pos), plat::SeekOrigin::Set, nullptr)))
      return refuse(h, "The data is not an export of this DTM: its header does not read");
    if (readNumber(stream, &count) != plat::S_OK) return refuse(h, kCut);
    if (count > plat::bytesLeft(stream))
      return refuse(h,
                    "The data is not an export of this DTM, or it is cut short: a text of its "
                    "header passes its end");
    return refuse(h, "The data is not an export of this DTM: its header does not read");
  };
  std::uint32_t n = 0;
  if (const HRESULT h = readNumber(stream, &n); h != plat::S_OK) return refuse(h, kCut);
  m_MajorVersion = static_cast<std::int32_t>(n);
  if (const HRESULT h = readNumber(stream, &n); h != plat::S_OK) return refuse(h, kCut);
  m_MinorVersion = static_cast<std::int32_t>(n);
  std::uint64_t pos = 0;
  stream->Seek(0, plat::SeekOrigin::Current, &pos);
  m_SubDeviceType.reset();
  if (const HRESULT h = readCountedText(stream, &m_SubDeviceType); h != plat::S_OK)
    return textRefused(h, pos);
  stream->Seek(0, plat::SeekOrigin::Current, &pos);
  m_FDTClassName.reset();
  if (const HRESULT h = readCountedText(stream, &m_FDTClassName); h != plat::S_OK)
    return textRefused(h, pos);
  if (!DynCreateDTMInstance()) return plat::S_OK;
  if (!m_DtmImportExport) return plat::E_FAIL;
  try {
    return m_DtmImportExport->Import(stream, result);
  } catch (...) {
    return plat::E_FAIL;
  }
}

}  // namespace VXRHCRVFDT12Main
