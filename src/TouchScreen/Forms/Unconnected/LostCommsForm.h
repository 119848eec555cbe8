// The page shown after communications to the surface or to the mix rack
// were lost: which links went, and the way out (power down or restart).
#pragma once

#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Unconnected/ShutDownQuestions.h"

#include <array>

class cSwitchWidget;
class cTextDisplay;

class cLostCommsForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_LINES = 3;

    // GUI thread, all of it. The flags: the surface reported the loss, the
    // link to the surface went, the link to the mix rack went.
    cLostCommsForm(bool surfaceReported, bool toSurface, bool toVodAzuv, const cControlData &controlData,
                   QWidget *parent);

    void ActionPopupResult(cPopupMessage *source, eMessageResult result) override;

    // Slot 0 to 2, top to bottom; null where its flag was clear.
    cTextDisplay *GetLine(int slot) const;
    cSwitchWidget *GetPowerDownButton() const { return mPowerDown; }
    cSwitchWidget *GetRestartButton() const { return mRestart; }
    const cShutDownQuestions &GetQuestions() const { return mQuestions; }

public slots:
    void ShutDownPressed();
    void RestartPressed();

private:
    std::array<cTextDisplay *, NUMBER_OF_LINES> mLines{};
    cSwitchWidget *mPowerDown;
    cSwitchWidget *mRestart;
    cShutDownQuestions mQuestions;
};
