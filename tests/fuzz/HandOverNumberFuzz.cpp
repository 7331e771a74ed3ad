// Any bytes as a campaign hand-over file: a number is read only as what a write of it gives back.
#include "CampaignFiles.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace thornmere;
    const HandOverNumber n = ParseHandOverNumber({data, size});
    if (n.ok()) {
        const HandOverNumber again = ParseHandOverNumber(FormatHandOverNumber(n.value));
        if (!again.ok() || again.value != n.value) std::abort();
    }
    return 0;
}
