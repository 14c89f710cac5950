// DD variables as FDT data-type XML: the elementary elements, the value with its data type,
// ranges, status and the whole fdt:DtmVariable.
#include "stdlib/infra/xml_converter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ddtypes/hart_date.h"
#include "ddtypes/variable_look.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "platform/automation/codepage.h"
#include "platform/automation/locale.h"
#include "platform/automation/oledate.h"
#include "platform/dispatch/dispatch.h"
#include "stdlib/infra/dd_printf.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/infra/vaziruze_error.h"
#include "stdlib/infra/xml_converter_detail.h"
#include "stdlib/infra/xml_tools.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using plat::Variant;
using namespace std::string_view_literals;

namespace {

constexpr std::string_view kEmptyBitVariable = "<fdt:BitVariable></fdt:BitVariable>";
constexpr std::string_view kEmptyEnumeratorVariable =
    "<fdt:EnumeratorVariable><fdt:Variable></fdt:Variable></fdt:EnumeratorVariable>";

constexpr std::array<std::string_view, 15> kTypeNames = {
    "float",         "double", "int",   "unsigned",    "enumerator",
    "bitEnumerator", "index",  "ascii", "packedAscii", "password",
    "bitString",     "date",   "time",  "dateAndTime", "duration",
};

// The head of an fdt:Variant of each kind, its data type written in.
constexpr std::array<std::string_view, 15> kVariantHeads = {
    "<fdt:Variant dataType=\"float\">",       "<fdt:Variant dataType=\"double\">",
    "<fdt:Variant dataType=\"int\">",         "<fdt:Variant dataType=\"unsigned\">",
    "<fdt:Variant dataType=\"enumerator\">",  "<fdt:Variant dataType=\"bitEnumerator\">",
    "<fdt:Variant dataType=\"index\">",       "<fdt:Variant dataType=\"ascii\">",
    "<fdt:Variant dataType=\"packedAscii\">", "<fdt:Variant dataType=\"password\">",
    "<fdt:Variant dataType=\"bitString\">",   "<fdt:Variant dataType=\"date\">",
    "<fdt:Variant dataType=\"time\">",        "<fdt:Variant dataType=\"dateAndTime\">",
    "<fdt:Variant dataType=\"duration\">",
};
static_assert([] {
  constexpr std::string_view kOpen = "<fdt:Variant dataType=\"", kClose = "\">";
  for (std::size_t k = 0; k < kTypeNames.size(); ++k) {
    const std::string_view head = kVariantHeads[k], name = kTypeNames[k];
    if (head.size() != kOpen.size() + name.size() + kClose.size() || !head.starts_with(kOpen) ||
        head.substr(kOpen.size(), name.size()) != name || !head.ends_with(kClose))
      return false;
  }
  return true;
}());

bool hasUnit(_CVariable* variable) {
  return !variable->ConstantUnit().empty() || variable->UnitVariable();
}

bool isEmptyValue(const Variant& v) { return v.isEmpty() || v.isNull(); }

}  // namespace

// ---- language and attributes ----------------------------------------------------------------

void clsXmlConverter::ComponentModel(VXRHartComps::IDDComponents* model) {
  model_ = model;
  language_ = "en";
  if (!model) return;
  plat::ComPtr<VXRHartComps::IDDDTMGUI> gui = model->DDGUI();
  if (gui) language_ = gui->LanguageID();
}

std::string clsXmlConverter::ConvertLanguageText(std::string_view text) const {
  // A text without parts is its own English part, whatever the language.
  if (text.find('|') == std::string_view::npos) return std::string(text);
  const std::string_view code = languageCode();
  if (std::string_view piece; modDDPrintF::SelectLanguagePartFor(text, code, piece))
    return std::string(piece);
  std::string part = modDDPrintF::SelectLanguageTextFor(text, code);
  if (code == "ru" && text.find("ru|") != std::string_view::npos &&
      plat::Locale::current().lcid != 1049)
    part = modDDPrintF::ConvertCyrillicText(part);
  return part;
}

void clsXmlConverter::appendAttribute(std::string& out, std::string_view name,
                                      const Variant& value) const {
  out += ' ';
  out += name;
  out += "=\""sv;
  xmlTools::AppendXmlEscape(out, value);
  out += '"';
}

void clsXmlConverter::appendTextAttribute(std::string& out, std::string_view name,
                                          std::string_view text) const {
  out += ' ';
  out.append(name.data(), name.size());
  out.append("=\"", 2);
  xmlTools::AppendEscapedText(out, text);
  out += '"';
}

