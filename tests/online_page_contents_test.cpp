// The contents of every online page: its label byte for byte, where each
// page reads the host among the items it adds (for every value of its
// controlling variables that decides something), and the items of the pages
// of fixed items in order, with their qualifications and members.
#include "core/text.h"
#include "tests/online_pages_support.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using onlinetest::FixedPage;
using onlinetest::Label;
using onlinetest::OnlinePagesFixture;
using onlinetest::StepCase;
using onlinetest::State;
using testsupport::LeakGuard;

// Gives the tests in this file their own suite name while taking every helper they call (set,
// ownCalls, stepsOf, filled, items, nameOf) from OnlinePagesFixture; the body adds nothing. Google
// Test builds a new fixture object for each TEST_F, so fixture members are not carried from one
// test to the next. Each test below calls set before it queries any page.
class OnlinePageContentsTest : public OnlinePagesFixture {};

// Every page's label, set after the empty label.
const Label kLabels[] = {
    {oid::Tab_s_TV_Std_Matrix_ONLINE,
     "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)  "
     "|fr|Standard Affichage (fabricant spécifique)  |it|Standard Visualizza (costruttore specifico)"_t},
    {oid::Tab_s_TV_Std_Matrix_ONLINE_Profile_Mode,
     "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)  "
     "|fr|Standard Affichage (fabricant spécifique)  |it|Standard Visualizza (costruttore specifico)"_t},
    {oid::Tab_s_PA_Profil_ONLINE, "Coriolis Flowmeter  |de|Coriolis Durchfluß-Meßeinrichtung"_t},
    {oid::Tab_s_PA_Profil_ONLINE_Profile_Mode, "Coriolis Flowmeter  |de|Coriolis Durchfluß-Meßeinrichtung"_t},
    {oid::Tab_s_TV_SM_Conf_Aplication_ONLINE, "Application  |de|Anwendung"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_ONLINE, "Basic function  |de|Grundfunktion"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_ONLINE_Profile_Mode, "Basic function  |de|Grundfunktion"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_ONLINE, "Process parameter  |de|Prozessparameter"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE,
     "PROFIBUS-DP/PA  |de|PROFIBUS-DP/PA  |fr|PROFIBUS-DP/PA  |it|PROFIBUS-DP/PA"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE_Profile_Mode,
     "PROFIBUS-DP/PA  |de|PROFIBUS-DP/PA  |fr|PROFIBUS-DP/PA  |it|PROFIBUS-DP/PA"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_ONLINE,
     "Sensor data  |de|Aufnehmer-Daten  |fr|Paramètres capteur  |it|Dati sensore"_t},
    {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_ONLINE, "System parameter  |de|Systemparameter"},
    {oid::Tab_s_TV_SM_Conf_Display_ONLINE, "User interface  |de|Anzeige"},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line_ONLINE,
     "Addition line  |de|Zusatzzeile  |fr|Ligne additionn.  |it|Linea addizion."},
    {oid::Tab_s_TV_SM_Conf_Display_Control_ONLINE, "Control  |de|Bedienung"},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line_ONLINE,
     "Information line  |de|Infozeile  |fr|Ligne information  |it|Linea informazione"},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line_ONLINE,
     "Main line  |de|Hauptzeile  |fr|Ligne principale  |it|Linea principale"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_ONLINE, "Measured variables  |de|Messgrössen"_t},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_ONLINE,
     "System units  |de|Systemeinheiten  |fr|Choix unités  |it|Unità sistema"_t},
    {oid::Tab_s_TV_SM_Conf_Service_Analyse_ONLINE,
     "Service + Analysis  |de|Service + Analyse  |fr|Maintenance  |it|Service / Analis"},
    {oid::Tab_s_TV_SM_Conf_Supervision_ONLINE, "Supervision  |de|Überwachung"_t},
    {oid::Tab_s_TV_SM_Conf_Supervision_System_ONLINE, "System  |de|System  |fr|Système  |it|Sistema"_t},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_ONLINE, "Version info  |de|Version-Info"},
    {oid::Tab_s_input_ONLINE, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"_t},
    {oid::Tab_s_trans1_ONLINE, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal"_t},
    {oid::Tab_s_output_ONLINE, "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida"},
    {oid::Tab_s_output_ONLINE_Profile_Mode, "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida"},
    {oid::Tab_s_func2_ONLINE, "Totalizer 1  |de|Summenzähler 1"_t},
    {oid::Tab_s_func3_ONLINE, "Totalizer 2  |de|Summenzähler 2"_t},
    {oid::Tab_s_func4_ONLINE, "Totalizer 3  |de|Summenzähler 3"_t},
    {oid::Tab_s_func5_ONLINE, "Mass flow  |de|Massefluss"},
    {oid::Tab_s_func6_ONLINE, "Temperature  |de|Temperatur"},
    {oid::Tab_s_func12_ONLINE, "Volume flow  |de|Volumenfluss"},
    {oid::Tab_s_func13_ONLINE, "cor. volume flow  |de|Normvolumenfluss"},
    {oid::Tab_s_func14_ONLINE, "Density  |de|Dichte"},
    {oid::Tab_s_func15_ONLINE, "Ref. Density  |de|Normdichte"},
    {oid::Tab_s_ident_ONLINE,
     "Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificación"_t},
    {oid::OnlineDialog_write_locking,
     "Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de sécurité  |it|Chiusura di sicurezza  "
     "|es|Cierre de seguridad"_t},
    {oid::Tab_s_func14_batch_ONLINE,
     "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  "
     "|es|Información batch"_t},
    {oid::Tab_s_func14_pv_range_ONLINE,
     "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
     "|es|Escala v. medidos"_t},
    {oid::Tab_s_func14_outscale_ONLINE,
     "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  "
     "|it|Scala di valori di uscita  |es|Escala de salida"},
    {oid::Tab_s_func14_limits_ONLINE,
     "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
     "|es|Límites de salida"_t},
    {oid::Tab_s_func14_FSafe_ONLINE,
     "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  "
     "|it|Comportamento in caso di guasto  |es|Comportamiento en caso de fallo"},
    {oid::Tab_s_func14_interface_ONLINE,
     "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
     "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización"_t},
    {oid::Tab_s_func13_batch_ONLINE,
     "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  "
     "|es|Información batch"_t},
    {oid::Tab_s_func13_pv_range_ONLINE,
     "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
     "|es|Escala v. medidos"_t},
    {oid::Tab_s_func13_outscale_ONLINE,
     "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  "
     "|it|Scala di valori di uscita  |es|Escala de salida"},
    {oid::Tab_s_func13_limits_ONLINE,
     "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
     "|es|Límites de salida"_t},
    {oid::Tab_s_func13_FSafe_ONLINE,
     "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  "
     "|it|Comportamento in caso di guasto  |es|Comportamiento en caso de fallo"},
    {oid::Tab_s_func13_interface_ONLINE,
     "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
     "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización"_t},
    {oid::Tab_s_func12_batch_ONLINE,
     "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  "
     "|es|Información batch"_t},
    {oid::Tab_s_func12_pv_range_ONLINE,
     "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
     "|es|Escala v. medidos"_t},
    {oid::Tab_s_func12_outscale_ONLINE,
     "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  "
     "|it|Scala di valori di uscita  |es|Escala de salida"},
    {oid::Tab_s_func12_limits_ONLINE,
     "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
     "|es|Límites de salida"_t},
    {oid::Tab_s_func12_FSafe_ONLINE,
     "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  "
     "|it|Comportamento in caso di guasto  |es|Comportamiento en caso de fallo"},
    {oid::Tab_s_func12_interface_ONLINE,
     "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
     "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización"_t},
    {oid::Tab_s_func6_batch_ONLINE,
     "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  "
     "|es|Información batch"_t},
    {oid::Tab_s_func6_pv_range_ONLINE,
     "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
     "|es|Escala v. medidos"_t},
    {oid::Tab_s_func6_outscale_ONLINE,
     "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  "
     "|it|Scala di valori di uscita  |es|Escala de salida"},
    {oid::Tab_s_func6_limits_ONLINE,
     "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
     "|es|Límites de salida"_t},
    {oid::Tab_s_func6_FSafe_ONLINE,
     "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  "
     "|it|Comportamento in caso di guasto  |es|Comportamiento en caso de fallo"},
    {oid::Tab_s_func6_interface_ONLINE,
     "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
     "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización"_t},
    {oid::Tab_s_func5_batch_ONLINE,
     "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  "
     "|es|Información batch"_t},
    {oid::Tab_s_func5_pv_range_ONLINE,
     "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
     "|es|Escala v. medidos"_t},
    {oid::Tab_s_func5_outscale_ONLINE,
     "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  "
     "|it|Scala di valori di uscita  |es|Escala de salida"},
    {oid::Tab_s_func5_limits_ONLINE,
     "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
     "|es|Límites de salida"_t},
    {oid::Tab_s_func5_FSafe_ONLINE,
     "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  "
     "|it|Comportamento in caso di guasto  |es|Comportamiento en caso de fallo"},
    {oid::Tab_s_func5_interface_ONLINE,
     "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
     "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización"_t},
    {oid::Tab_s_func15_batch_ONLINE,
     "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  "
     "|es|Información batch"_t},
    {oid::Tab_s_func15_pv_range_ONLINE,
     "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
     "|es|Escala v. medidos"_t},
    {oid::Tab_s_func15_outscale_ONLINE,
     "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  "
     "|it|Scala di valori di uscita  |es|Escala de salida"},
    {oid::Tab_s_func15_limits_ONLINE,
     "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
     "|es|Límites de salida"_t},
    {oid::Tab_s_func15_FSafe_ONLINE,
     "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  "
     "|it|Comportamento in caso di guasto  |es|Comportamiento en caso de fallo"},
    {oid::Tab_s_func15_interface_ONLINE,
     "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
     "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización"_t},
    {oid::Tab_s_ident_opunit_ONLINE,
     "Operation Unit  |de|Betriebseinheit  |fr|Unité de commande  |it|Unità operativa  "
     "|es|Unidad operativa"_t},
    {oid::Tab_s_ident_device_ONLINE, "Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato"_t},
    {oid::Tab_s_func2_tot_batch_info_ONLINE,
     "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  "
     "|es|Información batch"_t},
    {oid::Tab_s_func2_tot_limits_ONLINE,
     "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
     "|es|Límites de salida"_t},
    {oid::Tab_s_func3_tot_batch_info_ONLINE,
     "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  "
     "|es|Información batch"_t},
    {oid::Tab_s_func3_tot_limits_ONLINE,
     "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
     "|es|Límites de salida"_t},
    {oid::Tab_s_func4_tot_batch_info_ONLINE,
     "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  "
     "|es|Información batch"_t},
    {oid::Tab_s_func4_tot_limits_ONLINE,
     "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
     "|es|Límites de salida"_t},
    {oid::Tab_s_certificates_ONLINE,
     "Certificates and Approvals  |de|Zertifikate und Zulassungen  |fr|Certificats et homologations  "
     "|it|Certificati e omologazioni  |es|Certificados y homologaciones"},
    {oid::Tab_s_control_param_trans1_ONLINE,
     "Operation Parameter  |de|Betriebsparameter  |fr|Parametr.Base  |it|Param.operativo  "
     "|es|Parám.operativos"_t},
    {oid::Tab_s_measrange_trans1_ONLINE,
     "Measuring Limits  |de|Meßgrenzen  |fr|Etendue de mesure  |it|Limiti di misura  |es|Límites de medida"_t},
    {oid::Tab_s_temperature_trans1_ONLINE,
     "Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura"_t},
    {oid::Tab_s_density_trans1_ONLINE, "Density  |de|Dichte  |fr|Densité  |it|Densità  |es|Densidad"_t},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module_ONLINE, "I/O Module"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Messverstaerker_ONLINE, "Amplifier  |de|Messverstärker"_t},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Sensor_ONLINE, "Sensor  |de|Aufnehmer"},
    {oid::Tab_s_TV_SM_Gas_Measurement_ONLINE, "Gas measurement  |de|Gas Messung"},
    {oid::Tab_s_TV_SM_Process_values_Measured_variables_Measure_values_ONLINE, "Main values  |de|Hauptwerte"},
    {oid::Tab_s_TV_SM_Conf_Amp_Version_ONLINE, "Amp. Version  |de|Verstärker Version"_t},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Kommunikation_ONLINE, "Communication  |de|Kommunikation"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich_ONLINE, "Adjustment  |de|Abgleich"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Druckkorrektur_ONLINE, "Pressure Cor.  |de|Druckkorrektur"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Einstellungen_ONLINE, "Configuration  |de|Einstellungen"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_MSUE_ONLINE, "EPD Parameter  |de|MSÜ Parameter"_t},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Ref_Parameter_ONLINE, "Ref.Parameters  |de|Ref.Parameter"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE, "Operation  |de|Betrieb"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen_ONLINE, "Configuration  |de|Einstellungen"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Funktionsbloecke_ONLINE,
     "Function blocks  |de|Funktionsblöcke"_t},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Information_ONLINE, "Information"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE, "Totalizer 1  |de|Summenzähler 1"_t},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE, "Totalizer 2  |de|Summenzähler 2"_t},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE, "Totalizer 3  |de|Summenzähler 3"_t},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Prozessparameter_ONLINE, "Processparameter  |de|Prozessparameter"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Dichte_Koef_ONLINE, "Dens.Coef  |de|Dichte Koef."},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Durchfluss_Koef_ONLINE, "Flow Coef  |de|Durchfluss Koef."},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Einstellungen_ONLINE, "Configuration  |de|Einstellungen"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Zusatz_koef_ONLINE, "Add.Coef  |de|Zusatz Koef."},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Summenzaehler_ONLINE, "Totalizer  |de|Summenzähler"_t},
    {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_Einstellungen_ONLINE, "Configuration  |de|Einstellungen"},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line_Konfiguration_ONLINE, "Configuration  |de|Einstellungen"},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line_Multiplex_ONLINE, "Multiplex"},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Anzeige_ONLINE, "User interface  |de|Anzeige"},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Betrieb_ONLINE, "Operation  |de|Betrieb"},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Betrieb2_ONLINE, "Operation  |de|Betrieb"},
    {oid::Tab_s_TV_SM_Conf_Display_Control_EntVerriegelung_ONLINE,
     "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso"_t},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen_ONLINE, "Basic config  |de|Grundeinstellungen"},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line_Konfiguration_ONLINE, "Configuration  |de|Einstellungen"},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line_Multiplex_ONLINE, "Multiplex"},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line_Konfiguration_ONLINE, "Configuration  |de|Einstellungen"},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line_Multiplex_ONLINE, "Multiplex"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Einstellungen_ONLINE, "Configuration  |de|Einstellungen"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Zusatzeinstell_ONLINE, "Additional Conf.  |de|Zusatz Einstell"},
    {oid::Tab_s_TV_SM_Conf_Sensor_Version_ONLINE, "Sensor version  |de|Sensor Version"},
    {oid::Tab_s_TV_SM_Conf_Simulat_System_ONLINE, "Simulat. system  |de|Simulat. System"},
    {oid::Tab_s_TV_SM_Conf_Supervision_System_Betrieb_ONLINE, "Operation  |de|Betrieb"},
    {oid::Tab_s_TV_SM_Conf_Supervision_System_Einstellungen_ONLINE, "Configuration  |de|Einstellungen"},
};

