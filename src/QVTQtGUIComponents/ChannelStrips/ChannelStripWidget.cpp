/*
 * Resolves a strip key to a channel of the channel manager and draws that channel as a tile of
 * child widgets. Construction builds the fixed parts once, then configures them: old connections
 * are cut, the channel is looked up, and label, colour and name panel are filled in. A change of
 * hidden FX status runs the configuring step again on the same key, while name and colour changes
 * update the existing parts. An empty key builds no panel, so code that touches the parts checks
 * them for null. Size hints are cached, so whatever changes their inputs must clear the cache.
 */
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QVBoxLayout>

namespace ChannelStripWidgetDetail
{
constexpr int HIGHEST_STRIP_TYPE = 18;
const QColor DEFAULT_DISABLED_COLOUR(255, 255, 0, 160);
const QColor MUTE_COLOUR(250, 50, 50, 100);
const QColor FRAME_FILL(255, 255, 255, 50);
const QColor SELECTED_FILL(255, 200, 0, 200);

int Scaled(double size)
{
    return int(size * cScreenScaling::GetScalingFactor());
}

QFont FontOf(const sFontStyle &style)
{
    return style.mFont != nullptr ? style.mFont->mFont : QFont();
}

QColor ColourOf(const sFontStyle &style)
{
    return style.mColour != nullptr ? *style.mColour : QColor(Qt::white);
}

cChannel *ChannelFor(const sChannelStripKey &key)
{
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    return channels != nullptr ? channels->GetChannel(key) : nullptr;
}

// Long number strings ("17/18", "101/102") go on two lines after the slash.
QString BreakAfterSlashes(QString text, int longerThan)
{
    // With the limit of 5 that callers pass, "17/18" stays on one line and "101/102", seven
    // characters long, becomes "101/" above "102".
    if (text.length() > longerThan)
        text.replace(QLatin1Char('/'), QStringLiteral("/\n"));
    return text;
}
} // namespace ChannelStripWidgetDetail

cChannelStripWidget::cChannelStripWidget(cChannel *channel, const sChannelStripWidgetStyle &style, QWidget *parent,
                                         bool showMute, bool acceptRightHandInput)
    : cChannelStripWidget(channel != nullptr ? channel->GetChannelStripKey() : UNUSED_CHANNEL_KEY, style, parent,
                          showMute, acceptRightHandInput)
{
}

cChannelStripWidget::cChannelStripWidget(const sChannelStripKey &key, const sChannelStripWidgetStyle &style,
                                         QWidget *parent, bool showMute, bool acceptRightHandInput)
    : cSquishableWidget(parent), mStyle(style), mShowMute(showMute), mAcceptRightHandInput(acceptRightHandInput)
{
    mSquishable = key.mChannelStripType != eChannelStripType(0);
    mDynamicWidget = true;
    Initialise(key);
}

// Builds a fresh widget from the key asked for, not the one displayed, so right-hand handling is
// worked out again. Selection, caption, spacer width and disabled colour are not carried over and
// start at their defaults.
cChannelStripWidget::cChannelStripWidget(cChannelStripWidget &other)
    : cSquishableWidget(nullptr), mStyle(other.mStyle), mShowMute(other.mShowMute),
      mAcceptRightHandInput(other.mAcceptRightHandInput)
{
    mSquishable = false;
    mDynamicWidget = false;
    Initialise(other.mKey);
}

cChannelStripWidget::~cChannelStripWidget() = default;

void cChannelStripWidget::Initialise(const sChannelStripKey &key)
{
    mHasChannel = false;
    mHiddenFX = false;
    mCaptionText = tr("Spacer");
    mJustText = false;
    AllocElements(key);
    ConfigureElements();
}

