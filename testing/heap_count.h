// The program's heap as operator new hands it out, counted by the program's own replacement of
// the global operator new and delete (heap_count.cpp, compiled into a benchmark program that
// measures memory; a program holds one replacement at most).
//
// - Every allocation of the program and of the libraries it loads is counted with its size, the
//   array forms and the nothrow forms too (the library's versions of those call these).
// - The replacements are never inlined: where the optimiser sees an allocation and its release
//   it keeps them a matched pair of operator new and delete.
#pragma once

#include <cstdint>

namespace testing_support::heap {

// Bytes the program holds from operator new now.
std::int64_t liveBytes();
// The most bytes held at once since the last resetPeak (at the start of the program: 0).
std::int64_t peakBytes();
// The peak starts again from what is held now.
void resetPeak();

}  // namespace testing_support::heap
