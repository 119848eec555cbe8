// The bitmaps of the program's resources that painters and widgets draw:
// fader-skin knobs, textures, graphic-EQ and gate logos and the RTA LEDs.
// Loaded once, read-only afterwards; users copy an image (a reference) and
// scale it as they draw.
#pragma once

#include <QImage>
#include <QMutex>

#include <atomic>
#include <memory>

class QString;

// The knob of every resource fader skin: full size, editor and overview.
class cFaderImages
{
public:
    cFaderImages();
    virtual ~cFaderImages() = default;
    cFaderImages(const cFaderImages &) = delete;
    cFaderImages &operator=(const cFaderImages &) = delete;

    // The knob of a skin by its exact name; null for another name.
    QImage GetKnob(const QString &skin) const;

    const QImage mSimpleOverviewFader;
    const QImage mPlasticAlienFader;
    const QImage mPlasticAlienOverviewFader;
    const QImage mBackInBlackFader;
    const QImage mBackInBlackEditorFader;
    const QImage mBackInBlackOverviewFader;
    const QImage mBrushedAluFader;
    const QImage mBrushedAluEditorFader;
    const QImage mBrushedAluOverviewFader;
    const QImage mMinorityReportFader;
    const QImage mMinorityReportEditorFader;
    const QImage mMinorityReportOverviewFader;
    const QImage mBadScienceFader;
    const QImage mBadScienceEditorFader;
    const QImage mBadScienceOverviewFader;
};

class cTextureImages
{
public:
    cTextureImages();
    virtual ~cTextureImages() = default;
    cTextureImages(const cTextureImages &) = delete;
    cTextureImages &operator=(const cTextureImages &) = delete;

    const QImage mBlackFoam;
    const QImage mRedConstructionLines;
    const QImage mBluePowderCoat;
};

class cImageManager
{
public:
    cImageManager(const cImageManager &) = delete;
    cImageManager &operator=(const cImageManager &) = delete;

    // Any thread: the one manager, built with every image on first use.
    static cImageManager *Instance();
    // Deletes the manager; only when no thread can still read it
    // (shutdown). A later Instance builds a new one.
    static void DeleteInstance();
    // How many managers were built, for tests of the single creation.
    static int ConstructionCount();

    // Released first when the manager goes, fader images before textures,
    // then the manager's own images.
    std::unique_ptr<cFaderImages> mFaderImages;
    std::unique_ptr<cTextureImages> mTextureImages;
    const QImage mGEQConstQLogo;
    const QImage mGEQNonConstQLogo;
    const QImage mGEQDigiQLogo;
    const QImage mGEQHybridLogo;
    const QImage mRTALEDOff;
    const QImage mRTALEDOn;
    const QImage mGateDuckerLogo;

private:
    cImageManager();
    virtual ~cImageManager();

    static QMutex mInstanceMutex;
    static std::atomic<cImageManager *> mInstance; // written under mInstanceMutex
    static std::atomic<int> mConstructions;
};
