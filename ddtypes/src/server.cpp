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
// Each class with the identifier its interface names and its ProgID "VXRHartTypes.<class>".
#define DDT_CLASS(Class) plat::classEntry<_##Class>(#Class, "VXRHartTypes." #Class, &create##Class)
const plat::ClassEntry kClasses[] = {
    DDT_CLASS(CDefinition),
    DDT_CLASS(DDEnums),
    DDT_CLASS(CDefinitionList),
    DDT_CLASS(CValueSet),
    DDT_CLASS(DDTypes),
    DDT_CLASS(COutputStatusClass),
    DDT_CLASS(COutputStatusClassSet),
    DDT_CLASS(CDataItem),
    DDT_CLASS(CDataItemList),
    DDT_CLASS(CEnumerator),
    DDT_CLASS(CResponseCode),
    DDT_CLASS(CResponseCodeSet),
    DDT_CLASS(CValueList),
    DDT_CLASS(CTransaction),
    DDT_CLASS(CTransactionSet),
    DDT_CLASS(CDefinitionSet),
    DDT_CLASS(CCommand),
    DDT_CLASS(CStatusClass),
    DDT_CLASS(CVariableClass),
    DDT_CLASS(CBitEnumerator),
    DDT_CLASS(CMenu),
    DDT_CLASS(CMenuItemList),
    DDT_CLASS(CMenuItem),
    DDT_CLASS(CMember),
    DDT_CLASS(CElementList),
    DDT_CLASS(CElement),
    DDT_CLASS(CMemberSet),
    DDT_CLASS(CCollection),
    DDT_CLASS(CArray),
    DDT_CLASS(CWriteAsOne),
    DDT_CLASS(CUnit),
    DDT_CLASS(CRefresh),
    DDT_CLASS(CVariableDefinitionSet),
    DDT_CLASS(CMethodClass),
    DDT_CLASS(CMethod),
    DDT_CLASS(CObject),
    DDT_CLASS(CTransactionDef),
    DDT_CLASS(CType),
    DDT_CLASS(CVariable),
    DDT_CLASS(CEditDisplay),
    DDT_CLASS(CEditDisplayItem),
    DDT_CLASS(CEditDisplayItemList),
    DDT_CLASS(CVariableItem),
    DDT_CLASS(CVariableItemList),
    DDT_CLASS(CCharArray),
    DDT_CLASS(CObjectSet),
    DDT_CLASS(CEnumeratorSet),
    DDT_CLASS(CBitEnumeratorSet),
};
#undef DDT_CLASS
}  // namespace

}  // namespace VXRHartTypes

PLAT_SERVER(kHartTypesServer, "VXRHartTypes", VXRHartTypes::LIBID_VXRHartTypes,
            VXRHartTypes::kClasses)
