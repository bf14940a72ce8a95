// The device identity items: what the connected device reports about itself
// (read from the physical block) beside the values this description is made
// for, and the fillers that take the block record's other fields.
#include "device/describe.h"
#include "frame/identity.h"
#include "frame/rows.h"

namespace device {
namespace {

using build::Enumerator;

using identity::kTextSize;

CDDObject* deviceInteger(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label().classes(build::kBlockParameterClass).signedInt(2).readOnly();
    return v.done();
}

CDDObject* deviceText(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label().classes(build::kBlockParameterClass).type(ddTypeString, kTextSize).readOnly();
    return v.done();
}

// The fillers of the block object record: 1, 2 or 4 bytes.
CDDObject* dummy(AttributeCalculation& self, int context, CDDObject* object) {
    int32_t id = build::idOf(object);
    int32_t size = id == oid::__MPX__dummy__8bit ? 1 : id == oid::__MPX__dummy__16bit ? 2 : 4;
    build::Variable v(self, context, object);
    v.label().classes(build::kBlockParameterClass).unsignedInt(size);
    return v.done();
}

CDDObject* deviceManufacturer(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label().classes(build::kLocalClass).signedInt(2).defaultValue(identity::kManufacturerId);
    return v.done();
}

// The local values this description is made for: one enumeration each.
struct LocalValue {
    int32_t id;
    int32_t size;
    int32_t maxIndex;
    std::span<const Enumerator> enumerators;
};

constexpr auto kReportedDeviceId = identity::padded<kTextSize>(identity::kDeviceId);
constexpr Enumerator kDeviceIds[] = {{0, kReportedDeviceId.chars}};
// The software revisions this description is made for, as the device
// reports them.
constexpr identity::ConstantText<kTextSize> kReportedRevisions[] = {
    identity::padded<kTextSize>("20001 PBUS"), identity::padded<kTextSize>("20100 PBUS"),
    identity::padded<kTextSize>("20200 PBUS"), identity::padded<kTextSize>("20202 PBUS")};
constexpr Enumerator kSoftwareRevisions[] = {{0, kReportedRevisions[0].chars},
                                             {1, kReportedRevisions[1].chars},
                                             {2, kReportedRevisions[2].chars},
                                             {3, kReportedRevisions[3].chars}};
constexpr Enumerator kProfileRevisions[] = {{768, "3.0"}};
constexpr Enumerator kIdentNumbers[] = {{identity::kIdentNumber, identity::kDeviceTypeText}};

constexpr LocalValue kLocalValues[] = {
    {oid::__MPX__DD_device_id, 1, 0, kDeviceIds},
    {oid::__MPX__software_rev, 1, 3, kSoftwareRevisions},
    {oid::__MPX__profile_rev, 2, 768, kProfileRevisions},
    {oid::__MPX__ident_number, 2, identity::kIdentNumber, kIdentNumbers},
};

CDDObject* localValue(AttributeCalculation& self, int context, CDDObject* object) {
    const LocalValue& row = build::rowOf(kLocalValues, build::idOf(object));
    build::Variable v(self, context, object);
    v.label().classes(build::kLocalClass).enumerated(row.size, row.maxIndex).enumerators(row.enumerators);
    return v.done();
}

// The identity read commands on the physical block: each reads one
// parameter of the block into its identity variable. The profile-revision
// read takes the block object record apart field by field; the fillers take
// the fields the identity items do not keep.
constexpr int32_t kByte = oid::__MPX__dummy__8bit, kWord = oid::__MPX__dummy__16bit;
constexpr build::DataItem kBlockObjectFields[] = {
    {kByte},                         // reserved
    {kByte},                         // block object
    {kByte},                         // parent class
    {kByte},                         // class
    {oid::__MPX__dummy__32bit},      // DD reference
    {kWord},                         // DD revision
    {kWord},                         // profile
    {oid::__MPX__phys_profile_rev},  // profile revision
    {kByte},                         // execution time
    {kWord},                         // number of parameters
    {kWord},                         // index of view 1
    {kByte},                         // number of view lists
};

constexpr build::BlockParameter kIdentityReads[] = {
    {10, build::whole<oid::__MPX__phys_device_man_id>, oid::read__MPX__phys_device_man_id},
    {11, build::whole<oid::__MPX__phys_device_id>, oid::read__MPX__phys_device_id},
    {8, build::whole<oid::__MPX__phys_software_rev>, oid::read__MPX__software_rev},
    {0, kBlockObjectFields, oid::read__MPX__profile_rev},
};

}  // namespace

void describeIdentity(description::Catalogue& catalogue) {
    catalogue.builder(oid::__MPX__phys_device_man_id, deviceInteger);
    catalogue.builder(oid::__MPX__phys_profile_rev, deviceInteger);
    catalogue.builder(oid::__MPX__phys_device_id, deviceText);
    catalogue.builder(oid::__MPX__phys_software_rev, deviceText);
    catalogue.builder(oid::__MPX__dummy__8bit, dummy);
    catalogue.builder(oid::__MPX__dummy__16bit, dummy);
    catalogue.builder(oid::__MPX__dummy__32bit, dummy);
    catalogue.builder(oid::__MPX__device_man_id, deviceManufacturer);
    catalogue.family(kLocalValues, localValue);
    catalogue.commands(kIdentityReads, build::parameterCommandOf<oid::physical_block, kIdentityReads>);
}

}  // namespace device