// Checks each row of kLabels: the list returned by ownCalls for the row's page must start with two
// putLabel calls, the empty label first and the row's text second. It then checks that the rows
// name exactly the ids returned by onlinetest::pages(). The state is set once to the default
// State{} before the loop, so every label is checked under the same values and this test never
// varies the controlling variables.
TEST_F(OnlinePageContentsTest, EveryPageCarriesItsLabel) {
    set(State{});
    // Collects the ids the loop has checked. As a std::set it ignores table order, and a row
    // repeated in kLabels counts once. The final comparison therefore catches missing or extra
    // pages but not a doubled row.
    std::set<int32_t> pages;
    // Walks kLabels in table order. A failing EXPECT in one row does not stop the later rows, but
    // the ASSERT below does.
    for (const Label& label : kLabels) {
        // Adds the page's name to every failure reported inside this iteration. Many rows share
        // the same text, such as the nine Batch Information rows, so without it a mismatch could
        // not be traced to its page.
        SCOPED_TRACE(nameOf(label.id));
        // Gets the recorded calls for this page as text entries such as putLabel("..."), with
        // "CDDMenu" passed as the second argument as it stands. Only the first two entries are
        // examined here, so anything the page does after its labels does not affect this test.
        std::vector<std::string> calls = ownCalls(label.id, "CDDMenu");
        // ASSERT rather than EXPECT: with fewer than two entries, calls[0] or calls[1] would index
        // past the end of the vector. The test stops here instead, which also skips the remaining
        // rows and the final set comparison.
        ASSERT_GE(calls.size(), 2u);
        // The first call must set the empty label. A page that went straight to its text would
        // fail here and again on the next line, since its text would then sit at index 0 instead
        // of index 1.
        EXPECT_EQ("putLabel(\"\")", calls[0]);
        // The expected string splices the row's text between putLabel(" and "), so the match is
        // byte for byte. The two spaces before each |xx| marker, the marker order and the accented
        // letters must all agree. Rows written with and without the _t suffix go through the same
        // std::string construction. For Tab_s_func5_ONLINE the expected entry is putLabel("Mass
        // flow  |de|Massefluss").
        EXPECT_EQ("putLabel(\"" + std::string(label.text) + "\")", calls[1]);
        // Inserted whether or not the two EXPECTs above passed, since only an ASSERT ends the
        // iteration early. A page with a wrong label therefore still counts as covered in the
        // final comparison.
        pages.insert(label.id);
    }
    // Every page id known to the support code. It is turned into a set on the next line, so its
    // order and any repeats do not matter.
    const std::vector<int32_t> all = onlinetest::pages();
    // Fails if a page has no row in kLabels or if a row names an id that pages() does not return.
    // Adding a page to pages() therefore also requires adding its row to kLabels.
    EXPECT_EQ(std::set<int32_t>(all.begin(), all.end()), pages);
}

