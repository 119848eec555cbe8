// The firmware page offscreen with a USB key in a temporary folder: the
// version file's reading and the checks against the hardware (a table),
// what the page shows as the key comes and goes, the confirmation chain of
// both flavours and the update marker it leaves.
#include "TouchScreen/Forms/Setup/SetupUtility/FirmwareUpdateForm.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"

#include "Support/QtPrinters.h"
#include "TouchScreen/Forms/Setup/SetupUtility/UtilityPageTestKey.h"
#include "Support/TextFit.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/Setup/RackDiscoveryFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>

namespace FirmwareUpdateFormTestDetail
{
namespace C = FirmwareVersionCheck;

// Hardware that refuses V1.93 and accepts V1.95. MakeForm gives it to the page, so the page tests
// can get either answer just by changing the version file.
C::sHardware MotorFaderSecondFlag()
{
    C::sHardware hardware;
    hardware.mBoardFlags[2] = true; // the left section's second flag
    return hardware;
}

// Two questions in turn: whether the line is a version at all, and whether the hardware can run
// it. A line needs a digit for each number and a digit or letter as patch, so "V1.9", "V1.9-" and
// "Vx.95" are refused as text.
TEST(FirmwareVersionCheck, VersionFilesAreCheckedAgainstTheHardware)
{
    C::sHardware rackLattice;
    rackLattice.mRackLattice = true;
    const struct
    {
        const char *mLine;
        C::sHardware mHardware;
        bool mValid;
        // Not looked at for the rows where mValid is false, since compatibility is asked only of a
        // version that could be read.
        bool mCompatible;
    } cases[] = {
        {"V1.95", MotorFaderSecondFlag(), true, true},
        {"V1.9A", MotorFaderSecondFlag(), true, true},
        {"V1.93", MotorFaderSecondFlag(), true, false},
        {"V1.9X", MotorFaderSecondFlag(), true, true},
        {"V1.94", rackLattice, true, false},
        {"V1.95", rackLattice, true, true},
        {"V1.8X", rackLattice, true, false},
        {"V2.00", MotorFaderSecondFlag(), true, true},
        {"V1.9", C::sHardware(), false, true},
        {"V1.9-", C::sHardware(), false, true},
        {"Vx.95", C::sHardware(), false, true},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mLine);
        const C::sNewVersion version = C::ParseVersionLine(QLatin1String(c.mLine));
        EXPECT_EQ(version.mValid, c.mValid);
        if (version.mValid)
            EXPECT_EQ(C::IsCompatible(version, c.mHardware), c.mCompatible);
    }
    // A letter as patch counts with its character code, 65 for A. That is above any digit, so
    // V1.9A ranks later than V1.95.
    EXPECT_EQ(C::ParseVersionLine(QStringLiteral("V1.9A")).mPatch, 65u);
    EXPECT_TRUE(C::ParseVersionLine(QStringLiteral("V1.9X")).mDevelopment);
}

TEST(FirmwareVersionCheck, DowngradesThatNeedStepsAreWarnedOf)
{
    const C::sCurrentVersion surface183{1, 8, 3, false};
    // The limit lies between the two versions tried: from 1.83 the step to V1.81 needs the
    // warning, the one to V1.82 does not.
    EXPECT_TRUE(C::NeedsV183Warning(surface183, C::ParseVersionLine(QStringLiteral("V1.81"))));
    EXPECT_FALSE(C::NeedsV183Warning(surface183, C::ParseVersionLine(QStringLiteral("V1.82"))));
    const C::sCurrentVersion rack190{1, 9, 0, false};
    const C::sNewVersion to185 = C::ParseVersionLine(QStringLiteral("V1.85"));
    // Bit 0 stands for jumper 1 and bit 1 for jumper 3, so 0 to 3 covers every combination. Only
    // 3, with both set, goes without the warning.
    for (int jumpers = 0; jumpers < 4; ++jumpers)
    {
        C::sHardware hardware;
        hardware.mRackJumper1 = (jumpers & 1) != 0;
        hardware.mRackJumper3 = (jumpers & 2) != 0;
        EXPECT_EQ(C::NeedsV19Warning(rack190, to185, hardware), jumpers != 3) << jumpers;
    }
}

