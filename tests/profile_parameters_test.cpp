// The profile parameter collection: its 219 members in order with the
// variable each names and its texts kept byte for byte; the aliases (member
// names that are no object's name, or another object's); the host that
// builds the collection through the module, with no member list of its
// own; and every member that any page of the description names, found in
// the collection and shown with the member's texts.
#include "core/text.h"
#include "platform/ddlib/json.h"
#include "registry/object_ids.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace {

using testsupport::LeakGuard;
using testsupport::ModuleTest;

// One collection member as plain strings: the member's own name, the name of the variable its
// definition points at (empty when the member has no definition), and its description and help as
// the stored bytes, with no conversion to UTF-8. The tests compare these byte strings directly, so
// a non-ASCII letter shows here as its single Windows-1252 byte.
struct Member {
    std::string name;
    std::string item;
    std::string description;
    std::string help;
};

// Fixture for every test in this file. Each test starts from a freshly built module, and each test
// reads the profile parameter collection through fills of its own.
class ProfileParametersTest : public ModuleTest {
protected:
    // The base SetUp runs first, then build(). Each test can therefore call fill, callsOf and
    // module->definition without building anything itself.
    void SetUp() override {
        ModuleTest::SetUp();
        build();
    }

    // The members as the collection's builder gave them, in order.
    std::vector<Member> members() {
        // Each call fills the collection anew, and the returned object is owned here. It is freed
        // when members() returns, so every field is copied into a Member before that happens.
        std::unique_ptr<CDDObject> object = fill(oid::profil_par);
        // A reference dynamic_cast throws std::bad_cast when the filled object is not a
        // CDDCollection. A wrong kind therefore ends the test with an exception instead of handing
        // back a null pointer.
        CDDMemberSet* set = dynamic_cast<CDDCollection&>(*object).getMemberSet();
        std::vector<Member> all;
        // A collection without a member set yields an empty list. The callers' size checks then
        // report a count of zero rather than dereferencing null.
        if (!set) return all;
        // Members are copied in the set's own order. The tests below compare by index and depend
        // on that order, for example `all.front()` being the calibration factor.
        for (const CDDMember& member : set->items())
            all.push_back({member.name().bytes(), member.definition() ? member.definition()->nameBytes() : "",
                           member.getDescription().bytes(), member.getHelp().bytes()});
        // Returned by value, so each caller gets an independent list that outlives the filled
        // object.
        return all;
    }

};

// Checks three things about one collection: its member list, that list's stability across fills,
// and the exact library calls that build it.
TEST_F(ProfileParametersTest, TheCollectionGivesItsMembersInOrderAndAsksTheHostNothing) {
    // The guard spans every fill in this test, including the two inside members() and the one
    // inside callsOf.
    LeakGuard guard;
    std::vector<Member> all = members();
    // ASSERT rather than EXPECT: with any other count the test stops, so the later `all[1]`,
    // `all.back()` and the index loops never read past the end.
    ASSERT_EQ(219u, all.size());
    EXPECT_EQ("trans1_calibration_factor", all.front().name);
    EXPECT_EQ("std_Operating_hours", all[1].name);
    EXPECT_EQ("trans1_unit_ref_density", all.back().name);
    // Only the first member has a help.
    EXPECT_EQ(" trans_k_factor_help", all.front().help);
    // Starts at index 1 because the first member's help is checked just above. Streaming the name
    // identifies any other member that unexpectedly carries a help.
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_EQ("", all[i].help) << all[i].name;
    // The same members on every fill.
    std::vector<Member> again = members();
    // Compares the second fill against the first, index by index, on name and description only. A
    // change in member order between fills would show up as mismatched names here.
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].name, again[i].name);
        EXPECT_EQ(all[i].description, again[i].description);
    }

    // The empty label and no help; a new member set, then each member built,
    // copied into the set and deleted.
    host->clearRequests();
    // callsOf performs a fill of its own and returns the library calls it made, as the expected
    // strings show. Clearing the requests just before it means the check below sees only what this
    // one fill asked of the host.
    std::vector<std::string> calls = callsOf(oid::profil_par);
    EXPECT_TRUE(host->requests().empty());
    // Only the first eleven calls are compared. They are: the label set to empty, a member set
    // created and attached, and the first member built with its definition, description and help.
    // Then come a fetch of the set, Add, and the delete of the built member, ending with the
    // construction of the second member.
    EXPECT_EQ((std::vector<std::string>{
                  "CDDCollection[profil_par].putLabel(\"\")", "new CDDMemberSet()",
                  "CDDCollection[profil_par].setMemberSet()", "new CDDMember(\"trans1_calibration_factor\")",
                  "CDDMember.putDefinition(trans1_calibration_factor)",
                  "CDDMember.putDescription(\"K-factor  |de|K-Faktor\")",
                  "CDDMember.putHelp(\" trans_k_factor_help\")", "CDDCollection[profil_par].getMemberSet()",
                  "CDDMemberSet.Add()", "delete CDDMember", "new CDDMember(\"std_Operating_hours\")"}),
              std::vector<std::string>(calls.begin(), calls.begin() + 11));
    // The last call of the fill marks the attributes available, after all members have been added.
    EXPECT_EQ("CDDCollection[profil_par].putAttributesAvailable(true)", calls.back());
    // The label is set exactly once in the whole fill, not once per member.
    EXPECT_EQ(1, std::count_if(calls.begin(), calls.end(), [](auto& c) { return c.find("putLabel") != c.npos; }));
    // One delete per member: 219 deletes for the 219 members counted above. This matches the
    // build, copy, delete pattern in the first eleven calls.
    EXPECT_EQ(219, std::count(calls.begin(), calls.end(), "delete CDDMember"));
}

