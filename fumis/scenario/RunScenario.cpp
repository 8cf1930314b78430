#include "scenario/RunScenario.h"
#include "scenario/CalcType.h"

#include "scenario/DispersionReports.h"
#include "scenario/DispersionWorkFiles.h"
#include "scenario/EmissionReport.h"
#include "scenario/EmissionSummaryRewrite.h"
#include "scenario/EngineInputFile.h"
#include "scenario/EngineLibraries.h"
#include "scenario/EngineMessages.h"
#include "scenario/InputEchoes.h"
#include "scenario/ScenarioChecks.h"
#include "scenario/Standards.h"
#include "scenario/TextFiles.h"
#include "scenario/TovakWorkFiles.h"
#include "scenario/WorkFiles.h"

#include <optional>
#include <utility>
#include <vector>

namespace fumis {

namespace {

// A text an engine takes as a writable, zero-terminated buffer.
std::vector<char> WritableText(const std::string& text)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    return buffer;
}

std::int32_t TextLength(const std::vector<char>& buffer)
{
    return static_cast<std::int32_t>(buffer.size() - 1);
}

// One run: the report is built in `outcome`; every failure ends it through Fail.
class Run {
public:
    Run(ScenarioRecord& record, const std::filesystem::path& programFolder,
        const std::filesystem::path& workFolder, RunWindowSteps& windows)
        : record_(record)
        , programFolder_(programFolder)
        , workFolder_(workFolder)
        , windows_(windows)
    {
    }

    RunOutcome Perform()
    {
        windows_.BeginBusy();
        windows_.PrepareOutputWindow();
        if (DoSteps()) {
            outcome_.completed = true;
            windows_.ShowReport(outcome_.reportText);
        }
        windows_.EndBusy();
        return std::move(outcome_);
    }

private:
    bool DoSteps()
    {
        const CalcType method = CalcTypeOf(record_.CalcType);
        if (method == CalcType::Unknown) {
            return Fail("No input type", help::kCalculationTypeWindow);
        }
        // The production engine's summary has no pile-burn form (in whatever case the burn
        // type is written): refused before any file is written.
        if (method == CalcType::Tovak
            && ListedSpelling(lists::kBurnTypes, record_.BurnType) == "PILED") {
            return Fail(
                "The Tovak production model handles broadcast burns only.", help::kNewWindow);
        }
        // Every value is checked before any file is written, whether it was typed or read;
        // unit and list texts come out in their listed spelling.
        if (const std::optional<ScenarioProblem> problem = CheckScenarioForRun(record_)) {
            return Fail(problem->message, problem->helpContextId);
        }
        return MethodInput(method) && WeatherAndReceptors() && Emissions(method) && Dispersion();
    }

    bool MethodInput(CalcType method)
    {
        if (method == CalcType::Classic) {
            windows_.EnsureInputWindowLoaded(InputWindow::Classic);
            AppendSection(AppendClassicEcho);
            return Check(WriteClassicEngineInput(record_, workFolder_));
        }
        windows_.EnsureInputWindowLoaded(InputWindow::New);
        AppendSection(AppendNewEcho);
        if (!Check(WriteNewEngineInput(record_, workFolder_))) {
            return false;
        }
        if (method == CalcType::Tovak) {
            windows_.EnsureInputWindowLoaded(InputWindow::TovakSite);
            AppendSection(AppendTovakEcho);
            windows_.EnsureInputWindowLoaded(InputWindow::TovakIgnition);
            AppendSection(AppendIgnitionEcho);
            return Check(WriteTovakWorkFiles(record_, workFolder_));
        }
        return true;
    }

    bool WeatherAndReceptors()
    {
        windows_.EnsureInputWindowLoaded(InputWindow::Met);
        AppendSection(AppendMetEcho);
        if (!Check(WriteMetWorkFile(record_, workFolder_))) {
            return false;
        }
        windows_.EnsureInputWindowLoaded(InputWindow::Receptor);
        AppendSection(AppendReceptorEcho);
        return Check(WriteReceptorWorkFile(record_, workFolder_));
    }

