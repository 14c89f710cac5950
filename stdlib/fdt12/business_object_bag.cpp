// The business object's property bag: reading it into the item lists, applying the item lists
// to a worker database, and saving the state.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>

#include "ddtypes/ddtypes.h"
#include "ddtypes/menu_look.h"
#include "ddtypes/variable_look.h"
#include "interfaces/hartcomps/audit_trail.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/tracing.h"
#include "interfaces/library/data_extensions.h"
#include "interfaces/sdk/sdk_manager.h"
#include "platform/automation/format.h"
#include "platform/automation/locale.h"
#include "platform/automation/numeric.h"
#include "platform/automation/text.h"
#include "platform/base/ascii.h"
#include "platform/base/position_index.h"
#include "stdlib/fdt12/business_object_detail.h"
#include "stdlib/fdt12/fdt_business_object.h"
#include "stdlib/fdt12/protected_value.h"
#include "stdlib/hostdata/data_set_state.h"
#include "stdlib/infra/reg_util.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/infra/resource_util.h"
#include "stdlib/infra/vaziruze_error.h"
#include "stdlib/infra/xml_converter.h"
#include "stdlib/kernel/component_model.h"
#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using plat::HRESULT;
using plat::Variant;
using VXRHartTypes::_CDefinition;
using VXRHartTypes::_CVariable;
using Definitions = std::vector<plat::ComPtr<_CDefinition>>;

namespace {

constexpr std::string_view kVersionKey = "PROPBAG_E7D0895C-2324-4B8A-B39D-978E13F7C62E_VERSION";
constexpr std::int16_t kBagVersion = 1;
constexpr std::string_view kItemPrefix = "VXR\u2020";
constexpr std::string_view kDagger = "\u2020";
constexpr std::string_view kAttributeSuffix = "\u2020Attrs\u2020";
constexpr std::string_view kSynchronizedFlag = "VXR\u2020DB\u2020SynchronizedFlag";
const std::string kEmptyMarker("\0Empty", 6);
const std::string kNullMarker("\0Null", 5);
constexpr std::string_view kTraceUnreadable = "Error reading persistent variable:";

// The fields of an attribute entry; each tag is five characters.
constexpr std::string_view kTagAvailable = "Avai\u2020";
constexpr std::string_view kTagToBeWritten = "TBWr\u2020";
constexpr std::string_view kTagUnit = "Unit\u2020";
constexpr std::string_view kTagErrorCode = "ErrC\u2020";
constexpr std::string_view kTagErrorText = "ErrT\u2020";
constexpr std::string_view kTagDate = "DATE\u2020";

// The variables saved after those of the upload menu, in this order.
constexpr std::string_view kExtraSavedVariables[] = {
    "__VXR__DynAvailTime", "__VXR__StaticAvailTime", "__VXR__RefreshOnConnect",
    "__VXR__BUSCATEGORY"};
static_assert(std::size(kExtraSavedVariables) == 4);

// The two item lists as the bag names their keys.
struct ListKeys {
  std::string_view count, name, type, data, nested;
};
constexpr ListKeys kOfflineKeys{"FDTDATA_COUNT", "FDTDATA_NAME", "FDTDATA_TYPE", "FDTDATA_DATA",
                                "FDTDATA"};
constexpr ListKeys kOnlineKeys{"FDTONLINEDATA_COUNT", "FDTONLINEDATA_NAME", "FDTONLINEDATA_TYPE",
                               "FDTONLINEDATA_DATA", "FDTONLINEDATA"};

// A list's key of the nth item: the stem and the number, without a text on the heap.
class KeyOf {
 public:
  KeyOf(std::string_view stem, std::int32_t n) noexcept {
    std::memcpy(text_, stem.data(), stem.size());
    size_ = static_cast<std::size_t>(
        std::to_chars(text_ + stem.size(), text_ + sizeof text_, n).ptr - text_);
  }
  operator std::string_view() const noexcept { return {text_, size_}; }

 private:
  char text_[40];  // the longest stem has 19 characters, a number at most 11
  std::size_t size_;
};

// A list's keys of the items one after the other (the stem and 1, 2, 3 ...): the number is
// counted up in place, as KeyOf would write it, not written anew for every key.
class KeysInTurn {
 public:
  explicit KeysInTurn(std::string_view stem) noexcept : stem_(stem.size()), size_(stem.size() + 1) {
    std::memcpy(text_, stem.data(), stem.size());
    text_[stem_] = '0';
  }
  // The key of the next item.
  std::string_view next() noexcept {
    std::size_t at = size_;
    while (at > stem_ && text_[at - 1] == '9') text_[--at] = '0';
    if (at > stem_) {
      ++text_[at - 1];
    } else {
      // All nines: a one and the zeros, one digit more.
      text_[stem_] = '1';
      text_[size_++] = '0';
    }
    return {text_, size_};
  }

