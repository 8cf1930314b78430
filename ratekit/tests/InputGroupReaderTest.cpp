// The keyword-group reader of fumis4.mls.
#include "InputGroupReader.h"
#include "EngineFailure.h"

#include <gtest/gtest.h>

#include <string>

namespace ratekit {
namespace {

TEST(InputGroupReader, ReadsTheFormsTheSyntaxAllows)
{
    const std::string text = "&New\r\n" // another group first: passed over
                             "FIRMOD = 'Z', /\r\n"
                             "  &classic  fload=1.5D1,Flint =\t2E+2\n"
                             "FDUR=4.   ,, farea = .5e-1 numpil = +3\r\n"
                             "ct = 'Classic''s',  firnam='a, b / c',\r\n"
                             "FLOAD = -2.75,\r\n" // repeated: the last value wins
                             "/ FLOAD = 99 (the rest of the file is not read)\r\n";
    WorkingRecord record;
    readInputGroup(text, InputGroup::Classic, record);
    EXPECT_EQ(record.fload, -2.75F);
    EXPECT_EQ(record.flint, 200.0F);
    EXPECT_EQ(record.fdur, 4.0F);
    EXPECT_EQ(record.farea, 0.05F);
    EXPECT_EQ(record.numpil, 3);
    EXPECT_EQ(record.ct.view(), "Classic's      ");
    EXPECT_EQ(record.firnam.view(), "a, b / c            ");
    EXPECT_EQ(record.firmod.view(), " ") << "the group New was not read";
}

TEST(InputGroupReader, KeepsFieldsTheGroupDoesNotAssign)
{
    WorkingRecord record;
    record.fdur = 7.0F;
    record.brntyp.assign("PILED");
    readInputGroup("&New\nFFLOAD = 1\n/\n", InputGroup::New, record);
    EXPECT_EQ(record.ffload, 1.0F);
    EXPECT_EQ(record.fdur, 7.0F);
    EXPECT_TRUE(record.isPileBurn());
}

TEST(InputGroupReader, ConvertsDecimalTextToTheNearestFloat)
{
    WorkingRecord record;
    readInputGroup("&Classic FLOAD = 0.1, FLINT = 16777217 /", InputGroup::Classic, record);
    EXPECT_EQ(record.fload, 0.1F);
    EXPECT_EQ(record.flint, 16777216.0F);
}

struct RejectedGroup {
    const char* text;
    InputGroup group;
    RatekitResult code;
};

class RejectedGroups : public ::testing::TestWithParam<RejectedGroup> { };

TEST_P(RejectedGroups, ReportTheirCode)
{
    WorkingRecord record;
    try {
        readInputGroup(GetParam().text, GetParam().group, record);
        ADD_FAILURE() << "accepted";
    } catch (const EngineFailure& failure) {
        EXPECT_EQ(failure.code(), GetParam().code);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, RejectedGroups,
    ::testing::Values(RejectedGroup { "", InputGroup::Classic, RATEKIT_GROUP_MISSING },
        RejectedGroup { "&New\n/\n", InputGroup::Classic, RATEKIT_GROUP_MISSING },
        RejectedGroup { "x &Classic\n/\n", InputGroup::Classic, RATEKIT_GROUP_MISSING },
        RejectedGroup { "&Classical\n/\n", InputGroup::Classic, RATEKIT_GROUP_MISSING },
        RejectedGroup {
            "&Classic\nFIRMOD = 'A'\n/\n", InputGroup::Classic, RATEKIT_INPUT_MALFORMED },
        RejectedGroup { "&New\nFLINT = 200\n/\n", InputGroup::New, RATEKIT_INPUT_MALFORMED },
        RejectedGroup { "&New\nNUMPIL = 2.5\n/\n", InputGroup::New, RATEKIT_INPUT_MALFORMED },
        RejectedGroup {
            "&New\nNUMPIL = 9999999999\n/\n", InputGroup::New, RATEKIT_INPUT_MALFORMED },
        RejectedGroup { "&New\nFDUR = 1e39\n/\n", InputGroup::New, RATEKIT_INPUT_MALFORMED },
        RejectedGroup { "&New\nFDUR = 4h\n/\n", InputGroup::New, RATEKIT_INPUT_MALFORMED },
        RejectedGroup { "&New\nFDUR = 1.5E\n/\n", InputGroup::New, RATEKIT_INPUT_MALFORMED },
        RejectedGroup { "&New\nFDUR = .\n/\n", InputGroup::New, RATEKIT_INPUT_MALFORMED },
        RejectedGroup { "&New\nFDUR = '4'\n/\n", InputGroup::New, RATEKIT_INPUT_MALFORMED },
        RejectedGroup { "&New\nCT = NewFumis\n/\n", InputGroup::New, RATEKIT_INPUT_MALFORMED },
        RejectedGroup { "&New\nFIRNAM = 'open\n'/\n", InputGroup::New, RATEKIT_INPUT_MALFORMED },
        RejectedGroup { "&New\nFDUR 4\n/\n", InputGroup::New, RATEKIT_INPUT_MALFORMED },
        RejectedGroup { "&New\nFDUR = 4,\n", InputGroup::New, RATEKIT_INPUT_MALFORMED }));

} // namespace
} // namespace ratekit
