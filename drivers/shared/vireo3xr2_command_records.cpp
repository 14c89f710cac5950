// The response codes of the model Vireo 3x R2 and the filler of its command records.
#include "drivers/shared/vireo3xr2_command_records.h"

#include <vector>

namespace SharedContent::Vireo3xR2Commands {

using namespace VXRHartTypes;
using DriverFramework::Context;
using DriverFramework::definition;
using DriverFramework::recordOf;
using DriverFramework::ResponseCodeRow;

namespace {

constexpr std::string_view kTooFewBytes =
    "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes "
    "empfang|kt|tadasiku tuusinnsaremasenndesita";
constexpr std::string_view kNearest =
    "Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf nächstmögl.Wert "
    "gesetzt|kt|tikai ataini seltutosimasu";
constexpr std::string_view kInvalidUnit =
    "Invalid unit|fr|Mauvaise unité|de|Ungült.phys.Einh|kt|mukouna tannidesu";

// In the order of Rc: ascending by value.
constexpr ResponseCodeRow kCodes[] = {
    {0, ddrcTSUCCESS,
     "No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha "
     "arimasenn",
     ""},
    {2, ddrcTDATA_ENTRY_ERROR, "Invalid poll address selection", ""},
    {2, ddrcTDATA_ENTRY_ERROR,
     "Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu", ""},
    {3, ddrcTDATA_ENTRY_ERROR,
     "Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu", ""},
    {4, ddrcTDATA_ENTRY_ERROR,
     "Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu", ""},
    {5, ddrcTDATA_ENTRY_ERROR, kTooFewBytes, ""},
    {5, ddrcTMISC_ERROR, kTooFewBytes, ""},
    {6, ddrcTMISC_ERROR,
     "Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|"
     "fwi-rudodebaisu era-",
     ""},
    {7, ddrcTMODE_ERROR,
     "In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|"
     "kakikomikinnsi mo-do",
     ""},
    {8, ddrcTMISC_WARNING,
     "Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni "
     "siltupaisimasita",
     ""},
    {8, ddrcTDATA_ENTRY_WARNING, kNearest, ""},
    {8, ddrcTMISC_WARNING,
     "Update In progress|fr|Mise à jour en cours|de|Aktualis.in Arbeit|kt|altupude-to "
     "ziltukoutyuudesu",
     ""},
    {8, ddrcTMISC_WARNING, "Less than 24 valid points", ""},
    {8, ddrcTMISC_WARNING, kNearest, ""},
    {9, ddrcTDATA_ENTRY_ERROR, "Invalid date code detected", ""},
    {9, ddrcTDATA_ENTRY_ERROR,
     "Lower range value too high|fr|Val basse éch trop haute|de|Meßanfang zu hoch|kt|.b.Lower "
     ".e.rennzino ataiga takasugimasu",
     ""},
    {9, ddrcTMODE_ERROR,
     "Not in fixed current mode|fr|Pas en mode courant constant|de|Stromausg.ni.auf "
     "Festwert|kt|kotei dennryuumo-doni naltuteimasenn",
     ""},
    {9, ddrcTDATA_ENTRY_ERROR, "Level point value too high", ""},
    {10, ddrcTDATA_ENTRY_ERROR,
     "Lower range value too low|fr|Val basse éch trop basse|de|Meßanfang zu niedrig|kt|.b.Lower "
     ".e.rennzino ataiga hikusugimasu",
     ""},
    {10, ddrcTDATA_ENTRY_ERROR, "Level point value too low", ""},
    {11, ddrcTDATA_ENTRY_ERROR,
     "Upper range value too high|fr|Valeur haute éch trop haute|de|Meßende zu hoch|kt|.b.Upper "
     ".e.rennzino ataiga takasugimasu",
     ""},
    {11, ddrcTMODE_ERROR,
     "In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu mo-doni "
     "naltuteimasu",
     ""},
    {11, ddrcTDATA_ENTRY_ERROR,
     "Invalid field device variable code|fr|Mauvais code variable d'instrument|de|Ungült.Code:"
     "Feldgeräte Variable|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu",
     ""},
    {11, ddrcTDATA_ENTRY_ERROR, "Volume point value too high", ""},
    {12, ddrcTMODE_ERROR, "Invalid mode selection", ""},
    {12, ddrcTDATA_ENTRY_ERROR,
     "Upper range value too low|fr|Valeur haute éch trop basse|de|Meßende zu niedrig|kt|.b.Upper "
     ".e.rennzino ataiga hikusugimasu",
     ""},
    {12, ddrcTDATA_ENTRY_ERROR, kInvalidUnit, ""},
    {12, ddrcTDATA_ENTRY_ERROR, "Volume point value too low", ""},
    {13, ddrcTDATA_ENTRY_ERROR,
     "Lower range value and upper range value out of limits|fr|Valeurs haute et basse éch hors "
     "limites|de|Meßanfang und -ende außerhalb Meßgrenzen|kt|.b.Lower .e.rennzino ataito "
     ".b.Upper .e.rennzino ataiga rimiltutowo koeteimasu",
     ""},
    {13, ddrcTDATA_ENTRY_ERROR, "Lvl and Vol values out of range", ""},
    {14, ddrcTDATA_ENTRY_WARNING,
     "Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo "
     "hirogetekudasai",
     ""},
    {16, ddrcTMODE_ERROR,
     "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu", ""},
    {18, ddrcTDATA_ENTRY_ERROR, kInvalidUnit, ""},
    {28, ddrcTDATA_ENTRY_ERROR, "No Target detected", ""},
    {29, ddrcTDATA_ENTRY_ERROR, "Invalid span", ""},
    {29, ddrcTDATA_ENTRY_ERROR, "Comp Mode not AUTO or a measurement fault exists", ""},
    {29, ddrcTDATA_ENTRY_ERROR, "In RUN mode or a measurement fault exists", ""},
    {29, ddrcTDATA_ENTRY_ERROR, "No earlier event", ""},
    {32, ddrcTMODE_ERROR, "Busy", ""},
    {33, ddrcTMODE_ERROR, "Delayed response initiated", ""},
    {34, ddrcTMODE_ERROR, "Delayed response running", ""},
    {35, ddrcTMODE_ERROR, "Delayed response dead", ""},
    {36, ddrcTMODE_ERROR, "Delayed response conflict", ""},
};
static_assert(std::size(kCodes) == kResponseCodeCount);
static_assert(static_cast<std::size_t>(Rc::k36) + 1 == kResponseCodeCount);
static_assert([] {
  for (std::size_t i = 1; i < std::size(kCodes); ++i)
    if (kCodes[i].value < kCodes[i - 1].value) return false;
  return true;
}());

// unusedWidth: see DriverFramework::resolve.
ComPtr<_CDataItem> newItem(const Context& c, const ItemRow& row, std::int32_t* unusedWidth) {
  *unusedWidth = 0;
  auto item = create<_CDataItem>();
  if (row.variable.empty() && !row.reference) {
    item->Initialize(dddiTValue);
    item->Value(plat::Variant(row.constant));
    return item;
  }
  item->Initialize(dddiTDefinition);
  if (!row.reference)
    item->Definition(DriverFramework::tableDefinition(row.variable, ddoKVariableDef).get());
  else if (ComPtr<_CDefinition> d = resolveItem(c, *row.reference, unusedWidth))
    item->Definition(d.get());
  item->Mask(row.mask);
  if (row.info) item->Info(true);
  if (row.index) item->Index(true);
  return item;
}

// Built last item first, each in front of the ones already there: the list reads in wire order.
ComPtr<_CDataItemList> itemList(const Context& c, std::span<const ItemRow> rows,
                                std::span<const ItemRow> leading = {}) {
  auto list = create<_CDataItemList>();
  const bool reply = !leading.empty();  // a reply's list begins with the status items
  std::int32_t unusedWidth = 0;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    ComPtr<_CDataItem> item = newItem(c, *it, &unusedWidth);
    DriverFramework::addItemInFront(list.get(), item.get(), unusedWidth, reply);
  }
  for (auto it = leading.rbegin(); it != leading.rend(); ++it)
    list->Add(newItem(c, *it, &unusedWidth).get(), 1, 0);
  return list;
}

constexpr ItemRow kStatusItems[] = {item("response_code"), item("device_status")};

}  // namespace

const ResponseCodeRow& responseCode(Rc key) { return kCodes[static_cast<std::size_t>(key)]; }

ComPtr<_CCommand> fillDeviceCommand(const Context& c, _CCommand* obj) {
  const auto& r = recordOf<CommandRecord>(c);
  obj->Number(r.number);
  obj->Operation(r.operation);
  ComPtr<_CTransactionSet> transactions = obj->Transactions();
  for (const TransactionRow& tr : r.transactions) {
    auto t = create<_CTransaction>();
    t->TNo(tr.number);
    t->Request(itemList(c, tr.request).get());
    t->Reply(itemList(c, tr.reply, kStatusItems).get());
    transactions->Insert(t.get());
  }
  std::vector<ResponseCodeRow> codes;
  for (Rc key : r.codes) codes.push_back(responseCode(key));
  obj->ResponseCodes(DriverFramework::keptResponseCodeSet(r.codes.data(), codes).get());
  return obj;
}

}  // namespace SharedContent::Vireo3xR2Commands
