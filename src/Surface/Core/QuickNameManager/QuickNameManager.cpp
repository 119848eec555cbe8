/*
 * Holds the quick names in mNames and keeps a file and the linked objects in step with them. A
 * name comes from a set message, a write to its parameter, or a file. SetQuickNameAndInform stores
 * and publishes but does not write the file, so EntrypointMessage and LoadFromShowFile call
 * WriteFile themselves. ReadFile reads whichever file it is handed, a show's included, while
 * WriteFile goes by mFolder alone.
 */
#include "Surface/Core/QuickNameManager/QuickNameManager.h"

#include "Constants/DataFileNames.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/SyncFS.h"
#include "QVTCommon/Protocol/QuickNameProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <array>
#include <cstring>

namespace QuickNameManagerDetail
{
constexpr int SET_HEADER = 2; // type, slot

// The text from `offset` up to its NUL within `limit` bytes of the payload;
// false when there is no NUL there.
bool TextOf(const cJTNetMessage &message, int offset, int limit, QString &text)
{
    // Both bounds count the NUL: with a limit of 9 the longest text accepted is 8 bytes. Bytes
    // behind the NUL are ignored.
    const int length = int(message.GetLength());
    const UBYTE *data = message.GetDataBuffer();
    for (int n = 0; offset + n < length && n < limit; ++n)
        if (data[offset + n] == 0)
        {
            text = QString::fromUtf8(reinterpret_cast<const char *>(data + offset), n);
            return true;
        }
    return false;
}

// A line break would add lines to the file and lose every name at the next
// start.
QString OneLine(QString name)
{
    name.replace(QLatin1Char('\r'), QLatin1Char(' '));
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return name;
}
} // namespace QuickNameManagerDetail

cQuickNameManager::cQuickNameManager(const QString &folder)
    : cNetObject(QuickNameProtocol::MANAGER_NAME, QuickNameProtocol::NUMBER_OF_QUICK_NAMES), mFolder(folder)
{
    // The 15 entries must exist before a file is read, since later code indexes the list without
    // extending it, and a missing file is written from them.
    for (int i = 0; i < NUMBER_OF_NAMES; ++i)
        mNames << QString();
    if (mFolder.isEmpty())
        return;
    if (!QDir().mkpath(mFolder))
    {
        ERR_TRACE("Could not create directory %s", qPrintable(mFolder));
        return;
    }
    ReadFile(QUICK_NAME_TYPE_CHANNEL, GetFile(QUICK_NAME_TYPE_CHANNEL, mFolder).get());
}

cQuickNameManager::~cQuickNameManager() = default;

// ---- Messages ----------------------------------------------------------------------

void cQuickNameManager::EntrypointMessage(cJTNetMessage &message)
{
    using namespace QuickNameManagerDetail;
    const UWORD method = message.mMethod;
    if (method == QuickNameProtocol::M_SET_QUICK_NAME)
    {
        QString name;
        // The shortest valid payload is 3 bytes: type, slot and the NUL of an empty name. The
        // payload 0, 2, K, i, c, k, NUL has length 7, so the limit is 5 and slot 2 becomes Kick.
        if (message.GetLength() < SET_HEADER + 1 ||
            !TextOf(message, SET_HEADER, int(message.GetLength()) - SET_HEADER, name))
        {
            ERR_TRACE("Quick name set of %d bytes without its text refused", int(message.GetLength()));
            return;
        }
        const UBYTE type = message.GetDataBufferUBYTE(0);
        const UBYTE index = message.GetDataBufferUBYTE(1);
        // SetQuickNameAndInform makes the same test, but returning here also keeps a refused
        // message from rewriting the file.
        if (type != QUICK_NAME_TYPE_CHANNEL || index >= NUMBER_OF_NAMES)
        {
            ERR_TRACE("Unknown Quick Name type %d or slot %d", int(type), int(index));
            return;
        }
        SetQuickNameAndInform(type, index, name);
        WriteFile(eQuickNameType(type));
        return;
    }
    if (method >= QuickNameProtocol::P_FIRST_NAME && method <= QuickNameProtocol::P_LAST_NAME)
    {
        QString name;
        // Here the text must end within the fixed field. A set message is bounded only by its own
        // length, so mNames and the file can hold a longer name than the 9-byte field that is
        // published.
        if (!TextOf(message, 0, QuickNameProtocol::NAME_FIELD_SIZE, name))
        {
            ERR_TRACE("Quick name 0x%04X without a NUL in %d bytes refused", int(method),
                      QuickNameProtocol::NAME_FIELD_SIZE);
            return;
        }
        mNames[method - QuickNameProtocol::P_FIRST_NAME] = OneLine(name);
        WriteFile(QUICK_NAME_TYPE_CHANNEL);
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cQuickNameManager::FillNameMessage(cJTNetMessage &message, int index) const
{
    const std::array<char, 9> field = cUINameColourManager::EncodeName(mNames.at(index));
    message.SetLength(UWORD(field.size()));
    std::memcpy(message.GetDataBuffer(), field.data(), field.size());
}

void cQuickNameManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < QuickNameProtocol::P_FIRST_NAME || sourceMethod > QuickNameProtocol::P_LAST_NAME)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The reply carries the receiver's own method, destinationMethod; sourceMethod only picks the
    // name, so 0x1002 sends entry 2.
    cJTNetMessage message(QuickNameProtocol::NAME_FIELD_SIZE);
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = destinationMethod;
    FillNameMessage(message, sourceMethod - QuickNameProtocol::P_FIRST_NAME);
    SyscallSendMessage(message);
}

