#include "stdlib/builtins/library/tests/method_run_fixture.h"

namespace builtins_test {

// ---- fixture ------------------------------------------------------------------------------

MethodRun::MethodRun()
    : model(plat::makeObject<testing_support::ComponentContainerDouble>()),
      data(std::make_unique<DataSet>()),
      kernel(plat::makeObject<DataSetKernel>()),
      extension(plat::makeObject<DataSetKernel>()),
      gui(plat::makeObject<testing_support::ScriptedGuiManager>()),
      inputs(plat::makeObject<InputNotingGui>(gui)),
      comm(plat::makeObject<testing_support::ScriptedCommWrapper>()) {
  model->workerDB(data->store);
  model->kernel(kernel);
  extension->ComponentModel(model.get());
  model->kernelExtension(extension);
  model->gui(inputs);
  model->comm(comm);
  gui->LanguageID("en");
  model->builtinLibClass("VXRHCRVH__000Vav.CDDBuiltinLib");
}

MethodRun::~MethodRun() {
  model->kernel(nullptr);
  model->workerDB(nullptr);
  model->gui(nullptr);
  model->comm(nullptr);
}

ComPtr<IDDBuiltinLib> MethodRun::library(std::string_view methodName, _CObject* current) {
  return model->DDBuiltinLib(current, methodName);
}

std::vector<std::string> MethodRun::evaluationErrors() const {
  std::vector<std::string> out;
  for (const auto& c : gui->callsOf("EvaluationError")) out.push_back(c.text);
  return out;
}

std::vector<std::string> MethodRun::prompts() const {
  std::vector<std::string> out;
  for (const auto& m : gui->messages()) out.push_back(m.prompt);
  return out;
}

Variant ids(std::initializer_list<std::int16_t> values) {
  Variant a = Variant::array(plat::VT_I2, 0, static_cast<std::uint32_t>(values.size()));
  std::int32_t i = 0;
  for (std::int16_t v : values) a.arrayForWrite().put(i++, Variant(v));
  return a;
}

std::string internalError(std::string_view text) {
  return "DTM Internal Error!\r\nCurrent action aborted.\r\n" + std::string(text);
}

}  // namespace builtins_test
