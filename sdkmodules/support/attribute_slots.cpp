#include "sdkmodules/support/attribute_slots.h"

#include <string>
#include <utility>

#include "platform/errors/errors.h"

namespace SdkModuleSupport {
namespace {

namespace sdk = SdkTypeCatalog;

constexpr std::string_view kSlotsSource = "AttributeSlots";
constexpr std::string_view kLabelClientPrefix = "Trend_";

}  // namespace

AttributeSlots::AttributeSlots() = default;
AttributeSlots::~AttributeSlots() = default;

void AttributeSlots::make(sdk::SDKHANDLE handle, sdk::enumSDKStdAttributeObserver attribute,
                          const plat::WeakRef<sdk::ISDKObserverCallback>& callback) {
  if (handle < 1 || static_cast<std::size_t>(handle) > kSlots)
    plat::raiseError(plat::rt::SubscriptOutOfRange, std::string(kSlotsSource));
  auto observer = std::make_unique<clsAttrObserver>();
  observer->Init(attribute, callback, handle);
  slots_[static_cast<std::size_t>(handle - 1)] = std::move(observer);
}

bool AttributeSlots::filled(sdk::SDKHANDLE handle) const {
  return handle >= 1 && static_cast<std::size_t>(handle) <= kSlots &&
         slots_[static_cast<std::size_t>(handle - 1)] != nullptr;
}

bool AttributeSlots::attach(sdk::ISDKManager* manager, sdk::enumSDKAccessType access,
                            std::string_view name) {
  if (attached_) return true;
  if (manager) {
    plat::ComPtr<sdk::ISDKDDObjectID> id;
    if (plat::succeeded(manager->GetObjectID(access, name, id.put()))) id_ = std::move(id);
    if (id_) {
      plat::ComPtr<sdk::ISDKObjectObserver> observer;
      if (plat::succeeded(manager->GetObjectObserver(id_.get(), observer.put())))
        observer_ = std::move(observer);
    }
  }
  if (!observer_) {
    id_.reset();
    return false;
  }
  for (const std::unique_ptr<clsAttrObserver>& slot : slots_)
    if (slot && !slot->CreateAttrObserver(observer_.get())) return false;
  attached_ = true;
  return true;
}

void AttributeSlots::detach() {
  if (!attached_) return;
  for (const std::unique_ptr<clsAttrObserver>& slot : slots_)
    if (slot) slot->Deattach();
  observer_.reset();
  id_.reset();
  attached_ = false;
}

void AttributeSlots::enable() {
  for (const std::unique_ptr<clsAttrObserver>& slot : slots_)
    if (slot) slot->Enable();
}

void AttributeSlots::disable() {
  for (const std::unique_ptr<clsAttrObserver>& slot : slots_)
    if (slot) slot->Disable();
}

void AttributeSlots::clear(std::string_view name) {
  id_.reset();
  observer_.reset();
  for (std::unique_ptr<clsAttrObserver>& slot : slots_) {
    if (!slot) continue;
    slot->Dispose(name);
    slot.reset();
  }
}

// ---- LabelObservation -----------------------------------------------------------------------

void LabelObservation::keep(sdk::ISDKLabelModule* module) {
  if (module) module_ = module;
}

void LabelObservation::start(sdk::ISDKLabelModuleCB* client, sdk::enumSDKAccessType access,
                             std::string_view name) {
  if (!module_) return;
  sdk::SDKHANDLE handle = -1;
  plat::check(module_->Attach(client, std::string(kLabelClientPrefix) + std::string(name), &handle),
              kSlotsSource);
  moduleHandle_ = handle;
  std::int32_t observation = -1, status = 0;
  plat::check(
      module_->StartLabelObservation(moduleHandle_, access, name, "", "", 0, &observation, &status),
      kSlotsSource);
  observation_ = observation;
}

void LabelObservation::end() {
  if (!module_ || moduleHandle_ < 0) return;
  if (observation_ >= 0) {
    const std::int32_t observation = observation_;
    plat::ignoreErrors([&] { plat::check(module_->StopObservation(observation)); });
    observation_ = -1;
  }
  plat::check(module_->Detach(moduleHandle_), kSlotsSource);
  moduleHandle_ = -1;
  module_.reset();
}

// ---- ranges ---------------------------------------------------------------------------------

void takeRanges(const plat::Variant& ranges, std::span<plat::Variant> lower,
                std::span<plat::Variant> upper, std::string_view source) {
  if (!ranges.isArray())
    plat::raiseError(plat::rt::TypeMismatch, std::string(source), "The ranges are no list");
  const plat::SafeArray& list = ranges.array();
  std::size_t pair = 0;
  bool lowerDue = true;
  for (std::size_t i = 0; i < list.size(); ++i) {
    plat::Variant end = list.at(i);
    if (end.isNull()) continue;
    if (pair >= lower.size() || pair >= upper.size())
      plat::raiseError(plat::rt::SubscriptOutOfRange, std::string(source));
    (lowerDue ? lower : upper)[pair] = std::move(end);
    if (!lowerDue) ++pair;
    lowerDue = !lowerDue;
  }
}

}  // namespace SdkModuleSupport
