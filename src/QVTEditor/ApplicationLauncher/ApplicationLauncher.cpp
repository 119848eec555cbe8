/*
 * Runs the program as one or more application passes inside a single process. exec sets up what
 * outlives a pass, namely the remote connection manager and the unit finder, then repeats RunPass
 * for as long as a restart has been requested. Each pass builds the network layer, the busy and
 * show-recall managers and the application, runs the event loop, and takes them down again in a
 * fixed order. The static restart flag links the two: RequestApplicationRestart sets it and quits
 * the loop, and RunPass clears it at its start. The main window belongs to the launcher and is
 * reused by every pass.
 */
#include "QVTEditor/ApplicationLauncher/ApplicationLauncher.h"

#include "Constants/SettingsKeys.h"
#include "JTNet/Core/ConnectionTerminatedBehaviourDelegate.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "JTNet/QT/NetworkConnection.h"
#include "QVTCommon/FileEventLogger/EventLogger.h"
#include "QVTCommon/FileEventLogger/EventLoggerController.h"
#include "RirizOdu/Core/ShowRecallActivationManager.h"
#include "QVTCommon/SystemBusyStatus/SystemBuilderKalix.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusManager.h"
#include "QVTCommon/SystemBusyStatus/SystemBusyStatusNode.h"
#include "QVTEditor/Application/Application.h"
#include "QVTEditor/Application/ProgramEntry.h"
#include "QVTEditor/Application/ScreenInfo.h"
#include "QVTEditor/FileLocations/FileLocations.h"
#include "QVTEditor/RemoteConnection/MultiUnitFinder.h"
#include "QVTCommon/Protocol/UnitFindProtocol.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QSettings>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

namespace
{
cApplicationLauncher::sHooks &Hooks()
{
    // Made on first use, so SetHooks can be called before any launcher exists. Members left unset
    // are tested before each call and simply skipped.
    static cApplicationLauncher::sHooks hooks;
    return hooks;
}
int gFontRegistrations = 0;
} // namespace

bool cApplicationLauncher::mRestartApplication = false;

const char *const cApplicationLauncher::FIND_STRINGS[FIND_STRING_COUNT] = {
    UnitFindProtocol::ORQ_VEMO_STAGEBOX_FIND_STRING, UnitFindProtocol::VYM_FIND_STRING,
    UnitFindProtocol::RACK_FIND_STRING, UnitFindProtocol::KELVO73_FIND_STRING,
    UnitFindProtocol::SURFACE_FIND_STRING,
    UnitFindProtocol::NR5_FIND_STRING, UnitFindProtocol::NR9_FIND_STRING,
    UnitFindProtocol::NR2_FIND_STRING, UnitFindProtocol::NRGP9_FIND_STRING,
};

void cApplicationLauncher::SetHooks(const sHooks &hooks)
{
    Hooks() = hooks;
}

int cApplicationLauncher::GetFontRegistrationCount()
{
    return gFontRegistrations;
}

// The window is made without a parent, so the launcher owns it; the destructor deletes it only if
// nobody has given it a parent since.
cApplicationLauncher::cApplicationLauncher(QObject *parent)
    : QObject(parent)
    , mMainWindow(new QWidget(nullptr))
{
    SetMainWindowGeometry();
    mMainWindow->installEventFilter(this);
    auto *layout = new QVBoxLayout(mMainWindow);
    layout->setContentsMargins(0, 0, 0, 0);
}

cApplicationLauncher::~cApplicationLauncher()
{
    if (mMainWindow != nullptr)
    {
        SaveMainWindowGeometry();
        mMainWindow->removeEventFilter(this);
        if (mMainWindow->parent() == nullptr)
            delete mMainWindow;
        mMainWindow = nullptr;
    }
    delete mEventLoggerController;
}

void cApplicationLauncher::SetMainWindowGeometry()
{
    // The difference between the two rectangles is the room taken by the window's frame. With 16
    // by 40 pixels of frame, a top inset of 32 and a 1920 by 1080 screen, the default is 1904 by
    // 1040 at (8, 32), so that the frame fits the screen too.
    const QRect frame = mMainWindow->frameGeometry();
    const QRect inner = mMainWindow->geometry();
    const int frameWidth = frame.width() - inner.width();
    const int frameHeight = frame.height() - inner.height();
    const int topInset = inner.y() - frame.y();
    const sScreenInfo screens = cScreenInfo::Current();
    const QRect defaultRect(frameWidth / 2, topInset, screens.mDefaultScreenGeometry.width() - frameWidth,
                            screens.mPrimaryScreenHeight - frameHeight);

    const QByteArray stored = QSettings().value(SETTINGS_MAIN_WINDOW_GEOMETRY).toByteArray();
    if (!stored.isEmpty())
    {
        mMainWindow->restoreGeometry(stored);
    }
    else
    {
        mMainWindow->setGeometry(defaultRect);
        mMainWindow->showFullScreen();
    }
    mMainWindow->setMinimumSize(MINIMUM_MAIN_WINDOW_WIDTH, MINIMUM_MAIN_WINDOW_HEIGHT);
}

