// The server entries: every class of the library, creatable by ProgID and class identifier.
#include "platform/com/server.h"
#include "ddtypes/src/internal.h"

namespace VXRHartTypes {

#define DDT_CREATE_DECL(Class) plat::HRESULT create##Class(const plat::Iid& iid, void** out);
DDT_CREATE_DECL(CDefinition)
DDT_CREATE_DECL(CDefinitionList)
DDT_CREATE_DECL(CValueSet)
DDT_CREATE_DECL(COutputStatusClass)
DDT_CREATE_DECL(COutputStatusClassSet)
DDT_CREATE_DECL(CDataItem)
DDT_CREATE_DECL(CDataItemList)
DDT_CREATE_DECL(CEnumerator)
DDT_CREATE_DECL(CResponseCode)
DDT_CREATE_DECL(CResponseCodeSet)
DDT_CREATE_DECL(CValueList)
DDT_CREATE_DECL(CTransaction)
DDT_CREATE_DECL(CTransactionSet)
DDT_CREATE_DECL(CDefinitionSet)
DDT_CREATE_DECL(CCommand)
DDT_CREATE_DECL(CStatusClass)
DDT_CREATE_DECL(CVariableClass)
DDT_CREATE_DECL(CBitEnumerator)
DDT_CREATE_DECL(CMenu)
DDT_CREATE_DECL(CMenuItemList)
DDT_CREATE_DECL(CMenuItem)
DDT_CREATE_DECL(CMember)
DDT_CREATE_DECL(CElementList)
DDT_CREATE_DECL(CElement)
DDT_CREATE_DECL(CMemberSet)
DDT_CREATE_DECL(CCollection)
DDT_CREATE_DECL(CArray)
DDT_CREATE_DECL(CWriteAsOne)
DDT_CREATE_DECL(CUnit)
DDT_CREATE_DECL(CRefresh)
DDT_CREATE_DECL(CVariableDefinitionSet)
DDT_CREATE_DECL(CMethodClass)
DDT_CREATE_DECL(CMethod)
DDT_CREATE_DECL(CObject)
DDT_CREATE_DECL(CTransactionDef)
DDT_CREATE_DECL(CType)
DDT_CREATE_DECL(CVariable)
DDT_CREATE_DECL(CEditDisplay)
DDT_CREATE_DECL(CEditDisplayItem)
DDT_CREATE_DECL(CEditDisplayItemList)
DDT_CREATE_DECL(CVariableItem)
DDT_CREATE_DECL(CVariableItemList)
DDT_CREATE_DECL(CCharArray)
DDT_CREATE_DECL(CObjectSet)
DDT_CREATE_DECL(CEnumeratorSet)
DDT_CREATE_DECL(CBitEnumeratorSet)
#undef DDT_CREATE_DECL

namespace {

// The two classes that publish the enumerations; they have no members.
class DDEnums final : public plat::Implements<_DDEnums> {};
class DDTypes final : public plat::Implements<_DDTypes> {};

}  // namespace

DDT_CREATOR(DDEnums)
DDT_CREATOR(DDTypes)

namespace {
const plat::ClassEntry kClasses[] = {
    {"CDefinition", _CDefinition::clsid, "VXRHartTypes.CDefinition", "",
     plat::ThreadingModel::Apartment, &createCDefinition},
    {"DDEnums", _DDEnums::clsid, "VXRHartTypes.DDEnums", "", plat::ThreadingModel::Apartment,
     &createDDEnums},
    {"CDefinitionList", _CDefinitionList::clsid, "VXRHartTypes.CDefinitionList", "",
     plat::ThreadingModel::Apartment, &createCDefinitionList},
    {"CValueSet", _CValueSet::clsid, "VXRHartTypes.CValueSet", "", plat::ThreadingModel::Apartment,
     &createCValueSet},
    {"DDTypes", _DDTypes::clsid, "VXRHartTypes.DDTypes", "", plat::ThreadingModel::Apartment,
     &createDDTypes},
    {"COutputStatusClass", _COutputStatusClass::clsid, "VXRHartTypes.COutputStatusClass", "",
     plat::ThreadingModel::Apartment, &createCOutputStatusClass},
    {"COutputStatusClassSet", _COutputStatusClassSet::clsid, "VXRHartTypes.COutputStatusClassSet",
     "", plat::ThreadingModel::Apartment, &createCOutputStatusClassSet},
    {"CDataItem", _CDataItem::clsid, "VXRHartTypes.CDataItem", "", plat::ThreadingModel::Apartment,
     &createCDataItem},
    {"CDataItemList", _CDataItemList::clsid, "VXRHartTypes.CDataItemList", "",
     plat::ThreadingModel::Apartment, &createCDataItemList},
    {"CEnumerator", _CEnumerator::clsid, "VXRHartTypes.CEnumerator", "",
     plat::ThreadingModel::Apartment, &createCEnumerator},
    {"CResponseCode", _CResponseCode::clsid, "VXRHartTypes.CResponseCode", "",
     plat::ThreadingModel::Apartment, &createCResponseCode},
    {"CResponseCodeSet", _CResponseCodeSet::clsid, "VXRHartTypes.CResponseCodeSet", "",
     plat::ThreadingModel::Apartment, &createCResponseCodeSet},
    {"CValueList", _CValueList::clsid, "VXRHartTypes.CValueList", "",
     plat::ThreadingModel::Apartment, &createCValueList},
    {"CTransaction", _CTransaction::clsid, "VXRHartTypes.CTransaction", "",
     plat::ThreadingModel::Apartment, &createCTransaction},
    {"CTransactionSet", _CTransactionSet::clsid, "VXRHartTypes.CTransactionSet", "",
     plat::ThreadingModel::Apartment, &createCTransactionSet},
    {"CDefinitionSet", _CDefinitionSet::clsid, "VXRHartTypes.CDefinitionSet", "",
     plat::ThreadingModel::Apartment, &createCDefinitionSet},
    {"CCommand", _CCommand::clsid, "VXRHartTypes.CCommand", "", plat::ThreadingModel::Apartment,
     &createCCommand},
    {"CStatusClass", _CStatusClass::clsid, "VXRHartTypes.CStatusClass", "",
     plat::ThreadingModel::Apartment, &createCStatusClass},
    {"CVariableClass", _CVariableClass::clsid, "VXRHartTypes.CVariableClass", "",
     plat::ThreadingModel::Apartment, &createCVariableClass},
    {"CBitEnumerator", _CBitEnumerator::clsid, "VXRHartTypes.CBitEnumerator", "",
     plat::ThreadingModel::Apartment, &createCBitEnumerator},
    {"CMenu", _CMenu::clsid, "VXRHartTypes.CMenu", "", plat::ThreadingModel::Apartment,
     &createCMenu},
    {"CMenuItemList", _CMenuItemList::clsid, "VXRHartTypes.CMenuItemList", "",
     plat::ThreadingModel::Apartment, &createCMenuItemList},
    {"CMenuItem", _CMenuItem::clsid, "VXRHartTypes.CMenuItem", "", plat::ThreadingModel::Apartment,
     &createCMenuItem},
    {"CMember", _CMember::clsid, "VXRHartTypes.CMember", "", plat::ThreadingModel::Apartment,
     &createCMember},
    {"CElementList", _CElementList::clsid, "VXRHartTypes.CElementList", "",
     plat::ThreadingModel::Apartment, &createCElementList},
    {"CElement", _CElement::clsid, "VXRHartTypes.CElement", "", plat::ThreadingModel::Apartment,
     &createCElement},
    {"CMemberSet", _CMemberSet::clsid, "VXRHartTypes.CMemberSet", "",
     plat::ThreadingModel::Apartment, &createCMemberSet},
    {"CCollection", _CCollection::clsid, "VXRHartTypes.CCollection", "",
     plat::ThreadingModel::Apartment, &createCCollection},
    {"CArray", _CArray::clsid, "VXRHartTypes.CArray", "", plat::ThreadingModel::Apartment,
     &createCArray},
    {"CWriteAsOne", _CWriteAsOne::clsid, "VXRHartTypes.CWriteAsOne", "",
     plat::ThreadingModel::Apartment, &createCWriteAsOne},
    {"CUnit", _CUnit::clsid, "VXRHartTypes.CUnit", "", plat::ThreadingModel::Apartment,
     &createCUnit},
    {"CRefresh", _CRefresh::clsid, "VXRHartTypes.CRefresh", "", plat::ThreadingModel::Apartment,
     &createCRefresh},
    {"CVariableDefinitionSet", _CVariableDefinitionSet::clsid,
     "VXRHartTypes.CVariableDefinitionSet", "", plat::ThreadingModel::Apartment,
     &createCVariableDefinitionSet},
    {"CMethodClass", _CMethodClass::clsid, "VXRHartTypes.CMethodClass", "",
     plat::ThreadingModel::Apartment, &createCMethodClass},
    {"CMethod", _CMethod::clsid, "VXRHartTypes.CMethod", "", plat::ThreadingModel::Apartment,
     &createCMethod},
    {"CObject", _CObject::clsid, "VXRHartTypes.CObject", "", plat::ThreadingModel::Apartment,
     &createCObject},
    {"CTransactionDef", _CTransactionDef::clsid, "VXRHartTypes.CTransactionDef", "",
     plat::ThreadingModel::Apartment, &createCTransactionDef},
    {"CType", _CType::clsid, "VXRHartTypes.CType", "", plat::ThreadingModel::Apartment,
     &createCType},
    {"CVariable", _CVariable::clsid, "VXRHartTypes.CVariable", "", plat::ThreadingModel::Apartment,
     &createCVariable},
    {"CEditDisplay", _CEditDisplay::clsid, "VXRHartTypes.CEditDisplay", "",
     plat::ThreadingModel::Apartment, &createCEditDisplay},
    {"CEditDisplayItem", _CEditDisplayItem::clsid, "VXRHartTypes.CEditDisplayItem", "",
     plat::ThreadingModel::Apartment, &createCEditDisplayItem},
    {"CEditDisplayItemList", _CEditDisplayItemList::clsid, "VXRHartTypes.CEditDisplayItemList", "",
     plat::ThreadingModel::Apartment, &createCEditDisplayItemList},
    {"CVariableItem", _CVariableItem::clsid, "VXRHartTypes.CVariableItem", "",
     plat::ThreadingModel::Apartment, &createCVariableItem},
    {"CVariableItemList", _CVariableItemList::clsid, "VXRHartTypes.CVariableItemList", "",
     plat::ThreadingModel::Apartment, &createCVariableItemList},
    {"CCharArray", _CCharArray::clsid, "VXRHartTypes.CCharArray", "",
     plat::ThreadingModel::Apartment, &createCCharArray},
    {"CObjectSet", _CObjectSet::clsid, "VXRHartTypes.CObjectSet", "",
     plat::ThreadingModel::Apartment, &createCObjectSet},
    {"CEnumeratorSet", _CEnumeratorSet::clsid, "VXRHartTypes.CEnumeratorSet", "",
     plat::ThreadingModel::Apartment, &createCEnumeratorSet},
    {"CBitEnumeratorSet", _CBitEnumeratorSet::clsid, "VXRHartTypes.CBitEnumeratorSet", "",
     plat::ThreadingModel::Apartment, &createCBitEnumeratorSet},
};
}  // namespace

}  // namespace VXRHartTypes

PLAT_SERVER(kHartTypesServer, "VXRHartTypes", VXRHartTypes::LIBID_VXRHartTypes,
            VXRHartTypes::kClasses)
