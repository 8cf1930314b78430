#pragma once

// What the chart tests look for in a picture: its size, and that something was drawn on it.

#include <QApplication>
#include <QImage>
#include <QSet>

namespace fumis::charts::testutil {

// The widget application the charts need, made once for the test program.
inline void EnsureApplication()
{
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "fumischarts_tests";
        static char* argv[] = { name, nullptr };
        new QApplication(argc, argv); // NOLINT: lives as long as the test program
    }
}

// Distinct colours in the picture; a blank or single-colour picture has one.
inline int ColourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            colours.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

} // namespace fumis::charts::testutil
