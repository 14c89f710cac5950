// Late binding: IDispatch over a member table per class, calls by name and by DISPID,
// Variant enumerators and connection points whose sinks receive events through Invoke.
//
// Arguments travel in call order (the first argument first), not reversed as in DISPPARAMS.
// A call may leave out trailing optional arguments: the member sees them as missing
// (VT_ERROR with DISP_E_PARAMNOTFOUND). A by-reference argument (Variant::byRef) is written
// through with DispatchArgs::setRef. For a property put the value is the last argument.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"

namespace plat {

using DispId = std::int32_t;

inline constexpr DispId DISPID_VALUE = 0;
inline constexpr DispId DISPID_UNKNOWN = -1;
inline constexpr DispId DISPID_NEWENUM = -4;

inline constexpr std::uint16_t DISPATCH_METHOD = 0x1;
inline constexpr std::uint16_t DISPATCH_PROPERTYGET = 0x2;
inline constexpr std::uint16_t DISPATCH_PROPERTYPUT = 0x4;
inline constexpr std::uint16_t DISPATCH_PROPERTYPUTREF = 0x8;

struct IDispatch : Unknown {
  PLAT_INTERFACE(Unknown, "{00020400-0000-0000-C000-000000000046}");
  // The DISPID of a member name (case-insensitive); DISP_E_UNKNOWNNAME when absent.
  virtual HRESULT GetIDsOfNames(std::string_view name, DispId* id) = 0;
  // Calls a member; args in call order; result may be null.
  virtual HRESULT Invoke(DispId id, std::uint16_t flags, std::vector<Variant>& args,
                         Variant* result) = 0;
};

struct IEnumVariant : Unknown {
  PLAT_INTERFACE(Unknown, "{00020404-0000-0000-C000-000000000046}");
  // Up to count items into out; S_FALSE when fewer than count were left.
  virtual HRESULT Next(std::uint32_t count, Variant* out, std::uint32_t* fetched) = 0;
  virtual HRESULT Skip(std::uint32_t count) = 0;
  virtual HRESULT Reset() = 0;
  virtual HRESULT Clone(IEnumVariant** out) = 0;
};

// The arguments a member receives: always as many as the member declares (maxArgs, plus the
// value for a put); those left out are missing.
class PLAT_API DispatchArgs {
 public:
  explicit DispatchArgs(std::vector<Variant>& args) : args_(args) {}
  std::size_t count() const noexcept { return args_.size(); }
  // Whether argument i was given (not missing).
  bool has(std::size_t i) const noexcept { return i < args_.size() && !args_[i].isMissing(); }
  // The argument as passed (a reference stays a reference).
  const Variant& raw(std::size_t i) const;
  // The value of argument i (references followed); fallback when it is missing.
  Variant value(std::size_t i) const;
  Variant value(std::size_t i, const Variant& fallback) const;
  // Writes through a by-reference argument (no effect for a by-value argument).
  void setRef(std::size_t i, const Variant& v);
  // The value of a property put (the last argument).
  Variant putValue() const;

 private:
  std::vector<Variant>& args_;
};

using DispatchFn = Variant (*)(void* self, std::uint16_t kind, DispatchArgs& args);

struct DispatchMember {
  std::string_view name;
  DispId id;
  std::uint16_t kinds;  // DISPATCH_* the member answers
  std::uint8_t minArgs;
  std::uint8_t maxArgs;  // a put takes one more: the value
  DispatchFn fn;
};

// The member table of a class: names compare ignoring case.
class PLAT_API DispatchTable {
 public:
  DispatchTable(std::initializer_list<DispatchMember> members);
  explicit DispatchTable(std::span<const DispatchMember> members);
  const DispatchMember* find(std::string_view name) const noexcept;
  const DispatchMember* find(DispId id) const noexcept;
  const std::vector<DispatchMember>& members() const noexcept { return members_; }

  // Runs the member id of self: checks the kind and argument count, fills missing optional
  // arguments, calls, and turns a thrown error into its result code (with the error record).
  HRESULT invoke(void* self, DispId id, std::uint16_t flags, std::vector<Variant>& args,
                 Variant* result) const noexcept;
  HRESULT idOfName(std::string_view name, DispId* id) const noexcept;

