// Reference-counted objects and interfaces.
//
// An interface is an abstract class derived from Unknown (or from the interface it extends)
// that names its identifier and the interface it extends with PLAT_INTERFACE:
//
//   struct ICounter : plat::Unknown {
//     PLAT_INTERFACE(plat::Unknown, "{...}");
//     virtual int Next() = 0;
//   };
//
// An interface that is also the default interface of a creatable class states the class
// identifier too, so that the server's class list reads it from there (plat::classEntry):
//
//   struct IByteStream : plat::IDispatch {
//     PLAT_CLASS_INTERFACE(plat::IDispatch, "{iid}", "{clsid}");
//   };
//
// A class implements interfaces by deriving from Implements<I1, I2, ...>; QueryInterface then
// answers each listed interface and every interface they extend. Objects start with no
// reference; makeObject gives the first. The last Release deletes the object, once: the
// destructor may hand the object around without a second deletion. An object that may be
// referenced weakly also lists WeakReferenceable (platform/com/weak_ref.h).
#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/errors/small_blocks.h"
#include "platform/objects/guid.h"

namespace plat {

struct Unknown {
  static constexpr Iid iid = guid("{00000000-0000-0000-C000-000000000046}");
  using Parent = void;

  virtual HRESULT QueryInterface(const Iid& iid, void** out) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

 protected:
  ~Unknown() = default;
};

#define PLAT_INTERFACE(ParentInterface, guidText) \
  using Parent = ParentInterface;                 \
  [[maybe_unused]] static constexpr ::plat::Iid iid = ::plat::guid(guidText)

#define PLAT_CLASS_INTERFACE(ParentInterface, iidText, clsidText) \
  PLAT_INTERFACE(ParentInterface, iidText);                       \
  [[maybe_unused]] static constexpr ::plat::Clsid clsid = ::plat::guid(clsidText)

class WeakReferenceable;  // platform/com/weak_ref.h

template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}
  ComPtr(T* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  ComPtr(const ComPtr& o) : ComPtr(o.p_) {}
  ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  ComPtr(const ComPtr<U>& o) : ComPtr(static_cast<T*>(o.get())) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  ComPtr(ComPtr<U>&& o) noexcept : p_(o.detach()) {}
  ~ComPtr() { reset(); }

  ComPtr& operator=(const ComPtr& o) {
    ComPtr(o).swap(*this);
    return *this;
  }
  ComPtr& operator=(ComPtr&& o) noexcept {
    ComPtr(std::move(o)).swap(*this);
    return *this;
  }
  ComPtr& operator=(std::nullptr_t) {
    reset();
    return *this;
  }

  // Takes over a reference the caller already holds.
  static ComPtr attach(T* p) {
    ComPtr c;
    c.p_ = p;
    return c;
  }
  T* detach() { return std::exchange(p_, nullptr); }
  void reset() {
    if (T* p = std::exchange(p_, nullptr)) p->Release();
  }
  // For out-parameters: releases what is held and gives the slot to fill.
  T** put() {
    reset();
    return &p_;
  }
  void** putVoid() { return reinterpret_cast<void**>(put()); }
  void swap(ComPtr& o) noexcept { std::swap(p_, o.p_); }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }

  friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.p_ == b.p_; }
  friend bool operator==(const ComPtr& a, std::nullptr_t) { return a.p_ == nullptr; }

 private:
  T* p_ = nullptr;
};

// The interface I of an object, or null where the object does not support it.
template <class I, class P>
ComPtr<I> query(P* p) {
  ComPtr<I> out;
  if (p) p->QueryInterface(I::iid, out.putVoid());
  return out;
}
template <class I, class P>
ComPtr<I> query(const ComPtr<P>& p) {
  return query<I>(p.get());
}

// Whether two interface pointers belong to one object.
template <class A, class B>
bool sameObject(A* a, B* b) {
  return query<Unknown>(a).get() == query<Unknown>(b).get();
}

namespace detail {
// Answers the interface I or one it extends for the identifier. BelowUnknown: the walk up I's
// chain stops below Unknown (QueryInterface answers Unknown before it asks the interfaces).
template <class I, bool BelowUnknown = false>
bool castTo(I* self, const Iid& iid, void** out) {
  if (iid == I::iid) {
    *out = self;
    return true;
  }
  if constexpr (!std::is_same_v<typename I::Parent, void>) {
    static_assert(std::is_base_of_v<typename I::Parent, I>, "an interface extends its Parent");
    static_assert(!(I::iid == I::Parent::iid), "an interface needs its own PLAT_INTERFACE");
    if constexpr (!BelowUnknown || !std::is_same_v<typename I::Parent, Unknown>)
      return castTo<typename I::Parent, BelowUnknown>(self, iid, out);
  }
  return false;
}
template <class First, class...>
struct FirstOf {
  using type = First;
};
}  // namespace detail

template <class... Interfaces>
class Implements : public Interfaces... {
 public:
  HRESULT QueryInterface(const Iid& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == Unknown::iid) {
      *out = static_cast<Unknown*>(static_cast<Primary*>(this));
    } else {
      (detail::castTo<Interfaces, true>(static_cast<Interfaces*>(this), iid, out) || ...);
    }
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  std::uint32_t AddRef() override { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }
  std::uint32_t Release() override {
    std::uint32_t n = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (n == 0) {
      if constexpr (std::is_base_of_v<WeakReferenceable, Implements>) this->expireWeakControl();
      // Hold the object up while it is destroyed, so that a reference taken and dropped by
      // its destructor does not delete it again.
      refs_.store(1u << 30, std::memory_order_relaxed);
      delete this;
    }
    return n;
  }

  // The object's identity pointer.
  Unknown* identity() { return static_cast<Unknown*>(static_cast<Primary*>(this)); }
  // How many references the object has, read without taking one: what an AddRef given back
  // at once by a Release answers.
  std::uint32_t referencesNow() const noexcept { return refs_.load(std::memory_order_acquire); }

  // Objects are made and released in bursts: their storage is kept by the releasing thread
  // for the next ones (platform/errors/small_blocks.h).
  static void* operator new(std::size_t size) { return takeSmallBlock(size); }
  static void operator delete(void* p, std::size_t size) noexcept { giveSmallBlock(p, size); }

 protected:
  Implements() {
    if constexpr (std::is_base_of_v<WeakReferenceable, Implements>) this->attachWeakControl(refs_);
  }
  virtual ~Implements() = default;
  Implements(const Implements&) = delete;
  Implements& operator=(const Implements&) = delete;

 private:
  using Primary = typename detail::FirstOf<Interfaces...>::type;
  std::atomic<std::uint32_t> refs_{0};
};

template <class T, class... Args>
ComPtr<T> makeObject(Args&&... args) {
  return ComPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace plat
