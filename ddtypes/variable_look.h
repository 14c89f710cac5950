// A look at a variable without a copy: what a caller that only reads a variable's state needs of
// it (the refresh of the variables a page shows, the choice of the next one to read), answered by
// the variable in place and by an object wrapper for the variable it wraps. Reading it changes
// nothing and takes no part of the variable for the caller, so a variable shared with its copies
// stays shared.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"

namespace VXRHartTypes {

// The answers a copy of the variable made now would give.
struct DDVariableLook {
  bool available = false;  // Available, its expiry applied to the answer only, never stored
  bool validity = false;   // Validity
  bool local = false;      // Class.ClassInfo(ddvCLocal), False where no class was made
  bool readable = false;   // Handling(ddvhTRead)
  double lastSetTime = 0;  // LastSetTime
};
// An element of an index variable's array as a look answers it: its value, and its definition
// as kind and name (no name for an uninitialised one; defined false where it has none).
struct DDElementLook {
  std::int16_t value = 0;
  bool defined = false;
  enumDDObjectKind kind = ddoKUndefined;
  std::string name;
};
// A variable's action lists, in the order of their getters (PreEditActions ... PostWriteActions).
enum class DDVariableActions : std::int32_t {
  PreEdit,
  PostEdit,
  PreRead,
  PostRead,
  PreWrite,
  PostWrite
};

struct IDDVariableLook;
// Reads the definition of the object a wrapper of the reader's class holds, as its look's
// LookAtObjectDefinition answers it, without a query or a reference taken; null for a wrapper of
// another class (and for none).
using ObjectDefinitionReader = _CDefinition* (*)(_CObject* Object);
// The look of a variable of the class the finder belongs to, the one its query answers, in
// place: no query, no reference taken (the caller holds the variable while it reads the look).
// Null for a variable of another class (and for none).
using VariableLookFinder = IDDVariableLook* (*)(_CVariable* Variable);

struct IDDVariableLook : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{196FC70D-6BD8-4FAA-ADEA-56EE6253B3CF}");
  // False, Look left as it was, where there is no variable to look at (a wrapper of nothing or
  // of another kind of object).
  virtual bool LookAtVariable(DDVariableLook& Look) = 0;
  // A copy of the variable's definition, as a copy of the variable would hand it out; none
  // where there is no variable.
  virtual ComPtr<_CDefinition> CopyOfVariableDefinition() = 0;
  // The array of an index variable as TypeInfo().ArrayObject() of a copy made now would answer
  // it: a copy of its definition and its elements in order. False, both left as they were,
  // where the variable's type is not of the index kind (or there is no variable).
  virtual bool LookAtIndexArray(ComPtr<_CDefinition>& ArrayDefinition,
                                std::vector<DDElementLook>& Elements) = 0;
  // The kind and size of the variable's type, as TypeInfo()->Kind() and ->Size() answer them
  // (the real kinds, whose type has no size to ask, answer 0), and the type stays shared with
  // the variable's copies. False, both left as they were, where the variable has no type or its
  // type was never made (TypeInfo would make one), or there is no variable.
  virtual bool LookAtType(enumDDVariableType& Kind, std::int16_t& Size) = 0;
  // The enumerator set TypeInfo().EnumeratorSet() of a copy made now would answer, lent to
  // look for the call alone: look reads it (its count, its elements, a look-up) and neither
  // changes it nor keeps it or a part of it. A type never made lends a new, empty set. False,
  // look not called, where there is no variable or the type or set was set to none.
  virtual bool LookAtEnumeratorSet(const std::function<void(_CEnumeratorSet&)>& Look) = 0;
  // The value Value() of a copy made now would answer (its value, else its default, else its
  // legal value, a text read for the type), the variable left as it is: its own Value() would
  // keep the time as its last set time and a converted text as its value. False, Value left as
  // it was, where a copy would take a type of its own that may answer otherwise (one whose own
  // copy loses a field), or there is no variable.
  virtual bool LookAtValue(plat::Variant& Value) = 0;
  // Whether the other variable holds what this one holds apart from its value and state (its
  // value, error code and text, availability and availability times, last set time and its
  // to-be-written, checked and recursion flags): every other field as Compare compares it, the
  // variable's relations (which Compare passes over) the same shared set or none on both sides.
  // Neither variable is changed or takes a part out of sharing. False where either is no
  // variable of this library.
  virtual bool SameAttributesAs(_CVariable* Other) = 0;
  // Takes the other variable's value and state (the fields SameAttributesAs passes over) as a
  // copy of it would hold them, every other field left as it is: for a variable that holds what
  // the other holds apart from those, the same as SetFromObject. False, nothing changed, where
  // either is no variable of this library.
  virtual bool TakeStateOf(_CVariable* Other) = 0;
  // The finder of the looks of the variables of this one's class (null: none), the same for
  // every variable of the class and good for as long as its library stays loaded.
  virtual VariableLookFinder LookFinder() = 0;
  // How many actions the variable's list Which holds, as the list its getter hands out would
  // count them, without making a list never made (a new list holds none) or taking one out of
  // sharing. False, Count left as it was, where the list was set to none or there is no
  // variable of this library (a look that does not answer this: ask the getter).
  virtual bool LookAtActionCount(DDVariableActions Which, std::int32_t& Count) {
    (void)Which;
    (void)Count;
    return false;
  }
  // Of an object wrapper, for a caller that only reads the name and kind of the wrapped object's
  // definition (of whatever kind the object is): one answering all that ObjectDefinition's would
  // answer, lent for as long as the wrapper holds that object and the object that definition,
  // read where it is (ObjectDefinition takes the object and its definition out of sharing with
  // their copies first). The caller changes nothing of it. Null where there is none to lend: ask
  // ObjectDefinition (a variable's own look, a wrapper of nothing or of another library).
  virtual _CDefinition* LookAtObjectDefinition() { return nullptr; }
  // The reader of the wrappers of this one's class (null: none), the same for every wrapper of
  // the class and good for as long as its library stays loaded.
  virtual ObjectDefinitionReader DefinitionReader() { return nullptr; }
};

