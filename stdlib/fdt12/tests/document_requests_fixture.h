// The business object on the stand-in frame, as the frame asks it for its documents: the
// FDT-call trace of the offline model recorded, menus placed in a model's worker database, and
// drivers of the library key whose information objects a test scripts.
#pragma once

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/gui.h"
#include "stdlib/fdt12/tests/business_object_fixture.h"
#include "testing/doubles/recording_tracer.h"
#include "testing/temp_folder.h"

namespace business_object_tests {

// What a scripted driver's information object answers.
struct DriverScript {
  std::string serverPath;
  std::string serverName = "InfoDriver.so";
  std::string deviceName = "Info device";
  std::string deviceDescription = "Radar Level Transmitter";
  std::string manufacturer = "Corvane";
  std::string version = "3.2";
  std::vector<std::string> standardMenus;  // entry 1 first
};

// The information object of scripted driver slot N.
class ScriptedInformation final : public plat::Implements<VXRHartComps::IKernelInformation> {
 public:
  explicit ScriptedInformation(const DriverScript& s) : s_(s) {}
  ComPtr<plat::Unknown> ManufacturerIcon() override { return {}; }
  std::string ManufacturerName() override { return s_.manufacturer; }
  ComPtr<plat::Unknown> DeviceIcon() override { return {}; }
  std::string DeviceName() override { return s_.deviceName; }
  std::string DeviceDescription() override { return s_.deviceDescription; }
  std::string ExternalHelpFile() override { return {}; }
  std::string StdMenuEntry(VXRHartComps::enumStdMenuEntrys id) override {
    const auto n = static_cast<std::size_t>(id);
    return n >= 1 && n <= s_.standardMenus.size() ? s_.standardMenus[n - 1] : std::string();
  }
  std::string ExtMenuEntry(std::int32_t) override { return {}; }
  void GetExtMenuDescription(std::int32_t, VXRHartComps::enumApplicationID&, std::string&,
                             std::string&) override {}
  std::string ServerPath() override { return s_.serverPath; }
  std::string ServerName() override { return s_.serverName; }
  std::string GetLocalVersion() override { return s_.version; }

 private:
  DriverScript s_;
};

// Drivers "InfoDriverA" and "InfoDriverB" whose information objects are created by ProgID
// ("InfoDriverA.KernelInformation") while an object of this lives.
class ScriptedDrivers {
 public:
  static constexpr std::array<std::string_view, 2> kNames = {"InfoDriverA", "InfoDriverB"};

  ScriptedDrivers() {
    plat::addClass(entry<0>());
    plat::addClass(entry<1>());
  }
  ~ScriptedDrivers() {
    plat::removeClass(kClsids[0]);
    plat::removeClass(kClsids[1]);
  }
  static DriverScript& script(std::size_t slot) { return scripts()[slot]; }

 private:
  static constexpr std::array<plat::Clsid, 2> kClsids = {
      plat::guid("{8E2B61C4-0D0A-4E1B-9C47-3A5E7F902A01}"),
      plat::guid("{8E2B61C4-0D0A-4E1B-9C47-3A5E7F902A02}")};
  static constexpr std::array<std::string_view, 2> kProgIds = {"InfoDriverA.KernelInformation",
                                                               "InfoDriverB.KernelInformation"};
  static std::array<DriverScript, 2>& scripts() {
    static std::array<DriverScript, 2> s;
    return s;
  }
  template <std::size_t Slot>
  static plat::ClassEntry entry() {
    return {kNames[Slot],
            kClsids[Slot],
            kProgIds[Slot],
            "",
            plat::ThreadingModel::Apartment,
            [](const plat::Iid& iid, void** out) {
              auto info = plat::makeObject<ScriptedInformation>(scripts()[Slot]);
              return info->QueryInterface(iid, out);
            }};
  }
};

class DocumentRequestTest : public BusinessObjectTest {
 protected:
  static constexpr plat::Clsid kTracerClsid = plat::guid("{8E2B61C4-0D0A-4E1B-9C47-3A5E7F902A10}");
  static constexpr std::string_view kTracerKey =
      "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\Tracer";

  // The outside tracers the models' GUI managers connected to, oldest first.
  static std::vector<ComPtr<testing_support::RecordingTracer>>& tracers() {
    static std::vector<ComPtr<testing_support::RecordingTracer>> t;
    return t;
  }

  DocumentRequestTest() {
    plat::addClass({"DocumentTestTracer", kTracerClsid, "DocumentTests.RecordingTracer", "",
                    plat::ThreadingModel::Apartment, [](const plat::Iid& iid, void** out) {
                      auto t = plat::makeObject<testing_support::RecordingTracer>();
                      tracers().push_back(t);
                      return t->QueryInterface(iid, out);
                    }});
    plat::registry().createKey(kTracerKey).setString("ClassName", "DocumentTests.RecordingTracer");
  }
  ~DocumentRequestTest() override {
    plat::registry().deleteKey(kTracerKey);
    plat::removeClass(kTracerClsid);
    tracers().clear();
  }

  // Records the FDT-call trace of the instance's offline model (built when missing).
  void recordTrace(clsFDT12BusinessObject* bo) {
    bo->CreateComponentModel();
    for (auto& t : tracers())
      if (t->callBack()) t->callBack()->TraceLevelFilter(2);
    for (auto& t : tracers()) t->clear();
  }
  // The FDT-call lines recorded, without their "FDT-Call: ".
  std::vector<std::string> fdtCalls() const {
    std::vector<std::string> out;
    for (const auto& t : tracers())
      for (const auto& c : t->calls())
        if (c.member == "TraceText" && c.text.starts_with("FDT-Call: "))
          out.push_back(c.text.substr(10));
    return out;
  }
  // The evaluation errors the GUI managers reported.
  std::vector<std::string> evaluationErrors() const {
    std::vector<std::string> out;
    for (const auto& t : tracers())
      for (const auto& c : t->calls())
        if (c.member == "TraceEvaluationError") out.push_back(c.text);
    return out;
  }
  // Places a menu of those variables under the name in the model's worker database, as the
  // driver would have filled it.
  static void placeMenu(VXRHartComps::IDDComponents* model, std::string_view name,
                        std::initializer_list<std::string_view> variables) {
    auto menu = create<_CMenu>();
    auto items = create<_CMenuItemList>();
    for (std::string_view v : variables) {
      auto item = create<_CMenuItem>();
      auto d = create<_CDefinition>();
      d->Initialize(v, ddoKVariableDef);
      item->Definition(d.get());
      items->Add(item.get());
    }
    menu->Items(items.get());
    auto d = create<_CDefinition>();
    d->Initialize(name, ddoKMenuDef);
    menu->Definition(d.get());
    ComPtr<_CObject> object = menu->MakeObject();
    object->AttributesAvailable(true);
    model->DDWorkerDB()->AddObject(object.get());
  }
  static void writeFile(const std::string& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
  }
};

}  // namespace business_object_tests