 private:
  char text_[40];  // the longest stem has 19 characters; a list holds fewer than 10^20 items
  std::size_t stem_, size_;
};

// The value of the key; the default for a key the bag lacks; without a default, that fails.
Variant readKey(plat::IPropertyBag* bag, std::string_view name,
                const Variant& defaultValue = Variant::missing()) {
  Variant v;
  const plat::HRESULT h = bag->Read(name, &v);
  if (h == plat::E_INVALIDARG && !defaultValue.isMissing()) return defaultValue;
  plat::check(h, "PropertyBag");
  return v;
}

// The value of a key the bag may lack, where a missing key is no error: false, value left as it
// was, for a missing key (the thread's error record cleared, as the failure's check would have
// taken it); any other failure raises as readKey does. Raising costs more than a load's reading
// of a whole item.
bool readKeyIfPresent(plat::IPropertyBag* bag, std::string_view name, Variant& value) {
  Variant v;
  const plat::HRESULT h = bag->Read(name, &v);
  if (h == plat::E_INVALIDARG) {
    plat::clearErrorInfo();
    return false;
  }
  plat::check(h, "PropertyBag");
  value = std::move(v);
  return true;
}

void writeKey(plat::IPropertyBag* bag, std::string_view name, const Variant& value) {
  plat::check(bag->Write(name, value), "PropertyBag");
}

[[noreturn]] void raisePersistError(std::int32_t number, std::int32_t textId,
                                    const std::string& languageCode) {
  plat::raiseError(number, std::string(VAZIruzeError::kSource),
                   StdCodeLibCompat::LangText(StdCodeLibCompat::ResStringVar(textId).toText(),
                                              Variant(languageCode)));
}

void readListVersion1(plat::IPropertyBag* bag, const ListKeys& keys, bool trimNames,
                      PersistItemList& list) {
  const std::int16_t count = readKey(bag, keys.count, Variant(std::int16_t{0})).toI2();
  if (count > 0) list.reserve(static_cast<std::size_t>(count));
  const Variant noName("");  // the default of every name, made once
  KeysInTurn nameKeys(keys.name), typeKeys(keys.type), dataKeys(keys.data);
  for (std::int32_t n = 1; n <= count; ++n) {
    // A name stored as a text that needs no trimming is kept as the bag holds it (its text
    // shared, not copied); any other is made a text first.
    Variant name = readKey(bag, nameKeys.next(), noName);
    if (!name.isString() ||
        (trimNames && (name.str().starts_with(' ') || name.str().ends_with(' ')))) {
      std::string text = name.toText();
      if (trimNames && (text.starts_with(' ') || text.ends_with(' '))) text = plat::Trim(text);
      name = Variant(std::move(text));
    }
    if (name.str().empty()) plat::raiseError(plat::rt::InvalidCall);
    const std::int16_t type = readKey(bag, typeKeys.next(), Variant(std::int16_t{0})).toI2();
    Variant data = readKey(bag, dataKeys.next());
    if (type == plat::VT_DISPATCH && !data.isObject()) plat::raiseError(plat::rt::ObjectRequired);
    list.addNamedBy(std::move(name), std::move(data));
  }
}

void readListVersion0(plat::IPropertyBag* bag, const ListKeys& keys, PersistItemList& list) {
  for (std::int32_t n = 1;; ++n) {
    plat::ComPtr<_clsFDT12PersistData> item;
    plat::ignoreErrors([&] {
      item = plat::query<_clsFDT12PersistData>(readKey(bag, KeyOf(keys.nested, n)).objectPtr());
    });
    if (!item) return;
    list.add(item->Name(), item->data());
  }
}

void writeList(plat::IPropertyBag* bag, const ListKeys& keys, const PersistItemList& list) {
  writeKey(bag, keys.count, Variant(list.Count()));
  KeysInTurn nameKeys(keys.name), typeKeys(keys.type), dataKeys(keys.data);
  for (const PersistItem& item : list.items()) {
    writeKey(bag, nameKeys.next(), item.name.value());
    writeKey(bag, typeKeys.next(), Variant(PersistTypeOf(item.data)));
    writeKey(bag, dataKeys.next(), item.data);
  }
}

plat::ComPtr<VXRHartComps::IDDDebugTracer> tracerOf(VXRHartComps::IDDWorkerDB* db) {
  plat::ComPtr<VXRHartComps::IDDDebugTracer> tracer;
  plat::ignoreErrors([&] {
    if (auto model = db->ComponentModel())
      if (auto gui = model->DDGUI()) tracer = gui->TraceObject();
  });
  return tracer;
}

void traceUnreadable(VXRHartComps::IDDWorkerDB* db, std::string_view name,
                     const std::string& description) {
  if (auto tracer = tracerOf(db))
    tracer->TraceText(-1, std::string(kTraceUnreadable) + std::string(name) + "\r\n" + description);
}

// The keys of the secrets' protected forms: the key file the driver's setting names, else the
// library's, else the user's own; the earlier form's key text likewise, else its default.
ProtectedValue::SecretKeys secretKeysOf(const std::string& driverName) {
  const std::string subKey = driverName + ".DDDataModel";
  return ProtectedValue::SecretKeys(
      RegUtil::ReadRegistryValue(subKey, kLibraryKey, ProtectedValue::kKeyFileSetting,
                                 Variant(ProtectedValue::defaultKeyFile()))
          .toText(),
      RegUtil::ReadRegistryValue(subKey, kLibraryKey, ProtectedValue::kEarlierKeySetting,
                                 Variant(ProtectedValue::kEarlierDefaultKey))
          .toText());
}

// The variable's name of a list's item ("VXR†<name>"), as the texts about it show it.
std::string_view shownName(const PersistItem& item) {
  std::string_view shown = item.name.str();
  if (shown.starts_with(kItemPrefix)) shown.remove_prefix(kItemPrefix.size());
  return shown;
}

// Each secret of a list read from the bag reads back under the keys: a damaged one, one stored
// under another key or one whose key file cannot be read refuses the bag. The items keep their
// protected form.
void checkSecrets(const PersistItemList& list, ProtectedValue::SecretKeys& keys) {
  for (const PersistItem& item : list.items())
    ProtectedValue::revealValue(item.data, keys, shownName(item));
}

// The kind of a variable's type: looked at where the type is made, else as the kernel's fill
// of the variable gives it; undefined where neither tells.
VXRHartTypes::enumDDVariableType typeKindOf(_CVariable* variable, VXRHartComps::IDDKernel* kernel) {
  VXRHartTypes::enumDDVariableType kind = VXRHartTypes::ddvTUndefined;
  std::int16_t size = 0;
  if (const VXRHartTypes::VariableLookOf look(variable); look && look->LookAtType(kind, size))
    return kind;
  plat::ignoreErrors([&] {
    if (!kernel) return;
    if (ComPtr<_CVariable> filled = kernel->GetVariable(variable->Definition().get()))
      if (ComPtr<VXRHartTypes::_CType> type = filled->TypeInfo()) kind = type->Kind();
  });
  return kind;
}

// Why a variable cannot hold a value a load would assign it ("" where it can): a text that is
// no number in a variable of a kind that holds numbers (the documents read an enumerated,
// bit-enumerated or date value as a 32-bit number), a value that is no text in a text variable.
// Every kind holds an empty value and a number, and a kind this does not name holds anything,
// so the variable's kind is asked only for a value of another form (a text, an object).
std::string_view whyNotHeld(_CVariable* variable, VXRHartComps::IDDKernel* kernel,
                            const Variant& value) {
  using namespace VXRHartTypes;
  if (value.isEmpty() || value.isNull() || value.isNumeric(true)) return {};
  constexpr std::string_view kNoNumber = "it is no number", kNoText = "it is no text";
  const auto converts = [](auto&& convert) { return plat::ignoreErrors(convert) == 0; };
  switch (typeKindOf(variable, kernel)) {
    case ddvTEnumerator:
    case ddvTBitEnumerator:
    case ddvTDate: return converts([&] { (void)value.toI4(); }) ? "" : kNoNumber;
    case ddvTFloat:
    case ddvTDouble:
    case ddvTInt:
    case ddvTUnsigned:
    case ddvTIndex: return converts([&] { (void)value.toR8(); }) ? "" : kNoNumber;
    case ddvTASCII:
    case ddvTPackedASCII:
    case ddvTPassword:
    case ddvTBitString:
      return value.isString() || converts([&] { (void)value.toText(); }) ? "" : kNoText;
    default: return {};
  }
}

// Sets one variable from its value and attribute entries; a secret stored protected takes its
// value back. A value the variable cannot hold is refused: the variable is left as it was (its
// attributes too) and the answer says why; "" where the entries were applied.
std::string ReadVariableEntries(const PersistItemList& list, _CVariable* variable,
                                ProtectedValue::SecretKeys& keys, VXRHartComps::IDDKernel* kernel) {
  const std::string variableName = variable->Definition()->Name();
  const std::string name = std::string(kItemPrefix) + variableName;
  if (const PersistItem* entry = list.find(name)) {
    Variant data = entry->data;
    if (auto secret = ProtectedValue::revealValue(data, keys, variableName))
      data = std::move(*secret);
    else if (data.isString() && data.str() == kEmptyMarker)
      data = Variant();
    else if (data.isString() && data.str() == kNullMarker)
      data = Variant::null();
    if (const std::string_view why = whyNotHeld(variable, kernel, data); !why.empty())
      return std::string(why);
    variable->Value(data);
  }
  const PersistItem* attributes = list.find(name + std::string(kAttributeSuffix));
  if (!attributes) return {};
  const std::string text = attributes->data.toText();
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\0', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view part = std::string_view(text).substr(start, end - start);
    start = end + 1;
    auto field = [&](std::string_view tag) -> std::optional<std::string_view> {
      if (!part.starts_with(tag)) return std::nullopt;
      return part.substr(tag.size());
    };
    if (auto v = field(kTagAvailable))
      variable->Available(v->starts_with('1'));
    else if (auto v = field(kTagToBeWritten))
      variable->ToBeWritten(v->starts_with('1'));
    else if (auto v = field(kTagErrorCode))
      variable->ErrorCode(Variant(plat::Val(*v)).toI4());
    else if (auto v = field(kTagErrorText))
      variable->ErrorText(*v);
    else if (auto v = field(kTagUnit))
      variable->VariableUnit(*v);
    else if (auto v = field(kTagDate)) {
      // Written with "."; projects saved under a locale with "," still read.
      std::string number(*v);
      for (char& c : number)
        if (c == ',') c = '.';
      variable->LastSetTime(plat::Val(number));
    }
  }
  return {};
}

