#include "WorkFiles.h"

#include "FieldText.h"
#include "Tables.h"
#include "tovaklib.h"

#include <fstream>
#include <optional>
#include <string_view>

namespace tovaklib {

namespace {

// Reads a work file line by line; every line must be present and readable, and the
// first failure is remembered as the file's read stop code.
class WorkFileLines {
public:
    explicit WorkFileLines(const std::string& path)
        : stream_(path, std::ios::binary)
    {
    }

    bool IsOpen() const { return stream_.is_open(); }
    bool Failed() const { return failed_; }

    // The next line without its line end, or nothing (and the file failed) at the end or at
    // a line too long to be one of the file's (such as the endless text of a device).
    std::optional<std::string> Next()
    {
        std::string text;
        bool anyCharacter = false;
        char c = 0;
        while (!failed_ && stream_.get(c)) {
            anyCharacter = true;
            if (c == '\n') {
                break;
            }
            if (text.size() >= kLongestLine) {
                failed_ = true;
            }
            text.push_back(c);
        }
        if (failed_ || !anyCharacter) {
            failed_ = true;
            return std::nullopt;
        }
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
        return text;
    }

    std::optional<std::string> Text(std::size_t length)
    {
        const auto text = Next();
        if (!text) {
            return std::nullopt;
        }
        return TextField(*text, length);
    }

    std::optional<int32_t> WholeNumber() { return Check(Parse(ReadWholeNumber)); }
    std::optional<float> Real() { return Check(Parse(ReadReal)); }

    // Marks a field that was read but holds a value the engine cannot use.
    void Reject() { failed_ = true; }

private:
    // A work-file line is a dozen characters; far longer ones are not the program's.
    static constexpr std::size_t kLongestLine = 4096;

    template <typename Reader> auto Parse(Reader reader) -> decltype(reader(std::string_view {}))
    {
        const auto text = Next();
        if (!text) {
            return std::nullopt;
        }
        return reader(FieldColumns(*text));
    }

    template <typename Value> std::optional<Value> Check(std::optional<Value> value)
    {
        if (!value) {
            failed_ = true;
        }
        return value;
    }

