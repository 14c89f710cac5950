// How the parameter information asks the GUI description model: the model interface taken
// from the object handed (the binding rule of target_binding.h: none for a null object or one
// without it, any other failure of the question raised), and a failed answer raised as a
// COM error with the result, the model's error information where it gives some, and the
// interface's identifier as the source.
#pragma once

#include "interfaces/guifw/gui_xml_model.h"

namespace GuiFrameworkBase::modelcall {

using CRVH__000GUIXMLREADERLib::IGuiXmlModel;

plat::ComPtr<IGuiXmlModel> descriptionModel(plat::Unknown* object);

// Raises a negative result; answers any other.
plat::HRESULT checked(plat::HRESULT hr, IGuiXmlModel* model);

}  // namespace GuiFrameworkBase::modelcall
