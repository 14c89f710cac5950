// The model's variables, in DD order: the catalogue, the validity of every variable (always
// valid but for the three that follow the sensor and the model), the variables whose attributes
// are the Vireo 3x R2's or the Kestrel R2's (run with this driver as context), and the records
// of the model's own variables with the rules that follow other variables.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/common/var_record.h"
#include "drivers/plover2xr2/plover_content.h"
#include "drivers/plover2xr2/plover_unit_records.h"
#include "drivers/shared/shared_content.h"
#include "drivers/shared/universal_names.h"

namespace Plover2xR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kVariableNames = join(
    names({
        "__VXR__DynAvailTime",
        "__VXR__StaticAvailTime",
        "__VXR__RefreshOnConnect",
        "__VXR__InterfaceVersion",
    }),
    SharedContent::kUniversalVariableNames,
    names({"xmtr_specific_status_0",
           "xmtr_specific_status_1",
           "transmitter_variable_code",
           "transmitter_variable_code_1",
           "transmitter_variable_code_2",
           "transmitter_variable_code_3",
           "transmitter_variable_code_4",
           "primary_variable_code",
           "secondary_variable_code",
           "tertiary_variable_code",
           "fourth_variable_code",
           "flow_units",
           "mass_units",
           "low_pv_cutoff_units",
           "temperature_units",
           "totalizer_units",
           "diameter_units",
           "area_units",
           "density_units",
           "stp_pressure",
           "flow1_value",
           "flow1_value_TREND",
           "mass1_value",
           "mass1_value_TREND",
           "flow2_value",
           "mass2_value",
           "temperature_value",
           "temperature_value_TREND",
           "totalizerNR_value",
           "totalizerR_value",
           "custom_unit_text",
           "custom_unit_text_fake",
           "custom_unit_mult",
           "custom_unit_value",
           "flow_minimum_span",
           "mass_minimum_span",
           "temp_minimum_span",
           "transfer_function",
           "sensor_serial_number",
           "damping",
           "flow_lower_transducer_limit",
           "flow_upper_transducer_limit",
           "mass_lower_transducer_limit",
           "mass_upper_transducer_limit",
           "temp_lower_transducer_limit",
           "temp_upper_transducer_limit",
           "current",
           "SV_current",
           "fault",
           "flow1_set4mA",
           "flow1_set20mA",
           "mass1_set4mA",
           "mass1_set20mA",
           "flow2_set4mA",
           "flow2_set20mA",
           "mass2_set4mA",
           "mass2_set20mA",
           "temp_set4mA",
           "temp_set20mA",
           "percent_range",
           "SV_percent_range",
           "specific_model",
           "diameter",
           "area",
           "calareaA",
           "calareaB",
           "AutoSwitching",
           "totalizerR_mode",
           "pulse_mode",
           "pulse_units",
           "pulse_mult",
           "pulse_freq",
           "alarm_setpoint",
           "alarm_mode",
           "low_pv_cutoff_A",
           "low_pv_cutoff_B",
           "zero_flow_sig_A",
           "zero_flow_sig_B",
           "initials",
           "local_tag",
           "CorvaneSN",
           "NSPValue",
           "signal",
           "firmware_version",
           "trim4mA_AO1",
           "trim20mA_AO1",
           "trim4mA_AO2",
           "trim20mA_AO2",
           "user_password",
           "delta_T",
           "heater_setting",
           "heater_cal_setting",
           "install_factor_A",
           "install_factor_B",
           "install_factor_C",
           "stp_temperature",
           "sensor_type",
           "To",
           "Fo",
           "tcc_A_A",
           "tcc_A_B",
           "tcc_B_A",
           "tcc_B_B",
           "tcc_C_A",
           "tcc_C_B",
           "density_A",
           "density_B",
           "cal_table_used",
           "air_equiv_used_A",
           "air_equiv_used_B",
           "gas_coefficient_A_A",
           "gas_coefficient_A_B",
           "gas_coefficient_B_A",
           "gas_coefficient_B_B",
           "gas_coefficient_C_A",
           "gas_coefficient_C_B",
           "gas_coefficient_D_A",
           "gas_coefficient_D_B",
           "gas_coefficient_E_A",
           "gas_coefficient_E_B",
           "coeff_ratio",
           "set_point_A",
           "set_point_B",
           "slope",
           "power_predictor",
           "fact_param_1",
           "fact_param_2",
           "fact_param_3",
           "fact_param_4",
           "fact_param_5",
           "entered_password",
           "local_entered_password",
           "totalizerNR_mult",
           "totalizerR_mult",
           "totalizerNR_places",
           "totalizerR_places",
           "totalizerNR_time",
           "totalizerR_time",
           "flow_places",
           "mass_places",
           "electronics_temp",
           "max_elec_temp",
           "min_elec_temp",
           "max_process_temp",
           "signal_setting",
           "diag_info_bits",
           "flow_tbl_A_length"}),
    kRun<"PowerAPt", 1, 30, 2>, kRun<"FlowAPt", 1, 30, 2>, names({"flow_tbl_B_length"}),
    kRun<"PowerBPt", 1, 30, 2>, kRun<"FlowBPt", 1, 30, 2>,
    names({"reset_type", "Status_event_local", "RunTime", "Time_Occurred", "Duration",
           "Runtime_units", "Occurred_units", "Duration_units", "Status_event", "Status_event0"}),
    interleave(kRun<"Status_event", 1, 10>, kRun<"Time_Occurred", 1, 10>,
               kRun<"Time_Occurred_real", 1, 10>, kRun<"Occurred_units", 1, 10>,
               kRun<"Duration", 1, 10>, kRun<"Duration_real", 1, 10>, kRun<"Duration_units", 1, 10>,
               kRun<"Marker", 1, 10>),
    names({"CRV_History_MaxNumberOfEvents",
           "CRV_History_Status_viewer",
           "EventsFound",
           "Lastread",
           "Lastreadunit",
           "rtd_cal_result_db",
           "rtd_cal_result_lcl",
           "amb_rtd_count",
           "deltat_rtd_count",
           "BathTemperature",
           "htr_calib_result_db",
           "htr_calib_result_lcl",
           "htr_current_reading",
           "probe_check_status",
           "pc_amb_temp",
           "pc_delta_temp",
           "pc_corr_delta_temp",
           "pc_lo_saved_delta_temp",
           "pc_hi_saved_delta_temp",
           "num_test_pulses",
           "lcl_num_test_pulses0",
           "lcl_num_test_pulses1",
           "lcl_num_test_pulses2",
           "lcl_num_test_pulses3",
           "pulse_test_result",
           "transmitter_revision_checked",
           "local_transmitter_revision",
           "online_flag",
           "local_specific_model",
           "local_DeviceType",
           "__VXR__abort_process",
           "DTM_Header_LED",
           "DTM_LED_Handling",
           "pv_digital_units",
           "pv_digital_value",
           "sv_digital_units",
           "sv_digital_value",
           "temperature_value_Plover_A4"}));
static_assert(kVariableNames.size() == 437);

// ---- validity ----------------------------------------------------------------------------------

// Whether the variable, read anew, holds the code.
bool holds(const Context& c, std::string_view name, std::int32_t code) {
  return equalsCode(readValue(c, name), code);
}

// The flow area and its unit mean nothing for the flow body sensor (type 3): one read.
plat::ComPtr<_CVariable> validUnlessFlowBody(const Context& c, _CVariable* v) {
  v->Validity(true);
  v->Validity(!holds(c, "sensor_type", 3));
  return v;
}
// The secondary reading is the base model's (0) alone: one read.
plat::ComPtr<_CVariable> validForBaseModel(const Context& c, _CVariable* v) {
  v->Validity(true);
  v->Validity(holds(c, "specific_model", 0));
  return v;
}

constexpr Binding<_CVariable> kConditionalValidity[] = {{"area_units", &validUnlessFlowBody},
                                                        {"area", &validUnlessFlowBody},
                                                        {"sv_digital_value", &validForBaseModel}};

constexpr auto kValidity = [] {
  std::array<Binding<_CVariable>, 437> out{};
  std::size_t at = 0;
  for (std::string_view n : kVariableNames) {
    out[at] = {n, &keepVariableValidity};
    for (const auto& b : kConditionalValidity)
      if (b.name == n) out[at] = b;
    ++at;
  }
  return out;
}();
static_assert(std::count_if(kValidity.begin(), kValidity.end(), [](const auto& b) {
                return b.procedure != &keepVariableValidity;
              }) == 3);

// ---- shared procedures
// ---------------------------------------------------------------------------

// The Vireo 3x R2's and the Kestrel R2's attribute procedures, by the same item name.
// The Vireo 3x R2's, kept in the shared content.
constexpr const auto* kVireo = &SharedContent::kVireo3xR2Variables;
// The Kestrel R2's, kept in the shared content.
constexpr const auto* kKestrel = &SharedContent::kKestrelR2Variables;
template <std::size_t N>
constexpr auto sharedEach(const std::array<std::string_view, N>& list,
                          const std::span<const Binding<_CVariable>>* theirs) {
  std::array<SharedBinding<_CVariable>, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = {list[i], theirs};
  return out;
}

constexpr auto kShared = join(
    sharedEach(join(kRun<"Marker", 1, 10>,
                    names({"Lastread", "transmitter_revision_checked", "local_transmitter_revision",
                           "__VXR__InterfaceVersion", "online_flag", "DTM_LED_Handling"})),
               kVireo),
    sharedEach(names({"unique_device_type_code",
                      "rezezared_model_code",
                      "rezezared_analytical_model_code",
                      "kayray_model_code",
                      "micro_motion_model_code",
                      "alarm_selection_code",
                      "write_protect_code",
                      "burst_mode_control_code",
                      "physical_signaling_codes",
                      "flag_assignment",
                      "analog_output_numbers_code",
                      "response_code",
                      "comm_status",
                      "physical_signaling_code",
                      "device_flags",
                      "write_protect",
                      "transmitter_variable_code",
                      "transmitter_variable_code_1",
                      "transmitter_variable_code_2",
                      "transmitter_variable_code_3",
                      "transmitter_variable_code_4",
                      "hardware_revision"}),
               kKestrel),
    // Its own, kept in the shared content for the models that bind it.
    std::array{SharedBinding<_CVariable>{"private_label_distributor",
                                         &SharedContent::kPlover2xR2Variables}});
static_assert(kShared.size() == 16 + 22 + 1);

// ---- identity, status and unit codes -----------------------------------------------------------

constexpr auto Keep = Handling::Untouched, R = Handling::ReadOnly, W = Handling::WriteOnly;
constexpr auto Hart = ddvCHart, Dev = ddvCDevice, Comp = ddvCComputation;

constexpr std::string_view kNoRefresh = "No Refresh|ru|Без обновления";
constexpr EnumRow kDynamicRefresh[] = {{0, kNoRefresh},
                                       {5, "after 5 sec|ru|через 5 с"},
                                       {10, "after 10 sec|ru|через 10 с"},
                                       {20, "after 20 sec|ru|через 20 с"},
                                       {30, "after 30 sec|ru|через 30 с"},
                                       {60, "after 60 sec|ru|через 60 с"}};
constexpr EnumRow kStaticRefresh[] = {{0, kNoRefresh},
                                      {120, "after 2 min|ru|через 2 мин"},
                                      {300, "after 5 min|ru|через 5 мин"},
                                      {600, "after 10 min|ru|через 10 мин"},
                                      {1200, "after 20 min|ru|через 20 мин"},
                                      {1800, "after 30 min|ru|через 30 мин"},
                                      {3600, "after 60 min|ru|через 60 мин"}};
constexpr EnumRow kRefreshOnConnect[] = {{1, "Refresh Data Set|ru|Обновить набор данных"},
                                         {0, kNoRefresh}};
constexpr VarRecord hostVariable(std::int16_t size, std::string_view label, std::string_view help,
                                 std::span<const EnumRow> rows) {
  return {.kind = ddvTEnumerator,
          .size = size,
          .handling = Keep,
          .label = label,
          .help = help,
          .enumerators = rows};
}
constexpr VarRecord kDynAvailTime =
    hostVariable(1, "Dynamic Parameter Refresh|ru|Обновление динамических параметров",
                 "Timer interval for refresh of dynamic parameters|ru|Интервал таймера для "
                 "обновления динамических параметров",
                 kDynamicRefresh);
constexpr VarRecord kStaticAvailTime =
    hostVariable(2, "Static Parameter Refresh|ru|Обновление статических параметров",
                 "timer interval for refresh of static parameters|ru|Интервал таймера для "
                 "обновления статических параметров",
                 kStaticRefresh);
constexpr VarRecord kRefreshOnConnectVar = hostVariable(
    1, "Refresh on Connect|ru|Обновление при подключении",
    "Sets the behavior for the connect.\r\nIf refresh is switched off, data that was loaded from "
    "the device in a previous session is not loaded from the device again. Update of the data is "
    "then dependend only from the refresh intervalls.\r\nIf refresh is switched on, all data will "
    "be loaded from the device."
    "|ru|Задаёт поведение при подключении.\r\nЕсли обновление выключено, данные, загруженные из "
    "прибора в предыдущем сеансе, повторно из прибора не загружаются; тогда они обновляются "
    "только по интервалам обновления.\r\nЕсли обновление включено, все данные загружаются из "
    "прибора.",
    kRefreshOnConnect);

constexpr EnumRow kOperatingModes[] = {
    {0, "Normal|fr|Normal|kt|nooma-ru"},
    {250, "Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai"},
    {251, "None|fr|Néant|de|Kein|kt|nasi"},
    {252, "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn"},
    {253, "Spcl|fr|Spécial|de|Sonder|kt|supesyaru"}};

constexpr EnumRow kCorvane[] = {{86, "CORVANE|ru|КОРВЕЙН"}};
constexpr EnumRow kPloverModel[] = {{225, "Model Plover 2.x"}};
constexpr std::string_view kDeviceTypeActions[] = {"TK_check_transmitter_rev"};

constexpr VarRecord identity(enumDDVariableClassType cls, std::int16_t size,
                             std::optional<std::int32_t> min, std::optional<std::int32_t> max,
                             std::string_view label, std::string_view help, Handling handling = R) {
  return {.kind = ddvTUnsigned,
          .size = size,
          .classes = cls,
          .handling = handling,
          .minValue = min,
          .maxValue = max,
          .label = label,
          .help = help};
}
constexpr VarRecord text(enumDDVariableType kind, std::int16_t size, std::string_view label,
                         std::string_view help) {
  return {
      .kind = kind, .size = size, .classes = Dev, .handling = Keep, .label = label, .help = help};
}
constexpr VarRecord list(enumDDVariableClassType cls, Handling handling, std::string_view label,
                         std::string_view help, std::span<const EnumRow> rows) {
  return {.kind = ddvTEnumerator,
          .size = 1,
          .classes = cls,
          .handling = handling,
          .label = label,
          .help = help,
          .enumerators = rows};
}

constexpr VarRecord kManufacturerId =
    list(Hart, R, "Manufacturer|ru|Производитель",
         "Manufacturer Identification Code- References a specific manufacturer, which is usually a "
         "company name, that is responsible for the manufacture of this Field Device."
         "|ru|Код идентификации производителя- Указывает производителя (обычно название компании), "
         "отвечающего за изготовление этого полевого прибора.",
         kCorvane);
constexpr VarRecord kDeviceType = [] {
  VarRecord r = list(Hart, R, "Model Number|ru|Номер модели",
                     "Model- References the type of Field Device, usually an advertised model "
                     "number, that is unique to a single manufacturer."
                     "|ru|Модель- Указывает тип полевого прибора, обычно объявленный номер "
                     "модели, единственный у одного производителя.",
                     kPloverModel);
  r.postReadActions = kDeviceTypeActions;
  return r;
}();
constexpr VarRecord kRequestPreambles = identity(
    Hart, 1, 2, 20,
    "Num req preams|fr|Nbr préamb requis|de|Anz.ben.Einleit.|kt|puriannburusuu|ru|Число "
    "преамбул запроса",
    "Number of Request Preambles- Number of Preambles required from the Host request by the "
    "Field Device."
    "|fr|Nombre de préambules de requête- Nombre de préambules que l'instrument s'attend à "
    "recevoir dans la requête de l'hôte."
    "|de|Anzahl der ben. Einleitungen- Vom Abfragemedium verlangte Anzahl der Einleitungen vom "
    "Feldgerät."
    "|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno "
    "kazudesu."
    "|ru|Число преамбул запроса- Число преамбул, которое полевой прибор требует в запросе "
    "ведущего устройства.");
constexpr VarRecord kUniversalRevision = identity(
    Hart, 1, {}, 253,
    "Universal rev|fr|Rév universelle|de|Univ.-Rev.|kt|yuniba-saru .b.rev.e.|ru|Универс. ред.",
    "Universal Revision- Revision of the Universal Device Description, that the Field Device "
    "conforms to."
    "|fr|Révision universelle- Révision de la description universelle d'appareil à laquelle "
    "l'appareil de terrain est conforme."
    "|de|Universal-Revision- Revision der universellen Gerätebeschreibung, der das Feldgerät "
    "entspricht."
    "|kt|yuniba-saru ribizyonn - fi-rudo debaisu ga zyunkyosuru yuniba-saru debaisu "
    "dhisukuripusyonn no ribizyonn desu."
    "|ru|Универсальная редакция- Редакция универсального описания прибора, которому "
    "соответствует полевой прибор.");
constexpr VarRecord kTransmitterRevision = identity(
    Hart, 1, {}, 253,
    "Fld dev rev|fr|Rév app|de|Feldger.-Rev.|kt|fi-rudo debaisu .b.rev.e.|ru|Ред. прибора",
    "Field Device Revision- Revision of the Field Device Specific Device Description, that the "
    "Field Device conforms to."
    "|fr|Révision de l'appareil- Révision de la description spécifique de l'appareil de terrain "
    "à laquelle l'appareil est conforme."
    "|de|Feldgeräte-Revision- Revision der gerätespezifischen Gerätebeschreibung, der das "
    "Feldgerät entspricht."
    "|kt|fi-rudo debaisu ribizyonn - fi-rudo debaisu ga zyunkyosuru debaisu koyuu no debaisu "
    "dhisukuripusyonn no ribizyonn desu."
    "|ru|Редакция полевого прибора- Редакция специфического описания полевого прибора, "
    "которому соответствует прибор.");
constexpr VarRecord kSoftwareRevision = identity(
    Dev, 1, {}, 253,
    "Software rev|fr|Rév logiciel|de|Software-Rev.|kt|sofutouea .b.rev.e.|ru|Ред. ПО",
    "Field Device Software Revision- This revision corresponds to the software or firmware, that "
    "is embedded in the Field Device."
    "|fr|Révision du logiciel- Cette révision correspond au logiciel ou micrologiciel intégré "
    "dans l'appareil de terrain."
    "|de|Software-Revision des Feldgeräts- Diese Revision entspricht der im Feldgerät "
    "eingebetteten Software oder Firmware."
    "|kt|fi-rudo debaisu sofutouea ribizyonn - fi-rudo debaisu ni kumikomareta sofutouea "
    "mataha fa-muuea no ribizyonn desu."
    "|ru|Редакция ПО полевого прибора- Редакция программного обеспечения или микропрограммы, "
    "встроенной в полевой прибор.");
constexpr VarRecord kPollingAddress = identity(
    Hart, 1, {}, 15, "Poll Address|ru|Адрес опроса",
    "Polling Address- Address used by the Host to identify a Field Device, and changeable by the "
    "User to control: the Multidrop Mode for Analog Output 1), and the Analog Output Fixed Mode "
    "of Analog Output 1)."
    "|ru|Адрес опроса- Адрес, по которому ведущее устройство опознаёт полевой прибор; "
    "пользователь может изменить его, чтобы управлять многоточечным режимом аналогового "
    "выхода 1) и режимом фиксированного тока аналогового выхода 1).",
    W);
constexpr VarRecord kTag = text(
    ddvTPackedASCII, 8, "HART Tag|ru|Тег HART",
    "Tag- Text that is associated with the Field Device installation. This text can be used by "
    "the user in any way. A recommended use is as a unique label to a plant that correlates to a "
    "Field Device label: a plant drawing, or on a Control System. This variable is also used as a "
    "type of data link layer address handle."
    "|ru|Тег- Текст, связанный с установкой полевого прибора, который пользователь может "
    "применять по своему усмотрению. Рекомендуется использовать его как уникальную метку, "
    "связывающую прибор со схемой установки или с системой управления. Эта переменная служит "
    "также адресом канального уровня.");
constexpr VarRecord kMessage = text(
    ddvTPackedASCII, 32, "Message|fr|Message|de|Nachricht|kt|meltuse-zi|ru|Сообщение",
    "Message- Text that is associated with the Field Device. This text can be used by the user in "
    "any way. There is no recommended use."
    "|fr|Message- Texte associé à l'appareil de terrain, utilisable librement par l'utilisateur. "
    "Aucun usage n'est recommandé."
    "|de|Nachricht- Text, der dem Feldgerät zugeordnet ist und vom Anwender beliebig verwendet "
    "werden kann. Eine Verwendung wird nicht empfohlen."
    "|kt|messe-zi - fi-rudo debaisu ni kannrennzukerareta tekisuto de, yu-za- ga ziyuu ni siyou "
    "dekimasu. suisyou youto wa arimasenn."
    "|ru|Сообщение- Текст, связанный с полевым прибором, который пользователь может применять "
    "по своему усмотрению. Рекомендуемого применения нет.");
constexpr VarRecord kDescriptor = text(
    ddvTPackedASCII, 16, "Descriptor|fr|Descripteur|de|Beschreibung|kt|kizyutu|ru|Дескриптор",
    "Descriptor- Text that is associated with the Field Device. This text can be used by the user "
    "in any way. There is no specific recommended use."
    "|fr|Descripteur- Texte associé à l'appareil de terrain, utilisable librement par "
    "l'utilisateur. Aucun usage particulier n'est recommandé."
    "|de|Beschreibung- Text, der dem Feldgerät zugeordnet ist und vom Anwender beliebig "
    "verwendet werden kann. Eine bestimmte Verwendung wird nicht empfohlen."
    "|kt|kizyutusi - fi-rudo debaisu ni kannrennzukerareta tekisuto de, yu-za- ga ziyuu ni siyou "
    "dekimasu. tokutei no suisyou youto wa arimasenn."
    "|ru|Дескриптор- Текст, связанный с полевым прибором, который пользователь может применять "
    "по своему усмотрению. Особого рекомендуемого применения нет.");
constexpr VarRecord kDate = text(
    ddvTDate, 3, "Date|fr|Date|de|Datum|kt|hiduke|ru|Дата",
    "Date- Gregorian calendar date that is stored in the Field Device. This date can be used by "
    "the user in any way. There is no specific recommended use."
    "|fr|Date- Date du calendrier grégorien enregistrée dans l'appareil de terrain, utilisable "
    "librement par l'utilisateur. Aucun usage particulier n'est recommandé."
    "|de|Datum- Im Feldgerät gespeichertes Datum des gregorianischen Kalenders, das vom Anwender "
    "beliebig verwendet werden kann. Eine bestimmte Verwendung wird nicht empfohlen."
    "|kt|hiduke - fi-rudo debaisu ni kirokusareta seireki no hiduke de, yu-za- ga ziyuu ni siyou "
    "dekimasu. tokutei no suisyou youto wa arimasenn."
    "|ru|Дата- Дата григорианского календаря, хранимая в полевом приборе, которую пользователь "
    "может применять по своему усмотрению. Особого рекомендуемого применения нет.");
