#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

cCustomMIDIForm::cCustomMIDIForm(UBYTE maximumLength, QWidget *parent)
    : cSquishableWidget(parent), mMaximumLength(maximumLength)
{
    qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");
    connect(this, &cCustomMIDIForm::EmitSetMIDIString, this, &cCustomMIDIForm::ThreadSafeSetMIDIString,
            Qt::QueuedConnection);
}

void cCustomMIDIForm::GetMIDIString(std::vector<UBYTE> &bytes, UBYTE limit) const
{
    bytes.clear();
    for (int i = 0; i < mBytes.size() && i < limit; ++i)
        bytes.push_back(mBytes.at(i));
}

void cCustomMIDIForm::SetMIDIString(const std::vector<UBYTE> &bytes)
{
    emit EmitSetMIDIString(QList<UBYTE>(bytes.begin(), bytes.end()));
}

void cCustomMIDIForm::ThreadSafeSetMIDIString(QList<UBYTE> Bytes)
{
    mBytes = Bytes.mid(0, mMaximumLength);
}

void cCustomMIDIForm::AcceptEditedString(const QList<UBYTE> &bytes)
{
    mBytes = bytes.mid(0, mMaximumLength);
    emit FormControlsChanged();
}
