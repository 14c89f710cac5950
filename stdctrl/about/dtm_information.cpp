// The about page's facts of a DTM and its version code.
#include "stdctrl/about/dtm_information.h"

#include <functional>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/automation/text.h"
#include "platform/draw/image_picture.h"
#include "platform/errors/errors.h"
#include "platform/registry/registry.h"
#include "platform/sys/files.h"
#include "stdctrl/support/ctrl_app.h"
#include "stdctrl/tools/shared_tools.h"

namespace VXRHCRVH__000Ctrl::modDTMInformation {

using plat::ComPtr;

namespace {

// A value of a registry key as text (a number in decimal); empty for a missing key or value.
std::string registryText(const std::string& keyPath, std::string_view name) {
  return plat::registry().readString(keyPath, name).value_or(std::string());
}

// The element of a split text, or nothing past its end.
const std::string* element(const std::vector<std::string>& parts, std::size_t i) {
  return i < parts.size() ? &parts[i] : nullptr;
}

// An element padded to width, or the fill-in when it is missing.
std::string padded(const std::vector<std::string>& parts, std::size_t i, std::int16_t width,
                   std::string_view missing) {
  const std::string* part = element(parts, i);
  if (!part) return std::string(missing);
  std::string text = *part;
  return PadZero(text, width).toText();
}

// A dotted version "major.minor.revision" as three code parts; the closing text follows the
// third (or its fill-in).
std::string versionParts(std::string_view version, std::string_view closing) {
  const std::vector<std::string> v = plat::Split(version, ".");
  return padded(v, 0, 2, "??") + padded(v, 1, 2, "??") + padded(v, 2, 4, "????") +
         std::string(closing);
}

// The icon file of the driver's data folder; null when it cannot be read as a picture.
ComPtr<plat::IPicture> iconFile(const std::string& base, std::string_view file) {
  ComPtr<plat::IPicture> picture;
  plat::ignoreErrors(
      [&] { picture = plat::LoadPicture(plat::resolvePath(base + "/" + std::string(file))); });
  return picture;
}

ComPtr<plat::IPicture> pictureOf(const ComPtr<plat::Unknown>& object) {
  return plat::query<plat::IPicture>(object);
}

// The picture pair of the device or the manufacturer: the information object's, the small
// file, the big file, each falling back on the other.
void iconPair(const std::function<ComPtr<plat::Unknown>()>& fromInformation,
              const std::string& base, std::string_view smallFile, std::string_view bigFile,
              ComPtr<plat::IPicture>& small, ComPtr<plat::IPicture>& big) {
  plat::ignoreErrors([&] { small = pictureOf(fromInformation()); });
  if (!small) small = iconFile(base, smallFile);
  big = iconFile(base, bigFile);
  if (!big) big = small;
  if (!small) small = big;
}

}  // namespace

plat::Variant PadZero(std::string& text, std::int16_t length) {
  text = plat::Trim(text);
  if (static_cast<std::int32_t>(text.size()) < length)
    text.insert(0, static_cast<std::size_t>(length) - text.size(), '0');
  return plat::Variant(text);
}

void BuildVersionCode(VXRHCRVH__000Vav::IFdtModelProvider* provider,
                      VXRHartComps::IKernelInformation* information, std::string& code,
                      std::string& ddVersion) {
  std::string r;
  std::string sdkVersion;
  code = "H/";
  std::int16_t type = 2;
  plat::ignoreErrors([&] {
    const std::string server = information->ServerName();
    const std::string project = server.substr(0, server.find('.'));
    const std::string driverKey = std::string(kDriversKey) + "\\" + project + ".DDDataModel";
    r = registryText(driverKey, "DDVersion");
    sdkVersion = registryText(driverKey, "SDKVersion");
  });
  if (r.empty())
    plat::ignoreErrors([&] {
      // Built by appending: GCC 12 takes `std::string(view) + ...` here for a copy past the
      // string's own buffer (-Warray-bounds), a false report.
      std::string componentKey(kFrameComponentsKey);
      componentKey += '\\';
      componentKey += information->DeviceName();
      r = registryText(componentKey, "TechnicalDescription");
      for (char& c : r)
        if (c == ':' || c == ';') c = '-';
    });
  if (!r.empty()) {
    const std::size_t dash = r.find('-');
    if (dash != std::string::npos) {
      plat::ignoreErrors([&] { type = plat::Variant(r.substr(0, dash)).toI2(); });
      r = r.substr(dash + 1);
    }
  }
  code = type == 81 ? "I/" : type == 131 ? "P2/" : "H/";
  const std::vector<std::string> d = plat::Split(r, "-");

  // The device's patch revision, when the offline model holds one. Its definition is made only
  // for a model to ask: without one the code needs no DD object at all.
  ComPtr<VXRHartTypes::_CVariable> patch;
  ComPtr<VXRHartTypes::_CObject> patchObject;
  ComPtr<VXRHartComps::IDDComponents> offline;
  ComPtr<VXRHartTypes::_CDefinition> definition;
  plat::ignoreErrors([&] { offline = provider->OfflineComponentsObject(); });
  if (offline) {
    definition = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    definition->Initialize(kPatchVariable, VXRHartTypes::ddoKVariableDef);
    plat::ignoreErrors([&] { patchObject = offline->DDWorkerDB()->ReadObject(definition.get()); });
  }
  if (patchObject) patch = offline->DDKernelExtension()->ReadVariable(definition.get());
  if (patch) r += " " + ToolsModule::sharedTools()->GetVariableDisplayString(patch.get());

  code += padded(d, 0, 6, "??????") + "/";
  code += padded(d, 1, 4, "????") + "/";
  if (d.size() >= 4)
    code +=
        padded(d, 2, 2, "") + padded(d, 3, 2, "") + (patch ? patch->Value().toText() : "") + "S/";
  else
    code += "????S/";
  code += versionParts(information->GetLocalVersion(), "-");
  code += versionParts(provider->LocalVersion(), "-");
  if (sdkVersion.empty())
    sdkVersion = std::to_string(App().Major()) + "." + std::to_string(App().Minor()) + "." +
                 std::to_string(App().Revision());
  code += versionParts(sdkVersion, "");
  ddVersion = r;
}

bool GetDTMInformation(VXRHCRVH__000Vav::IFdtModelProvider* provider, DTMInformation& info) {
  if (!provider)
    plat::raiseError(plat::rt::ObjectNotSet, "modDTMInformation",
                     "Object variable or With block variable not set");
  ComPtr<VXRHartComps::IKernelInformation> k = provider->InformationObject();
  if (!k)
    plat::raiseError(plat::rt::ObjectNotSet, "modDTMInformation",
                     "Object variable or With block variable not set");
  BuildVersionCode(provider, k.get(), info.Version, info.DDVersion);
  // The path a person reads: in the separators of the platform's own paths (the folder's).
  std::string base = k->ServerPath() + "/" + k->ServerName();
  if (const std::size_t point = base.rfind('.'); point != std::string::npos) base.resize(point);
  iconPair([&] { return k->DeviceIcon(); }, base, "Device.Ico", "DeviceBig.Ico", info.DeviceIcon,
           info.DeviceIconBig);
  iconPair([&] { return k->ManufacturerIcon(); }, base, "Manufacturer.Ico", "ManufacturerBig.Ico",
           info.ManufacturerIcon, info.ManufacturerIconBig);
  info.DeviceName = k->DeviceName();
  info.DeviceDescription = k->DeviceDescription();
  info.ManufacturerName = k->ManufacturerName();
  info.StandardCodePath = App().Path();
  info.DeviceCodePath = base;
  return true;
}

}  // namespace VXRHCRVH__000Ctrl::modDTMInformation
