// Tracing of DD evaluation: the trace object that keeps the call stack in the GUI manager and
// passes every step on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/tracing.h"
#include "interfaces/hartcomps/workerdb.h"
#include "stdlib/infra/gui_stack.h"

namespace VXRHCRVH__000Vav {

using VXRHartComps::enumHandlerResult;
using VXRHartComps::IDDDTMGUI;
using VXRHartComps::IDDExternalTracer;
using VXRHartComps::IDDExternalTracerCallBack;
using VXRHartComps::IDDWorkerDB;

struct _CExtTraceConn;  // stdlib/infra/ext_trace_conn.h

// ---- trace object -----------------------------------------------------------------------------

// Whether a trace object passes TraceText texts on: a caller may leave out a costly text that
// would go nowhere (the text of a whole DD object, say). One that passes none on passes no
// TraceStack text on either: those stay in its own frame, which its ReleaseStack removes.
struct ITraceTextsPassedOn : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{55E3B4D4-6203-4A24-8FFC-F5EA5FB02408}");
  virtual bool PassesTextsOn() = 0;
  // Whether, while the object passes nothing on, a TraceText, an empty TraceStack and the text
  // of a ReleaseStack change nothing at all (nothing records or answers them otherwise), so that
  // a caller may leave those out, or hand ReleaseStack no text. An object that records what it
  // is handed answers False.
  virtual bool IgnoresWhatItPassesNotOn() { return false; }
  // Whether AddStack(a + CR LF + b) now leaves all that AddStack(a) followed by a TraceStack(b)
  // of a text b would (the object passes nothing on and owns no frame yet), so that a caller
  // may open a frame with its first line in one call.
  virtual bool OpensFrameWithLine() { return false; }
};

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
class CTraceObj final
    : public plat::Implements<_CTraceObj, VXRHartComps::IDDDebugTracer, ITraceTextsPassedOn> {
 public:
  ~CTraceObj() override;

  // The kernel asks every trace object it gets for ITraceTextsPassedOn: that one is answered
  // first, the rest as Implements answers them (which walks the other interfaces' parents
  // first: about 1% of an upload's instructions).
  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    if (out && iid == ITraceTextsPassedOn::iid) {
      *out = static_cast<ITraceTextsPassedOn*>(this);
      AddRef();
      return plat::S_OK;
    }
    return Implements::QueryInterface(iid, out);
  }

  plat::ComPtr<IDDDTMGUI> MainGuiClass() override { return gui_; }
  void MainGuiClass(IDDDTMGUI* v) override {
    gui_ = v;
    holder_ = nullptr;
    stack_ = nullptr;
  }
  plat::ComPtr<IDDExternalTracer> ExternalTracer() override { return tracer_; }
  void ExternalTracer(IDDExternalTracer* v) override;
  // The same two for the GUI manager that makes the object, which hands over what it would be
  // asked for: MainGuiClass(gui) with gui's own holder of its call stack (the stack is still
  // taken on first use), and ExternalTracer(tracer) where connection is tracer's connection
  // object (tracer its IDDExternalTracer, null where it has none).
  void MainGui(IDDDTMGUI* gui, IGuiStackInformation* holder) {
    MainGuiClass(gui);
    holder_ = holder;
  }
  void ExternalTracerOf(IDDExternalTracer* tracer, _CExtTraceConn* connection);
  std::string GetStackInformation() override;
  void SetTraceInfoLevel(std::int32_t& newLevel) override { level_ = newLevel; }

  std::int32_t TraceInfoLevel() override { return level_; }
  void TraceInfoLevel(std::int32_t v) override { level_ = v; }
  enumHandlerResult AddStack(std::string_view Text) override;
  enumHandlerResult TraceStack(std::string_view Text) override;
  enumHandlerResult ReleaseStack(std::string_view Text) override;
  enumHandlerResult TraceText(std::int32_t TraceLevel, std::string_view Text) override;
  // TraceText goes to the external tracer only: none, or a connection to an outside tracer
  // that has none, takes nothing.
  bool PassesTextsOn() override { return passes_; }
  // Without a tracer to pass them to, TraceText and an empty TraceStack do nothing, and
  // ReleaseStack only removes the frame.
  bool IgnoresWhatItPassesNotOn() override { return true; }
  // The frame's text joins its lines in place: an opening with its first line is the same text.
  bool OpensFrameWithLine() override { return !passes_ && position_ < 2; }

 private:
  friend struct TraceObjectProbe;

  // The stack once taken is read in place; the first use takes it (stackTaken).
  plat::Collection& stack() const { return stack_ ? *stack_ : stackTaken(); }
  plat::Collection& stackTaken() const;
  plat::ComPtr<IDDWorkerDB> workerDB() const;

  plat::ComPtr<IDDDTMGUI> gui_;
  IGuiStackInformation* holder_ = nullptr;  // gui_'s own, where MainGui set it
  // The GUI manager's call stack, taken on first use (the manager keeps it for good).
  mutable std::shared_ptr<plat::Collection> stack_;
  plat::ComPtr<IDDExternalTracer> tracer_;
  // The external tracer takes calls: it is set, and where it is the connection to an outside
  // tracer, that connection has a tracer (a connection without one drops every call).
  bool passes_ = false;
  std::int32_t level_ = 1;
  // The index of the object's frame in the stack, 0 when it owns none.
  std::int32_t position_ = 0;
};

}  // namespace VXRHCRVH__000Vav
