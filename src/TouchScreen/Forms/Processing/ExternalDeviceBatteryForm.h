// The battery state of one wireless transmitter channel as a picture: a
// battery with 0 to 5 bars, one on external power, one whose charge is
// still being worked out, or a blank one with the run time written over
// it. The device panels feed it whenever one of the channel's battery
// values changes. Built in design values: its owner scales it with the
// rest of its widgets. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>

class cImageWidget;
class cTextDisplay;

class cExternalDeviceBatteryForm : public QWidget
{
    Q_OBJECT
public:
    enum EOrientation
    {
        ORIENTATION_NONE = 0,
        ORIENTATION_VERTICAL = 1,
        ORIENTATION_HORIZONTAL = 2
    };
    static constexpr UBYTE MAX_BARS = 5;
    // The power source values the battery reports for itself.
    static constexpr UBYTE POWER_SOURCE_UNKNOWN = 255;
    static constexpr UBYTE POWER_SOURCE_BATTERY = 1;
    // The battery type that reports a run time, and its two special values.
    static constexpr UBYTE BATTERY_TYPE_RUN_TIME = 4;
    static constexpr UWORD MINUTES_CALCULATING = 0xFFFE;
    static constexpr UWORD MINUTES_UNKNOWN = 0xFFFF;

    explicit cExternalDeviceBatteryForm(QWidget *parent);
    ~cExternalDeviceBatteryForm() override;

    // Loads the six bar pictures, the external-power and the calculating
    // picture of the orientation.
    void SetOrientation(EOrientation orientation);
    EOrientation GetOrientation() const { return mOrientation; }
    // Fixes the picture's size to the orientation; empty without one.
    QString GetTexturePath(UBYTE bars);
    QImage LoadImage(UBYTE bars);
    void SetText(const QString &text);
    // More than five bars, or a disabled form, hides the form.
    void SetBarsOnly(UBYTE bars);
    void SetExt();
    void SetCalc();
    void SetBlank();
    void Update(bool visible, bool visibleToo, UBYTE powerSource, UBYTE batteryType, UBYTE bars, UWORD minutes);
    // A charge in percent, shown as the nearest number of bars.
    void UpdateAsPercentageCharge(bool visible, bool visibleToo, UBYTE powerSource, UBYTE batteryType, UBYTE percent,
                                  UWORD minutes);
    static UBYTE BarsOfPercentage(UBYTE percent);

    cImageWidget *GetImageWidget() const { return mImage; }
    cTextDisplay *GetTimeText() const { return mTime; }

private:
    const char *OrientationWord() const;
    QImage LoadNamed(const char *what) const;
    void Show(const QImage &image);

    EOrientation mOrientation = ORIENTATION_NONE;
    std::array<QImage, MAX_BARS + 1> mBars;
    QImage mExt;
    QImage mCalc;
    QImage mBlank;
    cImageWidget *mImage = nullptr;
    cTextDisplay *mTime = nullptr;
};
