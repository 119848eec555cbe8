// The empty slot's panel, as the FX screens' factory makes it, and the
// distortion panel, made by name (the factory gives its model the test
// panel), on the real FX unit 2 of the real rack model offscreen at two
// scales: each paints its own artwork over the whole panel, shows nothing
// else, takes no touch, and makes and leaves no net object.
#include "FXPanelRig.h"

#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FXGUIIdentity.h"
#include "QVTQtGUIComponents/FXImages.h"
#include "QVTQtGUIComponents/FXUnits/DistortionControlUnit.h"
#include "QVTQtGUIComponents/FXUnits/NullFXControlUnit.h"

#include "Support/WaitLimits.h"
#include "TouchScreenModel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace NullAndDistortionPanelTestDetail
{
using Rig = cFXPanelRig;
// FX unit 2, counted from 0.
constexpr int UNIT = 1;

struct sArtworkCase
{
    const char *mWhat;
    int mType;
    // The panel as its maker makes it for unit 2, and its model's artwork.
    std::function<cFXControlUnitBase *(Rig &)> mMake;
    QImage (cFXImages::*mArtwork)();
};
std::vector<sArtworkCase> Cases()
{
    return {{"empty slot", cNullFXControlUnit::FX_UNIT_TYPE,
             [](Rig &rig) -> cFXControlUnitBase * { return rig.Make<cNullFXControlUnit>(0, UNIT); },
             &cFXImages::GetNullFXUnitBackground},
            {"distortion", cDistortionControlUnit::FX_UNIT_TYPE,
             [](Rig &rig) -> cFXControlUnitBase * {
                 rig.DeletePanel();
                 Rig::Unit(UNIT)->SetFXUnitType(cDistortionControlUnit::FX_UNIT_TYPE);
                 auto *panel = new cDistortionControlUnit("FXForm", rig.Host(), Rig::Unit(UNIT));
                 panel->show();
                 QCoreApplication::processEvents();
                 return panel;
             },
             &cFXImages::GetDistortionFXUnitBackground}};
}

// How far two colours lie apart, the largest of their channels.
int Distance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}
} // namespace NullAndDistortionPanelTestDetail

class NullAndDistortionPanelTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override { mRig = std::make_unique<cFXPanelRig>(GetParam()); }
    void TearDown() override { mRig.reset(); }
    std::unique_ptr<cFXPanelRig> mRig;
};

TEST_P(NullAndDistortionPanelTest, EachPaintsOnlyItsArtworkOverThePanelAndTakesNoTouch)
{
    using namespace NullAndDistortionPanelTestDetail;
    cFXImages *images = cFXControlUnitBase::Artwork();
    ASSERT_NE(images, nullptr);
    for (const sArtworkCase &c : Cases())
    {
        SCOPED_TRACE(c.mWhat);
        const std::set<std::string> before = Rig::Objects();
        std::unique_ptr<cFXControlUnitBase> owned;
        cFXControlUnitBase *panel = c.mMake(*mRig);
        if (panel != mRig->Panel())
            owned.reset(panel);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetFXUnitType(), c.mType);
        EXPECT_EQ(panel->size(), QSize(qRound(790 * GetParam()), qRound(272 * GetParam())));
        EXPECT_EQ(panel->size(), cFXGUIIdentity::GetFXSize());
        EXPECT_EQ(panel->GetActiveHelpTags(), QStringList{QStringLiteral("FXEmptyRack")});
        EXPECT_EQ(panel->GetPermissionOverlay(), nullptr);

        // What shows is the artwork, stretched over the whole panel.
        const QImage artwork = (images->*c.mArtwork)();
        ASSERT_FALSE(artwork.isNull());
        const QImage shown = panel->grab().toImage();
        ASSERT_EQ(shown.size(), panel->size());
        const QImage expected = artwork.scaled(panel->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int far = 0;
        int looked = 0;
        for (int y = 2; y < shown.height() - 2; y += 9)
            for (int x = 2; x < shown.width() - 2; x += 11)
            {
                ++looked;
                if (Distance(shown.pixel(x, y), expected.pixel(x, y)) > 40)
                    ++far;
            }
        EXPECT_LT(far, looked / 50) << far << " of " << looked << " points differ from the artwork";

        // Nothing on it to touch: no child widget shows, and a press and a
        // drag anywhere make no net object.
        for (QWidget *child : panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            EXPECT_FALSE(child->isVisibleTo(panel)) << child->metaObject()->className();
        for (const QPoint &at : {QPoint(10, 10), panel->rect().center(), QPoint(panel->width() - 10, panel->height() - 10)})
        {
            EXPECT_EQ(panel->childAt(at), nullptr);
            QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseMove(panel, at + QPoint(5, 5));
            QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, at + QPoint(5, 5));
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(Rig::Objects(), before) << "the panel made a net object";
        owned.reset();
        mRig->DeletePanel();
        EXPECT_EQ(Rig::Objects(), before) << "the panel left a net object";
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, NullAndDistortionPanelTest, testing::Values(1.0, 1.5));
