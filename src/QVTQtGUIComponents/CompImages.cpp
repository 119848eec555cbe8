/*
 * Turns tables of resource names into pictures and control image sets, made on first request.
 * Single pictures go through Single to the mImages cache. Switch, rotary, LED and VU sets each
 * have a unique_ptr slot that a builder fills once under mSetMutex and then hands out as a raw
 * pointer. That mutex also guards the slots and the read counter, but not what a caller later does
 * with a set. The macros further down expand the tables into the public getters, which mostly just
 * pick a builder and its slot.
 */
#include "QVTQtGUIComponents/CompImages.h"

#include "Constants/CompressorModelTables.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"

#include <QMutexLocker>

#include <vector>

namespace CompImagesDetail
{
// Call with mSetMutex held: the slot is tested and filled here without a lock of its own. Once the
// slot is full, prefix, frames and lookup are ignored.
sVUMeterImages *NameFrames(std::unique_ptr<sVUMeterImages> &slot, const QString &prefix, int frames,
                           const cVUMeterLookup &lookup)
{
    if (slot)
        return slot.get();
    std::vector<QString> names;
    // frames must not be negative: as a size_t it would turn into a huge count and reserve would
    // throw.
    names.reserve(size_t(frames));
    // File numbers start at 1 and are not zero-padded: prefix "/a/b" with 3 frames gives
    // /a/b_1.png, /a/b_2.png and /a/b_3.png. arg works on the suffix alone, so a percent sign in
    // the prefix stays as it is.
    for (int frame = 1; frame <= frames; ++frame)
        names.push_back(prefix + QStringLiteral("_%1.png").arg(frame));
    slot.reset(new sVUMeterImages(frames, &lookup, names.data()));
    return slot.get();
}
} // namespace CompImagesDetail

cCompImages::cCompImages(const QString &root) : mRoot(root) {}

// Out of line: the sets' types are complete only here.
cCompImages::~cCompImages() = default;

// Root and path are joined as they stand, so path must bring its own leading slash: ":" and
// "/a/b.png" give ":/a/b.png". This does not take mSetMutex, so a picture request need not wait
// for a set being built.
QImage cCompImages::Single(const char *path)
{
    return mImages.Get(mRoot + QLatin1String(path));
}

// Call with mSetMutex held, since the counter is a plain int. It bypasses mImages and counts
// attempts, so a file that fails to load still adds one and comes back as a null image.
QImage cCompImages::ReadForSet(const char *path)
{
    ++mSetFileReads;
    return QImage(mRoot + QLatin1String(path));
}

int cCompImages::GetSetFileReads() const
{
    // Waits for a set under construction, so the count never shows a half-read set.
    QMutexLocker lock(&mSetMutex);
    return mSetFileReads;
}

// files must hold at least states entries. The switch getters pass arrays of three, so their
// tables can ask for three states at most. The mutex is not recursive: do not call this with it
// already held.
cSwitchImages *cCompImages::Switch(std::unique_ptr<cSwitchImages> &slot, const char *const *files, int states)
{
    QMutexLocker lock(&mSetMutex);
    if (slot)
        return slot.get();
    slot.reset(new cSwitchImages(static_cast<unsigned char>(states)));
    for (int state = 0; state < states; ++state)
    {
        const QImage image = ReadForSet(files[state]);
        // Up and down share one picture, so pressing the switch does not change its look; only a
        // change of state does.
        slot->SetPixmap(state, cSwitchImages::DISPLAY_STATE_UP, image);
        slot->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DOWN, image);
    }
    // Must follow the loop, because the disabled pictures are derived from the up pictures set
    // there.
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(slot.get());
    return slot.get();
}

// Built apart from Switch because here up and down differ within a state. Two file reads fill four
// places, each picture being used once as up and once as down.
cSwitchImages *cCompImages::GetRTAHistogramSwitch()
{
    QMutexLocker lock(&mSetMutex);
    if (mRTAHistogramSwitch)
        return mRTAHistogramSwitch.get();
    mRTAHistogramSwitch.reset(new cSwitchImages(2));
    const QImage histogram = ReadForSet(KV_COMP_HISTOGRAM_IMAGE);
    const QImage crest = ReadForSet(KV_COMP_SPECTRAL_CREST_IMAGE);
    mRTAHistogramSwitch->SetPixmap(0, cSwitchImages::DISPLAY_STATE_UP, histogram);
    mRTAHistogramSwitch->SetPixmap(0, cSwitchImages::DISPLAY_STATE_DOWN, crest);
    mRTAHistogramSwitch->SetPixmap(1, cSwitchImages::DISPLAY_STATE_UP, crest);
    mRTAHistogramSwitch->SetPixmap(1, cSwitchImages::DISPLAY_STATE_DOWN, histogram);
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(mRTAHistogramSwitch.get());
    return mRTAHistogramSwitch.get();
}

// The slot is filled only after all four reads, which add four to the counter even though the
// background is read twice. The disabled look is therefore the same picture as the off look.
sAffinePotImages *cCompImages::Rotary(std::unique_ptr<sAffinePotImages> &slot, const char *background,
                                      const char *active, const char *pointer, int steps, int degreesPerStep,
                                      int offset)
{
    QMutexLocker lock(&mSetMutex);
    if (slot)
        return slot.get();
    const QImage off = ReadForSet(background);
    const QImage on = ReadForSet(active);
    const QImage disabled = ReadForSet(background);
    const QImage needle = ReadForSet(pointer);
    // The constructor takes the offset before the two zeros and the degrees per step last, unlike
    // this method's own parameter order. The casts to quint16 wrap, so values must lie in 0 to
    // 65535; -1 would become 65535.
    slot.reset(new sAffinePotImages(off, on, disabled, needle, quint16(steps), quint16(offset), 0, 0,
                                    quint16(degreesPerStep)));
    return slot.get();
}

