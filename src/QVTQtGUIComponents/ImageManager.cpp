/*
 * Loads the program's bitmaps from the compiled resources and shares them through one lazily built
 * manager. The first call of Instance constructs the fader, texture, logo and LED images together;
 * later calls only read an atomic pointer. Creation and removal are serialised by one mutex, while
 * readers of the images take no lock, because the images are const.
 */
#include "QVTQtGUIComponents/ImageManager.h"

#include "Constants/StyleKeys.h"

#include <QMutexLocker>
#include <QString>

// The artwork is compiled into the program library; registering it again
// is harmless.
static void RegisterImageManagerArtwork()
{
    Q_INIT_RESOURCE(Artwork);
}

cFaderImages::cFaderImages()
    : mSimpleOverviewFader(QStringLiteral(":/Faders/Fader_GEQ_Overview_9x4.png")),
      mPlasticAlienFader(QStringLiteral(":/Faders/Fader_GEQ_FCS960_21x33.png")),
      mPlasticAlienOverviewFader(QStringLiteral(":/Faders/Fader_GEQ_FCS960_7x12.png")),
      mBackInBlackFader(QStringLiteral(":/Faders/Fader_GEQ_dbx2231_21x40.png")),
      mBackInBlackEditorFader(QStringLiteral(":/Faders/Fader_GEQ_dbx2231_14x27.png")),
      mBackInBlackOverviewFader(QStringLiteral(":/Faders/Fader_GEQ_dbx2231_9x16.png")),
      mBrushedAluFader(QStringLiteral(":/Faders/Fader_GEQ_DN360_21x40.png")),
      mBrushedAluEditorFader(QStringLiteral(":/Faders/Fader_GEQ_DN360_14x27.png")),
      mBrushedAluOverviewFader(QStringLiteral(":/Faders/Fader_GEQ_DN360_9x16.png")),
      mMinorityReportFader(QStringLiteral(":/Faders/Fader_GEQ_MinorityReport_21x30.png")),
      mMinorityReportEditorFader(QStringLiteral(":/Faders/Fader_GEQ_MinorityReport_14x20.png")),
      mMinorityReportOverviewFader(QStringLiteral(":/Faders/Fader_GEQ_MinorityReport_9x16.png")),
      mBadScienceFader(QStringLiteral(":/Faders/Fader_GEQ_BadScience_21x40.png")),
      mBadScienceEditorFader(QStringLiteral(":/Faders/Fader_GEQ_BadScience_14x27.png")),
      mBadScienceOverviewFader(QStringLiteral(":/Faders/Fader_GEQ_BadScience_9x16.png"))
{
}

// The table holds pointers to the members, so a lookup copies only the image it returns, and
// QImage shares its pixels on copy. A new skin needs its member, its path in the constructor and
// its row here.
QImage cFaderImages::GetKnob(const QString &skin) const
{
    const std::pair<const QString &, const QImage *> knobs[] = {
        {SIMPLE_OVERVIEW_FADER, &mSimpleOverviewFader},
        {PLASTIC_ALIEN_FADER, &mPlasticAlienFader},
        {PLASTIC_ALIEN_OVERVIEW_FADER, &mPlasticAlienOverviewFader},
        {BACK_IN_BLACK_FADER, &mBackInBlackFader},
        {BACK_IN_BLACK_EDITOR_FADER, &mBackInBlackEditorFader},
        {BACK_IN_BLACK_OVERVIEW_FADER, &mBackInBlackOverviewFader},
        {BRUSHED_ALU_FADER, &mBrushedAluFader},
        {BRUSHED_ALU_EDITOR_FADER, &mBrushedAluEditorFader},
        {BRUSHED_ALU_OVERVIEW_FADER, &mBrushedAluOverviewFader},
        {MINORITY_REPORT_FADER, &mMinorityReportFader},
        {MINORITY_REPORT_EDITOR_FADER, &mMinorityReportEditorFader},
        {MINORITY_REPORT_OVERVIEW_FADER, &mMinorityReportOverviewFader},
        {BAD_SCIENCE_FADER, &mBadScienceFader},
        {BAD_SCIENCE_EDITOR_FADER, &mBadScienceEditorFader},
        {BAD_SCIENCE_OVERVIEW_FADER, &mBadScienceOverviewFader},
    };
    for (const auto &knob : knobs)
        if (skin == knob.first)
            return *knob.second;
    return QImage();
}

cTextureImages::cTextureImages()
    : mBlackFoam(QStringLiteral(":/Textures/Black_Foam_30x260.png")),
      mRedConstructionLines(QStringLiteral(":/Textures/Red_Construction_Lines_Tilable_364x364.png")),
      mBluePowderCoat(QStringLiteral(":/Textures/Blue_Powder_Coat_760x235.png"))
{
}

QMutex cImageManager::mInstanceMutex;
std::atomic<cImageManager *> cImageManager::mInstance{nullptr};
std::atomic<int> cImageManager::mConstructions{0};

// The artwork must be registered before any image is loaded. The comma expression does this in the
// initialiser of mFaderImages, which is declared first and therefore initialised first; a member
// with an image placed above it would load too early.
cImageManager::cImageManager()
    : mFaderImages((RegisterImageManagerArtwork(), std::make_unique<cFaderImages>())),
      mTextureImages(std::make_unique<cTextureImages>()),
      mGEQConstQLogo(QStringLiteral(":/Logos/GEQConstQLogo.png")),
      mGEQNonConstQLogo(QStringLiteral(":/Logos/GEQNonConstQLogo.png")),
      mGEQDigiQLogo(QStringLiteral(":/Logos/GEQDigiQLogo.png")),
      mGEQHybridLogo(QStringLiteral(":/Logos/GEQHybridLogo.png")),
      mRTALEDOff(QStringLiteral(":/RTALED_Off_5x5.png")),
      mRTALEDOn(QStringLiteral(":/RTALED_On_5x5.png")),
      mGateDuckerLogo(QStringLiteral(":/Logos/GateDuckerLogo.png"))
{
    // Not counted down on deletion: Instance, DeleteInstance and Instance again give 2.
    mConstructions.fetch_add(1);
}

cImageManager::~cImageManager()
{
    // Without these resets the members would go in reverse order of declaration: the logos first,
    // then the textures, and the fader images last.
    mFaderImages.reset();
    mTextureImages.reset();
}

cImageManager *cImageManager::Instance()
{
    // The acquire pairs with the release store below: a thread that sees the pointer also sees the
    // fully loaded images behind it.
    cImageManager *manager = mInstance.load(std::memory_order_acquire);
    if (manager != nullptr)
        return manager;
    QMutexLocker lock(&mInstanceMutex);
    // Checked again under the lock, because two threads may both have read null above; the second
    // then finds the first one's manager. Relaxed is enough here, as the mutex already orders the
    // accesses.
    manager = mInstance.load(std::memory_order_relaxed);
    if (manager == nullptr)
    {
        manager = new cImageManager;
        // Published only after the constructor has finished, so the path without the lock cannot
        // return a half-built manager.
        mInstance.store(manager, std::memory_order_release);
    }
    return manager;
}

void cImageManager::DeleteInstance()
{
    cImageManager *manager = nullptr;
    {
        QMutexLocker lock(&mInstanceMutex);
        // Taking the pointer out under the lock means that of two callers only one gets it; the
        // other deletes null, which does nothing. The destructor then runs with the mutex
        // released.
        manager = mInstance.exchange(nullptr);
    }
    delete manager;
}

int cImageManager::ConstructionCount()
{
    return mConstructions.load();
}
