/*
 * Checks where the application keeps its settings and what its readers return for empty, stored
 * and unconvertible values. The fixture first points Qt's user-scope INI path at a temporary
 * directory and then configures the store, so the plain QSettings objects made here and the static
 * readers of cApplicationSettings meet in one file. The tests write through the SETTINGS_ keys and
 * read back through the static readers, which ties key names, value types and defaults together.
 */
#include "QVTEditor/Application/ApplicationSettings.h"

#include "Constants/SettingsKeys.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

namespace
{
class ApplicationSettings : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp before the path is changed, and gtest then skips the
        // test body, so no test goes on to write into the user's own settings.
        ASSERT_TRUE(mDir.isValid());
        // setPath is global to the process and does not affect QSettings objects that already
        // exist, so it has to come before the first one is made.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mDir.path());
        cApplicationSettings::ConfigureSettingsStore();
    }
    // gtest builds a new fixture object for each test, so every test starts with an empty store;
    // the directory is removed with the object.
    QTemporaryDir mDir;
};

TEST_F(ApplicationSettings, StoreIsTheIniFileOfThisVersion)
{
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Norvik"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Kalix Vantor 1.9A"));
    QSettings settings;
    EXPECT_EQ(settings.format(), QSettings::IniFormat);
    EXPECT_EQ(settings.fileName(), mDir.path() + QStringLiteral("/Norvik/Kalix Vantor 1.9A.ini"));
}

TEST(ApplicationName, DropsEveryVFromTheVersion)
{
    // Only the version loses its V: the one in "Vantor" stays, so the stripping must not be
    // applied to the finished name.
    EXPECT_EQ(ApplicationNameForVersion("V1.9A"), QStringLiteral("Kalix Vantor 1.9A"));
    EXPECT_EQ(ApplicationNameForVersion("V2.0V"), QStringLiteral("Kalix Vantor 2.0"));
}

struct sDefaultCase
{
    const char *mName;
    // A function rather than a value, because the parameter rows are built before any SetUp has
    // run; the setting must be read only once the temporary store is in place.
    std::function<QVariant()> mRead;
    QVariant mExpected;
};

class SettingsDefaults : public ApplicationSettings, public testing::WithParamInterface<sDefaultCase>
{
};

TEST_P(SettingsDefaults, AFreshStoreReadsTheDefault)
{
    EXPECT_EQ(GetParam().mRead(), GetParam().mExpected);
    // QSettings creates its file only when there is a change to save, so a reader that stored its
    // default on first use would show up here.
    EXPECT_FALSE(QFileInfo::exists(QSettings().fileName())) << "reading must not write";
}

