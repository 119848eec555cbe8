#include "TouchScreen/Forms/KeyboardFormSupport.h"

#include "QVTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "TouchScreen/Forms/KeyboardKey.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalMapper>
#include <QTouchEvent>

namespace KeyboardFormSupport
{
QList<cSwitchWidget *> CreateActionButtons(const sButtonDetail *buttons, int height, QWidget *receiver,
                                           QBoxLayout *layout)
{
    static const char *const REPORT_SLOTS[] = {SLOT(ReportPositiveAction()), SLOT(ReportNegativeAction()),
                                               SLOT(ReportNoAction()), SLOT(ReportCustomAction())};
    QList<cSwitchWidget *> made;
    if (buttons == nullptr)
        return made;
    const int count = CountButtons(buttons, MAX_ACTION_BUTTONS);
    for (int index = 0; index < count; ++index)
    {
        const sButtonDetail &detail = buttons[index];
        auto *button = new cSwitchWidget(receiver);
        SetSwitchStyleAndFonts(button, detail.mStyle);
        button->SetMomentary(true);
        const QString caption =
            QCoreApplication::translate("Button Labels", detail.mText.toUtf8().constData());
        button->SetLabelText(caption, caption);
        button->QObject::setObjectName(QStringLiteral("%1 Button %2").arg(detail.mText).arg(index));
        button->setFixedSize(detail.mWidth, height);
        if (layout != nullptr)
            layout->addWidget(button, 0, Qt::AlignRight);
        if (detail.mResult >= MESSAGE_RESULT_POSITIVE && detail.mResult <= MESSAGE_RESULT_CUSTOM)
            QObject::connect(button, SIGNAL(Released()), receiver, REPORT_SLOTS[detail.mResult]);
        made.append(button);
    }
    return made;
}

QSignalMapper *MapKeys(const QList<cKeyboardKey *> &keys, QObject *parent)
{
    auto *mapper = new QSignalMapper(parent);
    for (int index = 0; index < keys.size(); ++index)
    {
        mapper->setMapping(keys.at(index), index);
        QObject::connect(keys.at(index), &cSwitchWidget::Pressed, mapper, qOverload<>(&QSignalMapper::map));
    }
    return mapper;
}

QString EditorStyleSheet(double scaling, bool plainTextEdit)
{
    const QString selection = plainTextEdit
                                  ? QStringLiteral("selection-color: white; selection-background-color: rgb(169,169,169);")
                                  : QStringLiteral("selection-background-color: darkgray;");
    return QStringLiteral("%4 { border: %1px solid black; border-radius: %2px; padding: 0 %3px; "
                          "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #f6f7fa, "
                          "stop: 1 #dadbde); color: black; %5 }")
        .arg(2.0 * scaling, 0, 'g')
        .arg(10.0 * scaling, 0, 'g')
        .arg(8.0 * scaling, 0, 'g')
        .arg(plainTextEdit ? QStringLiteral("QPlainTextEdit") : QStringLiteral("QLineEdit"))
        .arg(selection);
}

bool ForwardTouchAsMouse(QObject *watched, QEvent *event)
{
    switch (event->type())
    {
    case QEvent::TouchBegin:
        event->accept();
        Q_FALLTHROUGH();
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        if (QMouseEvent *mouse = cUIUtility::SynthesiseMouseEvent(static_cast<QTouchEvent *>(event)))
            QCoreApplication::postEvent(watched, mouse);
        return true;
    default:
        return false;
    }
}
} // namespace KeyboardFormSupport
