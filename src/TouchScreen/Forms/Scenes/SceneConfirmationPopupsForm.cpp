#include "TouchScreen/Forms/Scenes/SceneConfirmationPopupsForm.h"

cSceneConfirmationPopupsForm::cSceneConfirmationPopupsForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 1024, 768)
{
    setObjectName(QStringLiteral("SceneConfirmationPopupsForm"));
    hide();
}
