#include "ReceptorWorkFile.h"

#include "InputError.h"
#include "KeyValueText.h"
#include "MetNames.h"

namespace plumekit {

namespace {

constexpr const char* kDescription = "receptor file fumisrec4.mls";

std::string ReceptorLabel(size_t index)
{
    return "receptor " + std::to_string(index + 1);
}

Receptor ReadOneReceptor(const std::vector<KeyValueLine>& lines, size_t index)
{
    const std::string where = "the " + std::string(kDescription) + ", " + ReceptorLabel(index);
    // Each receptor's block holds each key once; the record checks that.
    const KeyValueRecord block(
        lines, std::string(kDescription) + " (" + ReceptorLabel(index) + ")");
    Receptor receptor;
    receptor.name = block.Text("RN", "receptor name");
    receptor.distance_mi = block.Number("RD", "distance in miles");
    if (receptor.distance_mi < 0)
        throw InputError("In " + where + " has a negative distance.");
    receptor.fireDirection = block.WholeNumber("RR", "fire direction");
    if (receptor.fireDirection < 1 || receptor.fireDirection > kCompassPointCount)
        throw InputError("In " + where + " has a fire direction of "
            + std::to_string(receptor.fireDirection)
            + "; it must be a compass point numbered 1 (N) to 16 (NNW).");
    return receptor;
}

} // namespace

std::vector<Receptor> ReadReceptorWorkFile(const std::filesystem::path& folder)
{
    const std::vector<KeyValueLine> lines
        = ReadKeyValueLines(folder / kReceptorWorkFileName, "receptor file");
    if (lines.front().key != "NR")
        throw InputError("The receptor file fumisrec4.mls is damaged: its first line is not the "
                         "receptor count NR.");
    const KeyValueRecord header({ lines.front() }, kDescription);
    const int count = header.WholeNumber("NR", "number of receptors");
    if (count < 0 || count > kMaxReceptors)
        throw InputError("The receptor file fumisrec4.mls gives " + std::to_string(count)
            + " receptors; there can be 0 to 10.");

    // Split the rest into blocks, each starting at an RN line.
    std::vector<std::vector<KeyValueLine>> blocks;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].key == "RN")
            blocks.emplace_back();
        else if (blocks.empty())
            throw InputError("The receptor file fumisrec4.mls is damaged: line "
                + std::to_string(lines[i].lineNumber) + " (" + lines[i].key
                + ") comes before the first receptor name.");
        blocks.back().push_back(lines[i]);
    }
    if (blocks.size() != static_cast<size_t>(count))
        throw InputError("The receptor file fumisrec4.mls gives " + std::to_string(count)
            + " receptors but describes " + std::to_string(blocks.size()) + ".");

    std::vector<Receptor> receptors;
    receptors.reserve(blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i)
        receptors.push_back(ReadOneReceptor(blocks[i], i));
    return receptors;
}

} // namespace plumekit
