// The graphic EQ fader bank over a running core, rendered offscreen at
// scaling factor 1, and the GEQ type driver's looks: the faders and their
// controller objects, the centred bank, the labels, the style and bypass
// rules, the looks, and the messages the drivers take.
#include "QVTQtGUIComponents/GraphicEQWidget.h"

#include "QVTCommon/Protocol/GraphicEQWidgetProtocol.h"
#include "QVTQtGUIComponents/GraphicEQTypeDriver.h"
#include "QVTQtGUIComponents/GraphicEQWidgetDriver.h"
#include "QtGUIComponents/Widgets/FaderWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "RTAManagerFixture.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace GraphicEQWidgetTest
{
namespace G = GraphicEQWidgetProtocol;

class FaderBank : public cRTAManagerFixture
{
protected:
    void SetUp() override
    {
        cRTAManagerFixture::SetUp();
        mBank = std::make_unique<cGraphicEQWidget>(cControlData(&mControl));
        mBank->resize(548, 300);
    }
    void TearDown() override
    {
        mBank.reset();
        cRTAManagerFixture::TearDown();
    }
    void Send(UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(mBank->GetDriver()->GetHandle(), method, payload));
        Settle();
    }
    cControlData::cControlDataInternal mControl{nullptr, 0, TOUCHSCREEN_PROCESSING, nullptr};
    std::unique_ptr<cGraphicEQWidget> mBank;
};

TEST_F(FaderBank, TwentyEightLabelledFadersShareTheWidthAndStayCentred)
{
    mBank->Init("Bank Test", 28, QStringLiteral("BACK_IN_BLACK_FADER"), true);
    mBank->show();
    Settle();
    // 548 less two padded gain labels of 24 leaves 500: 17 per fader.
    EXPECT_EQ(mBank->GetTotalFaderWidth(), 476);
    ASSERT_NE(mBank->GetFader(0), nullptr);
    ASSERT_NE(mBank->GetFader(27), nullptr);
    EXPECT_EQ(mBank->GetFader(0)->width(), 17);
    const int left = mBank->GetFader(0)->x();
    const int right = mBank->width() - (mBank->GetFader(27)->x() + mBank->GetFader(27)->width());
    EXPECT_LE(std::abs(left - right), 1) << left << " " << right;
    EXPECT_EQ(mBank->GetLabel(0)->GetText(), QStringLiteral("31"));
    EXPECT_EQ(mBank->GetLabel(27)->GetText(), QStringLiteral("16k"));
    EXPECT_EQ(mBank->GetFader(28), nullptr);
    EXPECT_STREQ(mBank->GetBandFaderNetObjectName(0), "Bank Test Fader 01");
    EXPECT_STREQ(mBank->GetBandFaderNetObjectName(27), "Bank Test Fader 28");
    EXPECT_EQ(mBank->GetBandFaderNetObjectName(28), nullptr);
    EXPECT_EQ(mBank->objectName(), QStringLiteral("Bank Test"));
    // Each fader is one of a repeated set, as the window's object map reads it.
    for (int band : {0, 27})
    {
        EXPECT_EQ(mBank->GetFader(band)->objectName(), QStringLiteral("GEQFader%1").arg(band));
        EXPECT_TRUE(mBank->GetFader(band)->property("DynamicWidget").toBool()) << band;
        EXPECT_EQ(mBank->GetFader(band)->property("DynamicBaseName").toString(), QStringLiteral("GEQFader")) << band;
    }
}

TEST_F(FaderBank, WithoutLabelsThereAreNoLabelsAndTooManyLabelledBandsShowNone)
{
    mBank->Init("Bank Test", 30, QStringLiteral("BRUSHED_ALU_FADER"), true);
    Settle();
    EXPECT_EQ(mBank->GetLabel(0), nullptr);
    EXPECT_NE(mBank->GetFader(29), nullptr);
    mBank->FaderConnectedToExternalControlChanged(0); // nothing to restyle
}