void cChannelStripWidget::AllocElements(const sChannelStripKey &key)
{
    using namespace ChannelStripWidgetDetail;
    // A type out of range is only traced; building goes on with the key as given.
    if (int(key.mChannelStripType) > HIGHEST_STRIP_TYPE)
        ERR_TRACE("Creating channel strip with invalid type %d", int(key.mChannelStripType));

    // The overlay comes first because SetDisabledColour draws its image at the overlay's size. It
    // sits in no layout, so resizeEvent sizes it by hand.
    mDisabledOverlay = new cImageWidget(this);
    mDisabledOverlay->resize(size());
    // An invalid colour differs from the default, so SetDisabledColour does not return early and
    // the first image is made.
    mDisabledColour = QColor();
    SetDisabledColour(DEFAULT_DISABLED_COLOUR);
    mDisabledOverlay->hide();

    mSpacer = false;
    mSelected = false;
    mCachedSize = QSize();
    mPanel = nullptr;
    resize(sizeHint());
    // Closing the widget deletes it, so it must live on the heap and no pointer to it may be used
    // after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    if (mStyle.mFixedSize)
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    mKey = key;
    mDisplayedKey = key;
    // An empty strip stops here with an overlay but no panel, label or body; any caption it shows
    // comes from paintEvent.
    if (key.mChannelStripType == eChannelStripType(0))
        return;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mPanel = new cStyledPanel(this);
    mPanel->setFixedWidth(minimumSizeHint().width());
    mPanel->SetStyle(mStyle.mPanelStyle);
    layout->addWidget(mPanel, 1, Qt::AlignHCenter);
    mPanelLayout = new QVBoxLayout(mPanel);
    mPanelLayout->setContentsMargins(mStyle.mPanelMargins);
    mPanelLayout->setSpacing(Scaled(3));

    mHeader = new QWidget(mPanel);
    mHeader->setFixedHeight(mStyle.mHeaderHeight);
    mHeaderLayout = new QVBoxLayout(mHeader);
    mHeaderLayout->setContentsMargins(0, 0, 0, 0);
    mHeaderLayout->setSpacing(0);
    mLabel = new cTextDisplay(QString(), mStyle.mLabelFont, mHeader);
    mLabel->SetAlignment(Qt::AlignCenter);
    mHeaderLayout->addWidget(mLabel, 0, Qt::AlignHCenter);
    mPanelLayout->addWidget(mHeader);

    mBody = new QWidget(mPanel);
    auto *bodyLayout = new QVBoxLayout(mBody);
    bodyLayout->setContentsMargins(1, 0, 1, 0);
    bodyLayout->setSpacing(0);
    mPanelLayout->addWidget(mBody);
}

// Must run before FindChannel overwrites mHiddenConnection; otherwise the old connection could no
// longer be cut by its handle, and one change of hidden status would arrive twice. On the first
// pass the handles are empty and disconnecting them does nothing.
void cChannelStripWidget::DisconnectChannel()
{
    if (mChannel != nullptr)
        disconnect(mChannel, &cChannel::IsMutedChanged, this, nullptr);
    disconnect(mNameConnection);
    disconnect(mColourConnection);
    disconnect(mHiddenConnection);
    mHiddenFX = false;
}

// The channel the key names, if the configuration has it; a right-hand
// half is replaced by its left-hand partner, which the strip shows.
void cChannelStripWidget::FindChannel()
{
    const eChannelStripType type = mKey.mChannelStripType;
    cChannel *channel = nullptr;
    // An FX send is looked up only when the mixer configuration holds that mix; otherwise the
    // strip is left without a channel and shows as invalid.
    if (type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL)
    {
        if (sRackConfiguration::Current().mMixerConfiguration.DoesMixChannelExist(mKey))
            channel = ChannelStripWidgetDetail::ChannelFor(mKey);
    }
    else if (type != eChannelStripType(0))
        channel = ChannelStripWidgetDetail::ChannelFor(mKey);

    mInvalidRightHandInput = false;
    mRepresentsChannel = false;
    mHasChannel = channel != nullptr;
    if (channel == nullptr)
    {
        mChannel = nullptr;
        mDisplayedKey = mKey;
        return;
    }
    const bool left = !channel->IsStereo() || channel->IsLeftHandSide();
    // With inputs 0 and 1 a stereo pair and 0 its left half, key 1 gives an invalid strip here. If
    // right-hand input is accepted, the last branch applies: the strip stands for the pair and its
    // displayed key becomes that of input 0.
    if (type == INPUT_CHANNEL && !mAcceptRightHandInput)
    {
        mRepresentsChannel = left;
        mInvalidRightHandInput = !left;
    }
    else if (type == MAIN_CHANNEL)
        mRepresentsChannel = channel->GetStripType() != eChannelStripType(0) && left;
    else
        mRepresentsChannel = true;
    // Connected to the channel the key names, before the change to its left-hand partner below.
    // The handle is kept for DisconnectChannel.
    if (type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL || type == FX_RETURN_CHANNEL)
        mHiddenConnection =
            connect(channel, &cChannel::isHiddenFXChanged, this, &cChannelStripWidget::HiddenFXStatusChanged);
    mHiddenFX = mRepresentsChannel && channel->isHiddenFX();
    if (!left && channel->GetPairedChannel() != nullptr)
        channel = channel->GetPairedChannel();
    mChannel = channel;
    mDisplayedKey = mRepresentsChannel ? channel->GetChannelStripKey() : mKey;
}

