// The small parts of the IP controller set-up pages: a slot row's text and
// drawn icons by state, the background's title by controller type (an
// unknown type traced and untitled), and the layer selector's items as the
// number of layers changes.
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrStatusManager.h"
#include "QVTCommon/TouchScreen/UIManagers/IPCtlrUIManager.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrMainBackgroundForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrManagerSlotListboxItem.h"
#include "TouchScreen/Forms/Setup/IPController/LayerSelectSubForm.h"

#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace IPCtlrPartsTestDetail
{
// One slot status and what the row must make of it. The first four fields go into sIPStatus in
// that order. mText is the expected description, and mIcon the expected state icon name, where an
// empty one also means that no icon may be painted.
struct sRowCase
{
    SLONG mState;
    bool mError;
    const char *mTarget;
    const char *mUnit;
    const char *mText;
    const char *mIcon;
};

// Whether any pixel of the rectangle differs from the fill colour.
bool Drawn(const QImage &image, const QRect &rect, QRgb fill)
{
    // QRect's right and bottom are the last pixels inside the rectangle, so both loops run up to
    // and including them.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != fill)
                return true;
    return false;
}
} // namespace IPCtlrPartsTestDetail

class IPCtlrParts : public testing::TestWithParam<double>
{
protected:
    // The model is built with the scale factor before the test body makes any widget, and as a
    // fixture member it outlives the widgets local to the body.
    void SetUp() override { mModel = std::make_unique<cTouchScreenModel>(GetParam()); }
    std::unique_ptr<cTouchScreenModel> mModel;
};

TEST_P(IPCtlrParts, ASlotRowShowsItsNamesWithTheStateIconAndTheWarningOnTheRight)
{
    using namespace IPCtlrPartsTestDetail;
    // Each row reaches a different branch. State 0 earns the not-connected icon only once a target
    // or unit name is there. Equal names are shown once, but "foh" against "FOH" counts as
    // different, so the comparison is case sensitive. State 9 is unknown and has no icon, yet its
    // error flag still draws the warning.
    const sRowCase cases[] = {
        {0, false, "", "", "3)  ", ""},
        {0, false, "FOH", "", "3)  FOH", "IP_NOT_CONNECTED"},
        {0, false, "", "NR5-A", "3)  " "  -  NR5-A", "IP_NOT_CONNECTED"},
        {1, false, "FOH", "NR5-A", "3)  FOH  -  NR5-A", "IP_CONNECTING"},
        {2, false, "FOH", "FOH", "3)  FOH", "UPDATING"},
        {3, true, "FOH", "NR5-A", "3)  FOH  -  NR5-A", "IP_CONNECTED"},
        {3, false, "FOH", "foh", "3)  FOH  -  foh", "IP_CONNECTED"},
        {9, true, "FOH", "", "3)  FOH", ""},
    };
    const double s = GetParam();
    // These rectangles repeat the item's own layout sums. At factor 1.5 the row is 600 x 60 and
    // the text area runs from x 15 to 587 with height 36, so an icon cell is 37 wide. The state
    // icon then starts at 588 - 74 = 514 and the warning at 551. Both cells keep their place
    // whether or not the other is drawn.
    const QRect row(0, 0, int(400 * s), int(40 * s));
    const QRect text = row.adjusted(int(10 * s), int(8 * s), -int(8 * s), -int(8 * s));
    const int h = text.height();
    const int w = h + int(s);
    const QRect stateIcon(text.right() + 1 - 2 * w, text.top(), w, h);
    const QRect warningIcon(text.right() + 1 - w, text.top(), w, h);
    for (const sRowCase &c : cases)
    {
        // The slot index counts from zero and the text from one, so index 2 reads "3)".
        cIPCtlrManagerSlotListboxItem item(2, nullptr);
        item.SetStatus(sIPStatus{c.mState, c.mError, QString::fromLatin1(c.mTarget), QString::fromLatin1(c.mUnit)});
        EXPECT_EQ(item.GetDescription(), QString::fromLatin1(c.mText)) << c.mText;
        EXPECT_EQ(item.StateIcon(), QString::fromLatin1(c.mIcon)) << c.mText;

        QImage image(row.size(), QImage::Format_ARGB32);
        const QRgb fill = qRgb(12, 34, 56);
        image.fill(fill);
        QPainter painter(&image);
        painter.setPen(Qt::white);
        QRect rect = row;
        item.CustomPaint(painter, rect);
        painter.end();
        EXPECT_EQ(Drawn(image, stateIcon, fill), *c.mIcon != 0) << c.mText;
        EXPECT_EQ(Drawn(image, warningIcon, fill), c.mError) << c.mText;
        // The text starts at the left inset.
        EXPECT_FALSE(Drawn(image, QRect(0, 0, int(10 * s), row.height()), fill)) << c.mText;
    }
    // The number comes from the index and not from the status, so it is there before the first
    // SetStatus and survives Clear, which resets the names, the error and the state.
    cIPCtlrManagerSlotListboxItem item(15, nullptr);
    EXPECT_EQ(item.GetDescription(), QStringLiteral("16)  "));
    item.SetStatus(sIPStatus{3, true, QStringLiteral("x"), QStringLiteral("y")});
    item.Clear();
    EXPECT_EQ(item.GetDescription(), QStringLiteral("16)  "));
    EXPECT_FALSE(item.GetError());
    EXPECT_EQ(item.GetState(), 0);
}

