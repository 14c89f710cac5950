#include "standins/frame/console_tracer.h"

#include <ostream>
#include <string>
#include <vector>

#include "interfaces/hartcomps/tracing.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "standins/frame/console_text.h"

namespace FdtFrame {

namespace {

using VXRHartComps::enumHandlerResult;
using VXRHartComps::IDDWorkerDB;

constexpr std::string_view kTracerKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\Tracer";

struct ConsoleTracerClass : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{4E8B7C21-5A3D-4F96-B1E2-7C0D9A6F3B61}",
                       "{4E8B7C21-5A3D-4F96-B1E2-7C0D9A6F3B62}");
};

class ConsoleTracer final
    : public plat::Implements<ConsoleTracerClass, VXRHartComps::IDDExternalTracer> {
 public:
  void AddStack(std::int32_t, std::string_view) override {}
  void ReleaseStack(std::int32_t, std::string_view) override {}
  void TraceStack(std::int32_t, std::string_view) override {}
  enumHandlerResult TraceStackBreak(std::int32_t, IDDWorkerDB*) override {
    return VXRHartComps::ddhrStandard;
  }
  void TraceText(std::int32_t level, std::string_view text) override {
    line("trace " + std::to_string(level), text);
  }
  void TraceObjectError(std::string_view text) override { line("object error", text); }
  void TraceEvaluationError(std::string_view text) override { line("evaluation error", text); }
  void TraceResponseCodeError(std::string_view text) override { line("response code error", text); }
  enumHandlerResult TraceBreak(IDDWorkerDB*) override { return VXRHartComps::ddhrStandard; }
  enumHandlerResult WatchBreak(VXRHartTypes::_CObject*, IDDWorkerDB*) override {
    return VXRHartComps::ddhrStandard;
  }
  void SetCallBack(VXRHartComps::IDDExternalTracerCallBack*) override {}
  void Terminate() override {}

 private:
  // Each line of the text under the prefix, control characters escaped.
  static void line(std::string_view what, std::string_view text) {
    std::ostream* out = traceStream();
    if (!out) return;
    const std::vector<std::string> lines = textLines(text);
    if (lines.empty()) *out << what << ":\n";
    for (const std::string& l : lines) *out << what << ": " << l << '\n';
  }
};

}  // namespace

std::ostream*& traceStream() {
  static std::ostream* out = nullptr;
  return out;
}

void registerConsoleTracer(std::ostream& out) {
  traceStream() = &out;
  static const plat::ClassEntry kEntry =
      plat::classEntry<ConsoleTracer, ConsoleTracerClass>("ConsoleTracer", kConsoleTracerProgId);
  static const bool added = (plat::addClass(kEntry), true);
  (void)added;
  plat::registry().createKey(kTracerKey).setString("ClassName", kConsoleTracerProgId);
}

}  // namespace FdtFrame
