#pragma once
// The one number format of the pages' display texts: "%.2f", as printf gives it, so a value just
// below zero shows "-0.00" and the texts of the screen, the files and the reports all agree.

#include <string>

std::string FormatFixed2(double value);