// The members as the description lists them, in the collection's order:
// the member name, the variable it names with its identifier, the
// description in double quotes and, for the first member alone, the help.
const char kListedMembers[] = R"(trans1_calibration_factor: trans1_calibration_factor (187); "K-factor  |de|K-Faktor"; help " trans_k_factor_help"
std_Operating_hours: phys_operating_hours (2223); "Operation Hours  |de|Betriebsstunden"
std_trans1_density_ref_2_value: trans1_density_ref_2_value (361); "Ref.value density 2  |de|Sollwert Dichte 2"
std_trans1_service_testpoint_2_assign: trans1_service_testpoint_2_assign (366); "Analyzing.Meas.point 2  |de|Messst.ausmessen 2"
trans1_mode_dens_adjust: trans1_mode_dens_adjust (2541); "Dens.Adj.Mode  |de|Mode Dichteabgleich"
dummy_pressure_unit: trans1_pressure_unit (653); "Unit Pressure  |de|Einheit Druck"
dummy_pressure_mode: trans1_pressure_mode (649); "Pressure Mode  |de|Druckmodus"
dummy_pressure: trans1_pressure (652); "Pressure  |de|Druck"
std_trans1_measurement_mode_K10: trans1_measurement_mode (200); "Measuring Mode  |de|Messmodus"
std_trans1_zero_point_adjust: std_adjustment_zeropoint_enum (273); "Zeropoint adjust  |de|Nullpunkt abgl."
std_trans1_density_ref_value: std_adjustment_density_enum (274); "Ref.value density  |de|Sollwert Dichte"
std_trans1_service_testpoint_assign: std_adjustment_density_enum (274); "Analyzing.Meas.point  |de|Messst.ausmessen"
std_trans1_density_adjust_assign: std_adjustment_density_enum (274); "Density adjust  |de|Dichteabgleich"
std_trans1_restore_origin: std_adjustment_density_enum (274); "Restore original  |de|Orig.Wiederherst"
std_phys_prod_num_amp: phys_prod_num_amp (2337); "Prod-No. amplifier  |de|Prod-Nr. Verstärker  |fr|No. prod. amplifier  |it|No. prod. amplifier"
std_phys_sw_ident_amp: phys_sw_ident_amp (2336); "SW-Ident. amplifier  |de|SW-Ident. Verstär."
std_phys_hw_ident_amp: phys_hw_ident_amp (2334); "HW-Ident. amplifier  |de|HW-Ident. Verst."
std_phys_prod_num_sensor: phys_prod_num_sensor (2331); "Prod-No.sensor  |de|Prod-Nr.Sensor  |fr|No. prod. capteur  |it|No. prod. sensore"
std_phys_hw_ident_sensor: phys_hw_ident_sensor (2330); "HW-Ident. sensor  |de|HW-Ident. Sensor  |fr|HW-Ident. sensor  |it|HW-Ident. sensor"
std_trans1_ecc_polarity: trans1_ecc_polarity (312); " std_trans1_ecc_polarity"
std_func2_TOT_set_tot: func2_TOT_set_tot (965); "Set Totalizer"
std_func2_TOT_preset_tot: func2_TOT_preset_tot (968); "Preset Totalizer"
std_func2_TOT_mode_tot: func2_TOT_mode_tot (966); "Totalizer Mode  |de|Zählermodus"
std_func3_TOT_set_tot: func3_TOT_set_tot (1094); "Set Totalizer"
std_func3_TOT_preset_tot: func3_TOT_preset_tot (1097); "Preset Totalizer"
std_func3_TOT_mode_tot: func3_TOT_mode_tot (1095); "Totalizer Mode  |de|Zählermodus"
std_func4_TOT_set_tot: func4_TOT_set_tot (1222); "Set Totalizer"
std_func4_TOT_preset_tot: func4_TOT_preset_tot (1225); "Preset Totalizer"
std_func4_TOT_mode_tot: func4_TOT_mode_tot (1223); "Totalizer Mode  |de|Zählermodus"
std_trans1_value_simulation_measurand: std_simulate (2379); "value sim.meas.  |de|Wert Sim.Messgr."
std_Status_Q_Plug: std_Not_implemented (277); "Status Q-Plug  |de|Status Q-Plug"
std_System_Options_Q_Plug: std_Not_implemented (277); "System options  |de|System Optionen"
std_hw_ident_Q_Plug: std_Not_implemented (277); "HW-Ident.Q-Plug  |de|HW-Ident.Q-Plug"
std_sw_ident_Q_Plug: std_Not_implemented (277); "SW-Ident.Q-Plug  |de|SW-Ident.Q-Plug"
std_prod_nr_Q_Plug: std_Not_implemented (277); "Prod-Nr.Q-Plug  |de|Prod-Nr.Q-Plug"
std_phys_hw_ident_io: phys_hw_ident_io (2341); "HW-Ident.I/O  |de|HW-Ident.A/E"
std_phys_sw_ident_io: phys_sw_ident_io (2343); "SW-Ident.I/O  |de|SW-Ident.A/E"
std_phys_prod_num_io: phys_prod_num_io (2344); "Prod-Nr.I/O  |de|Prod-Nr.A/E"
std_func2_TOT_total_value: std_DevMat_V0H0 (566); "Tot1 Out Value"
std_func3_TOT_total_value: std_DevMat_V0H0 (566); "Tot2 Out Value"
std_func4_TOT_total_value: std_DevMat_V0H0 (566); "Tot3 Out Value"
std_error_category: std_Not_implemented (277); "Error category  |de|Fehlerkategorie"
std_trans1_epd_adjustment: trans1_epd_adjustment (305); "EPD adjustment  |de|MSÜ Abgleich  |fr|Réglage DPP  |it|Calibrazione tubo vuoto"
std_trans1_epd_adjustment_verweis: std_menu_device_adjust (279); "EPD adjustment  |de|MSÜ Abgleich  |fr|Réglage DPP  |it|Calibrazione tubo vuoto"
std_trans1_epd_response_time: trans1_epd_response_time (306); "EPD Response time  |de|MSÜ Ansprechzeit  |fr|Temps reponse DPP  |it|Tempo risponde tubo vuoto"
std_trans_hmi_assign_line: phys_hmi_assign_line (2349); "Assign line 1  |de|Zuordnung Zeile 1"
std_trans1_empty_pipe_detection: trans1_empty_pipe_detection (302); "Empty pipe detection (EPD)  |de|Messstoffüberwachung (MSÜ)  |fr|Détection pres. produit (DPP)  |it|Rilevazione tubo vuoto"
std_phys_pa_input_value: std_DevMat_V6H6 (577); "Out value"
std_phys_actual_error_code: phys_actual_error_code (2214); "Act.Sys.Condition  |de|Akt.Syst.Zustand  |fr|Condition système actuel  |it|Condizioni attuale sistema"
std_phys_hw_rev_sensor: phys_hw_rev_sensor (2329); "HW-Revision sensor  |de|HW-Revision Aufnehmer  |fr|HW-Revision capteur  |it|HW-Revision sensore"
std_Disp_contrast: phys_display_contrast (2347); "Contrast LCD  |de|Kontrast LCD"
std_Zuordnung_Zeile2: phys_hmi_assign_line_2 (2353); "Add. Line  |de| Zusatzzeile"
std_DevMat_V1H1_VH: trans1_volume_flow_units (197); "V1H1   Unit volume flow   |de|V1H1   Einheit Volumenfluss  |fr|V1H1   Unité débit volumétrique  |it|V1H1   Unità portata volumetrica"
std_DevMat_V0H1: trans1_calc_mass_flow (349); "Calc. mass flow  |de|Berechn.Massefl.  |fr|Débit masse calc.  |sp|Caudal másico  |it|Portata massa calc."
std_DevMat_V0H2: trans1_density (342); "Density  |de|Dichte  |fr|Densité  |it|Densità"
std_DevMat_V1H1: trans1_volume_flow_units (197); "Unit volume flow   |de|Einht.Vol.Fluss  |fr|Unité débit volumétrique  |it|Unità portata volumetrica"
std_DevMat_V1H0: trans1_mass_flow_units (202); "Unit mass flow  |de|Einht.Massefluss  |fr|Unité débit masse  |it|Unità portata massa"
std_DevMat_V1H2: trans1_density_units (207); "Unit density  |de|Einheit Dichte  |fr|Unité densite  |it|Unità densità"
std_DevMat_V1H4: trans1_nominal_size_units (194); "Unit length  |de|Einheit Länge  |fr|Unité Longeur  |it|Unità lunghezza"
std_DevMat_V3H0: trans1_assign_low_flow_cutoff (298); "Assign LF-Cutoff  |de|Zuord.Schleichm.  |fr|Affectation débit fuite  |it|Ass. tag. bas. por."
std_DevMat_V3H2: trans1_on_value_low_flow_cutoff (299); "ON-Val.LF-Cutoff  |de|Einpkt Schleichm  |fr|Valeur on débit fuite  |it|Valore ecc.t.b.por."
std_DevMat_V3H3: trans1_off_value_low_flow_cutoff (301); "OffVal.LF-Cutoff  |de|Auspkt Schleichm  |fr|Valeur off débit fuite  |it|Valore disec.t.b.p"
std_DevMat_V6H0: phys_hw_write_protection (722); "Write protect  |de|Schreibschutz  |fr|Protection en écriture matérielle  |sp|Protección contra escritura de hardware  |it|Protezione scrittura hardware"
std_DevMat_V6H1: phys_ident_number_verweis_VH (2378); "Selection GSD  |de|Selection GSD"
std_DevMat_V6H2: phys_pa_set_unit_to_bus (2858); "Set Unit to Bus  |de|Set Unit to Bus  |fr|Set Unit to Bus  |it|Set Unit to Bus"
std_DevMat_V6H3: std_DevMat_V6H6 (577); "Block selection  |de|Block Auswahl  |fr|Block selection  |it|Block selection"
std_DevMat_V6H4: std_DevMat_V6H6 (577); "Select Totalizer  |de|Auswahl Summenzähler"
std_DevMat_V7H0: phys_bus_address (2215); "Bus address  |de|Bus-Adresse"
std_DevMat_V7H1: phys_blk_profile_rev (691); "Profile version  |de|Profil Version  |fr|Profil version  |it|Versione profilo"
std_DevMat_V7H2: trans1_actual_baudrate (336); "Current Baudrate  |de|Akt.Baudrate  |fr|Vitesse bus  |it|Baudrate attuale"
std_DevMat_V7H3: trans1_device_id (348); "Device ID  |de|Geräte ID  |fr|Ident. appareil  |it|Identif.apparecchi"
std_DevMat_V7H4: trans1_check_configuration (337); "Check Config  |de|Check config"
std_DevMat_V8H0: trans1_install_direction_sensor (292); "Instl.dir.sensor  |de|Einbauricht.Aufn  |fr|Sens installation capteur  |it|Installazione direzione sensore"
std_DevMat_V8H1: trans1_system_damping (313); "Flow damping  |de|Durchfluss Dämpfung"
std_DevMat_V8H3: trans1_positive_zero_return (296); "Positive zero return  |de|Messwertunterdr.  |fr|Blocage mesure  |it|Sistema inattesa"
std_DevMat_V8H5: std_DevMat_V8H5 (580); "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema"
std_DevMat_V9H0: trans1_k_factor_positive (315); "K-Factor pos.  |de|K-Faktor positiv  |fr|Facteur K positive  |it|K-Fattore positivo"
std_DevMat_V9H1: trans1_k_factor_negative (316); "K-Factor neg.  |de|K-Faktor negativ  |fr|Facteur K negative  |it|K-Fattore negativo"
std_DevMat_V9H2: std_adjustment_zeropoint_enum (273); "Zeropoint  |de|Nullpunkt  |fr|Zero  |it|Punto di zero"
std_DevMat_V9H3: trans1_nominal_diameter (294); "Nominal diameter  |de|Nennweite  |fr|Diamètre nominal  |it|Diametro nominale"
std_DevMat_V9H5: trans1_measuring_periode (314); "Measuring period  |de|Messperiode  |fr|Periode mesure  |it|Periodo misura"
std_DevMat_V9H6: trans1_shot_time (2810); "Overvolt.time  |de|Übersp.Zeit Feld  |fr|Temps surtension champ  |it|Tempo pulizia"
std_phys_io_type: phys_io_type (2339); "I/O Type  |de|I/O Typ  |fr|Type E/S  |it|Tipo I/O"
std_Disp_V3H0: phys_language (2345); "Language  |de|Sprache  |fr|Langue  |it|Lingua"
std_Disp_V3H1: phys_display_damping (2346); "Display damping  |de|Dämpfung Anzeige  |fr|Amortissement affichage  |it|Smorzamento display"
std_Disp_V4H0: phys_hmi_assign_line (2349); "Assign  |de|Zuordnung  |fr|Affectation  |it|Assegnazione"
std_Disp_V4H1: phys_hmi_100pc_value (2350); "100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%"
std_Disp_V4H2: phys_hmi_format (2352); "Format  |de|Format  |fr|Format  |it|Formato"
std_Disp_V5H0: phys_hmi_mult_assign_line (2356); "Assign  |de|Zuordnung  |fr|Affectation  |it|Assegnazione"
std_Disp_V5H1: phys_hmi_mult_100pc_value (2357); "100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%"
std_Disp_V5H2: phys_hmi_mult_format (2358); "Format  |de|Format  |fr|Format  |it|Formato"
std_Disp_V6H0: phys_hmi_assign_line_add (2359); "Assign  |de|Zuordnung  |fr|Affectation  |it|Assegnazione"
std_Disp_V6H1: phys_hmi_100pc_value_add (2360); "100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%"
std_Disp_V6H2: phys_hmi_format_add (2361); "Format  |de|Format  |fr|Format  |it|Formato"
std_Disp_V6H3: phys_hmi_display_mode_add (2362); "Display mode  |de|Anzeigemodus  |fr|Mode affichage  |it|Modo display"
std_Disp_V7H0: phys_hmi_mult_assign_line_add (2363); "Assign  |de|Zuordnung  |fr|Affectation  |it|Assegnazione"
std_Disp_V7H1: phys_hmi_mult_100pc_value_add (2364); "100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%"
std_Disp_V7H2: phys_hmi_mult_format_add (2365); "Format  |de|Format  |fr|Format  |it|Formato"
std_Disp_V7H3: phys_hmi_mult_display_mode_add (2366); "Display mode  |de|Anzeigemodus  |fr|Mode affichage  |it|Modo display"
std_Disp_V8H0: phys_hmi_assign_line_info (2367); "Assign  |de|Zuordnung  |fr|Affectation  |it|Assegnazione"
std_Disp_V8H1: phys_hmi_100pc_value_info (2368); "100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%"
std_Disp_V8H2: phys_hmi_format_info (2369); "Format  |de|Format  |fr|Format  |it|Formato"
std_Disp_V8H3: phys_hmi_display_mode_info (2370); "Display mode  |de|Anzeigemodus  |fr|Mode affichage  |it|Modo display"
std_Disp_V9H0: phys_hmi_mult_assign_line_info (2371); "Assign  |de|Zuordnung  |fr|Affectation  |it|Assegnazione"
std_Disp_V9H1: phys_hmi_mult_100pc_value_info (2372); "100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%"
std_Disp_V9H2: phys_hmi_mult_format_info (2373); "Format  |de|Format  |fr|Format  |it|Formato"
std_Disp_V9H3: phys_hmi_mult_display_mode_info (2374); "Display mode  |de|Anzeigemodus  |fr|Mode affichage  |it|Modo display"
std_Service_V0H3: trans1_alarm_delay (318); "Alarm delay  |de|Alarm Verzöger.  |fr|Temporisation alarm  |it|Ritardo allarme"
std_Service_V4H0: std_simulate (2379); "Sim. measurand  |de|Sim.Messgrösse  |fr|Simulation grandeur mesurée  |it|Simulazione misura attuale"
std_Service_V4H2: std_simulate (2379); "Sim.failsafemode  |de|Sim.Fehlerverh.  |fr|Simulation mode defaut  |it|Simulazione modo fail safe"
std_Service_V6H0: phys_serial_num (2327); "Serial number  |de|Seriennummer  |fr|série nombre  |it|serie numero"
std_Service_V6H1: phys_sensor_type (2328); "Sensor type  |de|Sensor Type  |fr|Type de capteur  |it|Tipo sensore"
std_Service_V6H5: phys_sw_rev_s_kep (2332); "SW-Rev. S-KEP  |de|SW-Rev. S-KEP  |fr|SW-Revision S-KEP  |it|SW-Revision S-KEP"
std_Service_V7H0: phys_hw_rev_amp (2333); "HW-Rev. amp.  |de|HW-Rev. Verstär.  |fr|HW-Rev. amplifier  |it|HW-Rev. amplifier"
std_Service_V7H2: phys_sw_rev_amp (2335); "SW-Rev. amp.  |de|SW-Rev. Verstär.  |fr|SW-Revision amplifier  |it|SW-Revision amplifier"
std_Service_V7H5: phys_sw_rev_t_kep (2338); "SW-Rev. T-KEP  |de|SW-Rev. T-KEP  |fr|SW-Rev. T-KEP  |it|SW-Rev. T-KEP"
std_Service_V8H1: phys_hw_rev_io (2340); "HW-Revision I/O  |de|HW-Rev. A/E"
std_Service_V8H3: phys_sw_rev_io (2342); "SW-Revision I/O  |de|SW-Rev. A/E  |fr|SW-Rev. E/S  |it|SW-Rev. I/O"
std_Tot1_Outvalue: func2_TOT_total_value (961); "TOT1 - out value  |de|TOT1 - out value"
std_Tot3_Outvalue: func4_TOT_total_value (1218); "TOT3 - out value  |de|TOT3 - out value"
std_Text_Vol_Einh: std_Not_implemented (277); "Text abr.volume  |de|Text Sondereinheit"
std_Test_Anzeige: std_Not_implemented (277); "Test display  |de|Test Anzeige"
std_Auswahl_Summenz: std_Not_implemented (277); "Select Totalizer  |de|Auswahl Summenz."
std_Channel: std_Not_implemented (277); "Channel  |de|Channel"
std_Einh_Summenzaehl: std_Not_implemented (277); "Unit Totalizer  |de|Einh.Summenzähl."
std_Set_Tot: std_Not_implemented (277); "Set TOT  |de|Set TOT"
std_Preset_Tot: std_Not_implemented (277); "Preset TOT  |de|Preset TOT"
std_Zaehlermodus: std_Not_implemented (277); "Totalizer mode  |de|Zählermodus"
std_Zuord_Systemf: std_Not_implemented (277); "Assign sys.error  |de|Zuord.Systemf."
std_Zuord_Prozessf: std_Not_implemented (277); "Assign proc.err  |de|Zuord.Prozessf."
std_Quitt_Stoerungen: std_Not_implemented (277); "Acknowl.faults  |de|Quitt.Störungen"
std_Rst_Datafailure: std_Rst_Datafailure_Verweis (278); "Troubleshooting  |de|Fehlerbehebung"
std_Hw_Rev_Q_Plug: std_Not_implemented (277); "HW-Rev.Q-Plug  |de|HW-Rev.Q-Plug"
std_Sw_Rev_Q_Plug: std_Not_implemented (277); "SW-Rev.Q-Plug  |de|SW-Rev.Q-Plug"
std_Type_Sub_Ae: std_Not_implemented (277); "Sub I/O Type  |de|Sub I/O Typ"
std_Hw_Rev_Sub_Ae: std_Not_implemented (277); "HW-Rev.Sub-I/O  |de|HW-Rev.Sub-I/O"
std_Sw_Rev_Sub_Ae: std_Not_implemented (277); "SW-Rev.Sub-I/O  |de|SW-Rev.Sub-I/O"
std_Faktor_Vol_Einh: std_Not_implemented (277); "Fctor abr.volume  |de|Faktor Vol.Einh."
std_DevMat_V2H0: std_DevMat_V2H0 (572); "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso"
std_DevMat_V2H1: std_DevMat_V2H1 (573); "Def.private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato"
std_DevMat_V2H2: trans1_status_access (287); "Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso"
std_DevMat_VAH0: phys_tag_desc (697); "Tag name  |de|Messstellenbezng  |fr|Nom repere  |it|Nome TAG"
std_VAH0: phys_tag_desc (697); "VAH0   TAG name  |de|VAH0   Messstellenbezeichnung  |fr|VAH0   Nom repere  |it|VAH0   Nome TAG"
std_trans1_mass_flow_value: std_DevMat_V6H6 (577); "Mass flow  |de|Massefluss"
std_DevMat_V0H1_VH_K10_30: trans1_volume_flow_value (351); "V0H1   Volume flow  |de|V0H1   Volumenfluss  |fr|V0H1   Débit volumétrique  |it|V0H1   Portata volumetrica"
std_trans1_corr_vol_flow_value: std_DevMat_V6H6 (577); "cor. volume flow  |de|Normvolumenfluss"
std_DevMat_V0H3_VH_K10_30: trans1_density (342); "V0H3   Density  |de|V0H3   Dichte  |fr|V0H3   Densité  |it|V0H3   Densità"
std_trans1_ref_density_value: std_DevMat_V6H6 (577); "Ref.density  |de|Normdichte"
std_trans1_temperature_value: std_DevMat_V6H6 (577); "Temperature  |de|Temperatur"
std_DevMat_V1H2_VH_K10_30: trans1_unit_corr_vol_flow (2348); "V1H2   Unit ref volume flow  |de|V1H2   Einheit Norm.Vol.Fluss"
std_DevMat_V1H3_VH_K10_30: std_Not_implemented (277); "V1H3   Unit density  |de|V1H3   Einheit Dichte  |fr|V1H3   Unité densite  |it|V1H3   Unità densità"
std_DevMat_V1H4_VH_K10_30: std_Not_implemented (277); "V1H4   Unit ref density  |de|V1H4   Einht.Normdichte"
std_DevMat_V1H5_VH_K10_30: trans1_temperature_units (201); "V1H5   Unit temperature  |de|V1H5   Einheit Temperatur  |fr|V1H5   Unité Temperature  |it|V1H5   Unità Temperatura"
std_DevMat_V3H1_VH_K10_30: trans1_on_value_low_flow_cutoff (299); "V3H1   On value low flow cut off  |de|V3H1   Einpkt Schleichm.  |fr|V3H1   Valeur on débit fuite  |it|V3H1   Valore ecc.t.b.por."
std_DevMat_V3H2_VH_K10_30: trans1_off_value_low_flow_cutoff (301); "V3H2   Off value low flow cut off  |de|V3H2   Auspkt Schleichm.  |fr|V3H2   Valeur off débit fuite  |it|V3H2   Valore disec.t.b.p"
std_DevMat_V3H3_VH_K10_30: trans1_pressure_shock_surpres (297); "Pressure shock surpres  |de|Druckst.Unterdr."
std_DevMat_V3H4_VH_K10_30: trans1_empty_pipe_detection (302); "V3H4   Empty pipe detection (EPD)  |de|V3H4   Messstoffüberwachung (MSÜ)  |fr|V3H4   Détection pres. produit (DPP)  |it|V3H4   Rilevazione tubo vuoto"
std_DevMat_V3H5_VH_K10_30: trans1_empty_pipe_adjust_value (303); "EPD low value  |de|MSÜ Wert tief"
std_DevMat_V3H6_VH_K10_30: trans1_full_pipe_adjust_value (304); "EPD high value  |de|MSÜ Wert hoch"
std_DevMat_V3H7_VH_K10_30: trans1_epd_response_time (306); "V3H7   EPD Response time  |de|V3H7   MSÜ Ansprechzeit  |fr|V3H7   Temps reponse DPP  |it|V3H7   Tempo risponde tubo vuoto"
std_DevMat_V4H0_VH_K10_30: trans1_corr_vol_calc_mode (355); "V4H0   Ref vol calcutating  |de|V4H0   Normvol.Berechng"
std_DevMat_V4H2_VH_K10_30: trans1_exp_coeff_lin (356); "V4H2   distend coef lin  |de|V4H2   Ausd.Koeff.lin."
std_DevMat_V4H3_VH_K10_30: trans1_exp_coeff_quad (357); "V4H3   distend coef square  |de|V4H3   Ausd.Koeff.quadr."
std_DevMat_V4H4_VH_K10_30: trans1_ref_temperature (358); "V4H4   Ref temperature  |de|V4H4   Bezugstemperatur"
std_DevMat_V5H0_VH_K10_30: trans1_zero_point_adjust (191); "V5H0   Zero point adjust  |de|V5H0   Nullpunkt abgl."
std_DevMat_V5H1_VH_K10_30: trans1_density_ref_value (360); "V5H1    Ref.value density  |de|V5H1   Sollwert Dichte"
std_DevMat_V5H2_VH_K10_30: trans1_service_testpoint_assign (362); "V5H2    Analyzing.Meas.point  |de|V5H1   Messst.ausmessen"
std_DevMat_V5H3_VH_K10_30: trans1_density_adjust_assign (367); "V5H3   Dichteabgleich  |de|V5H3   Dichteabgleich"
std_DevMat_V5H4_VH_K10_30: trans1_restore_origin (370); "V5H4   Orig.Wiederherst  |de|V5H4   Orig.Wiederherst"
std_DevMat_V8H1_VH_K10_30: trans1_density_damping (341); "V8H1   density damping  |de|V8H1   Daempfung Dichte"
std_DevMat_V8H2_VH_K10_30: trans1_system_damping (313); "V8H2   System damping  |de|V8H2   Systemdämpfung  |fr|V8H2   Amortissement système  |it|V8H2   Smorzamento sistema"
std_Service_V0H2_VH_K10_30: trans1_system_reset (289); "V0H2   System reset  |de|V0H2   System Reset  |fr|V0H2   Remise à zéro système  |it|V0H2   Reset sistema"
std_Disp_V9H0_VH_K10_30: std_Not_implemented (277); "V9H0   swing frequency  |de|V9H0   Schwingfrequenz"
std_Disp_V9H1_VH_K10_30: std_Not_implemented (277); "V9H1   activating current  |de|V9H1   Erregerstrom"
std_Disp_V9H2_VH_K10_30: trans1_carr_tube_temp (321); "V9H2   Carr.tube temp.  |de|V9H2   Traegerrohrtemp"
std_Disp_V9H3_VH_K10_30: trans1_supervision_mode (322); "V9H3   supervision mode  |de|V9H3   Überwachungsmodus"
std_Disp_V9H4_VH_K10_30: trans1_osc_amplitude (323); "V9H4   swing amplitude  |de|V9H4   Schwingamplitude"
std_Disp_V9H5_VH_K10_30: trans1_amp_gain (324); "V9H5   amplifier gain  |de|V9H5   Verstaerk.elektr."
std_Disp_V9H6_VH_K10_30: trans1_gas_mode (325); "V9H6   gas mode  |de|V9H6   Gasmodus"
std_Disp_V9H7_VH_K10_30: trans1_gas_type (326); "V9H7   gas type  |de|V9H7   Gasart"
std_Disp_V9H8_VH_K10_30: trans1_sonic_velocity (327); "V9H8   sonic velocity  |de|V9H8   Schallgeschwindigkeit"
std_Disp_V9H9_VH_K10_30: trans1_temp_coeff_sonic_velocity (328); "V9H9   temp.coef.son.vel.  |de|V9H9   T.Koeff.Sch.Ge."
std_Sensor_V3H0_VH_K10_30: trans1_k_factor (329); "V3H0   cal. factor  |de|V3H0   K-Faktor"
std_Sensor_V3H1_VH_K10_30: trans1_zero_point_tv (317); "V3H1   zero point  |de|V3H1   Nullpunkt"
std_Sensor_V3H2_VH_K10_30: trans1_nominal_diameter (294); "V3H2   Nominal diameter  |de|V3H2   Nennweite"
std_Sensor_V3H4_VH_K10_30: trans1_nominal_size_units (194); "V3H4   Unit length  |de|V3H4   Einheit Laenge"
std_Sensor_V4H0_VH_K10_30: trans1_flow_coef_temp_KM (373); "V4H0   Temp. KM"
std_Sensor_V4H1_VH_K10_30: trans1_flow_coef_temp_KM2 (374); "V4H1   Temp. KM2"
std_Sensor_V4H2_VH_K10_30: trans1_flow_coef_temp_KT (375); "V4H2   Temp. KT"
std_Sensor_V4H3_VH_K10_30: trans1_flow_coef_cal_temp_KD1 (376); "V4H3   Cal.Temp. KD1"
std_Sensor_V4H4_VH_K10_30: trans1_flow_coef_cal_temp_KD2 (377); "V4H4   Cal.Temp. KD1"
std_Sensor_V5H0_VH_K10_30: trans1_dens_coef_C0 (378); "V5H0   C0"
std_Sensor_V5H1_VH_K10_30: trans1_dens_coef_C1 (379); "V5H1   C1"
std_Sensor_V5H2_VH_K10_30: trans1_dens_coef_C2 (380); "V5H2   C2"
std_Sensor_V5H3_VH_K10_30: trans1_dens_coef_C3 (381); "V5H3   C3"
std_Sensor_V5H4_VH_K10_30: trans1_dens_coef_C4 (382); "V5H4   C4"
std_Sensor_V5H5_VH_K10_30: trans1_dens_coef_C5 (383); "V5H5   C5"
std_Sensor_V6H0_VH_K10_30: trans1_meas_tube_temp_min (390); "V6H0   min temp meas.tube  |de|V6H0   Min.Temp Messroh"
std_Sensor_V6H1_VH_K10_30: trans1_meas_tube_temp_max (391); "V6H1   max temp meas.tube  |de|V6H1   Max.temp Messroh"
std_Sensor_V6H2_VH_K10_30: trans1_carrier_temp_min (392); "V6H2   min temp carrier  |de|V6H2   Min.Temp Traeger"
std_Sensor_V6H3_VH_K10_30: trans1_carrier_temp_max (393); "V6H3   min temp meas.tube  |de|V6H3   Min.Temp Traeger"
std_Sensor_V6H4_VH_K10_30: trans1_dens_coef_C0_ori (384); "V6H4   C0 Original"
std_Sensor_V6H5_VH_K10_30: trans1_dens_coef_C1_ori (385); "V6H5   C1 Original"
std_Sensor_V6H6_VH_K10_30: trans1_dens_coef_C2_ori (386); "V6H6   C2 Original"
std_Sensor_V6H7_VH_K10_30: trans1_dens_coef_C3_ori (387); "V6H7   C3 Original"
std_Sensor_V6H8_VH_K10_30: trans1_dens_coef_C4_ori (388); "V6H8   C4 Original"
std_Sensor_V6H9_VH_K10_30: trans1_dens_coef_C5_ori (389); "V6H9   C5 Original"
std_DevMat_V6H0_VH: phys_hw_write_protection (722); "HW Write Protection  |de|Hardware-Schreibschutz  |fr|Protection en écriture matérielle  |sp|Protección contra escritura de hardware  |it|Protezione scrittura hardware"
std_DevMat_V6H1_VH: phys_ident_number (2628); "V6H1   Selection GSD"
std_DevMat_V0H0: std_Not_implemented (277); "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"
std_phys_prev_sys_cond: phys_prev_sys_cond (2375); "Prev.Sys.Cond.  |de|Alt.Syst.Zust."
std_trans_install_direction_sensor_K10: trans1_install_direction_sensor (292); "Instl.dir.sensor  |de|Einbauricht.Aufn  |fr|Sens installation capteur  |it|Installazione direzione sensore"
mass5_text_unit_mass: std_Not_implemented (277); "text arb. mass  |de|Text Masseeinh."
mass5_factor_unit_mass: std_Not_implemented (277); "fctor. arb. mass  |de|Faktor Masseeinh."
volume1_text_unit_volume: std_Not_implemented (277); "text arb. volume  |de|Text Vol.einh."
volume1_factor_unit_volume: std_Not_implemented (277); "fctor. arb. volume  |de|Faktor Vol.einh."
density4_text_unit_density: std_Not_implemented (277); "text arb. density  |de|Text Dichteeinh."
density4_factor_unit_density: std_Not_implemented (277); "text arb. density  |de|Text Dichteeinh."
trans1_unit_ref_density: trans1_unit_ref_density (340); "Unit ref.density  |de|Einht.Normdichte"
)";

