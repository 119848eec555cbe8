#include "TouchScreen/Forms/Scenes/ScenesScreenParts.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/DragAndDropScenesListboxWidget.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListboxControlDriverWrapper.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "QVTQtGUIComponents/ScreenStateHost.h"
#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QVTQtGUIComponents/TouchScreenStates.h"
#include "QtGUIComponents/JTNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

namespace ScenesScreenParts
{
cSwitchWidget *MakeButton(QWidget *parent, const QString &label, const QString &style, const char *objectName)
{
    auto *button = new cSwitchWidget(parent);
    SetSwitchStyleAndFonts(button, style);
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

namespace
{
template <typename tList> void ApplyRange(tList &list)
{
    const auto [start, end] = CurrentRoleRange();
    list.SetAllowedScenesStartNumber(start);
    list.SetAllowedScenesEndNumber(end);
    list.update();
}
} // namespace

void ApplyRoleRange(cScenesListboxWidget &list) { ApplyRange(list); }

void ApplyRoleRange(cDragAndDropScenesListboxWidget &list) { ApplyRange(list); }

std::pair<cTextDisplay *, cDragAndDropScenesListboxWidget *> MakeSceneColumn(QWidget *panel, int controlFlags,
                                                                             const QString &heading,
                                                                             const char *headingName,
                                                                             const char *listName,
                                                                             const QRect &column, int listTop)
{
    constexpr int HEADING_HEIGHT = 30;
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    auto *label = new cTextDisplay(heading, fonts != nullptr ? fonts->mLabelStyle : sFontStyle(), panel);
    label->setObjectName(QString::fromLatin1(headingName));
    label->SetAlignment(Qt::AlignCenter);
    label->setGeometry(cQVTScreenScaling::GetScaledGeometry(column.x(), column.y(), column.width(), HEADING_HEIGHT));
    auto *list = new cDragAndDropScenesListboxWidget(controlFlags, panel);
    list->setObjectName(QString::fromLatin1(listName));
    list->setMinimumWidth(cQVTScreenScaling::GetScaledGeometry(0, 0, column.width(), 0).width());
    list->setGeometry(
        cQVTScreenScaling::GetScaledGeometry(column.x(), listTop, column.width(), column.bottom() + 1 - listTop));
    list->SetHighlightSelection(false);
    list->SetDisableOverlay(true);
    return {label, list};
}

cListboxControlDriverWrapper *MakeListDriver(const cFormBase &form, cListboxWidget *list, const char *name)
{
    const std::string prefixed = cControlData::ApplyPrefix(form.GetTouchScreenType(), name).mName;
    return new cListboxControlDriverWrapper(list, prefixed.c_str(), form.GetExternalControllerManager(),
                                            cListboxControlDriverWrapper::CONTINUOUS_WITH_DELTAS);
}

bool MayEditScenes()
{
    cUIUserProfileManager *users = cUIManagerHolder::Instance()->GetUserProfileManager();
    return users == nullptr || users->GetCurrentUserPermission(PERMISSION_33_SCENE_EDIT);
}

void DetachExternalController(const cFormBase &form)
{
    if (cExternalControllerManagerBase *manager = form.GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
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