// The two entry names of a variable ("VXR†<name>" and "VXR†<name>†Attrs†") as text variants,
// kept by the thread by the variable's name, with whether the name is a secret's: every save of
// every instance writes the same names again, and the lists and the bag share a kept name's text
// instead of making one. A name (and its hash in the lists) is a function of the variable's name
// alone. With them, for the offline and the online list each, the attribute text last written
// for a variable of that name and the fields it was written from: an entry of the same fields
// shares that text without writing it again (the text is a function of its fields alone). At
// most kMaxNames variables, emptied when full.
struct KeptEntryNames {
  struct Attributes {
    Variant text;  // empty before the first
    bool available = false, toBeWritten = false;
    std::string unit, errorText;
    std::int32_t errorCode = 0;
    std::uint64_t dateBits = 0;  // the day number's bytes (online entries only)
  };
  struct Names {
    Variant value, attributes;
    std::uint32_t valueHash = 0, attributesHash = 0;  // as the item lists hash the names
    bool secret = false;
    Attributes last[2];  // the offline list's, the online list's
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
  };
  static constexpr std::size_t kMaxNames = 4096;
  std::unordered_map<std::string, Names, Hash, std::equal_to<>> byVariable;
};

KeptEntryNames::Names& entryNamesOf(std::string_view variableName) {
  thread_local KeptEntryNames kept;
  if (auto at = kept.byVariable.find(variableName); at != kept.byVariable.end()) return at->second;
  // Both names at their exact size: the lists keep them.
  std::string attributesName;
  attributesName.reserve(kItemPrefix.size() + variableName.size() + kAttributeSuffix.size());
  attributesName.append(kItemPrefix).append(variableName);
  std::string name(attributesName);
  attributesName.append(kAttributeSuffix);
  KeptEntryNames::Names names;
  names.value = Variant(std::move(name));
  names.attributes = Variant(std::move(attributesName));
  names.valueHash = PersistItemList::hashOf(names.value.str());
  names.attributesHash = PersistItemList::hashOf(names.attributes.str());
  names.secret = VXRHartTypes::isSecretVariable(-1, variableName);
  if (kept.byVariable.size() >= KeptEntryNames::kMaxNames) kept.byVariable.clear();
  return kept.byVariable.emplace(std::string(variableName), std::move(names)).first->second;
}

