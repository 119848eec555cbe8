#include "QVTQtGUIComponents/ChannelStrips/StripWidgetIndicator.h"

#include <QThread>

cStripWidgetIndicator::cStripWidgetIndicator(QWidget *parent) : cLEDWidgetBase(parent)
{
    hide();
}

cStripWidgetIndicator::~cStripWidgetIndicator() = default;

void cStripWidgetIndicator::SetLED(UBYTE NewState)
{
    // An LED driver writes on the dispatch thread; the state is kept and
    // announced on the indicator's own thread.
    if (QThread::currentThread() != thread())
    {
        QMetaObject::invokeMethod(
            this, [this, NewState] { SetLED(NewState); }, Qt::QueuedConnection);
        return;
    }
    const bool state = NewState != 0;
    if (state == mState)
        return;
    mState = state;
    emit StateChanged(state);
}
