// A net object with one text parameter (0x1000): a strip's name or top
// text line. It does not poll: SendStringMessage sends a new text at once,
// and a received text is handed over by StringChanged. On the wire a text
// is UTF-8 (ASCII unchanged) followed by a NUL byte.
// Threads: created, fed and deleted on the GUI thread; messages and syncs
// on the dispatch thread. The text is guarded by the object's mutex.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QMutex>
#include <QObject>
#include <QString>

class cStringNetObject : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr UWORD M_STRING_VALUE = PARAMETER_BASE + 0;

    explicit cStringNetObject(const char *name);
    ~cStringNetObject() override;

    // GUI thread: a text other than the stored one is stored and sent to
    // every listener of 0x1000, under the dispatch lock.
    void SendStringMessage(const QString &text);
    QString GetText() const;

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The text of a 0x1000 payload: the bytes before the first NUL, or all
    // of them when there is none.
    static QString DecodeText(const cJTNetMessage &message);
    static void EncodeText(const QString &text, cJTNetMessage &message);

signals:
    void StringChanged(QString String);

private:
    mutable QMutex mMutex;
    QString mText;
};
