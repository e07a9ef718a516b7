#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Timer;

// The smiley picker: the list opens when the pointer comes over the opener, and closes HIDE_MS
// after the pointer has left any part of the picker, unless it enters the list meanwhile. A pick
// sends the smiley's code to the opponent.
class GroupSmiles : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupSmilesBase)
    QML_UNCREATABLE("Made with the tops panel.")
    Q_PROPERTY(bool listVisible READ listVisible NOTIFY listVisibleChanged)
    Q_PROPERTY(QVariantList smiles READ smiles CONSTANT)
public:
    static constexpr int HIDE_MS = 1000;

    explicit GroupSmiles(QObject* parent = nullptr);

    bool listVisible() const { return _listVisible; }
    // The rows of the smiley table, {icon, text} each.
    QVariantList smiles() const;

    Q_INVOKABLE void pointerOverOpener();
    // Any pointer-out inside the picker.
    Q_INVOKABLE void pointerOut();
    Q_INVOKABLE void pointerOverList();
    // The row of the smiley table that the player picked.
    Q_INVOKABLE void select(int index);
    void hide();
    bool isHideScheduled() const;

signals:
    void listVisibleChanged();

private:
    void setListVisible(bool visible);

    bool _listVisible = false;
    bool _watching = false;
    Timer* _hide;
};
