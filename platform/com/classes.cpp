#include "platform/com/classes.h"

#include <dlfcn.h>
#include <sys/random.h>

#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>
#include <unordered_map>

#include "platform/com/server.h"
#include "platform/registry/registry.h"

namespace plat {

namespace {

struct ClassTable {
  std::mutex mutex;
  std::unordered_map<Clsid, ClassEntry> byClsid;
  std::unordered_map<std::string, Clsid> byProgId;  // lower-case ProgIDs, versioned ones too
  std::map<std::string, void*> loadedServers;       // path -> handle, never closed
};

ClassTable& table() {
  static ClassTable* t = new ClassTable;  // lives as long as the process, like the libraries
  return *t;
}

// Counts the table's changes (a class added or removed), under the table's lock; 0 is never
// current, so an empty slot of a thread's recent classes never matches.
std::atomic<std::uint64_t> tableGeneration{1};

// The classes a thread created last, by class identifier (one slot per hash bucket): a slot
// serves while the table has not changed since it was filled, so a creation in a loop takes no
// lock and no look-up in the table.
struct RecentClass {
  Clsid clsid;
  CreateFn create = nullptr;
  std::uint64_t generation = 0;
};
thread_local std::array<RecentClass, 64> recentClasses{};

// The slot of a class identifier: its two halves folded (the slot only spreads the classes).
RecentClass& recentSlot(const Clsid& clsid) {
  const auto w = std::bit_cast<std::array<std::uint64_t, 2>>(clsid);
  std::uint64_t h = (w[0] ^ w[1]) * 0x9E3779B97F4A7C15ull;
  return recentClasses[(h >> 58) % recentClasses.size()];
}

using GetClassObjectFn = HRESULT (*)(const Guid*, const Guid*, void**);

class ClassFactory final : public Implements<IClassFactory> {
 public:
  explicit ClassFactory(CreateFn create) : create_(create) {}
  HRESULT CreateInstance(Unknown* outer, const Iid& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return create_(iid, out);
  }
  HRESULT LockServer(bool) override { return S_OK; }

 private:
  CreateFn create_;
};

// The server library of a class as the registry names it, loaded once.
HRESULT createFromRegistry(const Clsid& clsid, const Iid& iid, void** out) {
  std::string key = "HKEY_CLASSES_ROOT\\CLSID\\" + clsid.toString() + "\\InprocServer32";
  auto path = registry().readString(key, "");
  if (!path || path->empty()) return REGDB_E_CLASSNOTREG;
  void* handle = nullptr;
  {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    auto it = t.loadedServers.find(*path);
    if (it != t.loadedServers.end()) handle = it->second;
  }
  if (!handle) {
    // Loading runs the library's initialisers, which take the table lock: load outside it.
    handle = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
      setErrorInfo(ComError(CO_E_DLLNOTFOUND, "CreateObject",
                            std::string("Cannot load ") + *path + ": " + dlerror()));
      return CO_E_DLLNOTFOUND;
    }
    auto& t = table();
    std::lock_guard lock(t.mutex);
    t.loadedServers.emplace(*path, handle);
  }
  auto entry = reinterpret_cast<GetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
  if (!entry) return CO_E_ERRORINDLL;
  ComPtr<IClassFactory> factory;
  HRESULT h = entry(&clsid, &IClassFactory::iid, factory.putVoid());
  if (failed(h)) return h;
  return factory->CreateInstance(nullptr, iid, out);
}

}  // namespace

std::string_view threadingModelName(ThreadingModel m) {
  switch (m) {
    case ThreadingModel::Apartment: return "Apartment";
    case ThreadingModel::Both: return "Both";
    case ThreadingModel::Free: return "Free";
    case ThreadingModel::Neutral: return "Neutral";
  }
  return "Apartment";
}

void addClass(const ClassEntry& e) {
  auto& t = table();
  std::lock_guard lock(t.mutex);
  if (!t.byClsid.emplace(e.clsid, e).second) return;
  tableGeneration.fetch_add(1, std::memory_order_acq_rel);
  if (!e.progId.empty()) t.byProgId.emplace(toLowerAscii(e.progId), e.clsid);
  if (!e.versionedProgId.empty()) t.byProgId.emplace(toLowerAscii(e.versionedProgId), e.clsid);
}

void addClasses(std::span<const ClassEntry> classes, std::string_view) {
  for (const auto& e : classes) addClass(e);
}

