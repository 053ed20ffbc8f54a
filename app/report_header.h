#pragma once
#include "report/report_header.h"  // IWYU pragma: export
