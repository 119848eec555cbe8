// The QML image providers of the FX and processing logos over the holder's
// real image caches: ids matched by prefix, sizes as stored whatever size
// is asked for, the FX unit type read from the id, and unknown ids traced.
#include "TouchScreen/Forms/QMLProcessingImageProviders.h"

#include "QVTQtGUIComponents/QMLEngineManager.h"

#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Forms/ImageCacheHolder.h"

#include <gtest/gtest.h>

#include <QQmlEngine>

// The holder is declared first, so its image caches exist before either provider is constructed
// and are still there when the providers are destroyed. Tests reach the same caches through the
// holder's static Cache(), which lets them compare a provider's picture with the cache's own.
class QMLProcessingImageProvidersTest : public testing::Test
{
protected:
    cImageCacheHolder mHolder;
    cQMLProcessingImageProvider mProcessing;
    cQMLFXImageProvider mFX;
};

TEST_F(QMLProcessingImageProvidersTest, APreampLogoComesAtItsOwnSizeAndByPrefix)
{
    // The size starts out invalid, so the check below shows that the provider wrote the stored
    // size into it.
    QSize size;
    // The 200x100 asked for has no effect: the logo comes back unscaled at 24x16.
    const QImage logo = mProcessing.requestImage("PREAMP_MODEL_DSV_LOGO", &size, QSize(200, 100));
    EXPECT_EQ(logo.size(), QSize(24, 16));
    EXPECT_EQ(size, QSize(24, 16));
    auto *cache = cImageCacheHolder::Cache<cPreampModelImages>(cUIManagerHolder::HELD_PREAMP_MODEL_IMAGES);
    EXPECT_EQ(logo, cache->GetDualStageValveMiniLogo());
    // The text after the key does not change the answer, so a caller may append a suffix such as
    // "?strip=4" to the id and still get the same logo.
    EXPECT_EQ(mProcessing.requestImage("PREAMP_MODEL_DSV_LOGO?strip=4", &size, QSize()), logo);
    EXPECT_EQ(mProcessing.requestImage("PREAMP_MODEL_SSV_LOGO", &size, QSize()), cache->GetSingleStageValveMiniLogo());
}

TEST_F(QMLProcessingImageProvidersTest, EveryCompressorAndGateKeyGivesItsCachesLogo)
{
    auto *comp = cImageCacheHolder::Cache<cCompImages>(cUIManagerHolder::HELD_COMP_IMAGES);
    auto *gate = cImageCacheHolder::Cache<cGateImages>(cUIManagerHolder::HELD_GATE_IMAGES);
    // Each row pairs an id with the picture the cache's own getter returns. QImage's == compares
    // the pictures themselves, so a key wired to another type's or state's logo fails here as long
    // as the two pictures differ.
    const std::pair<const char *, QImage> rows[] = {
        {"COMP_GRAPH_45_LOGO_1176_OFF", comp->GetGraph45Logo1176Off()},
        {"COMP_GRAPH_45_LOGO_1176_ON", comp->GetGraph45Logo1176On()},
        {"COMP_GRAPH_45_LOGO_DYNA_COMP_OFF", comp->GetGraph45LogoDynaCompOff()},
        {"COMP_GRAPH_45_LOGO_DYNA_COMP_ON", comp->GetGraph45LogoDynaCompOn()},
        {"COMP_GRAPH_45_LOGO_OPTO_OFF", comp->GetGraph45LogoOptoOff()},
        {"COMP_GRAPH_45_LOGO_OPTO_ON", comp->GetGraph45LogoOptoOn()},
        {"COMP_GRAPH_45_LOGO_27J_OFF", comp->GetGraph45Logo27JOff()},
        {"COMP_GRAPH_45_LOGO_27J_ON", comp->GetGraph45Logo27JOn()},
        {"COMP_GRAPH_45_LOGO_27VU_OFF", comp->GetGraph45Logo27VUOff()},
        {"COMP_GRAPH_45_LOGO_27VU_ON", comp->GetGraph45Logo27VUOn()},
        {"COMP_GRAPH_45_LOGO_PEAK_OFF", comp->GetGraph45LogoPeakOff()},
        {"COMP_GRAPH_45_LOGO_PEAK_ON", comp->GetGraph45LogoPeakOn()},
        {"COMP_GRAPH_45_LOGO_RMS_OFF", comp->GetGraph45LogoRMSOff()},
        {"COMP_GRAPH_45_LOGO_RMS_ON", comp->GetGraph45LogoRMSOn()},
        {"COMP_GRAPH_45_LOGO_DUCKER_OFF", comp->GetGraph45LogoDuckerOff()},
        {"COMP_GRAPH_45_LOGO_DUCKER_ON", comp->GetGraph45LogoDuckerOn()},
        {"COMP_GRAPH_45_LOGO_LEVEL_AMP_OFF", comp->GetGraph45LogoLevelAmpOff()},
        {"COMP_GRAPH_45_LOGO_LEVEL_AMP_ON", comp->GetGraph45LogoLevelAmpOn()},
        {"COMP_GRAPH_45_LOGO_BUS_OFF", comp->GetGraph45LogoBusOff()},
        {"COMP_GRAPH_45_LOGO_BUS_ON", comp->GetGraph45LogoBusOn()},
        {"GATE_GRAPH_45_LOGO_SRCEXP_OFF", gate->GetGraph45LogoSRCEXPOff()},
        {"GATE_GRAPH_45_LOGO_SRCEXP_ON", gate->GetGraph45LogoSRCEXPOn()},
    };
    for (const auto &[key, expected] : rows)
    {
        QSize size;
        const QImage image = mProcessing.requestImage(QString::fromLatin1(key), &size, QSize(10, 10));
        // Both the picture and the reported size must be 45x45, though each request asks for
        // 10x10.
        EXPECT_EQ(image.size(), QSize(45, 45)) << key;
        EXPECT_EQ(size, QSize(45, 45)) << key;
        EXPECT_EQ(image, expected) << key;
    }
    // Off and on differ, and no two types share a logo.
    EXPECT_NE(comp->GetGraph45LogoOptoOff(), comp->GetGraph45LogoOptoOn());
    EXPECT_NE(comp->GetGraph45LogoOptoOff(), comp->GetGraph45LogoBusOff());
    QSize size;
    // These two checks go past the cache to the resource files, since the table alone would pass
    // if a getter and the provider shared a wrong picture. A missing file would load as a null
    // QImage, which could not equal the 45x45 logo seen in the loop. The DYNA_COMP key is worth
    // pinning because its file goes by a different name.
    EXPECT_EQ(mProcessing.requestImage(QStringLiteral("COMP_GRAPH_45_LOGO_OPTO_ON"), &size, QSize()),
              QImage(QStringLiteral(":/CompGraphLogos/GraphLogos/Opto_On_45x45.png")));
    EXPECT_EQ(mProcessing.requestImage(QStringLiteral("COMP_GRAPH_45_LOGO_DYNA_COMP_OFF"), &size, QSize()),
              QImage(QStringLiteral(":/CompGraphLogos/GraphLogos/Bruvik_Off_45x45.png")));
}

