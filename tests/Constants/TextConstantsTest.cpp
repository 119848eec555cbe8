/*
 * Pins texts that other data depends on: file names, settings keys, style and font names, resource
 * paths, archive suffixes and surface keywords. Many of them are nearly alike, so the cases
 * compare exact spelling, case and blanks. Formats with placeholders are filled in to show the
 * finished name, and the settings keys are written to a real ini file and read back through their
 * groups. The last case checks a start time recorded by static data.
 */
#include "Constants/DataFileNames.h"
#include "Constants/Fonts.h"
#include "Constants/ModuleConstants.h"
#include "Constants/SettingsKeys.h"
#include "Constants/ShowArchiveNames.h"
#include "Constants/StyleKeys.h"
#include "Constants/SurfaceConstants.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

TEST(TextConstants, IllegalObjectNameCharactersAreRemovedInListOrder)
{
    ASSERT_EQ(OBJECT_NAME_ILLEGAL_CHARS, (QStringList{"\n", "'", "\\"}));
    struct sRow
    {
        const char *name;
        QString input;
        QString cleaned;
    };
    const sRow rows[] = {
        {"apostrophe and backslash", QStringLiteral("a'b\\c"), QStringLiteral("abc")},
        {"nothing to remove", QStringLiteral("Main Fader"), QStringLiteral("Main Fader")},
        {"only a line feed", QStringLiteral("\n"), QString()},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.name);
        QString name = row.input;
        // Each character is removed in turn from the result of the previous pass: "a'b\c" loses
        // the apostrophe to become "ab\c", then the backslash to become "abc".
        for (const QString &illegal : OBJECT_NAME_ILLEGAL_CHARS)
            name.remove(illegal, Qt::CaseSensitive);
        EXPECT_EQ(name, row.cleaned);
    }
}

TEST(TextConstants, LookAlikeNamesStayDistinct)
{
    EXPECT_EQ(FONT_ERAS_ITC_TEEMED, QStringLiteral("ErasItcTEEMed"));
    EXPECT_EQ(FONT_ERASMEDIUM_ITC, QStringLiteral("Eras Medium ITC"));
    EXPECT_EQ(FONT_EXO_2, QStringLiteral("Exo 2"));
    EXPECT_NE(FADER_STYLE_EDITOR_FADER, BACK_IN_BLACK_EDITOR_FADER);
    // Holds only while the default style's name contains a capital letter, so a lower-case
    // spelling is a different name.
    EXPECT_NE(FADER_STYLE_DEFAULT, FADER_STYLE_DEFAULT.toLower());
    EXPECT_NE(HELP_VERSION_FILE_NAME, SHOW_VERSION_FILE_NAME);
    EXPECT_EQ(SHOW_VERSION_FILE_NAME, QStringLiteral("Version.dat"));
    // Two constants for one folder: changing either alone would part the scenes from the data kept
    // beside them.
    EXPECT_EQ(SHOW_SUBFOLDER_SCENES, SHOW_SUBFOLDER_SCENE_MISC);
}

TEST(TextConstants, BackgroundPathsKeepTheirPrefixes)
{
    EXPECT_EQ(BACKGROUND_IMAGE, QStringLiteral(":/Backgrounds/Background01.png"));
    // These four paths have two slashes after the colon, while BACKGROUND_IMAGE above has one.
    // Code that compares paths as text would see the two forms as different.
    for (const QString *path : {&SPLASH_SCREEN_IMAGE, &LOCK_SCREEN_IMAGE, &NO_CHANNEL_IMAGE, &POWER_OFF_SCREEN_IMAGE})
        EXPECT_TRUE(path->startsWith(QStringLiteral("://Backgrounds/"))) << path->toStdString();
    EXPECT_EQ(SPLASH_SCREEN_IMAGE, QStringLiteral("://Backgrounds/Splash screen.png"));
}

TEST(TextConstants, PlaceholdersFillToTheStoredNames)
{
    EXPECT_EQ(CUSTOM_METERING_FILE_NAME.arg(3), QStringLiteral("Custom3.dat"));
    EXPECT_EQ(USER_PROFILE_NAME_FORMAT.arg(2), QStringLiteral("User 2"));
    EXPECT_EQ(IP_CTLR_BASE_FILE_NAME.arg(QStringLiteral("Rack")), QStringLiteral("Rack_IPControllers.dat"));
    EXPECT_EQ(SURFACE_ROLE_SCENE_SAFES_FILE_NAME.arg(4), QStringLiteral("SurfaceRoleSceneSafes4.dat"));
}

