// Helpers shared by the parts of the XML converter.
#pragma once

#include <cstdint>

#include "ddtypes/ddtypes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "platform/xml/xml.h"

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
  VXRHartTypes::visitSetElements<Element>(set, [&](Element* e) {
    visit(e);
    return true;
  });
}

// The element's attribute read in two tries: its typed value converted, else its plain value
// (Null when the attribute is missing). A missing element raises 91 with the source.
template <class Convert>
plat::Variant readAttribute(const plat::XmlNode& element, std::string_view name, Convert&& convert,
                            const char* source) {
  if (!element) plat::raiseError(plat::rt::ObjectNotSet, source);
  plat::Variant result;
  const bool converted = plat::ignoreErrors([&] {
                           plat::XmlNode attribute = element.getAttributeNode(name);
                           if (!attribute) plat::raiseError(plat::rt::ObjectNotSet, source);
                           result = convert(attribute.nodeTypedValue());
                         }) == 0;
  if (converted) return result;
  std::optional<std::string> plain = element.getAttribute(name);
  return plain ? plat::Variant(*plain) : plat::Variant::null();
}

}  // namespace VXRHCRVH__000Vav::xmldetail
