// Entries shared by the fuzz targets of the frame's channel and the tests that replay their
// corpora, with the DTM's request documents written as the library writes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace FdtFrame::fuzz {

// Reads the bytes as a request document; a document that reads must read again, unchanged,
// from the library's form of the same request (a broken rule stops the program).
void readRequestDocument(const std::uint8_t* data, std::size_t size);

// The DTM's request documents, letter for letter (the tag and reference escaped).
std::string connectRequestDocument(std::string_view tag, unsigned pollingAddress);
std::string dataExchangeRequestDocument(unsigned command, std::string_view reference,
                                        std::span<const std::uint8_t> bytes);
std::string disconnectRequestDocument(std::string_view reference);

}  // namespace FdtFrame::fuzz