// Every test gets its own key, its own marker file and a page made by MakeForm, which SetUp leaves
// to the test because the flavour differs.
class FirmwareUpdateFormTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHome.isValid());
        mSavedPaths = GetServicePaths();
        mPaths = mSavedPaths;
        mPaths.mFirmwareUpdateRequestFilePath = mHome.filePath(QStringLiteral("update_requested"));
        // Starts with a slash because it is appended to the key's path; SurfaceVersion writes to
        // the same relative path, and the two must stay equal.
        mPaths.mNewSurfaceFirmwareVersionRelativePath =
            QStringLiteral("/Norvik-Kalix/Firmware/QVT-SurfaceFirmware/QVTSurfaceVersion");
        mPaths.mNewVodAzuvFirmwareVersionRelativePath =
            QStringLiteral("/Norvik-Kalix/Firmware/QVT-VodAzuvFirmware/QVTStageBoxVersion");
        SetServicePaths(mPaths);
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        mKey = std::make_unique<cUtilityPageTestKey>();
        ASSERT_TRUE(mKey->IsValid());
    }
    void TearDown() override
    {
        // The page goes before the key and the model it uses, and the original paths come back
        // last.
        mForm.reset();
        mKey.reset();
        mModel.reset();
        SetServicePaths(mSavedPaths);
    }
    void MakeForm(bool unconnected)
    {
        mForm = std::make_unique<cFirmwareUpdateForm>(FormTestControlData(), unconnected, unconnected, nullptr);
        // Set before AboutToShowForm, so that the checks do not depend on the hardware of the
        // machine running the tests.
        mForm->SetHardware(MotorFaderSecondFlag());
        mForm->AboutToShowForm();
    }
    void InsertKey(bool present)
    {
        ASSERT_TRUE(mKey->Insert(present));
        QCoreApplication::processEvents();
    }
    // Truncates the file, so a test can write one version after another and the page reads only
    // the latest.
    void WriteVersion(const char *relative, const char *line)
    {
        const QString path = mKey->Path() + QLatin1String(relative);
        // QFile creates no folders, so the path on the key has to exist before the file is opened.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(line);
    }
    void SurfaceVersion(const char *line) { WriteVersion("/Norvik-Kalix/Firmware/QVT-SurfaceFirmware/QVTSurfaceVersion", line); }
    // An empty text means the message is hidden. isVisibleTo answers for the message within the
    // page, so this works although most tests never show the page itself.
    QString Message() const { return mForm->GetMessage()->isVisibleTo(mForm.get()) ? mForm->GetMessage()->GetText() : QString(); }
    // The key's surface version file holds `line`; the page checks it and
    // shows `message` (none: hidden), with Update enabled or not.
    void ExpectOffer(const char *line, const QString &message, bool update)
    {
        SCOPED_TRACE(line);
        SurfaceVersion(line);
        mForm->CheckUpdateCompatibility();
        EXPECT_EQ(Message(), message);
        EXPECT_EQ(mForm->GetUpdateButton()->isEnabled(), update);
    }
    // Object names of the popups still to be answered, in order; the first is the one being asked
    // now.
    QStringList Queue() const
    {
        QStringList names;
        for (const cPopupMessage *popup : mForm->GetQueue())
            names << popup->objectName();
        return names;
    }

    cFormTestSwitchImages mSwitchImages;
    QTemporaryDir mHome;
    sServicePaths mSavedPaths;
    sServicePaths mPaths;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cUtilityPageTestKey> mKey;
    std::unique_ptr<cFirmwareUpdateForm> mForm;
};

