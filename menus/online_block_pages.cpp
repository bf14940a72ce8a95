// The tabs of the function blocks and the transducer block in the online
// profile view, with their sub-pages, the identification pages, the
// certificates page and the write-locking dialog. Every analog-input tab
// repeats one pattern (four of the block's variables, then its six
// sub-pages: batch, process-value scale, output scale, limits, fail-safe,
// interface), and so does every totalizer tab (six variables, then its
// batch and limits pages); no page reads a current value.
#include "blocks/analog_input/instances.h"
#include "menus/describe.h"
#include "menus/function_blocks.h"
#include "menus/online_pages.h"
#include "physical/texts.h"
#include "profile/function_block_texts.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

namespace menus {
namespace {

using namespace online;

// A page of fixed items: label, items, online access.
CDDObject* fixedPage(AttributeCalculation& self, int context, CDDObject* object, const char* label,
                     std::span<const int32_t> items) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.label(label).items(items).access(kOnline.code);
    return m.done();
}

// A block's tab: label, the block's variables, then its sub-pages, online
// access.
CDDObject* blockTab(AttributeCalculation& self, int context, CDDObject* object, const char* label,
                    std::span<const int32_t> variables, std::span<const int32_t> pages) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.label(label).items(variables);
    for (int32_t page : pages) m.item(page);
    m.access(kOnline.code);
    return m.done();
}

// The batch and limits pages of every function block's tab.
using profile::kBatchPageLabel;
using profile::kLimitsPageLabel;

// --- The analog-input blocks --------------------------------------------------------

enum AnalogInputPage { Batch, PvRange, OutScale, Limits, FailSafe, Interface, kAnalogInputPages };

constexpr const char* kAnalogInputPageLabels[kAnalogInputPages] = {
    kBatchPageLabel,
    "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
    "|es|Escala v. medidos"_t,
    "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  |it|Scala di valori di uscita  "
    "|es|Escala de salida",
    kLimitsPageLabel,
    "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di guasto  "
    "|es|Comportamiento en caso de fallo",
    "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
    "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización"_t,
};

// An analog-input block's online tab (its descriptor names it) and its
// sub-pages. The tab carries the block's name; the block's variables come
// from its descriptor.
struct AnalogInputTab {
    int32_t id;
    const analog_input::AnalogInput& block;
    std::array<int32_t, kAnalogInputPages> pages;

    constexpr AnalogInputTab(const analog_input::AnalogInput& block, std::array<int32_t, kAnalogInputPages> pages)
        : id(block.outside.onlineTab), block(block), pages(pages) {}
};

constexpr AnalogInputTab kAnalogInputTabs[] = {
    {analog_input::kFunc5,
     {oid::Tab_s_func5_batch_ONLINE, oid::Tab_s_func5_pv_range_ONLINE, oid::Tab_s_func5_outscale_ONLINE,
      oid::Tab_s_func5_limits_ONLINE, oid::Tab_s_func5_FSafe_ONLINE, oid::Tab_s_func5_interface_ONLINE}},
    {analog_input::kFunc6,
     {oid::Tab_s_func6_batch_ONLINE, oid::Tab_s_func6_pv_range_ONLINE, oid::Tab_s_func6_outscale_ONLINE,
      oid::Tab_s_func6_limits_ONLINE, oid::Tab_s_func6_FSafe_ONLINE, oid::Tab_s_func6_interface_ONLINE}},
    {analog_input::kFunc12,
     {oid::Tab_s_func12_batch_ONLINE, oid::Tab_s_func12_pv_range_ONLINE, oid::Tab_s_func12_outscale_ONLINE,
      oid::Tab_s_func12_limits_ONLINE, oid::Tab_s_func12_FSafe_ONLINE, oid::Tab_s_func12_interface_ONLINE}},
    {analog_input::kFunc13,
     {oid::Tab_s_func13_batch_ONLINE, oid::Tab_s_func13_pv_range_ONLINE, oid::Tab_s_func13_outscale_ONLINE,
      oid::Tab_s_func13_limits_ONLINE, oid::Tab_s_func13_FSafe_ONLINE, oid::Tab_s_func13_interface_ONLINE}},
    {analog_input::kFunc14,
     {oid::Tab_s_func14_batch_ONLINE, oid::Tab_s_func14_pv_range_ONLINE, oid::Tab_s_func14_outscale_ONLINE,
      oid::Tab_s_func14_limits_ONLINE, oid::Tab_s_func14_FSafe_ONLINE, oid::Tab_s_func14_interface_ONLINE}},
    {analog_input::kFunc15,
     {oid::Tab_s_func15_batch_ONLINE, oid::Tab_s_func15_pv_range_ONLINE, oid::Tab_s_func15_outscale_ONLINE,
      oid::Tab_s_func15_limits_ONLINE, oid::Tab_s_func15_FSafe_ONLINE, oid::Tab_s_func15_interface_ONLINE}},
};