constexpr VarRecord kFinalAssemblyNumber = [] {
  VarRecord r = identity(
      Dev, 3, {}, 16777215,
      "Final asmbly num|fr|N° assemblage|de|Endmontagenr.|kt|saisyuu kumitate banngou|ru|Номер "
      "сборки",
      "Final Assembly Number- Number that is used for identification purposes, and is associated "
      "with the overall Field Device."
      "|fr|Numéro d'assemblage final- Numéro d'identification associé à l'ensemble de "
      "l'appareil de terrain."
      "|de|Endmontagenummer- Zur Identifikation dienende Nummer, die dem gesamten Feldgerät "
      "zugeordnet ist."
      "|kt|saisyuu kumitate banngou - fi-rudo debaisu zenntai ni kannrennzukerareta sikibetu "
      "you no banngou desu."
      "|ru|Номер окончательной сборки- Номер для целей идентификации, относящийся к полевому "
      "прибору в целом.",
      Keep);
  r.editFormat = "8u";
  return r;
}();

// The dynamic variables' assignments.
constexpr std::string_view kFlowText = "Flow|ru|Расход";
constexpr std::string_view kMassText = "Mass|ru|Масса";
constexpr std::string_view kTemperatureText = "Process Temperature|ru|Температура процесса";
constexpr EnumRow kPrimaryCodes[] = {{0, kMassText}, {1, kFlowText}};
constexpr EnumRow kSecondaryCodes[] = {{0, kMassText}, {1, kFlowText}, {2, kTemperatureText}};
constexpr EnumRow kFurtherCodes[] = {{1, kFlowText},
                                     {0, kMassText},
                                     {2, kTemperatureText},
                                     {4, "NR Totalizer|ru|Несбрасываемый сумматор"},
                                     {3, "R Totalizer|ru|Сбрасываемый сумматор"},
                                     {5, "Custom Unit|ru|Пользовательская единица"}};
constexpr VarRecord assignment(std::string_view label, std::string_view help,
                               std::span<const EnumRow> rows) {
  return list(Hart, Keep, label, help, rows);
}
constexpr VarRecord kPrimaryCode = assignment(
    "PV is|ru|ПП это",
    "Primary Variable Code- Selects the reading the device reports as its Primary Variable."
    "|ru|Код первичной переменной- Выбирает измерение, которое прибор передаёт как первичную "
    "переменную.",
    kPrimaryCodes);
constexpr VarRecord kSecondaryCode = assignment(
    "SV is|fr|VS est|de|SV ist|kt|.b.SV.e. wa|ru|ВП это",
    "Secondary Variable Code- Selects the reading the device reports as its Secondary Variable."
    "|fr|Code de la variable secondaire- Choisit la mesure que l'appareil transmet comme "
    "variable secondaire."
    "|de|Code der Sekundärvariablen- Wählt den Messwert, den das Gerät als Sekundärvariable "
    "meldet."
    "|kt|.b.SV.e. ko-do - debaisu ga seka-ndari hennsuu to site houkokusuru sokuteiti wo "
    "sentakusimasu."
    "|ru|Код вторичной переменной- Выбирает измерение, которое прибор передаёт как вторичную "
    "переменную.",
    kSecondaryCodes);
constexpr VarRecord kTertiaryCode = assignment(
    "TV is|fr|VT est|de|TV ist|kt|.b.TV.e. wa|ru|ТП это",
    "Tertiary Variable Code- Selects the reading the device reports as its Tertiary Variable."
    "|fr|Code de la variable tertiaire- Choisit la mesure que l'appareil transmet comme "
    "variable tertiaire."
    "|de|Code der Tertiärvariablen- Wählt den Messwert, den das Gerät als Tertiärvariable "
    "meldet."
    "|kt|.b.TV.e. ko-do - debaisu ga ta-syari hennsuu to site houkokusuru sokuteiti wo "
    "sentakusimasu."
    "|ru|Код третичной переменной- Выбирает измерение, которое прибор передаёт как третичную "
    "переменную.",
    kFurtherCodes);
constexpr VarRecord kFourthCode = assignment(
    "QV is|ru|ЧП это",
    "Fourth Variable Code- Selects the reading the device reports as its Fourth Variable."
    "|ru|Код четвёртой переменной- Выбирает измерение, которое прибор передаёт как четвёртую "
    "переменную.",
    kFurtherCodes);

// The unit variables.
constexpr EnumRow kTemperatureUnits[] = {
    {32, "°C|ru|°C", "Degrees Celsius|fr|Degrés Celsius|de|Grad Celsius|kt|.b.Deg .e.serusiusu"},
    {33, "°F|ru|°F",
     "Degrees Fahrenheit|fr|Degrés Fahrenheit|de|Grad Fahrenheit|kt|.b.Deg .e.fwa-rennhaito"}};
constexpr EnumRow kTotalizerUnits[] = {
    {168, "SCF|ru|ст. куб. фут", "Standard cubic feet."},
    {166, "Nm3|ru|нм3", "Normal cubic meters."},
    {167, "Nl|ru|нл", "Normal liters."},
    {63, "lbs|ru|фунт", "Pounds|fr|Livres|de|Pfund|kt|pondo"},
    {61, "kg|ru|кг", "Kilograms|fr|Kilogrammes|de|Kilogramm|kt|kiroguramu"}};
constexpr EnumRow kDiameterUnits[] = {
    {47, "inches|ru|дюймы"}, {44, "feet|ru|футы"}, {45, "meters|ru|метры"}, {49, "mm|ru|мм"}};
constexpr EnumRow kAreaUnits[] = {{241, "in2|ru|дюйм2", "Square inches."},
                                  {242, "ft2|ru|фут2", "Square feet."},
                                  {243, "m2|ru|м2", "Square meters."},
                                  {244, "mm2|ru|мм2", "Square millimeters."}};
constexpr EnumRow kDensityUnits[] = {
    {94, "lb/ft3|ru|фунт/фут3",
     "Pounds Per Cubic Foot|fr|Livres par pied cube|de|Pfund pro Kubikfuß|kt|pondo pa- "
     "rippou fwi-to"},
    {92, "kg/m3|ru|кг/м3",
     "Kilograms Per Cubic Meter|fr|Kilogrammes par mètre cube|de|Kilogramm pro Kubikmeter|kt|"
     "kiroguramu pa- rippou me-toru"}};
constexpr EnumRow kStpPressures[] = {{1, "1 Atmosphere|ru|1 атмосфера"}, {0, "1 Bar|ru|1 бар"}};
constexpr VarRecord unit(std::string_view label, std::string_view help,
                         std::span<const EnumRow> rows) {
  return list(Comp, Keep, label, help, rows);
}
constexpr VarRecord kTemperatureUnitsVar =
    unit("Temperature Units|ru|Единицы температуры",
         "The unit the temperature readings show in.|ru|Единица, в которой показываются "
         "значения температуры.",
         kTemperatureUnits);
constexpr VarRecord kTotalizerUnitsVar = unit(
    "Totalizer Units|ru|Единицы сумматора",
    "The unit the totalizers count in.|ru|Единица, в которой считают сумматоры.", kTotalizerUnits);
constexpr VarRecord kDiameterUnitsVar =
    unit("Diameter Units|ru|Единицы диаметра",
         "The unit the pipe diameter shows in.|ru|Единица, в которой показывается диаметр "
         "трубы.",
         kDiameterUnits);
constexpr VarRecord kAreaUnitsVar = [] {
  VarRecord r = unit("Area Units|ru|Единицы площади",
                     "The unit the flow area shows in.|ru|Единица, в которой показывается "
                     "площадь сечения потока.",
                     kAreaUnits);
  r.validity = &validUnlessFlowBody;
  return r;
}();
constexpr VarRecord kDensityUnitsVar =
    unit("Density Units|ru|Единицы плотности",
         "The unit the gas densities show in.|ru|Единица, в которой показываются плотности "
         "газа.",
         kDensityUnits);
constexpr VarRecord kStpPressure =
    unit("STP Pressure|ru|Давление при СУ",
         "STP Pressure - Permits the user to modify STP conditions to application specific "
         "requirements. Select Standard Pressure of 1 atmosphere (14.7 psia) or 1 bar (14.5 psia)."
         "|ru|Давление при СУ - Позволяет пользователю приспособить стандартные условия к "
         "требованиям применения. Выберите стандартное давление 1 атмосфера (14,7 psia) или "
         "1 бар (14,5 psia).",
         kStpPressures);

constexpr VarRecord kOperatingModeCode{
    .kind = ddvTEnumerator, .size = 1, .handling = Keep, .enumerators = kOperatingModes};

constexpr auto kIdentityAttrs = std::array{var("__VXR__DynAvailTime", kDynAvailTime),
                                           var("__VXR__StaticAvailTime", kStaticAvailTime),
                                           var("__VXR__RefreshOnConnect", kRefreshOnConnectVar),
                                           var("operating_mode_code", kOperatingModeCode),
                                           var("manufacturer_id", kManufacturerId),
                                           var("device_type", kDeviceType),
                                           var("request_preambles", kRequestPreambles),
                                           var("universal_revision", kUniversalRevision),
                                           var("transmitter_revision", kTransmitterRevision),
                                           var("software_revision", kSoftwareRevision),
                                           var("device_id", kDeviceId),
                                           var("polling_address", kPollingAddress),
                                           var("tag", kTag),
                                           var("message", kMessage),
                                           var("descriptor", kDescriptor),
                                           var("date", kDate),
                                           var("final_assembly_number", kFinalAssemblyNumber),
                                           var("primary_variable_code", kPrimaryCode),
                                           var("secondary_variable_code", kSecondaryCode),
                                           var("tertiary_variable_code", kTertiaryCode),
                                           var("fourth_variable_code", kFourthCode),
                                           var("mass_units", kMassUnitsVar),
                                           var("temperature_units", kTemperatureUnitsVar),
                                           var("totalizer_units", kTotalizerUnitsVar),
                                           var("diameter_units", kDiameterUnitsVar),
                                           var("area_units", kAreaUnitsVar),
                                           var("density_units", kDensityUnitsVar),
                                           var("stp_pressure", kStpPressure)};
static_assert(kIdentityAttrs.size() == 28);

// ---- process values, limits and loop currents --------------------------------------------------

constexpr auto Corr = ddvCCorrection, Out = ddvCAnalogOutput, Dyn = ddvCDynamic;

// A reading shows one or two decimals as its places variable holds 1 or 2, else none: a read
// for each comparison.
template <Literal Places>
std::string_view placesFormat(const Context& c) {
  if (holds(c, Places.view(), 1)) return ".1f";
  if (holds(c, Places.view(), 2)) return ".2f";
  return "0.0f";
}
// A trend runs from 0 up to the larger of its loop's set points, read a third time.
template <Literal Upper, Literal Lower>
plat::ComPtr<_CVariable> upToLargerSetPoint(const Context& c, _CVariable* v) {
  plat::ComPtr<_CType> t = v->TypeInfo();
  t->MinValues(0, plat::Variant(static_cast<std::int16_t>(0)));
  const plat::Variant upper = readValue(c, Upper.view());
  const plat::Variant lower = readValue(c, Lower.view());
  const bool upperLarger = compare(upper, lower) == plat::VarCmp::Gt;
  t->MaxValues(0, readValue(c, upperLarger ? Upper.view() : Lower.view()));
  return v;
}

constexpr VarRecord reading(std::string_view label, FormatRule display,
                            std::string_view format = {}, enumDDVariableClassType cls = Corr) {
  return {.kind = ddvTFloat,
          .classes = cls,
          .displayFormat = format,
          .displayRule = display,
          .label = label,
          .alsoClass = Dyn};
}
constexpr VarRecord kFlow1Value = reading("PV Flow|ru|ПП Расход", &placesFormat<"flow_places">);
constexpr VarRecord kMass1Value =
    reading("PV Mass|ru|ПП Массовый расход", &placesFormat<"mass_places">);
constexpr VarRecord kFlow2Value = reading("SV Flow|ru|ВП Расход", &placesFormat<"flow_places">);
constexpr VarRecord kMass2Value =
    reading("SV Mass|ru|ВП Массовый расход", &placesFormat<"mass_places">);
constexpr VarRecord kTemperatureValue =
    reading("SV Process Temperature|ru|ВП Температура процесса", nullptr, ".2f");
constexpr VarRecord kTemperatureTrend = [] {
  VarRecord r = reading("Process Temperature|ru|Температура процесса", nullptr, ".2f", Dev);
  r.rule = &upToLargerSetPoint<"temp_set20mA", "temp_set4mA">;
  return r;
}();

constexpr std::string_view kCustomUnitTextHelp =
    "Text describing the units for the custom unit output.";
constexpr VarRecord kCustomUnitText{
    .kind = ddvTASCII,
    .size = 6,
    .classes = Comp,
    .handling = Handling::ReadWrite,
    .label = "Custom Unit Text|ru|Текст пользовательской единицы",
    .help =
        "Text describing the units for the custom unit output.|ru|Текст, описывающий "
        "единицы пользовательского выхода."};
constexpr EnumRow kCustomLengths[] = {
    {47, "in|ru|дюйм", "Inches|fr|Pouces|de|Zoll|kt|inti"},
    {44, "ft|ru|фут", "Feet|fr|Pieds|de|Fuß|kt|fwi-to"},
    {48, "cm|ru|см", "Centimeters|fr|Centimètres|de|Zentimeter|kt|senntime-toru"},
    {45, "m|ru|м", "Meters|fr|Mètres|de|Meter|kt|me-toru"}};
constexpr VarRecord kCustomUnitTextFake{.kind = ddvTEnumerator,
                                        .size = 1,
                                        .classes = Comp,
                                        .handling = Handling::ReadWrite,
                                        .label = "Custom Unit Text",
                                        .help = kCustomUnitTextHelp,
                                        .enumerators = kCustomLengths};
constexpr VarRecord kCustomUnitMult{
    .kind = ddvTFloat,
    .classes = Comp,
    .handling = Handling::ReadWrite,
    .displayFormat = ".6f",
    .label = "Custom Unit Mult|ru|Множитель пользовательской единицы",
    .help =
        "Multiplier used to calculate the custom unit output. The multiplier is applied "
        "based on the PV.|ru|Множитель для расчёта пользовательского выхода. Множитель "
        "применяется к ПП."};
constexpr VarRecord kCustomUnitValue{
    .kind = ddvTFloat,
    .classes = Comp,
    .displayFormat = ".2f",
    .label = "Custom Unit|ru|Пользовательская единица",
    .help =
        "Process measurement in customer designated units.|ru|Измеренное значение процесса "
        "в единицах, заданных заказчиком.",
    .alsoClass = Dyn};
constexpr VarRecord kMinimumSpan{
    .kind = ddvTFloat, .classes = Comp, .displayFormat = ".2f", .label = "Minimum Span"};

constexpr EnumRow kTransferCopied[] = {{0, ""}};
constexpr VarRecord kTransferFunction{.kind = ddvTEnumerator,
                                      .size = 1,
                                      .classes = Comp,
                                      .label =
                                          "Xfer fnctn|fr|Fonction transfert|de|"
                                          "Übertragungsfkt.|kt|tenndou kannsuu",
                                      .enumerators = kTransferCopied,
                                      .copiedFrom = "transfer_function_code"};
constexpr VarRecord kSensorSerialNumber{
    .kind = ddvTUnsigned,
    .size = 3,
    .classes = Dev,
    .label = "PV Snsr s/n|fr|N° série capt VP|de|PV Sensor S/N|kt|.b.PV.e. sennsa siriaru"};
constexpr VarRecord kDamping{
    .kind = ddvTFloat,
    .classes = Corr,
    .handling = Keep,
    .displayFormat = "4.0f",
    .editFormat = "4.0f",
    .label = "Damping|ru|Демпфирование",
    .help =
        "Damping - Adds additional time delay to the Plover. Enter value as a time constant "
        "from 0 to 15 seconds.|ru|Демпфирование - Добавляет дополнительную задержку "
        "времени в Plover. Введите значение как постоянную времени от 0 до 15 секунд.",
    .constantUnit = "s|kt|.b.s.e."};

constexpr VarRecord limit(std::string_view label, std::string_view help) {
  return {.kind = ddvTFloat,
          .classes = Corr,
          .handling = Keep,
          .displayFormat = ".2f",
          .editFormat = ".2f",
          .label = label,
          .help = help};
}
constexpr std::string_view kLowerXducer = "Lower Xducer Limit", kUpperXducer = "Upper Xducer Limit";
constexpr VarRecord kFlowLowerLimit =
    limit(kLowerXducer,
          "Lower Xducer Limit - Probe calibration factor, flow rates less than this "
          "value are outside the original calibration range.");
constexpr VarRecord kFlowUpperLimit =
    limit(kUpperXducer,
          "Upper Xducer Limit - Probe calibration factor, flow rates exceeding this "
          "value are outside the original calibration range.");
constexpr VarRecord kMassLowerLimit =
    limit(kLowerXducer,
          "Lower Xducer Limit - Probe calibration factor, mass flow rates less than "
          "this value are outside the original calibration range.");
constexpr VarRecord kMassUpperLimit =
    limit(kUpperXducer,
          "Upper Xducer Limit - Probe calibration factor, mass flow rates exceeding "
          "this value are outside the original calibration range.");
constexpr VarRecord kTempLowerLimit =
    limit(kLowerXducer,
          "Lower Xducer Limit - Probe calibration factor, temperatures less than "
          "this value are outside the original calibration range.");
constexpr VarRecord kTempUpperLimit =
    limit(kUpperXducer,
          "Upper Xducer Limit - Probe calibration factor, temperatures exceeding "
          "this value are outside the original calibration range.");

constexpr std::string_view kMilliAmps = "mA|kt|.b.mA.e.";
constexpr VarRecord kCurrent{
    .kind = ddvTFloat,
    .classes = Out,
    .handling = Keep,
    .displayFormat = "5.2f",
    .editFormat = "5.2f",
    .label = "PV Loop|ru|ПП Токовая петля",
    .help =
        "Analog Output Value- Value that tracks the Digital Value representation, under "
        "normal operating modes.|ru|Значение аналогового выхода- Значение, следующее за "
        "цифровым значением в нормальных режимах работы.",
    .constantUnit = kMilliAmps,
    .alsoClass = Dyn};
constexpr VarRecord kSvCurrent{
    .kind = ddvTFloat,
    .classes = Out,
    .handling = Keep,
    .displayFormat = "5.2f",
    .editFormat = "5.2f",
    .label = "SV Loop|ru|ВП Токовая петля",
    .help =
        "Analog Output Value- Value that tracks the Digital Value representation, under "
        "normal operating modes.|fr|Valeur de la sortie analogique- Valeur qui suit la "
        "valeur numérique dans les modes de fonctionnement normaux.|de|Wert des "
        "Analogausgangs- Wert, der im Normalbetrieb dem Digitalwert folgt.|kt|anarogu "
        "syuturyoku ti - tuuzyou no dousa mo-do de dezitaru ti ni tuizuisuru ti desu."
        "|ru|Значение аналогового выхода- Значение, следующее за цифровым значением в "
        "нормальных режимах работы.",
    .constantUnit = kMilliAmps,
    .alsoClass = Dyn};
constexpr EnumRow kFaultStates[] = {
    {1, "3.6mA|ru|3,6 мА"}, {0, "22mA|ru|22 мА"}, {239, "Hold|ru|Удержание"}};
constexpr VarRecord kFault{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = Out,
    .handling = Keep,
    .label = "Fault State|ru|Состояние при отказе",
    .help =
        "Fault State - Select how the Analog output of the Plover will respond if a fault "
        "in the instrument is detected.|ru|Состояние при отказе - Выберите, как аналоговый "
        "выход Plover реагирует на обнаруженную неисправность прибора.",
    .enumerators = kFaultStates,
    .alsoClass = ddvCDiagnostic};
constexpr VarRecord setPoint(std::string_view label, std::string_view help) {
  return {.kind = ddvTFloat,
          .classes = Out,
          .handling = Keep,
          .displayFormat = ".2f",
          .editFormat = ".2f",
          .label = label,
          .help = help};
}
constexpr std::string_view kPvLower = "PV Lwr Range Val|ru|ПП НГД",
                           kPvUpper = "PV Upr Range Val|ru|ПП ВГД",
                           kSvLower = "SV Lwr Range Val|ru|ВП НГД",
                           kSvUpper = "SV Upr Range Val|ru|ВП ВГД";
constexpr VarRecord kPvSet4 = setPoint(
    kPvLower,
    "PV Lwr Range Val - Enter the 4 mA point using the units of measurement previously selected"
    "|ru|ПП НГД - Введите точку 4 мА в ранее выбранных единицах измерения");
constexpr VarRecord kPvSet20 = setPoint(
    kPvUpper,
    "PV Upr Range Val - Enter the 20 mA point using the units of measurement previously selected."
    "|ru|ПП ВГД - Введите точку 20 мА в ранее выбранных единицах измерения.");
constexpr VarRecord kSvSet4 = setPoint(
    kSvLower,
    "SV Lwr Range Val - Enter the 4 mA point using the units of measurement previously selected."
    "|ru|ВП НГД - Введите точку 4 мА в ранее выбранных единицах измерения.");
constexpr VarRecord kSvSet20 = setPoint(
    kSvUpper,
    "SV Upr Range Val - Enter the 20 mA point using the units of measurement previously selected."
    "|ru|ВП ВГД - Введите точку 20 мА в ранее выбранных единицах измерения.");
constexpr VarRecord percentRange(std::string_view label) {
  return {.kind = ddvTFloat,
          .classes = Out,
          .displayFormat = ".2f",
          .label = label,
          .constantUnit = "% ",
          .alsoClass = Dyn};
}
constexpr VarRecord kPercentRange = percentRange("PV % Range|ru|ПП % диапазона");
constexpr VarRecord kSvPercentRange = percentRange("SV % Range|ru|ВП % диапазона");
constexpr EnumRow kSpecificModels[] = {{2, "Plover-A0"}, {1, "Plover-A1"}, {0, "Plover-A4"}};
constexpr std::string_view kSpecificModelActions[] = {"SyncLocal_specific_model"};
constexpr VarRecord kSpecificModel{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = Dev,
    .label = "Specific Model|ru|Конкретная модель",
    .help = "Select the appropriate Plover model.|ru|Выберите подходящую модель Plover.",
    .enumerators = kSpecificModels,
    .postReadActions = kSpecificModelActions};

constexpr auto kProcessAttrs = std::array{var("flow1_value", kFlow1Value),
                                          var("mass1_value", kMass1Value),
                                          var("flow2_value", kFlow2Value),
                                          var("mass2_value", kMass2Value),
                                          var("temperature_value", kTemperatureValue),
                                          var("temperature_value_TREND", kTemperatureTrend),
                                          var("custom_unit_text", kCustomUnitText),
                                          var("custom_unit_text_fake", kCustomUnitTextFake),
                                          var("custom_unit_mult", kCustomUnitMult),
                                          var("custom_unit_value", kCustomUnitValue),
                                          var("flow_minimum_span", kMinimumSpan),
                                          var("mass_minimum_span", kMinimumSpan),
                                          var("temp_minimum_span", kMinimumSpan),
                                          var("transfer_function", kTransferFunction),
                                          var("sensor_serial_number", kSensorSerialNumber),
                                          var("damping", kDamping),
                                          var("flow_lower_transducer_limit", kFlowLowerLimit),
                                          var("flow_upper_transducer_limit", kFlowUpperLimit),
                                          var("mass_lower_transducer_limit", kMassLowerLimit),
                                          var("mass_upper_transducer_limit", kMassUpperLimit),
                                          var("temp_lower_transducer_limit", kTempLowerLimit),
                                          var("temp_upper_transducer_limit", kTempUpperLimit),
                                          var("current", kCurrent),
                                          var("SV_current", kSvCurrent),
                                          var("fault", kFault),
                                          var("flow1_set4mA", kPvSet4),
                                          var("flow1_set20mA", kPvSet20),
                                          var("mass1_set4mA", kPvSet4),
                                          var("mass1_set20mA", kPvSet20),
                                          var("flow2_set4mA", kSvSet4),
                                          var("flow2_set20mA", kSvSet20),
                                          var("mass2_set4mA", kSvSet4),
                                          var("mass2_set20mA", kSvSet20),
                                          var("temp_set4mA", kSvSet4),
                                          var("temp_set20mA", kSvSet20),
                                          var("percent_range", kPercentRange),
                                          var("SV_percent_range", kSvPercentRange),
                                          var("specific_model", kSpecificModel)};
