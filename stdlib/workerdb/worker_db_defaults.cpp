// Default data of the worker database: the "Default" section and the bus category's section
// of the device driver's INI file, the burst-mode defaults, and the unit table.
#include <array>

#include "platform/automation/text.h"
#include "platform/errors/errors.h"
#include "stdlib/infra/ini_collection.h"
#include "stdlib/workerdb/internal.h"

namespace VXRHCRVH__000Vav::workerdb {

using namespace VXRHartTypes;

namespace {

// Burst-mode variables start with this default, before their INI entry is applied.
constexpr std::array<std::string_view, 3> kBurstModeNames = {"burst_mode_select", "burst_mode",
                                                             "burst_mode_control_code"};
constexpr std::int16_t kBurstModeDefault = 252;
static_assert(kBurstModeNames.size() == 3);

constexpr std::string_view kDefaultSection = "Default";
constexpr std::string_view kInformationClassSuffix = ".KernelInformation";
constexpr std::string_view kUnitTableMethod = "__VXR__init_unit_table";

bool isBurstMode(std::string_view name) {
  for (std::string_view b : kBurstModeNames)
    if (b == name) return true;
  return false;
}

// The driver's INI file: beside the driver file, named like it with the extension "ini".
std::string iniFileOf(VXRHartComps::IKernelInformation& information, CIniCollection& ini) {
  return ini.ApplicationToInifileName(information.ServerPath() + "\\" + information.ServerName());
}

}  // namespace

void CDDWorkerDB::applyDefaults(const plat::Collection& defaults, bool takeEmpty) {
  // An empty set of defaults names no variable: no look-up then.
  const bool none = defaults.Count() == 0;
  auto apply = [&](Entry& e) {
    if (e.kind != ddoKVariableDef) return;
    e.fillMark = 0;  // the default is the fill's too
    if (isBurstMode(e.name)) e.variable()->DefaultValue(plat::Variant(kBurstModeDefault));
    if (none) return;
    plat::ignoreErrors([&] {
      plat::Variant found;
      if (!defaults.TryItem(plat::Variant(e.name), &found)) return;
      if (!takeEmpty && found.isEmpty()) return;
      _CVariable* v = e.variable().get();
      v->DefaultValue(found);
      v->Available(true);
    });
  };
  if (!none) {
    forEachVariable(apply);
    return;
  }
  // Without defaults an entry that refers to the kept copy (and so holds no fill mark) is left
  // as it is, unless it is one of the burst-mode variables.
  std::array<std::size_t, kBurstModeNames.size()> burst{};
  std::size_t found = 0;
  for (std::string_view b : kBurstModeNames)
    if (const std::uint32_t at = positionOf(b); at != PositionIndex::kNone) burst[found++] = at;
  forEachOwnEntry(std::span<const std::size_t>(burst.data(), found), apply);
}

bool CDDWorkerDB::InitDefaultData(std::string_view KernelClassName) {
  bool read = false;
  plat::ignoreErrors([&] {
    const std::string progId = std::string(KernelClassName.substr(0, KernelClassName.find('.'))) +
                               std::string(kInformationClassSuffix);
    auto information = plat::createObject<VXRHartComps::IKernelInformation>(progId);
    auto ini = plat::makeObject<CIniCollection>();
    const std::string file = iniFileOf(*information, *ini);
    auto defaults = std::make_shared<plat::Collection>();
    ini->ReadIniFile(file, kDefaultSection, *defaults);
    defaultValues_ = std::move(defaults);
    read = true;
  });
  if (read) {
    plat::ignoreErrors([&] {
      plat::Variant time;
      if (!defaultValues_->TryItem(plat::Variant(kDynAvailTimeName), &time)) return;
      ComPtr<_CDefinition> definition = create<_CDefinition>();
      definition->Initialize(kDynAvailTimeName, ddoKVariableDef);
      WriteValue(definition.get(), plat::Variant(time.toI4()));
    });
  }
  // A missing file or section reads as an empty one: the burst-mode defaults still apply.
  if (read) applyDefaults(*defaultValues_, true);
  nextChangeLevel();
  return defaultValues_->Count() > 0;
}

bool CDDWorkerDB::LoadIniDefaults(VXRHartComps::IKernelInformation* KernelInformation,
                                  std::string_view Section) {
  if (!KernelInformation) plat::raiseError(plat::rt::ObjectNotSet, "CDDWorkerDB.LoadIniDefaults");
  auto ini = plat::makeObject<CIniCollection>();
  const std::string file = iniFileOf(*KernelInformation, *ini);
  auto defaults = std::make_shared<plat::Collection>();
  ini->ReadIniFile(file, Section, *defaults);
  busCategoryDefaults_ = std::move(defaults);
  applyDefaults(*busCategoryDefaults_, false);
  nextChangeLevel();
  return busCategoryDefaults_->Count() > 0;
}

void CDDWorkerDB::InitUnitTable() {
  ComPtr<IDDComponents> model = componentModel_.get();
  if (!model) plat::raiseError(plat::rt::ObjectNotSet, "CDDWorkerDB.InitUnitTable");
  ComPtr<_CDefinition> definition = create<_CDefinition>();
  definition->Initialize(kUnitTableMethod, ddoKMethodDef);
  ComPtr<IDDWorkerDB> db = model->DDWorkerDB();
  if (!db || !db->ReadObject(definition.get())) return;
  ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernelExtension();
  if (!kernel) plat::raiseError(plat::rt::ObjectNotSet, "CDDWorkerDB.InitUnitTable");
  ComPtr<_CMethod> method = kernel->GetMethod(definition.get());
  if (method && method->Validity())
    kernel->ExecuteMethod(definition.get(), method->MakeObject().get(), false);
}

void CDDWorkerDB::AddUnit(_CHartUnit* Unit) {
  if (!Unit) plat::raiseError(plat::rt::ObjectNotSet, "CDDWorkerDB.AddUnit");
  if (!unitTable_) {
    unitTable_ = std::make_unique<std::unordered_map<std::int32_t, ComPtr<_CHartUnit>>>();
    unitCodes_ = std::make_unique<NameMap<std::int32_t>>();
  }
  const std::int32_t code = Unit->code();
  registerUnitNames(code, Unit->Name());
  if (!unitTable_->emplace(code, Unit).second)
    plat::raiseError(plat::rt::DuplicateKey, "CDDWorkerDB.AddUnit");
}

void CDDWorkerDB::registerUnitNames(std::int32_t code, std::string_view name) {
  auto add = [&](std::string_view text) {
    if (findName(*unitCodes_, text) == unitCodes_->end()) unitCodes_->emplace(foldName(text), code);
  };
  const std::string trimmed = plat::Trim(name);
  std::string_view rest = trimmed;
  std::size_t bar = rest.find('|');
  if (bar == std::string_view::npos) {
    add(rest);
    return;
  }
  if (bar != 0) add(rest.substr(0, bar));
  rest.remove_prefix(bar + 1);
  // The rest alternates a language code and its text.
  while ((bar = rest.find('|')) != std::string_view::npos) {
    rest.remove_prefix(bar + 1);
    bar = rest.find('|');
    if (bar == std::string_view::npos) {
      add(rest);
      return;
    }
    add(rest.substr(0, bar));
    rest.remove_prefix(bar + 1);
  }
}

}  // namespace VXRHCRVH__000Vav::workerdb
