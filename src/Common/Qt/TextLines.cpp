#include "Common/Qt/TextLines.h"

#include <QLatin1String>
#include <QString>
#include <QTextStream>

QString ReadWholeLine(QTextStream &stream, qint64 maxLength)
{
    const QString line = stream.readLine(maxLength);
    if (line.size() < maxLength)
        return line;
    // The read stopped at the cap: the line's end may still lie ahead.
    while (!stream.atEnd())
        if (stream.read(1) == QLatin1String("\n"))
            break;
    return line;
}