// Follows the page from no key, over a key without firmware and one with an unsuitable version, to
// one that can be installed. Update is enabled only in the last state, where the message
// disappears.
TEST_P(FirmwareUpdateFormTest, TheKeysVersionFileDecidesWhatThePageOffers)
{
    MakeForm(false);
    EXPECT_EQ(mForm->GetHelpName(), "FirmwareUpdate");
    const double s = GetParam();
    // 770 x 500 at factor 1, 1155 x 750 at 1.5.
    EXPECT_EQ(mForm->size(), QSize(qRound(770 * s), qRound(500 * s)));
    EXPECT_EQ(mForm->GetUpdateButton()->objectName(), "UpdateButton");
    EXPECT_EQ(Message(), "To update insert USB Key");
    EXPECT_FALSE(mForm->GetUpdateButton()->isEnabled());
    InsertKey(true);
    EXPECT_EQ(Message(), "Firmware not found");
    // Only the rack's file: nothing changes.
    WriteVersion("/Norvik-Kalix/Firmware/QVT-VodAzuvFirmware/QVTStageBoxVersion", "V1.95\n");
    mForm->CheckUpdateCompatibility();
    EXPECT_EQ(Message(), "Firmware not found");
    ExpectOffer("V1.93\n", QStringLiteral("Incompatible Firmware"), false);
    ExpectOffer("V1.95\n", QString(), true);
    mForm->show();
    QCoreApplication::processEvents();
    const auto misfits = TextFit::Check(mForm.get(), QStringLiteral("Firmware update"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}

// An update is requested by leaving a marker file, and only the yes to the last popup in the queue
// writes it. With no downgrade to warn of, the queue holds just the one question of the flavour.
TEST_P(FirmwareUpdateFormTest, EachFlavourAsksItsOwnConfirmationAndTheLastYesRestarts)
{
    for (bool unconnected : {false, true})
    {
        SCOPED_TRACE(unconnected ? "unconnected" : "connected");
        // The marker of the flavour before would otherwise pass for this one's.
        QFile::remove(mPaths.mFirmwareUpdateRequestFilePath);
        MakeForm(unconnected);
        InsertKey(true);
        SurfaceVersion("V1.95\n");
        mForm->CheckUpdateCompatibility();
        mForm->UpdateButtonClicked();
        EXPECT_EQ(Queue(), QStringList{unconnected ? "DisconnectedRestart" : "ConnectedWarning"});
        EXPECT_TRUE(mForm->GetQueue().first()->IsDisplaying());
        // "No" starts nothing.
        mForm->ActionPopupResult(mForm->GetQueue().first(), MESSAGE_RESULT_NEGATIVE);
        EXPECT_FALSE(QFile::exists(mPaths.mFirmwareUpdateRequestFilePath));
        // The popup is still first in the queue after the "No", so the same question can now be
        // answered with yes.
        mForm->ActionPopupResult(mForm->GetQueue().first(), MESSAGE_RESULT_POSITIVE);
        EXPECT_TRUE(Queue().isEmpty());
        ASSERT_TRUE(QFile::exists(mPaths.mFirmwareUpdateRequestFilePath));
        // The marker carries no content: its existence alone is the request.
        EXPECT_EQ(QFileInfo(mPaths.mFirmwareUpdateRequestFilePath).size(), 0);
    }
}

TEST_P(FirmwareUpdateFormTest, DowngradeWarningsComeFirstAndPullingTheKeyClosesThem)
{
    MakeForm(true);
    // With 1.83 and 1.90 installed, V1.81 is a step down for both, so each of the two downgrade
    // warnings comes before the final question.
    mForm->SetCurrentVersions({1, 8, 3, false}, {1, 9, 0, false});
    // Takes away the flag MakeForm set, and leaves both rack jumpers unset, which the second
    // warning depends on.
    mForm->SetHardware(C::sHardware());
    InsertKey(true);
    SurfaceVersion("V1.81\n");
    mForm->CheckUpdateCompatibility();
    mForm->UpdateButtonClicked();
    EXPECT_EQ(Queue(), (QStringList{"DowngradeFromVDot83Warning", "DowngradeFromV1Dot9Warning", "DisconnectedRestart"}));
    // Yes to the first warning only moves on to the next one; nothing is requested yet.
    mForm->ActionPopupResult(mForm->GetQueue().first(), MESSAGE_RESULT_POSITIVE);
    EXPECT_TRUE(mForm->GetPopup(cFirmwareUpdateForm::POPUP_DOWNGRADE_FROM_V19)->IsDisplaying());
    InsertKey(false);
    EXPECT_TRUE(Queue().isEmpty());
    EXPECT_FALSE(mForm->GetPopup(cFirmwareUpdateForm::POPUP_DOWNGRADE_FROM_V19)->IsDisplaying());
    EXPECT_EQ(Message(), "To update insert USB Key");
    EXPECT_FALSE(mForm->GetUpdateButton()->isEnabled());
    // One yes had been given already, but the chain was cut short before its last question, so no
    // marker may exist.
    EXPECT_FALSE(QFile::exists(mPaths.mFirmwareUpdateRequestFilePath));
}

// The rack is found, and reports its Lattice hardware, only after the page
// was made: the check still refuses what that hardware cannot run.
TEST_P(FirmwareUpdateFormTest, RackLatticeHardwareReportedAfterThePageWasMadeRefusesV194)
{
    MakeForm(false);
    cRackDiscoveryFixture rack;
    // Stops the rack also when an ASSERT leaves the test early; declared after the rack, the guard
    // runs before the rack is destroyed.
    const auto stop = qScopeGuard([&] { rack.Stop(); });
    ASSERT_TRUE(rack.Start(cRackDiscoveryFixture::MixerConfiguration(), cRackDiscoveryFixture::Table({})));
    {
        // Held only while the discovery object is read; the block ends it before the page's own
        // check runs.
        cSyscallPollLocker lock;
        // Its identification answers hardware ident 0 = 5.
        ASSERT_TRUE(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->IsLatticeHardwarePresent());
    }
    InsertKey(true);
    ExpectOffer("V1.94\n", QStringLiteral("Incompatible Firmware"), false);
    ExpectOffer("V1.95\n", QString(), true);
}

// The FirmwareVersionCheck tests involve no page and so run once, without a factor.
INSTANTIATE_TEST_SUITE_P(Factors, FirmwareUpdateFormTest, testing::Values(1.0, 1.5));
} // namespace FirmwareUpdateFormTestDetail
