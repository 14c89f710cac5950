#include "stdlib/hostdata/host_catalogue.h"

#include <algorithm>

#include "interfaces/hartcomps/kernel.h"
#include "stdlib/infra/dd_constants.h"

namespace VXRHCRVH__000Vav::HostCatalogue {

using namespace VXRHartTypes;

namespace {

constexpr HostText text(std::string_view t) { return {0, t}; }
constexpr HostText res(std::int32_t id) { return {id, {}}; }

constexpr HostEnumerator kDynAvailTimes[] = {
    {0, res(1650)},  {5, res(1651)},  {10, res(1652)},
    {20, res(1653)}, {30, res(1654)}, {60, res(1655)},
};
constexpr HostEnumerator kStaticAvailTimes[] = {
    {0, res(1662)},    {120, res(1663)},  {300, res(1664)},  {600, res(1665)},
    {1200, res(1666)}, {1800, res(1667)}, {3600, res(1668)},
};
constexpr HostEnumerator kOnlineModes[] = {
    {0, res(idVarOnlineModeOffline)},
    {1, res(idVarOnlineModeOnline)},
    {2, res(idVarOnlineModeSynchronousOnline)},
};
// Values 0 and 1 share "Not Connected"; the order is the wrapper's, not the numeric one.
constexpr HostEnumerator kOnlineStates[] = {
    {0, res(3001)},  {1, res(3001)},  {2, res(3002)},  {3, res(3003)},   {20, res(3004)},
    {21, res(3005)}, {10, res(3006)}, {11, res(3007)}, {100, res(3010)},
};
constexpr HostEnumerator kInterfaceVersions[] = {
    {252, text("unknown")},
    {0, text("VAZIruze IDL")},
    {1, text("FDT 1.2")},
};
constexpr HostEnumerator kRefreshOnConnect[] = {{0, res(1682)}, {1, res(1683)}};
constexpr HostEnumerator kUserLevels[] = {
    {0, text("Observer")},
    {1, text("Operator")},
    {2, text("Maintenance")},
    {3, text("Planning Engineer")},
};
constexpr HostEnumerator kNoYes[] = {{0, text("No")}, {1, text("Yes")}};
// Bus category identifiers in the letter case the frame compares them in ("404d" included).
constexpr HostEnumerator kBusCategories[] = {
    {1, text("036D1498-387B-11D4-86E1-00E0987270B9"), "HART"},
    {2, text("036D1499-387B-11D4-86E1-00E0987270B9"), "PROFIBUS"},
    {3, text("30BB6757-BCFF-4744-8C75-A89E0A4A354C"), "IPC"},
    {4, text("7EEE3704-A696-4824-8D25-28675B46E2EB"), "PCP"},
    {5, text("E7584C3F-B457-404d-AC58-CFEB3D3245BB"), "P2P"},
    {6, text("9AF09744-3B1F-4791-82AF-EC253B10C68E"), "ASI"},
    {7, text("3ADCBF59-94CD-47E8-A18C-506B4EDE2A2A"), "CDI"},
};
constexpr HostEnumerator kDtmStates[] = {
    {0, text("Up")},
    {1, text("New Created")},
    {2, text("New Enabled")},
    {3, text("Existing Created")},
    {4, text("Running")},
    {5, text("Configured")},
    {6, text("Going Offline")},
    {7, text("Online")},
    {8, text("Going Online")},
    {9, text("Destroyed")},
    {10, text("CommunicationSet")},
    {11, text("Zombie")},
};
constexpr HostEnumerator kLockStates[] = {
    {0, text("Unlocked")}, {1, text("Locked")}, {2, text("Locked (Modal)")}};
constexpr HostEnumerator kOnlineActionStates[] = {{0, text("In Progress")}, {1, text("Completed")}};
constexpr HostEnumerator kDialogPermissions[] = {{0, text("Disabled")}, {1, text("Enabled")}};
constexpr HostEnumerator kDataSetStates[] = {
    {0, text("Default")},       {1, text("ValidModified")}, {2, text("InvalidModified")},
    {3, text("AllDataLoaded")}, {4, text("Zombie")},
};
constexpr HostEnumerator kStorageStates[] = {{0, text("Transient")}, {1, text("Persistent")}};
constexpr HostEnumerator kSilModes[] = {{0, text("Inactive")}, {1, text("Active")}};

using enum DefaultKind;
constexpr std::span<const HostEnumerator> kNone{};
constexpr auto kAlways = ValidityRule::Always;

// name, label, help, type kind, size, enumerators, default kind, number, text, available,
// range min, range max, validity.
// clang-format off
constexpr HostVariable kVariables[] = {
    {"__VXR__DynAvailTime", res(idVarRefreshTime), res(idVarRefreshTimeHelp), ddvTEnumerator, 4, kDynAvailTimes, Int16, 10, {}, false, 0, 0, kAlways},
    {"__VXR__StaticAvailTime", res(1660), res(1661), ddvTEnumerator, 4, kStaticAvailTimes, Int16, 0, {}, false, 0, 0, kAlways},
    {"__VXR__ProgressValue", res(idVarProgressValue), {}, ddvTDouble, 0, kNone, Double, -1.0, {}, false, 0, 0, kAlways},
    {"__VXR__ProgressTitle", res(idVarProgressTitle), {}, ddvTASCII, 512, kNone, None, 0, {}, false, 0, 0, kAlways},
    {"__VXR__ProgressSubTitle", res(idVarProgressSubTitle), {}, ddvTUndefined, 0, kNone, None, 0, {}, false, 0, 0, kAlways},
    {"__VXR__LastCommunicationError", res(idVarLastCommErrorTitle), {}, ddvTASCII, 512, kNone, None, 0, {}, false, 0, 0, kAlways},
    {"__VXR__OnlineMode", res(idVarOnlineMode), {}, ddvTEnumerator, 0, kOnlineModes, Int16, 0, {}, true, 0, 0, kAlways},
    {"__VXR__DTMOnlineState", res(idVarOnlineMode), {}, ddvTEnumerator, 0, kOnlineStates, Int16, 0, {}, true, 0, 0, kAlways},
    {"__VXR__InterfaceVersion", text("Interface Version"), {}, ddvTEnumerator, 0, kInterfaceVersions, Int32, 252, {}, true, 0, 0, kAlways},
    {"__VXR__RefreshOnConnect", res(1680), res(1681), ddvTEnumerator, 0, kRefreshOnConnect, Int16, 1, {}, true, 0, 0, ValidityRule::WhileInterfaceIsFdt12},
    {"__VXR__FDTUserLevel", text("User Level"), {}, ddvTEnumerator, 0, kUserLevels, Int16, 0, {}, true, 0, 0, kAlways},
    {"__VXR__FDTUserName", text("User Name"), {}, ddvTASCII, 50, kNone, Text, 0, "", true, 0, 0, kAlways},
    {"__VXR__FDTAdministrator", text("Administrator"), {}, ddvTEnumerator, 0, kNoYes, Int16, 0, {}, true, 0, 0, kAlways},
    {"__VXR__FDTLoginLocation", text("Login Location"), {}, ddvTASCII, 100, kNone, Text, 0, "", true, 0, 0, kAlways},
    {"__VXR__FDTOEMService", text("OEM Service"), {}, ddvTEnumerator, 0, kNoYes, Int16, 0, {}, true, 0, 0, kAlways},
    {"__VXR__FDTProjectName", text("Project Name"), {}, ddvTASCII, 100, kNone, Text, 0, "", true, 0, 0, kAlways},
    {"__VXR__FDTSessionDescription", text("Session Description"), {}, ddvTASCII, 200, kNone, Text, 0, "", true, 0, 0, kAlways},
    {"__VXR__BUSCATEGORY", text("Bus Type"), text("HART - 1, PROFIBUS(ALL) - 2, IPC - 3, PCP - 4, P2P - 5, ASI - 6, CDI - 7"), ddvTEnumerator, 0, kBusCategories, Int16, 1, {}, true, 0, 0, kAlways},
    {"__VXR__FDTDTMState", text("FDT DTM State"), {}, ddvTEnumerator, 0, kDtmStates, Int32, 0, {}, false, 0, 0, kAlways},
    {"__VXR__DATASETLOCKSTATE", text("DataSet Lock/Unlock"), {}, ddvTEnumerator, 0, kLockStates, Int16, 0, {}, false, 0, 0, kAlways},
    {"__VXR__ONLINEACTIONSTATE", text("Online Action State (Upload/Download)"), {}, ddvTEnumerator, 0, kOnlineActionStates, Int16, 1, {}, false, 0, 0, kAlways},
    {"__VXR__PRIVATEDIALOGENABLED", text("PrivateDialogEnabled"), {}, ddvTEnumerator, 0, kDialogPermissions, Int16, 1, {}, false, 0, 0, kAlways},
    {"__VXR__ACTIVEMODALFUNCTIONID", text("Active Modal FunctionID"), {}, ddvTInt, 4, kNone, Int16, 0, {}, false, 0, 0, kAlways},
    {"__VXR__RETRYNO", text("Retry No."), text("The number of retry read variables, when the device is busy"), ddvTUnsigned, 1, kNone, Int16, 5, {}, false, 5, 100, kAlways},
    {"__VXR__DATASETSTATE", text("DataSet State"), {}, ddvTEnumerator, 0, kDataSetStates, Int32, 0, {}, false, 0, 0, kAlways},
    {"__VXR__STORAGESTATE", text("Storage State"), {}, ddvTEnumerator, 0, kStorageStates, Int16, 0, {}, false, 0, 0, kAlways},
    {"__VXR__LASTCOMMUNICATIONSTATUS", text("Last Communication Status"), {}, ddvTInt, 1, kNone, Int16, 0, {}, false, 0, 0, kAlways},
    {"__VXR__HostLocale", text("Regional and Language options"), {}, ddvTInt, 4, kNone, Int16, 0, {}, false, 0, 0, kAlways},
    {"__VXR__DISABLEDFUNCTIONIDS", text("Active function IDs"), {}, ddvTASCII, 512, kNone, Text, 0, "", true, 0, 0, kAlways},
    {"__VXR__VXRsingleStorage_RECONNECTRETRYNO", text("Reconnect Retry No"), {}, ddvTInt, 2, kNone, Int16, 2, {}, false, 0, 0, kAlways},
    {"__VXR__SIL_MODE", text("SIL Mode"), {}, ddvTEnumerator, 0, kSilModes, Int16, 0, {}, false, 0, 0, kAlways},
    {"__VXR__STAT_LAST_TRANS_DURATION", text("Stat Last Transaction Duration"), {}, ddvTDouble, 0, kNone, Int16, 0, {}, false, 0, 0, kAlways},
    {"__VXR__STAT_TRANS_DURATION_AVERAGE", text("Stat Average Transactions Duration"), {}, ddvTDouble, 0, kNone, Int16, 0, {}, false, 0, 0, kAlways},
};
// clang-format on
static_assert(std::size(kVariables) == kHostVariableCount);

constexpr bool namesAreHostNames() {
  for (const HostVariable& v : kVariables)
    if (!v.name.starts_with("__VXR__")) return false;
  return true;
}
static_assert(namesAreHostNames());

constexpr bool enumeratedHaveEnumerators() {
  for (const HostVariable& v : kVariables)
    if ((v.kind == ddvTEnumerator) == v.enumerators.empty()) return false;
  return true;
}
static_assert(enumeratedHaveEnumerators());

std::string textOf(const HostText& t) {
  return t.id ? DDConstants::GetResString(t.id) : std::string(t.text);
}

plat::Variant defaultOf(const HostVariable& v) {
  switch (v.defaultKind) {
    case Int16: return plat::Variant(static_cast<std::int16_t>(v.defaultNumber));
    case Int32: return plat::Variant(static_cast<std::int32_t>(v.defaultNumber));
    case Double: return plat::Variant(v.defaultNumber);
    case Text: return plat::Variant(v.defaultText);
    case None: break;
  }
  return {};
}

ComPtr<_CType> typeOf(const HostVariable& v) {
  ComPtr<_CType> type = create<_CType>();
  type->Kind(v.kind);
  if (v.size) type->Size(v.size);
  if (!v.enumerators.empty()) {
    ComPtr<_CEnumeratorSet> set = create<_CEnumeratorSet>();
    std::int32_t largest = v.enumerators.front().value;
    for (const HostEnumerator& e : v.enumerators) {
      ComPtr<_CEnumerator> item = create<_CEnumerator>();
      item->Value(e.value);
      item->Description(textOf(e.description));
      if (!e.help.empty()) item->Help(e.help);
      set->Add(item.get());
      largest = std::max(largest, e.value);
    }
    // A new MaxEnumIndex gives the type a new, empty set: the index goes first.
    type->MaxEnumIndex(largest);
    type->EnumeratorSet(set.get());
  }
  if (v.rangeMax) {
    type->MaxRangeNo(1);
    type->MinValues(1, plat::Variant(v.rangeMin));
    type->MaxValues(1, plat::Variant(v.rangeMax));
  }
  return type;
}

}  // namespace

std::span<const HostVariable> hostVariables() noexcept { return kVariables; }

const HostVariable* findHostVariable(std::string_view name) noexcept {
  if (!name.starts_with("__VXR__")) return nullptr;
  for (const HostVariable& v : kVariables)
    if (v.name == name) return &v;
  return nullptr;
}

void applyHostVariable(const HostVariable& record, VXRHartComps::IDDKernel* kernel,
                       _CVariable* Obj) {
  Obj->Class()->ClassInfo(ddvCLocal, true);
  Obj->Label(textOf(record.label));
  if (record.help.id || !record.help.text.empty()) Obj->Help(textOf(record.help));
  if (record.kind != ddvTUndefined) Obj->TypeInfo(typeOf(record).get());
  if (record.defaultKind != None) Obj->DefaultValue(defaultOf(record));
  if (record.available) Obj->Available(true);
  if (record.validity == ValidityRule::WhileInterfaceIsFdt12) {
    ComPtr<_CDefinition> version = create<_CDefinition>();
    version->Initialize("__VXR__InterfaceVersion", ddoKVariableDef);
    const plat::Variant value = kernel->ReadVariable(version.get())->Value();
    Obj->Validity(plat::compare(value, plat::Variant(std::int32_t{1})) == plat::VarCmp::Eq);
  }
}

}  // namespace VXRHCRVH__000Vav::HostCatalogue