// A member in the form of the list above, its texts as UTF-8.
std::string listed(const CDDMember& member) {
    // Produces one line in the form of kListedMembers: `name: variable (id); "description"`,
    // followed by `; help "..."` only when the member has a help.
    std::string line = member.name().bytes() + ": ";
    // Without a definition nothing is written between ": " and the description. Such a line would
    // read `name: ; "..."` and could not match any listed line.
    if (member.definition())
        line += member.definition()->nameBytes() + " (" + std::to_string(member.definition()->getID()) + ")";
    // The stored description is Windows-1252, while the raw literal above is UTF-8 source text.
    // Converting here lets a letter such as ä, stored as the byte E4, compare equal to its
    // two-byte UTF-8 form in the list.
    line += "; \"" + ddlib::cp1252ToUtf8(member.getDescription().bytes()) + "\"";
    // The help clause is added only for a non-empty help, so of all the listed lines only the
    // first ends with `; help " trans_k_factor_help"`.
    if (!member.getHelp().bytes().empty()) line += "; help \"" + ddlib::cp1252ToUtf8(member.getHelp().bytes()) + "\"";
    return line;
}

// Compares every member, in order, against its line in kListedMembers. Name, variable, identifier,
// description and help are all checked in one string.
TEST_F(ProfileParametersTest, EveryMemberNamesItsVariableUnderTheTextsTheDescriptionLists) {
    std::vector<std::string> expected;
    std::istringstream lines(kListedMembers);
    // The raw literal begins directly after `R"(` and ends with a newline before `)"`. getline
    // therefore yields exactly one entry per listed member and no trailing empty line.
    for (std::string line; std::getline(lines, line);) expected.push_back(line);
    LeakGuard guard;
    std::unique_ptr<CDDObject> object = fill(oid::profil_par);
    CDDMemberSet* set = dynamic_cast<CDDCollection&>(*object).getMemberSet();
    ASSERT_TRUE(set);
    // A reference into the set, which the filled object owns. The object stays alive until the end
    // of the test, so the references remain valid through the loop.
    const std::vector<CDDMember>& all = set->items();
    // Counts are checked before the loop, so `expected[i]` is never indexed past its end.
    ASSERT_EQ(expected.size(), all.size());
    // The streamed index locates a mismatching member. A single inserted or dropped member would
    // make every later line mismatch, so the first reported index is the one to look at.
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(expected[i], listed(all[i])) << "member " << i;
}

