// The contract between the save-to-file business object and its client, the save-to-file
// module: the business object's interface IBO (the default interface of
// "TKCRVSTFBOLibrary.TKCRVSTFBO") and the callback interface ICRVBOSTFCallback its clients
// implement.
//
// Result-code interfaces (see interfaces/fdt/fdt.h), members in slot order; nothing calls them
// late bound. Handles are slot numbers 0 to 499 (-1: none). A client asks for one DD variable at
// a time by name and hears its value, unit, type and extended enumeration items once through
// OnGetVariable; a DD method it runs ends with OnExecuteMethod and the result the SDK manager
// reported.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"

namespace TKCRVSTFBOLibrary {

using plat::HRESULT;

struct ICRVBOSTFCallback : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{95CA6FAD-177F-4349-AB4E-8286C09C8775}");
  // "Returns variable data": the requested variable's validity (empty: not observed), value,
  // unit, SDK variable type and extended enumeration items ("value:label" texts).
  virtual HRESULT OnGetVariable(std::string_view bstrVarName, const plat::Variant& varValidity,
                                const plat::Variant& varValue, std::string_view bstrUnit,
                                const plat::Variant& varType, const plat::Variant& varExtInfo) = 0;
  // The end of a DD method: the result the SDK manager put.
  virtual HRESULT OnExecuteMethod(const plat::Variant& Result) = 0;
};

struct IBO : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{0299CEA7-D390-4004-9177-3FCF7FF2F2DC}",
                       "{0F9C5587-2593-47AD-914B-E4A0CB8BB004}");
  // "Attaches GUI to BO": the first free slot (-1 when all 500 are in use).
  virtual HRESULT Attach(ICRVBOSTFCallback* ctrlGUI, std::int32_t* hHandle) = 0;
  // "Detaches GUI from BO": hRetHandle the handle, -1 for a slot that was not in use.
  virtual HRESULT Detach(std::int32_t hHandle, std::int32_t* hRetHandle) = 0;
  // "Request variable data": varIsOnline other than 0 reads the online data set; lResult is
  // not written.
  virtual HRESULT GetVariable(std::int32_t hHandle, std::int32_t varIsOnline,
                              std::string_view bstrId, std::int32_t* lResult) = 0;
  // Runs the DD method online; Result False when it could not be started.
  virtual HRESULT ExecuteMethod(std::string_view MethodName, ICRVBOSTFCallback* callbk,
                                std::int16_t* Result) = 0;
  // The slot's callback becomes callbk, then as GetVariable.
  virtual HRESULT GetVariableExt(std::int32_t hHandle, std::int16_t isOnline,
                                 std::string_view bstrId, ICRVBOSTFCallback* callbk,
                                 std::int32_t* Result) = 0;
};

inline constexpr std::string_view kProgId = "TKCRVSTFBOLibrary.TKCRVSTFBO";

}  // namespace TKCRVSTFBOLibrary
