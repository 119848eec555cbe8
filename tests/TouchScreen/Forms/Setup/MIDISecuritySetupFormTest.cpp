// The MIDI network security page offscreen on a running core, connected to
// a rack whose "ZK Box Identification" is the landed rack identification
// (or, where what reaches the rack is counted, a recording stand-in that
// takes every file message), both local, so the page's links and its file
// sender find them without a prefix. The USB drive is a temporary folder
// watched by the real hot-plug manager; credential files are made by each
// case. Looked at: what shows offline and connected at two scales, the
// status text, the level's apply and cancel, the file choice and its size
// limit, the upload's order and its failure, and what the drive's removal
// and the connection's end take away.
#include "TouchScreen/Forms/Setup/MIDISecuritySetupForm.h"

#include "Common/Misc/NonVolatileStorageManager.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/ParameterLinkRequest.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/QT/JTNetFileSender.h"
#include "QVTCommon/Protocol/MIDISecuritySetupProtocol.h"
#include "QVTCommon/Surface/IdentificationProtocol.h"
#include "QVTCommon/Surface/StageBoxDiscoveryObjectBase.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "RirizOdu/Core/ZKIdentification.h"
#include "TouchScreen/Forms/Setup/CredentialFileSelectPopup.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerPageServices.h"
#include "TouchScreen/Forms/Setup/MIDISecuritySetupFormNetObject.h"

