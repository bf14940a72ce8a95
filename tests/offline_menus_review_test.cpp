// The offline tool menus, matrix pages and profile parameters against the
// description, object by object: every menu's label byte for byte, where
// each menu that follows the device reads the host among the items it adds
// (for every value of its controlling variables that decides something),
// the items of the menus of fixed items in order with their qualifications
// and members, and the 219 members of the profile parameters in order, each
// with the variable it names and its texts byte for byte.
#include <gtest/gtest.h>

#include <set>

#include "frame/text.h"
#include "tests/online_pages_support.h"

namespace {

using onlinetest::OnlinePagesFixture;
using onlinetest::State;
using testsupport::LeakGuard;

// Adds nothing to OnlinePagesFixture. Every helper the tests call (set, menuCalls, stepsOf,
// filled, items, fill, nameOf and the host member) comes from that base. Google Test builds a
// fresh fixture for each test, so a test sees only the host state it sets itself and never one
// left by another test.
class OfflineMenusReviewTest : public OnlinePagesFixture {};

// The menus of the subsystem.
std::vector<int32_t> menus() {
    // Collects every id of the seven ranges in ascending order, 8 + 14 + 4 + 25 + 62 + 19 + 4 =
    // 136 ids in all. The gaps between ranges are left out: 2388 to 2390, 2405 to 2411, 2416 to
    // 2418, 2444 to 2458, the single id 2521, and 2541 to 2628. An id in a gap is never swept by
    // the tests that walk this list.
    std::vector<int32_t> ids;
    // Each pair gives a first and a last id, and the <= bound below includes both. A pair whose
    // first exceeded its last would add nothing, and overlapping pairs would put an id in the list
    // twice.
    for (auto [first, last] :
         {std::pair{2380, 2387}, {2391, 2404}, {2412, 2415}, {2419, 2443}, {2459, 2520}, {2522, 2540}, {2629, 2632}})
        for (int32_t id = first; id <= last; ++id) ids.push_back(id);
    // The ranges ascend and do not overlap, so the ids come out ascending and without duplicates.
    // The tests below use the list for membership and sweeps, so its order changes only the order
    // of their traces.
    return ids;
}

// One expected label: the menu's object id and the exact text its second putLabel call must carry.
struct Label {
    int32_t id;
    // Plain and _t literals alike must convert to const char* here. The test splices this text
    // unchanged between the quotes of the expected call, so the bytes the literal yields are
    // exactly what must appear.
    const char* text;
};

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

// Every row is checked under the default State only. A menu whose label would change with the host
// values therefore cannot be pinned in kLabels, and belongs among the five exceptions checked at
// the end.
TEST_F(OfflineMenusReviewTest, EveryMenuCarriesItsLabel) {
    set(State{});
    // Ids checked so far. Being a set, an id listed twice in kLabels is checked twice but counted
    // once.
    std::set<int32_t> labelled;
    for (const Label& label : kLabels) {
        // Names the menu in any failure, since the comparison itself reports only the two vectors
        // of calls.
        SCOPED_TRACE(nameOf(label.id));
        // Only putLabel calls are kept, in the order menuCalls reports them. Every other recorded
        // call is ignored, so this test says nothing about a menu's items or reads.
        std::vector<std::string> labels;
        // starts_with is the C++20 string member. Matching the opening parenthesis as well keeps
        // any call whose name merely begins with putLabel out of the collected labels.
        for (const std::string& call : menuCalls(label.id))
            if (call.starts_with("putLabel(")) labels.push_back(call);
        // Exactly two labels, in this order: the empty one, then the real text. A third putLabel,
        // a missing empty label or the two swapped all fail. The expected call is built by plain
        // concatenation with no escaping, so it matches only labels without a double quote, and no
        // entry in kLabels holds one.
        EXPECT_EQ((std::vector<std::string>{"putLabel(\"\")", "putLabel(\"" + std::string(label.text) + "\")"}),
                  labels);
        // An entry whose id lies outside menus() is still checked above, but has no effect on the
        // comparison of the leftovers below.
        labelled.insert(label.id);
    }
    std::set<int32_t> others;
    // Walks menus(), not kLabels, so only ids of the subsystem can end up among the leftovers.
    // count on a std::set is either 0 or 1.
    for (int32_t id : menus())
        if (!labelled.count(id)) others.insert(id);
    // Exactly these five must be left over. The check fails when a menu has no entry in kLabels,
    // and also when one of the five is given an entry, so the list of exceptions cannot drift
    // unnoticed in either direction.
    EXPECT_EQ((std::set<int32_t>{oid::OnlineDialog_Dichte_abgleich_komplett, oid::OnlineDialog_Sollwert_Dichte,
                                 oid::OnlineDialog_Messstoff_ausmessen, oid::Table_Main_Specialist,
                                 oid::Table_Main_Maintenance}),
              others);
}

// One expected run of one menu under one host state.
struct StepCase {
    int32_t id;
    // Fields follow the order given in the comment on kSteps. Neighbouring rows for a menu usually
    // differ in one field, which shows which variable decides that menu's result; the
    // Summenzaehler rows differ only in channel, 0 against 273.
    State state;
    // The exact string stepsOf must return. Each token beginning with '?' is one read from the
    // host, which the sweep in the next test relies on; numbers sit between the reads.
    // Menu_MSUE_Abgleich gives '?s ?s 2' at status 0 and 1 but '?s 2' at status 2, one read fewer,
    // still ending in 2.
    const char* steps;
};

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

// The first half checks each menu listed in kSteps against its step string in each listed state.
// The second half checks that every other menu of menus() reads nothing from the host under one
// fixed state.
TEST_F(OfflineMenusReviewTest, EveryMenuReadsTheHostRightWhereItDecides) {
    set(State{});  // the host's values exist before the guard counts
    // Lives to the end of the test, so it spans both the rows of kSteps and the whole sweep over
    // menus() below.
    LeakGuard guard;
    // Ids with at least one row in kSteps; the sweep skips them whatever their rows show.
    std::set<int32_t> reading;
    // Rows run in table order, but each sets its own full state first, so no row depends on the
    // state left by the one before it.
    for (const StepCase& c : kSteps) {
        // The trace names both the menu and the state, since the same menu appears under several
        // states.
        SCOPED_TRACE(nameOf(c.id) + " with " + c.state.text());
        set(c.state);
        // The whole string is compared, so where each read falls among the numbers matters, not
        // only how many reads there are. OnlineWindow_display with measid 4 gives '2 ?m ?m ?i ?i
        // 4' at identNumber 0, but '2 ?m ?m ?i 5 ?i' at identNumber 1.
        EXPECT_EQ(c.steps, stepsOf(c.id));
        // Recorded after the check, so a menu whose row failed is still kept out of the sweep
        // below and reported only once.
        reading.insert(c.id);
    }
    // Every other menu reads nothing, the two main tables aside, which
    // take the product designation as their label.
    set(State{4, 0, 2, 273});
    // Status 2 and channel 273 are values under which several rows above add items or reads, for
    // example Tab_s_TV_Std_Matrix and the totalizer pages. A menu outside kSteps must still show
    // no read under them.
    for (int32_t id : menus()) {
        // Skipping by id keeps the two main tables out of the sweep without giving them rows in
        // kSteps, so neither half of this test checks their steps.
        if (reading.count(id) || id == oid::Table_Main_Specialist || id == oid::Table_Main_Maintenance) continue;
        // Names the menu whose string turns up a read.
        SCOPED_TRACE(nameOf(id));
        // One step string per menu, all under the single state set just before the loop.
        std::string steps = stepsOf(id);
        // Any '?' anywhere in the string fails. The string is streamed into the failure message,
        // so the offending read and where it falls among the numbers can be seen.
        EXPECT_EQ(std::string::npos, steps.find('?')) << steps;
    }
}

// A menu whose item list is checked whole, without reads, under two different states.
struct FixedPage {
    int32_t id;
    // Names in the notation of the comment on kFixedPages. An empty vector means the menu must end
    // with no items at all, as Menu_M_Device, Menu_M_View, Menu_M_Alarm and Tab_m_TV_Std_Matrix
    // must.
    std::vector<std::string> items;
};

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

// Every page of kFixedPages must yield the same items, and no reads, under two states that differ
// in every field they give.
TEST_F(OfflineMenusReviewTest, TheMenusOfFixedItemsHoldTheirItemsInOrder) {
    // First measid 4 with identNumber 0 and status 0, then measid 8 with identNumber 1, status 2
    // and channel 273. An item list that moved with any of these variables would fail in one of
    // the two passes.
    for (const State& state : {State{4, 0, 0}, State{8, 1, 2, 273}}) {
        set(state);
        // Both passes compare against the same list, which is why one table serves both states.
        for (const FixedPage& page : kFixedPages) {
            // The trace names page and state, since each page is checked twice.
            SCOPED_TRACE(nameOf(page.id) + " with " + state.text());
            // filled returns both the items the menu ended with and a record of what it read; both
            // are checked below.
            onlinetest::Filled filled = this->filled(page.id);
            // items() turns the names into the form filled reports, with '/n' for a qualification
            // and '@' for a member of the profile parameters. Order counts: swapping two items, or
            // qualifying one differently (for example 'trans1_zero_point_adjust/3' against '/1'),
            // fails.
            EXPECT_EQ(items(page.items), filled.items);
            // An empty record means the menu asked the host nothing while filling, which is what
            // makes its items fixed. A page that starts reading fails here and belongs in kSteps
            // instead.
            EXPECT_EQ("", filled.reads);
        }
    }
}

// One expected member of the profile parameters, matched to the collection's list by position.
struct Member {
    // The member name as the collection gives it, which often differs from the variable it names;
    // std_Operating_hours names phys_operating_hours.
    const char* name;
    // Object id of the member's definition. Several members share one, such as the many naming
    // std_Not_implemented or std_DevMat_V6H6, so members are matched by position and never looked
    // up by this id.
    int32_t item;
    // Compared with leading and inner spaces intact: ' std_trans1_ecc_polarity' begins with a
    // space, and the V rows keep their runs of spaces, such as 'V5H1    Ref.value density'.
    const char* description;
    // Defaults to empty, so a member written without a fourth field must have an empty help text.
    // The first entry shows the form for a member that has one.
    const char* help = "";
};

// The members in the collection's order: the member name, the variable it
// names and its description, the help where it has one.
const Member kMembers[] = {
    {"trans1_calibration_factor", oid::trans1_calibration_factor, "K-factor  |de|K-Faktor", " trans_k_factor_help"},
    {"std_Operating_hours", oid::phys_operating_hours, "Operation Hours  |de|Betriebsstunden"},
    {"std_trans1_density_ref_2_value", oid::trans1_density_ref_2_value, "Ref.value density 2  |de|Sollwert Dichte 2"},
    {"std_trans1_service_testpoint_2_assign", oid::trans1_service_testpoint_2_assign,
     "Analyzing.Meas.point 2  |de|Messst.ausmessen 2"},
    {"trans1_mode_dens_adjust", oid::trans1_mode_dens_adjust, "Dens.Adj.Mode  |de|Mode Dichteabgleich"},
    {"dummy_pressure_unit", oid::trans1_pressure_unit, "Unit Pressure  |de|Einheit Druck"},
    {"dummy_pressure_mode", oid::trans1_pressure_mode, "Pressure Mode  |de|Druckmodus"},
    {"dummy_pressure", oid::trans1_pressure, "Pressure  |de|Druck"},
    {"std_trans1_measurement_mode_K10", oid::trans1_measurement_mode, "Measuring Mode  |de|Messmodus"},
    {"std_trans1_zero_point_adjust", oid::std_adjustment_zeropoint_enum, "Zeropoint adjust  |de|Nullpunkt abgl."},
    {"std_trans1_density_ref_value", oid::std_adjustment_density_enum, "Ref.value density  |de|Sollwert Dichte"},
    {"std_trans1_service_testpoint_assign", oid::std_adjustment_density_enum,
     "Analyzing.Meas.point  |de|Messst.ausmessen"},
    {"std_trans1_density_adjust_assign", oid::std_adjustment_density_enum, "Density adjust  |de|Dichteabgleich"},
    {"std_trans1_restore_origin", oid::std_adjustment_density_enum, "Restore original  |de|Orig.Wiederherst"},
    {"std_phys_prod_num_amp", oid::phys_prod_num_amp,
     "Prod-No. amplifier  |de|Prod-Nr. Verstärker  |fr|No. prod. amplifier  |it|No. prod. amplifier"_t},
    {"std_phys_sw_ident_amp", oid::phys_sw_ident_amp, "SW-Ident. amplifier  |de|SW-Ident. Verstär."_t},
    {"std_phys_hw_ident_amp", oid::phys_hw_ident_amp, "HW-Ident. amplifier  |de|HW-Ident. Verst."},
    {"std_phys_prod_num_sensor", oid::phys_prod_num_sensor,
     "Prod-No.sensor  |de|Prod-Nr.Sensor  |fr|No. prod. capteur  |it|No. prod. sensore"},
    {"std_phys_hw_ident_sensor", oid::phys_hw_ident_sensor,
     "HW-Ident. sensor  |de|HW-Ident. Sensor  |fr|HW-Ident. sensor  |it|HW-Ident. sensor"},
    {"std_trans1_ecc_polarity", oid::trans1_ecc_polarity, " std_trans1_ecc_polarity"},
    {"std_func2_TOT_set_tot", oid::func2_TOT_set_tot, "Set Totalizer"},
    {"std_func2_TOT_preset_tot", oid::func2_TOT_preset_tot, "Preset Totalizer"},
    {"std_func2_TOT_mode_tot", oid::func2_TOT_mode_tot, "Totalizer Mode  |de|Zählermodus"_t},
    {"std_func3_TOT_set_tot", oid::func3_TOT_set_tot, "Set Totalizer"},
    {"std_func3_TOT_preset_tot", oid::func3_TOT_preset_tot, "Preset Totalizer"},
    {"std_func3_TOT_mode_tot", oid::func3_TOT_mode_tot, "Totalizer Mode  |de|Zählermodus"_t},
    {"std_func4_TOT_set_tot", oid::func4_TOT_set_tot, "Set Totalizer"},
    {"std_func4_TOT_preset_tot", oid::func4_TOT_preset_tot, "Preset Totalizer"},
    {"std_func4_TOT_mode_tot", oid::func4_TOT_mode_tot, "Totalizer Mode  |de|Zählermodus"_t},
    {"std_trans1_value_simulation_measurand", oid::std_simulate, "value sim.meas.  |de|Wert Sim.Messgr."},
    {"std_Status_Q_Plug", oid::std_Not_implemented, "Status Q-Plug  |de|Status Q-Plug"},
    {"std_System_Options_Q_Plug", oid::std_Not_implemented, "System options  |de|System Optionen"},
    {"std_hw_ident_Q_Plug", oid::std_Not_implemented, "HW-Ident.Q-Plug  |de|HW-Ident.Q-Plug"},
    {"std_sw_ident_Q_Plug", oid::std_Not_implemented, "SW-Ident.Q-Plug  |de|SW-Ident.Q-Plug"},
    {"std_prod_nr_Q_Plug", oid::std_Not_implemented, "Prod-Nr.Q-Plug  |de|Prod-Nr.Q-Plug"},
    {"std_phys_hw_ident_io", oid::phys_hw_ident_io, "HW-Ident.I/O  |de|HW-Ident.A/E"},
    {"std_phys_sw_ident_io", oid::phys_sw_ident_io, "SW-Ident.I/O  |de|SW-Ident.A/E"},
    {"std_phys_prod_num_io", oid::phys_prod_num_io, "Prod-Nr.I/O  |de|Prod-Nr.A/E"},
    {"std_func2_TOT_total_value", oid::std_DevMat_V0H0, "Tot1 Out Value"},
    {"std_func3_TOT_total_value", oid::std_DevMat_V0H0, "Tot2 Out Value"},
    {"std_func4_TOT_total_value", oid::std_DevMat_V0H0, "Tot3 Out Value"},
    {"std_error_category", oid::std_Not_implemented, "Error category  |de|Fehlerkategorie"},
    {"std_trans1_epd_adjustment", oid::trans1_epd_adjustment,
     "EPD adjustment  |de|MSÜ Abgleich  |fr|Réglage DPP  |it|Calibrazione tubo vuoto"_t},
    {"std_trans1_epd_adjustment_verweis", oid::std_menu_device_adjust,
     "EPD adjustment  |de|MSÜ Abgleich  |fr|Réglage DPP  |it|Calibrazione tubo vuoto"_t},
    {"std_trans1_epd_response_time", oid::trans1_epd_response_time,
     "EPD Response time  |de|MSÜ Ansprechzeit  |fr|Temps reponse DPP  |it|Tempo risponde tubo vuoto"_t},
    {"std_trans_hmi_assign_line", oid::phys_hmi_assign_line, "Assign line 1  |de|Zuordnung Zeile 1"},
    {"std_trans1_empty_pipe_detection", oid::trans1_empty_pipe_detection,
     "Empty pipe detection (EPD)  |de|Messstoffüberwachung (MSÜ)  |fr|Détection pres. produit (DPP)  "
     "|it|Rilevazione tubo vuoto"_t},
    {"std_phys_pa_input_value", oid::std_DevMat_V6H6, "Out value"},
    {"std_phys_actual_error_code", oid::phys_actual_error_code,
     "Act.Sys.Condition  |de|Akt.Syst.Zustand  |fr|Condition système actuel  |it|Condizioni attuale sistema"_t},
    {"std_phys_hw_rev_sensor", oid::phys_hw_rev_sensor,
     "HW-Revision sensor  |de|HW-Revision Aufnehmer  |fr|HW-Revision capteur  |it|HW-Revision sensore"},
    {"std_Disp_contrast", oid::phys_display_contrast, "Contrast LCD  |de|Kontrast LCD"},
    {"std_Zuordnung_Zeile2", oid::phys_hmi_assign_line_2, "Add. Line  |de| Zusatzzeile"},
    {"std_DevMat_V1H1_VH", oid::trans1_volume_flow_units,
     "V1H1   Unit volume flow   |de|V1H1   Einheit Volumenfluss  |fr|V1H1   Unité débit volumétrique  "
     "|it|V1H1   Unità portata volumetrica"_t},
    {"std_DevMat_V0H1", oid::trans1_calc_mass_flow,
     "Calc. mass flow  |de|Berechn.Massefl.  |fr|Débit masse calc.  |sp|Caudal másico  |it|Portata massa calc."_t},
    {"std_DevMat_V0H2", oid::trans1_density, "Density  |de|Dichte  |fr|Densité  |it|Densità"_t},
    {"std_DevMat_V1H1", oid::trans1_volume_flow_units,
     "Unit volume flow   |de|Einht.Vol.Fluss  |fr|Unité débit volumétrique  |it|Unità portata volumetrica"_t},
    {"std_DevMat_V1H0", oid::trans1_mass_flow_units,
     "Unit mass flow  |de|Einht.Massefluss  |fr|Unité débit masse  |it|Unità portata massa"_t},
    {"std_DevMat_V1H2", oid::trans1_density_units,
     "Unit density  |de|Einheit Dichte  |fr|Unité densite  |it|Unità densità"_t},
    {"std_DevMat_V1H4", oid::trans1_nominal_size_units,
     "Unit length  |de|Einheit Länge  |fr|Unité Longeur  |it|Unità lunghezza"_t},
    {"std_DevMat_V3H0", oid::trans1_assign_low_flow_cutoff,
     "Assign LF-Cutoff  |de|Zuord.Schleichm.  |fr|Affectation débit fuite  |it|Ass. tag. bas. por."_t},
    {"std_DevMat_V3H2", oid::trans1_on_value_low_flow_cutoff,
     "ON-Val.LF-Cutoff  |de|Einpkt Schleichm  |fr|Valeur on débit fuite  |it|Valore ecc.t.b.por."_t},
    {"std_DevMat_V3H3", oid::trans1_off_value_low_flow_cutoff,
     "OffVal.LF-Cutoff  |de|Auspkt Schleichm  |fr|Valeur off débit fuite  |it|Valore disec.t.b.p"_t},
    {"std_DevMat_V6H0", oid::phys_hw_write_protection,
     "Write protect  |de|Schreibschutz  |fr|Protection en écriture matérielle  "
     "|sp|Protección contra escritura de hardware  |it|Protezione scrittura hardware"_t},
    {"std_DevMat_V6H1", oid::phys_ident_number_verweis_VH, "Selection GSD  |de|Selection GSD"},
    {"std_DevMat_V6H2", oid::phys_pa_set_unit_to_bus,
     "Set Unit to Bus  |de|Set Unit to Bus  |fr|Set Unit to Bus  |it|Set Unit to Bus"},
    {"std_DevMat_V6H3", oid::std_DevMat_V6H6,
     "Block selection  |de|Block Auswahl  |fr|Block selection  |it|Block selection"},
    {"std_DevMat_V6H4", oid::std_DevMat_V6H6, "Select Totalizer  |de|Auswahl Summenzähler"_t},
    {"std_DevMat_V7H0", oid::phys_bus_address, "Bus address  |de|Bus-Adresse"},
    {"std_DevMat_V7H1", oid::phys_blk_profile_rev,
     "Profile version  |de|Profil Version  |fr|Profil version  |it|Versione profilo"},
    {"std_DevMat_V7H2", oid::trans1_actual_baudrate,
     "Current Baudrate  |de|Akt.Baudrate  |fr|Vitesse bus  |it|Baudrate attuale"},
    {"std_DevMat_V7H3", oid::trans1_device_id,
     "Device ID  |de|Geräte ID  |fr|Ident. appareil  |it|Identif.apparecchi"_t},
    {"std_DevMat_V7H4", oid::trans1_check_configuration, "Check Config  |de|Check config"},
    {"std_DevMat_V8H0", oid::trans1_install_direction_sensor,
     "Instl.dir.sensor  |de|Einbauricht.Aufn  |fr|Sens installation capteur  |it|Installazione direzione sensore"},
    {"std_DevMat_V8H1", oid::trans1_system_damping, "Flow damping  |de|Durchfluss Dämpfung"_t},
    {"std_DevMat_V8H3", oid::trans1_positive_zero_return,
     "Positive zero return  |de|Messwertunterdr.  |fr|Blocage mesure  |it|Sistema inattesa"},
    {"std_DevMat_V8H5", oid::std_DevMat_V8H5,
     "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema"_t},
    {"std_DevMat_V9H0", oid::trans1_k_factor_positive,
     "K-Factor pos.  |de|K-Faktor positiv  |fr|Facteur K positive  |it|K-Fattore positivo"},
    {"std_DevMat_V9H1", oid::trans1_k_factor_negative,
     "K-Factor neg.  |de|K-Faktor negativ  |fr|Facteur K negative  |it|K-Fattore negativo"},
    {"std_DevMat_V9H2", oid::std_adjustment_zeropoint_enum, "Zeropoint  |de|Nullpunkt  |fr|Zero  |it|Punto di zero"},
    {"std_DevMat_V9H3", oid::trans1_nominal_diameter,
     "Nominal diameter  |de|Nennweite  |fr|Diamètre nominal  |it|Diametro nominale"_t},
    {"std_DevMat_V9H5", oid::trans1_measuring_periode,
     "Measuring period  |de|Messperiode  |fr|Periode mesure  |it|Periodo misura"},
    {"std_DevMat_V9H6", oid::trans1_shot_time,
     "Overvolt.time  |de|Übersp.Zeit Feld  |fr|Temps surtension champ  |it|Tempo pulizia"_t},
    {"std_phys_io_type", oid::phys_io_type, "I/O Type  |de|I/O Typ  |fr|Type E/S  |it|Tipo I/O"},
    {"std_Disp_V3H0", oid::phys_language, "Language  |de|Sprache  |fr|Langue  |it|Lingua"},
    {"std_Disp_V3H1", oid::phys_display_damping,
     "Display damping  |de|Dämpfung Anzeige  |fr|Amortissement affichage  |it|Smorzamento display"_t},
    {"std_Disp_V4H0", oid::phys_hmi_assign_line, "Assign  |de|Zuordnung  |fr|Affectation  |it|Assegnazione"},
    {"std_Disp_V4H1", oid::phys_hmi_100pc_value, "100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%"},
    {"std_Disp_V4H2", oid::phys_hmi_format, "Format  |de|Format  |fr|Format  |it|Formato"},
    {"std_Disp_V5H0", oid::phys_hmi_mult_assign_line, "Assign  |de|Zuordnung  |fr|Affectation  |it|Assegnazione"},
    {"std_Disp_V5H1", oid::phys_hmi_mult_100pc_value, "100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%"},
    {"std_Disp_V5H2", oid::phys_hmi_mult_format, "Format  |de|Format  |fr|Format  |it|Formato"},
    {"std_Disp_V6H0", oid::phys_hmi_assign_line_add, "Assign  |de|Zuordnung  |fr|Affectation  |it|Assegnazione"},
    {"std_Disp_V6H1", oid::phys_hmi_100pc_value_add, "100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%"},
    {"std_Disp_V6H2", oid::phys_hmi_format_add, "Format  |de|Format  |fr|Format  |it|Formato"},
    {"std_Disp_V6H3", oid::phys_hmi_display_mode_add,
     "Display mode  |de|Anzeigemodus  |fr|Mode affichage  |it|Modo display"},
    {"std_Disp_V7H0", oid::phys_hmi_mult_assign_line_add, "Assign  |de|Zuordnung  |fr|Affectation  |it|Assegnazione"},
    {"std_Disp_V7H1", oid::phys_hmi_mult_100pc_value_add,
     "100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%"},
    {"std_Disp_V7H2", oid::phys_hmi_mult_format_add, "Format  |de|Format  |fr|Format  |it|Formato"},
    {"std_Disp_V7H3", oid::phys_hmi_mult_display_mode_add,
     "Display mode  |de|Anzeigemodus  |fr|Mode affichage  |it|Modo display"},
    {"std_Disp_V8H0", oid::phys_hmi_assign_line_info, "Assign  |de|Zuordnung  |fr|Affectation  |it|Assegnazione"},
    {"std_Disp_V8H1", oid::phys_hmi_100pc_value_info, "100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%"},
    {"std_Disp_V8H2", oid::phys_hmi_format_info, "Format  |de|Format  |fr|Format  |it|Formato"},
    {"std_Disp_V8H3", oid::phys_hmi_display_mode_info,
     "Display mode  |de|Anzeigemodus  |fr|Mode affichage  |it|Modo display"},
    {"std_Disp_V9H0", oid::phys_hmi_mult_assign_line_info, "Assign  |de|Zuordnung  |fr|Affectation  |it|Assegnazione"},
    {"std_Disp_V9H1", oid::phys_hmi_mult_100pc_value_info,
     "100%-value  |de|100%-Wert  |fr|Valeur 100%  |it|Valore 100%"},
    {"std_Disp_V9H2", oid::phys_hmi_mult_format_info, "Format  |de|Format  |fr|Format  |it|Formato"},
    {"std_Disp_V9H3", oid::phys_hmi_mult_display_mode_info,
     "Display mode  |de|Anzeigemodus  |fr|Mode affichage  |it|Modo display"},
    {"std_Service_V0H3", oid::trans1_alarm_delay,
     "Alarm delay  |de|Alarm Verzöger.  |fr|Temporisation alarm  |it|Ritardo allarme"_t},
    {"std_Service_V4H0", oid::std_simulate,
     "Sim. measurand  |de|Sim.Messgrösse  |fr|Simulation grandeur mesurée  |it|Simulazione misura attuale"_t},
    {"std_Service_V4H2", oid::std_simulate,
     "Sim.failsafemode  |de|Sim.Fehlerverh.  |fr|Simulation mode defaut  |it|Simulazione modo fail safe"},
    {"std_Service_V6H0", oid::phys_serial_num, "Serial number  |de|Seriennummer  |fr|série nombre  |it|serie numero"_t},
    {"std_Service_V6H1", oid::phys_sensor_type, "Sensor type  |de|Sensor Type  |fr|Type de capteur  |it|Tipo sensore"},
    {"std_Service_V6H5", oid::phys_sw_rev_s_kep,
     "SW-Rev. S-KEP  |de|SW-Rev. S-KEP  |fr|SW-Revision S-KEP  |it|SW-Revision S-KEP"},
    {"std_Service_V7H0", oid::phys_hw_rev_amp,
     "HW-Rev. amp.  |de|HW-Rev. Verstär.  |fr|HW-Rev. amplifier  |it|HW-Rev. amplifier"_t},
    {"std_Service_V7H2", oid::phys_sw_rev_amp,
     "SW-Rev. amp.  |de|SW-Rev. Verstär.  |fr|SW-Revision amplifier  |it|SW-Revision amplifier"_t},
    {"std_Service_V7H5", oid::phys_sw_rev_t_kep,
     "SW-Rev. T-KEP  |de|SW-Rev. T-KEP  |fr|SW-Rev. T-KEP  |it|SW-Rev. T-KEP"},
    {"std_Service_V8H1", oid::phys_hw_rev_io, "HW-Revision I/O  |de|HW-Rev. A/E"},
    {"std_Service_V8H3", oid::phys_sw_rev_io, "SW-Revision I/O  |de|SW-Rev. A/E  |fr|SW-Rev. E/S  |it|SW-Rev. I/O"},
    {"std_Tot1_Outvalue", oid::func2_TOT_total_value, "TOT1 - out value  |de|TOT1 - out value"},
    {"std_Tot3_Outvalue", oid::func4_TOT_total_value, "TOT3 - out value  |de|TOT3 - out value"},
    {"std_Text_Vol_Einh", oid::std_Not_implemented, "Text abr.volume  |de|Text Sondereinheit"},
    {"std_Test_Anzeige", oid::std_Not_implemented, "Test display  |de|Test Anzeige"},
    {"std_Auswahl_Summenz", oid::std_Not_implemented, "Select Totalizer  |de|Auswahl Summenz."},
    {"std_Channel", oid::std_Not_implemented, "Channel  |de|Channel"},
    {"std_Einh_Summenzaehl", oid::std_Not_implemented, "Unit Totalizer  |de|Einh.Summenzähl."_t},
    {"std_Set_Tot", oid::std_Not_implemented, "Set TOT  |de|Set TOT"},
    {"std_Preset_Tot", oid::std_Not_implemented, "Preset TOT  |de|Preset TOT"},
    {"std_Zaehlermodus", oid::std_Not_implemented, "Totalizer mode  |de|Zählermodus"_t},
    {"std_Zuord_Systemf", oid::std_Not_implemented, "Assign sys.error  |de|Zuord.Systemf."},
    {"std_Zuord_Prozessf", oid::std_Not_implemented, "Assign proc.err  |de|Zuord.Prozessf."},
    {"std_Quitt_Stoerungen", oid::std_Not_implemented, "Acknowl.faults  |de|Quitt.Störungen"_t},
    {"std_Rst_Datafailure", oid::std_Rst_Datafailure_Verweis, "Troubleshooting  |de|Fehlerbehebung"},
    {"std_Hw_Rev_Q_Plug", oid::std_Not_implemented, "HW-Rev.Q-Plug  |de|HW-Rev.Q-Plug"},
    {"std_Sw_Rev_Q_Plug", oid::std_Not_implemented, "SW-Rev.Q-Plug  |de|SW-Rev.Q-Plug"},
    {"std_Type_Sub_Ae", oid::std_Not_implemented, "Sub I/O Type  |de|Sub I/O Typ"},
    {"std_Hw_Rev_Sub_Ae", oid::std_Not_implemented, "HW-Rev.Sub-I/O  |de|HW-Rev.Sub-I/O"},
    {"std_Sw_Rev_Sub_Ae", oid::std_Not_implemented, "SW-Rev.Sub-I/O  |de|SW-Rev.Sub-I/O"},
    {"std_Faktor_Vol_Einh", oid::std_Not_implemented, "Fctor abr.volume  |de|Faktor Vol.Einh."},
    {"std_DevMat_V2H0", oid::std_DevMat_V2H0, "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso"_t},
    {"std_DevMat_V2H1", oid::std_DevMat_V2H1,
     "Def.private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato"},
    {"std_DevMat_V2H2", oid::trans1_status_access,
     "Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso"_t},
    {"std_DevMat_VAH0", oid::phys_tag_desc, "Tag name  |de|Messstellenbezng  |fr|Nom repere  |it|Nome TAG"},
    {"std_VAH0", oid::phys_tag_desc,
     "VAH0   TAG name  |de|VAH0   Messstellenbezeichnung  |fr|VAH0   Nom repere  |it|VAH0   Nome TAG"},
    {"std_trans1_mass_flow_value", oid::std_DevMat_V6H6, "Mass flow  |de|Massefluss"},
    {"std_DevMat_V0H1_VH_K10_30", oid::trans1_volume_flow_value,
     "V0H1   Volume flow  |de|V0H1   Volumenfluss  |fr|V0H1   Débit volumétrique  |it|V0H1   Portata volumetrica"_t},
    {"std_trans1_corr_vol_flow_value", oid::std_DevMat_V6H6, "cor. volume flow  |de|Normvolumenfluss"},
    {"std_DevMat_V0H3_VH_K10_30", oid::trans1_density,
     "V0H3   Density  |de|V0H3   Dichte  |fr|V0H3   Densité  |it|V0H3   Densità"_t},
    {"std_trans1_ref_density_value", oid::std_DevMat_V6H6, "Ref.density  |de|Normdichte"},
    {"std_trans1_temperature_value", oid::std_DevMat_V6H6, "Temperature  |de|Temperatur"},
    {"std_DevMat_V1H2_VH_K10_30", oid::trans1_unit_corr_vol_flow,
     "V1H2   Unit ref volume flow  |de|V1H2   Einheit Norm.Vol.Fluss"},
    {"std_DevMat_V1H3_VH_K10_30", oid::std_Not_implemented,
     "V1H3   Unit density  |de|V1H3   Einheit Dichte  |fr|V1H3   Unité densite  |it|V1H3   Unità densità"_t},
    {"std_DevMat_V1H4_VH_K10_30", oid::std_Not_implemented, "V1H4   Unit ref density  |de|V1H4   Einht.Normdichte"},
    {"std_DevMat_V1H5_VH_K10_30", oid::trans1_temperature_units,
     "V1H5   Unit temperature  |de|V1H5   Einheit Temperatur  |fr|V1H5   Unité Temperature  "
     "|it|V1H5   Unità Temperatura"_t},
    {"std_DevMat_V3H1_VH_K10_30", oid::trans1_on_value_low_flow_cutoff,
     "V3H1   On value low flow cut off  |de|V3H1   Einpkt Schleichm.  |fr|V3H1   Valeur on débit fuite  "
     "|it|V3H1   Valore ecc.t.b.por."_t},
    {"std_DevMat_V3H2_VH_K10_30", oid::trans1_off_value_low_flow_cutoff,
     "V3H2   Off value low flow cut off  |de|V3H2   Auspkt Schleichm.  |fr|V3H2   Valeur off débit fuite  "
     "|it|V3H2   Valore disec.t.b.p"_t},
    {"std_DevMat_V3H3_VH_K10_30", oid::trans1_pressure_shock_surpres, "Pressure shock surpres  |de|Druckst.Unterdr."},
    {"std_DevMat_V3H4_VH_K10_30", oid::trans1_empty_pipe_detection,
     "V3H4   Empty pipe detection (EPD)  |de|V3H4   Messstoffüberwachung (MSÜ)  "
     "|fr|V3H4   Détection pres. produit (DPP)  |it|V3H4   Rilevazione tubo vuoto"_t},
    {"std_DevMat_V3H5_VH_K10_30", oid::trans1_empty_pipe_adjust_value, "EPD low value  |de|MSÜ Wert tief"_t},
    {"std_DevMat_V3H6_VH_K10_30", oid::trans1_full_pipe_adjust_value, "EPD high value  |de|MSÜ Wert hoch"_t},
    {"std_DevMat_V3H7_VH_K10_30", oid::trans1_epd_response_time,
     "V3H7   EPD Response time  |de|V3H7   MSÜ Ansprechzeit  |fr|V3H7   Temps reponse DPP  "
     "|it|V3H7   Tempo risponde tubo vuoto"_t},
    {"std_DevMat_V4H0_VH_K10_30", oid::trans1_corr_vol_calc_mode,
     "V4H0   Ref vol calcutating  |de|V4H0   Normvol.Berechng"},
    {"std_DevMat_V4H2_VH_K10_30", oid::trans1_exp_coeff_lin, "V4H2   distend coef lin  |de|V4H2   Ausd.Koeff.lin."},
    {"std_DevMat_V4H3_VH_K10_30", oid::trans1_exp_coeff_quad,
     "V4H3   distend coef square  |de|V4H3   Ausd.Koeff.quadr."},
    {"std_DevMat_V4H4_VH_K10_30", oid::trans1_ref_temperature, "V4H4   Ref temperature  |de|V4H4   Bezugstemperatur"},
    {"std_DevMat_V5H0_VH_K10_30", oid::trans1_zero_point_adjust,
     "V5H0   Zero point adjust  |de|V5H0   Nullpunkt abgl."},
    {"std_DevMat_V5H1_VH_K10_30", oid::trans1_density_ref_value,
     "V5H1    Ref.value density  |de|V5H1   Sollwert Dichte"},
    {"std_DevMat_V5H2_VH_K10_30", oid::trans1_service_testpoint_assign,
     "V5H2    Analyzing.Meas.point  |de|V5H1   Messst.ausmessen"},
    {"std_DevMat_V5H3_VH_K10_30", oid::trans1_density_adjust_assign,
     "V5H3   Dichteabgleich  |de|V5H3   Dichteabgleich"},
    {"std_DevMat_V5H4_VH_K10_30", oid::trans1_restore_origin, "V5H4   Orig.Wiederherst  |de|V5H4   Orig.Wiederherst"},
    {"std_DevMat_V8H1_VH_K10_30", oid::trans1_density_damping, "V8H1   density damping  |de|V8H1   Daempfung Dichte"},
    {"std_DevMat_V8H2_VH_K10_30", oid::trans1_system_damping,
     "V8H2   System damping  |de|V8H2   Systemdämpfung  |fr|V8H2   Amortissement système  "
     "|it|V8H2   Smorzamento sistema"_t},
    {"std_Service_V0H2_VH_K10_30", oid::trans1_system_reset,
     "V0H2   System reset  |de|V0H2   System Reset  |fr|V0H2   Remise à zéro système  |it|V0H2   Reset sistema"_t},
    {"std_Disp_V9H0_VH_K10_30", oid::std_Not_implemented, "V9H0   swing frequency  |de|V9H0   Schwingfrequenz"},
    {"std_Disp_V9H1_VH_K10_30", oid::std_Not_implemented, "V9H1   activating current  |de|V9H1   Erregerstrom"},
    {"std_Disp_V9H2_VH_K10_30", oid::trans1_carr_tube_temp, "V9H2   Carr.tube temp.  |de|V9H2   Traegerrohrtemp"},
    {"std_Disp_V9H3_VH_K10_30", oid::trans1_supervision_mode,
     "V9H3   supervision mode  |de|V9H3   Überwachungsmodus"_t},
    {"std_Disp_V9H4_VH_K10_30", oid::trans1_osc_amplitude, "V9H4   swing amplitude  |de|V9H4   Schwingamplitude"},
    {"std_Disp_V9H5_VH_K10_30", oid::trans1_amp_gain, "V9H5   amplifier gain  |de|V9H5   Verstaerk.elektr."},
    {"std_Disp_V9H6_VH_K10_30", oid::trans1_gas_mode, "V9H6   gas mode  |de|V9H6   Gasmodus"},
    {"std_Disp_V9H7_VH_K10_30", oid::trans1_gas_type, "V9H7   gas type  |de|V9H7   Gasart"},
    {"std_Disp_V9H8_VH_K10_30", oid::trans1_sonic_velocity, "V9H8   sonic velocity  |de|V9H8   Schallgeschwindigkeit"},
    {"std_Disp_V9H9_VH_K10_30", oid::trans1_temp_coeff_sonic_velocity,
     "V9H9   temp.coef.son.vel.  |de|V9H9   T.Koeff.Sch.Ge."},
    {"std_Sensor_V3H0_VH_K10_30", oid::trans1_k_factor, "V3H0   cal. factor  |de|V3H0   K-Faktor"},
    {"std_Sensor_V3H1_VH_K10_30", oid::trans1_zero_point_tv, "V3H1   zero point  |de|V3H1   Nullpunkt"},
    {"std_Sensor_V3H2_VH_K10_30", oid::trans1_nominal_diameter, "V3H2   Nominal diameter  |de|V3H2   Nennweite"},
    {"std_Sensor_V3H4_VH_K10_30", oid::trans1_nominal_size_units, "V3H4   Unit length  |de|V3H4   Einheit Laenge"},
    {"std_Sensor_V4H0_VH_K10_30", oid::trans1_flow_coef_temp_KM, "V4H0   Temp. KM"},
    {"std_Sensor_V4H1_VH_K10_30", oid::trans1_flow_coef_temp_KM2, "V4H1   Temp. KM2"},
    {"std_Sensor_V4H2_VH_K10_30", oid::trans1_flow_coef_temp_KT, "V4H2   Temp. KT"},
    {"std_Sensor_V4H3_VH_K10_30", oid::trans1_flow_coef_cal_temp_KD1, "V4H3   Cal.Temp. KD1"},
    {"std_Sensor_V4H4_VH_K10_30", oid::trans1_flow_coef_cal_temp_KD2, "V4H4   Cal.Temp. KD1"},
    {"std_Sensor_V5H0_VH_K10_30", oid::trans1_dens_coef_C0, "V5H0   C0"},
    {"std_Sensor_V5H1_VH_K10_30", oid::trans1_dens_coef_C1, "V5H1   C1"},
    {"std_Sensor_V5H2_VH_K10_30", oid::trans1_dens_coef_C2, "V5H2   C2"},
    {"std_Sensor_V5H3_VH_K10_30", oid::trans1_dens_coef_C3, "V5H3   C3"},
    {"std_Sensor_V5H4_VH_K10_30", oid::trans1_dens_coef_C4, "V5H4   C4"},
    {"std_Sensor_V5H5_VH_K10_30", oid::trans1_dens_coef_C5, "V5H5   C5"},
    {"std_Sensor_V6H0_VH_K10_30", oid::trans1_meas_tube_temp_min,
     "V6H0   min temp meas.tube  |de|V6H0   Min.Temp Messroh"},
    {"std_Sensor_V6H1_VH_K10_30", oid::trans1_meas_tube_temp_max,
     "V6H1   max temp meas.tube  |de|V6H1   Max.temp Messroh"},
    {"std_Sensor_V6H2_VH_K10_30", oid::trans1_carrier_temp_min, "V6H2   min temp carrier  |de|V6H2   Min.Temp Traeger"},
    {"std_Sensor_V6H3_VH_K10_30", oid::trans1_carrier_temp_max,
     "V6H3   min temp meas.tube  |de|V6H3   Min.Temp Traeger"},
    {"std_Sensor_V6H4_VH_K10_30", oid::trans1_dens_coef_C0_ori, "V6H4   C0 Original"},
    {"std_Sensor_V6H5_VH_K10_30", oid::trans1_dens_coef_C1_ori, "V6H5   C1 Original"},
    {"std_Sensor_V6H6_VH_K10_30", oid::trans1_dens_coef_C2_ori, "V6H6   C2 Original"},
    {"std_Sensor_V6H7_VH_K10_30", oid::trans1_dens_coef_C3_ori, "V6H7   C3 Original"},
    {"std_Sensor_V6H8_VH_K10_30", oid::trans1_dens_coef_C4_ori, "V6H8   C4 Original"},
    {"std_Sensor_V6H9_VH_K10_30", oid::trans1_dens_coef_C5_ori, "V6H9   C5 Original"},
    {"std_DevMat_V6H0_VH", oid::phys_hw_write_protection,
     "HW Write Protection  |de|Hardware-Schreibschutz  |fr|Protection en écriture matérielle  "
     "|sp|Protección contra escritura de hardware  |it|Protezione scrittura hardware"_t},
    {"std_DevMat_V6H1_VH", oid::phys_ident_number, "V6H1   Selection GSD"},
    {"std_DevMat_V0H0", oid::std_Not_implemented,
     "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"_t},
    {"std_phys_prev_sys_cond", oid::phys_prev_sys_cond, "Prev.Sys.Cond.  |de|Alt.Syst.Zust."},
    {"std_trans_install_direction_sensor_K10", oid::trans1_install_direction_sensor,
     "Instl.dir.sensor  |de|Einbauricht.Aufn  |fr|Sens installation capteur  |it|Installazione direzione sensore"},
    {"mass5_text_unit_mass", oid::std_Not_implemented, "text arb. mass  |de|Text Masseeinh."},
    {"mass5_factor_unit_mass", oid::std_Not_implemented, "fctor. arb. mass  |de|Faktor Masseeinh."},
    {"volume1_text_unit_volume", oid::std_Not_implemented, "text arb. volume  |de|Text Vol.einh."},
    {"volume1_factor_unit_volume", oid::std_Not_implemented, "fctor. arb. volume  |de|Faktor Vol.einh."},
    {"density4_text_unit_density", oid::std_Not_implemented, "text arb. density  |de|Text Dichteeinh."},
    {"density4_factor_unit_density", oid::std_Not_implemented, "text arb. density  |de|Text Dichteeinh."},
    {"trans1_unit_ref_density", oid::trans1_unit_ref_density, "Unit ref.density  |de|Einht.Normdichte"},
};

// Fills the collection of profile parameters on its own, without setting any host state first, and
// checks its members one by one against kMembers.
TEST_F(OfflineMenusReviewTest, TheProfileParametersHoldEveryMemberWithItsTextsInOrder) {
    // Created before the fill, so the collection and everything it builds fall within the guard's
    // lifetime.
    LeakGuard guard;
    // Declared after the guard, so the object is destroyed before the guard when the test ends.
    std::unique_ptr<CDDObject> object = fill(oid::profil_par);
    // Casting to a reference throws std::bad_cast if the filled object is not a CDDCollection, and
    // the test then fails on the uncaught exception. Naming the pointer set hides the fixture's
    // set method for the rest of this test, so a call such as set(State{}) after this line would
    // not compile.
    CDDMemberSet* set = dynamic_cast<CDDCollection&>(*object).getMemberSet();
    // A collection without a member set stops the test here, before the pointer is used.
    ASSERT_TRUE(set);
    const std::vector<CDDMember>& all = set->items();
    // A size mismatch stops the test before the loop, so indexing kMembers by the collection's
    // positions can never run past the end of the table.
    ASSERT_EQ(std::size(kMembers), all.size());
    // Position i of the collection is checked against entry i. One member added or dropped
    // therefore shifts every later comparison and fails from that point on.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Member& expected = kMembers[i];
        // Traced by the expected name, since the actual name may be the very thing that is wrong.
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(expected.name, all[i].name().bytes());
        // A member without a definition stops the test before getID would be called through a null
        // pointer.
        ASSERT_TRUE(all[i].definition());
        // Compares ids, not names. A member naming the right variable passes even when its member
        // name and the variable's name differ, as dummy_pressure naming trans1_pressure does.
        EXPECT_EQ(expected.item, all[i].definition()->getID());
        // Description and help are compared as raw bytes. Umlauts, accents and spacing must match
        // exactly, as must the case of each language tag, including the '|sp|' some texts carry.
        EXPECT_EQ(expected.description, all[i].getDescription().bytes());
        EXPECT_EQ(expected.help, all[i].getHelp().bytes());
    }
}

