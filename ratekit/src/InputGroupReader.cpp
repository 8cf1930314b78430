#include "InputGroupReader.h"

#include "TextLines.h"

#include "EngineFailure.h"
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace ratekit {
namespace {

enum class ValueKind { Text, Single, Integer };

using TextSetter = void (*)(WorkingRecord&, std::string_view);

struct FieldEntry {
    std::string_view name;
    bool inClassic;
    bool inNew;
    ValueKind kind;
    TextSetter setText;
    float WorkingRecord::*single;
    int32_t WorkingRecord::*integer;
};

constexpr FieldEntry textField(std::string_view name, bool inClassic, bool inNew, TextSetter set)
{
    return { name, inClassic, inNew, ValueKind::Text, set, nullptr, nullptr };
}

constexpr FieldEntry singleField(
    std::string_view name, bool inClassic, bool inNew, float WorkingRecord::*field)
{
    return { name, inClassic, inNew, ValueKind::Single, nullptr, field, nullptr };
}

const std::array kFields {
    textField("ct", true, true, [](WorkingRecord& r, std::string_view v) { r.ct.assign(v); }),
    textField(
        "firnam", true, true, [](WorkingRecord& r, std::string_view v) { r.firnam.assign(v); }),
    textField("date", true, true, [](WorkingRecord& r, std::string_view v) { r.date.assign(v); }),
    textField(
        "brntyp", true, true, [](WorkingRecord& r, std::string_view v) { r.brntyp.assign(v); }),
    textField(
        "firtyp", true, false, [](WorkingRecord& r, std::string_view v) { r.firtyp.assign(v); }),
    textField(
        "firmod", false, true, [](WorkingRecord& r, std::string_view v) { r.firmod.assign(v); }),
    singleField("fload", true, false, &WorkingRecord::fload),
    singleField("flint", true, false, &WorkingRecord::flint),
    singleField("ffload", false, true, &WorkingRecord::ffload),
    singleField("sfload", false, true, &WorkingRecord::sfload),
    singleField("lfload", false, true, &WorkingRecord::lfload),
    singleField("vfload", false, true, &WorkingRecord::vfload),
    singleField("xfload", false, true, &WorkingRecord::xfload),
    singleField("tfload", false, true, &WorkingRecord::tfload),
    singleField("dfload", false, true, &WorkingRecord::dfload),
    singleField("fdur", true, true, &WorkingRecord::fdur),
    singleField("farea", true, true, &WorkingRecord::farea),
    FieldEntry {
        "numpil", true, true, ValueKind::Integer, nullptr, nullptr, &WorkingRecord::numpil },
};

char lowerCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return lowerCase(x) == lowerCase(y);
    });
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
// What may directly follow a value: a separator, the group's end or the line's end.
bool endsValue(std::string_view line, std::size_t at)
{
    return at >= line.size() || isBlank(line[at]) || line[at] == ',' || line[at] == '/';
}

[[noreturn]] void malformed()
{
    throw EngineFailure(RATEKIT_INPUT_MALFORMED);
}

class GroupScanner {
public:
    explicit GroupScanner(std::string_view text)
        : text_(text)
    {
    }

    bool nextLine()
    {
        if (!NextTextLine(text_, nextLineStart_, line_)) {
            return false;
        }
        column_ = 0;
        return true;
    }

    // Finds the line whose first item is "&" + group name; leaves the scanner after it.
    bool findGroup(std::string_view groupName)
    {
        while (nextLine()) {
            skipBlanks();
            if (column_ >= line_.size() || line_[column_] != '&') {
                continue;
            }
            ++column_;
            const std::string_view name = readName();
            if (equalIgnoringCase(name, groupName) && endsValue(line_, column_)) {
                return true;
            }
        }
        return false;
    }

    void readAssignments(InputGroup group, WorkingRecord& record)
    {
        for (;;) {
            while (column_ < line_.size() && (isBlank(line_[column_]) || line_[column_] == ',')) {
                ++column_;
            }
            if (column_ >= line_.size()) {
                if (!nextLine()) {
                    malformed(); // the group never ends with "/"
                }
                continue;
            }
            if (line_[column_] == '/') {
                return;
            }
            const FieldEntry& field = lookUp(readName(), group);
            skipBlanks();
            if (column_ >= line_.size() || line_[column_] != '=') {
                malformed();
            }
            ++column_;
            skipBlanks();
            assign(field, record);
        }
    }

private:
    void skipBlanks()
    {
        while (column_ < line_.size() && isBlank(line_[column_])) {
            ++column_;
        }
    }

    std::string_view readName()
    {
        const std::size_t start = column_;
        while (column_ < line_.size() && isNameCharacter(line_[column_])) {
            ++column_;
        }
        return line_.substr(start, column_ - start);
    }

    static const FieldEntry& lookUp(std::string_view name, InputGroup group)
    {
        for (const FieldEntry& field : kFields) {
            const bool admitted = group == InputGroup::Classic ? field.inClassic : field.inNew;
            if (admitted && equalIgnoringCase(field.name, name)) {
                return field;
            }
        }
        malformed();
    }

    void assign(const FieldEntry& field, WorkingRecord& record)
    {
        if (field.kind == ValueKind::Text) {
            field.setText(record, readQuotedText());
            return;
        }
        const std::size_t start = column_;
        while (!endsValue(line_, column_)) {
            ++column_;
        }
        const std::string_view token = line_.substr(start, column_ - start);
        if (field.kind == ValueKind::Single) {
            const auto value = parseSingle(token);
            if (!value) {
                malformed();
            }
            record.*field.single = *value;
        } else {
            const auto value = parseInteger(token);
            if (!value) {
                malformed();
            }
            record.*field.integer = *value;
        }
    }

    // A text in apostrophes, closed on its own line; two apostrophes inside stand for one.
    std::string_view readQuotedText()
    {
        if (!ReadQuotedText(line_, column_, textValue_)) {
            malformed();
        }
        if (!endsValue(line_, column_)) {
            malformed();
        }
        return textValue_;
    }

    std::string_view text_;
    std::size_t nextLineStart_ = 0;
    std::string_view line_;
    std::size_t column_ = 0;
    std::string textValue_;
};

} // namespace

void readInputGroup(std::string_view fileText, InputGroup group, WorkingRecord& record)
{
    GroupScanner scanner(fileText);
    if (!scanner.findGroup(group == InputGroup::Classic ? "Classic" : "New")) {
        throw EngineFailure(RATEKIT_GROUP_MISSING);
    }
    scanner.readAssignments(group, record);
}

} // namespace ratekit
