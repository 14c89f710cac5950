// What the tests of the parameter information on the scripted description model share: a
// library's share, the model, and the parameter information of an enumeration display control.
#pragma once

#include <string>
#include <vector>

#include "guifw/base/enum_parameter_info.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "testing/doubles/scripted_gui_xml_model.h"

namespace guifw_base_testing {

namespace guixml = CRVH__000GUIXMLREADERLib;
using ScriptedModel = testing_support::ScriptedGuiXmlModel;

struct DescriptionBench {
  GuiFrameworkBase::LibraryShare share;
  plat::ComPtr<ScriptedModel> model = plat::makeObject<ScriptedModel>();
  GuiFrameworkBase::CEnumParameterInfo info{share};
};

// A table of enumeration items: rows of label, value, prefix and DD string.
struct ItemRow {
  const char* label;
  std::int32_t value;
  const char* prefix;
  const char* ddString;
};
inline plat::Variant itemTable(const std::vector<ItemRow>& rows) {
  std::vector<std::vector<plat::Variant>> cells;
  for (const ItemRow& r : rows)
    cells.push_back({plat::Variant(r.label), plat::Variant(r.value), plat::Variant(r.prefix),
                     plat::Variant(r.ddString)});
  return ScriptedModel::table(cells);
}

}  // namespace guifw_base_testing
