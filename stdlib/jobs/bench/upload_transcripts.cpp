// Prints what a whole upload of each model leaves behind, for comparing two builds byte for byte:
// the emulated device's transcript of the upload job (on the manual clock, so the ticks are the
// run's own), the frame's calls and every stored variable of the online data set (value,
// validity, error). Arguments: the projects to upload (default: every model); `--uploads=N` runs
// N uploads one after the other on each model's engine (later uploads find what the first kept)
// and prints what they leave behind together.
// tools/compare-upload-transcripts runs it on two build trees and compares what they print.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "stdlib/jobs/bench/every_model.h"
#include "testing/emulated_job_engine.h"
#include "testing/registered_servers.h"

namespace {

using plat::ComPtr;
using testing_support::EmulatedJobEngine;

std::string textOf(const plat::Variant& v) {
  std::string text = "?";
  plat::ignoreErrors([&] { text = v.toText(); });
  return text;
}

void printDataSet(VXRHartComps::IDDWorkerDB* db, std::ostream& out) {
  for (std::int32_t i = 1; i <= db->Count(); ++i) {
    plat::ignoreErrors([&] {
      ComPtr<VXRHartTypes::_CObject> object = db->Object(plat::Variant(i));
      ComPtr<VXRHartTypes::_CDefinition> d = object->ObjectDefinition();
      if (d->Kind() != VXRHartTypes::ddoKVariableDef) return;
      ComPtr<VXRHartTypes::_CVariable> v = object->MakeVariable();
      out << d->Name() << " = " << textOf(v->Value()) << (v->Validity() ? "" : " invalid")
          << " error " << v->ErrorCode() << " " << v->ErrorText() << '\n';
    });
  }
}

bool upload(std::string_view project, int uploads, std::ostream& out) {
  EmulatedJobEngine m(project);
  out << "== " << project << '\n';
  if (!m.connect()) {
    out << "no connection\n";
    return false;
  }
  bool ended = true;
  for (int i = 0; i < uploads; ++i) {
    m.engine->StartJob("up", VXRHCRVH__000Vav::jkUpload);
    ended = m.runJobs() && ended;
  }
  out << "-- transcript\n" << m.line.device.transcriptText() << "-- frame\n";
  for (const std::string& call : m.frame->calls()) out << call << '\n';
  out << "-- data set\n";
  printDataSet(m.onlineDb.get(), out);
  return ended;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> projects;
  int uploads = 1;
  for (std::string_view a : std::vector<std::string_view>(argv + 1, argv + argc)) {
    if (a.substr(0, 10) == "--uploads=") {
      uploads = std::max(1, std::atoi(std::string(a.substr(10)).c_str()));
      continue;
    }
    projects.emplace_back(a);
  }
  if (projects.empty())
    for (const upload_bench::Model& model : upload_bench::kEveryModel)
      projects.emplace_back(model.project);
  std::vector<std::string> servers{"VXRAsynchronizer"};
  servers.insert(servers.end(), projects.begin(), projects.end());
  testing_support::registerServersForProcess(servers);
  bool ok = true;
  for (const std::string& project : projects) ok = upload(project, uploads, std::cout) && ok;
  return ok ? 0 : 1;
}
