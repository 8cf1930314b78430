// The weather, receptor and summary files through calc. The first byte chooses the call (the
// selector 0 to 3, the standard kind and the calculation type); the rest is split at the
// separator line into fumismet4.mls, fumisrec4.mls and semis4.mls.
#include "FuzzFolder.h"
#include "plumekit.h"

#include <array>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const fuzzing::FuzzFolder& folder = fuzzing::FuzzFolder::Get();
    const auto parts = fuzzing::SplitInput(fuzzing::AsText(data + 1, size - 1), 3);
    folder.Write("fumismet4.mls", parts[0]);
    folder.Write("fumisrec4.mls", parts[1]);
    folder.Write("semis4.mls", parts[2]);

    static constexpr std::array<const char*, 3> kCalcTypes
        = { "ClassicFumis", "NewFumis", "Tovak" };
    const uint8_t choice = data[0];
    int32_t selector = choice % 4;
    int32_t kind = selector == plumekit::kSelectorVisibility ? 1 : (choice / 4) % 2;
    float standard = kind == 1 ? 35.0f : (selector == plumekit::kSelectorPm25 ? 65.0f : 150.0f);
    std::string calcType = kCalcTypes[(choice / 8) % kCalcTypes.size()];
    const std::string written = calcType;
    std::string path = folder.path();
    calc(&selector, &standard, &kind, path.data(), calcType.data(),
        static_cast<int32_t>(path.size()), static_cast<int32_t>(calcType.size()));
    if (calcType != written) {
        std::abort(); // the calculation-type buffer must come back unchanged
    }
    return 0;
}
