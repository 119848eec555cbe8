// The battery indicator of a wireless channel offscreen: which picture and
// time text each report shows, the bars of a charge in percent, and when
// the indicator hides.
#include "TouchScreen/Forms/Processing/ExternalDeviceBatteryForm.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "TouchScreen/Core/TouchScreenModel.h"

#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace ExternalDeviceBatteryFormTestDetail
{
using cForm = cExternalDeviceBatteryForm;

// Builds the resource path from an orientation word and a picture name, so "Horiz" and "3" give
// :/Batteries/BatteryHoriz_3_large.png. A name with no resource gives a null image instead of an
// error, so callers have to test for null.
QImage Picture(const char *orientation, const char *what)
{
    return QImage(QStringLiteral(":/Batteries/Battery%1_%2_large.png").arg(orientation, what));
}

class ExternalDeviceBatteryFormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The model is made before any widget, and TearDown drops it only after the host has gone,
        // so the form has a model for its whole life.
        mModel = std::make_unique<cTouchScreenModel>();
        mHost = std::make_unique<QWidget>();
        mHost->resize(100, 100);
        mForm = new cForm(mHost.get());
        mHost->show();
    }
    bool Shows(const QImage &image) const
    {
        // Two null images compare equal, so without the null test a missing resource would match a
        // form that shows nothing. The comparison is by pixels, not by path.
        return !image.isNull() && mForm->GetImageWidget()->GetImage() == image;
    }
    // Visibility is asked relative to the parent, so this tells whether the form itself was
    // hidden. TimeShown asks relative to the form in the same way and can be true while the form
    // is hidden.
    bool Visible() const { return mForm->isVisibleTo(mHost.get()); }
    bool TimeShown() const { return mForm->GetTimeText()->isVisibleTo(mForm); }
    QString Time() const { return mForm->GetTimeText()->GetText(); }

    void TearDown() override
    {
        mHost.reset();
        mModel.reset();
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<QWidget> mHost;
    cForm *mForm = nullptr;
};

TEST_F(ExternalDeviceBatteryFormTest, SetUpGivesNameSizeTitleAndAHiddenUnknownTime)
{
    EXPECT_EQ(mForm->objectName(), "ExternalDeviceBatteryForm");
    EXPECT_EQ(mForm->size(), QSize(34, 34));
    EXPECT_EQ(mForm->windowTitle(), "Form");
    EXPECT_EQ(Time(), "??:??");
    EXPECT_FALSE(TimeShown());
    EXPECT_EQ(mForm->GetOrientation(), cForm::ORIENTATION_NONE);
    // The form starts without an orientation and so without a picture path. SetOrientation or
    // SetBarsOnly has to come before a picture can be expected.
    EXPECT_EQ(mForm->GetTexturePath(2), QString()) << "no orientation, no picture";
}

TEST_F(ExternalDeviceBatteryFormTest, OrientationFixesThePictureSizeAndPathsAndEveryPictureExists)
{
    struct sCase
    {
        cForm::EOrientation mOrientation;
        const char *mWord;
        QSize mSize;
    };
    for (const sCase &c : {sCase{cForm::ORIENTATION_HORIZONTAL, "Horiz", QSize(40, 20)},
                           sCase{cForm::ORIENTATION_VERTICAL, "Vert", QSize(20, 40)}})
    {
        SCOPED_TRACE(c.mWord);
        mForm->SetOrientation(c.mOrientation);
        EXPECT_EQ(mForm->GetTexturePath(3), QStringLiteral(":/Batteries/Battery%1_3_large.png").arg(c.mWord));
        EXPECT_EQ(mForm->GetImageWidget()->size(), c.mSize);
        // Bars 0 to 5 and the three pictures without bars are the names the other tests compare
        // with. Checking them here makes a missing resource fail under its own name.
        for (const char *what : {"0", "1", "2", "3", "4", "5", "ext", "calc", "blank"})
            EXPECT_FALSE(Picture(c.mWord, what).isNull()) << what;
    }
}

