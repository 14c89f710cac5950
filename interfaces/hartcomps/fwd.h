// Forward declarations shared by the DD component contracts: the contracts themselves, the DD
// data types of VXRHartTypes that their signatures name, and the helpers of the platform.
//
// How the contracts map the automation signatures onto C++ (every contract header follows it):
// - A property is a pair of overloads of one name: `gui->LanguageID()` reads,
//   `gui->LanguageID("de")` writes.
// - Objects are passed as raw interface pointers (null is Nothing) and returned as ComPtr. An
//   object passed by reference is changed in place by the callee, never replaced, so it is
//   passed as a pointer too.
// - Texts are passed as std::string_view and returned as std::string; byte arrays are passed
//   as std::span<const std::uint8_t> and returned as std::vector<std::uint8_t>.
// - A by-reference argument whose value the callee replaces (an output) is a C++ reference:
//   `std::string&`, `std::int32_t&`, `plat::Variant&`; the callee may leave it as it was.
// - An optional argument with a default value takes that value as a C++ default argument. An
//   optional argument without one, whose absence the callee tests, is a plat::Variant that is
//   missing (Variant::missing()), a null object pointer, or an empty std::optional. The
//   defaults live on the interface: implementations do not repeat them, callers go through it.
// - Collections of the automation runtime travel as std::shared_ptr<plat::Collection>, shared
//   between caller and callee.
// - A failing member throws plat::ComError.
// - Interfaces derive from plat::Unknown; late binding by name is added only where a caller
//   needs it.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/objects/unknown.h"

namespace plat {
class Collection;
class Variant;
struct IEnumVariant;
}  // namespace plat

namespace VXRHartTypes {
enum enumDDObjectKind : std::int32_t;
struct _CDefinition;
struct _CObject;
struct _CVariable;
struct _CCommand;
struct _CTransaction;
struct _CTransactionDef;
struct _CMenu;
struct _CEditDisplay;
struct _CMethod;
struct _CRefresh;
struct _CUnit;
struct _CWriteAsOne;
struct _CArray;
struct _CCollection;
struct _CCharArray;
struct _CDataItemList;
struct _CDefinitionList;
struct _CValueList;
struct _CObjectSet;
}  // namespace VXRHartTypes

namespace VXRHartComps {

struct IDDKernel;
struct IDDKernel2;
struct IDDDataModel;
struct IKernelInformation;
struct IDDWorkerDB;
struct IDDBuiltinLib;
struct IDDBuiltinLib2;
struct IDDComponents;
struct IDDCommWrapper;
struct IDDDTMGUI;
struct IDDDTMGUIUpdateControl;
struct IDDPrint;
struct IDDErrorHandler;
struct IDDDebugTracer;
struct IDDExternalTracer;
struct IDDExternalTracerCallBack;

using plat::ComPtr;

}  // namespace VXRHartComps