#include "QVTCommon/Surface/SettingsSandbox.h"
#include "Support/QtPrinters.h"
#include "Support/QuietRackDiscovery.h"
#include "Support/RemoteConnectionStandIn.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"
#include "TouchScreen/Forms/PopupReading.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace MIDISecuritySetupFormTestDetail
{
namespace SecurityPageProtocol = MIDISecuritySetupProtocol;
namespace SecurityPageRack = IdentificationProtocol;
using tBytes = std::vector<UBYTE>;

// The name serves twice: the second client is registered under it, and LinkOtherClient names it as
// the receiver of the rack's level.
constexpr char OTHER_CLIENT[] = "Security Page Test Other Client";
constexpr char RACK_DISCOVERY[] = "Security Page Test Rack Discovery";

// The connected rack's discovery object, as if the rack had answered; its
// empty prefix puts the rack's objects on this core.
class cRackDiscoveryStandIn : public cQuietRackDiscovery
{
public:
    cRackDiscoveryStandIn() : cQuietRackDiscovery(RACK_DISCOVERY) {}
};

// A rack identification that records what reaches it, takes every file
// message with M_REPLY_OK and tells its listeners what the test says.
class cRecordingRack : public cProbe
{
public:
    // It registers under the same name as the real rack identification, so the page's links and
    // file sender find it unchanged. For that reason Start makes one or the other, never both.
    cRecordingRack() : cProbe(SecurityPageRack::RACK_IDENTIFICATION_NAME, 16) {}
    void EntrypointMessage(cJTNetMessage &message) override
    {
        // The base class sees every message first, and Received later gives them back to the
        // upload cases. What follows adds a reply for file messages and for nothing else.
        cProbe::EntrypointMessage(message);
        if (message.mMethod != SecurityPageRack::P_RACK_CREDENTIALS_TRANSFER)
            return;
        // The reply goes back to the sender on the same connection, with this object as its source
        // and no payload.
        cJTNetMessage reply(1);
        reply.mConnectionId = message.mConnectionId;
        reply.mDestination = message.mSource;
        reply.mSource = GetHandle();
        reply.mMethod = M_REPLY_OK;
        reply.SetLength(0);
        SyscallSendMessage(reply);
    }
    // Sends a change of one of the rack's parameters to the objects linked to it. An empty payload
    // gives a message of length zero, which the cases use for a report that needs no data and for
    // one whose byte is absent.
    void Tell(UWORD method, const tBytes &payload)
    {
        cJTNetMessage change = ChangeMessage(method, UWORD(payload.size()), 0xFFFF, 0xFFFF);
        for (size_t i = 0; i < payload.size(); ++i)
            change.SetDataBufferUBYTE(payload[i], UWORD(i));
        // The test calls this from outside the core, so the lock is taken here; EntrypointMessage
        // sends its reply without taking one.
        cSyscallPollLocker lock;
        InformOtherObjects(change);
    }
};

// The file name a transfer's first message carries after its fixed header.
QString TransferFileName(const sReceived &received)
{
    // Reading starts after the first eight bytes and stops at a NUL or at the payload's end. A
    // payload of eight bytes or fewer gives an empty name.
    constexpr size_t NAME_OFFSET = 8;
    std::string name;
    for (size_t i = NAME_OFFSET; i < received.mPayload.size() && received.mPayload[i] != 0; ++i)
        name += char(received.mPayload[i]);
    return QString::fromStdString(name);
}

// Builds the rack's status message: level, installed flag, uploaded flag, then the texts, each
// closed by a NUL. Level 1, installed 1, uploaded 0 with "CN=test" and three empty texts makes 3 +
// 8 + 3 = 14 bytes.
tBytes StatusBytes(UBYTE level, UBYTE installed, UBYTE uploaded, const std::vector<std::string> &texts,
                   bool lastNul = true)
{
    tBytes bytes{level, installed, uploaded};
    for (size_t i = 0; i < texts.size(); ++i)
    {
        bytes.insert(bytes.end(), texts[i].begin(), texts[i].end());
        // With lastNul false only the final text loses its terminator. For "", "", "up", "load"
        // that is 1 + 1 + 3 + 4 bytes after the three leading ones, 12 in all, and the reader has
        // to take the message's end as the end of "load".
        if (lastNul || i + 1 < texts.size())
            bytes.push_back(0);
    }
    return bytes;
}

// Every status text starts with this, while the text shown before any status does not. Connect
// relies on the difference to know that the rack's status has arrived.
const QString STATUS_HEAD = QStringLiteral(
    "Select MIDI TCP Network Socket security.\nChanges take effect after VodAzuv reboot.\n\nCurrent VodAzuv Status: ");

// The common rig of the three fixtures below. It does not derive from a gtest class, so it can be
// combined with both the plain and the parameterised base; the fixture's SetUp calls Start and its
// TearDown calls Stop.
class cSecurityPageRig
{
protected:
    // Chooses what answers under the rack's name: the real identification, which keeps a level and
    // reports a status, or the recorder, which does neither.
    enum eRack
    {
        IDENTIFICATION,
        RECORDING
    };

    // Builds from the bottom up: model, net objects, drive, services, remote connection, and the
    // page last. A failed assertion returns from Start alone, so the callers wrap it to stop their
    // SetUp as well.
    void Start(double factor, eRack rack = IDENTIFICATION)
    {
        mModel = std::make_unique<cTouchScreenModel>(factor);
        ASSERT_TRUE(mDir.isValid());
        // The folder exists before the manager looks for it, so the drive is in from the start.
        ASSERT_TRUE(QDir().mkpath(DrivePath()));
        {
            cSyscallPollLocker lock;
            mUSB = MakeNetObject<cUSBHotPlugFileManager>(nullptr);
            if (rack == IDENTIFICATION)
            {
                // The rack identification is built on a reference to this storage, so the storage
                // is made before it and destroyed after it.
                mStorage = std::make_unique<cNonVolatileStorageManager>(
                    mDir.filePath(QStringLiteral("Audio Core SRAM")), cNonVolatileStorageManager::RACK_STORE_SIZE,
                    false, false);
                mRack = MakeNetObject<cZKIdentification>(*mStorage);
            }
            else
            {
                mRecordingRack = std::make_unique<cRecordingRack>();
            }
            mDiscovery = MakeNetObject<cRackDiscoveryStandIn>();
            mOther = std::make_unique<cListener>(OTHER_CLIENT, 16);
        }
        mUSB->SetPollIntervalMs(10);
        // One folder is both the sign that the drive is there and the place of its files.
        mUSB->SetUSBFileLocations(DrivePath(), DrivePath());
        // The page is built after the drive has been noticed, so cases begin with the file buttons
        // usable once connected.
        ASSERT_TRUE(cTouchScreenModel::Until([&] { return mUSB->IsUSBPresent(); }));
        sShowManagerPageServices services;
        services.mUSBManager = [this] { return mUSB.get(); };
        cShowManagerPageServices::Install(services);
        cUIManagerHolder::sRemoteConnection remote;
        // One object plays both the manager and the connection state, so a single Tell reaches
        // whatever the page listens to.
        remote.mManager = &mRemoteManager;
        remote.mState = &mRemoteManager;
        // The lambda holds a bare pointer to the discovery object. Stop therefore clears the
        // remote connection before it destroys that object.
        const cDiscoveryObjectBase *discovery = mDiscovery.get();
        remote.mRack = [discovery] { return discovery; };
        cUIManagerHolder::SetRemoteConnection(remote);

        mForm = new cMIDISecuritySetupForm(FormTestControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mForm, mForm->size());
        mHolder->show();
        mForm->AboutToShowForm();
        Settle();
    }
    // Takes the rig down in the reverse direction: connection, page, what the page looks up, net
    // objects, model. It also runs after a Start that broke off halfway, when some of these
    // members are still empty.
    void Stop()
    {
        // A case may have disconnected already, and then there are no links left to remove.
        if (cUIManagerHolder::Instance()->IsEditorRemoteVodAzuvConnected())
        {
            cUIManagerHolder::Instance()->EditorRemoteVodAzuvDisconnected();
            // The links' removal is made while the page's objects still exist.
            Settle();
        }
        // The page is destroyed while the services and the remote connection it may still ask are
        // installed, and the Settle below finishes its deferred deletions before those are
        // cleared.
        mHolder.reset();
        mForm = nullptr;
        Settle();
        cUIManagerHolder::SetRemoteConnection({});
        cShowManagerPageServices::Clear();
        {
            cSyscallPollLocker lock;
            mOther.reset();
            // The lambda that pointed here was dropped with the remote connection above. Of the
            // two racks one is empty, and resetting it does nothing.
            mDiscovery.reset();
            mRack.reset();
            mRecordingRack.reset();
            mStorage.reset();
            mUSB.reset();
        }
        mModel.reset();
    }

    QString DrivePath() const { return mDir.filePath(QStringLiteral("USB")); }
    // Writes a file of exactly the given size into the drive's top folder. A file of that name is
    // replaced, so a case can make the same files several times.
    QString MakeFile(const QString &name, int size) const
    {
        const QString path = QDir(DrivePath()).filePath(name);
        // The file is closed when this local goes out of scope, so its full size is on disk when
        // the caller gets the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        // The page never reads what a credential file says.
        file.write(QByteArray(size, 'k'));
        return path;
    }

    // The core ticks only when told here: a tick, its work done, and the
    // queued signals handed over.
    static void Settle()
    {
        // The tick lets the core deliver what is waiting. Its results come to the page as queued
        // signals, and handling one may queue another, hence several rounds of events.
        cCoreRunner::Tick();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        // processEvents leaves deferred deletions pending when no event loop is running, so they
        // are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The choice shown in the radio group, which may still be pending. The level the page holds
    // from the rack is the level switch's state, and the two differ between a choice and its Apply
    // or Cancel.
    UBYTE Selected() const { return UBYTE(mForm->GetRadioGroup()->mCurrentState); }
    static bool Until(const std::function<bool()> &condition, int limitMs = WaitLimits::ConditionMs())
    {
        return cCoreRunner::WaitWithEvents(condition, limitMs);
    }

    // The editor connects to the rack: the page links and reads its level
    // and status.
    ::testing::AssertionResult Connect()
    {
        // The holder is set to connected before the page is told, because the page looks the state
        // up when it hears of a change. Disconnecting keeps the same order.
        cUIManagerHolder::Instance()->EditorRemoteVodAzuvConnected();
        mRemoteManager.Tell(cRemoteConnectionStandIn::CONNECTION_STATE);
        // Links and file sender are both awaited, since the cases use either straight after
        // connecting.
        if (!Until([&] { return mForm->AreLinksMade() && mForm->GetFileSender() != nullptr; }))
            return ::testing::AssertionFailure() << "the page never linked to the rack";
        // The recording rack sends no status of its own, so there is nothing to wait for when
        // mRack is empty.
        if (mRack && !Until([&] { return mForm->GetSecurityLevelText()->GetText().startsWith(STATUS_HEAD); }))
            return ::testing::AssertionFailure() << "the rack's status never arrived";
        Settle();
        return ::testing::AssertionSuccess();
    }

    // A click as a user makes it: only on a shown, enabled widget.
    static ::testing::AssertionResult Click(QWidget *widget)
    {
        // A click on a hidden or disabled button would simply have no effect. Reported as a
        // failure with the widget's name, it does not surface later as a puzzling expectation.
        if (widget == nullptr)
            return ::testing::AssertionFailure() << "no widget";
        if (!widget->isVisible() || !widget->isEnabled())
            return ::testing::AssertionFailure() << widget->objectName().toStdString() << " is "
                                                 << (widget->isVisible() ? "disabled" : "hidden");
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Settle();
        return ::testing::AssertionSuccess();
    }
    static ::testing::AssertionResult Answer(cPopupMessage *popup, const QString &caption)
    {
        // The popup must be showing, and its button is found by caption. value(0) yields an empty
        // text when the popup has none, so the failure message can be built either way.
        if (!popup->IsDisplaying())
            return ::testing::AssertionFailure() << PopupTexts(popup).value(0).toStdString() << " is not showing";
        for (cSwitchWidget *button : popup->findChildren<cSwitchWidget *>())
            if (button->GetLabelText() == caption)
                return Click(button);
        return ::testing::AssertionFailure() << "no button " << caption.toStdString();
    }
    // Picks a file of the drive's top folder in the popup the button opens.
    ::testing::AssertionResult Choose(cSwitchWidget *selectButton, cCredentialFileSelectPopup *popup,
                                      const QString &name)
    {
        ::testing::AssertionResult opened = Click(selectButton);
        // A failed click is handed on with its own message, which says whether the button was
        // hidden or disabled.
        if (!opened)
            return opened;
        if (!popup->IsDisplaying())
            return ::testing::AssertionFailure() << "the popup did not open";
        // The popup's list is searched by the name it displays. A file that was not made, or that
        // the popup does not list, ends in the failure below instead of a wrong pick.
        cQVTListboxWidget *list = popup->GetFileSystemList();
        for (int i = 0; i < list->Count(); ++i)
            if (list->GetItemDescriptionAtIndex(i) == name)
            {
                // Selecting the row chooses nothing yet; the page takes the file when the popup's
                // Apply is clicked.
                list->SetIndex(i, true);
                return Click(popup->GetApplyButton());
            }
        return ::testing::AssertionFailure() << name.toStdString() << " is not listed";
    }

    // Reads the level from the rack object itself, so it shows what arrived there and not what the
    // page believes. It needs the identification rack, as mRack is empty with the recorder.
    UBYTE RackLevel()
    {
        cSyscallPollLocker lock;
        return mRack->GetTCPMIDISecurityMode();
    }
    // The other client hears the rack's level from now on.
    void LinkOtherClient()
    {
        {
            // The link is requested for the level alone, so what this client receives under that
            // method comes from the rack passing its level on.
            cSyscallPollLocker lock;
            RequestParameterLink(SecurityPageRack::RACK_IDENTIFICATION_NAME, SecurityPageRack::P_RACK_TCP_MIDI_SECURITY,
                                 OTHER_CLIENT, SecurityPageRack::P_RACK_TCP_MIDI_SECURITY, true, false);
        }
        Settle();
        // Making the link may itself deliver the current level. Whatever has come by now is thrown
        // away, so later checks see changes made after this point.
        mOther->Take();
    }

    // Declared first, so the settings sandbox is in place before anything else in the rig is made
    // and is removed after all of it.
    cSettingsSandbox mSettings;
    QTemporaryDir mDir;
    std::unique_ptr<cTouchScreenModel> mModel;
    cFormTestSwitchImages mImages;
    tNetObjectPtr<cUSBHotPlugFileManager> mUSB;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    tNetObjectPtr<cZKIdentification> mRack;
    std::unique_ptr<cRecordingRack> mRecordingRack;
    tNetObjectPtr<cRackDiscoveryStandIn> mDiscovery;
    std::unique_ptr<cListener> mOther;
    std::unique_ptr<cFormHolder> mHolder;
    // Not deleted by the rig; Stop resets the holder and then sets this to null.
    cMIDISecuritySetupForm *mForm = nullptr;
    // The editor's remote connection manager as the page hears it.
    cRemoteConnectionStandIn mRemoteManager;
};

// For what depends on the scale, such as geometry. The behaviour cases use the fixture below and
// run once, at factor 1.
class MIDISecuritySetupFormScales : public cSecurityPageRig, public testing::TestWithParam<double>
{
protected:
    // If Start fails, gtest skips the case but still calls TearDown, so Stop runs on whatever was
    // built.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(GetParam())); }
    void TearDown() override { Stop(); }
};

class MIDISecuritySetupFormTest : public cSecurityPageRig, public testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(1.0)); }
    void TearDown() override { Stop(); }
};

