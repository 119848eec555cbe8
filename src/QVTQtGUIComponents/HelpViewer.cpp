/*
 * Loads help bubbles from a text file and shows those whose tag is on the current help path. Each
 * bubble reports its appearance and disappearance through ShownChanged, and those signals keep a
 * count. Outside edit mode, a count that falls to zero while help is on ends help and emits
 * AllHelpTurnedOff, so the order of showing, hiding and flag changes matters throughout. In edit
 * mode, three buttons create, save and reload bubbles. A successful save ends in a reload, so what
 * is on screen is again built from the file.
 */
#include "QVTQtGUIComponents/HelpViewer.h"

#include "Constants/DataFileNames.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "QVTQtGUIComponents/HelpBubble.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QSaveFile>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace HelpViewerDetail
{
// The viewer's own size, applied unscaled; bubble coordinates go through ToScreen instead.
constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;
constexpr int FIELD_COUNT = 6;
constexpr int MAX_VERSION_BYTES = 1024;
// Long lines are cut in traces.
constexpr int TRACE_CHARACTERS = 200;

QByteArray ForTrace(const QString &text)
{
    // The cut counts UTF-16 units before the conversion, so the result can be longer than 200
    // bytes.
    return text.left(TRACE_CHARACTERS).toUtf8();
}

QString HelpFolder()
{
    return GetServicePaths().mHelpDirectory;
}

QString UpToNul(const QString &text)
{
    const int nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

int ToScreen(int value, double factor)
{
    // Floor after adding a half rounds negative values properly too: -3.6 gives -4, where a plain
    // cast of -3.1 would give -3.
    return int(std::floor(value * factor + 0.5));
}

int ToDesign(int value, double factor)
{
    // The reverse of ToScreen. At a factor of 1.5, a file value of 3 is 4.5 and becomes 5 on
    // screen; 5 / 1.5 is 3.33 and is saved as 3 again.
    return int(std::floor(value / factor + 0.5));
}
} // namespace HelpViewerDetail

cHelpViewer::cHelpViewer(cLayeredWidgetLayout *layout, QWidget *parent) : QWidget(parent), mLayout(layout)
{
    using namespace HelpViewerDetail;
    setObjectName(QStringLiteral("HelpViewer"));
    const QString drive = cUSBHotPlugFileManager::LockedDriveDirectory();
    const QString marker = GetServicePaths().mHelpEnableEditFileUSBPath;
    // Settled once and before the load, because every bubble is built with this flag. Drive and
    // marker are joined as they stand, so any separator must come from one of them.
    mEditMode = !drive.isEmpty() && !marker.isEmpty() && QFileInfo::exists(drive + marker);
    if (mEditMode)
        TRACE("Help editing is on: '%s' is present", qUtf8Printable(drive + marker));
    // Outside edit mode a successful load emits AllHelpTurnedOff, here still before any caller can
    // have connected to it.
    LoadHelpFile();
    resize(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (!mEditMode)
        return;
    // At a factor of 1 the buttons start at 462, 497 and 532, each 30 wide with a gap of 5.
    const double s = cScreenScaling::GetScalingFactor();
    mNewButton = MakeEditButton("HELP_EDIT_NEW", int(462 * s));
    mSaveButton = MakeEditButton("HELP_EDIT_SAVE", int(462 * s + 30 * s + 5 * s));
    mReloadButton = MakeEditButton("HELP_EDIT_RELOAD", int(462 * s + 70 * s));
    connect(mNewButton, &QToolButton::clicked, this, &cHelpViewer::CreateNewHelpBubble);
    connect(mSaveButton, &QToolButton::clicked, this, &cHelpViewer::SaveToHelpFile);
    connect(mReloadButton, &QToolButton::clicked, this, &cHelpViewer::ReloadHelpFile);
    // Save and reload wait for a first reported change; the new button stays enabled.
    SetEditButtonsEnabled(false);
}

cHelpViewer::~cHelpViewer()
{
    // The bubbles are deleted explicitly because the layout may have re-parented them, so Qt's
    // child cleanup might not reach them here. The layout is a plain pointer and must still exist.
    ClearHelpBubbles();
    for (QToolButton *button : {mNewButton.data(), mSaveButton.data(), mReloadButton.data()})
    {
        // Null outside edit mode, where no button was made, or when the button was already freed
        // with another parent.
        if (button == nullptr)
            continue;
        if (mLayout != nullptr)
            mLayout->RemoveFromLayer(button);
        // The layout may have moved it to its own widget.
        if (button->parent() != this)
            delete button;
    }
}

// The x passed in is already scaled, while the top edge and size are scaled here. The button
// starts hidden and appears when Show puts it on the help layer.
QToolButton *cHelpViewer::MakeEditButton(const char *icon, int x)
{
    const double s = cScreenScaling::GetScalingFactor();
    auto *button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(icon));
    button->setGeometry(x, int(20 * s), int(30 * s), int(30 * s));
    const int edge = qRound(30 * s);
    const QImage image =
        cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(QSize(edge, edge), QLatin1String(icon));
    button->setIcon(QIcon(QPixmap::fromImage(image)));
    button->setIconSize(QSize(edge, edge));
    button->hide();
    return button;
}

QString cHelpViewer::HelpFilePath()
{
    const QString folder = HelpViewerDetail::HelpFolder();
    // An empty result means there is no help directory, and callers test for it. No separator is
    // added, so the directory has to end in one.
    return folder.isEmpty() ? QString() : folder + QLatin1String(HELP_FILE_NAME);
}

QString cHelpViewer::GetHelpVersion()
{
    using namespace HelpViewerDetail;
    const QString folder = HelpFolder();
    const QString path = folder + HELP_VERSION_FILE_NAME;
    QFile file(path);
    // Without the folder test a bare file name would be looked up in the working directory.
    if (folder.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open help version file '%s'", qUtf8Printable(path));
        return QString();
    }
    // The read is bounded, so a file without line breaks costs at most 1024 bytes. The line feed
    // goes with trimmed().
    const QByteArray line = file.readLine(MAX_VERSION_BYTES);
    const int nul = line.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? line : line.left(nul)).trimmed();
}

