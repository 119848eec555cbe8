#include "QVTQtGUIComponents/EQUserControlVisibilityManager.h"

#include <QWidget>

cEQUserControlVisibilityManager::cEQUserControlVisibilityManager(cUserControl *frequency, cUserControl *width,
                                                                 cUserControl *gain, QWidget *overlay,
                                                                 cExternalControllerManagerBase *manager,
                                                                 QObject *parent)
    : cUserControlVisibilityManagerInterface(manager, parent), mFrequency(frequency), mWidth(width), mGain(gain),
      mOverlay(overlay)
{
}

void cEQUserControlVisibilityManager::SetState(UBYTE state)
{
    mState = state;
    const bool usesWidthAndGain = state != PASS_FILTER_TYPE;
    SetControlVisibilty(mFrequency, true);
    SetControlVisibilty(mWidth, usesWidthAndGain);
    SetControlVisibilty(mGain, usesWidthAndGain);
    // The overlay shows only while its own mode asks for it: it is hidden
    // with the gain, but never shown here. It is hidden on its own thread.
    QWidget *overlay = mOverlay.data();
    if (overlay == nullptr || usesWidthAndGain)
        return;
    QPointer<QWidget> guarded(overlay);
    QMetaObject::invokeMethod(
        overlay,
        [guarded]() {
            if (!guarded.isNull())
                guarded->hide();
        },
        Qt::AutoConnection);
}
