#include "scenario/WorkFiles.h"

#include <algorithm>
#include <system_error>

namespace fumis {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
        return lower(x) == lower(y);
    });
}

} // namespace

std::string CsvTwinName(std::string_view reportFileName)
{
    const std::size_t dot = reportFileName.rfind('.');
    return std::string(reportFileName.substr(0, dot)) + ".csv";
}

const std::array<std::string, 18>& WorkFileNamesInDeletionOrder()
{
    static const std::array<std::string, 18> names = [] {
        std::array<std::string, 18> list;
        std::size_t i = 0;
        for (std::string_view report : kDispersionReportFiles) {
            list[i++] = std::string(report);
            list[i++] = CsvTwinName(report);
        }
        list[i++] = std::string(workfiles::kHourlyTable);
        for (std::string_view name : { workfiles::kEngineInput, workfiles::kEmissionSummary,
                 workfiles::kMetInput, workfiles::kReceptorInput, workfiles::kProductionSettings,
                 workfiles::kProductionRun, workfiles::kProductionTable }) {
            list[i++] = std::string(name);
        }
        return list;
    }();
    return names;
}

std::filesystem::path FindFileIgnoringCase(
    const std::filesystem::path& folder, std::string_view name)
{
    std::filesystem::path exact = folder / name;
    std::error_code error;
    if (std::filesystem::exists(exact, error)) {
        return exact;
    }
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (EqualIgnoringCase(it->path().filename().string(), name)) {
            return it->path();
        }
    }
    return exact;
}

FileStatus DeleteWorkFiles(const std::filesystem::path& programFolder)
{
    std::string failures;
    for (const std::string& name : WorkFileNamesInDeletionOrder()) {
        // Several files may differ from the name only in case; delete them all.
        for (int guard = 0; guard < 8; ++guard) {
            const std::filesystem::path file = FindFileIgnoringCase(programFolder, name);
            std::error_code error;
            if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error))
                && !std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) {
                break;
            }
            if (!std::filesystem::remove(file, error) || error) {
                failures += (failures.empty() ? "" : "; ") + file.string() + ": "
                    + (error ? error.message() : std::string("not removed"));
                break;
            }
        }
    }
    if (failures.empty()) {
        return FileStatus::Success();
    }
    return FileStatus::Failure("Could not delete the work files " + failures + ".");
}

} // namespace fumis
