// The contract between the curve business object and its clients (the echo curve modules, the
// save module and the tank view): the business object's interface, the callback interface its
// clients implement and the HART unit codes the echo modules know, for both builds of the
// object:
// - TKCRVCOMMONBOLibrary: ITKCRVBO (the default interface of "TKCRVCOMMONBOLibrary.TKCRVBO")
//   and ITKCRVBOCallback;
// - TKCRVHARTBOLib, the build for the guided-wave radar module: ITKCVECBO (the default interface
//   of "TKCRVHARTBO.TKCVECBO") and ITKCVHBOCallback, with the same members in the same order.
//
// Result-code interfaces (see interfaces/fdt/fdt.h), members in slot order; nothing calls them
// late bound. Handles are slot numbers 0 to 499 (-1: none); flags in and out are 32-bit, 0
// false and anything else true (answered as 1). A client learns everything through its callback:
// a curve part and the summary arrive as arrays of VARIANTs (one unsigned byte per point, one
// 4-byte integer or nothing per summary value), an error as a 4-byte integer (255: no
// configuration, 254: a reply that cannot be taken, else the device's last response status), the
// progress as an empty message and a one-byte percentage.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"

namespace TKCRVCOMMONBOLibrary {

using plat::HRESULT;

// The HART engineering unit codes the echo modules know.
enum enumHARTUnits_Type : std::int32_t {
  unit_undefined_H = -1,
  unit_g_H = 40,
  unit_l_H = 41,
  unit_ft_H = 44,
  unit_m_H = 45,
  unit_in_H = 47,
  unit_cm_H = 48,
};
using enumHARTUnits = enumHARTUnits_Type;

// The members of a client's callback, shared by both builds' callback interfaces.
struct CurveClientMembers : plat::Unknown {
  // "Transfer the data portion": one part of the echo curve.
  virtual HRESULT OnGetCurveData(plat::Variant* varData) = 0;
  // The decoded summary of a full read.
  virtual HRESULT OnGetSummaryData(plat::Variant* varData) = 0;
  // The end of a read.
  virtual HRESULT OnDataFinished() = 0;
  // "Reports error or info message": a 4-byte integer code.
  virtual HRESULT OnErrorInfo(const plat::Variant& varMessage) = 0;
  virtual HRESULT OnUnitsChanged(enumHARTUnits NewUnits) = 0;
  virtual HRESULT OnProgress(const plat::Variant& bstrProgressMessage,
                             const plat::Variant& varProgress) = 0;
  virtual HRESULT OnGetVariable(std::string_view bstrVarName, const plat::Variant& varVal,
                                std::string_view bstrUnit, const plat::Variant& varType,
                                const plat::Variant& varExtInfo) = 0;
  // "Data refreshed, new cycle started": the end of one cycle of a cyclic read.
  virtual HRESULT OnDataRefreshed() = 0;
  virtual HRESULT OnInvalidVariable(std::string_view bstrVarName) = 0;
  virtual HRESULT OnMeasTypeChanged(std::int32_t nMeasType) = 0;
  // One part of the echo rejection curve.
  virtual HRESULT OnGetRJData(plat::Variant* varData) = 0;
  virtual HRESULT OnGetEnumItems(std::string_view bstrVarName,
                                 const plat::Variant& varEnumItems) = 0;
  virtual HRESULT OnGetUnit(std::string_view bstrVarName, std::string_view bstrUnit) = 0;
  virtual HRESULT OnGetValue(std::string_view bstrVarName, const plat::Variant& varValue) = 0;

