// The business object's settings: read per device driver first and for the library second, and
// the three settings that go into host variables of a component model.
#include <array>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/kernel.h"
#include "platform/automation/locale.h"
#include "stdlib/fdt12/business_object_detail.h"
#include "stdlib/fdt12/fdt_business_object.h"
#include "stdlib/infra/event_dispatcher.h"
#include "stdlib/infra/reg_util.h"
#include "stdlib/infra/registry_access.h"

namespace VXRHCRVH__000Vav {

using plat::HRESULT;
using plat::Variant;
using Settings = clsFDT12BusinessObject::Settings;

namespace {

bool useLongTag = false;

// The switches read once per instance. A default of -1 stands for the field's present value;
// onlyOne: on only for the value 1, else on for any value but 0.
struct SwitchSetting {
  std::string_view name;
  std::int32_t defaultValue;
  bool Settings::*field;
  bool onlyOne;
};
constexpr SwitchSetting kSwitches[] = {
    {"UseConnectionMenu", -1, &Settings::UseConnectionMenu, false},
    {"ShowOfflineUIsWhenOfflineOnly", -1, &Settings::ShowOfflineUIsWhenOfflineOnly, false},
    {"ExportUploadVariables", -1, &Settings::ExportUploadVariables, false},
    {"ShowInvalidVariables", 0, &Settings::ShowInvalidVariables, false},
    {"CompareShowErrorVariables", 0, &Settings::CompareShowErrorVariables, false},
    {"ForceReadInvalidVariables", 1, &Settings::ForceReadInvalidVariables, true},
    {"WriteAllVariablesAfterEdit", 0, &Settings::WriteAllVariablesAfterEdit, true},
    {"ForcePrivateDialogsEnabled", 0, &Settings::ForcePrivateDialogsEnabled, true},
};
static_assert(std::size(kSwitches) == 8);

// A mode setting of 0, 1 or 2; anything else is 0.
std::int32_t modeOf(const Variant& v) {
  const std::int16_t mode = v.toI2();
  return mode >= 0 && mode <= 2 ? mode : 0;
}

// The refresh-time host variables and the settings that give their defaults, in the order
// they are applied.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kRefreshDefaults{{
    {"__VXR__StaticAvailTime", "StaticRefreshDefault"},
    {"__VXR__DynAvailTime", "DynamicRefreshDefault"},
}};

}  // namespace

namespace BusinessObjectSettings {
bool UseLongTag() noexcept { return useLongTag; }
}  // namespace BusinessObjectSettings

Variant clsFDT12BusinessObject::ReadDriverSetting(std::string_view valueName,
                                                  const Variant& defaultValue) {
  return RegUtil::ReadRegistryValue(DriverName_ + ".DDDataModel", kLibraryKey, valueName,
                                    defaultValue);
}

