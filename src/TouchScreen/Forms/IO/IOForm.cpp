#include "TouchScreen/Forms/IO/IOForm.h"

#include "JTNet/Core/Trace.h"
#include "TouchScreen/Forms/IO/PatchingMatrixWidget.h"

cIOForm::cIOForm(const cControlData &controlData, QWidget *parent) : cPlainForm(controlData, parent, 1024, 768)
{
    setObjectName(QStringLiteral("IOForm"));
    mMatrixWidget = new cPatchingMatrixWidget(controlData, this);
    mMatrixWidget->setGeometry(rect());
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
