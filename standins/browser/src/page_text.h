// The text of a web page as the browser stand-in shows it: the page's title and its text with
// the markup dropped, one block a line.
//
// Contract:
// - Any bytes are read: well-formed UTF-8 as it stands, anything else as code page 1252 (every
//   byte then names a character). Nothing raises for the input.
// - Tags are dropped, also unknown ones, ones left open and one cut off by the end of the input;
//   a comment ("<!--" to "-->" or the end), a declaration ("<!...>") and a processing
//   instruction ("<?...>") too; a "<" that opens none of them is text. The contents of script
//   and style elements (to their end tag or the end of the input) are no text; the title
//   element's text (likewise) is the title, the first one wherever it stands.
// - The entities &amp; &lt; &gt; &quot; &apos; &nbsp; and numeric ones (&#NN; and &#xHH;) are
//   read; a number naming no Unicode character (zero, a surrogate, beyond U+10FFFF) reads as
//   U+FFFD; any other "&" stays as it is.
// - White space runs (blanks, tabs, line ends, non-breaking spaces) are one blank; a line has
//   no leading or trailing blank. The block elements (p, div, br, h1 to h6, li, tr, table, ul,
//   ol, hr, body, html, title, pre, blockquote) end the line; empty lines are dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace WebPageView {

struct PageText {
  std::string title;
  std::vector<std::string> lines;
  bool operator==(const PageText&) const = default;
};

PageText readPageText(std::string_view bytes);

}  // namespace WebPageView
