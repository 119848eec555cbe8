/*
 * Turns a band's type into the visibility of three value controls and the enabled state of a
 * highlight. SetState drops types it cannot use and brings the rest to the thread this object
 * lives in, where ApplyState does the work with the two type tests. Init has to come first,
 * because an earlier type is dropped, not remembered.
 */
#include "QVTQtGUIComponents/EQUserControlVisibilityManager.h"

#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QThread>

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
    if (!mInitialised || type > PEQ_HF_SHELF_FIXED)
        return;
    // Widgets are shown and hidden on the GUI thread only; a queued call
    // keeps the types in the order they came.
    if (QThread::currentThread() != thread())
    {
        // The type is captured by value, and `this` is the context object, so Qt discards a queued
        // call if the manager is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, type]() { ApplyState(type); }, Qt::QueuedConnection);
        return;
    }
    ApplyState(type);
}

void cEQUserControlVisibilityManager::ApplyState(UBYTE type)
{
    using namespace EQUserControlVisibilityManagerDetail;
    // Until a queued call gets here, GetState still gives the previous type.
    mState = type;
    const bool gain = UsesGain(type);
    SetControlVisibilty(mFrequency, true);
    SetControlVisibilty(mWidth, UsesWidth(type));
    SetControlVisibilty(mGain, gain);
    // Null if no highlight was given or it has since been deleted.
    if (cCPRHighlightWidget *highlight = mHighlight.data())
        highlight->setEnabled(gain);
}
