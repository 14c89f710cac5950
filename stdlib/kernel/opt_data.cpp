// The command optimisation data: the reader of "OptData.Ini" and the array-command entries.
#include "stdlib/kernel/opt_data.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/tracing.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/base/ascii.h"
#include "platform/sys/files.h"
#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/kernel/kernel_trace.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using kernel::newDefinition;
using VXRHartComps::IDDComponents;

namespace {

constexpr const char* kReaderSource = "COptDataReader";
constexpr std::string_view kTracePrefix = "Command Optimization: ";

enum Section : int { kNoSection = 0, kStaticObjects = 1, kArrayCommands = 2 };

struct SectionName {
  std::string_view name;
  Section section;
};
constexpr SectionName kSections[] = {{"STATICOBJECTS", kStaticObjects},
                                     {"ARRAYCOMMANDS", kArrayCommands}};
static_assert(std::size(kSections) == 2);

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The value of the text's leading number, taken as the nearest whole number (0 when it does
// not start with one); nothing when it does not fit a 16-bit integer.
std::optional<std::int32_t> leadingNumber(std::string_view s) {
  std::size_t i = 0;
  std::string digits;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) digits += s[i++];
  const std::size_t start = digits.size();
  while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) {
    if (s[i] == '.' && digits.find('.') != std::string::npos) break;
    digits += s[i++];
  }
  if (digits.size() == start || digits.substr(start) == ".") return 0;
  if (i + 1 < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    const std::size_t expStart = exponent.size();
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) exponent += s[j++];
    if (exponent.size() > expStart) digits += exponent;
  }
  const double v = std::nearbyint(std::strtod(digits.c_str(), nullptr));
  if (!std::isfinite(v) || v < std::numeric_limits<std::int16_t>::min() ||
      v > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(v);
}

// ---- one array command --------------------------------------------------------------------------

class COptCommandData final : public plat::Implements<_COptCommandData> {
 public:
  void Initialize(std::string_view Command, std::int32_t lTransNo, std::string_view Array,
                  std::string_view strArrayIndex) override {
    if (state_ != kEmpty) return;
    command_ = newDefinition(Command, ddoKCommandDef);
    array_ = newDefinition(Array, ddoKArrayDef);
    index_ = newDefinition(strArrayIndex, ddoKVariableDef);
    transaction_ = static_cast<std::int16_t>(lTransNo);
    state_ = kNamed;
  }
  ComPtr<_CTransactionDef> FindReadCommand(IDDComponents* Components,
                                           _CDefinition* Definition) override {
    return find(Components, Definition, false);
  }
  ComPtr<_CTransactionDef> FindWriteCommand(IDDComponents* Components,
                                            _CDefinition* Definition) override {
    return find(Components, Definition, true);
  }

 private:
  enum State { kEmpty = 0, kNamed = 1, kResolved = 2, kWrongIdentifiers = 3 };

  void fail(std::string_view text) {
    errorText_ = text;
    failed_ = true;
  }
  void resolve(IDDComponents& model);
  ComPtr<_CTransactionDef> search(IDDComponents& model, _CDefinition* d, bool forWrite);
  ComPtr<_CTransactionDef> find(IDDComponents* model, _CDefinition* d, bool forWrite);

  State state_ = kEmpty;
  ComPtr<_CDefinition> command_;
  ComPtr<_CDefinition> array_;
  ComPtr<_CDefinition> index_;
  std::int16_t transaction_ = 0;
  plat::Collection elementIndices_;  // element variable name -> its index
  bool isRead_ = false;
  bool isWrite_ = false;
  std::string errorText_;
  bool failed_ = false;
};

