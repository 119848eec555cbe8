// The PX link and Waves V3 card pages offscreen: the PX redundancy switch
// against a stand-in of the card's object of its port (rack or surface,
// numbered from one), a port past the slots linking nothing, and the Waves
// logo scaled to the page.
#include "TouchScreen/Forms/Setup/Audio/PXOptionCardForm.h"
#include "TouchScreen/Forms/Setup/Audio/WavesOptionCardForm.h"

#include "OptionCardPagesFixture.h"

#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QLabel>
#include <QPixmap>

namespace PXWavesOptionCardFormTestDetail
{
using namespace OptionCardPagesFixture;
namespace Cards = OptionCardProtocol;

class PXWavesOptionCardFormTest : public cOptionCardPageTest
{
protected:
    cPXOptionCardForm *MakePX(int slot)
    {
        mCard = Fake(Numbered(Cards::PX_LINK_CARD_NAME, slot + 1), Cards::PX_LINK_CARD_PARAMETERS);
        auto *page = new cPXOptionCardForm(slot, mForm.get(), mForm.get());
        page->resize(Scaled(734), Scaled(402));
        Show(page);
        mCard->Clear();
        return page;
    }
    cFakeCard *mCard = nullptr;
};

TEST_P(PXWavesOptionCardFormTest, TheRedundancySwitchAndThePortsCardFollowEachOther)
{
    for (int slot : {2, 4})
    {
        SCOPED_TRACE(slot);
        cPXOptionCardForm *page = MakePX(slot);
        EXPECT_EQ(page->GetCardObjectName(), Numbered(Cards::PX_LINK_CARD_NAME, slot + 1));
        cSwitchWidget *redundancy = page->GetRedundancySwitch();
        EXPECT_EQ(redundancy->GetState(), 0);
        EXPECT_EQ(redundancy->GetLabelText(), "Off");
        EXPECT_NE(page->findChild<cLabeledComponent *>(QStringLiteral("PXRedundancySwitch")), nullptr);
        Click(redundancy);
        ASSERT_TRUE(Until([&] { return !mCard->Heard(Cards::PX_LINK_CARD_P_DUAL_REDUNDANCY).empty(); }));
        EXPECT_EQ(mCard->Heard(Cards::PX_LINK_CARD_P_DUAL_REDUNDANCY).back(), std::vector<UBYTE>{1});
        EXPECT_EQ(redundancy->GetLabelText(), "On");
        // A change made on the unit moves the switch.
        mCard->Inform(Cards::PX_LINK_CARD_P_DUAL_REDUNDANCY, {0});
        EXPECT_TRUE(Until([&] { return redundancy->GetState() == 0; }));
        ExpectTextsFit("PX link card page");
        mPage.reset();
        cSyscallPollLocker lock;
        mFakes.clear();
    }
}

TEST_P(PXWavesOptionCardFormTest, APortPastTheSlotsIsTracedAndLinksNothing)
{
    cTraceCollector traces;
    cPXOptionCardForm *page = new cPXOptionCardForm(5, mForm.get(), mForm.get());
    Show(page);
    EXPECT_EQ(traces.Count(QStringLiteral("Unexpected port number")), 1);
    EXPECT_TRUE(page->GetCardObjectName().empty());
    EXPECT_EQ(page->GetRedundancySwitch()->GetState(), 0);
}

TEST_P(PXWavesOptionCardFormTest, TheWavesPageShowsTheLogoScaledToItsWidth)
{
    auto *panel = new QWidget;
    panel->resize(Scaled(734), Scaled(402));
    auto *page = new cWavesOptionCardForm(panel);
    EXPECT_EQ(page->objectName(), "cWavesOptionCardForm");
    QLabel *image = page->GetImageWidget();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->objectName(), "mImageWidget");
    const QPixmap logo = image->pixmap(Qt::ReturnByValue);
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.width(), std::max(1, int(image->width() * GetParam())));
    // A few pixels: the logo is not a blank picture.
    const QImage pixels = logo.toImage();
    EXPECT_NE(pixels.pixelColor(0, 0), pixels.pixelColor(0, pixels.height() / 2));
    Show(panel);
}

INSTANTIATE_TEST_SUITE_P(Factors, PXWavesOptionCardFormTest, testing::Values(1.0, 1.5));
} // namespace PXWavesOptionCardFormTestDetail
