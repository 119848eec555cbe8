#include "TouchScreen/Forms/Home/SoloInPlaceNotification.h"

cSoloInPlaceNotification::cSoloInPlaceNotification(const cControlData &data, QWidget *parent)
    : QWidget(parent), cControlData(data)
{
    setObjectName(QStringLiteral("SoloInPlaceNotification"));
    hide();
}

cSoloInPlaceNotification::~cSoloInPlaceNotification() = default;