void removeClass(const Clsid& clsid) {
  auto& t = table();
  std::lock_guard lock(t.mutex);
  auto it = t.byClsid.find(clsid);
  if (it == t.byClsid.end()) return;
  for (auto p = t.byProgId.begin(); p != t.byProgId.end();) {
    if (p->second == clsid)
      p = t.byProgId.erase(p);
    else
      ++p;
  }
  t.byClsid.erase(it);
  tableGeneration.fetch_add(1, std::memory_order_acq_rel);
}

std::optional<ClassEntry> findClass(const Clsid& clsid) {
  auto& t = table();
  std::lock_guard lock(t.mutex);
  auto it = t.byClsid.find(clsid);
  if (it == t.byClsid.end()) return std::nullopt;
  return it->second;
}

std::optional<ClassEntry> findClass(std::string_view progId) {
  const std::string key = toLowerAscii(progId);
  auto& t = table();
  std::lock_guard lock(t.mutex);
  auto it = t.byProgId.find(key);
  if (it == t.byProgId.end()) return std::nullopt;
  auto c = t.byClsid.find(it->second);
  if (c == t.byClsid.end()) return std::nullopt;
  return c->second;
}

std::optional<Clsid> clsidFromProgId(std::string_view name) {
  if (!name.empty() && name.front() == '{') return Guid::parse(name);
  if (const auto e = findClass(name)) return e->clsid;
  if (name.empty() || name.find('\\') != std::string_view::npos) return std::nullopt;
  auto text = registry().readString("HKEY_CLASSES_ROOT\\" + std::string(name) + "\\CLSID", "");
  if (!text) return std::nullopt;
  return Guid::parse(*text);
}

std::optional<std::string> progIdFromClsid(const Clsid& clsid) {
  if (const auto e = findClass(clsid))
    return std::string(e->versionedProgId.empty() ? e->progId : e->versionedProgId);
  return registry().readString("HKEY_CLASSES_ROOT\\CLSID\\" + clsid.toString() + "\\ProgID", "");
}

HRESULT createInstance(const Clsid& clsid, const Iid& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // The generation is taken before the look-up: a change meanwhile leaves the slot stale.
  const std::uint64_t generation = tableGeneration.load(std::memory_order_acquire);
  RecentClass& recent = recentSlot(clsid);
  if (recent.generation == generation && recent.clsid == clsid) return recent.create(iid, out);
  if (const auto e = findClass(clsid)) {
    if (e->create) recent = {clsid, e->create, generation};
    return e->create(iid, out);
  }
  return createFromRegistry(clsid, iid, out);
}

ComPtr<Unknown> CreateObject(std::string_view name) {
  auto clsid = clsidFromProgId(name);
  if (!clsid)
    raiseError(rt::CannotCreateObject, std::string(name),
               "No class is registered as " + std::string(name));
  clearErrorInfo();
  ComPtr<Unknown> obj;
  HRESULT h = createInstance(*clsid, Unknown::iid, obj.putVoid());
  if (failed(h)) {
    if (auto info = takeErrorInfo(); info && info->hresult() == h) {
      // A failure the class itself raised travels on as it is.
      if (h != CO_E_DLLNOTFOUND) throw *info;
      raiseError(rt::CannotCreateObject, std::string(name), info->description());
    }
    raiseError(rt::CannotCreateObject, std::string(name),
               "Cannot create " + std::string(name) + " (" + std::string(errorText(h)) + ")");
  }
  return obj;
}

std::string moduleFileOf(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) && info.dli_fname) return info.dli_fname;
  return {};
}

// Upper-case hexadecimal in the registry's form, {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}: written
// digit by digit (every HART transaction's invoke id is one).
std::string Guid::toString() const {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(38, '-');
  text.front() = '{';
  text.back() = '}';
  std::size_t at = 1;
  const auto put = [&](std::uint32_t value, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
      text[at++] = kDigits[(value >> shift) & 0xF];
  };
  put(data1, 8);
  ++at;
  put(data2, 4);
  ++at;
  put(data3, 4);
  ++at;
  put(data4[0], 2);
  put(data4[1], 2);
  ++at;
  for (int i = 2; i < 8; ++i) put(data4[i], 2);
  return text;
}

