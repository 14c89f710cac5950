// The user interface as the kernel, the builtins, the jobs and the communication see it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "interfaces/hartcomps/enums.h"
#include "interfaces/hartcomps/fwd.h"
#include "platform/automation/variant.h"

namespace VXRHartComps {

using VXRHartTypes::_CObject;
using VXRHartTypes::_CTransactionDef;
using VXRHartTypes::_CVariable;

struct IDDDTMGUI : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{305815AB-D4E1-48CB-9C91-A488CF9D8351}",
                       "{0EF654FF-262D-11D5-A28A-000000000000}");
  static constexpr plat::Iid earlierIid = plat::guid("{F64D25D5-10F9-4FEC-A13B-78C966D69B39}");

  // Consulted before an error is shown.
  virtual void ErrorHandler(IDDErrorHandler* v) = 0;
  virtual ComPtr<IDDErrorHandler> ErrorHandler() = 0;
  virtual void ComponentModel(IDDComponents* v) = 0;
  virtual ComPtr<IDDComponents> ComponentModel() = 0;
  // The language code that selects the part of a multi-language text.
  virtual void LanguageID(std::string_view v) = 0;
  virtual std::string LanguageID() = 0;
  virtual ComPtr<IDDDebugTracer> TraceObject() = 0;
  virtual void ShowObject(_CObject* DDObject) = 0;
  virtual void HideObject(_CObject* DDObject) = 0;
  virtual void ObjectError(_CObject* DDObject, std::int32_t ItemIndex) = 0;
  virtual void ResponseCodeError(std::span<const std::uint8_t> StatusBytes,
                                 _CTransactionDef* Trans) = 0;
  virtual void EvaluationError(std::string_view ErrorMessage) = 0;
  // The value the GUI shows or edits for the object.
  virtual plat::Variant GetObjectValue(_CObject* DDObject = nullptr) = 0;
  // Shows a message; DisplayId -1 asks for a new one, and the implementation may answer in it
  // the identifier for HideUserMessage. DelayTime -1 is no time limit; InputVar, when given,
  // receives the value the user enters. Answers how the user closed the message.
  virtual enumDDBuiltinResponses ShowUserMessage(std::int32_t& DisplayId, enumDDMessageIcon Icon,
                                                 std::string_view Title, std::string_view Prompt,
                                                 std::string_view HelpString = {},
                                                 std::int32_t DelayTime = -1,
                                                 _CVariable* InputVar = nullptr) = 0;
  virtual void HideUserMessage(std::int32_t DisplayId) = 0;
  virtual void LifeSignal(enumGuiLifeSignal LifeSignalCode,
                          const plat::Variant& SignalObject = plat::Variant::missing()) = 0;
  virtual void StopCurrentEditing() = 0;
  // Locks the user interface; locks nest. Answers the lock's identifier.
  virtual std::int32_t SetUILock() = 0;
  virtual bool IsUILocked() = 0;
  virtual void ReleaseUILock(std::int32_t IdLock) = 0;
};

struct IDDDTMGUIUpdateControl : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{D494D8F0-D795-11D6-8B0D-0002B362028A}",
                       "{D494D8F1-D795-11D6-8B0D-0002B362028A}");

  // While true, the view does not update what ShowObject and HideObject hand it.
  virtual bool LockUpdate() = 0;
  virtual void LockUpdate(bool v) = 0;
  virtual void RefreshView() = 0;
};

struct IDDPrint : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{9D67B6F1-0EE1-11D7-8B48-0002B362028A}",
                       "{9D67B6F2-0EE1-11D7-8B48-0002B362028A}");

  // Renders the view of FunctionID in the form PrintType ("BMP,640,480") into PrintResult;
  // true when this implementation has done it.
  virtual bool DoPrint(std::string_view FunctionID, std::string_view PrintType,
                       plat::Variant& PrintResult) = 0;
};

}  // namespace VXRHartComps