// Against the recording rack: what the page sends is counted there.
class MIDISecuritySetupFormUploadTest : public cSecurityPageRig, public testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(1.0, RECORDING)); }
    void TearDown() override { Stop(); }

    // The messages the rack has had on 0x100C and 0x100B, in order.
    std::vector<sReceived> Upload()
    {
        // Keeps the order of arrival and leaves out everything else the page sends, such as its
        // link requests.
        std::vector<sReceived> upload;
        for (const sReceived &received : mRecordingRack->Received())
            if (received.mMethod == SecurityPageRack::P_RACK_DELETE_CREDENTIALS_RECEIVER ||
                received.mMethod == SecurityPageRack::P_RACK_CREDENTIALS_TRANSFER)
                upload.push_back(received);
        return upload;
    }
    ::testing::AssertionResult ChooseBoth(int keySize = 200)
    {
        // Both files are well under the size limit by default. The key's size can be given, to
        // place it right at the limit.
        MakeFile(QStringLiteral("cert.pem"), 300);
        MakeFile(QStringLiteral("private.key"), keySize);
        ::testing::AssertionResult chosen =
            Choose(mForm->GetSelectCertificateButton(), mForm->GetCertificatePopup(), QStringLiteral("cert.pem"));
        // The key is picked only after the certificate went through, so the result returned
        // describes the first step that failed.
        if (chosen)
            chosen = Choose(mForm->GetSelectKeyButton(), mForm->GetKeyPopup(), QStringLiteral("private.key"));
        return chosen;
    }
};
} // namespace MIDISecuritySetupFormTestDetail

