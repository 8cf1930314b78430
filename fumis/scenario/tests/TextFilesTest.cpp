#include "scenario/TextFiles.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace fumis {
namespace {

using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;

TEST(TextFileWriting, WritesCrLfLinesAndReplacesAnEarlierFileWhole)
{
    TempFolder folder;
    const auto path = folder / "fumis4.mls";
    WriteBytes(path, "an earlier and much longer content\r\nwith two lines\r\n");

    ASSERT_TRUE(WriteTextLines(path, { "&Classic", "FIRNAM = 'New Burn',", "" }));
    EXPECT_EQ(ReadBytes(path), "&Classic\r\nFIRNAM = 'New Burn',\r\n\r\n");

    std::string text;
    AppendLine(text, "CT = NewFumis");
    AppendLine(text, "S1 = False");
    ASSERT_TRUE(WriteTextFile(path, text));
    EXPECT_EQ(ReadBytes(path), "CT = NewFumis\r\nS1 = False\r\n");

    // Nothing but the file itself is left behind in the folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(TextFileWriting, ReportsAFileThatCannotBeWritten)
{
    TempFolder folder;
    const auto missingFolder = folder / "no such folder" / "semis4.mls";
    const FileStatus status = WriteTextFile(missingFolder, "x\r\n");
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find(missingFolder.string()), std::string::npos) << status.message;

    // A folder standing where the file should be is refused, and stays as it was.
    std::filesystem::create_directory(folder / "fumismet4.mls");
    EXPECT_FALSE(WriteTextFile(folder / "fumismet4.mls", "x\r\n"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "fumismet4.mls"));
}

TEST(TextFileReading, AcceptsCrLfAndLfLineEnds)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        { "a\r\nb\r\n", { "a", "b" } },
        { "a\nb\n", { "a", "b" } },
        { "a\r\nb", { "a", "b" } },
        { "a\r\n\r\nb\n", { "a", "", "b" } },
        { "a\n\n", { "a", "" } },
        { "", {} },
        { "\r\n", { "" } },
        { "a\rb\n", { "a\rb" } }, // a lone CR is not a line end
        { "CT = NewFumis\r\nS1 = False\nS2 = False",
            { "CT = NewFumis", "S1 = False", "S2 = False" } },
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(SplitLines(text), lines) << ::testing::PrintToString(std::string(text));
    }
}

TEST(TextFileReading, LineReaderCountsLinesAndStopsAtTheEnd)
{
    TextLineReader reader("first\r\nsecond");
    std::string_view line;
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line, "first");
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line, "second");
    EXPECT_EQ(reader.LineNumber(), 2u);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.Next(line));
    EXPECT_TRUE(line.empty());
}

TEST(AppendFileTextTest, AppendsEveryLineWithCrLf)
{
    TempFolder folder;
    const auto path = folder / "RPT_TSP.MLS";
    WriteBytes(path, "Receptor  Conc\nRec #1    12.5\n");
    std::string buffer = " FUMIS 4.0 Results\r\n";
    ASSERT_TRUE(AppendFileText(path, buffer));
    EXPECT_EQ(buffer, " FUMIS 4.0 Results\r\nReceptor  Conc\r\nRec #1    12.5\r\n");
}

TEST(AppendFileTextTest, AMissingFileIsReportedAndTheBufferKept)
{
    TempFolder folder;
    std::string buffer = "kept";
    const FileStatus status = AppendFileText(folder / "VISRPT.MLS", buffer);
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find("VISRPT.MLS"), std::string::npos);
    EXPECT_EQ(buffer, "kept");
}

} // namespace
} // namespace fumis
