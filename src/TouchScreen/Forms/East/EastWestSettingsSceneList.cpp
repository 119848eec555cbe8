#include "TouchScreen/Forms/East/EastWestSettingsSceneList.h"

cEastWestSettingsSceneList::cEastWestSettingsSceneList(bool, bool, const QRect &rect, const QString &viewName,
                                                       const QString &objectName, const cControlData &controlData,
                                                       QWidget *parent)
    : cPlainForm(controlData, parent, 112, 541), mViewName(viewName)
{
    setObjectName(objectName);
    setFixedSize(rect.size());
}
