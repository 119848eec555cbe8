#include "QVTQtGUIComponents/FXGUIIdentity.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"

#include <QRect>

QSize cFXGUIIdentity::GetFXSize()
{
    return cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 272).size();
}
