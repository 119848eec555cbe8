/*
 * Checks a list model that exposes the properties of its QObject items as roles and follows the
 * items' lifetimes. Appended items are read back through data, at and get, their change signals
 * come out as dataChanged, and their parent decides who deletes them. Items without a parent
 * become the model's own, while those with a parent are merely listed and drop out when deleted
 * elsewhere.
 */
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"

#include <gtest/gtest.h>

#include <QMetaType>
#include <QPointer>
#include <QSignalSpy>

// Item with one property that notifies and two that are constant. Q_OBJECT in a .cpp file needs
// the generated .moc included at the end.
class cCardItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(int ident READ ident CONSTANT)
public:
    cCardItem(const QString &name, int type, int ident, QObject *parent = nullptr)
        : QObject(parent), mName(name), mType(type), mIdent(ident)
    {
    }
    QString name() const { return mName; }
    // Emits without comparing, so setting the same name again notifies as well.
    void setName(const QString &name)
    {
        mName = name;
        emit nameChanged();
    }
    int type() const { return mType; }
    int ident() const { return mIdent; }

signals:
    void nameChanged();

private:
    QString mName;
    int mType;
    int mIdent;
};

// Lets Qt's metatype system handle the pointer type. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QQmlObjectListModel<cCardItem> *)

namespace
{
// Searches the role table backwards, from name to number. An unknown name gives -1, which fails
// the check against Qt::UserRole.
int RoleOf(const QAbstractItemModel &model, const char *name)
{
    return model.roleNames().key(QByteArray(name), -1);
}

TEST(QQmlObjectListModel, RolesAreTheItemPropertiesAndDataReadsThem)
{
    QQmlObjectListModel<cCardItem> model;
    model.append(new cCardItem("MADI", 3, 0x21));
    model.append(new cCardItem("Dante", 4, 0x30));

    ASSERT_EQ(model.count(), 2);
    EXPECT_EQ(model.rowCount(), 2);
    for (const char *name : {"name", "type", "ident"})
        EXPECT_GE(RoleOf(model, name), Qt::UserRole) << name;
    EXPECT_EQ(model.data(model.index(1), RoleOf(model, "name")).toString(), QStringLiteral("Dante"));
    EXPECT_EQ(model.data(model.index(0), RoleOf(model, "ident")).toInt(), 0x21);
    // Row 5 does not exist among two items, so the index and the data read through it are both
    // invalid.
    EXPECT_FALSE(model.data(model.index(5), RoleOf(model, "name")).isValid());
    EXPECT_EQ(model.at(0)->name(), QStringLiteral("MADI"));
    EXPECT_EQ(model.get(1), model.at(1));
    EXPECT_EQ(model.get(2), nullptr);
    EXPECT_EQ(model.at(-1), nullptr);
}

TEST(QQmlObjectListModel, QmlSeesCountAndGet)
{
    QQmlObjectListModel<cCardItem> model;
    // Attached before the append, otherwise the signal would be missed.
    QSignalSpy countChanged(&model, &QQmlObjectListModelBase::countChanged);
    model.append(new cCardItem("A", 0, 0));
    EXPECT_EQ(countChanged.count(), 1);
    EXPECT_EQ(model.property("count").toInt(), 1);
    QObject *item = nullptr;
    // Called by name, as QML does, which works only for methods known to the meta-object. The
    // return type is matched by name too, hence QObject * and not the item type.
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "get", Q_RETURN_ARG(QObject *, item), Q_ARG(int, 0)));
    EXPECT_EQ(item, model.at(0));
}

TEST(QQmlObjectListModel, ItemChangesReachTheView)
{
    QQmlObjectListModel<cCardItem> model;
    model.append(new cCardItem("A", 0, 0));
    model.append(new cCardItem("B", 0, 0));
    // Created after both appends, so it records the rename alone.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.at(1)->setName("Renamed");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 1);
    // Argument 2 lists the changed roles. Naming just the one role spares a view from reading the
    // whole row again.
    EXPECT_EQ(changed[0][2].value<QVector<int>>(), QVector<int>{RoleOf(model, "name")});
}

TEST(QQmlObjectListModel, OwnsParentlessItemsAndForgetsDeletedOnes)
{
    // Stands outside the inner block, so the foreign item's parent outlives the model.
    cCardItem keeper("kept", 0, 0);
    QPointer<cCardItem> owned = new cCardItem("owned", 0, 0);
    QPointer<cCardItem> foreign = new cCardItem("foreign", 0, 0, &keeper);
    {
        QQmlObjectListModel<cCardItem> model;
        model.append(owned);
        model.append(foreign);
        // A null item is ignored and takes up no row, so the count stays at 2.
        model.append(nullptr);
        EXPECT_EQ(model.count(), 2);
        // Deleted behind the model's back; the row must vanish without a call to the model.
        delete foreign.data();
        EXPECT_EQ(model.count(), 1);
        EXPECT_EQ(model.at(0), owned.data());
    }
    EXPECT_TRUE(owned.isNull());
}

TEST(QQmlObjectListModel, ClearDeletesOwnedItemsOnly)
{
    cCardItem keeper("kept", 0, 0);
    QPointer<cCardItem> owned = new cCardItem("owned", 0, 0);
    QPointer<cCardItem> foreign = new cCardItem("foreign", 0, 0, &keeper);
    QQmlObjectListModel<cCardItem> model;
    model.append(owned);
    model.append(foreign);
    // Both rows go, but an item that has a parent is left for that parent to delete.
    model.clear();
    EXPECT_EQ(model.count(), 0);
    EXPECT_TRUE(owned.isNull());
    EXPECT_FALSE(foreign.isNull());
}

TEST(QQmlObjectListModel, PointerTypeRegistersUnderItsSpelledName)
{
    const int id = qRegisterMetaType<QQmlObjectListModel<cCardItem> *>("QQmlObjectListModel<cCardItem>*");
    // The lookup must find the type under the same spelling it was registered with.
    EXPECT_EQ(QMetaType::type("QQmlObjectListModel<cCardItem>*"), id);
}
} // namespace

#include "QQmlObjectListModelTest.moc"
