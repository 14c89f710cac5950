// Weak references: a back reference that does not keep its target alive and reads null once
// the target is gone.
//
// An object that may be referenced weakly lists WeakReferenceable among its interfaces; a
// holder that must not keep it alive keeps a WeakRef and asks it for the object each time:
//
//   class Model final : public plat::Implements<IModel, plat::WeakReferenceable> {...};
//
//   plat::WeakRef<IModel> model_;            // model_ = model;
//   if (plat::ComPtr<IModel> m = model_.get()) m->Refresh();
//
// The object and its weak references share a control block. The object's last Release clears
// the block before the object is destroyed, so get() answers null from then on, also while
// the destructor runs; the block itself goes with the last of them. Objects that do not list
// WeakReferenceable keep their size and pay nothing. A WeakRef to an object without it cannot
// be made: the attempt raises E_NOINTERFACE and leaves the WeakRef as it was.
//
// Threads: counts are atomic as in Implements. get() on one thread may meet the last Release
// on another; the block's lock orders them, so get() either takes a reference before the
// count reaches zero or answers null.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/objects/unknown.h"

namespace plat {

// Shared by an object and its weak references. Not for direct use: see WeakRef.
class WeakControl {
 public:
  explicit WeakControl(std::atomic<std::uint32_t>& refs) : refs_(&refs) {}
  WeakControl(const WeakControl&) = delete;
  WeakControl& operator=(const WeakControl&) = delete;

  void addRef() noexcept { holders_.fetch_add(1, std::memory_order_relaxed); }
  void release() noexcept {
    if (holders_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  // Adds a reference to the object and answers true; false once the object is gone or while
  // it has no reference yet.
  bool pin() noexcept {
    const Lock lock(locked_);
    if (!refs_) return false;
    std::uint32_t n = refs_->load(std::memory_order_relaxed);
    do {
      if (n == 0) return false;
    } while (!refs_->compare_exchange_weak(n, n + 1, std::memory_order_acquire,
                                           std::memory_order_relaxed));
    return true;
  }
  // The object is going: no pin succeeds from now on.
  void expire() noexcept {
    const Lock lock(locked_);
    refs_ = nullptr;
  }

 private:
  ~WeakControl() = default;

  // The block's lock: it is held for a few instructions only, so a thread that finds it taken
  // gives way and tries again instead of sleeping.
  class Lock {
   public:
    explicit Lock(std::atomic_flag& locked) noexcept : locked_(locked) {
      while (locked_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    ~Lock() { locked_.clear(std::memory_order_release); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    std::atomic_flag& locked_;
  };

  std::atomic_flag locked_;
  std::atomic<std::uint32_t>* refs_;       // the object's count; null once it is gone
  std::atomic<std::uint32_t> holders_{1};  // the object and its weak references
};

struct IWeakReferenceSource : Unknown {
  PLAT_INTERFACE(Unknown, "{5B3D1E6A-0F42-4C8E-9A71-2D6C4B8E0F13}");
  // The object's control block, with a hold added for the caller.
  virtual WeakControl* WeakControlBlock() = 0;
};

// The mix-in of an object that may be referenced weakly: list it among the interfaces of
// Implements, which ties it to the object's count.
class WeakReferenceable : public IWeakReferenceSource {
 public:
  WeakControl* WeakControlBlock() override {
    control_->addRef();
    return control_;
  }

 protected:
  WeakReferenceable() = default;
  ~WeakReferenceable() {
    if (control_) {
      control_->expire();
      control_->release();
    }
  }

 private:
  template <class...>
  friend class Implements;
  void attachWeakControl(std::atomic<std::uint32_t>& refs) { control_ = new WeakControl(refs); }
  void expireWeakControl() noexcept { control_->expire(); }

  WeakControl* control_ = nullptr;
};

template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}
  // Refers to the object of p (nothing for null); raises E_NOINTERFACE when the object is not
  // WeakReferenceable.
  WeakRef(T* p) {
    if (!p) return;
    ComPtr<IWeakReferenceSource> source = query<IWeakReferenceSource>(p);
    if (!source) raiseError(E_NOINTERFACE, "WeakRef", "The object cannot be referenced weakly");
    control_ = source->WeakControlBlock();
    p_ = p;
  }
  WeakRef(const ComPtr<T>& p) : WeakRef(p.get()) {}
  // Refers to an object from inside it, also in its constructor (where no QueryInterface may
  // run: the object has no reference yet): p is the object's own interface, self its mix-in.
  // get() answers null until the object has its first reference.
  WeakRef(T* p, WeakReferenceable& self) : p_(p), control_(self.WeakControlBlock()) {}
  WeakRef(const WeakRef& o) noexcept : p_(o.p_), control_(o.control_) {
    if (control_) control_->addRef();
  }
  WeakRef(WeakRef&& o) noexcept
      : p_(std::exchange(o.p_, nullptr)), control_(std::exchange(o.control_, nullptr)) {}
  ~WeakRef() { reset(); }

  WeakRef& operator=(const WeakRef& o) noexcept {
    WeakRef(o).swap(*this);
    return *this;
  }
  WeakRef& operator=(WeakRef&& o) noexcept {
    WeakRef(std::move(o)).swap(*this);
    return *this;
  }

  // The object with a reference, or null once it is gone (or when none was given).
  ComPtr<T> get() const noexcept {
    return control_ && control_->pin() ? ComPtr<T>::attach(p_) : ComPtr<T>();
  }
  void reset() noexcept {
    p_ = nullptr;
    if (WeakControl* c = std::exchange(control_, nullptr)) c->release();
  }
  void swap(WeakRef& o) noexcept {
    std::swap(p_, o.p_);
    std::swap(control_, o.control_);
  }

 private:
  T* p_ = nullptr;  // read only while pinned
  WeakControl* control_ = nullptr;
};

}  // namespace plat
