/*
 * Builds the home area's form and, on screens other than processing ones, owns an aggregator whose
 * events it turns into calls on that form. Live events and batches of earlier ones arrive through
 * queued connections and share one path, EventOccurred, which sorts them by level. The aggregator
 * is both created and deleted under the syscall poll lock.
 */
#include "TouchScreen/Core/HomeMenuHandler.h"

#include "JTNet/Core/Syscall.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "TouchScreen/Core/EventLogAggregator.h"
#include "TouchScreen/Forms/Home/HomeScreen.h"
#include "TouchScreen/Forms/Home/NoSelectionSplash.h"

namespace HomeMenuHandlerDetail
{
constexpr char AGGREGATOR_NAME[] = "Home Screen";
} // namespace HomeMenuHandlerDetail

cHomeMenuHandler::cHomeMenuHandler(cMenuHandlerParent *parent)
    : cFormMenuHandler(parent, "HomeFormHolder", QSize(790, 600), true)
{
    CreateForm();
    // mAggregator stays null on a processing screen, which the destructor allows for.
    if (GetTouchScreenType() == TOUCHSCREEN_PROCESSING)
        return;
    // Queued connections copy their arguments, so Qt must know the event types before anything is
    // delivered.
    RegisterTraceEventMetaTypes();
    {
        cSyscallPollLocker lock;
        mAggregator = new cEventLogAggregator(HomeMenuHandlerDetail::AGGREGATOR_NAME);
    }
    connect(mAggregator, &cEventLogAggregator::EventOccurredFromAggregator, this,
            [this](sTraceEvent event, eEventLogSources source, QString) { EventOccurred(event, source); },
            Qt::QueuedConnection);
    connect(mAggregator, &cEventLogAggregator::PriorEventsOccurredFromAggregator, this,
            [this](QList<sTraceEvent> events, bool complete, eEventLogSources source, QString) {
                PriorEventsOccurred(events, complete, source);
            },
            Qt::QueuedConnection);
    // Linked last, so that both connections already stand when events start to come through.
    mAggregator->Link(false, false);
}

cHomeMenuHandler::~cHomeMenuHandler()
{
    if (mAggregator != nullptr)
    {
        cSyscallPollLocker lock;
        delete mAggregator;
        mAggregator = nullptr;
    }
}

cFormBase *cHomeMenuHandler::MakeForm(QWidget *parent)
{
    if (GetTouchScreenType() == TOUCHSCREEN_PROCESSING)
        return new cNoSelectionSplash(*this, parent);
    return new cHomeScreen(*this, parent);
}

int cHomeMenuHandler::NotificationScreenState(SLONG value)
{
    // Both -1 and NUMBER_OF_SCREEN_STATES are out of range and give the event-log page, while 0
    // stays 0.
    return value >= 0 && value < NUMBER_OF_SCREEN_STATES ? int(value) : SCREEN_STATE_UTILITY_EVENT_LOG;
}

void cHomeMenuHandler::EventOccurred(sTraceEvent event, eEventLogSources source)
{
    CreateForm();
    // The cast gives null when the form is the splash, and the event is then dropped.
    auto *home = qobject_cast<cHomeScreen *>(GetFormIfMade());
    if (home == nullptr)
        return;
    switch (event.mLevel)
    {
    case EventLogger::EVENT_LOG_NOTIFICATION:
        home->NotificationReported(source, event.GetText(), NotificationScreenState(event.mValue));
        break;
    case EventLogger::EVENT_LOG_ERROR:
    case EventLogger::EVENT_LOG_EXPLICIT_ERROR:
        home->ErrorReported(source);
        break;
    default:
        break;
    }
}

void cHomeMenuHandler::PriorEventsOccurred(QList<sTraceEvent> events, bool, eEventLogSources source)
{
    // Replayed one by one in list order, whether or not the batch is complete.
    for (const sTraceEvent &event : events)
        EventOccurred(event, source);
}
