#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"

cSafesModel::cSafesModel(const QString &name, bool shouldShow, QObject *parent)
    : QObject(parent), mName(name), mShouldShow(shouldShow)
{
}
