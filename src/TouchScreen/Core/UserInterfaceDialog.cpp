// The touch-screen dialog itself: its control data and global layers,
// the splashes it keeps across a rebuild of the screens, the external
// screen's application type, the background and the restart requests.
#include "Constants/StyleKeys.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Common/Qt/ShellCommand.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ApplicationBase.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/HelpViewer.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/VirtualSoundCheckNotification.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"
#include "TouchScreen/Core/HomeMenuHandler.h"
#include "TouchScreen/Core/ScreenStateNetObject.h"
#include "TouchScreen/Core/TFTSwitchRotaryManager.h"
#include "TouchScreen/Core/TFTSoftRotaryManager.h"
#include "TouchScreen/Core/UIExternalScreenNetObject.h"
#include "TouchScreen/Core/UISceneCustomMIDI.h"
#include "TouchScreen/Core/UserInterfaceDialogShared.h"
#include "TouchScreen/Forms/Setup/SetupUtility/EventLogForm.h"
#include "TouchScreen/Forms/Unconnected/ShowRecallSplashScreen.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QUuid>

namespace UserInterfaceDialogDetail
{
const QColor BACKGROUND(14, 12, 13);
const char *const AUTO_UPDATE_TEST_ARGUMENT = "--AutoUpdateTest";
// Highest application type taken from the settings file. Type 10 gives TFT state 11, named "RTA2";
// 11 would give state 12, which is "None" and no area to show.
constexpr int EXTERNAL_APP_TYPE_LAST = 10;

// Shared by every dialog of the process, like the path below, because both are set through static
// functions.
cUserInterfaceDialog::RestartHandler gRestartHandler = nullptr; // GUI thread
QString gFirmwareUpdateRequestFilePath;

// What the constructor takes from the screen type. The title points to a string literal, so the
// struct can be returned by value without owning any text.
struct sTypeDetail
{
    const char *mTitle;
    int mInitialTFTState;
};

// Maps a screen type to its window title and first TFT state. An unknown type is traced and still
// gets a usable title and state, so construction goes on.
sTypeDetail DetailForType(int type)
{
    switch (type)
    {
    case TOUCHSCREEN_PROCESSING:
        return {"Kalix Firmware UI - Processing", TFT_SWITCH_PROCESSING};
    case TOUCHSCREEN_SETTINGS:
        return {"Kalix Firmware UI - Settings", TFT_SWITCH_NONE};
    case TOUCHSCREEN_UNIFIED:
        return {"Kalix Firmware UI - Unified", TFT_SWITCH_PROCESSING};
    case TOUCHSCREEN_EXTERNAL:
        // The application type read from the settings file picks the area.
        return {"Kalix Firmware UI - External", TFT_SWITCH_METERS};
    default:
        ERR_TRACE("Unhandled TouchScreenType: %d", type);
        return {"Kalix Firmware UI", TFT_SWITCH_PROCESSING};
    }
}

// Makes a hidden splash as a child of `parent`. `x` is in unscaled pixels: the whole rectangle is
// scaled here, so callers must not scale it first. A caller that shows the label must also raise
// it over siblings made later.
QLabel *MakeSplashLabel(QWidget *parent, int x)
{
    auto *label = new QLabel(parent);
    label->setPixmap(QPixmap(SPLASH_SCREEN_IMAGE));
    label->setGeometry(cQVTScreenScaling::GetScaledGeometry(x, 0, 1024, 768));
    label->hide();
    return label;
}

} // namespace UserInterfaceDialogDetail

// Matches a whole argument exactly, including case, so "--AutoUpdateTest=1" does not count. The
// application object must exist, as it holds the argument list.
bool UserInterfaceDialogShared::AutoUpdateTestRequested()
{
    return QCoreApplication::arguments().contains(
        QString::fromLatin1(UserInterfaceDialogDetail::AUTO_UPDATE_TEST_ARGUMENT));
}

