// Reading a text file line by line where a line may be longer than its
// reader will keep: a hand-edited or damaged file must not shift every later
// value onto the line before its own.
#pragma once

#include <QtGlobal>

class QString;
class QTextStream;

// One whole line of the stream: at most maxLength characters of it are
// kept, and what is left of a longer one is read and dropped up to and with
// its end, so that the next read starts on the next line. Any thread that
// owns the stream.
QString ReadWholeLine(QTextStream &stream, qint64 maxLength);
