#include "TouchScreen/Forms/Setup/Config/MixerConfigForm.h"

cMixerConfigForm::cMixerConfigForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("MixerConfigForm"));
    SetHelpName(QStringLiteral("MixerConfig"));
}
