#include "sdkmodules/stfbo/fuzz/observed_updates.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "interfaces/sdk/sdk_contract.h"
#include "interfaces/sdkmodules/curve_bo.h"
#include "interfaces/sdkmodules/stf_bo.h"
#include "platform/com/classes.h"
#include "platform/errors/errors.h"
#include "testing/doubles/recording_sdk_manager.h"

namespace TKCRVSTFBO::fuzz {

namespace {

namespace sdk = SdkTypeCatalog;
using Manager = testing_support::RecordingSdkManager;
using plat::ComPtr;
using plat::HRESULT;
using plat::Variant;

void require(bool holds) {
  if (!holds) std::abort();
}

// A text reaches a client with its NULs as blanks.
void requireNoNul(const Variant& v) {
  if (v.isString()) require(v.str().find('\0') == std::string::npos);
}

// The variables the objects observe, in both data sets.
constexpr const char* kNames[] = {"tag",          "level_units", "percent_range",
                                  "probe_length", "level",       "primary_variable_code"};

// The data folders of the two configurations, made once for the process.
const std::string& configurationFolder(bool probe) {
  static const std::vector<std::string> folders = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "dtm-updates-XXXXXX").string();
    require(::mkdtemp(pattern.data()) != nullptr);
    std::vector<std::string> out;
    for (const char* tank : {"<LevelRangeVariable>percent_range</LevelRangeVariable>",
                             "<ProbeLengthVariable>probe_length</ProbeLengthVariable>"}) {
      const std::string folder = pattern + "/" + std::to_string(out.size());
      std::filesystem::create_directory(folder);
      std::ofstream(folder + "/CRVModulesConfig.xml")
          << "<?xml version=\"1.0\"?><C><HARTCommands><ReadCurveSummary>199</ReadCurveSummary>"
             "<ReadCurveData>226</ReadCurveData></HARTCommands><Data BytePos=\"0\" "
             "Length=\"2\"/><UnitsVariable>level_units</UnitsVariable>"
          << tank
          << "<DigitalValueVariable>level</DigitalValueVariable><DigitalUnitVariable>"
             "level_units</DigitalUnitVariable><PrimaryVariableCodeVariable>"
             "primary_variable_code</PrimaryVariableCodeVariable></C>";
      out.push_back(folder);
    }
    static const std::string root = pattern;
    std::atexit([] { std::filesystem::remove_all(root); });
    return out;
  }();
  return folders[probe ? 1 : 0];
}

// A client that may be called only while it is attached.
struct Presence {
  bool attached = true;
  void called() const { require(attached); }
};

template <class Callback>
class CurveClient final : public plat::Implements<Callback>, public Presence {
 public:
  HRESULT OnGetCurveData(Variant*) override { return answer(); }
  HRESULT OnGetSummaryData(Variant*) override { return answer(); }
  HRESULT OnDataFinished() override { return answer(); }
  HRESULT OnErrorInfo(const Variant&) override { return answer(); }
  HRESULT OnUnitsChanged(TKCRVCOMMONBOLibrary::enumHARTUnits) override { return answer(); }
  HRESULT OnProgress(const Variant&, const Variant&) override { return answer(); }
  HRESULT OnGetVariable(std::string_view name, const Variant& value, std::string_view unit,
                        const Variant& type, const Variant& items) override {
    require(name.find('\0') == std::string_view::npos);
    require(unit.find('\0') == std::string_view::npos);
    requireNoNul(value);
    requireNoNul(type);
    requireNoNul(items);
    return answer();
  }
  HRESULT OnDataRefreshed() override { return answer(); }
  HRESULT OnInvalidVariable(std::string_view) override { return answer(); }
  HRESULT OnMeasTypeChanged(std::int32_t) override { return answer(); }
  HRESULT OnGetRJData(Variant*) override { return answer(); }
  HRESULT OnGetEnumItems(std::string_view, const Variant&) override { return answer(); }
  HRESULT OnGetUnit(std::string_view, std::string_view) override { return answer(); }
  HRESULT OnGetValue(std::string_view, const Variant&) override { return answer(); }

 private:
  HRESULT answer() {
    called();
    return plat::S_OK;
  }
};

class SaveClient final : public plat::Implements<TKCRVSTFBOLibrary::ICRVBOSTFCallback>,
                         public Presence {
 public:
  HRESULT OnGetVariable(std::string_view, const Variant&, const Variant&, std::string_view,
                        const Variant&, const Variant&) override {
    called();
    return plat::S_OK;
  }
  HRESULT OnExecuteMethod(const Variant&) override {
    called();
    return plat::S_OK;
  }
};

// An object for the values that hold one.
class Nothing final : public plat::Implements<sdk::ISDKDDObjectID> {};

// The input's bytes, taken from the front.
struct Bytes {
  std::span<const std::uint8_t> rest;
  std::uint8_t next() {
    if (rest.empty()) return 0;
    const std::uint8_t b = rest.front();
    rest = rest.subspan(1);
    return b;
  }
  std::span<const std::uint8_t> take(std::size_t n) {
    n = std::min(n, rest.size());
    const auto out = rest.first(n);
    rest = rest.subspan(n);
    return out;
  }
};