    std::ifstream stream_;
    bool failed_ = false;
};

// The site values every period record repeats.
struct SiteValues {
    std::string region;
    char ownership = ' ';
    int32_t latitude = 0;
    float areaAcres = 0;
    std::string harvestYear;
    std::string harvestMonth;
    std::string snowOffMonth;
    char species = ' ';
    std::array<float, kLoadingClasses> loading {};
    float duffDepth = 0;
    int32_t slope = 0;
};

// The ownership letters of the site file as the submodels know them.
std::optional<char> OwnershipCode(char letter)
{
    switch (letter) {
    case 'N':
        return ' ';
    case 'O':
        return 'F';
    case ' ':
    case 'F':
    case 'S':
    case 'P':
        return letter;
    default:
        return std::nullopt;
    }
}

bool IsWholeNumberText(std::string_view text)
{
    return ReadWholeNumber(text).has_value();
}

// A latitude is kept truncated toward zero; one a 32-bit integer cannot hold is unreadable.
std::optional<int32_t> TruncatedLatitude(float latitude)
{
    if (!(latitude > -2147483648.0f && latitude < 2147483648.0f)) {
        return std::nullopt;
    }
    return static_cast<int32_t>(latitude);
}

bool ReadSite(WorkFileLines& file, SiteValues& site)
{
    const auto region = file.Text(2);
    if (region && !RegionIndex(*region)) {
        file.Reject();
    }
    const auto ownershipText = file.Text(1);
    const auto ownership
        = ownershipText ? OwnershipCode(ownershipText->front()) : std::optional<char> {};
    if (ownershipText && !ownership) {
        file.Reject();
    }
    const auto latitude = file.Real();
    const auto latitudeWhole = latitude ? TruncatedLatitude(*latitude) : std::nullopt;
    if (latitude && !latitudeWhole) {
        file.Reject();
    }
    file.Text(kFieldColumns); // the longitude is not used
    const auto area = file.Real();
    const auto harvest = file.Text(4);
    if (harvest
        && (!IsWholeNumberText(harvest->substr(0, 2)) || !IsWholeNumberText(harvest->substr(2))
            || ReadWholeNumber(harvest->substr(0, 2)).value_or(0) < 0)) {
        file.Reject();
    }
    const auto snowOff = file.Text(2);
    if (snowOff && !IsWholeNumberText(*snowOff)) {
        file.Reject();
    }
    const auto species = file.Text(1);
    if (species && region && !SpeciesGroup(species->front(), *region)) {
        file.Reject();
    }
    for (float& loading : site.loading) {
        loading = file.Real().value_or(0.0f);
    }
    const auto duffDepth = file.Real();
    const auto slope = file.WholeNumber();
    if (file.Failed()) {
        return false;
    }
    site.region = *region;
    site.ownership = *ownership;
    site.latitude = *latitudeWhole;
    site.areaAcres = *area;
    site.harvestYear = harvest->substr(0, 2);
    site.harvestMonth = harvest->substr(2, 2);
    site.snowOffMonth = *snowOff;
    site.species = species->front();
    site.duffDepth = *duffDepth;
    site.slope = *slope;
    return true;
}

// The burn date: year in columns 1 to 6, month in 7 and 8, day in 9 and 10.
bool ReadDate(WorkFileLines& file, PeriodRecord& date)
{
    const auto text = file.Next();
    if (!text) {
        return false;
    }
    const std::string columns = FieldColumns(*text);
    const auto year = ReadWholeNumber(std::string_view(columns).substr(0, 6));
    const auto month = ReadWholeNumber(std::string_view(columns).substr(6, 2));
    const auto day = ReadWholeNumber(std::string_view(columns).substr(8, 2));
    if (!year || !month || !day) {
        file.Reject();
        return false;
    }
    date.year = *year;
    date.month = *month;
    date.day = *day;
    return true;
}

struct PeriodSchedule {
    int32_t area = 0;
    int32_t duration = 0;
    int32_t wait = 0;
};

bool ReadSchedule(WorkFileLines& file, RunInput& input, PeriodRecord& common,
    std::array<PeriodSchedule, kMaxPeriods>& periods)
{
    if (!ReadDate(file, common)) {
        return false;
    }
    file.Text(kFieldColumns); // the ignition time is not used
    const auto count = file.WholeNumber();
    if (!count) {
        return false;
    }
    if (*count < 1 || *count > kMaxPeriods) {
        file.Reject();
        return false;
    }
    input.periodCount = *count;
    for (int32_t index = 0; index < input.periodCount; ++index) {
        periods[index].area = file.WholeNumber().value_or(0);
        periods[index].duration = file.WholeNumber().value_or(0);
        periods[index].wait = file.WholeNumber().value_or(0);
    }
    common.moisture1000 = file.WholeNumber().value_or(0);
    const auto method = file.Text(1);
    if (method && method->front() != 'K' && method->front() != 'A' && method->front() != 'W') {
        file.Reject();
    }
    common.moisture10 = file.WholeNumber().value_or(0);
    common.daysSinceRain = file.WholeNumber().value_or(0);
    common.windSpeed = file.WholeNumber().value_or(0);
    const auto step = file.WholeNumber();
    if (step && *step <= 0) {
        file.Reject();
    }
    const auto end = file.WholeNumber();
    if (file.Failed()) {
        return false;
    }
    common.moistureMethod = method->front();
    input.timeStepMinutes = *step;
    input.endMinutes = *end;
    return true;
}

} // namespace

int32_t getrec(const std::string& folder, RunInput& input)
{
    input = RunInput {};
    SiteValues site;
    {
        WorkFileLines file(folder + "/" + kSiteFileName);
        if (!file.IsOpen()) {
            return TOVAK_STOP_SET_FILE_OPEN;
        }
        if (!ReadSite(file, site)) {
            return TOVAK_STOP_SET_FILE_READ;
        }
    }
    PeriodRecord common;
    std::array<PeriodSchedule, kMaxPeriods> schedule {};
    {
        WorkFileLines file(folder + "/" + kScheduleFileName);
        if (!file.IsOpen()) {
            return TOVAK_STOP_RUN_FILE_OPEN;
        }
        if (!ReadSchedule(file, input, common, schedule)) {
            return TOVAK_STOP_RUN_FILE_READ;
        }
    }

    common.region = site.region;
    common.ownership = site.ownership;
    common.latitude = site.latitude;
    common.harvestYear = site.harvestYear;
    common.harvestMonth = site.harvestMonth;
    common.snowOffMonth = site.snowOffMonth;
    common.species = site.species;
    common.loading = site.loading;
    common.duffDepth = site.duffDepth;
    common.slope = site.slope;
    input.totalAreaAcres = site.areaAcres;
    int64_t start = 0;
    for (int32_t index = 0; index < input.periodCount; ++index) {
        PeriodRecord& period = input.periods[index];
        period = common;
        period.area = schedule[index].area;
        period.duration = schedule[index].duration;
        input.start[index] = start;
        start += int64_t { schedule[index].duration } + schedule[index].wait;
    }
    return 0;
}

} // namespace tovaklib
