#pragma once

#include "popupsSmall/GroupPopUpSmall.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>

class TidewardenProfile;
class Timer;

// What both toast queues share: first in, first out, one toast on screen at a time, 0.2 s
// before every show, non-modal, placed by the profile's getters for the queue's corner.
class ToastQueue : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(GroupPopUpSmall* selectedItem READ selectedItem WRITE setSelectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
public:
    using Action = std::function<void()>;
    static constexpr int SHOW_NEXT_DELAY_MS = 200;

    GroupPopUpSmall* push(GroupPopUpSmall* toast);
    // Takes the toast off the screen even when another queue holds it.
    void remove(GroupPopUpSmall* toast, bool close = false);
    // Drops every toast without closing it.
    void removeAll();
    // Puts the shown toast above everything shown since.
    void renew();
    void updatePosition();
    GroupPopUpSmall* selectedItem() const { return _selectedItem; }
    void setSelectedItem(GroupPopUpSmall* toast);
    int length() const { return int(_queue.size()); }
    QList<GroupPopUpSmall*> queued() const;

signals:
    void selectedItemChanged();
    void lengthChanged();

protected:
    // The profile's getters of the queue's place on the design stage.
    using PlaceGetter = int (TidewardenProfile::*)() const;
    ToastQueue(PlaceGetter x, PlaceGetter y);
    GroupPopUpSmall* newToast(const QVariant& imageUri, const QString& label, Action onClick, const QString& sound);

private:
    void scheduleShowNext();
    void showNext();
    void show(GroupPopUpSmall* toast);
    bool takeOut(GroupPopUpSmall* toast, bool close);
    void setSelected(GroupPopUpSmall* toast);

    const PlaceGetter _x;
    const PlaceGetter _y;
    QList<QPointer<GroupPopUpSmall>> _queue;
    QPointer<GroupPopUpSmall> _selectedItem;
    Timer* _showNext;
};
