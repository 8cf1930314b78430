#include "scenario/EngineMessages.h"

#include "ratekit.h"
#include "tovaklib.h"

namespace fumis {

namespace {

std::string WithCode(const std::string& words, std::int32_t code)
{
    return words + " (code " + std::to_string(code) + ")";
}

} // namespace

std::optional<std::string> DescribeEmissionEngineResult(std::int32_t result)
{
    const std::string engine = "The emission-rate engine ";
    std::string words;
    switch (result) {
    case RATEKIT_SUCCESS:
        return std::nullopt;
    case RATEKIT_INPUT_UNREADABLE:
        words = engine + "could not read its input file fumis4.mls.";
        break;
    case RATEKIT_GROUP_MISSING:
        words = engine + "found no input for this calculation type in fumis4.mls.";
        break;
    case RATEKIT_INPUT_MALFORMED:
        words = engine + "found a name or a value it cannot read in fumis4.mls.";
        break;
    case RATEKIT_FUEL_MODEL_TABLE_BAD:
        words = engine
            + "could not read the fuel-model table FMKey.mls: it is missing, ends early or "
              "holds a value that is not a number.";
        break;
    case RATEKIT_FACTOR_TABLE_BAD:
        words = engine
            + "could not read the emission-factor table EFKey.mls: it is missing, ends early or "
              "holds a value that is not a number.";
        break;
    case RATEKIT_FUEL_MODEL_UNKNOWN:
        words = engine + "does not know the fuel model of this burn.";
        break;
    case RATEKIT_FACTOR_ROW_OUT_OF_RANGE:
        words = engine + "was asked for an emission-factor row outside 1 to 10.";
        break;
    case RATEKIT_SUMMARY_NOT_WRITTEN:
        words = engine + "could not write the emission summary semis4.mls.";
        break;
    default:
        words = engine + "stopped with a code it does not explain.";
        break;
    }
    return WithCode(words, result);
}

std::optional<std::string> DescribeProductionEngineResult(std::int32_t result)
{
    const std::string engine = "The production engine ";
    std::string words;
    switch (result) {
    case TOVAK_OK:
        return std::nullopt;
    case TOVAK_STOP_SET_FILE_OPEN:
        words = engine + "could not open its work file driftbox_set.mls.";
        break;
    case TOVAK_STOP_SET_FILE_READ:
        words = engine + "found a line of driftbox_set.mls missing or unreadable.";
        break;
    case TOVAK_STOP_RUN_FILE_OPEN:
        words = engine + "could not open its work file driftbox_run.mls.";
        break;
    case TOVAK_STOP_RUN_FILE_READ:
        words = engine + "found a line of driftbox_run.mls missing or unreadable.";
        break;
    case TOVAK_STOP_RESULT_WRITE:
        words = engine
            + "could not write its results driftbox_tovak.mls and semis4.mls in the work folder.";
        break;
    default:
        words = engine + "stopped with a code it does not explain.";
        break;
    }
    return WithCode(words, result);
}

} // namespace fumis