std::uint64_t numberOf(std::span<const std::uint8_t> bytes) {
  std::uint64_t n = 0;
  for (std::size_t i = 0; i < bytes.size() && i < 8; ++i) n |= std::uint64_t{bytes[i]} << (8 * i);
  return n;
}

// A value of the type the selector picks, made of the bytes; a reference points at target.
Variant valueOf(std::uint8_t type, std::span<const std::uint8_t> bytes, Variant& target) {
  const std::uint64_t n = numberOf(bytes);
  const std::string text(bytes.begin(), bytes.end());
  switch (type % 24) {
    case 0: return Variant();
    case 1: return Variant::null();
    case 2: return Variant(static_cast<std::int8_t>(n));
    case 3: return Variant(static_cast<std::uint8_t>(n));
    case 4: return Variant(static_cast<std::int16_t>(n));
    case 5: return Variant(static_cast<std::uint16_t>(n));
    case 6: return Variant(static_cast<std::int32_t>(n));
    case 7: return Variant(static_cast<std::uint32_t>(n));
    case 8: return Variant(static_cast<long long>(n));
    case 9: return Variant(static_cast<unsigned long long>(n));
    case 10: return Variant(std::bit_cast<float>(static_cast<std::uint32_t>(n)));
    case 11: return Variant(std::bit_cast<double>(n));
    case 12: return Variant((n & 1) != 0);
    case 13: return Variant(text);
    case 14: return Variant::date(static_cast<double>(static_cast<std::int32_t>(n)) / 8.0);
    case 15: return Variant::currency(static_cast<std::int64_t>(n));
    case 16: return Variant::error(static_cast<std::int32_t>(n));
    case 17: {
      Variant a = Variant::array(plat::VT_I4, 0, static_cast<std::uint32_t>(bytes.size()));
      for (std::size_t i = 0; i < bytes.size(); ++i)
        a.arrayForWrite().put(static_cast<std::int32_t>(i), Variant(std::int32_t{bytes[i]}));
      return a;
    }
    case 18: {
      Variant a = Variant::array(plat::VT_BSTR, 0, 2);
      a.arrayForWrite().put(0, Variant(text));
      a.arrayForWrite().put(1, Variant(std::string("a\0b", 3)));
      return a;
    }
    case 19: {
      Variant a = Variant::array(plat::VT_VARIANT, 0, 3);
      a.arrayForWrite().put(0, Variant(text));
      a.arrayForWrite().put(1, Variant(static_cast<std::int32_t>(n)));
      a.arrayForWrite().put(2, Variant());
      return a;
    }
    case 20: return Variant::unknown(ComPtr<plat::Unknown>(plat::makeObject<Nothing>().get()));
    case 21: target = Variant(text); return Variant::byRef(&target);
    case 22: return Variant(static_cast<std::int32_t>(n % 64));
    default: return Variant(static_cast<std::int32_t>(n & 1));
  }
}

// A handle of an update: mostly the table's entries and a few past them, else far outside.
sdk::SDKHANDLE handleOf(std::uint8_t b) {
  return (b & 0x80) ? static_cast<sdk::SDKHANDLE>(b) * 1000 - 200000
                    : static_cast<sdk::SDKHANDLE>(b % 16);
}

template <class Interface, class Callback>
struct CurveSide {
  using Client = CurveClient<Callback>;
  ComPtr<Interface> bo;
  ComPtr<sdk::ISDKModule> module;
  ComPtr<sdk::ISDKObserverCallback> observer;
  ComPtr<Client> echo = plat::makeObject<Client>(), save = plat::makeObject<Client>(),
                 tank1 = plat::makeObject<Client>(), tank2 = plat::makeObject<Client>();
  std::int32_t hSave = -1, hTank1 = -1;
  std::int32_t online = 1;

  void start(std::string_view progId, std::string_view identifier, Manager* manager, bool offline) {
    bo = plat::createObject<Interface>(progId);
    module = plat::query<sdk::ISDKModule>(bo);
    observer = plat::query<sdk::ISDKObserverCallback>(bo);
    require(bo && module && observer);
    online = offline ? 0 : 1;
    require(module->Initialize(identifier, 0, "", manager) == plat::S_OK);
    module->OnConnectionStatusChange("HART", sdk::sdkCSConnected);
    std::int32_t h = -1, r = 0;
    bo->Attach(echo.get(), &h);
    bo->AttachSaveModule(save.get(), 1, &hSave);
    bo->GetVariable(hSave, online, "tag", &r);
    bo->AttachTankView(tank1.get(), &hTank1);
    bo->AttachTankView(tank2.get(), &h);
  }
  // A client goes or comes again, a request stops or starts again.
  void act(std::uint8_t which) {
    std::int32_t r = 0;
    switch (which % 6) {
      case 0:
        if (!tank1->attached) return;
        require(bo->DetachTankView(hTank1) == plat::S_OK);
        tank1->attached = false;
        return;
      case 1:
        if (tank1->attached) return;
        tank1->attached = true;
        bo->AttachTankView(tank1.get(), &hTank1);
        return;
      case 2:
        if (!save->attached) return;
        require(bo->DetachSaveModule(hSave) == plat::S_OK);
        save->attached = false;
        return;
      case 3:
        if (save->attached) return;
        save->attached = true;
        bo->AttachSaveModule(save.get(), 1, &hSave);
        bo->GetVariable(hSave, online, "tag", &r);
        return;
      case 4:
        if (save->attached) bo->GetVariable(hSave, online, "", &r);
        return;
      default:
        if (save->attached) bo->GetVariable(hSave, online, "tag", &r);
        return;
    }
  }
};