namespace
{
using namespace MIDISecuritySetupFormTestDetail;

// Widgets drop their member prefix from the names they are given.
TEST_P(MIDISecuritySetupFormScales, OfflineItShowsOnlyTheNoteAndEveryWidgetSitsWhereTheLayoutPutsIt)
{
    const auto scaled = [](int x, int y, int w, int h) { return cQVTScreenScaling::GetScaledGeometry(x, y, w, h); };
    EXPECT_EQ(mForm->objectName(), QStringLiteral("MIDISecuritySetupForm"));
    // One expected widget: its object name, its parent's name, its place within that parent and
    // its text. A null text means the text is not compared, while an empty one must match.
    struct sPlace
    {
        const char *mName;
        const char *mParent;
        QRect mRect;
        const char *mText;
    };
    const std::vector<sPlace> places = {
        {"SecuritySetupPanel", "MIDISecuritySetupForm", scaled(7, 7, 756, 488), nullptr},
        {"EditorNotConnectedWarningText", "SecuritySetupPanel", scaled(128, 180, 500, 128),
         "MIDI security settings unavailable when offline"},
        {"SecurityCredentialsPanel", "SecuritySetupPanel", scaled(7, 40, 365, 436), nullptr},
        {"SecurityCredentialsDescriptionText", "SecurityCredentialsPanel", scaled(15, 45, 335, 145), nullptr},
        {"MemoryStickInsertedText", "SecurityCredentialsPanel", scaled(20, 185, 330, 50),
         "Select certificate and key files from USB Key"},
        {"PemCertFilenameText", "SecurityCredentialsPanel", scaled(200, 250, 180, 30), ""},
        {"UploadSslCert", "SecurityCredentialsPanel", scaled(60, 370, 100, 30), "Upload"},
        {"CertCancelButton", "SecurityCredentialsPanel", scaled(190, 370, 100, 30), "Cancel"},
        {"SecuritySettingPanel", "SecuritySetupPanel", scaled(383, 40, 365, 436), nullptr},
        {"SecurityLevelText", "SecuritySettingPanel", scaled(20, 45, 330, 400),
         "Select level of security to apply to MIDI TCP Network Socket.\n\nChanges applied on reboot."},
        {"NoSecuritySelectButton", "SecuritySettingPanel", scaled(10, 250, 140, 30), "No Security"},
        {"NoSecurityText", "SecuritySettingPanel", scaled(170, 250, 180, 30), "Use Unsecured Connection"},
        {"SSLSecuritySelectButton", "SecuritySettingPanel", scaled(10, 295, 140, 30), "SSL TCP MIDI"},
        {"SSLSecurityText", "SecuritySettingPanel", scaled(170, 295, 180, 30),
         "Use Secured Connection\n(Requires valid credentials)"},
        {"DisableTCPSelectButton", "SecuritySettingPanel", scaled(10, 340, 140, 30), "Disable TCP MIDI"},
        {"NoTCPSecurityText", "SecuritySettingPanel", scaled(170, 340, 180, 30), "Disable Network MIDI"},
        {"ApplyButton", "SecuritySettingPanel", scaled(60, 390, 100, 30), "Apply"},
        {"CancelButton", "SecuritySettingPanel", scaled(190, 390, 100, 30), "Cancel"},
    };
    for (const sPlace &place : places)
    {
        SCOPED_TRACE(place.mName);
        // Exactly one widget may carry the name, so a name the layout uses twice cannot be in this
        // table and is checked further down.
        const QList<QWidget *> named = mForm->findChildren<QWidget *>(QString::fromLatin1(place.mName));
        ASSERT_EQ(named.size(), 1);
        QWidget *widget = named.front();
        // A geometry is relative to the parent, so the rectangle means something only together
        // with the right parent.
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(place.mParent));
        EXPECT_EQ(widget->geometry(), place.mRect);
        if (place.mText == nullptr)
            continue;
        if (auto *text = qobject_cast<cTextDisplay *>(widget))
            EXPECT_EQ(text->GetText(), QString::fromUtf8(place.mText));
        else if (auto *button = qobject_cast<cSwitchWidget *>(widget))
            EXPECT_EQ(button->GetLabelText(), QString::fromUtf8(place.mText));
    }
    // The two names the layout gives twice: each is found by its text.
    struct sTwin
    {
        // The widget comes from the form's getter, because a search by name would find two of
        // them.
        QWidget *mWidget;
        const char *mName;
        QRect mRect;
    };
    for (const sTwin &twin : {sTwin{mForm->GetSelectCertificateButton(), "UpDirectoryButton", scaled(10, 250, 160, 30)},
                              sTwin{mForm->GetSelectKeyButton(), "UpDirectoryButton", scaled(10, 300, 160, 30)},
                              sTwin{mForm->GetKeyFileNameText(), "KeyFilenameText", scaled(200, 300, 180, 30)},
                              sTwin{mForm->GetUploadStatusText(), "KeyFilenameText", scaled(92, 400, 180, 30)}})
    {
        SCOPED_TRACE(twin.mName);
        EXPECT_EQ(twin.mWidget->objectName(), QString::fromLatin1(twin.mName));
        EXPECT_EQ(twin.mWidget->geometry(), twin.mRect);
    }
    EXPECT_EQ(mForm->GetSelectCertificateButton()->GetLabelText(), QStringLiteral("Select Certificate"));
    EXPECT_EQ(mForm->GetSelectKeyButton()->GetLabelText(), QStringLiteral("Select Key"));
    EXPECT_EQ(mForm->findChild<cStyledPanel *>(QStringLiteral("SecuritySetupPanel"))->GetTitle(),
              QStringLiteral("MIDI Network Security"));
    EXPECT_EQ(mForm->GetCertificatePopup()->objectName(), QStringLiteral("PublicCertSelectPopup"));
    EXPECT_EQ(mForm->GetKeyPopup()->objectName(), QStringLiteral("PrivateCertSelectPopup"));
    EXPECT_EQ(mForm->GetCertificatePopup()->GetSuffix(), QStringLiteral("pem"));
    EXPECT_EQ(mForm->GetKeyPopup()->GetSuffix(), QStringLiteral("key"));

    // Offline: the note alone, no links, no sender.
    EXPECT_TRUE(mForm->findChild<QWidget *>(QStringLiteral("EditorNotConnectedWarningText"))->isVisible());
    EXPECT_FALSE(mForm->findChild<QWidget *>(QStringLiteral("SecurityCredentialsPanel"))->isVisible());
    EXPECT_FALSE(mForm->findChild<QWidget *>(QStringLiteral("SecuritySettingPanel"))->isVisible());
    EXPECT_FALSE(mForm->AreLinksMade());
    EXPECT_EQ(mForm->GetFileSender(), nullptr);
    // The level switch exists as the page's link to the rack's level but is not shown; the radio
    // group is what the user sees.
    EXPECT_FALSE(mForm->GetLevelSwitch()->isVisible());
    // Kept to compare with the connected page below. Visibility flags alone would not tell whether
    // the panels actually paint something.
    const QImage offline = mForm->grab().toImage();
    EXPECT_EQ(offline.size(), mForm->size());

    ASSERT_TRUE(Connect());
    EXPECT_FALSE(mForm->findChild<QWidget *>(QStringLiteral("EditorNotConnectedWarningText"))->isVisible());
    EXPECT_TRUE(mForm->findChild<QWidget *>(QStringLiteral("SecurityCredentialsPanel"))->isVisible());
    EXPECT_TRUE(mForm->findChild<QWidget *>(QStringLiteral("SecuritySettingPanel"))->isVisible());
    EXPECT_NE(mForm->grab().toImage(), offline) << "the panels drew nothing";
    // The popup at its place on the screen.
    ASSERT_TRUE(Click(mForm->GetSelectCertificateButton()));
    EXPECT_TRUE(mForm->GetCertificatePopup()->isVisible());
    // The popup has its own place, larger than the panel its button sits in.
    EXPECT_EQ(mForm->GetCertificatePopup()->geometry(), scaled(175, 60, 440, 480));
}

