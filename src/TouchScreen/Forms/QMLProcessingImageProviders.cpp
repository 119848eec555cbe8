/*
 * Answers QML image requests from the image caches of the UI manager holder. Two makers are
 * registered during static initialisation, so an engine can create the providers by name. A
 * request takes the image cache lock, matches the start of its id against fixed keys, calls the
 * cache getter that belongs to the key and reports the image's size. The processing provider tries
 * its preamp, compressor and gate tables in turn, while the FX provider has one key and reads a
 * unit type out of the id.
 */
#include "TouchScreen/Forms/QMLProcessingImageProviders.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CompImages.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/QMLEngineManager.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"

#include <QMutexLocker>

namespace QMLProcessingImageProvidersDetail
{
// The holder's cache, read while the caller holds the image cache lock.
template <class tCache> tCache *Cache(cUIManagerHolder::eHeldObject which)
{
    // The result can be null, so callers test it. The lock must cover the use of the pointer as
    // well as this lookup.
    return cUIManagerHolder::Instance()->GetHeld<tCache>(which);
}

// Holds the holder's image cache lock for a whole request.
class cCacheLock
{
public:
    // Constructed at the start of the lookup and released when the request returns. The images are
    // returned by value, and QImage shares its data by reference count, so the result stays valid
    // after the lock is gone.
    cCacheLock() : mLock(&cUIManagerHolder::Instance()->GetImageCacheMutex()) {}

private:
    QMutexLocker mLock;
};

using tPreampGetter = QImage (cPreampModelImages::*)();
using tCompGetter = QImage (cCompImages::*)();
using tGateGetter = QImage (cGateImages::*)();

// Pairs the start of an id with the cache method that makes its image. The getter type is a
// parameter because each cache class has its own member pointer type.
template <class tGetter> struct sKey
{
    const char *mKey;
    tGetter mGetter;
};

// Keys are compared as prefixes and the first match wins, so a key that begins another one would
// have to stand after it.
const sKey<tPreampGetter> PREAMP_KEYS[] = {
    {"PREAMP_MODEL_DSV_LOGO", &cPreampModelImages::GetDualStageValveMiniLogo},
    {"PREAMP_MODEL_SSV_LOGO", &cPreampModelImages::GetSingleStageValveMiniLogo},
};

// Text after the key is ignored: an id such as "COMP_GRAPH_45_LOGO_OPTO_ON" with anything appended
// still gives the OPTO_ON logo.
const sKey<tCompGetter> COMP_KEYS[] = {
    {"COMP_GRAPH_45_LOGO_1176_OFF", &cCompImages::GetGraph45Logo1176Off},
    {"COMP_GRAPH_45_LOGO_1176_ON", &cCompImages::GetGraph45Logo1176On},
    {"COMP_GRAPH_45_LOGO_DYNA_COMP_OFF", &cCompImages::GetGraph45LogoDynaCompOff},
    {"COMP_GRAPH_45_LOGO_DYNA_COMP_ON", &cCompImages::GetGraph45LogoDynaCompOn},
    {"COMP_GRAPH_45_LOGO_OPTO_OFF", &cCompImages::GetGraph45LogoOptoOff},
    {"COMP_GRAPH_45_LOGO_OPTO_ON", &cCompImages::GetGraph45LogoOptoOn},
    {"COMP_GRAPH_45_LOGO_27J_OFF", &cCompImages::GetGraph45Logo27JOff},
    {"COMP_GRAPH_45_LOGO_27J_ON", &cCompImages::GetGraph45Logo27JOn},
    {"COMP_GRAPH_45_LOGO_27VU_OFF", &cCompImages::GetGraph45Logo27VUOff},
    {"COMP_GRAPH_45_LOGO_27VU_ON", &cCompImages::GetGraph45Logo27VUOn},
    {"COMP_GRAPH_45_LOGO_PEAK_OFF", &cCompImages::GetGraph45LogoPeakOff},
    {"COMP_GRAPH_45_LOGO_PEAK_ON", &cCompImages::GetGraph45LogoPeakOn},
    {"COMP_GRAPH_45_LOGO_RMS_OFF", &cCompImages::GetGraph45LogoRMSOff},
    {"COMP_GRAPH_45_LOGO_RMS_ON", &cCompImages::GetGraph45LogoRMSOn},
    {"COMP_GRAPH_45_LOGO_DUCKER_OFF", &cCompImages::GetGraph45LogoDuckerOff},
    {"COMP_GRAPH_45_LOGO_DUCKER_ON", &cCompImages::GetGraph45LogoDuckerOn},
    {"COMP_GRAPH_45_LOGO_LEVEL_AMP_OFF", &cCompImages::GetGraph45LogoLevelAmpOff},
    {"COMP_GRAPH_45_LOGO_LEVEL_AMP_ON", &cCompImages::GetGraph45LogoLevelAmpOn},
    {"COMP_GRAPH_45_LOGO_BUS_OFF", &cCompImages::GetGraph45LogoBusOff},
    {"COMP_GRAPH_45_LOGO_BUS_ON", &cCompImages::GetGraph45LogoBusOn},
};

const sKey<tGateGetter> GATE_KEYS[] = {
    {"GATE_GRAPH_45_LOGO_SRCEXP_OFF", &cGateImages::GetGraph45LogoSRCEXPOff},
    {"GATE_GRAPH_45_LOGO_SRCEXP_ON", &cGateImages::GetGraph45LogoSRCEXPOn},
};

// The image of the first key that begins the id, from the cache; false
// when no key matches (a missing cache gives a null image).
template <class tCache, class tGetter, size_t N>
bool Find(const sKey<tGetter> (&keys)[N], cUIManagerHolder::eHeldObject which, const QString &id, QImage &image)
{
    for (const sKey<tGetter> &key : keys)
    {
        if (id.startsWith(QLatin1String(key.mKey)))
        {
            if (tCache *cache = Cache<tCache>(which))
                image = (cache->*key.mGetter)();
            // True even without a cache: the id was recognised, so the caller neither searches the
            // other tables nor traces it as unhandled.
            return true;
        }
    }
    return false;
}

const char *const FX_LOGO_KEY = "FX_BUTTON_LOGO_OFF";

QQmlImageProviderBase *MakeFXProvider() { return new cQMLFXImageProvider; }
QQmlImageProviderBase *MakeProcessingProvider() { return new cQMLProcessingImageProvider; }

// The value is of no interest; initialising it runs the two registrations. The comma expression
// calls them in order and ends in true.
const bool gProvidersInstalled =
    (cQMLEngineManager::AddImageProviderMaker("fximages", &MakeFXProvider),
     cQMLEngineManager::AddImageProviderMaker("processingimages", &MakeProcessingProvider), true);
} // namespace QMLProcessingImageProvidersDetail

