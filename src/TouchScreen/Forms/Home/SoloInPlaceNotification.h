// The solo-in-place notice of one touch screen: an invisible widget that
// tells the user, through the notification popups, when solo in place is
// armed or active on the surface's PAFL. The screen's dialog makes it once
// with the user interface, without a parent, and deletes it with the
// menu handlers.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"

#include <QWidget>

class cSoloInPlaceNotification : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // GUI thread, all of it. Hidden for its whole life.
    cSoloInPlaceNotification(const cControlData &data, QWidget *parent);
    ~cSoloInPlaceNotification() override;
    cSoloInPlaceNotification(const cSoloInPlaceNotification &) = delete;
    cSoloInPlaceNotification &operator=(const cSoloInPlaceNotification &) = delete;
};
