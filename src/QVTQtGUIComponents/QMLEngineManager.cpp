/*
 * Creates the QML engine on the first Instance() call and equips it in Init with an incubation
 * controller, image providers and root context properties. Provider makers have to be registered
 * before that call, since Init reads their list once per engine. Later calls take a lock-free path
 * through the atomic pointer; the mutex serialises creation and removal. While objects wait to be
 * incubated, a zero-interval timer gives the controller its turns between other GUI events.
 */
#include "QVTQtGUIComponents/QMLEngineManager.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/QMLFactoryImageProvider.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QColor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimerEvent>

#include <vector>

namespace QMLEngineManagerDetail
{
struct sProviderMaker
{
    QString mId;
    cQMLEngineManager::tImageProviderMaker mMaker;
};

// Filled while the program library loads (one thread), read when engines
// are built.
std::vector<sProviderMaker> &ProviderMakers()
{
    // A function-local static exists from its first use, so makers can register during static
    // initialisation whatever order the source files are initialised in.
    static std::vector<sProviderMaker> makers;
    return makers;
}
} // namespace QMLEngineManagerDetail

std::atomic<cQMLEngineManager *> cQMLEngineManager::sInstance{nullptr};
QMutex cQMLEngineManager::sInstanceMutex;

void cQMLIncubationController::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == mTimerId)
        incubateFor(2);
}

void cQMLIncubationController::incubatingObjectCountChanged(int count)
{
    // Only the change between idle and busy touches the timer: counts of 1, 2, 1, 0 start one
    // timer and kill it once.
    if (count > 0 && mTimerId == 0)
        mTimerId = startTimer(0, Qt::CoarseTimer);
    else if (count <= 0 && mTimerId != 0)
    {
        killTimer(mTimerId);
        mTimerId = 0;
    }
}

cQMLEngineManager::cQMLEngineManager() = default;

cQMLEngineManager::~cQMLEngineManager()
{
    // The engine first: it still refers to its incubation controller.
    mEngine.reset();
    mIncubationController.reset();
}

cQMLEngineManager *cQMLEngineManager::Instance()
{
    // The acquire pairs with the release store below, so a caller that sees the pointer also sees
    // the finished engine behind it.
    cQMLEngineManager *instance = sInstance.load(std::memory_order_acquire);
    if (instance != nullptr)
        return instance;
    {
        QMutexLocker lock(&sInstanceMutex);
        instance = sInstance.load(std::memory_order_relaxed);
        if (instance == nullptr)
        {
            // Built completely before it is published, so that no contender
            // sees a manager without an engine.
            instance = new cQMLEngineManager;
            // Runs with the mutex held, and QMutex is not recursive by default: a provider maker
            // called from here must not call Instance().
            instance->Init();
            sInstance.store(instance, std::memory_order_release);
            return instance;
        }
    }
    // Another caller built it meanwhile; traced outside the lock.
    ERR_TRACE("cQMLEngineManager creation contested. access may NULL");
    return instance;
}

void cQMLEngineManager::DeleteInstance()
{
    cQMLEngineManager *old = nullptr;
    {
        QMutexLocker lock(&sInstanceMutex);
        // The pointer is cleared under the lock but deleted after it, so engine teardown does not
        // hold up other callers. A later Instance() would build a new manager.
        old = sInstance.exchange(nullptr, std::memory_order_acq_rel);
    }
    delete old;
}

void cQMLEngineManager::AddImageProviderMaker(const char *id, tImageProviderMaker maker)
{
    // The id is copied into a QString; an engine that already exists does not pick up the new
    // maker.
    QMLEngineManagerDetail::ProviderMakers().push_back({QString::fromLatin1(id), maker});
}

void cQMLEngineManager::Init()
{
    mEngine = std::make_unique<QQmlEngine>();
    mEngine->setOutputWarningsToStandardError(false);
    mIncubationController = std::make_unique<cQMLIncubationController>();
    mEngine->setIncubationController(mIncubationController.get());
    // The engine owns the providers.
    mEngine->addImageProvider(QStringLiteral("graphicsfactory"), new cQMLFactoryImageProvider);
    for (const QMLEngineManagerDetail::sProviderMaker &maker : QMLEngineManagerDetail::ProviderMakers())
        mEngine->addImageProvider(maker.mId, maker.mMaker());
    QQmlContext *context = mEngine->rootContext();
    // Properties of the root context are visible in each context derived from it, so views with
    // their own context inherit them.
    context->setContextProperty(QStringLiteral("_editor"), true);
    ReloadScreenScaling();
    context->setContextProperty(QStringLiteral("_blockingLayerColour"), QColor(25, 25, 25, 170));
    context->setContextProperty(QStringLiteral("_tftActiveColour"), QColor(247, 173, 52, 255));
    context->setContextProperty(QStringLiteral("_virtualSoundCheckColour"), QColor(255, 90, 0, 255));
}

void cQMLEngineManager::ReloadScreenScaling()
{
    if (!mEngine)
        return;
    QQmlContext *context = mEngine->rootContext();
    context->setContextProperty(QStringLiteral("_screenScalingFactor"), cScreenScaling::GetScalingFactor());
    context->setContextProperty(QStringLiteral("_fontScalingFactor"), cScreenScaling::GetQMLFontScalingFactor());
}
