#include "testing/doubles/recording_tracer.h"

#include "ddtypes/ddtypes.h"

namespace testing_support {

void RecordingTracer::record(bool external, std::string_view member,
                             std::optional<std::int32_t> level, std::string_view text) {
  calls_.push_back(TraceCall{external, std::string(member), level, std::string(text)});
}

std::vector<std::string> RecordingTracer::lines() const {
  std::vector<std::string> out;
  for (const auto& c : calls_) {
    std::string s = c.external ? "ext " : "";
    s += c.member;
    if (c.level) s += " " + std::to_string(*c.level);
    s += ": " + c.text;
    out.push_back(std::move(s));
  }
  return out;
}

enumHandlerResult RecordingTracer::AddStack(std::string_view Text) {
  record(false, "AddStack", std::nullopt, Text);
  stack_.emplace_back(Text);
  return debugAnswer_;
}

enumHandlerResult RecordingTracer::TraceStack(std::string_view Text) {
  record(false, "TraceStack", std::nullopt, Text);
  return debugAnswer_;
}

enumHandlerResult RecordingTracer::ReleaseStack(std::string_view Text) {
  record(false, "ReleaseStack", std::nullopt, Text);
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

enumHandlerResult RecordingTracer::TraceStackBreak(std::int32_t StackLevel,
                                                   VXRHartComps::IDDWorkerDB*) {
  record(true, "TraceStackBreak", StackLevel, "");
  return breakAnswer_;
}

void RecordingTracer::ExternalTraceText(std::int32_t TraceLevel, std::string_view Text) {
  record(true, "TraceText", TraceLevel, Text);
}

void RecordingTracer::TraceObjectError(std::string_view Text) {
  record(true, "TraceObjectError", std::nullopt, Text);
}
void RecordingTracer::TraceEvaluationError(std::string_view Text) {
  record(true, "TraceEvaluationError", std::nullopt, Text);
}
void RecordingTracer::TraceResponseCodeError(std::string_view Text) {
  record(true, "TraceResponseCodeError", std::nullopt, Text);
}

enumHandlerResult RecordingTracer::TraceBreak(VXRHartComps::IDDWorkerDB*) {
  record(true, "TraceBreak", std::nullopt, "");
  return breakAnswer_;
}

enumHandlerResult RecordingTracer::WatchBreak(VXRHartTypes::_CObject* WatchObject,
                                              VXRHartComps::IDDWorkerDB*) {
  std::string name;
  if (WatchObject) {
    plat::ignoreErrors([&] {
      if (auto d = WatchObject->ObjectDefinition()) name = d->Name();
    });
  }
  record(true, "WatchBreak", std::nullopt, name);
  return breakAnswer_;
}

void RecordingTracer::SetCallBack(VXRHartComps::IDDExternalTracerCallBack* CallBack) {
  record(true, "SetCallBack", std::nullopt, "");
  callBack_ = CallBack;
  terminated_ = false;
}

void RecordingTracer::Terminate() {
  record(true, "Terminate", std::nullopt, "");
  terminated_ = true;
  callBack_ = nullptr;
}

}  // namespace testing_support