void cApplicationLauncher::SaveMainWindowGeometry()
{
    QSettings().setValue(SETTINGS_MAIN_WINDOW_GEOMETRY, mMainWindow->saveGeometry());
}

// Takes ownership of the controller: exec deletes it at its end, or the destructor does if exec
// never ran. A second controller is refused and stays with the caller.
void cApplicationLauncher::SetEventLoggerController(cEventLoggerController *controller)
{
    if (mEventLoggerController != nullptr)
    {
        ERR_TRACE("EventLoggerController already set!");
        return;
    }
    mEventLoggerController = controller;
}

void cApplicationLauncher::RequestApplicationRestart()
{
    // Set before quitting, because RunPass reads the flag as soon as the loop returns, to decide
    // whether posted events are kept.
    mRestartApplication = true;
    QCoreApplication::quit();
}

bool cApplicationLauncher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mMainWindow && event->type() == QEvent::Close)
    {
        // The close event is swallowed, so the window outlives the request and its geometry can
        // still be saved in the destructor. The restart flag is left alone, so closing the window
        // ends the program unless a restart was already asked for.
        QCoreApplication::quit();
        return true;
    }
    return false;
}

void cApplicationLauncher::ApplicationStarted(bool firstPass)
{
    if (firstPass)
    {
        if (Hooks().mRegisterFonts)
            Hooks().mRegisterFonts();
        // Counts first passes even when no font hook is set.
        ++gFontRegistrations;
    }
    // Measured from the start of the process, so after a restart it also contains the time that
    // earlier passes ran; mLastPassBootMs covers one pass alone.
    mLastProcessBootMs = QDateTime::currentMSecsSinceEpoch() - gApplicationStartTime;
    qDebug().noquote() << QStringLiteral("Booted in: %1 ms").arg(mLastProcessBootMs);

    const QString marker = cFileLocations::BootedDirectory() + QStringLiteral(".booted_successfully");
    QDir().mkpath(cFileLocations::BootedDirectory());
    QFile file(marker);
    // ReadWrite creates the marker if it is missing and keeps the content of an existing one. The
    // folder is made beforehand, since opening a file does not create its directory.
    if (file.open(QIODevice::ReadWrite))
        file.close();
    else
        ERR_TRACE("Could not open file %s", qPrintable(marker));

    qDebug().noquote() << QStringLiteral("Booted");
    DIAGNOSTIC_TRACE("System Started");
    SyscallSetStartTicks(true);
}

int cApplicationLauncher::exec(QCoreApplication *application)
{
    if (mRemoteConnectionManager == nullptr && Hooks().mCreateRemoteConnectionManager)
        mRemoteConnectionManager = Hooks().mCreateRemoteConnectionManager(this);

    auto *finder = new cMultiUnitFinder(this);
    // The finder is fully built before the release store makes it visible to other threads.
    gMultiUnitFinder.store(finder, std::memory_order_release);
    SetUnitAddressResolver(finder);
    if (Hooks().mStartFindingUnits)
        for (const char *findString : FIND_STRINGS)
            Hooks().mStartFindingUnits(finder, QString::fromLatin1(findString));

    cApplication::SetScreenScalingFactor();

    // Each pass overwrites this, so the exit status is that of the last pass.
    int result = 0;
    bool firstPass = true;
    do
    {
        RunPass(application, firstPass, result);
        firstPass = false;
    } while (mRestartApplication);

    // The resolver and the global pointer are cleared before the finder is deleted, so neither is
    // left pointing at a dead object.
    SetUnitAddressResolver(nullptr);
    gMultiUnitFinder.store(nullptr, std::memory_order_release);
    delete finder;
    delete mRemoteConnectionManager;
    mRemoteConnectionManager = nullptr;
    delete mEventLoggerController;
    mEventLoggerController = nullptr;
    return result;
}

