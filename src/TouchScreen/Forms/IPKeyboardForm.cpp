/*
 * Lets the user enter an IPv4 address in four boxes, one per octet, from on-screen keys or a
 * keyboard. SetAddress() fills the boxes and GetAddress() puts them together again; the boxes
 * themselves are the only store of the address. Keys act on whichever box has the focus, and after
 * each edit LineEditTextChanged() moves the focus on once the box can take no further digit. The
 * event filter on the boxes handles touch, activation and Escape.
 */
#include "TouchScreen/Forms/IPKeyboardForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/XcbHelper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/HostAddressValidator.h"
#include "TouchScreen/Forms/KeyboardFormSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace IPKeyboardFormDetail
{
const QString IP_KEY_STYLE = QStringLiteral("TEXT_ENTRY_BUTTON");
constexpr int IP_ACTION_BUTTON_HEIGHT = 30;
constexpr int IP_KEY_WIDTH = 48;
constexpr int IP_KEY_HEIGHT = 44;
} // namespace IPKeyboardFormDetail

cIPKeyboardForm::cIPKeyboardForm(const sButtonDetail *buttons, QWidget *parent) : cKeypadFormBase(parent)
{
    using namespace IPKeyboardFormDetail;
    // Comes first: the calls below style and connect the keys and boxes that it makes.
    SetupUi();
    StyleKeys(CHAR_SET_DECIMAL, IP_KEY_STYLE);
    // One validator, a child of the form, serves the four boxes and also the look-ahead in
    // LineEditTextChanged().
    mValidator = new cHostAddressValidator(this);
    const QString sheet = KeyboardFormSupport::EditorStyleSheet(cScreenScaling::GetScalingFactor());
    for (QLineEdit *edit : qAsConst(mLineEdits))
    {
        edit->setStyleSheet(sheet);
        // Without this attribute Qt sends the box no touch events, and eventFilter() would have
        // none to forward.
        edit->setAttribute(Qt::WA_AcceptTouchEvents);
        edit->setValidator(mValidator);
        // Routes the box's events through eventFilter() before the box sees them.
        edit->installEventFilter(this);
    }
    SetTextEditFonts();

    ConnectKeysAndButtons(buttons, IP_ACTION_BUTTON_HEIGHT);
    for (QLineEdit *edit : qAsConst(mLineEdits))
        connect(edit, &QLineEdit::textEdited, this, &cIPKeyboardForm::LineEditTextChanged);
}

cIPKeyboardForm::~cIPKeyboardForm() = default;

void cIPKeyboardForm::SetupUi()
{
    using namespace IPKeyboardFormDetail;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cIPKeyboardForm"));
    setWindowTitle(QString());
    resize(300, 260);
    // Has to run before the boxes are made, as they take mMainPanel as their parent.
    QVBoxLayout *verticalLayout = AddMainPanel();
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(10, 10, 10, 10);
    AddActionButtonRow(verticalLayout, 36, 1);

    auto *edits = new QHBoxLayout;
    edits->setObjectName(QStringLiteral("mLineEditLayout"));
    edits->setContentsMargins(-1, 6, -1, 6);
    for (int part = 1; part <= NUMBER_OF_OCTETS; ++part)
    {
        auto *edit = new QLineEdit(mMainPanel);
        edit->setObjectName(QStringLiteral("mPart%1Edit").arg(part));
        edit->setMinimumSize(40, 40);
        edit->setAlignment(Qt::AlignCenter);
        edits->addWidget(edit);
        // Chains each box to the one before, so Tab follows the order of the octets.
        if (!mLineEdits.isEmpty())
            setTabOrder(mLineEdits.last(), edit);
        mLineEdits.append(edit);
    }
    verticalLayout->addLayout(edits, 1);

    QGridLayout *grid = MakeKeyGrid();
    AddBackspaceKey(grid, 3, 98, IP_KEY_HEIGHT);
    AddDigitKeys(grid, CHAR_SET_DECIMAL, IP_KEY_WIDTH, IP_KEY_HEIGHT);
    verticalLayout->addLayout(grid, 3);
}

// Null while no box has the focus.
QWidget *cIPKeyboardForm::GetKeyTarget() const
{
    return GetFocussedLineEdit();
}

// Tries the text with one more digit. If "0", the smallest, is not acceptable, no longer octet can
// follow: "2" is tried as "20", and "192" as "1920". It runs on textEdited, which setText() and
// clear() do not emit, so filling the form from code leaves the focus where it is.
void cIPKeyboardForm::LineEditTextChanged()
{
    QLineEdit *edit = GetFocussedLineEdit();
    if (edit == nullptr)
        return;
    QString longer = edit->text() + QLatin1Char('0');
    int position = 0;
    if (mValidator->validate(longer, position) == QValidator::Acceptable)
        return;
    PrepareNextLineEditForEntry();
}

