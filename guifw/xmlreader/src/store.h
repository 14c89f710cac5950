// The model store: the records of a GUI description (declarations, modules with their menus
// and pages, bars, header entries, logos, languages), the identifier indexes and the texts a
// record keeps per DD string.
//
// - Every record is made by a reader, owned by exactly one list (or embedded in its owner) and
//   deleted with it; indexes only point to records.
// - An index keeps the first record of an identifier and takes no empty identifier; lists keep
//   every record in document order.
// - Maps order their keys by UTF-16 code units, as the descriptions' own tools did.
// - The operations every record offers are the virtual members of DescElement; a record that
//   has no use for one keeps the default (setters drop their argument, getters leave the
//   output as it was, searches find nothing).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "interfaces/guifw/gui_xml_model.h"
#include "platform/automation/utf16_order.h"

namespace CRVH__000GuiXmlReader {

using namespace CRVH__000GUIXMLREADERLib;

// Orders UTF-8 texts as their UTF-16 forms compare code unit by code unit.
using Utf16Less = plat::Utf16Less;

// The number a standard string-to-long conversion reads: leading white space, a sign, decimal
// digits up to the first other character, 0 without digits; clamped to 32 bits.
std::int32_t readLong(std::string_view text);
// A text that is one whole decimal number (white space around it allowed), read as readLong
// reads it; nothing for any other text.
std::optional<std::int32_t> readWholeNumber(std::string_view text);

class DescElement {
 public:
  virtual ~DescElement();
  virtual void setLabel(std::string_view text, std::int32_t order, std::string_view ddString);
  virtual void setTooltip(std::string_view text, std::string_view ddString);
  virtual void setHelpTopic(std::string_view text);
  virtual void setLegend(std::string_view text);
  virtual void setDDString(std::string_view text);
  virtual void addChild(DescElement* child);
  virtual DescElement* findChild(std::string_view id) const;
  // The first enumeration item of that value and, when ddString is not empty, of that DD
  // string.
  virtual DescElement* findEnumItem(std::int32_t value, std::string_view ddString) const;
  // The next number of the enumeration order counter (0 first); 0 for a record without one.
  virtual std::int32_t nextEnumOrder();

  const std::string& id() const { return id_; }
  void setId(std::string_view id) { id_ = std::string(id); }

 private:
  std::string id_;
};

// Identifier to record; the first record of an identifier stays, empty identifiers are refused.
class IdIndex : public DescElement {
 public:
  void addChild(DescElement* child) override;
  DescElement* findChild(std::string_view id) const override;
  bool empty() const { return map_.empty(); }

 private:
  std::map<std::string, DescElement*, Utf16Less> map_;
};

// Texts as keys of a hashed map that is searched by std::string_view.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};
template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

// The first record of each identifier of one list, compared exactly (the empty identifier too),
// as the list's records are added: a search by identifier that costs the same however long
// the list is.
template <class Record>
class FirstOfEachId {
 public:
  void add(const Record* record) { first_.try_emplace(record->id(), record); }
  const Record* find(std::string_view id) const {
    const auto found = first_.find(id);
    return found == first_.end() ? nullptr : found->second;
  }

 private:
  TextMap<const Record*> first_;
};

struct KeyedText {
  std::string ddString;
  std::string label;
  std::string tooltip;
  std::int32_t labelOrder = 0;
};

// A record with texts: a plain label and tooltip, and texts per DD string, which make the
// label conditional.
class LabelledElement : public DescElement {
 public:
  void setLabel(std::string_view text, std::int32_t order, std::string_view ddString) override;
  void setTooltip(std::string_view text, std::string_view ddString) override;
  void setHelpTopic(std::string_view text) override { helpTopic_ = std::string(text); }
  void setLegend(std::string_view text) override { legend_ = std::string(text); }
  virtual std::vector<KeyedText> keyedTexts() const { return keyed_; }
  virtual std::int32_t labelOrder() const { return labelOrder_; }

  const std::string& label() const { return label_; }
  const std::string& tooltip() const { return tooltip_; }
  const std::string& helpTopic() const { return helpTopic_; }
  const std::string& legend() const { return legend_; }
  bool isConditionalLabel() const { return conditional_ != 0; }

 private:
  KeyedText& keyedText(std::string_view ddString, bool& isNew);