// Indexed by TFT state, so the order must follow the state numbers: index 2 is "FX", the first
// section of the bookmark path "FX/3". A state added without a name here would leave a null
// pointer at the end of the array.
const char *const cUserInterfaceDialog::SwitchStatePath[NUMBER_OF_TFT_SWITCH_STATES] = {
    "Processing", "Meters",  "FX",      "IO",   "Scenes", "Ganging", "VodAzuv",
    "Surface",    "Utility", "Routing", "RTA1", "RTA2",   "None"};

void cUserInterfaceDialog::SetRestartHandler(RestartHandler handler)
{
    UserInterfaceDialogDetail::gRestartHandler = handler;
}

void cUserInterfaceDialog::SetFirmwareUpdateRequestFilePath(const QString &path)
{
    UserInterfaceDialogDetail::gFirmwareUpdateRequestFilePath = path;
}

// Brings the dialog up to its unconnected screen; the menu handlers come later, after the initial
// enquiry. The order of the steps matters: the TFT state is settled first, then the layout is
// made, then the widgets that stand over it.
cUserInterfaceDialog::cUserInterfaceDialog(eTouchScreenType type, ExternalControlFlags flags, QWidget *parent)
    : QWidget(parent), cMenuHandlerParent(type, flags)
{
    setObjectName(QStringLiteral("UserInterfaceDialog"));
    CreateBookmarkSignals();
    const UserInterfaceDialogDetail::sTypeDetail detail = UserInterfaceDialogDetail::DetailForType(type);
    setWindowTitle(QString::fromLatin1(detail.mTitle));
    mTFTState = detail.mInitialTFTState;
    if (type == TOUCHSCREEN_EXTERNAL)
    {
        // A settings file that can't be opened leaves this value, so the screen falls back to
        // metering: type 0 gives TFT state 1, "Meters".
        mExternalAppType = 0;
        ReadExternalAppSettingsFromFile();
        ConfigureExternalAppTFTSwitchState();
    }
    setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The mouse handlers use this object without a null check, so it has to exist before the
    // dialog can receive events.
    mMouseRedirect = new cMouseRedirectingManager(this);
    // Covers states 0 to 11. State 12, "None", gets no entry, and IsFullscreen answers false for
    // it through its default value.
    for (int state = 0; state < TFT_SWITCH_NONE; ++state)
        mFullScreen.insert(state, false);
    // With these default connections an emit on the GUI thread runs the slot at once, so the
    // layout has the widget by the time PublicAddToGlobalLayer returns.
    connect(this, &cUserInterfaceDialog::AddToGlobalLayer, this, &cUserInterfaceDialog::AddingToGlobalLayer);
    connect(this, &cUserInterfaceDialog::RemoveFromGlobalLayer, this, &cUserInterfaceDialog::RemovingFromGlobalLayer);
    RelayRemoteConnectionChanges();
    // The layout must come before the help viewer, because CreateLayout deletes any viewer there
    // is.
    CreateLayout();
    CreateHelpViewer();

    // The help switch is named and linked once the surface is known.
    mHelpSwitch = new cQtSignalSlotSwitchDriver(nullptr, 50, true);
    connect(mHelpSwitch, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cUserInterfaceDialog::HardwareHelpSwitchPressed);
    if (type == TOUCHSCREEN_SETTINGS || type == TOUCHSCREEN_UNIFIED)
    {
        mHomeSwitch = new cQtSignalSlotSwitchDriver("TouchScreen Home Switch", 50, true);
        connect(mHomeSwitch, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cUserInterfaceDialog::HardwareHomeSwitchPressed);
        // Only these screen types own a home switch, so the flag starts false in the class and is
        // raised here; the help switch exists on each type and its flag starts true.
        mHomeLinkPending = true;
    }

    mShowRecallSplash = new cShowRecallSplashScreen(this);
    mShowRecallSplash->hide();
    mShowRecallSplash->setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768));

    mUnconnectedDisplay = new cUnconnectedDisplayDriver(*this, this);
    mUnconnectedDisplay->ShowConnectingToSurfaceScreen();
    mUnconnectedDisplay->show();

    const int hotPlugX = type == TOUCHSCREEN_SETTINGS ? 1024 : type == TOUCHSCREEN_EXTERNAL ? 2048 : 0;
    mHotPlugSplash = UserInterfaceDialogDetail::MakeSplashLabel(this, hotPlugX);
    mHotPlugSplash->setObjectName(QStringLiteral("HotPlugSplash"));
    mHotPlugSplash->setAttribute(Qt::WA_AcceptTouchEvents);
    mLoginSplash = UserInterfaceDialogDetail::MakeSplashLabel(this, 2048);

    // A fallback for the hot-plug splash: if no completion signal arrives within
    // HOT_PLUG_SPLASH_MS (6 s), the timeout hides the splash through the same slot.
    mHotPlugTimer = new QTimer(this);
    mHotPlugTimer->setInterval(HOT_PLUG_SPLASH_MS);
    mHotPlugTimer->setSingleShot(true);
    connect(mHotPlugTimer, &QTimer::timeout, this, &cUserInterfaceDialog::VgaHotPlugComplete);
    // The application hears of a screen plugged in or settled again; a
    // dialog made without one (a form under test) has only its timer.
    if (cApplicationBase *application = cApplicationBase::Instance())
    {
        connect(application, &cApplicationBase::VgaHotPlugStartSignal, this, &cUserInterfaceDialog::VgaHotPlugStart);
        connect(application, &cApplicationBase::VgaHotPlugCompleteSignal, this,
                &cUserInterfaceDialog::VgaHotPlugComplete);
    }
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::RecallingShow, this, &cUserInterfaceDialog::RecallingShow,
            Qt::QueuedConnection);
}

