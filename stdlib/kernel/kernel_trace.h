// The trace frame of one kernel member call and the small helpers the kernel's files share.
//
// A frame fetches the GUI manager's trace object once, opens one stack level with "[ " and
// the member's entry text, writes argument and result lines, and closes the level with "] "
// and the entry text followed by ": Exit(n)" (or an exit text of its own). A member that
// fails leaves its level open; the trace object folds it when it is released.
//
// Where the GUI manager's own trace object would pass nothing on (IQuietCallStack), the frame
// makes none: it works on the manager's call stack itself as that object would, and folds an
// open level when it ends as the object would when the frame released it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ddtypes/ddtypes.h"
#include "ddtypes/definition_look.h"
#include "interfaces/hartcomps/tracing.h"
#include "stdlib/kernel/hart_kernel.h"

namespace plat {
class Collection;
}

namespace VXRHCRVH__000Vav {

struct ITraceTextsPassedOn;  // stdlib/infra/trace_object.h

struct CHARTKernel::Parts {
  Parts() = default;
  Parts(const Parts&) = default;
  Parts& operator=(const Parts&) = delete;
  ~Parts();
  plat::ComPtr<VXRHartComps::IDDComponents> model;
  plat::ComPtr<VXRHartComps::IDDWorkerDB> db;
  plat::ComPtr<VXRHartComps::IDDDTMGUI> gui;
  CHARTKernel* kernel = nullptr;  // told of the frames that open while a fill is recorded
  // The worker database's own reading (stdlib/workerdb), asked for once; null where the
  // database offers none. It lives as long as db. The first Parts of a kernel that asks shares
  // its answer with the Parts of the same database made while it lives.
  IStoredReading* reading() const;
  // The GUI manager's quiet call stack, asked for once in the same way (gui is set).
  IQuietCallStack* quietStack() const { return quietStackAsked_ ? quietStack_ : askQuietStack(); }

 private:
  IQuietCallStack* askQuietStack() const;
  mutable IStoredReading* reading_ = nullptr;
  mutable IQuietCallStack* quietStack_ = nullptr;
  mutable bool readingAsked_ = false;
  mutable bool quietStackAsked_ = false;
};

// The stored object of a definition as a member that may fill it first needs it: its state
// (raises 91 where the database holds none), the object itself taken only where it is handed
// out or filled (take: a copy where it is to be filled, as ReadObject hands it out).
struct CHARTKernel::StoredObject {
  StoredObject(const Parts& p, VXRHartTypes::_CDefinition* definition);
  VXRHartTypes::_CObject* take();

  IStoredReading* const reading;
  plat::ComPtr<VXRHartTypes::_CObject> object;
  bool available = false;
  std::int32_t lastChange = 0;
  std::int32_t place = -1;  // the stored object's place in the database
};

class KernelTrace {
 public:
  KernelTrace(const CHARTKernel::Parts& p, std::string_view entry)
      : KernelTrace(p, entry, nullptr, false) {}
  ~KernelTrace();
  KernelTrace(const KernelTrace&) = delete;
  KernelTrace& operator=(const KernelTrace&) = delete;
  // The common opening of a member with one definition: "> Def: " and the database line.
  KernelTrace(const CHARTKernel::Parts& p, std::string_view entry,
              VXRHartTypes::_CDefinition* definition)
      : KernelTrace(p, entry, definition, true) {}
  // The same for a caller that needs the definition's name too: where the frame looks the name
  // up for its line it leaves it in name (left as it is where it holds one already), so that it
  // is looked up once.
  KernelTrace(const CHARTKernel::Parts& p, std::string_view entry,
              VXRHartTypes::_CDefinition* definition,
              std::optional<VXRHartTypes::DefinitionName>& name)
      : KernelTrace(p, entry, definition, true, &name) {}
  // Whether a frame opened now on these parts would work on the GUI manager's call stack alone
  // (it would make no trace object, and nothing but the stack would see it): a member whose
  // reads may end at once, with nothing run but the worker database's reads and the kernel's own
  // steps, opens it only where it goes on.
  static bool wouldWorkOnStackAlone(const CHARTKernel::Parts& p);
  std::int16_t level() const { return level_; }
  // Whether line texts go anywhere (a trace object that says it passes none on gets none, so a
  // caller builds a costly line only when this holds).
  bool linesTraced() const { return linesTraced_; }
  // Whether the frame works on the GUI manager's call stack itself (it made no trace object):
  // its texts go nowhere else, and leave() takes them off the stack again.
  bool onStackAlone() const { return !tracer_; }
  // "label" followed by the object's text at the trace info level.
  template <class T>
  void arg(std::string_view label, T* object) {
    withText(object, [&](std::string_view s) { text(label, s); });
  }
  // A definition's text as its ToString writes it, built in place.
  void arg(std::string_view label, VXRHartTypes::_CDefinition* definition);
  // An array's or a collection's text as its ToString writes it, built in place at level 1
  // where the object lets its text be looked at.
  void arg(std::string_view label, VXRHartTypes::_CArray* array);
  void arg(std::string_view label, VXRHartTypes::_CCollection* collection);
  void text(std::string_view label, std::string_view value);
  // The opening of a member with two objects and a flag ("True" or "False"), then the
  // database line.
  template <class A, class B>
  void args(std::string_view labelA, A* a, std::string_view labelB, B* b,
            std::string_view flagLabel, bool flag) {
    arg(labelA, a);
    arg(labelB, b);
    text(flagLabel, flag ? "True" : "False");
    database();
  }
  void database();
  // A trace text "abcd"; none where texts are ignored (decided here, without a call).
  void line(std::int32_t traceLevel, std::string_view a, std::string_view b = {},
            std::string_view c = {}, std::string_view d = {}) {
    if (!textsIgnored_) traceLine(traceLevel, a, b, c, d);
  }
  // The result's text joins the frame just before leave() closes it: it is written only where
  // the trace object passes texts on (nothing else reads a frame on its way out).
  template <class T>
  void result(T* object) {
    if (!linesTraced_) return;
    withText(object, [&](std::string_view s) { text("<Result: ", s); });
  }
  // A filled object's text as the line "a b c" and then as the result, built once.
  template <class T>
  void lineAndResult(std::int32_t traceLevel, std::string_view a, std::string_view b,
                     std::string_view c, T* object) {
    if (!linesTraced_) return;
    withText(object, [&](std::string_view s) {
      line(traceLevel, a, b, c, s);
      text("<Result: ", s);
    });
  }
  void leave(int exitNumber);
  void leaveWith(std::string_view exitText);

