// The rack's store of the ten user profiles, "User Profile Manager": one
// text file per user, each profile published on parameter 0x1000 + id.
// Edits arrive by message, are written to their file at once and passed on.
//
// The administrator (id 0) keeps its name, active flag and permissions
// whatever is stored; only password value, comment and user scene change.
// Every start deletes the administrator's file, so the administrator comes
// up without a password (the surface then logs it in by itself).
//
// Dispatch thread, or a thread holding the dispatch lock, for every call.
#pragma once

#include "JTNet/Core/NetObject.h"
#include "QVTCommon/Protocol/UserProfileManagerProtocol.h"
#include "QVTCommon/UserProfile/UserProfile.h"

#include <QString>
#include <array>

class cUserProfileManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_USERS = UserProfileManagerProtocol::NUMBER_OF_USERS;
    static const char *const OBJECT_NAME; // "User Profile Manager"

    // `folder` holds the profile files (ends with a separator); the default
    // is the program's user-profiles folder. Runs the start-up sequence.
    explicit cUserProfileManager(bool unused, const QString &folder = DefaultFolder());
    ~cUserProfileManager() override;
    cUserProfileManager(const cUserProfileManager &) = delete;
    cUserProfileManager &operator=(const cUserProfileManager &) = delete;

    // A copy; ids of 10 and above are traced and give a default profile.
    cUserProfile GetUserProfile(UWORD id) const;
    // Stores without writing a file; ids of 10 and above are traced.
    void SetUserProfile(const cUserProfile &profile, UWORD id);
    void WriteUserProfile(UWORD id);
    void WriteDefaultUserProfile(UWORD id);
    void SetDefaultUserProfile(UWORD id);
    void CreateMissingUserProfiles();
    void ReadAndStoreAllUserProfiles();
    void ReadAndStoreUserProfile(UWORD id);
    void SendUserProfileMessage(UWORD id);
    // Stores and writes a received profile; false when it cannot be read.
    bool NewUserProfileMessage(const cJTNetMessage &message, UWORD id);
    const QString &GetFolder() const { return mFolder; }

    static QString DefaultFolder();
    static QString GetUserProfileFilePath(UWORD id, const QString &folder = DefaultFolder());
    static cUserProfile GetDefaultUserProfile(UWORD id);
    // A missing file is a success that leaves `profile` as it was. False for
    // a file that does not open or has another version.
    static bool ReadUserProfile(const QString &path, cUserProfile &profile);
    static void WriteUserProfile(const QString &path, const cUserProfile &profile);
    static void RemoveAdminUserProfileFile(const QString &folder = DefaultFolder());
    static void RemoveAllUserProfilesFiles(const QString &folder = DefaultFolder());

    void EntrypointMessage(cJTNetMessage &message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    bool ValidId(UWORD id) const;

    QString mFolder;
    std::array<cUserProfile, NUMBER_OF_USERS> mProfiles;
};