// Up to five of a block's variables, in page order.
struct BlockVariables {
    std::array<int32_t, 5> ids{};
    std::size_t count = 0;

    BlockVariables(std::initializer_list<int32_t> list) : count(list.size()) {
        std::copy(list.begin(), list.end(), ids.begin());
    }
    std::span<const int32_t> view() const { return {ids.data(), count}; }
};

// The block's variables on its tab: static revision, output unit, output
// unit text, filter time.
BlockVariables tabVariablesOf(const analog_input::Variables& v) {
    return {v.header.staticRevision, v.outUnit, v.outUnitText, v.filterTime};
}

// The block's variables on one sub-page.
BlockVariables pageVariablesOf(const analog_input::Variables& v, AnalogInputPage page) {
    using analog_input::Hi, analog_input::HiHi, analog_input::Lo, analog_input::LoLo;
    switch (page) {
        case Batch: return {v.batch.id, v.batch.unit, v.batch.operation, v.batch.phase};
        case PvRange: return {v.pvLower, v.pvUpper};
        case OutScale: return {v.outLower, v.outUpper};
        case Limits: return {v.limits[LoLo], v.limits[Lo], v.limits[Hi], v.limits[HiHi], v.alarmHysteresis};
        case FailSafe: return {v.fsafeType, v.fsafeValue};
        default: return {v.decimalPoint};
    }
}

CDDObject* analogInputTab(AttributeCalculation& self, int context, CDDObject* object) {
    const AnalogInputTab& row = build::rowOf(kAnalogInputTabs, build::idOf(object));
    return blockTab(self, context, object, row.block.blockLabel, tabVariablesOf(row.block.variables).view(),
                    row.pages);
}

CDDObject* analogInputPage(AttributeCalculation& self, int context, CDDObject* object) {
    const int32_t id = build::idOf(object);
    for (const AnalogInputTab& row : kAnalogInputTabs)
        for (int page = 0; page < kAnalogInputPages; ++page)
            if (row.pages[page] == id) {
                auto kind = static_cast<AnalogInputPage>(page);
                return fixedPage(self, context, object, kAnalogInputPageLabels[kind],
                                 pageVariablesOf(row.block.variables, kind).view());
            }
    build::notInTable(id);
}

// --- The totalizer blocks -----------------------------------------------------------

// A totalizer block's online tab (its descriptor names it) and its two
// sub-pages (batch information, output limits). The tab carries the
// totalizer's name; the totalizer's variables come from its descriptor.
struct TotalizerTab {
    int32_t id;
    const totalizer::Totalizer& totalizer;
    std::array<int32_t, 2> pages;

    constexpr TotalizerTab(const totalizer::Totalizer& totalizer, std::array<int32_t, 2> pages)
        : id(totalizer.outside.onlineTab), totalizer(totalizer), pages(pages) {}
};

constexpr TotalizerTab kTotalizerTabs[] = {
    {totalizer::kTotalizer1,
     {oid::Tab_s_func2_tot_batch_info_ONLINE, oid::Tab_s_func2_tot_limits_ONLINE}},
    {totalizer::kTotalizer2,
     {oid::Tab_s_func3_tot_batch_info_ONLINE, oid::Tab_s_func3_tot_limits_ONLINE}},
    {totalizer::kTotalizer3,
     {oid::Tab_s_func4_tot_batch_info_ONLINE, oid::Tab_s_func4_tot_limits_ONLINE}},
};

// Roles: Totalizer 1's variables (menus/function_blocks.h).
constexpr const totalizer::Variables& tot = kTotalizerRoles.variables;

// The totalizer's variables on its tab: static revision, channel copy, unit,
// mode, preset value, fail-safe behaviour.
constexpr int32_t kTotalizerTabVariables[] = {tot.header.staticRevision, kTotalizerRoles.outside.channelCopy,
                                              tot.unit,           tot.modeTotal,
                                              tot.presetTotal,    tot.failTotal};
// Its batch page: identifier, unit, operation, phase.
constexpr int32_t kTotalizerBatch[] = {tot.batch.id, tot.batch.unit, tot.batch.operation, tot.batch.phase};
// Its limits page: lower alarm, lower warning, upper warning, upper alarm,
// hysteresis.
constexpr int32_t kTotalizerLimits[] = {tot.limits[totalizer::LoLo], tot.limits[totalizer::Lo],
                                        tot.limits[totalizer::Hi], tot.limits[totalizer::HiHi], tot.alarmHysteresis};

CDDObject* totalizerTab(AttributeCalculation& self, int context, CDDObject* object) {
    const TotalizerTab& row = build::rowOf(kTotalizerTabs, build::idOf(object));
    return blockTab(self, context, object, row.totalizer.blockLabel, itemsOf(row.totalizer, kTotalizerTabVariables),
                    row.pages);
}

