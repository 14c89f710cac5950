#include "sdkmodules/support/attr_observer.h"

#include <utility>

#include "platform/errors/errors.h"

namespace SdkModuleSupport {
namespace {

namespace sdk = SdkTypeCatalog;

constexpr std::string_view kObserverSource = "clsAttrObserver";

}  // namespace

bool clsAttrObserver::Init(sdk::enumSDKStdAttributeObserver AttrType,
                           plat::WeakRef<sdk::ISDKObserverCallback> CallBack,
                           sdk::SDKHANDLE Handle) {
  m_AttrType = AttrType;
  m_CallBack = std::move(CallBack);
  m_Handle = Handle;
  m_hCallback = 0;
  return false;
}

bool clsAttrObserver::CreateAttrObserver(sdk::ISDKObjectObserver* ObjectObserver) {
  if (ObjectObserver) {
    plat::ComPtr<sdk::ISDKObserver> observer;
    if (plat::succeeded(ObjectObserver->GetStdAttributeObserver(m_AttrType, observer.put())))
      m_Observer = std::move(observer);
  }
  return m_Observer ? Attach() : false;
}

bool clsAttrObserver::Attach() {
  if (!m_Observer) return false;
  sdk::SDKHANDLE handle = 0;
  const plat::ComPtr<sdk::ISDKObserverCallback> callback = m_CallBack.get();
  plat::check(m_Observer->Attach(m_Handle, callback.get(), &handle), kObserverSource);
  m_hCallback = handle;
  if (m_hCallback == 0) m_Observer.reset();
  return static_cast<bool>(m_Observer);
}

void clsAttrObserver::Enable() {
  if (m_Observer && m_hCallback != 0) plat::check(m_Observer->Enable(m_hCallback), kObserverSource);
}

void clsAttrObserver::Disable() {
  if (m_Observer && m_hCallback != 0)
    plat::check(m_Observer->Disable(m_hCallback), kObserverSource);
}

void clsAttrObserver::Deattach() {
  if (m_Observer && m_hCallback != 0) plat::check(m_Observer->Detach(m_hCallback), kObserverSource);
}

void clsAttrObserver::Dispose(std::string_view) {
  m_CallBack.reset();
  m_Observer.reset();
  m_hCallback = 0;
  m_Handle = 0;
}

bool valueChanged(const plat::Variant& kept, const plat::Variant& now) {
  plat::VarCmp c = plat::VarCmp::Lt;
  if (plat::ignoreErrors([&] { c = plat::compare(kept, now); }) != 0) return true;
  return c == plat::VarCmp::Lt || c == plat::VarCmp::Gt;
}

}  // namespace SdkModuleSupport