// The descriptions are the description's own bytes: a row's code under
// another row's, runs of blanks, a blank after a language tag, references
// into the text dictionary, one description copied from its neighbour.
TEST_F(ProfileParametersTest, TheMembersTextsKeepTheirBytes) {
    // Keyed by member name. If two members shared a name, the later one would replace the earlier
    // in this map.
    std::map<std::string, Member> byName;
    for (const Member& member : members()) byName[member.name] = member;
    // Each pair is a member name and its exact expected description. Entries containing non-ASCII
    // letters pass through `_t`; those in plain ASCII are compared exactly as written.
    const std::pair<const char*, const char*> texts[] = {
        {"std_trans1_ecc_polarity", " std_trans1_ecc_polarity"},
        {"std_Zuordnung_Zeile2", "Add. Line  |de| Zusatzzeile"},
        {"std_DevMat_V5H2_VH_K10_30", "V5H2    Analyzing.Meas.point  |de|V5H1   Messst.ausmessen"},
        {"std_DevMat_V5H1_VH_K10_30", "V5H1    Ref.value density  |de|V5H1   Sollwert Dichte"},
        {"std_DevMat_V1H1_VH",
         "V1H1   Unit volume flow   |de|V1H1   Einheit Volumenfluss  |fr|V1H1   Unité débit volumétrique  "
         "|it|V1H1   Unità portata volumetrica"_t},
        {"std_DevMat_V1H1", "Unit volume flow   |de|Einht.Vol.Fluss  |fr|Unité débit volumétrique  "
                            "|it|Unità portata volumetrica"_t},
        {"density4_factor_unit_density", "text arb. density  |de|Text Dichteeinh."},
        {"std_Sensor_V4H4_VH_K10_30", "V4H4   Cal.Temp. KD1"},
        {"std_Sensor_V6H3_VH_K10_30", "V6H3   min temp meas.tube  |de|V6H3   Min.Temp Traeger"},
        {"std_func2_TOT_set_tot", "Set Totalizer"},
        {"std_phys_pa_input_value", "Out value"},
        {"std_func3_TOT_mode_tot", "Totalizer Mode  |de|Zählermodus"_t},
        {"std_DevMat_V6H0",
         "Write protect  |de|Schreibschutz  |fr|Protection en écriture matérielle  "
         "|sp|Protección contra escritura de hardware  |it|Protezione scrittura hardware"_t},
        {"std_DevMat_V7H0", "Bus address  |de|Bus-Adresse"},
        {"std_DevMat_VAH0", "Tag name  |de|Messstellenbezng  |fr|Nom repere  |it|Nome TAG"},
    };
    // The ASSERT runs before `byName[name]`, which would otherwise insert an empty Member for a
    // missing name and compare against it.
    for (const auto& [name, description] : texts) {
        ASSERT_TRUE(byName.count(name)) << name;
        EXPECT_EQ(description, byName[name].description) << name;
    }
    // Windows-1252 bytes: ä is E4, é E9, ó F3.
    EXPECT_NE(std::string::npos, byName["std_func3_TOT_mode_tot"].description.find("Z\xE4hlermodus"));
    // Searching for the single bytes E4 and F3 confirms that the stored text is not UTF-8, where
    // each of these letters takes two bytes. The check does not depend on what `_t` produces.
    EXPECT_NE(std::string::npos, byName["std_DevMat_V6H0"].description.find("Protecci\xF3n"));
}

