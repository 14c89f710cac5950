/* The custom-action contract between the installer engine and the libraries it loads while it
 * installs a package.
 *
 * A custom action is a function a library exports with C linkage:
 *
 *     extern "C" unsigned MyAction(MSIHANDLE hInstall);
 *
 * The engine loads the library from the installed tree, calls the function with the handle of
 * the running installation and takes its answer as the action's result (ERROR_SUCCESS, or
 * ERROR_INSTALL_USEREXIT after a cancel, or another code for a failure). The functions below
 * are the engine's; the process that loads the library has them already, so a custom-action
 * library never links the engine.
 *
 * Handles are 32-bit numbers of the installation's table (0 is none); a handle the table does
 * not hold answers ERROR_INVALID_HANDLE. Texts are UTF-8; sizes count bytes.
 */
#ifndef INTERFACES_INSTALLER_CUSTOM_ACTION_H
#define INTERFACES_INSTALLER_CUSTOM_ACTION_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t MSIHANDLE;

/* Results. (Constants, not macros, so that they sit beside the platform's own names.) */
static const unsigned ERROR_SUCCESS = 0u;
static const unsigned ERROR_INVALID_HANDLE = 6u;
static const unsigned ERROR_INVALID_PARAMETER = 87u;
static const unsigned ERROR_MORE_DATA = 234u;
static const unsigned ERROR_INSTALL_USEREXIT = 1602u;
static const unsigned ERROR_INSTALL_FAILURE = 1603u;

/* Answers of MsiProcessMessage. */
static const int IDOK = 1;
static const int IDCANCEL = 2;

/* Kinds of messages sent with MsiProcessMessage. */
static const int INSTALLMESSAGE_ERROR = 0x01000000;
static const int INSTALLMESSAGE_INFO = 0x04000000;
static const int INSTALLMESSAGE_ACTIONSTART = 0x08000000;
static const int INSTALLMESSAGE_PROGRESS = 0x0A000000;

/* A custom action's entry. */
typedef unsigned (*CustomActionEntry)(MSIHANDLE hInstall);

/* The value of a property of the installation into value, with its terminating zero. On entry
 * *size is the room of value in bytes, the zero included; on return it is the length of the
 * value without the zero. When the value does not fit (or value is null) the answer is
 * ERROR_MORE_DATA and *size the length the value needs without the zero. A property that is not
 * set reads as the empty text. */
unsigned MsiGetPropertyA(MSIHANDLE hInstall, const char* name, char* value, uint32_t* size);

/* A new record of fields 0 to fields, all empty; 0 when none could be made. Field 0 is the
 * record's template. */
MSIHANDLE MsiCreateRecord(unsigned fields);
/* Sets a field to a text (null empties it) or to an integer; ERROR_INVALID_PARAMETER for a
 * field the record does not have. */
unsigned MsiRecordSetStringA(MSIHANDLE hRecord, unsigned field, const char* value);
unsigned MsiRecordSetInteger(MSIHANDLE hRecord, unsigned field, int value);

/* Hands a message of the kind (INSTALLMESSAGE_*) with its record to the installation; answers
 * IDOK, IDCANCEL for a progress message once the installation is cancelled, or -1 for a handle
 * that is not the installation's or a record that is not one. */
int MsiProcessMessage(MSIHANDLE hInstall, int kind, MSIHANDLE hRecord);

/* Closes a record handle (the installation's own handle stays open); ERROR_INVALID_HANDLE for
 * a handle the table does not hold. Closing 0 does nothing. */
unsigned MsiCloseHandle(MSIHANDLE handle);

#ifdef __cplusplus
}
#endif

#endif /* INTERFACES_INSTALLER_CUSTOM_ACTION_H */
