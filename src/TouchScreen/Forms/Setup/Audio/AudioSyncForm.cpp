#include "TouchScreen/Forms/Setup/Audio/AudioSyncForm.h"

cAudioSyncForm::cAudioSyncForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("AudioSyncForm"));
    SetHelpName(QStringLiteral("AudioSync"));
}
