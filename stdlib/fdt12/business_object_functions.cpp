// The function list and its entries, the ActiveX information, the language and the function
// windows.
#include <algorithm>
#include <iterator>
#include <optional>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "platform/automation/text.h"
#include "platform/registry/registry.h"
#include "platform/win/win.h"
#include "platform/xml/xml.h"
#include "stdlib/fdt12/business_object_detail.h"
#include "stdlib/fdt12/dtm_function.h"
#include "stdlib/fdt12/fdt_business_object.h"
#include "stdlib/fdt12/language_codes.h"
#include "stdlib/hostdata/document_support.h"
#include "stdlib/infra/process_info.h"
#include "stdlib/infra/registry_access.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/infra/string_table.h"
#include "stdlib/infra/xml_dom.h"
#include "stdlib/infra/xml_tester.h"
#include "stdlib/infra/xml_tools.h"

namespace VXRHCRVH__000Vav {

using plat::HRESULT;
using plat::Variant;
using VXRHartComps::enumStdMenuEntrys;

namespace {

// The DTM states in which the function list is given.
constexpr std::int32_t kFunctionListStates[] = {4, 5, 6, 7, 8, 10};
// The DTM states in which the language may change.
constexpr std::int32_t kLanguageStates[] = {4, 5, 10};
// The DTM states in which no function window may be asked for.
constexpr std::int32_t kNotReadyForFunctionsStates[] = {0, 1, 9, 11};

// The templates of the functions document.
constexpr std::string_view kDocumentTemplateFile = "DtmFunctions.XML";
constexpr std::string_view kStandardTemplateFile = "StandardFunction.XML";
constexpr std::string_view kFunctionTemplateFile = "Function.XML";
constexpr std::string_view kFunctionsPlaceholder = "$(DTMFUNCTIONS)";

// The online states of "__VXR__DTMOnlineState" that give the online group, and the one of a
// connected device (refresh rather than reconnect).
constexpr std::int32_t kOnlineGroupStates[] = {1, 2, 3, 100};
constexpr std::int32_t kConnectedState = 100;

// The function identifiers of the fixed entries.
constexpr std::int32_t kSeparatorId = 0;
constexpr std::int32_t kOfflineParametersId = 1;
constexpr std::int32_t kAboutId = 4096;

// String-table texts of the fixed entries.
constexpr std::int32_t kAboutLabel = 21300;
constexpr std::int32_t kReconnectLabel = 21370;
constexpr std::int32_t kRefreshLabel = 21380;
constexpr std::int32_t kRefreshHelp = 21381;
constexpr std::int32_t kModalWarning = 22101;

// The FDT standard functions a driver offers through its standard menu entries, in list order.
enum class EntryTemplate : std::uint8_t { Standard, Function };
struct StandardFunctionRow {
  std::int32_t id;
  std::int32_t menuEntry;  // the standard menu entry that offers it; 0: always listed
  EntryTemplate form;
  std::int32_t text;               // the name (standard template) or label (function template)
  std::string_view name;           // the function template's name
  std::string_view applicationId;  // the standard template's application identifier
  bool disabledForObserver;
};
constexpr StandardFunctionRow kStandardFunctions[] = {
    {1,
     VXRHartComps::OfflineParameterize,
     EntryTemplate::Standard,
     1501,
     {},
     "fdtOfflineParameterize",
     true},
    {2, 0, EntryTemplate::Standard, 1509, {}, "fdtDiagnosis", true},
    {16, 0, EntryTemplate::Standard, 1503, {}, "fdtObserve", false},
    {64,
     VXRHartComps::OnlineParameterize,
     EntryTemplate::Standard,
     1502,
     {},
     "fdtOnlineParameterize",
     false},
    {32, VXRHartComps::Simulation, EntryTemplate::Standard, 1505, {}, "fdtForce", true},
    {128, VXRHartComps::Service, EntryTemplate::Function, 1507, "Hotkeys", {}, true},
    {512, VXRHartComps::Selftest, EntryTemplate::Function, 1510, "Selftest", {}, true},
    {1024,
     VXRHartComps::AdjustSetValue,
     EntryTemplate::Standard,
     1514,
     {},
     "fdtAdjustSetValue",
     true},
};
static_assert(std::size(kStandardFunctions) == 8);

// The function identifiers a window is known for (besides the SDK and registry functions).
constexpr std::int32_t kKnownFunctionIds[] = {-2,  -1,  1,   2,    4,    8,    16,   32,  64,
                                              128, 256, 512, 1024, 2048, 2304, 2305, 4096};
static_assert(std::size(kKnownFunctionIds) == 17);

// The controls of the function windows.
constexpr std::string_view kAboutControl = "VXRHCRVH__000Ctrl.ctrlAbout";
constexpr std::string_view kCompareControl = "VXRHCRVH__000Ctrl.ctrlCompare";
constexpr std::string_view kContainerControl = "VXRHCRVH__000Ctrl.ctrlGUIContainer";
constexpr std::int32_t kCompareId = 2048;

// The frame programs that reserve the SDK functions 20900 to 20999 for themselves.
constexpr std::string_view kReservingFramePrograms[] = {
    "VWNT.EXE", "DEVICE~1.EXE", "DEVICEMANAGEMEN", "DEVICEMANAGEMENTSERVER.EXE", "CBF.EXE"};
static_assert(std::size(kReservingFramePrograms) == 5);
constexpr std::int32_t kFirstReservedId = 20900;
constexpr std::int32_t kLastReservedId = 20999;

// The locales a driver without a language file supports.
using detail::kDefaultLanguages;
constexpr std::string_view kLanguageFile = "DtmSupportedLanguages.xml";
constexpr std::int32_t kEnglish = 1033;

// The numbers the GUI knows the windows of standard functions by in the list of active
// functions; other functions go by their identifier.
constexpr std::pair<std::int32_t, std::int32_t> kSdkFunctionNumbers[] = {
    {1, 4}, {2, 9}, {16, 6}, {32, 8}, {64, 2}, {256, 14}, {1024, 13}, {2048, 3}};
static_assert(std::size(kSdkFunctionNumbers) == 8);

// The host variables the function windows keep.
constexpr std::string_view kLockStateVariable = "__VXR__DATASETLOCKSTATE";
constexpr std::string_view kActiveModalVariable = "__VXR__ACTIVEMODALFUNCTIONID";
constexpr std::string_view kProgressTitleVariable = "__VXR__ProgressTitle";
constexpr std::string_view kActiveFunctionsVariable = "__VXR__DISABLEDFUNCTIONIDS";
constexpr std::int16_t kUnlocked = 0;
constexpr std::int16_t kLockedModal = 2;

constexpr std::string_view kFunctionsKey = "Functions";

// The values of one entry of a template, in the order they are filled in.
struct EntryValues {
  std::string id;
  std::string label;
  std::string name;
  std::string applicationId;
  std::string help;
  std::string_view printable = "0";
  std::string_view enabled = "0";
  std::string_view hidden = "0";
  std::string_view resizable = "1";
};

// The entry written in one pass over the template. It equals filling the placeholders one after
// another (below) only where every '$' of the template starts one of them and no value holds a
// '$' (so no value or join makes a placeholder a later fill would find); otherwise answers false.
bool filledInOnePass(std::string_view entryTemplate, const EntryValues& v, std::string& out) {
  const std::pair<std::string_view, std::string_view> places[] = {
      {"$(FUNCTION_ID)", v.id},     {"$(LABEL)", v.label},
      {"$(NAME)", v.name},          {"$(APPLICATIONID)", v.applicationId},
      {"$(HELP)", v.help},          {"$(PRINTABLE)", v.printable},
      {"$(ENABLED)", v.enabled},    {"$(HIDDEN)", v.hidden},
      {"$(RESIZABLE)", v.resizable}};
  std::size_t size = entryTemplate.size();
  for (const auto& [place, value] : places) {
    if (value.find('$') != std::string_view::npos) return false;
    size += value.size();
  }
  out.clear();
  out.reserve(size);
  std::size_t from = 0;
  for (std::size_t at = entryTemplate.find('$'); at != std::string_view::npos;
       at = entryTemplate.find('$', from)) {
    const std::string_view rest = entryTemplate.substr(at);
    const auto match = std::find_if(std::begin(places), std::end(places), [&](const auto& p) {
      return rest.substr(0, p.first.size()) == p.first;
    });
    if (match == std::end(places)) return false;
    out.append(entryTemplate, from, at - from);
    out.append(match->second);
    from = at + match->first.size();
  }
  out.append(entryTemplate, from);
  return true;
}

std::string filled(std::string_view entryTemplate, const EntryValues& v) {
  std::string text;
  if (filledInOnePass(entryTemplate, v, text)) return text;
  text = entryTemplate;
  documents::fill(text, "$(FUNCTION_ID)", v.id);
  documents::fill(text, "$(LABEL)", v.label);
  documents::fill(text, "$(NAME)", v.name);
  documents::fill(text, "$(APPLICATIONID)", v.applicationId);
  documents::fill(text, "$(HELP)", v.help);
  documents::fill(text, "$(PRINTABLE)", v.printable);
  documents::fill(text, "$(ENABLED)", v.enabled);
  documents::fill(text, "$(HIDDEN)", v.hidden);
  documents::fill(text, "$(RESIZABLE)", v.resizable);
  return text;
}

std::string_view flag(bool on) { return on ? "1" : "0"; }

// The key of a window of the function in OpenFunctionIds.
std::string openFunctionKey(std::int32_t functionId) { return "Func" + std::to_string(functionId); }

std::int32_t SdkFunctionNumber(std::int32_t functionId) {
  for (const auto& [id, number] : kSdkFunctionNumbers)
    if (id == functionId) return number;
  return functionId;
}

// The driver's registry functions: the store path of its key "Functions".
std::string functionsKeyPath(const std::string& driverName) {
  return std::string(kLibraryKey) + "\\" + driverName + ".DDDataModel\\" +
         std::string(kFunctionsKey);
}

}  // namespace

// One entry of the driver's key "Functions".
struct RegistryFunction {
  std::int32_t id = 0;
  std::string label, name, help;
  bool onlineUse = false;
  bool printable = false;
};

namespace {

// The entries of the key, in the registry's order; entries without "FUNCTIONID", "LABEL" or
// "NAME" (or with a value of the wrong kind) are left out, the rest defaults.
std::vector<RegistryFunction> readRegistryFunctions(const std::string& driverName) {
  std::vector<RegistryFunction> out;
  const std::string path = functionsKeyPath(driverName);
  std::vector<std::string> names;
  plat::ignoreErrors([&] {
    if (const plat::RegKey* key = plat::registry().openKey(path.substr(1)))
      for (const auto& sub : key->subKeys()) names.push_back(sub->name());
  });
  for (const std::string& name : names) {
    plat::ignoreErrors([&] {
      const RegistryKey key = RegistryKey::open(path + "\\" + name);
      RegistryFunction f;
      f.id = key.value("FUNCTIONID").toI4();
      f.label = key.value("LABEL").toText();
      f.name = key.value("NAME").toText();
      // The optional values are looked up without raising for a missing one.
      if (const auto help = key.findValue("HELP"))
        plat::ignoreErrors([&] { f.help = help->toText(); });
      if (const auto onlineUse = key.findValue("ONLINEUSE"))
        plat::ignoreErrors([&] { f.onlineUse = onlineUse->toR8() != 0; });
      if (const auto printable = key.findValue("PRINTABLE"))
        plat::ignoreErrors([&] { f.printable = printable->toR8() != 0; });
      out.push_back(std::move(f));
    });
  }
  return out;
}

}  // namespace

// ---- rules of single functions --------------------------------------------------------------

const std::vector<RegistryFunction>& clsFDT12BusinessObject::registryFunctions() {
  const std::uint64_t changes = plat::registryChangeCount();
  if (!RegistryFunctions || RegistryFunctionsRead != changes) {
    RegistryFunctions =
        std::make_shared<const std::vector<RegistryFunction>>(readRegistryFunctions(DriverName_));
    RegistryFunctionsRead = changes;
  }
  return *RegistryFunctions;
}

std::string clsFDT12BusinessObject::SdkFunctionKey(std::int32_t functionId) {
  return "FUNCID" + std::to_string(functionId);
}

bool clsFDT12BusinessObject::IsOtherFrameProgram() {
  if (!HostProgramChecked) {
    const std::string program = plat::UCase(
        Process::GetProcessExeName(static_cast<std::int32_t>(plat::GetCurrentThreadId())));
    OtherFrameProgram =
        std::any_of(std::begin(kReservingFramePrograms), std::end(kReservingFramePrograms),
                    [&](std::string_view name) { return program.find(name) != std::string::npos; });
    HostProgramChecked = true;
  }
  return OtherFrameProgram;
}

bool clsFDT12BusinessObject::IsFrameReservedFunctionId(std::int32_t functionId) {
  return IsOtherFrameProgram() && functionId >= kFirstReservedId && functionId <= kLastReservedId;
}

bool clsFDT12BusinessObject::functionWindowOpen(std::int32_t functionId) {
  Variant open;
  if (!OpenFunctionIds->TryItem(Variant(openFunctionKey(functionId)), &open)) return false;
  bool held = false;
  plat::ignoreErrors([&] { held = open.toI4() != 0; });
  return held;
}

bool clsFDT12BusinessObject::IsFunctionBlocked(std::int32_t functionId) {
  if (ActiveModalFunctionId != 0) return true;
  if (!settings_.EnableMultipleInstances && functionWindowOpen(functionId)) return true;
  if (OnlineActionRunning && SdkFunctions)
    if (const clsDTMFunction* d = SdkFunctions->Find(functionId)) return d->Modal;
  return false;
}

bool clsFDT12BusinessObject::IsStdFunctionPrintable(std::int32_t functionId) {
  if (!NonPrintableFunctions) return true;
  // The setting's parts as they were listed; numbers other than 0 name a function.
  for (const Variant& part : NonPrintableFunctions->Items()) {
    std::int16_t listedId = 0;
    plat::ignoreErrors([&] { listedId = Variant(plat::Trim(part.toText())).toI2(); });
    if (listedId != 0 && listedId == functionId) return false;
  }
  return true;
}

std::string clsFDT12BusinessObject::printableFlag(VXRHartComps::IKernelInformation* info,
                                                  std::int32_t functionId, bool online) {
  if (!info) return "0";
  if (functionId == kOfflineParametersId)
    return std::string(flag(IsStdFunctionPrintable(functionId)));
  return std::string(flag(online && IsStdFunctionPrintable(functionId)));
}

void clsFDT12BusinessObject::GetSdkGuiPrintable(std::int32_t functionId, bool, bool& printable,
                                                bool& found) {
  printable = false;
  found = false;
  const auto entries = ReadSdkConfiguration(DriverDataFolder(GetKernelInformation().get()));
  if (!entries) return;
  for (const SdkGuiEntry& e : *entries) {
    if (!IsSdkFunctionId(e.functionId) || e.functionId != functionId) continue;
    if (e.printable == SdkGuiEntry::Flag::Absent) continue;
    printable = e.printable != SdkGuiEntry::Flag::Off;
    found = true;
    return;
  }
}

bool clsFDT12BusinessObject::registryFunctionEnabled(bool onlineUse, bool online,
                                                     std::int32_t functionId) {
  bool enabled =
      (onlineUse && online) || !(onlineUse || (online && settings_.ShowOfflineUIsWhenOfflineOnly));
  if (!settings_.EnableMultipleInstances && IsFunctionBlocked(functionId)) enabled = false;
  if (IsObserverLevel()) enabled = false;
  return enabled;
}

void clsFDT12BusinessObject::GetRegistryFunctionPrintable(std::int32_t functionId, bool online,
                                                          bool& printable, bool& found) {
  printable = false;
  found = false;
  for (const RegistryFunction& f : registryFunctions()) {
    if (f.id != functionId) continue;
    printable = f.printable && registryFunctionEnabled(f.onlineUse, online, functionId);
    found = true;
    return;
  }
}

// ---- the entries of the function list -------------------------------------------------------

std::string clsFDT12BusinessObject::BuildFunctionEntries(std::string_view functionTemplate,
                                                         std::int16_t online) {
  std::string entries;
  for (const RegistryFunction& f : registryFunctions()) {
    const bool enabled = registryFunctionEnabled(f.onlineUse, online == 1, f.id);
    EntryValues v;
    v.id = std::to_string(f.id);
    v.label = documents::escaped(documents::languageText(f.label, LanguageCode));
    v.name = documents::escaped(documents::languageText(f.name, LanguageCode));
    v.help = documents::escaped(documents::languageText(f.help, LanguageCode));
    v.printable = flag(enabled && f.printable);
    v.enabled = flag(enabled);
    entries += filled(functionTemplate, v);
  }
  return entries;
}

bool clsFDT12BusinessObject::LoadSdkFunctions(std::vector<SdkGuiEntry>& read,
                                              bool& configurationFound) {
  auto functions = std::make_shared<SdkFunctionList>();
  SdkFunctions = functions;
  configurationFound = false;
  ComPtr<VXRHartComps::IKernelInformation> info = GetKernelInformation();
  if (!info) return false;
  auto entries = ReadSdkConfiguration(DriverDataFolder(info.get()));
  if (!entries) return true;
  for (const SdkGuiEntry& e : *entries)
    if (IsSdkFunctionId(e.functionId)) functions->Add(DescriptorOf(e));
  read = std::move(*entries);
  configurationFound = true;
  return true;
}

std::string clsFDT12BusinessObject::GetSdkGuiFunctionEntries(
    VXRHartComps::IKernelInformation* info, std::string_view functionTemplate, bool online,
    const std::vector<SdkGuiEntry>* configuration) {
  std::optional<std::vector<SdkGuiEntry>> own;
  if (!configuration) {
    own = ReadSdkConfiguration(DriverDataFolder(info));
    if (!own) return {};
    configuration = &*own;
  }
  std::string out;
  for (const SdkGuiEntry& e : *configuration) {
    if (!IsSdkFunctionId(e.functionId)) continue;
    const std::string label = documents::languageText(e.label, LanguageCode);
    if (label.empty()) continue;
    bool enabled = e.requiresOnline ? online : true;
    if (IsFunctionBlocked(e.functionId) || IsObserverLevel()) enabled = false;
    const bool hidden = IsFrameReservedFunctionId(e.functionId);
    if (hidden) enabled = false;
    EntryValues v;
    v.id = std::to_string(e.functionId);
    v.label = documents::escaped(label);
    v.name = v.label;
    v.hidden = flag(hidden);
    v.printable = flag(e.printable == SdkGuiEntry::Flag::On);
    v.enabled = flag(enabled);
    out += filled(functionTemplate, v);
  }
  return out;
}

std::string clsFDT12BusinessObject::standardFunctionEntries(VXRHartComps::IKernelInformation* info,
                                                            bool online,
                                                            std::int32_t offlineParameters) {
  std::string out;
  for (const StandardFunctionRow& row : kStandardFunctions) {
    bool present = row.menuEntry == 0;
    if (!present)
      plat::ignoreErrors([&] {
        present = !info->StdMenuEntry(static_cast<enumStdMenuEntrys>(row.menuEntry)).empty();
      });
    if (row.id == kOfflineParametersId && settings_.UseConnectionMenu) present = true;
    if (!present) continue;
    bool enabled = row.id == kOfflineParametersId ? offlineParameters != 0 : online;
    if (!settings_.EnableMultipleInstances && IsFunctionBlocked(row.id)) enabled = false;
    if (row.disabledForObserver && IsObserverLevel()) enabled = false;
    EntryValues v;
    v.id = std::to_string(row.id);
    const std::string text =
        documents::languageText(StdCodeLibCompat::ResStringVar(row.text).toText(), LanguageCode);
    if (row.form == EntryTemplate::Standard) {
      v.name = text;
      v.applicationId = row.applicationId;
    } else {
      v.label = text;
      v.name = row.name;
    }
    const std::string printable = printableFlag(info, row.id, online);
    v.printable = printable;
    v.enabled = flag(enabled);
    out += filled(row.form == EntryTemplate::Standard ? StandardFunctionTemplate : FunctionTemplate,
                  v);
  }
  return out;
}

std::string clsFDT12BusinessObject::fixedFunctionEntries(VXRHartComps::IKernelInformation* info,
                                                         bool online, std::int32_t onlineState) {
  auto text = [&](std::int32_t id) {
    return documents::languageText(StdCodeLibCompat::ResStringVar(id).toText(), LanguageCode);
  };
  auto blocked = [&](std::int32_t id) {
    return !settings_.EnableMultipleInstances && IsFunctionBlocked(id);
  };
  std::string out;

  EntryValues separator;
  separator.id = std::to_string(kSeparatorId);
  separator.enabled = "1";
  std::string entry = filled(FunctionTemplate, separator);
  documents::fill(entry, R"(separator="0")", R"(separator="1")");
  documents::fill(entry, R"(hasGUI="1")", R"(hasGUI="0")");
  out += entry;

  bool trend = false;
  plat::ignoreErrors([&] { trend = !info->StdMenuEntry(VXRHartComps::ProcessTrend).empty(); });
  if (trend) {
    EntryValues v;
    v.id = std::to_string(detail::kTrendFunctionId);
    v.label = text(detail::kTrendText);
    v.name = "Trend";
    v.enabled = flag(online && !blocked(detail::kTrendFunctionId));
    out += filled(FunctionTemplate, v);
  }

  EntryValues about;
  about.id = std::to_string(kAboutId);
  about.label = text(kAboutLabel);
  about.name = "About";
  about.enabled = flag(!blocked(kAboutId));
  about.resizable = "0";
  out += filled(FunctionTemplate, about);

  if (!detail::accepted(kOnlineGroupStates, onlineState)) return out;
  EntryValues heading;
  heading.id = std::to_string(kSeparatorId);
  heading.name = "Online Functions";
  entry = filled(FunctionTemplate, heading);
  documents::fill(entry, R"(hasGUI="1" )", R"(hasGUI="0" )");
  documents::fill(entry, R"(separator="0")", R"(separator="1")");
  out += entry;

  EntryValues action;
  if (onlineState == kConnectedState) {
    action.id = std::to_string(detail::kRefreshFunctionId);
    action.label = text(kRefreshLabel);
    action.name = "Refresh";
    action.help = text(kRefreshHelp);
  } else {
    action.id = std::to_string(detail::kReconnectFunctionId);
    action.label = text(kReconnectLabel);
    action.name = "Reconnect";
  }
  action.enabled = flag(ActiveModalFunctionId == 0);
  entry = filled(FunctionTemplate, action);
  documents::fill(entry, R"(hasGUI="1")", R"(hasGUI="0")");
  out += entry;
  return out;
}

std::int32_t clsFDT12BusinessObject::onlineStateOfFunctions() {
  std::int32_t state = 0;
  if (!OnlineComponents || !ParentComm_) return state;
  plat::ignoreErrors([&] { state = ReadOnlineState(OnlineComponents.get()); });
  return state;
}

HRESULT clsFDT12BusinessObject::GetFunctions(std::string_view operationState, std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::boundary([&] {
    if (!detail::accepted(kFunctionListStates, DtmState_)) return;
    // The first call reads the SDK configuration for the descriptors and lists what it read;
    // later calls read it again, as the list may change between calls.
    std::vector<SdkGuiEntry> firstConfiguration;
    bool firstRead = false;
    bool firstFound = false;
    if (!SdkFunctions) firstRead = LoadSdkFunctions(firstConfiguration, firstFound);

    bool phaseGiven = false;
    plat::ignoreErrors([&] {
      plat::XmlDocument doc;
      LoadWithSchemas(doc, operationState, SchemaPath_);
      const plat::XmlNodeList fdt = doc.getElementsByTagName("FDT");
      if (fdt.length() == 0) return;
      phaseGiven = !fdt.item(0).getAttribute("operationPhase").value_or("").empty();
    });
    if (!phaseGiven) return;

    const std::int32_t onlineState = onlineStateOfFunctions();
    const bool online = onlineState != 0;
    const std::int32_t offlineParameters =
        settings_.ShowOfflineUIsWhenOfflineOnly && online ? 0 : 1;
    ApplyUserInformation();
    for (auto [slot, file] : {std::pair{&FunctionsDocumentTemplate, kDocumentTemplateFile},
                              std::pair{&StandardFunctionTemplate, kStandardTemplateFile},
                              std::pair{&FunctionTemplate, kFunctionTemplateFile}})
      if (slot->empty()) *slot = documents::readTemplate(file);

    std::string entries;
    // The settings and the kernel information are read once for the whole list.
    ComPtr<VXRHartComps::IKernelInformation> info;
    if (!DataSetLocked) info = GetKernelInformation();
    if (info) {
      entries = standardFunctionEntries(info.get(), online, offlineParameters);
      entries += BuildFunctionEntries(FunctionTemplate, online ? 1 : 0);
      // Where the first call found no configuration there are no SDK entries.
      if (!firstRead || firstFound)
        entries += GetSdkGuiFunctionEntries(info.get(), FunctionTemplate, online,
                                            firstRead ? &firstConfiguration : nullptr);
      entries += fixedFunctionEntries(info.get(), online, onlineState);
    }
    std::string answer = FunctionsDocumentTemplate;
    documents::fill(answer, kFunctionsPlaceholder, entries);
    TraceFdtCall("IDtm_GetFunctions\r\nOperationState: " + std::string(operationState) +
                 "\r\nresult: " + answer);
    if (XmlTester) XmlTester->Test(answer, "IDtm_GetFunctions result");
    *result = std::move(answer);
  });
}

// ---- the ActiveX information ----------------------------------------------------------------

bool clsFDT12BusinessObject::IsReadyForFunctions() const {
  return !detail::accepted(kNotReadyForFunctionsStates, DtmState_);
}

bool clsFDT12BusinessObject::IsKnownFunctionId(std::int32_t functionId) {
  if (detail::accepted(kKnownFunctionIds, functionId)) return true;
  if (SdkFunctions && SdkFunctions->Find(functionId)) return true;
  // The driver's registry functions open in the container as well.
  const std::vector<RegistryFunction>& registered = registryFunctions();
  return std::any_of(registered.begin(), registered.end(),
                     [&](const RegistryFunction& f) { return f.id == functionId; });
}

std::string clsFDT12BusinessObject::GetControlProgId(std::string_view functionCall) {
  std::optional<std::int32_t> functionId;
  plat::ignoreErrors([&] {
    plat::XmlDocument doc;
    if (!LoadWithSchemas(doc, functionCall, SchemaPath_)) return;
    const plat::XmlNode call = doc.selectSingleNode("FDT/FDTFunctionCall");
    if (!call) return;
    const std::optional<std::string> id = call.getAttribute("func:functionId");
    if (id) functionId = Variant(plat::Trim(*id)).toI4();
  });
  if (!functionId || !IsKnownFunctionId(*functionId)) return {};
  if (*functionId == kAboutId) return std::string(kAboutControl);
  if (*functionId == kCompareId) return std::string(kCompareControl);
  if (*functionId > 0) return std::string(kContainerControl);
  return {};
}

HRESULT clsFDT12BusinessObject::GetActiveXProgId(std::string_view functionCall,
                                                 std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::boundary([&] {
    if (!IsReadyForFunctions()) return;
    std::string answer = GetControlProgId(functionCall);
    TraceFdtCall("IDtmActiveXInformation_GetActiveXProgId\r\nfunctionCall: " +
                 std::string(functionCall) + "\r\nresult: " + answer);
    *result = std::move(answer);
  });
}

HRESULT clsFDT12BusinessObject::GetActiveXGuid(std::string_view functionCall, std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::boundary([&] {
    if (!IsReadyForFunctions()) return;
    std::string answer;
    const std::string progId = GetControlProgId(functionCall);
    if (!progId.empty())
      plat::ignoreErrors([&] {
        answer = RegistryKey::open("\\HKEY_CLASSES_ROOT\\" + progId + "\\CLSID").value("").toText();
      });
    if (const std::size_t open = answer.find('{'); open != std::string::npos)
      answer.erase(0, open + 1);
    if (const std::size_t close = answer.find('}'); close != std::string::npos) answer.erase(close);
    TraceFdtCall("IDtmActiveXInformation_GetActiveXGuid\r\nfunctionCall: " +
                 std::string(functionCall) + "\r\nresult: " + answer);
    *result = std::move(answer);
  });
}

// ---- the language ---------------------------------------------------------------------------

bool clsFDT12BusinessObject::IsLanguageSupported(std::int32_t localeId) {
  std::string text;
  if (ComPtr<VXRHartComps::IKernelInformation> info = GetKernelInformation()) {
    std::string folder = DriverDataFolder(info.get());
    plat::ignoreErrors([&] { text = xmlTools::ReadTemplateFile(kLanguageFile, folder); });
  }
  if (text.empty()) return detail::accepted(kDefaultLanguages, localeId);
  plat::XmlDocument doc;
  if (!doc.loadXML(text)) return false;
  for (const plat::XmlNode& element : doc.getElementsByTagName("LanguageId")) {
    std::int32_t id = 0;
    plat::ignoreErrors([&] { id = Variant(element.getAttribute("languageId").value()).toI4(); });
    if (id != 0 && id == localeId) return true;
  }
  return false;
}

HRESULT clsFDT12BusinessObject::SetLanguage(std::int32_t languageId, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (!detail::accepted(kLanguageStates, DtmState_)) return;
    LanguageId = languageId;
    ComPtr<IDDComponents> offline, online;
    if (!DriverName_.empty()) {
      online = OnlineComponents;
      offline = CreateComponentModel();
    }
    bool answer = false;
    if (IsLanguageSupported(LanguageId)) {
      LanguageCode = std::string(LanguageCodes::GetLanguageCode(LanguageId));
      answer = LanguageCode != "en" || LanguageCodes::IsEnglishLocale(LanguageId);
      if (!answer) LanguageId = kEnglish;
    } else {
      LanguageId = kEnglish;
      LanguageCode = "en";
    }
    for (IDDComponents* model : {offline.get(), online.get()})
      if (model)
        if (ComPtr<VXRHartComps::IDDDTMGUI> gui = model->DDGUI()) gui->LanguageID(LanguageCode);
    if (offline && ParentContainer_)
      plat::ignoreErrors([&] {
        if (auto events = plat::query<FDT::IDtmEvents>(ParentContainer_))
          plat::check(events->OnFunctionChanged(systemTag_));
      });
    TraceFdtCall("IDtm_SetLanguage\r\nLanguageID: " + std::to_string(languageId) +
                 "\r\nresult: " + detail::trueFalse(answer));
    *result = fdtAnswer(answer);
  });
}

