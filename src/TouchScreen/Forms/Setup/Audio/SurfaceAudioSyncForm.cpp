#include "TouchScreen/Forms/Setup/Audio/SurfaceAudioSyncForm.h"

cSurfaceAudioSyncForm::cSurfaceAudioSyncForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("SurfaceAudioSyncForm"));
    SetHelpName(QStringLiteral("SurfaceAudioSync"));
}
