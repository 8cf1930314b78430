#include "FreeFormatReader.h"

#include "TextLines.h"

#include "EngineFailure.h"
#include "NumberText.h"

namespace ratekit {
namespace {

bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',';
}

} // namespace

FreeFormatReader::FreeFormatReader(std::string_view text, RatekitResult failure)
    : text_(text)
    , failure_(failure)
{
}

void FreeFormatReader::fail() const
{
    throw EngineFailure(failure_);
}

bool FreeFormatReader::loadNextLine()
{
    column_ = 0;
    if (!NextTextLine(text_, nextLineStart_, line_)) {
        line_ = {};
        return false;
    }
    return true;
}

void FreeFormatReader::startRecord()
{
    if (!loadNextLine()) {
        fail();
    }
}

std::string_view FreeFormatReader::nextToken(bool& quoted)
{
    for (;;) {
        while (column_ < line_.size() && isSeparator(line_[column_])) {
            ++column_;
        }
        if (column_ < line_.size()) {
            break;
        }
        if (!loadNextLine()) {
            fail();
        }
    }
    quoted = line_[column_] == '\'';
    if (!quoted) {
        const std::size_t start = column_;
        while (column_ < line_.size() && !isSeparator(line_[column_])) {
            ++column_;
        }
        return line_.substr(start, column_ - start);
    }
    if (!ReadQuotedText(line_, column_, quotedText_)) {
        fail();
    }
    return quotedText_;
}

std::string FreeFormatReader::nextText()
{
    bool quoted = false;
    return std::string(nextToken(quoted));
}

std::string_view FreeFormatReader::nextUnquotedToken()
{
    bool quoted = false;
    const std::string_view token = nextToken(quoted);
    if (quoted) {
        fail();
    }
    return token;
}

float FreeFormatReader::nextNumber()
{
    const std::optional<float> value = parseSingle(nextUnquotedToken());
    if (!value) {
        fail();
    }
    return *value;
}

int32_t FreeFormatReader::nextInteger()
{
    const std::optional<int32_t> value = parseInteger(nextUnquotedToken());
    if (!value) {
        fail();
    }
    return *value;
}

} // namespace ratekit
