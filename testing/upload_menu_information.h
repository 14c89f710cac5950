// A driver's information with another upload menu: every member answers as the driver's own
// information does, except the standard menu entry of the upload, which names the given menu.
// For tests and benchmarks of the upload on a menu of their own.
#pragma once

#include <string>
#include <utility>

#include "interfaces/hartcomps/driver.h"
#include "platform/objects/unknown.h"

namespace testing_support {

class UploadMenuInformation final : public plat::Implements<VXRHartComps::IKernelInformation> {
 public:
  // menuEntry: the entry as a driver writes it ("short_upload_menu [Upload]").
  UploadMenuInformation(plat::ComPtr<VXRHartComps::IKernelInformation> driver,
                        std::string menuEntry)
      : driver_(std::move(driver)), menuEntry_(std::move(menuEntry)) {}
  plat::ComPtr<plat::Unknown> ManufacturerIcon() override { return driver_->ManufacturerIcon(); }
  std::string ManufacturerName() override { return driver_->ManufacturerName(); }
  plat::ComPtr<plat::Unknown> DeviceIcon() override { return driver_->DeviceIcon(); }
  std::string DeviceName() override { return driver_->DeviceName(); }
  std::string DeviceDescription() override { return driver_->DeviceDescription(); }
  std::string ExternalHelpFile() override { return driver_->ExternalHelpFile(); }
  std::string StdMenuEntry(VXRHartComps::enumStdMenuEntrys id) override {
    return id == VXRHartComps::UploadVariables ? menuEntry_ : driver_->StdMenuEntry(id);
  }
  std::string ExtMenuEntry(std::int32_t i) override { return driver_->ExtMenuEntry(i); }
  void GetExtMenuDescription(std::int32_t i, VXRHartComps::enumApplicationID& a, std::string& b,
                             std::string& c) override {
    driver_->GetExtMenuDescription(i, a, b, c);
  }
  std::string ServerPath() override { return driver_->ServerPath(); }
  std::string ServerName() override { return driver_->ServerName(); }
  std::string GetLocalVersion() override { return driver_->GetLocalVersion(); }

 private:
  plat::ComPtr<VXRHartComps::IKernelInformation> driver_;
  std::string menuEntry_;
};

}  // namespace testing_support
