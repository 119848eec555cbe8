/*
 * Keeps a show name in memory and in a file: the constructor fills mName from the first line, and
 * a name received in either message replaces mName and is written out at once. New listeners of
 * the name are answered from mName, without reading the file. An empty file path turns persistence
 * off while the messages keep working.
 */
#include "RirizOdu/Core/LastShowRecalledManager.h"

#include "Common/Qt/AtomicFileSave.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/Protocol/RackObjectNames.h"
#include "QVTCommon/Surface/SceneManagement/ShowKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>

const char *const cLastShowRecalledManager::OBJECT_NAME = RackObjectNames::LAST_SHOW_RECALLED_MANAGER;

cLastShowRecalledManager::cLastShowRecalledManager()
    : cLastShowRecalledManager(GetServicePaths().mStageBoxLastRecalledShowFilePath)
{
}

cLastShowRecalledManager::cLastShowRecalledManager(const QString &filePath)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mFilePath(filePath)
{
    ReadLastShowRecalled();
}

cLastShowRecalledManager::~cLastShowRecalledManager() = default;

void cLastShowRecalledManager::ReadLastShowRecalled()
{
    // A missing file is no error: nothing is traced and the name stays empty.
    if (mFilePath.isEmpty() || !QFile::exists(mFilePath))
        return;
    QFile file(mFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(mFilePath));
        return;
    }
    QString line = QString::fromUtf8(file.readLine());
    // readLine keeps the line break, so "Show A\n" has to be cut to "Show A".
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    if (!line.isEmpty())
        mName = line;
}

void cLastShowRecalledManager::WriteLastShowRecalled(const QString &name)
{
    if (mFilePath.isEmpty())
        return;
    // The folder is created if needed, since the file cannot be written into a missing one.
    const QString folder = QFileInfo(mFilePath).absolutePath();
    if (!QDir().mkpath(folder))
    {
        ERR_TRACE("Could not create directory %s", qPrintable(folder));
        return;
    }
    // Replaced in one step: a crash while writing keeps the old name.
    const QByteArray line = name.toUtf8() + '\n';
    // Comparing the count with the line's size makes a short write count as a failure. mName has
    // already been replaced by then, so after a failure it is newer than the file.
    if (!SaveFileAtomically(mFilePath, [&line](QIODevice &device) { return device.write(line) == line.size(); }))
        ERR_TRACE("Could not write to file %s", qPrintable(mFilePath));
}

// Searches for the first NUL from `offset` on. With the bytes {0, 'A', 'B', 0} and offset 1 it is
// found at i = 3, so i - offset = 2 bytes give "AB". An empty payload fails, and on failure `name`
// is left as it was.
bool cLastShowRecalledManager::NameFromMessage(const cJTNetMessage &message, int offset, QString &name) const
{
    for (int i = offset; i < int(message.GetLength()); ++i)
        if (message.GetDataBufferUBYTE(i) == 0)
        {
            QString text = QString::fromUtf8(reinterpret_cast<const char *>(message.GetDataBuffer()) + offset,
                                             i - offset);
            // One line in the file: a line break would end the name there.
            const int lineEnd = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
            // A text that begins with a line break becomes an empty name, which is still accepted.
            if (lineEnd >= 0)
                text.truncate(lineEnd);
            name = text;
            return true;
        }
    ERR_TRACE("Last show name without its terminator: method 0x%X, %d bytes", int(message.mMethod),
              int(message.GetLength()));
    return false;
}

void cLastShowRecalledManager::EntrypointMessage(cJTNetMessage &message)
{
    QString name;
    switch (message.mMethod)
    {
    case P_RECALL_COMPLETE:
        // Offset 1 steps over the result byte in front of the name.
        if (!NameFromMessage(message, 1, name))
            return;
        mName = name;
        WriteLastShowRecalled(mName);
        InformOtherObjects(message);
        break;
    case P_LAST_SHOW_NAME:
        // Stored only: two linked managers would otherwise echo it.
        if (!NameFromMessage(message, 0, name))
            return;
        mName = name;
        WriteLastShowRecalled(mName);
        break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

void cLastShowRecalledManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (sourceMethod != P_LAST_SHOW_NAME)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The length limit applies to this reply alone; mName and the file keep the full name.
    mMessage.SetLength(NAME_FIELD_LENGTH);
    sShowKey::PutTextField(mMessage, 0, NAME_FIELD_LENGTH, mName);
    SendReply(connectionId, handle, destinationMethod);
}
