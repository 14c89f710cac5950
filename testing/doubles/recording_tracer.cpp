#include "testing/doubles/recording_tracer.h"

#include "ddtypes/ddtypes.h"

namespace testing_support {

void RecordingTracer::record(bool external, std::string_view member,
                             std::optional<std::int32_t> level, std::string_view text) {
  texts_.append(text);
  log_.push_back(Entry{external, member, level, texts_.size()});
}

const std::vector<TraceCall>& RecordingTracer::calls() const {
  for (std::size_t i = calls_.size(); i < log_.size(); ++i) {
    const std::size_t begin = i == 0 ? 0 : log_[i - 1].textEnd;
    calls_.push_back(TraceCall{log_[i].external, std::string(log_[i].member), log_[i].level,
                               texts_.substr(begin, log_[i].textEnd - begin)});
  }
  return calls_;
}

const std::vector<std::string>& RecordingTracer::stack() const {
  stack_.clear();
  std::size_t begin = 0;
  for (const std::size_t end : stackEnds_) {
    stack_.push_back(stackTexts_.substr(begin, end - begin));
    begin = end;
  }
  return stack_;
}

void RecordingTracer::clear() {
  log_.clear();
  texts_.clear();
  calls_.clear();
}

std::vector<std::string> RecordingTracer::lines() const {
  std::vector<std::string> out;
  for (const auto& c : calls()) {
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
  stackTexts_.append(Text);
  stackEnds_.push_back(stackTexts_.size());
  return debugAnswer_;
}

enumHandlerResult RecordingTracer::TraceStack(std::string_view Text) {
  record(false, "TraceStack", std::nullopt, Text);
  return debugAnswer_;
}

enumHandlerResult RecordingTracer::ReleaseStack(std::string_view Text) {
  record(false, "ReleaseStack", std::nullopt, Text);
  if (!stackEnds_.empty()) {
    stackEnds_.pop_back();
    stackTexts_.resize(stackEnds_.empty() ? 0 : stackEnds_.back());
  }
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