// Takes things down from the users to what they use: handlers and forms, then net objects, then
// switches, layout and remaining children, and the control data last.
cUserInterfaceDialog::~cUserInterfaceDialog()
{
    using UserInterfaceDialogShared::DeleteAndClear;
    DeleteAndClear(mHotPlugTimer);
    DeleteAndClear(mHotPlugSplash);
    DeleteAndClear(mLoginSplash);
    DeleteAndClear(mUnconnectedDisplay);
    // The handlers take their holders and forms with them; the holders
    // may sit on the main widget.
    DeleteAndClear(mHome);
    DeleteMenuHandlers(true);
    DeleteAndClear(mEventLogForm);
    {
        // Held only while the net objects are deleted. The closing brace releases it before the
        // switches and widgets below are destroyed.
        cSyscallPollLocker lock;
        mScreenStateObject.reset();
        mExternalScreen.reset();
        mSceneCustomMIDI.reset();
        if (mTFTManager)
            mTFTManager->SwitchOffLED();
        mTFTManager.reset();
        mSoftRotaryManager.reset();
    }
    DeleteAndClear(mHelpSwitch);
    DeleteAndClear(mHomeSwitch);
    DeleteAndClear(mSurfaceLockNameSwitch);
    DeleteAndClear(mMouseRedirect);
    DeleteAndClear(mHelpViewer);
    // Forms and controls hold copies of the control data: they go first,
    // with the layout and every other child. The banner takes itself off
    // the layout, so it goes before it.
    delete mVirtualSoundCheck;
    mVirtualSoundCheck = nullptr;
    delete mLayout;
    mLayout = nullptr;
    // One at a time: deleting one child may take others with it.
    while (QWidget *child = findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    // The widget was one of the direct children deleted by the loop, so the pointer is only
    // cleared; deleting it here would free it twice.
    mMainWidget = nullptr;
    DestroyControlData();
}

void cUserInterfaceDialog::CreateVirtualSoundCheckNotification()
{
    // Its synced switch link reads the mode in force.
    if (mVirtualSoundCheck != nullptr)
        return;
    mVirtualSoundCheck = new cVirtualSoundCheckNotification(*this, mLayout, this);
}

// Replaces the layout and leaves mHelpViewer null, so a caller that needs help must call
// CreateHelpViewer afterwards, as the constructor does.
void cUserInterfaceDialog::CreateLayout()
{
    // The viewer's bubbles stand on the old layout; it is made again with
    // the new one.
    delete mHelpViewer;
    mHelpViewer = nullptr;
    // Qt does not install a second layout on a widget that already has one, so the old one must be
    // gone before the new one is set.
    delete mLayout;
    const QRect screen = cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 768);
    mLayout = new cLayeredWidgetLayout(screen, this);
    setLayout(mLayout);
}