// Whether the variable's type is the password kind, looked at without taking its type out of
// sharing; a variable without a look is asked for its type.
bool passwordTyped(_CVariable& variable) {
  if (const auto look = plat::query<VXRHartTypes::IDDVariableLook>(&variable)) {
    VXRHartTypes::enumDDVariableType kind{};
    std::int16_t size = 0;
    return look->LookAtType(kind, size) && kind == VXRHartTypes::ddvTPassword;
  }
  bool password = false;
  plat::ignoreErrors([&] {
    if (auto type = variable.TypeInfo()) password = type->Kind() == VXRHartTypes::ddvTPassword;
  });
  return password;
}

// The secrets a save could not store, and why.
struct UnstoredSecrets {
  std::vector<std::string> names;
  std::string why;
  void add(std::string_view name, const std::string& reason) {
    names.emplace_back(name);
    why = reason;
  }
};

// A secret's value (a password by its name or its type) is written in its protected form; where
// that cannot be made, neither the value nor its attributes are written and the secret is
// noted as not stored. available is the variable's availability as the entry shows it.
void WriteVariableEntries(PersistItemList& list, _CVariable* variable, bool online, bool available,
                          ProtectedValue::SecretKeys& keys, UnstoredSecrets& unstored) {
  Variant value = variable->GetValuePlain();
  // Nothing below looks another name up, which may empty the table.
  KeptEntryNames::Names& names = entryNamesOf(variable->Definition()->Name());
  Variant name = names.value, attributesName = names.attributes;
  if (ProtectedValue::protects(value) && (names.secret || passwordTyped(*variable))) {
    std::optional<std::string> sealed = ProtectedValue::protectValue(value, keys);
    if (!sealed) {
      unstored.add(std::string_view(name.str()).substr(kItemPrefix.size()), keys.why());
      return;
    }
    value = Variant(std::move(*sealed));
  } else if (value.isEmpty())
    value = Variant(kEmptyMarker);
  else if (value.isNull())
    value = Variant(kNullMarker);
  list.addNamedBy(std::move(name), std::move(value), names.valueHash);
  // The fields, asked in the order the text shows them; the same fields as this list's last
  // entry of that name share its text.
  const bool toBeWritten = variable->ToBeWritten();
  std::string unit = variable->VariableUnit();
  const std::int32_t errorCode = variable->ErrorCode();
  std::string errorText = variable->ErrorText();
  const double date = online ? variable->LastSetTime() : 0.0;
  std::uint64_t dateBits = 0;
  std::memcpy(&dateBits, &date, sizeof dateBits);
  KeptEntryNames::Attributes& last = names.last[online ? 1 : 0];
  if (last.text.isString() && last.available == available && last.toBeWritten == toBeWritten &&
      last.errorCode == errorCode && last.dateBits == dateBits && last.unit == unit &&
      last.errorText == errorText) {
    list.addNamedBy(std::move(attributesName), last.text, names.attributesHash);
    return;
  }
  // The fields are put together in the thread's room kept from the last entry; the list keeps
  // a copy of their exact size.
  thread_local std::string attributes;
  attributes.clear();
  auto field = [&](std::string_view tag, std::string_view text) {
    attributes.append(tag).append(text).push_back('\0');
  };
  field(kTagAvailable, available ? "1" : "0");
  field(kTagToBeWritten, toBeWritten ? "1" : "0");
  field(kTagUnit, unit);
  char code[12];
  field(kTagErrorCode,
        std::string_view(code, static_cast<std::size_t>(
                                   std::to_chars(code, code + sizeof code, errorCode).ptr - code)));
  field(kTagErrorText, errorText);
  if (online) {
    // The day number is written with "." whatever the user's locale, as the number's text
    // under the English locale.
    static const plat::Locale english = plat::Locale::english();
    attributes.append(kTagDate);
    plat::detail::appendDoubleText(attributes, date, 15, english);
    attributes.push_back('\0');
  }
  // The fields are taken only once the text is made, so that a failure keeps the last ones.
  Variant text{std::string_view(attributes)};
  last.text = std::move(text);
  last.available = available;
  last.toBeWritten = toBeWritten;
  last.unit = std::move(unit);
  last.errorCode = errorCode;
  last.errorText = std::move(errorText);
  last.dateBits = dateBits;
  list.addNamedBy(std::move(attributesName), last.text, names.attributesHash);
}

// Whether a variable read in place counts as available now, as Available of a copy answers
// (its expiry applied to the answer only); nothing where the variable cannot be looked at.
std::optional<bool> availableNow(_CVariable& variable) {
  const auto look = plat::query<VXRHartTypes::IDDVariableLook>(&variable);
  VXRHartTypes::DDVariableLook l;
  if (!look || !look->LookAtVariable(l)) return std::nullopt;
  return l.available;
}

