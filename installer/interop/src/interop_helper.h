// The interop registration custom action's work: reading the list of libraries from
// "CustomActionData", registering or unregistering each one, and telling the installation
// every step (its log, the action line and the progress bar). Each export makes one
// CCOMInteropHelper on the stack for its call; nothing lives between calls.
#pragma once

#include <string>

#include "interfaces/installer/custom_action.h"

namespace InteropRegistrar {

// Owns one installation handle (0 = none): assigning another closes the one it held, and so
// does its end.
class PMSIHANDLE {
 public:
  PMSIHANDLE() = default;
  PMSIHANDLE(MSIHANDLE handle) : handle_(handle) {}  // NOLINT: takes the handle over
  ~PMSIHANDLE() { close(); }
  PMSIHANDLE(const PMSIHANDLE&) = delete;
  PMSIHANDLE& operator=(const PMSIHANDLE&) = delete;

  PMSIHANDLE& operator=(MSIHANDLE handle) {
    if (handle != handle_) close();
    handle_ = handle;
    return *this;
  }
  operator MSIHANDLE() const { return handle_; }

 private:
  void close() {
    if (handle_) MsiCloseHandle(handle_);
    handle_ = 0;
  }
  MSIHANDLE handle_ = 0;
};

class CCOMInteropHelperBase {
 public:
  // The property's value (room for kPropertyRoom characters with the terminating zero); false,
  // and the value empty, when it cannot be read or does not fit. Both outcomes are logged.
  bool getProperty(MSIHANDLE hInstall, const std::string& strPropertyName,
                   std::string& strPropertyValue);
  // One information line into the installation's log; true only when the record was made,
  // filled and the installation answered 0.
  bool sendInformationIntoLog(MSIHANDLE hInstall, const std::string& strMessage);
  // An error of the installation (field 1 the code, 2 the text, 3 its cause when one is
  // known); always false.
  bool sendErrorIntoLog(MSIHANDLE hInstall, int iErrorCode, const std::string& strMessage,
                        const std::string& strCause = {});

  static constexpr unsigned kPropertyRoom = 10000;
};

class CCOMInteropHelper : public CCOMInteropHelperBase {
 public:
  // Behind RegisterCOMInteropAssembly and UnregisterCOMInteropAssembly: 0, or 1602 after a
  // cancel.
  unsigned RegisterUnregisterCOMInteropAssemblyInt(MSIHANDLE hInstall, bool bRegister);
  // Behind the two rollback exports: the other direction, nothing shown; always 0.
  unsigned RegisterUnregisterRollbackCOMInteropAssemblyInt(MSIHANDLE hInstall, bool bRegister);

  // Works through the list; true when every library succeeded. bCanceled tells whether the
  // user cancelled (the rest of the list then skipped).
  bool registerUnregisterAssemblies(MSIHANDLE hInstall, bool bRegister, bool bDisplayErrors,
                                    bool& bCanceled);
  bool registerUnregisterAssembly(MSIHANDLE hInstall, const std::string& strAssemblyName,
                                  bool bRegister);
  void initProgressBar(MSIHANDLE hInstall, bool bRegister, bool bSilent,
                       const std::string& strActionDescription);
  // False only when the installation answers IDCANCEL.
  bool incrementProgressBar(MSIHANDLE hInstall, bool bSilent);

 private:
  // What the registration tool last said of its own (its "dtmreg: " lines) for the library
  // being worked on: the cause an error of that library names.
  std::string toolSaid_;
};

}  // namespace InteropRegistrar
