#pragma once

#include "EmissionSource.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace plumekit {

// What one call of `calc` asks for, read from its arguments.
struct CalcRequest {
    bool visibility = false;
    Pollutant pollutant = Pollutant::Pm25;
    double standard_ug_m3 = 0;
    bool localStandard = false;
    std::string reportFileName; // always set, so every call leaves a report
    std::string tableFileName; // the report's ".csv" twin
    std::string argumentError; // empty when the arguments are usable
};

// Selector 0 visibility -> VISRPT.MLS; selector 1..3 with kind 0 -> the fixed standard's
// report; anything else -> RPT_LOCSTD.MLS, with an error unless it is a local standard call
// (kind 1, selector 1..3) with a positive standard.
CalcRequest InterpretArguments(
    const int32_t* pollutant, const float* standard, const int32_t* kind);

// Text of a length-counted argument, stopping early at a terminating zero; empty for a null
// pointer or a length below 1.
std::string ArgumentText(const char* text, int32_t length);

// True for the production model's runs ("Tovak"); false for the classic and new methods; empty
// when the text is none of them.
std::optional<bool> IsTovakCalculation(const std::string& calcType);

// Computes and writes the call's report and its twin into `folder`. Never throws: a failure is
// written to the report in plain words (and an older twin is removed, so no stale table stays
// beside it). Returns false when the report, its twin or the hourly table cannot be written.
bool RunCalc(
    const std::filesystem::path& folder, const CalcRequest& request, const std::string& calcType);

} // namespace plumekit
