#include "stdlib/hostdata/fuzz/document_fuzz.h"

#include <string>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/xml/xml.h"
#include "stdlib/hostdata/dialog_provider.h"
#include "stdlib/hostdata/parameters.h"
#include "stdlib/workerdb/worker_db.h"
#include "testing/doubles/business_object_double.h"
#include "testing/doubles/component_container.h"
#include "testing/doubles/scripted_comm.h"
#include "testing/doubles/scripted_kernel.h"

namespace document_fuzz {

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

namespace {

struct Spec {
  std::string_view name;
  enumDDVariableType type;
  std::int16_t size;  // of the text kinds
  bool writable;
};

// The variables of the model: the address, a few of each kind, the host states.
constexpr Spec kVariables[] = {
    {"tag", ddvTPackedASCII, 8, true},
    {"polling_address", ddvTUnsigned, 1, false},
    {"damping", ddvTFloat, 4, true},
    {"counter", ddvTInt, 2, true},
    {"mode", ddvTEnumerator, 1, true},
    {"flags", ddvTBitEnumerator, 1, true},
    {"install_date", ddvTDate, 3, true},
    {"password", ddvTPassword, 8, true},
    {"__VXR__DATASETSTATE", ddvTInt, 4, true},
    {"__VXR__STORAGESTATE", ddvTInt, 2, true},
    {"__VXR__BUSCATEGORY", ddvTEnumerator, 1, true},
};

ComPtr<_CVariable> makeVariable(const Spec& spec) {
  ComPtr<_CVariable> v = create<_CVariable>();
  auto d = create<_CDefinition>();
  d->Initialize(spec.name, ddoKVariableDef);
  v->Definition(d.get());
  v->TypeInfo()->Kind(spec.type);
  if (spec.type == ddvTPackedASCII || spec.type == ddvTPassword) v->TypeInfo()->Size(spec.size);
  v->Handling(ddvhTWrite, spec.writable);
  v->Handling(ddvhTRead, true);
  if (spec.type == ddvTEnumerator) {
    auto set = create<_CEnumeratorSet>();
    for (std::int32_t i = 0; i < 3; ++i) {
      auto e = create<_CEnumerator>();
      e->Value(i);
      e->Description("036D1498-387B-11D4-86E1-00E0987270B" + std::to_string(i));
      set->Add(e.get());
    }
    v->TypeInfo()->EnumeratorSet(set.get());
  }
  v->Value(spec.type == ddvTPackedASCII || spec.type == ddvTPassword ? Variant(std::string("A"))
                                                                     : Variant(std::int32_t{0}));
  return v;
}

}  // namespace

void setParameters(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto model = plat::makeObject<testing_support::ComponentContainerDouble>();
  auto kernel = plat::makeObject<testing_support::ScriptedKernel>();
  auto comm = plat::makeObject<testing_support::ScriptedCommWrapper>();
  ComPtr<VXRHCRVH__000Vav::_CDDWorkerDB> library = VXRHCRVH__000Vav::newWorkerDB();
  auto db = plat::query<VXRHartComps::IDDWorkerDB>(library.get());
  model->workerDB(db);
  model->kernel(kernel);
  model->comm(comm);
  for (const Spec& spec : kVariables) {
    ComPtr<_CVariable> v = makeVariable(spec);
    db->AddObject(v->MakeObject().get());
    kernel->variable(std::string(spec.name), v);
  }
  auto provider = plat::makeObject<testing_support::BusinessObjectDouble>();
  VXRHCRVH__000Vav::clsParameters parameters;
  parameters.FDTBusinessObject(provider.get());
  parameters.DDComponents(model.get());
  plat::ignoreErrors([&] { parameters.SetParameters("", text); });
  model->kernel(nullptr);
}

void readDialogAnswer(const std::uint8_t* data, std::size_t size) {
  plat::XmlDocument answer;
  if (!answer.loadXML(std::string_view(reinterpret_cast<const char*>(data), size))) return;
  plat::ignoreErrors([&] { VXRHCRVH__000Vav::clsFdtDialogProvider::AnswerValue(answer); });
}

}  // namespace document_fuzz