TEST_P(MIDISecuritySetupFormScales, ItsObjectAndLevelSwitchCarryTheScreensPrefix)
{
    // Both names are the protocol's names with the prefix of this screen type, so pages on
    // different screens do not claim the same name.
    const int type = FormTestControlData().GetTouchScreenType();
    EXPECT_EQ(mForm->GetNetObject()->GetName(),
              std::string(cControlData::ApplyPrefix(type, SecurityPageProtocol::OBJECT_NAME)));
    const sNetObjectName levelSwitch = cControlData::ApplyPrefix(type, SecurityPageProtocol::LEVEL_SWITCH_NAME);
    cSyscallPollLocker lock;
    // The switch is looked up in the registry, which is why the lock is held to the end of the
    // case.
    EXPECT_NE(gRegistryRouter->FindObjectByName(levelSwitch), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scales, MIDISecuritySetupFormScales, testing::Values(1.0, 1.5));

// Each status after the one before it on one page: the secured button,
// once enabled, stays enabled.
TEST_F(MIDISecuritySetupFormTest, TheStatusTextSaysWhatTheRackReportsAndCredentialsEnableTheSecuredLevel)
{
    ASSERT_TRUE(Connect());
    // The real rack starts at level 0 with nothing installed, and the page turns that into this
    // text without any message from the test.
    EXPECT_EQ(mForm->GetSecurityLevelText()->GetText(),
              STATUS_HEAD + QStringLiteral("UNSECURED\n\nVodAzuv has no credentials installed"))
        << "the landed rack's own status";
    // mText is the whole expected text, so anything left over from the previous status shows up as
    // a difference.
    struct sCase
    {
        const char *mName;
        tBytes mPayload;
        QString mText;
        bool mSecuredEnabled;
    };
    const QString noneInstalled = QStringLiteral("\n\nVodAzuv has no credentials installed");
    // The order matters. The two-byte message is ignored, so its case expects the DISABLED left by
    // the one before. The first two texts belong to the installed credentials and the last two to
    // the uploaded ones, each pair joined by a space: "CN=test" and "" give "CN=test " with a
    // trailing space.
    const std::vector<sCase> cases = {
        {"disabled, nothing installed", StatusBytes(2, 0, 0, {"", "", "", ""}),
         STATUS_HEAD + QStringLiteral("DISABLED") + noneInstalled, false},
        {"under three bytes: ignored", {1, 1}, STATUS_HEAD + QStringLiteral("DISABLED") + noneInstalled, false},
        {"an unknown level reads unsecured", StatusBytes(7, 0, 0, {}),
         STATUS_HEAD + QStringLiteral("UNSECURED") + noneInstalled, false},
        {"uploaded, the last text without its NUL", StatusBytes(0, 0, 1, {"", "", "up", "load"}, false),
         STATUS_HEAD + QStringLiteral("UNSECURED") + noneInstalled +
             QStringLiteral("\nUploaded credentials (will be installed on reboot): up load"),
         true},
        {"installed, one text", StatusBytes(1, 1, 0, {"CN=test", "", "", ""}),
         STATUS_HEAD + QStringLiteral("SECURED\n\nVodAzuv has valid credentials installed: CN=test "), true},
        {"installed, no texts", StatusBytes(1, 1, 0, {}),
         STATUS_HEAD + QStringLiteral("SECURED\n\nVodAzuv has valid credentials installed"), true},
    };
    // The statuses are posted straight to the page's object, past the rack, so combinations the
    // rack would not report by itself can be tried.
    const UWORD page = mForm->GetNetObject()->GetHandle();
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        ASSERT_TRUE(cCoreRunner::Post(page, SecurityPageProtocol::P_SECURITY_STATUS, c.mPayload));
        Settle();
        EXPECT_EQ(mForm->GetSecurityLevelText()->GetText(), c.mText);
        cSwitchWidget *secured = mForm->findChild<cSwitchWidget *>(QStringLiteral("SSLSecuritySelectButton"));
        // Either flag is enough: the secured level becomes available with uploaded credentials
        // alone, and its caption loses the note about valid credentials.
        EXPECT_EQ(secured->isEnabled(), c.mSecuredEnabled);
        EXPECT_EQ(mForm->findChild<cTextDisplay *>(QStringLiteral("SSLSecurityText"))->GetText(),
                  c.mSecuredEnabled ? QStringLiteral("Use Secured Connection")
                                    : QStringLiteral("Use Secured Connection\n(Requires valid credentials)"));
    }
}

TEST_F(MIDISecuritySetupFormTest, ApplyThenYesWritesTheChosenLevelToTheRack)
{
    ASSERT_TRUE(Connect());
    // The second client shows that the rack accepted the level and passed it on, not merely that
    // the page changed its own display.
    LinkOtherClient();
    EXPECT_EQ(Selected(), 0);
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetCancelButton()->isEnabled());
    // A click on a level makes it pending: Apply and Cancel become available, and the rack hears
    // nothing.
    ASSERT_TRUE(Click(mForm->findChild<cSwitchWidget *>(QStringLiteral("DisableTCPSelectButton"))));
    EXPECT_TRUE(mForm->GetApplyButton()->isEnabled());
    EXPECT_TRUE(mForm->GetCancelButton()->isEnabled());
    ASSERT_TRUE(Click(mForm->GetApplyButton()));
    EXPECT_EQ(PopupTexts(mForm->GetApplyConfirmation()).value(0), QStringLiteral("Apply Changes?"));
    EXPECT_EQ(PopupButtons(mForm->GetApplyConfirmation()), (QStringList{"Yes", "No"}));
    EXPECT_EQ(RackLevel(), 0) << "nothing is sent before the confirmation";
    ASSERT_TRUE(Answer(mForm->GetApplyConfirmation(), QStringLiteral("Yes")));
    // The level travels as a message, so the case waits for it. The third button stands for level
    // 2, the rack's disabled mode.
    EXPECT_TRUE(Until([&] { return RackLevel() == cZKIdentification::TCP_MIDI_DISABLED; }));
    EXPECT_TRUE(Until([&] { return !mOther->ReceivedWithMethod(SecurityPageRack::P_RACK_TCP_MIDI_SECURITY).empty(); }))
        << "the rack told its other clients nothing";
    EXPECT_EQ(mForm->GetLevelSwitch()->GetState(), 2);
    // The choice and the rack's level agree again, so there is nothing left to apply or cancel.
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetCancelButton()->isEnabled());
    EXPECT_FALSE(mForm->GetApplyConfirmation()->IsDisplaying());
}