QList<cHelpBubble *> cHelpViewer::GetHelpBubbles() const
{
    // Callers get a separate list, so bubbles may be filed or removed while they loop over it.
    // Filing A1, B1, A2 stores A2, B1, A1 and returns A2, A1, B1.
    QList<cHelpBubble *> bubbles;
    for (const QPointer<cHelpBubble> &bubble : mBubbles)
        if (bubble != nullptr)
            bubbles.append(bubble);
    // Among bubbles of one tag the one filed last comes first: filing puts a
    // bubble ahead of the others and the sort keeps that order.
    std::stable_sort(bubbles.begin(), bubbles.end(),
                     [](const cHelpBubble *a, const cHelpBubble *b) { return a->GetTag() < b->GetTag(); });
    return bubbles;
}

void cHelpViewer::ClearHelpBubbles()
{
    const QList<cHelpBubble *> bubbles = GetHelpBubbles();
    // Emptied before the deletes, so code that runs while bubbles are being destroyed finds none
    // of them here.
    mBubbles.clear();
    qDeleteAll(bubbles);
}

void cHelpViewer::FileBubble(cHelpBubble *bubble)
{
    mBubbles.prepend(bubble);
}

void cHelpViewer::LoadHelpFile()
{
    using namespace HelpViewerDetail;
    // The old bubbles go before the file is opened, so a file that is absent or too large leaves
    // the viewer with none.
    ClearHelpBubbles();
    const QString path = HelpFilePath();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open help file '%s'", qUtf8Printable(path.isEmpty() ? QLatin1String(HELP_FILE_NAME) : path));
        return;
    }
    if (file.size() > MAX_FILE_BYTES)
    {
        ERR_TRACE("Help file '%s' is %lld bytes, more than %lld", qUtf8Printable(path),
                  static_cast<long long>(file.size()), static_cast<long long>(MAX_FILE_BYTES));
        return;
    }
    // The limit is repeated because the file can grow after its size was taken.
    const QStringList lines = QString::fromUtf8(file.read(MAX_FILE_BYTES)).split(QLatin1Char('\n'));
    int loaded = 0;
    for (int number = 0; number < lines.size(); ++number)
    {
        const QString line = UpToNul(lines.at(number)).trimmed();
        if (line.isEmpty())
            continue;
        // Stays null both for a line that does not parse and for one past MAX_BUBBLES. Either ends
        // the load, and the bubbles filed before it are kept.
        cHelpBubble *bubble = nullptr;
        if (loaded < MAX_BUBBLES)
            bubble = CreateHelpBubbleFromFileLine(line);
        else
            ERR_TRACE("Help file '%s' holds more than %d bubbles", qUtf8Printable(path), MAX_BUBBLES);
        if (bubble == nullptr)
        {
            ERR_TRACE("Unable to parse line %d of help file '%s'", number, qUtf8Printable(path));
            break;
        }
        FileBubble(bubble);
        ++loaded;
    }
    TRACE("%d help bubbles read from '%s'", loaded, qUtf8Printable(path));
    // Freshly built bubbles start out not shown, so the count starts again from 0.
    mShownCount = 0;
    if (!mEditMode)
    {
        mShowing = false;
        emit AllHelpTurnedOff();
    }
}

