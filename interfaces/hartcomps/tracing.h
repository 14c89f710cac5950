// Error handlers and tracers of DD evaluation.
//
// IDDDebugTracer and IDDExternalTracer both have a TraceText(level, text) with different
// results; a class that implements both overrides each through a forwarding base of its own.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "interfaces/hartcomps/enums.h"
#include "interfaces/hartcomps/fwd.h"

namespace VXRHartComps {

using VXRHartTypes::_CObject;
using VXRHartTypes::_CObjectSet;
using VXRHartTypes::_CTransactionDef;

// Asked before the GUI manager shows an error; ddhrDoNotDisplay keeps it from being shown.
struct IDDErrorHandler : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{0B1F3CAA-1A83-48B2-BDF0-1751F299C18A}",
                       "{07A29962-B970-11D4-8118-00E0291221F9}");

  virtual enumHandlerResult ObjectError(_CObject* DDObject, std::int32_t ItemIndex) = 0;
  virtual enumHandlerResult ResponseCodeError(std::span<const std::uint8_t> StatusBytes,
                                              _CTransactionDef* Trans) = 0;
  virtual enumHandlerResult EvaluationError(std::string_view ErrorMessage) = 0;
};

// Receives the call stack of DD evaluation.
struct IDDDebugTracer : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{D996AC0A-5A02-4394-BB93-68795E00C844}",
                       "{0EF654FD-262D-11D5-A28A-000000000000}");

  virtual std::int32_t TraceInfoLevel() = 0;
  virtual void TraceInfoLevel(std::int32_t v) = 0;
  // An evaluation step begins; Text becomes the newest entry of the call stack.
  virtual enumHandlerResult AddStack(std::string_view Text) = 0;
  // A text about the current step.
  virtual enumHandlerResult TraceStack(std::string_view Text) = 0;
  // The current step ends.
  virtual enumHandlerResult ReleaseStack(std::string_view Text) = 0;
  virtual enumHandlerResult TraceText(std::int32_t TraceLevel, std::string_view Text) = 0;
};

// A tracer or debugger outside the system.
struct IDDExternalTracer : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{9DB23238-DC19-43E4-92F4-E2BACA4D291F}",
                       "{0EF65505-262D-11D5-A28A-000000000000}");

  virtual void AddStack(std::int32_t StackLevel, std::string_view Text) = 0;
  virtual void ReleaseStack(std::int32_t StackLevel, std::string_view Text) = 0;
  virtual void TraceStack(std::int32_t StackLevel, std::string_view Text) = 0;
  // A possible break point at a depth; the tracer may inspect the worker database meanwhile.
  virtual enumHandlerResult TraceStackBreak(std::int32_t StackLevel, IDDWorkerDB* WorkerDB) = 0;
  virtual void TraceText(std::int32_t TraceLevel, std::string_view Text) = 0;
  virtual void TraceObjectError(std::string_view Text) = 0;
  virtual void TraceEvaluationError(std::string_view Text) = 0;
  virtual void TraceResponseCodeError(std::string_view Text) = 0;
  virtual enumHandlerResult TraceBreak(IDDWorkerDB* WorkerDB) = 0;
  // A watched object has changed.
  virtual enumHandlerResult WatchBreak(_CObject* WatchObject, IDDWorkerDB* WorkerDB) = 0;
  virtual void SetCallBack(IDDExternalTracerCallBack* CallBack) = 0;
  // The library ends the connection.
  virtual void Terminate() = 0;
};

// What an external tracer may ask of the library.
struct IDDExternalTracerCallBack : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{676AE82E-DFE0-4ECA-BE8B-D593C1528E7A}",
                       "{0EF65503-262D-11D5-A28A-000000000000}");

  // The highest trace level passed on.
  virtual std::int32_t TraceLevelFilter() = 0;
  virtual void TraceLevelFilter(std::int32_t v) = 0;
  // The deepest stack level passed on.
  virtual std::int32_t StackLevelFilter() = 0;
  virtual void StackLevelFilter(std::int32_t v) = 0;
  virtual std::int32_t TraceInfoLevel() = 0;
  virtual void TraceInfoLevel(std::int32_t v) = 0;
  // The objects whose change raises WatchBreak.
  virtual ComPtr<_CObjectSet> ObjectsToBeWatched() = 0;
  // The external tracer ends the connection.
  virtual void Terminate() = 0;
};

}  // namespace VXRHartComps