// ---- the function windows -------------------------------------------------------------------

void clsFDT12BusinessObject::functionsChanged() {
  plat::ignoreErrors([&] { NotifyFunctionChanged(); });
}

void clsFDT12BusinessObject::UpdateDisabledFunctionIds() {
  std::string list;
  if (SdkFunctions)
    for (const Variant& open : OpenFunctionIds->Items())
      plat::ignoreErrors([&] {
        const std::int32_t number = SdkFunctionNumber(open.toI4());
        if (const clsDTMFunction* d = SdkFunctions->Find(number))
          list += " " + std::to_string(number) + "(" + d->ID + ")";
      });
  WriteHostVariable(kActiveFunctionsVariable, Variant(list));
}

bool clsFDT12BusinessObject::ActiveXControlInit(std::int32_t FunctionID) {
  if (!settings_.EnableMultipleInstances && functionWindowOpen(FunctionID)) return false;
  std::optional<clsDTMFunction> descriptor;
  if (SdkFunctions)
    if (const clsDTMFunction* d = SdkFunctions->Find(FunctionID)) descriptor = *d;
  const bool modal = descriptor && descriptor->Modal;
  if (LockDataSet()) {
    if (!settings_.EnableMultipleInstances) {
      const std::string key = openFunctionKey(FunctionID);
      if (!OpenFunctionIds->Contains(key)) OpenFunctionIds->Add(Variant(FunctionID), Variant(key));
      UpdateDisabledFunctionIds();
    }
    if (modal) {
      ActiveModalFunctionId = FunctionID;
      WriteHostVariable(kLockStateVariable, Variant(kLockedModal));
      WriteHostVariable(kActiveModalVariable,
                        Variant(static_cast<std::int16_t>(ActiveModalFunctionId)));
      const std::string warning = documents::languageText(
          StdCodeLibCompat::ResStringVar(kModalWarning).toText(), LanguageCode);
      WriteHostVariable(
          kProgressTitleVariable,
          Variant(plat::Replace(warning, "%TITLE",
                                documents::languageText(descriptor->FuncLabel, LanguageCode))));
    }
    functionsChanged();
  } else if (modal) {
    ActiveModalFunctionId = 0;
    WriteHostVariable(kActiveModalVariable, Variant(std::int16_t{0}));
    functionsChanged();
  }
  return true;
}