// A host with no store at all: a menu that needs it stops where it first
// asks (the host's values and collections come only through the store),
// is left without its attributes and keeps nothing; a menu that asks the
// host nothing is filled as ever.
TEST_F(OfflineMenusReviewTest, AHostWithoutAStoreLeavesTheMenusThatNeedItUnfinished) {
    set(State{4, 1, 2});
    // Created once the state exists, so only what the fills below build falls within its lifetime.
    LeakGuard guard;
    // From here the host gives no answer to getObjectStore for the rest of the test, the final
    // Menu_S_View fill included.
    host->noAnswerFrom("getObjectStore");
    // Four menus that each need the store in a different way. Menu_S_Alarm reads one host value,
    // Tab_s_TV_Std_Matrix reads two, and Table_Main_Specialist reads for its label. The
    // Profibus_dp_Einstellungen page reads nothing while filling, yet holds only members of the
    // profile parameters, a collection.
    for (int32_t id : {oid::Menu_S_Alarm, oid::Tab_s_TV_Std_Matrix, oid::Table_Main_Specialist,
                       oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen}) {
        // Names the menu in any failure.
        SCOPED_TRACE(nameOf(id));
        // Each menu is filled on its own and destroyed at the end of its pass, while the guard
        // still lives.
        std::unique_ptr<CDDObject> menu = fill(id);
        // has_value tells an unset result from a false one. A menu that set its attributes to
        // false would fail here just as one that set them to true.
        EXPECT_FALSE(menu->attributesAvailable().has_value());
    }
    // Menu_S_View has no row in kSteps and is not one of the skipped tables. It must still come
    // out with its attributes set to true while the store is missing. The temporary menu is
    // destroyed at the end of this statement, before the guard.
    EXPECT_EQ(std::optional<bool>(true), fill(oid::Menu_S_View)->attributesAvailable());
}

}  // namespace
