/*
 * Checks how user profiles and role profiles are packed into messages and read back, and how a
 * typed password becomes the value a profile stores. The helpers turn a message into plain bytes
 * and back, so that tests can compare the exact layout or build payloads the packer would not
 * write. A user profile goes out as a version byte, name, password value, active flag, comment,
 * scene and permissions, with the two texts ended by a NUL. Reading either kind must cut long
 * texts, refuse short payloads and leave the target as it was when it refuses.
 */
#include "AES-Standards/ValueConversions.h"
#include "Constants/SharedDefaults.h"
#include "JTNet/Core/JTNetMessage.h"
#include "Common/Misc/Encryption.h"
#include "QVTCommon/UserProfile/PasswordText.h"
#include "QVTCommon/UserProfile/RoleProfile.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTCommon/UserProfile/UserProfile.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

namespace
{
// Copies exactly GetLength() bytes, so comparing the result checks the message's length as well as
// its content.
std::vector<UBYTE> Bytes(const cJTNetMessage &message)
{
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// The message is made exactly as long as the bytes given, which matters for the truncated
// payloads. The length is a UWORD, so the input must stay below 65536 bytes.
cJTNetMessage Message(const std::vector<UBYTE> &bytes)
{
    cJTNetMessage message(UWORD(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(bytes[i], int(i));
    return message;
}

// Differs from a default profile in all its fields, so a field lost on the way shows up in a
// comparison. Two permissions are switched off, one near the front of the list and one at its end.
cUserProfile SampleProfile()
{
    cUserProfile profile;
    profile.SetName(QStringLiteral("Front of House"));
    profile.SetPasswordValue(0x12345678);
    profile.SetActive(true);
    profile.SetComment(QStringLiteral("Monitors only after soundcheck"));
    profile.SetUserScene(12);
    profile.SetPermission(false, PERMISSION_10_PREAMP);
    profile.SetPermission(false, PERMISSION_53_MIDI_SECURITY);
    return profile;
}
} // namespace

// The 69 bytes are 1 for the version, 6 for "Admin" and its NUL, 4 for the password value, 1 for
// active, 1 for the empty comment's NUL, 2 for the scene and 54 for the permissions.
TEST(UserProfile, AdministratorPacksToTheSixtyNineByteForm)
{
    cUserProfile admin;
    admin.CreateAdminProfile();
    cJTNetMessage message;
    cUserProfile::PackJTNetMessage(admin, message);
    std::vector<UBYTE> expected = {0x01, 'A', 'd', 'm', 'i', 'n', 0x00};
    // Shifts of 24, 16, 8 and 0 put the password value on the wire high byte first.
    for (int shift = 24; shift >= 0; shift -= 8)
        expected.push_back(UBYTE(EMPTY_PASSWORD_HASH >> shift));
    expected.insert(expected.end(), {0x01, 0x00, 0xFF, 0xFF});
    expected.insert(expected.end(), 54, 0x01);
    EXPECT_EQ(Bytes(message), expected);
}

TEST(UserProfile, DefaultProfileIsInactiveWithEveryPermissionAndNoPassword)
{
    const cUserProfile profile;
    EXPECT_FALSE(profile.IsActive());
    EXPECT_EQ(profile.GetPasswordValue(), EMPTY_PASSWORD_HASH);
    EXPECT_EQ(profile.GetUserScene(), 0xFFFF);
    for (int p = 0; p < NUMBER_OF_USER_PERMISSIONS; ++p)
        EXPECT_TRUE(profile.HasPermission(eUserPermissions(p))) << p;
    cJTNetMessage message;
    cUserProfile::PackJTNetMessage(profile, message);
    // The administrator's 69 bytes less the five letters of the name; 64 is the length with both
    // texts empty.
    EXPECT_EQ(message.GetLength(), 64);
}

TEST(UserProfile, MessageRoundTripKeepsEveryField)
{
    const cUserProfile sent = SampleProfile();
    cJTNetMessage message;
    cUserProfile::PackJTNetMessage(sent, message);
    // 14 bytes of name and 30 of comment on top of the 64 that a profile with empty texts takes.
    EXPECT_EQ(message.GetLength(), 14 + 30 + 64);
    cUserProfile received;
    ASSERT_TRUE(cUserProfile::TryUnpackJTNetMessage(message, received));
    EXPECT_EQ(received, sent);
    EXPECT_EQ(received.GetName(), QStringLiteral("Front of House"));
    // One permission off beside one that is on: a shift by a single place would be noticed.
    EXPECT_FALSE(received.HasPermission(PERMISSION_10_PREAMP));
    EXPECT_TRUE(received.HasPermission(PERMISSION_11_TRIM));
}

TEST(UserProfile, NonAsciiTextSurvivesAndIsCutOnACharacterBoundary)
{
    cUserProfile profile;
    profile.SetName(QString::fromUtf8("Bühne Süd ZweÄ")); // Ä spans bytes 16 and 17
    // The name takes 17 bytes in UTF-8. Cutting at 16 would leave half of the last letter, so the
    // whole letter goes and 15 bytes remain.
    EXPECT_LE(profile.GetNameBytes().size(), 16u);
    EXPECT_EQ(profile.GetName(), QString::fromUtf8("Bühne Süd Zwe"));
    cJTNetMessage message;
    cUserProfile::PackJTNetMessage(profile, message);
    EXPECT_EQ(cUserProfile::UnpackJTNetMessage(message).GetName(), profile.GetName());
}

// Offsets come from the NULs on the wire: a sender with a longer name must
// not shift the password, comment, scene or permissions.
TEST(UserProfile, LongNameOnTheWireIsCutWithoutMisaligningLaterFields)
{
    std::vector<UBYTE> bytes = {0x01};
    const std::string name = "A name much longer than sixteen";
    bytes.insert(bytes.end(), name.begin(), name.end());
    // The NUL that ends the 31-byte name, then the four bytes of the password value and the active
    // flag.
    bytes.insert(bytes.end(), {0x00, 0xDE, 0xAD, 0xBE, 0xEF, 0x01});
    const std::string comment(200, 'c');
    bytes.insert(bytes.end(), comment.begin(), comment.end());
    // The comment's NUL and the scene, 0x002A, which is 42.
    bytes.insert(bytes.end(), {0x00, 0x00, 0x2A});
    // One zero among ones marks a single place, so a misaligned read would clear a permission
    // other than 7.
    for (int p = 0; p < 54; ++p)
        bytes.push_back(p == 7 ? 0 : 1);
    cUserProfile profile;
    ASSERT_TRUE(cUserProfile::TryUnpackJTNetMessage(Message(bytes), profile));
    EXPECT_EQ(profile.GetNameBytes(), name.substr(0, 16));
    EXPECT_EQ(profile.GetPasswordValue(), 0xDEADBEEFu);
    EXPECT_TRUE(profile.IsActive());
    // The 200 bytes sent are cut to the 154 a profile keeps, and the scene after them is still
    // found.
    EXPECT_EQ(profile.GetCommentBytes().size(), 154u);
    EXPECT_EQ(profile.GetUserScene(), 42);
    EXPECT_FALSE(profile.HasPermission(PERMISSION_7_SEL_KEYS));
    EXPECT_TRUE(profile.HasPermission(PERMISSION_8_MIX_KEYS));
}

TEST(UserProfile, EveryTruncatedPayloadIsRefusedAndLeavesTheProfile)
{
    cJTNetMessage full;
    cUserProfile::PackJTNetMessage(SampleProfile(), full);
    const std::vector<UBYTE> bytes = Bytes(full);
    // Runs from the empty payload up to one byte short of the full 108.
    for (size_t length = 0; length < bytes.size(); ++length)
    {
        cUserProfile profile;
        // From 16 bytes on the payload holds the complete new name, so this also shows that
        // nothing is stored before the whole payload has been checked.
        profile.SetName(QStringLiteral("Kept"));
        testing::internal::CaptureStdout();
        const bool read = cUserProfile::TryUnpackJTNetMessage(
            Message(std::vector<UBYTE>(bytes.begin(), bytes.begin() + long(length))), profile);
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(read) << "length " << length;
        EXPECT_EQ(profile.GetName(), QStringLiteral("Kept")) << "length " << length;
    }
}

TEST(UserProfile, PayloadWithoutItsNulsIsRefused)
{
    // 120 bytes are more than the sample profile needs, so length alone is no reason to refuse.
    // The version byte is the valid one, and what is wrong is that neither text ever ends.
    std::vector<UBYTE> bytes(120, 'x');
    bytes[0] = 0x01;
    testing::internal::CaptureStdout();
    cUserProfile profile;
    EXPECT_FALSE(cUserProfile::TryUnpackJTNetMessage(Message(bytes), profile));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("malformed"), std::string::npos);
}

TEST(UserProfile, OtherVersionGivesTheDefaultProfile)
{
    cJTNetMessage message;
    cUserProfile::PackJTNetMessage(SampleProfile(), message);
    // Byte 0 is the version, and the rest of the message stays well formed.
    message.SetDataBufferUBYTE(2, 0);
    testing::internal::CaptureStdout();
    // This form returns a profile instead of telling of failure, so the caller gets a default one:
    // inactive, with no name.
    const cUserProfile profile = cUserProfile::UnpackJTNetMessage(message);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Version mismatch 2"), std::string::npos);
    EXPECT_EQ(profile, cUserProfile());
}

TEST(UserProfile, EqualityComparesEveryFieldAndTheWholeComment)
{
    const cUserProfile base = SampleProfile();
    struct sCase
    {
        // Lambdas that capture nothing convert to this plain function pointer.
        const char *mName;
        void (*mEdit)(cUserProfile &);
    };
    // Each edit touches one field, so an equality that forgot that field would fail under its
    // name. The name differs in the case of one letter only.
    const sCase cases[] = {
        {"comment character 20", [](cUserProfile &p) { p.SetComment(QStringLiteral("Monitors only aftXr soundcheck")); }},
        {"name", [](cUserProfile &p) { p.SetName(QStringLiteral("Front of house")); }},
        {"password", [](cUserProfile &p) { p.SetPasswordValue(1); }},
        {"active", [](cUserProfile &p) { p.SetActive(false); }},
        {"scene", [](cUserProfile &p) { p.SetUserScene(13); }},
        {"permission 49", [](cUserProfile &p) { p.SetPermission(false, PERMISSION_49_UNNAMED); }},
    };
    for (const sCase &c : cases)
    {
        cUserProfile edited = base;
        c.mEdit(edited);
        EXPECT_NE(edited, base) << c.mName;
    }
    // A second sample is built from scratch and must still be equal, so editing the copies has not
    // reached base.
    EXPECT_EQ(SampleProfile(), base);
}

TEST(UserProfile, UnknownPermissionIsNeverGrantedNorSet)
{
    cUserProfile profile;
    testing::internal::CaptureStdout();
    // 54 is the first number past the permissions 0 to 53, and -1 lies before them. Both are
    // answered with false although a default profile has all permissions.
    EXPECT_FALSE(profile.HasPermission(eUserPermissions(54)));
    profile.SetPermission(true, eUserPermissions(54));
    EXPECT_FALSE(profile.HasPermission(eUserPermissions(-1)));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Unknown permission 54"), std::string::npos);
    EXPECT_EQ(profile, cUserProfile());
}

TEST(UserProfile, CopyPermissionsTakesOnlyThePermissions)
{
    cUserProfile target;
    target.SetName(QStringLiteral("Target"));
    target.CopyPermissions(SampleProfile());
    EXPECT_EQ(target.GetName(), QStringLiteral("Target"));
    // The source is active, so this would be true had more than the permissions been copied.
    EXPECT_FALSE(target.IsActive());
    EXPECT_FALSE(target.HasPermission(PERMISSION_10_PREAMP));
}

TEST(PasswordText, EmptyAndBlankPasswordsHaveTheDefaultValue)
{
    EXPECT_EQ(cPasswordText::PasswordValue(QString()), EMPTY_PASSWORD_HASH);
    EXPECT_EQ(cPasswordText::PasswordValue(QStringLiteral("                ")), EMPTY_PASSWORD_HASH);
    // Short passwords are filled up with blanks to 16 bytes, so "secret" and "secret" with ten
    // blanks give one value.
    EXPECT_EQ(cPasswordText::PasswordValue(QStringLiteral("secret")), cEncryption::EncryptPassword("secret          "));
    EXPECT_NE(cPasswordText::PasswordValue(QStringLiteral("secret")), EMPTY_PASSWORD_HASH);
}

TEST(PasswordText, MoreThanSixteenBytesIsRefused)
{
    testing::internal::CaptureStdout();
    // The text has 17 characters, one too many. A refusal is reported as 0, which is not the value
    // of an empty password.
    EXPECT_EQ(cPasswordText::PasswordValue(QStringLiteral("seventeen chars!!")), 0u);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Password is too long!"), std::string::npos);
    EXPECT_NE(cPasswordText::PasswordValue(QStringLiteral("sixteen chars!!!")), 0u);
}

TEST(PasswordText, TheLimitCountsCharactersAndOnlyTheFirstSixteenBytesCount)
{
    // One character that takes two bytes in UTF-8, which makes the character count and the byte
    // count differ.
    const QString e = QString::fromUtf8("\xC3\xA9");
    // Ten accented letters are twenty bytes: the first sixteen make the value.
    EXPECT_EQ(cPasswordText::PasswordValue(e.repeated(10)),
              cEncryption::EncryptPassword(QByteArray("\xC3\xA9").repeated(8).constData()));
    // Ten characters are within the limit of 16, so the twenty bytes are no ground for the 0 of a
    // refusal.
    EXPECT_NE(cPasswordText::PasswordValue(e.repeated(10)), 0u);
    // A text of at most sixteen bytes keeps the value profiles hold for it.
    EXPECT_EQ(cPasswordText::PasswordValue(e + QStringLiteral("x")),
              cEncryption::EncryptPassword("\xC3\xA9x             "));
    testing::internal::CaptureStdout();
    // Seventeen characters are over the limit.
    EXPECT_EQ(cPasswordText::PasswordValue(e.repeated(17)), 0u);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Password is too long!"), std::string::npos);
}

TEST(RoleProfile, DefaultPacksToStartZeroEnd499AndNoName)
{
    const sRoleProfile profile;
    cJTNetMessage message;
    profile.Pack(message);
    // 0x01F3 is 499, high byte first, and the empty name is just its NUL.
    EXPECT_EQ(Bytes(message), (std::vector<UBYTE>{0x00, 0x00, 0x01, 0xF3, 0x00}));
}

TEST(RoleProfile, UnpackKeepsEightCharactersAndStaysInsideThePayload)
{
    sRoleProfile profile;
    // The name on the wire has ten characters, of which the first eight are kept.
    EXPECT_TRUE(profile.Unpack(Message({0x00, 0x0A, 0x00, 0x14, 'B', 'a', 'n', 'd', 's', 't', 'a', 'g', 'e', 'X', 0})));
    EXPECT_EQ(profile.mAllowedScenesStart, 10);
    EXPECT_EQ(profile.mAllowedScenesEnd, 20);
    EXPECT_STREQ(profile.GetRoleName(), "Bandstag");
    // No NUL at all: the name ends with the payload.
    EXPECT_TRUE(profile.Unpack(Message({0x00, 0x01, 0x00, 0x02, 'M', 'o', 'n'})));
    // Nothing of the longer name read before may remain behind "Mon".
    EXPECT_STREQ(profile.GetRoleName(), "Mon");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(profile.Unpack(Message({0x00, 0x05, 0x00})));
    testing::internal::GetCapturedStdout();
    // Three bytes cannot hold both scene numbers. The start was complete with 5, yet the 1 from
    // the read before stays.
    EXPECT_EQ(profile.mAllowedScenesStart, 1);
}

TEST(RoleProfile, ScenesAllowedByRange)
{
    sRoleProfile profile;
    profile.mAllowedScenesStart = 10;
    profile.mAllowedScenesEnd = 20;
    // Both ends of the range are allowed. The range limits scenes up to 499 only: 500 and above,
    // with 0xFFFF among them, are allowed whatever it says.
    const struct
    {
        UWORD mScene;
        bool mAllowed;
    } cases[] = {{9, false}, {10, true}, {20, true}, {21, false}, {499, false}, {500, true}, {0xFFFF, true}};
    for (const auto &c : cases)
        EXPECT_EQ(profile.IsSceneAllowed(c.mScene), c.mAllowed) << c.mScene;
}

TEST(RoleProfile, EqualityLooksAtEightCharactersOfTheName)
{
    sRoleProfile a;
    sRoleProfile b;
    // "Monitors" fills the eight characters, so the digits that differ are the ninth and do not
    // count.
    a.SetRoleName("Monitors1");
    b.SetRoleName("Monitors2");
    EXPECT_EQ(a, b);
    b.mAllowedScenesEnd = 100;
    EXPECT_NE(a, b);
}