 private:
  std::vector<DispatchMember> members_;
  // Whether each member's name is plain ASCII, worked out once: a name look-up compares an
  // ASCII name with those byte by byte and asks the text comparison of the others.
  std::vector<std::uint8_t> asciiNames_;
  // The index of the ids, so that a call by id finds the first member that has it without a
  // scan: for the ids that lie close together (most of a table's), that member's position + 1
  // at the id's place from idBase_ (0: no member); the positions of the members of the other
  // ids ordered by id, the first of a repeated id first, for a binary search.
  void indexIds();
  std::int64_t idBase_ = 0;
  std::vector<std::uint32_t> idSlots_;
  std::vector<std::uint32_t> otherIds_;
};

namespace detail {
// The interfaces listed, plus IDispatch unless one of them already extends it.
template <class... Interfaces>
using DispatchImplements =
    std::conditional_t<(std::is_base_of_v<IDispatch, Interfaces> || ...), Implements<Interfaces...>,
                       Implements<Interfaces..., IDispatch>>;
}  // namespace detail

// Base of a class that answers IDispatch from its member table, for IDispatch and for every
// listed interface that extends it (a dual interface answers late-bound calls the same way).
// The derived class defines a static dispatchTable(); its members receive the object as self.
template <class Self, class... Interfaces>
class DispatchObject : public detail::DispatchImplements<Interfaces...> {
 public:
  HRESULT GetIDsOfNames(std::string_view name, DispId* id) override {
    return Self::dispatchTable().idOfName(name, id);
  }
  HRESULT Invoke(DispId id, std::uint16_t flags, std::vector<Variant>& args,
                 Variant* result) override {
    return Self::dispatchTable().invoke(static_cast<Self*>(this), id, flags, args, result);
  }
};

// ---- calling ------------------------------------------------------------------------------

// Calls a member by name or DISPID on an object supporting IDispatch; raises the member's
// error (438 when the object has no such member, 91 for a null object). The arguments are
// copied into a list the thread keeps for the next call, so a call allocates nothing in the
// common case; a by-reference argument still writes through to its target.
PLAT_API Variant invokeByName(Unknown* object, std::string_view name, std::uint16_t flags,
                              std::span<const Variant> args);
PLAT_API Variant invokeById(Unknown* object, DispId id, std::uint16_t flags,
                            std::span<const Variant> args);
inline Variant invokeByName(Unknown* object, std::string_view name, std::uint16_t flags,
                            std::initializer_list<Variant> args = {}) {
  return invokeByName(object, name, flags, std::span<const Variant>(args.begin(), args.size()));
}
inline Variant invokeById(Unknown* object, DispId id, std::uint16_t flags,
                          std::initializer_list<Variant> args = {}) {
  return invokeById(object, id, flags, std::span<const Variant>(args.begin(), args.size()));
}
// Method call (or property get) by name: what a late-bound "obj.Name(args)" does.
PLAT_API Variant callByName(Unknown* object, std::string_view name, std::span<const Variant> args);
inline Variant callByName(Unknown* object, std::string_view name,
                          std::initializer_list<Variant> args = {}) {
  return callByName(object, name, std::span<const Variant>(args.begin(), args.size()));
}
PLAT_API Variant getProperty(Unknown* object, std::string_view name, std::span<const Variant> args);
inline Variant getProperty(Unknown* object, std::string_view name,
                           std::initializer_list<Variant> args = {}) {
  return getProperty(object, name, std::span<const Variant>(args.begin(), args.size()));
}
PLAT_API void putProperty(Unknown* object, std::string_view name, const Variant& value,
                          std::span<const Variant> index);
inline void putProperty(Unknown* object, std::string_view name, const Variant& value,
                        std::initializer_list<Variant> index = {}) {
  putProperty(object, name, value, std::span<const Variant>(index.begin(), index.size()));
}
// The enumerator of an object (its member DISPID_NEWENUM), as "For Each" asks for it.
PLAT_API ComPtr<IEnumVariant> enumeratorOf(Unknown* object);

// ---- enumerators --------------------------------------------------------------------------

// An enumerator over a snapshot of values: later changes of the source do not affect it.
PLAT_API ComPtr<IEnumVariant> makeVariantEnumerator(std::vector<Variant> items);

// ---- events -------------------------------------------------------------------------------

// One outgoing event interface with advise slots. Sinks must answer IDispatch; an event
// reaches each sink through Invoke, in the order advised; a sink's error is ignored and the
// others still get the event.
// Where clients advise their event sinks: the standard interfaces an event source hands out.
struct IConnectionPoint : Unknown {
  PLAT_INTERFACE(Unknown, "{B196B286-BAB4-101A-B69C-00AA00341D07}");
  virtual HRESULT GetConnectionInterface(Iid* iid) = 0;
  virtual HRESULT Advise(Unknown* sink, std::uint32_t* cookie) = 0;
  virtual HRESULT Unadvise(std::uint32_t cookie) = 0;
};
struct IConnectionPointContainer : Unknown {
  PLAT_INTERFACE(Unknown, "{B196B284-BAB4-101A-B69C-00AA00341D07}");
  virtual HRESULT FindConnectionPoint(const Iid& iid, IConnectionPoint** out) = 0;
};

// The sinks of one event interface, kept in advise slots.
class PLAT_API ConnectionPoint {
 public:
  explicit ConnectionPoint(const Iid& eventIid, std::uint32_t maxSinks = 0);  // 0: no limit
  ~ConnectionPoint();
  ConnectionPoint(const ConnectionPoint&) = delete;
  ConnectionPoint& operator=(const ConnectionPoint&) = delete;

  const Iid& eventIid() const noexcept { return iid_; }
  // CONNECT_E_CANNOTCONNECT for a sink without IDispatch, CONNECT_E_ADVISELIMIT when full.
  HRESULT Advise(Unknown* sink, std::uint32_t* cookie) noexcept;
  // CONNECT_E_NOCONNECTION for an unknown cookie.
  HRESULT Unadvise(std::uint32_t cookie) noexcept;
  std::size_t sinkCount() const noexcept;
  // Sends an event to every sink advised when the call starts.
  void Fire(DispId id, std::span<const Variant> args) noexcept;
  void Fire(DispId id, std::initializer_list<Variant> args = {}) noexcept {
    Fire(id, std::span<const Variant>(args.begin(), args.size()));
  }
  void UnadviseAll() noexcept;

 private:
  std::size_t sinkCountLocked() const noexcept;

  Iid iid_;
  std::uint32_t max_;
  mutable std::mutex mutex_;
  std::vector<ComPtr<IDispatch>> slots_;  // cookie = index + 1; null = free slot
};

}  // namespace plat