static_assert(kProcessAttrs.size() == 38);

// ---- flow configuration
// --------------------------------------------------------------------------

constexpr auto RW = Handling::ReadWrite;

// The flow body sensor (type 3) names its bore, every other sensor the pipe's: label and help
// follow a read each.
plat::ComPtr<_CVariable> boreTexts(const Context& c, _CVariable* v) {
  v->Label("");
  v->Label(holds(c, "sensor_type", 3) ? "Flow Body ID|ru|Внутр. диаметр корпуса"
                                      : "Pipe ID|ru|Внутр. диаметр трубы");
  v->Help("");
  v->Help(holds(c, "sensor_type", 3)
              ? "Flow Body Inside Diameter - Enter the inside diameter of the flow body as shown "
                "on its name plate.|ru|Внутренний диаметр корпуса - Введите внутренний диаметр "
                "корпуса расходомера, указанный на его табличке."
              : "Pipe Inside Diameter - The flow area must be entered. This is done by either "
                "entering the inside diameter of a pipe or the cross sectional area of the pipe "
                "or duct.|ru|Внутренний диаметр трубы - Необходимо ввести площадь сечения "
                "потока. Для этого введите либо внутренний диаметр трубы, либо площадь "
                "поперечного сечения трубы или канала.");
  return v;
}

constexpr VarRecord geometry(std::string_view format, std::optional<std::string_view> label,
                             std::optional<std::string_view> help) {
  return {.kind = ddvTFloat,
          .classes = Comp,
          .handling = Keep,
          .displayFormat = format,
          .label = label,
          .help = help};
}
constexpr VarRecord kDiameter = [] {
  VarRecord r = geometry(".4f", {}, {});
  r.rule = &boreTexts;
  return r;
}();
constexpr VarRecord kArea = [] {
  VarRecord r = geometry(
      ".4f", "Flow Area|ru|Площадь сечения потока",
      "Flow Area - The flow area must be entered. This is done by either entering the inside "
      "diameter of a pipe or the cross sectional area of the pipe or duct.|ru|Площадь сечения "
      "потока - Необходимо ввести площадь сечения потока. Для этого введите либо внутренний "
      "диаметр трубы, либо площадь поперечного сечения трубы или канала.");
  r.validity = &validUnlessFlowBody;
  return r;
}();
constexpr std::string_view kCalPipeArea = "Cal Pipe Area|ru|Калибр. площадь трубы";
constexpr VarRecord kCalAreaA =
    geometry(".5f", kCalPipeArea,
             "Cal Pipe Inside Area - The inside area of the pipe used during calibration.|ru|"
             "Калибровочная внутренняя площадь трубы - Внутренняя площадь трубы, "
             "использованной при калибровке.");
constexpr VarRecord kCalAreaB = geometry(".5f", kCalPipeArea, kCalPipeArea);

constexpr EnumRow kOnOff[] = {{0, "Disabled|ru|Выключено"}, {1, "Enabled|ru|Включено"}};
constexpr VarRecord choice(Handling handling, std::string_view label, std::string_view help,
                           std::span<const EnumRow> rows) {
  return list(Dev, handling, label, help, rows);
}
constexpr VarRecord kAutoSwitching =
    choice(RW, "Auto Switching|ru|Автопереключение",
           "Enable or Disable the auto switching operation.|ru|Включение или выключение "
           "автоматического переключения.",
           kOnOff);
constexpr VarRecord kTotalizerRMode =
    choice(Keep, "R Totalizer Mode|ru|Режим сбрасываемого сумматора",
           "Mode - Enable or Disable the totalizer operation.|ru|Режим - Включение или "
           "выключение сумматора.",
           kOnOff);
constexpr EnumRow kPulseModes[] = {{2, "Pulse Output|ru|Импульсный выход"},
                                   {1, "Alarm|ru|Сигнализация"},
                                   {0, "Disable|ru|Выключено"}};
constexpr VarRecord kPulseMode =
    choice(Keep, "Output Function|ru|Функция выхода",
           "Output Function - select the operation of the transistor output.|ru|Функция выхода "
           "- выберите режим работы транзисторного выхода.",
           kPulseModes);
constexpr EnumRow kPulseUnits[] = {
    {168, "SCF|ru|ст. куб. фут", "Standard cubic feet."},
    {166, "Nm3|ru|нм3", "Normal cubic meters."},
    {167, "Nl|ru|нл", "Normal liters."},
    {63, "lbs|ru|фунт", "Pounds|fr|Livres|de|Pfund|kt|ponndo"},
    {61, "kg|ru|кг", "Kilograms|fr|Kilogrammes|de|Kilogramm|kt|kiroguramu"}};
constexpr VarRecord kPulseUnitsVar =
    choice(RW, "Pulse Units|ru|Единицы импульсов",
           "Pulse Units - Select units of measurements used by the pulse output.|ru|Единицы "
           "импульсов - Выберите единицы измерения импульсного выхода.",
           kPulseUnits);
constexpr EnumRow kPulseMults[] = {
    {0, "0.0001|ru|0.0001"}, {1, "0.001|ru|0.001"}, {2, "0.01|ru|0.01"}, {3, "0.1|ru|0.1"},
    {4, "1|ru|1"},           {5, "10|ru|10"},       {6, "100|ru|100"},   {7, "1000|ru|1000"}};
constexpr VarRecord kPulseMult = choice(
    RW, "Pulse Multiplier|ru|Множитель импульсов",
    "Multiplier for the pulse output. For example, for a flow rate of 200 units per second,use a "
    "multiplier of 10 to create a pulse rate of 2000 Hz. If the pulse rate is too high, a Pulse "
    "Multiplier Error will occur.|ru|Множитель импульсного выхода. Например, при расходе 200 "
    "единиц в секунду множитель 10 даёт частоту импульсов 2000 Гц. Если частота импульсов "
    "слишком высока, возникает ошибка множителя импульсов.",
    kPulseMults);
constexpr EnumRow kPulseFreqs[] = {
    {0, "10|ru|10"}, {1, "100|ru|100"}, {2, "1000|ru|1000"}, {3, "10000|ru|10000"}};
constexpr VarRecord kPulseFreq = choice(
    RW, "Pulse Max Freq|ru|Макс. частота импульсов",
    "Pulse Maximum Frequency - Select the maximum frequency that matches the specifications of "
    "the external counter. If the actual pulse rate is higher than this value a “Pulse "
    "Multiplier Error” will occur.|ru|Максимальная частота импульсов - Выберите максимальную "
    "частоту, соответствующую характеристикам внешнего счётчика. Если фактическая частота "
    "импульсов выше этого значения, возникает «Ошибка множителя импульсов».",
    kPulseFreqs);
constexpr VarRecord kAlarmSetpoint{
    .kind = ddvTFloat,
    .classes = Dev,
    .handling = RW,
    .displayFormat = ".2f",
    .editFormat = ".2f",
    .label = "Alarm Setpoint|ru|Уставка сигнализации",
    .help =
        "Alarm Setpoint - Enter the PV value that corresponds to the desired alarm point."
        "|ru|Уставка сигнализации - Введите значение ПП, соответствующее желаемой точке "
        "срабатывания сигнализации."};
constexpr EnumRow kAlarmModes[] = {{1, "Low Flow|ru|Низкий расход"},
                                   {0, "High Flow|ru|Высокий расход"}};
constexpr VarRecord kAlarmMode =
    choice(Keep, "Alarm Operation|ru|Режим сигнализации",
           "Alarm Operation - Select whether the alarm trips at low or at high flow.|ru|Режим "
           "сигнализации - Выберите, срабатывает ли сигнализация при низком или при высоком "
           "расходе.",
           kAlarmModes);
constexpr std::string_view kMilliWatts = "mW|ru|мВт";
constexpr VarRecord kZeroFlowSignal{
    .kind = ddvTFloat,
    .classes = Dev,
    .handling = RW,
    .displayFormat = ".1f",
    .editFormat = ".1f",
    .label = "Zero Flow Signal|ru|Сигнал нулевого расхода",
    .help =
        "Zero Flow Signal - value which represents the signal at zero flow.|ru|Сигнал "
        "нулевого расхода - значение, представляющее сигнал при нулевом расходе.",
    .constantUnit = kMilliWatts};
constexpr auto Svc = ddvCService;
constexpr VarRecord serviceText(enumDDVariableType kind, std::int16_t size, Handling handling,
                                std::string_view label, std::string_view help) {
  return {.kind = kind,
          .size = size,
          .classes = Dev,
          .handling = handling,
          .label = label,
          .help = help,
          .alsoClass = Svc};
}
constexpr VarRecord kInitials = serviceText(
    ddvTPackedASCII, 16, Keep, "Date/Time/Initials|ru|Дата/Время/Инициалы",
    "Date/Time/Initials - When and by whom the configuration was performed.|ru|Дата/Время/"
    "Инициалы - Когда и кем выполнена конфигурация.");
constexpr VarRecord kLocalTag{.kind = ddvTASCII,
                              .size = 16,
                              .classes = Dev,
                              .handling = RW,
                              .label = "Local Tag|ru|Локальный тег",
                              .help =
                                  "Text describing the local tag designation for the unit."
                                  "|ru|Текст локального обозначения тега прибора."};
constexpr VarRecord kCorvaneSN = serviceText(
    ddvTASCII, 11, Keep, "Corvane S/N|ru|Corvane S/N",
    "Corvane S/N - Serial number of this unit.|ru|Corvane S/N - Серийный номер этого прибора.");
constexpr VarRecord kNSPValue{.kind = ddvTUnsigned,
                              .size = 2,
                              .classes = Dev,
                              .handling = RW,
                              .label = "NSP Value|ru|Значение NSP",
                              .help =
                                  "Enter new value when directed by Corvane.|ru|Введите "
                                  "новое значение по указанию Corvane.",
                              .alsoClass = Svc};
constexpr VarRecord kSignal{
    .kind = ddvTFloat,
    .classes = Dev,
    .displayFormat = ".1f",
    .label = "Signal|ru|Сигнал",
    .help =
        "Signal - Displays the signal and the corresponding value of the PV. These values can "
        "be compared against the original calibration data to determine if configuration of "
        "the Plover has changed since originally calibrated .|ru|Сигнал - Показывает сигнал "
        "и соответствующее значение ПП. Эти значения можно сравнить с исходными "
        "калибровочными данными, чтобы определить, изменилась ли конфигурация Plover после "
        "первоначальной калибровки.",
    .constantUnit = kMilliWatts,
    .alsoClass = Dyn};
constexpr VarRecord kFirmwareVersion = serviceText(
    ddvTASCII, 24, R, "Firmware Version|ru|Версия микропрограммы",
    "Firmware Version - Provides the version and date of the Firmware used by the Plover.|ru|"
    "Версия микропрограммы - Показывает версию и дату микропрограммы, используемой Plover.");

constexpr auto kGeometryAttrs = std::array{var("diameter", kDiameter),
                                           var("area", kArea),
                                           var("calareaA", kCalAreaA),
                                           var("calareaB", kCalAreaB),
                                           var("AutoSwitching", kAutoSwitching),
                                           var("totalizerR_mode", kTotalizerRMode),
                                           var("pulse_mode", kPulseMode),
                                           var("pulse_units", kPulseUnitsVar),
                                           var("pulse_mult", kPulseMult),
                                           var("pulse_freq", kPulseFreq),
                                           var("alarm_setpoint", kAlarmSetpoint),
                                           var("alarm_mode", kAlarmMode),
                                           var("zero_flow_sig_A", kZeroFlowSignal),
                                           var("zero_flow_sig_B", kZeroFlowSignal),
                                           var("initials", kInitials),
                                           var("local_tag", kLocalTag),
                                           var("CorvaneSN", kCorvaneSN),
                                           var("NSPValue", kNSPValue),
                                           var("signal", kSignal),
                                           var("firmware_version", kFirmwareVersion)};
static_assert(kGeometryAttrs.size() == 20);

constexpr EnumRow kTotalizerMults[] = {{0, "1|ru|1"},           {1, "10|ru|10"},
                                       {2, "100|ru|100"},       {3, "1,000|ru|1,000"},
                                       {4, "10,000|ru|10,000"}, {5, "100,000|ru|100,000"}};
constexpr VarRecord kTotalizerNRMult = choice(
    RW, "NR Totalizer Mult|ru|Множитель несбрасываемого сумматора",
    "Multiplier for the non-resettable totalizer. For example, an accumulated value of 1,000 "
    "will display as 10 if the multiplier is set to 100.|ru|Множитель несбрасываемого "
    "сумматора. Например, накопленное значение 1,000 отображается как 10, если множитель "
    "равен 100.",
    kTotalizerMults);
constexpr VarRecord kTotalizerRMult = choice(
    RW, "R Totalizer Mult|ru|Множитель сбрасываемого сумматора",
    "Multiplier for the resettable totalizer. For example, an accumulated value of 1,000 will "
    "display as 10 if the multiplier is set to 100.|ru|Множитель сбрасываемого сумматора. "
    "Например, накопленное значение 1,000 отображается как 10, если множитель равен 100.",
    kTotalizerMults);
constexpr VarRecord places(std::string_view label, std::string_view help) {
  return {.kind = ddvTUnsigned, .size = 1, .classes = Dev, .label = label, .help = help};
}
constexpr VarRecord kTotalizerNRPlaces =
    places("NR Totalizer decimal places", "Non-resettable totalizer decimal places.");
constexpr VarRecord kTotalizerRPlaces =
    places("R Totalizer decimal places", "Resettable totalizer decimal places.");
constexpr VarRecord kFlowPlaces = places("Flow decimal places", "Flow decimal places.");
constexpr VarRecord kMassPlaces = places("Mass decimal places", "Mass decimal places.");
constexpr std::string_view kHours = "h|de|h|kt|.b.h.e.";
constexpr VarRecord kTotalizerNRTime{
    .kind = ddvTFloat,
    .classes = Dev,
    .displayFormat = ".2f",
    .label = "NR Totalizer Time|ru|Время несбрасываемого сумматора",
    .help =
        "Total time over which the total flow occurred. Note that rollover to zero time will "
        "occur when the total time exceeds 11.4 years.|ru|Общее время, за которое "
        "накоплен суммарный расход. Время обнуляется, когда общее время превышает 11,4 "
        "года.",
    .constantUnit = kHours,
    .alsoClass = Dyn};
constexpr VarRecord kTotalizerRTime{
    .kind = ddvTFloat,
    .classes = Dev,
    .displayFormat = ".2f",
    .label = "R Totalizer Time|ru|Время сбрасываемого сумматора",
    .help =
        "Total time, since the totalizer was reset, over which the total flow occurred.|ru|"
        "Общее время с момента сброса сумматора, за которое накоплен суммарный расход.",
    .constantUnit = kHours,
    .alsoClass = Dyn};

constexpr auto kTotalizerAttrs = std::array{var("totalizerNR_mult", kTotalizerNRMult),
                                            var("totalizerR_mult", kTotalizerRMult),
                                            var("totalizerNR_places", kTotalizerNRPlaces),
                                            var("totalizerR_places", kTotalizerRPlaces),
                                            var("totalizerNR_time", kTotalizerNRTime),
                                            var("totalizerR_time", kTotalizerRTime),
                                            var("flow_places", kFlowPlaces),
                                            var("mass_places", kMassPlaces)};
static_assert(kTotalizerAttrs.size() == 8);

// ---- calibration and factory parameters ---------------------------------------------------------

constexpr VarRecord trim(std::string_view label, std::string_view help) {
  return {.kind = ddvTUnsigned,
          .size = 2,
          .classes = Dev,
          .displayFormat = "4u",
          .label = label,
          .help = help,
          .alsoClass = Dyn};
}
constexpr std::string_view kTrim20Help =
    "20mA Trim Value - Factory parameter, displayed for diagnostic purposes only.|ru|Значение "
    "подстройки 20 мА - Заводской параметр, показывается только для диагностики.";
constexpr VarRecord kTrim4AO1 = trim("AO1 4mA Trim Value|ru|АВ1 значение подстройки 4 мА",
                                     "AO1 4mA Trim Value|ru|АВ1 значение подстройки 4 мА");
constexpr VarRecord kTrim20AO1 =
    trim("AO1 20mA Trim Value|ru|АВ1 значение подстройки 20 мА", kTrim20Help);
constexpr VarRecord kTrim4AO2 =
    trim("AO2 4mA Trim Value|ru|АВ2 значение подстройки 4 мА",
         "4mA Trim Value - Factory parameter, displayed for diagnostic purposes only.|ru|Значение "
         "подстройки 4 мА - Заводской параметр, показывается только для диагностики.");
constexpr VarRecord kTrim20AO2 =
    trim("AO2 20mA Trim Value|ru|АВ2 значение подстройки 20 мА", kTrim20Help);
constexpr VarRecord kUserPassword{
    .kind = ddvTUnsigned,
    .size = 2,
    .classes = Dev,
    .handling = Keep,
    .label = "New User Password|ru|Новый пароль пользователя",
    .help =
        "User password required to change parameter settings from keypad.|ru|Пароль "
        "пользователя, необходимый для изменения параметров с клавиатуры."};
constexpr VarRecord kDeltaT{
    .kind = ddvTFloat,
    .classes = Dev,
    .displayFormat = "6.2f",
    .label = "Delta T|ru|Дельта T",
    .help =
        "Delta T - Displays the set point temperature which the Plover is controlling. Useful "
        "for diagnostics information.|ru|Дельта T - Показывает температуру уставки, которую "
        "поддерживает Plover. Полезно для диагностики.",
    .constantUnit = "°C",
    .alsoClass = Dyn};
constexpr VarRecord kHeaterSetting{
    .kind = ddvTUnsigned,
    .size = 2,
    .classes = Dev,
    .displayFormat = "5u",
    .label = "Heater Setting|ru|Настройка нагревателя",
    .help =
        "Heater Setting - Displays a value for the heater setting. Useful for diagnostics "
        "information.|ru|Настройка нагревателя - Показывает значение настройки "
        "нагревателя. Полезно для диагностики.",
    .constantUnit = "mA",
    .alsoClass = Dyn};
constexpr VarRecord kHeaterCalSetting{.kind = ddvTUnsigned,
                                      .size = 2,
                                      .classes = Dev,
                                      .handling = RW,
                                      .displayFormat = "5u",
                                      .label = "Heater Cal Setting",
                                      .help = "Heater setting for calibration"};
// A calibration value the user may set, in the given format for both display and edit.
constexpr VarRecord factor(std::string_view format, std::string_view label, std::string_view help,
                           std::optional<std::string_view> unit = {}) {
  return {.kind = ddvTFloat,
          .classes = Dev,
          .handling = RW,
          .displayFormat = format,
          .editFormat = format,
          .label = label,
          .help = help,
          .constantUnit = unit};
}
constexpr std::string_view kInstallHelp =
    "Install Factors - A, B, C; Install Factors are utilized in situations when the measured flow "
    "rate may need to be adjusted due to variations in flow profile or other installation "
    "factors. The Install Factors are the coefficients of the polynomial equation: Corrected Flow "
    "= A + Bx + Cx^2 where x is the flow measured by the Plover in PV units.|ru|Коэффициенты "
    "установки - A, B, C; применяются, когда измеренный расход нужно скорректировать из-за "
    "изменений профиля потока или других условий установки. Это коэффициенты полинома: "
    "Скорректированный расход = A + Bx + Cx^2, где x - расход, измеренный Plover в единицах ПП.";
constexpr VarRecord kInstallA = factor(".2f", "A|ru|A", kInstallHelp);
constexpr VarRecord kInstallB = factor(".6f", "B|ru|B", kInstallHelp);
constexpr VarRecord kInstallC = factor(".6f", "C|ru|C", kInstallHelp);
constexpr VarRecord kStpTemperature = factor(
    ".2f", "STP Temperature|ru|Температура при СУ",
    "STP Temperature - permit the user to modify STP conditions to application specific "
    "requirements. Enter temperature used for Standard Temperature.|ru|Температура при СУ - "
    "позволяет пользователю приспособить стандартные условия к требованиям применения. Введите "
    "температуру, используемую как стандартная.");
constexpr EnumRow kSensorTypes[] = {{6, "TXR|ru|TXR"},          {5, "TXS|ru|TXS"},
                                    {4, "TXU|ru|TXU"},          {3, "TFT|ru|TFT"},
                                    {2, "Spare 1|ru|Резерв 1"}, {1, "Spare 2|ru|Резерв 2"},
                                    {0, "Spare 3|ru|Резерв 3"}};
constexpr VarRecord kSensorType =
    choice(RW, "Sensor Type|ru|Тип сенсора",
           "Sensor Type - Type of sensor used for probe calibration at factory.|ru|Тип сенсора - "
           "Тип сенсора, использованного при заводской калибровке зонда.",
           kSensorTypes);
constexpr VarRecord probe(std::string_view label, std::string_view help) {
  return {.kind = ddvTInt, .size = 4, .classes = Dev, .handling = RW, .label = label, .help = help};
}
constexpr VarRecord kTo = probe("To|ru|To",
                                "To - Probe calibration factor.|ru|To - "
                                "Калибровочный коэффициент зонда.");
constexpr VarRecord kFo = probe("Fo|ru|Fo",
                                "Fo - Probe calibration factor.|ru|Fo - "
                                "Калибровочный коэффициент зонда.");
constexpr VarRecord kTccA = factor(".6f", "TCC-A|ru|TCC-A",
                                   "TCC-A - Calibration factor.|ru|TCC-A - Калибровочный "
                                   "коэффициент.");
constexpr VarRecord kTccB = factor(".6f", "TCC-B|ru|TCC-B",
                                   "TCC-B - Calibration factor.|ru|TCC-B - Калибровочный "
                                   "коэффициент.");
constexpr VarRecord kTccC = factor(".6f", "TCC-C|ru|TCC-C",
                                   "TCC-C - Calibration factor.|ru|TCC-C - Калибровочный "
                                   "коэффициент.");
constexpr std::string_view kGasDensity = "Gas Density|ru|Плотность газа";
constexpr VarRecord kDensityA =
    factor(".6f", kGasDensity,
           "Density - Gas density at user STP conditions.|ru|Плотность - Плотность газа при "
           "стандартных условиях пользователя.");
constexpr VarRecord kDensityB = factor(".6f", kGasDensity, kGasDensity);
constexpr EnumRow kCalTables[] = {{0, "Table A|ru|Таблица A"}, {1, "Table B|ru|Таблица B"}};
constexpr VarRecord kCalTableUsed = choice(
    RW, "Gas Cal Table|ru|Таблица калибровки газа",
    "Gas Calibration Table - Which stored calibration table to use for computing gas flow.|ru|"
    "Таблица калибровки газа - Какую из сохранённых таблиц калибровки использовать для "
    "расчёта расхода газа.",
    kCalTables);
