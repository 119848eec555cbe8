#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModel.h"

cSafesModel::cSafesModel(QObject *parent) : QObject(parent) {}
