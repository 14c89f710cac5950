// A reference to an object that does not keep it alive: the back reference of an owned part to
// its owner (the item collection to its page, the button bar to its page), so that no cycle of
// counted references forms.
//
// Contract:
// - Item answers a counted reference to the object stored, or null once it is gone or after
//   null was stored. The object must be weakly referenceable (plat::WeakReferenceable); storing
//   another raises E_NOINTERFACE and keeps what was stored.
#pragma once

#include "platform/com/weak_ref.h"

namespace VXRControls {

class HiddenRef {
 public:
  plat::ComPtr<plat::Unknown> Item() const { return item_.get(); }
  void Item(plat::Unknown* object) { item_ = plat::WeakRef<plat::Unknown>(object); }

 private:
  plat::WeakRef<plat::Unknown> item_;
};

}  // namespace VXRControls