void cQuickNameManager::SetQuickNameAndInform(UBYTE type, UBYTE index, const QString &name)
{
    if (type != QUICK_NAME_TYPE_CHANNEL || index >= NUMBER_OF_NAMES)
    {
        ERR_TRACE("Unknown Quick Name type");
        return;
    }
    // The channel type is 0, so the entry equals the slot, and slot 4 is published as 0x1004.
    const int entry = type * NUMBER_OF_NAMES + index;
    mNames[entry] = QuickNameManagerDetail::OneLine(name);
    cJTNetMessage message(QuickNameProtocol::NAME_FIELD_SIZE);
    FillNameMessage(message, entry);
    Publish(UWORD(QuickNameProtocol::P_FIRST_NAME + entry), message);
}

// ---- The file ------------------------------------------------------------------------

std::unique_ptr<QFile> cQuickNameManager::GetFile(eQuickNameType type, const QString &folder) const
{
    if (type != QUICK_NAME_TYPE_CHANNEL)
    {
        ERR_TRACE("Unknown Quick Name type");
        return nullptr;
    }
    return std::make_unique<QFile>(folder + CHANNEL_QUICK_NAME_FILE_NAME);
}

// A file is taken when its first line is 1 and exactly 15 lines follow;
// otherwise the current names are written over it. Only the names that
// differ are published.
void cQuickNameManager::ReadFile(eQuickNameType type, QFile *file)
{
    if (file == nullptr)
        return;
    // WriteFile does not write to the file passed in: when a show lacks its file, the surface's
    // own is written and the show's folder stays untouched.
    if (!file->exists())
    {
        WriteFile(type);
        return;
    }
    QStringList lines;
    bool versionOk = false;
    if (!file->open(QIODevice::ReadOnly | QIODevice::Text))
        ERR_TRACE("Could not open file %s", qPrintable(file->fileName()));
    else
    {
        QTextStream stream(file);
        stream.setCodec("UTF-8");
        // Text that is not a number converts to 0, so an empty file fails this test and no names
        // are taken from it.
        versionOk = stream.readLine().toInt() == FILE_VERSION;
        while (versionOk && !stream.atEnd())
            lines << stream.readLine();
        file->close();
    }
    // The lines are checked as a whole before a name is touched, so a file with 14 names changes
    // none of them.
    if (!versionOk || lines.size() != NUMBER_OF_NAMES)
    {
        WriteFile(type);
        return;
    }
    for (int i = 0; i < NUMBER_OF_NAMES; ++i)
        if (mNames.at(type * NUMBER_OF_NAMES + i) != lines.at(i))
            SetQuickNameAndInform(UBYTE(type), UBYTE(i), lines.at(i));
}

// Written whole to a temporary file that then replaces the old one, so a
// crash part-way leaves the previous names.
void cQuickNameManager::WriteFile(eQuickNameType type)
{
    if (mFolder.isEmpty())
        return;
    std::unique_ptr<QFile> file = GetFile(type, mFolder);
    if (!file)
        return;
    if (!QDir().mkpath(mFolder))
    {
        ERR_TRACE("Could not create directory %s", qPrintable(mFolder));
        return;
    }
    QSaveFile save(file->fileName());
    if (!save.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not write to file %s", qPrintable(file->fileName()));
        return;
    }
    {
        // The inner block ends the stream before the commit: its destructor flushes the buffered
        // text, which could otherwise be missing from the saved file.
        QTextStream stream(&save);
        stream.setCodec("UTF-8");
        stream << FILE_VERSION << '\n';
        // An empty name still takes up a line, so ReadFile finds exactly 15 lines after the
        // version.
        for (int i = 0; i < NUMBER_OF_NAMES; ++i)
            stream << mNames.at(type * NUMBER_OF_NAMES + i) << '\n';
    }
    // The commit also fails when an earlier write did, so this one test covers the writes above.
    if (!save.commit())
    {
        ERR_TRACE("Could not write to file %s", qPrintable(file->fileName()));
        return;
    }
    SyncFS();
}

// A show without the file is an ordinary show: it keeps the names, and the
// surface's file is written from them either way.
void cQuickNameManager::LoadFromShowFile(QDir dir)
{
    const QString path = dir.absolutePath() + QLatin1Char('/');
    std::unique_ptr<QFile> file = GetFile(QUICK_NAME_TYPE_CHANNEL, path);
    if (!file)
        ERR_TRACE("No QuickName: %d file found at: %s", int(QUICK_NAME_TYPE_CHANNEL), qPrintable(path));
    else
        ReadFile(QUICK_NAME_TYPE_CHANNEL, file.get());
    // ReadFile takes over the show's names without storing them; without this write the old names
    // would return at the next start.
    WriteFile(QUICK_NAME_TYPE_CHANNEL);
}
