#pragma once

// The checks a number box makes when it is left. A box of a scenario field applies the same
// rules as the run's check of the whole record (one set of rules, in the core): the text must
// be a number ("<Field> is not a number"), not below zero where the field takes no negative
// value ("The <Field> cannot have a negative value"), an amount where the field needs one, and
// within the field's range in the unit shown beside it.

#include "scenario/ScenarioChecks.h"

#include <QString>

#include <optional>

namespace fumis::ui {

struct NumberEntry {
    std::optional<double> value; // set when the text passed the check
    QString message; // the error box text when it did not
};

// The text of a box as a number of any sign (a point as the decimal sign, blanks around it
// allowed); nothing when it is not a number.
std::optional<double> ParseNumberText(const QString& text);

// The check of a scenario field's box. `units` is the unit the box's value is in (ignored for
// fields without units).
NumberEntry CheckFieldEntry(const QString& text, ScenarioNumber field, const QString& units = {});

} // namespace fumis::ui