void WriteVariableSet(PersistItemList& list, VXRHartComps::IDDWorkerDB* db, const Definitions& set,
                      bool online, ProtectedValue::SecretKeys& keys, UnstoredSecrets& unstored) {
  // The entries read only what reads the same on the stored variable as on a copy, so they are
  // written from the stored variables; the offline ones show the availability of a copy (which
  // expires) through a look. What ReadObject hands out where there is no stored variable to
  // read (another kind of object, or none) is taken without its steps again, and fails as it
  // did.
  const plat::ComPtr<IStoredVariables> stored = plat::query<IStoredVariables>(db);
  const plat::ComPtr<IStoredReading> reading = plat::query<IStoredReading>(db);
  list.reserve(list.items().size() + 2 * set.size());
  for (const auto& definition : set) {
    try {
      ComPtr<_CVariable> variable;
      if (stored && reading) {
        bool written = false;
        stored->ReadStoredVariable(definition.get(), [&](_CVariable& inPlace) {
          const std::optional<bool> available =
              online ? std::optional<bool>(inPlace.GetAvailablePlain()) : availableNow(inPlace);
          if (!available) return;
          WriteVariableEntries(list, &inPlace, online, *available, keys, unstored);
          written = true;
        });
        if (written) continue;
        // ReadObject's answer, its steps taken: none, another kind of object (which fails as a
        // variable), or a variable that cannot be looked at, read through its copy.
        ComPtr<VXRHartTypes::_CObject> asRead = reading->ObjectAsRead(definition.get());
        variable = asRead ? asRead->MakeVariable() : nullptr;
      } else {
        variable = detail::readVariable(db, definition.get());
      }
      if (!variable) plat::raiseError(plat::rt::ObjectNotSet);
      WriteVariableEntries(list, variable.get(), online,
                           online ? variable->GetAvailablePlain() : variable->Available(), keys,
                           unstored);
    } catch (const plat::ComError& e) {
      traceUnreadable(db, definition->Name(), e.description());
    }
  }
}

// The definitions to save, one per name (names compared after UCase), in the order of their
// last insertion: inserting a name again moves it to the end. A plain ASCII name is filed as it
// is and compared folding its ASCII letters, which is what UCase makes of it; another is filed
// under its UCase, once, on insertion.
class DefinitionSet {
 public:
  void insert(plat::ComPtr<_CDefinition> definition) {
    std::string name = definition->Name();
    if (!plat::isAsciiText(name)) name = plat::UCase(name);
    const auto hash = static_cast<std::uint32_t>(plat::AsciiFoldHash{}(name));
    // Room first, growing as push_back would, so that nothing below fails half-way.
    index_.reserve(keys_.size() + 1);
    roomForOneMore(items_);
    roomForOneMore(keys_);
    const std::size_t slot = index_.find(
        hash, [&](std::size_t k) { return plat::AsciiFoldEqual{}(keyText(keys_[k]), name); });
    if (const std::uint32_t k = index_[slot].item; k != 0) {
      Key& key = keys_[k - 1];
      items_[key.item] = nullptr;
      key.item = items_.size();
    } else {
      const std::size_t at = names_.size();
      names_.append(name);
      keys_.push_back(Key{at, name.size(), items_.size()});
      index_.put(slot, hash, keys_.size() - 1);
    }
    items_.push_back(std::move(definition));
  }
  // Makes room for n names in all, so that the set does not grow name by name.
  void reserve(std::size_t n) {
    index_.reserve(n);
    items_.reserve(n);
    keys_.reserve(n);
  }
  // The definitions in order; the set is left empty.
  Definitions take() {
    std::erase(items_, nullptr);
    index_.clear();
    keys_.clear();
    names_.clear();
    return std::move(items_);
  }

 private:
  // A name filed: its text in names_ and the place of its definition in items_.
  struct Key {
    std::size_t at, size, item;
  };
  std::string_view keyText(const Key& key) const noexcept {
    return std::string_view(names_).substr(key.at, key.size);
  }
  template <class Vector>
  static void roomForOneMore(Vector& v) {
    if (v.size() == v.capacity()) v.reserve(std::max<std::size_t>(16, 2 * v.capacity()));
  }

  Definitions items_;
  // The names one after the other and an index of their keys by hash: no node per name.
  std::string names_;
  std::vector<Key> keys_;
  plat::PositionIndex index_;
};

// The secrets of the loaded lists in the form a save writes: a value stored in the clear (known
// by its name) or in the earlier form is sealed anew; one that cannot be sealed is left out
// with its attributes and noted. The lists themselves are not changed; a list without such an
// item is written as it is.
void writeSealedList(plat::IPropertyBag* bag, const ListKeys& keys, const PersistItemList& list,
                     ProtectedValue::SecretKeys& secretKeys, UnstoredSecrets& unstored) {
  const auto toSeal = [](const PersistItem& item) {
    if (ProtectedValue::isEarlierForm(item.data)) return true;
    const std::string_view name = item.name.str();
    const bool marker =
        item.data.isString() && (item.data.str() == kEmptyMarker || item.data.str() == kNullMarker);
    return !marker && name.starts_with(kItemPrefix) && ProtectedValue::protects(item.data) &&
           name.find(kDagger, kItemPrefix.size()) == std::string_view::npos &&
           VXRHartTypes::isSecretVariable(-1, name.substr(kItemPrefix.size()));
  };
  if (std::none_of(list.items().begin(), list.items().end(), toSeal))
    return writeList(bag, keys, list);
  // A value's attributes follow it in the list, as a save writes them.
  PersistItemList sealed;
  sealed.reserve(list.items().size());
  std::string left;  // the name of the value left out last
  for (const PersistItem& item : list.items()) {
    const std::string_view name = item.name.str();
    if (!left.empty() && name.size() == left.size() + kAttributeSuffix.size() &&
        name.starts_with(left) && name.ends_with(kAttributeSuffix))
      continue;
    Variant data = item.data;
    if (toSeal(item)) {
      Variant plain = item.data;
      if (auto revealed = ProtectedValue::revealValue(item.data, secretKeys, shownName(item)))
        plain = std::move(*revealed);
      std::optional<std::string> form = ProtectedValue::protectValue(plain, secretKeys);
      if (!form) {
        unstored.add(shownName(item), secretKeys.why());
        left = std::string(name);
        continue;
      }
      data = Variant(std::move(*form));
    }
    sealed.addNamedBy(item.name.value(), std::move(data));
  }
  writeList(bag, keys, sealed);
}

