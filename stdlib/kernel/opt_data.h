// The command optimisation data of a device driver: "OptData.Ini" in the folder named after
// the driver file (ServerPath "\" ServerName, cut before its last point, "\OptData.Ini").
//
// - "[STATICOBJECTS]": names, separated by commas, of DD objects whose attributes never change;
//   they go to the worker database as its static objects (replacing its list).
// - "[ARRAYCOMMANDS]": "command # transaction : array , index variable": the command reads or
//   writes the array's elements one at a time, selected by the index variable. Each valid line
//   becomes a COptCommandData in the kernel's array commands, which its command search asks
//   first.
// Headers compare without case and blanks; ";" starts a comment; blanks around names go.
//
// Contract:
// - COptDataReader lives for one ConfigureOptimization; problems are collected in ErrorReport
//   one line each ("Line n: wrong format", "Line n: attribute missing", "Line n:" and the
//   failure), valid lines before and after still counting. A file that cannot be read, or
//   separators out of order, end the reading: the answer is False and nothing is handed over.
// - COptCommandData resolves its array, command and index variable at its first search (never
//   again); an entry with a wrong identifier answers null from then on. A search writes the
//   element's index into the index variable and leaves it so; a failed search is traced with
//   "Command Optimization: " at level -1 and the kernel falls back on its own search.
// - One thread; no locks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "interfaces/hartcomps/components.h"
#include "platform/automation/collection.h"

namespace VXRHCRVH__000Vav {

// One array command of the optimisation data.
struct _COptCommandData : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{2D6F3C80-91A4-4B57-8E2C-5F0A7B1C3E01}",
                       "{2D6F3C80-91A4-4B57-8E2C-5F0A7B1C3E02}");
  // Only the first call counts.
  virtual void Initialize(std::string_view Command, std::int32_t lTransNo, std::string_view Array,
                          std::string_view strArrayIndex) = 0;
  // The transaction of this command that reads (writes) the variable, or null.
  virtual plat::ComPtr<VXRHartTypes::_CTransactionDef> FindReadCommand(
      VXRHartComps::IDDComponents* Components, VXRHartTypes::_CDefinition* Definition) = 0;
  virtual plat::ComPtr<VXRHartTypes::_CTransactionDef> FindWriteCommand(
      VXRHartComps::IDDComponents* Components, VXRHartTypes::_CDefinition* Definition) = 0;
};

plat::ComPtr<_COptCommandData> newOptCommandData();

// The file of a driver's optimisation data.
std::string optDataFileOf(std::string_view serverPath, std::string_view serverName);

class COptDataReader {
 public:
  // Reads the file of the model's driver and hands the lists to the worker database and the
  // kernel; True when the file was read to its end.
  bool ConfigureOptimization(VXRHartComps::IDDComponents& Components);
  const std::string& ErrorReport() const { return report_; }

 private:
  void handleLine(std::string_view line);
  void staticObjectsLine(std::string_view line);
  void arrayCommandLine(std::string_view line);
  void reportLine(std::string_view text);

  int section_ = 0;
  std::int32_t lineNumber_ = 0;
  std::shared_ptr<plat::Collection> staticObjects_ = std::make_shared<plat::Collection>();
  std::shared_ptr<plat::Collection> arrayCommands_ = std::make_shared<plat::Collection>();
  std::string report_;
};

}  // namespace VXRHCRVH__000Vav
