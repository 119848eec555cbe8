// What the user profiles and permissions page tests share: the real UI user
// profile manager (with the rack's and surface's objects it links to
// standing by on a running core), the page in a form holder whose screen
// keeps what reaches its global layers, and a remote connection manager
// that the test takes online and offline.
#pragma once

#include "Constants/SharedDefaults.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/PasswordText.h"
#include "QVTCommon/UserProfile/UserProfile.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/GlobalLayerHost.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Config/UserProfilesForm.h"

#include "Support/HeldSocketSwitch.h"
#include "Support/PermissionProfiles.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The editor's remote connection manager as the page hears it.
class cUserProfilesRemoteStandIn : public QObject, public cRemoteConnectionState
{
    Q_OBJECT
    Q_PROPERTY(int connectionState READ GetConnectionState NOTIFY ConnectionStateChanged)
public:
    // The manager's connected state.
    static constexpr int CONNECTED_STATE = 2;
    // Read through the connectionState property as well, so a listener bound to the property and
    // one using the interface see the same number.
    int GetConnectionState() const { return mState; }
    // State 2 alone counts as connected; 0 and 1 both give false. The rack and surface queries
    // return this same answer, so a test cannot have one of them online without the other.
    bool IsConnected() const override { return mState == CONNECTED_STATE; }
    bool IsConnectedToRack() const override { return IsConnected(); }
    bool IsConnectedToSurface() const override { return IsConnected(); }
    bool RackInhibitsIPControllers() const override { return false; }
    bool SurfaceInhibitsIPControllers() const override { return false; }
    // The callback becomes a signal connection bound to the context object, so Qt drops it when
    // the context dies. The caller picks the connection type; with a queued one the change arrives
    // when events are next handled, which is why tests settle after Set.
    void FollowConnectionState(QObject *context, std::function<void()> change, Qt::ConnectionType type) override
    {
        connect(this, &cUserProfilesRemoteStandIn::ConnectionStateChanged, context, std::move(change), type);
    }
    // These three hooks drop their callbacks, so a page that came to rely on them would hear
    // nothing in these tests.
    void FollowInhibits(QObject *, std::function<void()>) override {}
    void FollowStateChanging(QObject *, std::function<void()>) override {}
    void FollowUnits(QObject *, const sUnitChanges &) override {}
    // The state is written before the signal goes out, so a directly connected listener reads the
    // new value. The signal is sent even when the state is unchanged.
    void Set(int state)
    {
        mState = state;
        emit ConnectionStateChanged();
    }
signals:
    void ConnectionStateChanged();

private:
    int mState = 0;
};

// Stands in for the screen's dialog: shows what reaches its global layers
// on itself and keeps each widget's record, and the last one shown.
class cUserProfilesLayerHost : public QWidget, public cGlobalLayerHost
{
public:
    // Qt hides a widget when its parent changes, so show() has to come after setParent(). Adding a
    // widget that is already held replaces its record.
    void PublicAddToGlobalLayer(const sLayeredWidgetDetail &detail) override
    {
        detail.mWidget->setParent(this);
        detail.mWidget->setGeometry(detail.mRect);
        detail.mWidget->show();
        mRecords.insert(detail.mWidget, detail);
        mLastShown = detail;
    }
    // A widget without a record is left alone. A removed one is hidden but stays a child of this
    // host, and the last shown detail is kept, so LastShown() still answers after a removal.
    void PublicRemoveFromGlobalLayer(QWidget *widget) override
    {
        if (mRecords.remove(widget) > 0)
            widget->hide();
    }
    bool Holds(const QWidget *widget) const { return mRecords.contains(widget); }
    const sLayeredWidgetDetail &LastShown() const { return mLastShown; }

private:
    QHash<const QWidget *, sLayeredWidgetDetail> mRecords;
    sLayeredWidgetDetail mLastShown;
};

// The order is Start, then Build, then Stop. Logging in and storing need Start; selecting a row
// needs Build as well. After Stop the rig can be started again, with another remote state for
// example.
class cUserProfilesRig
{
public:
    enum eRemote
    {
        NO_REMOTE,
        REMOTE_UNCONNECTED,
        REMOTE_CONNECTED
    };
    static constexpr int CONNECTED = 2;