  std::string label_, tooltip_, helpTopic_, legend_;
  std::vector<KeyedText> keyed_;
  std::map<std::string, std::size_t, Utf16Less> keyedIndex_;
  std::uint8_t conditional_ = 0;
  std::int32_t labelOrder_ = 0;
};

class LabelDecl final : public LabelledElement {};

// One enumeration item: its identifier is the value text as the description wrote it.
class EnumItem final : public LabelledElement {
 public:
  void setDDString(std::string_view text) override { ddString_ = std::string(text); }
  std::int32_t value = 0;
  const std::string& ddString() const { return ddString_; }

 private:
  std::string ddString_;
};

// The enumeration items of a variable, owned in the order added, indexed by value text.
class EnumItemList final : public IdIndex {
 public:
  void add(std::string_view valueText, std::string_view ddString);
  DescElement* findEnumItem(std::int32_t value, std::string_view ddString) const override;
  std::int32_t nextEnumOrder() override { return orderCounter_++; }
  // The items as GetParameterEnumItems answers them: by label order once a localised text
  // was applied, items of one order in the order added; else in the order added. Every item
  // is answered, also those that share an order.
  std::vector<const EnumItem*> inDisplayOrder() const;
  const std::vector<std::unique_ptr<EnumItem>>& items() const { return items_; }

 private:
  std::vector<std::unique_ptr<EnumItem>> items_;
  std::int32_t orderCounter_ = 0;
};

class VariableDecl : public LabelledElement {
 public:
  void addChild(DescElement* child) override { enumItems.addChild(child); }
  DescElement* findChild(std::string_view id) const override { return enumItems.findChild(id); }
  DescElement* findEnumItem(std::int32_t value, std::string_view ddString) const override {
    return enumItems.findEnumItem(value, ddString);
  }
  std::int32_t nextEnumOrder() override { return enumItems.nextEnumOrder(); }
  // The value of a VALUE child: only meta variables keep it.
  virtual void setValueSource(std::string_view) {}
  virtual void setValue(std::string_view) {}

  DisplayCondition displayCondition = kDISPLAYALWAYS;
  HandlingType handling = kREADWRITE;
  std::int32_t storage = 0;  // 1 static, 2 dynamic, 3 constant
  VarType dataType = TYPE_UNKNOWN;
  std::string format, helpRef, alignment, style;
  std::int32_t sizeInBit = 0;
  std::int32_t conditionalAttribute = 0;
  std::int32_t conditionalFormat = 0;
  EnumItemList enumItems;
};

class MetaVariable final : public VariableDecl {
 public:
  void setValueSource(std::string_view text) override { valueSource = std::string(text); }
  void setValue(std::string_view text) override { value = std::string(text); }
  std::string valueSource, value;
};

class MethodDecl final : public LabelledElement {
 public:
  HandlingType handling = kREADWRITE;
};

class ImageDecl final : public LabelledElement {
 public:
  std::string linkMenu;
  std::array<std::string, 3> images;  // 0 REGULAR, 1 LARGE, 2 SMALL
  std::int32_t helpId = 0;
};

struct MenuEntry {
  std::string reference, labelRef, displayRef;
  ItemType type = ITEM_UNKNOWN;
  std::string imageIndex;
};

// The entries of a menu in their order, with the first entry of each reference (compared
// exactly) found by hash.
class MenuEntries {
 public:
  using const_iterator = std::vector<MenuEntry>::const_iterator;
  void push_back(MenuEntry entry);
  const_iterator erase(const_iterator at);
  // The first entry of that reference, or null.
  const MenuEntry* first(std::string_view reference) const;
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const MenuEntry& operator[](std::size_t at) const { return entries_[at]; }

