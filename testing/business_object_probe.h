// What the business object's tests, benchmark and the test support read of an instance, which
// the business object itself never hands out: its job engine, driver name, user level and
// pending user information, the persisted item lists and data set state, its two component
// models, settings, SDK function descriptors, language and data set lock.
#pragma once

#include <cstdint>
#include <string>

#include "stdlib/fdt12/fdt_business_object.h"

namespace VXRHCRVH__000Vav {

struct BusinessObjectProbe {
  using Object = clsFDT12BusinessObject;
  // The job engine (null once the instance has ended).
  static CAsnycDataHandler* JobEngine(const Object& o) { return o.JobEngine_.get(); }
  static const std::string& DriverName(const Object& o) { return o.DriverName_; }
  static std::int32_t UserLevelValue(const Object& o) { return o.UserLevel; }
  static bool UserInformationPending(const Object& o) { return o.UserInfoPending; }
  static const PersistItemList& OfflineItemList(const Object& o) { return *o.OfflineItems; }
  static const PersistItemList& OnlineItemList(const Object& o) { return *o.OnlineItems; }
  static std::int32_t PersistedDataSetStateValue(const Object& o) {
    return o.PersistedDataSetState;
  }
  static plat::ComPtr<VXRHartComps::IDDComponents> OfflineModel(const Object& o) {
    return o.OfflineComponents;
  }
  static plat::ComPtr<VXRHartComps::IDDComponents> OnlineModel(const Object& o) {
    return o.OnlineComponents;
  }
  static const Object::Settings& SettingValues(const Object& o) { return o.settings_; }
  // The SDK GUI functions loaded by the first GetFunctions (null before).
  static SdkFunctionList* SdkFunctionDescriptors(const Object& o) { return o.SdkFunctions.get(); }
  static std::int32_t LanguageIdValue(const Object& o) { return o.LanguageId; }
  static const std::string& LanguageCodeValue(const Object& o) { return o.LanguageCode; }
  // True while another user holds the data set.
  static bool DataSetLockedByOther(const Object& o) { return o.DataSetLocked; }
};

}  // namespace VXRHCRVH__000Vav
