// SPDX-FileCopyrightText: The Lumaro developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Builds stored records byte by byte for the tests, independently of the program's own helpers.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "records are built little-endian");

using TestRecord = std::array<uint8_t, 30>;

inline TestRecord BuildTestRecord(uint8_t kind, uint8_t mode, std::array<float, 3> levels,
                                  std::array<float, 3> refs) {
    TestRecord r{};
    for (int i = 0; i < 3; ++i) {
        std::memcpy(r.data() + 4 * i, &levels[i], 4);
        std::memcpy(r.data() + 12 + 4 * i, &refs[i], 4);
    }
    r[24] = kind;
    r[29] = mode;
    return r;
}