void clsFDT12BusinessObject::LoadSettings() {
  settings_.EnableMultipleInstances =
      ReadDriverSetting("EnableMultipleInstances", Variant(std::int32_t{1})).toR8() != 0;
  if (settings_.SettingsLoaded) return;
  // Read into a copy: a value that does not convert leaves every field as it was.
  Settings next = settings_;
  for (const SwitchSetting& s : kSwitches) {
    const std::int32_t def = s.defaultValue >= 0 ? s.defaultValue : (next.*s.field ? 1 : 0);
    const double value = ReadDriverSetting(s.name, Variant(def)).toR8();
    next.*s.field = s.onlyOne ? value == 1 : value != 0;
  }
  // The job engine's two settings, with its present values as defaults.
  bool allowDownloadMenu = JobEngine_ && JobEngine_->bAllowDownloadMenu;
  std::int32_t downloadMethod = JobEngine_ ? JobEngine_->lDownloadMethod : 0;
  allowDownloadMenu =
      ReadDriverSetting("AllowDownloadMenu", Variant(std::int32_t{allowDownloadMenu ? 1 : 0}))
          .toR8() != 0;
  downloadMethod = ReadDriverSetting("DownloadMethod", Variant(downloadMethod)).toI4();
  next.VerifyMode = modeOf(ReadDriverSetting("VerifyMode", Variant(std::int32_t{0})));
  next.AuditTrailMode = modeOf(ReadDriverSetting("AuditTrailMode", Variant(std::int32_t{0})));
  next.DataModelWrapper = ReadDriverSetting("DataModelWrapper", Variant("")).toText();
  const std::int32_t filter = modEventDispatcher::FilterFromSetting(
      ReadDriverSetting("DispatchMessageFilter", Variant(std::int32_t{1})));
  const bool longTag = ReadDriverSetting("UseLongTag", Variant(std::int32_t{0})).toR8() != 0;
  next.SettingsLoaded = true;
  settings_ = std::move(next);
  if (JobEngine_) {
    JobEngine_->bAllowDownloadMenu = allowDownloadMenu;
    JobEngine_->lDownloadMethod = downloadMethod;
  }
  modEventDispatcher::SetDispatchFilter(filter);
  useLongTag = longTag;
}

void clsFDT12BusinessObject::ApplyRefreshDefaults() {
  ComPtr<VXRHartComps::IDDKernel> extension = OfflineComponents->DDKernelExtension();
  ComPtr<VXRHartComps::IDDWorkerDB> db = OfflineComponents->DDWorkerDB();
  for (const auto& [variableName, settingName] : kRefreshDefaults) {
    auto definition = detail::variableDefinition(variableName);
    ComPtr<VXRHartTypes::_CVariable> variable = extension->GetVariable(definition.get());
    if (!variable) plat::raiseError(plat::rt::ObjectNotSet, "clsFDT12BusinessObject");
    const std::int32_t current = variable->Value().toI4();
    const std::int32_t wanted = ReadDriverSetting(settingName, Variant(current)).toI4();
    if (current == wanted) continue;
    ComPtr<VXRHartTypes::_CEnumeratorSet> enumerators = variable->TypeInfo()->EnumeratorSet();
    if (!enumerators) continue;
    for (std::int32_t i = 1; i <= enumerators->Count(); ++i) {
      const std::int32_t offered = enumerators->Item(i)->Value();
      if (offered >= wanted) {
        db->WriteValue(definition.get(), Variant(offered));
        break;
      }
    }
  }
}

clsFDT12BusinessObject::ComPtr<clsFDT12BusinessObject::IDDComponents>
clsFDT12BusinessObject::ApplyReconnectRetryNo(IDDComponents* componentModel) {
  const std::int16_t retries =
      ReadDriverSetting("ReconnectRetryNo", Variant(std::int32_t{2})).toI2();
  ComPtr<VXRHartComps::IDDWorkerDB> db = componentModel->DDWorkerDB();
  ComPtr<VXRHartTypes::_CVariable> variable = detail::readVariable(
      db.get(), detail::variableDefinition("__VXR__VXRsingleStorage_RECONNECTRETRYNO").get());
  if (!variable) plat::raiseError(plat::rt::ObjectNotSet, "clsFDT12BusinessObject");
  variable->DefaultValue(Variant(retries));
  variable->Value(Variant(retries));
  db->WriteObject(variable->MakeObject().get());
  return componentModel;
}

clsFDT12BusinessObject::ComPtr<clsFDT12BusinessObject::IDDComponents>
clsFDT12BusinessObject::ApplyHostLocale(IDDComponents* componentModel) {
  std::int16_t nation = 0;
  plat::ignoreErrors([&] { nation = static_cast<std::int16_t>(plat::userNationId()); });
  componentModel->DDWorkerDB()->WriteValue(detail::variableDefinition("__VXR__HostLocale").get(),
                                           Variant(nation));
  return componentModel;
}

}  // namespace VXRHCRVH__000Vav
