// One SDK attribute observer of one DD object for the modules that observe device variables
// through the SDK manager (the echo curve display, the trend recorder, the tank view), and the
// rule by which they tell a new value from the one they keep.
//
// Contract of clsAttrObserver:
// - Init(AttrType, CallBack, Handle) keeps the three; the callback handle becomes 0 (not
//   attached). The callback is the object that holds this one and receives its updates, kept
//   weakly: the manager holds it for the updates, this object never does. Answers False.
// - CreateAttrObserver(ObjectObserver) asks the object observer for the attribute's observer;
//   an error of that call keeps the observer held before (none before the first), an answer
//   of none is taken. With an observer it answers Attach, else False.
// - Attach registers the callback with the observer under the handle and keeps the callback
//   handle the observer answers; a handle of 0 lets the observer go. Answers whether an
//   observer is held.
// - Enable, Disable and Deattach call the observer's Enable, Disable or Detach with the
//   callback handle, only while an observer is held and the handle is not 0; none of them
//   clears the handle. Errors of the observer's Attach, Enable, Disable and Detach go to the
//   caller.
// - Dispose lets the callback and the observer go and sets both handles to 0, detaching
//   nothing (the name is a hint only).
//
// valueChanged(kept, now): whether a new value counts as changed against the one kept, by the
// automation runtime's comparison: unequal values differ (5 and 5.0 are equal); a pair that
// cannot be compared (an array, an object, an error) differs; Null on either side compares
// neither way and so does not differ. keepChanged(kept, now) keeps a text, number or truth and
// answers whether it differs from the one kept before.
#pragma once

#include <string_view>
#include <utility>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/com/weak_ref.h"
#include "sdkmodules/support/support_api.h"

namespace SdkModuleSupport {

class SDK_SUPPORT_API clsAttrObserver {
 public:
  bool Init(SdkTypeCatalog::enumSDKStdAttributeObserver AttrType,
            plat::WeakRef<SdkTypeCatalog::ISDKObserverCallback> CallBack,
            SdkTypeCatalog::SDKHANDLE Handle);
  bool CreateAttrObserver(SdkTypeCatalog::ISDKObjectObserver* ObjectObserver);
  void Enable();
  void Disable();
  void Deattach();
  bool Attach();
  void Dispose(std::string_view HintVarName);

 private:
  plat::ComPtr<SdkTypeCatalog::ISDKObserver> m_Observer;
  SdkTypeCatalog::SDKHANDLE m_hCallback = 0;
  SdkTypeCatalog::SDKHANDLE m_Handle = 0;
  SdkTypeCatalog::enumSDKStdAttributeObserver m_AttrType = SdkTypeCatalog::sdkAOUndefined;
  plat::WeakRef<SdkTypeCatalog::ISDKObserverCallback> m_CallBack;
};

SDK_SUPPORT_API bool valueChanged(const plat::Variant& kept, const plat::Variant& now);

template <class T>
bool keepChanged(T& kept, T now) {
  const bool changed = kept != now;
  kept = std::move(now);
  return changed;
}

}  // namespace SdkModuleSupport
