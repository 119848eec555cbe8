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

QString cStageBoxUpdateComponent::Description(eUpdateState state)
{
    switch (state)
    {
    case Pending:
        return tr("Pending");
    case Uploading:
        return tr("Uploading...");
    case Extracting:
        return tr("Extracting...");
    case Updating:
        return tr("Updating...");
    case UpdatedSuccessfully:
        return tr("Updated Successfully");
    case FailedUpdate:
        return tr("Update Failed");
    case NoFirmware:
    case NotConnected:
    case Ready:
        break;
    }
    return QString();
}

void cStageBoxUpdateComponent::setCurrentVersion(const QString &version)
{
    if (version == mCurrentVersion)
        return;
    mCurrentVersion = version;
    emit currentVersionChanged(version);
}

void cStageBoxUpdateComponent::setNewVersion(const QString &version)
{
    if (version == mNewVersion)
        return;
    mNewVersion = version;
    emit newVersionChanged(version);
}

void cStageBoxUpdateComponent::setUpdateState(eUpdateState state)
{
    if (state == mUpdateState)
        return;
    mUpdateState = state;
    mUpdateStateDescription = Description(state);
    emit updateStateChanged(state);
    emit updateStateDescriptionChanged(mUpdateStateDescription);
}
