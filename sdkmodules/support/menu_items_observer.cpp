#include "sdkmodules/support/menu_items_observer.h"

#include <utility>

#include "platform/errors/errors.h"

namespace SdkModuleSupport {

namespace sdk = SdkTypeCatalog;

namespace {
constexpr std::string_view kMenuItemsSource = "MenuItemsObserver";
}

void MenuItemsObserver::letGo() {
  observer_.reset();
  objectObserver_.reset();
  objectId_.reset();
}

bool MenuItemsObserver::attach(sdk::ISDKManager* manager, sdk::enumSDKAccessType access,
                               std::string_view menu, sdk::ISDKObserverCallback* callback) {
  if (attached_) return true;
  if (!manager) return false;
  plat::ComPtr<sdk::ISDKDDObjectID> id;
  if (plat::failed(manager->GetObjectID(access, menu, id.put())) || !id) return false;
  objectId_ = std::move(id);
  plat::ComPtr<sdk::ISDKObjectObserver> objectObserver;
  if (plat::failed(manager->GetObjectObserver(objectId_.get(), objectObserver.put())) ||
      !objectObserver) {
    letGo();
    return false;
  }
  objectObserver_ = std::move(objectObserver);
  plat::ComPtr<sdk::ISDKObserver> observer;
  if (plat::failed(
          objectObserver_->GetStdAttributeObserver(sdk::sdkAOMenuItemsExt, observer.put())) ||
      !observer) {
    letGo();
    return false;
  }
  observer_ = std::move(observer);
  handle_ = 0;
  sdk::SDKHANDLE handle = 0;
  if (plat::succeeded(observer_->Attach(kMenuObserverHandle, callback, &handle))) handle_ = handle;
  if (handle_ == 0) {
    letGo();
    return false;
  }
  attached_ = true;
  return true;
}

void MenuItemsObserver::detach() {
  if (!attached_) return;
  const plat::ComPtr<sdk::ISDKObserver> observer = std::move(observer_);
  const sdk::SDKHANDLE handle = std::exchange(handle_, 0);
  letGo();
  attached_ = false;
  if (observer && handle != 0) plat::check(observer->Detach(handle), kMenuItemsSource);
}

void MenuItemsObserver::enable() {
  if (attached_ && observer_ && handle_ != 0)
    plat::check(observer_->Enable(handle_), kMenuItemsSource);
}

void MenuItemsObserver::disable() {
  if (attached_ && observer_ && handle_ != 0)
    plat::check(observer_->Disable(handle_), kMenuItemsSource);
}

}  // namespace SdkModuleSupport