// The lists a save just made hold their secrets sealed already; the loaded ones a save without
// models writes back are sealed on the way (writeSealedList).
void writeItemLists(plat::IPropertyBag* bag, const std::string& driverName,
                    const PersistItemList& offline, const PersistItemList& online) {
  writeKey(bag, "VXRCLASS", Variant(driverName));
  writeKey(bag, kVersionKey, Variant(kBagVersion));
  writeList(bag, kOfflineKeys, offline);
  writeList(bag, kOnlineKeys, online);
}
void writeLoadedItemLists(plat::IPropertyBag* bag, const std::string& driverName,
                          const PersistItemList& offline, const PersistItemList& online,
                          ProtectedValue::SecretKeys& keys, UnstoredSecrets& unstored) {
  writeKey(bag, "VXRCLASS", Variant(driverName));
  writeKey(bag, kVersionKey, Variant(kBagVersion));
  writeSealedList(bag, kOfflineKeys, offline, keys, unstored);
  writeSealedList(bag, kOnlineKeys, online, keys, unstored);
}

// A save that left secrets out says so: the frame hears which and why, the rest was saved.
void reportUnstored(plat::Unknown* container, const std::string& systemTag,
                    const UnstoredSecrets& unstored) {
  if (unstored.names.empty()) return;
  std::string names;
  for (const std::string& name : unstored.names) names += (names.empty() ? "" : ", ") + name;
  const std::string text = "The saved data set holds no value of " + names + ": " + unstored.why +
                           ". Everything else was saved.";
  if (auto events = plat::query<FDT::IDtmEvents>(container))
    plat::ignoreErrors([&] { plat::check(events->OnErrorMessage(systemTag, text)); });
}

// A load that refused values says so: the frame hears which variables kept the values they had,
// and why; the rest was taken.
void reportRefused(plat::Unknown* container, const std::string& systemTag,
                   const std::vector<std::string>& refused) {
  if (refused.empty()) return;
  std::string names;
  for (const std::string& name : refused) names += (names.empty() ? "" : ", ") + name;
  const std::string text = "The saved data set holds values its variables cannot hold: " + names +
                           ". They keep the values they had; everything else was taken.";
  if (auto events = plat::query<FDT::IDtmEvents>(container))
    plat::ignoreErrors([&] { plat::check(events->OnErrorMessage(systemTag, text)); });
}

}  // namespace

// ---- reading ----------------------------------------------------------------------------------

void clsFDT12BusinessObject::Class_ReadProperties(plat::IPropertyBag* bag) {
  if (!bag) plat::raiseError(plat::rt::ObjectNotSet);
  std::int16_t version = 0;
  plat::ignoreErrors([&] { version = readKey(bag, kVersionKey, Variant(std::int16_t{0})).toI2(); });
  // The lists are read aside and taken over only when the whole bag reads.
  auto offline = std::make_shared<PersistItemList>();
  auto online = std::make_shared<PersistItemList>();
  if (version <= 0) {
    readListVersion0(bag, kOfflineKeys, *offline);
    readListVersion0(bag, kOnlineKeys, *online);
  } else if (version == kBagVersion) {
    try {
      readListVersion1(bag, kOfflineKeys, true, *offline);
      readListVersion1(bag, kOnlineKeys, false, *online);
    } catch (const plat::ComError&) {
      raisePersistError(kPersistentDataUnreadable, 25000, LanguageCode);
    }
  } else {
    raisePersistError(kPersistentDataVersionUnknown, 25001, LanguageCode);
  }
  std::string driverName = readKey(bag, "VXRCLASS", Variant("")).toText();
  // The secrets stored protected read back under the key of this driver's setting; one that
  // does not refuses the bag.
  ProtectedValue::SecretKeys keys = secretKeysOf(driverName);
  checkSecrets(*offline, keys);
  checkSecrets(*online, keys);
  // Nothing is taken over before everything that can refuse the bag has been read.
  OfflineItems = std::move(offline);
  OnlineItems = std::move(online);
  DriverName_ = std::move(driverName);
  plat::ignoreErrors([&] { readKeyIfPresent(bag, "SDKManagerPersistent", SdkManagerData); });
  if (auto manager = plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal>(SdkManager_))
    plat::ignoreErrors([&] { plat::check(manager->put_PersistentData(SdkManagerData)); });
  plat::ignoreErrors([&] {
    PersistedDataSetState = readKey(bag, "__VXR__DATASETSTATE", Variant(std::int32_t{1})).toI4();
  });
  PersistedStateLoaded = 1;
  if (DtmState_ < dtmStatePersistedDataLoaded || DtmState_ == dtmStateReleased)
    DtmState_ = dtmStatePersistedDataLoaded;
}

