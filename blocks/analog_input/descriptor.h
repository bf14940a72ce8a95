// The instance descriptor of an analog-input block. Every analog-input block
// of the device is the one template of this folder filled in from a
// descriptor: its objects' identifiers by role (two blocks have a layout of
// their own, so nothing is computed from a base identifier), the texts and
// constants in which the blocks differ, the configuration of its output-unit
// enumeration, and the structural differences that the template offers as
// fields. A new block is a new descriptor (see
// docs/analog-input-instances.md).
#pragma once

#include "frame/attribute_calculation.h"
#include "frame/rows.h"
#include "profile/alarm_records.h"
#include "profile/block_number.h"
#include "profile/standard_parameters.h"
#include "validity/korvant.h"

#include <cstdint>
#include <optional>
#include <span>

namespace analog_input {

// The four limits (HiHi, Hi, Lo, LoLo) and the alarm records of a block.
using profile::AlarmRecord;
using profile::Limit;
using enum profile::Limit;

// The block's variables by role.
struct Variables {
    // The profile's standard parameters (profile/standard_parameters.h):
    // the block header here, the modes, alarm sums and batch record below.
    profile::BlockHeader header;
    int32_t alarmHysteresis;
    int32_t limits[kLimits];
    int32_t filterTime, channel;
    profile::BlockModes modes;
    profile::AlarmSums alarmSums;
    profile::Batch batch;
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
    // The block object every command names (built by the block itself where
    // it says `buildsBlockObject`).
    int32_t blockObject;
    // The alarm overview page, first item of the alarm window.
    int32_t alarmOverview;
    // The pages by which the device-wide menus offer the block: its online
    // display page, its simulation menu and its online tab (0 where it has
    // none). The template builds none of them; the menus that list blocks
    // take them from here (menus/function_blocks.h).
    int32_t onlineDisplayPage;
    int32_t simulationMenu = 0;
    int32_t onlineTab = 0;
};

// The hysteresis's range and default: the range 0 to 50 with the default
// 0.5, or no range and one hundredth of the output span as the default, from
// the host's current output range values.
enum class HysteresisRange { ZeroToFifty, NoneSpanHundredth };

// What the hysteresis check hands its runtime as "var_id": the item
// identifiers of the hysteresis and the output unit as a list, or the
// hysteresis's alone as an integer.
enum class CheckItemIds { HysteresisAndUnit, HysteresisOnly };

// Where the hysteresis's range (0 to 50) puts its minimum: before the
// default (the template's), or after the display format, right before the
// maximum.
enum class HysteresisMinimum { BeforeDefault, AfterFormat };
// The order of the hysteresis's and the four limits' handling and their
// post-edit action, the check: the handling first (the template's), or the
// check first.
enum class CheckAction { AfterHandling, BeforeHandling };
// The order in which the check method puts its access and its class: the
// access first (the template's), or the class first.
enum class MethodOrder { AccessThenClass, ClassThenAccess };

// A help of the block's own for one of its variables: another text, or
// none at all (nullptr: the builder sets no help, not even an empty one).
struct Help {
    int32_t variable;
    const char* text;
};

// The block's output-unit enumeration: the shared table of unit rows
// (profile/output_units.h) with this block's default, largest index and the
// rows it inserts after the code 1520 or appends after the unit-text row
// 1995 (rows that profile/output_units.h holds too, never the block's own
// copy).
struct OutputUnits {
    int32_t defaultCode;
    int32_t maxIndex;
    std::span<const build::Enumerator> inserted = {};
    std::span<const build::Enumerator> appended = {};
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
    // The channel's default (none) and largest index (its value).
    build::Value channelDefault = {};
    std::optional<int32_t> channelMaxIndex = {};
    // The fail-safe type's default and largest index.
    build::Value fsafeTypeDefault = build::integer(0);
    int32_t fsafeTypeMaxIndex = 2;
    // Helps of the block's own, by variable.
    std::span<const Help> helps = {};

    // Structural differences that more than one block shares.
    // Where a group of menus puts its access (build::MenuAccess): nowhere
    // (the library's default stands), online (0) after their items, or
    // offline (1) before their labels. The alarm window and its five pages:
    build::MenuAccess alarmPagesAccess = build::kNoAccess;
    // Whether each alarm sum makes a first pass before its texts and classes:
    // the empty label alone, then the classes cleared and class 14 set. The
    // second pass overwrites the first, which stays because the library sees
    // it.
    bool alarmSumsTwice = false;
    // The diagnosis page, the simulation dialog and its two pages.
    build::MenuAccess onlinePagesAccess = build::accessAfterItems(ddAccessOnline);
    // Whether the parameter tab lists the channel after the static revision
    // and the display's input group shows it first (qualification 1).
    bool channelOnPages = false;
    HysteresisRange hysteresisRange = HysteresisRange::ZeroToFifty;
    CheckItemIds checkItemIds = CheckItemIds::HysteresisAndUnit;
    HysteresisMinimum hysteresisMinimum = HysteresisMinimum::BeforeDefault;
    CheckAction checkAction = CheckAction::AfterHandling;
    MethodOrder checkMethodOrder = MethodOrder::AccessThenClass;
    // Whether the block is there only in the manufacturer-specific
    // ident-number selection (validity/validity.h): its modes, output,
    // fail-safe value, simulation values and simulation dialog are then
    // valid only there; with `alarmPagesInSelection`, its alarm window and
    // alarm pages too.
    bool manufacturerSelectionOnly = false;
    bool alarmPagesInSelection = false;
    // The number of the block object (profile/block_number.h): fixed, or the
    // manufacturer's number and the profile's number under the
    // profile-specific ident-number selection. Whether the block builds its
    // block object itself; otherwise the device-wide block objects build it
    // (procedures/block_objects.cpp), with this number all the same.
    profile::BlockNumber blockNumber;
    bool buildsBlockObject = false;
};

}  // namespace analog_input