constexpr VarRecord kAirEquivalence = choice(
    RW, "Air Equivalence|ru|Воздушный эквивалент",
    "Air Equivalence - When enabled, uses polynomial formula to convert an air calibration into "
    "equivalent gas calibration when computing gas flow.|ru|Воздушный эквивалент - Если "
    "включено, при расчёте расхода газа калибровка по воздуху пересчитывается по полиному в "
    "эквивалентную калибровку по газу.",
    kOnOff);
constexpr VarRecord kGasA =
    factor(".6e", "Ag|ru|Ag", "Ag - Calibration factor.|ru|Ag - Калибровочный коэффициент.");
constexpr VarRecord kGasB =
    factor(".6e", "Bg|ru|Bg", "Bg - Calibration factor.|ru|Bg - Калибровочный коэффициент.");
constexpr VarRecord kGasC =
    factor(".6e", "Cg|ru|Cg", "Cg - Calibration factor.|ru|Cg - Калибровочный коэффициент.");
constexpr VarRecord kGasD =
    factor(".6e", "Dg|ru|Dg", "Dg - Calibration factor.|ru|Dg - Калибровочный коэффициент.");
constexpr VarRecord kGasE =
    factor(".6e", "Eg|ru|Eg", "Eg - Calibration factor.|ru|Eg - Калибровочный коэффициент.");
constexpr VarRecord kCoeffRatio =
    factor(".6f", "Coeff Ratio|ru|Coeff Ratio", "Coeff Ratio|ru|Отношение коэффициентов");
constexpr VarRecord kSetPoint = factor(
    ".2f", "Set Point|ru|Set Point",
    "Set Point - Factory calibration parameter.|ru|Уставка - Заводской параметр калибровки.", "°C");
constexpr VarRecord kSlope =
    factor(".6f", "Slope|ru|Slope",
           "Slope - Factory calibration parameter.|ru|Наклон - Заводской параметр калибровки.");
constexpr VarRecord kPowerPredictor =
    factor(".6f", "Power Predictor|ru|Power Predictor",
           "Power Predictor - Factory calibration parameter.|ru|Прогноз мощности - Заводской "
           "параметр калибровки.");
constexpr VarRecord kFactParam1 =
    factor(".6f", "Factory Parameter 1|ru|Заводской параметр 1",
           "Factory Parameter 1 - Factory calibration parameter.|ru|Заводской параметр 1 - "
           "Заводской параметр калибровки.");
constexpr VarRecord kFactParam2 =
    factor(".6f", "Factory Parameter 2|ru|Заводской параметр 2",
           "Factory Parameter 2 - Factory calibration parameter.|ru|Заводской параметр 2 - "
           "Заводской параметр калибровки.");
constexpr VarRecord kFactParam3 =
    factor(".6f", "Factory Parameter 3|ru|Заводской параметр 3",
           "Factory Parameter 3 - Factory calibration parameter.|ru|Заводской параметр 3 - "
           "Заводской параметр калибровки.");
constexpr VarRecord kFactParam4 =
    factor(".6f", "Factory Parameter 4|ru|Заводской параметр 4",
           "Factory Parameter 4 - Factory calibration parameter.|ru|Заводской параметр 4 - "
           "Заводской параметр калибровки.");
constexpr VarRecord kFactParam5 =
    factor(".6f", "Factory Parameter 5|ru|Заводской параметр 5",
           "Factory Parameter 5 - Factory calibration parameter.|ru|Заводской параметр 5 - "
           "Заводской параметр калибровки.");
constexpr std::string_view kEnterPassword = "Enter Password|ru|Введите пароль";
constexpr std::string_view kPasswordHelp =
    "Password is required to change calibration factors.|ru|Для изменения калибровочных "
    "коэффициентов требуется пароль.";
constexpr VarRecord kEnteredPassword{.kind = ddvTUnsigned,
                                     .size = 2,
                                     .classes = Dev,
                                     .handling = W,
                                     .displayFormat = "4u",
                                     .editFormat = "4u",
                                     .label = kEnterPassword,
                                     .help = kPasswordHelp,
                                     .alsoClass = Svc};
constexpr std::string_view kClearPassword[] = {"clear_entered_password"};
constexpr VarRecord kLocalEnteredPassword{.kind = ddvTUnsigned,
                                          .size = 2,
                                          .handling = RW,
                                          .displayFormat = "4u",
                                          .editFormat = "4u",
                                          .label = kEnterPassword,
                                          .help = kPasswordHelp,
                                          .postEditActions = kClearPassword};
constexpr VarRecord recorded(std::string_view label, std::string_view help) {
  return {.kind = ddvTFloat,
          .classes = Dev,
          .displayFormat = ".0f",
          .label = label,
          .help = help,
          .alsoClass = ddvCDiagnostic,
          .thirdClass = Dyn};
}
constexpr std::string_view kMaxTemperature = "Max Temperature|ru|Макс. температура";
constexpr VarRecord kElectronicsTemp =
    recorded("Current Temperature|ru|Текущая температура",
             "Present temperature measured at the electronics.|ru|Текущая температура, "
             "измеренная на электронике.");
constexpr VarRecord kMaxElecTemp =
    recorded(kMaxTemperature,
             "Maximum temperature ever measured for the electronics.|ru|Максимальная "
             "температура, когда-либо измеренная на электронике.");
constexpr VarRecord kMinElecTemp =
    recorded("Min Temperature|ru|Мин. температура",
             "Minimum temperature ever measured for the electronics.|ru|Минимальная "
             "температура, когда-либо измеренная на электронике.");
constexpr VarRecord kMaxProcessTemp =
    recorded(kMaxTemperature,
             "Maximum temperature ever measured for the process.|ru|Максимальная температура, "
             "когда-либо измеренная в процессе.");
constexpr VarRecord kSignalSetting =
    factor(".1f", "Fixed Signal Value|ru|Фиксированное значение сигнала",
           "Enter the desired Signal in mW.|ru|Введите желаемый сигнал в мВт.", kMilliWatts);

constexpr auto kCalibrationAttrs = std::array{var("trim4mA_AO1", kTrim4AO1),
                                              var("trim20mA_AO1", kTrim20AO1),
                                              var("trim4mA_AO2", kTrim4AO2),
                                              var("trim20mA_AO2", kTrim20AO2),
                                              var("user_password", kUserPassword),
                                              var("delta_T", kDeltaT),
                                              var("heater_setting", kHeaterSetting),
                                              var("heater_cal_setting", kHeaterCalSetting),
                                              var("install_factor_A", kInstallA),
                                              var("install_factor_B", kInstallB),
                                              var("install_factor_C", kInstallC),
                                              var("stp_temperature", kStpTemperature),
                                              var("sensor_type", kSensorType),
                                              var("To", kTo),
                                              var("Fo", kFo),
                                              var("tcc_A_A", kTccA),
                                              var("tcc_A_B", kTccA),
                                              var("tcc_B_A", kTccB),
                                              var("tcc_B_B", kTccB),
                                              var("tcc_C_A", kTccC),
                                              var("tcc_C_B", kTccC),
                                              var("density_A", kDensityA),
                                              var("density_B", kDensityB),
                                              var("cal_table_used", kCalTableUsed),
                                              var("air_equiv_used_A", kAirEquivalence),
                                              var("air_equiv_used_B", kAirEquivalence),
                                              var("gas_coefficient_A_A", kGasA),
                                              var("gas_coefficient_A_B", kGasA),
                                              var("gas_coefficient_B_A", kGasB),
                                              var("gas_coefficient_B_B", kGasB),
                                              var("gas_coefficient_C_A", kGasC),
                                              var("gas_coefficient_C_B", kGasC),
                                              var("gas_coefficient_D_A", kGasD),
                                              var("gas_coefficient_D_B", kGasD),
                                              var("gas_coefficient_E_A", kGasE),
                                              var("gas_coefficient_E_B", kGasE),
                                              var("coeff_ratio", kCoeffRatio),
                                              var("set_point_A", kSetPoint),
                                              var("set_point_B", kSetPoint),
                                              var("slope", kSlope),
                                              var("power_predictor", kPowerPredictor),
                                              var("fact_param_1", kFactParam1),
                                              var("fact_param_2", kFactParam2),
                                              var("fact_param_3", kFactParam3),
                                              var("fact_param_4", kFactParam4),
                                              var("fact_param_5", kFactParam5),
                                              var("entered_password", kEnteredPassword),
                                              var("local_entered_password", kLocalEnteredPassword),
                                              var("electronics_temp", kElectronicsTemp),
                                              var("max_elec_temp", kMaxElecTemp),
                                              var("min_elec_temp", kMinElecTemp),
                                              var("max_process_temp", kMaxProcessTemp),
                                              var("signal_setting", kSignalSetting)};
static_assert(kCalibrationAttrs.size() == 48 + 5);

// ---- flow calibration tables
// ---------------------------------------------------------------------

constexpr VarRecord kTableLength{
    .kind = ddvTUnsigned,
    .size = 1,
    .classes = Dev,
    .label = "Table Length|ru|Размер Таблицы",
    .help =
        "Number of valid power-flow pairs in the calibration table. A power-flow pair is valid "
        "if both values are greater than all preceding power-flow pairs.|ru|Количество "
        "действительных пар мощность-расход в калибровочной таблице. Пара мощность-расход "
        "считается действительной если значения превышают предыдущие.",
    .alsoClass = Dyn};

// A point's texts carry its two digits, the end of its name, in both languages.
plat::ComPtr<_CVariable> powerPointTexts(const Context& c, _CVariable* v) {
  const std::string n(c.name.substr(c.name.size() - 2));
  v->Label("Pt " + n + " Power|ru|Мощность Pt " + n);
  v->Help("Calibration table power entry corresponding to Pt " + n +
          " Vel.|ru|Значение ячейки калибровочной таблицы мощности соответствующее скорости в "
          "точке Pt " +
          n + ".");
  return v;
}
plat::ComPtr<_CVariable> flowPointTexts(const Context& c, _CVariable* v) {
  const std::string n(c.name.substr(c.name.size() - 2));
  v->Label("Pt " + n + " Vel|ru|Скорость Pt " + n);
  v->Help("Calibration table flow entry corresponding to Pt " + n +
          " Power.|ru|Значение ячейки калибровочной таблицы расхода соответствующее мощности в "
          "точке Pt " +
          n + ".");
  return v;
}
constexpr VarRecord kPowerPoint{.kind = ddvTFloat,
                                .classes = Dev,
                                .handling = RW,
                                .displayFormat = "0.1f",
                                .editFormat = "6.1f",
                                .constantUnit = kMilliWatts,
                                .rule = &powerPointTexts};
// Display and edit format decided apart, each with reads of its own.
constexpr VarRecord kFlowPoint{.kind = ddvTFloat,
                               .classes = Dev,
                               .handling = RW,
                               .displayRule = &placesFormat<"flow_places">,
                               .editRule = &placesFormat<"flow_places">,
                               .constantUnit = "SFPM|ru|SFPM",
                               .rule = &flowPointTexts};

constexpr auto kTableAttrs =
    join(bindEach(names({"flow_tbl_A_length", "flow_tbl_B_length"}), kTableLength),
         bindEach(kRun<"PowerAPt", 1, 30, 2>, kPowerPoint),
         bindEach(kRun<"FlowAPt", 1, 30, 2>, kFlowPoint),
         bindEach(kRun<"PowerBPt", 1, 30, 2>, kPowerPoint),
         bindEach(kRun<"FlowBPt", 1, 30, 2>, kFlowPoint));
static_assert(kTableAttrs.size() == 122);

// ---- status history
// ------------------------------------------------------------------------------

constexpr auto Diag = ddvCDiagnostic;
constexpr EnumRow kTimeUnits[] = {
    {51, "s|ru|с", "Seconds|fr|Secondes|de|Sekunden|kt|sekonndo|ru|Секунды"},
    {52, "h|ru|ч", "Hours|fr|Heures|de|Stunden|kt|awa-|ru|Часы"}};
constexpr std::string_view kOccurredHelp =
    "The elapsed time when fault or warning occurred.|ru|Время работы, когда возникла "
    "неисправность или предупреждение.";
constexpr std::string_view kDurationHelp =
    " When a fault or warning is cleared, the difference between the present elapsed time and "
    "the time recorded when the event occurred is recorded as the duration. |ru|Когда "
    "неисправность или предупреждение устранены, разность между текущим временем работы и "
    "временем возникновения события записывается как длительность.";
constexpr std::string_view kOccurred = "Occurred|ru|Возникло";
constexpr std::string_view kDuration = "Duration|ru|Длительность";

// An entry's time shows in hours while its own unit variable (the entry's number after the
// prefix) reads 52, else in seconds: one read.
template <Literal Prefix, Literal UnitFamily>
plat::ComPtr<_CVariable> entryTimeUnit(const Context& c, _CVariable* v) {
  v->ConstantUnit("");
  const std::string unit =
      std::string(UnitFamily.view()) + std::string(c.name.substr(Prefix.view().size()));
  v->ConstantUnit(holds(c, unit, 52) ? "h|ru|ч" : "s|ru|с");
  return v;
}

constexpr VarRecord kResetType{.kind = ddvTUnsigned, .size = 1, .handling = RW, .label = ""};
constexpr VarRecord historyTime(std::string_view label, std::string_view help) {
  return {.kind = ddvTFloat,
          .classes = Dev,
          .displayFormat = ".1f",
          .label = label,
          .help = help,
          .alsoClass = Diag};
}
constexpr VarRecord kRunTime = historyTime(
    "Run Time|ru|Время работы",
    "Elapsed time since power on. Also, run time is reset to zero when the Status History is "
    "cleared.|ru|Время, прошедшее с включения питания. Время работы также обнуляется при "
    "очистке истории состояния.");
constexpr VarRecord kTimeOccurred = historyTime(kOccurred, kOccurredHelp);
constexpr VarRecord kDurationVar = historyTime(kDuration, kDurationHelp);
constexpr VarRecord kDeviceTimeUnits{.kind = ddvTEnumerator,
                                     .size = 1,
                                     .classes = Dev,
                                     .enumerators = kTimeUnits,
                                     .alsoClass = Diag};
constexpr VarRecord kEntryOccurred{.kind = ddvTFloat,
                                   .displayFormat = ".1f",
                                   .label = kOccurred,
                                   .help = kOccurredHelp,
                                   .rule = &entryTimeUnit<"Time_Occurred", "Occurred_units">};
constexpr VarRecord kEntryDuration{.kind = ddvTFloat,
                                   .displayFormat = ".1f",
                                   .label = kDuration,
                                   .help = kDurationHelp,
                                   .rule = &entryTimeUnit<"Duration", "Duration_units">};
constexpr VarRecord kEntryOccurredText{
    .kind = ddvTASCII, .size = 64, .label = kOccurred, .help = kOccurredHelp};
constexpr VarRecord kEntryDurationText{
    .kind = ddvTASCII, .size = 64, .label = kDuration, .help = kDurationHelp};
constexpr VarRecord kEntryTimeUnits{.kind = ddvTEnumerator, .size = 1, .enumerators = kTimeUnits};
// A history read takes as many events as the event rows show (its default), until the user
// sets another number.
constexpr VarRecord kMaxNumberOfEvents{.kind = ddvTUnsigned,
                                       .size = 1,
                                       .handling = RW,
                                       .defaultValue = 10,
                                       .label = "Max number of events|ru|Макс. число событий"};
constexpr VarRecord kEventsFound{
    .kind = ddvTUnsigned, .size = 1, .label = "Events found|ru|Найдено событий"};
constexpr VarRecord kLastReadUnit{
    .kind = ddvTEnumerator, .size = 1, .label = "Units|ru|Единицы", .enumerators = kTimeUnits};

constexpr auto kHistoryAttrs =
    join(std::array{var("reset_type", kResetType), var("RunTime", kRunTime),
                    var("Time_Occurred", kTimeOccurred), var("Duration", kDurationVar),
                    var("Runtime_units", kDeviceTimeUnits), var("Occurred_units", kDeviceTimeUnits),
                    var("Duration_units", kDeviceTimeUnits),
                    var("CRV_History_MaxNumberOfEvents", kMaxNumberOfEvents),
                    var("EventsFound", kEventsFound), var("Lastreadunit", kLastReadUnit)},
         bindEach(kRun<"Time_Occurred", 1, 10>, kEntryOccurred),
         bindEach(kRun<"Time_Occurred_real", 1, 10>, kEntryOccurredText),
         bindEach(kRun<"Occurred_units", 1, 10>, kEntryTimeUnits),
         bindEach(kRun<"Duration", 1, 10>, kEntryDuration),
         bindEach(kRun<"Duration_real", 1, 10>, kEntryDurationText),
         bindEach(kRun<"Duration_units", 1, 10>, kEntryTimeUnits));
static_assert(kHistoryAttrs.size() == 70);

// ---- service tests and the DTM's own variables
// ---------------------------------------------------

constexpr EnumRow kRtdResults[] = {{0, "OK|ru|Норма"},
                                   {1, "Bad|ru|Ошибка"},
                                   {2, "Cal Req'd|ru|Нужна калибровка"},
                                   {3, "PT Cal Stable|ru|Калибровка PT стабильна"}};
constexpr VarRecord kRtdResult{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = Diag,
    .handling = Keep,
    .label = "RTD Calibration|ru|Калибровка RTD",
    .help =
        "RTD Calibration - Result of the calibration of the ambient and delta T RTDs.|ru|"
        "Калибровка RTD - Результат калибровки RTD окружающей среды и дельта T.",
    .enumerators = kRtdResults};
constexpr VarRecord count(std::string_view label) {
  return {.kind = ddvTInt, .size = 4, .classes = Diag, .label = label};
}
constexpr VarRecord kAmbRtdCount = count("Ambient RTD Count");
constexpr VarRecord kDeltaTRtdCount = count("Delta T RTD Count");
constexpr VarRecord kBathTemperature{
    .kind = ddvTFloat,
    .classes = Corr,
    .handling = W,
    .displayFormat = ".2f",
    .editFormat = ".2f",
    .label = "Bath Temperature|ru|Температура ванны",
    .help =
        "Bath Temperature - Enter the temperature of the water bath.|ru|Температура ванны - "
        "Введите температуру водяной ванны."};
constexpr VarRecord kHeaterResult{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = Diag,
    .handling = Keep,
    .label = "Heater Calibration|ru|Калибровка нагревателя",
    .help =
        "Heater Calibration - Result of the calibration of the heater.|ru|Калибровка "
        "нагревателя - Результат калибровки нагревателя.",
    .enumerators = std::span(kRtdResults).first(3)};
constexpr VarRecord kHeaterCurrentReading{
    .kind = ddvTFloat,
    .classes = Diag,
    .handling = RW,
    .label = "Heater Current Reading|ru|Показание тока нагревателя",
    .help =
        "Heater Current Reading - Enter the heater current read on the meter.|ru|Показание "
        "тока нагревателя - Введите ток нагревателя, показанный измерителем."};
constexpr EnumRow kProbeChecks[] = {{0, "OK"}, {1, "Bad"}, {3, "Stable"}, {4, "Timeout"}};
constexpr VarRecord kProbeCheckStatus{.kind = ddvTEnumerator,
                                      .size = 1,
                                      .classes = Diag,
                                      .handling = Keep,
                                      .label = "Probe Check",
                                      .help = "Probe Check - Result of the probe check.",
                                      .enumerators = kProbeChecks};
constexpr VarRecord probeTemperature(std::string_view label, Handling handling = R) {
  return {.kind = ddvTFloat, .classes = Diag, .handling = handling, .label = label};
}
constexpr VarRecord kPcAmbTemp = probeTemperature("Ambient Temp");
constexpr VarRecord kPcDeltaTemp = probeTemperature("Delta T Temp");
constexpr VarRecord kPcCorrDeltaTemp = probeTemperature("Corrected Delta T Temp", RW);
constexpr VarRecord kPcSavedDeltaTemp = probeTemperature("Saved Delta T Temp");
constexpr EnumRow kTestPulses[] = {{0, "    5"}, {1, "   10"}, {2, "   25"}, {3, "   50"},
                                   {4, "  100"}, {5, "  250"}, {6, "  500"}, {7, " 1000"}};
constexpr VarRecord testPulses(std::size_t count) {
  return {.kind = ddvTEnumerator,
          .size = 1,
          .handling = Keep,
          .label = "Test Pulses|ru|Тестовые импульсы",
          .help =
              "Test Pulses - Select the number of pulses the test sends.|ru|Тестовые "
              "импульсы - Выберите число импульсов, посылаемых тестом.",
          .enumerators = std::span(kTestPulses).first(count)};
}
constexpr VarRecord kTestPulses0 = testPulses(2);
constexpr VarRecord kTestPulses1 = testPulses(5);
constexpr VarRecord kTestPulses2 = testPulses(8);
constexpr EnumRow kPulseTestResults[] = {{0, "Test in Progress|ru|Тест выполняется"},
                                         {1, "Test Complete|ru|Тест завершён"},
                                         {2, "Test Timed Out|ru|Время теста истекло"},
                                         {3, "Test Failed|ru|Тест не пройден"},
                                         {4, "No Activity Timeout|ru|Нет активности"}};
constexpr VarRecord kPulseTestResult{
    .kind = ddvTEnumerator,
    .size = 1,
    .classes = Diag,
    .label = "Pulse Test Result|ru|Результат теста импульсов",
    .help =
        "Pulse Test Result - Result of the pulse output test.|ru|Результат теста импульсов "
        "- Результат теста импульсного выхода.",
    .enumerators = kPulseTestResults};

constexpr std::string_view kSyncDeviceModel[] = {"SynCDevice_specific_model"};
constexpr VarRecord kLocalSpecificModel{
    .kind = ddvTEnumerator,
    .size = 1,
    .handling = RW,
    .label = "Specific Model|ru|Конкретная модель",
    .help = "Select the appropriate Plover model.|ru|Выберите подходящую модель Plover.",
    .enumerators = kSpecificModels,
    .postEditActions = kSyncDeviceModel};
constexpr EnumRow kLocalDeviceTypes[] = {{0, "Model Plover|ru|Модель Plover"}};
constexpr VarRecord kLocalDeviceType{.kind = ddvTEnumerator,
                                     .size = 1,
                                     .label = "DeviceType|ru|Тип прибора",
                                     .enumerators = kLocalDeviceTypes};
constexpr EnumRow kAbortCodes[] = {
    {0, "Continue|ru|Продолжить"},
    {1,
     "Download aborted by user, password does match.|ru|Загрузка прервана пользователем, "
     "пароль совпадает."},
    {2,
     "Download aborted by user, password does not match.|ru|Загрузка прервана "
     "пользователем, пароль не совпадает."},
    {3, "Download aborted|ru|Загрузка прервана"},
    {4,
     "Download aborted, specific model number does not match|ru|Загрузка прервана, номер "
     "конкретной модели не совпадает"}};
constexpr VarRecord kAbortProcess{.kind = ddvTEnumerator,
                                  .size = 1,
                                  .handling = Keep,
                                  .label = "abort",
                                  .enumerators = kAbortCodes};