 private:
  std::vector<MenuEntry> entries_;
  TextMap<std::size_t> first_;  // by reference, the place of its first entry
};

class MenuDecl final : public LabelledElement {
 public:
  MenuEntries entries;
  std::uint8_t rwro = 0;
};

struct DisplayItem {
  ParType kind = PAR_UNKNOWN;
  std::string reference, labelRef, legend;
  DisplayCondition displayCondition = kDISPLAYALWAYS;
  std::string alignment, format, helpRef, fontName;
  std::int32_t colorNormal = -1, colorVisited = -1;
  std::int32_t height = 0, weight = 0;
  std::uint8_t italic = 0, underline = 0;
  ControlStyle style = CTRL_UNKNOWN;
};

class PardisDecl final : public LabelledElement {
 public:
  std::string imagePath;
  std::string first, previous, next, last, home;
  DisplayType displayType = DISPLAY_UNKNOWN;
  std::vector<DisplayItem> items;
  std::uint8_t rwroCond = 0;
  std::string validityId;
};

class MenubarEntry final : public LabelledElement {
 public:
  MenuType kind = kPOPUP_BEGIN;
  ActionType action = kDIALOGBOX;
  std::string target, ddMenuId, variableId;
};

class ToolbarEntry final : public LabelledElement {
 public:
  // -1 until TOOLBAR_ITEMTYPE names one of its words.
  ToolbarType kind = static_cast<ToolbarType>(-1);
  ActionType action = kDIALOGBOX;
  std::int32_t bitmapIndex = 0;
  std::string target;
};

// A module of the current function: its declaration, navigation area, pages, bar and features.
class ModuleDecl final : public LabelledElement {
 public:
  void addChild(DescElement* child) override { index_.addChild(child); }
  DescElement* findChild(std::string_view id) const override { return index_.findChild(id); }
  void addMenu(std::unique_ptr<MenuDecl> menu);
  void addPage(std::unique_ptr<PardisDecl> page);
  // The first menu of the list with that identifier (not the index: the same by the rule of
  // the first record, kept apart as the searches name it).
  const MenuDecl* firstMenu(std::string_view id) const;
  void setFeature(std::string_view name, std::string_view value);
  const std::string* feature(std::string_view name) const;

  std::string helpFile;
  ModuleIntegration integration = kNONE;
  MenuDecl rootMenu;
  std::string icon, initString, treeIconList, externModule;
  std::string headerRefOffline, headerRefOnline;
  std::vector<std::unique_ptr<MenuDecl>> menus;
  std::vector<std::unique_ptr<PardisDecl>> pages;
  std::vector<std::unique_ptr<MenubarEntry>> menubar;
  std::map<std::string, std::string, Utf16Less> features;

 private:
  IdIndex index_;
};

struct HeaderEntry {
  std::string mapping, reference, statusRef, use;
  ParType origin = PAR_VARIABLE;
  HeaderVarType varType = HEADERVARTYPE_UNDEF;
  std::string moduleId, moduleProgId, moduleInit;
  std::int32_t width = 0, height = 0;
};

struct LogoEntry {
  std::string file;
  // -1 for a TYPE that is neither word: such a logo is neither a vendor nor a device logo.
  LogoType type = static_cast<LogoType>(-1);
};

struct LanguageEntry {
  virtual ~LanguageEntry() = default;
  std::string code, localLabel;
};

// The lists, indexes and settings a description fills.
struct ModelStore {
  std::int32_t functionId = -1;
  std::string descriptionPath, localisationPath, language;
  std::string toolbarImageList;
  std::string dtmHelpPath;
  AnchorType dtmHelpAnchor = kEQTOID;
  std::string uiHelpPath;
  AnchorType uiHelpAnchor = kEQTOID;
  std::int32_t functionIsOnline = 1;

  IdIndex declIndex;
  IdIndex builtInLabels;
  // The built-in labels' records, which builtInLabels points to.
  std::vector<std::unique_ptr<LabelledElement>> builtInLabelRecords;
  // The indexes the localisation reader walks: the declaration index, then every module.
  std::vector<DescElement*> indexes;

  std::vector<std::unique_ptr<VariableDecl>> variables;
  std::vector<std::unique_ptr<MethodDecl>> methods;
  std::vector<std::unique_ptr<LabelDecl>> labels;
  std::vector<std::unique_ptr<ImageDecl>> images;
  std::vector<std::unique_ptr<MetaVariable>> metaVariables;
  // The first declaration of each identifier in the lists above, as they are read.
  FirstOfEachId<VariableDecl> firstVariables;
  FirstOfEachId<MethodDecl> firstMethods;
  FirstOfEachId<ImageDecl> firstImages;
  FirstOfEachId<MetaVariable> firstMetaVariables;
  std::vector<std::unique_ptr<ModuleDecl>> modules;
  std::vector<std::unique_ptr<HeaderEntry>> headerEntries;
  std::vector<LogoEntry> logos;
  std::vector<std::unique_ptr<LanguageEntry>> languages;
  std::vector<std::unique_ptr<MenubarEntry>> menubarEntries;
  std::vector<std::unique_ptr<ToolbarEntry>> toolbarEntries;

  // The first module of that identifier, or null.
  ModuleDecl* firstModule(std::string_view id) const;
};

}  // namespace CRVH__000GuiXmlReader
