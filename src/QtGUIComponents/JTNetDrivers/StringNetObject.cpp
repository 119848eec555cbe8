/*
 * Keeps one text in step between the GUI and the network. SendStringMessage stores and publishes a
 * text, EntrypointMessage stores a received one and emits StringChanged, and UpdateNewObject
 * answers a sync request with the stored text. Both setters drop a text equal to the stored one,
 * so an echoed text goes no further.
 */
#include "QtGUIComponents/JTNetDrivers/StringNetObject.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"

#include <QByteArray>
#include <QMutexLocker>

#include <cstring>

cStringNetObject::cStringNetObject(const char *name) : QObject(nullptr), cNetObject(name, 1, false, false) {}

cStringNetObject::~cStringNetObject() = default;

QString cStringNetObject::GetText() const
{
    QMutexLocker lock(&mMutex);
    return mText;
}

QString cStringNetObject::DecodeText(const cJTNetMessage &message)
{
    const char *bytes = reinterpret_cast<const char *>(message.GetDataBuffer());
    const int length = message.GetLength();
    const void *end = length > 0 ? memchr(bytes, 0, size_t(length)) : nullptr;
    const int textLength = end ? int(static_cast<const char *>(end) - bytes) : length;
    return QString::fromUtf8(bytes, textLength);
}

void cStringNetObject::EncodeText(const QString &text, cJTNetMessage &message)
{
    QByteArray bytes = text.toUtf8();
    // A text that would not fit one message is cut at the limit.
    const int limit = 0xFFFF - 1;
    if (bytes.size() > limit)
        bytes.truncate(limit);
    // The length counts the NUL: at most 65534 text bytes plus one make 65535, the largest UWORD.
    message.SetLength(UWORD(bytes.size() + 1));
    memcpy(message.GetDataBuffer(), bytes.constData(), size_t(bytes.size()));
    message.GetDataBuffer()[bytes.size()] = 0;
}

void cStringNetObject::SendStringMessage(const QString &text)
{
    {
        QMutexLocker lock(&mMutex);
        if (text == mText)
            return;
        mText = text;
    }
    cJTNetMessage message;
    EncodeText(text, message);
    // The text mutex is already released here; holding it while waiting for the dispatch lock
    // could deadlock with a dispatch thread that waits for the text in EntrypointMessage.
    cSyscallPollLocker lock;
    Publish(M_STRING_VALUE, message);
}

void cStringNetObject::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod != M_STRING_VALUE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const QString text = DecodeText(message);
    {
        QMutexLocker lock(&mMutex);
        if (text == mText)
            return;
        mText = text;
    }
    // Emitted after the mutex is released, because a directly connected slot may call GetText,
    // which locks the same non-recursive mutex.
    emit StringChanged(text);
}

void cStringNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != M_STRING_VALUE)
    {
        ERR_TRACE("Method undefined at this level");
        return;
    }
    QMutexLocker lock(&mMutex);
    EncodeText(mText, mMessage);
    SendReply(connectionId, handle, destinationMethod);
}
