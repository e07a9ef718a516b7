#pragma once

#include "components/CC.h"
#include "components/popups/DialogOptions.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>

class GroupPopUp;
class PopUp;
class QJSEngine;
class QQmlEngine;
class QQuickItem;
class Timer;

// The one queue of modal pop-ups: first in, first out; the head is the pop-up on screen, and the
// next one follows a short pause after the shown one leaves. A pop-up that leaves the queue is
// destroyed (see PopUp::drop). Nothing is shown inside a call except through setSelectedItem().
class SPopUps : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QObject* selectedItem READ selectedItem WRITE setSelectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
public:
    using Action = std::function<void()>;
    static constexpr int SHOW_NEXT_AFTER_PUSH_MS = 0;
    static constexpr int SHOW_NEXT_AFTER_REMOVAL_MS = 200;
    static constexpr double MOBILE_FACTOR_ROOMS = 1.27;
    static constexpr double MOBILE_FACTOR_VISIT_BONUS = 1.3;
    static constexpr double NARROWEST_CENTRED = 16;
    static constexpr double DESKTOP_DROP = 80;
    static constexpr double DESKTOP_TOP_MARGIN = 24;
    static constexpr int ERROR_FONT_SIZE = 9;

    static SPopUps* getInstance();
    static SPopUps* create(QQmlEngine*, QJSEngine*);

    QObject* push(QObject* popUp);
    // With close the pop-up's own close() runs after it has left the queue.
    void remove(QObject* popUp, bool close = false);
    // Runs the pop-ups' close() unless told otherwise.
    void removeByClass(const CCSlot& popUpClass, bool close = true);
    // Also removes, with close, the pop-ups that close actions push meanwhile.
    void removeAll(bool close = false);
    bool hasClass(const CCSlot& popUpClass) const;
    QObject* selectedItem() const { return _selectedItem; }
    // Puts another pop-up on screen at once; the one shown before is removed with closing.
    void setSelectedItem(QObject* popUp);
    int length() const { return int(_queue.size()); }
    QList<QObject*> queued() const;

    // Builds a dialog of dialogClass (GroupPopUp or a subclass), queues it and returns it.
    GroupPopUp* dialog(const DialogOptions& options, const CCSlot& dialogClass = CC::GroupPopUp);
    GroupPopUp* error(const QString& text, QQuickItem* image = nullptr);
    GroupPopUp* alertAndShop(Action onCancel = {});
    GroupPopUp* alertVIPAndShop(Action onCancel = {});
    Q_INVOKABLE void pushGroupRooms();
    Q_INVOKABLE void storeCurrentPopUp();
    Q_INVOKABLE void restoreStoredPopUp();
    const QMetaObject* selectedItemStoredClass() const { return _selectedItemStoredClass; }
    void centerPopUp(QObject* popUp);
    double mobileFactor(const QObject* popUp) const;

signals:
    void selectedItemChanged();
    void lengthChanged();

private:
    SPopUps();
    void scheduleShowNext(int delayMs);
    void showNext();
    void show(QObject* popUp);
    // Takes a queued pop-up off the screen and out of the queue; false when it was not queued.
    bool takeOut(QObject* popUp, bool close);
    void setSelected(QObject* popUp);
    void renewToasts();
    GroupPopUp* shopAlert(const QString& textKey, int shopTab, const CCSlot& picture, Action onCancel);

    QList<QPointer<QObject>> _queue;
    QPointer<QObject> _selectedItem;
    const QMetaObject* _selectedItemStoredClass = nullptr;
    Timer* _showNext;
};
