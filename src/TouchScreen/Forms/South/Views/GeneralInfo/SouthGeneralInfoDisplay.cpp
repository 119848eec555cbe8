/*
 * Builds the list of field objects from a configuration record and shows it through QML. The
 * constructor prepares the context, the types and the fields before it loads the QML; the
 * destructor unloads the QML before the fields go. Reconfigure swaps the list's contents in place,
 * so the model pointer the QML holds stays the same.
 */
#include "TouchScreen/Forms/South/Views/GeneralInfo/SouthGeneralInfoDisplay.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SouthInfoViewsProtocol.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/GeneralInfoDisplayFieldBase.h"
#include "TouchScreen/Forms/South/Views/GeneralInfo/SouthGeneralInfoQmlTypes.h"

#include <QQmlContext>
#include <QUrl>

cSouthGeneralInfoDisplay::cSouthGeneralInfoDisplay(int ViewIndex, const cGeneralInfoConfigData *Config,
                                                   QWidget *Parent)
    : cQQuickWidgetWithOwnContext(Parent), mViewIndex(ViewIndex)
{
    setObjectName(QLatin1String(SouthInfoViewsProtocol::GENERAL_INFO_DISPLAY_NAME));
    // Set before setSource, so that the bindings find "_parent" at their first evaluation.
    GetContext()->setContextProperty(QStringLiteral("_parent"), this);
    // A QML view cannot be partly transparent: the QML draws the screen's
    // background itself, and this colour shows only where it does not.
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Comes before the fields are made, since their queued connections carry UWORD arguments.
    RegisterSouthGeneralInfoQmlTypes();
    mFields = new tFieldModel(this);
    if (Config == nullptr)
        ERR_TRACE("Unexpected data type");
    Reconfigure(Config);
    setSource(QUrl(QStringLiteral("qrc:/South/Views/GeneralInfo/SouthGeneralInfoView.qml")));
}

cSouthGeneralInfoDisplay::~cSouthGeneralInfoDisplay()
{
    // The scene goes first, so that no binding reads a field on its way out.
    setSource(QUrl());
    GetContext()->setContextProperty(QStringLiteral("_parent"), nullptr);
    ClearFields();
}

QObject *cSouthGeneralInfoDisplay::GetFieldList() const { return mFields; }

void cSouthGeneralInfoDisplay::ClearFields()
{
    // The copy keeps the pointers while the model is emptied. The model lets go of the objects
    // first, so its views are not left with rows of deleted fields.
    const QList<cGeneralInfoDisplayFieldBase *> old = mFields->toList();
    mFields->clear();
    qDeleteAll(old);
}

void cSouthGeneralInfoDisplay::Reconfigure(const cGeneralInfoConfigData *Config)
{
    ClearFields();
    if (Config == nullptr)
        return;
    QList<cGeneralInfoDisplayFieldBase *> fields;
    int position = 0;
    for (int id : Config->chosenFields)
    {
        if (cGeneralInfoDisplayFieldBase *field = cGeneralInfoDisplayFieldBase::Create(id, mViewIndex, position, this))
            fields.append(field);
        // Advances for unknown ids too: if the second of three ids makes no field, the others get
        // positions 0 and 2 but are rows 0 and 1 of the model.
        ++position;
    }
    mFields->append(fields);
    SetFillOption(cGeneralInfoConfigData::eFillOption(Config->fillOption));
}

void cSouthGeneralInfoDisplay::SetFillOption(cGeneralInfoConfigData::eFillOption Option)
{
    if (mFillOption == int(Option))
        return;
    mFillOption = int(Option);
    emit fillOptionChanged();
}
