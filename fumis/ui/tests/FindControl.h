#pragma once

// Finds a window's control by its name for a test; a missing control fails the test and ends
// it (the walk cannot go on without it).

#include <QPushButton>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace fumis::ui::testing {

template <typename Widget = QPushButton> Widget& ControlIn(QWidget& form, const char* name)
{
    auto* control = form.findChild<Widget*>(QString::fromLatin1(name));
    if (control == nullptr) {
        ADD_FAILURE() << "no control " << name;
        throw std::runtime_error(name);
    }
    return *control;
}

} // namespace fumis::ui::testing
