// The entries of a server library. One source file of each deliverable lists its classes and
// states PLAT_SERVER once (docs/developing.md shows a whole server file):
//
//   const plat::ClassEntry kClasses[] = {
//       plat::classEntry<CByteStream>("ByteStream", "LoomcastLib.ByteStream"),
//   };
//   PLAT_SERVER(kServer, "LoomcastLib", plat::guid("{typelib}"), kClasses)
//
// Loading the library adds its classes to the class table. The library exports
// DllGetClassObject, DllRegisterServer, DllUnregisterServer and DllCanUnloadNow, which always
// answers S_FALSE: a server library is loaded once and never unloaded. Registration writes the
// ProgID, versioned ProgID, CLSID, server path, threading model and type library into the
// current registry store. Unregistration removes them all, or the type library only where the
// server says so (ServerInfo::unregister); the extra steps of a server follow either way.
#pragma once

#include <span>

#include "platform/com/classes.h"
#include "platform/registry/registry.h"

namespace plat {

// What unregistration removes.
enum class Unregister {
  Everything,       // the class keys and the type library
  TypeLibraryOnly,  // the type library; the class keys stay
};

struct ServerInfo {
  std::string_view name;
  Guid typeLib;  // null when the server has none
  std::span<const ClassEntry> classes;
  // Extra keys a server writes or removes, beside those of its classes.
  void (*extraRegister)(RegistryStore&, const std::string& serverPath) = nullptr;
  void (*extraUnregister)(RegistryStore&) = nullptr;
  Unregister unregister = Unregister::Everything;
};

PLAT_API HRESULT serverGetClassObject(const ServerInfo& server, const Clsid& clsid, const Iid& iid,
                                      void** out);
PLAT_API HRESULT serverRegister(const ServerInfo& server, const std::string& serverPath);
PLAT_API HRESULT serverUnregister(const ServerInfo& server);

// An extra registration step of a server whose classes carry a description: the description as
// the default value of the class's ProgID keys and of its class key, and the class key's empty
// "Programmable" sub-key. Unregistration removes these keys with the class's own.
PLAT_API void registerClassDescription(RegistryStore& reg, const ClassEntry& entry,
                                       std::string_view description);

// Adds the server's classes to the class table when its library is loaded.
struct PLAT_API ServerLoader {
  ServerLoader(const ServerInfo& server, const void* anchor);
};

}  // namespace plat

// The entries are weak so that white-box tests may link the objects of several servers.
#define PLAT_EXPORT extern "C" __attribute__((visibility("default"), weak))

// States the server's entries. After the class list come, each optional and in this order, the
// other fields of ServerInfo: extraRegister, extraUnregister, unregister.
#define PLAT_SERVER(var, serverName, typeLibGuid, classList, ...)                             \
  static const ::plat::ServerInfo var{serverName, typeLibGuid,                                \
                                      classList __VA_OPT__(, ) __VA_ARGS__};                  \
  static const ::plat::ServerLoader var##_loader{var, &var};                                  \
  PLAT_EXPORT ::plat::HRESULT DllGetClassObject(const ::plat::Guid* clsid,                    \
                                                const ::plat::Guid* iid, void** out) {        \
    if (!clsid || !iid) return ::plat::E_POINTER;                                             \
    return ::plat::serverGetClassObject(var, *clsid, *iid, out);                              \
  }                                                                                           \
  PLAT_EXPORT ::plat::HRESULT DllRegisterServer() {                                           \
    return ::plat::serverRegister(var, ::plat::moduleFileOf(&var));                           \
  }                                                                                           \
  PLAT_EXPORT ::plat::HRESULT DllUnregisterServer() { return ::plat::serverUnregister(var); } \
  PLAT_EXPORT ::plat::HRESULT DllCanUnloadNow() { return ::plat::S_FALSE; }