namespace {

// The attribute values of language texts with parts as a thread last wrote them (the part
// picked and escaped), by text, for one language code: a document writes the same enumerator
// texts for many variables, and every document of an instance the same again. What is kept is
// the selection and escaping of the text alone, which nothing but the code decides (Russian
// texts, which the locale may convert, are never kept). At most kMaxKeptTexts texts of up to
// kMaxKeptTextSize bytes; a full table is emptied.
struct KeptLanguageTexts {
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
  };
  static constexpr std::size_t kMaxKeptTexts = 1024;
  static constexpr std::size_t kMaxKeptTextSize = 256;
  std::string code;
  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> values;
};

KeptLanguageTexts& keptLanguageTexts() {
  thread_local KeptLanguageTexts kept;
  return kept;
}

}  // namespace

void clsXmlConverter::appendLanguageAttribute(std::string& out, std::string_view name,
                                              std::string_view text) const {
  // A text without parts is its own part: written as it is, without a copy.
  // Nor is a text whose part in the language is one piece of it (a Russian part may be
  // converted, so Russian texts take the copy).
  const std::string_view code = languageCode();
  if (text.find('|') == std::string_view::npos) {
    appendTextAttribute(out, name, text);
    return;
  }
  auto escapedValue = [&](std::string& into) {
    xmlTools::AppendEscapedText(into, ConvertLanguageText(text));
  };
  // The value is made (or found) before anything is written.
  std::string own;
  const std::string* value = &own;
  if (code == "ru" || text.size() > KeptLanguageTexts::kMaxKeptTextSize) {
    escapedValue(own);
  } else {
    KeptLanguageTexts& kept = keptLanguageTexts();
    if (kept.code != code) {
      kept.values.clear();
      kept.code = code;
    }
    auto at = kept.values.find(text);
    if (at == kept.values.end()) {
      escapedValue(own);
      if (kept.values.size() >= KeptLanguageTexts::kMaxKeptTexts) kept.values.clear();
      at = kept.values.emplace(std::string(text), std::move(own)).first;
    }
    value = &at->second;
  }
  out += ' ';
  out.append(name.data(), name.size());
  out.append("=\"", 2);
  out += *value;
  out += '"';
}

std::string clsXmlConverter::xmlConvertAttribute(std::string_view name, const Variant& value) {
  std::string out;
  appendAttribute(out, name, value);
  return out;
}

// ---- numbers, dates, texts, bytes -----------------------------------------------------------

bool clsXmlConverter::appendNumberData(std::string& out, const Variant& number) const {
  // The number's text is escaped into its place behind the element's head; a number without
  // text, or a failure, leaves nothing.
  const std::size_t start = out.size();
  out += "<fdt:NumberData number=\""sv;
  const std::size_t text = out.size();
  try {
    xmlTools::AppendXmlEscape(out, number);
  } catch (...) {
    out.resize(start);
    throw;
  }
  if (out.size() == text) {
    out.resize(start);
    return false;
  }
  std::replace(out.begin() + static_cast<std::ptrdiff_t>(text), out.end(), ',', '.');
  out += "\"/>"sv;
  return true;
}

std::string clsXmlConverter::xmlConvertNumberData(const Variant& number) {
  std::string out;
  appendNumberData(out, number);
  return out;
}

void clsXmlConverter::appendTimeData(std::string& out, double date) const {
  out += "<fdt:TimeData time=\""sv;
  xmlTools::AppendEscapedText(out, xmlTools::DateText(date));
  out += "\"/>"sv;
}

std::string clsXmlConverter::xmlConvertTimeData(const Variant& date) {
  std::string out;
  appendTimeData(out, date.toDate());
  return out;
}

std::string clsXmlConverter::xmlConvertBinaryVariable(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::string bytes = plat::utf8ToAnsi(value);
  std::string out = "<fdt:BinaryVariable binData=\"";
  out.reserve(out.size() + 2 * bytes.size() + 3);  // once: the whole element
  for (unsigned char b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 0x0F];
  }
  out += "\"/>"sv;
  return out;
}

std::string clsXmlConverter::xmlConvertStringData(std::string_view text) {
  std::string out = "<fdt:StringData";
  appendTextAttribute(out, "string", ConvertLanguageText(text));
  out += "/>"sv;
  return out;
}

std::string clsXmlConverter::xmlConvertDisplay(std::string_view text) {
  std::string out = "<fdt:Display";
  appendTextAttribute(out, "string", ConvertLanguageText(text));
  out += "/>"sv;
  return out;
}

// ---- enumerators ------------------------------------------------------------------------------