// A member name is the collection's own: the members name the variables the
// description gives them, not the objects that bear their names.
TEST_F(ProfileParametersTest, TheMemberNamesAreAliasesOfTheirOwn) {
    // Maps every object name from id 1 to kObjectCount onto its id. If two objects shared a name,
    // the higher id would win.
    std::map<std::string, int32_t> objects;
    for (int32_t id = 1; id <= kObjectCount; ++id) objects[nameOf(id)] = id;
    std::vector<Member> all = members();
    // Each member falls into exactly one of three classes. Either its name equals its variable's
    // name, or its name is some other object's name, or its name is no object's name at all. The
    // expected 6 + 69 + 144 = 219 covers every member.
    int sameName = 0, otherObject = 0, noObject = 0;
    std::map<std::string, int> byVariable;
    for (const Member& member : all) {
        // The variable's name must be a known object before `objects[member.item]` is read;
        // otherwise the map would quietly insert id 0.
        ASSERT_TRUE(objects.count(member.item)) << member.name;
        // Every member must point at a variable, never at a menu, collection or other kind of
        // object.
        EXPECT_EQ(ddKindVariable, module->definition(objects[member.item]).getKind()) << member.name;
        // Counts members per variable. This is how shared variables such as std_Not_implemented
        // are found.
        ++byVariable[member.item];
        // The else-branches are ordered: a name found among the objects counts as another object's
        // name only after it has failed to match its own variable.
        if (member.name == member.item) ++sameName;
        else if (objects.count(member.name)) ++otherObject;
        else ++noObject;
    }
    EXPECT_EQ(6, sameName);
    EXPECT_EQ(69, otherObject);
    EXPECT_EQ(144, noObject);
    // 219 members name 159 distinct variables. 19 of these variables are named by more than one
    // member; std_Not_implemented alone takes 34 members, std_DevMat_V6H6 seven and
    // std_adjustment_density_enum four.
    EXPECT_EQ(159u, byVariable.size());
    EXPECT_EQ(19, std::count_if(byVariable.begin(), byVariable.end(), [](auto& v) { return v.second > 1; }));
    EXPECT_EQ(34, byVariable["std_Not_implemented"]);
    EXPECT_EQ(7, byVariable["std_DevMat_V6H6"]);
    EXPECT_EQ(4, byVariable["std_adjustment_density_enum"]);
    // The member that bears the name of the placeholder 569 names the
    // calculated mass flow; that of the variable 2376 names phys_io_type.
    std::map<std::string, std::string> item;
    // Member name to variable name, used for the single-member checks below.
    for (const Member& member : all) item[member.name] = member.item;
    // Confirms that an object named std_DevMat_V0H1 exists with id 569. The next line then shows
    // that the member of that name points elsewhere, so a member name never has to resolve to the
    // object of the same name.
    EXPECT_EQ(569, objects["std_DevMat_V0H1"]);
    EXPECT_EQ("trans1_calc_mass_flow", item["std_DevMat_V0H1"]);
    EXPECT_EQ("phys_io_type", item["std_phys_io_type"]);
    // Two more members whose names belong to other objects but which point at differently named
    // variables.
    EXPECT_EQ("phys_ident_number_verweis_VH", item["std_DevMat_V6H1"]);
    EXPECT_EQ("trans1_shot_time", item["std_DevMat_V9H6"]);
}

