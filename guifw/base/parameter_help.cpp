// The help call of a parameter: the program and its command line, prepared once from the help
// file of the description, the help settings of the SDK initialisation and a template.
#include "guifw/base/parameter_info.h"
#include "guifw/base/src/model_call.h"
#include "interfaces/guifw/gui_xml_model.h"
#include "platform/automation/text.h"

namespace GuiFrameworkBase {

namespace lib = CRVH__000GUIXMLREADERLib;
using plat::S_FALSE;
using plat::S_OK;

namespace {

constexpr std::string_view kDefaultHelpApplication = "IEXPLORE.exe";

}  // namespace

HRESULT CParameterInfo::PrepareParameterHelp(plat::Unknown* model) {
  const auto m = modelcall::descriptionModel(model);
  if (!m) return S_FALSE;
  std::string path;
  AnchorType anchor = m_eAnchorType;
  modelcall::checked(m->GetHelpFilePath(lib::kHELPDTM, &path, &anchor), m.get());
  m_eAnchorType = anchor;
  std::string application, parameter;
  modelcall::checked(m->GetSDKInitHelp(&application, &parameter), m.get());
  m_strHelpApplication = application.empty() ? std::string(kDefaultHelpApplication) : application;

  const bool anchored = m_eAnchorType == lib::kEQTOID || m_eAnchorType == lib::kEQTOHELPTOPIC;
  std::string anchorText;
  if (m_eAnchorType == lib::kEQTOHELPTOPIC)
    anchorText = m_strHelpTopic;
  else if (m_eAnchorType == lib::kEQTOID)
    anchorText = StripIndexSuffix(variableName());

  if (parameter.empty()) {
    if (m_eAnchorType == lib::kNO) {
      m_strHelpCommand = path;
      return S_OK;
    }
    if (!anchored) return S_FALSE;
    if (anchorText.empty()) {
      m_strHelpCommand.clear();
      return S_FALSE;
    }
    m_strHelpCommand = path + "#" + anchorText;
    return S_OK;
  }
  std::string command = plat::Replace(parameter, "[HELPFILEPATHNAME]", path);
  if (anchored) {
    command = plat::Replace(command, "[HELPTOPIC]", anchorText);
    command = plat::Replace(command, "[HELPMENUID]", menuIdText());
  } else if (m_eAnchorType != lib::kNO) {
    return S_FALSE;
  }
  m_strHelpCommand = std::move(command);
  return S_OK;
}

void CParameterInfo::GetHelpTexts(std::string* application, std::string* command,
                                  AnchorType* anchor) const {
  if (application) *application = m_strHelpApplication;
  if (command) *command = m_strHelpCommand;
  if (anchor) *anchor = m_eAnchorType;
}

std::string CParameterInfo::StripIndexSuffix(std::string_view name) {
  std::size_t digits = 0;
  while (digits < name.size() && name[name.size() - 1 - digits] >= '0' &&
         name[name.size() - 1 - digits] <= '9')
    ++digits;
  if (digits == 0 || digits + 1 >= name.size() || name[name.size() - 1 - digits] != '_')
    return std::string(name);
  return std::string(name.substr(0, name.size() - 1 - digits));
}

}  // namespace GuiFrameworkBase
