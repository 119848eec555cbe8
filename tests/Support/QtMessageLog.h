// Collects the Qt messages (qDebug to qCritical, from any thread) logged
// while one is alive; the handler before it comes back at its end.
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class cQtMessageLog
{
public:
    cQtMessageLog() : mPrevious(qInstallMessageHandler(&cQtMessageLog::Handle))
    {
        QMutexLocker lock(&Mutex());
        Lines().clear();
    }
    ~cQtMessageLog() { qInstallMessageHandler(mPrevious); }
    cQtMessageLog(const cQtMessageLog &) = delete;
    cQtMessageLog &operator=(const cQtMessageLog &) = delete;

    QStringList Taken() const
    {
        QMutexLocker lock(&Mutex());
        return Lines();
    }
    // The messages that contain `text`.
    QStringList With(const QString &text) const { return Taken().filter(text); }

private:
    static QMutex &Mutex()
    {
        static QMutex mutex;
        return mutex;
    }
    static QStringList &Lines()
    {
        static QStringList lines;
        return lines;
    }
    static void Handle(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        QMutexLocker lock(&Mutex());
        Lines().append(text);
    }
    QtMessageHandler mPrevious;
};
