// One band of the south area's separate PEQ graphs: the band's title, its
// band-type indicator (the outer bands only; the middle bands always show
// a bell), its width read-out and a graph of the band alone over the
// band's own frequency range or the full audio range. Everything follows
// the band's parameters of the surface's channel selector; the panel takes
// no touches. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/SinglePEQWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthGraphViewParts.h"

#include <QString>

#include <memory>
#include <string>

class cChannel;
class cCompactValueWidget;
class cEQTypeSwitchDriverWrapper;
class cQtSignalSlotSwitchDriver;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;

namespace Ui
{
class cSouthPEQPanel;
}

class cSouthPEQPanel : public cStyledPanel, public cControlData
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_BANDS = 4;
    // The band's own frequency axis, low and high word.
    struct sBandRange
    {
        UWORD mLow;
        UWORD mHigh;
    };
    static sBandRange BandRange(int band);

    cSouthPEQPanel(const cControlData &controlData, QWidget *parent = nullptr);
    ~cSouthPEQPanel() override;
    cSouthPEQPanel(const cSouthPEQPanel &) = delete;
    cSouthPEQPanel &operator=(const cSouthPEQPanel &) = delete;

    // Once: the band of `Mode` (PEQ_BAND_1 to PEQ_BAND_4; any other mode
    // gives band 0 without a panel style), its drivers named after the view
    // index and the title, and its links to the channel selector.
    void Init(int ViewIndex, cSinglePEQWidget::ePEQModes Mode, QString Title);
    void CreateBandAssignments(UBYTE Band, const char *Source, const char *Graph);
    // The graph over the full audio range, or over the band's own.
    void SwitchToFullRange(bool On);
    // Whether the graph shows the band's values at each channel change.
    void SetShowValuesWhenChangingChannel(bool show);
    bool GetShowValuesWhenChangingChannel() const { return mShowValues; }

    UBYTE GetBand() const { return mBand; }
    const std::string &GetPanelName() const { return mPanelName; }
    int GetEQType() const { return mEQType; }
    cSinglePEQWidget *GetGraph() const { return mGraph; }
    cSwitchWidget *GetBandTypeSwitch() const;
    cTextDisplay *GetWidthLabel() const;
    cCompactValueWidget *GetWidthValue() const;
    cEQTypeSwitchDriverWrapper *GetBandTypeSwitchDriver() const { return mBandTypeSwitchDriver; }
    cQtSignalSlotSwitchDriver *GetBandTypeDriver() const { return mBandTypeDriver.get(); }
    cUserControlDataRepresenter *GetWidthRepresenter() const { return mWidthRepresenter; }

public slots:
    // Band types 1 to 4, 6 and 7 have no width to show.
    void UpdateEQType(int Type);

private slots:
    void ChannelChanged(cChannel *Channel);

private:
    std::unique_ptr<Ui::cSouthPEQPanel> mUi;
    cSinglePEQWidget *mGraph = nullptr;
    UBYTE mBand = 0;
    cSinglePEQWidget::ePEQModes mMode = cSinglePEQWidget::ePEQModes(0);
    QString mStyleName;
    std::string mPanelName;
    // Owned; Qt children of the switch and the width value, deleted by the
    // panel before its widgets go.
    cEQTypeSwitchDriverWrapper *mBandTypeSwitchDriver = nullptr;
    cUserControlDataRepresenter *mWidthRepresenter = nullptr;
    SouthGraphViewParts::tLockedDriverPtr<cQtSignalSlotSwitchDriver> mBandTypeDriver;
    int mEQType = 0;
    bool mShowValues = false;
};
