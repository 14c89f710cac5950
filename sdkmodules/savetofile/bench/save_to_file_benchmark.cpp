// The save-to-file module's work for one report: the plain text of 350 variables with a table
// of 19 events, that text as rich text through the hidden report form, and a read of 350
// variables through a business object that answers inside each request (every step a signal
// of the reader's asynchronizer, served by the thread's loop).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/win/win.h"
#include "sdkmodules/savetofile/src/parameter_texts.h"
#include "sdkmodules/savetofile/src/report_text.h"
#include "sdkmodules/savetofile/src/rich_edit_form.h"
#include "sdkmodules/savetofile/src/variables_reader.h"
#include "testing/registered_servers.h"

namespace {

using plat::Variant;
using TKCRVSaveToFile::VariableList;

constexpr int kVariables = 350, kEvents = 19;

Variant enumItems() {
  Variant a = Variant::array(plat::VT_VARIANT, 0, 4);
  for (std::int32_t i = 0; i < 4; ++i)
    a.arrayForWrite().put(i, Variant(std::to_string(i) + ":State " + std::to_string(i)));
  return a;
}

void fill(VariableList& list, const std::string& name, const Variant& value, std::string unit,
          std::int32_t type, const Variant& items = {}) {
  list.add(name);
  list.find(name)->OnGetVariable(name, Variant(), value, unit, Variant(type), items);
}

// 350 variables: numbers, enumerations and texts, and the history of 19 events among them.
VariableList reportVariables() {
  VariableList list;
  const Variant items = enumItems();
  fill(list, "RunTime", Variant(5000.0), "h", 1);
  for (int e = 1; e <= kEvents; ++e) {
    const std::string n = std::to_string(e);
    fill(list, "Status_event" + n, Variant(e % 4), "", 13, items);
    fill(list, "Marker" + n, Variant(kEvents - e + 1), "", 7);
    fill(list, "Time_Occurred" + n, Variant(100.0 * e), "h", 1);
    fill(list, "Duration" + n, Variant(90.0 * e), "s", 1);
  }
  fill(list, "EventsFound", Variant(kEvents), "", 6);
  for (int i = static_cast<int>(list.size()); i < kVariables; ++i) {
    const std::string name = "variable" + std::to_string(i);
    if (i % 3 == 0)
      fill(list, name, Variant(i % 4), "", 13, items);
    else if (i % 3 == 1)
      fill(list, name, Variant(12.5 + i), "m|de|m", 1, Variant::array(plat::VT_VARIANT, 0, 0));
    else
      fill(list, name, Variant("text of " + name), "", 26);
  }
  return list;
}

const TKCRVSaveToFile::clsXmlParameters& parameters() {
  static TKCRVSaveToFile::clsXmlParameters p;
  return p;
}

void BM_BuildReportTextOf350VariablesAnd19Events(benchmark::State& state) {
  const VariableList list = reportVariables();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::int16_t found = 0;
    bytes +=
        TKCRVSaveToFile::BuildReportText({parameters(), list, true, 45292.5}, found).text.size();
    if (found != kEvents) state.SkipWithError("the events were not counted");
  }
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_BuildReportTextOf350VariablesAnd19Events)->Unit(benchmark::kMillisecond);

void BM_PopulateRtfOfTheReport(benchmark::State& state) {
  std::int16_t found = 0;
  const std::string text =
      TKCRVSaveToFile::BuildReportText({parameters(), reportVariables(), true, 45292.5}, found)
          .text;
  for (auto _ : state) {
    const std::string rtf = TKCRVSaveToFile::PopulateRTF("/tmp/report.rtf", "TAG", text);
    if (rtf.size() < text.size()) state.SkipWithError("the rich text lacks the report");
  }
}
BENCHMARK(BM_PopulateRtfOfTheReport)->Unit(benchmark::kMillisecond);

// A business object that answers each request inside the call, from its list of values.
class AnsweringBusinessObject final : public plat::Implements<TKCRVSTFBOLibrary::IBO> {
 public:
  plat::HRESULT Attach(TKCRVSTFBOLibrary::ICRVBOSTFCallback*, std::int32_t* h) override {
    *h = 0;
    return plat::S_OK;
  }
  plat::HRESULT Detach(std::int32_t h, std::int32_t* r) override {
    *r = h;
    return plat::S_OK;
  }
  plat::HRESULT GetVariable(std::int32_t, std::int32_t, std::string_view, std::int32_t*) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT ExecuteMethod(std::string_view, TKCRVSTFBOLibrary::ICRVBOSTFCallback*,
                              std::int16_t*) override {
    return plat::E_NOTIMPL;
  }
  plat::HRESULT GetVariableExt(std::int32_t, std::int16_t, std::string_view name,
                               TKCRVSTFBOLibrary::ICRVBOSTFCallback* callback,
                               std::int32_t* result) override {
    *result = 1;
    callback->OnGetVariable(name, Variant(), value_, "m", type_, items_);
    return plat::S_OK;
  }

 private:
  Variant value_{12.5}, type_{std::int32_t{1}}, items_ = Variant::array(plat::VT_VARIANT, 0, 0);
};

class FinishCounter final : public TKCRVSaveToFile::VariablesReaderEvents {
 public:
  void OnProgress(const std::string&, std::int16_t) override { ++progress; }
  void OnReadFinish(bool Result) override { finished = Result ? 1 : -1; }
  int progress = 0, finished = 0;
};

void BM_ReaderRunOf350Variables(benchmark::State& state) {
  testing_support::registerServersForProcess({"VXRAsynchronizer"});
  auto bo = plat::makeObject<AnsweringBusinessObject>();
  auto reader = plat::makeObject<TKCRVSaveToFile::clsVariablesReader>();
  FinishCounter owner;
  reader->Events(&owner);
  reader->Initialize(bo.get(), 0, nullptr);
  for (auto _ : state) {
    reader->Clear();
    for (int i = 0; i < kVariables; ++i) reader->AddVariable("variable" + std::to_string(i));
    owner.finished = 0;
    reader->Read(true);
    while (owner.finished == 0 && plat::DoEvents() > 0) {
    }
    if (owner.finished != 1) state.SkipWithError("the read did not finish");
  }
  reader->Deinitialize();
}
BENCHMARK(BM_ReaderRunOf350Variables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
