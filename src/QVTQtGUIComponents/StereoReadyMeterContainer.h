// A meter that follows a channel's mono/stereo state: it always owns two
// bar meters and shows the first over its whole area (mono) or both side
// by side (stereo). GUI thread.
#pragma once

#include <QWidget>

class cMeterWidget;

class cStereoReadyMeterContainer : public QWidget
{
    Q_OBJECT
public:
    explicit cStereoReadyMeterContainer(QWidget *parent = nullptr);
    ~cStereoReadyMeterContainer() override;

    // Sets both meters up (the default look, a 4608 scale offset) and
    // leaves the container mono.
    void Init(short minimum, short maximum);
    void SetStereo(bool stereo);
    bool IsStereo() const { return mStereo; }
    // The thresholds are used for both meters.
    void SetStepped(unsigned char steps, short *thresholds);
    void DisableOverlay(bool disable);
    void ShowScaleNumbers(bool show);
    // The meters' display state; the container's own enabled state stays.
    void SetEnabled(bool enabled);
    void SignalDeletion();

    cMeterWidget *GetLeftMeter() const { return mLeft; }
    cMeterWidget *GetRightMeter() const { return mRight; }

signals:
    void AboutToBeDeleted();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void SetLayout();

    cMeterWidget *mLeft;
    cMeterWidget *mRight;
    bool mStereo = false;
};
