// The interfaces between the trend recorder's control and the objects it makes: the curve
// variable's and the menu observer's callbacks, which the control implements, the status
// object of the label-module request, and the control's own interface, through which the
// status object and the configuration call it back.
//
// Members raise plat::ComError where they fail; an error of a callback goes back to the object
// that called it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/collection.h"
#include "platform/objects/unknown.h"

namespace CRVHARTSDKTrend2 {

// The owner of a curve variable: told the variable's name when something it shows changed.
struct IVariableCallBack : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{B0553647-C5B3-4BE1-9231-C891B4D3A50E}");
  virtual void UpdateCurve(std::string& VarName) = 0;
};

// The owner of a menu observer: told the names of the menu's variables, in menu order,
// whenever they change.
struct IMenuUpdateCallBack : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{E80F85BF-7CF0-44C4-AB31-30F48DFBFF5D}");
  virtual void UpdateMenuVariables(const std::vector<std::string>& Variables) = 0;
};

// The status object of the label-module request as its owner reads it: the result the SDK
// manager put (the label module, or what the manager gave instead).
struct _clsSDKLMAsyncStatus : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{D7FD097F-579C-4F80-B21D-CA073F3D425C}");
  virtual plat::Variant ISDKAsyncStatus_Result() = 0;
};

// The same of the plain status object.
struct _clsSDKAsyncStatus : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{5860AC6E-BCC1-4725-BBF7-6D2C0D1B6140}");
  virtual plat::Variant ISDKAsyncStatus_Result() = 0;
};

// The trend control's own interface, members in slot order; its default interface, which
// names the control's class. Curves is the configuration's list of curve settings
// (clsTrendConfig::Channels), Index a place in it from 1.
struct _ctrlStdTrend : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{29F1D468-E23D-47D7-AF83-94845C1F2ACA}",
                       "{6E0C3B7A-51D9-4C2E-9A84-3F7B21D6E905}");
  virtual void TakeConfiguration(std::string_view fileName) = 0;
  virtual void Configure(const plat::Collection& Curves, std::int32_t Index) = 0;
  virtual void SetLabelModuleRef(_clsSDKLMAsyncStatus* AsyncStatus) = 0;
  virtual bool IsNaN(double& mvar) = 0;
  virtual plat::Variant LangText(std::string_view Text) = 0;
  virtual void DefaultConfigure(const plat::Collection& Curves) = 0;
};

}  // namespace CRVHARTSDKTrend2
