/*
 * Runs the preferences manager, its client and a probe on the test core, and records the client's
 * signals as short strings in one list. Each test starts the manager, then the client, and drains
 * the core so that the first answers to the client are in before it goes on. Most tests then clear
 * the list, act, drain again and compare it whole, so both the number and the order of signals
 * count.
 */
#include "Support/CoreHarness.h"

#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "Surface/Core/PreferencesManager/PreferencesManager.h"
#include "Support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// The surface's preferences manager with the client linked to it, and a
// probe standing for a second screen on one preference.
class PreferencesManagerClient : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        mPath = mDir.path() + "/Preferences.dat";
    }
    // With no lines, no file is written and the manager gets a path where nothing exists.
    void StartManager(const QStringList &fileLines = {})
    {
        if (!fileLines.isEmpty())
        {
            // The file object lives only in this block, so its text is flushed and closed before
            // the manager is made with the same path.
            QFile file(mPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
            file.write((fileLines.join('\n') + '\n').toUtf8());
        }
        mManager = Make<cPreferencesManager>(nullptr, mPath);
        mOtherScreen = Make<cProbe>("Other Screen", 27);
        cSyscallPollLocker lock;
        // The probe takes the preference under the same number as the manager, so tests can look
        // it up by that one constant.
        RequestParameterLink(cPreferencesManager::OBJECT_NAME, PREF_SCENE_GO_ON_TOUCH, "Other Screen",
                             PREF_SCENE_GO_ON_TOUCH, false, true);
    }
    cPreferencesManagerClient *StartClient()
    {
        mClient = new cPreferencesManagerClient("");
        mObjects.emplace_back(mClient);
        // The signals are connected before the caller drains the core, so what the first answers
        // raise is recorded as well.
        QObject::connect(mClient, &cPreferencesManagerClient::USBAudioTrackPrefChange, [this] { mSignals << "usb"; });
        QObject::connect(mClient, &cPreferencesManagerClient::SceneGoOnTouchChange,
                         [this](bool v) { mSignals << QString("go on touch %1").arg(v); });
        QObject::connect(mClient, &cPreferencesManagerClient::IORadioModeChanged,
                         [this](bool v) { mSignals << QString("radio %1").arg(v); });
        QObject::connect(mClient, &cPreferencesManagerClient::RFDeviceListSortModeChanged,
                         [this](UBYTE v) { mSignals << QString("sort %1").arg(v); });
        QObject::connect(mClient, &cPreferencesManagerClient::NewTimedPopup,
                         [this](const QString &text, int ms, int kind) {
                             mSignals << QString("popup %1 %2 %3").arg(text).arg(ms).arg(kind);
                         });
        return mClient;
    }

    QTemporaryDir mDir;
    QString mPath;
    cPreferencesManager *mManager = nullptr;
    cProbe *mOtherScreen = nullptr;
    cPreferencesManagerClient *mClient = nullptr;
    // Shared by all the connected signals; a test that cares only about its own action must drain
    // and then clear it first.
    QStringList mSignals;
};

TEST_F(PreferencesManagerClient, StartsAtTheDefaultsAndSignalsOnlyWhatDiffers)
{
    // One value per line, 27 in all. Only two entries come out of it: the sort mode 4 differs from
    // the client's 0, and go on touch turns from false to true. Radio mode raises nothing.
    QStringList file = {"6",     "false", "false", "true",  "false", "false", "true",  "true",  "false",
                        "false", "false", "false", "true",  "false", "true",  "false", "false", "true",
                        "false", "true",  "false", "true",  "false", "4",     "true",  "true",  "true"};
    StartManager(file);
    cPreferencesManagerClient *client = StartClient();
    // Read before the core is drained, these are the values the client starts with by itself, not
    // those of the file.
    EXPECT_TRUE(client->GetBoolPreference(PREF_IO_RADIO_MODE));
    EXPECT_FALSE(client->GetBoolPreference(PREF_SCENE_GO_ON_TOUCH));
    EXPECT_EQ(client->GetPreference(PREF_RF_DEVICE_LIST_SORT_MODE), 0);
    Drain();
    EXPECT_EQ(mSignals, (QStringList{"go on touch 1", "sort 4"}));
    EXPECT_TRUE(client->GetBoolPreference(PREF_SCENE_GO_ON_TOUCH));
    EXPECT_EQ(client->GetPreference(PREF_RF_DEVICE_LIST_SORT_MODE), 4);
}

TEST_F(PreferencesManagerClient, ASetterSignalsAndSendsOnceAndTheManagerPassesItOn)
{
    StartManager();
    cPreferencesManagerClient *client = StartClient();
    Drain();
    mSignals.clear();
    client->SetSceneGoOnTouch(1);
    // The repeated value must add neither a signal nor a message. The probe's log is never
    // cleared, so its expected size of 1 also means that its link brought no message of its own.
    client->SetSceneGoOnTouch(1);
    Drain();
    EXPECT_EQ(mSignals, QStringList{"go on touch 1"});
    EXPECT_TRUE(mManager->GetBoolPreference(PREF_SCENE_GO_ON_TOUCH));
    EXPECT_EQ(mOtherScreen->ReceivedWithMethod(PREF_SCENE_GO_ON_TOUCH).size(), 1u);
}

TEST_F(PreferencesManagerClient, AChangeFromAnotherScreenReachesTheClient)
{
    StartManager();
    cPreferencesManagerClient *client = StartClient();
    Drain();
    mSignals.clear();
    // The message goes to the manager with the probe as its sender, so the client can learn of the
    // change only from the manager.
    Post(0, mManager->GetHandle(), mOtherScreen->GetHandle(), PREF_SCENE_GO_ON_TOUCH, {1});
    Drain();
    EXPECT_EQ(mSignals, QStringList{"go on touch 1"});
    EXPECT_TRUE(client->GetBoolPreference(PREF_SCENE_GO_ON_TOUCH));
}

TEST_F(PreferencesManagerClient, TheUSBAudioPreferencesShareOneSignal)
{
    StartManager();
    cPreferencesManagerClient *client = StartClient();
    Drain();
    mSignals.clear();
    client->SetDisplayPlaybackUSBAudioTracks(true);
    client->SetDisplayRecordUSBAudioTracks(true);
    client->SetDisplayAllUSBAudioTracks(true); // already true
    Drain();
    // Three calls give two entries, as the last one changes nothing. The signal carries no
    // argument, so the manager is asked which value it holds.
    EXPECT_EQ(mSignals, (QStringList{"usb", "usb"}));
    EXPECT_TRUE(mManager->GetBoolPreference(PREF_DISPLAY_RECORD_USB_AUDIO_TRACKS));
}

TEST_F(PreferencesManagerClient, ABlockedControlShowsThePopupAndChangesNoValue)
{
    StartManager();
    cPreferencesManagerClient *client = StartClient();
    Drain();
    mSignals.clear();
    mManager->ControlBlocked();
    Drain();
    // The entry reads as text, milliseconds and kind: "Control Disabled", 2000 and 0.
    EXPECT_EQ(mSignals, QStringList{"popup Control Disabled 2000 0"});
    EXPECT_TRUE(client->GetBoolPreference(PREF_IO_RADIO_MODE));
}
