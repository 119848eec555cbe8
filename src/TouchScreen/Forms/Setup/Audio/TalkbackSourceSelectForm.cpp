#include "TouchScreen/Forms/Setup/Audio/TalkbackSourceSelectForm.h"

cTalkbackSourceSelectForm::cTalkbackSourceSelectForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 770, 502)
{
    setObjectName(QStringLiteral("TalkbackSourceSelectForm"));
    SetHelpName(QStringLiteral("TalkbackSettings"));
}