 private:
  KernelTrace(const CHARTKernel::Parts& p, std::string_view entry,
              VXRHartTypes::_CDefinition* definition, bool withDefinition,
              std::optional<VXRHartTypes::DefinitionName>* name = nullptr);
  void definitionArg(std::string_view label, VXRHartTypes::_CDefinition* definition,
                     std::optional<VXRHartTypes::DefinitionName>* name);
  void tracerAnswers(ITraceTextsPassedOn* passes);
  void traceLine(std::int32_t traceLevel, std::string_view a, std::string_view b,
                 std::string_view c, std::string_view d);
  template <class Group>
  void groupArg(std::string_view label, Group* group);
  void stackLine(std::string_view s);
  void release(std::string_view exitText);

  // The object's text at the trace info level ("" for none), read in the text its ToString
  // gives where that is a text, else as toText turns it into one.

  template <class T, class Use>
  void withText(T* object, const Use& use) {
    if (!object) return use(std::string_view());
    const plat::Variant t = object->ToString(level_);
    if (t.isString()) return use(std::string_view(t.str()));
    const std::string s = t.toText();
    use(std::string_view(s));
  }

  // The level this frame opened in the GUI manager's call stack where it made no trace object
  // (stack null where it did); folded when the frame ends still open. The manager lends the
  // stack: the Parts the frame is made with holds the manager until after the frame ends.
  struct QuietFrame {
    QuietFrame() = default;
    QuietFrame(const QuietFrame&) = delete;
    QuietFrame& operator=(const QuietFrame&) = delete;
    ~QuietFrame();
    plat::Collection* stack = nullptr;
    std::int32_t position = 0;
  };

  // Declared first, so that an open level is folded after everything else the frame does when
  // it ends, as a trace object released last would fold it.
  QuietFrame quiet_;
  plat::ComPtr<VXRHartComps::IDDDebugTracer> tracer_;
  // The kernel whose fill recording this frame opened within, and the evaluation errors counted
  // when it opened (null: opened outside a fill).
  CHARTKernel* recordingKernel_ = nullptr;
  std::uint64_t reportsBefore_ = 0;
  std::string_view entry_;
  std::int16_t level_ = 1;
  bool linesTraced_ = true;
  // The trace object passes nothing on and ignores what it does not pass on: lines, the
  // database line and the exit text are left out (the frame's own texts are still written).
  bool textsIgnored_ = false;
};

// The frame of a member whose reads may end it at once (a look-up and the worker database's
// reads, nothing called out, nothing reported): where it would work on the GUI manager's call
// stack alone it is opened, with its opening lines (written by lines from its context), only
// where the member goes on past them, and a member that ends first leaves the stack as it found
// it. A member that fails before opens it, to leave it folded for the report. A frame that would
// make a trace object is opened at once.
class LateFrame {
 public:
  using Lines = void (*)(KernelTrace& t, const void* context);
  LateFrame(const CHARTKernel::Parts& p, std::string_view entry, Lines lines, const void* context)
      : p_(p), entry_(entry), lines_(lines), context_(context) {
    if (!KernelTrace::wouldWorkOnStackAlone(p)) open();
  }
  LateFrame(const LateFrame&) = delete;
  LateFrame& operator=(const LateFrame&) = delete;
  KernelTrace& open() {
    if (!frame_) {
      frame_.emplace(p_, entry_);
      lines_(*frame_, context_);
    }
    return *frame_;
  }
  // The same where the member fails: its error goes on, not one of the opening's.
  void openFailing() noexcept {
    try {
      open();
    } catch (...) {
    }
  }
  bool onStackAlone() const { return !frame_ || frame_->onStackAlone(); }
  // What the open frame writes and leaves with: nothing before it is opened, where it would go to
  // the call stack alone and be taken off again.
  void text(std::string_view label, std::string_view value) {
    if (frame_) frame_->text(label, value);
  }
  template <class T>
  void result(T* object) {
    if (frame_) frame_->result(object);
  }
  void leave(int exitNumber) {
    if (frame_) frame_->leave(exitNumber);
  }

