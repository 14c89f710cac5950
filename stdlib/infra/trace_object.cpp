#include "stdlib/infra/trace_object.h"

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "platform/com/classes.h"
#include "stdlib/infra/ext_trace_conn.h"
#include "stdlib/infra/gui_stack.h"

namespace VXRHCRVH__000Vav {
namespace {
constexpr std::string_view kCrLf = "\r\n";
constexpr std::size_t kFrameRoom = 96;
const plat::Variant kMissing = plat::Variant::missing();
}  // namespace

// ---- CTraceObj --------------------------------------------------------------------------------

plat::Collection& CTraceObj::stackTaken() const {
  // A holder MainGui set is gui_'s own, which gui_ keeps alive.
  plat::ComPtr<IGuiStackInformation> queried;
  IGuiStackInformation* holder = holder_;
  if (!holder) holder = (queried = plat::query<IGuiStackInformation>(gui_)).get();
  if (!holder)
    plat::raiseError(plat::rt::ObjectNotSet, "CTraceObj",
                     "No GUI manager with a call stack is set");
  auto st = holder->StackInformation();
  if (!st)
    plat::raiseError(plat::rt::ObjectNotSet, "CTraceObj", "The GUI manager has no call stack");
  stack_ = std::move(st);
  return *stack_;
}

plat::ComPtr<IDDWorkerDB> CTraceObj::workerDB() const {
  auto model = gui_ ? gui_->ComponentModel() : nullptr;
  if (!model) plat::raiseError(plat::rt::ObjectNotSet, "CTraceObj", "No component model");
  return model->DDWorkerDB();
}

void CTraceObj::ExternalTracer(IDDExternalTracer* v) {
  tracer_ = v;
  // A connection gains no tracer later: one without a tracer now drops every call for good.
  auto connection = plat::query<_CExtTraceConn>(v);
  passes_ = v && (!connection || connection->CheckConnection());
}

void CTraceObj::ExternalTracerOf(IDDExternalTracer* tracer, _CExtTraceConn* connection) {
  tracer_ = tracer;
  passes_ = tracer && (!connection || connection->CheckConnection());
}

enumHandlerResult CTraceObj::AddStack(std::string_view Text) {
  if (position_ >= 2) return VXRHartComps::ddhrStandard;
  call_stack::open(stack(), position_, Text);
  if (passes_) tracer_->AddStack(position_ - 1, Text);
  return VXRHartComps::ddhrStandard;
}

enumHandlerResult CTraceObj::TraceStack(std::string_view Text) {
  if (position_ < 2) return VXRHartComps::ddhrStandard;
  if (!Text.empty()) {
    call_stack::addLine(stack(), position_, Text);
    if (passes_) tracer_->TraceStack(position_ - 1, Text);
  } else if (passes_) {
    auto tracer = tracer_;
    const std::int32_t level = position_ - 1;
    plat::ignoreErrors([&] {
      auto db = workerDB();
      tracer->TraceStackBreak(level, db.get());
    });
  }
  return VXRHartComps::ddhrStandard;
}

enumHandlerResult CTraceObj::ReleaseStack(std::string_view Text) {
  if (position_ < 2) return VXRHartComps::ddhrStandard;
  call_stack::release(stack(), position_);
  if (auto tracer = passes_ ? tracer_ : nullptr) {
    const std::int32_t level = position_ - 1;
    tracer->ReleaseStack(level, Text);
    plat::ignoreErrors([&] {
      auto db = workerDB();
      tracer->TraceStackBreak(level, db.get());
    });
  }
  position_ = 0;
  return VXRHartComps::ddhrStandard;
}

enumHandlerResult CTraceObj::TraceText(std::int32_t TraceLevel, std::string_view Text) {
  if (auto tracer = passes_ ? tracer_ : nullptr) {
    tracer->TraceText(TraceLevel, Text);
    plat::ignoreErrors([&] {
      auto db = workerDB();
      tracer->TraceBreak(db.get());
    });
  }
  return VXRHartComps::ddhrStandard;
}

std::string CTraceObj::GetStackInformation() {
  plat::Collection& st = stack();
  std::string out;
  for (std::int32_t i = 1, n = st.Count(); i <= n; ++i)
    out.append(kCrLf).append(st.Item(plat::Variant(i)).toText());
  return out;
}

CTraceObj::~CTraceObj() {
  if (position_ < 2) return;
  plat::ignoreErrors([&] { call_stack::fold(stack(), position_); });
}

// ---- frame steps ------------------------------------------------------------------------------

namespace call_stack {

void open(plat::Collection& st, std::int32_t& position, std::string_view text) {
  if (position >= 2) return;
  // The frame's text keeps room for the lines its member traces next; the entry and text of a
  // frame released before serve again.
  st.AppendTextItem(text, kFrameRoom);
  position = st.Count();
}

void addLine(plat::Collection& st, std::int32_t position, std::string_view line) {
  // The line joins the frame's text in place; a frame that is no text is read as text and
  // replaced by the longer form.
  if (!st.AppendText(position, kCrLf, line)) {
    std::string frame = st.Item(plat::Variant(position)).toText();
    frame.append(kCrLf).append(line);
    st.Replace(position, plat::Variant(frame));
  }
}

void release(plat::Collection& st, std::int32_t position) {
  // The frames' entries are kept by the thread for the next frames of any stack.
  while (st.Count() >= position) st.RemoveAtKeepingRoom(position);
}

void fold(plat::Collection& st, std::int32_t position) {
  if (position == 2 && st.Count() >= 1) {
    st.Remove(plat::Variant(1));
    st.Add(plat::Variant(""), kMissing, st.Count() >= 1 ? plat::Variant(1) : kMissing);
  }
  // The last frame joins the one before it, which ends up last without a key. A text frame
  // that has none takes the other's text in place, so folding a frame into a long one
  // costs the frame, not the long one's copy.
  while (st.Count() >= position) {
    const std::int32_t n = st.Count();
    const plat::Variant& last = st.ItemAt(n);
    if (last.isString() && st.ItemAt(n - 1).isString() && st.KeyAt(n - 1).empty() &&
        !st.Contains({}) && st.AppendText(n - 1, kCrLf, last.str())) {
      st.RemoveAtKeepingRoom(n);
      continue;
    }
    std::string joined = st.Item(plat::Variant(n - 1)).toText();
    joined.append(kCrLf).append(st.Item(plat::Variant(n)).toText());
    st.Remove(plat::Variant(n));
    st.Remove(plat::Variant(n - 1));
    st.Add(plat::Variant(joined));
  }
}

}  // namespace call_stack

}  // namespace VXRHCRVH__000Vav
