// The contents of the offline tool menus and matrix pages, menu by menu:
// every menu's label byte for byte, where each menu that follows the device
// reads the host among the items it adds (for every value of its
// controlling variables that decides something), the items of the menus of
// fixed items in order with their qualifications and members, and a host
// without a store.
#include <gtest/gtest.h>

#include <set>

#include "core/text.h"
#include "tests/online_pages_support.h"

namespace {

using onlinetest::FixedPage;
using onlinetest::Label;
using onlinetest::OnlinePagesFixture;
using onlinetest::StepCase;
using onlinetest::State;
using testsupport::LeakGuard;

// The tests call set, nameOf, ownCalls, stepsOf, filled, fill, items and host without
// qualification, so these come from OnlinePagesFixture. The tests here add only the tables of
// expected labels, steps and items.
class OfflineMenuContentsTest : public OnlinePagesFixture {};

// The menus of the subsystem.
std::vector<int32_t> menus() {
    // Each range is inclusive at both ends, so {2380, 2387} gives eight ids. The seven ranges give
    // 8 + 14 + 4 + 25 + 62 + 19 + 4 = 136 ids. Ids in the gaps between the ranges, such as 2388 to
    // 2390, are not walked by the tests that iterate this list.
    std::vector<int32_t> ids;
    // Only the first pair names its type with std::pair; the other braced pairs take that type
    // from it, so the loop walks a list of int pairs.
    for (auto [first, last] :
         {std::pair{2380, 2387}, {2391, 2404}, {2412, 2415}, {2419, 2443}, {2459, 2520}, {2522, 2540}, {2629, 2632}})
        for (int32_t id = first; id <= last; ++id) ids.push_back(id);
    // The ranges ascend and do not overlap, so the ids come out ascending and without repeats.
    return ids;
}

// Every menu's label, set after the empty label; the three single-point
// dialogs choose theirs by the model variant and the two main tables take
// the product designation, elsewhere.
const Label kLabels[] = {
    {oid::OnlineWindow_yt,
     "Y t diagram  |de|Verlaufskurve  |fr|Diagramme  |it|Diagramma del tempo  |es|Curva de evolución"_t},
    {oid::Page_yt_unavailable,
     "Y t diagram  |de|Verlaufskurve  |fr|Diagramme  |it|Diagramma del tempo  |es|Curva de evolución"_t},
    {oid::Bar_yt_unavailable, "Y t diagram not available !  |de|Verlaufskurve nicht verfügbar !"_t},
    {oid::Menu_Main_Specialist,
     "&Main Menu  |de|&Hauptmenü  |fr|Menu &principal  |it|Menu P&rincipale  |es|&Menú principal"_t},
    {oid::Menu_Main_Maintenance,
     "&Main Menu  |de|&Hauptmenü  |fr|Menu &principal  |it|Menu P&rincipale  |es|&Menú principal"_t},
    {oid::OnlineDialog_phys_ident_number, "Selection GSD  |de|Selection GSD"},
    {oid::Menu_S_Device, "&Device  |de|&Gerät  |fr|&Appareil  |it|&Dispositivo  |es|&Aparato"_t},
    {oid::Menu_M_Device, "&Device  |de|&Gerät  |fr|&Appareil  |it|&Dispositivo  |es|&Aparato"_t},
    {oid::Menu_MSUE_Abgleich, "Adjustment  |de|Abgleich"},
    {oid::OnlineDialog_Dichte_abgleich_Zweipunkt, "Density adjust (2 Point)  |de|Dichteabgleich (2 Punkt)"},
    {oid::OnlineDialog_Sollwert_Dichte_2, "Ref.value density 2  |de|Sollwert Dichte 2"},
    {oid::OnlineDialog_Nullpunkt_abgleich_r, "Zeropoint adjust  |de|Nullpunkt abgl."},
    {oid::OnlineDialog_Nullpunkt_abgleich_rw, "Zeropoint adjust  |de|Nullpunkt abgl."},
    {oid::Page_Nullpunkt_abgleich_rw, "Zeropoint adjust  |de|Nullpunkt abgl."},
    {oid::Page_Nullpunkt_abgleich_r, "Zeropoint adjust  |de|Nullpunkt abgl."},
    {oid::Page_Nullpunkt, "Zeropoint  |de|Nullpunkt  |fr|Zero  |it|Punto di zero"},
    {oid::OnlineDialog_Messstoff_ausmessen_2, "Analyzing.Meas.point 2  |de|Messst.ausmessen 2"},
    {oid::OnlineDialog_Dichte_abgleich, "Density adjust  |de|Dichteabgleich"},
    {oid::OnlineDialog_Original_wiederhestellen, "Restore original  |de|Orig.Wiederherst"},
    {oid::Menu_S_View, "View  |de|Ansicht  |fr|Affichage  |it|Visualizza  |es|Ver"},
    {oid::Menu_M_View, "View  |de|Ansicht  |fr|Affichage  |it|Visualizza  |es|Ver"},
    {oid::Menu_S_Alarm,
     "Alarm States  |de|Alarmstatus  |fr|Etat d'alarme  |it|Stato dell'allarme  |es|Estado de la alarma"},
    {oid::Menu_M_Alarm,
     "Alarm States  |de|Alarmstatus  |fr|Etat d'alarme  |it|Stato dell'allarme  |es|Estado de la alarma"},
    {oid::OnlineWindow_display,
     "Display  |de|Meßwertanzeige  |fr|Affichage des valeurs de mesure  |it|Visualizza valori di misura/processo  "
     "|es|Visualizar valores medidos"_t},
    {oid::Val_volume_flow_display, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"_t},
    {oid::Val_mass_flow_display, "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa"_t},
    {oid::BarVal_volume_flow_display,
     "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"_t},
    {oid::BarVal_mass_flow_display,
     "Calc. mass flow  |de|Berechn.Massefl.  |fr|Débit masse calc.  |sp|Caudal másico  |it|Portata massa calc."_t},
    {oid::Page_display_ao, "AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value"},
    {oid::Group_display_ao, "AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value"},
    {oid::OnlineWindow_diagnosis,
     "Device Status  |de|Gerätezustand  |fr|Etat de l'appareil  |it|Stato del dispositivo  |es|Estado del aparato"_t},
    {oid::OnlineDialog_tv_simulation, "Device Simulation  |de|Geräte Simulation"_t},
    {oid::Page_tv_simulation, "Device Simulation  |de|Geräte Simulation"_t},
    {oid::Menu_S_simulation, "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación"_t},
    {oid::Menu_S_reset_func,
     "Totalizer reset  |de|Zähler rücksetzen  |fr|Remise à zéro compteur  |it|Reset contatore  |es|Reset totalizador"_t},
    {oid::OnlineDialog_access_code, "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso"_t},
    {oid::Page_access_code, "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso"_t},
    {oid::Group_access_code, "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso"_t},
    {oid::debug_code, "debug codeeingabe"},
    {oid::Menu_Procedures,
     "Calibrating procedures  |de|Abgleichprozeduren  |fr|Procédures de calibrage  |it|Procedure di calibratura"_t},
    {oid::OnlineDialog_phys_troubleshooting, "Troubleshooting  |de|Fehlerbehebung"},
    {oid::OnlineDialog_system_reset, "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema"_t},
    {oid::Page_system_reset, "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema"_t},
    {oid::Tab_s_TV_Std_Matrix,
     "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)  "
     "|fr|Standard Affichage (fabricant spécifique)  |it|Standard Visualizza (costruttore specifico)"_t},
    {oid::Tab_s_TV_SM_Conf_Service_Analyse,
     "Service + Analysis  |de|Service + Analyse  |fr|Maintenance  |it|Service / Analis"},
    {oid::Tab_s_TV_SM_Conf_Aplication, "Application  |de|Anwendung"},
    {oid::Tab_s_TV_SM_TESTPOINTS_ONLINE, "Testpoints|de|Testpunkte"},
    {oid::Tab_s_TV_SM_TESTPOINTS, "Testpoints|de|Testpunkte"},
    {oid::Tab_s_TV_SM_MONITORING_ONLINE, "Monitoring"},
    {oid::Tab_s_TV_SM_MONITORING, "Monitoring"},
    {oid::Tab_s_TV_SM_Gas_Measurement, "Gas measurement  |de|Gas Messung"},
    {oid::Tab_m_TV_Std_Matrix,
     "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)  "
     "|fr|Standard Affichage (fabricant spécifique)  |it|Standard Visualizza (costruttore specifico)"_t},
    {oid::Tab_s_PA_Profil, "Coriolis Flowmeter  |de|Coriolis Durchfluß-Meßeinrichtung"_t},
    {oid::Tab_m_PA_Profil,
     "Electromagnetic Flowmeter   |de|Elektromagnetische Durchflußmeßeinrichtung  "
     "|fr|Dispositif de mesure du débit électro-magnétique  |it|Misuratore di portata elettromagnetico   "
     "|es|Caudalímetro electromagnético"_t},
    {oid::Tab_s_input, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"_t},
    {oid::Tab_s_output, "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida"},
    {oid::Tab_s_TV_SM_Setmaster, "Setmaster  |de|Setmaster"},
    {oid::Tab_s_TV_SM_Conf, "Configuration  |de|Konfiguration"},
    {oid::Tab_s_TV_SM_Process_values, "Process values  |de|Prozesswerte"},
    {oid::Tab_s_TV_SM_Conf_Measured_var, "Measured variables  |de|Messgrössen"_t},
    {oid::Tab_s_TV_SM_Conf_Display, "User interface  |de|Anzeige"},
    {oid::Tab_s_TV_SM_Conf_Basic_function, "Basic function  |de|Grundfunktion"},
    {oid::Tab_s_TV_SM_Conf_Supervision, "Supervision  |de|Überwachung"_t},
    {oid::Tab_s_TV_SM_Process_values_Measured_variables, "Measurands  |de|Messgrössen"_t},
    {oid::Tab_s_TV_SM_Process_values_Measured_variables_Basic_function, "Basic function  |de|Grundfunktion"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units,
     "System units  |de|Systemeinheiten  |fr|Choix unités  |it|Unità sistema"_t},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Special_units, "Special-units  |de|Spezialeinheiten"},
    {oid::Tab_s_TV_SM_Conf_Display_Control, "Control  |de|Bedienung"},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line, "Main line  |de|Hauptzeile  |fr|Ligne principale  |it|Linea principale"},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line,
     "Addition line  |de|Zusatzzeile  |fr|Ligne additionn.  |it|Linea addizion."},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line,
     "Information line  |de|Infozeile  |fr|Ligne information  |it|Linea informazione"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp,
     "PROFIBUS-DP/PA  |de|PROFIBUS-DP/PA  |fr|PROFIBUS-DP/PA  |it|PROFIBUS-DP/PA"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter, "Process parameter  |de|Prozessparameter"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter, "System parameter  |de|Systemparameter"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_Einstellungen, "Configuration  |de|Einstellungen"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data,
     "Sensor data  |de|Aufnehmer-Daten  |fr|Paramètres capteur  |it|Dati sensore"_t},
    {oid::Tab_s_TV_SM_Conf_Supervision_System, "System  |de|System  |fr|Système  |it|Sistema"_t},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info, "Version info  |de|Version-Info"},
    {oid::Tab_s_TV_SM_Process_values_Measured_variables_Measure_values, "Main values  |de|Hauptwerte"},
    {oid::Tab_s_TV_SM_Process_values_Measured_variables_Basic_function_Profibus_dp,
     "PROFIBUS-DP  |de|PROFIBUS-DP  |fr|PROFIBUS-DP  |it|PROFIBUS-DP"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Einstellungen, "Configuration  |de|Einstellungen"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Zusatzeinstell, "Additional Conf.  |de|Zusatz Einstell"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Special_units_freie_Einheit, "Arbitrary Units  |de|Freie Einheit"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Special_units_Dichte, "Density  |de|Dichte"},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Betrieb, "Operation  |de|Betrieb"},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen, "Basic config  |de|Grundeinstellungen"},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Betrieb2, "Operation  |de|Betrieb"},
    {oid::Tab_s_TV_SM_Conf_Display_Control_EntVerriegelung, "Un-/Locking  |de|Ent/Verriegelung"},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Anzeige, "User interface  |de|Anzeige"},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line_Konfiguration, "Configuration  |de|Einstellungen"},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line_Multiplex, "Multiplex"},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line_Konfiguration, "Configuration  |de|Einstellungen"},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line_Multiplex, "Multiplex"},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line_Konfiguration, "Configuration  |de|Einstellungen"},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line_Multiplex, "Multiplex"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Summenzaehler, "Totalizer  |de|Summenzähler"_t},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Kommunikation, "Communication  |de|Kommunikation"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen, "Configuration  |de|Einstellungen"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Funktionsbloecke, "Function blocks  |de|Funktionsblöcke"_t},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1, "Totalizer 1  |de|Summenzähler 1"_t},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1_value,
     "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador"_t},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2, "Totalizer 2  |de|Summenzähler 2"_t},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2_value,
     "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador"_t},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3, "Totalizer 3  |de|Summenzähler 3"_t},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3_value,
     "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador"_t},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Betriebsmodus, "Operation  |de|Betrieb"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Information, "Information"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Prozessparameter, "Processparameter  |de|Prozessparameter"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Einstellungen, "Configuration  |de|Einstellungen"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_MSUE, "EPD Parameter  |de|MSÜ Parameter"_t},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich, "Adjustment  |de|Abgleich"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Druckkorrektur, "Pressure Cor.  |de|Druckkorrektur"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Ref_Parameter, "Ref.Parameters  |de|Ref.Parameter"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Einstellungen, "Configuration  |de|Einstellungen"},
    {oid::Tab_s_TV_SM_Conf_Supervision_System_Einstellungen, "Configuration  |de|Einstellungen"},
    {oid::Tab_s_TV_SM_Conf_Simulat_System, "Simulat. system  |de|Simulat. System"},
    {oid::Tab_s_TV_SM_Conf_Supervision_System_Betrieb, "Operation  |de|Betrieb"},
    {oid::Tab_s_TV_SM_Conf_Sensor_Version, "Sensor version  |de|Sensor Version"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Sensor, "Sensor  |de|Aufnehmer"},
    {oid::Tab_s_TV_SM_Conf_Amp_Version, "Amp. Version  |de|Verstärker Version"_t},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Messverstaerker, "Amplifier  |de|Messverstärker"_t},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_QPlug, "Q Plug"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module, "I/O Module"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Sub_Module1, "I/O Sub Module 1"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Durchfluss_Koef, "Flow Coef  |de|Durchfluss Koef."},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Dichte_Koef, "Dens.Coef  |de|Dichte Koef."},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Zusatz_koef, "Add.Coef  |de|Zusatz Koef."},
    {oid::OnlineDialog_reset, "PROFIBUS reset  |de|PROFIBUS Reset"},
    {oid::OnlineDialog_reset_func2, "Totalizer 1  |de|Summenzähler 1"_t},
    {oid::OnlineDialog_reset_func3, "Totalizer 2  |de|Summenzähler 2"_t},
    {oid::OnlineDialog_reset_func4, "Totalizer 3  |de|Summenzähler 3"_t},
};

