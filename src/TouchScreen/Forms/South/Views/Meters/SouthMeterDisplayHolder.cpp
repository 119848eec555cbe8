/*
 * Keeps one child display that fits the current bank and stretches it over the whole holder.
 * Reconfigure() either passes the new record on to that display or, when the kind of display no
 * longer fits, has RecreateDisplay() replace it. Show, hide and resize events are carried over to
 * the child.
 */
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplayHolder.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthAMMMeterDisplay.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"

#include <QHideEvent>
#include <QResizeEvent>
#include <QShowEvent>

namespace SouthMeterDisplayHolderDetail
{
bool IsMicMixerBank(const cSouthMeterConfigData *config)
{
    return config != nullptr && config->Bank == cSouthMeterConfigData::SouthAMMMeters;
}
} // namespace SouthMeterDisplayHolderDetail

cSouthMeterDisplayHolder::cSouthMeterDisplayHolder(int ViewIndex, const cSouthMeterConfigData *Config,
                                                   QWidget *Parent)
    : QWidget(Parent), cSouthConfigurable(Config), mViewIndex(ViewIndex)
{
    setObjectName(QStringLiteral("SouthMeterDisplayHolder"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    RecreateDisplay(Config);
}

cSouthMeterDisplayHolder::~cSouthMeterDisplayHolder()
{
    // The display's strips go while the holder is still whole.
    delete mDisplay;
    mDisplay = nullptr;
}

// A null Config counts as a channel bank, and cSouthMeterDisplay then shows an empty row. The
// explicit show() is needed because Qt does not show a child that is added to an already visible
// parent.
void cSouthMeterDisplayHolder::RecreateDisplay(const cSouthMeterConfigData *Config)
{
    // The old display's drivers must be gone before the new one names its own.
    delete mDisplay;
    mDisplay = nullptr;
    if (SouthMeterDisplayHolderDetail::IsMicMixerBank(Config))
        mDisplay = new cSouthAMMMeterDisplay(mViewIndex, Config, this);
    else
        mDisplay = new cSouthMeterDisplay(mViewIndex, Config, this);
    mDisplay->setGeometry(rect());
    mDisplay->show();
}

void cSouthMeterDisplayHolder::Reconfigure()
{
    using SouthMeterDisplayHolderDetail::IsMicMixerBank;
    const auto *config = dynamic_cast<const cSouthMeterConfigData *>(GetConfig());
    if (config == nullptr)
    {
        ERR_TRACE("Unexpected data type");
        return;
    }
    // A null mDisplay also gives false here, hence the separate null test below. A move from the
    // FX bank to a user bank keeps the display; a move to SouthAMMMeters replaces it.
    const bool showsMicMixers = qobject_cast<cSouthAMMMeterDisplay *>(mDisplay) != nullptr;
    if (mDisplay == nullptr || IsMicMixerBank(config) != showsMicMixers)
        RecreateDisplay(config);
    else
        mDisplay->SetConfig(config);
}

// hideEvent() hides the display explicitly, and Qt does not bring an explicitly hidden child back
// with its parent, so it has to be shown again here.
void cSouthMeterDisplayHolder::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (mDisplay != nullptr)
        mDisplay->show();
}

void cSouthMeterDisplayHolder::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (mDisplay != nullptr)
        mDisplay->hide();
}

void cSouthMeterDisplayHolder::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (mDisplay != nullptr)
        mDisplay->setGeometry(rect());
}
