// Classes created by ProgID or CLSID.
//
// Every loaded library adds its classes to the process's class table; tests add their
// doubles there too. A name the table lacks is looked up in the registry
// (HKEY_CLASSES_ROOT\<ProgID>\CLSID, then HKEY_CLASSES_ROOT\CLSID\{...}\InprocServer32);
// the server library found there is loaded once, never unloaded, and asked for the class
// through its exported DllGetClassObject.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/unknown.h"

namespace plat {

enum class ThreadingModel { Apartment, Both, Free, Neutral };
// The registry's name of the model; used by registration inside this library only.
std::string_view threadingModelName(ThreadingModel m);

using CreateFn = HRESULT (*)(const Iid& iid, void** out);

// Creates a T and hands out its interface iid.
template <class T>
HRESULT createInstance(const Iid& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  return boundary([&] {
    ComPtr<T> obj = makeObject<T>();
    return obj->QueryInterface(iid, out);
  });
}

struct ClassEntry {
  std::string_view className;  // "CDDComponents"
  Clsid clsid;
  std::string_view progId;           // "VXRHCRVH__000Vav.CDDComponents"
  std::string_view versionedProgId;  // "... .1", or empty
  ThreadingModel threading = ThreadingModel::Apartment;
  CreateFn create = nullptr;
};

// A row of a server's class list, apartment-threaded. The class identifier is Default::clsid:
// the one of the class's default interface (PLAT_CLASS_INTERFACE) or of the class itself. A
// class implementing several interfaces that name classes names its default interface:
//   plat::classEntry<CTraceObj, _CTraceObj>("CTraceObj", "VXRHCRVH__000Vav.CTraceObj")
template <class C, class Default = C>
constexpr ClassEntry classEntry(std::string_view className, std::string_view progId,
                                std::string_view versionedProgId = {}) {
  const CreateFn create = &createInstance<C>;
  return {className, Default::clsid, progId, versionedProgId, ThreadingModel::Apartment, create};
}
// The same for a class created by a function of its own; Default names the identifier.
template <class Default>
constexpr ClassEntry classEntry(std::string_view className, std::string_view progId,
                                CreateFn create) {
  return {className, Default::clsid, progId, {}, ThreadingModel::Apartment, create};
}

struct IClassFactory : Unknown {
  PLAT_INTERFACE(Unknown, "{00000001-0000-0000-C000-000000000046}");
  virtual HRESULT CreateInstance(Unknown* outer, const Iid& iid, void** out) = 0;
  virtual HRESULT LockServer(bool lock) = 0;
};

// The class table of the process.
// Adds classes; an identifier or ProgID already present keeps its first class.
PLAT_API void addClasses(std::span<const ClassEntry> classes, std::string_view serverPath = {});
PLAT_API void addClass(const ClassEntry& entry);
PLAT_API void removeClass(const Clsid& clsid);
// A copy of the class's entry, taken under the table's lock: it stays whole whatever another
// thread adds or removes afterwards. None for a class the table lacks.
PLAT_API std::optional<ClassEntry> findClass(const Clsid& clsid);
PLAT_API std::optional<ClassEntry> findClass(std::string_view progId);

// The identifier of a ProgID (class table first, then the registry); a "{...}" text is
// read as the identifier itself.
PLAT_API std::optional<Clsid> clsidFromProgId(std::string_view progIdOrClsid);
PLAT_API std::optional<std::string> progIdFromClsid(const Clsid& clsid);

// Creates the class and hands out its interface iid (the result codes of CoCreateInstance).
PLAT_API HRESULT createInstance(const Clsid& clsid, const Iid& iid, void** out);
// Creates a class by ProgID or "{CLSID}" text; raises 429 when it cannot.
PLAT_API ComPtr<Unknown> CreateObject(std::string_view progIdOrClsid);

template <class I>
ComPtr<I> createObject(std::string_view progIdOrClsid) {
  ComPtr<Unknown> u = CreateObject(progIdOrClsid);
  ComPtr<I> out = query<I>(u);
  if (!out)
    raiseError(rt::CannotCreateObject, std::string(progIdOrClsid),
               "The object lacks the interface it is created for");
  return out;
}

// The file of the loaded library that holds the address.
PLAT_API std::string moduleFileOf(const void* address);

}  // namespace plat
