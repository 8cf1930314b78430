#include "SummaryWriter.h"

#include "EngineFailure.h"
#include "FolderFiles.h"
#include "enginecommon/NumericPolicy.h"

#include <enginecommon/SummaryNumber.h>

namespace ratekit {

using enginecommon::DivideOrZero;
using enginecommon::StoreSingle;
using enginecommon::Wide;
namespace {

constexpr float kTonsPerGram = 1.1023e-6F;

void addLine(std::string& text, const char* key, float value)
{
    text += enginecommon::SummaryLine(key, value);
    text += "\r\n";
}

// Emission factors (g/kg), rates and burn totals (tons) of a pile burn.
void addPileEmissions(std::string& text, const WorkingRecord& r)
{
    const double seconds = r.fdur;
    addLine(text, "EFTP", StoreSingle(DivideOrZero(seconds * r.ERTP, r.BTFC)));
    addLine(text, "EF10", StoreSingle(DivideOrZero(seconds * r.ER10, r.BTFC)));
    addLine(text, "EF25", StoreSingle(DivideOrZero(seconds * r.ER25, r.BTFC)));
    addLine(text, "ERTP", r.ERTP);
    addLine(text, "ER10", r.ER10);
    addLine(text, "ER25", r.ER25);
    const double tonsPerGramOfAllPiles = Wide(static_cast<float>(r.numpil)) * kTonsPerGram;
    addLine(text, "TETP", StoreSingle(tonsPerGramOfAllPiles * (seconds * r.ERTP)));
    addLine(text, "TE10", StoreSingle(tonsPerGramOfAllPiles * (seconds * r.ER10)));
    addLine(text, "TE25", StoreSingle(tonsPerGramOfAllPiles * (seconds * r.ER25)));
}

// The same for a broadcast burn, whose rates are per metre of fireline.
void addBroadcastEmissions(std::string& text, const WorkingRecord& r)
{
    const float t = StoreSingle(DivideOrZero(r.fdur, Wide(r.farea) * r.BTFC));
    addLine(text, "EFTP", StoreSingle((Wide(r.ERTP) * r.flen) * t));
    addLine(text, "EF10", StoreSingle((Wide(r.flen) * r.ER10) * t));
    addLine(text, "EF25", StoreSingle((Wide(r.flen) * r.ER25) * t));
    addLine(text, "ERTP", r.ERTP);
    addLine(text, "ER10", r.ER10);
    addLine(text, "ER25", r.ER25);
    const float u = StoreSingle(Wide(r.flen) * kTonsPerGram);
    addLine(text, "TETP", StoreSingle((Wide(r.ERTP) * r.fdur) * u));
    addLine(text, "TE10", StoreSingle((Wide(r.fdur) * r.ER10) * u));
    addLine(text, "TE25", StoreSingle((Wide(r.fdur) * r.ER25) * u));
}

} // namespace

std::string summaryText(const WorkingRecord& record)
{
    std::string text;
    constexpr std::size_t kLongestSummaryBytes = std::size_t { 19 } * 24;
    text.reserve(kLongestSummaryBytes);
    const bool broadcast = record.isBroadcast();
    addLine(text, "BTFC", record.BTFC);
    if (record.isPileBurn()) {
        addPileEmissions(text, record);
    } else if (broadcast) {
        addBroadcastEmissions(text, record);
    }
    addLine(text, "flen", record.flen);
    if (broadcast) {
        addLine(text, "rate", record.rate);
    }
    addLine(text, "Heat", record.Heat);
    if (broadcast) {
        addLine(text, "Rest", record.Rest);
        addLine(text, "Wide", record.Wide);
        addLine(text, "Nplm", record.Nplm);
    }
    addLine(text, "Hrel", record.Hrel);
    addLine(text, "Pfac", record.Pfac);
    addLine(text, "rise", StoreSingle(record.RiseFraction * 100.0));
    return text;
}

void wrier(const WorkingRecord& record, const std::string& folder)
{
    if (!writeFolderFile(folder, kSummaryFileName, summaryText(record))) {
        throw EngineFailure(RATEKIT_SUMMARY_NOT_WRITTEN);
    }
}

} // namespace ratekit
