// A look at a definition's name without a copy: what a caller that only looks a name up or
// writes it out needs of a definition, answered by the definition in place. A name read so costs
// no string of its own, where a definition hands out a new one from Name on every call.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"

namespace VXRHartTypes {

// Reads a definition's name in place where the definition is of the class the reader belongs
// to, as its look's LookAtName would answer it, without a query or a reference taken; false,
// Name left as it was, for a definition of another class and where LookAtName answers false.
using DefinitionNameReader = bool (*)(_CDefinition* Definition, std::string_view& Name);

struct IDDDefinitionLook : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{FEE73AD1-A34B-4B1F-A0F0-0A7BA8E8E629}");
  // What Name answers, in place: the view stays while the definition lives and keeps its name.
  // False, Name left as it was, where Name raises (an uninitialised definition).
  virtual bool LookAtName(std::string_view& Name) = 0;
  // The reader of the names of the definitions of this one's class (null: none), the same for
  // every definition of the class and good for as long as its library stays loaded.
  virtual DefinitionNameReader NameReader() = 0;
};

namespace detail {
// The reader the first look asked gave (null till then).
inline std::atomic<DefinitionNameReader>& knownDefinitionNameReader() {
  static constinit std::atomic<DefinitionNameReader> known{nullptr};
  return known;
}
// lookAtDefinitionName where the known reader did not answer: the definition's look asked.
[[gnu::noinline]] inline bool askDefinitionLookForName(_CDefinition* definition,
                                                       std::string_view& name) {
  ComPtr<IDDDefinitionLook> look = plat::query<IDDDefinitionLook>(definition);
  if (!look) return false;
  std::atomic<DefinitionNameReader>& known = knownDefinitionNameReader();
  if (!known.load(std::memory_order_relaxed))
    known.store(look->NameReader(), std::memory_order_relaxed);
  return look->LookAtName(name);
}
}  // namespace detail

// A definition's name as its look answers it (false, Name left, where it answers none or
// false). A caller reads most names through the reader the first look it asked gave, without a
// query; a definition of another class is asked for its look as before.
inline bool lookAtDefinitionName(_CDefinition* definition, std::string_view& name) {
  DefinitionNameReader reader = detail::knownDefinitionNameReader().load(std::memory_order_relaxed);
  return (reader && reader(definition, name)) || detail::askDefinitionLookForName(definition, name);
}

// A look at a definition list's entries without a copy: the definition a place of the list holds,
// for a caller that reads it in place (a kernel offers every changed variable to each relation of
// its list). Item hands out the entry as the list's own, making a copy of one it shares with a
// copy of the list; the look takes no part of the list for the caller.
struct IDDDefinitionListLook : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{5E0C1B7A-3F4D-4C2E-9B61-7A8D2E4F9C13}");
  // The definition at Position (1 .. Count) as the list holds it (what Item answers, or what it
  // would copy), lent for as long as the list holds it there; the caller changes nothing of it.
  // A position outside raises as Item does.
  virtual _CDefinition* LookAtEntry(std::int32_t Position) = 0;
};

// A look at the text an array or a collection gives at level 1 without making it: its tag
// ("ARRAY{" or "COLLECTION{"), "Definition{Name:", the name of its definition, "}" and "}". A
// caller that writes the object out (a kernel frame's argument) puts the pieces together in place.
struct IDDGroupTextLook : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{97D62D91-C9E9-42BF-A36F-1073AC8C710E}");
  // The tag and the name the text at level 1 is made of (the object's definition made first
  // where it had none, as the text makes it); the name stays while the object keeps that
  // definition and the definition its name. False, both left, where the text is made otherwise
  // (its definition is of another library or uninitialised): ToString then gives it.
  virtual bool LookAtTextAtLevelOne(std::string_view& Tag, std::string_view& Name) = 0;
};

// A look at a collection's members without a visit: the definition its first member of an ident
// refers to, as a visit of its members in their order finds it.
struct IDDMemberLook : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{3C8E5A07-6B1D-4F92-8E4A-D25B7F0C91A6}");
  // The definition of the first member whose Ident is Ident (null where none is). False,
  // Definition left, where the collection cannot look so (a member or member set of another
  // library): a visit of its members then finds it.
  virtual bool LookUpMember(std::string_view Ident, plat::ComPtr<_CDefinition>& Definition) = 0;
};

// A definition's name as Name answers it, looked at in place where the definition lets it be,
// else read (raising where Name raises). The caller holds the definition, and changes none of
// its names, for as long as it reads the view.
class DefinitionName {
 public:
  explicit DefinitionName(_CDefinition* definition) {
    if (lookAtDefinitionName(definition, view_)) return;
    read_ = definition->Name();
    view_ = read_;
  }
  // With the definition's look asked already (null: it answers none).
  DefinitionName(_CDefinition* definition, IDDDefinitionLook* look) {
    if (look && look->LookAtName(view_)) return;
    read_ = definition->Name();
    view_ = read_;
  }
  DefinitionName(const DefinitionName&) = delete;
  DefinitionName& operator=(const DefinitionName&) = delete;
  std::string_view view() const { return view_; }

 private:
  std::string read_;
  std::string_view view_;
};

}  // namespace VXRHartTypes
