#include "ui/NumberEntry.h"

#include "scenario/TextFormat.h"

namespace fumis::ui {

std::optional<double> ParseNumberText(const QString& text)
{
    if (text.contains(QChar::Null)) {
        return std::nullopt;
    }
    const QByteArray bytes = text.toLatin1();
    return ParseDecimal(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

NumberEntry CheckFieldEntry(const QString& text, ScenarioNumber field, const QString& units)
{
    const std::optional<double> number = ParseNumberText(text);
    if (!number) {
        return { std::nullopt, QString::fromStdString(NotANumberMessage(field)) };
    }
    const std::string message = NumberMessage(field, *number, units.toStdString());
    if (!message.empty()) {
        return { std::nullopt, QString::fromStdString(message) };
    }
    return { *number, QString() };
}

} // namespace fumis::ui
