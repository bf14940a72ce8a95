// The device's current and previous system condition and their help, the
// catalogue of the device's error messages: for every error its title (the
// error number or numbers, the title and the category, S for a system error,
// P for a process error), what happened and the remedy, in English and in
// German. An enumerator of an error carries that error's entry as its help.
#include "frame/rows.h"
#include "physical/describe.h"

#include <string>

namespace physical {
namespace {

using build::integer;

// One entry of the catalogue: the title line and the explanation, in English
// and in German.
struct Entry {
    // The English first line of the entry: the error number or numbers, the title and the category
    // letter in parentheses, as in "E705: Noise limit (P).". entryText puts it before the
    // explanation.
    const char* title;
    // The English explanation. entryText copies it unchanged, including its runs of three blanks.
    // Rewording it changes the catalogue help and the help of each enumerator that points at the
    // entry, except an enumerator whose Condition gives its own English part.
    const char* english;
    // The title of the German section. In every entry except kE001 it repeats the English title
    // word for word.
    const char* germanTitle;
    // The German explanation. helpOf always takes it from the entry, because a Condition can
    // replace only the English part.
    const char* german;
};

// --- The catalogue ------------------------------------------------------------------------------

constexpr Entry kE001 = {
    "E001: ROM / RAM failure  (S).",
    "System Failure. Error when accessing the program memory (ROM) or the   random access memory (RAM) of the "
    "processor. Remedy: Replace the amplifier board.",
    "E001: ROM / RAM Fehler  (S).",
    "Systemfehler. Fehler beim Zugriff auf den Programmspeicher (ROM) oder den   Arbeitsspeicher (RAM) des "
    "Prozessors. Abhilfe: Verstärker\u00ADplatine ersetzen."_t,
};
// Help of condition 5; also in the catalogue, second after kE001.
constexpr Entry kE011 = {
    "E011: Amplifier EEPROM failure (S).",
    "System Failure. The EEPROM of the amplifier is defective. Remedy: Replace the   amplifier board.",
    "E011: Amplifier EEPROM failure (S).",
    "Systemfehler. Das EEPROM des Messverstärkers ist defekt. Abhilfe:   Verstärker\u00ADplatine ersetzen."_t,
};
// Help of condition 8; also in the catalogue.
constexpr Entry kE012 = {
    "E012: Amplifier EEPROM data inconsistent (S).",
    "System error. The check of the data stored in the EEPROM of the amplifier   found an inconsistency. Remedy: "
    "Restore the data of the function groups concerned,   or have the device checked by the service organisation.",
    "E012: Amplifier EEPROM data inconsistent (S).",
    "Systemfehler. Bei der Prüfung der im EEPROM des Messverstärkers gespeicherten   Daten wurde eine Inkonsistenz "
    "festgestellt. Abhilfe: Daten der betroffenen   Funktionsgruppen wiederherstellen oder Gerät vom Service "
    "prüfen lassen."_t,
};
// Help of condition 9; also in the catalogue.
constexpr Entry kE031 = {
    "E031: S-KEP failure/S-KEP not inserted (S).",
    "System error. Causes: The sensor data memory (S-KEP) is not plugged into   the amplifier board, or it is "
    "defective. Remedy: Check that the S-KEP is seated   correctly; replace it if it is defective.",
    "E031: S-KEP failure/S-KEP not inserted (S).",
    "Systemfehler. Ursachen: Der Sensor-Datenspeicher (S-KEP) ist nicht auf der   Verstärkerplatine aufgesteckt "
    "oder defekt. Abhilfe: Sitz des S-KEP prüfen;   defekten S-KEP ersetzen."_t,
};
// Help of condition 10; also in the catalogue.
constexpr Entry kE032 = {
    "E032: S-KEP data inconsistent (S).",
    "System error. The check of the data stored in the S-KEP found an   inconsistency. Remedy: Replace the S-KEP.",
    "E032: S-KEP data inconsistent (S).",
    "Systemfehler. Bei der Prüfung der im S-KEP gespeicherten Daten wurde eine   Inkonsistenz festgestellt. "
    "Abhilfe: S-KEP ersetzen."_t,
};
// Help of condition 11; also in the catalogue.
constexpr Entry kE041 = {
    "E041: T-KEP failure (S).",
    "System error. The transmitter data memory (T-KEP) is defective or cannot   be accessed. Remedy: Replace the "
    "T-KEP.",
    "E041: T-KEP failure (S).",
    "Systemfehler. Der Messumformer-Datenspeicher (T-KEP) ist defekt oder nicht   ansprechbar. Abhilfe: T-KEP "
    "ersetzen.",
};
// Help of condition 12; also in the catalogue.
constexpr Entry kE042 = {
    "E042: T-KEP data inconsistent (S).",
    "System error. The check of the data stored in the T-KEP found an   inconsistency. Remedy: Replace the T-KEP.",
    "E042: T-KEP data inconsistent (S).",
    "Systemfehler. Bei der Prüfung der im T-KEP gespeicherten Daten wurde eine   Inkonsistenz festgestellt. "
    "Abhilfe: T-KEP ersetzen."_t,
};
// Help of condition 35; also in the catalogue.
constexpr Entry kE051 = {
    "E051: Compatibility problem amplifier - I/O module (S).",
    "System error. The I/O module and the amplifier board are not compatible.   Remedy: Use compatible modules; "
    "check their software revisions.",
    "E051: Compatibility problem amplifier - I/O module (S).",
    "Systemfehler. I/O-Modul und Verstärkerplatine sind nicht kompatibel.   Abhilfe: Kompatible Module einsetzen; "
    "Softwarestände prüfen."_t,
};
// Help of condition 13; also in the catalogue.
constexpr Entry kE111 = {
    "E111: TOT could not be restarted (S).",
    "System error A totalizer could not be restarted after a power failure.   Remedy: Reset the totalizers.",
    "E111: TOT could not be restarted (S).",
    "Systemfehler Ein Summenzähler konnte nach einem Netzausfall nicht wieder   gestartet werden. Abhilfe: "
    "Summenzähler zurücksetzen."_t,
};
// Help of condition 15. In the catalogue it stands before kE206, although condition 14 carries
// kE206.
constexpr Entry kE205 = {
    "E205: Save to T-KEP failed (S).",
    "System error. The data of the device could not be saved to the T-KEP.   Remedy: Check that the T-KEP is "
    "seated correctly; replace it if it is   defective.",
    "E205: Save to T-KEP failed (S).",
    "Systemfehler. Die Gerätedaten konnten nicht im T-KEP gespeichert werden.   Abhilfe: Sitz des T-KEP prüfen; "
    "defekten T-KEP ersetzen."_t,
};
// Help of condition 14; also in the catalogue.
constexpr Entry kE206 = {
    "E206: Restore from T-KEP failed (S).",
    "System error. The data could not be restored from the T-KEP. Remedy:   Check the T-KEP; replace it if it is "
    "defective.",
    "E206: Restore from T-KEP failed (S).",
    "Systemfehler. Die Daten konnten nicht aus dem T-KEP wiederhergestellt   werden. Abhilfe: T-KEP prüfen; "
    "defekten T-KEP ersetzen."_t,
};
// Help of condition 24; also in the catalogue.
constexpr Entry kE261 = {
    "E261: Communication failure (S).",
    "System error. No data are exchanged between the amplifier board and the   I/O module, or the internal data "
    "transfer is faulty. Remedy: Check the   plug connections of the modules; replace the I/O module if the error "
    "persists.",
    "E261: Communication failure (S).",
    "Systemfehler. Zwischen Verstärkerplatine und I/O-Modul werden keine Daten   ausgetauscht, oder die interne "
    "Datenübertragung ist gestört. Abhilfe:   Steckverbindungen der Module prüfen; I/O-Modul ersetzen, wenn der "
    "Fehler   bleibt."_t,
};
// One entry for two error numbers; conditions 16 and 17 both carry it under the same description.
constexpr Entry kE379 = {
    "E379/E380: Oscillation frequency out of range (S).",
    "System error. The oscillation frequency of the measuring tube lies outside   the permitted range. Causes: "
    "Damaged measuring tube; sensor defective   or damaged. Remedy: Contact the service organisation.",
    "E379/E380: Oscillation frequency out of range (S).",
    "Systemfehler. Die Schwingfrequenz des Messrohrs liegt außerhalb des   zulässigen Bereichs. Ursachen: "
    "Messrohr beschädigt; Sensor defekt oder   beschädigt. Abhilfe: Service benachrichtigen."_t,
};
// Conditions 18 and 19 carry this entry but replace its English part with kE381Rewrapped. The
// catalogue help keeps the wording written here.
constexpr Entry kE381 = {
    "E381/E382: Measuring tube - Temperature failure (S).",
    "System error. The temperature sensor on the measuring tube is likely to be   defective. Remedy: Check the "
    "plug connections of the sensor cable;   contact the service organisation.",
    "E381/E382: Measuring tube - Temperature failure (S).",
    "Systemfehler. Der Temperaturfühler am Messrohr ist wahrscheinlich defekt.   Abhilfe: Steckverbindungen des "
    "Sensorkabels prüfen; Service   benachrichtigen."_t,
};
// Help of conditions 20 and 21.
constexpr Entry kE383 = {
    "E383/E384: Carrier tube - Temperature failure (S).",
    "System error. The temperature sensor on the carrier tube is likely to be   defective. Remedy: Check the plug "
    "connections of the sensor cable;   contact the service organisation.",
    "E383/E384: Carrier tube - Temperature failure (S).",
    "Systemfehler. Der Temperaturfühler am Trägerrohr ist wahrscheinlich defekt.   Abhilfe: Steckverbindungen des "
    "Sensorkabels prüfen; Service   benachrichtigen."_t,
};
// Help of conditions 22 and 23 only. Condition 48 shares their description but takes kE388 as its
// help.
constexpr Entry kE385 = {
    "E385/E386/E387: El. Dyn. Sensor failure (S).",
    "System error. One of the electro\u00ADdynamic sensors (inlet or outlet) or the   excitation coil is "
    "defective. Remedy: Check the plug connections of the   sensor cable; contact the service organisation."_t,
    "E385/E386/E387: El. Dyn. Sensor failure (S).",
    "Systemfehler. Einer der elektrodynamischen Sensoren (Einlauf oder Auslauf)   oder die Erregerspule ist "
    "defekt. Abhilfe: Steckverbindungen des   Sensorkabels prüfen; Service benachrichtigen."_t,
};
// Help of conditions 48 to 51.
constexpr Entry kE388 = {
    "E388/E389/E390: Amplifier failure (S).",
    "System error. The amplifier board is defective. Remedy: Replace the   amplifier board.",
    "E388/E389/E390: Amplifier failure (S).",
    "Systemfehler. Die Verstärkerplatine ist defekt. Abhilfe: Verstärkerplatine   ersetzen."_t,
};
// Help of condition 52; also in the catalogue.
constexpr Entry kE586 = {
    "E586: Oscillation amplitude too low (P).",
    "Process error. The process conditions do not let the measuring tube   oscillate with the required "
    "amplitude. Remedy: Check the process   conditions; avoid gas or solids in the fluid.",
    "E586: Oscillation amplitude too low (P).",
    "Prozessfehler. Die Prozessbedingungen lassen das Messrohr nicht mit der   erforderlichen Amplitude "
    "schwingen. Abhilfe: Prozessbedingungen prüfen;   Gas oder Feststoffe im Messstoff vermeiden."_t,
};
// Its English part ends with a blank.
constexpr Entry kE587 = {
    "E587: No oscillation possible (P).",
    "Process error. Extreme process conditions exist. The measuring system can therefore not   be started. "
    "Remedy: Change or improve process conditions. ",
    "E587: No oscillation possible (P).",
    "Prozessfehler. Es herrschen extreme Prozessbedingungen. Das Messsystem kann   deshalb nicht gestartet "
    "werden. Abhilfe: Prozessbedingungen ändern oder   verbessern."_t,
};
// No condition points at this entry, so its text appears only in the catalogue help of the two
// condition variables.
constexpr Entry kE588 = {
    "E588: Noise level too high (P).",
    "Process error. The analog-to-digital converter of the amplifier is   overdriven by strong interference. "
    "Causes: Cavitation, extreme pressure   pulses, high gas flow velocity. Remedy: Change or improve process "
    "conditions.",
    "E588: Noise level too high (P).",
    "Prozessfehler. Der Analog-Digital-Wandler des Verstärkers wird durch starke   Störungen übersteuert. "
    "Ursachen: Kavitation, extreme Druckstöße, hohe   Gasgeschwindigkeit. Abhilfe: Prozessbedingungen ändern oder "
    "verbessern."_t,
};
// Help of condition 99; also in the catalogue.
constexpr Entry kE601 = {
    "E601: Positive zero return active (S).",
    "System error. Positive zero return is on: the flow is shown as zero.   Remedy: Switch positive zero return "
    "off.",
    "E601: Positive zero return active (S).",
    "Systemfehler. Die Messwertunterdrückung ist eingeschaltet: der Durchfluss   wird als Null angezeigt. "
    "Abhilfe: Messwertunterdrückung ausschalten."_t,
};
// Help of condition 1; also in the catalogue.
constexpr Entry kE691 = {
    "E691: Simulation failsafe active (S).",
    "System error. The simulation of the fail-safe mode is on: the outputs   show their fail-safe values. "
    "Remedy: Switch the simulation off.",
    "E691: Simulation failsafe active (S).",
    "Systemfehler. Die Simulation des Fehlerverhaltens ist eingeschaltet: die   Ausgänge zeigen ihre "
    "Fehlerwerte. Abhilfe: Simulation ausschalten."_t,
};
// No condition points at this entry, so it appears only in the catalogue help. Conditions 101 and
// 103 carry kE692Volume, which has the same error number.
constexpr Entry kE692 = {
    "E692: Simulation measure flow active (S).",
    "System error. The simulation of a measured flow is on. Remedy: Switch   the simulation off.",
    "E692: Simulation measure flow active (S).",
    "Systemfehler. Die Simulation eines Durchflusses ist eingeschaltet. Abhilfe:   Simulation ausschalten.",
};
// Help of condition 96; also in the catalogue.
constexpr Entry kE700 = {
    "E700: Empty pipe detected (P).",
    "Process error. The density of the fluid lies outside the limits set for   empty pipe detection. Causes: Air "
    "in the measuring tube, partly filled   tube. Remedy: Make sure the measuring tube is completely filled; "
    "check   the limits.",
    "E700: Empty pipe detected (P).",
    "Prozessfehler. Die Messstoffdichte liegt außerhalb der für die   Messstoffüberwachung eingestellten Grenzen. "
    "Ursachen: Luft im Messrohr,   teilgefülltes Messrohr. Abhilfe: Messrohr vollständig füllen; Grenzwerte "
    "prüfen."_t,
};
// Help of condition 54.
constexpr Entry kE701 = {
    "E701: Excitation too high (P).",
    "Process error. The maximum current of the excitation coils has been   reached. Causes: Properties of the "
    "fluid such as a high gas or solids   content. Remedy: Change or improve process conditions.",
    "E701: Excitation too high (P).",
    "Prozessfehler. Der maximale Strom der Erregerspulen ist erreicht.   Ursachen: Eigenschaften des Messstoffs "
    "wie hoher Gas- oder   Feststoffanteil. Abhilfe: Prozessbedingungen ändern oder verbessern."_t,
};
// Help of condition 55.
constexpr Entry kE702 = {
    "E702: Fluid inhomogeneous (P).",
    "Process error. The frequency control is unstable because the fluid is   inhomogeneous. Causes: Gas or "
    "solids in the fluid. Remedy: Change or   improve process conditions.",
    "E702: Fluid inhomogeneous (P).",
    "Prozessfehler. Die Frequenzregelung ist instabil, weil der Messstoff   inhomogen ist. Ursachen: Gas oder "
    "Feststoffe im Messstoff. Abhilfe:   Prozessbedingungen ändern oder verbessern."_t,
};
// Help of conditions 56 and 57.
constexpr Entry kE703 = {
    "E703/E704: Noise limit (P).",
    "Process error. The analog-to-digital converter of a sensor channel is   overdriven. Remedy: Change or "
    "improve process conditions.",
    "E703/E704: Noise limit (P).",
    "Prozessfehler. Der Analog-Digital-Wandler eines Sensorkanals wird   übersteuert. Abhilfe: "
    "Prozessbedingungen ändern oder verbessern."_t,
};
// Conditions 53 and 58 carry this entry with kE705WithoutPeriod as their English part. The
// catalogue help uses the text written here.
constexpr Entry kE705 = {
    "E705: Noise limit (P).",
    "Process error. The flow is too high for the measuring range of the   electronics. Remedy: Reduce the flow.",
    "E705: Noise limit (P).",
    "Prozessfehler. Der Durchfluss ist für den Messbereich der Elektronik zu   hoch. Abhilfe: Durchfluss "
    "verringern."_t,
};
// Help of condition 70, the last entry of the catalogue.
constexpr Entry kE731 = {
    "E731: Zeropoint Adjustment failure (P).",
    "Process error. The zero point adjustment is not possible or has been   cancelled. Causes: Flow in the "
    "measuring tube during the adjustment.   Remedy: Make sure the fluid stands still during the adjustment.",
    "E731: Zeropoint Adjustment failure (P).",
    "Prozessfehler. Der Nullpunktabgleich ist nicht möglich oder wurde   abgebrochen. Ursachen: Durchfluss im "
    "Messrohr während des Abgleichs.   Abhilfe: Messstoff während des Abgleichs ruhen lassen."_t,
};

// The catalogue, in its order.
constexpr const Entry* kCatalogue[] = {
    &kE001, &kE011, &kE012, &kE031, &kE032, &kE041, &kE042, &kE051, &kE111, &kE205,
    &kE206, &kE261, &kE379, &kE381, &kE383, &kE385, &kE388, &kE586, &kE587, &kE588,
    &kE601, &kE691, &kE692, &kE700, &kE701, &kE702, &kE703, &kE705, &kE731,
};

// --- Errors the catalogue does not hold -----------------------------------------------------

constexpr Entry kE321 = {
    "E321: Coil Current out of tolerance (S).",
    "System error. The current of the excitation coil lies outside its   tolerance. Remedy: Check the sensor "
    "cable; contact the service   organisation.",
    "E321: Coil Current out of tolerance (S).",
    "Systemfehler. Der Strom der Erregerspule liegt außerhalb der Toleranz.   Abhilfe: Sensorkabel prüfen; "
    "Service benachrichtigen."_t,
};
// Help of condition 72. That Condition sets previous to false, so only the current condition
// variable lists it.
constexpr Entry kE501 = {
    "E501: New amplifier software loaded.",
    "System error. New software is being loaded into the amplifier; no other   command is possible meanwhile. "
    "Remedy: Wait until the loading has   finished.",
    "E501: New amplifier software loaded.",
    "Systemfehler. Neue Software wird in den Verstärker geladen; solange ist   kein anderer Befehl möglich. "
    "Abhilfe: Warten, bis der Ladevorgang   beendet ist."_t,
};
// Help of condition 78. Like kE501, only the current condition variable lists it.
constexpr Entry kE121 = {
    "E121: SW. Compatibility, AMP-I/O Modul.",
    "System error. The software of the amplifier and that of the I/O module   are not compatible. Remedy: Load "
    "compatible software; contact the   service organisation.",
    "E121: SW. Compatibility, AMP-I/O Modul.",
    "Systemfehler. Die Software des Verstärkers und die des I/O-Moduls sind   nicht kompatibel. Abhilfe: "
    "Kompatible Software laden; Service   benachrichtigen."_t,
};
// Help of condition 79. Like kE501, only the current condition variable lists it.
constexpr Entry kE061 = {
    "E061: Q-PLUG failure.",
    "System error. The plug-in module (Q-PLUG) is missing or defective.   Remedy: Check the Q-PLUG; replace it "
    "if it is defective.",
    "E061: Q-PLUG failure.",
    "Systemfehler. Das Steckmodul (Q-PLUG) fehlt oder ist defekt. Abhilfe:   Q-PLUG prüfen; defektes Q-PLUG "
    "ersetzen."_t,
};
// Help of condition 97 only; it is not part of the catalogue help.
constexpr Entry kE461 = {
    "E461: EPD adjustment not possible (P).",
    "Process error. The empty pipe adjustment is not possible because the   values of the empty and the full "
    "pipe lie too close together. Remedy:   Repeat the adjustment with a completely empty and a completely full "
    "tube.",
    "E461: EPD adjustment not possible (P).",
    "Prozessfehler. Der MSÜ-Abgleich ist nicht möglich, weil die Werte für   leeres und volles Messrohr zu nahe "
    "beieinander liegen. Abhilfe:   Abgleich mit vollständig leerem und vollständig gefülltem Messrohr "
    "wiederholen."_t,
};
// Help of condition 98 only; it is not part of the catalogue help.
constexpr Entry kE463 = {
    "E463: EPD adjustment wrong (P).",
    "Process error. The adjustment values of the empty and the full pipe are   interchanged or wrong. Remedy: "
    "Repeat the adjustment.",
    "E463: EPD adjustment wrong (P).",
    "Prozessfehler. Die Abgleichwerte für leeres und volles Messrohr sind   vertauscht oder falsch. Abhilfe: "
    "Abgleich wiederholen."_t,
};
// Help of conditions 101 and 103, under the shared kVolumeSimulation description.
constexpr Entry kE692Volume = {
    "E692: Simulation Volume flow active (S).",
    "System error. The simulation of the volume flow is on. Remedy: Switch   the simulation off.",
    "E692: Simulation Volume flow active (S).",
    "Systemfehler. Die Simulation des Volumenflusses ist eingeschaltet.   Abhilfe: Simulation ausschalten."_t,
};
// Help of condition 102 only; it is not part of the catalogue help.
constexpr Entry kE693 = {
    "E693: Simulation mass flow active (S).",
    "System error. The simulation of the mass flow is on. Remedy: Switch the   simulation off.",
    "E693: Simulation mass flow active (S).",
    "Systemfehler. Die Simulation des Masseflusses ist eingeschaltet. Abhilfe:   Simulation ausschalten."_t,
};

// The English parts that some enumerators word apart from their entry: one
// word wrapped to the next line, and the final period left out.
constexpr const char* kE381Rewrapped =
    "System error. The temperature sensor on the measuring tube is likely to   be defective. Remedy: Check the "
    "plug connections of the sensor cable;   contact the service organisation.";
// Used as the English part of conditions 53 and 58. The German part still comes from kE705
// unchanged.
constexpr const char* kE705WithoutPeriod =
    "Process error. The flow is too high for the measuring range of the   electronics. Remedy: Reduce the flow";

// --- The conditions -------------------------------------------------------------------------

// One value of the system condition: its description (with its German
// section), the entry its help is made of (none: an empty help), the
// English part where the enumerator words it apart, and whether the
// previous system condition reports it too.
struct Condition {
    // The enumerator's value. The table keeps these ascending but not contiguous: 7, 42 to 47, 59
    // to 69, 71, 73 to 77, 80 to 95 and 100 have no row.
    int32_t value;
    // The enumerator's description, English then a "|de|" section. It is passed as written and is
    // independent of the entry's title; the shared descriptions, for example, end without the
    // title's period.
    const char* description;
    // The entry behind the enumerator's help. When it is left null, helpOf returns an empty
    // string; this holds for values 0, 3, 25, 26, 29 to 34 and 36 to 41.
    const Entry* entry = nullptr;
    // When set, it replaces entry->english in this enumerator's help only. catalogueHelp never
    // reads it, so the catalogue text stays as the entry has it.
    const char* english = nullptr;
    // When false, systemCondition skips the value for the variable whose row has previous set.
    // Values 72, 78 and 79 are the only ones that clear it.
    bool previous = true;
};

// Description of values 4, 27 and 28, which all carry kE001 as their help.
constexpr const char* kRomRam = "E001: ROM / RAM failure  (S)  |de|E001: ROM / RAM Fehler  (S)";
// Description of values 16 and 17.
constexpr const char* kFrequency =
    "E379/E380: Oscillation frequency out of range (S)  |de|E379/E380: Schwingfrequenz außerhalb Bereich (S)"_t;
// Description of values 18 and 19, the two values that use kE381Rewrapped.
constexpr const char* kTubeTemperature =
    "E381/E382: Measuring tube - Temperature failure (S)  |de|E381/E382: Messrohr - Temperaturfehler (S)";
// Description of values 20 and 21.
constexpr const char* kCarrierTemperature =
    "E383/E384: Carrier tube - Temperature failure (S)  |de|E383/E384: Trägerrohr - Temperaturfehler (S)"_t;
// Description of values 22, 23 and 48. Value 48 pairs it with the amplifier entry, not kE385.
constexpr const char* kSensorFailure =
    "E385/E386/E387: El. Dyn. Sensor failure (S)  |de|E385/E386/E387: El. Dyn. Sensor defekt (S)";
// Description of values 49, 50 and 51.
constexpr const char* kAmplifierFailure =
    "E388/E389/E390: Amplifier failure (S)  |de|E388/E389/E390: Verstärker defekt (S)"_t;
// Description of values 56 and 57.
constexpr const char* kNoiseLimits = "E703/E704: Noise limit (P)  |de|E703/E704: Rauschgrenze (P)";
// Description of values 53 and 58.
constexpr const char* kNoiseLimit = "E705: Noise limit (P)  |de|E705: Rauschgrenze (P)";
// Description of values 101 and 103.
constexpr const char* kVolumeSimulation =
    "E692: Simulation Volume flow active (S)  |de|E692: Simulation Volumenfluss aktiv (S)";

// The enumerators in the order they are added: 63 values, so the current condition gets 63
// enumerators and the previous condition 60. Several values share a description and an entry. For
// example, 16 and 17 both show kFrequency with the kE379 help.
constexpr Condition kConditions[] = {
    {0, "System Ok  |de|System Ok"},
    {1, "E691: Simulation failsafe active (S)  |de|E691: Simulation Fehlerverhalten aktiv (S)", &kE691},
    {2, "E587: No oscillation possible (P)  |de|E587: Keine Schwingung möglich (P)"_t, &kE587},
    {3, "Sensor data (SENSOR KEP)  |de|Sensordaten (SENSOR KEP)"},
    {4, kRomRam, &kE001},
    {5, "E011: Amplifier EEPROM failure (S)  |de|E011: Verstärker EEPROM defekt (S)"_t, &kE011},
    {6, "E321: Coil Current out of tolerance (S)  |de|E321: Spulenstrom außerhalb Toleranz (S)"_t, &kE321},
    {8, "E012: Amplifier EEPROM data inconsistent (S)  |de|E012: Verstärker EEPROM Daten inkonsistent (S)"_t, &kE012},
    {9, "E031: S-KEP failure/S-KEP not inserted (S)  |de|E031: S-KEP defekt/S-KEP nicht gesteckt (S)", &kE031},
    {10, "E032: S-KEP data inconsistent (S)  |de|E032: S-KEP Daten inkonsistent (S)", &kE032},
    {11, "E041: T-KEP failure (S)  |de|E041: T-KEP defekt (S)", &kE041},
    {12, "E042: T-KEP data inconsistent (S)  |de|E042: T-KEP Daten inkonsistent (S)", &kE042},
    {13, "E111: TOT could not be restarted (S)  |de|E111: Summenzähler Neustart fehlgeschlagen (S)"_t, &kE111},
    {14, "E206: Restore from T-KEP failed (S)  |de|E206: Wiederherstellen aus T-KEP fehlgeschlagen (S)", &kE206},
    {15, "E205: Save to T-KEP failed (S)  |de|E205: Speichern in T-KEP fehlgeschlagen (S)", &kE205},
    {16, kFrequency, &kE379},
    {17, kFrequency, &kE379},
    {18, kTubeTemperature, &kE381, kE381Rewrapped},
    {19, kTubeTemperature, &kE381, kE381Rewrapped},
    {20, kCarrierTemperature, &kE383},
    {21, kCarrierTemperature, &kE383},
    {22, kSensorFailure, &kE385},
    {23, kSensorFailure, &kE385},
    {24, "E261: Communication failure (S)  |de|E261: Kommunikationsfehler (S)", &kE261},
    {25, "INT COM APPLI  |de|INT COM APPLI"},
    {26, "Communic. EEPROM (COM EEPROM)  |de|Kommunik. EEPROM (COM EEPROM)"},
    {27, kRomRam, &kE001},
    {28, kRomRam, &kE001},
    {29, "L-VOLT.COMUNIC(COM LOW VOLT)  |de|Unterspannung Kommunik.(COM LOW VOLT)"},
    {30, "REF-VOLT. COM.(COM REF VOLT)  |de|Referenzspannung Kommunik.(COM REF VOLT)"},
    {31, "Communic. EEPROM(COM EEPROM COM)  |de|Kommunik. EEPROM(COM EEPROM COM)"},
    {32, "EEPROM Parity Err.(COM EEPROM PAR)  |de|EEPROM Paritätsfehler(COM EEPROM PAR)"_t},
    {33, "Checksum totalizer(COM EEPROM TOT)  |de|Prüfsumme Summenzähler(COM EEPROM TOT)"_t},
    {34, "Software not compatible(SW COMPATIB)  |de|Software nicht kompatibel(SW COMPATIB)"},
    {35,
     "E051: Compatibility problem amplifier - I/O module (S)  "
     "|de|E051: Kompatibilität Verstärker - I/O-Modul (S)"_t,
     &kE051},
    {36, "Communic. n. compat.(COM COMPATIB)  |de|Kommunik. n. kompat.(COM COMPATIB)"},
    {37, "Comm. EEPROM defect!(COM EEPROM DEF)  |de|Komm. EEPROM defekt!(COM EEPROM DEF)"},
    {38, "Comm. HW Type(COM HW TYPE)  |de|Komm. HW-Typ(COM HW TYPE)"},
    {39, "Comm. Bus EEPROM (COM BUS EEPROM)  |de|Komm. Bus-EEPROM (COM BUS EEPROM)"},
    {40, "Com.Software Type (COM SW TYPE)  |de|Komm. Software-Typ (COM SW TYPE)"},
    {41, "Com.Software incomp. (COM SW INCOMP)  |de|Komm. Software inkomp. (COM SW INCOMP)"},
    // A sensor failure by its description, the amplifier failure by its help.
    {48, kSensorFailure, &kE388},
    {49, kAmplifierFailure, &kE388},
    {50, kAmplifierFailure, &kE388},
    {51, kAmplifierFailure, &kE388},
    {52, "E586: Oscillation amplitude too low (P)  |de|E586: Schwingamplitude zu klein (P)", &kE586},
    {53, kNoiseLimit, &kE705, kE705WithoutPeriod},
    {54, "E701: Excitation too high (P)  |de|E701: Erregung zu hoch (P)", &kE701},
    {55, "E702: Fluid inhomogeneous (P)  |de|E702: Messstoff inhomogen (P)", &kE702},
    {56, kNoiseLimits, &kE703},
    {57, kNoiseLimits, &kE703},
    {58, kNoiseLimit, &kE705, kE705WithoutPeriod},
    {70, "E731: Zeropoint Adjustment failure (P)  |de|E731: Nullpunktabgleich fehlgeschlagen (P)", &kE731},
    {72, "E501: New amplifier software loaded.  |de|E501: Neue Verstärkersoftware geladen."_t, &kE501, nullptr,
     false},
    {78, "E121: SW. Compatibility, AMP-I/O Modul.  |de|E121: SW. Kompatibilität, AMP-I/O Modul."_t, &kE121, nullptr,
     false},
    {79, "E061: Q-PLUG failure.  |de|E061: Q-PLUG defekt.", &kE061, nullptr, false},
    {96, "E700: Empty pipe detected (P)  |de|E700: Leerrohr erkannt (P)", &kE700},
    {97, "E461: EPD adjustment not possible (P)  |de|E461: MSÜ-Abgleich nicht möglich (P)"_t, &kE461},
    {98, "E463: EPD adjustment wrong (P)  |de|E463: MSÜ-Abgleich falsch (P)"_t, &kE463},
    {99, "E601: Positive zero return active (S)  |de|E601: Messwertunterdrückung aktiv (S)"_t, &kE601},
    {101, kVolumeSimulation, &kE692Volume},
    {102, "E693: Simulation mass flow active (S)  |de|E693: Simulation Massefluss aktiv (S)", &kE693},
    {103, kVolumeSimulation, &kE692Volume},
};

// An entry as the catalogue and the helps write it: the title, a line break
// and two blanks, the explanation.
std::string entryText(const char* title, const char* explanation) {
    // For example, entryText("E705: Noise limit (P).", "Process error. ...") yields "E705: Noise
    // limit (P).\n  Process error. ...". The same layout is used both in the catalogue and in each
    // enumerator's help.
    return std::string(title) + "\n  " + explanation;
}

// The help of the condition variables, the whole catalogue: the English
// entries, one after the other, then the German ones, each section's entries
// separated by a line break and two blanks.
std::string catalogueHelp() {
    // Both sections are built in one pass over kCatalogue, so the German entries stay in the same
    // order as the English ones.
    std::string english, german;
    for (const Entry* entry : kCatalogue) {
        // The separator goes only before the second and later entries. After kE001 and kE011,
        // english is kE001's text, then "\n  ", then kE011's text; the 29 entries give 28
        // separators in each section.
        english += (english.empty() ? "" : "\n  ") + entryText(entry->title, entry->english);
        german += (german.empty() ? "" : "\n  ") + entryText(entry->germanTitle, entry->german);
    }
    // The German section follows after "\n  |de|", and the whole help ends with a line break.
    // helpOf uses neither of these.
    return english + "\n  |de|" + german + "\n";
}

// The entry in English, two blanks, then the entry in German.
std::string helpOf(const Condition& condition) {
    // A condition with no entry gets an empty help. Examples are 0, "System Ok", and the
    // communication values 25 to 41 that have no entry.
    if (!condition.entry) return "";
    const Entry& entry = *condition.entry;
    // The German section is joined with "  |de|" and no line break, unlike catalogueHelp. For
    // value 53 the result is kE705's title, "\n  ", kE705WithoutPeriod, "  |de|", then kE705's
    // German title and text.
    return entryText(entry.title, condition.english ? condition.english : entry.english) + "  |de|" +
           entryText(entry.germanTitle, entry.german);
}

// One of the two condition variables: its object id, its label, and whether it is the previous
// condition, which drops values whose Condition has previous set to false.
struct ConditionVariable {
    int32_t id;
    const char* label;
    bool previous;
};

// Both rows go to catalogue.family, which gives systemCondition as the builder of each. The
// current condition lists every value; the previous one filters by Condition::previous.
constexpr ConditionVariable kConditionVariables[] = {
    {oid::phys_actual_error_code,
     "Act.Sys.Condition  |de|Akt.Syst.Zustand  |fr|Condition système actuel  |it|Condizioni attuale sistema"_t,
     false},
    {oid::phys_prev_sys_cond, "Prev.Sys.Cond.  |de|Alt.Syst.Zust.", true},
};

// The current condition lists every value, the previous one all but three.
CDDObject* systemCondition(AttributeCalculation& self, int context, CDDObject* object) {
    // The object's id selects the matching row. Only the two ids of kConditionVariables are
    // registered with this builder.
    const ConditionVariable& row = build::rowOf(kConditionVariables, build::idOf(object));
    build::Variable v(self, context, object);
    // Both variables carry the whole catalogue as their help. catalogueHelp builds it again on
    // each call, from the 29 entries of kCatalogue.
    v.label(row.label).help(catalogueHelp().c_str()).classes(build::kDynamicParameterClasses);
    // The default value 0 is the "System Ok" enumerator, the first row of kConditions.
    v.enumerated(2, 0).defaultValue(integer(0));
    for (const Condition& condition : kConditions) {
        // The filter applies only to the previous condition. The current condition's row has
        // previous set to false, so every value passes.
        if (row.previous && !condition.previous) continue;
        // Each enumerator gets the help of its own Condition. This is empty when no entry is set
        // and uses the English override when one is given.
        const std::string help = helpOf(condition);
        v.enumerator({condition.value, condition.description, help.c_str()});
    }
    // Set after all enumerators have been added; both condition variables are read only.
    v.readOnly();
    return v.done();
}

}  // namespace

// Registers the two system condition variables. Their enumerators and helps come from kConditions
// and the entries above.
void describeSystemCondition(description::Catalogue& catalogue) {
    // The same builder serves both ids, and its behaviour differs only by the row's previous flag.
    catalogue.family(kConditionVariables, systemCondition);
}

}  // namespace physical