// The stand-in host keeps no member list of its own for the collection: it
// hands out what the module's builder gives, less the members it is told
// it cannot find.
TEST_F(ProfileParametersTest, TheHostBuildsTheCollectionThroughTheModule) {
    LeakGuard guard;
    std::unique_ptr<CDDCollection> collection(
        host->store().getCollection(1, &module->definition(oid::profil_par)));
    // Both the collection and its member set are checked before the size is read, so a missing set
    // stops the test instead of dereferencing null.
    ASSERT_TRUE(collection && collection->getMemberSet());
    // The same 219 members the module's builder gives directly, so the host adds and drops nothing
    // on its own.
    EXPECT_EQ(219u, collection->getMemberSet()->items().size());
    // Looking a member up by its name resolves to the variable that member points at. The next
    // check expects trans1_calc_mass_flow, not the object that bears the name std_DevMat_V0H1.
    std::unique_ptr<CDDObject> object(host->store().getCollectionMember(1, collection.get(), CStrPP("std_DevMat_V0H1")));
    ASSERT_TRUE(object);
    EXPECT_EQ("trans1_calc_mass_flow", object->getcDefinition()->nameBytes());
    // Tells the host that this member cannot be found. Only collections built after this call are
    // affected.
    host->hideCollectionMember("profil_par", "std_DevMat_V0H1");
    // A fresh collection is built after the hide; the collection fetched earlier is not examined
    // again.
    std::unique_ptr<CDDCollection> hidden(host->store().getCollection(1, &module->definition(oid::profil_par)));
    // Exactly one member fewer: 219 − 1 = 218.
    EXPECT_EQ(218u, hidden->getMemberSet()->items().size());
    // The hidden member is no longer found by name in the collection that lacks it.
    EXPECT_FALSE(host->store().getCollectionMember(1, hidden.get(), CStrPP("std_DevMat_V0H1")));
}

