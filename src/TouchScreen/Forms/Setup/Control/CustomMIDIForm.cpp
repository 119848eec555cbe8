#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

#include <QPainter>
#include <QStringList>

cCustomMIDIForm::cCustomMIDIForm(UBYTE maximumLength, QWidget *parent)
    : cSquishableWidget(parent), mMaximumLength(maximumLength)
{
    qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");
    connect(this, &cCustomMIDIForm::EmitSetMIDIString, this, &cCustomMIDIForm::ThreadSafeSetMIDIString,
            Qt::QueuedConnection);
}

cCustomMIDIForm::cCustomMIDIForm(cFormBase *form, UBYTE maximumLength, QWidget *parent)
    : cCustomMIDIForm(maximumLength, parent)
{
    mForm = form;
}

QString cCustomMIDIForm::GetDisplayText() const
{
    QStringList bytes;
    for (UBYTE b : mBytes)
        bytes.append(QStringLiteral("%1").arg(int(b), 2, 16, QLatin1Char('0')).toUpper());
    return bytes.join(QLatin1Char(' '));
}

void cCustomMIDIForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(20, 20, 20));
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, GetDisplayText());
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
    update();
}

void cCustomMIDIForm::AcceptEditedString(const QList<UBYTE> &bytes)
{
    mBytes = bytes.mid(0, mMaximumLength);
    update();
    emit FormControlsChanged();
}