TEST_P(IPCtlrParts, TheBackgroundIsTitledByModelAndUnitNameOrSlotNumber)
{
    struct sCase
    {
        int mType;
        int mSlot;
        const char *mName;
        const char *mTitle;
    } cases[] = {{0, 0, "", "NR 5 - 1"},     {1, 2, "", "NR 9 - 3"},        {2, 0, "", "NR 2 - 1"},
                 {3, 7, "", "GPIO - 8"},     {0, 4, "Stage", "NR 5 - Stage"}, {3, 0, "Doors", "GPIO - Doors"}};
    // The unit name wins when there is one, otherwise the slot number plus one stands in: type 1
    // with slot 2 gives "NR 9 - 3". The types do not follow the model numbers, since 0 is NR 5 and
    // 2 is NR 2.
    for (const sCase &c : cases)
        EXPECT_EQ(cIPCtlrMainBackgroundForm::Title(c.mType, c.mSlot, QString::fromLatin1(c.mName)),
                  QString::fromLatin1(c.mTitle));
    cTraceCollector traces;
    EXPECT_TRUE(cIPCtlrMainBackgroundForm::Title(4, 0, QStringLiteral("x")).isEmpty());
    EXPECT_EQ(traces.Count(QStringLiteral("Invalid Selected IP Controller Manager type")), 1);

    // Without managers the panel is there, untitled, at its fixed size.
    cIPCtlrMainBackgroundForm background(nullptr, nullptr, nullptr);
    // The same size is expected at both factors, so this form must not scale itself.
    EXPECT_EQ(background.size(), QSize(756, 488));
    EXPECT_TRUE(background.GetPanel()->GetTitle().isEmpty());
    EXPECT_EQ(background.GetPanel()->GetStyle(), QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
}

TEST_P(IPCtlrParts, TheLayerSelectorOffersTheLayersAndGoesBackToTheFirstOnACountChange)
{
    cFormBase form(FormTestControlData(), nullptr);
    form.resize(800, 600);
    cIPCtlrUIManager manager(1, 8);
    // Declared after the form and the manager, the selector is destroyed before them, so its
    // pointers to both stay valid.
    cLayerSelectSubForm selector(&form, true, &form, &manager);
    EXPECT_EQ(selector.objectName(), QStringLiteral("cLayerSelectSubForm"));
    EXPECT_EQ(selector.size(), QSize(140, 120));
    cListSelectionWidget *list = selector.GetList();
    const auto items = [list] {
        QStringList texts;
        for (int index = 0; index < list->Count(); ++index)
            texts << list->GetUserControl()->GetItemDescriptionAtIndex(index);
        return texts;
    };
    EXPECT_EQ(items(), QStringList{"1"});
    QSignalSpy changed(&selector, &cLayerSelectSubForm::FormControlsChanged);
    selector.NumberOfLayersChanged(4);
    EXPECT_EQ(items(), (QStringList{"1", "2", "3", "4"}));
    selector.SetSelectedLayerIndex(2);
    EXPECT_EQ(selector.GetSelectedLayerIndex(), 2);
    EXPECT_GE(changed.count(), 1);
    // Index 2 would still exist among three layers. The selection goes back to 0 all the same,
    // because the count change itself resets it and not a range check.
    selector.NumberOfLayersChanged(3);
    EXPECT_EQ(items(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(selector.GetSelectedLayerIndex(), 0);
    // Reset takes the manager's count again.
    selector.Reset();
    // The 4 and the 3 were told to the selector alone. The manager still holds the one layer it
    // was built with.
    EXPECT_EQ(items(), QStringList{"1"});
}

INSTANTIATE_TEST_SUITE_P(Factors, IPCtlrParts, testing::Values(1.0, 1.5));