// {measid, identNumber, status, channel, mode}: each page that reads the
// host, in each state that gives it other steps. A read comes right before
// the items it decides: after an unconditional item, after a group that
// ends an if statement, not at the start of the page nor at its end.
const StepCase kSteps[] = {
    {oid::Tab_s_TV_Std_Matrix_ONLINE, {4, 1, 0, 0, 0}, "?m 13 ?s"},
    {oid::Tab_s_TV_Std_Matrix_ONLINE, {4, 1, 2, 0, 0}, "?m 13 ?s 1"},
    {oid::Tab_s_TV_Std_Matrix_ONLINE, {8, 1, 0, 0, 0}, "?m 4 ?s"},
    {oid::Tab_s_TV_Std_Matrix_ONLINE, {8, 1, 2, 0, 0}, "?m 4 ?s 1"},
    {oid::Tab_s_TV_Std_Matrix_ONLINE_Profile_Mode, {4, 1, 0, 0, 0}, "?m 13 ?s"},
    {oid::Tab_s_TV_Std_Matrix_ONLINE_Profile_Mode, {4, 1, 2, 0, 0}, "?m 13 ?s 1"},
    {oid::Tab_s_TV_Std_Matrix_ONLINE_Profile_Mode, {8, 1, 0, 0, 0}, "?m 4 ?s"},
    {oid::Tab_s_TV_Std_Matrix_ONLINE_Profile_Mode, {8, 1, 2, 0, 0}, "?m 4 ?s 1"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE, {4, 0, 0, 0, 0}, "2 ?m 2"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE, {8, 0, 0, 0, 0}, "2 ?m ?i 2"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE, {8, 1, 0, 0, 0}, "2 ?m ?i 4"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_ONLINE, {4, 1, 0, 0, 0}, "?m 25"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_ONLINE, {8, 1, 0, 0, 0}, "?m ?m 4"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_ONLINE, {5, 1, 0, 0, 0}, "?m ?m"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_ONLINE, {4, 1, 0, 0, 0}, "?m 5"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_ONLINE, {8, 1, 0, 0, 0}, "?m 1"},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line_ONLINE, {4, 1, 0, 0, 0}, "?m 1"},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line_ONLINE, {8, 1, 0, 0, 0}, "?m 2"},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line_ONLINE, {4, 1, 0, 0, 0}, "1 ?m"},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line_ONLINE, {8, 1, 0, 0, 0}, "1 ?m 1"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_ONLINE, {4, 1, 0, 0, 0}, "?m 6 ?m"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_ONLINE, {8, 1, 0, 0, 0}, "?m ?m 2"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_ONLINE, {5, 1, 0, 0, 0}, "?m ?m"},
    {oid::Tab_s_TV_SM_Conf_Supervision_ONLINE, {4, 1, 0, 0, 0}, "?m 5 ?s"},
    {oid::Tab_s_TV_SM_Conf_Supervision_ONLINE, {4, 1, 2, 0, 0}, "?m 5 ?s 2"},
    {oid::Tab_s_TV_SM_Conf_Supervision_ONLINE, {8, 1, 0, 0, 0}, "?m 2"},
    {oid::Tab_s_output_ONLINE, {4, 0, 0, 0, 0}, "1 ?m ?i ?m ?i 3"},
    {oid::Tab_s_output_ONLINE, {8, 0, 0, 0, 0}, "1 ?m ?m ?i ?i 3"},
    {oid::Tab_s_output_ONLINE, {5, 0, 0, 0, 0}, "1 ?m ?m ?i 3"},
    {oid::Tab_s_output_ONLINE, {4, 1, 0, 0, 0}, "1 ?m ?i 4 ?m ?i"},
    {oid::Tab_s_output_ONLINE, {8, 1, 0, 0, 0}, "1 ?m ?m ?i 8 ?i"},
    {oid::Tab_s_output_ONLINE, {5, 1, 0, 0, 0}, "1 ?m ?m ?i"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module_ONLINE, {8, 1, 0, 0, 0}, "4 ?s"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module_ONLINE, {8, 1, 2, 0, 0}, "4 ?s 2"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Messverstaerker_ONLINE, {8, 1, 0, 0, 0}, "?s 1 ?s 1"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Messverstaerker_ONLINE, {8, 1, 2, 0, 0}, "?s 3 ?s 3"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Sensor_ONLINE, {8, 1, 0, 0, 0}, "2 ?s 1"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Sensor_ONLINE, {8, 1, 2, 0, 0}, "2 ?s 4"},
    {oid::Tab_s_TV_SM_Process_values_Measured_variables_Measure_values_ONLINE, {4, 1, 0, 0, 0}, "2 ?m 1 ?m 1"},
    {oid::Tab_s_TV_SM_Process_values_Measured_variables_Measure_values_ONLINE, {8, 1, 0, 0, 0}, "2 ?m 2 ?m 2"},
    {oid::Tab_s_TV_SM_Conf_Amp_Version_ONLINE, {8, 1, 0, 0, 0}, "?s 3"},
    {oid::Tab_s_TV_SM_Conf_Amp_Version_ONLINE, {8, 1, 2, 0, 0}, "?s 11"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich_ONLINE, {8, 1, 0, 0, 0}, "?s ?s 6 ?d ?d 2"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich_ONLINE, {8, 1, 2, 0, 0}, "?s 6 ?d ?d 2"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich_ONLINE, {8, 1, 0, 0, 1}, "?s ?s 6 ?d 2 ?d 2"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich_ONLINE, {8, 1, 2, 0, 1}, "?s 6 ?d 2 ?d 2"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich_ONLINE, {8, 1, 0, 0, 2}, "?s ?s 6 ?d 2 ?d 4"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich_ONLINE, {8, 1, 2, 0, 2}, "?s 6 ?d 2 ?d 4"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE, {8, 1, 0, 0, 0}, "3 ?c 3"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE, {8, 1, 0, 273, 0}, "3 ?c 4"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE, {8, 1, 0, 0, 0}, "3 ?c 3"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE, {8, 1, 0, 273, 0}, "3 ?c 4"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE, {8, 1, 0, 0, 0}, "3 ?c 3"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE, {8, 1, 0, 273, 0}, "3 ?c 4"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Prozessparameter_ONLINE, {4, 1, 0, 0, 0}, "3 ?m 11"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Prozessparameter_ONLINE, {8, 1, 0, 0, 0}, "3 ?m"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Summenzaehler_ONLINE, {8, 1, 0, 0, 0}, "3 ?c 3"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Summenzaehler_ONLINE, {8, 1, 0, 273, 0}, "3 ?c 4"},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen_ONLINE, {4, 1, 0, 0, 0}, "1 ?m 3 ?m"},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen_ONLINE, {8, 1, 0, 0, 0}, "1 ?m ?m 2"},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen_ONLINE, {5, 1, 0, 0, 0}, "1 ?m ?m"},
    {oid::Tab_s_TV_SM_Conf_Sensor_Version_ONLINE, {8, 1, 0, 0, 0}, "3 ?s ?s"},
    {oid::Tab_s_TV_SM_Conf_Sensor_Version_ONLINE, {8, 1, 1, 0, 0}, "3 ?s ?s 1"},
    {oid::Tab_s_TV_SM_Conf_Sensor_Version_ONLINE, {8, 1, 2, 0, 0}, "3 ?s 2 ?s 1"},
    {oid::Tab_s_TV_SM_Conf_Supervision_System_Betrieb_ONLINE, {8, 1, 0, 0, 0}, "7 ?s"},
    {oid::Tab_s_TV_SM_Conf_Supervision_System_Betrieb_ONLINE, {8, 1, 2, 0, 0}, "7 ?s 2"},
};