TEST_F(FaderBank, SetUpOnceStyleOnceAndTheFirstBypassAlwaysApplies)
{
    EXPECT_EQ(mBank->GetBandFaderNetObjectName(0), nullptr); // before set-up
    mBank->SetStyle(QStringLiteral("BRUSHED_ALU_FADER"));
    EXPECT_EQ(mBank->GetStyle(), QStringLiteral("INVALID_FADER"));
    mBank->Init("Bank Test", 4, QStringLiteral("BACK_IN_BLACK_FADER"), false);
    mBank->Init("Bank Again", 8, QStringLiteral("BRUSHED_ALU_FADER"), false);
    EXPECT_EQ(mBank->GetBandCount(), 4);
    EXPECT_EQ(mBank->GetStyle(), QStringLiteral("BACK_IN_BLACK_FADER"));

    // A bypass from the rack arrives on the dispatch thread and reaches the
    // faders on the GUI thread; the first value is applied even when it is
    // the faders' own.
    mBank->GetFader(2)->SetBypassed(true);
    Send(G::P_BYPASS, {0});
    EXPECT_FALSE(mBank->GetFader(2)->IsBypassed());
    Send(G::P_BYPASS, {1});
    EXPECT_TRUE(mBank->GetFader(2)->IsBypassed());
    mBank->GetFader(2)->SetBypassed(false);
    Send(G::P_BYPASS, {1}); // the same value again leaves the faders alone
    EXPECT_FALSE(mBank->GetFader(2)->IsBypassed());
    Send(G::P_BYPASS, {}); // an empty bypass is refused
    EXPECT_FALSE(mBank->GetFader(2)->IsBypassed());
}

TEST_F(FaderBank, EveryLookPaintsTheWholeBankAndTheBlackLookFillsItsFace)
{
    mBank->Init("Bank Test", 12, QStringLiteral("BAD_SCIENCE_FADER"), true);
    for (const char *style : {"BACK_IN_BLACK_FADER", "BRUSHED_ALU_FADER", "MINORITY_REPORT_EDITOR_FADER",
                              "BAD_SCIENCE_OVERVIEW_FADER", "PLASTIC_ALIEN_FADER", "SIMPLE_OVERVIEW_FADER"})
    {
        mBank->SetStyle(QString::fromLatin1(style));
        const QImage image = mBank->grab().toImage();
        EXPECT_EQ(image.size(), mBank->size()) << style;
    }
    // The black look fills its face.
    mBank->SetStyle(QStringLiteral("BACK_IN_BLACK_FADER"));
    const QImage image = mBank->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(3, 100)), QColor(40, 40, 40));
}

int Distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

std::string Rgb(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha()).toStdString();
}

int OpaquePixels(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return count;
}

struct sLookCase
{
    const char *style;
    bool textured;
    int stripTop; // -1: no label strip
};

// Each look's face and, with labels, its label strip across the top, whose
// inside stands out from the face just above it.
TEST_F(FaderBank, EachLookHasItsFaceAndItsLabelStrip)
{
    const sLookCase cases[] = {
        {"BACK_IN_BLACK_FADER", false, 6}, {"BRUSHED_ALU_FADER", true, 6},  {"MINORITY_REPORT_FADER", true, 7},
        {"BAD_SCIENCE_FADER", true, 8},    {"PLASTIC_ALIEN_FADER", true, -1}, {"BRUSHED_ALU_EDITOR_FADER", true, 6},
    };
    mBank->Init("Bank Test", 28, QStringLiteral("SIMPLE_OVERVIEW_FADER"), true);
    for (const sLookCase &c : cases)
    {
        mBank->SetStyle(QString::fromLatin1(c.style));
        mBank->grab();
        const QImage face = mBank->GetBackgroundPixmap().toImage();
        ASSERT_EQ(face.size(), mBank->size()) << c.style;
        if (c.textured)
        {
            // The face is covered wall to wall, inside the rounded corners.
            EXPECT_EQ(OpaquePixels(face, QRect(6, 30, mBank->width() - 12, mBank->height() - 36)),
                      (mBank->width() - 12) * (mBank->height() - 36))
                << c.style;
        }
        if (c.stripTop < 0)
            continue;
        const int x = mBank->width() - 30; // clear of the strip's logo
        const QColor above = face.pixelColor(x, 2);
        const QColor inside = face.pixelColor(x, c.stripTop + 2);
        EXPECT_EQ(inside.alpha(), 255) << c.style;
        EXPECT_GT(Distance(above, inside), 20) << c.style << " " << Rgb(above) << " " << Rgb(inside);
    }
    // Looks of different families have faces of their own.
    mBank->SetStyle(QStringLiteral("BRUSHED_ALU_FADER"));
    mBank->grab();
    const QColor alu = mBank->GetBackgroundPixmap().toImage().pixelColor(100, 200);
    mBank->SetStyle(QStringLiteral("BAD_SCIENCE_FADER"));
    mBank->grab();
    const QColor red = mBank->GetBackgroundPixmap().toImage().pixelColor(100, 200);
    EXPECT_GT(Distance(alu, red), 60) << Rgb(alu) << " " << Rgb(red);
}