// Each kLabels entry must produce exactly two putLabel calls among the menu's own calls: the empty
// label first, then the table's text. A menu that sets its label a third time, or skips the empty
// one, fails. The second half then requires the menus with no entry to be exactly five.
TEST_F(OfflineMenuContentsTest, EveryMenuCarriesItsLabel) {
    set(State{});
    // Every id checked is collected here, so the second half can find the menus that the table
    // leaves out.
    std::set<int32_t> labelled;
    // Entries are walked in table order. A duplicate id would be checked twice but inserted only
    // once.
    for (const Label& label : kLabels) {
        // nameOf turns the id into its object name, so a failure names the menu rather than a
        // number.
        SCOPED_TRACE(nameOf(label.id));
        // Only putLabel calls are kept. Other calls the menu makes, on other attributes or to the
        // host, do not affect this check.
        std::vector<std::string> labels;
        // ownCalls gives the logged calls for this id under the CDDMenu kind. The label settings
        // are the lines that begin with putLabel(.
        for (const std::string& call : ownCalls(label.id, "CDDMenu"))
            if (call.starts_with("putLabel(")) labels.push_back(call);
        // The expected text is label.text wrapped in putLabel("..."), and the comparison is byte
        // for byte. Spacing therefore counts: "Testpoints|de|Testpunkte" has no spaces around its
        // marker, while most texts put two spaces before each "|xx|".
        EXPECT_EQ((std::vector<std::string>{"putLabel(\"\")", "putLabel(\"" + std::string(label.text) + "\")"}),
                  labels);
        // Inserting into a std::set keeps each id once, whatever kLabels holds.
        labelled.insert(label.id);
    }
    // This collects the ids of menus() that have no kLabels entry.
    std::set<int32_t> others;
    // count answers 0 or 1 on a std::set, so this tests membership.
    for (int32_t id : menus())
        if (!labelled.count(id)) others.insert(id);
    // The difference is compared as a whole set. A new id in menus() without a label shows up as
    // an extra element, and a label added for one of these five shows up as a missing one.
    EXPECT_EQ((std::set<int32_t>{oid::OnlineDialog_Dichte_abgleich_komplett, oid::OnlineDialog_Sollwert_Dichte,
                                 oid::OnlineDialog_Messstoff_ausmessen, oid::Table_Main_Specialist,
                                 oid::Table_Main_Maintenance}),
              others);
}