void COptCommandData::resolve(IDDComponents& model) {
  ComPtr<_CArray> array;
  ComPtr<_CCommand> command;
  ComPtr<_CVariable> index;
  plat::ignoreErrors([&] {
    ComPtr<VXRHartComps::IDDKernel> k = model.DDKernel();
    plat::ignoreErrors([&] { array = k->GetArray(array_.get()); },
                       [&] { command = k->GetCommand(command_.get()); },
                       [&] { index = k->GetVariable(index_.get()); });
  });
  if (!array || !command || !index) {
    fail("Wrong Identifiers: Identifiers not found or referencing the wrong type");
    state_ = kWrongIdentifiers;
    return;
  }
  ComPtr<_CElementList> elements = array->Elements();
  const std::int32_t count = elements ? elements->Count() : 0;
  for (std::int32_t i = 1; i <= count; ++i) {
    ComPtr<_CElement> e = elements->Item(plat::Variant(i));
    plat::ignoreErrors([&] {
      elementIndices_.Add(plat::Variant(e->Value()), plat::Variant(e->Definition()->Name()));
    });
  }
  isRead_ = command->Operation() == ddcoTRead;
  isWrite_ = command->Operation() == ddcoTWrite;
  state_ = kResolved;
}

ComPtr<_CTransactionDef> COptCommandData::search(IDDComponents& model, _CDefinition* d,
                                                 bool forWrite) {
  plat::Variant elementIndex;
  if (!elementIndices_.TryItem(plat::Variant(d->Name()), &elementIndex)) return nullptr;
  model.DDWorkerDB()->WriteValue(index_.get(), elementIndex);
  auto answer = create<_CTransactionDef>();
  ComPtr<_CCommand> command = model.DDKernel()->GetCommand(command_.get());
  answer->Command(command.get());
  answer->Number(transaction_);
  ComPtr<_CTransaction> transaction;
  plat::ignoreErrors([&] { transaction = command->Transactions()->FindItem(transaction_); });
  if (!transaction) {
    fail("Referenced Transaction not found");
    return nullptr;
  }
  try {
    ComPtr<_CDataItemList> items = forWrite ? transaction->Request() : transaction->Reply();
    const std::int32_t count = items->Count();
    for (std::int32_t i = 1; i <= count; ++i) {
      ComPtr<_CDataItem> item = items->Item(plat::Variant(i));
      if (item->Kind() == dddiTDefinition && item->Definition()->Compare(d)) return answer;
    }
    fail("Transaction found, but searched variable not part of the operation");
  } catch (const plat::ComError& e) {
    fail(e.description());
  }
  return nullptr;
}

ComPtr<_CTransactionDef> COptCommandData::find(IDDComponents* model, _CDefinition* d,
                                               bool forWrite) {
  failed_ = false;
  IDDComponents& m = *kernel::required(model);
  if (state_ == kNamed) resolve(m);
  ComPtr<_CTransactionDef> result;
  if (state_ == kResolved && (forWrite ? isWrite_ : isRead_)) result = search(m, d, forWrite);
  if (failed_) {
    std::string text(kTracePrefix);
    text.append(errorText_);
    kernel::required(kernel::required(m.DDGUI())->TraceObject())->TraceText(-1, text);
  }
  return result;
}

}  // namespace

plat::ComPtr<_COptCommandData> newOptCommandData() { return plat::makeObject<COptCommandData>(); }

std::string optDataFileOf(std::string_view serverPath, std::string_view serverName) {
  std::string s(serverPath);
  s.append("\\").append(serverName);
  const std::size_t dot = s.rfind('.');
  if (dot != std::string::npos) s.resize(dot);
  return s.append("\\OptData.Ini");
}

// ---- the reader ---------------------------------------------------------------------------------

void COptDataReader::reportLine(std::string_view text) { report_.append(text).append("\r\n"); }

void COptDataReader::handleLine(std::string_view raw) {
  const std::string_view line = trimmed(raw);
  if (line.empty() || line.front() == ';') return;
  if (line.front() == '[') {
    if (line.size() <= 2) return;
    const std::string name = plat::toUpperAscii(trimmed(line.substr(1, line.size() - 2)));
    section_ = kNoSection;
    for (const SectionName& s : kSections)
      if (name == s.name) section_ = s.section;
    return;
  }
  if (section_ == kStaticObjects) staticObjectsLine(line);
  if (section_ == kArrayCommands) arrayCommandLine(line);
}

