// The identification tabs of the offline pages, and the numeric software
// revision: the software revision (relative index 8, a text of 16
// characters) read a second way, as six one-character variables and the
// rest, whose decimal digits at the positions 1 to 5 a method joins into one
// number.
#include "frame/rows.h"
#include "frame/method_run.h"
#include "physical/describe.h"
#include "physical/texts.h"

namespace physical {
namespace {

using build::FixedMenu;
using build::FixedVariable;
using build::Handling;
using build::integer;
using build::MenuItem;
using build::qualified;

// --- The identification tabs -----------------------------------------------------------

constexpr MenuItem kIdentification[] = {oid::Tab_s_ident_opunit, oid::Tab_s_ident_device};
constexpr MenuItem kOperationUnit[] = {oid::phys_tag_desc, oid::phys_descriptor, oid::phys_message};
constexpr MenuItem kCertificates[] = {qualified(oid::phys_device_certification, 1)};
constexpr MenuItem kDevice[] = {
    oid::phys_device_man_id, oid::phys_device_id,  qualified(oid::phys_device_ser_num, 1),
    oid::phys_software_rev,  oid::phys_hardware_rev, oid::phys_blk_profile_rev,
    oid::phys_st_rev,        oid::phys_ident_number, oid::phys_install_date,
};

constexpr FixedMenu kTabs[] = {
    {oid::Tab_s_ident,
     "Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificación"_t,
     kIdentification},
    {oid::Tab_s_ident_opunit,
     "Operation Unit  |de|Betriebseinheit  |fr|Unité de commande  |it|Unità operativa  |es|Unidad operativa"_t,
     kOperationUnit},
    {oid::Tab_s_certificates,
     "Certificates and Approvals  |de|Zertifikate und Zulassungen  |fr|Certificats et homologations  "
     "|it|Certificati e omologazioni  |es|Certificados y homologaciones",
     kCertificates},
    {oid::Tab_s_ident_device, "Device  |de|Gerät  |fr|Appareil  |it|Dispositivo  |es|Aparato"_t, kDevice},
};

// --- The numeric software revision -------------------------------------------------------

using build::kLocalClass;
using build::kBlockParameterClass;

// One label, no help; the characters are unsigned bytes.
constexpr FixedVariable kRevisionVariables[] = {
    {oid::phys_software_rev_numeric, kSoftwareRevision, nullptr, kLocalClass, ddTypeUnsigned, 2, 0, integer(0)},
    {oid::phys_software_rev_000, kSoftwareRevision, nullptr, kBlockParameterClass, ddTypeUnsigned, 1},
    {oid::phys_software_rev_001, kSoftwareRevision, nullptr, kBlockParameterClass, ddTypeUnsigned, 1},
    {oid::phys_software_rev_002, kSoftwareRevision, nullptr, kBlockParameterClass, ddTypeUnsigned, 1},
    {oid::phys_software_rev_003, kSoftwareRevision, nullptr, kBlockParameterClass, ddTypeUnsigned, 1},
    {oid::phys_software_rev_004, kSoftwareRevision, nullptr, kBlockParameterClass, ddTypeUnsigned, 1},
    {oid::phys_software_rev_005, kSoftwareRevision, nullptr, kBlockParameterClass, ddTypeUnsigned, 1},
    {oid::phys_software_rev_rest, kSoftwareRevision, nullptr, kBlockParameterClass, ddTypeString, 10},
};

CDDObject* numericRevisionMethod(AttributeCalculation& self, int context, CDDObject* object) {
    build::Method m(self, context, object);
    m.methodClass(14).label("GetNumericSoftwareRevision").access(ddAccessOnline).validity();
    return m.done();
}

// The characters at the positions 1 to 5; the first (a letter such as the
// "V" of "V2.02.02") and the rest do not count.
constexpr int32_t kCountedCharacters[] = {oid::phys_software_rev_001, oid::phys_software_rev_002,
                                          oid::phys_software_rev_003, oid::phys_software_rev_004,
                                          oid::phys_software_rev_005};

// Reads the revision character by character and joins its decimal digits,
// in position order, into one number: "V2.02.02" gives 202. Each test reads
// the character's value anew: one read would do, but the runtime sees each.
void numericSoftwareRevision(MethodRun& run) {
    MethodRuntime& runtime = run.runtime();
    int32_t number = 0;
    run.readCommand(oid::read_phys_software_rev_numeric);
    for (int32_t character : kCountedCharacters) {
        if (run.getInt(character) >= '0' && run.getInt(character) < '9' + 1)
            // The third read may answer another value: the sum wraps as a
            // 32-bit int does instead of overflowing.
            number = static_cast<int32_t>(static_cast<uint32_t>(number) * 10u +
                                          static_cast<uint32_t>(run.getInt(character)) - '0');
    }
    run.putInt(oid::phys_software_rev_numeric, number);
    runtime.saveValues();
}

}  // namespace

void describeIdentificationTabs(description::Catalogue& catalogue) {
    catalogue.family(kTabs, build::fixedMenuOf<kTabs>);
    catalogue.family(kRevisionVariables, build::fixedVariableOf<kRevisionVariables>);
    catalogue.method(oid::GetNumericSoftwareRevision, numericRevisionMethod,
                 description::entry<numericSoftwareRevision>);
}

}  // namespace physical