void clsFDT12BusinessObject::ApplyVariableEntries(const PersistItemList& list,
                                                  VXRHartComps::IDDWorkerDB* workerDB) {
  if (!workerDB) plat::raiseError(plat::rt::ObjectNotSet);
  ProtectedValue::SecretKeys keys = secretKeysOf(DriverName_);
  // The kernel fills a variable whose kind a value needs (its type never made yet).
  ComPtr<VXRHartComps::IDDKernel> kernel;
  plat::ignoreErrors([&] {
    if (auto model = workerDB->ComponentModel()) kernel = model->DDKernel();
  });
  std::vector<std::string> refused;
  // By position, each name copied: the list stays as it is meanwhile, but the loop does not
  // lean on that.
  for (std::size_t at = 0; at < list.items().size(); ++at) {
    const std::string name = list.items()[at].name.str();
    if (!std::string_view(name).starts_with(kItemPrefix)) continue;
    const std::string variableName = name.substr(kItemPrefix.size());
    if (variableName.find(kDagger) != std::string::npos) continue;
    plat::ComPtr<_CVariable> variable;
    plat::ignoreErrors([&] {
      variable = detail::readVariable(workerDB, detail::variableDefinition(variableName).get());
    });
    if (!variable) continue;
    try {
      if (const std::string why = ReadVariableEntries(list, variable.get(), keys, kernel.get());
          !why.empty()) {
        traceUnreadable(workerDB, variableName,
                        variableName + " cannot hold the saved value: " + why);
        refused.push_back(variableName + " (" + why + ")");
      }
    } catch (const plat::ComError& e) {
      traceUnreadable(workerDB, variableName, e.description());
    }
    plat::ComPtr<VXRHartTypes::_CObject> object = variable->MakeObject();
    workerDB->WriteObject(object.get());
    if (auto model = workerDB->ComponentModel())
      if (auto gui = model->DDGUI()) gui->ShowObject(object.get());
  }
  // The units the applied values choose (a load or import runs no relation).
  if (auto hartKernel = plat::query<_CHARTKernel>(kernel.get())) hartKernel->GiveUnitsAgain();
  reportRefused(ParentContainer_.get(), systemTag_, refused);
}

// ---- saving -----------------------------------------------------------------------------------

bool clsFDT12BusinessObject::TrackSavedValue(const std::string& name, const Variant& value,
                                             Variant& previous) {
  if (!SavedValues) SavedValues = std::make_shared<plat::Collection>();
  Variant remembered;
  if (!SavedValues->TryItem(Variant(name), &remembered)) {
    previous = Variant();
    SavedValues->Add(value, Variant(name));
    return true;
  }
  previous = remembered;
  bool differs = false;
  plat::ignoreErrors([&] {
    const plat::VarCmp c = plat::compare(value, remembered);
    differs = c == plat::VarCmp::Lt || c == plat::VarCmp::Gt;
  });
  if (!differs) return false;
  SavedValues->Remove(Variant(name));
  SavedValues->Add(value, Variant(name));
  return true;
}

void clsFDT12BusinessObject::auditAtSave(const Definitions& set) {
  clsXmlConverter converter;
  converter.ComponentModel(OfflineComponents.get());
  auto trail = plat::query<VXRHartComps::IFdtAuditTrail>(ParentContainer_);
  if (!trail) return;
  if (!trail->OpenTransaction(systemTag_)) return;
  ComPtr<VXRHartComps::IDDWorkerDB> db = OfflineComponents->DDWorkerDB();
  const std::string language = OfflineComponents->DDGUI()->LanguageID();
  for (const auto& definition : set) {
    const std::string name = definition->Name();
    if (std::string_view(name).starts_with("__VXR__")) continue;
    auto variable = detail::readVariable(db.get(), definition.get());
    if (!variable) plat::raiseError(plat::rt::ObjectNotSet, "clsFDT12BusinessObject");
    const Variant value = variable->Value();
    Variant previous;
    if (!TrackSavedValue(name, value, previous)) continue;
    const std::string label = StdCodeLibCompat::LangText(variable->Label(), Variant(language));
    const std::string document =
        converter.xmlAUTInstanceVariableEvents(variable.get(), label, value, previous);
    plat::ignoreErrors([&] { trail->RecordEvent(systemTag_, document); });
  }
  trail->CloseTransaction(systemTag_);
}

