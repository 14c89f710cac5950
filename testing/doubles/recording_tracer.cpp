#include "testing/doubles/recording_tracer.h"

#include "ddtypes/ddtypes.h"

namespace testing_support {

void RecordingTracer::record(bool external, std::string_view member, std::int32_t level, std::string_view text) {
  calls_.push_back(TraceCall{external, std::string(member), level, std::string(text)});
}

std::vector<std::string> RecordingTracer::lines() const {
  std::vector<std::string> out;
  for (const auto& c : calls_) {
    std::string s = c.external ? "ext " : "";
    s += c.member;
    if (c.level >= 0) s += " " + std::to_string(c.level);
    s += ": " + c.text;
    out.push_back(std::move(s));
  }
  return out;
}

enumHandlerResult RecordingTracer::AddStack(std::string_view Text) {
  record(false, "AddStack", -1, Text);
  stack_.emplace_back(Text);
  return debugAnswer_;
}

enumHandlerResult RecordingTracer::TraceStack(std::string_view Text) {
  record(false, "TraceStack", -1, Text);
  return debugAnswer_;
}

enumHandlerResult RecordingTracer::ReleaseStack(std::string_view Text) {
  record(false, "ReleaseStack", -1, Text);
  if (!stack_.empty()) stack_.pop_back();
  return debugAnswer_;
}

enumHandlerResult RecordingTracer::DebugTraceText(std::int32_t TraceLevel, std::string_view Text) {
  record(false, "TraceText", TraceLevel, Text);
  return debugAnswer_;
}

void RecordingTracer::AddStack(std::int32_t StackLevel, std::string_view Text) {
  record(true, "AddStack", StackLevel, Text);
}

void RecordingTracer::ReleaseStack(std::int32_t StackLevel, std::string_view Text) {
  record(true, "ReleaseStack", StackLevel, Text);
}

void RecordingTracer::TraceStack(std::int32_t StackLevel, std::string_view Text) {
  record(true, "TraceStack", StackLevel, Text);
}

enumHandlerResult RecordingTracer::TraceStackBreak(std::int32_t StackLevel, VXRHartComps::IDDWorkerDB*) {
  record(true, "TraceStackBreak", StackLevel, "");
  return breakAnswer_;
}

void RecordingTracer::ExternalTraceText(std::int32_t TraceLevel, std::string_view Text) {
  record(true, "TraceText", TraceLevel, Text);
}

void RecordingTracer::TraceObjectError(std::string_view Text) { record(true, "TraceObjectError", -1, Text); }
void RecordingTracer::TraceEvaluationError(std::string_view Text) { record(true, "TraceEvaluationError", -1, Text); }
void RecordingTracer::TraceResponseCodeError(std::string_view Text) { record(true, "TraceResponseCodeError", -1, Text); }

enumHandlerResult RecordingTracer::TraceBreak(VXRHartComps::IDDWorkerDB*) {
  record(true, "TraceBreak", -1, "");
  return breakAnswer_;
}

enumHandlerResult RecordingTracer::WatchBreak(VXRHartTypes::_CObject* WatchObject, VXRHartComps::IDDWorkerDB*) {
  std::string name;
  if (WatchObject) {
    plat::ignoreErrors([&] {
      if (auto d = WatchObject->ObjectDefinition()) name = d->Name();
    });
  }
  record(true, "WatchBreak", -1, name);
  return breakAnswer_;
}

void RecordingTracer::SetCallBack(VXRHartComps::IDDExternalTracerCallBack* CallBack) {
  record(true, "SetCallBack", -1, "");
  callBack_ = CallBack;
  terminated_ = false;
}

void RecordingTracer::Terminate() {
  record(true, "Terminate", -1, "");
  terminated_ = true;
  callBack_ = nullptr;
}

}  // namespace testing_support
