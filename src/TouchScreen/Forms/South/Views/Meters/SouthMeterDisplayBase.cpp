/*
 * Sets up the QML context, look and record access that the meter displays build on, and turns the
 * widget's show and hide events into a signal for the QML.
 */
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplayBase.h"

#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"

#include <QQmlContext>

cSouthMeterDisplayBase::cSouthMeterDisplayBase(int ViewIndex, const cSouthMeterConfigData *Config, QWidget *Parent)
    : cQQuickWidgetWithOwnContext(Parent), cSouthConfigurable(Config), mViewIndex(ViewIndex)
{
    setObjectName(QStringLiteral("SouthMeterDisplayBase"));
    GetContext()->setContextProperty(QStringLiteral("_parent"), this);
    ApplyDisplayLook();
}

cSouthMeterDisplayBase::~cSouthMeterDisplayBase() = default;

const cSouthMeterConfigData *cSouthMeterDisplayBase::GetMeterConfig() const
{
    return dynamic_cast<const cSouthMeterConfigData *>(GetConfig());
}

void cSouthMeterDisplayBase::ApplyDisplayLook()
{
    // A QML view cannot be partly transparent: the QML draws the screen's
    // background itself, and this colour shows only where it does not.
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

// Qt has already switched isVisible() when it delivers a show or hide event, so QML that reads
// quickWidgetVisible in answer to the signal gets the new state, even though the base class
// handles the event afterwards.
void cSouthMeterDisplayBase::showEvent(QShowEvent *event)
{
    emit quickWidgetVisibleChanged();
    cQQuickWidgetWithOwnContext::showEvent(event);
}

void cSouthMeterDisplayBase::hideEvent(QHideEvent *event)
{
    emit quickWidgetVisibleChanged();
    cQQuickWidgetWithOwnContext::hideEvent(event);
}
