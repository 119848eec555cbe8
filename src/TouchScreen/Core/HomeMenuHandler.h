// The home area: the home screen on settings and unified touch screens,
// the no-selection splash on a processing screen, made at once. On every
// screen but a processing one it follows the event logs of this program
// and the units and hands their notifications and errors to the home
// screen's system information panel.
#pragma once

#include "QVTCommon/FileEventLogger/TraceEvent.h"
#include "TouchScreen/Core/EventLogSources.h"
#include "TouchScreen/Core/FormMenuHandler.h"

#include <QList>

class cEventLogAggregator;

class cHomeMenuHandler : public cFormMenuHandler
{
    Q_OBJECT
public:
    // GUI thread; takes the dispatch lock for the event log aggregator.
    explicit cHomeMenuHandler(cMenuHandlerParent *parent);
    ~cHomeMenuHandler() override;

    cEventLogAggregator *GetEventLogAggregator() const { return mAggregator; }
    // The screen state a notification opens: its value below 18, else the
    // event-log page.
    static int NotificationScreenState(SLONG value);

public slots:
    void EventOccurred(sTraceEvent event, eEventLogSources source);
    void PriorEventsOccurred(QList<sTraceEvent> events, bool complete, eEventLogSources source);

protected:
    cFormBase *MakeForm(QWidget *parent) override;

private:
    cEventLogAggregator *mAggregator = nullptr; // owned
};
