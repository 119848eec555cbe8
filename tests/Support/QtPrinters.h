// How GoogleTest prints Qt values in failure messages: a QString as its
// quoted text rather than its bytes.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *stream)
{
    *stream << '"' << text.toStdString() << '"';
}
