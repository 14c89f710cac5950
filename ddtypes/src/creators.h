// The class-table entries of the library's creatable classes, each defined with DDT_CREATOR
// beside its class and listed in the server's class table.
#pragma once

#include "platform/errors/errors.h"
#include "platform/objects/guid.h"

namespace VXRHartTypes {

plat::HRESULT createCDefinition(const plat::Iid& iid, void** out);
plat::HRESULT createCDefinitionList(const plat::Iid& iid, void** out);
plat::HRESULT createCValueSet(const plat::Iid& iid, void** out);
plat::HRESULT createCOutputStatusClass(const plat::Iid& iid, void** out);
plat::HRESULT createCOutputStatusClassSet(const plat::Iid& iid, void** out);
plat::HRESULT createCDataItem(const plat::Iid& iid, void** out);
plat::HRESULT createCDataItemList(const plat::Iid& iid, void** out);
plat::HRESULT createCEnumerator(const plat::Iid& iid, void** out);
plat::HRESULT createCResponseCode(const plat::Iid& iid, void** out);
plat::HRESULT createCResponseCodeSet(const plat::Iid& iid, void** out);
plat::HRESULT createCValueList(const plat::Iid& iid, void** out);
plat::HRESULT createCTransaction(const plat::Iid& iid, void** out);
plat::HRESULT createCTransactionSet(const plat::Iid& iid, void** out);
plat::HRESULT createCDefinitionSet(const plat::Iid& iid, void** out);
plat::HRESULT createCCommand(const plat::Iid& iid, void** out);
plat::HRESULT createCStatusClass(const plat::Iid& iid, void** out);
plat::HRESULT createCVariableClass(const plat::Iid& iid, void** out);
plat::HRESULT createCBitEnumerator(const plat::Iid& iid, void** out);
plat::HRESULT createCMenu(const plat::Iid& iid, void** out);
plat::HRESULT createCMenuItemList(const plat::Iid& iid, void** out);
plat::HRESULT createCMenuItem(const plat::Iid& iid, void** out);
plat::HRESULT createCMember(const plat::Iid& iid, void** out);
plat::HRESULT createCElementList(const plat::Iid& iid, void** out);
plat::HRESULT createCElement(const plat::Iid& iid, void** out);
plat::HRESULT createCMemberSet(const plat::Iid& iid, void** out);
plat::HRESULT createCCollection(const plat::Iid& iid, void** out);
plat::HRESULT createCArray(const plat::Iid& iid, void** out);
plat::HRESULT createCWriteAsOne(const plat::Iid& iid, void** out);
plat::HRESULT createCUnit(const plat::Iid& iid, void** out);
plat::HRESULT createCRefresh(const plat::Iid& iid, void** out);
plat::HRESULT createCVariableDefinitionSet(const plat::Iid& iid, void** out);
plat::HRESULT createCMethodClass(const plat::Iid& iid, void** out);
plat::HRESULT createCMethod(const plat::Iid& iid, void** out);
plat::HRESULT createCObject(const plat::Iid& iid, void** out);
plat::HRESULT createCTransactionDef(const plat::Iid& iid, void** out);
plat::HRESULT createCType(const plat::Iid& iid, void** out);
plat::HRESULT createCVariable(const plat::Iid& iid, void** out);
plat::HRESULT createCEditDisplay(const plat::Iid& iid, void** out);
plat::HRESULT createCEditDisplayItem(const plat::Iid& iid, void** out);
plat::HRESULT createCEditDisplayItemList(const plat::Iid& iid, void** out);
plat::HRESULT createCVariableItem(const plat::Iid& iid, void** out);
plat::HRESULT createCVariableItemList(const plat::Iid& iid, void** out);
plat::HRESULT createCCharArray(const plat::Iid& iid, void** out);
plat::HRESULT createCObjectSet(const plat::Iid& iid, void** out);
plat::HRESULT createCEnumeratorSet(const plat::Iid& iid, void** out);
plat::HRESULT createCBitEnumeratorSet(const plat::Iid& iid, void** out);

}  // namespace VXRHartTypes