TEST_F(ExternalDeviceBatteryFormTest, EachReportShowsItsPictureAndTime)
{
    mForm->SetOrientation(cForm::ORIENTATION_HORIZONTAL);
    struct sCase
    {
        const char *mWhat;
        UBYTE mPower;
        UBYTE mType;
        UBYTE mBars;
        UWORD mMinutes;
        const char *mPicture;
        bool mTimeShown;
        QString mTime;
    };
    // Type 2 shows the bars and type 4 the minutes, while power 0 and 3 show "ext" with either
    // type. 125 minutes are 2 * 60 + 5 and give "02:05"; 6000 minutes are 100 hours, so the hours
    // may grow past two digits. 0xFFFE is not a time and shows "calc".
    const sCase cases[] = {
        {"no power source reported, type 2", 255, 2, 3, 0xFFFF, "3", false, ""},
        {"battery, type 2", 1, 2, 3, 0xFFFF, "3", false, ""},
        {"external power", 0, 2, 3, 60, "ext", false, ""},
        {"external power, type 4", 3, 4, 1, 125, "ext", false, ""},
        {"run time", 1, 4, 2, 125, "blank", true, "02:05"},
        {"run time being worked out", 1, 4, 2, 0xFFFE, "calc", false, ""},
        {"long run time", 255, 4, 0, 6000, "blank", true, "100:00"},
    };
    // One form takes all the rows in turn, so each report also has to undo the one before: "calc"
    // must hide the time that "02:05" left showing.
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        mForm->Update(true, true, c.mPower, c.mType, c.mBars, c.mMinutes);
        EXPECT_TRUE(Shows(Picture("Horiz", c.mPicture)));
        EXPECT_TRUE(Visible());
        EXPECT_EQ(TimeShown(), c.mTimeShown);
        if (c.mTimeShown)
            EXPECT_EQ(Time(), c.mTime);
    }
}

TEST_F(ExternalDeviceBatteryFormTest, AnUnknownRunTimeShowsBlankAndKeepsTheLastTime)
{
    mForm->SetOrientation(cForm::ORIENTATION_HORIZONTAL);
    mForm->Update(true, true, 1, 4, 2, 75);
    ASSERT_EQ(Time(), "01:15");
    // For type 4, 0xFFFF changes the picture but leaves the time text and its visibility alone,
    // unlike 0xFFFE, which hides the time.
    mForm->Update(true, true, 1, 4, 2, 0xFFFF);
    EXPECT_TRUE(Shows(Picture("Horiz", "blank")));
    EXPECT_EQ(Time(), "01:15");
    EXPECT_TRUE(TimeShown());
}

TEST_F(ExternalDeviceBatteryFormTest, ChargeInPercentGoesToTheNearestBarAndTooManyBarsHide)
{
    struct sCase
    {
        int mPercent;
        int mBars;
    };
    // A bar stands for 20 percent and halves round up, as in (percent + 10) / 20: 29 gives 39 / 20
    // = 1 and 30 gives 40 / 20 = 2. The result is not limited to five bars. For 255 the sum is
    // 265, more than a byte holds, so the arithmetic has to be wider than UBYTE to reach 13.
    for (const sCase &c : {sCase{0, 0}, sCase{9, 0}, sCase{10, 1}, sCase{29, 1}, sCase{30, 2}, sCase{49, 2},
                           sCase{50, 3}, sCase{69, 3}, sCase{70, 4}, sCase{89, 4}, sCase{90, 5}, sCase{109, 5},
                           sCase{110, 6}, sCase{255, 13}})
        EXPECT_EQ(cForm::BarsOfPercentage(UBYTE(c.mPercent)), c.mBars) << c.mPercent;

    mForm->SetOrientation(cForm::ORIENTATION_HORIZONTAL);
    mForm->UpdateAsPercentageCharge(true, true, 1, 255, 90, 0xFFFF);
    EXPECT_TRUE(Shows(Picture("Horiz", "5")));
    mForm->UpdateAsPercentageCharge(true, true, 1, 255, 89, 0xFFFF);
    EXPECT_TRUE(Shows(Picture("Horiz", "4")));
    mForm->UpdateAsPercentageCharge(true, true, 1, 255, 110, 0xFFFF);
    EXPECT_FALSE(Visible()) << "six bars would be a wrong picture";
}

TEST_F(ExternalDeviceBatteryFormTest, ADisabledFormNeverShowsBarsAndBarsAloneDefaultToVertical)
{
    mForm->SetBarsOnly(2);
    EXPECT_EQ(mForm->GetOrientation(), cForm::ORIENTATION_VERTICAL);
    EXPECT_EQ(mForm->GetImageWidget()->size(), QSize(20, 40));
    EXPECT_TRUE(Shows(Picture("Vert", "2")));
    EXPECT_TRUE(Visible());
    mForm->setEnabled(false);
    // Power 1, type 2 and 3 bars would show a picture on an enabled form, so only the disabled
    // state can be what hides it.
    mForm->Update(true, true, 1, 2, 3, 0);
    EXPECT_FALSE(Visible());
}
} // namespace ExternalDeviceBatteryFormTestDetail
