/*
 * Turns a channel's power source, battery type, bars and run time into one picture, with a time
 * text over it where there is one. Update picks the case in a fixed order, external power, then
 * bars, then run time, and hands it to one of the Set methods. These draw from images loaded for
 * the current orientation and kept in members, so a repeated update need not load them again.
 */
#include "TouchScreen/Forms/Processing/ExternalDeviceBatteryForm.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <cstdio>

cExternalDeviceBatteryForm::cExternalDeviceBatteryForm(QWidget *parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ExternalDeviceBatteryForm"));
    // Must come before the text is placed, which takes its box from this size: 34 high at -7 has
    // its middle at 10, half of the horizontal picture's 20.
    resize(34, 34);
    setWindowTitle(QStringLiteral("Form"));
    mImage = new cImageWidget(this);
    mImage->setObjectName(QStringLiteral("mBatteryImage"));
    mImage->move(0, 0);
    mTime = new cTextDisplay(QStringLiteral("??:??"), cTouchScreenFontManager::StyleOf(&cTouchScreenFontManager::mSmallLabelStyle),
                             this);
    mTime->setObjectName(QStringLiteral("mBatteryTime"));
    mTime->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Centred on the horizontal picture's height.
    mTime->setGeometry(2, -7, width(), height());
    mTime->hide();
}

cExternalDeviceBatteryForm::~cExternalDeviceBatteryForm() = default;

// Anything but vertical reads as horizontal, no orientation included.
const char *cExternalDeviceBatteryForm::OrientationWord() const
{
    return mOrientation == ORIENTATION_VERTICAL ? "Vert" : "Horiz";
}

void cExternalDeviceBatteryForm::SetOrientation(EOrientation orientation)
{
    mOrientation = orientation;
    // Loading a bar picture also sets the image widget's size, through GetTexturePath. With no
    // orientation the bar images become null.
    for (UBYTE bars = 0; bars <= MAX_BARS; ++bars)
        mBars[bars] = LoadImage(bars);
    mExt = LoadNamed("ext");
    mCalc = LoadNamed("calc");
}

QString cExternalDeviceBatteryForm::GetTexturePath(UBYTE bars)
{
    QSize size;
    if (mOrientation == ORIENTATION_HORIZONTAL)
        size = QSize(40, 20);
    else if (mOrientation == ORIENTATION_VERTICAL)
        size = QSize(20, 40);
    else
        return QString();
    mImage->setFixedSize(size);
    char path[64];
    // Three bars in vertical give ":/Batteries/BatteryVert_3_large.png". Even a count of 255 makes
    // 38 characters at most, which fits the buffer.
    std::snprintf(path, sizeof path, ":/Batteries/Battery%s_%1d_large.png", OrientationWord(), int(bars));
    return QString::fromLatin1(path);
}

QImage cExternalDeviceBatteryForm::LoadImage(UBYTE bars)
{
    const QString path = GetTexturePath(bars);
    return path.isEmpty() ? QImage() : QImage(path);
}

QImage cExternalDeviceBatteryForm::LoadNamed(const char *what) const
{
    char path[64];
    std::snprintf(path, sizeof path, ":/Batteries/Battery%s_%s_large.png", OrientationWord(), what);
    return QImage(QString::fromLatin1(path));
}

void cExternalDeviceBatteryForm::Show(const QImage &image)
{
    mImage->SetImage(image, cImageWidget::STRETCHED);
}

void cExternalDeviceBatteryForm::SetText(const QString &text)
{
    mTime->SetText(text);
    mTime->show();
}

void cExternalDeviceBatteryForm::SetBarsOnly(UBYTE bars)
{
    // The bar images are empty until an orientation is set, so vertical is taken as the default
    // before one is drawn.
    if (mOrientation == ORIENTATION_NONE)
        SetOrientation(ORIENTATION_VERTICAL);
    if (bars > MAX_BARS || !isEnabled())
    {
        hide();
        return;
    }
    mTime->hide();
    Show(mBars[bars]);
    show();
}

void cExternalDeviceBatteryForm::SetExt()
{
    if (mExt.isNull())
        mExt = LoadNamed("ext");
    mTime->hide();
    Show(mExt);
}

void cExternalDeviceBatteryForm::SetCalc()
{
    if (mCalc.isNull())
        mCalc = LoadNamed("calc");
    mTime->hide();
    Show(mCalc);
    show();
}

void cExternalDeviceBatteryForm::SetBlank()
{
    if (mBlank.isNull())
    {
        mBlank = LoadNamed("blank");
        show();
    }
    Show(mBlank);
}

void cExternalDeviceBatteryForm::Update(bool visible, bool visibleToo, UBYTE powerSource, UBYTE batteryType,
                                        UBYTE bars, UWORD minutes)
{
    setVisible(visible && visibleToo);
    // An unknown source is treated as a battery; every other value but the battery's own counts as
    // external power.
    if (powerSource != POWER_SOURCE_UNKNOWN && powerSource != POWER_SOURCE_BATTERY)
    {
        SetExt();
        return;
    }
    if (batteryType != BATTERY_TYPE_RUN_TIME)
    {
        SetBarsOnly(bars);
        // Clears an old run time, also when SetBarsOnly returned early and left the text widget as
        // it was.
        mTime->SetText(QString());
        return;
    }
    // The special values must be caught before the formatting below, which would show 0xFFFE as
    // 1092:14.
    if (minutes == MINUTES_CALCULATING)
    {
        SetCalc();
        return;
    }
    SetBlank();
    if (minutes == MINUTES_UNKNOWN)
        return;
    // 125 minutes read as 02:05. Two digits are a minimum, so 6000 minutes read as 100:00.
    SetText(QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0')));
    show();
}

// 69 gives 79 / 20 = 3 bars, 70 gives 4 and 100 gives 5. From 110 up the result is 6 or more,
// which SetBarsOnly answers by hiding the form.
UBYTE cExternalDeviceBatteryForm::BarsOfPercentage(UBYTE percent)
{
    // The nearest twentieth, halves up, in whole numbers.
    return UBYTE((int(percent) + 10) / 20);
}

void cExternalDeviceBatteryForm::UpdateAsPercentageCharge(bool visible, bool visibleToo, UBYTE powerSource,
                                                          UBYTE batteryType, UBYTE percent, UWORD minutes)
{
    Update(visible, visibleToo, powerSource, batteryType, BarsOfPercentage(percent), minutes);
}
