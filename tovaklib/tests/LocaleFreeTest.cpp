// The engine reads its work files and writes its table and summary with a point whatever locale
// the program runs under.
#include "CommaDecimalLocale.h"
#include "WorkFolder.h"
#include "tovaklib.h"

#include <gtest/gtest.h>

#include <string>

namespace tovaklib {
namespace {

int32_t RunIn(const testing::WorkFolder& folder)
{
    const std::string path = folder.path().string();
    return tovakrun(path.data(), static_cast<int32_t>(path.size()));
}

TEST(LocaleFree, ACommaDecimalLocaleChangesNoByteOfTheResultFiles)
{
    testing::WorkFolder folder;
    folder.WriteStandardWorkFiles();
    ASSERT_EQ(RunIn(folder), TOVAK_OK);
    const std::string pointTable = folder.Read("driftbox_tovak.mls");
    const std::string pointSummary = folder.Read("semis4.mls");
    ASSERT_NE(pointSummary.find(" flen =  636.149597\r\n"), std::string::npos) << pointSummary;

    const testsupport::CommaDecimalLocale locale;
    if (!locale.Active()) {
        GTEST_SKIP() << "locale " << testsupport::CommaDecimalLocale::kName << " is missing";
    }
    ASSERT_EQ(RunIn(folder), TOVAK_OK);
    EXPECT_EQ(folder.Read("driftbox_tovak.mls"), pointTable);
    EXPECT_EQ(folder.Read("semis4.mls"), pointSummary);
}

} // namespace
} // namespace tovaklib
