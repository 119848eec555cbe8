#include "TouchScreen/Forms/Scenes/ScenesScreenParts.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

namespace ScenesScreenParts
{
cSwitchWidget *MakeButton(QWidget *parent, const QString &label, const char *style, const char *objectName)
{
    auto *button = new cSwitchWidget(parent);
    SetSwitchStyleAndFonts(button, QString::fromLatin1(style));
    button->SetLabelText(label);
    button->setObjectName(QString::fromLatin1(objectName));
    return button;
}

std::pair<UWORD, UWORD> CurrentRoleRange()
{
    constexpr UWORD scenes = 500;
    UWORD start = 0;
    UWORD end = scenes - 1;
    if (cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager())
    {
        start = roles->GetCurrentRoleAllowedScenesStartNumber();
        end = roles->GetCurrentRoleAllowedScenesEndNumber();
    }
    if (start >= scenes)
        start = 0;
    if (end >= scenes - 1)
        end = scenes - 1;
    return {start, end};
}

void OpenCueListEditor(const cFormBase &form)
{
    auto *host = dynamic_cast<cScreenStateHost *>(form.GetUserInterfaceDialog());
    if (host == nullptr)
    {
        ERR_TRACE("No dialog to open the cue list editor");
        return;
    }
    host->SetScreenState(SCREEN_STATE_SCENES_CUE_LIST);
}
} // namespace ScenesScreenParts
