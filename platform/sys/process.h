// The running program and its libraries, new identifiers, opening documents with the desktop's
// program and starting a named program on a document.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/errors/errors.h"

namespace plat {

// The file of the loaded library (or program) that holds the address; empty when unknown.
PLAT_API std::string moduleFileOf(const void* address);
// Its folder, ending with "/".
PLAT_API std::string moduleFolderOf(const void* address);
// The file of a library as the components name it, its folder and its file name with their
// ending ("<folder>\<name>.dll"): the library of that folder loaded into the process whose
// file name, up to its first point, is <name> (letters in any case); else the platform's
// library file "<name>.so" in that folder; else the file the path itself names. Empty when
// there is none.
PLAT_API std::string libraryFileOf(std::string_view componentPath);
// The program file of the process, and its name without folder.
PLAT_API std::string programFile();
PLAT_API std::string programName();

// A new GUID as text in registry form, with or without the braces; empty when none could be
// made.
PLAT_API std::string newGuidText(bool keepBraces);

// The program that opens documents with the desktop's choice of application, with any leading
// arguments of its own. Empty sets the default ("xdg-open").
PLAT_API void setDocumentOpener(std::vector<std::string> command);
PLAT_API std::vector<std::string> documentOpener();
// Starts the opener with the document as its one last argument, directly (never through a
// shell, so blanks, quotes and other signs in the name mean nothing). A path is resolved first;
// a name that would read as an option gets "./" before it; a URL goes as it is. Answers the
// child's process id, 0 when it could not be started. The child is not waited for.
PLAT_API int openDocument(std::string_view document);
// Starts the program with the one argument, directly (never through a shell, and the argument
// is not split into words): a program named with a folder goes through resolvePath, a bare name
// is looked up in PATH; the argument is taken as openDocument takes its document. Answers the
// child's process id, 0 when there is no program or argument or it could not be started. The
// child is not waited for.
PLAT_API int startProgram(std::string_view program, std::string_view argument);
// Waits for a child started by openDocument or startProgram and answers its exit status (-1
// when unknown).
PLAT_API int waitForOpenedDocument(int pid);

}  // namespace plat
