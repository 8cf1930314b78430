#include "ui/NumberEntry.h"

#include "scenario/TextFormat.h"

namespace fumis::ui {

NumberEntry CheckNumberEntry(const QString& text, const QString& field, bool allowNegative)
{
    const QByteArray bytes = text.toLatin1();
    const std::optional<double> number
        = ParseDecimal(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!number || text.contains(QChar::Null)) {
        return { std::nullopt, field + QStringLiteral(" is not a number") };
    }
    if (!allowNegative && *number < 0.0) {
        return { std::nullopt,
            QStringLiteral("The ") + field + QStringLiteral(" cannot have a negative value") };
    }
    return { *number, QString() };
}

} // namespace fumis::ui
