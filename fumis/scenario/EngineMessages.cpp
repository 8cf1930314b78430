#include "scenario/EngineMessages.h"

#include "ratekit.h"
#include "tovaklib.h"

#include <span>
#include <string_view>

namespace fumis {

namespace {

// What an engine did, in words that follow its name.
struct CodeWords {
    std::int32_t code;
    std::string_view words;
};

constexpr CodeWords kEmissionEngineWords[] = {
    { RATEKIT_INPUT_UNREADABLE, "could not read its input file fumis4.mls." },
    { RATEKIT_GROUP_MISSING, "found no input for this calculation type in fumis4.mls." },
    { RATEKIT_INPUT_MALFORMED, "found a name or a value it cannot read in fumis4.mls." },
    { RATEKIT_FUEL_MODEL_TABLE_BAD,
        "could not read the fuel-model table FMKey.mls: it is missing, ends early or holds a "
        "value that is not a number." },
    { RATEKIT_FACTOR_TABLE_BAD,
        "could not read the emission-factor table EFKey.mls: it is missing, ends early or holds "
        "a value that is not a number." },
    { RATEKIT_FUEL_MODEL_UNKNOWN, "does not know the fuel model of this burn." },
    { RATEKIT_FACTOR_ROW_OUT_OF_RANGE, "was asked for an emission-factor row outside 1 to 10." },
    { RATEKIT_SUMMARY_NOT_WRITTEN, "could not write the emission summary semis4.mls." },
};

constexpr CodeWords kProductionEngineWords[] = {
    { TOVAK_STOP_SET_FILE_OPEN, "could not open its work file driftbox_set.mls." },
    { TOVAK_STOP_SET_FILE_READ, "found a line of driftbox_set.mls missing or unreadable." },
    { TOVAK_STOP_RUN_FILE_OPEN, "could not open its work file driftbox_run.mls." },
    { TOVAK_STOP_RUN_FILE_READ, "found a line of driftbox_run.mls missing or unreadable." },
    { TOVAK_STOP_RESULT_WRITE,
        "could not write its results driftbox_tovak.mls and semis4.mls in the work folder." },
};

// "<engine> <words> (code N)", or nothing for the success code.
std::optional<std::string> Describe(std::string_view engine, std::int32_t result,
    std::int32_t success, std::span<const CodeWords> table)
{
    if (result == success) {
        return std::nullopt;
    }
    std::string_view words = "stopped with a code it does not explain.";
    for (const CodeWords& entry : table) {
        if (entry.code == result) {
            words = entry.words;
        }
    }
    return std::string(engine) + " " + std::string(words) + " (code " + std::to_string(result)
        + ")";
}

} // namespace

std::optional<std::string> DescribeEmissionEngineResult(std::int32_t result)
{
    return Describe("The emission-rate engine", result, RATEKIT_SUCCESS, kEmissionEngineWords);
}

std::optional<std::string> DescribeProductionEngineResult(std::int32_t result)
{
    return Describe("The production engine", result, TOVAK_OK, kProductionEngineWords);
}

} // namespace fumis
