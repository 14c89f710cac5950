// The program of a thread: the file name of the executable of the process that owns it.
#pragma once

#include <cstdint>
#include <string>

namespace VXRHCRVH__000Vav {

namespace Process {
// The file name, without folder, of the program of the process that owns the thread (a thread
// id as GetCurrentThreadId gives it); empty when it cannot be found.
std::string GetProcessExeName(std::int32_t threadId) noexcept;
}  // namespace Process

}  // namespace VXRHCRVH__000Vav