// Asynchronous loading is forced, so requests run off the GUI thread; this is why they take the
// cache lock.
cQMLFXImageProvider::cQMLFXImageProvider()
    : QQuickImageProvider(QQmlImageProviderBase::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QImage cQMLFXImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    using namespace QMLProcessingImageProvidersDetail;
    // An unknown id is turned away before the lock is taken, and size is left unwritten.
    if (!id.startsWith(QLatin1String(FX_LOGO_KEY)))
    {
        ERR_TRACE("Unhandled style in cQMLFXImageProvider");
        return QImage();
    }
    // For "FX_BUTTON_LOGO_OFF**12**" the section between the markers is "12", giving unit type 12.
    // An id without markers, or with text that is no number, gives 0.
    const cCacheLock lock;
    // The unit type sits between the first two "**" markers.
    const int unitType = id.section(QStringLiteral("**"), 1, 1).toInt();
    cFXImages *images = Cache<cFXImages>(cUIManagerHolder::HELD_FX_IMAGES);
    const QImage image = images != nullptr ? images->GetFXUnitLogo(unitType) : QImage();
    // The caller may pass no size. A null image reports 0 by 0.
    if (size != nullptr)
        *size = image.size();
    return image;
}

cQMLProcessingImageProvider::cQMLProcessingImageProvider()
    : QQuickImageProvider(QQmlImageProviderBase::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QImage cQMLProcessingImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    using namespace QMLProcessingImageProvidersDetail;
    // One lock spans all three searches, so the caches cannot change under it between finding a
    // cache and calling its getter.
    const cCacheLock lock;
    QImage image;
    // The searches stop at the first table that knows the id; only when all three fail is it
    // traced and a null image returned.
    if (!Find<cPreampModelImages>(PREAMP_KEYS, cUIManagerHolder::HELD_PREAMP_MODEL_IMAGES, id, image) &&
        !Find<cCompImages>(COMP_KEYS, cUIManagerHolder::HELD_COMP_IMAGES, id, image) &&
        !Find<cGateImages>(GATE_KEYS, cUIManagerHolder::HELD_GATE_IMAGES, id, image))
    {
        ERR_TRACE("Unhandled style in cQMLProcessingImageProvider");
        return QImage();
    }
    if (size != nullptr)
        *size = image.size();
    return image;
}
