// The device-wide objects of each totalizer: its channel selector with the
// diagnostic copy and their commands, the actions the selector names, the
// copies between the block's channel and the selector, the unit bookkeeping
// locals and methods, and the block's unit parameter that they act on. Every
// builder and method of the procedures that belongs to a totalizer takes its
// identifiers from this one table, one row per totalizer.
//
// A row names its totalizer's descriptor (blocks/totalizer) and what lies
// outside it; what the descriptor names, the row's members take from it: the
// selector (the descriptor's channel copy), the block object, the block's
// channel, the unit parameter and its commands (twins of Totalizer 1's), the
// copy after an edit of the channel, the save-and-restore method and the
// four bookkeeping locals.
#pragma once

#include "blocks/totalizer/totalizer.h"
#include "registry/object_ids.h"

#include <cstdint>

namespace procedures {

struct TotalizerObjects {
    // The totalizer whose objects these are.
    const totalizer::Totalizer& descriptor;
    // The channel selector, its diagnostic copy, and the block object that
    // the three commands address.
    int32_t selector = descriptor.outside.channelCopy;
    int32_t diagnosticCopy;
    int32_t block = descriptor.outside.blockObject;
    int32_t readSelector;
    int32_t writeSelector;
    int32_t readDiagnosticCopy;
    // The block's unit parameter and its two commands.
    int32_t unit = descriptor.variables.unit;
    int32_t readUnit = descriptor.commands.readUnit;
    int32_t writeUnit = descriptor.commands.writeUnit;
    // The selector's actions: before an edit (the save), after an edit (the
    // unit correction), after a read (the copy of the block's channel), and
    // after a write (0 where none).
    int32_t save;
    int32_t correctUnit;
    int32_t afterRead;
    int32_t afterWrite;
    // Whether the unit correction sends the channel and the unit to the device.
    bool correctionSends;
    // Whether the copy after a read moves the channel as an integer value
    // rather than as a long value.
    bool afterReadByInteger = false;
    // The block's channel parameter, the copy of its edited value into the
    // selector (its first post-edit action), and the copy of an edited value
    // into it, which no object names.
    int32_t channel = descriptor.variables.channel;
    int32_t copyChannel = descriptor.outside.copyChannel;
    int32_t copyIntoChannel;
    // The other two bookkeeping methods.
    int32_t restore;
    int32_t saveAndRestore = descriptor.outside.saveAndRestoreUnits;
    // The three flags (volume flow, corrected volume flow, mass flow) that
    // no method reads or writes, then the remembered channel and the three
    // unit memories.
    int32_t flags[3];
    totalizer::Bookkeeping bookkeeping = descriptor.bookkeeping;
};

inline constexpr TotalizerObjects kTotalizerObjects[] = {
    {
        .descriptor = totalizer::kTotalizer1,
        .diagnosticCopy = oid::func2_TOT_channel_new_DIAGNOSTIC,
        .readSelector = oid::read_func2_TOT_channel_new,
        .writeSelector = oid::write_func2_TOT_channel_new,
        .readDiagnosticCopy = oid::read_func2_TOT_channel_new_DIAGNOSTIC,
        .save = oid::method_save_tot1_units,
        .correctUnit = oid::Meth_CR_1940_Tot2,
        .afterRead = oid::method_integer_sync_fx__func2_TOT_channel_WITH_func2_TOT_channel_new,
        .afterWrite = oid::Meth_CR_1940_Tot2_WRITE,
        .correctionSends = true,
        .copyIntoChannel = oid::method_integer_sync__func2_TOT_channel_new_WITH_func2_TOT_channel,
        .restore = oid::method_restore_tot1_units,
        .flags = {oid::local_func2_TOT_volflow_unit_is_no_longer_default,
                  oid::local_func2_TOT_ref_volflow_unit_is_no_longer_default,
                  oid::local_func2_TOT_massflow_unit_is_no_longer_default},
    },
    {
        .descriptor = totalizer::kTotalizer2,
        .diagnosticCopy = oid::func3_TOT_channel_new_DIAGNOSTIC,
        .readSelector = oid::read_func3_TOT_channel_new,
        .writeSelector = oid::write_func3_TOT_channel_new,
        .readDiagnosticCopy = oid::read_func3_TOT_channel_new_DIAGNOSTIC,
        .save = oid::method_save_tot2_units,
        .correctUnit = oid::Meth_CR_1940_Tot3,
        .afterRead = oid::method_integer_sync_fx__func3_TOT_channel_WITH_func3_TOT_channel_new,
        .afterWrite = 0,
        .correctionSends = false,
        .copyIntoChannel = oid::method_integer_sync__func3_TOT_channel_new_WITH_func3_TOT_channel,
        .restore = oid::method_restore_tot2_units,
        .flags = {oid::local_func3_TOT_volflow_unit_is_no_longer_default,
                  oid::local_func3_TOT_ref_volflow_unit_is_no_longer_default,
                  oid::local_func3_TOT_massflow_unit_is_no_longer_default},
    },
    {
        .descriptor = totalizer::kTotalizer3,
        .diagnosticCopy = oid::func4_TOT_channel_new_DIAGNOSTIC,
        .readSelector = oid::read_func4_TOT_channel_new,
        .writeSelector = oid::write_func4_TOT_channel_new,
        .readDiagnosticCopy = oid::read_func4_TOT_channel_new_DIAGNOSTIC,
        .save = oid::method_save_tot3_units,
        .correctUnit = oid::Meth_CR_1940_Tot4,
        // Its own copy of the block's channel, as for the other two.
        .afterRead = oid::method_integer_sync_fx__func4_TOT_channel_WITH_func4_TOT_channel_new,
        .afterWrite = 0,
        .correctionSends = false,
        .afterReadByInteger = true,
        .copyIntoChannel = oid::method_integer_sync__func4_TOT_channel_new_WITH_func4_TOT_channel,
        .restore = oid::method_restore_tot3_units,
        .flags = {oid::local_func4_TOT_volflow_unit_is_no_longer_default,
                  oid::local_func4_TOT_ref_volflow_unit_is_no_longer_default,
                  oid::local_func4_TOT_massflow_unit_is_no_longer_default},
    },
};

// The row whose object `id` is (any identifier the row names);
// build::notInTable for none.
const TotalizerObjects& totalizerObjectsOf(int32_t id);

}  // namespace procedures
