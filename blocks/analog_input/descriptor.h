// The instance descriptor of an analog-input block. Every analog-input block
// of the device is the one template of this folder filled in from a
// descriptor: its objects' identifiers by role (two blocks have a layout of
// their own, so nothing is computed from a base identifier), the texts and
// constants in which the blocks differ, the configuration of its output-unit
// enumeration, and per-role overrides where a block builds an object in a
// way of its own. A new block is a new descriptor (see
// docs/analog-input-instances.md).
#pragma once

#include "frame/attribute_calculation.h"
#include "frame/builders.h"

#include <cstdint>
#include <span>

namespace analog_input {

// The four limits of a block, and everything that comes in fours with them,
// in the order hi_hi, hi, lo, lo_lo.
enum Limit { HiHi, Hi, Lo, LoLo, kLimits };

// The five variables of one alarm record.
struct AlarmRecord {
    int32_t unacknowledged, state, timeStamp, subcode, value;
};

// The block's variables by role.
struct Variables {
    // The block header record, in record order.
    int32_t blkReserve, blkObject, blkParentClass, blkClass, blkDdReference, blkDdRevision, blkProfile,
        blkProfileRevision, blkExecutionTime, blkNumParameters, blkIndexView1, blkNumViewLists;
    int32_t staticRevision, tagDesc, strategy, alertKey;
    int32_t alarmHysteresis;
    int32_t limits[kLimits];
    int32_t filterTime, channel;
    int32_t targetMode, actualMode, permittedMode, normalMode;
    int32_t currentAlarmSum, unacknowledgedAlarmSum, unreportedAlarmSum, disabledAlarmSum;
    int32_t batchId, batchUnit, batchOperation, batchPhase;
    int32_t outValue, outQuality, outLimit;
    int32_t pvUpper, pvLower, outUpper, outLower;
    int32_t outUnit, decimalPoint, linType, fsafeType, fsafeValue;
    AlarmRecord records[kLimits];
    int32_t simulateValue, simulateQuality, simulateLimit, simulationEnabled;
    int32_t outUnitText;
    // The variables that take the fields of the output-scale record that a
    // read does not deliver into the block's own variables.
    int32_t dummy2Bytes, dummy1Byte, dummyFloat;
};

// A variable of the block by its role.
using VariableRole = int32_t Variables::*;

// The block's read and write commands by the parameter they carry.
struct Commands {
    int32_t readHeader, readStaticRevision;
    int32_t readTagDesc, writeTagDesc, readStrategy, writeStrategy, readAlertKey, writeAlertKey;
    int32_t readTargetMode, writeTargetMode, readMode, readAlarmSums;
    int32_t readBatch, writeBatch;
    int32_t readOut, writeOut, readPv, writePv;
    // The output scale: a read into the range values, a read into the unit
    // and the decimal point, and the write of all four.
    int32_t readOutScale, readOutScale2, writeOutScale;
    int32_t readLinType, writeLinType, readChannel, writeChannel, readFilterTime, writeFilterTime;
    int32_t readFSafeType, writeFSafeType, readFSafeValue, writeFSafeValue;
    int32_t readHysteresis, writeHysteresis;
    int32_t readLimits[kLimits], writeLimits[kLimits];
    int32_t readAlarmRecords[kLimits];
    int32_t readSimulate, writeSimulate, readUnitText, writeUnitText;
};

// The block's collections, menus and pages by role.
struct Menus {
    int32_t collection, shortCollection, blankCollection;
    int32_t valueDisplay, barDisplay, diagnosisPage, alarmWindow;
    int32_t alarmPages[kLimits];
    int32_t alarmSumPage, displayPage, displayGroup, displayGroupOut, displayGroupIn;
    int32_t simulationDialog, simulationInputPage, simulationInputGroup, simulationOutputPage,
        simulationOutputGroup;
    int32_t tab, batchTab, pvRangeTab, outScaleTab, fsafeTab, limitsTab, interfaceTab;
};

// Objects of the block that lie among the device-wide objects.
struct Outside {
    // The block object every command names.
    int32_t blockObject;
    // The alarm overview page, first item of the alarm window.
    int32_t alarmOverview;
};

// Where the alarm window and its pages put their access: nowhere (the
// library's default stands), or online (0) after their items.
enum class AlarmPagesAccess { None, OnlineAfterItems };

// The block's output-unit enumeration: the shared table of unit rows
// (unit_table.h) with this block's default, largest index and rows of its own
// inserted after the code 1520 or appended after the unit-text row 1995.
struct OutputUnits {
    int32_t defaultCode;
    int32_t maxIndex;
    std::span<const build::Enumerator> inserted = {};
    std::span<const build::Enumerator> appended = {};
};

// A builder of the block's own for one object, in place of the template's.
struct Override {
    int32_t id;
    AttributeBuilder builder;
};

struct AnalogInput {
    // Objects.
    Variables variables;
    Commands commands;
    Menus menus;
    int32_t unitRelation;
    int32_t checkMethod;
    Outside outside;

    // Texts and constants.
    // The block's name: the label of its value display, diagnosis page, alarm
    // window, display page and group, simulation dialog and tab, and the
    // description of every member of its first collection.
    const char* blockLabel;
    const char* outValueLabel;
    // The channel's one value and its description.
    build::Enumerator channel;
    build::Value filterTimeDefault;
    build::Value pvUpperDefault, pvLowerDefault, outUpperDefault, outLowerDefault;
    OutputUnits outputUnits;
    AlarmPagesAccess alarmPagesAccess = AlarmPagesAccess::None;

    // Structural differences, applied after the template's builders.
    std::span<const Override> overrides = {};
};

}  // namespace analog_input