QString cChannelStripWidget::BuildLabelText() const
{
    using namespace ChannelStripWidgetDetail;
    const eChannelStripType type = mDisplayedKey.mChannelStripType;
    const int number = mDisplayedKey.mChannelStripNumber;
    if (mRepresentsChannel && type == MAIN_CHANNEL)
    {
        QString text = cProjectUIUtility::GetMainChannelTypeDescription(UBYTE(number));
        if (mStyle.mShowTypePrefix && mStyle.mTwoLineLabel)
            text.replace(QLatin1Char(' '), QLatin1Char('\n'));
        return text;
    }
    if (!mStyle.mShowTypePrefix)
        return BreakAfterSlashes(mChannel != nullptr ? mChannel->GetChannelNumberString() : QString(), 5);
    QString typeName = cProjectUIUtility::GetChannelTypeShortName(type, true);
    // Strip numbers count from 0, so 4 and 5 both halve to pair 2. A rejected right-hand half gets
    // no stereo prefix.
    if (type == INPUT_CHANNEL && !mInvalidRightHandInput && sRackConfiguration::Current().IsInputPairStereo(number / 2))
        typeName.prepend(cProjectUIUtility::GetChannelTypeShortStereoPrefix());
    const QString numberText = mChannel != nullptr ? mChannel->GetChannelNumberString() : QString::number(number + 1);
    return QStringLiteral("%1%2%3")
        .arg(typeName, mStyle.mTwoLineLabel ? QStringLiteral("\n") : QStringLiteral(" "),
             BreakAfterSlashes(numberText, 5));
}

// A first line too wide for the strip goes to the small font; the other
// lines move to a second display below it.
void cChannelStripWidget::FitLabel()
{
    // ConfigureElements can run more than once, so the split from an earlier run is undone before
    // the text is measured again.
    if (mSecondLabel != nullptr)
    {
        delete mSecondLabel;
        mSecondLabel = nullptr;
    }
    mHeaderLayout->setContentsMargins(0, 0, 0, 0);
    mLabel->SetFontStyle(mStyle.mLabelFont);
    mLabel->SetText(mLabelText);
    if (!mStyle.mShowTypePrefix)
        return;
    const QStringList lines = mLabelText.split(QLatin1Char('\n'));
    const QFontMetrics metrics(ChannelStripWidgetDetail::FontOf(mStyle.mLabelFont));
    const int needed = metrics.horizontalAdvance(lines.first());
    const QMargins margins = mPanelLayout->contentsMargins();
    if (width() - margins.left() - margins.right() >= needed - 1)
        return;
    // Centres the lines in the header by the large font's height: a header of 36 with two lines of
    // 14 leaves (36 - 28) / 2 = 4 above and below. Lines taller than the header give 0.
    const int margin = qMax(0, (mStyle.mHeaderHeight - lines.size() * metrics.height()) / 2);
    mHeaderLayout->setContentsMargins(0, margin, 0, margin);
    mLabel->SetFontStyle(mStyle.mSmallLabelFont);
    mLabel->SetText(lines.first());
    QString rest;
    for (int i = 1; i < lines.size(); ++i)
        rest += lines.at(i) + QLatin1Char('\n');
    rest = rest.trimmed();
    if (rest.isEmpty())
        return;
    mSecondLabel = new cTextDisplay(rest, mStyle.mLabelFont, mHeader);
    mSecondLabel->SetAlignment(Qt::AlignCenter);
    mHeaderLayout->addWidget(mSecondLabel, 0, Qt::AlignHCenter);
}

