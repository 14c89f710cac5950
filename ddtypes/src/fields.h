// The field lists of the DD data types: one constexpr table per class names each stored field
// once, with how it is copied, compared and written in the text form; three walkers run the
// table for SetFromObject, Compare and ToString.
//
// A table lists fields in the order they are copied and compared; copying stops at the first
// field that raises (the fields before it stay copied, as before). The text form writes the
// fields band by band: every field of band 1 in table order, then those of band 2, and so on up
// to the InfoLevel asked for; band 0 is never written. A child's text is written `down` levels
// below the level asked for. A field whose compare step is noCompare is one that Compare
// ignores; one whose copy step is noCopy is shown in the text form only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

#include "ddtypes/src/internal.h"

namespace VXRHartTypes {

template <class C>
struct Field {
  const char* label;             // written before the field's text, e.g. ", Help:"
  std::int8_t band;              // lowest InfoLevel that writes the field; 0: not written
  std::int8_t down;              // a child's text is written at the InfoLevel less this
  void (*copy)(C& to, C& from);  // fields::noCopy: shown only
  bool (*equal)(C& a, C& b);     // fields::noCompare: Compare ignores the field
  // Appends the label and the field's text (a part where present only); only called for a
  // field of a band.
  void (*text)(std::string& out, const char* label, C& self, int level);
};

// The copy and compare walkers take the table as a template argument and expand over its
// positions, so that each field's step is a direct call the compiler inlines, as if written by
// hand: copyFields<kFields>(*this, *other).
namespace fields {
template <class C>
void noCopy(C&, C&) {}
template <class C>
bool noCompare(C&, C&) {
  return true;
}
template <auto Step, class C>
void copyStep(C& to, C& from) {
  Step(to, from);
}
template <auto Step, class C>
bool equalStep(C& a, C& b) {
  return Step(a, b);
}
// Bands and levels are never negative: no child is written above the level asked for.
template <class C, std::size_t N>
constexpr bool wellFormed(const Field<C> (&fields)[N]) {
  for (const Field<C>& f : fields)
    if (f.band < 0 || f.down < 0) return false;
  return true;
}
template <const auto& Fields, class C, std::size_t... I>
void copyEach(C& to, C& from, std::index_sequence<I...>) {
  (copyStep<Fields[I].copy>(to, from), ...);
}
template <const auto& Fields, class C, std::size_t... I>
bool equalEach(C& a, C& b, std::index_sequence<I...>) {
  return (equalStep<Fields[I].equal>(a, b) && ...);
}
}  // namespace fields

template <const auto& Fields, class C>
void copyFields(C& to, C& from) {
  static_assert(fields::wellFormed(Fields));
  fields::copyEach<Fields>(to, from, std::make_index_sequence<std::size(Fields)>());
}
template <const auto& Fields, class C>
bool fieldsEqual(C& a, C& b) {
  return fields::equalEach<Fields>(a, b, std::make_index_sequence<std::size(Fields)>());
}

template <class C, std::size_t N>
void appendFields(std::string& out, C& self, const Field<C> (&fields)[N], int level) {
  for (int band = 1; band <= level;) {
    int next = 0;
    for (const Field<C>& f : fields) {
      if (f.band == band) {
        f.text(out, f.label, self, level - f.down);
      } else if (f.band > band && (next == 0 || f.band < next)) {
        next = f.band;
      }
    }
    if (next == 0) break;
    band = next;
  }
}

// "Tag{" with the fields of the level and "}"; Empty at level 0 or below, unless the class
// writes its level-1 form there.
template <class C, std::size_t N>
Variant fieldText(C& self, const char* tag, const Field<C> (&fields)[N], int level,
                  bool levelZeroAsOne = false) {
  if (level <= 0) {
    if (!levelZeroAsOne) return {};
    level = 1;
  }
  std::string s = tag;
  appendFields(s, self, fields, level);
  s += '}';
  return Variant(s);
}

// GetCopy, SetFromObject, Compare and ToString of a class from its table kFields: ToString
// writes "Tag{...}", and at level 0 or below Empty, or the level-1 form where levelZeroAsOne.
#define DDT_FIELD_MEMBERS(Class, tag, levelZeroAsOne)                                            \
  ComPtr<_##Class> GetCopy() override { return freshCopy<Class>(static_cast<_##Class*>(this)); } \
  DDT_FIELD_MEMBERS_BUT_COPY(Class, tag, levelZeroAsOne)
// The same but GetCopy, for a class that makes its copies itself.
#define DDT_FIELD_MEMBERS_BUT_COPY(Class, tag, levelZeroAsOne)                      \
  void SetFromObject(_##Class* ToCopy) override {                                   \
    copyFields<kFields>(*this, *impl<Class>(ToCopy, #Class ".SetFromObject"));      \
  }                                                                                 \
  bool Compare(_##Class* ToCompare) override {                                      \
    return fieldsEqual<kFields>(*this, *impl<Class>(ToCompare, #Class ".Compare")); \
  }                                                                                 \
  Variant ToString(std::int16_t InfoLevel) override {                               \
    return fieldText(*this, tag, kFields, InfoLevel, levelZeroAsOne);               \
  }                                                                                 \
  static_assert(true)

// ---- the kinds of fields -------------------------------------------------------------------

// The setter among a property's two overloads, for checked() and checkedChild().
template <class C, class T>
constexpr auto setter(void (C::*set)(T)) {
  return set;
}

namespace fields {

template <class P>
struct Member;
template <class C, class T>
struct Member<T C::*> {
  using Class = C;
  using Type = T;
};
template <auto M>
using ClassOf = typename Member<decltype(M)>::Class;

inline void assign(Bits& to, const Bits& from) { to.copyFrom(from); }
inline void assign(Text& to, const Text& from) { to.assign(from); }
inline void assign(Variant& to, const Variant& from) {
  if (!(to.isEmpty() && from.isEmpty())) to = from;
}
template <class T>
void assign(T& to, const T& from) {
  to = from;
}
inline bool same(const Bits& a, const Bits& b) { return a.equals(b); }
template <class T>
bool same(const T& a, const T& b) {
  return a == b;
}
inline void show(std::string& out, bool v) { out += boolText(v); }
inline void show(std::string& out, const Text& v) { out += v.view(); }
inline void show(std::string& out, const Variant& v) { out += valueText(v); }
inline void show(std::string& out, const Bits& v) { out += v.text(); }
// The one real number the types keep is a point in time, an automation date.
inline void show(std::string& out, double v) { out += valueText(Variant::date(v)); }
template <class T>
void show(std::string& out, const T& v) {
  static_assert(std::is_integral_v<T> || std::is_enum_v<T>);
  out += std::to_string(+v);
}

// A value kept in the object: numbers, flags, texts, bit sets and Variants (compared by Eq
// where given).
template <auto M, auto Eq>
struct Value {
  using C = ClassOf<M>;
  static void copy(C& to, C& from) { assign(to.*M, from.*M); }
  static bool equal(C& a, C& b) {
    if constexpr (std::is_null_pointer_v<decltype(Eq)>)
      return same(a.*M, b.*M);
    else
      return Eq(a.*M, b.*M);
  }
  static void text(std::string& out, const char* label, C& self, int) {
    out += label;
    show(out, self.*M);
  }
};

// A value stored through the class's checked setter, called only when the value differs.
template <auto M, auto Set>
struct Checked : Value<M, nullptr> {
  using C = ClassOf<M>;
  static void copy(C& to, C& from) {
    if (to.*M != from.*M) (to.*Set)(from.*M);
  }
};

enum class Copy : std::uint8_t { Deep, DeepWherePresent, Shallow };

template <class T>
struct IsShared : std::false_type {};
template <class I>
struct IsShared<SharedPart<I>> : std::true_type {};

// An object held by the object: copied deep (GetCopy) or shallow (the same reference), equal
// when both are missing or both compare equal; Get, where given, reads it for Compare and the
// text form (a child made on first use).
template <auto M, Copy How, auto Get = nullptr>
struct Child {
  using C = ClassOf<M>;
  static constexpr bool kShared = IsShared<typename Member<decltype(M)>::Type>::value;
  static decltype(auto) read(C& self) {
    if constexpr (!std::is_null_pointer_v<decltype(Get)>)
      return (self.*Get)();
    else if constexpr (kShared)
      return (self.*M).peek();
    else
      return (self.*M);
  }
  static void copy(C& to, C& from) {
    if constexpr (kShared) {
      static_assert(How == Copy::Deep, "a shared part is copied as a deep copy");
      (to.*M).copyFrom(from.*M);
    } else if constexpr (How == Copy::Deep)
      to.*M = copyOf(from.*M);
    else if constexpr (How == Copy::DeepWherePresent) {
      if (from.*M) to.*M = (from.*M)->GetCopy();
    } else
      to.*M = from.*M;
  }
  static bool equal(C& a, C& b) { return bothEqual(read(a), read(b)); }
  static void text(std::string& out, const char* label, C& self, int level) {
    out += label;
    appendText(out, read(self), level);
  }
  // Writes nothing, not even the label, where the child is missing.
  static void part(std::string& out, const char* label, C& self, int level) {
    if (!read(self)) return;
    out += label;
    appendText(out, read(self), level);
  }
};

// A child stored through the class's checked setter (a definition of the class's own kind).
template <auto M, auto Set>
struct CheckedChild : Child<M, Copy::Deep> {
  using C = ClassOf<M>;
  static void copy(C& to, C& from) { (to.*Set)(copyOf(from.*M).get()); }
};

// A top-level object's own definition, made on first use (Get makes it and answers it): one not
// made yet copies as not made (a new "unknown" one either way), and is compared and written as
// made.
template <auto M, auto Set, auto Get>
struct OwnDefinition : Child<M, Copy::Deep, Get> {
  using C = ClassOf<M>;
  static void copy(C& to, C& from) {
    if (!(from.*M)) {
      to.*M = nullptr;
      return;
    }
    // A definition only this object holds that a copy of the other's would equal stays: the
    // copy would answer the same and nobody else sees which of the two is kept.
    if (to.*M && referenceCount((to.*M).get()) == 1 &&
        sameDefinition((to.*M).get(), (from.*M).get()))
      return;
    (to.*Set)((from.*M)->GetCopy().get());
  }
};

// An owned child made on first use: its bit in the flags at F tells whether it was made; one
// not yet made compares as a new one, and copies as not yet made. Index picks the slot of an
// array member.
template <auto M, auto F, std::uint32_t Bit, auto Make, int Index>
struct Lazy {
  using C = ClassOf<M>;
  static auto& slot(C& self) {
    if constexpr (Index < 0)
      return self.*M;
    else
      return (self.*M)[Index];
  }
  static void copy(C& to, C& from) { copyLazy(slot(to), to.*F, slot(from), from.*F, Bit); }
  static bool equal(C& a, C& b) { return lazyEqual(slot(a), a.*F, slot(b), b.*F, Bit, Make); }
};

}  // namespace fields

// A plain value, a text, a bit set or a Variant compared by Eq.
template <auto M, auto Eq = nullptr>
constexpr Field<fields::ClassOf<M>> value(const char* label = "", int band = 0) {
  using F = fields::Value<M, Eq>;
  return {label, static_cast<std::int8_t>(band), 0, &F::copy, &F::equal, &F::text};
}
// A value that Compare ignores.
template <auto M>
constexpr Field<fields::ClassOf<M>> ignored(const char* label = "", int band = 0) {
  using F = fields::Value<M, nullptr>;
  return {label, static_cast<std::int8_t>(band), 0, &F::copy, &fields::noCompare, &F::text};
}
// A value copied through the class's checked setter Set.
template <auto M, auto Set>
constexpr Field<fields::ClassOf<M>> checked(const char* label = "", int band = 0) {
  using F = fields::Checked<M, Set>;
  return {label, static_cast<std::int8_t>(band), 0, &F::copy, &F::equal, &F::text};
}
// An owned child copied deep; its text one level down.
template <auto M, auto Get = nullptr>
constexpr Field<fields::ClassOf<M>> owned(const char* label = "", int band = 0, int down = 1) {
  using F = fields::Child<M, fields::Copy::Deep, Get>;
  return {
      label,   static_cast<std::int8_t>(band), static_cast<std::int8_t>(down), &F::copy, &F::equal,
      &F::text};
}
// A reference to an object owned elsewhere, copied shallow; its text `down` levels down.
template <auto M>
constexpr Field<fields::ClassOf<M>> bound(const char* label = "", int band = 0, int down = 1) {
  using F = fields::Child<M, fields::Copy::Shallow>;
  return {
      label,   static_cast<std::int8_t>(band), static_cast<std::int8_t>(down), &F::copy, &F::equal,
      &F::text};
}
// An owned child copied deep through the class's checked setter Set; its text at `down`.
template <auto M, auto Set>
constexpr Field<fields::ClassOf<M>> checkedChild(const char* label = "", int band = 0,
                                                 int down = 1) {
  using F = fields::CheckedChild<M, Set>;
  return {
      label,   static_cast<std::int8_t>(band), static_cast<std::int8_t>(down), &F::copy, &F::equal,
      &F::text};
}
// The object's own definition, made on first use through Get, stored through the checked
// setter Set; its text at `down`.
template <auto M, auto Set, auto Get>
constexpr Field<fields::ClassOf<M>> definitionField(const char* label = "", int band = 0,
                                                    int down = 1) {
  using F = fields::OwnDefinition<M, Set, Get>;
  return {
      label,   static_cast<std::int8_t>(band), static_cast<std::int8_t>(down), &F::copy, &F::equal,
      &F::text};
}
// An optional owned child: written with its label only where present; With copies it deep,
// or (DeepWherePresent) only where the source has one, keeping the own one otherwise.
template <auto M, fields::Copy How = fields::Copy::Deep>
constexpr Field<fields::ClassOf<M>> part(const char* label, int band) {
  using F = fields::Child<M, How>;
  return {label, static_cast<std::int8_t>(band), 1, &F::copy, &F::equal, &F::part};
}
// An owned child made on first use (bit Bit of the flags at F; Index for an array member),
// copied and, unless Compare ignores it, compared; not written in the text form.
template <auto M, auto F, std::uint32_t Bit, auto Make, int Index = -1>
constexpr Field<fields::ClassOf<M>> lazy(bool compared = true) {
  using L = fields::Lazy<M, F, Bit, Make, Index>;
  return {"",     0, 0, &L::copy, compared ? &L::equal : &fields::noCompare<fields::ClassOf<M>>,
          nullptr};
}
// A child shown in the text form only (the object a text form opens with), at `down` levels
// below the level asked for; a missing one writes nothing.
template <auto M>
constexpr Field<fields::ClassOf<M>> shown(int band, int down = 0) {
  using F = fields::Child<M, fields::Copy::Shallow>;
  return {"",
          static_cast<std::int8_t>(band),
          static_cast<std::int8_t>(down),
          &fields::noCopy,
          &fields::noCompare,
          &F::text};
}

}  // namespace VXRHartTypes