// {measid, identNumber, status, channel, mode}: each menu that reads the
// host, in each state that gives it other steps or other items.
const StepCase kSteps[] = {
    {oid::Menu_MSUE_Abgleich, {8, 1, 0, 0, 0}, "?s ?s 2"},
    {oid::Menu_MSUE_Abgleich, {8, 1, 1, 0, 0}, "?s ?s 2"},
    {oid::Menu_MSUE_Abgleich, {8, 1, 2, 0, 0}, "?s 2"},
    {oid::OnlineDialog_Dichte_abgleich_komplett, {4, 1, 0, 0, 0}, "?m 4"},
    {oid::OnlineDialog_Sollwert_Dichte, {4, 1, 0, 0, 0}, "?m 5"},
    {oid::OnlineDialog_Messstoff_ausmessen, {4, 1, 0, 0, 0}, "?m 3"},
    {oid::Menu_S_Alarm, {8, 0, 0, 0, 0}, "?i 4"},
    {oid::Menu_S_Alarm, {8, 1, 0, 0, 0}, "?i 9"},
    {oid::OnlineWindow_display, {4, 0, 0, 0, 0}, "2 ?m ?m ?i ?i 4"},
    {oid::OnlineWindow_display, {4, 1, 0, 0, 0}, "2 ?m ?m ?i 5 ?i"},
    {oid::OnlineWindow_display, {8, 0, 0, 0, 0}, "2 ?m ?i ?m ?i 4"},
    {oid::OnlineWindow_display, {8, 1, 0, 0, 0}, "2 ?m ?i 9 ?m ?i"},
    {oid::OnlineWindow_display, {5, 0, 0, 0, 0}, "2 ?m ?m ?i 4"},
    {oid::OnlineWindow_display, {5, 1, 0, 0, 0}, "2 ?m ?m ?i"},
    {oid::BarVal_mass_flow_display, {4, 1, 0, 0, 0}, "1 ?m"},
    {oid::BarVal_mass_flow_display, {2, 1, 0, 0, 0}, "1 ?m 2"},
    {oid::OnlineWindow_diagnosis, {4, 0, 0, 0, 0}, "2 ?m ?m ?i ?i 4"},
    {oid::OnlineWindow_diagnosis, {4, 1, 0, 0, 0}, "2 ?m ?m ?i 5 ?i"},
    {oid::OnlineWindow_diagnosis, {8, 0, 0, 0, 0}, "2 ?m ?i ?m ?i 4"},
    {oid::OnlineWindow_diagnosis, {8, 1, 0, 0, 0}, "2 ?m ?i 9 ?m ?i"},
    {oid::OnlineWindow_diagnosis, {5, 0, 0, 0, 0}, "2 ?m ?m ?i 4"},
    {oid::OnlineWindow_diagnosis, {5, 1, 0, 0, 0}, "2 ?m ?m ?i"},
    {oid::Menu_S_simulation, {4, 0, 0, 0, 0}, "?m ?i ?m ?i 5"},
    {oid::Menu_S_simulation, {4, 1, 0, 0, 0}, "?m ?i 5 ?m ?i 1"},
    {oid::Menu_S_simulation, {8, 0, 0, 0, 0}, "?m ?m ?i ?i 5"},
    {oid::Menu_S_simulation, {8, 1, 0, 0, 0}, "?m ?m ?i 9 ?i 1"},
    {oid::Menu_S_simulation, {5, 0, 0, 0, 0}, "?m ?m ?i 5"},
    {oid::Menu_S_simulation, {5, 1, 0, 0, 0}, "?m ?m ?i 1"},
    {oid::Menu_S_reset_func, {4, 0, 0, 0, 0}, "1 ?m"},
    {oid::Menu_S_reset_func, {8, 0, 0, 0, 0}, "1 ?m ?i"},
    {oid::Menu_S_reset_func, {8, 1, 0, 0, 0}, "1 ?m ?i 2"},
    {oid::Tab_s_TV_Std_Matrix, {4, 1, 0, 0, 0}, "?m 13 ?s"},
    {oid::Tab_s_TV_Std_Matrix, {4, 1, 2, 0, 0}, "?m 13 ?s 1"},
    {oid::Tab_s_TV_Std_Matrix, {8, 1, 0, 0, 0}, "?m 4 ?s"},
    {oid::Tab_s_TV_Std_Matrix, {8, 1, 2, 0, 0}, "?m 4 ?s 1"},
    {oid::Tab_s_output, {8, 0, 0, 0, 0}, "1 ?i 3"},
    {oid::Tab_s_output, {8, 1, 0, 0, 0}, "1 ?i 8"},
    {oid::Tab_s_TV_SM_Conf_Supervision, {4, 1, 0, 0, 0}, "?m 5 ?s"},
    {oid::Tab_s_TV_SM_Conf_Supervision, {4, 1, 2, 0, 0}, "?m 5 ?s 2"},
    {oid::Tab_s_TV_SM_Conf_Supervision, {8, 1, 0, 0, 0}, "?m 2"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units, {4, 1, 0, 0, 0}, "?m 6 ?m"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units, {8, 1, 0, 0, 0}, "?m ?m 2"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units, {5, 1, 0, 0, 0}, "?m ?m"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Special_units, {4, 1, 0, 0, 0}, "?m"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Special_units, {8, 1, 0, 0, 0}, "?m 2"},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line, {4, 1, 0, 0, 0}, "1 ?m"},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line, {8, 1, 0, 0, 0}, "1 ?m 1"},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line, {4, 1, 0, 0, 0}, "?m 1"},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line, {8, 1, 0, 0, 0}, "?m 2"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp, {4, 0, 0, 0, 0}, "2 ?m 2"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp, {8, 0, 0, 0, 0}, "2 ?m ?i 2"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp, {8, 1, 0, 0, 0}, "2 ?m ?i 4"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter, {4, 1, 0, 0, 0}, "?m 5"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter, {8, 1, 0, 0, 0}, "?m 1"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data, {4, 1, 0, 0, 0}, "?m 25"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data, {8, 1, 0, 0, 0}, "?m ?m 4"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data, {5, 1, 0, 0, 0}, "?m ?m"},
    {oid::Tab_s_TV_SM_Process_values_Measured_variables_Measure_values, {4, 1, 0, 0, 0}, "2 ?m 1 ?m 1"},
    {oid::Tab_s_TV_SM_Process_values_Measured_variables_Measure_values, {8, 1, 0, 0, 0}, "2 ?m 2 ?m 2"},
    {oid::Tab_s_TV_SM_Process_values_Measured_variables_Basic_function_Profibus_dp, {4, 0, 0, 0, 0}, "2 ?m"},
    {oid::Tab_s_TV_SM_Process_values_Measured_variables_Basic_function_Profibus_dp, {8, 0, 0, 0, 0}, "2 ?m ?i"},
    {oid::Tab_s_TV_SM_Process_values_Measured_variables_Basic_function_Profibus_dp, {8, 1, 0, 0, 0}, "2 ?m ?i 1"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Special_units_freie_Einheit, {4, 1, 0, 0, 0}, "?m"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Special_units_freie_Einheit, {8, 1, 0, 0, 0}, "?m 6"},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen, {4, 1, 0, 0, 0}, "1 ?m 3 ?m"},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen, {8, 1, 0, 0, 0}, "1 ?m ?m 2"},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen, {5, 1, 0, 0, 0}, "1 ?m ?m"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Summenzaehler, {8, 1, 0, 0, 0}, "3 ?c 3"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Summenzaehler, {8, 1, 0, 273, 0}, "3 ?c 4"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1, {8, 1, 0, 0, 0}, "3 ?c 3"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1, {8, 1, 0, 273, 0}, "3 ?c 4"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2, {8, 1, 0, 0, 0}, "3 ?c 3"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2, {8, 1, 0, 273, 0}, "3 ?c 4"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3, {8, 1, 0, 0, 0}, "3 ?c 3"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3, {8, 1, 0, 273, 0}, "3 ?c 4"},
    {oid::Tab_s_TV_SM_Conf_Supervision_System_Betrieb, {8, 1, 0, 0, 0}, "7 ?s"},
    {oid::Tab_s_TV_SM_Conf_Supervision_System_Betrieb, {8, 1, 2, 0, 0}, "7 ?s 2"},
    {oid::Tab_s_TV_SM_Conf_Sensor_Version, {8, 1, 0, 0, 0}, "3 ?s ?s"},
    {oid::Tab_s_TV_SM_Conf_Sensor_Version, {8, 1, 1, 0, 0}, "3 ?s ?s 1"},
    {oid::Tab_s_TV_SM_Conf_Sensor_Version, {8, 1, 2, 0, 0}, "3 ?s 2 ?s 1"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Sensor, {8, 1, 0, 0, 0}, "2 ?s 1"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Sensor, {8, 1, 2, 0, 0}, "2 ?s 4"},
    {oid::Tab_s_TV_SM_Conf_Amp_Version, {8, 1, 0, 0, 0}, "?s 3"},
    {oid::Tab_s_TV_SM_Conf_Amp_Version, {8, 1, 2, 0, 0}, "?s 11"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Messverstaerker, {8, 1, 0, 0, 0}, "?s 1 ?s 1"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Messverstaerker, {8, 1, 2, 0, 0}, "?s 3 ?s 3"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_QPlug, {8, 1, 0, 0, 0}, "2 ?s 1 ?s"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_QPlug, {8, 1, 2, 0, 0}, "2 ?s 3 ?s 2"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module, {8, 1, 0, 0, 0}, "4 ?s"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module, {8, 1, 2, 0, 0}, "4 ?s 2"},
};