CDDObject* totalizerPage(AttributeCalculation& self, int context, CDDObject* object) {
    const int32_t id = build::idOf(object);
    for (const TotalizerTab& row : kTotalizerTabs) {
        if (row.pages[0] == id)
            return fixedPage(self, context, object, kBatchPageLabel, itemsOf(row.totalizer, kTotalizerBatch));
        if (row.pages[1] == id)
            return fixedPage(self, context, object, kLimitsPageLabel, itemsOf(row.totalizer, kTotalizerLimits));
    }
    build::notInTable(id);
}

// --- The transducer tab, identification, certificates and write locking ---------------

constexpr MenuItem kTransducerItems[] = {
    oid::trans1_st_rev,
    oid::trans1_low_flow_cutoff,
    oid::trans1_measurement_mode,
    oid::trans1_flow_direction,
    oid::Tab_s_control_param_trans1_ONLINE,
    oid::Tab_s_measrange_trans1_ONLINE,
    oid::Tab_s_temperature_trans1_ONLINE,
    oid::Tab_s_density_trans1_ONLINE,
};
constexpr MenuItem kControlParameterItems[] = {oid::trans1_calibration_factor, oid::trans1_zero_point_units,
                                               oid::trans1_zero_point, oid::trans1_nominal_size,
                                               oid::trans1_nominal_size_units};
constexpr MenuItem kMeasuringRangeItems[] = {oid::trans1_mass_flow_units, oid::trans1_mass_flow_hi_limit,
                                             oid::trans1_mass_flow_lo_limit};
constexpr MenuItem kTemperatureItems[] = {oid::trans1_temperature_units, oid::trans1_temperature_hi_limit,
                                          oid::trans1_temperature_lo_limit};
constexpr MenuItem kDensityItems[] = {oid::trans1_density_units, oid::trans1_density_hi_limit,
                                      oid::trans1_density_lo_limit};
constexpr MenuItem kWriteLockingItems[] = {oid::phys_write_locking, oid::phys_hw_write_protection,
                                           oid::local_access_code, oid::local_define_private_code,
                                           qualified(oid::trans1_status_access, 1)};
constexpr MenuItem kOperationUnitItems[] = {oid::phys_tag_desc, oid::phys_descriptor, oid::phys_message};
constexpr MenuItem kDeviceItems[] = {
    oid::phys_device_man_id, oid::phys_device_id,    qualified(oid::phys_device_ser_num, 1),
    oid::phys_software_rev,  oid::phys_hardware_rev, oid::phys_blk_profile_rev,
    oid::phys_st_rev,        oid::phys_ident_number, oid::phys_install_date,
};
constexpr MenuItem kCertificatesItems[] = {qualified(oid::phys_device_certification, 1)};

constexpr build::FixedMenu kBlockPages[] = {
    {oid::Tab_s_trans1_ONLINE, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal"_t, kTransducerItems, kOnline},
    // The one page with a help, and its access before its items.
    {oid::OnlineDialog_write_locking, physical::kWriteLockingLabel, kWriteLockingItems,
     build::accessAfterLabel(ddAccessOnline), physical::kWriteLockingHelp},
    {oid::Tab_s_ident_opunit_ONLINE,
     "Operation Unit  |de|Betriebseinheit  |fr|Unité de commande  |it|Unità operativa  |es|Unidad operativa"_t,
     kOperationUnitItems, kOnline},
    {oid::Tab_s_ident_device_ONLINE, "Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato"_t, kDeviceItems,
     kOnline},
    {oid::Tab_s_certificates_ONLINE,
     "Certificates and Approvals  |de|Zertifikate und Zulassungen  |fr|Certificats et homologations  "
     "|it|Certificati e omologazioni  |es|Certificados y homologaciones",
     kCertificatesItems, kOnline},
    {oid::Tab_s_control_param_trans1_ONLINE,
     "Operation Parameter  |de|Betriebsparameter  |fr|Parametr.Base  |it|Param.operativo  |es|Parám.operativos"_t,
     kControlParameterItems, kOnline},
    {oid::Tab_s_measrange_trans1_ONLINE,
     "Measuring Limits  |de|Meßgrenzen  |fr|Etendue de mesure  |it|Limiti di misura  |es|Límites de medida"_t,
     kMeasuringRangeItems, kOnline},
    {oid::Tab_s_temperature_trans1_ONLINE,
     "Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura"_t, kTemperatureItems, kOnline},
    {oid::Tab_s_density_trans1_ONLINE, "Density  |de|Dichte  |fr|Densité  |it|Densità  |es|Densidad"_t, kDensityItems,
     kOnline},
};
}  // namespace

void describeOnlineBlockPages(description::Catalogue& catalogue) {
    catalogue.family(kAnalogInputTabs, analogInputTab);
    for (const AnalogInputTab& row : kAnalogInputTabs)
        for (int32_t page : row.pages) catalogue.builder(page, analogInputPage);
    catalogue.family(kTotalizerTabs, totalizerTab);
    for (const TotalizerTab& row : kTotalizerTabs)
        for (int32_t page : row.pages) catalogue.builder(page, totalizerPage);
    catalogue.family(kBlockPages, pageOf<kBlockPages>);
}

}  // namespace menus
