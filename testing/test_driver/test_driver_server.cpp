// The server library of the tests' hand-made device driver: the driver framework's two
// classes over the catalogue, dispatch tables and records below (what the driver defines is
// listed in testing/test_driver/test_driver.h).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/driver_classes.h"
#include "drivers/common/method_run.h"
#include "drivers/common/tables.h"
#include "platform/com/server.h"
#include "platform/win/picture.h"
#include "testing/method_run_probe.h"
#include "testing/test_driver/test_driver.h"

namespace VXRHCRVTestDriver {

using namespace VXRHartTypes;
using namespace DriverFramework;
using VXRHartComps::IDDComponents;

struct _DDDataModel : VXRHartComps::IDDDataModel {
  PLAT_CLASS_INTERFACE(VXRHartComps::IDDDataModel, "{5B1E0C40-7A52-4C9B-8E11-3D2A6F0B7C01}",
                       "{5B1E0C40-7A52-4C9B-8E11-3D2A6F0B7C02}");
};
struct _KernelInformation : VXRHartComps::IKernelInformation {
  PLAT_CLASS_INTERFACE(VXRHartComps::IKernelInformation, "{5B1E0C40-7A52-4C9B-8E11-3D2A6F0B7C03}",
                       "{5B1E0C40-7A52-4C9B-8E11-3D2A6F0B7C04}");
};

namespace {

// ---- catalogue ------------------------------------------------------------------------------

constexpr std::string_view kVariables[] = {
    "response_code",
    "device_status",
    "manufacturer_id",
    "device_type",
    "polling_address",
    "pv",
    "pv_unit",
    "pv_scaled",
    "tag",
    "descriptor",
    "date",
    "mode",
    "damping",
    "limit",
    "cond_value",
    "alarm_low",
    "alarm_high",
    "password",
    "local_counter",
    "method_log",
    "trim_index",
    "trim_value_1",
    "trim_value_2",
    "trim_value_3",
    "trim_value_4",
    "hist_index_a",
    "hist_index_b",
    "hist_1",
    "hist_2",
    "hist_3",
    "hist_4",
    "orphan",
    "service_value",
    "retired_value",
    "__VXR__abort_process",
};
constexpr std::string_view kCommands[] = {
    "read_unique_identifier",
    "read_pv",
    "read_tag",
    "write_tag",
    "device_reset",
    "read_settings",
    "write_settings",
    "read_pv_in_unit",
    "read_trim_point",
    "read_history_pair",
    "write_password",
    "read_service_value",
    "reset_configuration_change_flag",
};
constexpr std::string_view kMenus[] = {"root_menu",    "settings_menu",     "upload_menu",
                                       "service_menu", "short_upload_menu", "trend_menu"};
constexpr std::string_view kEditDisplays[] = {"edit_settings", "edit_triple", "edit_bad_display",
                                              "edit_bad_edit", "edit_range"};
constexpr std::string_view kMethods[] = {
    "method_calibrate",
    "scale_damping",
    "after_read_damping",
    "method_abort_cleanup",
    "method_aborting",
    "method_failing",
    "method_invalid",
    "hook_before_upload",
    "hook_after_download",
    "__VXR__pre_upload",
    "__VXR__init_download",
    "__VXR__pre_download",
    "__VXR__post_download",
    "__VXR__PreSimulationMethod",
    "__VXR__PostSimulationMethod",
};
constexpr Item kRelations[] = {{"refresh_mode", ddoKRefreshDef},
                               {"unit_pv", ddoKUnitDef},
                               {"woa_range", ddoKWriteAsOneDef},
                               {"woa_triple", ddoKWriteAsOneDef}};
constexpr std::string_view kArrays[] = {"trim_points", "history"};
constexpr std::string_view kCollections[] = {"trim_extra", "trim_extra_inner", "device_info"};

// ---- variables ------------------------------------------------------------------------------

constexpr enumDDVariableClassType kDevice[] = {ddvCDevice};
constexpr enumDDVariableClassType kDeviceDynamic[] = {ddvCDevice, ddvCDynamic};
constexpr enumDDVariableClassType kLocal[] = {ddvCLocal};
constexpr EnumeratorRow kUnits[] = {{32, "degC"}, {33, "degF"}};
constexpr EnumeratorRow kModes[] = {{0, "Normal"}, {1, "Service"}};
constexpr RangeRow kLimitRanges[] = {{0, 2}, {5, 9}};
constexpr std::string_view kDampingPreWrite[] = {"scale_damping"};
constexpr std::string_view kDampingPostRead[] = {"after_read_damping"};

// Valid only while "mode" is 1, as the kernel reads it.
ComPtr<_CVariable> validInServiceMode(const Context& c, _CVariable* obj) {
  ComPtr<_CVariable> mode = c.kernel->ReadVariable(definition("mode", ddoKVariableDef).get());
  obj->Validity(mode && mode->Value().toI4() == 1);
  return obj;
}

// Never valid.
ComPtr<_CVariable> neverValidVariable(const Context&, _CVariable* obj) {
  obj->Validity(false);
  return obj;
}

constexpr DefaultValue R = DefaultValue::Real, I = DefaultValue::Integer, N = DefaultValue::None;
constexpr VariableRecord kResponseCode{ddvTEnumerator, 1, kDevice, true, false, I};
constexpr VariableRecord kDeviceStatus{ddvTBitEnumerator, 1, kDevice, true, false, R};
constexpr VariableRecord kReadEnumByte{ddvTEnumerator, 1, kDevice, true, false, I};
constexpr VariableRecord kReadByte{ddvTUnsigned, 1, kDevice, true, false, R};
constexpr VariableRecord kPv{.type = ddvTFloat,
                             .size = 4,
                             .classes = kDeviceDynamic,
                             .read = true,
                             .write = false,
                             .defaultKind = R,
                             .unitVariable = "pv_unit"};
constexpr VariableRecord kPvUnit{ddvTEnumerator, 1, kDevice, true, true, I, 32, kUnits};
// The tag, descriptor and date of commands 13 and 18: the tag and descriptor packed, six bits a
// character.
constexpr VariableRecord kTag{ddvTPackedASCII, 8, kDevice, true, true, N};
constexpr VariableRecord kDescriptor{ddvTPackedASCII, 16, kDevice, true, true, N};
constexpr VariableRecord kDate{ddvTDate, 3, kDevice, true, true, N};
constexpr VariableRecord kMode{ddvTEnumerator, 1, kDevice, true, true, I, 0, kModes};
constexpr VariableRecord kDamping{.type = ddvTFloat,
                                  .size = 4,
                                  .classes = kDevice,
                                  .read = true,
                                  .write = true,
                                  .defaultKind = R,
                                  .defaultValue = 1,
                                  .preWriteActions = kDampingPreWrite,
                                  .postReadActions = kDampingPostRead};
constexpr VariableRecord kLimit{.type = ddvTFloat,
                                .size = 4,
                                .classes = kDevice,
                                .read = true,
                                .write = true,
                                .defaultKind = R,
                                .defaultValue = 20,
                                .ranges = kLimitRanges,
                                .validity = &validInServiceMode};
constexpr VariableRecord kCondValue{.type = ddvTInt,
                                    .size = 2,
                                    .classes = kDevice,
                                    .read = true,
                                    .write = false,
                                    .defaultKind = I,
                                    .defaultValue = 5,
                                    .validity = &validInServiceMode};
// A read-only float whose validity follows a rule.
constexpr VariableRecord ruledFloat(Procedure<_CVariable> validity) {
  return {.type = ddvTFloat,
          .size = 4,
          .classes = kDevice,
          .read = true,
          .write = false,
          .defaultKind = DefaultValue::Real,
          .validity = validity};
}
constexpr VariableRecord kServiceValue = ruledFloat(&validInServiceMode);
constexpr VariableRecord kRetiredValue = ruledFloat(&neverValidVariable);
constexpr VariableRecord kPassword{ddvTPassword, 8, kDevice, false, true, N};
constexpr VariableRecord kLocalCounter{ddvTInt, 2, kLocal, true, true, I};
constexpr VariableRecord kMethodLog{ddvTASCII, 200, kLocal, true, true, N};
constexpr VariableRecord kReadWriteFloat{ddvTFloat, 4, kDevice, true, true, R};
constexpr VariableRecord kReadFloat{ddvTFloat, 4, kDevice, true, false, R};
constexpr VariableRecord indexVariable(double defaultValue, std::string_view array) {
  return {.type = ddvTIndex,
          .size = 1,
          .classes = kDevice,
          .read = true,
          .write = true,
          .defaultKind = I,
          .defaultValue = defaultValue,
          .indexedArray = array};
}
constexpr VariableRecord kTrimIndex = indexVariable(1, "trim_points");
constexpr VariableRecord kHistIndexA = indexVariable(1, "history");
constexpr VariableRecord kHistIndexB = indexVariable(2, "history");

constexpr Binding<_CVariable> kVariableAttrs[] = {
    variable("response_code", kResponseCode),
    variable("device_status", kDeviceStatus),
    variable("manufacturer_id", kReadEnumByte),
    variable("device_type", kReadByte),
    variable("polling_address", kReadByte),
    variable("pv", kPv),
    variable("pv_unit", kPvUnit),
    variable("pv_scaled", kPv),
    variable("tag", kTag),
    variable("descriptor", kDescriptor),
    variable("date", kDate),
    variable("mode", kMode),
    variable("damping", kDamping),
    variable("limit", kLimit),
    variable("cond_value", kCondValue),
    variable("alarm_low", kReadByte),
    variable("alarm_high", kReadByte),
    variable("password", kPassword),
    variable("local_counter", kLocalCounter),
    variable("method_log", kMethodLog),
    variable("trim_index", kTrimIndex),
    variable("trim_value_1", kReadWriteFloat),
    variable("trim_value_2", kReadWriteFloat),
    variable("trim_value_3", kReadWriteFloat),
    variable("trim_value_4", kReadWriteFloat),
    variable("hist_index_a", kHistIndexA),
    variable("hist_index_b", kHistIndexB),
    variable("hist_1", kReadFloat),
    variable("hist_2", kReadFloat),
    variable("hist_3", kReadFloat),
    variable("hist_4", kReadFloat),
    variable("orphan", kReadWriteFloat),
    variable("service_value", kServiceValue),
    variable("retired_value", kRetiredValue),
    variable("__VXR__abort_process", kLocalCounter),
};

constexpr auto kVariableValidity = [] {
  std::array<Binding<_CVariable>, std::size(kVariables)> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::string_view n = kVariables[i];
    const bool conditional = n == "limit" || n == "cond_value" || n == "service_value";
    table[i] = {n, conditional            ? &validInServiceMode
                   : n == "retired_value" ? &neverValidVariable
                                          : &keepVariableValidity};
  }
  return table;
}();

// ---- commands -------------------------------------------------------------------------------

constexpr DataItemRow rc{"response_code"}, ds{"device_status"};
constexpr ResponseCodeRow kTagCodes[] = {
    {5, ddrcTDATA_ENTRY_ERROR, "Too few data bytes", "help 5"},
    {7, ddrcTMODE_ERROR, "In write protect mode", "help 7"},
    {8, ddrcTDATA_ENTRY_WARNING, "Set to nearest value", "help 8"},
    {32, ddrcTMISC_ERROR, "Busy", "help 32"},
};

constexpr ElementRow kTrimPoints[] = {
    {1, {"trim_value_1"}, "Element 1"},
    {2, {"trim_value_2"}, "Element 2"},
    {3, {"trim_value_3"}, "Element 3"},
    {4, {"trim_extra", ddoKCollectionDef}, "Element 4"},
};
constexpr ElementRow kHistory[] = {
    {1, {"hist_1"}, "Element 1"},
    {2, {"hist_2"}, "Element 2"},
    {3, {"hist_3"}, "Element 3"},
    {4, {"hist_4"}, "Element 4"},
};

plat::Variant storedValue(IDDComponents* cm, std::string_view name) {
  ComPtr<_CObject> o = cm->DDWorkerDB()->ReadObject(definition(name, ddoKVariableDef).get());
  return o ? o->MakeVariable()->Value() : plat::Variant();
}

// The variable that the index variable's stored value selects (element 1 when none); a
// collection element stands for its nested member "trim_value_4".
std::string selectedElement(const Context& c, std::string_view indexName) {
  const std::span<const ElementRow> elements =
      indexName == "trim_index" ? std::span<const ElementRow>(kTrimPoints) : kHistory;
  std::int32_t i = 1;
  plat::ignoreErrors([&] { i = storedValue(c.model, indexName).toI4(); });
  if (i < 1 || i > static_cast<std::int32_t>(elements.size())) i = 1;
  const Ref& item = elements[static_cast<std::size_t>(i - 1)].item;
  if (item.kind == ddoKCollectionDef) return "trim_value_4";
  return std::string(item.name);
}

constexpr DataItemRow kUniqueIdReply[] = {
    rc, ds, {"", 254}, {"manufacturer_id"}, {"device_type"}, {"polling_address"}};
constexpr DataItemRow kPvReply[] = {rc, ds, {"pv_unit"}, {"pv"}};
constexpr DataItemRow kTagItems[] = {{"tag"}, {"descriptor"}, {"date"}};
constexpr DataItemRow kTagReply[] = {rc, ds, {"tag"}, {"descriptor"}, {"date"}};
constexpr DataItemRow kStatusReply[] = {rc, ds};
constexpr DataItemRow kSettingsReply[] = {rc,
                                          ds,
                                          {"mode"},
                                          {"damping"},
                                          {"limit"},
                                          {"alarm_low", 0, false, false, 0x0F},
                                          {"alarm_high", 0, false, false, 0xF0},
                                          {"cond_value"},
                                          {"pv"}};
constexpr DataItemRow kWriteSettingsRequest[] = {{"", 1}, {"mode"}, {"damping"}, {"limit"}};
constexpr DataItemRow kWriteSettingsReply[] = {rc, ds, {"mode"}, {"damping"}, {"limit"}};
constexpr DataItemRow kPvInUnitRequest[] = {{"pv_unit", 0, true}};
constexpr DataItemRow kPvInUnitReply[] = {rc, ds, {"pv_unit"}, {"pv_scaled"}};
constexpr DataItemRow kTrimRequest[] = {{"trim_index", 0, false, true}};
constexpr DataItemRow kTrimReply[] = {rc, ds, {"trim_index"}, {"[trim_index]"}};
constexpr DataItemRow kHistoryRequest[] = {{"hist_index_a", 0, false, true},
                                           {"hist_index_b", 0, false, true}};
constexpr DataItemRow kHistoryReply[] = {
    rc, ds, {"hist_index_a"}, {"[hist_index_a]"}, {"hist_index_b"}, {"[hist_index_b]"}};
constexpr DataItemRow kPasswordRequest[] = {{"password"}};
constexpr DataItemRow kServiceValueReply[] = {rc, ds, {"service_value"}};

constexpr TransactionRecord kUniqueIdT[] = {{0, {}, kUniqueIdReply}};
constexpr TransactionRecord kPvT[] = {{0, {}, kPvReply}};
constexpr TransactionRecord kReadTagT[] = {{0, {}, kTagReply}};
constexpr TransactionRecord kWriteTagT[] = {{0, kTagItems, kTagReply}};
constexpr TransactionRecord kResetT[] = {{0, {}, kStatusReply}};
constexpr TransactionRecord kReadSettingsT[] = {{0, {}, kSettingsReply}};
constexpr TransactionRecord kWriteSettingsT[] = {{0, kWriteSettingsRequest, kWriteSettingsReply}};
constexpr TransactionRecord kPvInUnitT[] = {{0, kPvInUnitRequest, kPvInUnitReply}};
constexpr TransactionRecord kTrimT[] = {{0, kTrimRequest, kTrimReply}};
constexpr TransactionRecord kHistoryT[] = {{0, kHistoryRequest, kHistoryReply}};
constexpr TransactionRecord kPasswordT[] = {{0, kPasswordRequest, kStatusReply}};
constexpr TransactionRecord kServiceValueT[] = {{0, {}, kServiceValueReply}};

constexpr CommandRecord kReadUniqueIdentifier{0, ddcoTRead, kUniqueIdT};
constexpr CommandRecord kReadPv{1, ddcoTRead, kPvT};
constexpr CommandRecord kReadTag{13, ddcoTRead, kReadTagT};
constexpr CommandRecord kWriteTag{18, ddcoTWrite, kWriteTagT, kTagCodes};
constexpr CommandRecord kDeviceReset{42, ddcoTCommand, kResetT};
constexpr CommandRecord kReadSettings{130, ddcoTRead, kReadSettingsT};
constexpr CommandRecord kWriteSettings{131, ddcoTWrite, kWriteSettingsT};
constexpr CommandRecord kReadPvInUnit{132, ddcoTRead, kPvInUnitT};
constexpr CommandRecord kReadTrimPoint{140, ddcoTRead, kTrimT, {}, &selectedElement};
constexpr CommandRecord kReadHistoryPair{141, ddcoTRead, kHistoryT, {}, &selectedElement};
constexpr CommandRecord kWritePassword{150, ddcoTWrite, kPasswordT};
constexpr CommandRecord kReadServiceValue{133, ddcoTRead, kServiceValueT};
constexpr CommandRecord kResetConfigurationChangeFlag{38, ddcoTCommand, kResetT};

constexpr Binding<_CCommand> kCommandAttrs[] = {
    command("read_unique_identifier", kReadUniqueIdentifier),
    command("read_pv", kReadPv),
    command("read_tag", kReadTag),
    command("write_tag", kWriteTag),
    command("device_reset", kDeviceReset),
    command("read_settings", kReadSettings),
    command("write_settings", kWriteSettings),
    command("read_pv_in_unit", kReadPvInUnit),
    command("read_trim_point", kReadTrimPoint),
    command("read_history_pair", kReadHistoryPair),
    command("write_password", kWritePassword),
    command("read_service_value", kReadServiceValue),
    command("reset_configuration_change_flag", kResetConfigurationChangeFlag),
};

// ---- menus, edit display, arrays, collections, relations -----------------------------------

constexpr MenuItemRow kRootItems[] = {{{"tag"}},
                                      {{"settings_menu", ddoKMenuDef}},
                                      {{"edit_settings", ddoKEditDisplayDef}},
                                      {{"method_calibrate", ddoKMethodDef}}};
constexpr MenuItemRow kSettingsItems[] = {{{"mode"}}, {{"damping"}}, {{"limit"}}};
constexpr MenuItemRow kUploadItems[] = {
    {{"tag"}}, {{"mode"}}, {{"damping"}}, {{"limit"}}, {{"pv"}}};
constexpr MenuItemRow kServiceItems[] = {{{"service_value"}}, {{"retired_value"}}, {{"damping"}}};
constexpr MenuItemRow kShortUploadItems[] = {{{"tag"}}, {{"local_counter"}}, {{"damping"}}};
constexpr MenuItemRow kTrendItems[] = {{{"pv"}}, {{"damping"}}, {{"mode"}}};
constexpr MenuRecord kRootMenu{kRootItems}, kSettingsMenu{kSettingsItems},
    kUploadMenu{kUploadItems}, kServiceMenu{kServiceItems}, kShortUploadMenu{kShortUploadItems},
    kTrendMenu{kTrendItems};
constexpr Binding<_CMenu> kMenuAttrs[] = {menu("root_menu", kRootMenu),
                                          menu("settings_menu", kSettingsMenu),
                                          menu("upload_menu", kUploadMenu),
                                          menu("service_menu", kServiceMenu),
                                          menu("short_upload_menu", kShortUploadMenu),
                                          menu("trend_menu", kTrendMenu)};

constexpr Ref kShowPv[] = {{"pv"}};
constexpr Ref kEditDampingLimit[] = {{"damping"}, {"limit"}};
constexpr Ref kEditTriple[] = {{"woa_triple", ddoKWriteAsOneDef}};
constexpr Ref kShowMethod[] = {{"method_calibrate", ddoKMethodDef}};
constexpr Ref kEditDamping[] = {{"damping"}};
constexpr Ref kEditDampingMenu[] = {{"damping"}, {"settings_menu", ddoKMenuDef}};
constexpr Ref kEditModeRange[] = {{"mode"}, {"woa_range", ddoKWriteAsOneDef}};
constexpr std::string_view kCalibrateFirst[] = {"method_calibrate"};
constexpr EditDisplayRecord kEditSettings{kShowPv, kEditDampingLimit, "Settings"};
constexpr EditDisplayRecord kEditTripleDisplay{kShowPv, kEditTriple, "Triple", kCalibrateFirst};
constexpr EditDisplayRecord kEditBadDisplay{kShowMethod, kEditDamping, "Bad display"};
constexpr EditDisplayRecord kEditBadEdit{kShowPv, kEditDampingMenu, "Bad edit"};
constexpr EditDisplayRecord kEditRange{kShowPv, kEditModeRange, "Range"};
constexpr Binding<_CEditDisplay> kEditDisplayAttrs[] = {
    editDisplay("edit_settings", kEditSettings), editDisplay("edit_triple", kEditTripleDisplay),
    editDisplay("edit_bad_display", kEditBadDisplay), editDisplay("edit_bad_edit", kEditBadEdit),
    editDisplay("edit_range", kEditRange)};

constexpr ArrayRecord kTrimPointsArray{kTrimPoints}, kHistoryArray{kHistory};
constexpr Binding<_CArray> kArrayAttrs[] = {array("trim_points", kTrimPointsArray),
                                            array("history", kHistoryArray)};

constexpr MemberRow kTrimExtra[] = {{"INNER", {"trim_extra_inner", ddoKCollectionDef}, "INNER"}};
constexpr MemberRow kTrimExtraInner[] = {{"VALUE", {"trim_value_4"}, "VALUE"}};
constexpr MemberRow kDeviceInfo[] = {{"TAG", {"tag"}, "TAG"}, {"MODE", {"mode"}, "MODE"}};
constexpr CollectionRecord kTrimExtraC{kTrimExtra}, kTrimExtraInnerC{kTrimExtraInner},
    kDeviceInfoC{kDeviceInfo};
constexpr Binding<_CCollection> kCollectionAttrs[] = {
    collection("trim_extra", kTrimExtraC), collection("trim_extra_inner", kTrimExtraInnerC),
    collection("device_info", kDeviceInfoC)};

constexpr std::string_view kModeChanged[] = {"mode"};
constexpr std::string_view kModeReread[] = {"damping", "limit"};
constexpr std::string_view kUnitReread[] = {"pv", "pv_scaled"};
constexpr std::string_view kTripleModified[] = {"tag", "mode", "damping"};
constexpr std::string_view kRangeModified[] = {"limit", "damping"};
constexpr RefreshRecord kRefreshMode{kModeChanged, kModeReread};
constexpr UnitRecord kUnitPv{"pv_unit", kUnitReread};
constexpr WriteAsOneRecord kWoaRange{kRangeModified}, kWoaTriple{kTripleModified};
constexpr Binding<_CRefresh> kRefreshAttrs[] = {refresh("refresh_mode", kRefreshMode)};
constexpr Binding<_CUnit> kUnitAttrs[] = {unit("unit_pv", kUnitPv)};
constexpr Binding<_CWriteAsOne> kWriteAsOneAttrs[] = {writeAsOne("woa_range", kWoaRange),
                                                      writeAsOne("woa_triple", kWoaTriple)};

// ---- methods --------------------------------------------------------------------------------

ComPtr<_CMethod> methodAttrs(const Context& c, _CMethod* obj) {
  obj->Label(c.name);
  obj->Validity(c.name != "method_invalid");
  return obj;
}
ComPtr<_CMethod> neverValid(const Context&, _CMethod* obj) {
  obj->Validity(false);
  return obj;
}

void appendLog(IDDComponents* cm, std::string_view methodName) {
  std::string log;
  plat::ignoreErrors([&] {
    const plat::Variant v = storedValue(cm, "method_log");
    if (v.isString()) log = v.str();
  });
  log.append(methodName).append(";");
  cm->DDWorkerDB()->WriteValue(definition("method_log", ddoKVariableDef).get(), plat::Variant(log));
}

void logOnly(const Context& c, _CObject*, bool) { appendLog(c.model, c.name); }

void calibrate(const Context& c, _CObject*, bool) {
  appendLog(c.model, c.name);
  std::int32_t n = 0;
  plat::ignoreErrors([&] { n = storedValue(c.model, "local_counter").toI4(); });
  c.model->DDWorkerDB()->WriteValue(definition("local_counter", ddoKVariableDef).get(),
                                    plat::Variant(n + 1));
}

// The upload's hook: asks the job to stop with the value of "local_counter" (0: go on).
void preUpload(const Context& c, _CObject*, bool) {
  appendLog(c.model, c.name);
  std::int32_t n = 0;
  plat::ignoreErrors([&] { n = storedValue(c.model, "local_counter").toI4(); });
  c.model->DDWorkerDB()->WriteValue(definition("__VXR__abort_process", ddoKVariableDef).get(),
                                    plat::Variant(n));
}

// The download's hooks: each asks the job to stop with the value of "local_counter" when the
// value has the hook's bit (init 1, pre 2, post 4), else lets it go on.
void downloadHook(const Context& c, _CObject*, bool) {
  appendLog(c.model, c.name);
  std::int32_t n = 0;
  plat::ignoreErrors([&] { n = storedValue(c.model, "local_counter").toI4(); });
  const std::int32_t bit = c.name == "__VXR__init_download"  ? 1
                           : c.name == "__VXR__pre_download" ? 2
                                                             : 4;
  c.model->DDWorkerDB()->WriteValue(definition("__VXR__abort_process", ddoKVariableDef).get(),
                                    plat::Variant((n & bit) != 0 ? n : 0));
}

void failing(const Context& c, _CObject*, bool) {
  appendLog(c.model, c.name);
  plat::raiseError(testing_support::kMethodFailingError, "VXRHCRVTestDriver",
                   "method_failing failed");
}

void abortingStatements(MethodRun& run) {
  if (!DriverFramework::MethodRunProbe::hasLibrary(run)) return;
  run.lib().AddAbortMethod("method_abort_cleanup");
  run.Abort();
}
void aborting(const Context& c, _CObject* obj, bool inAbort) {
  appendLog(c.model, c.name);
  runBody(c, obj, inAbort, &abortingStatements);
}

constexpr auto kMethodTables = [] {
  struct Tables {
    std::array<Binding<_CMethod>, std::size(kMethods)> attrs{}, validity{};
    std::array<BodyBinding, std::size(kMethods)> bodies{};
  } t;
  for (std::size_t i = 0; i < std::size(kMethods); ++i) {
    const std::string_view n = kMethods[i];
    t.attrs[i] = {n, &methodAttrs};
    t.validity[i] = {n, n == "method_invalid" ? &neverValid : &keepMethodValidity};
    t.bodies[i] = {n, n == "method_calibrate"                                ? &calibrate
                      : n == "method_failing"                                ? &failing
                      : n == "method_aborting"                               ? &aborting
                      : n == "__VXR__pre_upload"                             ? &preUpload
                      : n.starts_with("__VXR__") && n.ends_with("_download") ? &downloadHook
                                                                             : &logOnly};
  }
  return t;
}();

// ---- the icon -------------------------------------------------------------------------------

// 32 x 32 at 4 bits: a blue frame two pixels wide around white, no transparent pixel.
constexpr auto kIconPixels = [] {
  std::array<std::uint8_t, 32 * 16> bits{};
  for (std::size_t y = 0; y < 32; ++y)
    for (std::size_t x = 0; x < 32; x += 2) {
      auto colour = [&](std::size_t px) -> std::uint8_t {
        const bool frame = px < 2 || px > 29 || y < 2 || y > 29;
        return frame ? 12 : 15;
      };
      bits[y * 16 + x / 2] = static_cast<std::uint8_t>(colour(x) << 4 | colour(x + 1));
    }
  return bits;
}();
constexpr plat::PictureImage kIcon{32, 32, 4, plat::kStandardPalette, kIconPixels};
static_assert(plat::pictureImageFits(kIcon));

// ---- the driver -----------------------------------------------------------------------------

constexpr StandardMenus kStandardMenus = {"", "upload_menu", "root_menu", "root_menu",
                                          "", "trend_menu"};

}  // namespace