// The primary reading is named after its assignment: one read.
plat::ComPtr<_CVariable> pvDigitalLabel(const Context& c, _CVariable* v) {
  v->Label("");
  v->Label(holds(c, "primary_variable_code", 0) ? "PV Mass|ru|ПП Массовый расход"
                                                : "PV Flow|ru|ПП Расход");
  return v;
}
// The secondary reading shows two decimals for the temperature (2), none else; its label reads
// the assignment anew: two reads, three unless it is the mass (0).
std::string_view svDigitalFormat(const Context& c) {
  return holds(c, "secondary_variable_code", 2) ? ".2f" : ".0f";
}
plat::ComPtr<_CVariable> svDigitalLabel(const Context& c, _CVariable* v) {
  v->Label("");
  if (holds(c, "secondary_variable_code", 0))
    v->Label("SV Mass|ru|ВП Массовый расход");
  else if (holds(c, "secondary_variable_code", 2))
    v->Label("SV Process Temperature|ru|ВП Температура процесса");
  else
    v->Label("SV Flow|ru|ВП Расход");
  return v;
}
constexpr std::string_view kHeaderLed[] = {"Trigger_Header_LED"};
constexpr VarRecord kPvDigitalValue{.kind = ddvTFloat,
                                    .classes = Dev,
                                    .displayFormat = ".0f",
                                    .rule = &pvDigitalLabel,
                                    .postReadActions = kHeaderLed,
                                    .alsoClass = Dyn};
constexpr VarRecord kSvDigitalValue{.kind = ddvTFloat,
                                    .classes = Dev,
                                    .displayRule = &svDigitalFormat,
                                    .rule = &svDigitalLabel,
                                    .validity = &validForBaseModel,
                                    .alsoClass = Dyn};
constexpr VarRecord kTemperatureA4 =
    reading("Process Temperature|ru|Температура процесса", nullptr, ".2f");

constexpr auto kServiceAttrs = std::array{var("rtd_cal_result_db", kRtdResult),
                                          var("rtd_cal_result_lcl", kRtdResult),
                                          var("amb_rtd_count", kAmbRtdCount),
                                          var("deltat_rtd_count", kDeltaTRtdCount),
                                          var("BathTemperature", kBathTemperature),
                                          var("htr_calib_result_db", kHeaterResult),
                                          var("htr_calib_result_lcl", kHeaterResult),
                                          var("htr_current_reading", kHeaterCurrentReading),
                                          var("probe_check_status", kProbeCheckStatus),
                                          var("pc_amb_temp", kPcAmbTemp),
                                          var("pc_delta_temp", kPcDeltaTemp),
                                          var("pc_corr_delta_temp", kPcCorrDeltaTemp),
                                          var("pc_lo_saved_delta_temp", kPcSavedDeltaTemp),
                                          var("pc_hi_saved_delta_temp", kPcSavedDeltaTemp),
                                          var("lcl_num_test_pulses0", kTestPulses0),
                                          var("lcl_num_test_pulses1", kTestPulses1),
                                          var("lcl_num_test_pulses2", kTestPulses2),
                                          var("pulse_test_result", kPulseTestResult),
                                          var("local_specific_model", kLocalSpecificModel),
                                          var("local_DeviceType", kLocalDeviceType),
                                          var("__VXR__abort_process", kAbortProcess),
                                          var("pv_digital_value", kPvDigitalValue),
                                          var("sv_digital_value", kSvDigitalValue),
                                          var("temperature_value_Plover_A4", kTemperatureA4)};
static_assert(kServiceAttrs.size() == 24);

// ---- values with computed attributes and the test pulse counts ----------------------------------

// The totalizers show as many decimals as their places variable holds, 1 to 6: a read per test.
template <Literal Places>
std::string_view totalizerFormat(const Context& c) {
  constexpr std::string_view kFormats[] = {".1f", ".2f", ".3f", ".4f", ".5f", ".6f"};
  for (std::int32_t n = 1; n <= 6; ++n)
    if (holds(c, Places.view(), n)) return kFormats[n - 1];
  return "0.0f";
}

// The cut-off's unit texts, mass and flow (cutoffUnitIn).
constexpr UnitText kCutoffMassUnits[] = {{82, "lbs/H"},        {81, "lbs/min"},
                                         {75, "kg/h|ru|кг/ч"}, {74, "kg/min|ru|кг/мин"},
                                         {83, "lbs/d"},        {76, "kg/d|ru|кг/д"}};
constexpr UnitText kCutoffFlowUnits[] = {
    {123, "SCFM|ru|SCFM"}, {130, "SCFH|ru|SCFH"},       {121, "Nm3/h|ru|Нм3/ч"},
    {122, "Nl/h|ru|Нл/ч"}, {240, "MM SCFD|ru|MM SCFD"}, {241, "MSCFD"},
    {242, "SCFD"},         {244, "Nm3/d|ru|Нм3/д"},     {243, "Nm3/min|ru|Нм3/мин"},
    {249, "Nl/d|ru|Нл/д"}, {248, "Nl/min|ru|Нл/мин"}};
plat::ComPtr<_CVariable> cutoffUnit(const Context& c, _CVariable* v) {
  return cutoffUnitIn(c, v, kCutoffMassUnits, kCutoffFlowUnits);
}
constexpr VarRecord kLowPvCutoff = [] {
  VarRecord r = kLowPvCutoffWithoutUnit;
  r.rule = &cutoffUnit;
  return r;
}();

constexpr VarRecord kMass1Trend = [] {
  VarRecord r = reading("PV Mass|ru|PV масса", &placesFormat<"mass_places">);
  r.rule = &upToLargerSetPoint<"mass1_set20mA", "mass1_set4mA">;
  return r;
}();
constexpr VarRecord kFlow1Trend = [] {
  VarRecord r = reading("PV Flow|ru|PV расход", &placesFormat<"flow_places">, {}, Dev);
  r.rule = &upToLargerSetPoint<"flow1_set20mA", "flow1_set4mA">;
  return r;
}();
constexpr VarRecord kTotalizerNRValue{
    .kind = ddvTFloat,
    .classes = Corr,
    .displayRule = &totalizerFormat<"totalizerNR_places">,
    .label = "NR Totalizer Flow|ru|Несбрасываемый сумматор расхода",
    .help =
        "Non-resettable value representing the total flow measured by the unit.|ru|"
        "Несбрасываемый сумматор расхода отображает общий расход измеренный прибором.",
    .alsoClass = Dyn};
constexpr VarRecord kTotalizerRValue{
    .kind = ddvTFloat,
    .classes = Corr,
    .displayRule = &totalizerFormat<"totalizerR_places">,
    .label = "R Totalizer Flow|ru|Сбрасываемый сумматор расхода",
    .help =
        "Total flow measured by this unit since the totalizer was last reset.|ru|"
        "Сбрасываемый сумматор расхода показывает общий расхода со времени последнего "
        "сброса.",
    .alsoClass = Dyn};
constexpr EnumRow kAllTestPulses[] = {{0, "    5"}, {1, "   10"}, {2, "   25"}, {3, "   50"},
                                      {4, "  100"}, {5, "  250"}, {6, "  500"}, {7, " 1000"},
                                      {8, " 2500"}, {9, " 5000"}, {10, "10000"}};
constexpr VarRecord testPulseCounts(enumDDVariableClassType cls, Handling handling) {
  return {.kind = ddvTEnumerator,
          .size = 1,
          .classes = cls,
          .handling = handling,
          .label = "Test Pulses|ru|Кол-во тестовых импульсов",
          .help =
              "The number of test pulses to be sent.|ru|Количество тестовых импульсов для "
              "посыла.",
          .enumerators = kAllTestPulses};
}
constexpr VarRecord kNumTestPulses = testPulseCounts(Dev, RW);
constexpr VarRecord kLocalTestPulses3 = testPulseCounts(ddvCLocal, Keep);

constexpr auto kComputedAttrs = std::array{
    var("mass1_value_TREND", kMass1Trend),       var("flow1_value_TREND", kFlow1Trend),
    var("totalizerNR_value", kTotalizerNRValue), var("totalizerR_value", kTotalizerRValue),
    var("low_pv_cutoff_A", kLowPvCutoff),        var("low_pv_cutoff_B", kLowPvCutoff),
    var("num_test_pulses", kNumTestPulses),      var("lcl_num_test_pulses3", kLocalTestPulses3)};

// ---- unit enumerations of the readings
// -----------------------------------------------------------

constexpr auto kReadingUnitAttrs = std::array{
    var("flow_units", kFlowUnits), var("pv_digital_units", kPvDigitalUnits),
    var("sv_digital_units", kSvDigitalUnits), var("low_pv_cutoff_units", kLowPvCutoffUnits)};

// ---- status bits and the header LED ------------------------------------------------------------

constexpr OutputClass kOutOfLimitsOutputs[] = {{ddosCDV, false, true}};
constexpr BitStatus kOutOfLimits{.outputs = kOutOfLimitsOutputs};
constexpr OutputClass kSaturatedOutputs[] = {{ddosCAO, false, true}};
constexpr BitStatus kSaturated{.outputs = kSaturatedOutputs};
constexpr OutputClass kFixedOutputs[] = {{ddosCAO, true, false}};
constexpr BitStatus kFixed{.outputs = kFixedOutputs};
constexpr enumDDStatusOtherType kMoreKinds[] = {ddsoTMore};
constexpr BitStatus kMore{.others = kMoreKinds};
constexpr enumDDStatusOtherType kMiscKinds[] = {ddsoTMisc};
constexpr BitStatus kMisc{.others = kMiscKinds};
constexpr enumDDStatusOtherType kMiscAndIgnoreInHandheldKinds[] = {ddsoTMisc,
                                                                   ddsoTIgnoreInHandheld};
constexpr BitStatus kMiscAndIgnoreInHandheld{.others = kMiscAndIgnoreInHandheldKinds};
constexpr enumDDStatusOtherType kHardwareAndCorrectableKinds[] = {ddsoTHardware, ddsoTCorrectable};
constexpr BitStatus kHardwareAndCorrectable{.others = kHardwareAndCorrectableKinds};
constexpr enumDDStatusOtherType kDataAndStateKinds[] = {ddsoTData, ddsoTState};
constexpr BitStatus kDataAndState{.others = kDataAndStateKinds};
constexpr enumDDStatusOtherType kProcessAndCorrectableKinds[] = {ddsoTProcess, ddsoTCorrectable};
constexpr BitStatus kProcessAndCorrectable{.others = kProcessAndCorrectableKinds};
constexpr enumDDStatusOtherType kModeAndSelfCorrectingKinds[] = {ddsoTMode, ddsoTSelfCorrecting};
constexpr BitStatus kModeAndSelfCorrecting{.others = kModeAndSelfCorrectingKinds};
constexpr enumDDStatusOtherType kModeAndStateKinds[] = {ddsoTMode, ddsoTState};
constexpr BitStatus kModeAndState{.others = kModeAndStateKinds};
constexpr enumDDStatusOtherType kMiscAndStateKinds[] = {ddsoTMisc, ddsoTState};
constexpr BitStatus kMiscAndState{.others = kMiscAndStateKinds};
constexpr EnumRow kDeviceStatusBits[] = {
    {0x01, "PV Out of Limits|ru|Значение PV вне пределов",
     "Process applied to the primary variable is outside the operating limits of the field device.|ru|Процесс вне рабочих пределов основной измеряемой величины полевого устройства",
     &kOutOfLimits},
    {0x02, "Non-PV Out of Limits|ru|Значение не первичной переменной вне пределов",
     "Process applied to the non-primary variable is outside the operating limits of the field device.|ru|Процесс вне рабочих пределов вторичной измеряемой величины полевого устройства",
     &kOutOfLimits},
    {0x04, "Loop Current Saturated|ru|Токовый выход насыщен",
     "Analog output 1 and its digital representation are outside the operating range limits, and not responding to input.|ru|Аналоговый выход 1 и его цифровое значение вне рабочих пределов, и не отвечают на входной сигнал",
     &kSaturated},
    {0x08, "Loop Current Fixed|ru|Токовый выход в фиксированном режиме",
     "Analog output 1 and its digital representation are in fixed mode, and not responsive to input changes.|ru|Аналоговый выход 1 и его цифровое значение в фиксированном режиме, и не отвечают на изменение входного сигнала",
     &kFixed},
    {0x10, "More Status Available|ru|Доступно информации о статусе",
     "Field device has more status available.|ru|У полевого устройства есть еще данные о статусе",
     &kMore},
    {0x20, "Cold Start|ru|Холодный запуск",
     "A reset or self test of the field device has occurred, or power has been removed and reapplied.|ru|Произошел сбор или самотестирование полевого устройства, или прерывание электропитания",
     &kMisc},
    {0x40, "Configuration Changed|ru|Конфигурация изменена",
     "A modification has been made to the configuration of the field device.|ru|Произошла модификация конфигурации полевого устройства",
     &kMiscAndIgnoreInHandheld},
    {0x80, "Device Malfunction|ru|Неисправность прибора",
     "Field device has malfunctioned due to a hardware error or failure.|ru|Произошел аппаратный сбой полевого устройства",
     &kMore},
};
constexpr EnumRow kFaultBits[] = {
    {0x8000, "Default Params|ru|Параметры по умолчанию",
     "Device Parameters Reset - The configuration information may have been reset. Please check the configuration of the instrument.|ru|Сброс параметров устройства – Информация о конфигурации могла быть сброшена. Проверьте конфигурацию прибора.",
     &kHardwareAndCorrectable},
    {0x4000, "Fault 1|ru|Ошибка 1", "Fault 2 - consult Factory.|ru|Ошибка 2 – свяжитесь с заводом.",
     &kHardwareAndCorrectable},
    {0x2000, "No Probe Signals|ru|Нет сигнала зонда",
     "No probe signal detected. Check probe wiring.|ru|Нет сигнала от зонда. Проверьте электрические соединения.",
     &kHardwareAndCorrectable},
    {0x1000, "Temp Snsr Shorted|ru|Короткое замыкание температурного сенсора",
     "Temperature sensor fault detected. Check probe wiring.|ru|Обнаружена ошибка температурного сенсора. Проверьте электрические соединения.",
     &kHardwareAndCorrectable},
    {0x0800, "Temp Snsr Open|ru|Обрыв цепи температурного сенсора",
     "Temperature sensor fault detected. Check probe wiring.|ru|Обнаружена ошибка температурного сенсора. Проверьте электрические соединения.",
     &kHardwareAndCorrectable},
    {0x0400, "Flow Snsr Shorted|ru|Короткое замыкание сенсора расхода",
     "Fault 1 - consult Factory.|ru|Ошибка 1 – свяжитесь с заводом.", &kHardwareAndCorrectable},
    {0x0200, "Flow Snsr Open|ru|Обрыв цепи сенсора расхода",
     "Flow sensor fault detected. Check probe wiring.|ru|Ошибка сенсора расхода. Проверьте электрические соединения.",
     &kHardwareAndCorrectable},
    {0x0100, "RTDs Reversed|ru|Термосопротивления неправильно подключены",
     "Flow sensor fault detected. Check probe wiring.|ru|Ошибка сенсора расхода. Проверьте электрические соединения.",
     &kHardwareAndCorrectable},
    {0x0080, "Heater Shorted|ru|Короткое замыкание нагревателя",
     "RTD wiring reversed detected. Check that the ambient and flow RTDs are connected to the correct locations on the terminal block.|ru|Обнаружена неправильное подключение RTD сенсоров. Проверьте правильность подключения сенсоров расхода и температуры к соответствующим контактам.",
     &kHardwareAndCorrectable},
    {0x0040, "Heater Open|ru|Обрыв нагревателя",
     "Heater fault detected. Check probe wiring.|ru|Обнаружена ошибка нагревателя. Проверьте электрические соединения.",
     &kHardwareAndCorrectable},
    {0x0020, "ZFS Too High|ru|Значение ZFS слишком высокое",
     "Heater fault detected. Check probe wiring.|ru|Обнаружена ошибка нагревателя. Проверьте электрические соединения.",
     &kHardwareAndCorrectable},
    {0x0010, "Too Few Cal Pts|ru|Слишком мало калибровочных точек",
     "Insufficient number of calibration data points. Minimum number of 10 calibration data points required. Calibration data points must be entered in monotonically increasing values.|ru|Недостаточно количество точек ка либровки. Требуется минимум 10 калибровочных точек. Калибровочные точки должны быть введены по возрастающим значениям.",
     &kDataAndState},
    {0x0008, "Air Equiv Coeff|ru|Коэффициенты эквивалентной калибровки на воздух",
     "The entered Air Equivalency factors result in a calculated flow curve that is not monotonically increasing. Recheck values and contact Corvane for assistance.|ru|Введенные данные эквивалентной калибровки на воздух не позволяют получить монотонно возрастающею кривую расхода. Проверьте данные и свяжитесь с Corvane для поддержки.",
     &kDataAndState},
    {0x0004, "User Coeffs|ru|Пользовательские коэффициенты",
     "The entered Users Installed factors result in a calculated flow curve that is not monotonically increasing. Recheck values and contact Corvane for assistance.|ru|Введенные данные эквивалентной калибровки на воздух не позволяют получить монотонно возрастающею кривую расхода. Проверьте данные и свяжитесь с Corvane для поддержки.",
     &kDataAndState},
    {0x0002, "Module Failure|ru|Ошибка модуля",
     "Infrequent indication of fault message indicates automatic recalibration of the ADC. Sustained fault message indicates unexpected failure of the electronics module. Replace electronics and re-calibrate.|ru|Редкая индикация неисправности прибора показывает автоматическую перекалибровку АЦП. Постоянная индикация неисправности показывает на неисправность блока электроники. Замените и перекалибруйте блок электроники.",
     &kHardwareAndCorrectable},
    {0x0001, "Vel > UprSnsrLmt|ru|Скорость > Верхнего предела сенсора",
     "Operating outside calibration velocity range. Re-check the calibration parameters or have the Plover re-calibrated for desired velocity range.|ru|Рабочие условия вне пределов калибровки скорости. Проверьте калибровочные данные или перекалибруйте Plover на требуемый диапазон.",
     &kProcessAndCorrectable},
};
constexpr EnumRow kWarningBits[] = {
    {0x8000, "Initializing|ru|Инициализация",
     "The AO2 output is fixed and not responding to input. See Informational Status for further information.|ru|Выходной сигнал AO2 находиться в фиксированном режиме, и не отвечает на изменения. См. Инструкцию по эксплуатации для подробной информации.",
     &kModeAndSelfCorrecting},
    {0x4000, "AO2 Loop Fixed|ru|Выходной сигнал AO2 насыщен",
     "Initializing - The Plover is going through initialization. Flow measurement will begin after completion of the initialization.|ru|Инициализация – Plover находиться в процессе инициализации. Измерение расхода начнется после завершения инициализации.",
     &kHardwareAndCorrectable},
    {0x2000, "In Test Mode|ru|В режиме тестирования",
     "Unit is in a calibration or test mode. Reported output is not representative of actual conditions.|ru|Прибор находиться в режиме калибровки или тестирования. Выходной сигнал не соответствует реальным значениям.",
     &kModeAndState},
    {0x1000, "Vel > UprCalPt|ru|Скорость потока> Верхней калибровочной Точки",
     "The measured flow is higher than the calibration range. Accuracy is affected. Continued operation with repeatable measurement will occur.|ru|Измеряемый расход больше калибровочного диапазона. Это влияет на точность измерений.",
     &kProcessAndCorrectable},
    {0x0800, "Vel < LowFlowLmt|ru|Скорость потока < Нижней точки расхода",
     "The measured flow is less than the low flow cutoff but still in the measurement range. Adjust low flow cutoff.|ru|Измеряемый расход меньше чем точка минимального расхода, но находиться в возможном диапазоне измерений. Настройте точки минимального расхода.",
     &kProcessAndCorrectable},
    {0x0400, "RTD Drive Circuit|ru|Цепь сенсоров RTD ",
     "The RTD drive circuit has changed since calibration. The change will be compensated. Consult Factory.|ru|Цепь сенсоров RTD была изменена после калибровки. Изменение будет компенсировано. Свяжитесь с заводом.",
     &kHardwareAndCorrectable},
    {0x0200, "Dflt Totalizer|ru|Сумматор по умолчанию",
     "Values contained in the totalizer have been corrupted. Totalizer reset required.|ru|Значения хранимые в сумматоре повреждены. Требуется сброс сумматора.",
     &kHardwareAndCorrectable},
    {0x0100, "Pulse Mult Error|ru|Ошибка импульсного умножителя",
     "The pulse output exceeds the maximum frequency. Change the pulse multiplier.|ru|Значение импульсного выходного сигнала превышает максимально допустимое. Измените умножитель импульсного выхода.",
     &kDataAndState},
    {0x0080, "Warning 2|ru|Предупреждение 2",
     "Warning 2 - consult Factory.|ru|Предупреждение 2 – свяжитесь с заводом.", &kModeAndState},
    {0x0040, "AO1 Loop Trim Reqd|ru|Требуется настройка цепи аналогового сигнала AO1",
     "A trim adjustment has not been made of the 4 and 20 mA values on the primary loop. Accuracy may be affected. Adjust trim at the 4 and 20 mA values.|ru|Не была произведена настройка значений 4-20мА основного выходного сигнала. Возможно изменение точности. Настройте значения 4-20мА.",
     &kDataAndState},
    {0x0020, "AO2 Loop Trim Reqd|ru|Требуется настройка цепи аналогового сигнала AO2",
     "A trim adjustment has not been made of the 4 and 20 mA values on the secondary loop (if provided). Accuracy may be affected. Adjust trim at the 4 and 20 mA values.|ru|Не была произведена настройка значений 4-20мА вторичного выходного сигнала (если доступно). Возможно изменение точности. Настройте значения 4-20мА.",
     &kDataAndState},
    {0x0010, "Process Temp High|ru|Высокая температура процесса",
     "Process temperature exceeds specified temperature range. Damage to sensor will occur with continued operation.|ru|Температура процесса превышает максимальную температуру сенсора. Возможно повреждение сенсора.",
     &kProcessAndCorrectable},
    {0x0008, "Check Install Factors|ru|Проверка Устанавливает Факторы",
     "Installation factors may been reset to defaults. Clear warning by changing any one of the install factors.|ru|Установочные факторы были сброшены к заводским настройкам. Отчистите предупреждения путём изменения любого из установочных факторов.",
     &kDataAndState},
    {0x0004, "Elec Temp High|ru|Высокая температура блока электроники",
     "Electronics Temperature High - A temperature exceeding +80°C has been measured in the electronics compartment.|ru|Высока температура блока электроники Electronics Temperature High - Была зарегистрирована температура в блоке электронике выше +80°C.",
     &kMiscAndState},
    {0x0002, "Elec Temp Low|ru|Слишком низкая температура блока электроники",
     "Electronics Temperature Low - A temperature below -40°C has been measured in the electronics compartment.|ru|Низкая температура блока электроники – Была зарегистрирована температура в блоке электронике ниже -40°C.",
     &kMiscAndState},
    {0x0001, "Warning 1|ru|Предупреждение 1",
     "Warning 1 - consult Factory.|ru|Предупреждение 1 – свяжитесь с заводом.", &kModeAndState},
};
constexpr EnumRow kInfoBits[] = {
    {0x80, "Info 3|ru|Инфо 3", "Info 3 - consult Factory.|ru|Инфо 3 – Свяжитесь с заво дом.",
     &kHardwareAndCorrectable},
    {0x40, "Info 2|ru|Инфо 2", "Info 2 - consult Factory.|ru|Инфо 2 – Свяжитесь с заводом.",
     &kHardwareAndCorrectable},
    {0x20, "Info 1|ru|Инфо 1", "Info 1 - consult Factory.|ru|Инфо 1 – Свяжитесь с заводом",
     &kHardwareAndCorrectable},
    {0x10, "AO2 Loop Fixed|ru|Выходной сигнал AO2 насыщен",
     "Analog output 2 and its digital representation are in fixed mode, and not responsive to input changes.|ru|Аналоговый сигнал AО2 и его цифровое представление находятся в фиксированном режиме и не отражают изменение входного параметра.",
     &kHardwareAndCorrectable},
    {0x08, "AO2 Loop Saturated|ru|Выходной сигнал AO2 в фиксированном режиме",
     "Analog output 2 and its digital representation are outside the operating range limits, and not responding to input.|ru|Аналоговый сигнал AО2 и его цифровое представление находятся вне рабочих пределов и не отражают изменение входного параметра.",
     &kHardwareAndCorrectable},
    {0x04, "URV > UprCalPt|ru|Точка калибровки > Верхнего предела калибровки",
     "This information message occurs when the Upper Range Value is outside the calibration range of the Plover|ru|Это информационное сообщение появляется когда верхнее значение диапазона вне калибровочного диапазона Plover.",
     &kHardwareAndCorrectable},
    {0x02, "Range Too Small|ru|Калибровочные точки слишком близки",
     "Minimum Span - The 4 and 20 mA setpoints are too close together.|ru|Минимальный диапазон – Точки 4 и 20 mA расположены слишком близко друг к другу.",
     &kHardwareAndCorrectable},
    {0x01, "System Code|ru|Системный Код",
     "System Code - consult Factory|ru|Системный код – свяжитесь с заводом.",
     &kHardwareAndCorrectable},
};
constexpr EnumRow kHeaderLedValues[] = {
    {0, "OK|ru|OK"},
    {16, "Default Params|ru|Параметры по умолчанию"},
    {15, "Fault 1|ru|Ошибка 1"},
    {14, "No Probe Signals|ru|Нет сигнала зонда"},
    {13, "Temp Snsr Shorted|ru|Короткое замыкание температурного сенсора"},
    {12, "Temp Snsr Open|ru|Обрыв цепи температурного сенсора"},
    {11, "Flow Snsr Shorted|ru|Короткое замыкание сенсора расхода"},
    {10, "Flow Snsr Open|ru|Обрыв цепи сенсора расхода"},
    {9, "RTDs Reversed|ru|Термосопротивления неправильно подключены"},
    {8, "Heater Shorted|ru|Короткое замыкание нагревателя"},
    {7, "Heater Open|ru|Обрыв нагревателя"},
    {6, "ZFS Too High|ru|Значение ZFS слишком высокое"},
    {5, "Too Few Cal Pts|ru|Слишком мало калибровочных точек"},
    {4, "Air Equiv Coeff|ru|Коэффициенты эквивалентной калибровки на воздух"},
    {3, "User Coeffs|ru|Пользовательские коэффициенты"},
    {2, "Module Failure|ru|Ошибка модуля"},
    {1, "Vel > UprSnsrLmt|ru|Скорость > Верхнего предела сенсора"},
    {32, "Initializing|ru|Инициализация"},
    {31, "AO2 Loop Fixed|ru|Выходной сигнал AO2 насыщен"},
    {30, "In Test Mode|ru|В режиме тестирования"},
    {29, "Vel > UprCalPt|ru|Скорость потока> Верхней калибровочной Точки"},
    {28, "Vel < LowFlowLmt|ru|Скорость потока < Нижней точки расхода"},
    {27, "RTD Drive Circuit|ru|Цепь сенсоров RTD "},
    {26, "Dflt Totalizer|ru|Сумматор по умолчанию"},
    {25, "Pulse Mult Error|ru|Ошибка импульсного умножителя"},
    {24, "Warning 2|ru|Предупреждение 2"},
    {23, "AO1 Loop Trim Reqd|ru|Требуется настройка цепи аналогового сигнала AO1"},
    {22, "AO2 Loop Trim Reqd|ru|Требуется настройка цепи аналогового сигнала AO2"},
    {21, "Process Temp High|ru|Высокая температура процесса"},
    {20, "Check Install Factors|ru|Проверка Устанавливает Факторы"},
    {19, "Elec Temp High|ru|Высокая температура блока электроники"},
    {18, "Elec Temp Low|ru|Слишком низкая температура блока электроники"},
    {17, "Warning 1|ru|Предупреждение 1"},
};
constexpr VarRecord statusBits(std::int16_t size, enumDDVariableClassType cls,
                               enumDDVariableClassType also, enumDDVariableClassType third,
                               std::optional<std::string_view> label,
                               std::optional<std::string_view> help,
                               std::span<const EnumRow> bits) {
  return {.kind = ddvTBitEnumerator,
          .size = size,
          .classes = cls,
          .label = label,
          .help = help,
          .enumerators = bits,
          .alsoClass = also,
          .thirdClass = third};
}
constexpr VarRecord kDeviceStatus = statusBits(
    1, Hart, Dyn, Diag, "Device Status|ru|Статус устройства",
    "Field Device Status- Data indicating that the Field Device has detected condition(s) in the Field Device relating to: its hardware / the validity of a variable / its operating status / an internal process.|fr|Etat d'instrument- Données indiquant que l'instrument a détecté, à son niveau, une ou plusieurs conditions relatives à son module électronique / à la validité d'une variable / à son état de fonctionnement / à un processus interne.|de|Status Feldgerät- Daten die anzeigen, daß das Feldgerät Zustandsveränderungen festgestellt hat in Verbindung mit: seinen Bauteilen /die Zulässigkeit von Variablen /seiner Arbeitsweise /ein interner Prozeß.|kt|fwi-rudodebaisu sute-tasu - fwi-rudodebaisuno ha-dowhea / bariaburuno zyoutai / opere-thinngu sute-tasu / naibusyorinitaisite kennsyutusareta konndhisyonnwo hyouzisimasu.|ru|Статус полевого устройства – данные которые показывают статус полевого устройства связанный с внутренним ПО, значениями переменных, статус работы и аппаратных ошибок.",
    kDeviceStatusBits);
