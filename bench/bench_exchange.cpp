#include "bench/bench.h"
bool RunExchangeBench() {
    return true;
}
