// One user's profile: name, password value, active flag, comment, the scene
// recalled at login and the 54 permissions. A plain value type; the same
// record lives on the rack (files), the surface (login) and the screens.
//
// Name and comment are kept as UTF-8 bytes (16 and 154 at most) in every
// form (memory, message, file), so text survives any round trip and plain
// ASCII stays byte for byte what older files and units hold.
#pragma once

#include "Constants/UserPermissionTexts.h"
#include "JTNet/Core/JTNetTypes.h"

#include <array>
#include <string>

class cJTNetMessage;
class QString;
class QTextStream;

class cUserProfile
{
public:
    static constexpr int MAX_NAME_LENGTH = 16;
    static constexpr int MAX_COMMENT_LENGTH = 154;
    static constexpr UWORD NO_USER_SCENE = 0xFFFF;
    static constexpr UBYTE MESSAGE_VERSION = 1;
    static constexpr UBYTE FILE_VERSION = 1;
    // Message bytes besides name and comment: version, two NULs, password,
    // active, user scene and the permissions.
    static constexpr int MESSAGE_FIXED_LENGTH = 64;
    static constexpr int FILE_LINE_COUNT = 60;

    // Every permission granted, no name, the empty password's value, not
    // active, no comment, no user scene.
    cUserProfile();

    // Makes this the administrator's profile ("Admin", active, no password,
    // every permission) and returns it.
    cUserProfile &CreateAdminProfile();

    // Values outside 0..53 are traced and read as "not granted".
    bool HasPermission(eUserPermissions permission) const;
    void SetPermission(bool granted, eUserPermissions permission);
    void CopyPermissions(const cUserProfile &other);

    // Cut to 16 / 154 UTF-8 bytes at a character boundary, and at any NUL.
    QString GetName() const;
    void SetName(const QString &name);
    QString GetComment() const;
    void SetComment(const QString &comment);
    const std::string &GetNameBytes() const { return mName; }
    const std::string &GetCommentBytes() const { return mComment; }

    ULONG GetPasswordValue() const { return mPasswordValue; }
    void SetPasswordValue(ULONG value) { mPasswordValue = value; }
    bool IsActive() const { return mActive; }
    void SetActive(bool active) { mActive = active; }
    UWORD GetUserScene() const { return mUserScene; }
    void SetUserScene(UWORD scene) { mUserScene = scene; }

    // Every field, the whole comment included: an edit to any character of
    // the comment is a change that gets stored and sent.
    bool operator==(const cUserProfile &other) const;
    bool operator!=(const cUserProfile &other) const { return !(*this == other); }

    // Sets the payload length and writes the message form; the header words
    // are the caller's.
    static void PackJTNetMessage(const cUserProfile &profile, cJTNetMessage &message);
    // Reads the message form within the payload. False, with a trace, for
    // another version or a payload that ends before its last field; `profile`
    // is then left as it was.
    static bool TryUnpackJTNetMessage(const cJTNetMessage &message, cUserProfile &profile);
    // As above, but gives the default profile for a message it cannot read.
    static cUserProfile UnpackJTNetMessage(const cJTNetMessage &message);

    // Byte strings as they come from a message or a file line: cut at the
    // limit without splitting a UTF-8 sequence.
    void SetNameBytes(const std::string &bytes);
    void SetCommentBytes(const std::string &bytes);

private:
    std::array<bool, NUMBER_OF_USER_PERMISSIONS> mPermissions;
    std::string mName;
    ULONG mPasswordValue;
    bool mActive = false;
    std::string mComment;
    UWORD mUserScene = NO_USER_SCENE;
};

// The 60 lines of the file form. Line breaks inside name or comment are
// written as blanks so they cannot shift the lines after them. Write with a
// UTF-8 stream.
QTextStream &operator<<(QTextStream &stream, const cUserProfile &profile);
