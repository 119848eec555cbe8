// The selected mix's graphic EQ on the mix overview page: its 28 band
// faders in the look of the GEQ type, or the twelve-band graph when the
// unit runs as the 12-band mix PEQ, beside the post-GEQ meter. The panel is
// its own type driver, which the surface's channel selector lite tells the
// type; everything else arrives through the lite's links too. Read-only: a
// press goes to the page.
//
// GUI thread, except NewGEQType, which the type driver calls on the
// dispatch thread and which only emits GEQTypeChanged. Made under the
// dispatch lock, since it registers a net object.
#pragma once

#include "JTNet/Core/RegistrationLock.h"
#include "QVTQtGUIComponents/GraphicEQTypeDriver.h"

#include <QWidget>

class cCPRHighlightWidget;
class cChannel;
class cGraphicEQWidget;
class cListenHighlightWidget;
class cPEQFiltSlopeSelectWithRTAWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;

class cGEQOverviewForm : public QWidget, private cRegistrationLock, public cGraphicEQTypeDriver
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_BANDS = 28;

    explicit cGEQOverviewForm(QWidget *parent);
    ~cGEQOverviewForm() override;

    // Dispatch thread.
    void NewGEQType(eGEQType type) override;

    cChannel *GetChannel() const { return mChannel; }
    cStyledPanel *GetPanel() const { return mPanel; }
    cGraphicEQWidget *GetFaders() const { return mFaders; }
    cPEQFiltSlopeSelectWithRTAWidget *GetTwelveBandGraph() const { return mTwelveBandGraph; }
    cStereoReadyMeterContainer *GetOutputMeter() const { return mOutputMeter; }
    cStereoReadyMeterDriverWrapper *GetOutputMeterDriver() const { return mOutputMeterDriver; }
    cCPRHighlightWidget *GetCopyPasteOverlay() const { return mCopyPaste; }
    cListenHighlightWidget *GetListenOverlay() const { return mListen; }

signals:
    void GEQTypeChanged(eGEQType Type);

public slots:
    void ChangeChannel(cChannel *Channel);

private slots:
    void HandleGEQTypeChanged(eGEQType Type);

private:
    void CreateUI();
    void CreateStaticAssignments();

    cChannel *mChannel = nullptr;
    cStyledPanel *mPanel = nullptr;
    cGraphicEQWidget *mFaders = nullptr;
    cPEQFiltSlopeSelectWithRTAWidget *mTwelveBandGraph = nullptr;
    cStereoReadyMeterContainer *mOutputMeter = nullptr;
    cStereoReadyMeterDriverWrapper *mOutputMeterDriver = nullptr;
    cCPRHighlightWidget *mCopyPaste = nullptr;
    cListenHighlightWidget *mListen = nullptr;
};
