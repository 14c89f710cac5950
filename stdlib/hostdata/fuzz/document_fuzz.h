// Fuzz entries of the documents the frame hands the library: a parameter document read by
// SetParameters into a small component model, and a dialog answer whose value is read. Both
// return normally whatever the input; the model is made anew for every input. The parameter
// documents' fuzz target hands its input to a configured instance of each installed driver
// (testing/reach/reach.h); this entry replays the first corpus.
#pragma once

#include <cstddef>
#include <cstdint>

namespace document_fuzz {

void setParameters(const std::uint8_t* data, std::size_t size);
void readDialogAnswer(const std::uint8_t* data, std::size_t size);

}  // namespace document_fuzz
