#include "QVTCommon/UserProfile/UserProfile.h"

#include "AES-Standards/ValueConversions.h"
#include "Constants/SharedDefaults.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "Common/Misc/Encryption.h"

#include <QString>
#include <QTextStream>

#include <cstring>

namespace
{
// Longest prefix of at most `limit` bytes that ends on a character boundary
// and holds no NUL.
std::string CutUtf8(const std::string &bytes, int limit)
{
    size_t end = bytes.find('\0');
    if (end == std::string::npos)
        end = bytes.size();
    if (end <= size_t(limit))
        return bytes.substr(0, end);
    size_t cut = size_t(limit);
    // Step back over continuation bytes so a multi-byte character is dropped
    // whole rather than split.
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    return bytes.substr(0, cut);
}

std::string ToBytes(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), size_t(utf8.size()));
}

QString FileSafe(const std::string &bytes)
{
    QString text = QString::fromUtf8(bytes.data(), int(bytes.size()));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Offset of the first NUL at or after `from` inside the payload, or -1.
int FindNul(const cJTNetMessage &message, int from)
{
    const int length = message.GetLength();
    if (from >= length)
        return -1;
    const void *found = memchr(message.GetDataBuffer() + from, 0, size_t(length - from));
    return found ? int(static_cast<const UBYTE *>(found) - message.GetDataBuffer()) : -1;
}

bool ValidPermission(eUserPermissions permission)
{
    if (permission < 0 || permission >= NUMBER_OF_USER_PERMISSIONS)
    {
        ERR_TRACE("Unknown permission %d", int(permission));
        return false;
    }
    return true;
}
} // namespace

cUserProfile::cUserProfile() : mPasswordValue(EMPTY_PASSWORD_HASH)
{
    mPermissions.fill(true);
}

cUserProfile &cUserProfile::CreateAdminProfile()
{
    mPermissions.fill(true);
    mName = "Admin";
    mPasswordValue = EMPTY_PASSWORD_HASH;
    mActive = true;
    mComment.clear();
    mUserScene = NO_USER_SCENE;
    return *this;
}

bool cUserProfile::HasPermission(eUserPermissions permission) const
{
    return ValidPermission(permission) && mPermissions[size_t(permission)];
}

void cUserProfile::SetPermission(bool granted, eUserPermissions permission)
{
    if (ValidPermission(permission))
        mPermissions[size_t(permission)] = granted;
}

void cUserProfile::CopyPermissions(const cUserProfile &other) { mPermissions = other.mPermissions; }

QString cUserProfile::GetName() const { return QString::fromUtf8(mName.data(), int(mName.size())); }
void cUserProfile::SetName(const QString &name) { SetNameBytes(ToBytes(name)); }
QString cUserProfile::GetComment() const { return QString::fromUtf8(mComment.data(), int(mComment.size())); }
void cUserProfile::SetComment(const QString &comment) { SetCommentBytes(ToBytes(comment)); }
void cUserProfile::SetNameBytes(const std::string &bytes) { mName = CutUtf8(bytes, MAX_NAME_LENGTH); }
void cUserProfile::SetCommentBytes(const std::string &bytes) { mComment = CutUtf8(bytes, MAX_COMMENT_LENGTH); }

bool cUserProfile::operator==(const cUserProfile &other) const
{
    return mName == other.mName && mPasswordValue == other.mPasswordValue && mActive == other.mActive &&
           mUserScene == other.mUserScene && mPermissions == other.mPermissions && mComment == other.mComment;
}

void cUserProfile::PackJTNetMessage(const cUserProfile &profile, cJTNetMessage &message)
{
    const int nameLength = int(profile.mName.size());
    const int commentLength = int(profile.mComment.size());
    message.SetLength(UWORD(nameLength + commentLength + MESSAGE_FIXED_LENGTH));
    int offset = 0;
    message.SetDataBufferUBYTE(MESSAGE_VERSION, offset++);
    message.SetDataBufferString(profile.mName.c_str(), offset);
    offset += nameLength + 1;
    message.SetDataBufferULONG(profile.mPasswordValue, offset);
    offset += 4;
    message.SetDataBufferUBYTE(BoolToUBYTE(profile.mActive), offset++);
    message.SetDataBufferString(profile.mComment.c_str(), offset);
    offset += commentLength + 1;
    message.SetDataBufferUWORD(profile.mUserScene, offset);
    offset += 2;
    for (int i = 0; i < NUMBER_OF_USER_PERMISSIONS; ++i)
        message.SetDataBufferUBYTE(BoolToUBYTE(profile.mPermissions[size_t(i)]), offset++);
}

bool cUserProfile::TryUnpackJTNetMessage(const cJTNetMessage &message, cUserProfile &profile)
{
    const int length = message.GetLength();
    if (length < MESSAGE_FIXED_LENGTH)
    {
        ERR_TRACE("User profile message too short (%d bytes)", length);
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != MESSAGE_VERSION)
    {
        ERR_TRACE("Version mismatch %d", version);
        return false;
    }
    // Offsets follow the NULs as they are on the wire; only the stored copy
    // is cut to the length limits.
    const int nameEnd = FindNul(message, 1);
    const int commentStart = nameEnd + 6;
    const int commentEnd = nameEnd < 0 ? -1 : FindNul(message, commentStart);
    if (commentEnd < 0 || commentEnd + 1 + 2 + NUMBER_OF_USER_PERMISSIONS > length)
    {
        ERR_TRACE("User profile message malformed (%d bytes)", length);
        return false;
    }
    cUserProfile result;
    result.SetNameBytes(std::string(message.GetDataBufferString(1), size_t(nameEnd - 1)));
    result.mPasswordValue = message.GetDataBufferULONG(nameEnd + 1);
    result.mActive = UBYTEToBool(message.GetDataBufferUBYTE(nameEnd + 5));
    result.SetCommentBytes(std::string(message.GetDataBufferString(commentStart), size_t(commentEnd - commentStart)));
    int offset = commentEnd + 1;
    result.mUserScene = message.GetDataBufferUWORD(offset);
    offset += 2;
    for (int i = 0; i < NUMBER_OF_USER_PERMISSIONS; ++i)
        result.mPermissions[size_t(i)] = UBYTEToBool(message.GetDataBufferUBYTE(offset++));
    profile = result;
    return true;
}

cUserProfile cUserProfile::UnpackJTNetMessage(const cJTNetMessage &message)
{
    cUserProfile profile;
    TryUnpackJTNetMessage(message, profile);
    return profile;
}

QTextStream &operator<<(QTextStream &stream, const cUserProfile &profile)
{
    stream << int(cUserProfile::FILE_VERSION) << '\n';
    stream << FileSafe(profile.GetNameBytes()) << '\n';
    stream << profile.GetPasswordValue() << '\n';
    stream << (profile.IsActive() ? 1 : 0) << '\n';
    stream << FileSafe(profile.GetCommentBytes()) << '\n';
    stream << profile.GetUserScene() << '\n';
    for (int i = 0; i < NUMBER_OF_USER_PERMISSIONS; ++i)
        stream << (profile.HasPermission(eUserPermissions(i)) ? 1 : 0) << '\n';
    return stream;
}
