// What the frame does with a DTM's documentation when the DTM asks it to print (OnPrint): the
// document as a person reads it, on the printer of the platform (platform/draw/printer.h), which
// writes a PDF into its print folder.
//
// - loadFrameDocument reads a document of the DTM into doc; each schema the document names that
//   the reader lacks (an "x-schema:" of the frame's) is added from the schema folder and the
//   document read again. False when it still does not read.
// - PrintedDocumentation reads the documentation document (FDT/DTMDocumentation), throwing
//   std::runtime_error naming what is wrong for a text that is no documentation. title() is the
//   function's title: the name of the document's first group of variables (the DTM names it
//   after the function documented), else the document's own title.
// - print writes it into the PDF file given: headed with the function's title, then the device
//   type (the document's title) and its version line, then each group of variables
//   (DocumentVariables) under its name and each variable (DocumentVariable) as "name: shown
//   value unit" (the unit as the page shows it, where the variable has one), indented by its
//   group's depth, page after page; the first group's own name is the heading. Answers the
//   PDF's path; throws the printer's error when it cannot print.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {
class XmlDocument;
}

namespace FdtFrame {

bool loadFrameDocument(plat::XmlDocument& doc, std::string_view text,
                       const std::string& schemaFolder);

class PrintedDocumentation {
 public:
  PrintedDocumentation(std::string_view document, const std::string& schemaFolder);
  const std::string& title() const { return title_; }
  std::string print(const std::string& file) const;

  struct Line {
    std::string text;
    int depth = 0;
    bool heading = false;
  };

 private:
  std::string title_;
  std::vector<Line> lines_;
};

}  // namespace FdtFrame
