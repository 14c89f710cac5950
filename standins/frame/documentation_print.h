// What the frame does with a DTM's documentation when the DTM asks it to print (OnPrint): the
// document as a person reads it, on the printer of the platform (platform/draw/printer.h), which
// writes a PDF into its print folder.
//
// - loadFrameDocument reads a document of the DTM into doc; each schema the document names that
//   the reader lacks (an "x-schema:" of the frame's) is added from the schema folder and the
//   document read again. False when it still does not read.
// - printDocumentation prints the documentation document (FDT/DTMDocumentation): its title, the
//   version line of the device type, then each group of variables (DocumentVariables) under its
//   name and each variable (DocumentVariable) as "name: shown value", indented by its group's
//   depth, page after page. Answers the PDF's path; throws std::runtime_error naming what is
//   wrong for a text that is no documentation, and the printer's error when it cannot print.
#pragma once

#include <string>
#include <string_view>

namespace plat {
class XmlDocument;
}

namespace FdtFrame {

bool loadFrameDocument(plat::XmlDocument& doc, std::string_view text,
                       const std::string& schemaFolder);
std::string printDocumentation(std::string_view document, const std::string& schemaFolder);

}  // namespace FdtFrame