// Checks, for each row of kSteps, that stepsOf returns exactly the row's step string for that page
// under that state. Tokens starting with ? mark the reads and the numbers stand between them. For
// example, the Profibus_dp page gives "2 ?m 2" with measid 4, "2 ?m ?i 2" with measid 8, and "2 ?m
// ?i 4" with measid 8 and identNumber 1. The ?i token appears only in the measid-8 rows, and only
// those rows change with identNumber.
TEST_F(OnlinePageContentsTest, EveryPageReadsTheHostRightWhereItDecides) {
    set(State{});  // the host's values exist before the guard counts
    // Constructed after the default state is set and destroyed when the test body ends. Its scope
    // covers every set and stepsOf call in the loop below.
    LeakGuard guard;
    // Rows for the same page sit together and differ in one or two fields. For example, the three
    // Sensor_data rows change only measid (4, 8, 5) and expect "?m 25", "?m ?m 4" and "?m ?m" in
    // turn.
    for (const StepCase& c : kSteps) {
        // Names both the page and the state in each failure, because one page can appear in up to
        // six rows. Abgleich, for instance, has status 0 or 2 combined with mode 0, 1 or 2.
        SCOPED_TRACE(nameOf(c.id) + " with " + c.state.text());
        set(c.state);
        // Compares whole strings, so a changed number, an extra or missing read, or a read moved
        // past an item all fail; being an EXPECT, the loop still goes on to the next row. Example:
        // Abgleich with status 0 and mode 0 expects "?s ?s 6 ?d ?d 2". With status 2 one ?s is
        // gone. With mode 1 a 2 appears between the two ?d tokens, and with mode 2 the last number
        // becomes 4.
        EXPECT_EQ(c.steps, stepsOf(c.id));
    }
}

