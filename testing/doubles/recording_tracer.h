// A tracer that records every call it receives, on both of its faces: as the debug tracer of
// the GUI manager (IDDDebugTracer) and as an external tracer (IDDExternalTracer). The debug
// face keeps the call stack its AddStack and ReleaseStack build. Answers are scripted; by
// default every call answers ddhrStandard.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/hartcomps/tracing.h"
#include "stdlib/infra/trace_object.h"

namespace testing_support {

using VXRHartComps::enumHandlerResult;

namespace detail {
// The two faces both have a TraceText(level, text); each is overridden under a name of its own.
struct DebugTracerFace : VXRHartComps::IDDDebugTracer {
  enumHandlerResult TraceText(std::int32_t TraceLevel, std::string_view Text) final {
    return DebugTraceText(TraceLevel, Text);
  }
  virtual enumHandlerResult DebugTraceText(std::int32_t TraceLevel, std::string_view Text) = 0;
};
struct ExternalTracerFace : VXRHartComps::IDDExternalTracer {
  void TraceText(std::int32_t TraceLevel, std::string_view Text) final {
    ExternalTraceText(TraceLevel, Text);
  }
  virtual void ExternalTraceText(std::int32_t TraceLevel, std::string_view Text) = 0;
};
}  // namespace detail

struct TraceCall {
  bool external = false;              // received on the external face
  std::string member;                 // "AddStack", "TraceText", "TraceBreak" ...
  std::optional<std::int32_t> level;  // the stack level or trace level where the member has one
  std::string text;
  bool operator==(const TraceCall&) const = default;
};

class RecordingTracer final
    : public plat::Implements<detail::DebugTracerFace, detail::ExternalTracerFace,
                              VXRHCRVH__000Vav::ITraceTextsPassedOn> {
 public:
  // --- what was received --------------------------------------------------------------------
  const std::vector<TraceCall>& calls() const;
  // The calls as lines: "AddStack: text", "ext TraceText 2: text" (the level where the member
  // has one, negative levels included).
  std::vector<std::string> lines() const;
  // The texts of the debug face's open steps, oldest first.
  const std::vector<std::string>& stack() const;
  VXRHartComps::IDDExternalTracerCallBack* callBack() const { return callBack_.get(); }
  bool terminated() const { return terminated_; }
  void clear();

  // --- scripted answers ---------------------------------------------------------------------
  // The answer of every debug-face member.
  void answerDebug(enumHandlerResult r) { debugAnswer_ = r; }
  // The answer of TraceStackBreak, TraceBreak and WatchBreak.
  void answerBreaks(enumHandlerResult r) { breakAnswer_ = r; }
  // Whether the tracer says it passes texts on (it does unless told; it records them anyway).
  void passesTextsOn(bool v) { passesTextsOn_ = v; }
  bool PassesTextsOn() override { return passesTextsOn_; }

  // --- IDDDebugTracer -----------------------------------------------------------------------
  std::int32_t TraceInfoLevel() override { return traceInfoLevel_; }
  void TraceInfoLevel(std::int32_t v) override { traceInfoLevel_ = v; }
  enumHandlerResult AddStack(std::string_view Text) override;
  enumHandlerResult TraceStack(std::string_view Text) override;
  enumHandlerResult ReleaseStack(std::string_view Text) override;
  enumHandlerResult DebugTraceText(std::int32_t TraceLevel, std::string_view Text) override;

  // --- IDDExternalTracer --------------------------------------------------------------------
  void AddStack(std::int32_t StackLevel, std::string_view Text) override;
  void ReleaseStack(std::int32_t StackLevel, std::string_view Text) override;
  void TraceStack(std::int32_t StackLevel, std::string_view Text) override;
  enumHandlerResult TraceStackBreak(std::int32_t StackLevel,
                                    VXRHartComps::IDDWorkerDB* WorkerDB) override;
  void ExternalTraceText(std::int32_t TraceLevel, std::string_view Text) override;
  void TraceObjectError(std::string_view Text) override;
  void TraceEvaluationError(std::string_view Text) override;
  void TraceResponseCodeError(std::string_view Text) override;
  enumHandlerResult TraceBreak(VXRHartComps::IDDWorkerDB* WorkerDB) override;
  enumHandlerResult WatchBreak(VXRHartTypes::_CObject* WatchObject,
                               VXRHartComps::IDDWorkerDB* WorkerDB) override;
  // Keeps the callback until Terminate.
  void SetCallBack(VXRHartComps::IDDExternalTracerCallBack* CallBack) override;
  void Terminate() override;

 private:
  void record(bool external, std::string_view member, std::optional<std::int32_t> level,
              std::string_view text);

  // The calls as they come, their texts one after another in texts_, and the open steps' texts
  // in stackTexts_, so that recording costs no allocation once the room is there; calls() and
  // stack() spell them out when asked.
  struct Entry {
    bool external;
    std::string_view member;  // a literal
    std::optional<std::int32_t> level;
    std::size_t textEnd;  // where the call's text ends in texts_
  };
  std::vector<Entry> log_;
  std::string texts_;
  std::string stackTexts_;
  std::vector<std::size_t> stackEnds_;  // where each open step's text ends in stackTexts_
  mutable std::vector<TraceCall> calls_;
  mutable std::vector<std::string> stack_;
  std::int32_t traceInfoLevel_ = 0;
  enumHandlerResult debugAnswer_ = VXRHartComps::ddhrStandard;
  enumHandlerResult breakAnswer_ = VXRHartComps::ddhrStandard;
  plat::ComPtr<VXRHartComps::IDDExternalTracerCallBack> callBack_;
  bool terminated_ = false;
  bool passesTextsOn_ = true;
};

}  // namespace testing_support
