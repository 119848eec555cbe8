#include "QVTQtGUIComponents/FXImages.h"

#include "Constants/FXTypes.h"
#include "QVTQtGUIComponents/FXImageCatalogue.h"
#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/FXUnits/FXTapNoteWidgetImages.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include <QCoreApplication>
#include <QThread>

#include <QFont>
#include <QMutexLocker>
#include <QPainter>

QImage cFXImages::ByType(int unitType, int which)
{
    using namespace FXImageCatalogue;
    const sUnitTypeImages *row = FindUnitType(unitType);
    if (row == nullptr)
    {
        ERR_TRACE("Unandled EFXUnitType: %d", unitType);
        // Even the logo of an unknown type is the empty slot's lit label.
        return which == BUTTON_OFF ? GetNullUnitLabelOff() : GetNullUnitLabelOn();
    }
    const char *path = which == LOGO ? row->mLogo : which == BUTTON_ON ? row->mButtonOn : row->mButtonOff;
    return Image(QLatin1String(path));
}

QImage cFXImages::Standard(int model, int element)
{
    using namespace FXImageCatalogue;
    return Image(QLatin1String(StandardFolder(model)) + QLatin1String(StandardPrefix(model)) +
                 QLatin1String(StandardSuffix(element)));
}

QImage cFXImages::GetFXUnitLogo(int unitType) { return ByType(unitType, LOGO); }
QImage cFXImages::GetFXUnitButtonLogoOn(int unitType) { return ByType(unitType, BUTTON_ON); }
QImage cFXImages::GetFXUnitButtonLogoOff(int unitType) { return ByType(unitType, BUTTON_OFF); }
QImage cFXImages::GetNullUnitLogo() { return Image(QLatin1String(FXImageCatalogue::NULL_LOGO)); }
QImage cFXImages::GetNullUnitLabelOn() { return Image(QLatin1String(FXImageCatalogue::NULL_LABEL_ON)); }
QImage cFXImages::GetNullUnitLabelOff() { return Image(QLatin1String(FXImageCatalogue::NULL_LABEL_OFF)); }
QImage cFXImages::GetFXUnitLabelNumberOn() { return Image(QLatin1String(FXImageCatalogue::NUMBER_LABEL_ON)); }
QImage cFXImages::GetFXUnitLabelNumberOff() { return Image(QLatin1String(FXImageCatalogue::NUMBER_LABEL_OFF)); }
QImage cFXImages::GetNullFXUnitBackground() { return Image(QLatin1String(FXImageCatalogue::NULL_BACKGROUND)); }

QImage cFXImages::NullRearPanel(QImage &kept)
{
    // No file of its own: a copy of the empty slot's front, kept.
    const QImage front = GetNullFXUnitBackground();
    QMutexLocker lock(&mMutex);
    if (kept.isNull())
        kept = front;
    return kept;
}

QImage cFXImages::GetNullBackpanelSystemFXBackground() { return NullRearPanel(mNullSystemRear); }
QImage cFXImages::GetNullBackpanelInsertFXBackground() { return NullRearPanel(mNullInsertRear); }
QImage cFXImages::GetNullBackpanelExpandedIOBackground() { return NullRearPanel(mNullExpandedIORear); }

namespace FXImagesDetail
{
QImage Plate(int width, int height, const QColor &fill, const QColor &border)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(fill);
    QPainter painter(&image);
    painter.setPen(border);
    painter.drawRect(0, 0, width - 1, height - 1);
    return image;
}
} // namespace FXImagesDetail

const sAffinePotImages *cFXImages::GetDynamicEQTFTControlAffinePot()
{
    QMutexLocker lock(&mMutex);
    if (!mDynamicEQPot)
    {
        using FXImagesDetail::Plate;
        mDynamicEQPot = std::make_shared<sAffinePotImages>(
            Plate(64, 24, QColor(20, 40, 46), QColor(0, 145, 160)), Plate(64, 24, QColor(0, 70, 80), QColor(0, 220, 235)),
            Plate(64, 24, QColor(40, 40, 40), QColor(90, 90, 90)), Plate(2, 10, QColor(255, 255, 255), QColor(255, 255, 255)),
            3, 0, 0, 0, 108);
    }
    return mDynamicEQPot.get();
}

const sValueWidgetImages *cFXImages::GetDynamicEQTFTControlImages()
{
    QMutexLocker lock(&mMutex);
    if (!mDynamicEQBox)
    {
        using FXImagesDetail::Plate;
        mDynamicEQBox = std::make_shared<sValueWidgetImages>();
        mDynamicEQBox->mInactive = Plate(75, 27, QColor(12, 24, 28), QColor(0, 145, 160));
        mDynamicEQBox->mActive = Plate(75, 27, QColor(0, 60, 70), QColor(0, 220, 235));
        mDynamicEQBox->mDisabled = Plate(75, 27, QColor(40, 40, 40), QColor(90, 90, 90));
    }
    return mDynamicEQBox.get();
}