 protected:
  ~CurveClientMembers() = default;
};

// The members of the business object, shared by both builds' interfaces; Callback is the
// build's callback interface.
template <class Callback>
struct CurveBusinessObjectMembers : plat::Unknown {
  // "Attaches to the BO": an echo curve client.
  virtual HRESULT Attach(Callback* ctrlGUI, std::int32_t* hHandle) = 0;
  // A save-module client.
  virtual HRESULT AttachSaveModule(Callback* ctrlGUI, std::int32_t bOnline,
                                   std::int32_t* hHandle) = 0;
  // "Detaches from BO".
  virtual HRESULT Detach(std::int32_t hHandle) = 0;
  virtual HRESULT DetachSaveModule(std::int32_t hHandle) = 0;
  // "Starts the async transferring the data": one full read.
  virtual HRESULT MakeSingleTransaction(std::int32_t hHandle, std::int32_t* bResult) = 0;
  // "Starts the cyclic async transferring the data".
  virtual HRESULT MakeMultipleTransaction(std::int32_t hHandle, std::int32_t* bResult) = 0;
  virtual HRESULT CancelRequest(std::int32_t hHandle) = 0;
  // "Get variable data": a save-module client's variable request.
  virtual HRESULT GetVariable(std::int32_t hHandle, std::int32_t bOnline, std::string_view bstrId,
                              std::int32_t* lResult) = 0;
  virtual HRESULT GetOnlineStatus(std::int32_t* bOnline) = 0;
  virtual HRESULT SetOnlineStatus(std::int32_t bOnline) = 0;
  // The flag the clients share.
  virtual HRESULT get_GetDataActive(std::int32_t* pVal) = 0;
  virtual HRESULT put_GetDataActive(std::int32_t pVal) = 0;
  virtual HRESULT AttachTankView(Callback* ctrlGUI, std::int32_t* hHandle) = 0;
  virtual HRESULT DetachTankView(std::int32_t hHandle) = 0;
  virtual HRESULT AllocateResource(std::int32_t hHandle, std::int32_t Resource,
                                   std::int32_t bAllocate, std::int32_t* bResult) = 0;
  // "Makes switching between cyclic and normal mode".
  virtual HRESULT SetCyclicMode(std::int32_t hHandle, std::int32_t bCyclicMode) = 0;
  // A full read that keeps the client's cyclic mode.
  virtual HRESULT MakeTransaction(std::int32_t hHandle, std::int32_t* bResult) = 0;
  // A read of DataLength points of the echo curve from TransactionIndex, without the summary.
  virtual HRESULT MakePartialTransaction(std::int32_t hHandle, std::int32_t TransactionIndex,
                                         std::int32_t DataLength, std::int32_t* bResult) = 0;
  virtual HRESULT SetTargetRejection(std::int32_t hHandle, std::int32_t newVal) = 0;

 protected:
  ~CurveBusinessObjectMembers() = default;
};

struct ITKCRVBOCallback : CurveClientMembers {
  PLAT_INTERFACE(plat::Unknown, "{5D6A92CD-599B-4240-A89F-E7BC8CF8DCD7}");
};

struct ITKCRVBO : CurveBusinessObjectMembers<ITKCRVBOCallback> {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{E387C6C3-2165-4DE4-9D7B-0DA49519A62B}",
                       "{ECD4C9FC-C219-4C88-B320-358C26355028}");
};

inline constexpr std::string_view kModuleIdentifier = "TKCRVCOMMONBOLibrary";
inline constexpr std::string_view kProgId = "TKCRVCOMMONBOLibrary.TKCRVBO";

}  // namespace TKCRVCOMMONBOLibrary

namespace TKCRVHARTBOLib {

using TKCRVCOMMONBOLibrary::enumHARTUnits;
using TKCRVCOMMONBOLibrary::enumHARTUnits_Type;

struct ITKCVHBOCallback : TKCRVCOMMONBOLibrary::CurveClientMembers {
  PLAT_INTERFACE(plat::Unknown, "{ECFE05BF-0CFC-4A5B-85A0-19F6614F751B}");
};

struct ITKCVECBO : TKCRVCOMMONBOLibrary::CurveBusinessObjectMembers<ITKCVHBOCallback> {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{F74BDBD3-880D-4A7A-854B-88FB78359B24}",
                       "{1B6207A9-BE4C-46FF-888C-834085BB0FC2}");
};

inline constexpr std::string_view kModuleIdentifier = "TKCRVHARTBO";
inline constexpr std::string_view kProgId = "TKCRVHARTBO.TKCVECBO";

}  // namespace TKCRVHARTBOLib
