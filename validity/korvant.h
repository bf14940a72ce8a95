// The device's own codes that the description decides by, and the
// conditions on them, for every layer from the validity rules up: the model
// variant (`phys_measid`), the ident-number selection
// (`phys_ident_number`), the access status (`trans1_status_access`) and the
// transducer's flow channels as a function block's channel selects them,
// with the names of the flows they measure. Each test of a condition reads
// its variable anew where it is evaluated.
#pragma once

#include "core/text.h"
#include "registry/object_ids.h"
#include "validity/conditions.h"

#include <cstdint>

namespace korvant {

// The two model variants, as `phys_measid` reports them.
namespace measid {
inline constexpr int32_t kKorvant10 = 4;
inline constexpr int32_t kKorvant30 = 8;
}  // namespace measid

// The profile's ident number as `phys_ident_number` selects it; any other
// value selects the manufacturer's.
namespace ident {
inline constexpr int32_t kProfile = 0;
}  // namespace ident

// The access status, `trans1_status_access`: locked, customer access (the
// device's private code), service access (the fixed service code).
namespace access {
inline constexpr int32_t kLocked = 0;
inline constexpr int32_t kCustomer = 1;
inline constexpr int32_t kService = 2;
}  // namespace access

// The flow channels of the transducer block that a totalizer counts.
namespace channel {
inline constexpr int32_t kVolumeFlow = 273;
inline constexpr int32_t kMassFlow = 277;
inline constexpr int32_t kCorrectedVolumeFlow = 398;
}  // namespace channel

// The names of the flows the device measures, as its transducer, physical
// block, function blocks, menus and procedures show them: mass and volume
// flow in four languages, the corrected volume flow in English and German;
// the first two also in English and German alone, as the analog-input
// blocks of those flows name themselves.
namespace measurand {
inline constexpr const char* kMassFlow = "Mass flow  |de|Massefluss  |fr|Débit masse  |it|Portata massa"_t;
inline constexpr const char* kVolumeFlow =
    "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"_t;
inline constexpr const char* kCorrectedVolumeFlow = "cor. volume flow  |de|Normvolumenfluss";
inline constexpr const char* kMassFlowEnDe = "Mass flow  |de|Massefluss";
inline constexpr const char* kVolumeFlowEnDe = "Volume flow  |de|Volumenfluss";
}  // namespace measurand

// The model variants, and each with the manufacturer's ident number.
inline constexpr conditions::Condition kKorvant10 = conditions::eq(oid::phys_measid, measid::kKorvant10);
inline constexpr conditions::Condition kKorvant30 = conditions::eq(oid::phys_measid, measid::kKorvant30);
inline constexpr conditions::Condition kManufacturerIdent = conditions::ne(oid::phys_ident_number, ident::kProfile);
inline constexpr conditions::Condition kProfileIdent = conditions::eq(oid::phys_ident_number, ident::kProfile);
inline constexpr conditions::Condition kKorvant10Manufacturer = conditions::all(kKorvant10, kManufacturerIdent);
inline constexpr conditions::Condition kKorvant30Manufacturer = conditions::all(kKorvant30, kManufacturerIdent);

// Customer access, service access, and either in one read (above locked).
inline constexpr conditions::Condition kCustomerAccess = conditions::eq(oid::trans1_status_access, access::kCustomer);
inline constexpr conditions::Condition kServiceAccess = conditions::eq(oid::trans1_status_access, access::kService);
inline constexpr conditions::Condition kAnyAccess = conditions::gt(oid::trans1_status_access, access::kLocked);

}  // namespace korvant
