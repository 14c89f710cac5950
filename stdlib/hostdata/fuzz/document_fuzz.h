// Fuzz entries of the documents the frame hands the library: a parameter document read by
// SetParameters into a small component model, and a dialog answer whose value is read. Both
// return normally whatever the input; the model is made anew for every input.
#pragma once

#include <cstddef>
#include <cstdint>

namespace document_fuzz {

void setParameters(const std::uint8_t* data, std::size_t size);
void readDialogAnswer(const std::uint8_t* data, std::size_t size);

}  // namespace document_fuzz
