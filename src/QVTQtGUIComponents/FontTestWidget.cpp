#include "QVTQtGUIComponents/FontTestWidget.h"

#include "Constants/Fonts.h"
#include "JTNet/Core/Syscall.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/QVTListboxWidget.h"
#include "QtGUIComponents/JTNetDrivers/ValueFormats.h"
#include "QtGUIComponents/JTNetDrivers/JTCCValueInterpreterQObject.h"
#include "QtGUIComponents/JTNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QPainter>
#include <QPen>

namespace FontTestWidgetDetail
{
struct sTextColour
{
    const char *mName;
    QColor mColour;
};
const sTextColour TEXT_COLOURS[] = {{"White", QColor(255, 255, 255)},
                                    {"Flat White", QColor(209, 211, 212)},
                                    {"Red", QColor(237, 28, 36)},
                                    {"Yellow", QColor(255, 255, 0)}};
constexpr int TEXT_COLOUR_COUNT = int(sizeof TEXT_COLOURS / sizeof TEXT_COLOURS[0]);
constexpr int LARGEST_POINT_SIZE = 14;
constexpr int FIRST_SIZE_SHOWN = 2; // "9"
constexpr int LABEL_SPACING = 2;
const QSize VALUE_SIZE(80, 40);
} // namespace FontTestWidgetDetail

cFontTestWidget::cFontTestWidget(int index, const cControlData &controlData, QWidget *parent, cFormBase *form,
                                 sFontStyle style)
    : QWidget(parent), cControlData(controlData), mIndex(index), mForm(form)
{
    if (style.mFont != nullptr)
    {
        mWorkingFont = style.mFont->mFont;
        mSlots[0].mFont = *style.mFont;
    }
    mSlots[0].mColour = QColor(255, 255, 255);
    SetupFonts();
    CreateUI();
}

cFontTestWidget::~cFontTestWidget()
{
    // The drivers' net objects go under the dispatch lock, before the
    // controls they drive.
    cSyscallPollLocker lock;
    delete mAttackDriver;
    delete mReleaseDriver;
}

void cFontTestWidget::SetupFonts()
{
    mFontNames = QStringList{FONT_SWIS721_BT,   FONT_SWIS721_BLKCN_BT,      FONT_SWIS721_LTCN_BT, FONT_ARIAL,
                             FONT_ARIAL_NARROW, FONT_ARIAL_ROUNDED_MT_BOLD, FONT_ARIAL_BLACK};
}

sFontStyle cFontTestWidget::GetStyle() const
{
    const sStyleSlot &slot = mSlots[size_t(mCurrentSlot)];
    return sFontStyle{&slot.mFont, &slot.mColour};
}

cFontTestWidget::sStyleSlot &cFontTestWidget::EditableSlot()
{
    if (mCurrentSlot == mAppliedSlot)
    {
        const int other = 1 - mCurrentSlot;
        mSlots[size_t(other)] = mSlots[size_t(mCurrentSlot)];
        mCurrentSlot = other;
    }
    return mSlots[size_t(mCurrentSlot)];
}

void cFontTestWidget::SetFontStyle(sFontStyle style)
{
    sStyleSlot &slot = EditableSlot();
    if (style.mFont != nullptr)
        slot.mFont = *style.mFont;
    if (style.mColour != nullptr)
        slot.mColour = *style.mColour;
}

cValueWidget *cFontTestWidget::MakeValue(const char *name, const char *label, cUserControlDriverWrapper *&driver,
                                         cLabeledComponent *&component, cTextDisplay *&labelText)
{
    using namespace FontTestWidgetDetail;
    const sFontStyle style = GetStyle();
    const QByteArray objectName = QString::asprintf("%s%d", name, mIndex).toLatin1();
    auto *value = new cValueWidget(style, VALUE_SIZE, int(GetControlFlags()), cValueWidgetBase::SLIDER, nullptr);
    value->setFixedSize(VALUE_SIZE);
    driver = new cUserControlDriverWrapper(&CC_FORMAT_NO_UNITS, value, objectName.constData(), VALUE_MINIMUM,
                                           VALUE_MAXIMUM, false, GetExternalControllerManager());
    value->ConnectToValueInterpreter(driver->GetValueInterpreter());
    component = new cLabeledComponent(this);
    labelText = component->Init(QString::fromLatin1(label), style, value, LABEL_SPACING, LABEL_ALIGNMENT_ABOVE);
    return value;
}

cListSelectionWidget *cFontTestWidget::MakeChooser(const QStringList &items, int current, const char *label,
                                                   cLabeledComponent *&component, cTextDisplay *&labelText)
{
    using FontTestWidgetDetail::LABEL_SPACING;
    const sFontStyle style = GetStyle();
    auto *chooser = new cListSelectionWidget(*this, nullptr);
    cQVTListboxWidget::tListFontStyles list{style, style, style, style};
    cQVTListboxWidget::GetListFontStyles(list);
    chooser->Init(mForm, mForm, style, list[0], list[1], list[2], list[3]);
    for (const QString &item : items)
        chooser->AddItemLater(item, false);
    chooser->UpdateList();
    chooser->SetCurrentIndex(current);
    component = new cLabeledComponent(this);
    labelText = component->Init(QString::fromLatin1(label), style, chooser, LABEL_SPACING, LABEL_ALIGNMENT_ABOVE);
    return chooser;
}

