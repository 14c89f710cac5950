// The four entry points the installation calls, each with the handle of the running
// installation. The contract's functions they call come from the process that loads the
// library (interfaces/installer/custom_action.h).
#include "installer/interop/src/interop_helper.h"

#define INTEROP_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Nothing may leave an entry point as an exception: a failure of the helper itself (no memory)
// ends the action with the given result.
template <class Work>
unsigned guarded(unsigned onFailure, Work work) {
  try {
    return work();
  } catch (...) {
    return onFailure;
  }
}

}  // namespace

INTEROP_EXPORT unsigned RegisterCOMInteropAssembly(MSIHANDLE hInstall) {
  return guarded(ERROR_INSTALL_FAILURE, [&] {
    InteropRegistrar::CCOMInteropHelper helper;
    return helper.RegisterUnregisterCOMInteropAssemblyInt(hInstall, true);
  });
}

INTEROP_EXPORT unsigned UnregisterCOMInteropAssembly(MSIHANDLE hInstall) {
  return guarded(ERROR_INSTALL_FAILURE, [&] {
    InteropRegistrar::CCOMInteropHelper helper;
    return helper.RegisterUnregisterCOMInteropAssemblyInt(hInstall, false);
  });
}

INTEROP_EXPORT unsigned RegisterRollbackCOMInteropAssembly(MSIHANDLE hInstall) {
  return guarded(ERROR_SUCCESS, [&] {
    InteropRegistrar::CCOMInteropHelper helper;
    return helper.RegisterUnregisterRollbackCOMInteropAssemblyInt(hInstall, true);
  });
}

INTEROP_EXPORT unsigned UnregisterRollbackCOMInteropAssembly(MSIHANDLE hInstall) {
  return guarded(ERROR_SUCCESS, [&] {
    InteropRegistrar::CCOMInteropHelper helper;
    return helper.RegisterUnregisterRollbackCOMInteropAssemblyInt(hInstall, false);
  });
}
