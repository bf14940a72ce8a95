// The device-wide objects of each totalizer: its channel selector with the
// diagnostic copy and their commands, the actions the selector names, the
// unit bookkeeping locals and methods, and the block's unit parameter that
// they act on. Every builder and method of the procedures that belongs to a
// totalizer takes its identifiers from this one table, one row per
// totalizer.
//
// What a totalizer's descriptor (blocks/totalizer) names, each row takes
// from it: the selector (the descriptor's channel copy), the block object,
// the unit parameter and its commands (twins of Totalizer 1's), the
// save-and-restore method and the four bookkeeping locals.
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
        .selector = totalizer::kTotalizer1.channelCopy,
        .diagnosticCopy = oid::func2_TOT_channel_new_DIAGNOSTIC,
        .block = totalizer::kTotalizer1.block.id,
        .readSelector = oid::read_func2_TOT_channel_new,
        .writeSelector = oid::write_func2_TOT_channel_new,
        .readDiagnosticCopy = oid::read_func2_TOT_channel_new_DIAGNOSTIC,
        .unit = totalizer::kTotalizer1.twin(oid::func2_TOT_unit_tot),
        .readUnit = totalizer::kTotalizer1.twin(oid::read_func2_TOT_unit_tot),
        .writeUnit = totalizer::kTotalizer1.twin(oid::write_func2_TOT_unit_tot),
        .save = oid::method_save_tot1_units,
        .correctUnit = oid::Meth_CR_1940_Tot2,
        .afterRead = oid::method_integer_sync_fx__func2_TOT_channel_WITH_func2_TOT_channel_new,
        .afterWrite = oid::Meth_CR_1940_Tot2_WRITE,
        .correctionSends = true,
        .restore = oid::method_restore_tot1_units,
        .saveAndRestore = totalizer::kTotalizer1.saveAndRestoreUnits,
        .flags = {oid::local_func2_TOT_volflow_unit_is_no_longer_default,
                  oid::local_func2_TOT_ref_volflow_unit_is_no_longer_default,
                  oid::local_func2_TOT_massflow_unit_is_no_longer_default},
        .bookkeeping = totalizer::kTotalizer1.bookkeeping,
    },
    {
        .selector = totalizer::kTotalizer2.channelCopy,
        .diagnosticCopy = oid::func3_TOT_channel_new_DIAGNOSTIC,
        .block = totalizer::kTotalizer2.block.id,
        .readSelector = oid::read_func3_TOT_channel_new,
        .writeSelector = oid::write_func3_TOT_channel_new,
        .readDiagnosticCopy = oid::read_func3_TOT_channel_new_DIAGNOSTIC,
        .unit = totalizer::kTotalizer2.twin(oid::func2_TOT_unit_tot),
        .readUnit = totalizer::kTotalizer2.twin(oid::read_func2_TOT_unit_tot),
        .writeUnit = totalizer::kTotalizer2.twin(oid::write_func2_TOT_unit_tot),
        .save = oid::method_save_tot2_units,
        .correctUnit = oid::Meth_CR_1940_Tot3,
        .afterRead = oid::method_integer_sync_fx__func3_TOT_channel_WITH_func3_TOT_channel_new,
        .afterWrite = 0,
        .correctionSends = false,
        .restore = oid::method_restore_tot2_units,
        .saveAndRestore = totalizer::kTotalizer2.saveAndRestoreUnits,
        .flags = {oid::local_func3_TOT_volflow_unit_is_no_longer_default,
                  oid::local_func3_TOT_ref_volflow_unit_is_no_longer_default,
                  oid::local_func3_TOT_massflow_unit_is_no_longer_default},
        .bookkeeping = totalizer::kTotalizer2.bookkeeping,
    },
    {
        .selector = totalizer::kTotalizer3.channelCopy,
        .diagnosticCopy = oid::func4_TOT_channel_new_DIAGNOSTIC,
        .block = totalizer::kTotalizer3.block.id,
        .readSelector = oid::read_func4_TOT_channel_new,
        .writeSelector = oid::write_func4_TOT_channel_new,
        .readDiagnosticCopy = oid::read_func4_TOT_channel_new_DIAGNOSTIC,
        .unit = totalizer::kTotalizer3.twin(oid::func2_TOT_unit_tot),
        .readUnit = totalizer::kTotalizer3.twin(oid::read_func2_TOT_unit_tot),
        .writeUnit = totalizer::kTotalizer3.twin(oid::write_func2_TOT_unit_tot),
        .save = oid::method_save_tot3_units,
        .correctUnit = oid::Meth_CR_1940_Tot4,
        // Its own copy of the block's channel, as for the other two.
        .afterRead = oid::method_integer_sync_fx__func4_TOT_channel_WITH_func4_TOT_channel_new,
        .afterWrite = 0,
        .correctionSends = false,
        .restore = oid::method_restore_tot3_units,
        .saveAndRestore = totalizer::kTotalizer3.saveAndRestoreUnits,
        .flags = {oid::local_func4_TOT_volflow_unit_is_no_longer_default,
                  oid::local_func4_TOT_ref_volflow_unit_is_no_longer_default,
                  oid::local_func4_TOT_massflow_unit_is_no_longer_default},
        .bookkeeping = totalizer::kTotalizer3.bookkeeping,
    },
};

// The row whose object `id` is (any identifier the row names); HostCannotAnswer
// for none: the builder table and the method switch send only these objects.
const TotalizerObjects& totalizerObjectsOf(int32_t id);

}  // namespace procedures