// The order matters: connections are cut while the old handles are still held, and the texts are
// built from the displayed key that FindChannel settles.
void cChannelStripWidget::ConfigureElements()
{
    DisconnectChannel();
    FindChannel();
    const eChannelStripType type = mDisplayedKey.mChannelStripType;
    if (type == eChannelStripType(0))
        return;

    mLabelText = BuildLabelText();
    mKeyText = QStringLiteral("%1 %2").arg(int(type)).arg(int(mDisplayedKey.mChannelStripNumber) + 1);
    SetDynamicName(QStringLiteral("%1 Channel Strip").arg(cProjectUIUtility::GetChannelTypeFullName(type, true)),
                   static_cast<unsigned char>(mDisplayedKey.mChannelStripNumber + 1));
    if (mLabel != nullptr)
        FitLabel();

    // An FX strip whose channel was found keeps the connection made in FindChannel, so a later
    // change of hidden status brings it back through here. Name and colour signals are not
    // connected for an invalid strip.
    if (!mRepresentsChannel || mHiddenFX)
    {
        SetColour(QColor(Qt::white));
        if (mPanel != nullptr)
            mPanel->SetBackground(QStringLiteral("CONSTRUCTION_STRIPES"));
        // "INVALID" has seven letters and would lose its last one to the cut at six, so truncation
        // is off.
        SetName(tr("INVALID"), false);
        return;
    }
    // The colour goes first because SetName paints the new name panel with mColour.
    SetColour(mChannel->GetLCDColour());
    mNameConnection = connect(mChannel, &cChannel::ChannelNameChanged, this,
                              [this](QString name, cChannel *) { Rename(std::move(name)); });
    mColourConnection = connect(mChannel, &cChannel::ChannelColourChanged, this,
                                [this](eLCDBacklightColours colour, QColor, cChannel *) { SetColour(colour); });
    SetName(mChannel->GetName(), true);
}

// Only the text changes: names arrive for every strip while the program
// starts, and a panel torn down and built again each time costs far more
// than the text (each widget deleted searches the whole queue of posted
// events for its own).
void cChannelStripWidget::Rename(QString name)
{
    if (mNameDisplay == nullptr)
    {
        SetName(std::move(name), true);
        return;
    }
    name.truncate(6);
    mName = name;
    mNameDisplay->SetText(name);
    mCachedSize = QSize();
    updateGeometry();
}

void cChannelStripWidget::SetName(QString name, bool truncate)
{
    using namespace ChannelStripWidgetDetail;
    // Deleting the panel also deletes its children, the name display and the mute indicator, so
    // both pointers must be cleared with it. The indicator is the receiver of its mute connection,
    // which therefore ends here too.
    delete mNamePanel;
    mNamePanel = nullptr;
    mNameDisplay = nullptr;
    mMuteIndicator = nullptr;
    if (mBody == nullptr)
        return;
    mNamePanel = new cStyledPanel(mBody);
    mNamePanel->SetStyle(mStyle.mNamePanelStyle);
    mNamePanel->SetForeground(mColour);
    auto *nameLayout = new QVBoxLayout(mNamePanel);
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->setSpacing(Scaled(1));
    if (truncate)
        name.truncate(6);
    mName = name;
    const bool horizontal = mStyle.mNameOrientation == Qt::Horizontal;
    // With the default sizes at a factor of 1, a horizontal name asks for 54 by 19 and a vertical
    // one for 19 by 54.
    const QSize minimum = horizontal ? QSize(mStyle.mNameLength, mStyle.mNameThickness)
                                     : QSize(mStyle.mNameThickness, mStyle.mNameLength);
    for (QWidget *widget : {mBody, static_cast<QWidget *>(mNamePanel)})
    {
        widget->setMinimumSize(minimum);
        widget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    }
    mNameDisplay = new cTextDisplay(name, mStyle.mChannelNameFont, mNamePanel);
    mNameDisplay->SetAlignment(Qt::AlignCenter);
    if (!horizontal)
        mNameDisplay->SetTextOrientation(Qt::Vertical);
    nameLayout->addWidget(mNameDisplay);
    mBody->layout()->addWidget(mNamePanel);
    mCachedSize = QSize();
    updateGeometry();

    if (mRepresentsChannel && mShowMute && mChannel != nullptr)
    {
        mMuteIndicator = new cColouredWidget(mNamePanel, MUTE_COLOUR);
        mMuteIndicator->SetRoundedCornerFlags(7);
        mMuteIndicator->SetCornerRadius(Scaled(3), Scaled(3));
        mMuteIndicator->setAttribute(Qt::WA_TransparentForMouseEvents);
        mMuteIndicator->setMinimumSize(minimum);
        mMuteIndicator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        // The indicator is in no layout and the new panel may not have been laid out yet, so it
        // gets at least the minimum size by hand.
        mMuteIndicator->resize(mNamePanel->size().expandedTo(minimum));
        // Goes beneath the name display, which was created earlier and would otherwise be covered.
        mMuteIndicator->lower();
        connect(mChannel, &cChannel::IsMutedChanged, mMuteIndicator, &QWidget::setVisible);
        // The signal reports later changes only, so the present mute state is set by hand.
        mMuteIndicator->setVisible(mChannel->IsMuted());
    }
}