// Every member that any menu of the description names, in any of the
// states, is in the collection, and the item shows the variable the member
// names under the member's description and help.
TEST_F(ProfileParametersTest, EveryMemberThatAPageNamesIsInTheCollection) {
    // Each menu's member items are checked against the collection's own record of the member they
    // ask for.
    std::map<std::string, Member> byName;
    for (const Member& member : members()) byName[member.name] = member;
    // `named` collects every member asked for on any menu in either pass. `ownNamed` collects only
    // those asked for on menus whose ids fall within isOwnPage's range.
    std::set<std::string> named, ownNamed;
    std::set<int32_t> pages;
    // The range 2380 to 2632, both ends inclusive, separates the pages counted as the
    // description's own from the rest.
    auto isOwnPage = [](int32_t id) { return id >= 2380 && id <= 2632; };
    // A Korvant 10 with service access and a Korvant 30 with the
    // manufacturer's ident number and service access take every branch
    // that adds a member item.
    for (auto [measid, ident, access] : {std::tuple{4, 0, 2}, {8, 1, 2}}) {
        // These three values are set before each pass over the menus, so every fill in that pass
        // sees the same device state.
        host->setValue("phys_measid", measid);
        host->setValue("phys_ident_number", ident);
        host->setValue("trans1_status_access", access);
        // Walks every object id and skips anything that is not a menu.
        for (int32_t id = 1; id <= kObjectCount; ++id) {
            if (module->definition(id).getKind() != ddKindMenu) continue;
            // Clearing before each fill leaves only this menu's requests to scan below.
            host->clearRequests();
            std::unique_ptr<CDDObject> object = fill(id);
            std::vector<std::string> asked;
            // Keeps requests for members of profil_par and strips the prefix. For example,
            // "getCollectionMember profil_par std_DevMat_V0H1" leaves "std_DevMat_V0H1".
            for (const std::string& request : host->requests())
                if (request.starts_with("getCollectionMember profil_par "))
                    asked.push_back(request.substr(std::string("getCollectionMember profil_par ").size()));
            // A menu that asks for no member is skipped and not counted among the pages.
            if (asked.empty()) continue;
            // A set, so a menu that asks for members in both passes is counted once.
            pages.insert(id);
            // The member items in the order they were asked for.
            std::vector<const CDDMenuItem*> memberItems;
            // The kind was checked above, so this cast is to a CDDMenu. Its items are walked in
            // their own order.
            for (const CDDMenuItem& item : dynamic_cast<CDDMenu&>(*object).getMenuItems()->items()) {
                std::string json;
                item.writeJson(json);
                // Only items whose JSON carries a "description" key are taken as member items.
                // Their order of appearance must match the order in which the members were asked
                // for.
                if (json.find("\"description\"") != std::string::npos) memberItems.push_back(&item);
            }
            // Equal counts make the index pairing below meaningful. Without them, asked[i] and
            // memberItems[i] could fall out of step.
            ASSERT_EQ(asked.size(), memberItems.size()) << nameOf(id);
            for (std::size_t i = 0; i < asked.size(); ++i) {
                SCOPED_TRACE(nameOf(id) + " " + asked[i]);
                named.insert(asked[i]);
                // The asked name must be a collection member before `byName[...]` is read, which
                // would otherwise insert an empty Member.
                ASSERT_TRUE(byName.count(asked[i]));
                const Member& member = byName[asked[i]];
                // The menu item must show the member's variable, not an object that merely bears
                // the member's name.
                EXPECT_EQ(member.item, memberItems[i]->getItem().nameBytes());
                std::string json;
                memberItems[i]->writeJson(json);
                // The description and the help appear adjacent and in this order in the item's
                // JSON, each encoded by jsonText. An empty help shows as the encoding of an empty
                // text.
                EXPECT_NE(std::string::npos, json.find("\"description\":" + ddlib::jsonText(member.description) +
                                                       ",\"help\":" + ddlib::jsonText(member.help)))
                    << json;
                // ownNamed grows in either pass, so a member asked for on an own page in only one
                // of the two device states still counts.
                if (isOwnPage(id)) ownNamed.insert(asked[i]);
            }
        }
    }
    // Eighty pages name 107 members: the transducer's measured-value page,
    // 41 pages of the offline matrix (106 members between them) and the
    // online pages.
    EXPECT_TRUE(pages.count(oid::Page_display_trans1));
    // Counted over both passes: 80 distinct menus ask for at least one member, and 41 of them lie
    // within isOwnPage's range, leaving 39 outside it.
    EXPECT_EQ(80u, pages.size());
    EXPECT_EQ(41, std::count_if(pages.begin(), pages.end(), isOwnPage));
    // 107 distinct members are asked for in all. Since ownNamed holds 106 of them, exactly one
    // member is asked for only on pages outside the range.
    EXPECT_EQ(107u, named.size());
    EXPECT_EQ(106u, ownNamed.size());
}

}  // namespace
