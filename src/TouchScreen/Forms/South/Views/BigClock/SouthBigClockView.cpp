/*
 * Sets up the clock view around a single child display, handing the configuration record straight
 * to the base class.
 */
#include "TouchScreen/Forms/South/Views/BigClock/SouthBigClockView.h"

#include "TouchScreen/Forms/South/Views/BigClock/SouthBigClockDisplay.h"

cSouthBigClockView::cSouthBigClockView(int ViewIndex, const cSouthConfigDataBase *Config,
                                       const cControlData &controlData, QWidget *Parent)
    : cSquishableWidget(Parent), cSouthConfigurable(Config), cControlData(controlData), mViewIndex(ViewIndex)
{
    setObjectName(QStringLiteral("SouthBigClockView%1").arg(ViewIndex));
    mDisplay = new cSouthBigClockDisplay(ViewIndex, this);
    mDisplay->show();
}

cSouthBigClockView::~cSouthBigClockView()
{
    // Deleting a child also takes it off its parent's list, so QWidget's own clean-up does not
    // delete it again.
    delete mDisplay;
    mDisplay = nullptr;
}
