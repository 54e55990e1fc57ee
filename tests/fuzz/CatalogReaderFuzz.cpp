#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString fault = FuzzTargets::catalogReader(data, size);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "catalogue reader: %s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
