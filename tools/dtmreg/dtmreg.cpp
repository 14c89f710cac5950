// dtmreg: registers and unregisters server libraries in a registry file, lists the classes a
// registry file holds, and checks that libraries are servers.
//
//   dtmreg [--registry FILE] register LIBRARY...
//   dtmreg [--registry FILE] unregister LIBRARY...
//   dtmreg [--registry FILE] list
//   dtmreg [--registry FILE] check LIBRARY...
//
// check loads each library and confirms both registration entries (DllRegisterServer and
// DllUnregisterServer); it exits 0, or 1 naming the reason for each library that fails, and
// reads or writes no registry.
// Without --registry the file named by DTM_REGISTRY (or the installed default) is used.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/com/classes.h"
#include "platform/registry/registry.h"

namespace {

using EntryFn = plat::HRESULT (*)();

int usage() {
  std::fprintf(stderr,
               "usage: dtmreg [--registry FILE] register LIBRARY...\n"
               "       dtmreg [--registry FILE] unregister LIBRARY...\n"
               "       dtmreg [--registry FILE] list\n"
               "       dtmreg [--registry FILE] check LIBRARY...\n");
  return 2;
}

std::string absolutePath(const std::string& p) {
  char* r = realpath(p.c_str(), nullptr);
  if (!r) return p;
  std::string out = r;
  std::free(r);
  return out;
}

// The library loaded as the class table loads it (never unloaded); null after saying why.
void* loadLibrary(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) std::fprintf(stderr, "dtmreg: cannot load %s: %s\n", path.c_str(), dlerror());
  return handle;
}

EntryFn findEntry(void* handle, const std::string& path, const char* entryName) {
  auto entry = reinterpret_cast<EntryFn>(dlsym(handle, entryName));
  if (!entry) std::fprintf(stderr, "dtmreg: %s has no %s\n", path.c_str(), entryName);
  return entry;
}

int checkServer(const std::string& library) {
  const std::string path = absolutePath(library);
  void* handle = loadLibrary(path);
  if (!handle) return 1;
  const bool registers = findEntry(handle, path, "DllRegisterServer") != nullptr;
  const bool unregisters = findEntry(handle, path, "DllUnregisterServer") != nullptr;
  if (!registers || !unregisters) return 1;
  std::printf("%s: a server with both registration entries\n", path.c_str());
  return 0;
}

int callEntry(const std::string& library, const char* entryName) {
  std::string path = absolutePath(library);
  void* handle = loadLibrary(path);
  if (!handle) return 1;
  auto entry = findEntry(handle, path, entryName);
  if (!entry) return 1;
  plat::HRESULT h = entry();
  if (plat::failed(h)) {
    auto info = plat::takeErrorInfo();
    std::fprintf(stderr, "dtmreg: %s of %s failed: 0x%08X %s\n", entryName, path.c_str(),
                 static_cast<unsigned>(h), info ? info->description().c_str() : "");
    return 1;
  }
  return 0;
}

int list() {
  plat::RegKey* clsids = plat::registry().openKey("HKEY_CLASSES_ROOT\\CLSID");
  if (!clsids) {
    std::printf("no registered classes in %s\n", plat::registryPath().c_str());
    return 0;
  }
  int n = 0;
  for (const auto& k : clsids->subKeys()) {
    const plat::RegKey* progId = k->subKey("ProgID");
    const plat::RegKey* inproc = k->subKey("InprocServer32");
    auto text = [](const plat::RegKey* key, const char* name) -> std::string {
      if (!key) return "";
      const plat::RegValue* v = key->value(name);
      return v ? v->text : "";
    };
    std::printf("%-60s %s %-9s %s\n", text(progId, "").c_str(), k->name().c_str(),
                text(inproc, "ThreadingModel").c_str(), text(inproc, "").c_str());
    ++n;
  }
  std::printf("%d registered classes in %s\n", n, plat::registryPath().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string file;
  if (args.size() >= 2 && args[0] == "--registry") {
    file = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.empty()) return usage();
  if (args[0] == "check") {
    if (args.size() < 2) return usage();
    int rc = 0;
    for (size_t i = 1; i < args.size(); ++i) rc |= checkServer(args[i]);
    return rc;
  }
  try {
    plat::useRegistryFile(file.empty() ? plat::registryPath() : file);
    const std::string cmd = args[0];
    if (cmd == "list" && args.size() == 1) return list();
    if (cmd != "register" && cmd != "unregister") return usage();
    int rc = 0;
    for (size_t i = 1; i < args.size(); ++i)
      rc |= callEntry(args[i], cmd == "register" ? "DllRegisterServer" : "DllUnregisterServer");
    plat::saveRegistry();
    return rc;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dtmreg: %s\n", e.what());
    return 1;
  }
}