// The result is connected but not filed: the caller has to pass it to FileBubble, or
// GetHelpBubbles will not return it.
cHelpBubble *cHelpViewer::CreateHelpBubbleFromFileLine(const QString &line)
{
    using namespace HelpViewerDetail;
    if (line.size() > MAX_LINE_CHARACTERS)
    {
        ERR_TRACE("Help line of %d characters, more than %d", line.size(), MAX_LINE_CHARACTERS);
        return nullptr;
    }
    // Empty fields count, so "T|1|2|3|4|" is a bubble with an empty text, while one more separator
    // makes seven fields and is refused.
    const QStringList fields = line.split(QLatin1Char('|'));
    if (fields.size() != FIELD_COUNT)
    {
        ERR_TRACE("Wrong number of fields in line '%s'", ForTrace(line).constData());
        return nullptr;
    }
    int values[4];
    for (int i = 0; i < 4; ++i)
    {
        bool ok = false;
        // A field that is not a decimal integer, a blank one included, reads as 0 and the line is
        // still used. The range check below applies to design pixels, before scaling: 4096 passes
        // and 4097 drops the line.
        values[i] = fields.at(i + 1).toInt(&ok, 10);
        if (!ok)
            values[i] = 0;
        // A bubble far off the screen would make a widget as large.
        if (std::abs(values[i]) > MAX_COORDINATE)
        {
            ERR_TRACE("Help coordinate %d out of range in line '%s'", values[i], ForTrace(line).constData());
            return nullptr;
        }
    }
    const double s = cScreenScaling::GetScalingFactor();
    QString text = fields.at(5);
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    auto *bubble = new cHelpBubble(fields.at(0), ToScreen(values[0], s), ToScreen(values[1], s),
                                   ToScreen(values[2], s), ToScreen(values[3], s), text, mEditMode, mLayout, this);
    ConnectHelpBubbleSignals(bubble);
    return bubble;
}

QString cHelpViewer::CreateFileLineFromHelpBubble(const cHelpBubble *bubble) const
{
    using namespace HelpViewerDetail;
    const double s = cScreenScaling::GetScalingFactor();
    QString text = bubble->GetText();
    // A bubble has to stay on one line of the file, so a carriage return is dropped and each line
    // feed becomes a backslash and an n, which loading turns back.
    text.remove(QLatin1Char('\r'));
    text.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    // The field separator would cut the line; the rich text shows the
    // entity as the same character.
    text.replace(QStringLiteral("|"), QStringLiteral("&#124;"));
    return QStringLiteral("%1|%2|%3|%4|%5|%6\n")
        .arg(bubble->GetTag())
        .arg(ToDesign(bubble->GetX(), s))
        .arg(ToDesign(bubble->GetY(), s))
        .arg(ToDesign(bubble->GetTargetX(), s))
        .arg(ToDesign(bubble->GetTargetY(), s))
        .arg(text);
}

void cHelpViewer::ConnectHelpBubbleSignals(cHelpBubble *bubble)
{
    // Needed in both modes and before the first SetShown, since the shown count is kept from this
    // signal alone.
    connect(bubble, &cHelpBubble::ShownChanged, this, &cHelpViewer::HelpBubbleShownChanged);
    if (!mEditMode)
        return;
    connect(bubble, &cHelpBubble::DeletePressed, this, &cHelpViewer::HelpBubbleDeleted);
    connect(bubble, &cHelpBubble::TagChanged, this, &cHelpViewer::HelpBubbleTagChanged);
    connect(bubble, &cHelpBubble::DirtyChanged, this, &cHelpViewer::HelpBubbleDirty);
}

