#pragma once

// How GoogleTest prints a QString: quoted, in UTF-8. Every test file that
// compares QStrings in assertions includes this, so that all of them print
// alike; found beside QString.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