void cFontTestWidget::CreateUI()
{
    using namespace FontTestWidgetDetail;
    const sFontStyle style = GetStyle();
    mSampleText = new cTextDisplay(QStringLiteral("This is a Font Test"), style, this);
    mSampleText->setObjectName(QStringLiteral("SampleText"));

    mAttack = MakeValue("AttackValueWidget", "Attack", mAttackDriver, mAttackComponent, mLabels[0]);
    mRelease = MakeValue("ReleaseValueWidget", "Release", mReleaseDriver, mReleaseComponent, mLabels[1]);

    const double s = cScreenScaling::GetScalingFactor();
    const QSize switchSize(qRound(55 * s), qRound(30 * s));
    mBold = new cSwitchWidget(this);
    mBold->setObjectName(QStringLiteral("BoldSwitch"));
    mBold->SetStyle(QStringLiteral("GREEN_RECT_BUTTON"));
    mBold->SetFonts(style, style);
    mBold->SetLabelText(QStringLiteral("Bold"), QStringLiteral("Bold"));
    mBold->setFixedSize(switchSize);
    connect(mBold, &cSwitchWidget::StateChangedSignal, this, &cFontTestWidget::BoldButtonPressed);
    mItalic = new cSwitchWidget(this);
    mItalic->setObjectName(QStringLiteral("ItalicSwitch"));
    mItalic->SetStyle(QStringLiteral("YELLOW_RECT_BUTTON"));
    mItalic->SetFonts(style, style);
    mItalic->SetLabelText(QStringLiteral("Italic"), QStringLiteral("Italic"));
    mItalic->setFixedSize(switchSize);
    connect(mItalic, &cSwitchWidget::StateChangedSignal, this, &cFontTestWidget::ItalicButtonPressed);

    mFontChooser = MakeChooser(mFontNames, 0, "Font", mFontComponent, mLabels[2]);
    connect(mFontChooser, &cListSelectionWidget::CurrentIndexChanged, this, &cFontTestWidget::SetFont);
    QStringList sizes;
    for (int points = SMALLEST_POINT_SIZE; points <= LARGEST_POINT_SIZE; ++points)
        sizes << QString::number(points);
    mSizeChooser = MakeChooser(sizes, FIRST_SIZE_SHOWN, "pt size", mSizeComponent, mLabels[3]);
    connect(mSizeChooser, &cListSelectionWidget::CurrentIndexChanged, this, &cFontTestWidget::SetFontSize);
    QStringList colours;
    for (const sTextColour &colour : TEXT_COLOURS)
        colours << QString::fromLatin1(colour.mName);
    mColourChooser = MakeChooser(colours, 0, "Colour", mColourComponent, mLabels[4]);
    connect(mColourChooser, &cListSelectionWidget::CurrentIndexChanged, this, &cFontTestWidget::SetFontColour);
    ResetWidgetFonts();
}

void cFontTestWidget::ApplyWorkingFont()
{
    EditableSlot().mFont = cFontManager::MakeScaledFont(mWorkingFont, cScreenScaling::GetScalingFactor());
    ResetWidgetFonts();
}

void cFontTestWidget::SetFont(int Index)
{
    if (Index < 0 || Index >= mFontNames.size())
        return;
    mWorkingFont.setFamily(mFontNames[Index]);
    ApplyWorkingFont();
}

void cFontTestWidget::SetFontSize(int Index)
{
    if (Index < 0)
        return;
    mWorkingFont.setPixelSize(Index + SMALLEST_POINT_SIZE);
    ApplyWorkingFont();
}

void cFontTestWidget::SetFontColour(int Index)
{
    using namespace FontTestWidgetDetail;
    if (Index >= 0 && Index < TEXT_COLOUR_COUNT)
        EditableSlot().mColour = TEXT_COLOURS[Index].mColour;
    ResetWidgetFonts();
}

void cFontTestWidget::BoldButtonPressed(UBYTE State)
{
    mWorkingFont.setWeight(State != 0 ? QFont::Bold : QFont::Normal);
    ApplyWorkingFont();
}

void cFontTestWidget::ItalicButtonPressed(UBYTE State)
{
    mWorkingFont.setItalic(State != 0);
    ApplyWorkingFont();
}

void cFontTestWidget::ResetWidgetFonts()
{
    mAppliedSlot = mCurrentSlot;
    const sFontStyle style = GetStyle();
    if (mSampleText == nullptr)
        return;
    mSampleText->SetFontStyle(style);
    for (cTextDisplay *label : mLabels)
        if (label != nullptr)
            label->SetFontStyle(style);
    for (cValueWidget *value : {mAttack, mRelease})
    {
        value->SetValueTextFontStyle(style);
        value->SetUnitsTextFontStyle(style);
    }
    for (cListSelectionWidget *chooser : {mFontChooser, mSizeChooser, mColourChooser})
        chooser->SetSelectedItemFontStyle(style);
    for (cSwitchWidget *button : {mBold, mItalic})
        button->SetFonts(style, style);
}

void cFontTestWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (mSampleText == nullptr)
        return;
    mSampleText->setGeometry(25, 40, 200, 30);
    mAttackComponent->setGeometry(10, 100, 100, 80);
    mReleaseComponent->setGeometry(150, 100, 100, 80);
    mBold->move(70, 200);
    mItalic->move(140, 200);
    mFontComponent->setGeometry(5, 260, 240, 55);
    mSizeComponent->setGeometry(70, 340, 100, 55);
    mColourComponent->setGeometry(35, 440, 180, 55);
}

void cFontTestWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(29, 29, 29));
    QPen pen(QColor(82, 87, 92));
    pen.setWidth(2);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}