namespace detail {
// The finder the first look asked gave (null till then).
inline std::atomic<VariableLookFinder>& knownVariableLookFinder() {
  static constinit std::atomic<VariableLookFinder> known{nullptr};
  return known;
}
// The reader the first wrapper's look asked gave (null till then).
inline std::atomic<ObjectDefinitionReader>& knownObjectDefinitionReader() {
  static constinit std::atomic<ObjectDefinitionReader> known{nullptr};
  return known;
}
// lookAtObjectDefinition where the known reader did not answer: the wrapper's look asked.
[[gnu::noinline]] inline _CDefinition* askObjectDefinitionLook(_CObject* object) {
  ComPtr<IDDVariableLook> look = plat::query<IDDVariableLook>(object);
  if (!look) return nullptr;
  std::atomic<ObjectDefinitionReader>& known = knownObjectDefinitionReader();
  if (!known.load(std::memory_order_relaxed))
    known.store(look->DefinitionReader(), std::memory_order_relaxed);
  return look->LookAtObjectDefinition();
}
}  // namespace detail

// The definition of the object a wrapper holds as its look lends it (null where it lends none:
// ask ObjectDefinition). Most wrappers are read through the reader the first look asked gave,
// without a query; a wrapper of another class is asked for its look as before.
inline _CDefinition* lookAtObjectDefinition(_CObject* object) {
  const ObjectDefinitionReader reader =
      detail::knownObjectDefinitionReader().load(std::memory_order_relaxed);
  if (reader)
    if (_CDefinition* d = reader(object)) return d;
  return detail::askObjectDefinitionLook(object);
}

// A variable's look as plat::query answers it (null: none), for the caller that holds the
// variable while it reads it. Most variables are looked at through the finder the first look
// asked gave, without a query or a reference; a variable of another class is asked as before.
class VariableLookOf {
 public:
  explicit VariableLookOf(_CVariable* variable) {
    const VariableLookFinder finder =
        detail::knownVariableLookFinder().load(std::memory_order_relaxed);
    if (!finder || !(look_ = finder(variable))) ask(variable);
  }
  VariableLookOf(const VariableLookOf&) = delete;
  VariableLookOf& operator=(const VariableLookOf&) = delete;
  IDDVariableLook* get() const { return look_; }
  IDDVariableLook* operator->() const { return look_; }
  IDDVariableLook& operator*() const { return *look_; }
  explicit operator bool() const { return look_ != nullptr; }

 private:
  // Where the known finder did not answer: the variable's look asked.
  [[gnu::noinline]] void ask(_CVariable* variable) {
    asked_ = plat::query<IDDVariableLook>(variable);
    look_ = asked_.get();
    if (!look_) return;
    std::atomic<VariableLookFinder>& known = detail::knownVariableLookFinder();
    if (!known.load(std::memory_order_relaxed))
      known.store(look_->LookFinder(), std::memory_order_relaxed);
  }

  IDDVariableLook* look_ = nullptr;
  ComPtr<IDDVariableLook> asked_;
};

}  // namespace VXRHartTypes
