// The records of the model store, their indexes and the texts per DD string.
#include "guifw/xmlreader/src/store.h"

#include <algorithm>
#include <climits>

namespace CRVH__000GuiXmlReader {

std::int32_t readLong(std::string_view text) {
  std::size_t i = 0;
  auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (i < text.size() && space(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > static_cast<long long>(INT32_MAX) + 1) v = static_cast<long long>(INT32_MAX) + 1;
  }
  if (negative) v = -v;
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(v);
}

std::optional<std::int32_t> readWholeNumber(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && space(text[begin])) ++begin;
  while (end > begin && space(text[end - 1])) --end;
  std::size_t i = begin;
  if (i < end && (text[i] == '+' || text[i] == '-')) ++i;
  if (i == end) return std::nullopt;
  for (; i < end; ++i)
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  return readLong(text.substr(begin, end - begin));
}

// ---- DescElement: the operations a record has no use for ----

DescElement::~DescElement() = default;
void DescElement::setLabel(std::string_view, std::int32_t, std::string_view) {}
void DescElement::setTooltip(std::string_view, std::string_view) {}
void DescElement::setHelpTopic(std::string_view) {}
void DescElement::setLegend(std::string_view) {}
void DescElement::setDDString(std::string_view) {}
void DescElement::addChild(DescElement*) {}
DescElement* DescElement::findChild(std::string_view) const { return nullptr; }
DescElement* DescElement::findEnumItem(std::int32_t, std::string_view) const { return nullptr; }
std::int32_t DescElement::nextEnumOrder() { return 0; }

// ---- IdIndex ----

void IdIndex::addChild(DescElement* child) {
  if (!child || child->id().empty()) return;
  map_.emplace(child->id(), child);
}

DescElement* IdIndex::findChild(std::string_view id) const {
  auto it = map_.find(id);
  return it == map_.end() ? nullptr : it->second;
}

// ---- MenuEntries ----

void MenuEntries::push_back(MenuEntry entry) {
  first_.try_emplace(entry.reference, entries_.size());
  entries_.push_back(std::move(entry));
}

MenuEntries::const_iterator MenuEntries::erase(const_iterator at) {
  const std::size_t place = static_cast<std::size_t>(at - entries_.begin());
  entries_.erase(at);
  first_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) first_.try_emplace(entries_[i].reference, i);
  return entries_.begin() + static_cast<std::ptrdiff_t>(place);
}

const MenuEntry* MenuEntries::first(std::string_view reference) const {
  const auto found = first_.find(reference);
  return found == first_.end() ? nullptr : &entries_[found->second];
}

// ---- LabelledElement ----

KeyedText& LabelledElement::keyedText(std::string_view ddString, bool& isNew) {
  auto it = keyedIndex_.find(ddString);
  isNew = it == keyedIndex_.end();
  if (!isNew) return keyed_[it->second];
  keyed_.push_back(KeyedText{std::string(ddString), {}, {}, 0});
  keyedIndex_.emplace(std::string(ddString), keyed_.size() - 1);
  return keyed_.back();
}

void LabelledElement::setLabel(std::string_view text, std::int32_t order,
                               std::string_view ddString) {
  if (ddString.empty()) {
    label_ = std::string(text);
    labelOrder_ = order;
    return;
  }
  conditional_ = 1;
  bool isNew = false;
  KeyedText& k = keyedText(ddString, isNew);
  k.label = std::string(text);
  k.labelOrder = order;
}

void LabelledElement::setTooltip(std::string_view text, std::string_view ddString) {
  if (ddString.empty()) {
    tooltip_ = std::string(text);
    return;
  }
  conditional_ = 1;
  bool isNew = false;
  keyedText(ddString, isNew).tooltip = std::string(text);
}

// ---- enumeration items ----

void EnumItemList::add(std::string_view valueText, std::string_view ddString) {
  auto item = std::make_unique<EnumItem>();
  item->setId(valueText);
  item->value = readLong(valueText);
  item->setDDString(ddString);
  items_.push_back(std::move(item));
  addChild(items_.back().get());
}

DescElement* EnumItemList::findEnumItem(std::int32_t value, std::string_view ddString) const {
  for (const auto& i : items_)
    if (i->value == value && (ddString.empty() || i->ddString() == ddString)) return i.get();
  return nullptr;
}

std::vector<const EnumItem*> EnumItemList::inDisplayOrder() const {
  std::vector<const EnumItem*> out;
  out.reserve(items_.size());
  for (const auto& i : items_) out.push_back(i.get());
  if (orderCounter_ != 0)
    std::stable_sort(out.begin(), out.end(), [](const EnumItem* a, const EnumItem* b) {
      return a->labelOrder() < b->labelOrder();
    });
  return out;
}

// ---- ModuleDecl ----

void ModuleDecl::addMenu(std::unique_ptr<MenuDecl> menu) {
  menus.push_back(std::move(menu));
  index_.addChild(menus.back().get());
}

void ModuleDecl::addPage(std::unique_ptr<PardisDecl> page) {
  pages.push_back(std::move(page));
  index_.addChild(pages.back().get());
}

const MenuDecl* ModuleDecl::firstMenu(std::string_view id) const {
  for (const auto& m : menus)
    if (m && m->id() == id) return m.get();
  return nullptr;
}

void ModuleDecl::setFeature(std::string_view name, std::string_view value) {
  features[std::string(name)] = std::string(value);
}

const std::string* ModuleDecl::feature(std::string_view name) const {
  auto it = features.find(name);
  return it == features.end() ? nullptr : &it->second;
}

ModuleDecl* ModelStore::firstModule(std::string_view id) const {
  for (const auto& m : modules)
    if (m && m->id() == id) return m.get();
  return nullptr;
}

}  // namespace CRVH__000GuiXmlReader