void clsXmlConverter::appendEntry(std::string& out, std::string_view element, std::int64_t index,
                                  std::string_view name, std::string_view descriptor) const {
  // The element's head and its index in one piece.
  constexpr std::string_view kIndex = " index=\"";
  char head[96];
  char* at = head;
  if (1 + element.size() + kIndex.size() + 24 + 1 > sizeof head) {
    out += '<';
    out.append(element.data(), element.size());
  } else {
    *at++ = '<';
    at = std::copy(element.begin(), element.end(), at);
  }
  at = std::copy(kIndex.begin(), kIndex.end(), at);
  at = std::to_chars(at, at + 24, index).ptr;
  *at++ = '"';
  out.append(head, static_cast<std::size_t>(at - head));
  appendLanguageAttribute(out, "name", name);
  if (!descriptor.empty()) appendLanguageAttribute(out, "descriptor", descriptor);
  out.append("/>", 2);
}

std::string clsXmlConverter::xmlConvertEnumeratorEntry(std::int64_t index, std::string_view name,
                                                       std::string_view descriptor) {
  std::string out;
  appendEntry(out, "fdt:EnumeratorEntry", index, name, descriptor);
  return out;
}

std::string clsXmlConverter::xmlConvertBitEnumeratorEntry(std::int64_t index, std::string_view name,
                                                          std::string_view descriptor) {
  std::string out;
  appendEntry(out, "fdt:BitEnumeratorEntry", index, name, descriptor);
  return out;
}

// A set's enumerator entries as written, with the elements they were written from (value, name
// and help text of each, in set order) and where each element's entry ends in the text. The
// elements' texts lie one after another in one text of their own, so that a block takes the same
// few blocks of the heap whatever its set (see KeptEntryBlocks).
struct clsXmlConverter::EntryBlock {
  // An element as read from a set.
  struct Element {
    std::int32_t value = 0;
    std::string description, help;
  };
  // An element as kept: its value and where its name and help text end in texts.
  struct KeptElement {
    std::int32_t value = 0;
    std::size_t descriptionEnd = 0, helpEnd = 0;
  };
  static constexpr std::string_view kHead = "<fdt:EnumeratorEntries>";
  static constexpr std::string_view kTail = "</fdt:EnumeratorEntries>";
  std::vector<KeptElement> elements;
  std::string texts;
  std::vector<std::size_t> entryEnds;
  std::string text;

  std::string_view descriptionOf(std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : elements[i - 1].helpEnd;
    return std::string_view(texts).substr(begin, elements[i].descriptionEnd - begin);
  }
  std::string_view helpOf(std::size_t i) const {
    return std::string_view(texts).substr(elements[i].descriptionEnd,
                                          elements[i].helpEnd - elements[i].descriptionEnd);
  }
  // Whether the block was written from the first count of the elements.
  bool writtenFrom(const std::vector<Element>& read, std::size_t count) const {
    if (elements.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i)
      if (elements[i].value != read[i].value || descriptionOf(i) != read[i].description ||
          helpOf(i) != read[i].help)
        return false;
    return true;
  }
  void keepElements(const std::vector<Element>& read, std::size_t count) {
    elements.resize(count);
    texts.clear();
    for (std::size_t i = 0; i < count; ++i) {
      elements[i].value = read[i].value;
      texts += read[i].description;
      elements[i].descriptionEnd = texts.size();
      texts += read[i].help;
      elements[i].helpEnd = texts.size();
    }
  }

  // The entry of this text that appendEntry writes for the index, name and descriptor (the
  // entry of an element of those three fields); empty where no element has them.
  std::string_view entryOf(std::int64_t index, std::string_view name,
                           std::string_view descriptor) const {
    for (std::size_t i = 0; i < elements.size(); ++i) {
      if (elements[i].value != index || descriptionOf(i) != name || helpOf(i) != descriptor)
        continue;
      const std::size_t begin = i == 0 ? kHead.size() : entryEnds[i - 1];
      return std::string_view(text).substr(begin, entryEnds[i] - begin);
    }
    return {};
  }
};

namespace {

// The enumerator entries of sets as a thread last wrote them, by the elements' values and texts,
// for one language code: a document writes the same unit set for many variables, and every
// document of an instance the same sets again. What is kept is a function of the elements and
// the code alone (as KeptLanguageTexts, Russian is never kept). At most kMaxBlocks blocks of up
// to kMaxBlockSize bytes; in a full table a new block takes the place of the oldest. A block is
// written in the room of the one it replaced (the spare), and every block holds the same four
// texts and lists whatever its set, so that a thread that writes the sets of several devices in
// turn, more than the table holds, settles on the room it has: a set written anew takes no more
// blocks of the heap than it gives back.
struct KeptEntryBlocks {
  using Block = clsXmlConverter::EntryBlock;
  using Element = Block::Element;
  static constexpr std::size_t kMaxBlocks = 32;
  static constexpr std::size_t kMaxBlockSize = 64 * 1024;
  std::string code;
  std::vector<Block> blocks;
  std::size_t oldest = 0;        // in a full table, the block the next one replaces
  std::vector<Element> visited;  // the elements of the set at hand, their room kept
  Block spare;                   // the block being written: a set too large to keep stays here
};

KeptEntryBlocks& keptEntryBlocks() {
  thread_local KeptEntryBlocks kept;
  return kept;
}

}  // namespace

