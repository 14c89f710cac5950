// The single-storage manager: keeps every variable named like "*VXRsingleStorage_*" equal in
// the offline and the online worker database of one DTM instance. Each worker database hands
// it what it stored; the manager stores it into the other database without passing it on
// again and has that model's GUI manager show it.
//
// The manager keeps the two component models and their worker databases as weak references
// (they hold the manager); DisConnect drops them, after which Update, WriteVariableValue and
// UploadVariableValue fail with error 91.
#pragma once

#include <cstdint>
#include <string_view>

#include "interfaces/hartcomps/components.h"
#include "platform/automation/variant.h"

namespace VXRHCRVH__000Vav {

// Members in slot order.
struct _CDDSiStorManager : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{B6DFDCEE-40F9-45C5-AA93-CB637E4B72D7}");
  // Keeps both models and their worker databases and takes the offline database's
  // single-storage definitions as the names it shares.
  virtual void Initialize(VXRHartComps::IDDComponents* Offline,
                          VXRHartComps::IDDComponents* Online) = 0;
  virtual void DisConnect() = 0;
  // True when the definition's name is one of the shared names; False for none or any other.
  virtual bool IsSingleStorageObject(VXRHartTypes::_CDefinition* Definition) = 0;
  // AccessMode is the kind of the database that stored DDObject: not 0 stores it into the
  // offline database, 0 into the online one, without passing it on, and shows it there.
  virtual void Update(std::int32_t AccessMode, VXRHartTypes::_CObject* DDObject) = 0;
  // Writes the value through the kernel of the offline (0) or online (1) model; other modes
  // do nothing.
  virtual void WriteVariableValue(std::int32_t AccessMode, VXRHartTypes::_CDefinition* Definition,
                                  const plat::Variant& Value) = 0;
  // Sets the value of the offline variable of that definition and stores it back; nothing for
  // a name the offline database lacks or an object that is not a variable.
  virtual void UploadVariableValue(VXRHartTypes::_CDefinition* Definition,
                                   const plat::Variant& Value) = 0;
  // False where IsSingleStorageObject answers False for every definition whose name differs from
  // Name in the case of ASCII letters at most (a plain ASCII name without the mark, or no shared
  // names): a stored object's entry asks by its own name, without the object's definition.
  virtual bool MayBeSingleStorageName(std::string_view Name) = 0;
};

plat::ComPtr<_CDDSiStorManager> newSiStorManager();

}  // namespace VXRHCRVH__000Vav
