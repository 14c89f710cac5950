/* The version the installer engine's library answers: the engine library (msi.so in the system
 * folder) exports
 *
 *     int DllGetVersion(InstallerEngineVersion* version);
 *
 * which fills the four 16-bit parts of its file version and answers 0 (-1 for a null pointer).
 * A program that asks which engine is installed loads the library and calls the entry by name.
 */
#ifndef INTERFACES_INSTALLER_ENGINE_VERSION_H
#define INTERFACES_INSTALLER_ENGINE_VERSION_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct InstallerEngineVersion {
  uint16_t major;
  uint16_t minor;
  uint16_t build;
  uint16_t revision;
} InstallerEngineVersion;

typedef int (*DllGetVersionEntry)(InstallerEngineVersion* version);

#ifdef __cplusplus
}
#endif

#endif /* INTERFACES_INSTALLER_ENGINE_VERSION_H */
