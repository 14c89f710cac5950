// The server entries: every class of the library, creatable by ProgID and class identifier.
#include "platform/com/server.h"
#include "ddtypes/src/creators.h"
#include "ddtypes/src/internal.h"

namespace VXRHartTypes {

namespace {

// The two classes that publish the enumerations; they have no members.
class DDEnums final : public Dual<_DDEnums> {};
class DDTypes final : public Dual<_DDTypes> {};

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

namespace VXRHartTypes {
DDT_EMPTY_TABLE(_DDEnums)
DDT_EMPTY_TABLE(_DDTypes)
}  // namespace VXRHartTypes
