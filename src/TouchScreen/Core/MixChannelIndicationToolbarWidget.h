// The block in the top-right corner of the touch screen that shows the
// selected mix: "Main" for a main mix, otherwise the mix's name over its
// type and number, on the mix's colour. A red ring surrounds the colour
// while a DCA is spilled onto the surface and the spill is active (the
// surface bank switcher's spill-active switch). It follows the UI manager
// holder's mix and spill selections. GUI thread.
#pragma once

#include "QVTCommon/LCDBacklightColours.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class cChannel;
class cColouredWidget;
class cQtSignalSlotSwitchDriver;
class cStyledPanel;
class cTextDisplay;

class cMixChannelIndicationToolbarWidget : public QWidget
{
    Q_OBJECT
public:
    static const char *const SPILL_DRIVER_NAME; // "North East Spill Active"

    explicit cMixChannelIndicationToolbarWidget(QWidget *parent);
    // Deletes the spill switch driver.
    ~cMixChannelIndicationToolbarWidget() override;

    cChannel *GetMixChannel() const;
    bool IsSpillIndicatorOn() const { return mSpillIsDCA && mSpillActive; }

public slots:
    void ChangeMixChannel(cChannel *Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel *Channel);
    void ChannelNumberStringChanged(QString NumberString);
    void ChannelNameChanged(QString ChannelName, cChannel *Channel);

private slots:
    void ChangeSpillChannel(cChannel *Channel);
    void SpillActiveChannged(bool Value);

private:
    void SetUIFromChannel(cChannel *channel);
    void SetTextUnderlayGeometry();
    void UpdateSpillIndicatorVisibility();
    void SetColour(const QColor &colour);
    QString TypeLine(cChannel *channel) const;

    QPointer<cChannel> mMix;
    cStyledPanel *mPanel = nullptr;
    cTextDisplay *mMain = nullptr;
    cTextDisplay *mName = nullptr;
    cTextDisplay *mType = nullptr;
    cColouredWidget *mSpillRing = nullptr;
    cColouredWidget *mColourField = nullptr;
    cColouredWidget *mMainUnderlay = nullptr;
    cColouredWidget *mNameUnderlay = nullptr;
    cColouredWidget *mTypeUnderlay = nullptr;
    cQtSignalSlotSwitchDriver *mSpillDriver = nullptr;
    bool mSpillIsDCA = false;
    bool mSpillActive = false;
};
