#pragma once

#include "WorkingRecord.h"

#include <string_view>

namespace ratekit {

// Reads the group "&Classic" or "&New" of fumis4.mls into the working record. The group opens
// where "&name" is the first item of a line (earlier lines are passed over) and ends with "/".
// Assignments name = value are separated by commas, blanks or line ends; names are matched
// without regard to case; a name not given keeps its value, a repeated one takes the last.
// Throws RATEKIT_GROUP_MISSING when the group is absent and RATEKIT_INPUT_MALFORMED for a name
// outside the group, a malformed value, an unterminated text or a group without its "/"; the
// record may then be partly assigned.
void readInputGroup(std::string_view fileText, InputGroup group, WorkingRecord& record);

} // namespace ratekit
