#include "TouchScreen/Forms/IO/IOForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Forms/IO/IOOptionsForm.h"
#include "TouchScreen/Forms/IO/PatchingMatrixWidget.h"

#include <QCoreApplication>

cIOForm::cIOForm(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 1024, 768)
{
    setObjectName(QStringLiteral("IOForm"));
    mMatrixWidget = new cPatchingMatrixWidget(controlData, this);
    mMatrixWidget->setGeometry(rect());

    const QString title = QCoreApplication::translate("cIOForm", "IO Patching Options");
    mSetupMenu = new cFormContextMenu(cQVTScreenScaling::GetScaledGeometry(0, 0, 650, 460).size(), this, title,
                                      Qt::Vertical, QColor(0, 0, 255, 190).darker(200), false);
    mSetupMenu->SetMenuPanelTitle(QString());
    mSetupMenu->SetHelpTag(QStringLiteral("IOPatchOptions"));
    SetContextMenu(mSetupMenu);
    mOptions = new cIOOptionsForm(controlData, mSetupMenu);
    AddChildForm(mOptions);
    mOptions->show();
    connect(mOptions, &cIOOptionsForm::ForceClose, mSetupMenu, &cFormContextMenu::ForceClose);
    connect(mOptions, &cIOOptionsForm::WarnReassignChanged, mMatrixWidget, &cPatchingMatrixWidget::setWarnReassign);
    connect(mOptions, &cIOOptionsForm::AssignModeChanged, mMatrixWidget, &cPatchingMatrixWidget::setAssignMode);
    connect(mOptions, &cIOOptionsForm::RadioModeChanged, mMatrixWidget, &cPatchingMatrixWidget::setRadioMode);
    connect(mOptions, &cIOOptionsForm::FullScreenChanged, mMatrixWidget, &cPatchingMatrixWidget::setFullScreen);
    mMatrixWidget->setWarnReassign(mOptions->GetWarnReassign());
    mMatrixWidget->setAssignMode(mOptions->GetAssignMode());
    mMatrixWidget->setRadioMode(mOptions->GetRadioMode());
    mMatrixWidget->setFullScreen(mOptions->GetFullScreen());
}

void cIOForm::SetScreenState(eScreenState state)
{
    mScreenState = state;
    switch (state)
    {
    case SCREEN_STATE_IO_USB_RECORD:
        emit mMatrixWidget->usbOutputStateRequested();
        break;
    case SCREEN_STATE_IO_USB_PLAYBACK:
        emit mMatrixWidget->usbInputStateRequested();
        break;
    case SCREEN_STATE_IO_VIRTUAL_SOUND_CHECK:
        emit mMatrixWidget->virtualSoundCheckStateRequested();
        break;
    default:
        ERR_TRACE("SetScreenState(%d) called on cIOForm. Inappropriate state for this form.", int(state));
        break;
    }
}

void cIOForm::InitFullScreen()
{
    mFullScreenInitialised = true;
}