const clsXmlConverter::EntryBlock& clsXmlConverter::entriesOf(_CEnumeratorSet& set) const {
  const std::string_view code = languageCode();
  // The elements are read as the entries would read them, then the block found among those
  // kept or written from them.
  KeptEntryBlocks& kept = keptEntryBlocks();
  std::vector<KeptEntryBlocks::Element>& elements = kept.visited;
  std::size_t count = 0;
  xmldetail::forEachInSet<_CEnumerator>(&set, [&](_CEnumerator* e) {
    if (count == elements.size()) elements.emplace_back();
    KeptEntryBlocks::Element& element = elements[count];
    element.value = e->Value();
    element.description = e->Description();
    element.help = e->Help();
    ++count;
  });
  if (kept.code != code) {
    kept.blocks.clear();
    kept.oldest = 0;
    kept.code = code;
  }
  for (const EntryBlock& block : kept.blocks)
    if (block.writtenFrom(elements, count)) return block;
  EntryBlock& block = kept.spare;
  block.keepElements(elements, count);
  block.entryEnds.clear();
  block.text.assign(EntryBlock::kHead);
  for (std::size_t i = 0; i < count; ++i) {
    const KeptEntryBlocks::Element& e = elements[i];
    appendEntry(block.text, "fdt:EnumeratorEntry", e.value, e.description, e.help);
    block.entryEnds.push_back(block.text.size());
  }
  block.text += EntryBlock::kTail;
  if (block.text.size() > KeptEntryBlocks::kMaxBlockSize) return block;
  if (kept.blocks.size() < KeptEntryBlocks::kMaxBlocks) {
    kept.blocks.push_back(block);
    return kept.blocks.back();
  }
  // The oldest block's room becomes the spare for the next set.
  EntryBlock& replaced = kept.blocks[kept.oldest];
  kept.oldest = (kept.oldest + 1) % KeptEntryBlocks::kMaxBlocks;
  std::swap(replaced, block);
  return replaced;
}

void clsXmlConverter::appendEnumeratorEntries(std::string& out, _CEnumeratorSet* set) const {
  xmldetail::required(set);
  if (!keepsEntryBlocks()) {
    out += "<fdt:EnumeratorEntries>"sv;
    xmldetail::forEachInSet<_CEnumerator>(set, [&](_CEnumerator* e) {
      appendEntry(out, "fdt:EnumeratorEntry", e->Value(), e->Description(), e->Help());
    });
    out += "</fdt:EnumeratorEntries>"sv;
    return;
  }
  out += entriesOf(*set).text;
}

void clsXmlConverter::appendBitEnumeratorEntries(std::string& out, _CBitEnumeratorSet* set) const {
  xmldetail::required(set);
  out += "<fdt:BitEnumeratorEntries>"sv;
  xmldetail::forEachInSet<_CBitEnumerator>(set, [&](_CBitEnumerator* e) {
    appendEntry(out, "fdt:BitEnumeratorEntry", e->Value(), e->Description(), e->Help());
  });
  out += "</fdt:BitEnumeratorEntries>"sv;
}

std::string clsXmlConverter::xmlConvertEnumeratorEntries(_CEnumeratorSet* set) {
  std::string out;
  appendEnumeratorEntries(out, set);
  return out;
}

std::string clsXmlConverter::xmlConvertBitEnumeratorEntries(_CBitEnumeratorSet* set) {
  std::string out;
  appendBitEnumeratorEntries(out, set);
  return out;
}

std::string clsXmlConverter::xmlConvertVariable(std::int64_t index, std::string_view name,
                                                std::string_view descriptor) {
  std::string out = "<fdt:Variable>";
  appendEntry(out, "fdt:EnumeratorEntry", index, name, descriptor);
  out += "</fdt:Variable>"sv;
  return out;
}

