// A device driver of a project of its own (kDataFolderDriver) whose data folder lies in a folder
// of the test's own, for tests of what a driver's data folder holds (its SDK configuration):
// its data model is a real driver's, created by that driver's ProgID, and its information that
// driver's with the server path of the test and the server name of this project, so the data
// folder is "<folder>/VXRHCRVFolderDriver". The two classes are in the class table while a
// ScopedDataFolderDriver lives (one at a time); the registry key the business object looks
// the driver up by is the test's to make.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "interfaces/hartcomps/driver.h"
#include "platform/com/classes.h"
#include "platform/errors/errors.h"

namespace testing_support {

inline constexpr std::string_view kDataFolderDriver = "VXRHCRVFolderDriver";
inline constexpr std::string_view kDataFolderDriverDataModel = "VXRHCRVFolderDriver.DDDataModel";
inline constexpr std::string_view kDataFolderDriverServerName = "VXRHCRVFolderDriver.dll";

namespace data_folder_driver {

// The driver whose classes the project's classes stand on, and the server path.
struct Script {
  std::string driver;
  std::string serverPath;
};
inline Script& script() {
  static Script s;
  return s;
}

class Information final : public plat::Implements<VXRHartComps::IKernelInformation> {
 public:
  Information()
      : inner_(plat::createObject<VXRHartComps::IKernelInformation>(script().driver +
                                                                    ".KernelInformation")) {}
  plat::ComPtr<plat::Unknown> ManufacturerIcon() override { return inner_->ManufacturerIcon(); }
  std::string ManufacturerName() override { return inner_->ManufacturerName(); }
  plat::ComPtr<plat::Unknown> DeviceIcon() override { return inner_->DeviceIcon(); }
  std::string DeviceName() override { return inner_->DeviceName(); }
  std::string DeviceDescription() override { return inner_->DeviceDescription(); }
  std::string ExternalHelpFile() override { return inner_->ExternalHelpFile(); }
  std::string StdMenuEntry(VXRHartComps::enumStdMenuEntrys id) override {
    return inner_->StdMenuEntry(id);
  }
  std::string ExtMenuEntry(std::int32_t index) override { return inner_->ExtMenuEntry(index); }
  void GetExtMenuDescription(std::int32_t index, VXRHartComps::enumApplicationID& application,
                             std::string& name, std::string& description) override {
    inner_->GetExtMenuDescription(index, application, name, description);
  }
  std::string ServerPath() override { return script().serverPath; }
  std::string ServerName() override { return std::string(kDataFolderDriverServerName); }
  std::string GetLocalVersion() override { return inner_->GetLocalVersion(); }

 private:
  plat::ComPtr<VXRHartComps::IKernelInformation> inner_;
};

struct InformationClass : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{5B0C6E2A-7D14-4F3B-8A96-2C1E4D7F9B31}",
                       "{5B0C6E2A-7D14-4F3B-8A96-2C1E4D7F9B32}");
};
struct DataModelClass : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{5B0C6E2A-7D14-4F3B-8A96-2C1E4D7F9B33}",
                       "{5B0C6E2A-7D14-4F3B-8A96-2C1E4D7F9B34}");
};

}  // namespace data_folder_driver

class ScopedDataFolderDriver {
 public:
  // driver: the project whose data model and information are taken ("VXRHCRV56E50202");
  // serverPath: the folder the data folder lies in.
  ScopedDataFolderDriver(std::string_view driver, std::string serverPath) {
    if (!data_folder_driver::script().driver.empty())
      throw std::logic_error("one data-folder driver at a time");
    data_folder_driver::script() = {std::string(driver), std::move(serverPath)};
    static const plat::ClassEntry kInformation =
        plat::classEntry<data_folder_driver::Information, data_folder_driver::InformationClass>(
            "KernelInformation", "VXRHCRVFolderDriver.KernelInformation");
    static const plat::ClassEntry kDataModel = plat::classEntry<data_folder_driver::DataModelClass>(
        "DDDataModel", kDataFolderDriverDataModel,
        [](const plat::Iid& iid, void** out) -> plat::HRESULT {
          if (!out) return plat::E_POINTER;
          *out = nullptr;
          return plat::boundary([&] {
            plat::check(plat::CreateObject(data_folder_driver::script().driver + ".DDDataModel")
                            ->QueryInterface(iid, out));
          });
        });
    plat::addClass(kInformation);
    plat::addClass(kDataModel);
  }
  ~ScopedDataFolderDriver() {
    plat::removeClass(data_folder_driver::InformationClass::clsid);
    plat::removeClass(data_folder_driver::DataModelClass::clsid);
    data_folder_driver::script() = {};
  }
  ScopedDataFolderDriver(const ScopedDataFolderDriver&) = delete;
  ScopedDataFolderDriver& operator=(const ScopedDataFolderDriver&) = delete;

  // The driver's data folder.
  std::string dataFolder() const {
    return data_folder_driver::script().serverPath + "/" + std::string(kDataFolderDriver);
  }
};

}  // namespace testing_support
