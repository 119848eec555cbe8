// The artwork of the compressor models: every model's panel pictures,
// switch, rotary, LED and VU meter sets, the watermarks of the manual types
// and the square type logos at 45, 65 and 130 pixels. Each getter reads its
// files from the resources on its first call and keeps what it made: later
// calls hand back the same set, or a shared copy of the same picture. A
// picture that did not load is read again next time; a set keeps a missing
// picture null for the store's life. Sets stay owned by the store: they live
// until the UI manager holder replaces or deletes it. The QML image thread
// asks for logos while the screens ask on the GUI thread, so pictures and
// sets are each made under a lock.
#pragma once

#include "QVTQtGUIComponents/CompImageTables.h"
#include "QVTQtGUIComponents/ResourceImageCache.h"

#include <QMutex>
#include <QObject>

#include <memory>

class cSwitchImages;
struct sAffinePotImages;
struct sLEDImages;
struct sVUMeterImages;

class cCompImages : public QObject
{
    Q_OBJECT
public:
    // root goes before every resource path; a test points it at a folder.
    explicit cCompImages(const QString &root = QStringLiteral(":"));
    ~cCompImages() override;

#define KV_COMP_DECLARE_SINGLE(getter, path) QImage getter();
    KV_COMP_SINGLE_IMAGES(KV_COMP_DECLARE_SINGLE)
#undef KV_COMP_DECLARE_SINGLE
#define KV_COMP_DECLARE_LOGOS(size, type, word)                                                                        \
    QImage GetGraph##size##Logo##type##Off();                                                                          \
    QImage GetGraph##size##Logo##type##On();
    KV_COMP_LOGOS(KV_COMP_DECLARE_LOGOS)
#undef KV_COMP_DECLARE_LOGOS

    // State 0 shows the histogram and, pressed, the spectral crest; state 1
    // the other way round.
    cSwitchImages *GetRTAHistogramSwitch();
#define KV_COMP_DECLARE_SWITCH(getter, states, first, second, third) cSwitchImages *getter();
    KV_COMP_SWITCHES(KV_COMP_DECLARE_SWITCH)
#undef KV_COMP_DECLARE_SWITCH
#define KV_COMP_DECLARE_ROTARY(getter, background, active, pointer, steps, degrees, offset) sAffinePotImages *getter();
    KV_COMP_ROTARIES(KV_COMP_DECLARE_ROTARY)
#undef KV_COMP_DECLARE_ROTARY
#define KV_COMP_DECLARE_LED(getter, off, on) sLEDImages *getter();
    KV_COMP_LEDS(KV_COMP_DECLARE_LED)
#undef KV_COMP_DECLARE_LED
    // Names the frames only; a meter reads each when it first shows it.
#define KV_COMP_DECLARE_VU(getter, frames, prefix, lookup) sVUMeterImages *getter();
    KV_COMP_VU_METERS(KV_COMP_DECLARE_VU)
#undef KV_COMP_DECLARE_VU

    // How many files the sets have read so far.
    int GetSetFileReads() const;

private:
    QImage Single(const char *path);
    QImage ReadForSet(const char *path);
    cSwitchImages *Switch(std::unique_ptr<cSwitchImages> &slot, const char *const *files, int states);
    sAffinePotImages *Rotary(std::unique_ptr<sAffinePotImages> &slot, const char *background, const char *active,
                             const char *pointer, int steps, int degreesPerStep, int offset);
    sLEDImages *LED(std::unique_ptr<sLEDImages> &slot, const char *off, const char *on);

    const QString mRoot;
    cResourceImageCache mImages;
    mutable QMutex mSetMutex;
    int mSetFileReads = 0;
    std::unique_ptr<cSwitchImages> mRTAHistogramSwitch;
#define KV_COMP_SWITCH_MEMBER(getter, states, first, second, third) std::unique_ptr<cSwitchImages> m##getter;
    KV_COMP_SWITCHES(KV_COMP_SWITCH_MEMBER)
#undef KV_COMP_SWITCH_MEMBER
#define KV_COMP_ROTARY_MEMBER(getter, background, active, pointer, steps, degrees, offset)                             \
    std::unique_ptr<sAffinePotImages> m##getter;
    KV_COMP_ROTARIES(KV_COMP_ROTARY_MEMBER)
#undef KV_COMP_ROTARY_MEMBER
#define KV_COMP_LED_MEMBER(getter, off, on) std::unique_ptr<sLEDImages> m##getter;
    KV_COMP_LEDS(KV_COMP_LED_MEMBER)
#undef KV_COMP_LED_MEMBER
#define KV_COMP_VU_MEMBER(getter, frames, prefix, lookup) std::unique_ptr<sVUMeterImages> m##getter;
    KV_COMP_VU_METERS(KV_COMP_VU_MEMBER)
#undef KV_COMP_VU_MEMBER
};

// The source-expander gate type's logos in three sizes (45, 65 and 130
// pixels: the processing screens, the east screen, the gate overview), as
// the compressor's.
class cGateImages : public QObject
{
    Q_OBJECT
public:
    QImage GetGraph45LogoSRCEXPOff();
    QImage GetGraph65LogoSRCEXPOff();
    QImage GetGraph130LogoSRCEXPOff();
    QImage GetGraph45LogoSRCEXPOn();
    QImage GetGraph65LogoSRCEXPOn();
    QImage GetGraph130LogoSRCEXPOn();

private:
    cResourceImageCache mImages;
};