void cChannelStripWidget::SetColour(eLCDBacklightColours colour)
{
    SetColour(cUIUtility::GetPastel(cProjectUIUtility::GetQColour(colour), 60));
}

// The alpha passed in is replaced by 200, and SetBackground derives its own tint for the panel.
// mColour is stored even without a name panel, so that SetName can use it when it builds one.
void cChannelStripWidget::SetColour(const QColor &colour)
{
    mColour = colour;
    mColour.setAlpha(200);
    SetBackground(mColour);
    if (mNamePanel != nullptr)
        mNamePanel->SetForeground(mColour);
}

void cChannelStripWidget::SetBackground(const QColor &colour)
{
    // Leaves the construction stripes alone on an invalid strip, also when resizeEvent or
    // SetColour calls this.
    if (!mRepresentsChannel || mHiddenFX || mPanel == nullptr)
        return;
    QColor background = colour.darker(200);
    background.setAlpha(100);
    mPanel->SetBackground(background);
}

void cChannelStripWidget::SetDisabledColour(const QColor &colour)
{
    if (colour == mDisabledColour)
        return;
    mDisabledColour = colour;
    SetDisabledLayerPixmap();
}

void cChannelStripWidget::SetDisabledLayerPixmap()
{
    if (mDisabledOverlay == nullptr)
        return;
    // The style string carries colour and corner radius: with the default colour and a radius of 3
    // it reads "NORMAL_#a0ffff00_3", the alpha of 160 being a0 in hexadecimal.
    const QString style = QStringLiteral("NORMAL_%1_%2")
                              .arg(mDisabledColour.name(QColor::HexArgb))
                              .arg(mStyle.mDisabledCornerRadius);
    // Strips of one size and colour share one image.
    mDisabledOverlay->SetImage(
        cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::ChannelStripWidgetDisabledLayer>(
            mDisabledOverlay->size(), style),
        cImageWidget::NATURAL_SIZE);
}

void cChannelStripWidget::SetIsFixedWidthSpacer(unsigned short width)
{
    setFixedWidth(width);
    mSpacer = true;
    // mSpacer makes minimumSizeHint leave out label and name, so a size cached before no longer
    // holds.
    mCachedSize = QSize();
    updateGeometry();
}

void cChannelStripWidget::SetSelected(bool selected)
{
    mSelected = selected;
    update();
}

bool cChannelStripWidget::ToggleSelected()
{
    SetSelected(!mSelected);
    return mSelected;
}

void cChannelStripWidget::SetJustTextMode(const QString &text)
{
    mJustText = true;
    mCaptionText = text;
    if (mPanel != nullptr)
        mPanel->hide();
    update();
}

void cChannelStripWidget::HiddenFXStatusChanged()
{
    // mKey has not changed, so the channel is resolved afresh from it. The connection that led
    // here is cut on the way, and FindChannel makes a new one if it finds the channel.
    ConfigureElements();
}

