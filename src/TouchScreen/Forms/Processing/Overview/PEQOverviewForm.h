// The selected input's or mix's four-band parametric EQ on an overview
// page: the EQ graph with the channel's filters, beside the post-PEQ meter.
// The graph follows the surface's channel selector lite; the panel keeps
// the channel only for the meter's stereo. Read-only: a press goes to the
// page. GUI thread.
#pragma once

#include <QString>
#include <QWidget>

class cCPRHighlightWidget;
class cChannel;
class cListenHighlightWidget;
class cParametricWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;

class cPEQOverviewForm : public QWidget
{
    Q_OBJECT
public:
    explicit cPEQOverviewForm(QWidget *parent);
    ~cPEQOverviewForm() override;

    void Init(const QString &name);

    cChannel *GetChannel() const { return mChannel; }
    cStyledPanel *GetPanel() const { return mPanel; }
    cParametricWidget *GetGraph() const { return mGraph; }
    cStereoReadyMeterContainer *GetOutputMeter() const { return mOutputMeter; }
    cStereoReadyMeterDriverWrapper *GetOutputMeterDriver() const { return mOutputMeterDriver; }
    cCPRHighlightWidget *GetCopyPasteOverlay() const { return mCopyPaste; }
    cListenHighlightWidget *GetListenOverlay() const { return mListen; }

public slots:
    void ChangeChannel(cChannel *Channel);

private:
    void CreateUI(const QString &name);
    void CreateStaticAssignments();

    cChannel *mChannel = nullptr;
    cStyledPanel *mPanel = nullptr;
    cParametricWidget *mGraph = nullptr;
    cStereoReadyMeterContainer *mOutputMeter = nullptr;
    cStereoReadyMeterDriverWrapper *mOutputMeterDriver = nullptr;
    cCPRHighlightWidget *mCopyPaste = nullptr;
    cListenHighlightWidget *mListen = nullptr;
};
