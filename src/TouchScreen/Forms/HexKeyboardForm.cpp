/*
 * Wraps a keypad around one line edit and converts between its comma-separated text and a list of
 * bytes. Edits run through the validator, and a changed text then updates the positive button and
 * goes out as TextChanged. SetByteList and GetByteList are the two directions of the conversion.
 * The maximum length is held here and in the validator, so it has to be changed through
 * SetMaximumByteListLength to keep the two equal.
 */
#include "TouchScreen/Forms/HexKeyboardForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/XcbHelper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/HexValidator.h"
#include "TouchScreen/Forms/KeyboardFormSupport.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace HexKeyboardFormDetail
{
const QString HEX_KEY_STYLE = QStringLiteral("TEXT_ENTRY_BUTTON");
const QString VAR_TEXT = QStringLiteral("<VAR>");
constexpr int HEX_ACTION_BUTTON_HEIGHT = 40;
constexpr int HEX_KEY_WIDTH = 48;
constexpr int HEX_KEY_HEIGHT = 44;
} // namespace HexKeyboardFormDetail

cHexKeyboardForm::cHexKeyboardForm(const QList<UBYTE> &bytes, const sButtonDetail *buttons, QWidget *parent)
    : cKeypadFormBase(parent)
{
    using namespace HexKeyboardFormDetail;
    // Comes first because the styling, the validator and the connections below need the widgets it
    // creates.
    SetupUi();
    StyleKeys(CHAR_SET_HEX, HEX_KEY_STYLE);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mVarKey->SetStyle(HEX_KEY_STYLE);
    mVarKey->SetNumberOfStates(1);
    mVarKey->SetFonts(fonts->mKeyboardSmallKeyStyle, fonts->mKeyboardSmallKeyStyle, fonts->mKeyboardSmallKeyStyle);
    mVarKey->SetLabelText(VAR_TEXT, VAR_TEXT);
    // Hidden until ShowVarKey, because the validator refuses the marker's characters until then.
    mVarKey->hide();

    mValidator = new cHexValidator(this);
    mTextEdit->setValidator(mValidator);
    SetTextEditFont();

    ConnectKeysAndButtons(buttons, HEX_ACTION_BUTTON_HEIGHT);
    if (buttons != nullptr)
    {
        // Reads the details in step with the buttons made from them, so the array needs an entry
        // for each action button in the same order. With two positive entries the later one is
        // kept.
        for (int index = 0; index < GetActionButtons().size(); ++index)
        {
            if (buttons[index].mResult == MESSAGE_RESULT_POSITIVE)
                mPositiveButton = GetActionButtons().at(index);
        }
    }

    connect(mVarKey, &cSwitchWidget::Pressed, this, &cHexKeyboardForm::VarClicked);
    connect(mTextEdit, &QLineEdit::textChanged, this, &cHexKeyboardForm::ValidationChanged);
    connect(mTextEdit, &QLineEdit::textChanged, this, &cHexKeyboardForm::TextChanged);
    // Filled after the connections, so that a non-empty opening text already sets the state of the
    // positive button through ValidationChanged.
    SetByteList(bytes);
}

cHexKeyboardForm::~cHexKeyboardForm() = default;

void cHexKeyboardForm::SetupUi()
{
    using namespace HexKeyboardFormDetail;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cHexKeyboardForm"));
    resize(211, 341);
    QVBoxLayout *verticalLayout = AddMainPanel();
    AddActionButtonRow(verticalLayout, 40, 0);

    mTextEdit = new QLineEdit(mMainPanel);
    mTextEdit->setObjectName(QStringLiteral("mTextEdit"));
    mTextEdit->setMinimumSize(100, 40);
    mTextEdit->setStyleSheet(KeyboardFormSupport::EditorStyleSheet(1.0));
    verticalLayout->addWidget(mTextEdit);

    QGridLayout *grid = MakeKeyGrid();
    mVarKey = new cSwitchWidget(mMainPanel);
    mVarKey->setObjectName(QStringLiteral("mBtnVar"));
    mVarKey->setMinimumSize(HEX_KEY_WIDTH, HEX_KEY_HEIGHT);
    grid->addWidget(mVarKey, 0, 0);
    AddBackspaceKey(grid, 2, 96, HEX_KEY_HEIGHT);
    AddDigitKeys(grid, CHAR_SET_HEX, HEX_KEY_WIDTH, HEX_KEY_HEIGHT);
    verticalLayout->addLayout(grid);
}

