// The fillers of the toolkit's item arrays.
#include "drivers/common/item_array.h"

#include "drivers/common/tables.h"

namespace DriverFramework {

using namespace VXRHartTypes;

ComPtr<_CArray> fillItemArray(const Context& c, _CArray* obj) {
  const auto& r = recordOf<ItemArrayRecord>(c);
  auto elements = create<_CElementList>();
  obj->Elements(elements.get());
  for (std::size_t i = 0; i < r.items.size(); ++i) {
    auto e = create<_CElement>();
    e->Value(static_cast<std::int16_t>(r.first + static_cast<std::int16_t>(i)));
    e->Definition(definition(r.items[i], r.kind).get());
    const ElementText text = i < r.texts.size() ? r.texts[i] : ElementText{};
    e->Description(text.description);
    e->Help(text.help);
    elements->Add(e.get(), 0, 0);
  }
  return obj;
}

ComPtr<_CArray> fillListedArray(const Context& c, _CArray* obj) {
  const auto& r = recordOf<ListedArrayRecord>(c);
  if (r.help.data()) obj->Help(r.help);
  if (r.label.data()) obj->Label(r.label);
  auto elements = create<_CElementList>();
  obj->Elements(elements.get());
  for (const ListedElement& row : r.elements) {
    auto e = create<_CElement>();
    e->Value(row.index);
    if (!row.reference)
      e->Definition(definition(row.item.name, row.item.kind).get());
    else if (ComPtr<_CDefinition> d = resolve(c, *row.reference))
      e->Definition(d.get());
    e->Description(row.description);
    e->Help(row.help);
    elements->Add(e.get(), 0, 0);
  }
  return obj;
}

}  // namespace DriverFramework
