// Whole-file reading and replacing for the files the system keeps (settings, registry, documents,
// DD sources).
//
// Reading opens without blocking and takes regular files only: a FIFO or a device named as a
// file is refused at once instead of waiting for a writer or reading without end.
//
// Replacing writes the new contents to a temporary file beside the file, flushes it to disk and
// renames it over the file, so a reader sees the old contents or the new, never a part. A file
// is replaced only where the process may write it: one the real user may not write
// (access W_OK) or that carries no write bit at all (a read-only file, even for root) is
// refused and left as it is. The replacement keeps the file's permission bits (a new file gets
// 0666 less the umask) and, as far as the process may, its owner. A symbolic link is followed to
// its final target, which is replaced; the link stays. On failure nothing changes and no
// temporary file is left.
//
// Results are errno values (0 for success) so that every layer raises its own error.
#pragma once

#include <string>
#include <string_view>

#include "platform/errors/errors.h"

namespace plat {

// The result for a file that exists but is no regular file.
inline constexpr int kNotRegularFile = -1;
// The text of a result: "not a regular file" or the system's text of the errno value.
PLAT_API std::string fileResultText(int result);

// The whole regular file into out; ENOENT when it does not exist, kNotRegularFile for a FIFO,
// device or folder, another errno value when it cannot be read (out is then unchanged).
PLAT_API int readRegularFile(const std::string& path, std::string& out);

// The file a replacement writes: the final target of a chain of symbolic links (which need not
// exist yet), else the path itself. ELOOP for a chain that does not end.
PLAT_API int replacementTarget(const std::string& path, std::string& target);

// 0 when the file may be replaced: it does not exist, or it is a regular file that has a write
// bit and that the real user may write. EACCES (or the errno of the check) otherwise.
PLAT_API int mayReplace(const std::string& path);

// Replaces the file's contents in one step under the rules above.
PLAT_API int replaceFileContents(const std::string& path, std::string_view bytes);

// Puts a file written beside it (same folder) in the file's place, under the rules above; the
// written file is removed whether this succeeds or not.
PLAT_API int replaceFileWith(const std::string& path, const std::string& written);

// The permission bits a new file of the user's gets: 0666 less the process's umask.
PLAT_API unsigned newFileMode();

}  // namespace plat
