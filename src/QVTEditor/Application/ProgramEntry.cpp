#include "QVTEditor/Application/ProgramEntry.h"

#include "Common/Qt/EventDispatcherChoice.h"
#include "Common/Qt/UnixSignalManager.h"
#include "Constants/Fonts.h"
#include "Constants/StyleKeys.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/FileEventLogger/EventLoggerController.h"
#include "QVTEditor/Application/ApplicationSettings.h"
#include "QVTEditor/Application/GraphicsGlobals.h"
#include "QVTEditor/Application/InitialSystemSetupDialog.h"
#include "QVTEditor/Application/Application.h"
#include "QVTEditor/Application/MetaTypeRegistration.h"
#include "QVTEditor/Application/ProgramApplication.h"
#include "QVTEditor/Application/ProgramUnitHooks.h"
#include "QVTEditor/Application/ProgramUserInterfaceParts.h"
#include "QVTEditor/Application/SingleInstanceGuard.h"
#include "QVTEditor/ApplicationLauncher/ApplicationLauncher.h"
#include "QVTEditor/FileLocations/FileLocations.h"
#include "QVTEditor/RemoteConnection/MultiUnitFinder.h"
#include "QVTEditor/RemoteConnection/RemoteConnectionLauncherHooks.h"
#include "RirizOdu/Core/CoeffLookup.h"
#include "Surface/Core/ChannelMapper/SurfaceChannelMapper.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDebug>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <memory>

qint64 gApplicationStartTime = 0;

namespace
{
// A platform without a screen cannot show a box to answer; waiting for it
// would keep the copy alive for ever.
bool CanAskTheUser()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

int RefuseSecondCopy(int argc, char **argv)
{
    qDebug() << "An instance of Kalix Vantor is already running.";
    QApplication application(argc, argv);
    if (CanAskTheUser())
        QMessageBox::information(
            nullptr, QString(),
            QCoreApplication::translate(
                "main", "Kalix Vantor is already running. Only one instance of Kalix Vantor can run at once."));
    return 0;
}

// The initial system set-up dialog; false when the user rejected it. A
// platform without a screen cannot answer it, so the system starts on the
// stored choice.
bool OfferInitialSystemSetup()
{
    if (!CanAskTheUser())
        return true;
    cInitialSystemSetupDialog::RegisterQmlTypes();
    auto *dialog = new QDialog(nullptr);
    auto *setup = new cInitialSystemSetupDialog(dialog);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
    dialog->setFixedSize(setup->sizeHint());
    const int result = dialog->exec();
    delete setup;
    delete dialog;
    return result != 0;
}

// The parts the application and the launcher ask for: the discovery
// objects of the rack and the surface, the unit finder's families, the
// remote connection manager and the surface's trim lookup; and what every
// pass's UI manager holder needs from its first step.
void InstallProgramHooks()
{
    // The surface's input trims come from the rack's coefficient lookup.
    cSurfaceChannelMapper::SetGainToCoefficient([](GAIN gain) { return COEFF_LOOKUP.GetCoeffS4d27(gain); });
    static cProgramUnitHooks unitHooks;
    cApplication::SetDefaultUnitHooks(&unitHooks);
    InstallProgramUserInterfaceParts();
    cApplicationLauncher::sHooks launcherHooks;
    launcherHooks.mStartFindingUnits = [](cMultiUnitFinder *finder, const QString &findString) {
        finder->StartFindingUnits(findString, true);
    };
    AddRemoteConnectionLauncherHooks(launcherHooks);
    cApplicationLauncher::SetHooks(launcherHooks);
}

// The launcher's restart loop; it owns the logger controller from here on.
int RunApplicationLauncher(QApplication &application, cEventLoggerController *eventLoggerController)
{
    cUnixSignalManager::SetUpUnixHandler();
    cInitialSystemSetupDialog::RegisterQmlTypes();
    InstallProgramHooks();
    auto *launcher = new cApplicationLauncher(nullptr);
    launcher->SetEventLoggerController(eventLoggerController);
    const int result = launcher->exec(&application);
    delete launcher;
    return result;
}
} // namespace

int KalixVantorMain(int argc, char **argv)
{
    ChooseEventDispatcher();
    cSingleInstanceGuard guard;
    if (!guard.TryAcquire())
        return RefuseSecondCopy(argc, argv);

    gApplicationStartTime = QDateTime::currentMSecsSinceEpoch();
    cProgramApplication application(argc, argv);
    if (const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        NOTIF_TRACE("Event loop: %s", dispatcher->metaObject()->className());
    RegisterMetaTypes();
    cFileLocations::InstallServicePaths();
    cEventLoggerController *eventLoggerController = cEventLoggerController::InitEventLogger();

    cApplicationSettings::ConfigureSettingsStore();
    InitGraphicsGlobals();

    int exitStatus = 0;
    const bool startSystem = !cApplicationSettings::ShowInitialSetup() || OfferInitialSystemSetup();
    if (startSystem)
        exitStatus = RunApplicationLauncher(application, eventLoggerController);
    // Not started: the logger stays until the process ends.

    UnInitGraphicsGlobals();
    Clearup();
    guard.Release();
    return exitStatus;
}

void ApplicationStopping()
{
    SyscallSetStartTicks(false);
}

bool DisplayErrorSplash(const QString &text, QApplication &application)
{
    const QPixmap splash(SPLASH_SCREEN_IMAGE);
    auto *background = new QLabel;
    background->setPixmap(splash);
    background->resize(splash.size());
    auto *message = new QLabel(background);
    message->resize(splash.width(), int(splash.height() * 1.5));
    QFont font(FONT_ARIAL);
    font.setPointSize(20);
    message->setFont(font);
    message->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    message->setStyleSheet(QStringLiteral("QLabel { color : white; }"));
    message->setText(text);
    background->show();
    const int result = application.exec();
    delete background;
    return result != 0;
}

void InitialiseCrashPad()
{
}

void UnInitialiseCrashPad()
{
}
