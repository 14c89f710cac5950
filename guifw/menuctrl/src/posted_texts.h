// The texts the menu bar posts with its commands: each distinct text once in a pool of the
// calling thread that lives until the thread ends, so a pointer the frame reads after the post
// stays valid whatever the bar does meanwhile (a new DTM menu, its own end).
#pragma once

#include <string_view>

namespace CRVH__000DtmMenuCtrl {

// The pooled copy of the text (zero-terminated).
const char* PooledText(std::string_view text);
// Whether the pointer is the start of a text of this thread's pool.
bool IsPooledText(const char* text);

}  // namespace CRVH__000DtmMenuCtrl
