#include "QVTEditor/UnitUpdatePageBackend/UnitUpdatePageBackend.h"

#include "QVTEditor/UnitUpdatePageBackend/StageBoxUpdateComponent.h"

const char *const cUnitUpdatePageBackend::FIRMWARE_COMPONENT_NAME = "VodAzuv Firmware";
const char *const cUnitUpdatePageBackend::MAIN_FIRMWARE_COMPONENT_NAME = "VodAzuv Main Firmware";

cUnitUpdatePageBackend::cUnitUpdatePageBackend(QObject *parent)
    : QObject(parent)
    , mFirmwareComponent(new cStageBoxUpdateComponent(QString::fromLatin1(FIRMWARE_COMPONENT_NAME), this))
    , mMainFirmwareComponent(new cStageBoxUpdateComponent(QString::fromLatin1(MAIN_FIRMWARE_COMPONENT_NAME), this))
{
}

cUnitUpdatePageBackend::~cUnitUpdatePageBackend() = default;

// The page that shows these reports is not built yet.
void cUnitUpdatePageBackend::SetUnitUpdateState(eUpdateStates) {}
void cUnitUpdatePageBackend::HandleStageBoxNotFound() {}
void cUnitUpdatePageBackend::HandleStageBoxUpdateComplete(bool) {}
void cUnitUpdatePageBackend::HandleStageBoxReadyForUpdate() {}
void cUnitUpdatePageBackend::HandleStageBoxNotReadyForUpdate() {}
void cUnitUpdatePageBackend::HandleStageBoxNameChanged(QString) {}
void cUnitUpdatePageBackend::HandleStageBoxIPAddressChanged(QString) {}
void cUnitUpdatePageBackend::HandleFirmwareVersionChanged(int, int) {}
void cUnitUpdatePageBackend::Reset() {}
