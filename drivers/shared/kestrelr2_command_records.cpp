// The response codes of the model Kestrel R2, its named code sets and the filler of its command
// records.
#include "drivers/shared/kestrelr2_command_records.h"

#include <array>
#include <vector>

namespace SharedContent::KestrelR2Commands {

using namespace VXRHartTypes;
using DriverFramework::Context;
using DriverFramework::recordOf;
using DriverFramework::ResponseCodeRow;

namespace {

constexpr std::string_view kInvalidSelection =
    "Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu";
constexpr std::string_view kNearest =
    "Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf nächstmögl.Wert "
    "gesetzt|kt|tikai ataini seltutosimasu";

// In the order of Rc: ascending by value.
constexpr ResponseCodeRow kCodes[] = {
    {0, ddrcTSUCCESS,
     "No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha "
     "arimasenn",
     ""},
    {2, ddrcTDATA_ENTRY_ERROR, kInvalidSelection, ""},
    {2, ddrcTMISC_ERROR, kInvalidSelection, ""},
    {3, ddrcTDATA_ENTRY_ERROR,
     "Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu", ""},
    {4, ddrcTDATA_ENTRY_ERROR,
     "Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu", ""},
    {5, ddrcTMISC_ERROR,
     "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes "
     "empfang|kt|tadasiku tuusinnsaremasenndesita",
     ""},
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
    {8, ddrcTMISC_WARNING,
     "Update In progress|fr|Mise à jour en cours|de|Aktualis.in Arbeit|kt|altupude-to "
     "ziltukoutyuudesu",
     ""},
    {8, ddrcTDATA_ENTRY_WARNING, kNearest, ""},
    {8, ddrcTMISC_WARNING, kNearest, ""},
    {9, ddrcTMODE_ERROR,
     "Not in fixed current mode|fr|Pas en mode courant constant|de|Stromausg.ni.auf "
     "Festwert|kt|kotei dennryuumo-doni naltuteimasenn",
     ""},
    {9, ddrcTDATA_ENTRY_ERROR,
     "Lower range value too high|fr|Val basse éch trop haute|de|Meßanfang zu hoch|kt|.b.Lower "
     ".e.rennzino ataiga takasugimasu",
     ""},
    {9, ddrcTDATA_ENTRY_ERROR, "Level or head point value too high", ""},
    {9, ddrcTMISC_ERROR, "Rejection Request Denied - Level Too Close", ""},
    {10, ddrcTDATA_ENTRY_ERROR,
     "Lower range value too low|fr|Val basse éch trop basse|de|Meßanfang zu niedrig|kt|.b.Lower "
     ".e.rennzino ataiga hikusugimasu",
     ""},
    {10, ddrcTDATA_ENTRY_ERROR, "Level or head point value too low", ""},
    {10, ddrcTMISC_ERROR, "Rejection Request Denied - Echo Strength Too High", ""},
    {11, ddrcTMODE_ERROR,
     "In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu mo-doni "
     "naltuteimasu",
     ""},
    {11, ddrcTDATA_ENTRY_ERROR,
     "Invalid field device variable code|fr|Mauvais code variable d'instrument|de|Ungült.Code:"
     "Feldgeräte Variable|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu",
     ""},
    {11, ddrcTDATA_ENTRY_ERROR,
     "Upper range value too high|fr|Valeur haute éch trop haute|de|Meßende zu hoch|kt|.b.Upper "
     ".e.rennzino ataiga takasugimasu",
     ""},
    {11, ddrcTDATA_ENTRY_ERROR, "Volume or flow point value too high", ""},
    {11, ddrcTMISC_ERROR, "Rejection Request Denied - Echo Profile In Progress", ""},
    {12, ddrcTDATA_ENTRY_ERROR,
     "Invalid unit|fr|Mauvaise unité|de|Ungült.phys.Einh|kt|mukouna tannidesu", ""},
    {12, ddrcTDATA_ENTRY_ERROR,
     "Upper range value too low|fr|Valeur haute éch trop basse|de|Meßende zu niedrig|kt|.b.Upper "
     ".e.rennzino ataiga hikusugimasu",
     ""},
    {12, ddrcTDATA_ENTRY_ERROR, "Volume or flow point value too low", ""},
    {12, ddrcTMISC_ERROR, "Rejection Request Denied - Requested Level Too Distant", ""},
    {13, ddrcTDATA_ENTRY_ERROR,
     "Lower range value and upper range value out of limits|fr|Valeurs haute et basse éch hors "
     "limites|de|Meßanfang und -ende außerhalb Meßgrenzen|kt|.b.Lower .e.rennzino ataito "
     ".b.Upper .e.rennzino ataiga rimiltutowo koeteimasu",
     ""},
    {13, ddrcTDATA_ENTRY_ERROR, "Lvl/Hd and Vol/Flo values out of range", ""},
    {14, ddrcTDATA_ENTRY_WARNING,
     "Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo "
     "hirogetekudasai",
     ""},
    {16, ddrcTMODE_ERROR,
     "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu", ""},
    {29, ddrcTMISC_WARNING, "No earlier event", ""},
    {29, ddrcTMISC_WARNING, "No later event", ""},
    {64, ddrcTMISC_ERROR, "Command not implemented", ""},
};
static_assert(std::size(kCodes) == kKestrelCodeCount);
static_assert(static_cast<std::size_t>(Rc::k64) + 1 == kKestrelCodeCount);
static_assert([] {
  for (std::size_t i = 1; i < std::size(kCodes); ++i)
    if (kCodes[i].value < kCodes[i - 1].value) return false;
  return true;
}());

constexpr NamedCodeSet kSets[] = {
    {"rcs_success", rcs::success},
    {"rcs_write_value_restricted", rcs::writeValueRestricted},
    {"rcs_write_selection_restricted", rcs::writeSelectionRestricted},
    {"rcs_write_selection", rcs::writeSelection},
    {"rcs_write_value", rcs::writeValue},
    {"rcs_universal_read", rcs::universalRead},
    {"rcs_write_block", rcs::writeBlock},
    {"rcs_dynamic_read", rcs::dynamicRead},
    {"rcs_universal_write", rcs::universalWrite},
    {"rcs_protected_selection_write", rcs::protectedSelectionWrite},
    {"rcs_dac_trim", rcs::dacTrim},
    {"rcs_password_write", rcs::passwordWrite},
    {"rcs_tag_identify", rcs::tagIdentify},
    {"rcs_variables_read", rcs::variablesRead},
    {"rcs_damping_write", rcs::dampingWrite},
    {"rcs_range_write", rcs::rangeWrite},
    {"rcs_reset_change_flag", rcs::resetChangeFlag},
    {"rcs_fixed_current", rcs::fixedCurrent},
    {"rcs_additional_status", rcs::additionalStatus},
    {"rcs_units_write", rcs::unitsWrite},
    {"rcs_echo_rejection", rcs::echoRejection},
    {"rcs_strapping_write", rcs::strappingWrite},
    {"rcs_totalizer_read", rcs::totalizerRead},
    {"rcs_earlier_event", rcs::earlierEvent},
    {"rcs_later_event", rcs::laterEvent},
    {"rcs_device_reset", rcs::deviceReset},
};
static_assert(std::size(kSets) == 26);
// Each set's codes ascend by value, each value once.
static_assert([] {
  for (const NamedCodeSet& s : kSets)
    for (std::size_t i = 1; i < s.codes.size(); ++i)
      if (kCodes[static_cast<std::size_t>(s.codes[i])].value <=
          kCodes[static_cast<std::size_t>(s.codes[i - 1])].value)
        return false;
  return true;
}());

}  // namespace

const std::span<const NamedCodeSet> kNamedCodeSets{kSets};

const ResponseCodeRow& kestrelCode(Rc key) { return kCodes[static_cast<std::size_t>(key)]; }

ComPtr<_CCommand> fillKestrelCommand(const Context& c, _CCommand* obj) {
  const auto& r = recordOf<CommandRecord>(c);
  DriverFramework::fillTransactions(c, obj, r.number, r.operation, r.transactions);
  if (!r.ownCodes.empty()) {
    obj->ResponseCodes(DriverFramework::keptResponseCodeSet(r.ownCodes.data(), r.ownCodes).get());
    return obj;
  }
  std::array<ResponseCodeRow, 16> codes{};
  std::size_t n = 0;
  for (Rc key : r.codes) codes[n++] = kestrelCode(key);
  obj->ResponseCodes(
      DriverFramework::keptResponseCodeSet(r.codes.data(), std::span(codes.data(), n)).get());
  return obj;
}

}  // namespace SharedContent::KestrelR2Commands
