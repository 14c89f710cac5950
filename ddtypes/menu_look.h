// A look at a menu's entries without a copy: what a caller that only compares a page with a menu
// needs of it (how many entries it has, the kind of each entry's definition, whether an entry
// names a given object), answered by the menu in place. Reading it changes nothing and takes no
// part of the menu for the caller, so items a menu shares with its copies stay shared. A caller
// that needs an entry itself (to show it, to bind it) takes it through Items as before.
#pragma once

#include <cstdint>

#include "ddtypes/ddtypes.h"

namespace VXRHartTypes {

struct IDDMenuLook : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{C3373C03-710B-461D-B457-C7C6F5B12031}");
  // Items.Count.
  virtual std::int32_t EntryCount() = 0;
  // The Kind of the Definition of the entry at Position (1 .. EntryCount): what
  // Items.Item(Position).Definition.Kind answers. A position outside raises as Item does; an
  // entry without a definition raises "object variable not set".
  virtual enumDDObjectKind EntryKind(std::int32_t Position) = 0;
  // Definition.Compare with the Definition of the entry at Position: whether the entry names the
  // object of that definition. Raises as EntryKind does.
  virtual bool EntryNames(std::int32_t Position, _CDefinition* Definition) = 0;
};

}  // namespace VXRHartTypes
