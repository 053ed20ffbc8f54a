#pragma once
// DecodePowerRecord: one stored record's 30 bytes into the texts of its table row.

#include <cstdint>

#include "power/power_table.h"

void DecodePowerRecord(const uint8_t* record, int row, PowerTable& table);
