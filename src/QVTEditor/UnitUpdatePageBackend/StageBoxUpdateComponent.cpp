#include "QVTEditor/UnitUpdatePageBackend/StageBoxUpdateComponent.h"

cStageBoxUpdateComponent::cStageBoxUpdateComponent(QObject *parent)
    : QObject(parent)
{
}

cStageBoxUpdateComponent::cStageBoxUpdateComponent(const QString &name, QObject *parent)
    : QObject(parent)
    , mName(name)
{
}

void cStageBoxUpdateComponent::setCurrentVersion(const QString &version)
{
    if (version == mCurrentVersion)
        return;
    mCurrentVersion = version;
    emit currentVersionChanged(version);
}