void cApplicationLauncher::RunPass(QCoreApplication *application, bool firstPass, int &result)
{
    // Cleared first, or one restart request would make the loop in exec run for ever.
    mRestartApplication = false;
    mPassStartMs = QDateTime::currentMSecsSinceEpoch();
    ++mPassCount;

    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(CONNECTION_TERMINATED_DROP_UNIT_LINKS, false);
    cNetworkConnection *network = cNetworkConnection::Instance();
    tNetObjectPtr<cSystemBusyStatusManager> busyManager;
    tNetObjectPtr<cSystemBusyStatusNode> busyNode;
    tNetObjectPtr<cShowRecallActivationManager> showRecallActivation;
    {
        // The lock covers the making of all the net objects and ends with this block, before the
        // hooks and the application start.
        cSyscallPollLocker lock;
        // The manager first, so that the node's link to it finds it.
        busyManager = MakeNetObject<cSystemBusyStatusManager>();
        gSystemBusyStatusManager.store(busyManager.get(), std::memory_order_release);
        busyNode = MakeNetObject<cSystemBusyStatusNode>(SYSTEM_BUSY_DEVICE_EDITOR); // publishes itself
        // The remote connection manager decides what a closed link to a
        // unit does to the links queued for it.
        SetSystemBuilder(new cSystemBuilderKalix(
            dynamic_cast<cConnectionTerminatedBehaviourDelegate *>(mRemoteConnectionManager)));
        // After the busy status manager, whose idle state it waits for.
        showRecallActivation = MakeNetObject<cShowRecallActivationManager>(busyManager.get());
    }
    if (Hooks().mSetShowRecallActivationManager)
        Hooks().mSetShowRecallActivationManager(mRemoteConnectionManager, showRecallActivation.get());
    if (network != nullptr)
        network->InitialiseLostComms();

    cApplication::CreateInstance();
    if (cApplication *app = cApplication::Instance())
        app->StartApplication(mMainWindow, mRemoteConnectionManager);
    ApplicationStarted(firstPass);
    mApplicationRunning = true;
    if (Hooks().mConnectNetworkConnectionSignals)
        Hooks().mConnectNetworkConnectionSignals(mRemoteConnectionManager);

    mLastPassBootMs = QDateTime::currentMSecsSinceEpoch() - mPassStartMs;
    qDebug().noquote() << QStringLiteral("Booted in: %1 ms").arg(mLastPassBootMs);
    qDebug().noquote() << QStringLiteral("Booted");
    if (cEventLogger *logger = cEventLogger::Instance())
        logger->EventLoggerReportEvent("System Started");
    SyscallSetStartTicks(true);

    // Blocks for the whole working life of the pass; everything after it is tear-down.
    result = application->exec();
    // When the program ends, what the loop had still to deliver would never
    // reach its objects: it goes now in one pass over the queue, rather than
    // in one search of the whole queue per object as the screens, the audio
    // points and the safes go. A new pass keeps it for the objects that stay.
    if (!mRestartApplication)
        QCoreApplication::removePostedEvents(nullptr, 0);

    // Teardown: every step checks what is left, since a safe shut-down may
    // already have stopped part of it.
    mApplicationRunning = false;
    // Ticks stop before anything they could reach is taken apart.
    SyscallSetStartTicks(false);
    if (Hooks().mEndRemoteConnection)
        Hooks().mEndRemoteConnection(mRemoteConnectionManager, mRestartApplication);
    if (cApplication *app = cApplication::Instance())
    {
        // The application is stopped while the network connection still exists, and the connection
        // is deleted only after QuitSyscallAndWait has returned.
        app->StopApplication();
        app->DeleteActionTickDriver();
        app->QuitSyscallAndWait();
    }
    if (cNetworkConnection *existing = cNetworkConnection::Existing())
        existing->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    cNetworkConnection::AllowInstanceOf(false);

    cApplication::DeleteInstance();
    // The remote connection manager outlives the pass, so it has to drop its pointer before the
    // show-recall manager is released below.
    if (Hooks().mSetShowRecallActivationManager)
        Hooks().mSetShowRecallActivationManager(mRemoteConnectionManager, nullptr);
    // The busy node and the show-recall manager before the busy status
    // manager that the node reports to and the show-recall manager watches.
    busyNode.reset();
    showRecallActivation.reset();
    gSystemBusyStatusManager.store(nullptr, std::memory_order_release);
    busyManager.reset();
    // Comes after the explicit resets above. Left to the end of the function, the three local
    // pointers would let go of their net objects only after this call.
    UninitialiseSyscall();
}