TEST_F(QMLProcessingImageProvidersTest, AnUnknownIdIsTracedAndLeavesTheSizeAlone)
{
    // The collector has to exist before the requests, or their traces would be missed.
    cTraceCollector traces;
    QSize size(7, 7);
    // Only the case differs from a valid key, so the match is case-sensitive. The 7x7 put in
    // beforehand shows that a failed request does not write to the size.
    EXPECT_TRUE(mProcessing.requestImage("preamp_model_dsv_logo", &size, QSize()).isNull());
    EXPECT_EQ(size, QSize(7, 7));
    EXPECT_EQ(traces.Count("Unhandled style in cQMLProcessingImageProvider"), 1);
    // The unit type here is well formed; it is the ON in the key that the FX provider does not
    // know.
    EXPECT_TRUE(mFX.requestImage("FX_BUTTON_LOGO_ON UnitType: **3**", &size, QSize()).isNull());
    EXPECT_EQ(size, QSize(7, 7));
    EXPECT_EQ(traces.Count("Unhandled style in cQMLFXImageProvider"), 1);
}

TEST_F(QMLProcessingImageProvidersTest, TheFXLogoIsThatOfTheUnitTypeBetweenTheMarkers)
{
    auto *fx = cImageCacheHolder::Cache<cFXImages>(cUIManagerHolder::HELD_FX_IMAGES);
    QSize size;
    // The number between the double asterisks picks the logo, here 12. The size reported is again
    // that of the stored picture, not the 1x1 asked for.
    const QImage twelve = mFX.requestImage("FX_BUTTON_LOGO_OFF UnitType: **12**", &size, QSize(1, 1));
    EXPECT_EQ(twelve, fx->GetFXUnitLogo(12));
    EXPECT_EQ(size, twelve.size());
    // An id without markers, or with text between them that is not a number, falls back to unit
    // type 0 instead of failing.
    EXPECT_EQ(mFX.requestImage("FX_BUTTON_LOGO_OFF", &size, QSize()), fx->GetFXUnitLogo(0));
    EXPECT_EQ(mFX.requestImage("FX_BUTTON_LOGO_OFF UnitType: **abc**", &size, QSize()), fx->GetFXUnitLogo(0));
    // Without this difference the checks above would also pass for a provider that ignored the
    // unit type.
    EXPECT_NE(twelve, fx->GetFXUnitLogo(0));

    cTraceCollector traces;
    // Type 40 parses as a number but has no logo, so the caller gets the null unit's label and one
    // trace. This differs from an unknown key, which gives a null image.
    EXPECT_EQ(mFX.requestImage("FX_BUTTON_LOGO_OFF UnitType: **40**", &size, QSize()), fx->GetNullUnitLabelOn());
    EXPECT_EQ(traces.Count("Unandled EFXUnitType: 40"), 1);
}

TEST_F(QMLProcessingImageProvidersTest, TheProgramsEngineCarriesBothProviders)
{
    QQmlEngine *engine = cQMLEngineManager::Instance()->GetEngine();
    EXPECT_NE(dynamic_cast<cQMLFXImageProvider *>(engine->imageProvider("fximages")), nullptr);
    EXPECT_NE(dynamic_cast<cQMLProcessingImageProvider *>(engine->imageProvider("processingimages")), nullptr);
    EXPECT_NE(engine->imageProvider("graphicsfactory"), nullptr);
    // The engine goes while the fixture's holder is still alive. The checks above are EXPECTs, so
    // a failure there does not skip this step.
    cQMLEngineManager::DeleteInstance();
}