// Each kSteps case sets the host to its state and requires the menu's steps string to match
// exactly. Then, in a single further state, every other menu of menus() must read nothing from the
// host. Together the two loops cover every menu in the list except the two main tables.
TEST_F(OfflineMenuContentsTest, EveryMenuReadsTheHostRightWhereItDecides) {
    set(State{});  // the host's values exist before the guard counts
    LeakGuard guard;
    // Holds each id that has a case. A menu with several states, such as OnlineWindow_display with
    // six, is inserted once and skipped as a whole by the second loop.
    std::set<int32_t> reading;
    // Cases of one menu differ only in state. For example, Menu_S_Alarm gives "?i 4" with
    // identNumber 0 and "?i 9" with identNumber 1, so the value read decides what the menu adds
    // after the read.
    for (const StepCase& c : kSteps) {
        // The trace carries state.text(), so a failure shows which of a menu's states gave the
        // wrong steps.
        SCOPED_TRACE(nameOf(c.id) + " with " + c.state.text());
        set(c.state);
        // The steps must match in order and count, so an extra or missing read fails as well as a
        // wrong item count. For example, OnlineWindow_display at measid 5 gives "2 ?m ?m ?i 4"
        // with identNumber 0, and drops the final token with identNumber 1.
        EXPECT_EQ(c.steps, stepsOf(c.id));
        // Only ids that ran a case are recorded, so a menu listed in kSteps is never checked again
        // by the loop below.
        reading.insert(c.id);
    }
    // Every other menu reads nothing, the two main tables aside, which
    // take the product designation as their label.
    set(State{4, 0, 2, 273});
    // This state sets status 2 and channel 273, values that change the steps of
    // Tab_s_TV_Std_Matrix and of the totalizer tabs above. Any menu missing from kSteps that reads
    // the host in this state fails below.
    for (int32_t id : menus()) {
        if (reading.count(id) || id == oid::Table_Main_Specialist || id == oid::Table_Main_Maintenance) continue;
        // The trace names the menu, since this loop has no state of its own to show.
        SCOPED_TRACE(nameOf(id));
        // The string is kept so the failure message can print the whole sequence that contained a
        // read.
        std::string steps = stepsOf(id);
        // The check looks only for a '?', so item counts and other tokens are allowed; a host read
        // is the one thing ruled out.
        EXPECT_EQ(std::string::npos, steps.find('?')) << steps;
    }
}

