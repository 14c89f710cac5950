// Tracing of DD evaluation: the trace object that keeps the call stack in the GUI manager and
// passes every step on, and the connection to an outside tracer named in the registry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/tracing.h"
#include "interfaces/hartcomps/workerdb.h"

namespace vav {

using VXRHartComps::enumHandlerResult;
using VXRHartComps::IDDDTMGUI;
using VXRHartComps::IDDExternalTracer;
using VXRHartComps::IDDExternalTracerCallBack;
using VXRHartComps::IDDWorkerDB;

// ---- trace object -----------------------------------------------------------------------------

struct _CTraceObj : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{3616961F-9539-4713-BA5A-237045E552FD}",
                       "{4D550C51-2F7A-4C88-BAA8-CA2B6F844821}");
  // The GUI manager whose call stack the object works on (it offers IGuiStackInformation).
  virtual plat::ComPtr<IDDDTMGUI> MainGuiClass() = 0;
  virtual void MainGuiClass(IDDDTMGUI* v) = 0;
  virtual plat::ComPtr<IDDExternalTracer> ExternalTracer() = 0;
  virtual void ExternalTracer(IDDExternalTracer* v) = 0;
  // CR LF before every entry of the stack, concatenated.
  virtual std::string GetStackInformation() = 0;
  virtual void SetTraceInfoLevel(std::int32_t& newLevel) = 0;
};

// Owns at most one frame of the stack: the one its first AddStack pushes. Destroyed while it
// still owns it (its kernel member left through an error), it folds its frame and every deeper
// one into the frame before it; the outermost frame folds into entry 1.
class CTraceObj final : public plat::Implements<_CTraceObj, VXRHartComps::IDDDebugTracer> {
 public:
  ~CTraceObj() override;

  plat::ComPtr<IDDDTMGUI> MainGuiClass() override { return gui_; }
  void MainGuiClass(IDDDTMGUI* v) override { gui_ = v; }
  plat::ComPtr<IDDExternalTracer> ExternalTracer() override { return tracer_; }
  void ExternalTracer(IDDExternalTracer* v) override { tracer_ = v; }
  std::string GetStackInformation() override;
  void SetTraceInfoLevel(std::int32_t& newLevel) override { level_ = newLevel; }

  std::int32_t TraceInfoLevel() override { return level_; }
  void TraceInfoLevel(std::int32_t v) override { level_ = v; }
  enumHandlerResult AddStack(std::string_view Text) override;
  enumHandlerResult TraceStack(std::string_view Text) override;
  enumHandlerResult ReleaseStack(std::string_view Text) override;
  enumHandlerResult TraceText(std::int32_t TraceLevel, std::string_view Text) override;

  // The index of the object's frame in the stack, 0 when it owns none.
  std::int32_t StackPosition() const { return position_; }

 private:
  plat::Collection& stack() const;
  plat::ComPtr<IDDWorkerDB> workerDB() const;

  plat::ComPtr<IDDDTMGUI> gui_;
  plat::ComPtr<IDDExternalTracer> tracer_;
  std::int32_t level_ = 1;
  std::int32_t position_ = 0;
};

// ---- external tracer connection ---------------------------------------------------------------

// The registry key that names the outside tracer class (value "ClassName").
inline constexpr std::string_view kTracerKey =
    "\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\Tracer";

struct _CExtTraceConn : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{70A6AF58-E5F0-4FB3-B5BD-D875092CCD8D}",
                       "{AF425022-9C5C-45A5-B354-18BDBBFFC967}");
  virtual bool CheckConnection() = 0;
  virtual void TraceEvaluationError(IDDWorkerDB* WorkerDB, std::string_view Text) = 0;
  virtual std::int32_t GetTraceInfoLevel() = 0;
  virtual void TraceObjectError(IDDWorkerDB* WorkerDB, std::string_view Text) = 0;
  virtual void TraceResponseCodeError(IDDWorkerDB* WorkerDB, std::string_view Text) = 0;
  virtual void PrepareTermination() = 0;
};

// Creates, once, the outside tracer whose ProgID the registry names (a registered class only)
// and forwards to it the stack calls up to the stack level filter and the trace texts up to the
// trace level filter. Without a tracer every call is dropped.
class CExtTraceConn final
    : public plat::Implements<_CExtTraceConn, IDDExternalTracerCallBack, IDDExternalTracer> {
 public:
  CExtTraceConn();
  ~CExtTraceConn() override;

  // _CExtTraceConn
  bool CheckConnection() override { return static_cast<bool>(tracer_); }
  void TraceEvaluationError(IDDWorkerDB* WorkerDB, std::string_view Text) override;
  std::int32_t GetTraceInfoLevel() override { return traceInfoLevel_; }
  void TraceObjectError(IDDWorkerDB* WorkerDB, std::string_view Text) override;
  void TraceResponseCodeError(IDDWorkerDB* WorkerDB, std::string_view Text) override;
  void PrepareTermination() override;

  // IDDExternalTracerCallBack
  std::int32_t TraceLevelFilter() override { return traceFilter_; }
  void TraceLevelFilter(std::int32_t v) override { traceFilter_ = v; }
  std::int32_t StackLevelFilter() override { return stackFilter_; }
  void StackLevelFilter(std::int32_t v) override { stackFilter_ = v; }
  std::int32_t TraceInfoLevel() override { return traceInfoLevel_; }
  void TraceInfoLevel(std::int32_t v) override { traceInfoLevel_ = v; }
  plat::ComPtr<VXRHartTypes::_CObjectSet> ObjectsToBeWatched() override { return watched_; }
  void Terminate() override { PrepareTermination(); }

  // IDDExternalTracer
  void AddStack(std::int32_t StackLevel, std::string_view Text) override;
  void ReleaseStack(std::int32_t StackLevel, std::string_view Text) override;
  void TraceStack(std::int32_t StackLevel, std::string_view Text) override;
  enumHandlerResult TraceStackBreak(std::int32_t StackLevel, IDDWorkerDB* WorkerDB) override;
  void TraceText(std::int32_t TraceLevel, std::string_view Text) override;
  void TraceObjectError(std::string_view Text) override;
  void TraceEvaluationError(std::string_view Text) override;
  void TraceResponseCodeError(std::string_view Text) override;
  enumHandlerResult TraceBreak(IDDWorkerDB* WorkerDB) override;
  enumHandlerResult WatchBreak(VXRHartTypes::_CObject* WatchObject, IDDWorkerDB* WorkerDB) override;
  void SetCallBack(IDDExternalTracerCallBack* CallBack) override {}

 private:
  plat::ComPtr<IDDExternalTracer> tracer_;
  std::int32_t traceFilter_ = 1;
  std::int32_t stackFilter_ = 1;
  std::int32_t traceInfoLevel_ = 1;
  plat::ComPtr<VXRHartTypes::_CObjectSet> watched_;
};

}  // namespace vav
