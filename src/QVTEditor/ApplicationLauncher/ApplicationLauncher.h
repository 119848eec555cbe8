// Owner of everything that survives a restart of the system (the main
// window, the unit finder, the remote connection manager, the screen scaling,
// the fonts and the event logger controller) and runner of the restart loop:
// each pass builds the router, the busy objects, the system builder,
// lost-communication handling and the application object, runs the Qt event
// loop and takes all of it down again in order. GUI thread only.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <functional>

class QCoreApplication;
class QWidget;
class cEventLoggerController;
class cMultiUnitFinder;
class cShowRecallActivationControl;

class cApplicationLauncher : public QObject
{
    Q_OBJECT
public:
    static constexpr int FIND_STRING_COUNT = 9;
    static const char *const FIND_STRINGS[FIND_STRING_COUNT];
    static constexpr int MINIMUM_MAIN_WINDOW_WIDTH = 800;
    static constexpr int MINIMUM_MAIN_WINDOW_HEIGHT = 600;

    // What the launcher asks of the parts that live outside the restart
    // loop: the remote connection, the unit finder and the fonts. Each is
    // optional; a missing one is skipped.
    struct sHooks
    {
        // Once per process, with the launcher as parent.
        std::function<QObject *(QObject *parent)> mCreateRemoteConnectionManager;
        // Asks the finder to look for one family of units (find datagrams on).
        std::function<void(cMultiUnitFinder *finder, const QString &findString)> mStartFindingUnits;
        // Once per process, on the first pass.
        std::function<void()> mRegisterFonts;
        // Per pass, after the application object started.
        std::function<void(QObject *remoteConnectionManager)> mConnectNetworkConnectionSignals;
        // Per pass: the pass's show-recall activation manager, then null
        // once the pass is over.
        std::function<void(QObject *remoteConnectionManager, cShowRecallActivationControl *manager)>
            mSetShowRecallActivationManager;
        // Per pass, at the end: `restarting` keeps the remote connection.
        std::function<void(QObject *remoteConnectionManager, bool restarting)> mEndRemoteConnection;
    };
    static void SetHooks(const sHooks &hooks);

    explicit cApplicationLauncher(QObject *parent = nullptr);
    ~cApplicationLauncher() override;
    cApplicationLauncher(const cApplicationLauncher &) = delete;
    cApplicationLauncher &operator=(const cApplicationLauncher &) = delete;

    // Runs passes until one ends without a pending restart; the result of
    // the last pass's event loop.
    int exec(QCoreApplication *application);

    // Keeps the first controller; the launcher deletes it when exec returns.
    void SetEventLoggerController(cEventLoggerController *controller);

    // Ends the pass and asks for another.
    static void RequestApplicationRestart();
    void ApplicationStarted(bool firstPass);
    void SetMainWindowGeometry();
    void SaveMainWindowGeometry();

    QWidget *GetMainWindow() const { return mMainWindow; }
    QObject *GetRemoteConnectionManager() const { return mRemoteConnectionManager; }
    bool IsApplicationRunning() const { return mApplicationRunning; }
    int GetPassCount() const { return mPassCount; }
    // The two boot times of the last pass: since the process started and
    // since the pass started.
    qint64 GetLastProcessBootMs() const { return mLastProcessBootMs; }
    qint64 GetLastPassBootMs() const { return mLastPassBootMs; }
    static int GetFontRegistrationCount();

    // Set to ask for another pass; cleared at the start of every pass.
    static bool mRestartApplication;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void RunPass(QCoreApplication *application, bool firstPass, int &result);

    QObject *mRemoteConnectionManager = nullptr;
    cEventLoggerController *mEventLoggerController = nullptr;
    QWidget *mMainWindow = nullptr;
    bool mApplicationRunning = false;
    int mPassCount = 0;
    qint64 mPassStartMs = 0;
    qint64 mLastProcessBootMs = 0;
    qint64 mLastPassBootMs = 0;
};