    void Start(double factor, eRemote remote = NO_REMOTE)
    {
        // Installed before the profiles and the page are built, so a switch driver made through
        // the factory from here on is a held one.
        cSocketSwitchDriver::SetFactory(
            [](const QString &) -> std::unique_ptr<cSocketSwitchDriver> { return std::make_unique<cHeldSocketSwitch>(); });
        mModel = std::make_unique<cTouchScreenModel>(factor);
        // The shared tab styles follow the factor they were first built at.
        cTabWidgetStyles::Reset();
        mTheme = std::make_unique<cThemeColours>();
        // The global only borrows the colours that mTheme owns, so Stop clears it before freeing
        // them.
        gThemeColours = mTheme.get();
        cProjectUIUtility::Init();
        {
            // The inner scope limits the poll lock to the building of the profiles; it is released
            // before the page side is set up.
            cSyscallPollLocker lock;
            mProfiles = std::make_unique<cPermissionProfiles>();
        }
        if (remote != NO_REMOTE)
        {
            // mRemote is a member and keeps its state across Stop and Start, so the state is set
            // afresh, and before the manager is handed over for the page to find.
            mRemote.Set(remote == REMOTE_CONNECTED ? CONNECTED : 0);
            cUIManagerHolder::sRemoteConnection connection;
            connection.mManager = &mRemote;
            connection.mState = &mRemote;
            cUIManagerHolder::SetRemoteConnection(connection);
        }
        mHost = std::make_unique<cUserProfilesLayerHost>();
        // At factor 1.5 this is 1536 by 1152. The permissions page is expected to be centred on
        // these dimensions.
        mHost->resize(QSize(1024, 768) * factor);
        mHost->show();
        Host() = mHost.get();
        SetUserInterfaceDialogGetter(&HostForType);
    }
    // The page at the factor, with the administrator logged in.
    void StartAsAdministrator(double factor)
    {
        // A fatal assertion leaves just the function it is in. The wrapper makes this one return
        // too, so that Build and LogIn do not run on a half-started rig.
        ASSERT_NO_FATAL_FAILURE(Start(factor));
        ASSERT_NO_FATAL_FAILURE(Build());
        ASSERT_NO_FATAL_FAILURE(LogIn(0));
    }
    // The page, in its holder and shown.
    void Build()
    {
        // The page is made without a parent and handed to the holder, which owns it from then on.
        // mPage is therefore good until Stop destroys the holder.
        mPage = new cUserProfilesForm(FormTestControlData(), nullptr);
        mHolder = std::make_unique<cFormHolder>(FormTestControlData(), mPage, mPage->size());
        mHolder->show();
        mHolder->AboutToShowForm();
        Settle();
    }
    void Stop()
    {
        // The page goes first, while the host, the manager and the colours it may use still exist.
        // Objects waiting on deleteLater() are then flushed by hand, as no event loop would
        // otherwise free them before the rest is taken down.
        mHolder.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mHost.reset();
        Host() = nullptr;
        SetUserInterfaceDialogGetter(nullptr);
        cUIManagerHolder::SetRemoteConnection({});
        mProfiles.reset();
        // The model tells whether Start got far enough to need the matching clean-up, so Stop may
        // follow a Start that failed early, or another Stop.
        if (mModel != nullptr)
            cProjectUIUtility::CleanUp();
        mModel.reset();
        cSocketSwitchDriver::SetFactory({});
        gThemeColours = nullptr;
        mTheme.reset();
    }

    cUIUserProfileManager *Manager() const { return mProfiles->Manager(); }
    // Returns a copy, so a profile taken before an edit can be compared with the stored one
    // afterwards.
    cUserProfile Profile(UWORD id) const { return Manager()->GetUserProfile(id); }
    // Stores a profile as the rack would have it.
    void Store(UWORD id, const cUserProfile &profile) const
    {
        Manager()->SetUserProfile(id, profile);
        Settle();
    }
    // Logs the user in (0xFFFF: nobody, as the surface reports it).
    void LogIn(UWORD id) const
    {
        // Nobody has no profile to log in with, so this case delivers the current user parameter
        // as a two-byte message, under the poll lock.
        if (id == cUIUserProfileManager::NO_USER)
        {
            cJTNetMessage message(2);
            message.mMethod = cUIUserProfileManager::PARAM_CURRENT_USER;
            message.SetLength(2);
            message.SetDataBufferUWORD(id, 0);
            cSyscallPollLocker lock;
            Manager()->EntrypointMessage(message);
        }
        else
        {
            // An inactive profile is made active and stored first, so LogIn(3) leaves profile 3
            // changed. The login then uses the stored password value, and so works whatever
            // password a test has set.
            cUserProfile profile = Profile(id);
            if (!profile.IsActive())
            {
                profile.SetActive(true);
                Manager()->SetUserProfile(id, profile);
            }
            EXPECT_TRUE(Manager()->LoginUser(id, profile.GetPasswordValue(), nullptr)) << id;
        }
        Settle();
        EXPECT_EQ(Manager()->GetCurrentUserID(), id);
    }
    void Select(int row) const
    {
        mPage->GetUserList()->SetSelectedIndex(row);
        Settle();
    }
    static void Settle()
    {
        // The condition is true at once, so the rounds serve to let events run. Three of them give
        // work posted during one round a later one to be handled in.
        for (int round = 0; round < 3; ++round)
            ASSERT_TRUE(cCoreRunner::WaitWithEvents([] { return true; }));
    }
    static void Click(QWidget *widget)
    {
        // The point is not scaled; it lies inside the buttons at both factors.
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Settle();
    }
    static QString Label(const cSwitchWidget *button) { return button->GetLabelText(); }
    static QRect Scaled(const QRect &rect) { return cQVTScreenScaling::GetScaledGeometry(rect); }
    static ULONG Value(const char *text) { return cPasswordText::PasswordValue(QString::fromLatin1(text)); }

    cFormTestSwitchImages mImages;
    cUserProfilesForm *mPage = nullptr; // the holder's
    std::unique_ptr<cFormHolder> mHolder;
    std::unique_ptr<cUserProfilesLayerHost> mHost;
    cUserProfilesRemoteStandIn mRemote;

private:
    // A static pointer, because the dialog getter is a plain function without access to the rig.
    // It is returned by reference so that Start and Stop can assign it, and it is shared by all
    // rigs, so one may run at a time.
    static cUserProfilesLayerHost *&Host()
    {
        static cUserProfilesLayerHost *host = nullptr;
        return host;
    }
    static QWidget *HostForType(int) { return Host(); }

    // These three are declared after the holder, so plain member destruction would free them
    // before the page. Stop gives the order that is needed.
    std::unique_ptr<cThemeColours> mTheme;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cPermissionProfiles> mProfiles;
};
