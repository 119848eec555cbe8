// The shelf, bell and pass switches of one outer band of the 12-band mix
// PEQ page (band 1, the low side: low shelf, bell, high-pass; band 12, the
// high side: high shelf, bell, low-pass). A repeated press on the lit pass
// switch steps its slope through 12, 24 and 48 dB/octave. Works as a
// display from construction; after Init it sends the type and slope to the
// surface's channel selector and follows what that reports. GUI thread.
#pragma once

#include "TouchScreen/Forms/Processing/EQTypeSwitchDriver.h"

#include <QWidget>

#include <memory>

class cQtSignalSlotSwitchDriver;
class cSwitchWidget;

class cNEQEQSelectWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DEFAULT_BUTTON_WIDTH = 46;
    static constexpr int DEFAULT_BUTTON_HEIGHT = 40;
    static constexpr int DEFAULT_BUTTON_SPACING = 10;

    cNEQEQSelectWidget(QWidget *parent, cEQTypeSwitchDriver::eEQFrequency side, Qt::Orientation orientation);
    ~cNEQEQSelectWidget() override;

    // Once: makes "<prefix> NEQ EQ Type" and "<prefix> NEQ EQ Pass Type" and
    // links them both ways to the side's two selector parameters.
    void Init(const char *prefix);
    void SetButtonSize(int width, int height);
    void SetButtonSpacing(int spacing);

    cSwitchWidget *GetBellSwitch() const { return mBell; }
    cSwitchWidget *GetShelfSwitch() const { return mShelf; }
    cSwitchWidget *GetPassSwitch() const { return mPass; }
    cQtSignalSlotSwitchDriver *GetEQTypeDriver() const { return mEQTypeDriver.get(); }
    cQtSignalSlotSwitchDriver *GetPassTypeDriver() const { return mPassTypeDriver.get(); }
    int GetEQType() const { return mEQType; }
    int GetPassType() const { return mPassType; }

private slots:
    void ShelfButtonPressed();
    void BellButtonPressed();
    void PassButtonPressed();
    void HandleEQTypeChange(int EQType);
    void HandleFilterPassTypeChange(int FiltType);
    void UpdatePassButtonForEQTypeChange(bool IsPass);

private:
    bool IsHigh() const { return mSide == cEQTypeSwitchDriver::EQ_FREQUENCY_HIGH; }
    int ShelfType() const { return IsHigh() ? 2 : 1; }
    int PassType() const { return IsHigh() ? 3 : 4; }
    // 0, 2 or 4 for the side's 12, 24 and 48 dB codes; -1 for any other.
    int PassBase(int code) const;
    int NextPassType(int code) const;
    void Send(cQtSignalSlotSwitchDriver *driver, int value);

    const cEQTypeSwitchDriver::eEQFrequency mSide;
    cSwitchWidget *mBell = nullptr;
    cSwitchWidget *mShelf = nullptr;
    cSwitchWidget *mPass = nullptr;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mEQTypeDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mPassTypeDriver;
    int mEQType = 0;
    int mPassType = 0;
};
