#include "IPController/Sim/SimCommon/IPCtlrSimWidget.h"

#include "IPController/Common/QtSignalSlotIPCtlrBrightnessDriver.h"
#include "IPController/Sim/SimCommon/IPCtlrSimChannelStripBackend.h"
#include "IPController/Sim/SimCommon/IPCtlrSimTypes.h"
#include "IPController/Sim/SimCommon/IPCtlrSimUtilityStripBackend.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/NRUnitObjectsProtocol.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"

#include <QColor>
#include <QMetaType>
#include <QQmlContext>
#include <QUrl>

cIPCtlrSimWidget::cIPCtlrSimWidget(int model, const QSize &size, float scalingFactor, const std::string &namePrefix,
                                   const cControlData &controlData, QWidget *parent)
    : cQQuickWidgetWithOwnContext(parent), cControlData(controlData), mModel(model), mSize(size),
      mScalingFactor(scalingFactor), mNamePrefix(namePrefix)
{
    setFocusPolicy(Qt::NoFocus);
    qRegisterMetaType<QQmlObjectListModel<cIPCtlrSimChannelStripBackend> *>(
        "QQmlObjectListModel<cIPCtlrSimChannelStripBackend>*");
    qRegisterMetaType<cIPCtlrSimUtilityStripBackend *>("cIPCtlrSimUtilityStripBackend*");
    qRegisterMetaType<cQtSignalSlotIPCtlrBrightnessDriver *>("cQtSignalSlotIPCtlrBrightnessDriver*");
    mChannelStrips = new QQmlObjectListModel<cIPCtlrSimChannelStripBackend>(this);

    const sIPCtlrSimModel *simulated = IPCtlrSimModel(model);
    if (simulated != nullptr)
        for (int strip = 0; strip < simulated->mStrips; ++strip)
            mChannelStrips->append(new cIPCtlrSimChannelStripBackend(strip, model, mNamePrefix, *this, this));
    else
        ERR_TRACE("Unknown app type: %d", model);

    if (simulated != nullptr)
    {
        if (model != IPCTLR_TYPE_NRGP9)
            mUtilityStrip = new cIPCtlrSimUtilityStripBackend(model, mNamePrefix, *this, this);
        const std::string prefixed = mNamePrefix + NRUnitObjectsProtocol::BRIGHTNESS_OBJECT;
        mBrightnessDriver = std::make_unique<cQtSignalSlotIPCtlrBrightnessDriver>(
            ApplyPrefix(GetTouchScreenType(), prefixed.c_str()));
    }
    else
        ERR_TRACE("Unknown app type: %d", model);

    const double width = double(size.width()) * double(scalingFactor);
    const double height = double(size.height()) * double(scalingFactor);
    const double stripFactor = simulated != nullptr ? simulated->mStripWidthFactor : 0.0;
    QQmlContext *context = GetContext();
    context->setContextProperty(QStringLiteral("_parent"), this);
    context->setContextProperty(QStringLiteral("_tftConnectable"),
                                GetControlFlags().testFlag(CONTROL_FLAG_EXTERNAL_CONNECT));
    context->setContextProperty(QStringLiteral("_tftActiveColour"), QColor(247, 173, 52));
    context->setContextProperty(QStringLiteral("_overallWidth"), width);
    context->setContextProperty(QStringLiteral("_overallHeight"), height);
    context->setContextProperty(QStringLiteral("_screenScalingFactor"), double(scalingFactor));
    context->setContextProperty(QStringLiteral("_stripWidth"),
                                double(size.width()) * stripFactor * double(scalingFactor));
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setFixedSize(qRound(width), qRound(height));

    if (simulated != nullptr)
        setSource(QUrl(QString::fromLatin1(simulated->mScene)));
    else
        ERR_TRACE("Unknown app type: %d", model);
    show();
}

cIPCtlrSimWidget::~cIPCtlrSimWidget()
{
    // The scene goes before the back ends it binds to.
    setSource(QUrl());
    mBrightnessDriver.reset();
}

QObject *cIPCtlrSimWidget::GetChannelStripsObject() const { return mChannelStrips; }
QObject *cIPCtlrSimWidget::GetUtilityStripObject() const { return mUtilityStrip; }
QObject *cIPCtlrSimWidget::GetBrightnessDriverObject() const { return mBrightnessDriver.get(); }
