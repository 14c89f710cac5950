// Helpers shared by the parts of the XML converter.
#pragma once

#include <cstdint>

#include "ddtypes/ddtypes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"

namespace VXRHCRVH__000Vav::xmldetail {

// The object itself; raises 91 (object not set) for a missing one.
template <class T>
T* required(T* p) {
  if (!p) plat::raiseError(plat::rt::ObjectNotSet, "clsXmlConverter");
  return p;
}

// Visits the stored elements of a keyed set in set order.
template <class Element, class Set, class Visit>
void forEachInSet(Set* set, Visit&& visit) {
  plat::ComPtr<plat::IEnumVariant> members = set->NewEnum();
  plat::Variant item;
  std::uint32_t got = 0;
  while (members && members->Next(1, &item, &got) == plat::S_OK && got == 1) {
    plat::ComPtr<Element> e = plat::query<Element>(item.objectPtr());
    if (e) visit(e.get());
  }
}

}  // namespace VXRHCRVH__000Vav::xmldetail
