#pragma once
// The header lines of the two table files, field by field: what the pages' Save writes and what
// reading a saved file back expects.

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 8> POWER_CSV_WAVELENGTHS = {
    "", "1310nm", "1310nm", "1310nm", "1490nm", "1490nm", "1550nm", "1550nm"};
inline constexpr std::array<std::string_view, 8> POWER_CSV_FIELDS = {
    "NO.", "REF", "Power", "CW/Burst", "REF", "Power", "REF", "Power"};

inline constexpr std::array<std::string_view, 10> THRESHOLD_CSV_WAVELENGTHS = {
    "", "1310nm", "1310nm", "1310nm", "1490nm", "1490nm", "1490nm", "1550nm", "1550nm", "1550nm"};
inline constexpr std::array<std::string_view, 10> THRESHOLD_CSV_FIELDS = {
    "NO.", "PASS", "WARN", "FAIL", "PASS", "WARN", "FAIL", "PASS", "WARN", "FAIL"};
// Every threshold limit is written with its unit right after the number.
inline constexpr std::string_view THRESHOLD_CSV_LIMIT_UNIT = "dBm";