// Sets mExternalAppType from the file's text: "3\n" gives 3, "7" followed by a NUL and leftover
// bytes gives 7, and an empty file gives 0. The range is not checked here but in
// ConfigureExternalAppTFTSwitchState.
void cUserInterfaceDialog::ReadExternalAppSettingsFromFile()
{
    const QString path = GetServicePaths().mExternalAppTypePath;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open file %s", qPrintable(path));
        // The type in force stays as it was: 0 during construction, the last one read on a later
        // reread.
        return;
    }
    QByteArray bytes = file.readAll();
    file.close();
    // Only the text before the first NUL counts.
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    // Not a number reads as 0.
    mExternalAppType = QString::fromLatin1(bytes).trimmed().toInt();
}

void cUserInterfaceDialog::ConfigureExternalAppTFTSwitchState()
{
    if (GetTouchScreenType() != TOUCHSCREEN_EXTERNAL)
        return;
    // A type such as -1 or 11 is traced and mTFTState is left alone, so the area chosen before
    // stays.
    if (mExternalAppType < 0 || mExternalAppType > UserInterfaceDialogDetail::EXTERNAL_APP_TYPE_LAST)
    {
        ERR_TRACE("Unknown External App type %d", mExternalAppType);
        return;
    }
    // 0 metering ... 10 the second RTA screen.
    mTFTState = mExternalAppType + 1;
}

// mTFTState already holds the new state when TFTSwitchStateChanged is called, so that slot can't
// tell from the member whether the area is new. On other screen types the state is unchanged and
// is simply passed again.
void cUserInterfaceDialog::UpdateExternalAppType()
{
    ReadExternalAppSettingsFromFile();
    ConfigureExternalAppTFTSwitchState();
    TFTSwitchStateChanged(mTFTState);
}

void cUserInterfaceDialog::VgaHotPlugStart()
{
    // Starting a running timer restarts it, so a second hot plug during the splash gets the full
    // six seconds again.
    mHotPlugTimer->start();
    mHotPlugSplash->raise();
    mHotPlugSplash->show();
}

// Reached from the timer or from the application's signal, whichever comes first. Stopping the
// timer keeps a late timeout from cutting short a later splash, and a second call changes nothing.
void cUserInterfaceDialog::VgaHotPlugComplete()
{
    mHotPlugTimer->stop();
    mHotPlugSplash->hide();
}

void cUserInterfaceDialog::ShutDown()
{
    QMetaObject::invokeMethod(this, "PrivateShutDown", Qt::QueuedConnection);
}

void cUserInterfaceDialog::RestartApplication()
{
    // The slot is looked up by this text at run time, so renaming PrivateRestart without changing
    // the string still compiles but the call then fails.
    QMetaObject::invokeMethod(this, "PrivateRestart", Qt::QueuedConnection);
}

void cUserInterfaceDialog::RestartSBC()
{
    QMetaObject::invokeMethod(this, "PrivateRestartSBC", Qt::QueuedConnection);
}

void cUserInterfaceDialog::PrivateRestart()
{
    if (UserInterfaceDialogDetail::gRestartHandler != nullptr)
        UserInterfaceDialogDetail::gRestartHandler();
}

