// The dialog's help: the viewer on the global layers, the help tags forms
// push over the path of the forms shown, and the surface's help key.
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "QVTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/HelpLinkedObject.h"
#include "QVTQtGUIComponents/HelpViewer.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"

void cUserInterfaceDialog::CreateHelpViewer()
{
    if (mHelpViewer != nullptr)
        return;
    mHelpViewer = new cHelpViewer(mLayout, nullptr);
    cUIFirmwareVersions::SetHelpVersionSource(&cHelpViewer::GetHelpVersion);
    connect(mHelpViewer, &cHelpViewer::AllHelpTurnedOff, this, &cUserInterfaceDialog::TurnHelpSwitchOff);
}

void cUserInterfaceDialog::PushOverrideHelpTag(const QString &tag)
{
    mOverrideHelpTags.append(tag);
    if (mHelpViewer != nullptr)
    {
        mHelpViewer->Hide();
        mHelpViewer->PushOverrideHelpTagGroup(QStringList{tag});
    }
}

void cUserInterfaceDialog::PushOverrideHelpTagGroup(const QStringList &tags)
{
    mOverrideHelpTags.append(tags);
    if (mHelpViewer != nullptr)
    {
        mHelpViewer->Hide();
        mHelpViewer->PushOverrideHelpTagGroup(tags);
    }
}

void cUserInterfaceDialog::SetCurrentOverrideHelpTagGroup(const QStringList &tags)
{
    if (mHelpViewer == nullptr)
        return;
    mHelpViewer->SetCurrentOverrideHelpTagGroup(tags);
    UpdateHelpPath();
}

void cUserInterfaceDialog::PopOverrideHelpTagGroup()
{
    if (!mOverrideHelpTags.isEmpty())
        mOverrideHelpTags.removeLast();
    if (mHelpViewer != nullptr)
    {
        mHelpViewer->Hide();
        mHelpViewer->PopOverrideHelpTagGroup();
    }
}

QStringList cUserInterfaceDialog::BuildHelpPath(const cHelpLinkedObject *object)
{
    QStringList path;
    // A chain that loops back is cut where it does.
    QList<const cHelpLinkedObject *> seen;
    while (object != nullptr && !seen.contains(object))
    {
        seen.append(object);
        path.append(object->GetHelpName());
        path.append(object->GetActiveHelpTags());
        object = object->GetLinkedChild();
    }
    return path;
}

void cUserInterfaceDialog::UpdateHelpPath()
{
    if (mHelpViewer == nullptr)
        return;
    if (mUnconnectedDisplay != nullptr)
    {
        mHelpViewer->SetHelpPath(QStringList{QStringLiteral("UnconnectedScreen")} +
                                 BuildHelpPath(mUnconnectedDisplay->GetFormBase()));
        return;
    }
    cFormHolder *main = mFormHolders[FORM_POSITION_MAIN];
    cFormHolder *south = mFormHolders[FORM_POSITION_SOUTH];
    if (main == nullptr || south == nullptr)
    {
        // No help path without both forms: help goes off.
        TurnHelpSwitchOff();
        return;
    }
    QStringList path;
    switch (GetTouchScreenType())
    {
    case TOUCHSCREEN_PROCESSING:
        path.append(QStringLiteral("ProcessingScreen"));
        break;
    case TOUCHSCREEN_SETTINGS:
        path.append(QStringLiteral("SettingsScreen"));
        break;
    case TOUCHSCREEN_UNIFIED:
        path.append(QStringLiteral("UnifiedScreen"));
        break;
    default:
        break;
    }
    path.append(BuildHelpPath(main->GetForm()));
    path.append(BuildHelpPath(south->GetForm()));
    mHelpViewer->SetHelpPath(path);
}

void cUserInterfaceDialog::HardwareHelpSwitchPressed(bool on)
{
    if (mHelpViewer == nullptr || mShowRecallInProgress)
    {
        if (on)
            mHelpSwitch->setValue(false);
        return;
    }
    if (on)
        ShowHelpOnThePath();
    else
        mHelpViewer->Hide();
}

void cUserInterfaceDialog::ShowHelpOnThePath()
{
    UpdateHelpPath();
    // The path may have turned the switch off again.
    if (mHelpViewer != nullptr && mHelpSwitch->GetValue())
        mHelpViewer->Show();
}

void cUserInterfaceDialog::HideHelp()
{
    if (mHelpViewer != nullptr)
        mHelpViewer->Hide();
}

void cUserInterfaceDialog::TurnHelpSwitchOff()
{
    // The link carries the state to the surface's help key; a value set
    // here raises no change of its own, so the viewer is hidden here.
    mHelpSwitch->setValue(false);
    HideHelp();
}
