// What the tank view's observers hold of the view: a link that passes their updates on to the
// view while it lives. The observers keep the link weakly, the view holds it and forgets it as
// it ends, so an update that comes after reaches nobody.
#pragma once

#include <string>

#include "sdkmodules/tankview/src/tank_observer.h"

namespace CRVTankView_E4 {

class ctlTankView;

class TankViewLink final
    : public plat::Implements<IVariableObserverCallBack, plat::WeakReferenceable> {
 public:
  explicit TankViewLink(ctlTankView* view) : view_(view) {}
  void forget() { view_ = nullptr; }
  void Update(const std::string& VarName, SDKHANDLE hObserver) override;

 private:
  ctlTankView* view_;
};

}  // namespace CRVTankView_E4
