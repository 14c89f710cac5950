// The declaration areas: VAR_DEC, MET_DEC, LABEL_DEC and IMAGE_DEC.
#include <type_traits>
#include <utility>

#include "guifw/xmlreader/src/dom_access.h"
#include "guifw/xmlreader/src/parser.h"

namespace CRVH__000GuiXmlReader {
namespace {

using WordOfType = std::pair<std::string_view, VarType>;
constexpr WordOfType kDataTypeWords[] = {
    {"DD_FLOAT", TYPE_DD_FLOAT},
    {"DD_DOUBLE", TYPE_DD_DOUBLE},
    {"DD_INT8", TYPE_DD_INT8},
    {"DD_INT16", TYPE_DD_INT16},
    {"DD_INT24", TYPE_DD_INT24},
    {"DD_INT32", TYPE_DD_INT32},
    {"DD_UINT8", TYPE_DD_UINT8},
    {"DD_UINT16", TYPE_DD_UINT16},
    {"DD_UINT24", TYPE_DD_UINT24},
    {"DD_UINT32", TYPE_DD_UINT32},
    {"DD_ULONG", TYPE_DD_ULONG},
    {"DD_ENUM8", TYPE_DD_ENUM8},
    {"DD_ENUM16", TYPE_DD_ENUM16},
    {"DD_ENUM24", TYPE_DD_ENUM24},
    {"DD_ENUM32", TYPE_DD_ENUM32},
    {"DD_BIT_ENUM8", TYPE_DD_BIT_ENUM8},
    {"DD_BIT_ENUM16", TYPE_DD_BIT_ENUM16},
    {"DD_BIT_ENUM24", TYPE_DD_BIT_ENUM24},
    {"DD_BIT_ENUM32", TYPE_DD_BIT_ENUM32},
    {"DD_DATE", TYPE_DD_DATE},
    {"DD_TIME", TYPE_DD_TIME},
    {"DD_DATETIME", TYPE_DD_DATETIME},
    {"DD_TIMEVALUE", TYPE_DD_TIMEVALUE},
    {"DD_INDEX", TYPE_DD_INDEX},
    {"DD_VISIBLE_STR", TYPE_DD_VISIBLE_STR},
    {"DD_VISIBLE_STR_PACKED", TYPE_DD_VISIBLE_STR_PACKED},
    {"DD_INT8_FP", TYPE_DD_INT8_FP},
    {"DD_INT16_FP", TYPE_DD_INT16_FP},
    {"DD_INT24_FP", TYPE_DD_INT24_FP},
    {"DD_INT32_FP", TYPE_DD_INT32_FP},
    {"DD_UINT8_FP", TYPE_DD_UINT8_FP},
    {"DD_UINT16_FP", TYPE_DD_UINT16_FP},
    {"DD_UINT24_FP", TYPE_DD_UINT24_FP},
    {"DD_UINT32_FP", TYPE_DD_UINT32_FP},
    {"DD_PASSWORD", TYPE_DD_PASSWORD},
};

constexpr std::pair<std::string_view, HandlingType> kHandlingWords[] = {
    {"READONLY", kREADONLY},
    {"READWRITE", kREADWRITE},
    {"WRITEONLY", kWRITEONLY},
    {"COND", kCONDITIONAL},
};

constexpr std::pair<std::string_view, DisplayCondition> kDisplayConditionWords[] = {
    {"ALWAYS", kDISPLAYALWAYS},
    {"READONLY", kDISPLAYREADONLY},
    {"NOTZERO", kDISPLAYNOTZERO},
    {"OFFLINE", kDISPLAYOFFLINE},
};

constexpr std::pair<std::string_view, std::int32_t> kStorageWords[] = {
    {"STATIC", 1},
    {"DYNAMIC", 2},
    {"CONSTANT", 3},
};

constexpr std::pair<std::u16string_view, std::size_t> kImageSizes[] = {
    {u"REGULAR", 0},
    {u"LARGE", 1},
    {u"SMALL", 2},
};

VarType dataTypeOf(const XMLCh* value) {
  const std::string text = dom::text(value);
  for (const auto& [w, t] : kDataTypeWords)
    if (value && w == text) return t;
  return TYPE_UNKNOWN;
}

// The identifier rule of a VAR_DEC without any child node: "__", a digit, and more than four
// characters make it a variable that is not unique.
bool isNotUniqueName(std::string_view id) {
  std::size_t chars = 0;
  for (char c : id)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
  return chars > 4 && id[0] == '_' && id[1] == '_' && id[2] >= '0' && id[2] <= '9';
}

// The common shape of a declaration area: each element with its identifier becomes one record
// of the list, entered in the declaration index (and the list's own index of first records,
// where given); an element without its identifier ends the reading of the area.
template <class Record, class ReadChildren>
void readDeclarations(const ElementList& list, const char16_t* idAttribute,
                      std::vector<std::unique_ptr<Record>>& records, IdIndex& index,
                      std::type_identity_t<FirstOfEachId<Record>>* firsts,
                      ReadChildren&& readChildren) {
  for (const XmlElement* e : list) {
    auto record = std::make_unique<Record>();
    const std::optional<std::string> id = dom::attribute(*e, idAttribute);
    if (!id) return;
    record->setId(*id);
    readChildren(*e, *record);
    records.push_back(std::move(record));
    index.addChild(records.back().get());
    if (firsts) firsts->add(records.back().get());
  }
}

}  // namespace

std::int32_t CDDParserXML::readLabelDecs(const ElementList& list) {
  readDeclarations(list, u"LABEL_ID", labels, declIndex, nullptr,
                   [](const XmlElement&, LabelDecl&) {});
  return 0;
}

std::int32_t CDDParserXML::readVarDecs(const ElementList& list) {
  readDeclarations(list, u"VAR_ID", variables, declIndex, &firstVariables,
                   [this](const XmlElement& e, VariableDecl& v) { readVarDecChildren(e, v); });
  return 0;
}

std::int32_t CDDParserXML::readMetDecs(const ElementList& list) {
  readDeclarations(list, u"MET_ID", methods, declIndex, &firstMethods,
                   [this](const XmlElement& e, MethodDecl& m) {
                     dom::forEachChildElement(e, [&](const XmlElement& c) {
                       if (dom::nameIs(c, u"MODIFIER")) readModifier(c, m.handling);
                     });
                   });
  return 0;
}

std::int32_t CDDParserXML::readImageDecs(const ElementList& list) {
  readDeclarations(list, u"IMAGE_ID", images, declIndex, &firstImages,
                   [this](const XmlElement& e, ImageDecl& i) { readImageDecChildren(e, i); });
  return 0;
}

void CDDParserXML::readVarDecChildren(const XmlElement& element, VariableDecl& variable) {
  dom::forEachChildElement(element, [&](const XmlElement& c) {
    if (dom::nameIs(c, u"DATATYPE")) {
      readDatatype(c, variable);
    } else if (dom::nameIs(c, u"MODIFIER")) {
      readModifier(c, variable.handling);
    } else if (dom::nameIs(c, u"GUI_FORMAT")) {
      readGuiFormat(c, variable.displayCondition, variable.format, variable.alignment,
                    &variable.conditionalFormat);
    } else if (dom::nameIs(c, u"ENUM_ITEM")) {
      readEnumItem(c, variable);
    } else if (dom::nameIs(c, u"VALUE")) {
      readValue(c, variable);
    }
  });
  if (!element.hasChildNodes() && isNotUniqueName(variable.id()))
    variable.dataType = TYPE_DD_NOTUNIQUE;
}

void CDDParserXML::readDatatype(const XmlElement& element, VariableDecl& variable) {
  if (auto storage = dom::word(dom::attribute(element, u"STORAGE"), kStorageWords))
    variable.storage = *storage;
  if (auto size = dom::attribute(element, u"SIZE_IN_BIT")) variable.sizeInBit = readLong(*size);
  if (auto cond = dom::attribute(element, u"COND")) variable.conditionalAttribute = readLong(*cond);
  for (const XmlNode* c = element.getFirstChild(); c; c = c->getNextSibling())
    variable.dataType = dataTypeOf(c->getNodeValue());
}

void CDDParserXML::readModifier(const XmlElement& element, HandlingType& handling) {
  if (auto h = dom::word(dom::attribute(element, u"HANDLING"), kHandlingWords)) handling = *h;
}

void CDDParserXML::readGuiFormat(const XmlElement& element, DisplayCondition& condition,
                                 std::string& format, std::string& alignment,
                                 std::int32_t* conditionalFormat) {
  if (auto c = dom::word(dom::attribute(element, u"DISPLAY_CONDITION"), kDisplayConditionWords))
    condition = *c;
  if (auto f = dom::attribute(element, u"FORMAT_CONTROL")) {
    if (*f == "%COND%") {
      if (conditionalFormat) *conditionalFormat = 1;
    } else {
      format = *f;
    }
  }
  if (auto a = dom::attribute(element, u"ALIGN")) alignment = *a;
}

void CDDParserXML::readEnumItem(const XmlElement& element, VariableDecl& variable) {
  const auto value = dom::attribute(element, u"VALUE");
  if (!value) return;
  variable.enumItems.add(*value, dom::attribute(element, u"DDSTRING").value_or(std::string()));
}

void CDDParserXML::readValue(const XmlElement& element, VariableDecl& variable) {
  const auto source = dom::attribute(element, u"SOURCE");
  if (!source) return;
  variable.setValueSource(*source);
  const XmlNode* first = element.getFirstChild();
  variable.setValue(first ? dom::text(first->getNodeValue()) : std::string());
}

void CDDParserXML::readImageDecChildren(const XmlElement& element, ImageDecl& image) {
  dom::forEachChildElement(element, [&](const XmlElement& c) {
    for (const auto& [name, size] : kImageSizes) {
      if (dom::nameIs(c, name)) {
        if (auto ref = dom::attribute(c, u"IREF")) image.images[size] = *ref;
        return;
      }
    }
    if (dom::nameIs(c, u"LINK")) {
      if (auto help = dom::attribute(c, u"HELPID")) image.helpId = readLong(*help);
      if (auto menu = dom::attribute(c, u"MENU")) image.linkMenu = *menu;
    }
  });
}

}  // namespace CRVH__000GuiXmlReader