bool clsFDT12BusinessObject::ActiveXControlRelease(std::int32_t FunctionID) {
  // Another function's modal window owns the data set.
  if (ActiveModalFunctionId != 0 && ActiveModalFunctionId != FunctionID) return false;
  if (!settings_.EnableMultipleInstances) {
    const std::string key = openFunctionKey(FunctionID);
    if (OpenFunctionIds->Contains(key)) OpenFunctionIds->Remove(Variant(key));
    UpdateDisabledFunctionIds();
  }
  if (ActiveModalFunctionId != 0) {
    ActiveModalFunctionId = 0;
    WriteHostVariable(kLockStateVariable, Variant(kUnlocked));
    WriteHostVariable(kActiveModalVariable, Variant(std::int16_t{0}));
    WriteHostVariable(kProgressTitleVariable, Variant(""));
  }
  functionsChanged();
  UnLockDataSet();
  return true;
}

void clsFDT12BusinessObject::ActiveXControlOpened(std::string_view InvokeID) {
  const std::string id(InvokeID);
  if (!OpenFunctionWindows->Contains(id)) OpenFunctionWindows->Add(Variant(id), Variant(id));
}

void clsFDT12BusinessObject::ActiveXControlClosed(std::string_view InvokeID) {
  const std::string id(InvokeID);
  if (OpenFunctionWindows->Contains(id)) OpenFunctionWindows->Remove(Variant(id));
}

}  // namespace VXRHCRVH__000Vav