void cHelpViewer::ShowBubble(cHelpBubble *bubble)
{
    bubble->SetShown(true);
    if (mEditMode)
        bubble->SetEditComboHelpTags(mHelpPath);
}

// While an override group exists, the path passed in is ignored and the last group is used.
// Pushing, changing or popping a group does not refresh anything itself, so this has to be called
// afterwards.
void cHelpViewer::SetHelpPath(const QStringList &path)
{
    mHelpPath.clear();
    if (mOverrideGroups.isEmpty())
    {
        for (const QString &entry : path)
            if (!entry.isEmpty())
                mHelpPath.append(entry);
    }
    else
    {
        mHelpPath = mOverrideGroups.last();
    }
    // With help off the path is only recorded; Show uses it later.
    if (!mShowing)
        return;
    QList<cHelpBubble *> toShow;
    QList<cHelpBubble *> toHide;
    for (cHelpBubble *bubble : GetHelpBubbles())
    {
        // A bubble without a tag is left in whatever state it has.
        if (bubble->GetTag().isEmpty())
            continue;
        (mHelpPath.contains(bubble->GetTag()) ? toShow : toHide).append(bubble);
    }
    // Showing comes before hiding so the count need not touch zero on the way. Going from one
    // bubble of A to one of B counts 1, 2, 1; the other order would count 1, 0 and end help.
    for (cHelpBubble *bubble : qAsConst(toShow))
        ShowBubble(bubble);
    for (cHelpBubble *bubble : qAsConst(toHide))
        bubble->SetShown(false);
    // The last bubble going may have ended help already.
    if (mShowing && mShownCount == 0 && !mEditMode)
    {
        // Cleared before the signal, so a receiver that calls back finds help already off.
        mShowing = false;
        emit AllHelpTurnedOff();
    }
}

void cHelpViewer::Show()
{
    if (mEditMode && mLayout != nullptr)
        for (QToolButton *button : {mNewButton.data(), mSaveButton.data(), mReloadButton.data()})
            if (button != nullptr)
                mLayout->AddToLayer(sLayeredWidgetDetail{button, button->geometry(), UI_LAYER_HELP, false});
    for (cHelpBubble *bubble : GetHelpBubbles())
    {
        // Bubbles tapped away earlier become eligible again each time help is shown.
        bubble->SetDismissed(false);
        if (mHelpPath.contains(bubble->GetTag()))
            ShowBubble(bubble);
    }
    // Set after the loop, so count changes during it cannot end help. If nothing matches the path,
    // help stays on with a count of 0 until a later SetHelpPath or count change ends it.
    mShowing = true;
    TRACE("Help shown: %d bubbles for '%s'", mShownCount,
          HelpViewerDetail::ForTrace(mHelpPath.join(QLatin1Char(','))).constData());
}

void cHelpViewer::Hide()
{
    // Cleared before the bubbles go, so the count reaches 0 without AllHelpTurnedOff being emitted
    // to the caller that asked for this.
    mShowing = false;
    if (mEditMode && mLayout != nullptr)
        for (QToolButton *button : {mNewButton.data(), mSaveButton.data(), mReloadButton.data()})
            if (button != nullptr)
                mLayout->RemoveFromLayer(button);
    for (cHelpBubble *bubble : GetHelpBubbles())
        bubble->SetShown(false);
}

void cHelpViewer::SetCurrentOverrideHelpTagGroup(const QStringList &tags)
{
    if (!mOverrideGroups.isEmpty())
        mOverrideGroups.last() = tags;
}

void cHelpViewer::PopOverrideHelpTagGroup()
{
    // The screen's own path is not remembered under the groups, so after the last pop the caller
    // must pass it to SetHelpPath again.
    if (!mOverrideGroups.isEmpty())
        mOverrideGroups.removeLast();
}

void cHelpViewer::SetHelpBubblesShownCount(int count)
{
    // Replaces the count without touching a bubble; later ShownChanged signals count on from this
    // value.
    mShownCount = count;
    if (mShowing && mShownCount == 0 && !mEditMode)
    {
        mShowing = false;
        emit AllHelpTurnedOff();
    }
}

