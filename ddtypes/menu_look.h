// A look at a menu's entries without a copy: what a caller that only compares a page with a menu
// needs of it (how many entries it has, the kind of each entry's definition, whether an entry
// names a given object), answered by the menu in place. Reading it changes nothing and takes no
// part of the menu for the caller, so items a menu shares with its copies stay shared. A walk that
// reads each entry (the exported variables of a menu) takes its definition and qualification from
// here too. A caller that needs an entry itself (to show it, to bind it, to change it) takes it
// through Items as before.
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
  // Items.Count where the menu holds an item list; false, Count left as it was, where the list
  // was set to none (Items answers Nothing).
  virtual bool LookAtEntryCount(std::int32_t& Count) = 0;
  // What Items.Item(Position).Definition answers, but the entry's own definition in place of a
  // copy: the caller reads it and passes it on to look-ups, and neither changes it nor keeps it
  // beyond its walk. Null where the entry or its definition is Nothing. A position outside
  // raises as Item does.
  virtual ComPtr<_CDefinition> EntryDefinition(std::int32_t Position) = 0;
  // Items.Item(Position).Qualification(Which), read in place. Raises as Item and Qualification
  // do; an entry that is Nothing raises "object variable not set".
  virtual bool EntryQualification(std::int32_t Position, enumDDMenuItemQualificationType Which) = 0;
};

}  // namespace VXRHartTypes