void clsFDT12BusinessObject::Class_WriteProperties(plat::IPropertyBag* bag) {
  if (!bag) plat::raiseError(plat::rt::ObjectNotSet);
  if (!OfflineComponents) {
    // A loaded instance saved before its model exists keeps what it loaded.
    if (PersistedStateLoaded == 0) return;
    writeKey(bag, "__VXR__DATASETSTATE", Variant(PersistedDataSetState));
    ProtectedValue::SecretKeys keys = secretKeysOf(DriverName_);
    UnstoredSecrets unstored;
    writeLoadedItemLists(bag, DriverName_, *OfflineItems, *OnlineItems, keys, unstored);
    if (!SdkManagerData.isEmpty()) writeKey(bag, "SDKManagerPersistent", SdkManagerData);
    reportUnstored(ParentContainer_.get(), systemTag_, unstored);
    return;
  }
  OfflineItems = std::make_shared<PersistItemList>();
  OnlineItems = std::make_shared<PersistItemList>();
  ProtectedValue::SecretKeys keys = secretKeysOf(DriverName_);
  UnstoredSecrets unstored;
  ComPtr<VXRHartComps::IDDWorkerDB> offlineDb = OfflineComponents->DDWorkerDB();
  Definitions offlineSet, onlineSet;
  DefinitionSet offlineNames;
  bool haveMenu = false, haveOnline = false;
  plat::ignoreErrors(
      [&] { OfflineComponents->DDGUI()->StopCurrentEditing(); },
      [&] {
        std::int32_t poll = 0;
        std::string tag, longAddress;
        plat::ignoreErrors([&] {
          std::int32_t p = 0;
          std::string t, l;
          OfflineComponents->HARTComm()->GetAddressInformation(p, t, l);
          poll = p;
          tag = t;
        });
        OfflineItems->add("POLLADDRESS", Variant(poll));
        OfflineItems->add("TAGNAME", Variant(tag));
      },
      [&] {
        const std::string menuName = ResourceUtil::StripBracketText(
            GetKernelInformation()->StdMenuEntry(VXRHartComps::UploadVariables));
        auto menu = OfflineComponents->DDKernelExtension()->GetMenu(
            detail::variableDefinition(menuName, VXRHartTypes::ddoKMenuDef).get());
        if (!menu) return;
        haveMenu = true;
        // The entries are read in place where the menu's look is offered: only the variables'
        // definitions are copied, for the set that is kept. Else through copies of its items.
        std::int32_t count = 0;
        if (auto look = plat::query<VXRHartTypes::IDDMenuLook>(menu);
            look && look->LookAtEntryCount(count)) {
          if (count > 0)
            offlineNames.reserve(static_cast<std::size_t>(count) + std::size(kExtraSavedVariables));
          for (std::int32_t i = 1; i <= count; ++i) {
            auto definition = look->EntryDefinition(i);
            if (definition && definition->Kind() == VXRHartTypes::ddoKVariableDef)
              offlineNames.insert(definition->GetCopy());
          }
        } else {
          auto items = menu->Items();
          if (count = items ? items->Count() : 0; count > 0)
            offlineNames.reserve(static_cast<std::size_t>(count) + std::size(kExtraSavedVariables));
          for (std::int32_t i = 1; items && i <= items->Count(); ++i) {
            auto definition = items->Item(Variant(i))->Definition();
            if (definition && definition->Kind() == VXRHartTypes::ddoKVariableDef)
              offlineNames.insert(std::move(definition));
          }
        }
        for (std::string_view extra : kExtraSavedVariables)
          offlineNames.insert(detail::variableDefinition(extra));
      });
  // What the menu gave before any failure is saved.
  offlineSet = offlineNames.take();
  if (haveMenu) {
    plat::ignoreErrors(
        [&] {
          WriteVariableSet(*OfflineItems, offlineDb.get(), offlineSet, false, keys, unstored);
        },
        [&] {
          auto extension = plat::query<IDataBaseExtension>(offlineDb);
          OfflineItems->add(std::string(kSynchronizedFlag),
                            Variant(extension->IsSynchronized() ? "1" : "0"));
          extension->IsDirty(false);
        },
        [&] {
          if (!OnlineComponents) return;
          plat::ignoreErrors([&] { OnlineComponents->DDGUI()->StopCurrentEditing(); });
          ComPtr<VXRHartComps::IDDWorkerDB> onlineDb = OnlineComponents->DDWorkerDB();
          DefinitionSet set;
          // Room for as many names as the thread's last save had.
          thread_local std::size_t lastOnlineCount = 0;
          set.reserve(lastOnlineCount);
          // The stored variables are looked at in place, walked by the database: only the
          // definitions are copied.
          const auto stored = plat::query<IStoredVariables>(onlineDb);
          if (stored) {
            std::int32_t at = 0;
            while (auto definition = stored->NextAvailableDeviceVariable(at + 1, at))
              set.insert(std::move(definition));
          } else {
            for (std::int32_t i = onlineDb->FindNextObject(1); i != -1;
                 i = onlineDb->FindNextObject(i + 1)) {
              auto variable = onlineDb->Object(Variant(i))->MakeVariable();
              if (!variable || !variable->GetAvailablePlain()) continue;
              if (variable->Class() && variable->Class()->ClassInfo(VXRHartTypes::ddvCLocal))
                continue;
              set.insert(variable->Definition());
            }
          }
          onlineSet = set.take();
          lastOnlineCount = onlineSet.size();
          haveOnline = true;
          WriteVariableSet(*OnlineItems, onlineDb.get(), onlineSet, true, keys, unstored);
        });
  }
  const Definitions& audited = haveOnline ? onlineSet : offlineSet;

  writeKey(bag, "__VXR__DATASETSTATE",
           Variant(modFDTDataModel::GetDataSetState(OfflineComponents.get())));
  if (!SavedValues) SavedValues = std::make_shared<plat::Collection>();
  writeItemLists(bag, DriverName_, *OfflineItems, *OnlineItems);
  if (auto manager = plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal>(SdkManager_)) {
    Variant data;
    plat::ignoreErrors([&] { plat::check(manager->get_PersistentData(&data)); });
    writeKey(bag, "SDKManagerPersistent", data);
  }
  modFDTDataModel::SetStorageState(OfflineComponents.get(), 1);
  if (auto events = plat::query<FDT::IDtmEvents>(ParentContainer_)) {
    std::string document;
    plat::check(GetParameters("FDT", &document), "IDtmParameter");
    plat::ignoreErrors([&] { plat::check(events->OnParameterChanged(systemTag_, document)); });
  }
  reportUnstored(ParentContainer_.get(), systemTag_, unstored);
  if (settings_.AuditTrailMode == 2) auditAtSave(audited);
}

}  // namespace VXRHCRVH__000Vav