namespace FXImagesDetail
{
const QString BUCKET_BRIGADE = QStringLiteral(":/FXIEchoAndDelay/BucketBrigade/");
// Every pot of the panels: 135 steps of 2 degrees from 225.
constexpr quint16 POT_DEGREES_PER_STEP = 2;
constexpr quint16 POT_START_ANGLE = 225;
constexpr quint16 POT_STEPS = 135;
constexpr int NUMBER_OF_NOTES = 15;
// The first note whose limit picture differs, and the last.
constexpr int FIRST_LIMIT_NOTE = 7;
constexpr int LAST_LIMIT_NOTE = 13;
const char *const NOTE_FILES[NUMBER_OF_NOTES] = {"A-1-16t", "B-1-16",  "C-1-8t", "D-1-16dot", "E-1-8",
                                                 "F-1-4t",  "G-1-8dot", "H-1-4", "I-1-2t",    "J-1-4dot",
                                                 "K-1-2",   "L-1t",     "M-1-2dot", "N-1",    "O-1dot"};
} // namespace FXImagesDetail

cFXImages::cFXImages() = default;
cFXImages::~cFXImages() = default;

QImage cFXImages::ReadImage(const QString &path)
{
    ++mReads[path];
    return QImage(path);
}

QImage cFXImages::Image(const QString &path)
{
    QMutexLocker lock(&mMutex);
    QImage &kept = mImages[path];
    if (kept.isNull())
        kept = ReadImage(path);
    return kept;
}

int cFXImages::GetFileReads(const QString &path) const
{
    QMutexLocker lock(&mMutex);
    return mReads.value(path);
}

sAffinePotImages *cFXImages::Pot(std::unique_ptr<sAffinePotImages> &kept, const QString &folder, const char *body,
                                 const char *on, const char *pointer)
{
    using namespace FXImagesDetail;
    QMutexLocker lock(&mMutex);
    if (!kept)
    {
        const QImage off = ReadImage(folder + QLatin1String(body));
        kept = std::make_unique<sAffinePotImages>(off, ReadImage(folder + QLatin1String(on)),
                                                  ReadImage(folder + QLatin1String(body)),
                                                  ReadImage(folder + QLatin1String(pointer)), POT_DEGREES_PER_STEP,
                                                  POT_START_ANGLE, 0, 0, POT_STEPS);
    }
    return kept.get();
}

cSwitchImages *cFXImages::Switch(std::unique_ptr<cSwitchImages> &kept, const QString &folder,
                                 std::initializer_list<const char *> states)
{
    QMutexLocker lock(&mMutex);
    if (!kept)
    {
        kept = std::make_unique<cSwitchImages>(static_cast<unsigned char>(states.size()));
        int state = 0;
        for (const char *file : states)
        {
            const QImage image = ReadImage(folder + QLatin1String(file));
            kept->SetPixmap(state, cSwitchImages::DISPLAY_STATE_UP, image);
            kept->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DOWN, image);
            ++state;
        }
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(kept.get());
    }
    return kept.get();
}

cFXTapNoteWidgetImages *cFXImages::TapNotes(std::unique_ptr<cFXTapNoteWidgetImages> &kept, const QString &folder)
{
    using namespace FXImagesDetail;
    if (QCoreApplication::instance() == nullptr || QThread::currentThread() != QCoreApplication::instance()->thread())
    {
        ERR_TRACE("Tap note artwork asked for off the GUI thread");
        return nullptr;
    }
    QMutexLocker lock(&mMutex);
    if (!kept)
    {
        QString normal[NUMBER_OF_NOTES];
        QString limit[NUMBER_OF_NOTES];
        for (int i = 0; i < NUMBER_OF_NOTES; ++i)
        {
            const QString file = QLatin1String(NOTE_FILES[i]);
            normal[i] = folder + file + QStringLiteral(".png");
            // The limit picture greys the longer neighbour; the longest
            // note has none above it.
            limit[i] = i >= FIRST_LIMIT_NOTE && i <= LAST_LIMIT_NOTE
                           ? folder + file.left(1) + QStringLiteral("M") + file.mid(1) + QStringLiteral(".png")
                           : normal[i];
        }
        ++mReads[folder + QStringLiteral("overlay.png")];
        kept = std::make_unique<cFXTapNoteWidgetImages>(NUMBER_OF_NOTES, QPixmap(folder + QStringLiteral("overlay.png")),
                                                        normal, limit, true);
    }
    return kept.get();
}