void clsXmlConverter::appendBitVariable(std::string& out, CVariable* variable) const {
  std::string entries;
  // The bit enumerators of the type all of whose bits the value holds, in set order.
  auto collect = [&](std::int32_t value) {
    plat::ComPtr<_CType> type = xmldetail::required(variable)->TypeInfo();
    plat::ComPtr<_CBitEnumeratorSet> set = xmldetail::required(type.get())->BitEnumeratorSet();
    xmldetail::forEachInSet<_CBitEnumerator>(
        xmldetail::required(set.get()), [&](_CBitEnumerator* e) {
          const std::int32_t mask = e->Value();
          if ((value & mask) == mask)
            appendEntry(entries, "fdt:BitEnumeratorEntry", mask, e->Description(), e->Help());
        });
  };
  const std::int32_t failed = plat::ignoreErrors([&] {
    Variant value = xmldetail::required(variable)->Value();
    if (isEmptyValue(value)) return;
    const std::int32_t bits = value.toI4();
    if (bits != 0) collect(bits);
  });
  if (failed != 0 && plat::ignoreErrors([&] {
                       collect(xmldetail::required(variable)->DefaultValue().toI4());
                     }) != 0) {
    out += kEmptyBitVariable;
    return;
  }
  out += "<fdt:BitVariable>"sv;
  out += entries;
  out += "</fdt:BitVariable>"sv;
}

std::string clsXmlConverter::xmlConvertBitVariable(CVariable* variable) {
  std::string out;
  appendBitVariable(out, variable);
  return out;
}

std::string clsXmlConverter::xmlConvertBitEnumeratorVariable(CVariable* variable) {
  std::string out = "<fdt:BitEnumeratorVariable>";
  appendBitVariable(out, variable);
  plat::ComPtr<_CType> type = xmldetail::required(variable)->TypeInfo();
  plat::ComPtr<_CBitEnumeratorSet> set = xmldetail::required(type.get())->BitEnumeratorSet();
  if (xmldetail::required(set.get())->Count() > 0) appendBitEnumeratorEntries(out, set.get());
  out += "</fdt:BitEnumeratorVariable>"sv;
  return out;
}

bool clsXmlConverter::appendEnumeratorVariableInPlace(std::string& out, CVariable* variable,
                                                      bool& shown) const {
  auto look = plat::query<VXRHartTypes::IDDVariableLook>(variable);
  // Handed over by reference: the look's function holds the one reference in place, where a
  // writer of four captures was copied to the heap on every call.
  const auto write = [&](_CEnumeratorSet& set) {
    shown = appendEnumeratorVariableOf(out, variable, set);
  };
  return look && look->LookAtEnumeratorSet(std::cref(write));
}

bool clsXmlConverter::appendEnumeratorVariable(std::string& out, CVariable* variable) const {
  xmldetail::required(variable);
  if (bool shown = false; appendEnumeratorVariableInPlace(out, variable, shown)) return shown;
  plat::ComPtr<_CType> type = variable->TypeInfo();
  plat::ComPtr<_CEnumeratorSet> set = xmldetail::required(type.get())->EnumeratorSet();
  return appendEnumeratorVariableOf(out, variable, *xmldetail::required(set.get()));
}

bool clsXmlConverter::appendEnumeratorVariableOf(std::string& out, CVariable* variable,
                                                 _CEnumeratorSet& enumerators) const {
  _CEnumeratorSet* const set = &enumerators;

  // The enumerator whose value equals v; failing look-ups count as not found.
  auto findByValue = [&](const Variant& v, std::int32_t& index) {
    plat::ComPtr<_CEnumerator> found;
    plat::ignoreErrors([&] {
      if (isEmptyValue(v)) return;
      index = v.toI4();
      found = set->FindItem(index);
    });
    return found;
  };

  // The selected entry's fields, its entry written once the set's entries are known: an entry
  // of the kept block is copied from there.
  std::int32_t index = 0;
  std::int64_t selected = 0;
  std::string name, descriptor;
  const Variant value = variable->Value();
  if (plat::ComPtr<_CEnumerator> e = findByValue(value, index)) {
    selected = index;
    name = e->Description();
    descriptor = e->Help();
  } else if (plat::ComPtr<_CEnumerator> d = findByValue(variable->DefaultValue(), index)) {
    selected = index;
    name = d->Description();
    descriptor = variable->Help();
  } else if (set->Count() == 0) {
    name = "unknown";
    descriptor = "undefine";
  } else {
    // No enumerator matches: the value stands for itself, where it is a number; another value
    // (a text a load once let in) has no entry to show it.
    std::int32_t own = 0;
    if (plat::ignoreErrors([&] { own = value.toI4(); }) != 0) return false;
    selected = own;
    name = std::to_string(own);
    descriptor = variable->Help();
  }
  out += "<fdt:EnumeratorVariable><fdt:Variable>"sv;
  const bool withEntries = set->Count() > 0;
  if (withEntries && keepsEntryBlocks()) {
    const EntryBlock& block = entriesOf(*set);
    if (const std::string_view entry = block.entryOf(selected, name, descriptor); !entry.empty())
      out += entry;
    else
      appendEntry(out, "fdt:EnumeratorEntry", selected, name, descriptor);
    out += "</fdt:Variable>"sv;
    out += block.text;
  } else {
    appendEntry(out, "fdt:EnumeratorEntry", selected, name, descriptor);
    out += "</fdt:Variable>"sv;
    if (withEntries) appendEnumeratorEntries(out, set);
  }
  out += "</fdt:EnumeratorVariable>"sv;
  return true;
}

