#include "TouchScreen/Forms/Scenes/ScenesScreenParts.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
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

std::pair<cSwitchWidget *, cSwitchWidget *> MakeViewButtons(QWidget *listPanel, const QString &allScenes,
                                                            const QString &cueList)
{
    cSwitchWidget *all = MakeButton(listPanel, allScenes, "LATCHING_GREY_GREEN", "mAllScenesButton");
    all->setGeometry(cQVTScreenScaling::GetScaledGeometry(10, 10, 165, 40));
    cSwitchWidget *cue = MakeButton(listPanel, cueList, "LATCHING_GREY_GREEN", "mCurrentPlaylistButton");
    cue->setGeometry(cQVTScreenScaling::GetScaledGeometry(185, 10, 165, 40));
    return {all, cue};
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

void ApplyRoleRange(cScenesListboxWidget &list)
{
    const auto [start, end] = CurrentRoleRange();
    list.SetAllowedScenesStartNumber(start);
    list.SetAllowedScenesEndNumber(end);
    list.update();
}

bool IsCurrentRole(UBYTE role)
{
    cUIRoleManager *roles = cUIManagerHolder::Instance()->GetUIRoleManager();
    return roles == nullptr || roles->GetCurrentRoleID() == role;
}

void ShowRows(cScenesListboxWidget &list, int count, const std::function<cAbstractListItem *(int)> &row,
              bool cueList)
{
    list.RemoveAllItems();
    for (int i = 0; i < count; ++i)
        if (cAbstractListItem *item = row(i))
            list.AddItemLater(item);
    list.UpdateingListIsComplete();
    list.SetCueListSelected(cueList);
}

void FollowListChoice(cRadioButtonContainer &group, cSwitchWidget *wanted)
{
    if (group.GetSelectedButton() != wanted)
        group.SetSelectedButton(wanted);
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
QRect ShowCentredPopup(cFormBase &form, QWidget *popup)
{
    // The centre of the form area the popups are placed in.
    constexpr int AREA_CENTRE_X = 395;
    constexpr int AREA_CENTRE_Y = 300;
    const double f = cScreenScaling::GetScalingFactor();
    const int x = int(f * AREA_CENTRE_X - popup->width() / 2);
    const int y = int(f * AREA_CENTRE_Y - popup->height() / 2);
    const QRect shown(x, y, popup->width(), popup->height());
    popup->setGeometry(shown);
    form.AddToLocalLayer(popup, shown, UI_LAYER_SUB_FORM, true);
    return shown;
}
} // namespace ScenesScreenParts