struct SaveSide {
  ComPtr<TKCRVSTFBOLibrary::IBO> bo;
  ComPtr<sdk::ISDKModule> module;
  ComPtr<sdk::ISDKObserverCallback> observer;
  ComPtr<SaveClient> client = plat::makeObject<SaveClient>();
  std::int32_t h = -1;
  std::int32_t online = 1;

  void start(Manager* manager, bool offline) {
    bo = plat::createObject<TKCRVSTFBOLibrary::IBO>(TKCRVSTFBOLibrary::kProgId);
    module = plat::query<sdk::ISDKModule>(bo);
    observer = plat::query<sdk::ISDKObserverCallback>(bo);
    require(bo && module && observer);
    online = offline ? 0 : 1;
    require(module->Initialize(TKCRVSTFBOLibrary::kProgId, 0, "", manager) == plat::S_OK);
    std::int32_t r = 0;
    bo->Attach(client.get(), &h);
    bo->GetVariable(h, online, "tag", &r);
  }
  void act(std::uint8_t which) {
    std::int32_t r = 0;
    std::int16_t started = 0;
    switch (which % 4) {
      case 0:
        if (!client->attached) return;
        bo->Detach(h, &r);
        require(r == h);
        client->attached = false;
        return;
      case 1:
        if (client->attached) return;
        client->attached = true;
        bo->Attach(client.get(), &h);
        bo->GetVariableExt(h, static_cast<std::int16_t>(-online), "tag", client.get(), &r);
        return;
      case 2:
        if (client->attached) bo->GetVariable(h, online, "tag", &r);
        return;
      default:
        if (client->attached) bo->ExecuteMethod("tag", client.get(), &started);
        return;
    }
  }
};

// Every observer was attached with a handle of the table.
void requireTableHandles(const Manager& manager) {
  for (const std::string& call : manager.calls()) {
    if (!call.starts_with("Attach ")) continue;
    const long handle = std::strtol(call.c_str() + call.rfind(' ') + 1, nullptr, 10);
    require(handle >= 0 && handle <= 12);
  }
}

}  // namespace

void driveUpdates(const std::uint8_t* data, std::size_t size) {
  Bytes in{std::span<const std::uint8_t>(data, size)};
  const std::uint8_t flags = in.next();
  auto manager = plat::makeObject<Manager>();
  for (auto access : {sdk::sdkATonline, sdk::sdkAToffline})
    for (const char* name : kNames) manager->knows(access, name);
  manager->dataPath(configurationFolder((flags & 1) != 0));
  manager->push(sdk::sdkATonline, "level_units", sdk::sdkAOValue, Variant(std::int32_t{45}));
  manager->push(sdk::sdkATonline, "tag", sdk::sdkAOValue, Variant(std::string("a\0b", 3)));
  const bool offline = (flags & 2) != 0;

  CurveSide<TKCRVCOMMONBOLibrary::ITKCRVBO, TKCRVCOMMONBOLibrary::ITKCRVBOCallback> common;
  CurveSide<TKCRVHARTBOLib::ITKCVECBO, TKCRVHARTBOLib::ITKCVHBOCallback> radar;
  SaveSide save;
  common.start(TKCRVCOMMONBOLibrary::kProgId, TKCRVCOMMONBOLibrary::kModuleIdentifier,
               manager.get(), offline);
  radar.start(TKCRVHARTBOLib::kProgId, TKCRVHARTBOLib::kModuleIdentifier, manager.get(), offline);
  save.start(manager.get(), offline);

  while (!in.rest.empty()) {
    const std::uint8_t pick = in.next();
    const std::uint8_t second = in.next();
    if ((pick & 3) == 3) {
      switch ((pick >> 2) % 3) {
        case 0: common.act(second); break;
        case 1: radar.act(second); break;
        default: save.act(second); break;
      }
      continue;
    }
    const sdk::SDKHANDLE handle = handleOf(second);
    const std::uint8_t type = in.next();
    const std::span<const std::uint8_t> bytes = in.take(in.next() % 16);
    Variant target;
    const Variant value = valueOf(type, bytes, target);
    sdk::ISDKObserverCallback* observer = (pick & 3) == 0   ? common.observer.get()
                                          : (pick & 3) == 1 ? radar.observer.get()
                                                            : save.observer.get();
    require(observer->Update(handle, value) == plat::S_OK);
  }
  requireTableHandles(*manager);
  for (sdk::ISDKModule* m : {common.module.get(), radar.module.get(), save.module.get()})
    m->Disconnect();
}

}  // namespace TKCRVSTFBO::fuzz