std::string clsXmlConverter::xmlConvertEnumeratorVariable(CVariable* variable) {
  std::string out;
  appendEnumeratorVariable(out, variable);
  return out;
}

// ---- unit, substitute type, static value, alarms ----------------------------------------------

namespace {

// The access attributes of an element by what the variable's handling allows: the read access
// written where it is denied (1), the write access where it is granted (2).
int accessOf(_CVariable* variable) {
  const bool denied = !variable->Handling(ddvhTRead);
  const bool granted = variable->Handling(ddvhTWrite);
  return (denied ? 1 : 0) | (granted ? 2 : 0);
}

constexpr std::string_view kUnitHeads[] = {
    "<fdt:Unit>",
    "<fdt:Unit readAccess=\"0\">",
    "<fdt:Unit writeAccess=\"1\">",
    "<fdt:Unit readAccess=\"0\" writeAccess=\"1\">",
};
constexpr std::string_view kRangesHeads[] = {
    "<fdt:Ranges>",
    "<fdt:Ranges readAccess=\"0\">",
    "<fdt:Ranges writeAccess=\"1\">",
    "<fdt:Ranges readAccess=\"0\" writeAccess=\"1\">",
};

}  // namespace

void clsXmlConverter::appendUnit(std::string& out, CVariable* variable) {
  xmldetail::required(variable);
  out += kUnitHeads[accessOf(variable)];
  const std::string constant = variable->ConstantUnit();
  if (!constant.empty()) {
    out += "<fdt:EnumeratorVariable><fdt:Variable>"sv;
    appendEntry(out, "fdt:EnumeratorEntry", 251, constant, {});
    out += "</fdt:Variable></fdt:EnumeratorVariable>"sv;
  } else if (plat::ComPtr<_CDefinition> unitDefinition = variable->UnitVariable();
             !unitDefinition) {
    out += kEmptyEnumeratorVariable;
  } else {
    plat::ComPtr<VXRHartComps::IDDComponents> model = model_.get();
    plat::ComPtr<VXRHartComps::IDDKernel> kernel =
        xmldetail::required(model.get())->DDKernelExtension();
    plat::ComPtr<CVariable> unitVariable =
        xmldetail::required(kernel.get())->ReadVariable(unitDefinition.get());
    // A unit whose value cannot be shown is shown as none.
    if (!appendEnumeratorVariable(out, xmldetail::required(unitVariable.get())))
      out += kEmptyEnumeratorVariable;
  }
  out += "</fdt:Unit>"sv;
}

std::string clsXmlConverter::xmlConvertUnit(CVariable* variable) {
  std::string out;
  appendUnit(out, variable);
  return out;
}

std::string clsXmlConverter::xmlConvertSubstituteType(std::string_view substituteType) {
  std::string out = "<fdt:SubstituteType ";
  appendTextAttribute(out, "substituteType", substituteType);
  out += "/>"sv;
  return out;
}

std::string clsXmlConverter::xmlConvertStaticValue(const Variant& staticValue) {
  std::string out = "<StaticValue";
  appendAttribute(out, "staticValue", staticValue);
  out += "/>"sv;
  return out;
}

void clsXmlConverter::xmlConvertAlarm() { VAZIruzeError::CommErrorText(plat::E_NOTIMPL, ""); }

void clsXmlConverter::xmlConvertAlarms() { VAZIruzeError::CommErrorText(plat::E_NOTIMPL, ""); }

// ---- the value with its data type -------------------------------------------------------------

std::string_view clsXmlConverter::ConvertTypeToString(std::int32_t kind) {
  if (kind < 0 || kind >= static_cast<std::int32_t>(kTypeNames.size())) return {};
  return kTypeNames[static_cast<std::size_t>(kind)];
}

void clsXmlConverter::appendHartDate(std::string& out, std::int32_t value) const {
  // The top byte is not looked at; 0 is no calendar date and raises like any other.
  const VXRHartTypes::HartDate date = VXRHartTypes::decodeHartDate(value);
  if (!date.isCalendarDate())
    plat::raiseError(plat::rt::TypeMismatch, "clsXmlConverter", "The value is no HART date");
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", date.year, date.month, date.day);
  out += "<fdt:TimeData time=\""sv;
  out += buf;
  out += "\"/>"sv;
}