constexpr VarRecord kFaults = statusBits(
    2, Dev, Diag, Dyn, "Faults|ru|Ошибки",
    "Faults indicate a defect or failure of the device or other conditions that preclude reliable measurement. Currently occurring conditions can be viewed from the Present Status menu; historical information can be viewed from the History menu.|ru|Ошибки – показывают дефект или ошибку прибора, или другие условия которые препятствуют измерениям. Текущие события могут быть просмотрены в меню Текущие события; информация о предыдущих событиях может быть просмотрена в меню История.",
    kFaultBits);
constexpr VarRecord kWarnings = statusBits(
    2, Dev, Diag, Dyn, "Warnings|ru|Предупреждения",
    "Warning messages indicate conditions that are not fatal but may affect measurement. Currently occurring conditions can be viewed from the Status menu; historical information can be viewed from the Diagnostic Info menu.|ru|Предупреждения – указывают на условия которые не являются фатальными но могут повлиять на измерения. Текущие события можно посмотреть в меню: Статус; прошедшие события могут быть просмотрены в меню Диагностики.",
    kWarningBits);
constexpr VarRecord kInformational =
    statusBits(1, Dev, Diag, Dyn, "Informational|ru|Информационное", {}, kInfoBits);

// The header's entry is read only while the LED shows red (1), write only while green (2), else
// both: a read per comparison.
plat::ComPtr<_CVariable> headerLedHandling(const Context& c, _CVariable* v) {
  v->Handling(ddvhTWrite, false);
  v->Handling(ddvhTRead, false);
  if (holds(c, "DTM_LED_Handling", 1)) {
    v->Handling(ddvhTRead, true);
  } else if (holds(c, "DTM_LED_Handling", 2)) {
    v->Handling(ddvhTWrite, true);
  } else {
    v->Handling(ddvhTRead, true);
    v->Handling(ddvhTWrite, true);
  }
  return v;
}
constexpr VarRecord kHeaderLedVar{.kind = ddvTEnumerator,
                                  .size = 1,
                                  .handling = Keep,
                                  .label = "Device Status|ru|Статус устройства",
                                  .enumerators = kHeaderLedValues,
                                  .lastRule = &headerLedHandling};

constexpr auto kStatusAttrs =
    std::array{var("device_status", kDeviceStatus), var("xmtr_specific_status_0", kFaults),
               var("xmtr_specific_status_1", kWarnings), var("diag_info_bits", kInformational),
               var("DTM_Header_LED", kHeaderLedVar)};

// ---- history event status ----------------------------------------------------------------------

constexpr EnumRow kEventCodes[] = {
    {0, "OK|ru|OK"},
    {1, "Warning 1|ru|Предупреждение 1"},
    {2, "Elec Temp Low|ru|Слишком низкая температура блока электроники"},
    {3, "Elec Temp High|ru|Высокая температура блока электроники"},
    {4, "Check Install Factors|ru|Проверка Устанавливает Факторы"},
    {5, "Process Temp High|ru|Высокая температура процесса"},
    {6, "AO2 Loop Trim Reqd|ru|Требуется настройка цепи аналогового сигнала AO2"},
    {7, "AO1 Loop Trim Reqd|ru|Требуется настройка цепи аналогового сигнала AO1"},
    {8, "Warning 2|ru|Предупреждение 2"},
    {9, "Pulse Mult Error|ru|Ошибка импульсного умножителя"},
    {10, "Dflt Totalizer|ru|Сумматор по умолчанию"},
    {11, "RTD Drive Circuit|ru|Цепь сенсоров RTD "},
    {12, "Vel < LowFlowLmt|ru|Скорость потока < Нижней точки расхода"},
    {13, "Vel > UprCalPt|ru|Скорость потока> Верхней калибровочной Точки"},
    {14, "In Test Mode|ru|В режиме тестирования"},
    {15, "AO2 Loop Fixed|ru|Выходной сигнал AO2 насыщен"},
    {16, "Initializing|ru|Инициализация"},
    {17, "Warning Unknown|ru|Неизвестное предупреждение"},
    {18, "Vel > UprSnsrLmt|ru|Скорость > Верхнего предела сенсора"},
    {19, "Module Failure|ru|Ошибка модуля"},
    {20, "User Coeffs|ru|Пользовательские коэффициенты"},
    {21, "Air Equiv Coeff|ru|Коэффициенты эквивалентной калибровки на воздух"},
    {22, "Too Few Cal Pts|ru|Слишком мало калибровочных точек"},
    {23, "ZFS Too High|ru|Значение ZFS слишком высокое"},
    {24, "Heater Open|ru|Обрыв нагревателя"},
    {25, "Heater Shorted|ru|Короткое замыкание нагревателя"},
    {26, "RTDs Reversed|ru|Термосопротивления неправильно подключены"},
    {27, "Flow Snsr Open|ru|Обрыв цепи сенсора расхода"},
    {28, "Flow Snsr Shorted|ru|Короткое замыкание сенсора расхода"},
    {29, "Temp Snsr Open|ru|Обрыв цепи температурного сенсора"},
    {30, "Temp Snsr Shorted|ru|Короткое замыкание температурного сенсора"},
    {31, "No Probe Signals|ru|Нет сигнала зонда"},
    {32, "Fault 1|ru|Ошибка 1"},
    {33, "Default Params|ru|Параметры по умолчанию"},
    {34, "Fault Unknown|ru|Неизвестная ошибка"},
    {35, "System Code|ru|Системный Код"},
    {36, "Range Too Small|ru|Калибровочные точки слишком близки"},
    {37, "URV > UprCalPt|ru|Точка калибровки > Верхнего предела калибровки"},
    {38, "AO2 Loop Saturated|ru|Выходной сигнал AO2 в фиксированном режиме"},
    {39, "AO2 Loop Fixed|ru|Выходной сигнал AO2 насыщен"},
    {40, "Info Unknown|ru|Информация недоступна"},
    {42, "No Event|ru|Нет событий"},
};
static_assert(std::size(kEventCodes) == 42);
constexpr EnumRow kHistoryViewerStates[] = {
    {33, "ready to use|ru|Готово к использованию"},
    {34, ""},
    {35, ""},
    {36, "Reading...|ru|Считывание..."},
    {129, "Reading finished|ru|Считывание завершено"},
    {130, "Reading cancelled!|ru|Считывание завершено!"},
    {131, "Update finished!|ru|Обновление завершено!"},
    {37, "Clearing History...|ru|Отчистка истории..."},
    {132, "Clearing finished!|ru|Отчистка завершена!"},
    {133, "Clearing cancelled!|ru|Отчистка отменена!"},
    {38,
     "Data already read during this online session, please wait...|ru|Данные считываются в течении текущей сессии, пожалуйста подождите..."},
    {134,
     "Update with already read data finished successfully.|ru|Обновление с уже считанными данными успешно завершено."},
    {65, "No events found!|ru|Событий не обнаружено!"},
    {66, "Too many events found!|ru|Обнаружено слишком много событий!"},
    {67,
     "History data reading delayed, please wait...|ru|Удаление данных истории, пожалуйста подождите..."},
    {1, ""},
    {2, "Reading ended with error!|ru|Считывание завершено с ошибкой!"},
    {3, "Clearing ended with error!|ru|Отчистка завершена с ошибкой!"},
};
static_assert(std::size(kHistoryViewerStates) == 18);
constexpr std::string_view kEventHelp =
    "Describes a fault,warning or informational event.|ru|Описывает ошибку, предупреждение или "
    "информационное событие.";

// An entry's status is labelled by its own marker, read once: 0 the plain status, 1 to 11 the
// numbered one, anything else no label.
plat::ComPtr<_CVariable> markedStatusLabel(const Context& c, _CVariable* v) {
  static constexpr std::string_view kLabels[] = {
      "Status|ru|Статус",       "#1 Status|ru|#1 Статус",   "#2 Status|ru|#2 Статус",
      "#3 Status|ru|#3 Статус", "#4 Status|ru|#4 Статус",   "#5 Status|ru|#5 Статус",
      "#6 Status|ru|#6 Статус", "#7 Status|ru|#7 Статус",   "#8 Status|ru|#8 Статус",
      "#9 Status|ru|#9 Статус", "#10 Status|ru|#10 Статус", "#11 Status|ru|#11 Статус"};
  v->Label("");
  const plat::Variant marker =
      readValue(c, "Marker" + std::string(c.name.substr(std::string_view("Status_event").size())));
  for (std::int32_t n = 0; n <= 11; ++n)
    if (equalsCode(marker, n)) {
      v->Label(kLabels[n]);
      break;
    }
  v->Help(kEventHelp);
  return v;
}
constexpr VarRecord eventStatus(enumDDVariableClassType cls, std::optional<std::string_view> label,
                                std::optional<std::string_view> help) {
  return {.kind = ddvTEnumerator,
          .size = 2,
          .classes = cls,
          .label = label,
          .help = help,
          .enumerators = kEventCodes};
}
constexpr VarRecord kEventStatus = eventStatus(ddvCLocal, "Status|ru|Статус", kEventHelp);
constexpr VarRecord kCurrentStatus =
    eventStatus(Diag, "Current Status|ru|Текущий Статус", kEventHelp);
constexpr VarRecord kMarkedStatus = [] {
  VarRecord r = eventStatus(ddvCLocal, {}, {});
  r.rule = &markedStatusLabel;
  return r;
}();
constexpr VarRecord kHistoryViewer{.kind = ddvTEnumerator,
                                   .size = 2,
                                   .label = "Hist. Status|ru|Статус Истории",
                                   .enumerators = kHistoryViewerStates};

constexpr auto kEventAttrs =
    join(std::array{var("Status_event_local", kEventStatus), var("Status_event", kEventStatus),
                    var("Status_event0", kCurrentStatus),
                    var("CRV_History_Status_viewer", kHistoryViewer)},
         bindEach(kRun<"Status_event", 1, 10>, kMarkedStatus));
static_assert(kEventAttrs.size() == 14);

// ---- code tables
// ---------------------------------------------------------------------------------

constexpr std::string_view kNotUsed = "Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai",
                           kNoneCode = "None|fr|Néant|de|Kein|kt|nasi",
                           kUnknownCode = "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn",
                           kSpecial = "Spcl|fr|Spécial|de|Sonder|kt|supesyaru";
// The manufacturers: most names carry themselves as their Japanese part, some a reading of
// their own, the rest none.
constexpr EnumRow kCompanies[] = {
    {1, "Acromag|kt|.b.Acromag.e."},
    {2, "Allen Bradley|kt|.b.Allen Bradley.e."},
    {3, "Ametek|kt|.b.Ametek.e."},
    {4, "Analog Devices|kt|.b.Analog Devices.e."},
    {5, "Elsag Bailey"},
    {6, "Beckman|kt|beltukumann"},
    {7, "Bell Microsensor|kt|.b.Bell Microsensor.e."},
    {8, "Bourns|kt|.b.Bourns.e."},
    {9, "Bristol Babcock|kt|.b.Bristol Babcock.e."},
    {10, "Brooks Instrument|kt|burultukusu innsuturumennto"},
    {11, "Chessell|kt|.b.Chessell.e."},
    {12, "Combustion Engineering|kt|.b.Combustion Engineering.e."},
    {13, "Daniel Industries|kt|.b.Daniel Industries.e."},
    {14, "Delta|kt|.b.Delta.e."},
    {15, "Dieterich Standard|kt|.b.Dieterich Standard.e."},
    {16, "Dohrmann|kt|.b.Dohrmann.e."},
    {17, "Endress & Hauser|kt|.b.Endress & Hauser.e."},
    {18, "Elsag Bailey"},
    {19, "Fisher Controls|kt|fwiltusya- konntoro-rusu"},
    {20, "Foxboro|kt|.b.Foxboro.e."},
    {21, "Fuji|kt|huzidennki"},
    {22, "Elsag Bailey"},
    {23, "Honeywell|kt|.b.Honeywell.e."},
    {24, "ITT Barton|kt|.b.ITT Barton.e."},
    {25, "Kay Ray/Sensall|kt|.b.Kay Ray/Sensall.e."},
    {26, "Kent|kt|.b.Kent.e."},
    {27, "Leeds & Northrup|kt|.b.Leeds & Northrup.e."},
    {28, "Leslie|kt|.b.Leslie.e."},
    {29, "M-System Co.|kt|.b.M-.e.sisutemu"},
    {30, "Measurex|kt|.b.Measurex.e."},
    {31, "Micro Motion|kt|maikuro mo-syonn"},
    {32, "Moore Industries|kt|.b.Moore Industries.e."},
    {33, "Moore Products|kt|.b.Moore Products.e."},
    {34, "Ohkura Electric|kt|ookuradennki"},
    {35, "Paine|kt|.b.Paine.e."},
    {36, "Rochester Instrument Systems|kt|.b.Rochester Instrument Systems.e."},
    {37, "Ronan|kt|.b.Ronan.e."},
    {38, "Rezezared|kt|ro-zumaunnto"},
    {39, "Peek Measurement"},
    {40, "Schlumberger|kt|.b.Schlumberger.e."},
    {41, "Sensall|kt|.b.Sensall.e."},
    {42, "Siemens|kt|si-mennsu"},
    {43, "Weed|kt|.b.Weed.e."},
    {44, "Toshiba|kt|tousiba"},
    {45, "Transmation|kt|.b.Transmation.e."},
    {46, "Rezezared Analytic|kt|ro-zumaunnto anarithikaru"},
    {47, "Valmet|kt|.b.Valmet.e."},
    {48, "Flowserve"},
    {49, "Varec|kt|.b.Varec.e."},
    {50, "Viatran|kt|.b.Viatran.e."},
    {51, "Delta/Weed"},
    {52, "Westinghouse|kt|.b.Westinghouse.e."},
    {53, "Xomox|kt|zo-moltukusu"},
    {54, "Yamatake|kt|yamatake hanewheru"},
    {55, "Yokogawa|kt|yokogawadennki"},
    {56, "Nuovo Pignone|kt|.b.Nuovo Pignone.e."},
    {57, "Promac|kt|.b.Promac.e."},
    {58, "Exac Corporation|kt|.b.Exac Corporation.e."},
    {59, "KDG Mobrey|kt|.b.KDG Mobrey.e."},
    {60, "Arcom Control Systems|kt|.b.Arcom Control Systems.e."},
    {61, "Princo|kt|.b.Princo.e."},
    {62, "Smar|kt|.b.Smar.e."},
    {63, "FOXBORO ECKARDT"},
    {64, "Measurement Technology|kt|.b.Measurement Technology.e."},
    {65, "Applied System Technologies|kt|.b.Applied System Technologies.e."},
    {66, "Samson|kt|.b.Samson.e."},
    {67, "Sparling Instruments|kt|.b.Sparling Instruments.e."},
    {68, "Fireye|kt|.b.Fireye.e."},
    {69, "Krohne|kt|.b.Krohne.e."},
    {70, "Betz|kt|.b.Betz.e."},
    {71, "Druck|kt|.b.Druck.e."},
    {72, "SOR|kt|.b.SOR.e."},
    {73, "Elcon Instruments|kt|.b.Elcon Instruments.e."},
    {74, "EMCO|kt|.b.EMCO.e."},
    {75, "Termiflex Corporation|kt|.b.Termiflex Corporation.e."},
    {76, "VAF Instruments|kt|.b.VAF Instruments.e."},
    {77, "Westlock Controls|kt|.b.Westlock Controls.e."},
    {78, "Drexelbrook|kt|.b.Drexelbrook.e."},
    {79, "Saab Tank Control"},
    {80, "K-TEK|kt|.b.K-TEK.e."},
    {81, "Flowdata|kt|.b.Flowdata.e."},
    {82, "Draeger|kt|.b.Draeger.e."},
    {83, "Raytek|kt|.b.Raytek.e."},
    {84, "Meridian Instruments|kt|.b.Meridian Instruments.e."},
    {85, "BTG|kt|.b.BTG.e."},
    {86, "Corvane|kt|.b.Corvane.e."},
    {87, "Neles Controls"},
    {88, "Milltronics|kt|.b.Milltronics.e."},
    {89, "HELIOS|kt|.b.HELIOS.e."},
    {90, "Anderson Instrument Company"},
    {91, "INOR"},
    {92, "ROBERTSHAW"},
    {93, "PEPPERL+FUCHS"},
    {94, "ACCUTECH"},
    {95, "Flow Measurement, Inc."},
    {96, "KAMSTRUP"},
    {97, "Knick"},
    {98, "VEGA"},
    {99, "MTS Systems Corp."},
    {100, "Oval|kt|o-baru"},
    {101, "Masoneilan-Dresser"},
    {102, "BESTA"},
    {103, "Ohmart"},
    {104, "Harold Beck and Sons, Inc."},
    {105, "rittmeyer instrumentation"},
    {106, "Rossel Messtechnik"},
    {107, "WIKA"},
    {108, "Bopp&Reuther Heinrichs"},
    {109, "PR Electronics"},
    {110, "Jordan Controls, Inc."},
    {111, "Valcom s.r.l."},
    {112, "US ELECTRIC MOTORS"},
    {113, "Apparatebau Hundsbach"},
    {114, "Dynisco"},
    {115, "Spriano"},
    {116, "Direct Measurement"},
    {117, "Klay Instruments"},
    {118, "Action Instruments"},
    {119, "MMG Automatiky DTR"},
    {120, "Buerkert Fluid Control Systems"},
    {121, "Hersey Measurement"},
    {122, "PONDUS INSTRUMENTS"},
    {123, "ZAP S.A. Ostrow Wielkopolski"},
    {124, "GLI"},
    {125, "Fisher-Rezezared Performance Technologies"},
    {126, "Paper Machine Components"},
    {127, "LABOM"},
    {128, "Danfoss"},
    {129, "Turbo"},
    {130, "TOKYO KEISO"},
    {131, "SMC"},
    {132, "Status Instruments"},
    {133, "Huakong"},
    {134, "Duon System"},
    {135, "Vortek Instruments, LLC"},
    {136, "AG Crosby"},
    {137, "Action Instruments"},
    {138, "Keystone Controls"},
    {139, "Thermo Electric Co."},
    {140, "ISE-Magtech"},
    {250, kNotUsed},
    {251, kNoneCode},
    {252, kUnknownCode},
    {253, kSpecial},
};
static_assert(std::size(kCompanies) == 144);
constexpr VarRecord kCompanyCodes{
    .kind = ddvTEnumerator, .size = 1, .handling = Keep, .enumerators = kCompanies};