// The pages of fixed items whose items no other test names one by one.
const FixedPage kFixedPages[] = {
    {oid::Tab_s_PA_Profil_ONLINE,
     {"Tab_s_ident_ONLINE", "Tab_s_input_ONLINE", "Tab_s_output_ONLINE", "Tab_s_certificates_ONLINE"}},
    {oid::Tab_s_PA_Profil_ONLINE_Profile_Mode,
     {"Tab_s_ident_ONLINE", "Tab_s_input_ONLINE", "Tab_s_output_ONLINE_Profile_Mode", "Tab_s_certificates_ONLINE"}},
    {oid::Tab_s_TV_SM_Conf_Aplication_ONLINE,
     {"Tab_s_TV_SM_TESTPOINTS_ONLINE", "Tab_s_TV_SM_MONITORING_ONLINE", "Tab_s_TV_SM_Gas_Measurement_ONLINE"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_ONLINE,
     {"Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE", "Tab_s_TV_SM_Conf_Basic_function_Process_parameter_ONLINE",
      "Tab_s_TV_SM_Conf_Basic_function_System_parameter_ONLINE", "Tab_s_TV_SM_Conf_Basic_function_Sensor_data_ONLINE"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_ONLINE_Profile_Mode,
     {"Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE_Profile_Mode",
      "Tab_s_TV_SM_Conf_Basic_function_Process_parameter_ONLINE",
      "Tab_s_TV_SM_Conf_Basic_function_System_parameter_ONLINE", "Tab_s_TV_SM_Conf_Basic_function_Sensor_data_ONLINE"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_ONLINE,
     {"Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Einstellungen_ONLINE",
      "Tab_s_TV_SM_Conf_Basic_function_Process_parameter_MSUE_ONLINE",
      "Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Ref_Parameter_ONLINE",
      "Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich_ONLINE",
      "Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Druckkorrektur_ONLINE"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE_Profile_Mode,
     {"Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen_ONLINE",
      "Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE",
      "Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE",
      "Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Information_ONLINE"}},
    {oid::Tab_s_TV_SM_Conf_Display_ONLINE,
     {"Tab_s_TV_SM_Conf_Display_Control_ONLINE", "Tab_s_TV_SM_Conf_Display_Main_line_ONLINE",
      "Tab_s_TV_SM_Conf_Display_Add_line_ONLINE", "Tab_s_TV_SM_Conf_Display_Info_line_ONLINE"}},
    {oid::Tab_s_TV_SM_Conf_Display_Control_ONLINE,
     {"Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen_ONLINE",
      "Tab_s_TV_SM_Conf_Display_Control_EntVerriegelung_ONLINE"}},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line_ONLINE,
     {"Tab_s_TV_SM_Conf_Display_Info_line_Konfiguration_ONLINE",
      "Tab_s_TV_SM_Conf_Display_Info_line_Multiplex_ONLINE"}},
    {oid::Tab_s_TV_SM_Conf_Measured_var_ONLINE,
     {"Tab_s_TV_SM_Process_values_Measured_variables_Measure_values_ONLINE",
      "Tab_s_TV_SM_Conf_Measured_var_Sys_units_ONLINE"}},
    {oid::Tab_s_TV_SM_Conf_Service_Analyse_ONLINE, {"Tab_s_TV_SM_Conf_Aplication_ONLINE"}},
    {oid::Tab_s_TV_SM_Conf_Supervision_System_ONLINE,
     {"Tab_s_TV_SM_Conf_Supervision_System_Einstellungen_ONLINE",
      "Tab_s_TV_SM_Conf_Supervision_System_Betrieb_ONLINE"}},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_ONLINE,
     {"Tab_s_TV_SM_Conf_Supervision_Version_Info_Sensor_ONLINE",
      "Tab_s_TV_SM_Conf_Supervision_Version_Info_Messverstaerker_ONLINE",
      "Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module_ONLINE"}},
    {oid::Tab_s_input_ONLINE, {"Tab_s_trans1_ONLINE"}},
    {oid::Tab_s_output_ONLINE_Profile_Mode,
     {"Tab_s_func5_ONLINE", "Tab_s_func14_ONLINE", "Tab_s_func6_ONLINE", "Tab_s_func2_ONLINE"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Druckkorrektur_ONLINE,
     {"@dummy_pressure_mode", "@dummy_pressure"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Ref_Parameter_ONLINE,
     {"trans1_corr_vol_calc_mode", "trans1_exp_coeff_lin", "trans1_exp_coeff_quad", "trans1_ref_temperature",
      "trans1_fix_ref_density"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen_ONLINE,
     {"@std_DevMat_VAH0", "@std_DevMat_V7H0", "@std_DevMat_V6H0"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Funktionsbloecke_ONLINE,
     {"trans1_block_selection", "phys_pa_input_value", "trans1_out_value", "trans1_out_value_status_limit"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Information_ONLINE,
     {"@std_DevMat_V7H1", "@std_DevMat_V7H2", "@std_DevMat_V7H3", "@std_DevMat_V7H4"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Dichte_Koef_ONLINE,
     {"trans1_dens_coef_C0", "trans1_dens_coef_C1", "trans1_dens_coef_C2", "trans1_dens_coef_C3", "trans1_dens_coef_C4",
      "trans1_dens_coef_C5"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Durchfluss_Koef_ONLINE,
     {"trans1_flow_coef_temp_KM", "trans1_flow_coef_temp_KM2", "trans1_flow_coef_temp_KT",
      "trans1_flow_coef_cal_temp_KD1", "trans1_flow_coef_cal_temp_KD2"}},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Zusatz_koef_ONLINE,
     {"trans1_meas_tube_temp_min", "trans1_meas_tube_temp_max", "trans1_carrier_temp_min", "trans1_carrier_temp_max",
      "trans1_dens_coef_C0_ori", "trans1_dens_coef_C1_ori", "trans1_dens_coef_C2_ori", "trans1_dens_coef_C3_ori",
      "trans1_dens_coef_C4_ori", "trans1_dens_coef_C5_ori"}},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Anzeige_ONLINE,
     {"@std_trans_hmi_assign_line", "@std_Zuordnung_Zeile2", "@std_Disp_V4H2", "phys_hmi_100pc_value",
      "phys_hmi_100pc_value_for_massflow", "@std_Disp_V3H1", "@std_Test_Anzeige", "@std_Disp_contrast"}},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Betrieb2_ONLINE, {"@std_Test_Anzeige"}},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Einstellungen_ONLINE,
     {"@std_DevMat_V1H0", "@std_DevMat_V1H1", "trans1_unit_corr_vol_flow"}},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Zusatzeinstell_ONLINE,
     {"trans1_density_units", "@trans1_unit_ref_density", "trans1_temperature_units", "@std_DevMat_V1H4",
      "@dummy_pressure_unit"}},
    {oid::Tab_s_TV_SM_Conf_Supervision_System_Einstellungen_ONLINE, {"@std_Service_V0H3"}},
};

// Checks that each page in kFixedPages puts out exactly its listed items and makes no read, under
// two states. Some pages here have counterparts in kSteps that do read.
// Tab_s_output_ONLINE_Profile_Mode is listed here, while Tab_s_output_ONLINE has six rows in
// kSteps. Likewise the Profibus_dp page's Profile_Mode variant is listed here, while the plain
// page appears in kSteps.
TEST_F(OnlinePageContentsTest, ThePagesOfFixedItemsHoldTheirItemsInOrder) {
    // The first state gives only three values (measid 4, identNumber 0, status 0). The second sets
    // all five to values that change other pages' steps in kSteps: measid 8, identNumber 1, status
    // 2, channel 273 and mode 1. The same expected list is used in both states, so a page whose
    // items depended on any of these would fail in one of them.
    for (const State& state : {State{4, 0, 0}, State{8, 1, 2, 273, 1}}) {
        set(state);
        // Every page is checked under both states. set is called once per state before this inner
        // loop, so all pages in one pass see the same values.
        for (const FixedPage& page : kFixedPages) {
            // Both the page and the state go into the failure text, since each page is checked
            // twice.
            SCOPED_TRACE(nameOf(page.id) + " with " + state.text());
            // Fetched fresh for each page after the state was set. The result carries the items
            // the page put out and the number of reads it made while doing so.
            onlinetest::Filled filled = this->filled(page.id);
            // items turns the row's names into the same form as filled.items. The comparison
            // covers how many items there are, their exact spelling (including a leading @ where
            // the row has one) and their sequence as the row lists them. For example, the
            // Dichte_Koef page must give trans1_dens_coef_C0 through C5 in that order.
            EXPECT_EQ(items(page.items), filled.items);
            // A page in this table must make no read in either state. A page that consulted a
            // variable but put out the same items regardless would still fail here.
            EXPECT_EQ(0, filled.reads);
        }
    }
}

}  // namespace