QLineEdit *cIPKeyboardForm::GetFocussedLineEdit() const
{
    for (QLineEdit *edit : mLineEdits)
    {
        if (edit->hasFocus())
            return edit;
    }
    return nullptr;
}

// Without a focussed box entry begins at the first one; after the last there is no next, so null
// is returned and the focus stays.
QLineEdit *cIPKeyboardForm::GetNextLineEditFromFocussed() const
{
    QLineEdit *focussed = GetFocussedLineEdit();
    if (focussed == nullptr)
        return mLineEdits.first();
    const int index = mLineEdits.indexOf(focussed);
    return index + 1 < mLineEdits.size() ? mLineEdits.at(index + 1) : nullptr;
}

void cIPKeyboardForm::PrepareNextLineEditForEntry()
{
    if (QLineEdit *next = GetNextLineEditFromFocussed())
        PrepareLineEditForEntry(next);
}

void cIPKeyboardForm::PrepareForEditing()
{
    PrepareLineEditForEntry(mLineEdits.first());
}

void cIPKeyboardForm::PrepareLineEditForEntry(QLineEdit *edit)
{
    if (edit == nullptr)
        return;
    edit->setFocus(Qt::OtherFocusReason);
    // With the old octet selected, the first digit typed replaces it.
    edit->selectAll();
}

void cIPKeyboardForm::ClearAll()
{
    for (QLineEdit *edit : qAsConst(mLineEdits))
        edit->clear();
}

// Shows a dotted IPv4 address. Anything else empties the boxes, so no part of an earlier address
// is left.
void cIPKeyboardForm::SetAddress(const QHostAddress &address)
{
    const QStringList parts = address.toString().split(QLatin1Char('.'));
    if (parts.size() == NUMBER_OF_OCTETS)
    {
        for (int index = 0; index < NUMBER_OF_OCTETS; ++index)
            mLineEdits.at(index)->setText(parts.at(index));
        return;
    }
    // A null address gives an empty string, which splits into one empty part; that is a normal way
    // to clear the form and is not traced. An IPv6 address such as "::1" is one part with text,
    // and is.
    if (parts.size() != 1 || !parts.first().isEmpty())
        ERR_TRACE("IP Address has %d parts instead of 4", int(parts.size()));
    ClearAll();
}

QHostAddress cIPKeyboardForm::GetAddress() const
{
    // Each octet is read in decimal: "010" is 10, as typed, not octal 8.
    quint32 address = 0;
    for (QLineEdit *edit : mLineEdits)
    {
        const QString text = edit->text();
        uint octet = 0;
        if (!text.isEmpty())
        {
            bool ok = false;
            octet = text.toUInt(&ok, 10);
            if (!ok || octet > 255)
            {
                ERR_TRACE("Invalid octet %s", text.toLocal8Bit().constData());
                return QHostAddress();
            }
        }
        address = (address << 8) | octet;
    }
    return QHostAddress(address);
}

void cIPKeyboardForm::ReportResult(eMessageResult result)
{
    emit KeyboardResult(this, result);
}

void cIPKeyboardForm::SetTextEditFonts()
{
    for (QLineEdit *edit : qAsConst(mLineEdits))
        edit->setFont(cFontManager::Instance()->mScaledFont12.mFont);
}

void cIPKeyboardForm::ExternalCloseRequest(QPoint Point)
{
    emit CloseRequest(Point);
}

bool cIPKeyboardForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    // Objects other than the four boxes get the default handling.
    if (edit == nullptr || !mLineEdits.contains(edit))
        return QWidget::eventFilter(watched, event);
    switch (event->type())
    {
    case QEvent::MouseButtonRelease:
        // The window is activated before the focus is set, as a box receives keys only in the
        // active window. Returning false lets the box handle the release too.
        cXcbHelper::ActivateWindow(this);
        edit->setFocus(Qt::OtherFocusReason);
        return false;
    case QEvent::KeyPress:
    {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape)
        {
            // Escape closes with a negative result and goes no further; other keys reach the box.
            emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE);
            return true;
        }
        // The validator takes digits and Backspace, and refuses a dot.
        return false;
    }
    default:
        // A touch event that was forwarded as a mouse event stops here; the rest goes to the base
        // class.
        return KeyboardFormSupport::ForwardTouchAsMouse(watched, event) || QWidget::eventFilter(watched, event);
    }
}
