// The image cache of the valve preamp model panels: the dual-stage model
// and the single-stage model (the TSV getters, whose files carry the SSV
// prefix), and the two small model logos the overviews show. Every image
// comes from the "PreampModel" resources on first request and is kept, so
// every form and channel shares one copy. The UI manager holder owns the
// one instance and rebuilds it with its other image caches; image sets
// handed out stay owned here and die with the cache.
//
// The image sets are for the GUI thread; the plain images (the logos among
// them, which the QML image-loading thread asks for) may be read on any.
#pragma once

#include "QVTQtGUIComponents/ResourceImageCache.h"

#include <QImage>
#include <QObject>

#include <memory>

class cSwitchImages;
struct sAffinePotImages;
struct sLEDImages;

class cPreampModelImages : public QObject
{
    Q_OBJECT
public:
    cPreampModelImages();
    ~cPreampModelImages() override;

    QImage GetSkinnedBackground();
    QImage GetDualStageValveMiniLogo();
    QImage GetSingleStageValveMiniLogo();
    cSwitchImages *GetVerticalTwoStateSwitch();
    cSwitchImages *GetVerticalThreeStateSwitch();
    sAffinePotImages *GetDuckRotary();
    sAffinePotImages *GetBigRotary();
    sAffinePotImages *GetSmallRotary();
    sLEDImages *GetRedLED();

    QImage GetTSVSkinnedBackground();
    sAffinePotImages *GetTSVTypeRotary();
    sAffinePotImages *GetTSVRotary();
    sLEDImages *GetTSVRedLED();
    cSwitchImages *GetTSVVerticalTwoStateSwitch();
    QImage GetTSVCompressionLabel();
    QImage GetTSVThickLabel();
    QImage GetTSVBiasLabel();
    QImage GetTSVDriveLabel();

private:
    QImage Image(const char *file);
    cSwitchImages *Switch(std::unique_ptr<cSwitchImages> &set, std::initializer_list<const char *> files);
    sAffinePotImages *Rotary(std::unique_ptr<sAffinePotImages> &set, const char *base, const char *selected,
                             const char *pointer, quint16 steps, quint16 offset, quint16 degreesPerStep);
    sLEDImages *LED(std::unique_ptr<sLEDImages> &set, const char *off, const char *on);

    cResourceImageCache mImages;
    std::unique_ptr<cSwitchImages> mVerticalTwoStateSwitch;
    std::unique_ptr<cSwitchImages> mVerticalThreeStateSwitch;
    std::unique_ptr<sAffinePotImages> mDuckRotary;
    std::unique_ptr<sAffinePotImages> mBigRotary;
    std::unique_ptr<sAffinePotImages> mSmallRotary;
    std::unique_ptr<sLEDImages> mRedLED;
    std::unique_ptr<sAffinePotImages> mTSVTypeRotary;
    std::unique_ptr<sAffinePotImages> mTSVRotary;
    std::unique_ptr<sLEDImages> mTSVRedLED;
    std::unique_ptr<cSwitchImages> mTSVVerticalTwoStateSwitch;
};