bool clsXmlConverter::appendVariant(std::string& out, CVariable* variable) {
  xmldetail::required(variable);
  plat::ComPtr<_CType> type = variable->TypeInfo();
  const std::int32_t kind = xmldetail::required(type.get())->Kind();
  const std::string_view typeName = ConvertTypeToString(kind);
  if (typeName.empty()) return false;

  const std::size_t start = out.size();
  out += kVariantHeads[static_cast<std::size_t>(kind)];
  bool written = true;
  switch (kind) {
    case ddvTASCII:
    case ddvTPackedASCII:
    case ddvTPassword:
    case ddvTBitString: {
      out += "<fdt:StringData"sv;
      appendTextAttribute(out, "string", ConvertLanguageText(variable->Value().toText()));
      out += "/>"sv;
      break;
    }
    case ddvTDate:
    case ddvTTime:
    case ddvTDateAndTime:
    case ddvTDuration: {
      const Variant value = variable->Value();
      // A value that is no date (no HART date's bytes, a text that is no date) has no time data
      // to show it.
      if (value.isEmpty() || (value.isString() && value.str().empty())) {
        written = false;
      } else if (kind == ddvTDate) {
        written = plat::ignoreErrors([&] { appendHartDate(out, value.toI4()); }) == 0;
      } else {
        written = plat::ignoreErrors([&] { appendTimeData(out, value.toDate()); }) == 0;
      }
      break;
    }
    case ddvTFloat:
    case ddvTDouble:
    case ddvTInt:
    case ddvTUnsigned:
    case ddvTIndex: {
      // A text that is no number has no number data to show it.
      const Variant value = variable->Value();
      written = (!value.isString() || plat::ignoreErrors([&] { (void)value.toR8(); }) == 0) &&
                appendNumberData(out, value);
      break;
    }
    case ddvTEnumerator:
      if (bool shown = false; appendEnumeratorVariableInPlace(out, variable, shown)) {
        written = shown;
        break;
      }
      written = type->EnumeratorSet() && appendEnumeratorVariable(out, variable);
      break;
    case ddvTBitEnumerator:
      if (!type->BitEnumeratorSet())
        written = false;
      else
        out += xmlConvertBitEnumeratorVariable(variable);
      break;
    default: written = false;
  }
  if (!written) {
    out.resize(start);
    return false;
  }
  out += "</fdt:Variant>"sv;
  return true;
}

std::string clsXmlConverter::xmlConvertVariant(CVariable* variable) {
  std::string out;
  appendVariant(out, variable);
  return out;
}

std::string clsXmlConverter::xmlConvertSubstituteValue(CVariable* variable) {
  std::string out = "<fdt:SubstituteValue>";
  appendVariant(out, variable);
  out += "</fdt:SubstituteValue>"sv;
  return out;
}

void clsXmlConverter::appendValue(std::string& out, CVariable* variable, bool forceReadOnly) {
  xmldetail::required(variable);
  // The head with both access digits in one piece.
  constexpr std::string_view kHead = "<fdt:Value readAccess=\"1\" writeAccess=\"1\">";
  constexpr std::size_t kRead = kHead.find('1'), kWrite = kHead.find('1', kRead + 1);
  char head[kHead.size()];
  std::copy(kHead.begin(), kHead.end(), head);
  head[kRead] = variable->Handling(ddvhTRead) ? '1' : '0';
  head[kWrite] = variable->Handling(ddvhTWrite) && !forceReadOnly ? '1' : '0';
  out.append(head, sizeof head);
  if (!appendVariant(out, variable)) {
    // A value the type cannot show (an enumerated type without enumerators, a date without a
    // date, a value of no form the type's data takes, which a load once let in) is shown as its
    // display text, else its plain text: one variable's value never fails the document.
    std::string display;
    if (plat::ignoreErrors([&] { display = modDDPrintF::GetVariableDisplayString(variable); }) !=
        0) {
      display.clear();
      plat::ignoreErrors([&] { display = variable->Value().toText(); });
    }
    out += "<fdt:Display"sv;
    appendTextAttribute(out, "string", ConvertLanguageText(display));
    out += "/>"sv;
  }
  out += "</fdt:Value>"sv;
}

std::string clsXmlConverter::xmlConvertValue(CVariable* variable, bool forceReadOnly) {
  std::string out;
  appendValue(out, variable, forceReadOnly);
  return out;
}

// ---- ranges and status --------------------------------------------------------------------------

namespace {

constexpr std::string_view kLowerRange = "<fdt:LowerRange>", kLowerRangeEnd = "</fdt:LowerRange>";
constexpr std::string_view kUpperRange = "<fdt:UpperRange>", kUpperRangeEnd = "</fdt:UpperRange>";

}  // namespace

void clsXmlConverter::appendBound(std::string& out, std::string_view open, std::string_view close,
                                  const Variant& bound) const {
  out += open;
  if (!bound.isNull()) appendNumberData(out, bound);
  out += close;
}

