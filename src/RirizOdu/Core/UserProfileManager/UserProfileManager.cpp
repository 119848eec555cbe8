/*
 * Keeps the user profiles in memory with one file per user behind them, and passes edits on to
 * other network objects. The constructor resets the administrator (id 0), creates missing files
 * and then loads them all. Later edits arrive in EntrypointMessage, are unpacked, stored through
 * SetUserProfile, written to disk and forwarded as stored. SetUserProfile is the common way into
 * the store and limits what can change for the administrator.
 */
#include "RirizOdu/Core/UserProfileManager/UserProfileManager.h"

#include "Common/Qt/TextLines.h"
#include "Constants/DataFileNames.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace
{
constexpr int MAX_VERSION_LINE_LENGTH = 32;
constexpr int MAX_LINE_LENGTH = 1024; // generous for 154 bytes of comment

// Each value from its own line, however long the line before it was.
QString ReadLine(QTextStream &stream, bool *ended = nullptr)
{
    // Asked before the read: afterwards the last line of the file would also look like the end,
    // though it held a value.
    if (ended)
        *ended = stream.atEnd();
    return ReadWholeLine(stream, MAX_LINE_LENGTH);
}

std::string Utf8(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), size_t(bytes.size()));
}
} // namespace

const char *const cUserProfileManager::OBJECT_NAME = UserProfileManagerProtocol::OBJECT_NAME;

cUserProfileManager::cUserProfileManager(bool, const QString &folder)
    : cNetObject(OBJECT_NAME, NUMBER_OF_USERS), mFolder(folder)
{
    mProfiles[0].CreateAdminProfile();

    // Must come before CreateMissingUserProfiles, which then writes a default administrator file
    // in its place; unless the removal fails, the administrator starts from default values each
    // time. The other users' files are kept.
    RemoveAdminUserProfileFile(mFolder);
    HISTORY_TRACE("Admin User Profile reset");

    if (!QDir().mkpath(mFolder))
        ERR_TRACE("Could not create directory %s", qPrintable(mFolder));
    else
        CreateMissingUserProfiles();
    ReadAndStoreAllUserProfiles();
}

cUserProfileManager::~cUserProfileManager() = default;

QString cUserProfileManager::DefaultFolder() { return GetServicePaths().mUserProfilesDirectory; }

bool cUserProfileManager::ValidId(UWORD id) const
{
    if (id >= NUMBER_OF_USERS)
    {
        ERR_TRACE("Invalid User ID %d", id);
        return false;
    }
    return true;
}

cUserProfile cUserProfileManager::GetUserProfile(UWORD id) const
{
    return ValidId(id) ? mProfiles[id] : cUserProfile();
}

void cUserProfileManager::SetUserProfile(const cUserProfile &profile, UWORD id)
{
    if (!ValidId(id))
        return;
    // The administrator's name, active flag and permissions stay as CreateAdminProfile set them,
    // whether the profile comes from a file, a message or the defaults.
    if (id == 0)
    {
        cUserProfile &admin = mProfiles[0];
        admin.SetPasswordValue(profile.GetPasswordValue());
        admin.SetUserScene(profile.GetUserScene());
        admin.SetCommentBytes(profile.GetCommentBytes());
        return;
    }
    mProfiles[id] = profile;
}

