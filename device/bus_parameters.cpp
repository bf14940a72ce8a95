// The PROFIBUS DP bus parameters of the device master data, and the channel
// module setup: eleven module slots whose selection may be written only
// while the slot's protection value is 0.
#include "device/describe.h"
#include "frame/identity.h"
#include "frame/rows.h"

namespace device {
namespace {

using build::Enumerator;

// A bus parameter: its keyword is the label; integers are signed, texts
// are strings of their size.
struct BusParameter {
    int32_t id;
    const char* label;
    enumDDVariableType type;
    int32_t size;
    int32_t integer;
    const char* text;
};

constexpr BusParameter kBusParameters[] = {
    {oid::_MPXGSD_SIFlag, "SIFlag", ddTypeInteger, 1, 136, nullptr},
    {oid::_MPXGSD_SlaveType, "SlaveType", ddTypeInteger, 1, 0, nullptr},
    {oid::_MPXGSD_Max_Diag_Data_Len, "Max_Diag_Data_Len", ddTypeInteger, 1, 69, nullptr},
    {oid::_MPXGSD_Max_Alarm_Len, "Max_Alarm_Len", ddTypeInteger, 1, 63, nullptr},
    {oid::_MPXGSD_Max_Channel_Data_Len, "Max_Channel_Data_Len", ddTypeInteger, 1, 57, nullptr},
    {oid::_MPXGSD_Diag_Upd_Delay, "Diag_Upd_Delay", ddTypeInteger, 1, 0, nullptr},
    {oid::_MPXGSD_Alarm_Mode, "Alarm_Mode", ddTypeInteger, 1, 0, nullptr},
    {oid::_MPXGSD_Add_SI_Flag, "Add_SI_Flag", ddTypeInteger, 1, 0, nullptr},
    {oid::_MPXGSD_C1_Timeout, "C1_Timeout", ddTypeInteger, 2, 100, nullptr},
    {oid::_MPXGSD_C2_Timeout, "C2_Timeout", ddTypeInteger, 2, 100, nullptr},
    {oid::_MPXGSD_1_6_OctetReserverd, "1_6_OctetReserverd", ddTypeString, 8, 0, "00000000"},
    {oid::_MPXGSD_Prm_Data_Len, "Prm_Data_Len", ddTypeInteger, 2, 13, nullptr},
    {oid::_MPXGSD_ParamFlags, "ParamFlags", ddTypeInteger, 1, 48, nullptr},
    {oid::_MPXGSD_WatchDog1, "WatchDog1", ddTypeInteger, 1, 1, nullptr},
    {oid::_MPXGSD_WatchDog2, "WatchDog2", ddTypeInteger, 1, 1, nullptr},
    {oid::_MPXGSD_minTsdr, "minTsdr", ddTypeInteger, 1, 11, nullptr},
    {oid::_MPXGSD_identNumber, "identNumber", ddTypeInteger, 2, identity::kIdentNumber, nullptr},
    {oid::_MPXGSD_groupIdent, "groupIdent", ddTypeInteger, 1, 0, nullptr},
    {oid::_MPXGSD_userPrm, "userPrm", ddTypeString, 6, 0, "000000"},
    {oid::_MPXGSD_Modular_Station, "Modular_Station", ddTypeInteger, 1, 1, nullptr},
    {oid::_MPXGSD_MaxModule, "MaxModule", ddTypeInteger, 1, 11, nullptr},
    {oid::_MPXGSD_AddTab, "AddTab", ddTypeString, 256, 0, ""},
    {oid::_MPXGSD_SlaveUserData, "SlaveUserData", ddTypeString, 256, 0, ""},
};

// Builds one bus-parameter variable from the row whose id matches the object: a local variable
// labelled with its keyword, whose type and default both come from the row. For example, the
// C1_Timeout row gives a signed integer of size 2 with default 100.
CDDObject* busParameter(AttributeCalculation& self, int context, CDDObject* object) {
    const BusParameter& row = build::rowOf(kBusParameters, build::idOf(object));
    build::Variable v(self, context, object);
    v.label(row.label).classes(build::kLocalClass);
    // Rows typed ddTypeInteger use `size` and `integer`; all other rows take the row's own type
    // and size with `text` as the default. For example, userPrm is a string of size 6 with default
    // "000000", and AddTab a string of size 256 with default "".
    if (row.type == ddTypeInteger) {
        v.signedInt(row.size).defaultValue(CDDCommonVariant(row.integer));
    } else {
        v.type(row.type, row.size).defaultValue(CDDCommonVariant(row.text));
    }
    return v.done();
}

// The modules a slot may hold: the module's number in this list is the
// enumerator value in every slot; the help is its configuration identifier.
constexpr Enumerator kEmptyModule{1, "EMPTY_MODULE", "00"};
// Each list starts with kEmptyModule (value 1) and is in ascending value order. That lets
// slotSelection use the last entry's value as the top of the enumeration range.
constexpr Enumerator kAnalogInputs[] = {kEmptyModule, {2, "AI", "42840805"}};
constexpr Enumerator kTotalizers[] = {
    kEmptyModule, {3, "TOTAL", "418485"}, {4, "SETTOT_TOTAL", "C1808485"}, {5, "SETTOT_MODETOT_TOTAL", "C1818485"}};
constexpr Enumerator kDisplayValue[] = {kEmptyModule, {6, "DISPLAY_VALUE", "82840805"}};
constexpr Enumerator kControlBlock[] = {kEmptyModule, {7, "CONTROL_BLOCK", "20"}};

// One module slot. It pairs the identifier of the selection variable with the identifier of the
// protection variable that gates writing it.
struct Slot {
    int32_t id;  // the selection
    int32_t protection;
    const char* label;
    const char* protectionLabel;
    std::span<const Enumerator> modules;
    // An enumerator value taken from `modules`, not an index into it. For example, 3 in
    // kTotalizers is TOTAL.
    int32_t defaultModule;
};

// describeBusParameters registers slotSelection under each `id` and slotProtection under each
// `protection`. So every identifier in this table must be distinct.
constexpr Slot kSlots[] = {
    {oid::_MPXGSD_ChannelSetup01, oid::_MPXGSD_ChannelProtectionSlot01, "Massflow Block", "Protection 01",
     kAnalogInputs, 2},
    {oid::_MPXGSD_ChannelSetup02, oid::_MPXGSD_ChannelProtectionSlot02, "Volumeflow Block", "Protection 02",
     kAnalogInputs, 2},
    {oid::_MPXGSD_ChannelSetup03, oid::_MPXGSD_ChannelProtectionSlot03, "Cor.Volumeflow Block", "Protection 03",
     kAnalogInputs, 2},
    {oid::_MPXGSD_ChannelSetup04, oid::_MPXGSD_ChannelProtectionSlot04, "Density Block", "Protection 04",
     kAnalogInputs, 2},
    {oid::_MPXGSD_ChannelSetup05, oid::_MPXGSD_ChannelProtectionSlot05, "Ref.Density Block", "Protection 05",
     kAnalogInputs, 2},
    {oid::_MPXGSD_ChannelSetup06, oid::_MPXGSD_ChannelProtectionSlot06, "Temperature Block", "Protection 06",
     kAnalogInputs, 2},
    {oid::_MPXGSD_ChannelSetup07, oid::_MPXGSD_ChannelProtectionSlot07, "Totalizer 1 Block", "Protection 07",
     kTotalizers, 3},
    {oid::_MPXGSD_ChannelSetup08, oid::_MPXGSD_ChannelProtectionSlot08, "Totalizer 2 Block", "Protection 08",
     kTotalizers, 3},
    {oid::_MPXGSD_ChannelSetup09, oid::_MPXGSD_ChannelProtectionSlot09, "Totalizer 3 Block", "Protection 09",
     kTotalizers, 3},
    {oid::_MPXGSD_ChannelSetup10, oid::_MPXGSD_ChannelProtectionSlot10, "Display Value", "Protection 10",
     kDisplayValue, 6},
    {oid::_MPXGSD_ChannelSetup11, oid::_MPXGSD_ChannelProtectionSlot11, "Control Block", "Protection 11",
     kControlBlock, 7},
};

// Found through its `id` column. The selection offers only the slot's own module list.
CDDObject* slotSelection(AttributeCalculation& self, int context, CDDObject* object) {
    const Slot& slot = build::rowOf(kSlots, build::idOf(object));
    build::Variable v(self, context, object);
    v.label(slot.label).classes(build::kLocalClass);
    // The selection is writable only while the slot's protection value is 0. Since protection
    // defaults to 0, a new slot starts out writable.
    v.writableWhen(conditions::eq(slot.protection, 0));
    // The range runs from 1 to the value of the last module in the list. For example, the
    // totalizer slots give 1 to 5 with default 3, and the Display Value slot gives 1 to 6 with
    // default 6.
    v.enumerated(1, slot.modules.back().value).enumerators(slot.modules).defaultValue(slot.defaultModule);
    return v.done();
}

// Looks up the slot by its `protection` column rather than by `id`. That is why it scans kSlots
// itself instead of calling build::rowOf.
CDDObject* slotProtection(AttributeCalculation& self, int context, CDDObject* object) {
    int32_t id = build::idOf(object);
    const Slot* slot = nullptr;
    for (const Slot& row : kSlots)
        if (row.protection == id) slot = &row;
    // An identifier that no slot lists as its protection ends the build here with
    // build::notInTable, before the variable is started.
    if (!slot) build::notInTable(id);
    build::Variable v(self, context, object);
    // A signed integer of size 1 with default 0, the value that leaves the slot's selection
    // writable.
    v.label(slot->protectionLabel).classes(build::kLocalClass).signedInt(1).defaultValue(0);
    return v.done();
}

CDDObject* channelModuleSetup(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object);
    // The menu is offline-only. Its items follow kSlots order, so the selections appear from slot
    // 01 to slot 11.
    m.label("Channel Module Setup").access(ddAccessOffline).items();
    for (const Slot& slot : kSlots) m.item(slot.id);
    return m.done();
}

}  // namespace

// Registers busParameter for the bus-parameter table. Each of the eleven slots gets two builders,
// one for its selection and one for its protection, and the setup menu is registered last.
void describeBusParameters(description::Catalogue& catalogue) {
    catalogue.family(kBusParameters, busParameter);
    for (const Slot& slot : kSlots) {
        catalogue.builder(slot.id, slotSelection);
        catalogue.builder(slot.protection, slotProtection);
    }
    catalogue.builder(oid::_MPXGSD_channel_module_setup, channelModuleSetup);
}

}  // namespace device
