// The picture of one input on the AMM input assignment form, in the input
// frames and in the AMM slots: the channel strip in the AMM look, covered
// by its AMM's translucent colour once the input sits in an AMM, and
// greyed out as a stereo input (which no AMM takes). An empty slot shows
// "Spacer" turned on its side. GUI thread, all of it.
#pragma once

#include "QVTCommon/LCDBacklightColours.h"
#include "QVTCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

#include <QColor>

class cAMMChannelStripWidget : public cChannelStripWidget
{
    Q_OBJECT
public:
    // The strip colour of an assigned input, under its AMM's overlay.
    static const QColor ASSIGNED_COLOUR;
    static constexpr int OVERLAY_ALPHA = 110;

    cAMMChannelStripWidget(const sChannelStripKey &key, const sChannelStripWidgetStyle &style,
                           QWidget *parent = nullptr);

    // The strip of a drag source or slot replaced by an AMM strip of the
    // key, at (4, 0) scaled under the source's other children; the old one
    // goes later, since a press on it may still be under way. A key type
    // beyond the last is traced and drawn all the same.
    static void Replace(QWidget *host, cChannelStripWidget *&strip, const sChannelStripKey &key);

    // The shared AMM strip style, built on first use and kept until the
    // touch-screen styles are reset.
    static const sChannelStripWidgetStyle &AMMStyle();

    // The colour of a channel colour code, with the background alpha it
    // sets; an unknown code is traced and gives black.
    void SetColour(eLCDBacklightColours colour);
    void SetColour(const QColor &colour) { cChannelStripWidget::SetColour(colour); }
    void SetBackground(const QColor &colour);
    void SetDisabledLayerPixmap();
    void SetAMMNumber(eAMMNumber amm);
    void ConfigureOverlay();
    void ResetColour();

    eAMMNumber GetAMMNumber() const { return mAMMNumber; }
    int GetBackgroundAlpha() const { return mBackgroundAlpha; }
    // The overlay's colour for the AMM number given (black without one).
    static QColor OverlayColour(eAMMNumber amm);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The input's channel, when the key is an input of the configuration.
    cChannel *InputChannel() const;

    eAMMNumber mAMMNumber = AMM_NONE;
    int mBackgroundAlpha = 127;
};
