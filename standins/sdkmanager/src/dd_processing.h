// The manager's DD processing: DD menus started and ended, their elements entered and left, a
// value written into a variable and a DD method run, in the data set of the object identifiers
// handed in (a menu and its element name objects of one data set of this manager; any other
// object answers E_INVALIDARG and changes nothing).
//
// - StartMenu has the kernel evaluate the menu (online without waiting for the device) and keeps
//   it started until ExitMenu; EnterMenuObject keeps the element entered until ExitMenuObject.
//   With a status object they put Result True (False and ErrorInformation where the kernel
//   failed) and then Status sdkASDone at once.
// - ExecuteMenuObject puts Status sdkASRunning and returns; the work runs at the loop's next
//   pass, whether the element was entered and the menu started or not:
//   - a variable takes the value converted to its type (typed_value.h). In a menu that holds the
//     variable the kernel enters and leaves it there, the GUI manager's edited value being the
//     value written, as a committed edit of the standard parameter page goes; otherwise the
//     value goes into the data set (marked to be written) and its relations run. Online the
//     variable then goes to the device, after the variables it relates to, while the data set
//     matches the device, each variable once;
//   - a method (with an empty value) runs in the data set, inside the menu where the menu holds
//     it; its messages reach the user through the GUI manager. A method the DD breaks off (the
//     user cancelling one of its messages among them) returns through the kernel as one that
//     ran to its end; one whose run fails ends as failed;
//   - at the end Result (True, or False with ErrorInformation: a value the variable refuses, a
//     read-only item, a failed device write, a method that fails) and then Status sdkASDone.
//     The new value reaches the observers through the GUI manager.
#pragma once

#include <memory>

#include "standins/sdkmanager/src/manager_core.h"

namespace VXRHSDKCRVH__000Manager {

class DDProcessing final : public plat::Implements<SdkTypeCatalog::ISDKDDProcessing> {
 public:
  explicit DDProcessing(std::weak_ptr<ManagerCore> core) : core_(std::move(core)) {}

  HRESULT StartMenu(ISDKDDObjectID* pMenu, ISDKAsyncStatus* pAsyncStatus) override;
  HRESULT EnterMenuObject(ISDKDDObjectID* pMenu, ISDKDDObjectID* pElement,
                          ISDKAsyncStatus* pAsyncStatus) override;
  HRESULT ExecuteMenuObject(ISDKDDObjectID* pMenu, ISDKDDObjectID* pElement,
                            const Variant& varValue, ISDKAsyncStatus* pAsyncStatus) override;
  HRESULT ExitMenuObject(ISDKDDObjectID* pMenu, ISDKDDObjectID* pElement,
                         ISDKAsyncStatus* pAsyncStatus) override;
  HRESULT ExitMenu(ISDKDDObjectID* pMenu, ISDKAsyncStatus* pAsyncStatus) override;

 private:
  std::weak_ptr<ManagerCore> core_;
};

// Runs queued work and reports its end to its status object.
void runWork(ManagerCore& core, PendingWork& work);
// Ends work that will not run: broken off by the manager.
void abandonWork(PendingWork& work);

}  // namespace VXRHSDKCRVH__000Manager