QImage cFXImages::GetBucketBrigadeFXUnitBackground()
{
    return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("BucketBrigadeFXUnitBackground.png"));
}
QImage cFXImages::GetBucketBrigadeLogo() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("BucketBrigade_Logo.png")); }
QImage cFXImages::GetBucketBrigadeButtonON()
{
    return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("BucketBrigadeFXUnitButton_ON.png"));
}
QImage cFXImages::GetBucketBrigadeButtonOFF()
{
    return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("BucketBrigadeFXUnitButton_OFF.png"));
}
QImage cFXImages::GetBucketBrigadeBackpanelSystemFXBackground()
{
    return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("BucketBrigade_Rear.png"));
}
QImage cFXImages::GetBucketBrigadeBackpanelInsertFXBackground()
{
    return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("BucketBrigade_Rear_02.png"));
}
QImage cFXImages::GetBucketBrigadeLabel_L() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_L.png")); }
QImage cFXImages::GetBucketBrigadeLabel_R() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_R.png")); }
QImage cFXImages::GetBucketBrigadeLabel_L_TAP() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_L_TAP.png")); }
QImage cFXImages::GetBucketBrigadeLabel_R_TAP() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_R_TAP.png")); }
QImage cFXImages::GetBucketBrigadeLabel_TAP() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_TAP.png")); }
QImage cFXImages::GetBucketBrigadeLabel_ms() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_ms.png")); }
QImage cFXImages::GetBucketBrigadeLabel_BPM() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_BPM.png")); }
QImage cFXImages::GetBucketBrigadeLabel_Fraction()
{
    return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_Fraction.png"));
}
QImage cFXImages::GetBucketBrigadeLabel_Note() { return Image(FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("Label_Note.png")); }

sAffinePotImages *cFXImages::GetBucketBrigadeSmallTFTControlAffinePot()
{
    return Pot(mBucketBrigadeSmallPot, FXImagesDetail::BUCKET_BRIGADE, "SmallRotaryOff.png", "SmallRotaryOn.png",
               "SmallRotaryPointer.png");
}

sAffinePotImages *cFXImages::GetBucketBrigadeLargeTFTControlAffinePot()
{
    return Pot(mBucketBrigadeLargePot, FXImagesDetail::BUCKET_BRIGADE, "LargeRotaryOff.png", "LargeRotaryOn.png",
               "LargeRotaryPointer.png");
}

sValueWidgetImages *cFXImages::GetBucketBrigadeTapImages()
{
    QMutexLocker lock(&mMutex);
    if (!mBucketBrigadeTap)
    {
        using FXImagesDetail::BUCKET_BRIGADE;
        mBucketBrigadeTap = std::make_unique<sValueWidgetImages>();
        mBucketBrigadeTap->mInactive = ReadImage(BUCKET_BRIGADE + QStringLiteral("Screen.png"));
        mBucketBrigadeTap->mActive = ReadImage(BUCKET_BRIGADE + QStringLiteral("ScreenOn.png"));
        mBucketBrigadeTap->mDisabled = ReadImage(BUCKET_BRIGADE + QStringLiteral("Screen.png"));
    }
    return mBucketBrigadeTap.get();
}

cSwitchImages *cFXImages::GetBucketBrigadeSquareSwitch()
{
    return Switch(mBucketBrigadeSquare, FXImagesDetail::BUCKET_BRIGADE, {"SquareButtonOff.png", "SquareButtonOn.png"});
}

cSwitchImages *cFXImages::GetBucketBrigadeVerticalTwoSwitch()
{
    return Switch(mBucketBrigadeVerticalTwo, FXImagesDetail::BUCKET_BRIGADE,
                  {"VerticalSwitch2Up.png", "VerticalSwitch2Down.png"});
}

cSwitchImages *cFXImages::GetBucketBrigadeVerticalThreeSwitch()
{
    return Switch(mBucketBrigadeVerticalThree, FXImagesDetail::BUCKET_BRIGADE,
                  {"VerticalSwitch3Up.png", "VerticalSwitch3Mid.png", "VerticalSwitch3Down.png"});
}

sMeterWidgetImages *cFXImages::GetBucketBrigadeMeterImages()
{
    QMutexLocker lock(&mMutex);
    if (!mBucketBrigadeMeter)
    {
        using FXImagesDetail::BUCKET_BRIGADE;
        mBucketBrigadeMeter = std::make_unique<sMeterWidgetImages>();
        mBucketBrigadeMeter->mInactive = ReadImage(BUCKET_BRIGADE + QStringLiteral("TapLEDOff.png"));
        mBucketBrigadeMeter->mActive = ReadImage(BUCKET_BRIGADE + QStringLiteral("TapLEDOn.png"));
    }
    return mBucketBrigadeMeter.get();
}

cFXTapNoteWidgetImages *cFXImages::GetBucketBrigadeNoteImages()
{
    return TapNotes(mBucketBrigadeNotes, FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("NoteControl/"));
}

cFXTapNoteWidgetImages *cFXImages::GetBucketBrigadeFractionImages()
{
    return TapNotes(mBucketBrigadeFractions, FXImagesDetail::BUCKET_BRIGADE + QStringLiteral("FractionControl/"));
}
