// Any bytes as a .loc file: every entry stays within what the table holds.
#include "TextTable.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace thornmere;
    const TextTable table = TextTable::Parse({data, size}, 189);
    for (int n = -1; n <= table.Capacity(); ++n) {
        const auto entry = table.Entry(n);
        if (entry.empty()) continue;
        if (entry.size() > static_cast<std::size_t>(TextEntryCapacity)) std::abort();
        if (entry.size() > static_cast<std::size_t>(table.Length(n))) std::abort();
        // Reads every code held, so that the sanitizer sees any access beyond the store.
        const auto [lowest, highest] = std::minmax_element(entry.begin(), entry.end());
        if (*lowest > *highest) std::abort();
    }
    return 0;
}