    bool Emissions(CalcType method)
    {
        std::vector<char> folder = WritableText(workFolder_.string());
        std::string section;
        if (method == CalcType::Tovak) {
            const BoundEntry<TovakrunEntry> tovakrun = BindTovakrun(programFolder_);
            if (!tovakrun) {
                return Fail(tovakrun.message, help::kMainWindow);
            }
            const std::int32_t result = tovakrun.entry(folder.data(), TextLength(folder));
            if (const auto message = DescribeProductionEngineResult(result)) {
                return Fail(*message, help::kMainWindow);
            }
            if (!ReadEmissionReport(section)) {
                return false;
            }
            if (!Check(RewriteEmissionSummary(record_, workFolder_))
                || !Check(AppendFileText(
                    FindFileIgnoringCase(workFolder_, workfiles::kProductionTable), section))) {
                return false;
            }
        } else {
            const BoundEntry<CalcerEntry> calcer = BindCalcer(programFolder_);
            if (!calcer) {
                return Fail(calcer.message, help::kMainWindow);
            }
            std::vector<char> calcType = WritableText(record_.CalcType);
            const std::int32_t result = calcer.entry(
                calcType.data(), folder.data(), TextLength(calcType), TextLength(folder));
            record_.CalcType = calcType.data();
            if (const auto message = DescribeEmissionEngineResult(result)) {
                return Fail(*message, help::kMainWindow);
            }
            if (!ReadEmissionReport(section)) {
                return false;
            }
        }
        outcome_.reportText += section;
        outcome_.emissionSectionText = std::move(section);
        return true;
    }

    bool ReadEmissionReport(std::string& section)
    {
        const EmissionReportOutcome read = AppendEmissionReport(record_, workFolder_, section);
        if (!read) {
            return Fail(read.message, help::kMainWindow);
        }
        return true;
    }

    bool Dispersion()
    {
        const bool needsComponent = IsSet(record_.CompareToTSP) || IsSet(record_.CompareToPM10)
            || IsSet(record_.CompareToPM25) || IsSet(record_.CompareToLocal)
            || record_.ReceptorCount > 0;
        if (!needsComponent) {
            return true;
        }
        const BoundEntry<CalcEntry> calc = BindCalc(programFolder_);
        if (!calc) {
            return Fail(calc.message, help::kMainWindow);
        }
        const StandardsReading standards = ReadFixedStandards(workFolder_);
        for (const std::string& problem : standards.problems) {
            Warn(problem);
        }
        const std::vector<std::string> missing = AppendDispersionReports(
            record_, workFolder_, standards.standards, calc.entry, outcome_.reportText);
        for (const std::string& message : missing) {
            outcome_.missingSections.push_back(message);
            windows_.ShowRunWarning(message, help::kMainWindow);
        }
        return true;
    }

    template <typename Echo> void AppendSection(Echo echo)
    {
        std::string section;
        echo(record_, section);
        outcome_.reportText += section;
    }

    bool Check(const FileStatus& status)
    {
        return status ? true : Fail(status.message, help::kMainWindow);
    }

    bool Fail(const std::string& message, std::int32_t helpContextId)
    {
        outcome_.errorMessage = message;
        outcome_.helpContextId = helpContextId;
        windows_.ShowRunError(message, helpContextId);
        return false;
    }

    void Warn(const std::string& message)
    {
        outcome_.warnings.push_back(message);
        windows_.ShowRunWarning(message, help::kMainWindow);
    }

    ScenarioRecord& record_;
    const std::filesystem::path& programFolder_;
    const std::filesystem::path& workFolder_;
    RunWindowSteps& windows_;
    RunOutcome outcome_;
};

} // namespace

RunOutcome RunScenario(ScenarioRecord& record, const std::filesystem::path& programFolder,
    const std::filesystem::path& workFolder, RunWindowSteps& windows)
{
    return Run(record, programFolder, workFolder, windows).Perform();
}

} // namespace fumis
