#include "bench/bench.h"
bool RunUploadBench() {
    return true;
}