// `folder` must end in a separator, since the name is appended directly. Numbers start at 1 and
// are padded to three digits, so id 4 uses 005; id 0 is named Admin instead.
QString cUserProfileManager::GetUserProfileFilePath(UWORD id, const QString &folder)
{
    const QString base =
        id == 0 ? QStringLiteral("Admin") : USER_PROFILE_NAME_FORMAT.arg(int(id) + 1, 3, 10, QLatin1Char('0'));
    QString path = folder + base + QLatin1Char('.') + USER_PROFILE_EXTENSION;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

// The name uses the same number as the file but without padding: id 4 gives 5, not 005.
cUserProfile cUserProfileManager::GetDefaultUserProfile(UWORD id)
{
    cUserProfile profile;
    if (id == 0)
        profile.CreateAdminProfile();
    else
        profile.SetName(USER_PROFILE_NAME_FORMAT.arg(int(id) + 1));
    return profile;
}

void cUserProfileManager::WriteUserProfile(UWORD id)
{
    if (ValidId(id))
        WriteUserProfile(GetUserProfileFilePath(id, mFolder), mProfiles[id]);
}

// Changes the file only, while SetDefaultUserProfile changes only the stored profile, so callers
// use both to keep the two alike.
void cUserProfileManager::WriteDefaultUserProfile(UWORD id)
{
    if (ValidId(id))
        WriteUserProfile(GetUserProfileFilePath(id, mFolder), GetDefaultUserProfile(id));
}

void cUserProfileManager::SetDefaultUserProfile(UWORD id) { SetUserProfile(GetDefaultUserProfile(id), id); }

void cUserProfileManager::CreateMissingUserProfiles()
{
    for (UWORD id = 0; id < NUMBER_OF_USERS; ++id)
    {
        if (QFile::exists(GetUserProfileFilePath(id, mFolder)))
            continue;
        WriteDefaultUserProfile(id);
        SetDefaultUserProfile(id);
    }
}

void cUserProfileManager::ReadAndStoreAllUserProfiles()
{
    for (UWORD id = 0; id < NUMBER_OF_USERS; ++id)
        ReadAndStoreUserProfile(id);
}

// A file that cannot be opened or has another version is replaced by the default profile, both on
// disk and in memory.
void cUserProfileManager::ReadAndStoreUserProfile(UWORD id)
{
    if (!ValidId(id))
        return;
    cUserProfile profile;
    if (ReadUserProfile(GetUserProfileFilePath(id, mFolder), profile))
    {
        SetUserProfile(profile, id);
        return;
    }
    WriteDefaultUserProfile(id);
    SetDefaultUserProfile(id);
}

// Reads one value per line in a fixed order: name, password value, active flag, comment, scene,
// permissions. `profile` is untouched when the result is false, because fields are set only after
// the version check. A missing file returns true and also leaves it untouched.
bool cUserProfileManager::ReadUserProfile(const QString &path, cUserProfile &profile)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(path));
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const UBYTE version = UBYTE(ReadWholeLine(stream, MAX_VERSION_LINE_LENGTH).toUInt() & 0xFF);
    if (version != cUserProfile::FILE_VERSION)
    {
        ERR_TRACE("Bad version number %d. User profile file is corrupt", version);
        return false;
    }
    profile.SetNameBytes(Utf8(ReadLine(stream)));
    profile.SetPasswordValue(ReadLine(stream).toUInt());
    profile.SetActive(ReadLine(stream).toInt() != 0);
    profile.SetCommentBytes(Utf8(ReadLine(stream)));
    profile.SetUserScene(ReadLine(stream).toUShort());
    for (int i = 0; i < NUMBER_OF_USER_PERMISSIONS; ++i)
    {
        // Becomes true when the file ended before this line. A line of 0, or one that is not a
        // number, denies the permission.
        bool ended = false;
        const QString line = ReadLine(stream, &ended);
        // Files written before a permission existed lack its line: it is
        // granted, as a new permission is for everybody.
        profile.SetPermission(ended || line.isEmpty() || line.toInt() != 0, eUserPermissions(i));
    }
    return true;
}

void cUserProfileManager::WriteUserProfile(const QString &path, const cUserProfile &profile)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(path));
        return;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << profile;
}

// Runs before the constructor creates the folder; a missing folder or file just means there is
// nothing to delete.
void cUserProfileManager::RemoveAdminUserProfileFile(const QString &folder)
{
    const QString path = GetUserProfileFilePath(0, folder);
    if (QFile::exists(path) && !QFile::remove(path))
        ERR_TRACE("Failed to delete file %s", qPrintable(path));
}

// Deletes the folder itself with everything in it, not only the profile files.
void cUserProfileManager::RemoveAllUserProfilesFiles(const QString &folder)
{
    QDir(folder).removeRecursively();
}

void cUserProfileManager::SendUserProfileMessage(UWORD id)
{
    if (!ValidId(id))
        return;
    // mMessage is a member that UpdateNewObject also uses, so it is packed again right before each
    // use.
    cUserProfile::PackJTNetMessage(mProfiles[id], mMessage);
    SyscallSendMessage(mMessage);
}

bool cUserProfileManager::NewUserProfileMessage(const cJTNetMessage &message, UWORD id)
{
    cUserProfile profile;
    // A profile that cannot be read is not stored, so a bad message never
    // overwrites a user's file.
    if (!ValidId(id) || !cUserProfile::TryUnpackJTNetMessage(message, profile))
        return false;
    // Stored first, then written from the store: for the administrator the file gets the kept
    // name, flag and permissions, not the received ones.
    SetUserProfile(profile, id);
    WriteUserProfile(id);
    return true;
}

void cUserProfileManager::EntrypointMessage(cJTNetMessage &message)
{
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + NUMBER_OF_USERS)
    {
        const UWORD id = UWORD(message.mMethod - PARAMETER_BASE);
        // A refused message is neither forwarded nor handed to the base class.
        if (!NewUserProfileMessage(message, id))
            return;
        // Passed on as stored, not as received: an edit of the administrator
        // keeps name, active flag and permissions, and the surface must see
        // the same administrator as this store or it could refuse its login.
        cJTNetMessage forward(message);
        cUserProfile::PackJTNetMessage(mProfiles[id], forward);
        InformOtherObjects(forward);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cUserProfileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    // The method number carries the user: PARAMETER_BASE + 3 asks for the profile of id 3. The
    // check keeps the index below NUMBER_OF_USERS; other methods go to the base class.
    if (sourceMethod >= PARAMETER_BASE && sourceMethod < PARAMETER_BASE + NUMBER_OF_USERS)
    {
        cUserProfile::PackJTNetMessage(mProfiles[sourceMethod - PARAMETER_BASE], mMessage);
        SendReply(connectionId, handle, destinationMethod);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