// The transfer functions; the rows the device's table gives whole stand as it gives them.
constexpr EnumRow kTransferFunctions[] = {
    {0, "Linear|fr|Linéaire|de|Linear|kt|rinia", "Linear|fr|Linéaire|kt|rinia"},
    {1, "Sq root|fr|Rac carrée|de|Radiziert|kt|sukuwhea ru-to",
     "Square root|fr|Racine carrée|de|Radiziert|kt|sukuwhea ru-to"},
    {2, "Sq root to 3rd powr|de|Rad:3. Potenz|kt|sukuwhearu-to 3zi kinnzi",
     "Square Root to the Third Power|fr|Racine carrée à la puissance 3|de|Radiziert zur dritten "
     "Potenz|kt|sukuwhea ru-to 3zi kinnzi"},
    {3, "Sq root to 5th powr|de|Rad:5. Potenz|kt|sukuwhearu-to 5zi kinnzi",
     "Square Root to the Fifth Power|fr|Racine carrée à la puissance 5|de|Radiziert zur fünften "
     "Potenz|kt|sukuwhea ru-to 5zi kinnzi"},
    {4, "Spcl curve|fr|Courbe spéc|de|Sonderkurve|kt|supesyaru ka-bu",
     "Special curve|fr|Courbe spéciale|de|Sonderkurve|kt|supesyaru ka-bu"},
    {5, "Square|fr|Carré|de|Quadrat", "Square"},
    {230, "discrete (switch)", "Discrete (Switch)- binary on/off"},
    {231,
     "Sq root+ spcl curve|fr|Rac carrée + cs|de|Radiz.+ Sonderkurve|kt|sukuwhea ru-to + "
     "supesyaru ka-bu",
     "Square Root Plus Special Curve|fr|Racine carrée plus courbe spéciale|de|Radiziert plus "
     "Sonderkurve|kt|sukuwhea ru-to purasu supesyaru ka-bu"},
    {232,
     "Sq R to 3rd P+SCurv|fr|RC puiss 3 + cs|de|Rad:3.Pot.+ Sonderk.|kt|sukuwhea ru-to 3zi + "
     "supesyaru ka-bu",
     "Square Root to the Third Power Plus Special Curve|fr|Racine carrée à la puissance 3 plus "
     "courbe spéciale|de|Radiziert zur dritten Potenz plus Sonderkurve|kt|sukuwhea ru-to 3zi "
     "kinnzi purasu supesyaru ka-bu"},
    {233,
     "Sq R to 5th P+SC|fr|RC puiss 5 + cs|de|Rad:5.Pot.+ Sonderk.|kt|sukuwhea ru-to 5zi + "
     "supesyaru ka-bu",
     "Square Root to the Fifth Power Plus Special Curve|fr|Racine carrée à la puissance 5 plus "
     "courbe spéciale|de|Radiziert zur fünften Potenz plus Sonderkurve|kt|sukuwhea ru-to 5zi "
     "kinnzi purasu supesyaru ka-bu"},
    {250, kNotUsed},
    {251, kNoneCode},
    {252, kUnknownCode},
    {253, kSpecial}};
static_assert(std::size(kTransferFunctions) == 14);
constexpr VarRecord kTransferFunctionCodes{
    .kind = ddvTEnumerator, .size = 1, .handling = Keep, .enumerators = kTransferFunctions};

// The materials (no 29, no 238): each description carries its symbol as its Japanese part, as
// the device's table gives it for the rows it writes whole.
constexpr EnumRow kMaterials[] = {
    {0, "Carbon Steel|fr|Acier carbone|de|Stahl|kt|ka-bonn suti-ru",
     "Carbon Steel|de|Stahl|kt|ka-bonn suti-ru"},
    {1, "304 SST|kt|.b.304 SST.e.", "304 Stainless Steel"},
    {2, "316 SST|fr|Inox 316|de|Edelstahl 316|kt|316 .b.SST.e.",
     "316 Stainless Steel|de|Edelst. 316, 1.4401|kt|316 sutennresu suti-ru"},
    {3, "Hast-C|kt|.b.Hast-C.e.", "Hastelloy C"},
    {4, "Monel|kt|.b.Monel.e.", "Monel|kt|.b.Monel.e."},
    {5, "Tantalum|kt|.b.Tantalum.e.", "Tantalum|kt|.b.Tantalum.e."},
    {6, "Titanium|kt|.b.Titanium.e.", "Titanium|kt|.b.Titanium.e."},
    {7, "Pt-Ir|kt|.b.Pt-Ir.e.", "Platinum-Iridium"},
    {8, "Alloy 20|kt|.b.Alloy 20.e.", "Alloy 20|kt|.b.Alloy 20.e."},
    {9, "Co-Cr-Ni|kt|.b.Co-Cr-Ni.e.", "Cobalt-Chromium-Nickel"},
    {10, "PTFE|de|PTFE|kt|.b.PTFE.e.", "PTFE(Teflon)|fr|PTFE(téflon)|kt|.b.PTFE(.e.tehuronn)"},
    {11, "Viton|kt|.b.Viton.e.", "Viton|kt|.b.Viton.e."},
    {12, "Buna-N|kt|.b.Buna-N.e.", "Buna-N|kt|.b.Buna-N.e."},
    {13, "Ethyl-Prop|kt|.b.Ethyl-Prop.e.", "Ethyl-Prop|kt|.b.Ethyl-Prop.e."},
    {14, "Urethane|kt|.b.Urethane.e.", "Urethane|kt|.b.Urethane.e."},
    {15, "Gold monel|kt|.b.Gold monel.e.", "Gold monel alloy"},
    {16, "Tefzel|kt|.b.Tefzel.e.", "Tefzel|kt|.b.Tefzel.e."},
    {17, "Ryton|kt|.b.Ryton.e.", "Ryton|kt|.b.Ryton.e."},
    {18, "Ceramic|kt|.b.Ceramic.e.", "Ceramic|kt|.b.Ceramic.e."},
    {19, "316L SST|kt|.b.316L SST.e.", "316L Stainless Steel"},
    {20, "PVC|kt|.b.PVC.e.", "PVC|kt|.b.PVC.e."},
    {21, "Nitrile Rubber|kt|.b.Nitrile Rubber.e.", "Nitrile Rubber|kt|.b.Nitrile Rubber.e."},
    {22, "Kalrez|kt|.b.Kalrez.e.", "Kalrez|kt|.b.Kalrez.e."},
    {23, "Inconel|kt|.b.Inconel.e.", "Inconel|kt|.b.Inconel.e."},
    {24, "Kynar|kt|.b.Kynar.e.", "Kynar|kt|.b.Kynar.e."},
    {25, "Al|kt|.b.Al.e.", "Aluminum"},
    {26, "Nickel|kt|.b.Nickel.e.", "Nickel|kt|.b.Nickel.e."},
    {27, "FEP|de|FEP|kt|.b.FEP.e.",
     "Perfluoraethylenpropylene.|fr|Poly(éthylène/propylène) perfluoré.|de|Perfluoräthylenpropylen."},
    {28, "316 SST Ti|kt|.b.316 SST Ti.e.",
     "316 Stainless steel Ti, 16-18% Chromium, 10-14% Nickel, 2-3% Molybdan."},
    {30, "Hast-C276|kt|.b.Hast-C276.e.", "Hastelloy C 276"},
    {31, "4401|kt|.b.4401.e.",
     "4401- Material that may be referenced by Klinger compound No. C4401"},
    {32, "Thermotork|kt|.b.Thermotork.e.",
     "Thermotork- Material trademarked by Armstrong World Industries Inc."},
    {33, "Grafoil|kt|.b.Grafoil.e.", "Grafoil- Material trademarked by Union Carbide"},
    {34, "PTFE coated 316L SST|kt|.b.PTFE coated 316L SST.e.",
     "Poly Tetra Fluoro Ethylene coated 316L Stainless steel- Material, PTFE is also known by the trademark name Teflon"},
    {35, "Gold plated Hast C276|kt|.b.Gold plated Hast C276.e.",
     "Gold plated Hastelloy C276- Material"},
    {36, "PTFE Glass|kt|.b.PTFE Glass.e.",
     "Poly Tetra Fluoro Ethylene Glass- Material, Glass filled PTFE, PTFE is also known by the trademark name Teflon"},
    {37, "PTFE Graphite|kt|.b.PTFE Graphite.e.",
     "Poly Tetra Fluoro Ethylene Graphite- Material, Graphite filled PTFE, PTFE is also known by the trademark name Teflon"},
    {38, "Aflas", "Aflas"},
    {234, "PTFE/Hastelloy",
     "Poly Tetra Fluoro Ethylene/Hastelloy- Type of O-Ring material, known as Turcon Variseal H."},
    {235, "SST CF-8M", "Stainless Steel CF-8M."},
    {236, "Hastelloy C/SST|fr|Hast-C276/inox|de|Hast-C276/Edelstahl",
     "Hastelloy C/Stainless Steel."},
    {237, "gold plated SST|de|Vergoldeter Edelstahl", "Gold Plated Stainless Steel"},
    {239, "Monel-400|de|Monel-400|kt|moneru-400", "Monel 400|kt|moneru 400"},
    {250, kNotUsed},
    {251, kNoneCode},
    {252, kUnknownCode},
    {253, kSpecial}};
static_assert(std::size(kMaterials) == 47);
constexpr VarRecord kMaterialCodes{
    .kind = ddvTEnumerator, .size = 1, .handling = Keep, .enumerators = kMaterials};