void COptDataReader::staticObjectsLine(std::string_view line) {
  while (true) {
    const std::size_t comma = line.find(',');
    const std::string name(trimmed(line.substr(0, comma)));
    try {
      staticObjects_->Add(plat::Variant(name), plat::Variant(name));
    } catch (const plat::ComError& e) {
      reportLine("Line " + std::to_string(lineNumber_) + ":" + e.description());
    }
    if (comma == std::string_view::npos) return;
    line.remove_prefix(comma + 1);
  }
}

void COptDataReader::arrayCommandLine(std::string_view line) {
  const std::size_t hash = line.find('#');
  const std::size_t colon = line.find(':');
  const std::size_t comma = line.find(',');
  const std::string prefix = "Line " + std::to_string(lineNumber_);
  if (hash == std::string_view::npos || colon == std::string_view::npos ||
      comma == std::string_view::npos) {
    reportLine(prefix + ": wrong format");
    return;
  }
  if (!(hash < colon && colon < comma)) plat::raiseError(plat::rt::InvalidCall, kReaderSource);
  const std::string_view command = trimmed(line.substr(0, hash));
  const std::string_view number = trimmed(line.substr(hash + 1, colon - hash - 1));
  const std::string_view array = trimmed(line.substr(colon + 1, comma - colon - 1));
  const std::string_view index = trimmed(line.substr(comma + 1));
  const std::optional<std::int32_t> transaction = leadingNumber(number);
  if (command.empty() || number.empty() || array.empty() || index.empty() || !transaction ||
      *transaction < 0) {
    reportLine(prefix + ": attribute missing");
    return;
  }
  plat::ComPtr<_COptCommandData> entry = newOptCommandData();
  entry->Initialize(command, *transaction, array, index);
  arrayCommands_->Add(plat::Variant(plat::ComPtr<plat::Unknown>(entry)));
}

bool COptDataReader::ConfigureOptimization(IDDComponents& Components) {
  try {
    plat::ComPtr<VXRHartComps::IKernelInformation> information =
        kernel::required(Components.KernelInformation());
    const std::string path = optDataFileOf(information->ServerPath(), information->ServerName());
    const std::optional<std::string> file = plat::readFileIfPresent(path);
    if (!file) {
      // Most drivers come without the file: its absence is reported in the words the file
      // reading raises with, without raising.
      report_.append(plat::kFilesSource)
          .append(" - ")
          .append(plat::fileErrorText("Cannot read", path, ENOENT));
      return false;
    }
    const std::string& text = *file;
    section_ = kNoSection;
    std::string_view rest = text;
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      std::string_view line = rest.substr(0, end);
      rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      ++lineNumber_;
      handleLine(line);
    }
  } catch (const plat::ComError& e) {
    report_.append(e.source()).append(" - ").append(e.description());
    return false;
  }
  if (auto db = plat::query<_CDDWorkerDB>(Components.DDWorkerDB().get()))
    db->StaticObjects(staticObjects_);
  else
    reportLine("Wrong private object. Static objects list could not be stored.");
  if (auto k = plat::query<_CHARTKernel>(Components.DDKernel().get()))
    k->ArrayCommands(arrayCommands_);
  else
    reportLine("Wrong private object. Array commands list could not be stored.");
  return true;
}

// ---- the kernel's use of the array commands
// ------------------------------------------------------

ComPtr<_CTransactionDef> CHARTKernel::arrayCommandFor(const Parts& p, _CDefinition* d,
                                                      bool forWrite) {
  const std::int32_t count = arrayCommands_->Count();
  for (std::int32_t i = 1; i <= count; ++i) {
    plat::ComPtr<_COptCommandData> entry =
        plat::query<_COptCommandData>(arrayCommands_->Item(plat::Variant(i)).object());
    if (!entry) continue;
    ComPtr<_CTransactionDef> r = forWrite ? entry->FindWriteCommand(p.model.get(), d)
                                          : entry->FindReadCommand(p.model.get(), d);
    if (r) return r;
  }
  return nullptr;
}

}  // namespace VXRHCRVH__000Vav
