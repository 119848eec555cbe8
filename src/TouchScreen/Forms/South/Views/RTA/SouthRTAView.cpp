#include "TouchScreen/Forms/South/Views/RTA/SouthRTAView.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SouthAnalyserViewsProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTQtGUIComponents/RTAWidget.h"

cSouthRTAView::sVisualisation cSouthRTAView::VisualisationOf(int rtaType)
{
    switch (rtaType)
    {
    case 0: return {true, RTA_VISUALISATION_MODE_1};         // bar
    case 1: return {true, RTA_VISUALISATION_MODE_0};         // line
    case 2: return {true, RTA_VISUALISATION_MODE_SONOGRAM}; // sonogram
    default: return {false, RTA_VISUALISATION_MODE_0};       // as set elsewhere
    }
}

cSouthRTAView::cSouthRTAView(int ViewIndex, const cSouthConfigDataBase *Config, const cControlData &controlData,
                             QWidget *Parent)
    : cSquishableWidget(Parent), cSouthConfigurable(Config), cControlData(controlData), mViewIndex(ViewIndex)
{
    Reconfigure();
}

cSouthRTAView::~cSouthRTAView()
{
    // The display goes before the rest of the view.
    delete mDisplay;
}

void cSouthRTAView::Reconfigure()
{
    // The new display takes the old one's name: the old one goes first,
    // at once.
    delete mDisplay;
    mDisplay = nullptr;
    const auto *record = dynamic_cast<const cRTAConfigData *>(mConfigData.get());
    if (record == nullptr && mConfigData != nullptr)
        ERR_TRACE("South RTA view %d: not an RTA record", mViewIndex);
    const int type = record != nullptr ? record->rtaType : cRTAConfigData().rtaType;
    const int number = record != nullptr ? record->rtaNumber : cRTAConfigData().rtaNumber;
    const sVisualisation shown = VisualisationOf(type);
    // A record keeps its number as it came; the display indexes its
    // analysers with it, so a number past them shows the first analyser, as
    // the analyser settings themselves do.
    UBYTE analyser = UBYTE(number);
    if (analyser >= cUIRTAControlManager::NUMBER_OF_RTAS)
        analyser = 0;
    mDisplay = new cRTAWidget(analyser, this, *this, 0.0f, 0.0f, shown.mOwn, shown.mMode);
    mDisplay->setObjectName(
        QString::fromLatin1(SouthAnalyserViewsProtocol::RTA_DISPLAY_NAME_FORMAT).arg(mViewIndex));
    // Only shows: a touch goes to the view, which the south area takes.
    mDisplay->setAttribute(Qt::WA_TransparentForMouseEvents);
    mDisplay->SetDrawSize(cRTAWidget::DRAW_SIZE_SOUTH);
    mDisplay->move(0, 1);
    mDisplay->show();
}
