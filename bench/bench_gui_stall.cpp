#include "bench/bench.h"
bool RunGuiStallBench() {
    return true;
}
