// The connection to an outside tracer named in the registry.
#pragma once

#include <cstdint>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/tracing.h"
#include "interfaces/hartcomps/workerdb.h"

namespace VXRHCRVH__000Vav {

using VXRHartComps::enumHandlerResult;
using VXRHartComps::IDDExternalTracer;
using VXRHartComps::IDDExternalTracerCallBack;
using VXRHartComps::IDDWorkerDB;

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

}  // namespace VXRHCRVH__000Vav
