/*
 * Pairs a text button with a hidden hexadecimal keyboard that holds the bytes of the message.
 * Pressing the button puts the keyboard on the owner form's layer, and its result either updates
 * the button's label or is undone from that label. The label therefore doubles as the backup of
 * the last accepted text, and each path that sets new bytes has to refresh it. Strings from other
 * threads enter through a signal to this same object, so the widgets are touched on the GUI
 * thread.
 */
#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

#include "Constants/PopupButtons.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/HexKeyboardForm.h"

#include <QResizeEvent>
#include <QStringList>

namespace CustomMIDIFormDetail
{
// The area the keyboard popup is centred in, from the owner form's origin.
constexpr int POPUP_AREA_WIDTH = 790;
constexpr int POPUP_AREA_HEIGHT = 640;

QString NameOf(const QObject *object)
{
    return object != nullptr ? object->objectName() : QStringLiteral("NULL");
}
} // namespace CustomMIDIFormDetail

cCustomMIDIForm::cCustomMIDIForm(UBYTE maximumLength, QWidget *parent)
    : cSquishableWidget(parent), mMaximumLength(maximumLength)
{
    setObjectName(QStringLiteral("cCustomMIDIForm - %1").arg(CustomMIDIFormDetail::NameOf(parent)));
    Build();
}

cCustomMIDIForm::cCustomMIDIForm(cFormBase *form, UBYTE maximumLength, QWidget *parent)
    : cSquishableWidget(parent), mForm(form), mMaximumLength(maximumLength)
{
    using namespace CustomMIDIFormDetail;
    setObjectName(QStringLiteral("cCustomMIDIForm - %1 - %2").arg(NameOf(form), NameOf(parent)));
    Build();
}

// Shared by both constructors. The keyboard is made before the button, whose first label is the
// keyboard's text, and the signals are connected once both exist.
void cCustomMIDIForm::Build()
{
    using namespace CustomMIDIFormDetail;
    // A queued signal can carry the byte list only if its type is registered with Qt; without this
    // a SetMIDIString from another thread would not be delivered.
    qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cCustomMIDIForm"));
    resize(cQVTScreenScaling::GetScaledGeometry(0, 0, 350, 35).size());
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    mHexKeyboard = new cHexKeyboardForm(QList<UBYTE>(), BUTTONS3_APPLY_CANCEL, this);
    mHexKeyboard->SetMaximumByteListLength(mMaximumLength);
    mHexKeyboard->hide();
    const QSize size = mHexKeyboard->size();
    // Centres the keyboard in the popup area, then scales the result. A keyboard of 400 by 300
    // would start at (790 - 400) / 2 = 195 and (640 - 300) / 2 = 170 before scaling.
    mPopupRect = cQVTScreenScaling::GetScaledGeometry((POPUP_AREA_WIDTH - size.width()) / 2,
                                                      (POPUP_AREA_HEIGHT - size.height()) / 2, size.width(),
                                                      size.height());

    mTextButton = new cSwitchWidget(this);
    mTextButton->SetStyle(QStringLiteral("TEXT_EDIT_BUTTON"));
    mTextButton->SetNumberOfStates(1);
    if (const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance())
        mTextButton->SetFonts(fonts->mLabelStyle, fonts->mLabelStyle, fonts->mLabelStyle);
    mTextButton->SetLabelText(mHexKeyboard->GetText());
    mTextButton->setObjectName(QStringLiteral("TextDisplay"));
    mTextButton->setGeometry(rect());

    connect(mHexKeyboard, &cHexKeyboardForm::KeyboardResult, this, &cCustomMIDIForm::KeyboardResult);
    connect(mHexKeyboard, &cHexKeyboardForm::CloseRequest, this, &cCustomMIDIForm::ExternalCloseRequest);
    connect(mTextButton, &cSwitchWidget::Released, this, &cCustomMIDIForm::OpenEditPopup);
    // Queued from another thread, at once on the GUI thread.
    connect(this, &cCustomMIDIForm::EmitSetMIDIString, this, &cCustomMIDIForm::ThreadSafeSetMIDIString);
}

void cCustomMIDIForm::AllowVarKey()
{
    mVarKeyAllowed = true;
    mHexKeyboard->ShowVarKey();
}

QString cCustomMIDIForm::GetDisplayText() const
{
    QStringList bytes;
    // Two digits with a leading zero, so byte 10 gives "0A" and byte 5 gives "05".
    for (UBYTE b : mHexKeyboard->GetByteList())
        bytes.append(QStringLiteral("%1").arg(int(b), 2, 16, QLatin1Char('0')).toUpper());
    return bytes.join(QLatin1Char(' '));
}

void cCustomMIDIForm::resizeEvent(QResizeEvent *event)
{
    cSquishableWidget::resizeEvent(event);
    // The button is null until Build has made it, so an earlier resize reaches the base class
    // alone.
    if (mTextButton != nullptr)
        mTextButton->setGeometry(rect());
}

void cCustomMIDIForm::GetMIDIString(std::vector<UBYTE> &bytes, UBYTE limit) const
{
    const QList<UBYTE> list = mHexKeyboard->GetByteList();
    // Old contents of the vector are dropped first, so an empty message or a limit of 0 leaves it
    // empty. With five bytes held and a limit of 3, the first three are returned.
    bytes.clear();
    for (int i = 0; i < list.size() && i < limit; ++i)
        bytes.push_back(list.at(i));
}

void cCustomMIDIForm::SetMIDIString(const std::vector<UBYTE> &bytes)
{
    emit EmitSetMIDIString(QList<UBYTE>(bytes.begin(), bytes.end()));
}

void cCustomMIDIForm::ThreadSafeSetMIDIString(QList<UBYTE> Bytes)
{
    mHexKeyboard->SetByteList(Bytes);
    // The label is read back from the keyboard instead of being formatted here, so that both hold
    // the same text for a later cancel. No change signal follows; AcceptEditedString adds it for
    // an operator's edit.
    mTextButton->SetLabelText(mHexKeyboard->GetText());
}

void cCustomMIDIForm::AcceptEditedString(const QList<UBYTE> &bytes)
{
    ThreadSafeSetMIDIString(bytes);
    emit FormControlsChanged();
}

void cCustomMIDIForm::Reset()
{
    mHexKeyboard->SetByteList(QList<UBYTE>());
    mTextButton->SetLabelText(QString());
}

void cCustomMIDIForm::OpenEditPopup()
{
    // An editor that has not been given its owner form ignores the touch.
    if (mForm != nullptr)
        mForm->AddToLocalLayer(mHexKeyboard, mPopupRect, UI_LAYER_KEYBOARD, true);
}

void cCustomMIDIForm::ClosePopup()
{
    if (mForm != nullptr)
        mForm->RemoveFromLocalLayer(mHexKeyboard);
}

void cCustomMIDIForm::KeyboardResult(cHexKeyboardForm *Keyboard, eMessageResult Result)
{
    if (Keyboard != mHexKeyboard)
        return;
    if (Result == MESSAGE_RESULT_POSITIVE)
    {
        mTextButton->SetLabelText(mHexKeyboard->GetText());
        emit FormControlsChanged();
        ClosePopup();
        return;
    }
    ClosePopup();
    // The keyboard holds the last accepted string again.
    mHexKeyboard->SetText(mTextButton->GetLabelText());
}

void cCustomMIDIForm::ExternalCloseRequest(QPoint Point)
{
    // Point and rectangle are compared without any mapping, so the point has to be in the owner
    // form's coordinates.
    if (mPopupRect.contains(Point))
        return;
    ClosePopup();
}