std::string clsXmlConverter::xmlConvertLowerRange(const Variant& bound) {
  std::string out;
  appendBound(out, kLowerRange, kLowerRangeEnd, bound);
  return out;
}

std::string clsXmlConverter::xmlConvertUpperRange(const Variant& bound) {
  std::string out;
  appendBound(out, kUpperRange, kUpperRangeEnd, bound);
  return out;
}

std::string clsXmlConverter::xmlConvertRange(CVariable* variable, const Variant& lower,
                                             const Variant& upper) {
  std::string out;
  appendRange(out, variable, lower, upper);
  return out;
}

void clsXmlConverter::appendRange(std::string& out, CVariable* variable, const Variant& lower,
                                  const Variant& upper) {
  xmldetail::required(variable);
  plat::ComPtr<_CType> type = variable->TypeInfo();
  xmldetail::required(type.get());
  // A bound that is absent stays absent; a present one is written as the type shows it.
  auto shown = [&](const Variant& bound) {
    return bound.isNull() ? bound : Variant(modDDPrintF::GetValueDisplayString(bound, type.get()));
  };
  out += "<fdt:Range>"sv;
  appendBound(out, kLowerRange, kLowerRangeEnd, shown(lower));
  appendBound(out, kUpperRange, kUpperRangeEnd, shown(upper));
  if (hasUnit(variable)) appendUnit(out, variable);
  out += "</fdt:Range>"sv;
}

bool clsXmlConverter::appendRanges(std::string& out, CVariable* variable) {
  // Written in place: a failure anywhere cuts the ranges off as a whole.
  const std::size_t start = out.size();
  bool complete = false;
  plat::ignoreErrors([&] {
    plat::ComPtr<_CType> type = xmldetail::required(variable)->TypeInfo();
    // Only numeric types have ranges; the others refuse the question when they check their
    // kind, which needs no exception to find out.
    const std::int32_t kind = xmldetail::required(type.get())->Kind();
    if ((kind < ddvTFloat || kind > ddvTUnsigned) && type->CheckForExactKind()) return;
    const std::int16_t maxRange = type->MaxRangeNo();
    if (maxRange < 0) return;
    out += kRangesHeads[accessOf(variable)];
    bool any = false;
    for (std::int32_t i = 0; i <= maxRange; ++i) {
      const Variant lower = type->MinValues(i);
      const Variant upper = type->MaxValues(i);
      if (lower.isNull() && upper.isNull()) continue;
      appendRange(out, variable, lower, upper);
      any = true;
    }
    out += "</fdt:Ranges>"sv;
    complete = any;
  });
  if (!complete) {
    out.resize(start);
    return false;
  }
  return true;
}

std::string clsXmlConverter::xmlConvertRanges(CVariable* variable) {
  std::string out;
  appendRanges(out, variable);
  return out;
}

void clsXmlConverter::appendStatusInformation(std::string& out, CVariable* variable) const {
  std::int64_t code = variable->ErrorCode();
  if (code == 0) return;
  if (code < 0) code -= 32768;
  out += "<fdt:StatusInformation>"sv;
  appendEntry(out, "fdt:EnumeratorEntry", code, "Error" + std::to_string(code),
              variable->ErrorText());
  out += "</fdt:StatusInformation>"sv;
}

// ---- the whole variable -------------------------------------------------------------------------

void clsXmlConverter::AppendDtmVariable(std::string& out, CVariable* variable, bool forceReadOnly,
                                        std::string_view description) {
  xmldetail::required(variable);
  const std::size_t start = out.size();
  try {
    // The head's attributes as appendTextAttribute writes them, the pieces between in one each.
    out += "<fdt:DtmVariable name=\""sv;
    plat::ComPtr<_CDefinition> definition = variable->Definition();
    xmlTools::AppendEscapedText(out, xmldetail::required(definition.get())->Name());
    out += "\" descriptor=\""sv;
    xmlTools::AppendEscapedText(out, description);
    out += variable->ErrorCode() != 0 ? "\" statusFlag=\"error\">"sv : "\" statusFlag=\"ok\">"sv;
    appendValue(out, variable, forceReadOnly);
    if (hasUnit(variable)) appendUnit(out, variable);
    appendRanges(out, variable);
    appendStatusInformation(out, variable);
    out += "</fdt:DtmVariable>"sv;
  } catch (...) {
    out.resize(start);  // nothing of a failed variable stays in the buffer
    throw;
  }
}

std::string clsXmlConverter::xmlConvertDtmVariable(CVariable* variable, bool forceReadOnly,
                                                   std::string_view description) {
  std::string out;
  AppendDtmVariable(out, variable, forceReadOnly, description);
  return out;
}

}  // namespace VXRHCRVH__000Vav