 private:
  const CHARTKernel::Parts& p_;
  std::string_view entry_;
  Lines lines_;
  const void* context_;
  std::optional<KernelTrace> frame_;
};

namespace kernel {

inline constexpr const char* kSource = "CHARTKernel";
inline constexpr std::string_view kHostPrefix = "__VXR__";
inline constexpr std::string_view kNoReadText = "impossible to read variable from device";

// Object-error item indexes of the kernel.
enum ObjectErrorIndex : std::int32_t {
  kCyclicCommand = -2,
  kCyclicVariable = -1,
  kCannotRead = 1,
  kReadInvalid = 3,
  kCannotWrite = 4,
  kWriteIllegal = 5,
  kWriteInvalid = 6,
  kMethodInvalid = 12,
};

// The object itself; 91 (object not set) for a missing one.
template <class T>
T* required(T* p) {
  if (!p) plat::raiseError(plat::rt::ObjectNotSet, kSource);
  return p;
}
template <class T>
T* required(const plat::ComPtr<T>& p) {
  return kernel::required(p.get());
}

plat::ComPtr<VXRHartTypes::_CDefinition> newDefinition(std::string_view name,
                                                       VXRHartTypes::enumDDObjectKind kind);
// A new definition of the variable of that name.
inline plat::ComPtr<VXRHartTypes::_CDefinition> variableDef(std::string_view name) {
  return newDefinition(name, VXRHartTypes::ddoKVariableDef);
}
plat::ComPtr<VXRHartTypes::_CDataItem> item(VXRHartTypes::_CDataItemList* list, std::int32_t i);
plat::ComPtr<VXRHartTypes::_CDefinition> entry(VXRHartTypes::_CDefinitionList* list,
                                               std::int32_t i);
bool sameDefinition(VXRHartTypes::_CDefinition* a, VXRHartTypes::_CDefinition* b);
// An item that names a DD object (not a constant).
bool isDefinitionItem(VXRHartTypes::_CDataItem* i);
// A definition item whose reference evaluated to nothing (an unused dynamic-variable slot, say):
// its definition names no DD object, and the item carries no value.
bool isUnresolvedItem(VXRHartTypes::_CDataItem* i);

// Puts a value back when the scope ends, errors included.
template <class T>
class Restore {
 public:
  Restore(T& target, T value) : target_(target), saved_(std::move(target)) {
    target_ = std::move(value);
  }
  ~Restore() { target_ = std::move(saved_); }
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;

 private:
  T& target_;
  T saved_;
};

// Counts one level of a nesting; when the outermost level ends (errors included) it runs the
// step that forgets what the nesting kept.
template <class Forget>
class Nesting {
 public:
  Nesting(std::int32_t& depth, Forget forget) : depth_(depth), forget_(std::move(forget)) {
    ++depth_;
  }
  ~Nesting() {
    if (--depth_ == 0) forget_();
  }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  std::int32_t& depth_;
  Forget forget_;
};

// Runs a step when the scope ends unless released, errors of the step ignored.
template <class Step>
class OnExit {
 public:
  explicit OnExit(Step step) : step_(std::move(step)) {}
  ~OnExit() {
    if (armed_) plat::ignoreErrors(step_);
  }
  void release() { armed_ = false; }
  OnExit(const OnExit&) = delete;
  OnExit& operator=(const OnExit&) = delete;

 private:
  Step step_;
  bool armed_ = true;
};

}  // namespace kernel

// Holds variables among the changes being applied for the life of the scope (LIFO with the
// scopes inside it).
class CHARTKernel::ApplyingChanges {
 public:
  explicit ApplyingChanges(CHARTKernel& k) : kernel_(k), from_(k.changesApplying_.size()) {}
  ~ApplyingChanges() {
    auto& held = kernel_.changesApplying_;
    held.erase(held.begin() + static_cast<std::ptrdiff_t>(from_), held.end());
    if (held.empty()) kernel_.changesApplied();
  }
  ApplyingChanges(const ApplyingChanges&) = delete;
  ApplyingChanges& operator=(const ApplyingChanges&) = delete;
  void add(_CDefinition* variable) {
    if (variable) kernel_.changesApplying_.emplace_back(variable);
  }

 private:
  CHARTKernel& kernel_;
  std::size_t from_;
};

inline auto CHARTKernel::callLevel() {
  return kernel::Nesting(callDepth_, [this] { failedReads_.clear(); });
}

}  // namespace VXRHCRVH__000Vav