// The general unit table, in the device's order (no 240 to 249, which stand for gas flow units
// here): each description carries the parts its row has, its Japanese part the symbol.
constexpr EnumRow kUnitsTable[] = {
    {32, "degC|fr|°C|de|°C|kt|.b.degC.e.",
     "Degrees Celsius|fr|Degrés Celsius|de|Grad Celsius|kt|.b.Deg .e.serusiusu"},
    {33, "degF|fr|°F|de|°F|kt|.b.degF.e.",
     "Degrees Fahrenheit|fr|Degrés Fahrenheit|de|Grad Fahrenheit|kt|.b.Deg .e.fwa-rennhaito"},
    {34, "degR|fr|°R|de|°R|kt|.b.degR.e.",
     "Degrees Rankine|fr|Degrés Rankine|de|Grad Rankine|kt|.b.Deg .e.rannkinn"},
    {35, "Kelvin|de|Kelvin|kt|.b.Kelvin.e.",
     "Degrees Kelvin|fr|Degrés Kelvin|de|Kelvin|kt|.b.Deg .e.kerubinn"},
    {1, "inH2O|fr|inH20|kt|.b.inH2O.e.",
     "Inches of Water at 68 Degrees Fahrenheit|fr|Pouces d'eau à 20°C (68°F)|de|Inch Wassersäule bei 20°C (68°F)|kt|innti suityuu .b.at 68 deg .e.fwa-rennhaito"},
    {2, "inHg|fr|poHg|kt|.b.inHg.e.",
     "Inches of Mercury at 0 Degrees Celsius|fr|Pouces de mercure à 0°C|de|Inch Quecksilbersäule bei 0°C|kt|innti suiginntyuu .b.at 0 deg .e.serusiusu"},
    {3, "ftH2O|kt|.b.ftH2O.e.",
     "Feet of Water at 68 Degrees Fahrenheit|fr|Pieds d'eau à 20°C (68°F)|de|Fuß Wassersäule bei 20°C (68°F)|kt|fwi-to suityuu .b.at 68 deg .e.fwa-rennhaito"},
    {4, "mmH2O|kt|.b.mmH2O.e.",
     "Millimeters of Water at 68 Degrees Fahrenheit|fr|Millimètres d'eau à 20°C (68°F)|de|Millimeter Wassersäule bei 20°C (68°F)|kt|miri me-ta- suityuu .b.at 68 deg .e.fwa-rennhaito"},
    {5, "mmHg|kt|.b.mmHg.e.",
     "Millimeters of Mercury at 0 Degrees Celsius|fr|Millimètres de mercure à 0°C|de|Millimeter Quecksilbersäule bei 0°C|kt|miri me-ta- suiginntyuu .b.at 0 deg .e.serusiusu"},
    {6, "psi|kt|.b.psi.e.",
     "Pounds Per Square Inch|fr|Livres par pouce carré|de|Pfund pro Quadratinch|kt|ponndo pa- sukuwhea innti"},
    {7, "bar|kt|.b.bar.e.", "Bars|fr|Bars|de|Bar|kt|ba-ru"},
    {8, "mbar|kt|.b.mbar.e.", "Millibars|fr|Millibars|de|Millibar|kt|miri ba-ru"},
    {9, "g/Sqcm|fr|g/cm2|de|g/cm2|kt|.b.g/cm2.e.",
     "Grams Per Square Centimeter|fr|Grammes par centimètre carré|de|Gramm pro Quadratzentimeter|kt|guramu pa- sukuwhea senntime-ta-"},
    {10, "kg/Sqcm|fr|kg/cm2|de|kg/cm2|kt|.b.kg/cm2.e.",
     "Kilograms Per Square Centimeter|fr|Kilogrammes par centimètre carré|de|Kilogramm pro Quadratzentimeter|kt|kiroguramu pa- sukuwhea senntime-ta-"},
    {11, "Pa|de|Pa|kt|.b.Pa.e.", "Pascals|fr|Pascals|de|Pascal|kt|pasukaru"},
    {12, "kPa|fr|kPa|de|kPa|kt|.b.kPa.e.",
     "Kilopascals|fr|Kilopascals|de|Kilopascal|kt|kiropasukaru"},
    {13, "torr|de|Torr|kt|.b.torr.e.",
     "Torr @ 0 Degrees Celsius|fr|torrs à 0°C|de|Torr bei 0°C|kt|to-ru .b.at 0 deg .e.serusiusu"},
    {14, "atm|de|atm|kt|.b.atm.e.", "Atmospheres|fr|Atmosphères|de|Atmosphären|kt|kiatu"},
    {145, "inH2O @60DegF", "Inches of Water at 60 Degrees Fahrenheit"},
    {237, "MPa|kt|.b.MPa.e.", "Megapascals|fr|Mégapascals|de|Megapascal|kt|megapasukaru"},
    {238, "inH2O @4DegC|fr|inH2O @4DegC|de|inH2O @4DegC|kt|.b.inH2O @4DegC.e.",
     "Inches of Water at 4 Degrees Celsius|fr|Pouces d'eau à 4°C|de|Inch Wassersäule bei 4°C|kt|innti suityuu .b.at 4 deg .e.serusiusu"},
    {239, "mmH2O @4DegC|fr|mmH2O @4DegC|de|mmH2O @4DegC|kt|.b.mmH2O @4DegC.e.",
     "Millimeters of Water at 4 Degrees Celsius|fr|Millimètres d'eau à 4°C|de|Millimeter Wassersäule bei 4°C|kt|miri me-ta- suityuu .b.at 4 deg .e.serusiusu"},
    {15, "Cuft/min|fr|ft3/min|de|ft3/min|kt|.b.ft3/min.e.",
     "Cubic Feet per Minute|fr|Pieds cubes par minute|de|Kubikfuß pro Minute|kt|kyu-biltuku fwi-to pa- funn"},
    {16, "gal/min|de|Gal/min|kt|.b.gal/min.e.",
     "Gallons per Minute|fr|Gallons par minute|de|Gallonen pro Minute|kt|garonn pa- funn"},
    {17, "L/min|fr|l/min|de|l/min|kt|.b.L/min.e.",
     "Liters per Minute|fr|Litres par minute|de|Liter pro Minute|kt|rittoru pa- funn"},
    {18, "Impgal/min|fr|galImp/min|de|ImpGal/min|kt|.b.Impgal/min.e.",
     "Imperial Gallons per Minute|fr|Gallons impériaux par minute|de|Imperial-Gallonen pro Minute|kt|eikoku garonn pa- funn"},
    {19, "Cum/h|fr|m3/h|de|m3/h|kt|.b.m3/h.e.",
     "Cubic Meters per Hour|fr|Mètres cubes par heure|de|Kubikmeter pro Stunde|kt|kyu-biltuku me-ta- pa- awa-"},
    {22, "gal/s|de|Gal/s|kt|.b.gal/s.e.",
     "Gallons per Second|fr|Gallons par seconde|de|Gallonen pro Sekunde|kt|garonn pa- byou"},
    {23, "MMgal/d|fr|MMgal/j|de|MMGal/Tag|kt|.b.MMgal/d.e.",
     "Million Gallons per Day|fr|Millions de gallons par jour|de|Millionen Gallonen pro Tag|kt|hyakumann garonn pa- niti"},
    {24, "L/s|fr|l/s|de|l/s|kt|.b.L/s.e.",
     "Liters per Second|fr|Litres par seconde|de|Liter pro Sekunde|kt|rittoru pa- byou"},
    {25, "ML/d|fr|Ml/j|de|Ml/Tag|kt|.b.ML/d.e.",
     "Million Liters per Day|fr|Millions de litres par jour|de|Millionen Liter pro Tag|kt|hyakumann rittoru pa- niti"},
    {26, "Cuft/s|fr|ft3/s|de|ft3/s|kt|.b.ft3/s.e.",
     "Cubic Feet per Second|fr|Pieds cubes par seconde|de|Kubikfuß pro Sekunde|kt|kyu-biltuku fwi-to pa- byou"},
    {27, "Cuft/d|fr|ft3/j|de|ft3/Tag|kt|.b.ft3/d.e.",
     "Cubic Feet per Day|fr|Pieds cubes par jour|de|Kubikfuß pro Tag|kt|kyu-biltuku fwi-to pa- niti"},
    {28, "Cum/s|fr|m3/s|de|m3/s|kt|.b.m3/s.e.",
     "Cubic Meters per Second|fr|Mètres cubes par seconde|de|Kubikmeter pro Sekunde|kt|kyu-biltuku me-ta- pa- byou"},
    {29, "Cum/d|fr|m3/j|de|m3/Tag|kt|.b.m3/d.e.",
     "Cubic Meters per Day|fr|Mètres cubes par jour|de|Kubikmeter pro Tag|kt|kyu-biltuku me-ta- pa- niti"},
    {30, "Impgal/h|fr|galImp/h|de|ImpGal/h|kt|.b.Impgal/h.e.",
     "Imperial Gallons per Hour|fr|Gallons impériaux par heure|de|Imperial-Gallonen pro Stunde|kt|eikoku garonn pa- awa-"},
    {31, "Impgal/d|fr|galImp/j|de|ImpGal/Tag|kt|.b.Impgal/d.e.",
     "Imperial Gallons per Day|fr|Gallons impériaux par jour|de|Imperial-Gallonen pro Tag|kt|eikoku garonn pa- niti"},
    {121, "NmlCum/h|fr|m3n/h|de|Nm3/h|kt|.b.Nml m3/h.e.",
     "Normal cubic meters (at 273.15 degrees Kelvin, 101.325 kilopascals) per hour.|fr|Mètres cubes normaux (273,15 °K, 101,325 kPa) par heure.|de|Normkubikmeter (bei 273,15 Kelvin, 101,325 Kilopascal) pro Stunde.|kt|no-maru kyu-biltuku me-ta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru) pa- awa-."},
    {122, "NmlL/h|fr|ln/h|de|Nl/h|kt|.b.Nml L/h.e.",
     "Normal liters (at 273.15 degrees Kelvin, 101.325 kilopascals) per hour.|fr|Litres normaux (273,15 °K, 101,325 kPa) par heure.|de|Normliter (bei 273,15 Kelvin, 101,325 Kilopascal) pro Stunde.|kt|no-maru rittoru (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru) pa- awa-."},
    {123, "StdCuft/min|fr|Stdft3/min|de|Stdft3/min|kt|.b.Std ft3/min.e.",
     "Cubic feet (at 32 degrees Fahrenheit, 1 Atmosphere) per minute.|fr|Pieds cubes standard (32°F, 1 atm) par minute.|de|Cubic feet (bei 32 Grad Fahrenheit, Atmosph.druck) pro Minute.|kt|kyu-biltuku fwi-to (.b.at 32 deg .e.fwa-rennhaito, 1 .b.atm) .e.pa- miniltutu."},
    {130, "Cuft/h|fr|ft3/h|de|ft3/h|kt|.b.ft3/h.e.",
     "Cubic Feet per Hour|fr|Pieds cubes par heure|de|Kubikfuß pro Stunde|kt|kyu-biltuku fwi-to pa- awa-"},
    {131, "Cum/min|fr|m3/min|de|m3/min|kt|.b.m3/min.e.",
     "Cubic Meters per Minute|fr|Mètres cubes par minute|de|Kubikmeter pro Minute|kt|kyu-biltuku me-ta- pa- funn"},
    {132, "bbl/s|kt|.b.bbl/s.e.",
     "Barrels per Second|fr|Barils par seconde|de|Barrel pro Sekunde|kt|ba-reru pa- byou"},
    {133, "bbl/min|kt|.b.bbl/min.e.",
     "Barrels per Minute|fr|Barils par minute|de|Barrel pro Minute|kt|ba-reru pa- funn"},
    {134, "bbl/h|kt|.b.bbl/h.e.",
     "Barrels per Hour|fr|Barils par heure|de|Barrel pro Stunde|kt|ba-reru pa- awa-"},
    {135, "bbl/d|fr|bbl/j|de|bbl/Tag|kt|.b.bbl/d.e.",
     "Barrels per Day|fr|Barils par jour|de|Barrel pro Tag|kt|ba-reru pa- niti"},
    {136, "gal/h|de|Gal/h|kt|.b.gal/h.e.",
     "Gallons per Hour|fr|Gallons par heure|de|Gallonen pro Stunde|kt|garonn pa- awa-"},
    {137, "Impgal/s|fr|galImp/s|de|ImpGal/s|kt|.b.Impgal/s.e.",
     "Imperial Gallons per Second|fr|Gallons impériaux par seconde|de|Imperial-Gallonen pro Sekunde|kt|eikoku garonn pa- byou"},
    {138, "L/h|fr|l/h|de|l/h|kt|.b.L/h.e.",
     "Liters per Hour|fr|Litres par heure|de|Liter pro Stunde|kt|rittoru pa- awa-"},
    {235, "gal/d|fr|gal/j|de|Gal/Tag|kt|.b.gal/d.e.",
     "Gallons per Day|fr|Gallons par jour|de|Gallonen pro Tag|kt|garonn pa- niti"},
    {20, "ft/s|de|ft/s|kt|.b.ft/s.e.",
     "Feet per Second|fr|Pieds par seconde|de|Fuß pro Sekunde|kt|fwi-to pa- byou"},
    {21, "m/s|de|m/s|kt|.b.m/s.e.",
     "Meters per Second|fr|Mètres par seconde|de|Meter pro Sekunde|kt|me-ta- pa- byou"},
    {114, "in/s", ""},
    {115, "in/min", ""},
    {116, "ft/min", ""},
    {120, "m/h|de|m/h|kt|.b.m/h.e.",
     "Meters per Hour|fr|Mètres par heure|de|Meter pro Stunde|kt|me-ta- pa- awa-"},
    {40, "gal|de|Gal|kt|.b.gal.e.", "Gallons|fr|Gallons|de|Gallonen|kt|garonn"},
    {41, "L|fr|l|de|l|kt|.b.L.e.", "Liters|fr|Litres|de|Liter|kt|rittoru"},
    {42, "Impgal|fr|galImp|de|ImpGal|kt|.b.Impgal.e.",
     "Imperial Gallons|fr|Gallons impériaux|de|Imperial-Gallonen|kt|eikoku garonn"},
    {43, "Cum|fr|m3|de|m3|kt|.b.m3.e.",
     "Cubic Meters|fr|Mètres cubes|de|Kubikmeter|kt|kyu-biltuku me-ta-"},
    {46, "bbl|fr|bbl|kt|.b.bbl.e.", "Barrels|fr|Barils|de|Barrel|kt|ba-reru"},
    {110, "bush|fr|boiss|kt|.b.bush.e.", "Bushels|fr|Boisseaux|de|Scheffel|kt|bussyeru"},
    {111, "Cuyd|fr|yd3|de|yd3|kt|.b.yd3.e.",
     "Cubic Yards|fr|Yards cubes|de|Kubikyard|kt|kyu-biltuku ya-do"},
    {112, "Cuft|fr|ft3|de|ft3|kt|.b.ft3.e.",
     "Cubic Feet|fr|Pieds cubes|de|Kubikfuß|kt|kyu-biltuku fwi-to"},
    {113, "Cuin|fr|in3|de|in3|kt|.b.in3.e.",
     "Cubic Inches|fr|Pouces cubes|de|Kubikinch|kt|kyu-biltuku innti"},
    {124, "bbl(liq)|fr|bbl(liq)|de|bbl(liq)|kt|.b.bbl(liq).e.",
     "Liquid Barrels (31.5 US gallons)|fr|Barils de liquide (31,5 gallons US)|de|Flüssigkeitsbarrel (31,5 US-Gallonen)|kt|ekitai ba-reru (.b.31.5 US.e. garonn)"},
    {166, "NmlCum|fr|m3n|de|Nm3|kt|.b.Nml m3.e.",
     "Normal Cubic Meters (at 273.15 degrees Kelvin, 101.325 kilopascals)|fr|Mètres cubes normaux (273,15 °K, 101,325 kPa)|de|Normkubikmeter (bei 273,15 Kelvin, 101,325 Kilopascal)|kt|no-maru kyu-biltuku me-ta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru)"},
    {167, "NmlL|fr|ln|de|Nl|kt|.b.Nml L.e.",
     "Normal Liters (at 273.15 degrees Kelvin, 101.325 kilopascals)|fr|Litres normaux (273,15 °K, 101,325 kPa)|de|Normliter (bei 273,15 Kelvin, 101,325 Kilopascal)|kt|no-maru rittoru (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru)"},
    {168, "StdCuft|fr|pi3std|de|Stdft3|kt|.b.Std ft3.e.",
     "Standard Cubic Feet (at 60 degrees Fahrenheit, 14.696 psia)|fr|Pieds cubes standard (à 60 °F, 14,696 psia)|de|Standardkubikfuß (bei 60 °F, 14,696 psia)|kt|hyouzyunn kyu-biltuku fwi-to (.b.at 60 deg .e.fwa-rennhaito, .b.14.696 psia.e.)"},
    {236, "hL|fr|hL|de|hl|kt|.b.hL.e.",
     "Hectoliters|fr|Hectolitres|de|Hektoliter|kt|hekuto rittoru"},
    {44, "ft|de|ft|kt|.b.ft.e.", "Feet|fr|Pieds|de|Fuß|kt|fwi-to"},
    {45, "m|de|m|kt|.b.m.e.", "Meters|fr|Mètres|de|Meter|kt|me-ta-"},
    {47, "in|fr|p|de|Zoll|kt|.b.in.e.", "Inches|fr|Pouces|de|Inch|kt|innti"},
    {48, "cm|kt|.b.cm.e.", "Centimeters|fr|Centimètres|de|Zentimeter|kt|senntime-ta-"},
    {49, "mm|kt|.b.mm.e.", "Millimeters|fr|Millimètres|de|Millimeter|kt|miri me-ta-"},
    {50, "min|de|min|kt|.b.min.e.", "Minutes|fr|Minutes|de|Minuten|kt|funn"},
    {51, "s|kt|.b.s.e.", "Seconds|fr|Secondes|de|Sekunden|kt|sekonndo|ru|Секунд(а)"},
    {52, "h|de|h|kt|.b.h.e.", "Hours|fr|Heures|de|Stunden|kt|awa-|ru|часа(ов)"},
    {53, "d|fr|j|de|Tag|kt|.b.d.e.", "Days|fr|Jours|de|Tage|kt|niti"},
    {60, "g|de|g|kt|.b.g.e.", "Grams|fr|Grammes|de|Gramm|kt|guramu"},
    {61, "kg|kt|.b.kg.e.", "Kilograms|fr|Kilogrammes|de|Kilogramm|kt|kiroguramu"},
    {62, "MetTon|fr|t|de|t|kt|.b.t.e.",
     "Metric Tons|fr|Tonnes métriques|de|Metrische Tonnen|kt|me-toru tonn"},
    {63, "lb|de|lb|kt|.b.lb.e.", "Pounds|fr|Livres|de|Pfund|kt|ponndo"},
    {64, "STon|fr|STon|de|STon|kt|.b.STon.e.",
     "Short Tons|fr|Tonnes courtes|de|Short Tons|kt|beikoku tonn"},
    {65, "LTon|de|LTon|kt|.b.LTon.e.", "Long Tons|fr|Tonnes longues|de|Long Tons|kt|eikoku tonn"},
    {125, "ounce|fr|once|de|Unze|kt|.b.ounce.e.",
     "Ounce of weight, on Earth (Avoirdupois).|fr|Once de poids, sur terre (avoirdupoids).|de|Gewichtsunze, auf Erde (Avoirdupois)."},
    {70, "g/s|kt|.b.g/s.e.",
     "Grams per Second|fr|Grammes par seconde|de|Gramm pro Sekunde|kt|guramu pa- byou"},
    {71, "g/min|de|g/min|kt|.b.g/min.e.",
     "Grams per Minute|fr|Grammes par minute|de|Gramm pro Minute|kt|guramu pa- funn"},
    {72, "g/h|de|g/h|kt|.b.g/h.e.",
     "Grams per Hour|fr|Grammes par heure|de|Gramm pro Stunde|kt|guramu pa- awa-"},
    {73, "kg/s|kt|.b.kg/s.e.",
     "Kilograms per Second|fr|Kilogrammes par seconde|de|Kilogramm pro Sekunde|kt|kiroguramu pa- byou"},
    {74, "kg/min|kt|.b.kg/min.e.",
     "Kilograms per Minute|fr|Kilogrammes par minute|de|Kilogramm pro Minute|kt|kiroguramu pa- funn"},
    {75, "kg/h|de|kg/h|kt|.b.kg/h.e.",
     "Kilograms per Hour|fr|Kilogrammes par heure|de|Kilogramm pro Stunde|kt|kiroguramu pa- awa-"},
    {76, "kg/d|fr|kg/j|de|kg/Tag|kt|.b.kg/d.e.",
     "Kilograms per Day|fr|Kilogrammes par jour|de|Kilogramm pro Tag|kt|kiroguramu pa- niti"},
    {77, "MetTon/min|fr|t/min|de|t/min|kt|.b.t/min.e.",
     "Metric Tons per Minute|fr|Tonnes métriques par minute|de|Metrische Tonnen pro Minute|kt|me-toru tonn pa- funn"},
    {78, "MetTon/h|fr|t/h|de|t/h|kt|.b.t/h.e.",
     "Metric Tons per Hour|fr|Tonnes métriques par heure|de|Metrische Tonnen pro Stunde|kt|me-toru tonn pa- awa-"},
    {79, "MetTon/d|fr|t/j|de|t/Tag|kt|.b.t/d.e.",
     "Metric Tons per Day|fr|Tonnes métriques par jour|de|Metrische Tonnen pro Tag|kt|me-toru tonn pa- niti"},
    {80, "lb/s|de|lb/s|kt|.b.lb/s.e.",
     "Pounds per Second|fr|Livres par seconde|de|Pfund pro Sekunde|kt|ponndo pa- byou"},
    {81, "lb/min|de|lb/min|kt|.b.lb/min.e.",
     "Pounds per Minute|fr|Livres par minute|de|Pfund pro Minute|kt|ponndo pa- funn"},
    {82, "lb/h|de|lb/h|kt|.b.lb/h.e.",
     "Pounds per Hour|fr|Livres par heure|de|Pfund pro Stunde|kt|ponndo pa- awa-"},
    {83, "lb/d|fr|lb/j|de|lb/Tag|kt|.b.lb/d.e.",
     "Pounds per Day|fr|Livres par jour|de|Pfund pro Tag|kt|ponndo pa- niti"},
    {84, "STon/min|fr|STon/min|de|STon/min|kt|.b.STon/min.e.",
     "Short Tons per Minute|fr|Tonnes courtes par minute|de|Short Tons pro Minute|kt|beikoku tonn pa- funn"},
    {85, "STon/h|fr|STon/h|de|STon/h|kt|.b.STon/h.e.",
     "Short Tons per Hour|fr|Tonnes courtes par heure|de|Short Tons pro Stunde|kt|beikoku tonn pa- awa-"},
    {86, "STon/d|fr|STon/j|de|STon/Tag|kt|.b.STon/d.e.",
     "Short Tons per Day|fr|Tonnes courtes par jour|de|Short Tons pro Tag|kt|beikoku tonn pa- niti"},
    {87, "LTon/h|de|LTon/h|kt|.b.LTon/h.e.",
     "Long Tons per Hour|fr|Tonnes longues par heure|de|Long Tons pro Stunde|kt|eikoku tonn pa- awa-"},
    {88, "LTon/d|fr|LTon/j|de|LTon/Tag|kt|.b.LTon/d.e.",
     "Long Tons per Day|fr|Tonnes longues par jour|de|Long Tons pro Tag|kt|eikoku tonn pa- niti"},
    {90, "SGU|kt|.b.SGU.e.",
     "Specific Gravity Units|fr|Unités de densité relative|de|Einheiten der relativen Dichte|kt|hizyuu tanni"},
    {91, "g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e.",
     "Grams per Cubic Centimeter|fr|Grammes par centimètre cube|de|Gramm pro Kubikzentimeter|kt|guramu pa- kyu-biltuku senntime-ta-"},
    {92, "kg/Cum|fr|kg/m3|de|kg/m3|kt|.b.kg/m3.e.",
     "Kilograms per Cubic Meter|fr|Kilogrammes par mètre cube|de|Kilogramm pro Kubikmeter|kt|kiroguramu pa- kyu-biltuku me-ta-"},
    {93, "lb/gal|fr|lb/gal|de|lb/Gal|kt|.b.lb/gal.e.",
     "Pounds per Gallon|fr|Livres par gallon|de|Pfund pro Gallone|kt|ponndo pa- garonn"},
    {94, "lb/Cuft|fr|lb/ft3|de|lb/ft3|kt|.b.lb/ft3.e.",
     "Pounds per Cubic Foot|fr|Livres par pied cube|de|Pfund pro Kubikfuß|kt|ponndo pa- kyu-biltuku fwi-to"},
    {95, "g/mL|fr|g/ml|de|g/mL|kt|.b.g/mL.e.",
     "Grams per Milliliter|fr|Grammes par millilitre|de|Gramm pro Milliliter|kt|guramu pa- miri rittoru"},
    {96, "kg/L|fr|kg/l|de|kg/L|kt|.b.kg/L.e.",
     "Kilograms per Liter|fr|Kilogrammes par litre|de|Kilogramm pro Liter|kt|kiroguramu pa- rittoru"},
    {97, "g/L|fr|g/L|de|g/L|kt|.b.g/L.e.",
     "Grams per Liter|fr|Grammes par litre|de|Gramm pro Liter|kt|guramu pa- rittoru"},
    {98, "lb/Cuin|fr|lb/in3|de|lb/in3|kt|.b.lb/in3.e.",
     "Pounds per Cubic Inch|fr|Livres par pouce cube|de|Pfund pro Kubikinch|kt|ponndo pa- kyu-biltuku innti"},
    {99, "STon/Cuyd|fr|STon/yd3|de|STon/yd3|kt|.b.STon/yd3.e.",
     "Short Tons per Cubic Yard|fr|Tonnes courtes par yard cube|de|Short Tons pro Kubikyard|kt|beikoku tonn pa- kyu-biltuku ya-do"},
    {100, "degTwad|fr|°Tw|kt|.b.degTwad.e.",
     "Degrees Twaddell|fr|Degrés Twaddell|de|Grad Twaddell|kt|.b.Deg .e.tuwadoru"},
    {102, "degBaum hv|fr|°Bé lourd|kt|.b.degBaum hv.e.",
     "Degrees Baume heavy|fr|Degrés Baumé lourd|de|Grad Baumé schwer|kt|.b.Deg .e.bo-me zyuu"},
    {103, "degBaum lt|fr|°Bé léger|kt|.b.degBaum lt.e.",
     "Degrees Baume light|fr|Degrés Baumé léger|de|Grad Baumé leicht|kt|.b.Deg .e.bo-me kei"},
    {104, "degAPI|fr|degAPI|kt|.b.degAPI.e.",
     "Degrees API|fr|Degrés API|de|Grad API|kt|.b.Deg API.e."},
    {146, "ug/L", "Micrograms per Liter"},
    {147, "ug/Cum", "Micrograms per Cubic Meter"},
    {54, "cSt|kt|.b.cSt.e.", "Centistokes|fr|Centistokes|de|Zentistokes|kt|senntisuto-kusu"},
    {55, "cP|fr|cP|de|cP|kt|.b.cP.e.", "Centipoise|fr|Centipoises|de|Zentipoise|kt|senntipoazu"},
    {36, "mV|kt|.b.mV.e.", "Millivolts|fr|Millivolts|de|Millivolt|kt|miri boruto"},
    {58, "V|fr|V|de|V|kt|.b.V.e.", "Volts|fr|Volts|de|Volt|kt|boruto"},
    {39, "mA|kt|.b.mA.e.", "Milliamperes|fr|Milliampères|de|Milliampere|kt|miri annpea"},
    {37, "ohm|de|Ohm|kt|.b.ohm.e.", "Ohms|fr|Ohms|de|Ohm|kt|o-mu"},
    {163, "kO|kt|.b.kO.e.", "Kilo ohms|de|Kiloohm|kt|kiroo-mu"},
    {69, "Nm", "Newton meter- Unit for torque.|fr|Newtonmètre|de|Newtonmeter"},
    {89, "datherm|fr|datherm|de|datherm|kt|.b.datherm.e.",
     "Deka therms|fr|Décathermies|de|Dekatherm|kt|deka sa-mu"},
    {126, "ft lbf|de|ft lbf|kt|.b.ft lbf.e.",
     "Foot Pound Force|fr|Pied-livre force|de|Fuß-Pfund-Kraft|kt|fwi-to ponndo fo-su"},
    {128, "kWh|de|kWh|kt|.b.kWh.e.",
     "Kilowatt Hours|fr|Kilowattheures|de|Kilowattstunden|kt|kirowatto awa-"},
    {164, "MJ|de|MJ|kt|.b.MJ.e.", "Megajoules|fr|Mégajoules|de|Megajoule|kt|mega zyu-ru"},
    {165, "Btu|de|Btu|kt|.b.Btu.e.",
     "British thermal unit.|de|British thermal unit.|kt|igirisu onndo tanni."},
    {162, "Mcal|de|Mcal|kt|.b.Mcal.e.",
     "Megacalories|fr|Mégacalories|de|Megakalorien|kt|mega karori-"},
    {127, "kW|de|kW|kt|.b.kW.e.", "Kilowatts|fr|Kilowatts|de|Kilowatt|kt|kirowatto"},
    {129, "hp|de|PS|kt|.b.hp.e.",
     "UK Horsepower (550 ft lbf/s).|fr|Horse-power (0,74570 kw).|de|Pferdestärke (0,74570 kW).|kt|.b.UK .e.bariki (550 .b.ft lbf/s)..e."},
    {140, "Mcal/h|de|Mcal/h|kt|.b.Mcal/h.e.",
     "Megacalories per Hour|fr|Mégacalories par heure|de|Megakalorien pro Stunde|kt|mega karori- pa- awa-"},
    {141, "MJ/h|de|MJ/h|kt|.b.MJ/h.e.",
     "Megajoules per Hour|fr|Mégajoules par heure|de|Megajoule pro Stunde|kt|mega zyu-ru pa- awa-"},
    {142, "Btu/h|de|BTU/h|kt|.b.Btu/h.e.",
     "British Thermal Units per Hour|fr|Unités thermiques britanniques par heure|de|Britische Wärmeeinheiten pro Stunde|kt|eikoku netu tanni pa- awa-"},
    {117, "deg/s|fr|Degrés/s|de|Grad/s", ""},
    {118, "rev/s|fr|t/s|de|1/s",
     "Revolutions per Second- Unit for rotation.|fr|Rotations par seconde : unité de rotation.|de|Umdrehungen pro Sekunde: Einheit für Rotation."},
    {119, "rpm|fr|t/min|de|1/min",
     "Revolutions per Minute- Unit for rotation.|fr|Rotations par minute : unité de rotation.|de|Umdrehungen pro Minute: Einheit für Rotation."},
    {38, "Hz|kt|.b.Hz.e.", "Hertz|fr|Hertz|kt|herutu"},
    {56, "uMho|fr|uMho|de|uMho|kt|.b.uMho.e.", "Micromhos|fr|Micromhos|de|Mikromho|kt|maikuro mo-"},
    {57, "Percent|fr|Pourcentage|de|Prozent|kt|pa-sennto",
     "Percent|fr|Pour-cent|de|Prozent|kt|pa-sennto"},
    {59, "pH|kt|.b.pH.e.", "pH|fr|pH|de|pH-Wert|kt|.b.pH.e."},
    {66, "mS/cm|kt|.b.mS/cm.e.",
     "Millisiemens per Centimeter|fr|Millisiemens par centimètre|de|Millisiemens pro Zentimeter|kt|miri ji-mennsu pa- senntime-ta-"},
    {67, "uS/cm|kt|.b.uS/cm.e.",
     "Microsiemens per Centimeter|fr|Microsiemens par centimètre|de|Mikrosiemens pro Zentimeter|kt|maikuro ji-mennsu pa- senntime-ta-"},
    {68, "N", "Newton- Unit of force."},
    {101, "degBrix|fr|°Brix|kt|.b.degBrix.e.",
     "Degrees Brix|fr|Degrés Brix|de|Grad Brix|kt|.b.Deg .e.burikkusu"},
    {105, "% sol-wt|fr|% sol-poids|de|% Fest-Gew|kt|% .b.sol-wt.e.",
     "Percent Solids per Weight|fr|Pour-cent de solides en poids|de|Prozent Feststoff nach Gewicht|kt|zyuuryou atari no kokeibunn pa-sennto"},
    {106, "% sol-vol|fr|% sol-vol|de|% Fest-Vol|kt|% .b.sol-vol.e.",
     "Percent Solids per Volume|fr|Pour-cent de solides en volume|de|Prozent Feststoff nach Volumen|kt|taiseki atari no kokeibunn pa-sennto"},
    {107, "degBall|fr|°Balling|kt|.b.degBall.e.",
     "Degrees Balling|fr|Degrés Balling|de|Grad Balling|kt|.b.Deg .e.bariningu"},
    {108, "proof/vol|fr|deg alc/vol|kt|.b.proof/vol.e.",
     "Proof per Volume|fr|Degré d'alcool en volume|de|Proof nach Volumen|kt|taiseki atari no pu-ru-fu"},
    {109, "proof/mass|fr|deg alc/masse|kt|.b.proof/mass.e.",
     "Proof per Mass|fr|Degré d'alcool en masse|de|Proof nach Masse|kt|sitsuryou atari no pu-ru-fu"},
    {139, "ppm|de|ppm|kt|.b.ppm.e.",
     "Parts per Million|fr|Parties par million|de|Teile pro Million|kt|hyakumann bunn ritu"},
    {143, "deg",
     "Degrees- Unit of angular measurement.|fr|Degré : unité de mesure angulaire.|de|Grad: Einheit für Winkelmessung."},
    {144, "rad", "Radian- Unit of angular measurement."},
    {148, "%Cs", "Percent consistency"},
    {149, "Vol%", "Volume Percent"},
    {154, "mL/L", "Mililiters per Liter"},
    {155, "uL/L", "Microliters per Liter"},
    {161, "%LEL", "Percent Lower Explosion Level"},
    {169, "ppb", "Parts per Billion"},
    {150, "% Stm Qual|fr|% qual vap|de|% Dampfqual|kt|% .b.Stm Qual.e.",
     "Percent Steam Quality|fr|Pour-cent de qualité de vapeur|de|Prozent Dampfqualität|kt|pa-sennto suti-mu kuoritei"},
    {151, "ft.in16|fr|ft.en16|kt|.b.ft.in16.e.", ""},
    {152, "Cuft/lb|fr|ft3/lb|de|ft3/lb|kt|.b.ft3/lb.e.",
     "Cubic Feet per Pound|fr|Pieds cubes par livre|de|Kubikfuß pro Pfund|kt|pa- pondo atari no kyu-biltuku fwi-to"},
    {153, "pF|kt|.b.pF.e.", "Picofarads|fr|Picofarads|de|Pikofarad|kt|piko faraddo"},
    {160, "% plato|fr|% Plato|de|% Plato|kt|% .b.plato.e.",
     "Percent Plato|fr|Pour-cent Plato|de|Prozent Plato|kt|.b.plato.e. pa-sennto"},
    {250, "Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai", ""},
    {251, "None|fr|Néant|de|Kein|kt|nasi", ""},
    {252, "Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn", ""},
    {253, "Spcl|fr|Spécial|de|Sonder|kt|supesyaru", ""},
};
static_assert(std::size(kUnitsTable) == 174);
constexpr VarRecord kUnitsCode{
    .kind = ddvTEnumerator, .size = 1, .handling = Keep, .enumerators = kUnitsTable};

constexpr auto kCodeTableAttrs = std::array{
    var("units_code", kUnitsCode), var("transfer_function_code", kTransferFunctionCodes),
    var("material_code", kMaterialCodes), var("company_identification_code", kCompanyCodes)};

constexpr auto kOwnAttrs =
    join(kIdentityAttrs, kProcessAttrs, kGeometryAttrs, kTotalizerAttrs, kCalibrationAttrs,
         kTableAttrs, kHistoryAttrs, kServiceAttrs, kComputedAttrs, kReadingUnitAttrs, kStatusAttrs,
         kEventAttrs, kCodeTableAttrs);

}  // namespace

plat::ComPtr<_CVariable> cutoffUnitIn(const Context& c, _CVariable* v,
                                      std::span<const UnitText> massUnits,
                                      std::span<const UnitText> flowUnits) {
  v->ConstantUnit("");
  const bool mass = holds(c, "primary_variable_code", 0);
  const std::span<const UnitText> list = mass ? massUnits : flowUnits;
  const plat::Variant unit = readValue(c, mass ? "mass_units" : "flow_units");
  std::string_view text = list.front().text;
  for (const UnitText& u : list)
    if (equalsCode(unit, u.code)) {
      text = u.text;
      break;
    }
  v->ConstantUnit(text);
  return v;
}

const VariableBlock kVariableBlock{kVariableNames, kOwnAttrs, kValidity, kShared, {}};

}  // namespace Plover2xR2