int cChannelStripWidget::GetGlobalXCoordinate() const
{
    return mapToGlobal(QPoint(0, 0)).x();
}

int cChannelStripWidget::GetGlobalYCoordinate() const
{
    return mapToGlobal(QPoint(0, 0)).y();
}

QSize cChannelStripWidget::minimumSizeHint() const
{
    if (mCachedSize.isValid())
        return mCachedSize;
    const double s = cScreenScaling::GetScalingFactor();
    // Default style at a factor of 1: the label needs 36 + 4 = 40 and the horizontal name 54 + 4 +
    // 4 = 62, so the tile is 62 wide. With a two-line label and a vertical name both needs are 27,
    // equal to the minimum width.
    int width = mStyle.mMinimumWidth;
    if (!mSpacer)
    {
        const int labelNeed =
            mStyle.mTwoLineLabel ? int(23 * s + (4 * s)) : mStyle.mLabelWidth + ChannelStripWidgetDetail::Scaled(4);
        const int extent = mStyle.mNameOrientation == Qt::Vertical ? mStyle.mNameThickness : mStyle.mNameLength;
        const int nameNeed = extent + ChannelStripWidgetDetail::Scaled(4) + 4;
        width = qMax(width, qMax(labelNeed, nameNeed));
    }
    mCachedSize = QSize(int(quint16(width)), mStyle.mHeight);
    return mCachedSize;
}

QSize cChannelStripWidget::sizeHint() const
{
    return minimumSizeHint();
}

void cChannelStripWidget::resizeEvent(QResizeEvent *event)
{
    cSquishableWidget::resizeEvent(event);
    mCachedSize = QSize();
    updateGeometry();
    if (mPanel != nullptr)
        SetBackground(mColour);
    if (mDisabledOverlay != nullptr)
    {
        // The overlay must have its new size before the image is fetched, as the image is asked
        // for at that size.
        mDisabledOverlay->resize(size());
        SetDisabledLayerPixmap();
    }
}

void cChannelStripWidget::changeEvent(QEvent *event)
{
    cSquishableWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange || mDisabledOverlay == nullptr)
        return;
    // While disabled, the overlay stops mouse events from travelling on to the strip. It was
    // created before the panel and so lies below it until raised.
    const bool disabled = !isEnabled();
    mDisabledOverlay->setVisible(disabled);
    mDisabledOverlay->setAttribute(Qt::WA_NoMousePropagation, disabled);
    if (disabled)
        mDisabledOverlay->raise();
    else
        mDisabledOverlay->lower();
}

void cChannelStripWidget::UpdateLabel()
{
    if (mStyle.mDrawFrame && (mDisplayedKey.mChannelStripType == eChannelStripType(0) || mSpacer))
        update();
}

void cChannelStripWidget::paintEvent(QPaintEvent *)
{
    using namespace ChannelStripWidgetDetail;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const bool empty = mDisplayedKey.mChannelStripType == eChannelStripType(0);
    if (mStyle.mDrawFrame)
    {
        painter.setPen(Qt::black);
        painter.setBrush(mSelected ? SELECTED_FILL : FRAME_FILL);
        painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
        if (empty || mSpacer || mJustText)
        {
            // Turns the axes so that the caption reads downwards: x runs down the strip and y from
            // right to left. A strip of 62 by 98 therefore gets a text box 98 long and 62 high.
            painter.translate(width(), 0);
            painter.rotate(90);
            painter.setFont(FontOf(mStyle.mCaptionFont));
            painter.setPen(ColourOf(mStyle.mCaptionFont));
            painter.drawText(QRect(QPoint(0, 0), QPoint(height() - 1, width() - 1)), Qt::AlignCenter, mCaptionText);
        }
        return;
    }
    if (mStyle.mShowUnassigned && empty)
    {
        QFont font = FontOf(mStyle.mCaptionFont);
        font.setPointSize(9);
        painter.setFont(font);
        painter.setPen(ColourOf(mStyle.mCaptionFont));
        painter.drawText(rect(), Qt::AlignCenter, tr("Unassigned"));
    }
}
