// The curve business object's observed variables: the units variable, the variable requests of
// save-module clients and the tank views (curve_business_object.h).
#include <algorithm>
#include <utility>

#include "sdkmodules/curvebo/src/curve_business_object.h"

namespace CURVEBO_NAMESPACE {

namespace sdk = SdkTypeCatalog;
using plat::HRESULT;
using plat::Variant;
using Indexes = ObservationTable::Indexes;

namespace {

// The entries of the observation table.
constexpr std::int32_t kUnitsEntry = 0;
constexpr std::int32_t kRequestValue = 1, kRequestUnit = 2, kRequestValidity = 3, kRequestItems = 4,
                       kRequestAvailability = 5, kRequestType = 6;
constexpr std::int32_t kLevelEntry = 7, kLevelUnitEntry = 8, kDigitalEntry = 9,
                       kDigitalUnitEntry = 10, kMeasTypeEntry = 11;

constexpr Indexes kRequestIndexes{.value = kRequestValue,
                                  .unit = kRequestUnit,
                                  .availability = kRequestAvailability,
                                  .type = kRequestType,
                                  .items = kRequestItems,
                                  .validity = kRequestValidity};

// What the tank views are told beside their values.
constexpr std::string_view kPercent = "Percent";
constexpr std::string_view kPercentUnit = "%";

// The unit texts of the digital value by its unit code; any other code has none.
constexpr std::pair<std::int32_t, std::string_view> kDigitalUnits[] = {
    {40, "g"}, {41, "l"}, {44, "ft"}, {45, "m"}, {47, "in"}, {48, "cm"}};

std::string_view digitalUnitText(std::int32_t code) {
  for (const auto& [c, text] : kDigitalUnits)
    if (c == code) return text;
  return {};
}

// A text value with its NULs as blanks; any other value as it came (a reference as its value).
Variant withoutNuls(const Variant& v) {
  Variant value = v.deref();
  if (!value.isString() || value.str().find('\0') == std::string::npos) return value;
  std::string text = value.str();
  std::replace(text.begin(), text.end(), '\0', ' ');
  return Variant(std::move(text));
}

// Whether a value is not 0: a number or truth value other than 0, or a text that reads as one.
bool notZero(const Variant& v) {
  if (v.isArray() || v.isObject() || v.isEmpty() || v.isNull()) return false;
  bool result = false;
  plat::ignoreErrors([&] { result = v.toR8() != 0.0; });
  return result;
}

// A value taken as a 4-byte float (an empty one as 0); false where it does not convert.
bool asFloat(const Variant& v, float& out) {
  if (v.isArray() || v.isObject()) return false;
  bool ok = false;
  plat::ignoreErrors([&] {
    out = v.toR4();
    ok = true;
  });
  return ok;
}

}  // namespace

// ---- telling clients ------------------------------------------------------------------------

template <class Call>
void TKCRVBO::tellClients(plat::ComPtr<Callback> Slot::*kind, Call call) {
  // Slot by slot as they are now: a client may detach itself or others from a callback.
  for (std::size_t i = 0; i < kSlots; ++i) {
    const Slot& s = slots_[i];
    if (!s.inUse || !(s.*kind)) continue;
    const plat::ComPtr<Callback> client = s.*kind;
    call(*client, [this, i, kind, raw = client.get()] {
      return slots_[i].inUse && (slots_[i].*kind).get() == raw;
    });
  }
}

void TKCRVBO::tellEchoClientsUnits() {
  const auto units = static_cast<TKCRVCOMMONBOLibrary::enumHARTUnits>(unitCode_);
  tellClients(&Slot::echo, [&](Callback& client, auto) {
    plat::ignoreErrors([&] { client.OnUnitsChanged(units); });
  });
}

void TKCRVBO::fullPush() {
  Variant value;
  if (tank_.levelRangeMode) {
    value = tank_.level;
  } else if (tank_.probeLengthMode) {
    float digital = 0, probeLength = 0;
    // A value that is no number pushes nothing.
    if (!asFloat(tank_.digital, digital) || !asFloat(tank_.probeLength, probeLength)) return;
    value = probeLength != 0 ? Variant(digital * 100.0f / probeLength) : Variant(100.0);
    tank_.levelUnit = Variant(kPercentUnit);
  }
  const std::string unit = observedText(tank_.levelUnit);
  const std::string name = observed_.name(kLevelEntry);
  const Variant percent(kPercent);
  tellClients(&Slot::tank, [&](Callback& client, auto) {
    plat::ignoreErrors([&] { client.OnGetVariable(name, value, unit, percent, percent); });
  });
}

void TKCRVBO::changePush() {
  const bool measType = tank_.measTypeReceived;
  const bool digital = tank_.digitalReceived && tank_.digitalUnitReceived;
  if (!measType && !digital) return;
  const std::int32_t code = tank_.measType;
  const Variant value = tank_.digital;
  const std::string name = tank_.digitalName;
  const std::string_view unit = digitalUnitText(tank_.digitalUnit);
  const Variant nameValue(name), percent(kPercent);
  tellClients(&Slot::tank, [&](Callback& client, auto stillThere) {
    if (measType) plat::ignoreErrors([&] { client.OnMeasTypeChanged(code); });
    if (digital && stillThere())
      plat::ignoreErrors([&] { client.OnGetVariable(name, value, unit, nameValue, percent); });
  });
}

// ---- the units variable ---------------------------------------------------------------------

void TKCRVBO::startUnits() {
  observed_.observe(manager_.get(), observerCallback(), Indexes{.value = kUnitsEntry},
                    unitsVariable_, true);
  observed_.enable({kUnitsEntry});
}

void TKCRVBO::endUnits() {
  observed_.disable({kUnitsEntry});
  observed_.detach({kUnitsEntry});
}

// ---- variable requests ----------------------------------------------------------------------

void TKCRVBO::disableRequest() {
  observed_.disable({kRequestValue, kRequestUnit, kRequestAvailability, kRequestType, kRequestItems,
                     kRequestValidity});
}

void TKCRVBO::detachRequest() {
  observed_.detach({kRequestValue, kRequestUnit, kRequestValidity, kRequestItems,
                    kRequestAvailability, kRequestType});
}

HRESULT TKCRVBO::GetVariable(std::int32_t hHandle, std::int32_t bOnline, std::string_view bstrId,
                             std::int32_t* lResult) {
  if (!lResult) return plat::E_POINTER;
  *lResult = 0;
  if (hHandle >= 0 && !slotOf(hHandle)) return plat::E_INVALIDARG;
  return plat::boundary([&] {
    if (bstrId.empty()) {
      // A stop: the caller's running request ends; with none running its entries go.
      if (requestOwner_ == -1) {
        detachRequest();
      } else if (requestOwner_ == hHandle) {
        disableRequest();
        detachRequest();
        requestOwner_ = -1;
      }
      *lResult = 1;
      return;
    }
    if (hHandle < 0) return;
    if (request_.done) requestOwner_ = -1;
    Slot& slot = slots_[static_cast<std::size_t>(hHandle)];
    if ((requestOwner_ != -1 && requestOwner_ != hHandle) || !slot.inUse) return;
    if (!slot.save) plat::raiseError(plat::E_INVALIDARG, {}, "The handle is not a save module's");
    // Only the HART form of the configuration delivers a request's result.
    if (kind_ != ConfigKind::Hart) {
      *lResult = -1;
      return;
    }
    requestOwner_ = hHandle;
    slot.requestOnline = bOnline != 0;
    detachRequest();
    request_ = Request{};
    if (!observed_.observe(manager_.get(), observerCallback(), kRequestIndexes, bstrId,
                           slot.requestOnline)) {
      requestOwner_ = -1;
      *lResult = -1;
      return;
    }
    request_.done = false;
    request_.items = Variant();
    observed_.enable({kRequestValue, kRequestUnit, kRequestAvailability, kRequestType,
                      kRequestItems, kRequestValidity});
    *lResult = 1;
  });
}

void TKCRVBO::serveRequest(sdk::SDKHANDLE hObserver, const Variant& value) {
  request_.done = false;
  switch (hObserver) {
    case kRequestAvailability:
      if (requestOwner_ != -1) {
        const Slot* slot = slotOf(requestOwner_);
        request_.done = (slot && slot->inUse && !slot->requestOnline) || notZero(value);
      }
      break;
    case kRequestValue: request_.value = value; break;
    case kRequestItems: request_.items = value; break;
    case kRequestType: request_.type = value; break;
    case kRequestUnit: request_.unit = value; break;
    case kRequestValidity:
      request_.validity = static_cast<std::int32_t>(lowBits(value, 8));
      request_.done = request_.validity == 0;
      break;
    default: return;
  }
  if (!request_.done || kind_ != ConfigKind::Hart) return;
  disableRequest();
  deliverRequest(std::exchange(requestOwner_, -1));
}

void TKCRVBO::deliverRequest(std::int32_t owner) {
  // The request's value and items go first: the client may ask again from the callback.
  const Variant value = std::exchange(request_.value, Variant());
  const Variant items = std::exchange(request_.items, Variant(std::string()));
  const Slot* slot = slotOf(owner);
  if (!slot || !slot->inUse || !slot->save) return;
  const plat::ComPtr<Callback> client = slot->save;
  const std::string name = observed_.name(kRequestValue);
  if (request_.validity != 0) {
    const std::string unit = observedText(request_.unit);
    const Variant type = request_.type;
    plat::ignoreErrors([&] { client->OnGetVariable(name, value, unit, type, items); });
  } else {
    plat::ignoreErrors([&] { client->OnInvalidVariable(name); });
  }
}

// ---- tank views -----------------------------------------------------------------------------

HRESULT TKCRVBO::AttachTankView(Callback* ctrlGUI, std::int32_t* hHandle) {
  if (!ctrlGUI || !hHandle) return plat::E_POINTER;
  *hHandle = -1;
  return plat::boundary([&] {
    const std::int32_t index = firstFreeSlot();
    if (index < 0) return;
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    slot.tank = ctrlGUI;
    slot.inUse = true;
    *hHandle = index;
    const bool first = tankViews_ <= 0;
    ++tankViews_;
    if (first) {
      startTankViews(ctrlGUI);
    } else {
      fullPush();
      changePush();
    }
  });
}

void TKCRVBO::startTankViews(Callback* first) {
  if (!config_.loaded()) {
    plat::ignoreErrors([&] { first->OnErrorInfo(Variant(kNoConfiguration)); });
    return;
  }
  const auto named = [&](std::string_view element) {
    return config_.firstText(element).value_or("");
  };
  const std::string levelRange = named("LevelRangeVariable");
  const std::string probeLength = named("ProbeLengthVariable");
  const std::string digital = named("DigitalValueVariable");
  const std::string digitalUnit = named("DigitalUnitVariable");
  const std::string measType = named("PrimaryVariableCodeVariable");
  sdk::ISDKManager* manager = manager_.get();
  tank_.levelRangeMode = !levelRange.empty();
  tank_.probeLengthMode = !tank_.levelRangeMode && !probeLength.empty();
  if (tank_.levelRangeMode) {
    observed_.observe(manager, observerCallback(),
                      Indexes{.value = kLevelEntry, .unit = kLevelUnitEntry}, levelRange, true);
    observed_.enable({kLevelEntry, kLevelUnitEntry});
  } else if (tank_.probeLengthMode) {
    observed_.observe(manager, observerCallback(), Indexes{.value = kLevelEntry}, probeLength,
                      true);
    observed_.enable({kLevelEntry});
  }
  if (!digital.empty()) {
    tank_.digitalName = digital;
    observed_.observe(manager, observerCallback(), Indexes{.value = kDigitalEntry}, digital, true);
    tank_.digitalReceived = false;
    observed_.enable({kDigitalEntry});
  }
  if (!digitalUnit.empty()) {
    observed_.observe(manager, observerCallback(), Indexes{.value = kDigitalUnitEntry}, digitalUnit,
                      true);
    tank_.digitalUnitReceived = false;
    observed_.enable({kDigitalUnitEntry});
  }
  tank_.measTypeObserved = !measType.empty();
  if (tank_.measTypeObserved) {
    observed_.observe(manager, observerCallback(), Indexes{.value = kMeasTypeEntry}, measType,
                      true);
    tank_.measTypeReceived = false;
    observed_.enable({kMeasTypeEntry});
  }
}

HRESULT TKCRVBO::DetachTankView(std::int32_t hHandle) {
  Slot* slot = slotOf(hHandle);
  if (!slot || !slot->inUse || !slot->tank) return plat::E_INVALIDARG;
  return plat::boundary([&] {
    const plat::ComPtr<Callback> client = std::move(slot->tank);
    *slot = Slot{};
    releaseResourcesOf(hHandle);
    if (--tankViews_ <= 0) endTankViews();
  });
}

void TKCRVBO::endTankViews() {
  observed_.disable({kLevelEntry, kLevelUnitEntry});
  observed_.detach({kLevelEntry, kLevelUnitEntry});
  observed_.disable({kDigitalEntry});
  tank_.digitalReceived = false;
  observed_.detach({kDigitalEntry});
  observed_.disable({kDigitalUnitEntry});
  tank_.digitalUnitReceived = false;
  observed_.detach({kDigitalUnitEntry});
  if (tank_.measTypeObserved) {
    observed_.disable({kMeasTypeEntry});
    observed_.detach({kMeasTypeEntry});
    tank_.measTypeReceived = false;
  }
}

// ---- updates --------------------------------------------------------------------------------

HRESULT TKCRVBO::Update(sdk::SDKHANDLE hObserver, const Variant& varNewValue) {
  if (hObserver < 0 || static_cast<std::size_t>(hObserver) >= ObservationTable::kEntries)
    return plat::S_OK;
  return plat::boundary([&] {
    const Variant value = withoutNuls(varNewValue);
    switch (hObserver) {
      case kUnitsEntry:
        if (value.vt() != plat::VT_I4) break;
        unitCode_ = value.toI4();
        tellEchoClientsUnits();
        break;
      case kLevelEntry:
        (tank_.levelRangeMode ? tank_.level : tank_.probeLength) = value;
        fullPush();
        break;
      case kLevelUnitEntry:
        tank_.levelUnit = value;
        fullPush();
        break;
      case kDigitalEntry:
        tank_.digital = value;
        tank_.digitalReceived = true;
        changePush();
        if (tank_.probeLengthMode) fullPush();
        break;
      case kDigitalUnitEntry:
        if (value.vt() != plat::VT_I4 && value.vt() != plat::VT_UI2) break;
        // An unsigned 16-bit value counts as received and leaves the code as it was.
        if (value.vt() == plat::VT_I4) tank_.digitalUnit = value.toI4();
        tank_.digitalUnitReceived = true;
        tellEchoClientsUnits();
        changePush();
        break;
      case kMeasTypeEntry:
        if (value.vt() != plat::VT_I4 && value.vt() != plat::VT_UI1) break;
        tank_.measType = value.toI4();
        tank_.measTypeReceived = true;
        changePush();
        break;
      default: break;
    }
    serveRequest(hObserver, value);
  });
}

}  // namespace CURVEBO_NAMESPACE
