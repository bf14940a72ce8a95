// The diagnosis and protection parameters of the physical block (PROFIBUS
// PA profile, relative indexes 13 to 16, 18, 19 and 25): the diagnosis and
// its mask, the manufacturer's diagnosis extension and its mask, the write
// locking, the factory reset and the hardware write protection.
#include "frame/rows.h"
#include "physical/describe.h"
#include "physical/texts.h"

#include <array>
#include <climits>
#include <iterator>

namespace physical {
namespace {

using build::BitEnumerator;
using build::Enumerator;
using build::FixedVariable;
using build::Handling;
using build::integer;

// The diagnosis bits of the profile's four-octet diagnosis, octet 1 the most
// significant byte: octet 1 first, then octet 2, then bit 7 of octet 4.
constexpr BitEnumerator kDiagnosisBits[] = {
    {0x01000000, "Hardware failure electronics.  |de|Hardwarefehler Elektronik.  |fr|Défaut matériel électronique.  "
                 "|it|Guasto hardware elettronica.  |es|Fallo de hardware de la electrónica."_t},
    {0x02000000, "Hardware failure mechanics.  |de|Hardwarefehler Mechanik.  |fr|Défaut matériel mécanique.  "
                 "|it|Guasto hardware meccanica.  |es|Fallo de hardware de la mecánica."_t},
    {0x04000000, "Motor temperature too high.  |de|Motortemperatur zu hoch.  |fr|Température moteur trop élevée.  "
                 "|it|Temperatura motore troppo alta.  |es|Temperatura del motor demasiado alta."_t},
    {0x08000000, "Electronics temperature too high.  |de|Elektroniktemperatur zu hoch.  "
                 "|fr|Température électronique trop élevée.  |it|Temperatura elettronica troppo alta.  "
                 "|es|Temperatura de la electrónica demasiado alta."_t},
    {0x10000000, "Memory checksum error.  |de|Prüfsummenfehler im Speicher.  "
                 "|fr|Erreur de somme de contrôle mémoire.  |it|Errore checksum memoria.  "
                 "|es|Error de suma de control de la memoria."_t},
    {0x20000000, "Failure in measurement.  |de|Fehler in der Messung.  |fr|Défaut de mesure.  |it|Errore di misura.  "
                 "|es|Error de medición."_t,
                 "  |es|Error de medición. "_t},
    {0x40000000, "Device not initialized.  |de|Gerät nicht initialisiert.  |fr|Appareil non initialisé.  "
                 "|it|Apparecchio non inizializzato.  |es|Aparato no inicializado."_t},
    {0x80000000, "Selfcalibration failed.  |de|Selbstkalibrierung fehlgeschlagen.  |fr|Echec de l'autocalibrage.  "
                 "|it|Autocompensazione errata.  |es|Error en la autocompensación."_t,
                 "  |it|Autocompensazione errata.  |es|Error en la autocompensación."_t},
    {0x00010000, "Zero point error (limit position).  |de|Nullpunktfehler (Endlage).  "
                 "|fr|Erreur de zéro (position de fin de course).  |it|Errore del punto di zero (posizione finale).  "
                 "|es|Error del punto cero (posición final)."_t},
    {0x00020000, "Power supply failed.  |de|Ausfall der Hilfsenergie.  |fr|Défaut d'alimentation.  "
                 "|it|Guasto dell'alimentazione.  |es|Fallo de la alimentación."_t},
    {0x00040000, "Configuration not valid.  |de|Konfiguration ungültig.  |fr|Configuration non valable.  "
                 "|it|Configurazione non valida.  |es|Configuración no válida."_t,
                 "  |es|Configuración no válida. "_t},
    {0x00080000, "New start-up (warm startup) carried out.  |de|Neuanlauf (Warmstart) durchgeführt.  "
                 "|fr|Redémarrage (démarrage à chaud) effectué.  |it|Eseguito riavvio (avvio a caldo).  "
                 "|es|Ejecutado reinicio (arranque en caliente)."_t,
                 "  |es|Ejecutado reinicio (arranque en caliente)"},
    {0x00100000, "Restart (cold startup) carried out.  |de|Wiederanlauf (Kaltstart) durchgeführt.  "
                 "|fr|Redémarrage (démarrage à froid) effectué.  |it|Eseguito riavvio (avvio a freddo).  "
                 "|es|Ejecutado rearranque (arranque en frío)."_t},
    {0x00200000, "Maintenance required.  |de|Wartung erforderlich.  |fr|Maintenance nécessaire.  "
                 "|it|Manutenzione necessaria.  |es|Requiere mantenimiento."_t},
    {0x00400000, "Characterization invalid.  |de|Kennlinie ungültig.  |fr|Caractérisation non valable.  "
                 "|it|Caratterizzazione non valida.  |es|Caracterización no válida."_t},
    {0x00800000, "Ident Number Violation.  |de|Verletzung der Identnummer.  "
                 "|fr|Violation du numéro d'identification.  |it|Violazione del numero di identificazione.  "
                 "|es|Violación del número de identificación."_t,
                 "Ident Number Violation: Message during cyclical operation, if the   ident number is changed "
                 "acyclicly.  "
                 "|de|Verletzung der Identnummer: Meldung im zyklischen Betrieb, wenn die   Identnummer azyklisch "
                 "geändert wurde.  "
                 "|fr|Violation du numéro d'identification : message en mode cyclique lorsque le   numéro "
                 "d'identification a été modifié en mode acyclique.  "
                 "|it|Violazione del numero di identificazione: messaggio durante il funzionamento ciclico se il   "
                 "numero di identificazione è stato modificato in modo aciclico.  "
                 "|es|Violación del número de identificación: mensaje durante el funcionamiento cíclico si el   "
                 "número de identificación se ha modificado de forma acíclica."_t},
    {0x00000080, "More information available.  |de|Weitere Informationen verfügbar.  "
                 "|fr|Plus d'informations disponibles.  |it|Ulteriori informazioni disponibili.  "
                 "|es|Más información disponible."_t},
};

// The diagnosis names the value without any bit set before the bits.
constexpr auto kDiagnosis = [] {
    // The array holds one slot more than kDiagnosisBits (17 bit rows, so 18 slots). It is
    // value-initialized, so every slot has a defined value during constant evaluation before the
    // loop overwrites it.
    std::array<BitEnumerator, std::size(kDiagnosisBits) + 1> bits{};
    // Slot 0 is the row for a diagnosis with no bit set. No row in kDiagnosisBits has the value 0,
    // so this row adds to them and does not clash with any of them. Only the diagnosis itself gets
    // this row: the diagnosis mask below uses kDiagnosisBits directly, so the mask lists only the
    // bits.
    bits[0] = {0, "Status OK  |de|Status OK  |fr|Etat OK  |it|Stato OK  |es|Estado OK"};
    // Each bit row moves up by one index and keeps its order. For example, kDiagnosisBits[0]
    // (0x01000000) lands in bits[1], and the last row (0x00000080) lands in bits[17], the final
    // slot.
    for (std::size_t i = 0; i < std::size(kDiagnosisBits); ++i) bits[i + 1] = kDiagnosisBits[i];
    // The lambda is invoked at once in a constexpr initializer, so the combined table is built at
    // compile time. A change to kDiagnosisBits carries through to it without editing this code.
    return bits;
}();

// The write locking: 2457 leaves the parameters writable, 0 locks them.
constexpr Enumerator kWriteLocking[] = {
    {2457, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off"_t},
    {0, "On  |de|Ein  |fr|Activé  |it|Attivato"_t},
};
// The indicator's own coding is 1 for On and 0 for Off. This is the reverse of kWriteLocking
// above, where 0 means On (locked). The parameter that uses this list is read-only with default 0,
// so it starts as Off.
constexpr Enumerator kWriteProtection[] = {
    {1, "On  |de|Ein  |fr|Activé  |it|Attivato"_t},
    {0, "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off"_t},
};

using build::kBlockParameterClass;
using build::kDynamicParameterClasses;

// The table holds seven parameters, registered together by describeDiagnosis. Enumerated rows give
// their list in the slot after the handling. The bit-enumerated rows (the diagnosis and its mask)
// leave that slot as {} and give their bits in the next one. The diagnosis is 4 octets in the
// dynamic classes with default 0. Its mask is 4 octets in the block class without a default. The
// extension and its mask are 6-octet strings. Write locking is 2 octets, writable, default 2457.
// The factory reset is a writable 2-octet integer without a default. The hardware write protection
// is 1 octet, read-only, default 0.
constexpr FixedVariable kProtectionVariables[] = {
    {oid::phys_diagnosis,
     "Diagnosis  |de|Diagnose  |fr|Diagnostic de l'appareil   |it|Stato del dispositivo  |es|Estado del aparato",
     "Detailed status information about the field device's operating condition.   Health of device (not process).  "
     "|de|Detaillierte Zustandsinformationen über den Betriebszustand des Feldgeräts.   Zustand des Geräts (nicht "
     "des Prozesses).  "
     "|fr|Informations d'état détaillées sur l'état de fonctionnement de l'appareil de terrain.   Etat de "
     "l'appareil (et non du process).  "
     "|it|Informazioni di stato dettagliate sulle condizioni operative dell'apparecchio da campo.   Stato "
     "dell'apparecchio (non del processo).  "
     "|es|Información de estado detallada sobre el estado de funcionamiento del aparato de campo.   Estado del "
     "aparato (no del proceso)."_t,
     kDynamicParameterClasses, ddTypeBitEnumerated, 4, 0, integer(0), Handling::ReadOnly, {}, kDiagnosis},
    {oid::phys_diagnosis_mask,
     "Diagnosis Mask   |de|Diagnosemaske  |fr|Masque de diagnostic  |it|Maschera di diagnostica  "
     "|es|Máscara de diagnóstico"_t,
     "Diagnosis Mask: Definition of supported Diagnosis information bits.   0 = not supported, 1 = supported.  "
     "|de|Diagnosemaske: Festlegung der unterstützten Diagnose-Informationsbits.   0 = nicht unterstützt, 1 = "
     "unterstützt.  "
     "|fr|Masque de diagnostic : définition des bits d'information de diagnostic supportés.   0 = non supporté, 1 = "
     "supporté.  "
     "|it|Maschera di diagnostica: definizione dei bit di informazione diagnostica supportati.   0 = non "
     "supportato, 1 = supportato.  "
     "|es|Máscara de diagnóstico: definición de los bits de información de diagnóstico soportados.   0 = no "
     "soportado, 1 = soportado."_t,
     // The largest mask, 0x80000000, as the library's 32-bit long.
     kBlockParameterClass, ddTypeBitEnumerated, 4, INT32_MIN, {}, Handling::ReadOnly, {}, kDiagnosisBits},
    {oid::phys_diagnosis_extension,
     "Diagnosis Extension  |de|Erweiterter Diagnose  |fr|Diagnostic étendu  |it|Ulteriori comunicazioni di errore  "
     "|es|Estado detallado del aparato"_t,
     "additional manufacturer-specific information of the device, coded   bit-by-bit. More than one message "
     "possible at once.  "
     "|de|Zusätzliche herstellerspezifische Informationen des Geräts, bitweise   codiert. Mehrere Meldungen "
     "gleichzeitig möglich.  "
     "|fr|Informations supplémentaires spécifiques au fabricant, codées   bit par bit. Plusieurs messages possibles "
     "simultanément.  "
     "|it|Informazioni aggiuntive specifiche del costruttore, codificate   bit per bit. Sono possibili più messaggi "
     "contemporaneamente.  "
     "|es|Información adicional específica del fabricante, codificada   bit a bit. Es posible más de un mensaje a "
     "la vez."_t,
     kDynamicParameterClasses, ddTypeString, 6, 0, {}, Handling::ReadOnly},
    {oid::phys_diagnosis_extension_mask,
     "Extended Diagnosis Mask  |de|Erweiterte Diagnosemaske  |fr|Masque de diagnostic étendu  "
     "|it|Maschera dettagliata di diagnostica   |es|Máscara detallada de diagnóstico"_t,
     "Definition of supported Diagnosis extension bits.  "
     "|de|Festlegung der unterstützten Bits der erweiterten Diagnose.  "
     "|fr|Définition des bits de diagnostic étendu supportés.  "
     "|it|Definizione dei bit di diagnostica estesa supportati.  "
     "|es|Definición de los bits de diagnóstico ampliado soportados."_t,
     kBlockParameterClass, ddTypeString, 6, 0, {}, Handling::ReadOnly},
    {oid::phys_write_locking, kWriteLockingLabel, kWriteLockingHelp, kBlockParameterClass, ddTypeEnumerated, 2, 0,
     integer(2457), Handling::ReadWrite, kWriteLocking},
    {oid::phys_factory_reset,
     kFactoryReset,
     "Command for setting device for default value.  "
     "|de|Befehl zum Rücksetzen des Geräts auf die Werkseinstellungen.  "
     "|fr|Commande de remise de l'appareil aux valeurs par défaut.  "
     "|it|Comando per riportare l'apparecchio ai valori predefiniti.  "
     "|es|Comando para reponer el aparato a los valores por defecto."_t,
     kBlockParameterClass, ddTypeInteger, 2, 0, {}, Handling::ReadWrite},
    {oid::phys_hw_write_protection,
     "HW Write Protection  |de|Hardware-Schreibschutz  |fr|Protection en écriture matérielle  "
     "|it|Protezione scrittura hardware  |es|Protección contra escritura del hardware"_t,
     "Indicates the position of a hardware jumper which protects all writeable   parameters of the device.  "
     "|de|Zeigt die Stellung einer Hardware-Brücke an, die alle schreibbaren   Parameter des Geräts schützt.  "
     "|fr|Indique la position d'un cavalier matériel qui protège tous les paramètres   modifiables de l'appareil.  "
     "|it|Indica la posizione di un ponticello hardware che protegge tutti i parametri   scrivibili "
     "dell'apparecchio.  "
     "|es|Indica la posición de un puente de hardware que protege todos los parámetros   escribibles del aparato."_t,
     kBlockParameterClass, ddTypeEnumerated, 1, 0, integer(0), Handling::ReadOnly, kWriteProtection},
};

}  // namespace

// The whole table is registered as one family. The builder is instantiated on the same array it is
// registered with, so both arguments must name kProtectionVariables. A new parameter for this
// group needs only a new row with its oid in that table.
void describeDiagnosis(description::Catalogue& catalogue) {
    // The table is the only source for these seven objects in this file. A parameter removed from
    // kProtectionVariables is therefore no longer described here.
    catalogue.family(kProtectionVariables, build::fixedVariableOf<kProtectionVariables>);
}

}  // namespace physical