const Driver kDriver{
    {"VXRHCRVTestDriver",
     "Corvane",
     "Test device",
     "Hand-made driver of the tests",
     "1.0",
     {},
     kStandardMenus,
     "VXRHCRVTestDriver.so",
     "VXRHCRVTestDriver",
     0,
     &kIcon,
     &kIcon},
    {kVariables, kCommands, kMenus, kEditDisplays, kMethods, kRelations, kArrays, kCollections},
    {kVariableAttrs, kVariableValidity, kCommandAttrs, kMenuAttrs, kEditDisplayAttrs,
     kMethodTables.attrs, kMethodTables.validity, kMethodTables.bodies, kRefreshAttrs, kUnitAttrs,
     kWriteAsOneAttrs, kArrayAttrs, kCollectionAttrs},
};

namespace {

class DDDataModel final : public DataModel<_DDDataModel, kDriver> {};
class KernelInformation final
    : public DriverFramework::KernelInformation<_KernelInformation, kDriver> {};

const plat::ClassEntry kClasses[] = {
    plat::classEntry<DDDataModel, _DDDataModel>("DDDataModel", "VXRHCRVTestDriver.DDDataModel"),
    plat::classEntry<KernelInformation, _KernelInformation>("KernelInformation",
                                                            "VXRHCRVTestDriver.KernelInformation"),
};

}  // namespace
}  // namespace VXRHCRVTestDriver

PLAT_SERVER(kTestDriverServer, "VXRHCRVTestDriver",
            plat::guid("{5B1E0C40-7A52-4C9B-8E11-3D2A6F0B7C00}"), VXRHCRVTestDriver::kClasses)
