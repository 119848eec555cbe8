#include "TouchScreen/Forms/Setup/EventLogForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Core/EventLogAggregator.h"
#include "TouchScreen/Forms/Home/HomeScreen.h"

namespace EventLogFormDetail
{
constexpr char AGGREGATOR_NAME[] = "Event Log Form";
} // namespace EventLogFormDetail

cEventLogForm::cEventLogForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("EventLogForm"));
    const sNetObjectName name =
        cControlData::ApplyPrefix(controlData.GetTouchScreenType(), EventLogFormDetail::AGGREGATOR_NAME);
    cSyscallPollLocker lock;
    mAggregator = new cEventLogAggregator(name);
}

cEventLogForm::~cEventLogForm()
{
    cSyscallPollLocker lock;
    delete mAggregator;
    mAggregator = nullptr;
}

void cEventLogForm::AboutToShowForm()
{
    cPlainForm::AboutToShowForm();
    // This program's own log reaches the page from its first showing on,
    // with earlier runs' events and the copy and clear requests: until then
    // nothing reads it, and a flood of entries would pile up unread.
    if (!mLinked)
    {
        mLinked = true;
        cSyscallPollLocker lock;
        mAggregator->Link(true, true);
    }
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (cHomeScreen *home = holder != nullptr ? holder->GetHomeScreen() : nullptr)
        home->ClearErrorNotifications();
}

void cEventLogForm::ChangeFormType(eEventFormType type)
{
    mFormType = type;
    emit FormTypeChanged(type);
}
