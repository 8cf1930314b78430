#pragma once

// The one check every number box of the input windows makes when it is left: the text must be
// a number ("<Field> is not a number") and, where the box takes no negative value, not below
// zero ("The <Field> cannot have a negative value"). Zero is always accepted.

#include <QString>

#include <optional>

namespace fumis::ui {

struct NumberEntry {
    std::optional<double> value; // set when the text passed the check
    QString message; // the error box text when it did not
};

// `field` is the name the messages use, e.g. "Fuel Loading".
NumberEntry CheckNumberEntry(const QString& text, const QString& field, bool allowNegative = false);

} // namespace fumis::ui
