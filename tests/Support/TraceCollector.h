// Collects the traces filed while it lives, so a test can check what was
// traced. One collector at a time: it owns the process's trace sink.
#pragma once

#include "JTNet/Core/Trace.h"
#include "JTNet/Core/TraceSink.h"

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QVector>

class cTraceCollector
{
public:
    cTraceCollector()
    {
        {
            QMutexLocker lock(&Mutex());
            Texts().clear();
            Levels().clear();
        }
        // An error line an earlier case printed within the last second may
        // otherwise be held back as a repeat, and its count be off by one.
        ForgetRepeatedTraces();
        SetTraceSink(&Collect);
    }
    ~cTraceCollector() { SetTraceSink(nullptr); }
    cTraceCollector(const cTraceCollector &) = delete;
    cTraceCollector &operator=(const cTraceCollector &) = delete;

    // How many collected traces contain the text.
    int Count(const QString &part) const
    {
        QMutexLocker lock(&Mutex());
        int count = 0;
        for (const QString &text : qAsConst(Texts()))
            count += text.contains(part) ? 1 : 0;
        return count;
    }

    // How many traces filed at the level contain the text.
    int Count(const QString &part, eTraceSinkLevel level) const
    {
        QMutexLocker lock(&Mutex());
        int count = 0;
        for (int i = 0; i < Texts().size(); ++i)
            count += Levels()[i] == level && Texts()[i].contains(part) ? 1 : 0;
        return count;
    }

    // The collected traces that contain the text, in the order filed.
    QStringList Matching(const QString &part) const
    {
        QMutexLocker lock(&Mutex());
        return Texts().filter(part);
    }

private:
    static void Collect(eTraceSinkLevel level, const char *text)
    {
        QMutexLocker lock(&Mutex());
        Texts().append(QString::fromLocal8Bit(text));
        Levels().append(level);
    }
    static QMutex &Mutex()
    {
        static QMutex mutex;
        return mutex;
    }
    static QStringList &Texts() // guarded by Mutex()
    {
        static QStringList texts;
        return texts;
    }
    static QVector<eTraceSinkLevel> &Levels() // guarded by Mutex(), one per text
    {
        static QVector<eTraceSinkLevel> levels;
        return levels;
    }
};
