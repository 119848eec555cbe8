/*
 * Wraps one display widget, handing it the configuration record at construction and again at each
 * Reconfigure.
 */
#include "TouchScreen/Forms/South/Views/GeneralInfo/SouthGeneralInfoView.h"

#include "JTNet/Core/Trace.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/SouthGeneralInfoDisplay.h"

cSouthGeneralInfoView::cSouthGeneralInfoView(int ViewIndex, const cSouthConfigDataBase *Config,
                                             const cControlData &controlData, QWidget *Parent)
    : cSquishableWidget(Parent), cSouthConfigurable(Config), cControlData(controlData), mViewIndex(ViewIndex)
{
    setObjectName(QStringLiteral("SouthGeneralInfoView%1").arg(ViewIndex));
    // The cast gives null for a record of another type, which the display accepts, so mDisplay
    // exists in either case.
    mDisplay = new cSouthGeneralInfoDisplay(ViewIndex, dynamic_cast<const cGeneralInfoConfigData *>(GetConfig()),
                                            this);
    mDisplay->show();
}

cSouthGeneralInfoView::~cSouthGeneralInfoView()
{
    // Deleted here and not left to QWidget's child cleanup, so the display goes while this view is
    // still whole. Deleting a child also takes it off its parent's list.
    delete mDisplay;
    mDisplay = nullptr;
}

void cSouthGeneralInfoView::Reconfigure()
{
    const auto *config = dynamic_cast<const cGeneralInfoConfigData *>(GetConfig());
    if (config == nullptr)
        ERR_TRACE("Unexpected data type");
    mDisplay->Reconfigure(config);
}