TEST(TextConstants, SettingsKeysLandInTheirGroups)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    {
        // The inner scope destroys this object, which writes its pending values to the file before
        // the second one reads them.
        QSettings settings(path, QSettings::IniFormat);
        // The first number goes into the group and the second into the key, giving "Slot 3 CardId"
        // inside "PX40 2".
        settings.setValue(SETTINGS_EXPANDER_CARD_ID_FORMAT.arg(2).arg(3), 17);
        settings.setValue(SETTINGS_MIX_RACK_ID, 1);
        settings.setValue(SETTINGS_CONSOLE_ID, 2);
        settings.setValue(SETTINGS_INHIBIT_MIX_RACK_CONTROLLERS, true);
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("PX40 2"));
    EXPECT_EQ(settings.value(QStringLiteral("Slot 3 CardId")).toInt(), 17);
    settings.endGroup();
    settings.beginGroup(QStringLiteral("Setup"));
    // The whole key list is compared, so an extra key landing in this group would fail as well.
    EXPECT_EQ(settings.childKeys(), (QStringList{"ConsoleID", "VodAzuvID"}));
    settings.endGroup();
    // Read with no group open, since this key sits at the top level and not under "Setup".
    EXPECT_TRUE(settings.value(QStringLiteral("Inhibit VodAzuv Controllers")).toBool());
}

TEST(TextConstants, ArchiveSuffixByCompressionType)
{
    struct sRow
    {
        int type;
        const char *suffix;
    };
    // 0 to 2 are the known types; 3 and -1 lie just outside and must give an empty suffix.
    const sRow rows[] = {{0, "tar"}, {1, "tar.bz2"}, {2, "tar.gz"}, {3, ""}, {-1, ""}};
    for (const sRow &row : rows)
        EXPECT_EQ(GetCompleteArchiveSuffix(row.type), QString::fromLatin1(row.suffix)) << row.type;
}

TEST(TextConstants, SurfaceKeywordsAreExactTexts)
{
    using c = sSurfaceIdentificationConstants;
    EXPECT_EQ(c::SURFACE_IDENT_OFFLINE_STRING, QStringLiteral("offline"));
    EXPECT_NE(c::SURFACE_IDENT_OFFLINE_STRING, QStringLiteral("Offline"));
    EXPECT_NE(c::SURFACE_IDENT_OFFLINE_STRING, QStringLiteral("offline "));
    // "off" is also how "offline" begins, so the two can be told apart only by comparing the whole
    // text.
    EXPECT_EQ(c::SURFACE_IDENT_OFF_STRING, QStringLiteral("off"));
    EXPECT_EQ(c::OFFLINE_MIX_RACK_HOST, QStringLiteral("127.0.0.1"));
    const QStringList keywords = {c::ADDRESS_STRING, c::NETMASK_STRING, c::GATEWAY_STRING, c::STATIC_STRING, c::DHCP_STRING};
    EXPECT_EQ(keywords, (QStringList{"address", "netmask", "gateway", "static", "dhcp"}));
}

TEST(TextConstants, LibraryMarkersMatchWholeLinesOnly)
{
    EXPECT_EQ(LIBRARY_RECORD_MARKER, QStringLiteral("[Library]"));
    // One trailing blank is enough to make a line differ from the marker.
    EXPECT_NE(QStringLiteral("[Library] "), LIBRARY_RECORD_MARKER);
    EXPECT_EQ(LIBRARY_DATA_VERSION_MARKER, QStringLiteral("[Library Data Version]"));
    // Compared as hexadecimal text, which would differ from decimal once the version reached 10.
    EXPECT_EQ(QString::number(LIBRARY_DATA_VERSION, 16), QStringLiteral("2"));
    EXPECT_EQ(sStageBoxMIDIManagerConstants::MAX_NUMBER_BANK_SELECTS, 4);
}

TEST(TextConstants, TimingStartIsTakenBeforeMain)
{
    const qint64 start = sTimingDiagnosticsStart::mStartTime.load();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // 0 would mean that no start time was stored; the upper bound holds because both values are
    // milliseconds since the epoch.
    EXPECT_GT(start, 0);
    EXPECT_LE(start, now);
}
