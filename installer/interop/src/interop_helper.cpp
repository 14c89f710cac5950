#include "installer/interop/src/interop_helper.h"

#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "installer/interop/src/registrar_constants.h"
#include "installer/interop/src/registration_services.h"

namespace InteropRegistrar {

namespace {

constexpr int kErrorRegistering = 1904;
constexpr int kErrorUnregistering = 1905;
constexpr int kProgressTicks = 300000;

std::string text(std::string_view s) { return std::string(s); }

}  // namespace

bool CCOMInteropHelperBase::getProperty(MSIHANDLE hInstall, const std::string& strPropertyName,
                                        std::string& strPropertyValue) {
  strPropertyValue.clear();
  std::vector<char> buffer(kPropertyRoom, '\0');
  uint32_t size = kPropertyRoom;
  if (MsiGetPropertyA(hInstall, strPropertyName.c_str(), buffer.data(), &size) == ERROR_SUCCESS) {
    strPropertyValue.assign(buffer.data(), size);
    sendInformationIntoLog(hInstall,
                           "Read property: " + strPropertyName + ", Value: " + strPropertyValue);
    return true;
  }
  sendInformationIntoLog(hInstall, "ERROR: Cannot read property: " + strPropertyName);
  return false;
}

bool CCOMInteropHelperBase::sendInformationIntoLog(MSIHANDLE hInstall,
                                                   const std::string& strMessage) {
  PMSIHANDLE record = MsiCreateRecord(1);
  if (!record) return false;
  if (MsiRecordSetStringA(record, 1, strMessage.c_str()) != ERROR_SUCCESS) return false;
  return MsiProcessMessage(hInstall, INSTALLMESSAGE_INFO, record) == 0;
}

bool CCOMInteropHelperBase::sendErrorIntoLog(MSIHANDLE hInstall, int iErrorCode,
                                             const std::string& strMessage,
                                             const std::string& strCause) {
  PMSIHANDLE record = MsiCreateRecord(3);
  if (record) {
    MsiRecordSetInteger(record, 1, iErrorCode);
    MsiRecordSetStringA(record, 2, strMessage.c_str());
    if (!strCause.empty()) MsiRecordSetStringA(record, 3, strCause.c_str());
    MsiProcessMessage(hInstall, INSTALLMESSAGE_ERROR, record);
  }
  return false;
}

unsigned CCOMInteropHelper::RegisterUnregisterCOMInteropAssemblyInt(MSIHANDLE hInstall,
                                                                    bool bRegister) {
  unsigned result = ERROR_SUCCESS;
  bool canceled = false;
  if (!registerUnregisterAssemblies(hInstall, bRegister, true, canceled))
    sendInformationIntoLog(hInstall,
                           bRegister ? "ERROR: Some assemblies were not registered properly."
                                     : "ERROR: Some assemblies were not unregistered properly.");
  if (canceled) result = ERROR_INSTALL_USEREXIT;
  return result;
}

unsigned CCOMInteropHelper::RegisterUnregisterRollbackCOMInteropAssemblyInt(MSIHANDLE hInstall,
                                                                            bool bRegister) {
  bool canceled = false;
  if (!registerUnregisterAssemblies(hInstall, !bRegister, false, canceled))
    sendInformationIntoLog(hInstall, "ERROR: Some assemblies were not registered properly.");
  return ERROR_SUCCESS;
}

bool CCOMInteropHelper::registerUnregisterAssemblies(MSIHANDLE hInstall, bool bRegister,
                                                     bool bDisplayErrors, bool& bCanceled) {
  bool allSucceeded = true;
  bCanceled = false;
  const bool silent = !bDisplayErrors;

  std::string data;
  if (!getProperty(hInstall, text(Constants::c_strCustomAction), data)) return true;

  const std::string separator = text(Constants::c_strParameterSeparator);
  while (data.size() >= separator.size() &&
         data.compare(data.size() - separator.size(), separator.size(), separator) == 0)
    data.erase(data.size() - separator.size());
  if (data.empty()) return true;

  std::string description;
  const std::size_t star = data.find(Constants::c_strActionDescriptionSeparator);
  if (star != std::string::npos) {
    description = data.substr(0, star);
    data.erase(0, star + Constants::c_strActionDescriptionSeparator.size());
  }

  initProgressBar(hInstall, bRegister, silent, description);
  incrementProgressBar(hInstall, silent);

  data += separator;
  std::size_t start = 0;
  for (std::size_t end; (end = data.find(separator, start)) != std::string::npos;) {
    const std::string path = data.substr(start, end - start);
    start = end + separator.size();
    sendInformationIntoLog(hInstall, "Registering COM Interop assembly: " + path);
    if (!registerUnregisterAssembly(hInstall, path, bRegister)) {
      if (bDisplayErrors)
        sendErrorIntoLog(hInstall, bRegister ? kErrorRegistering : kErrorUnregistering, path,
                         toolSaid_);
      allSucceeded = false;
    }
    if (!incrementProgressBar(hInstall, silent)) {
      bCanceled = true;
      break;
    }
  }
  return allSucceeded;
}

bool CCOMInteropHelper::registerUnregisterAssembly(MSIHANDLE hInstall,
                                                   const std::string& strAssemblyName,
                                                   bool bRegister) {
  toolSaid_.clear();
  const LogLine log = [this, hInstall](const std::string& line) {
    constexpr std::string_view kTool = "dtmreg: ";
    if (line.rfind(kTool, 0) == 0) toolSaid_ = line.substr(kTool.size());
    sendInformationIntoLog(hInstall, line);
  };
  std::unique_ptr<RegistrationServices> services;
  try {
    services = std::make_unique<RegistrationServices>(log);
  } catch (const std::bad_alloc&) {
    sendInformationIntoLog(
        hInstall,
        "ERROR: System::Runtime::InteropServices::RegistrationServices cannot be allocated.");
  }
  const std::optional<Assembly> assembly = Assembly::LoadFrom(strAssemblyName, log);
  if (!assembly)
    sendInformationIntoLog(hInstall, "ERROR: Cannot load assembly: " + strAssemblyName);
  if (!services || !assembly) return false;

  sendInformationIntoLog(hInstall, "Assembly was successfully loaded: " + strAssemblyName);
  bool done = false;
  if (bRegister) {
    done = services->RegisterAssembly(*assembly, AssemblyRegistrationFlags::SetCodeBase);
    sendInformationIntoLog(hInstall, done ? "Assembly was successfully registered."
                                          : "Assembly cannot be registered.");
  } else {
    done = services->UnregisterAssembly(*assembly);
    sendInformationIntoLog(hInstall, done ? "Assembly was successfully unregistered."
                                          : "Assembly cannot be unregistered.");
  }
  return done;
}

void CCOMInteropHelper::initProgressBar(MSIHANDLE hInstall, bool bRegister, bool bSilent,
                                        const std::string& strActionDescription) {
  if (bSilent) return;
  PMSIHANDLE record = MsiCreateRecord(3);
  if (record) {
    MsiRecordSetStringA(record, 1,
                        text(bRegister ? Constants::Actions::c_strSelfRegModules
                                       : Constants::Actions::c_strSelfUnregModules)
                            .c_str());
    MsiRecordSetStringA(record, 2, strActionDescription.c_str());
    MsiRecordSetStringA(record, 3, "[1]");
    MsiProcessMessage(hInstall, INSTALLMESSAGE_ACTIONSTART, record);
  }
  record = MsiCreateRecord(3);
  if (record) {
    MsiRecordSetInteger(record, 1, 1);
    MsiRecordSetInteger(record, 2, 0);
    MsiRecordSetInteger(record, 3, 0);
    MsiProcessMessage(hInstall, INSTALLMESSAGE_PROGRESS, record);
  }
}

bool CCOMInteropHelper::incrementProgressBar(MSIHANDLE hInstall, bool bSilent) {
  if (bSilent) return true;
  PMSIHANDLE record = MsiCreateRecord(3);
  if (!record) return true;
  MsiRecordSetInteger(record, 1, 2);
  MsiRecordSetInteger(record, 2, kProgressTicks);
  MsiRecordSetInteger(record, 3, 0);
  return MsiProcessMessage(hInstall, INSTALLMESSAGE_PROGRESS, record) != IDCANCEL;
}

}  // namespace InteropRegistrar
