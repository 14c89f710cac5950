#include "stdlib/infra/ext_trace_conn.h"

#include <string>

#include "platform/com/classes.h"
#include "stdlib/infra/registry_access.h"

namespace VXRHCRVH__000Vav {

CExtTraceConn::CExtTraceConn() : watched_(VXRHartTypes::create<VXRHartTypes::_CObjectSet>()) {
  plat::ignoreErrors([&] {
    // Asked without raising: most processes name no tracer, and each instance asks.
    const std::optional<plat::Variant> name = RegistryKey::findValueAt(kTracerKey, "ClassName");
    if (!name) return;
    const std::string className = name->toText();
    if (className.empty()) return;
    // Only a registered class, by ProgID or class identifier: never a file named by the value.
    if (className.find_first_of("\\/") != std::string::npos) return;
    tracer_ = plat::createObject<IDDExternalTracer>(className);
    tracer_->SetCallBack(static_cast<IDDExternalTracerCallBack*>(this));
  });
}

CExtTraceConn::~CExtTraceConn() { PrepareTermination(); }

void CExtTraceConn::PrepareTermination() {
  if (!tracer_) return;
  plat::ignoreErrors([&] {
    // Cleared first: a Terminate that the tracer calls back meanwhile finds no tracer.
    plat::ComPtr<IDDExternalTracer> tracer = std::move(tracer_);  // leaves tracer_ null
    tracer->Terminate();
  });
}

void CExtTraceConn::TraceEvaluationError(IDDWorkerDB* WorkerDB, std::string_view Text) {
  if (auto t = tracer_) {
    t->TraceEvaluationError(Text);
    t->TraceBreak(WorkerDB);
  }
}

void CExtTraceConn::TraceObjectError(IDDWorkerDB* WorkerDB, std::string_view Text) {
  if (auto t = tracer_) {
    t->TraceObjectError(Text);
    t->TraceBreak(WorkerDB);
  }
}

void CExtTraceConn::TraceResponseCodeError(IDDWorkerDB* WorkerDB, std::string_view Text) {
  if (auto t = tracer_) {
    t->TraceResponseCodeError(Text);
    t->TraceBreak(WorkerDB);
  }
}

void CExtTraceConn::AddStack(std::int32_t StackLevel, std::string_view Text) {
  if (stackFilter_ >= StackLevel)
    if (auto t = tracer_) t->AddStack(StackLevel, Text);
}

void CExtTraceConn::ReleaseStack(std::int32_t StackLevel, std::string_view Text) {
  if (stackFilter_ >= StackLevel)
    if (auto t = tracer_) t->ReleaseStack(StackLevel, Text);
}

void CExtTraceConn::TraceStack(std::int32_t StackLevel, std::string_view Text) {
  if (stackFilter_ >= StackLevel)
    if (auto t = tracer_) t->TraceStack(StackLevel, Text);
}

enumHandlerResult CExtTraceConn::TraceStackBreak(std::int32_t StackLevel, IDDWorkerDB* WorkerDB) {
  if (stackFilter_ >= StackLevel)
    if (auto t = tracer_) return t->TraceStackBreak(StackLevel, WorkerDB);
  return VXRHartComps::ddhrStandard;
}

void CExtTraceConn::TraceText(std::int32_t TraceLevel, std::string_view Text) {
  if (traceFilter_ >= TraceLevel)
    if (auto t = tracer_) t->TraceText(TraceLevel, Text);
}

void CExtTraceConn::TraceObjectError(std::string_view Text) {
  if (auto t = tracer_) t->TraceObjectError(Text);
}
void CExtTraceConn::TraceEvaluationError(std::string_view Text) {
  if (auto t = tracer_) t->TraceEvaluationError(Text);
}
void CExtTraceConn::TraceResponseCodeError(std::string_view Text) {
  if (auto t = tracer_) t->TraceResponseCodeError(Text);
}

enumHandlerResult CExtTraceConn::TraceBreak(IDDWorkerDB* WorkerDB) {
  if (auto t = tracer_) return t->TraceBreak(WorkerDB);
  return VXRHartComps::ddhrStandard;
}

enumHandlerResult CExtTraceConn::WatchBreak(VXRHartTypes::_CObject* WatchObject,
                                            IDDWorkerDB* WorkerDB) {
  if (auto t = tracer_) return t->WatchBreak(WatchObject, WorkerDB);
  return VXRHartComps::ddhrStandard;
}

}  // namespace VXRHCRVH__000Vav
