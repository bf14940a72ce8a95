// The device-wide objects of each totalizer: its channel selector with the
// diagnostic copy and their commands, the actions the selector names, the
// unit bookkeeping locals and methods, and the block's unit parameter that
// they act on. Every builder and method of the procedures that belongs to a
// totalizer takes its identifiers from this one table, one row per
// totalizer.
//
// Totalizer 1's row names what its descriptor (blocks/totalizer) names too:
// the selector is the descriptor's channel copy, and the save-and-restore
// method and the four bookkeeping locals are the descriptor's; a test keeps
// the two alike. Once the descriptors of Totalizer 2 and 3 exist, the rows
// can take those identifiers from the descriptors instead.
#pragma once

#include "blocks/totalizer/totalizer.h"
#include "registry/object_ids.h"

#include <cstdint>

namespace procedures {

struct TotalizerObjects {
    // The channel selector, its diagnostic copy, and the block object that
    // the three commands address.
    int32_t selector;
    int32_t diagnosticCopy;
    int32_t block;
    int32_t readSelector;
    int32_t writeSelector;
    int32_t readDiagnosticCopy;
    // The block's unit parameter and its two commands.
    int32_t unit;
    int32_t readUnit;
    int32_t writeUnit;
    // The selector's actions: before an edit (the save), after an edit (the
    // unit correction), after a read (the copy of the block's channel), and
    // after a write (0 where none).
    int32_t save;
    int32_t correctUnit;
    int32_t afterRead;
    int32_t afterWrite;
    // Whether the unit correction sends the channel and the unit to the device.
    bool correctionSends;
    // The other two bookkeeping methods.
    int32_t restore;
    int32_t saveAndRestore;
    // The three flags (volume flow, corrected volume flow, mass flow) that
    // no method reads or writes, then the remembered channel and the three
    // unit memories.
    int32_t flags[3];
    totalizer::Bookkeeping bookkeeping;
};

inline constexpr TotalizerObjects kTotalizerObjects[] = {
    {
        .selector = oid::func2_TOT_channel_new,
        .diagnosticCopy = oid::func2_TOT_channel_new_DIAGNOSTIC,
        .block = oid::function_block_2,
        .readSelector = oid::read_func2_TOT_channel_new,
        .writeSelector = oid::write_func2_TOT_channel_new,
        .readDiagnosticCopy = oid::read_func2_TOT_channel_new_DIAGNOSTIC,
        .unit = oid::func2_TOT_unit_tot,
        .readUnit = oid::read_func2_TOT_unit_tot,
        .writeUnit = oid::write_func2_TOT_unit_tot,
        .save = oid::method_save_tot1_units,
        .correctUnit = oid::Meth_CR_1940_Tot2,
        .afterRead = oid::method_integer_sync_fx__func2_TOT_channel_WITH_func2_TOT_channel_new,
        .afterWrite = oid::Meth_CR_1940_Tot2_WRITE,
        .correctionSends = true,
        .restore = oid::method_restore_tot1_units,
        .saveAndRestore = oid::method_save_and_restore_tot1_units,
        .flags = {oid::local_func2_TOT_volflow_unit_is_no_longer_default,
                  oid::local_func2_TOT_ref_volflow_unit_is_no_longer_default,
                  oid::local_func2_TOT_massflow_unit_is_no_longer_default},
        .bookkeeping = {oid::local_func2_TOT_channel_new, oid::local_tot1_unit_massflow, oid::local_tot1_unit_volflow,
                        oid::local_tot1_unit_ref_volflow},
    },
    {
        .selector = oid::func3_TOT_channel_new,
        .diagnosticCopy = oid::func3_TOT_channel_new_DIAGNOSTIC,
        .block = oid::function_block_3,
        .readSelector = oid::read_func3_TOT_channel_new,
        .writeSelector = oid::write_func3_TOT_channel_new,
        .readDiagnosticCopy = oid::read_func3_TOT_channel_new_DIAGNOSTIC,
        .unit = oid::func3_TOT_unit_tot,
        .readUnit = oid::read_func3_TOT_unit_tot,
        .writeUnit = oid::write_func3_TOT_unit_tot,
        .save = oid::method_save_tot2_units,
        .correctUnit = oid::Meth_CR_1940_Tot3,
        .afterRead = oid::method_integer_sync_fx__func3_TOT_channel_WITH_func3_TOT_channel_new,
        .afterWrite = 0,
        .correctionSends = false,
        .restore = oid::method_restore_tot2_units,
        .saveAndRestore = oid::method_save_and_restore_tot2_units,
        .flags = {oid::local_func3_TOT_volflow_unit_is_no_longer_default,
                  oid::local_func3_TOT_ref_volflow_unit_is_no_longer_default,
                  oid::local_func3_TOT_massflow_unit_is_no_longer_default},
        .bookkeeping = {oid::local_func3_TOT_channel_new, oid::local_tot2_unit_massflow, oid::local_tot2_unit_volflow,
                        oid::local_tot2_unit_ref_volflow},
    },
    {
        .selector = oid::func4_TOT_channel_new,
        .diagnosticCopy = oid::func4_TOT_channel_new_DIAGNOSTIC,
        .block = oid::function_block_4,
        .readSelector = oid::read_func4_TOT_channel_new,
        .writeSelector = oid::write_func4_TOT_channel_new,
        .readDiagnosticCopy = oid::read_func4_TOT_channel_new_DIAGNOSTIC,
        .unit = oid::func4_TOT_unit_tot,
        .readUnit = oid::read_func4_TOT_unit_tot,
        .writeUnit = oid::write_func4_TOT_unit_tot,
        .save = oid::method_save_tot3_units,
        .correctUnit = oid::Meth_CR_1940_Tot4,
        // Its own copy of the block's channel, as for the other two.
        .afterRead = oid::method_integer_sync_fx__func4_TOT_channel_WITH_func4_TOT_channel_new,
        .afterWrite = 0,
        .correctionSends = false,
        .restore = oid::method_restore_tot3_units,
        .saveAndRestore = oid::method_save_and_restore_tot3_units,
        .flags = {oid::local_func4_TOT_volflow_unit_is_no_longer_default,
                  oid::local_func4_TOT_ref_volflow_unit_is_no_longer_default,
                  oid::local_func4_TOT_massflow_unit_is_no_longer_default},
        .bookkeeping = {oid::local_func4_TOT_channel_new, oid::local_tot3_unit_massflow, oid::local_tot3_unit_volflow,
                        oid::local_tot3_unit_ref_volflow},
    },
};

// The row whose object `id` is (any identifier the row names); HostCannotAnswer
// for none: the builder table and the method switch send only these objects.
const TotalizerObjects& totalizerObjectsOf(int32_t id);

}  // namespace procedures
