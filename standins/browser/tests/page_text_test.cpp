// The page reader: what text a page shows, whatever bytes it is made of.
#include <gtest/gtest.h>

#include "platform/sys/files.h"
#include "standins/browser/src/page_text.h"
#include "testing/corpus_replay.h"
#include "testing/source_tree.h"

using WebPageView::PageText;
using WebPageView::readPageText;

namespace {

using Lines = std::vector<std::string>;

TEST(BrowserPageText, MarkupIsDroppedAndBlocksEndLines) {
  struct Case {
    std::string_view page;
    std::string_view title;
    Lines lines;
  };
  const Case cases[] = {
      {"<b>bold</b> and <i>it</i>", "", {"bold and it"}},
      {"one<br>two<p>three</p>four", "", {"one", "two", "three", "four"}},
      {"<P>a<BR>b<H1>c</H1>", "", {"a", "b", "c"}},
      {"  a \n\t b  <div>  </div>", "", {"a b"}},
      {"<script>if (a < b) x = '</p>';</script><p>after</p><style>p {}", "", {"after"}},
      {R"(<a title="x>y" href='z'>link</a>)", "", {"link"}},
      {"1 < 2 and 3<4 <", "", {"1 < 2 and 3<4 <"}},
      {"<!DOCTYPE html><?xml x?><!-- c --><p>text", "", {"text"}},
      {"<title>Cut", "Cut", {}},
      {"<title> A  </title><title>B</title>x", "A", {"x"}},
      {"<head><title>T</title></head><body><unknown>u</unknown></body>", "T", {"u"}},
      {"text <p class=\"open", "", {"text"}},
      {"a<!-- open <p>comment", "", {"a"}},
  };
  for (const Case& c : cases) {
    const PageText page = readPageText(c.page);
    EXPECT_EQ(page.title, c.title) << c.page;
    EXPECT_EQ(page.lines, c.lines) << c.page;
  }
}

TEST(BrowserPageText, EntitiesAndCodePagesGiveTheirCharacters) {
  struct Case {
    std::string_view page;
    std::string_view line;
  };
  const Case cases[] = {
      {"a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos;&nbsp;&nbsp;f", "a & b <c> \"d\" 'e' f"},
      {"&#65;&#x42;&#x63;", "ABc"},
      // Numbers that name no character.
      {"&#0;|&#xD800;|&#x110000;|&#99999999999;",
       "\xEF\xBF\xBD|\xEF\xBF\xBD|\xEF\xBF\xBD|"
       "\xEF\xBF\xBD"},
      {"x &nosuch; & y &#; &#xZ;", "x &nosuch; & y &#; &#xZ;"},
      // Bytes that are no UTF-8 are code page 1252.
      {"Gr\xFC\xDF"
       "e \x80",
       "Grüße €"},
      {"Grüße", "Grüße"},
  };
  for (const Case& c : cases) {
    const PageText page = readPageText(c.page);
    ASSERT_EQ(page.lines.size(), 1u) << c.page;
    EXPECT_EQ(page.lines[0], c.line) << c.page;
  }
}

TEST(BrowserPageText, TheShippedOnlineStatusPagesReadAsTitleAndParagraphs) {
  struct Case {
    std::string file;
    std::string_view title, first, last;
  };
  const Case cases[] = {
      {"OnlineStatus.html", "Device not connected", "The device is not connected",
       "The pages of this function appear as soon as the device answers."},
      {"OnlineStatus_de.html", "Gerät nicht verbunden", "Das Gerät ist nicht verbunden",
       "Die Seiten dieser Funktion erscheinen, sobald das Gerät antwortet."},
  };
  for (const Case& c : cases) {
    const PageText page = readPageText(plat::readFile(
        (testing_support::sourceTree() / "data/VXRHCRVH__000Vav" / c.file).string()));
    EXPECT_EQ(page.title, c.title);
    ASSERT_EQ(page.lines.size(), 6u) << c.file;
    EXPECT_EQ(page.lines.front(), c.first);
    EXPECT_EQ(page.lines.back(), c.last);
  }
}

TEST(BrowserPageText, EverySeedOfTheFuzzCorpusReads) {
  EXPECT_GE(testing_support::replayCorpus("standins/browser/fuzz/page_text_corpus",
                                          [](const std::uint8_t* data, std::size_t size) {
                                            readPageText(std::string_view(
                                                reinterpret_cast<const char*>(data), size));
                                          }),
            7u);
}

}  // namespace