// At another scaling factor the label strip keeps its unscaled place, 7 in
// from each side and 6 down in the black look; only its height grows.
TEST_F(FaderBank, TheLabelStripKeepsItsPlaceAtAnotherScalingFactor)
{
    struct sScaling
    {
        sScaling() { cScreenScaling::SetScalingFactor(2.0); }
        ~sScaling() { cScreenScaling::SetScalingFactor(1.0); }
    } scaling;
    mBank->Init("Bank Test", 28, QStringLiteral("BACK_IN_BLACK_FADER"), true);
    mBank->grab();
    const QImage face = mBank->GetBackgroundPixmap().toImage();
    const QColor plain(60, 60, 60);
    const int width = mBank->width();
    // Down: the face above row 6, the strip from it.
    EXPECT_EQ(face.pixelColor(width - 30, 4), plain);
    EXPECT_GT(Distance(face.pixelColor(width - 30, 8), plain), 20) << Rgb(face.pixelColor(width - 30, 8));
    // Across, on a row of the strip: from 7 to the width less 7.
    for (int x : {5, width - 5})
        EXPECT_EQ(face.pixelColor(x, 16), plain) << x;
    for (int x : {8, width - 9})
        EXPECT_GT(Distance(face.pixelColor(x, 16), plain), 20) << x << " " << Rgb(face.pixelColor(x, 16));
}

// The gain labels stand in the room left and right of the bank in every
// look, the lined looks included.
TEST_F(FaderBank, TheGainLabelsStandBesideTheBankInEveryLook)
{
    mBank->Init("Bank Test", 28, QStringLiteral("SIMPLE_OVERVIEW_FADER"), true);
    mBank->show();
    Settle();
    for (const char *style : {"BACK_IN_BLACK_FADER", "BRUSHED_ALU_FADER", "MINORITY_REPORT_FADER",
                              "BAD_SCIENCE_FADER", "PLASTIC_ALIEN_FADER", "SIMPLE_OVERVIEW_FADER"})
    {
        mBank->SetStyle(QString::fromLatin1(style));
        mBank->grab();
        const QImage scale = mBank->GetScalePixmap().toImage();
        const int left = mBank->GetFader(0)->x();
        ASSERT_GE(left, 20) << style;
        const int right = mBank->GetFader(27)->x() + mBank->GetFader(27)->width();
        EXPECT_GT(OpaquePixels(scale, QRect(0, 0, left - 1, mBank->height())), 10) << style;
        EXPECT_GT(OpaquePixels(scale, QRect(right + 1, 0, mBank->width() - right - 2, mBank->height())), 10) << style;
    }
}

// The frequency labels read against each face: dark over the light
// aluminium and the blue coat, light over the black and red ones.
TEST_F(FaderBank, TheLabelsAreDarkOverTheLightFacesAndLightOverTheDarkOnes)
{
    const struct
    {
        const char *style;
        bool dark;
    } cases[] = {{"BRUSHED_ALU_FADER", true},          {"MINORITY_REPORT_FADER", true},
                 {"BRUSHED_ALU_EDITOR_FADER", true},   {"MINORITY_REPORT_EDITOR_FADER", true},
                 {"BACK_IN_BLACK_FADER", false},       {"BAD_SCIENCE_FADER", false},
                 {"BACK_IN_BLACK_EDITOR_FADER", false}, {"PLASTIC_ALIEN_FADER", false}};
    mBank->Init("Bank Test", 28, QStringLiteral("SIMPLE_OVERVIEW_FADER"), true);
    for (const auto &c : cases)
    {
        mBank->SetStyle(QString::fromLatin1(c.style));
        const sFontStyle &style = mBank->GetLabel(3)->GetFontStyle();
        ASSERT_NE(style.mColour, nullptr) << c.style;
        EXPECT_EQ(style.mColour->lightness() < 100, c.dark) << c.style << " " << Rgb(*style.mColour);
    }
}

