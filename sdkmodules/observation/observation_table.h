// The observation table of the SDK business objects: 13 entries (index 0 to 12), each the
// observation of one standard attribute of one DD variable through the SDK manager's attribute
// observers, with the callback handle the observer answered and the variable's name. The
// business objects give each index a fixed role; the table only observes.
//
// The same source is compiled into every deliverable that uses it, each into its own namespace:
// the deliverable's objects define OBSERVATION_NAMESPACE.
//
// Contract:
// - observe(): the entries the call names (any of them kNone) first end what they still hold
//   (a registration is detached); without a manager nothing more happens. Then the identifier of
//   the name in the online (0) or offline (1) data set and its object observer; where either
//   fails or is none, the six entries are detached and the answer is false. Then, in the order
//   extended enumeration items, unit, availability, type, validity, value, each named entry gets
//   the attribute observer of its attribute and is attached with its own index as the observer
//   handle and the given callback: an attach that answers S_OK with a handle other than 0 keeps
//   the handle and the name and counts; an entry that is kNone counts too. When nothing counted
//   the six are detached and the answer is false. The value entry keeps the identifier and the
//   object observer.
// - enable()/disable(): Enable or Disable of each entry that holds a handle, results ignored.
// - detach(): Detach of each entry's handle, and the entry lets go of what it holds (observer,
//   object observer, identifier, name).
// - Indexes outside the table are passed by: no call reaches an entry that is not one of the 13.
// - The manager may call back (Update) inside Enable; an entry's observer is held for the length
//   of each call, so a callback may change the table meanwhile.
// - observedText() and lowBits() are how the business objects take an observed value that
//   may be of any type: as a text ("" for an empty value, an array, an object and a value that
//   does not convert), and as the low bits of a whole number or truth value (any other value
//   converted to a whole number first; 0 where it does not convert).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "interfaces/sdk/sdk_contract.h"

#if !defined(OBSERVATION_NAMESPACE)
#error "OBSERVATION_NAMESPACE names the namespace of the deliverable that compiles the table"
#endif

namespace OBSERVATION_NAMESPACE {

std::string observedText(const plat::Variant& v);
std::uint32_t lowBits(const plat::Variant& v, unsigned bits);

class ObservationTable {
 public:
  static constexpr std::size_t kEntries = 13;
  static constexpr std::int32_t kNone = -1;

  // The entries one variable's attributes are observed at; kNone for an attribute not observed.
  struct Indexes {
    std::int32_t value = kNone;
    std::int32_t unit = kNone;
    std::int32_t availability = kNone;
    std::int32_t type = kNone;
    std::int32_t items = kNone;  // the extended valid enumeration items
    std::int32_t validity = kNone;
  };

  bool observe(SdkTypeCatalog::ISDKManager* manager, SdkTypeCatalog::ISDKObserverCallback* callback,
               const Indexes& at, std::string_view name, bool online);
  void enable(std::initializer_list<std::int32_t> indexes);
  void disable(std::initializer_list<std::int32_t> indexes);
  void detach(std::initializer_list<std::int32_t> indexes);
  // Every entry disabled and detached.
  void endAll();

  // The name of the variable an entry observes; empty for a free entry or an index outside.
  const std::string& name(std::int32_t index) const;
  // Whether the entry holds a registration.
  bool attached(std::int32_t index) const;

 private:
  struct Entry {
    plat::ComPtr<SdkTypeCatalog::ISDKDDObjectID> id;
    plat::ComPtr<SdkTypeCatalog::ISDKObjectObserver> objectObserver;
    plat::ComPtr<SdkTypeCatalog::ISDKObserver> observer;
    SdkTypeCatalog::SDKHANDLE handle = 0;
    std::string name;
  };

  Entry* entry(std::int32_t index);
  // Calls the step (Enable or Disable) of each entry that holds a handle.
  void each(std::initializer_list<std::int32_t> indexes,
            plat::HRESULT (SdkTypeCatalog::ISDKObserver::*step)(SdkTypeCatalog::SDKHANDLE));
  void detachEntry(std::int32_t index);
  void detach(const Indexes& at);
  // Attaches the entry to the attribute; true when it counts.
  bool attach(std::int32_t index, SdkTypeCatalog::ISDKObjectObserver* objectObserver,
              SdkTypeCatalog::enumSDKStdAttributeObserver attribute,
              SdkTypeCatalog::ISDKObserverCallback* callback, std::string_view name);

  std::array<Entry, kEntries> entries_;
};

}  // namespace OBSERVATION_NAMESPACE