TEST_F(MIDISecuritySetupFormTest, CancelPutsTheRadioGroupBackAndSendsNothing)
{
    ASSERT_TRUE(Connect());
    LinkOtherClient();
    ASSERT_TRUE(Click(mForm->findChild<cSwitchWidget *>(QStringLiteral("DisableTCPSelectButton"))));
    ASSERT_TRUE(Click(mForm->GetApplyButton()));
    ASSERT_TRUE(Answer(mForm->GetApplyConfirmation(), QStringLiteral("No")));
    // No closes the question and nothing more. It takes the page's Cancel button to go back to the
    // rack's level, 0.
    EXPECT_EQ(Selected(), 2) << "No keeps the choice pending";
    ASSERT_TRUE(Click(mForm->GetCancelButton()));
    EXPECT_EQ(Selected(), 0);
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
    EXPECT_FALSE(mForm->GetCancelButton()->isEnabled());
    // Gives a message sent by mistake the time to arrive; without it the checks for nothing sent
    // could pass too early.
    Settle();
    EXPECT_EQ(RackLevel(), 0);
    EXPECT_TRUE(mOther->ReceivedWithMethod(SecurityPageRack::P_RACK_TCP_MIDI_SECURITY).empty());
}

TEST_F(MIDISecuritySetupFormTest, ALevelSetByAnotherClientClosesThePendingConfirmation)
{
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Click(mForm->findChild<cSwitchWidget *>(QStringLiteral("DisableTCPSelectButton"))));
    ASSERT_TRUE(Click(mForm->GetApplyButton()));
    ASSERT_TRUE(mForm->GetApplyConfirmation()->IsDisplaying());
    // The message names the other client as its source, so to the rack it is a change made
    // elsewhere and the page learns of it through its link.
    ASSERT_TRUE(cCoreRunner::Post(mRack->GetHandle(), SecurityPageRack::P_RACK_TCP_MIDI_SECURITY,
                                  {cZKIdentification::TCP_MIDI_DISABLED}, mOther->GetHandle()));
    EXPECT_TRUE(Until([&] { return mForm->GetLevelSwitch()->GetState() == 2; }));
    EXPECT_FALSE(mForm->GetApplyConfirmation()->IsDisplaying());
    // The new level happens to equal the pending choice, so the group stays on 2, but it is now
    // the rack's level and Apply has nothing to do.
    EXPECT_EQ(Selected(), 2);
    EXPECT_FALSE(mForm->GetApplyButton()->isEnabled());
}

TEST_F(MIDISecuritySetupFormTest, UploadWaitsForBothFilesAndSelectingAgainHoldsItBack)
{
    ASSERT_TRUE(Connect());
    MakeFile(QStringLiteral("cert.pem"), 500);
    MakeFile(QStringLiteral("private.key"), 500);
    EXPECT_FALSE(mForm->GetUploadButton()->isEnabled());
    ASSERT_TRUE(Choose(mForm->GetSelectCertificateButton(), mForm->GetCertificatePopup(), QStringLiteral("cert.pem")));
    EXPECT_EQ(mForm->GetCertificateFileNameText()->GetText(), QStringLiteral("cert.pem"));
    // One file is enough to have something to cancel but not enough to upload.
    EXPECT_FALSE(mForm->GetUploadButton()->isEnabled()) << "a certificate alone";
    EXPECT_TRUE(mForm->GetUploadCancelButton()->isEnabled());
    ASSERT_TRUE(Choose(mForm->GetSelectKeyButton(), mForm->GetKeyPopup(), QStringLiteral("private.key")));
    EXPECT_EQ(mForm->GetKeyFileNameText()->GetText(), QStringLiteral("private.key"));
    EXPECT_TRUE(mForm->GetUploadButton()->isEnabled());

    // Opening a selection again blocks the upload while the popup is up. Leaving the popup by its
    // Cancel keeps the certificate chosen earlier, so the upload is available again.
    ASSERT_TRUE(Click(mForm->GetSelectCertificateButton()));
    EXPECT_FALSE(mForm->GetUploadButton()->isEnabled()) << "while the popup shows";
    ASSERT_TRUE(Click(mForm->GetCertificatePopup()->GetCancelButton()));
    EXPECT_TRUE(mForm->GetUploadButton()->isEnabled()) << "closed with both files still chosen";

    // This Cancel belongs to the upload and drops both files at once, unlike the popup's Cancel
    // above.
    ASSERT_TRUE(Click(mForm->GetUploadCancelButton()));
    EXPECT_TRUE(mForm->GetCertificateFile().isEmpty());
    EXPECT_TRUE(mForm->GetKeyFile().isEmpty());
    EXPECT_FALSE(mForm->GetUploadButton()->isEnabled());
    EXPECT_EQ(mForm->GetKeyFileNameText()->GetText(), QString());
}

TEST_F(MIDISecuritySetupFormTest, AKeyOfTenThousandBytesIsTakenAndOneByteMoreIsRefused)
{
    ASSERT_TRUE(Connect());
    struct sCase
    {
        const char *mName;
        int mSize;
        bool mTaken;
    };
    // The accepted key comes first on purpose: when the second file is refused, the key chosen
    // before it must be gone too, so the file and its shown name are both empty.
    for (const sCase &c : {sCase{"at the limit.key", 10000, true}, sCase{"over the limit.key", 10001, false}})
    {
        SCOPED_TRACE(c.mName);
        MakeFile(QString::fromLatin1(c.mName), c.mSize);
        ASSERT_TRUE(Choose(mForm->GetSelectKeyButton(), mForm->GetKeyPopup(), QString::fromLatin1(c.mName)));
        EXPECT_EQ(mForm->GetFileInvalidPopup()->IsDisplaying(), !c.mTaken);
        EXPECT_EQ(mForm->GetKeyFile().isEmpty(), !c.mTaken);
        EXPECT_EQ(mForm->GetKeyFileNameText()->GetText(), c.mTaken ? QString::fromLatin1(c.mName) : QString());
    }
    EXPECT_EQ(PopupTexts(mForm->GetFileInvalidPopup()),
              (QStringList{"File Invalid", "Selected file is invalid (exceeds maximum size)"}));
}