// The menus of fixed items whose items no other test names one by one:
// "name", "name/1" with qualification 1, "@member" a member of the profile
// parameters.
const FixedPage kFixedPages[] = {
    {oid::OnlineWindow_yt, {"Page_yt_unavailable"}},
    {oid::Page_yt_unavailable, {"Bar_yt_unavailable"}},
    {oid::Bar_yt_unavailable, {"trans1_volume_flow_value"}},
    {oid::OnlineDialog_phys_ident_number, {"phys_ident_number"}},
    {oid::Menu_S_Device,
     {"std_NodeAddress", "std_LoadinDevice", "std_LoadinPC", "OnlineDialog_reset", "OnlineDialog_system_reset",
      "Menu_S_reset_func", "Menu_S_simulation", "OnlineDialog_write_locking", "Menu_MSUE_Abgleich",
      "OnlineDialog_phys_troubleshooting", "OnlineDialog_access_code", "meth_set_unit_to_bus"}},
    {oid::Menu_M_Device, {}},
    {oid::OnlineDialog_Dichte_abgleich_Zweipunkt,
     {"OnlineDialog_Sollwert_Dichte", "OnlineDialog_Messstoff_ausmessen", "OnlineDialog_Sollwert_Dichte_2",
      "OnlineDialog_Messstoff_ausmessen_2", "OnlineDialog_Dichte_abgleich", "OnlineDialog_Original_wiederhestellen"}},
    {oid::Page_Nullpunkt_abgleich_rw,
     {"trans1_zero_point_adjust/3", "local_trans1_zero_point_adjust", "trans1_zero_point_tv"}},
    {oid::Page_Nullpunkt_abgleich_r,
     {"trans1_zero_point_adjust/3", "local_trans1_zero_point_adjust", "trans1_zero_point_tv",
      "method_uebertragen_trans1_zero_point_adjust"}},
    {oid::Page_Nullpunkt, {"trans1_zero_point_tv"}},
    {oid::OnlineDialog_Messstoff_ausmessen_2,
     {"trans1_service_testpoint_2_assign/3", "local_trans1_service_testpoint_2_assign",
      "method_uebertragen_messtoff_ausmessen_2"}},
    {oid::OnlineDialog_Dichte_abgleich,
     {"trans1_density_adjust_assign/3", "local_trans1_density_adjust_assign", "method_uebertragen_Dichte_abgleich"}},
    {oid::OnlineDialog_Original_wiederhestellen,
     {"trans1_restore_origin/3", "local_trans1_restore_origin", "method_uebertragen_original_wiederherstellen"}},
    {oid::Menu_M_View, {}},
    {oid::Menu_M_Alarm, {}},
    {oid::Val_volume_flow_display, {"trans1_volume_flow_value"}},
    {oid::Val_mass_flow_display, {"trans1_mass_flow_value"}},
    {oid::BarVal_volume_flow_display,
     {"trans1_volume_flow_value", "func1_AI_pv_lower_range_value/1", "func1_AI_pv_upper_range_value/1"}},
    {oid::Page_display_ao, {"trans1_out_value", "trans1_out_value_status_limit"}},
    {oid::Group_display_ao, {"SEPARATOR", "trans1_out_value_status_limit"}},
    {oid::OnlineDialog_tv_simulation,
     {"trans1_simulation_measurand", "trans1_value_simulation_measurand", "trans1_simu_fail_safemode"}},
    {oid::Page_tv_simulation,
     {"trans1_simulation_measurand", "trans1_value_simulation_measurand", "trans1_simu_fail_safemode"}},
    {oid::OnlineDialog_access_code, {"Page_access_code"}},
    {oid::Page_access_code, {"trans1_status_access", "Group_access_code"}},
    {oid::debug_code, {"trans1_access_code", "trans1_define_private_code"}},
    {oid::Menu_Procedures, {"meth_set_unit_to_bus"}},
    {oid::OnlineDialog_phys_troubleshooting, {"phys_troubleshooting"}},
    {oid::OnlineDialog_system_reset, {"Page_system_reset"}},
    {oid::Page_system_reset, {"trans1_system_reset", "phys_factory_reset"}},
    {oid::Tab_s_TV_SM_Conf_Service_Analyse, {"Tab_s_TV_SM_Conf_Aplication"}},
    {oid::Tab_s_TV_SM_Conf_Aplication,
     {"Tab_s_TV_SM_TESTPOINTS", "Tab_s_TV_SM_MONITORING", "Tab_s_TV_SM_Gas_Measurement"}},
    {oid::Tab_s_TV_SM_MONITORING_ONLINE, {"monit_mode", "osc_amplitude", "gain_amplifier"}},
    {oid::Tab_s_TV_SM_MONITORING, {"monit_mode/1", "osc_amplitude/1", "gain_amplifier/1"}},
    {oid::Tab_s_TV_SM_Gas_Measurement,
     {"trans1_gas_mode/1", "trans1_gas_type/1", "trans1_sonic_velocity/1", "trans1_temp_coeff_sonic_velocity/1",
      "trans1_service_pressure_mode/1", "trans1_service_pressure/1"}},
    {oid::Tab_m_TV_Std_Matrix, {}},
    {oid::Tab_s_PA_Profil, {"Tab_s_ident", "Tab_s_input", "Tab_s_output", "Tab_s_certificates"}},
    {oid::Tab_s_input, {"Tab_s_trans1"}},
    {oid::Tab_s_TV_SM_Setmaster,
     {"Tab_s_TV_SM_Conf_Measured_var", "Tab_s_TV_SM_Conf_Display", "Tab_s_TV_SM_Conf_Basic_function",
      "Tab_s_TV_SM_Conf_Supervision"}},
    {oid::Tab_s_TV_SM_Conf,
     {"Tab_s_TV_SM_Conf_Measured_var", "Tab_s_TV_SM_Conf_Display", "Tab_s_TV_SM_Conf_Basic_function",
      "Tab_s_TV_SM_Conf_Supervision"}},
    {oid::Tab_s_TV_SM_Process_values, {"Tab_s_TV_SM_Process_values_Measured_variables"}},
    {oid::Tab_s_TV_SM_Conf_Measured_var,
     {"Tab_s_TV_SM_Process_values_Measured_variables_Measure_values", "Tab_s_TV_SM_Conf_Measured_var_Sys_units"}},
    {oid::Tab_s_TV_SM_Conf_Display,
     {"Tab_s_TV_SM_Conf_Display_Control", "Tab_s_TV_SM_Conf_Display_Main_line", "Tab_s_TV_SM_Conf_Display_Add_line",
      "Tab_s_TV_SM_Conf_Display_Info_line"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function,
     {"Tab_s_TV_SM_Conf_Basic_function_Profibus_dp", "Tab_s_TV_SM_Conf_Basic_function_Process_parameter",
      "Tab_s_TV_SM_Conf_Basic_function_System_parameter", "Tab_s_TV_SM_Conf_Basic_function_Sensor_data"}},
    {oid::Tab_s_TV_SM_Process_values_Measured_variables,
     {"Tab_s_TV_SM_Process_values_Measured_variables_Basic_function"}},
    {oid::Tab_s_TV_SM_Process_values_Measured_variables_Basic_function,
     {"Tab_s_TV_SM_Process_values_Measured_variables_Basic_function_Profibus_dp"}},
    {oid::Tab_s_TV_SM_Conf_Display_Control,
     {"Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen", "Tab_s_TV_SM_Conf_Display_Control_EntVerriegelung"}},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line,
     {"Tab_s_TV_SM_Conf_Display_Info_line_Konfiguration", "Tab_s_TV_SM_Conf_Display_Info_line_Multiplex"}},
    {oid::Tab_s_TV_SM_Conf_Supervision_System,
     {"Tab_s_TV_SM_Conf_Supervision_System_Einstellungen", "Tab_s_TV_SM_Conf_Supervision_System_Betrieb"}},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info,
     {"Tab_s_TV_SM_Conf_Supervision_Version_Info_Sensor", "Tab_s_TV_SM_Conf_Supervision_Version_Info_Messverstaerker",
      "Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module"}},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Einstellungen,
     {"@std_DevMat_V1H0", "@std_DevMat_V1H1", "trans1_unit_corr_vol_flow"}},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Zusatzeinstell,
     {"trans1_density_units", "@trans1_unit_ref_density", "trans1_temperature_units", "@std_DevMat_V1H4",
      "@dummy_pressure_unit"}},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Special_units_Dichte, {"trans1_density"}},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Betrieb,
     {"@std_Disp_V3H0", "local_access_code", "local_define_private_code", "@std_DevMat_V2H2"}},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Betrieb2, {"@std_Test_Anzeige"}},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line_Konfiguration,
     {"@std_Disp_V4H0", "phys_hmi_100pc_value", "phys_hmi_100pc_value_for_massflow", "@std_Disp_V4H2"}},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line_Multiplex,
     {"@std_Disp_V5H0", "phys_hmi_mult_100pc_value", "@std_Disp_V5H2"}},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line_Konfiguration,
     {"@std_Disp_V6H0", "@std_Disp_V6H1", "@std_Disp_V6H2", "@std_Disp_V6H3"}},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line_Multiplex,
     {"@std_Disp_V7H0", "@std_Disp_V7H1", "@std_Disp_V7H2", "@std_Disp_V7H3"}},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line_Konfiguration,
     {"@std_Disp_V8H0", "@std_Disp_V8H1", "@std_Disp_V8H2", "@std_Disp_V8H3"}},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line_Multiplex,
     {"@std_Disp_V9H0", "@std_Disp_V9H1", "@std_Disp_V9H2", "@std_Disp_V9H3"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen,
     {"@std_DevMat_VAH0", "@std_DevMat_V7H0", "@std_DevMat_V6H0"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1_value, {"func2_TOT_total_value"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3_value, {"func4_TOT_total_value"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Betriebsmodus,
     {"phys_ident_number/1", "phys_pa_set_unit_to_bus_offline"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Information,
     {"@std_DevMat_V7H1", "@std_DevMat_V7H2", "@std_DevMat_V7H3", "@std_DevMat_V7H4"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Einstellungen,
     {"@std_DevMat_V3H0", "@std_DevMat_V3H2", "@std_DevMat_V3H3", "@std_DevMat_V3H3_VH_K10_30"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_MSUE,
     {"@std_trans1_empty_pipe_detection", "@std_DevMat_V3H5_VH_K10_30", "@std_DevMat_V3H6_VH_K10_30",
      "@std_trans1_epd_response_time"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich,
     {"trans1_zero_point_adjust/1", "trans1_zero_point_tv/1", "trans1_density/1",
      "trans1_density_ref_upper_range_value/1", "trans1_density_ref_lower_range_value/1"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Druckkorrektur,
     {"@dummy_pressure_mode", "@dummy_pressure"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Ref_Parameter,
     {"trans1_corr_vol_calc_mode", "trans1_exp_coeff_lin", "trans1_exp_coeff_quad", "trans1_ref_temperature",
      "trans1_fix_ref_density"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Einstellungen,
     {"@trans1_calibration_factor/1", "trans1_zero_point_tv/1", "@std_DevMat_V9H3/1"}},
    {oid::Tab_s_TV_SM_Conf_Supervision_System_Einstellungen, {"@std_Service_V0H3"}},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Sub_Module1,
     {"@std_Type_Sub_Ae/1", "@std_Sw_Rev_Sub_Ae/1", "@std_Hw_Rev_Sub_Ae/1"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Durchfluss_Koef,
     {"trans1_flow_coef_temp_KM", "trans1_flow_coef_temp_KM2", "trans1_flow_coef_temp_KT",
      "trans1_flow_coef_cal_temp_KD1", "trans1_flow_coef_cal_temp_KD2"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Dichte_Koef,
     {"trans1_dens_coef_C0/1", "trans1_dens_coef_C1/1", "trans1_dens_coef_C2/1", "trans1_dens_coef_C3/1",
      "trans1_dens_coef_C4/1", "trans1_dens_coef_C5/1"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Zusatz_koef,
     {"trans1_meas_tube_temp_min", "trans1_meas_tube_temp_max", "trans1_carrier_temp_min", "trans1_carrier_temp_max",
      "trans1_dens_coef_C0_ori", "trans1_dens_coef_C1_ori", "trans1_dens_coef_C2_ori", "trans1_dens_coef_C3_ori",
      "trans1_dens_coef_C4_ori", "trans1_dens_coef_C5_ori"}},
    {oid::OnlineDialog_reset_func2, {"Page_reset_func2"}},
    {oid::OnlineDialog_reset_func3, {"Page_reset_func3"}},
};

// Every fixed page must give the same items, and no reads, in two states. The states differ in
// each of their first three fields, and the second also sets channel 273. A page whose contents
// depend on any of those values therefore fails in at least one of them.
TEST_F(OfflineMenuContentsTest, TheMenusOfFixedItemsHoldTheirItemsInOrder) {
    for (const State& state : {State{4, 0, 0}, State{8, 1, 2, 273}}) {
        set(state);
        // Pages are filled one after another under the same host state, so a page that changed the
        // host could affect those that follow.
        for (const FixedPage& page : kFixedPages) {
            // The trace names the page and the state, because each page is checked twice.
            SCOPED_TRACE(nameOf(page.id) + " with " + state.text());
            // filled gives both the items the page ended up with and the number of host reads made
            // while filling it.
            onlinetest::Filled filled = this->filled(page.id);
            // items converts the table's notation into the form filled reports. An empty list, as
            // for Menu_M_Device or Tab_m_TV_Std_Matrix, requires the page to get no items at all.
            EXPECT_EQ(items(page.items), filled.items);
            // The reads must be zero in both states, so a fixed page may not even read a value
            // that it then ignores.
            EXPECT_EQ(0, filled.reads);
        }
    }
}

// A host with no store at all: a menu that needs it stops where it first
// asks (the host's values and collections come only through the store),
// is left without its attributes and keeps nothing; a menu that asks the
// host nothing is filled as ever.
TEST_F(OfflineMenuContentsTest, AHostWithoutAStoreLeavesTheMenusThatNeedItUnfinished) {
    set(State{4, 1, 2});
    // The guard spans the four fills in the loop and the Menu_S_View fill at the end.
    LeakGuard guard;
    // set() has already stored the state while the store still answered, so only the fills below
    // meet the missing store.
    host->noAnswerFrom("getObjectStore");
    // Each of these four asks the host for something. Menu_S_Alarm and Tab_s_TV_Std_Matrix read in
    // kSteps, Table_Main_Specialist takes the product designation, and the Einstellungen page
    // lists only @ members in kFixedPages.
    for (int32_t id : {oid::Menu_S_Alarm, oid::Tab_s_TV_Std_Matrix, oid::Table_Main_Specialist,
                       oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen}) {
        // The trace names the menu so a failure shows which of the four still reported attributes.
        SCOPED_TRACE(nameOf(id));
        // fill hands over the menu in a unique_ptr, so each menu is destroyed at the end of its
        // iteration, while the guard is still alive.
        std::unique_ptr<CDDObject> menu = fill(id);
        // attributesAvailable is an optional<bool>. An unfinished menu reports no value at all,
        // which the test keeps apart from false.
        EXPECT_FALSE(menu->attributesAvailable().has_value());
    }
    // Menu_S_View has no kSteps case, so it asks the host nothing and must still report true. The
    // menu fill returns here is a temporary and is destroyed at the end of this statement.
    EXPECT_EQ(std::optional<bool>(true), fill(oid::Menu_S_View)->attributesAvailable());
}

}  // namespace
