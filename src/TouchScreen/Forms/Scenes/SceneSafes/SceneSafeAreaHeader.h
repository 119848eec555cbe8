// What the column and row headers of one safes area share: the type and
// number that address a leaf's cells, and the key text under which the
// area's pool keeps the header. A leaf's key is its type and number; a
// group's key is "_" and the keys of the headers it stores, in their order,
// so a group asked for again over the same headers is found again and the
// same headers in another order make another group. GUI thread only.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "JTNet/Core/Trace.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include <QString>
#include <QVector>

template <typename Base, typename Type>
class cSceneSafeAreaHeader : public Base
{
public:
    // A leaf: exists, no children, type 0 and number 0 until given theirs.
    cSceneSafeAreaHeader(QString &&displayName, QString &&name, QObject *parent)
        : Base(std::move(displayName), std::move(name), parent)
    {
    }
    // A group over child headers of the same area and orientation.
    cSceneSafeAreaHeader(QString &&displayName, QString &&name, NodeList &children,
                         cSceneSafeNode::eOrientation orientation, QObject *parent)
        : Base(std::move(displayName), std::move(name), children, orientation, true, parent)
    {
    }

    Type GetType() const { return mType; }
    UBYTE GetNumber() const { return mNumber; }
    void SetAddress(Type type, UBYTE number)
    {
        mType = type;
        mNumber = number;
        mHash.clear();
    }

    // Kept once made: every cell key of a rebuild is made from two of them,
    // and a group's spans all its headers.
    QString hash() const override
    {
        if (!mHash.isEmpty())
            return mHash;
        if (!this->hasChildren())
        {
            mHash = HashHeaderData(UBYTE(mType), mNumber);
        }
        else
        {
            const QVector<cSceneSafeHeader *> children = this->ChildHeaders();
            mHash = HashOf(children.constData(), children.size());
        }
        return mHash;
    }

    // "_" and the key of every header, in order. Anything that is not a
    // header of this kind is traced and left out.
    template <typename Node>
    static QString HashOf(Node *const *nodes, int count)
    {
        QString text = QStringLiteral("_");
        for (int i = 0; i < count; ++i)
        {
            const auto *header = dynamic_cast<const cSceneSafeAreaHeader *>(nodes[i]);
            if (header == nullptr)
            {
                ERR_TRACE("Not a header of this area in a group");
                continue;
            }
            text += header->hash();
        }
        return text;
    }

protected:
    // A header that goes takes its key out of the group's.
    void ChildHeaderGone() override { ForgetHash(); }

private:
    // And the keys of the groups above, which are made of it.
    void ForgetHash()
    {
        mHash.clear();
        if (auto *group = dynamic_cast<cSceneSafeAreaHeader *>(this->parentHeader()))
            group->ForgetHash();
    }

    // Held 32 bits wide; a key takes it as an 8-bit number.
    Type mType = Type(0);
    UBYTE mNumber = 0;
    mutable QString mHash;
};
