// fumis-run --charts draws the charts of every example without a display, through the chart
// library it loads from the program folder; without --charts it never loads Qt.

#include "chartdata/ChartFiles.h"

#include "ChartImages.h"
#include "TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace fumis::charts {
namespace {

namespace fs = std::filesystem;

const std::string kProgram = std::string(FUMIS_PROGRAM_DIR) + "/fumis-run";
const fs::path kExamples = fs::path(FUMIS_SOURCE_DIR) / "examples";

// Runs a shell command with no display and no platform chosen; returns its exit status.
int RunHeadless(const std::string& arguments, const fs::path& log)
{
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + kProgram
        + " " + arguments + " > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::set<std::string> FileNames(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST(FumisRunCharts, WritesTheChartsOfEveryExampleHeadless)
{
    const testsupport::TempFolder out;
    const testsupport::TempFolder work;
    // The hourly chart needs the hourly table, which only a dispersion component that follows
    // the production curve writes: look for it after a run of the production example.
    ASSERT_EQ(
        RunHeadless("--workdir '" + work.path().string() + "' -o '" + (work / "r.lst").string()
                + "' '" + (kExamples / "tovak-three-periods.fu4").string() + "'",
            work / "log"),
        0);
    const bool hourly = fs::exists(work / "RPT_HOURLY.csv");
    // The visibility table of that run gives the visual range along the plume axis, growing
    // with distance and never above the clear-air range, beside the example's three receptors.
    const Parsed<VisibilityProfile> visibility
        = ParseVisibilityTable(testsupport::ReadBytes(work / "VISRPT.csv"));
    ASSERT_TRUE(visibility.value) << visibility.problem;
    EXPECT_EQ(visibility.value->receptors.size(), 3u);
    const std::vector<AxisPoint>& axis = visibility.value->plumeAxis;
    ASSERT_EQ(axis.size(), 10u);
    EXPECT_DOUBLE_EQ(axis.front().distance_mi, 0.25);
    EXPECT_DOUBLE_EQ(axis.back().distance_mi, 30);
    for (std::size_t d = 1; d < axis.size(); ++d) {
        EXPECT_GT(axis[d].value, axis[d - 1].value) << axis[d].distance_mi << " mi";
    }
    EXPECT_LT(axis.back().value, visibility.value->clearAirRange_km);

    const std::string charts = (out / "charts").string();
    ASSERT_EQ(RunHeadless("--charts '" + charts + "' --out-dir '" + (out / "reports").string()
                      + "' '" + (kExamples / "classic-broadcast.fu4").string() + "' '"
                      + (kExamples / "classic-pile.fu4").string() + "' '"
                      + (kExamples / "new-broadcast.fu4").string() + "' '"
                      + (kExamples / "new-pile.fu4").string() + "' '"
                      + (kExamples / "tovak-three-periods.fu4").string() + "'",
                  out / "log"),
        0)
        << testsupport::ReadBytes(out / "log");

    // Concentration for every example (all compare with PM-2.5), visibility for those with
    // receptors, the production curve for the production model.
    std::set<std::string> expected;
    const auto expect = [&](const std::string& stem) {
        expected.insert(stem + ".png");
        expected.insert(stem + ".svg");
    };
    for (const char* example : { "classic-broadcast", "classic-pile", "new-broadcast", "new-pile",
             "tovak-three-periods" }) {
        expect(std::string(example) + "-concentration");
    }
    for (const char* example :
        { "classic-pile", "new-broadcast", "new-pile", "tovak-three-periods" }) {
        expect(std::string(example) + "-visibility");
    }
    expect("tovak-three-periods-production");
    if (hourly) {
        expect("tovak-three-periods-hourly");
    }
    EXPECT_EQ(FileNames(charts), expected);

    for (const std::string& name : FileNames(charts)) {
        const fs::path file = fs::path(charts) / name;
        if (file.extension() == ".png") {
            const QImage image(QString::fromStdString(file.string()));
            EXPECT_GE(image.width(), 1000) << name;
            EXPECT_GE(image.height(), 600) << name;
            EXPECT_GT(testutil::ColourCount(image), 20) << name;
        } else {
            EXPECT_NE(testsupport::ReadBytes(file).find("<svg"), std::string::npos) << name;
        }
    }
}

TEST(FumisRunCharts, WithoutChartsQtIsNeverLoaded)
{
    const testsupport::TempFolder out;
    // The dynamic loader names every library it opens when asked to.
    ASSERT_EQ(RunHeadless("--out-dir '" + out.path().string() + "' '"
                      + (kExamples / "tovak-three-periods.fu4").string() + "'",
                  out / "log"),
        0);
    const std::string command = "env -u DISPLAY LD_DEBUG=files " + kProgram + " --out-dir '"
        + out.path().string() + "' '" + (kExamples / "new-pile.fu4").string() + "' 2> '"
        + (out / "loader").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string loaded = testsupport::ReadBytes(out / "loader");
    EXPECT_NE(loaded.find("libplumekit.so"), std::string::npos); // the log does list libraries
    EXPECT_EQ(loaded.find("libQt6"), std::string::npos);
    EXPECT_EQ(loaded.find("libfumischarts"), std::string::npos);
}

TEST(FumisRunCharts, AChartFolderThatCannotBeMadeIsAFailure)
{
    const testsupport::TempFolder out;
    testsupport::WriteBytes(out / "file", "not a folder");
    EXPECT_EQ(RunHeadless("--charts '" + (out / "file").string() + "' '"
                      + (kExamples / "new-pile.fu4").string() + "'",
                  out / "log"),
        1);
    EXPECT_NE(testsupport::ReadBytes(out / "log").find("cannot create the chart folder"),
        std::string::npos);
}

TEST(FumisRunCharts, ScenariosOfTheSameNameAreRefusedBeforeAnythingRuns)
{
    // a/burn.fu4 and b/burn.fu4 would write the same charts (and reports).
    const testsupport::TempFolder out;
    for (const char* folder : { "a", "b" }) {
        fs::create_directories(out / folder);
        fs::copy_file(kExamples / "new-pile.fu4", out / folder / "burn.fu4");
    }
    const std::string a = (out / "a" / "burn.fu4").string();
    const std::string b = (out / "b" / "burn.fu4").string();
    EXPECT_EQ(RunHeadless("--out-dir '" + (out / "reports").string() + "' --charts '"
                      + (out / "charts").string() + "' '" + a + "' '" + b + "'",
                  out / "log"),
        2);
    const std::string log = testsupport::ReadBytes(out / "log");
    EXPECT_NE(
        log.find(a + " and " + b + " would both write " + (out / "reports" / "burn.lst").string()
            + " and the charts " + (out / "charts" / "burn").string() + "-*"),
        std::string::npos)
        << log;
    EXPECT_FALSE(fs::exists(out / "charts"));
    EXPECT_FALSE(fs::exists(out / "reports"));
}

} // namespace
} // namespace fumis::charts