using S = cApplicationSettings;
// WindowedTouchscreenSize has no default of its own in the row: it returns the fallback its caller
// passes, here 0.66. USBDrive is tested through isValid, since unset means an invalid URL.
INSTANTIATE_TEST_SUITE_P(
    EveryKey, SettingsDefaults,
    testing::Values(
        sDefaultCase{"MixRackId", [] { return QVariant(S::MixRackId()); }, QVariant(3)},
        sDefaultCase{"ConsoleId", [] { return QVariant(S::ConsoleId()); }, QVariant(9)},
        sDefaultCase{"MixRackOptionCards", [] { return QVariant(S::MixRackOptionCards()); }, QVariant(QStringList())},
        sDefaultCase{"SurfaceOptionCards", [] { return QVariant(S::SurfaceOptionCards()); }, QVariant(QStringList())},
        sDefaultCase{"ExpanderConnected", [] { return QVariant(S::ExpanderConnected(2)); }, QVariant(false)},
        sDefaultCase{"ExpanderSlotCardId", [] { return QVariant(S::ExpanderSlotCardId(1, 3)); }, QVariant(0u)},
        sDefaultCase{"ShowInitialSetup", [] { return QVariant(S::ShowInitialSetup()); }, QVariant(true)},
        sDefaultCase{"USBDriveIsUnset", [] { return QVariant(S::USBDrive().isValid()); }, QVariant(false)},
        sDefaultCase{"MainWindowGeometry", [] { return QVariant(S::MainWindowGeometry()); }, QVariant(QByteArray())},
        sDefaultCase{"WindowedTouchscreen", [] { return QVariant(S::WindowedTouchscreen()); }, QVariant(false)},
        sDefaultCase{"WindowedTouchscreenSize", [] { return QVariant(S::WindowedTouchscreenSize(0.66)); },
                     QVariant(0.66)},
        sDefaultCase{"WindowedTouchscreenGeometry", [] { return QVariant(S::WindowedTouchscreenGeometry()); },
                     QVariant(QByteArray())},
        sDefaultCase{"TouchScreenState", [] { return QVariant(S::TouchScreenState()); }, QVariant("small")},
        sDefaultCase{"SelectedBankIndex", [] { return QVariant(S::SelectedBankIndex()); }, QVariant(-1)},
        sDefaultCase{"SelectedBankVisible", [] { return QVariant(S::SelectedBankVisible()); }, QVariant(false)},
        sDefaultCase{"LastConnectedUnit", [] { return QVariant(S::LastConnectedUnit()); }, QVariant("Custom")},
        sDefaultCase{"InhibitMixRackControllers", [] { return QVariant(S::InhibitMixRackControllers()); },
                     QVariant(true)},
        sDefaultCase{"InhibitSurfaceControllers", [] { return QVariant(S::InhibitSurfaceControllers()); },
                     QVariant(true)}),
    [](const testing::TestParamInfo<sDefaultCase> &info) { return std::string(info.param.mName); });

TEST_F(ApplicationSettings, StoredValuesAreReadAtOnceWithoutCaching)
{
    // Read once before the writes, so that a reader that kept its first answer would still return
    // true further down and fail.
    EXPECT_TRUE(S::ShowInitialSetup());
    {
        QSettings settings;
        settings.setValue(SETTINGS_SHOW_INITIAL_SETUP, false);
        settings.setValue(SETTINGS_MIX_RACK_ID, 5);
        settings.setValue(SETTINGS_MIX_RACK_OPTION_CARDS, QStringList{"0", "1a", "0"});
        settings.setValue(SETTINGS_EXPANDER_CONNECTED_FORMAT.arg(1), true);
        // arg fills the lowest numbered marker first, so this is expander 1, slot 2, the same
        // order as the arguments of ExpanderSlotCardId(1, 2).
        settings.setValue(SETTINGS_EXPANDER_CARD_ID_FORMAT.arg(1).arg(2), 7);
        settings.setValue(SETTINGS_USBDRIVE, QUrl::fromLocalFile("/media/key"));
    }
    EXPECT_FALSE(S::ShowInitialSetup());
    EXPECT_EQ(S::MixRackId(), 5);
    EXPECT_EQ(S::MixRackOptionCards(), (QStringList{"0", "1a", "0"}));
    EXPECT_TRUE(S::ExpanderConnected(1));
    EXPECT_FALSE(S::ExpanderConnected(0));
    EXPECT_EQ(S::ExpanderSlotCardId(1, 2), 7u);
    EXPECT_EQ(S::USBDrive().toLocalFile(), QStringLiteral("/media/key"));
}

TEST_F(ApplicationSettings, AValueOfAnotherTypeReadsAsTheDefault)
{
    {
        QSettings settings;
        settings.setValue(SETTINGS_SELECTED_BANK_INDEX, "not a number");
        settings.setValue(SETTINGS_INHIBIT_SURFACE_CONTROLLERS, "perhaps");
        settings.setValue(SETTINGS_CONSOLE_ID, QStringList{"a", "b"});
    }
    // A bare QVariant::toInt gives 0 when it cannot convert, so -1 shows that the reader checks
    // the conversion and falls back to its default.
    EXPECT_EQ(S::SelectedBankIndex(), -1);
    EXPECT_TRUE(S::InhibitSurfaceControllers());
    EXPECT_EQ(S::ConsoleId(), 9);
}
} // namespace