// Leaves an empty marker file, since opening for writing creates it or truncates an old one, and
// then asks for the restart. The restart is requested even when the marker could not be made.
void cUserInterfaceDialog::AutoUpdateTest()
{
    const QString path = UserInterfaceDialogDetail::gFirmwareUpdateRequestFilePath;
    QFile marker(path);
    // The empty check comes first, so a path that was never set is traced without an attempt to
    // open it.
    if (path.isEmpty() || !marker.open(QIODevice::WriteOnly))
        ERR_TRACE("Could not open file %s", qPrintable(path));
    else
        marker.close();
    RestartApplication();
}

void cUserInterfaceDialog::AutoUpdateTestSurfaceFailure()
{
    // The kernel log goes to the event log folder for the test's report
    // (this platform runs no shell command), then the unit restarts.
    const QString file =
        GetServicePaths().mEventLogDirectory + QStringLiteral("dmesg_") + QUuid::createUuid().toString();
    RunShellCommand("dmesg > " + file.toStdString());
    QThread::sleep(2);
    RestartSBC();
}

void cUserInterfaceDialog::PublicAddToGlobalLayer(const sLayeredWidgetDetail &detail)
{
    emit AddToGlobalLayer(detail);
}

void cUserInterfaceDialog::PublicRemoveFromGlobalLayer(QWidget *widget)
{
    emit RemoveFromGlobalLayer(widget);
}

// A request without a layout is traced and dropped, not kept for later; the caller has to ask
// again once the layout exists.
void cUserInterfaceDialog::AddingToGlobalLayer(const sLayeredWidgetDetail &detail)
{
    if (mLayout == nullptr)
    {
        ERR_TRACE("AddingToGlobalLayer called before LayeredWidgetLayout set");
        return;
    }
    mLayout->AddToLayer(detail);
}

void cUserInterfaceDialog::RemovingFromGlobalLayer(QWidget *widget)
{
    // The destructor clears mLayout before it deletes the remaining children, so a child that
    // takes its widget off the layer while dying ends here instead of using a deleted layout.
    if (mLayout == nullptr)
    {
        ERR_TRACE("RemovingFromGlobalLayer called before LayeredWidgetLayout set");
        return;
    }
    mLayout->RemoveFromLayer(widget);
}

void cUserInterfaceDialog::SetBackgroundPixmap(const QPixmap &pixmap)
{
    // A null pixmap is valid and brings back the plain fill in paintEvent. The repaint is only
    // scheduled, so several calls in a row can share one.
    mBackground = pixmap;
    update();
}

// The pixmap is stretched to the dialog's size without keeping its proportions, so it covers the
// whole area whatever the screen scaling.
void cUserInterfaceDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (mBackground.isNull())
        painter.fillRect(rect(), UserInterfaceDialogDetail::BACKGROUND);
    else
        painter.drawPixmap(QRect(0, 0, width(), height()), mBackground);
}

// QWidget's own handler is not called. It would ignore the event and pass it on to a parent; here
// the event stays accepted unless the redirecting manager ignores it.
void cUserInterfaceDialog::mousePressEvent(QMouseEvent *event)
{
    mMouseRedirect->RedirectMousePressEvent(event);
}

void cUserInterfaceDialog::mouseReleaseEvent(QMouseEvent *event)
{
    mMouseRedirect->RedirectMouseReleaseEvent(event);
}

void cUserInterfaceDialog::RelayRemoteConnectionChanges()
{
    // Once: the dialog asks again when it builds its user interface, as the
    // remote connection may have been handed over after the dialog was made.
    if (mRelayingRemoteChanges)
        return;
    cRemoteConnectionState *state = cUIManagerHolder::GetRemoteConnectionState();
    // The flag stays false here, so the later call from the user interface build can still find a
    // state and follow it.
    if (state == nullptr)
        return;
    state->FollowStateChanging(this, [this] { emit RemoteConnectionStateChanging(); });
    // Set only once the state is followed; from then on further calls return early, so
    // RemoteConnectionStateChanging is not relayed twice for one change.
    mRelayingRemoteChanges = true;
}
