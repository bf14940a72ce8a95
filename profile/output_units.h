// The output-unit enumeration that every analog-input block offers: the
// unit codes of the PROFIBUS PA code list with the unit's symbol as the
// description and its name, in up to five languages, as the help, then the
// special codes. One table for all blocks; each block's descriptor says its
// default, its largest index and the rows it inserts or appends.
#pragma once

#include "core/text.h"
#include "frame/builders.h"

#include <cstddef>
#include <span>

namespace profile {

// The 537 unit rows: the codes 1000 to 1520 and 1551 to 1566, ascending.
inline constexpr std::size_t kUnitRowCount = 537;
extern const build::Enumerator kUnitRows[kUnitRowCount];

// The unit rows from the code `first` to the code `last`, both of 1000 to
// 1520, where each code stands at its offset from 1000: the rows that other
// blocks' unit enumerations share with this one.
constexpr std::span<const build::Enumerator> unitRows(int32_t first, int32_t last) {
    return {kUnitRows + (first - 1000), static_cast<std::size_t>(last - first + 1)};
}

// The code after which a block inserts rows of its own.
inline constexpr int32_t kInsertAfterCode = 1520;

// The special rows that follow the unit rows: not used, unknown, special,
// and a blank; each with an empty help.
extern const build::Enumerator kSpecialUnitRows[4];

// The last row: the unit the user gives as text, described by the current
// value of the block's output unit text.
inline constexpr int32_t kUnitTextCode = 1995;

// Rows that a block adds to its enumeration (its descriptor's OutputUnits),
// here so that every block that offers them names the same rows: the
// normal cubic metre per time unit, inserted after the code 1520, whose
// helps are entries of the description's text dictionary; and kilograms
// per normal litre, appended after the unit-text row.
inline constexpr build::Enumerator kNormalCubicMetreFlow[] = {
    {1522, "Nm³/s"_t, " unit_1522_help"},
    {1523, "Nm³/min"_t, " unit_1523_help"},
    {1524, "Nm³/h"_t, " unit_1524_help"},
    {1525, "Nm³/d"_t, " unit_1525_help"},
};
inline constexpr build::Enumerator kKilogramsPerNormalLitre[] = {{34405, "kg/Nl"}};

}  // namespace profile