// A band held by a surface control keeps its label as drawn in the named
// looks; only any other look greys it.
TEST_F(FaderBank, AHeldBandsLabelChangesOnlyInLooksWithoutANameOfTheirOwn)
{
    const struct
    {
        const char *style;
        bool changes;
    } cases[] = {{"BRUSHED_ALU_FADER", false},          {"MINORITY_REPORT_FADER", false},
                 {"BRUSHED_ALU_EDITOR_FADER", false},   {"MINORITY_REPORT_EDITOR_FADER", false},
                 {"PLASTIC_ALIEN_FADER", false},        {"BACK_IN_BLACK_FADER", false},
                 {"BAD_SCIENCE_FADER", false},          {"BACK_IN_BLACK_EDITOR_FADER", false},
                 {"BAD_SCIENCE_EDITOR_FADER", false},   {"SIMPLE_OVERVIEW_FADER", true}};
    mBank->Init("Bank Test", 28, QStringLiteral("SIMPLE_OVERVIEW_FADER"), true);
    for (const auto &c : cases)
    {
        mBank->SetStyle(QString::fromLatin1(c.style));
        cTextDisplay *label = mBank->GetLabel(5);
        const QImage free = label->grab().toImage();
        mBank->GetFader(5)->ConnectedToExternalControl();
        const QImage held = label->grab().toImage();
        EXPECT_EQ(free != held, c.changes) << c.style;
        mBank->GetFader(5)->DisconnectedFromExternalControl();
        EXPECT_EQ(label->grab().toImage(), free) << c.style;
    }
}

struct sTypeCase
{
    UBYTE type;
    const char *normal;
    const char *editor;
    const char *overview;
};

TEST(GraphicEQTypeDriver, EachTypeHasItsLookInEveryView)
{
    const sTypeCase cases[] = {
        {0, "BACK_IN_BLACK_FADER", "BACK_IN_BLACK_EDITOR_FADER", "BACK_IN_BLACK_OVERVIEW_FADER"},
        {1, "BRUSHED_ALU_FADER", "BRUSHED_ALU_EDITOR_FADER", "BRUSHED_ALU_OVERVIEW_FADER"},
        {2, "MINORITY_REPORT_FADER", "MINORITY_REPORT_EDITOR_FADER", "MINORITY_REPORT_OVERVIEW_FADER"},
        {3, "BAD_SCIENCE_FADER", "BAD_SCIENCE_EDITOR_FADER", "BAD_SCIENCE_OVERVIEW_FADER"},
        {4, "BACK_IN_BLACK_FADER", "BACK_IN_BLACK_EDITOR_FADER", "BACK_IN_BLACK_OVERVIEW_FADER"},
        {5, "BACK_IN_BLACK_FADER", "BACK_IN_BLACK_EDITOR_FADER", "BACK_IN_BLACK_OVERVIEW_FADER"},
        {255, "BACK_IN_BLACK_FADER", "BACK_IN_BLACK_EDITOR_FADER", "BACK_IN_BLACK_OVERVIEW_FADER"},
    };
    for (const sTypeCase &c : cases)
    {
        const eGEQType type = eGEQType(c.type);
        EXPECT_EQ(cGraphicEQTypeDriver::GetFaderStyleFromGEQType(type), QString::fromLatin1(c.normal)) << int(c.type);
        EXPECT_EQ(cGraphicEQTypeDriver::GetEditorFaderStyleFromGEQType(type), QString::fromLatin1(c.editor));
        EXPECT_EQ(cGraphicEQTypeDriver::GetOverviewFaderStyleFromGEQType(type), QString::fromLatin1(c.overview));
    }
}

class cHeardType : public cGraphicEQTypeDriver
{
public:
    cHeardType() : cGraphicEQTypeDriver("GEQ Type Test") {}
    void NewGEQType(eGEQType type) override { mHeard.push_back(int(type)); }
    std::vector<int> mHeard;
};

TEST_F(FaderBank, TheTypeDriverHandsOnOneByteAndRefusesAnEmptyMessage)
{
    std::unique_ptr<cHeardType> driver;
    {
        cSyscallPollLocker lock;
        driver = std::make_unique<cHeardType>();
    }
    ASSERT_TRUE(cCoreRunner::Post(driver->GetHandle(), G::P_GEQ_TYPE, {3}));
    ASSERT_TRUE(cCoreRunner::Post(driver->GetHandle(), G::P_GEQ_TYPE, {}));
    ASSERT_TRUE(cCoreRunner::Post(driver->GetHandle(), G::P_GEQ_TYPE, {1, 9}));
    Settle();
    EXPECT_EQ(driver->mHeard, (std::vector<int>{3, 1}));
    cSyscallPollLocker lock;
    driver.reset();
}
} // namespace GraphicEQWidgetTest
