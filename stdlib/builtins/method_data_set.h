// What a method run needs of its data set beyond IDDWorkerDB: the library-internal members of
// the worker database that keep a variable's first state for the run, put it back or commit
// it, tell the offline from the online data set, pass a value to the single storage and add a
// unit to the unit table.
//
// The builtin library reaches them by querying the model's worker database for this
// interface; a worker database that lacks it serves plain reads (through the kernel) and keeps
// no backups. Every member raises plat::ComError; a list member with an empty list does
// nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "platform/com/unknown.h"

namespace VXRHCRVH__000Vav {

struct IMethodDataSet : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{6B0E4C2D-3A51-4F7E-9C1B-8D2E5A7F1C40}");

  // The kernel's ReadVariable result; the first read since the last commit keeps a copy.
  virtual plat::ComPtr<VXRHartTypes::_CVariable> ReadVariableWithBackup(
      VXRHartTypes::_CDefinition* Definition) = 0;
  // Puts back every listed variable that differs from its copy and is to be written, shows
  // every one that differs, and forgets the copies.
  virtual void RestoreBackups(std::span<const plat::ComPtr<VXRHartTypes::_CDefinition>> list) = 0;
  // Shows the listed variables and forgets their copies, so their values stay.
  virtual void CommitBackups(std::span<const plat::ComPtr<VXRHartTypes::_CDefinition>> list) = 0;
  // 0 for the offline data set, 1 for the online one.
  virtual std::int32_t DBKind() = 0;
  // Hands a value uploaded by a method to the single storage of both data sets.
  virtual void UploadSingleStorageValue(VXRHartTypes::_CDefinition* Definition,
                                        const plat::Variant& value) = 0;
  // Adds a unit under its code; a code already there raises 457.
  virtual void AddUnit(std::int32_t id, double factor, double offset, std::string_view Name,
                       std::string_view help) = 0;
};

}  // namespace VXRHCRVH__000Vav