void cHelpViewer::HelpBubbleShownChanged(bool Shown)
{
    // One step per signal, so the count is right only if a bubble signals once for each real
    // change.
    mShownCount += Shown ? 1 : -1;
    // Help that is being turned off does not end itself again.
    if (mShowing && mShownCount == 0 && !mEditMode)
    {
        mShowing = false;
        emit AllHelpTurnedOff();
    }
}

void cHelpViewer::HelpBubbleDeleted()
{
    auto *bubble = qobject_cast<cHelpBubble *>(sender());
    if (bubble == nullptr)
        return;
    // Marked and hidden while still connected, so both changes can reach the viewer: one enables
    // saving, the other lowers the count. Once off the list, the bubble is left out of the next
    // save.
    bubble->SetDirty(true);
    bubble->SetShown(false);
    mBubbles.removeAll(bubble);
    // The press that asked for it is still being delivered to its square.
    bubble->deleteLater();
}

void cHelpViewer::HelpBubbleTagChanged()
{
    auto *bubble = qobject_cast<cHelpBubble *>(sender());
    if (bubble == nullptr)
        return;
    // Filing it again moves it to the front, so it comes first among the bubbles of its new tag.
    mBubbles.removeAll(bubble);
    FileBubble(bubble);
}

void cHelpViewer::HelpBubbleDirty()
{
    if (mEditMode)
        SetEditButtonsEnabled(true);
}

void cHelpViewer::SetEditButtonsEnabled(bool enabled)
{
    if (mSaveButton != nullptr)
        mSaveButton->setEnabled(enabled);
    if (mReloadButton != nullptr)
        mReloadButton->setEnabled(enabled);
}

void cHelpViewer::CreateNewHelpBubble()
{
    if (mHelpPath.isEmpty())
        return;
    const QString tag = mHelpPath.last();
    // The tag is written unescaped as the first field. A separator in it would give seven fields
    // on reading, and that line would end the load.
    if (tag.contains(QLatin1Char('|')))
    {
        ERR_TRACE("Help tag '%s' holds the field separator", HelpViewerDetail::ForTrace(tag).constData());
        return;
    }
    const double s = cScreenScaling::GetScalingFactor();
    // Design positions scaled to the screen: at a factor of 1.5 the box starts at 693, 105 and is
    // saved as 462, 70.
    auto *bubble = new cHelpBubble(tag, int(462 * s), int(70 * s), int(562 * s), int(90 * s),
                                   QStringLiteral("Enter text"), mEditMode, mLayout, this);
    ConnectHelpBubbleSignals(bubble);
    FileBubble(bubble);
    ShowBubble(bubble);
    // Comes after connecting, so the change reaches HelpBubbleDirty and enables save and reload.
    bubble->SetDirty(true);
}

void cHelpViewer::SaveToHelpFile()
{
    const QString path = HelpFilePath();
    // Written beside the old file and renamed over it, so a failure
    // halfway keeps the old file.
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open help file '%s'", qUtf8Printable(path));
        return;
    }
    QStringList lines;
    for (const cHelpBubble *bubble : GetHelpBubbles())
        lines.append(CreateFileLineFromHelpBubble(bubble));
    // Sorted as text, so "A|10" comes before "A|9". Since loading files each bubble ahead of
    // earlier ones, the last line of a tag becomes its first bubble.
    std::sort(lines.begin(), lines.end());
    for (const QString &line : qAsConst(lines))
        file.write(line.toUtf8());
    // QSaveFile remembers a failed write and then refuses to commit, so the writes above need no
    // checks of their own.
    if (!file.commit())
    {
        ERR_TRACE("Could not open help file '%s'", qUtf8Printable(path));
        return;
    }
    ReloadHelpFile();
}

void cHelpViewer::ReloadHelpFile()
{
    // Takes the old bubbles off the screen and settles the count before the load deletes them.
    Hide();
    LoadHelpFile();
    // The copy is essential: SetHelpPath clears mHelpPath before reading its argument, so passing
    // the member itself would yield an empty path. Help is off at this point, so the bubbles
    // appear only with Show.
    SetHelpPath(QStringList(mHelpPath));
    Show();
    SetEditButtonsEnabled(false);
}
