// A look at a stored transaction without a copy: what a caller that only reads a command's
// transaction (its reply's items, its response codes) needs of it, answered by the transaction set
// in place. FindItem hands out a copy of the transaction with a copy of every item, its variable
// and its definition; a caller that reads a few of them and copies only what it keeps costs none
// of the rest.
#pragma once

#include <cstdint>
#include <functional>

#include "ddtypes/ddtypes.h"

namespace VXRHartTypes {

struct IDDTransactionLook : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{5C2E8B41-7A0D-4E93-B6F1-2D84C9A7E350}");
  // Lends the stored transaction FindItem(TNo) would hand a copy of to Look for the call alone:
  // Look reads it (what a copy would answer) and neither changes it nor keeps it or a part of
  // it; a part it keeps or hands on is copied first, as the copy would hold it. False, Look not
  // called, where the set holds no transaction of the number (FindItem raises).
  virtual bool LookAtTransaction(std::int16_t TNo,
                                 const std::function<void(_CTransaction&)>& Look) = 0;
};

// Reads the transaction of the number in set: in place where the set lends it, else through the
// copy FindItem hands out (raising where FindItem raises; null where it hands out none). Read
// takes the transaction and keeps to the look's rule.
template <class Read>
void readTransaction(_CTransactionSet* set, std::int16_t TNo, Read&& read) {
  if (auto look = plat::query<IDDTransactionLook>(set);
      look && look->LookAtTransaction(TNo, [&](_CTransaction& t) { read(&t); }))
    return;
  ComPtr<_CTransaction> copy = set->FindItem(TNo);
  read(copy.get());
}

}  // namespace VXRHartTypes