TEST_F(MIDISecuritySetupFormTest, TheRackRefusesTheTransferSoTheUploadFailsAndTheChoiceIsReset)
{
    ASSERT_TRUE(Connect());
    // Both files are below 10000 bytes, so the failure comes from the rack's answer and not from
    // the size check.
    MakeFile(QStringLiteral("cert.pem"), 1200);
    MakeFile(QStringLiteral("private.key"), 900);
    ASSERT_TRUE(Choose(mForm->GetSelectCertificateButton(), mForm->GetCertificatePopup(), QStringLiteral("cert.pem")));
    ASSERT_TRUE(Choose(mForm->GetSelectKeyButton(), mForm->GetKeyPopup(), QStringLiteral("private.key")));
    ASSERT_TRUE(Click(mForm->GetUploadButton()));
    EXPECT_EQ(PopupTexts(mForm->GetUploadConfirmation()).value(0), QStringLiteral("Upload New Credentials?"));
    ASSERT_TRUE(Answer(mForm->GetUploadConfirmation(), QStringLiteral("Yes")));
    EXPECT_TRUE(Until([&] { return mForm->GetUploadFailedPopup()->IsDisplaying(); }));
    EXPECT_EQ(PopupTexts(mForm->GetUploadFailedPopup()),
              (QStringList{"Credentials Upload Failed", "Error uploading credential files to the VodAzuv."}));
    // The refusal concerns the first file. The second must leave the queue with it, or the key
    // would still be sent after the failure was shown.
    EXPECT_TRUE(Until([&] { return mForm->GetFileSender()->FilePathsRemaining().isEmpty(); }))
        << "the key was left queued";
    EXPECT_TRUE(mForm->GetCertificateFile().isEmpty());
    EXPECT_TRUE(mForm->GetKeyFile().isEmpty());
    EXPECT_EQ(mForm->GetCertificateFileNameText()->GetText(), QString());
    EXPECT_EQ(mForm->GetUploadStatusText()->GetText(), QString());
    EXPECT_FALSE(mForm->GetUploadButton()->isEnabled());
    EXPECT_FALSE(mForm->GetUploadCancelButton()->isEnabled());
    // With the upload over, the timer that accompanies it must not be left running.
    EXPECT_FALSE(mForm->IsUploadTimerRunning());
}

TEST_F(MIDISecuritySetupFormTest, TakingTheDriveOutClosesThePopupsAndForgetsTheChoice)
{
    ASSERT_TRUE(Connect());
    MakeFile(QStringLiteral("cert.pem"), 100);
    ASSERT_TRUE(Choose(mForm->GetSelectCertificateButton(), mForm->GetCertificatePopup(), QStringLiteral("cert.pem")));
    // The case needs one file already chosen and a popup open at the same time, since the drive's
    // removal has to undo both.
    ASSERT_TRUE(Click(mForm->GetSelectKeyButton()));
    ASSERT_TRUE(mForm->GetKeyPopup()->IsDisplaying());
    // The manager is told to let the drive go; the folder and its file stay on disk, so the drive
    // can come back below.
    mUSB->DisconnectUSB();
    EXPECT_TRUE(Until([&] { return !mForm->GetKeyPopup()->IsDisplaying(); }));
    EXPECT_FALSE(mForm->GetKeyPopup()->isVisible());
    EXPECT_TRUE(mForm->GetCertificateFile().isEmpty());
    EXPECT_EQ(mForm->GetCertificateFileNameText()->GetText(), QString());
    EXPECT_FALSE(mForm->GetSelectCertificateButton()->isEnabled());
    EXPECT_FALSE(mForm->GetSelectKeyButton()->isEnabled());
    EXPECT_EQ(mForm->GetUSBStateText()->GetText(), cMIDISecuritySetupForm::INSERT_USB_MESSAGE);
    // The remembered folder goes too, so the next selection does not start in a place on a drive
    // that is no longer there.
    EXPECT_TRUE(mForm->GetSelectionDirectory().isEmpty());

    // Giving the locations again makes the manager find the same folder, and the page has to
    // enable its buttons without being rebuilt.
    mUSB->SetUSBFileLocations(DrivePath(), DrivePath());
    EXPECT_TRUE(Until([&] { return mForm->GetSelectKeyButton()->isEnabled(); }));
    EXPECT_EQ(mForm->GetUSBStateText()->GetText(), cMIDISecuritySetupForm::USB_AVAILABLE_MESSAGE);
}

TEST_F(MIDISecuritySetupFormTest, DisconnectingShowsTheNoteAgainAndDropsTheSenderAndTheLinks)
{
    ASSERT_TRUE(Connect());
    MakeFile(QStringLiteral("cert.pem"), 100);
    ASSERT_TRUE(Choose(mForm->GetSelectCertificateButton(), mForm->GetCertificatePopup(), QStringLiteral("cert.pem")));
    ASSERT_TRUE(Click(mForm->findChild<cSwitchWidget *>(QStringLiteral("DisableTCPSelectButton"))));
    ASSERT_TRUE(Click(mForm->GetApplyButton()));
    // The connection ends with a file chosen and a question open, so the checks below cover what a
    // user could have left unfinished.
    ASSERT_TRUE(mForm->GetApplyConfirmation()->IsDisplaying());

    cUIManagerHolder::Instance()->EditorRemoteVodAzuvDisconnected();
    // The page hears of the change only now, after the holder already reports the connection as
    // gone.
    mRemoteManager.Tell(cRemoteConnectionStandIn::CONNECTION_STATE);
    Settle();
    EXPECT_TRUE(mForm->findChild<QWidget *>(QStringLiteral("EditorNotConnectedWarningText"))->isVisible());
    EXPECT_FALSE(mForm->findChild<QWidget *>(QStringLiteral("SecurityCredentialsPanel"))->isVisible());
    EXPECT_FALSE(mForm->findChild<QWidget *>(QStringLiteral("SecuritySettingPanel"))->isVisible());
    EXPECT_FALSE(mForm->GetApplyConfirmation()->IsDisplaying());
    EXPECT_EQ(mForm->GetFileSender(), nullptr);
    EXPECT_FALSE(mForm->AreLinksMade());
    EXPECT_TRUE(mForm->GetCertificateFile().isEmpty());
    EXPECT_EQ(mForm->GetCertificateFileNameText()->GetText(), QString());
    // The rack's level no longer reaches the page.
    ASSERT_TRUE(cCoreRunner::Post(mRack->GetHandle(), SecurityPageRack::P_RACK_TCP_MIDI_SECURITY,
                                  {cZKIdentification::TCP_MIDI_DISABLED}, mOther->GetHandle()));
    // The rack does take the new level, as the next line checks. The page's switch staying at 0
    // therefore means that the link is gone, not that the message was lost.
    Settle();
    EXPECT_EQ(RackLevel(), cZKIdentification::TCP_MIDI_DISABLED);
    EXPECT_EQ(mForm->GetLevelSwitch()->GetState(), 0);

    ASSERT_TRUE(Connect()) << "connecting again links again";
    // The level was changed while the page was unlinked, so the 2 can only come from reading the
    // rack anew on connecting.
    EXPECT_TRUE(Until([&] { return mForm->GetLevelSwitch()->GetState() == 2; }));
}

