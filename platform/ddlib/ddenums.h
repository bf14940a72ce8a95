// Codes of the object-model library's enumerations. Values the module uses
// without a library name are passed as numbers (static_cast).
#pragma once

#include <cstdint>

enum enumDDObjectKind : int32_t {
    ddKindVariable = 0,
    ddKindCommand = 1,
    ddKindMenu = 2,
    ddKindEditDisplay = 3,
    ddKindMethod = 4,
    ddKindRefresh = 5,
    ddKindUnit = 6,
    ddKindWriteAsOne = 7,
    ddKindArray = 8,
    ddKindCollection = 9,
    ddKindItemArray = 10,
    ddKindConnection = 11,
    ddKindBlock = 12,
    ddKindRecord = 13,
    ddKindVariableList = 15,
    ddKindResponseCodes = 18,
};

enum enumDDVariableType : int32_t {
    ddTypeFloat = 0,
    ddTypeInteger = 2,
    ddTypeUnsigned = 3,
    ddTypeEnumerated = 4,
    ddTypeBitEnumerated = 5,
    ddTypeString = 7,
    ddTypeTimeStamp = 18,
};

// Class codes 0 to 18; the module names 9 and 12 and passes the others as
// numbers.
enum enumDDVariableClassType : int32_t {
    ddClassDynamic = 9,
    ddClassLocal = 12,
};
constexpr int32_t ddVariableClassCount = 19;

enum enumDDVariableHandlingType : int32_t {
    ddHandlingWrite = 0,
    ddHandlingRead = 1,
};

enum enumDDAccessType : int32_t {
    ddAccessOnline = 0,
    ddAccessOffline = 1,
};
enum enumDDMethodClass : int32_t {};
enum enumDDMenuItemQualificationType : int32_t {};

enum enumDDDataItemType : int32_t {
    ddDataItemConstant = 0,
    ddDataItemReference = 1,
};

enum enumDDCommandOperationType : int32_t {
    ddOperationRead = 2,
    ddOperationWrite = 3,
};

enum enumDDBlockType : int32_t {
    ddBlockPhysical = 0,
    ddBlockTransducer = 1,
    ddBlockFunction = 2,
};

enum enumDDBlockKind : int32_t {};
