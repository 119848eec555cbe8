/*
 * Returns a size of zero whatever the zoom factor, until a derived class overrides it.
 */
#include "QVTQtGUIComponents/ZoomedContentObject.h"

cZoomedContentObject::cZoomedContentObject(QObject *parent) : QObject(parent)
{
}

double cZoomedContentObject::contentWidth(double) const
{
    return 0.0;
}

double cZoomedContentObject::contentHeight(double) const
{
    return 0.0;
}