// Adds two reads to the counter on the first call and none afterwards. A missing file leaves that
// one picture null and does not stop the set from being kept.
sLEDImages *cCompImages::LED(std::unique_ptr<sLEDImages> &slot, const char *off, const char *on)
{
    QMutexLocker lock(&mSetMutex);
    if (slot)
        return slot.get();
    slot.reset(new sLEDImages);
    slot->mOff = ReadForSet(off);
    slot->mOn = ReadForSet(on);
    return slot.get();
}

// Each table macro calls the macro it is given once per row, so a new row yields a declaration, a
// definition and, for sets, a member. The set getters find their slot by pasting m before the
// getter's name: GetX uses mGetX. For logos, size 45 and word "W" give the file name
// W_Off_45x45.png; the pieces join as adjacent literals, so word must be a string literal. The VU
// getters take mSetMutex themselves, since NameFrames does not.
#define KV_COMP_DEFINE_SINGLE(getter, path)                                                                            \
    QImage cCompImages::getter()                                                                                       \
    {                                                                                                                  \
        return Single(path);                                                                                           \
    }
KV_COMP_SINGLE_IMAGES(KV_COMP_DEFINE_SINGLE)
#undef KV_COMP_DEFINE_SINGLE

#define KV_COMP_DEFINE_LOGOS(size, type, word)                                                                         \
    QImage cCompImages::GetGraph##size##Logo##type##Off()                                                              \
    {                                                                                                                  \
        return Single(KV_COMP_LOGO_FOLDER word "_Off_" #size "x" #size ".png");                                              \
    }                                                                                                                  \
    QImage cCompImages::GetGraph##size##Logo##type##On()                                                               \
    {                                                                                                                  \
        return Single(KV_COMP_LOGO_FOLDER word "_On_" #size "x" #size ".png");                                               \
    }
KV_COMP_LOGOS(KV_COMP_DEFINE_LOGOS)
#undef KV_COMP_DEFINE_LOGOS

#define KV_COMP_DEFINE_SWITCH(getter, states, first, second, third)                                                    \
    cSwitchImages *cCompImages::getter()                                                                               \
    {                                                                                                                  \
        static const char *const files[] = {first, second, third};                                                    \
        return Switch(m##getter, files, states);                                                                       \
    }
KV_COMP_SWITCHES(KV_COMP_DEFINE_SWITCH)
#undef KV_COMP_DEFINE_SWITCH

#define KV_COMP_DEFINE_ROTARY(getter, background, active, pointer, steps, degrees, offset)                             \
    sAffinePotImages *cCompImages::getter()                                                                            \
    {                                                                                                                  \
        return Rotary(m##getter, background, active, pointer, steps, degrees, offset);                                 \
    }
KV_COMP_ROTARIES(KV_COMP_DEFINE_ROTARY)
#undef KV_COMP_DEFINE_ROTARY

#define KV_COMP_DEFINE_LED(getter, off, on)                                                                            \
    sLEDImages *cCompImages::getter()                                                                                  \
    {                                                                                                                  \
        return LED(m##getter, off, on);                                                                                \
    }
KV_COMP_LEDS(KV_COMP_DEFINE_LED)
#undef KV_COMP_DEFINE_LED

#define KV_COMP_DEFINE_VU(getter, frames, prefix, lookup)                                                              \
    sVUMeterImages *cCompImages::getter()                                                                              \
    {                                                                                                                  \
        QMutexLocker lock(&mSetMutex);                                                                                 \
        return CompImagesDetail::NameFrames(m##getter, mRoot + QLatin1String(prefix), frames, lookup);                 \
    }
KV_COMP_VU_METERS(KV_COMP_DEFINE_VU)
#undef KV_COMP_DEFINE_VU

QImage cGateImages::GetGraph45LogoSRCEXPOff()
{
    // The gate logos spell out the full resource path, colon included, so no root can redirect
    // them. They are kept in this object's own cache, apart from the compressor pictures.
    return mImages.Get(QStringLiteral(":/GateGraphLogos/GraphLogos/SRCEXP_Icon_45_Off.png"));
}

QImage cGateImages::GetGraph45LogoSRCEXPOn()
{
    return mImages.Get(QStringLiteral(":/GateGraphLogos/GraphLogos/SRCEXP_Icon_45_On.png"));
}

QImage cGateImages::GetGraph65LogoSRCEXPOff()
{
    return mImages.Get(QStringLiteral(":/GateGraphLogos/GraphLogos/SRCEXP_Icon_65_Off.png"));
}

QImage cGateImages::GetGraph65LogoSRCEXPOn()
{
    return mImages.Get(QStringLiteral(":/GateGraphLogos/GraphLogos/SRCEXP_Icon_65_On.png"));
}

// Gate file names carry the size once and before the state, as in 130_Off, where the compressor
// logos end in Off_130x130.
QImage cGateImages::GetGraph130LogoSRCEXPOff()
{
    return mImages.Get(QStringLiteral(":/GateGraphLogos/GraphLogos/SRCEXP_Icon_130_Off.png"));
}

QImage cGateImages::GetGraph130LogoSRCEXPOn()
{
    return mImages.Get(QStringLiteral(":/GateGraphLogos/GraphLogos/SRCEXP_Icon_130_On.png"));
}