QSize cHexKeyboardForm::sizeHint() const
{
    return QSize(211, 330);
}

QSize cHexKeyboardForm::minimumSizeHint() const
{
    return QSize(211, 330);
}

QWidget *cHexKeyboardForm::GetKeyTarget() const
{
    return mTextEdit;
}

// Sends the marker as five separate keys, so the editor treats it like typed text. Half-way, at
// "<VA", the validator answers Intermediate: the characters stay but the positive button is
// disabled until ">" completes the marker.
void cHexKeyboardForm::VarClicked()
{
    for (const char *part : {"<", "V", "A", "R", ">"})
        SendKey(0, QLatin1String(part));
}

// Bytes past the maximum are dropped from the end. With the marker allowed, 0A FF 41 is first
// joined to "0A<VAR>41" and the validator turns that into "0A,<VAR>,41".
void cHexKeyboardForm::SetByteList(const QList<UBYTE> &bytes)
{
    QString text;
    const int count = qMin(bytes.size(), int(mMaxByteListLength));
    for (int index = 0; index < count; ++index)
    {
        const UBYTE byte = bytes.at(index);
        if (byte == VAR_BYTE && mValidator->IsVarAllowed())
            text += HexKeyboardFormDetail::VAR_TEXT;
        else
            text += QStringLiteral("%1").arg(uint(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    // The validator puts the commas in.
    int position = text.size();
    mValidator->validate(text, position);
    mTextEdit->setText(text);
}

QList<UBYTE> cHexKeyboardForm::GetByteList() const
{
    QList<UBYTE> bytes;
    const QString text = mTextEdit->text();
    // Splitting an empty text would still give one empty part, which would be traced as a
    // conversion error.
    if (text.isEmpty())
        return bytes;
    for (const QString &part : text.split(QLatin1Char(',')))
    {
        if (mValidator->IsVarAllowed() && part == HexKeyboardFormDetail::VAR_TEXT)
        {
            bytes.append(VAR_BYTE);
            continue;
        }
        bool ok = false;
        const uint value = part.trimmed().toUInt(&ok, 16);
        // Keeps the bytes before the bad part: "41,<V" gives just 0x41.
        if (!ok)
        {
            ERR_TRACE("Conversion error");
            break;
        }
        bytes.append(UBYTE(value & 0xFF));
    }
    return bytes;
}

void cHexKeyboardForm::SetText(const QString &text)
{
    mTextEdit->setText(text);
}

QString cHexKeyboardForm::GetText() const
{
    return mTextEdit->text();
}

// The bytes are read before the limit changes and written back after it, because the validator
// refuses a text that is too long but does not shorten it. Five bytes with a new limit of 3 keep
// the first three.
void cHexKeyboardForm::SetMaximumByteListLength(UWORD length)
{
    const QList<UBYTE> bytes = GetByteList();
    mMaxByteListLength = length;
    mValidator->SetMaxNumberOfBytes(length);
    SetByteList(bytes);
}

// Text already in the editor is not rewritten: an FF loaded earlier stays as digits until
// SetByteList runs again.
void cHexKeyboardForm::ShowVarKey()
{
    mVarKey->show();
    mValidator->SetAllowVar();
}

void cHexKeyboardForm::ValidationChanged()
{
    if (mPositiveButton != nullptr)
        mPositiveButton->setEnabled(mTextEdit->hasAcceptableInput());
}

void cHexKeyboardForm::ReportResult(eMessageResult result)
{
    emit KeyboardResult(this, result);
}

void cHexKeyboardForm::SetTextEditFont()
{
    mTextEdit->setFont(cFontManager::Instance()->mScaledFont12.mFont);
}

void cHexKeyboardForm::ExternalCloseRequest(QPoint) {}

bool cHexKeyboardForm::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type())
    {
    // The end of a press brings this window and the touched widget into focus; returning false
    // lets the widget still handle the event itself.
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
        cXcbHelper::ActivateWindow(this);
        if (watched->isWidgetType())
            static_cast<QWidget *>(watched)->setFocus(Qt::OtherFocusReason);
        return false;
    case QEvent::KeyPress:
        // Escape in the editor reports the same result as a negative button and is swallowed here,
        // so the editor does not see it.
        if (watched == mTextEdit && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        {
            emit KeyboardResult(this, MESSAGE_RESULT_NEGATIVE);
            return true;
        }
        return false;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
