#include "QVTQtGUIComponents/EQUserControlVisibilityManager.h"

#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

namespace EQUserControlVisibilityManagerDetail
{
bool UsesWidth(UBYTE type)
{
    return type == PEQ_BELL || type == PEQ_NOTCH;
}

bool UsesGain(UBYTE type)
{
    return type == PEQ_BELL || type == PEQ_LF_SHELF || type == PEQ_HF_SHELF || type == PEQ_NOTCH;
}
} // namespace EQUserControlVisibilityManagerDetail

cEQUserControlVisibilityManager::cEQUserControlVisibilityManager(cExternalControllerManagerBase *manager,
                                                                 QObject *parent)
    : cUserControlVisibilityManagerInterface(manager, parent)
{
}

void cEQUserControlVisibilityManager::Init(cValueWidget *frequency, cValueWidget *width, cValueWidget *gain,
                                           cCPRHighlightWidget *highlight)
{
    mFrequency = frequency;
    mWidth = width;
    mGain = gain;
    mHighlight = highlight;
    mInitialised = true;
}

void cEQUserControlVisibilityManager::SetState(UBYTE type)
{
    using namespace EQUserControlVisibilityManagerDetail;
    if (!mInitialised || type > PEQ_HF_SHELF_FIXED)
        return;
    mState = type;
    const bool gain = UsesGain(type);
    SetControlVisibilty(mFrequency, true);
    SetControlVisibilty(mWidth, UsesWidth(type));
    SetControlVisibilty(mGain, gain);
    cCPRHighlightWidget *highlight = mHighlight.data();
    if (highlight != nullptr)
        QMetaObject::invokeMethod(highlight, "setEnabled", Qt::QueuedConnection, Q_ARG(bool, gain));
}