TEST_F(MIDISecuritySetupFormUploadTest, TheRackIsToldToPrepareThenGetsTheCertificateThenTheKey)
{
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(ChooseBoth());
    // Forgets what connecting and choosing sent, so the count starts at the upload button.
    mRecordingRack->Clear();
    ASSERT_TRUE(Click(mForm->GetUploadButton()));
    ASSERT_TRUE(Answer(mForm->GetUploadConfirmation(), QStringLiteral("Yes")));
    // The third message alone is not the end: the page resets its choice after the rack's reply to
    // it, so both are awaited.
    EXPECT_TRUE(Until([&] { return Upload().size() >= 3 && mForm->GetCertificateFile().isEmpty(); }));
    const std::vector<sReceived> upload = Upload();
    // Exactly three: one to prepare and one for each file, as 300 and 200 bytes each fit into a
    // single transfer message.
    ASSERT_EQ(upload.size(), 3u);
    EXPECT_EQ(upload[0].mMethod, SecurityPageRack::P_RACK_DELETE_CREDENTIALS_RECEIVER);
    EXPECT_TRUE(upload[0].mPayload.empty());
    EXPECT_EQ(upload[1].mMethod, SecurityPageRack::P_RACK_CREDENTIALS_TRANSFER);
    // Compared by its ending, since the name in the transfer may carry a path in front.
    EXPECT_TRUE(TransferFileName(upload[1]).endsWith(QStringLiteral("cert.pem")))
        << TransferFileName(upload[1]).toStdString();
    EXPECT_EQ(upload[2].mMethod, SecurityPageRack::P_RACK_CREDENTIALS_TRANSFER);
    EXPECT_TRUE(TransferFileName(upload[2]).endsWith(QStringLiteral("private.key")))
        << TransferFileName(upload[2]).toStdString();
    // Both sent: the choice is reset, and the rack's word is awaited.
    EXPECT_FALSE(mForm->IsUploadTimerRunning());
    EXPECT_FALSE(mForm->GetUploadButton()->isEnabled());
    // The completion popup depends on the rack's report and not on the sending having finished.
    // The report carries no data.
    mRecordingRack->Tell(SecurityPageRack::P_RACK_CREDENTIALS_UPLOADED, {});
    EXPECT_TRUE(Until([&] { return mForm->GetUploadCompletePopup()->IsDisplaying(); }));
    EXPECT_EQ(PopupTexts(mForm->GetUploadCompletePopup()).value(0), QStringLiteral("Credentials Upload Complete"));
}

TEST_F(MIDISecuritySetupFormUploadTest, TheRacksFailureReplyNamesInvalidCredentialsOrAFailedUpload)
{
    ASSERT_TRUE(Connect());
    struct sCase
    {
        UBYTE mInvalid;
        const char *mTitle;
    };
    // The byte in the report selects the popup: nonzero means that the rack found the credentials
    // invalid, zero that the upload failed. No upload is started; the report alone must reset the
    // choice.
    for (const sCase &c : {sCase{1, "Credentials Invalid"}, sCase{0, "Credentials Upload Failed"}})
    {
        SCOPED_TRACE(c.mTitle);
        // The files are chosen anew in each round because the report before cleared them.
        ASSERT_TRUE(ChooseBoth());
        mRecordingRack->Tell(SecurityPageRack::P_RACK_CREDENTIALS_UPLOAD_FAILED, {c.mInvalid});
        cPopupMessage *shown = c.mInvalid != 0 ? mForm->GetCredentialsInvalidPopup() : mForm->GetUploadFailedPopup();
        EXPECT_TRUE(Until([&] { return shown->IsDisplaying(); }));
        EXPECT_EQ(PopupTexts(shown).value(0), QString::fromLatin1(c.mTitle));
        EXPECT_TRUE(mForm->GetKeyFile().isEmpty());
        EXPECT_FALSE(mForm->GetUploadButton()->isEnabled());
        // Closing the popup matters for the check after the loop, which expects the upload failure
        // not to be showing.
        ASSERT_TRUE(Answer(shown, QStringLiteral("OK")));
    }
    // A failure without its byte is traced and changes nothing.
    ASSERT_TRUE(ChooseBoth());
    mRecordingRack->Tell(SecurityPageRack::P_RACK_CREDENTIALS_UPLOAD_FAILED, {});
    Settle();
    EXPECT_FALSE(mForm->GetUploadFailedPopup()->IsDisplaying());
    // Both files are still chosen, which shows that the report without its byte was dropped before
    // any reset.
    EXPECT_TRUE(mForm->GetUploadButton()->isEnabled());
}

// The file may change between its choice and the upload.
TEST_F(MIDISecuritySetupFormUploadTest, AKeyGrownPastTheLimitBeforeTheUploadIsRefusedAndNothingIsSent)
{
    ASSERT_TRUE(Connect());
    // At exactly 10000 bytes the key passes the check made when it is chosen.
    ASSERT_TRUE(ChooseBoth(10000));
    QFile key(QDir(DrivePath()).filePath(QStringLiteral("private.key")));
    ASSERT_TRUE(key.open(QIODevice::Append));
    key.write("k");
    // Closing writes the extra byte out, so the page finds 10001 bytes when it looks at the file
    // again.
    key.close();
    mRecordingRack->Clear();
    ASSERT_TRUE(Click(mForm->GetUploadButton()));
    ASSERT_TRUE(Answer(mForm->GetUploadConfirmation(), QStringLiteral("Yes")));
    // Checked before Settle: the size is tested as soon as Yes is answered, ahead of any sending.
    EXPECT_TRUE(mForm->GetFileInvalidPopup()->IsDisplaying());
    Settle();
    // Not even the message to prepare went out, so the rack was not told to delete anything for an
    // upload that never starts.
    EXPECT_TRUE(Upload().empty());
    EXPECT_TRUE(mForm->GetKeyFile().isEmpty());
    // Only the file that no longer fits is dropped. The certificate stays chosen, but alone it
    // does not enable the upload.
    EXPECT_FALSE(mForm->GetCertificateFile().isEmpty()) << "the certificate still fits";
    EXPECT_FALSE(mForm->GetUploadButton()->isEnabled());
}
} // namespace