Guid Guid::create() {
  // Sixteen bytes straight from the kernel's random source: one call, no file and no buffer
  // (a new identifier is taken for every HART transaction).
  std::uint8_t b[16];
  std::size_t got = 0;
  while (got < sizeof b) {
    const ssize_t n = ::getrandom(b + got, sizeof b - got, 0);
    if (n > 0) {
      got += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      raiseError(E_FAIL, "Guid", "No random source for a new identifier");
    }
  }
  b[6] = static_cast<std::uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
  b[8] = static_cast<std::uint8_t>((b[8] & 0x3F) | 0x80);  // variant
  Guid g;
  g.data1 =
      (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
  g.data2 = static_cast<std::uint16_t>((b[4] << 8) | b[5]);
  g.data3 = static_cast<std::uint16_t>((b[6] << 8) | b[7]);
  for (int i = 0; i < 8; ++i) g.data4[i] = b[8 + i];
  return g;
}

// ---- server entries ----

HRESULT serverGetClassObject(const ServerInfo& server, const Clsid& clsid, const Iid& iid,
                             void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  for (const auto& e : server.classes) {
    if (e.clsid == clsid) {
      return boundary([&] {
        ComPtr<ClassFactory> f = makeObject<ClassFactory>(e.create);
        return f->QueryInterface(iid, out);
      });
    }
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT serverRegister(const ServerInfo& server, const std::string& serverPath) {
  return boundary([&] {
    RegistryStore& reg = registry();
    const std::string typeLib = server.typeLib.isNull() ? std::string() : server.typeLib.toString();
    for (const auto& e : server.classes) {
      const std::string clsid = e.clsid.toString();
      const std::string progId(e.progId);
      const std::string versioned(e.versionedProgId);
      if (!progId.empty()) {
        RegKey& p = reg.createKey("HKEY_CLASSES_ROOT\\" + progId);
        p.setString("", progId);
        p.createSubKey("Clsid").setString("", clsid);
        if (!versioned.empty()) p.createSubKey("CurVer").setString("", versioned);
      }
      if (!versioned.empty()) {
        RegKey& v = reg.createKey("HKEY_CLASSES_ROOT\\" + versioned);
        v.setString("", progId);
        v.createSubKey("Clsid").setString("", clsid);
      }
      RegKey& c = reg.createKey("HKEY_CLASSES_ROOT\\CLSID\\" + clsid);
      c.setString("", progId.empty() ? std::string(e.className) : progId);
      RegKey& inproc = c.createSubKey("InprocServer32");
      inproc.setString("", serverPath);
      inproc.setString("ThreadingModel", threadingModelName(e.threading));
      c.createSubKey("ProgID").setString("", versioned.empty() ? progId : versioned);
      if (!versioned.empty()) c.createSubKey("VersionIndependentProgID").setString("", progId);
      if (!typeLib.empty()) c.createSubKey("TypeLib").setString("", typeLib);
    }
    if (!typeLib.empty()) {
      RegKey& t = reg.createKey("HKEY_CLASSES_ROOT\\TypeLib\\" + typeLib);
      t.setString("", server.name);
      t.createSubKey("Path").setString("", serverPath);
    }
    if (server.extraRegister) server.extraRegister(reg, serverPath);
  });
}

HRESULT serverUnregister(const ServerInfo& server) {
  return boundary([&] {
    RegistryStore& reg = registry();
    const std::span<const ClassEntry> classes = server.unregister == Unregister::Everything
                                                    ? server.classes
                                                    : std::span<const ClassEntry>();
    for (const auto& e : classes) {
      if (!e.progId.empty()) reg.deleteKey("HKEY_CLASSES_ROOT\\" + std::string(e.progId));
      if (!e.versionedProgId.empty())
        reg.deleteKey("HKEY_CLASSES_ROOT\\" + std::string(e.versionedProgId));
      reg.deleteKey("HKEY_CLASSES_ROOT\\CLSID\\" + e.clsid.toString());
    }
    if (!server.typeLib.isNull())
      reg.deleteKey("HKEY_CLASSES_ROOT\\TypeLib\\" + server.typeLib.toString());
    if (server.extraUnregister) server.extraUnregister(reg);
  });
}

void registerClassDescription(RegistryStore& reg, const ClassEntry& e,
                              std::string_view description) {
  const std::string text(description);
  if (!e.progId.empty())
    reg.createKey("HKEY_CLASSES_ROOT\\" + std::string(e.progId)).setString("", text);
  if (!e.versionedProgId.empty())
    reg.createKey("HKEY_CLASSES_ROOT\\" + std::string(e.versionedProgId)).setString("", text);
  RegKey& c = reg.createKey("HKEY_CLASSES_ROOT\\CLSID\\" + e.clsid.toString());
  c.setString("", text);
  c.createSubKey("Programmable");
}

ServerLoader::ServerLoader(const ServerInfo& server, const void* anchor) {
  addClasses(server.classes, moduleFileOf(anchor));
}

}  // namespace plat
