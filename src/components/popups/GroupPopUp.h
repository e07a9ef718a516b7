/*
 * Declares a dialog whose look is bound to properties while its actions stay in C++. Callers fill
 * it through the setters; the view reads the properties and calls back into the invokable methods;
 * the PopUp overrides follow the view as it comes and goes. The OK or Cancel action runs before
 * the close action, and each action is used up by its run.
 */
#pragma once

#include "components/popups/PopUp.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <functional>

// The name is enough for the weak pointer below; the timer's methods are called in the .cpp.
class Timer;

// The standard dialog: a title, a message, up to four side pictures, OK, Cancel and close
// buttons with their actions, an optional server notification id acknowledged on closing and an
// optional close after a time on screen. A dialog without a Cancel label is an OK-only dialog.
class GroupPopUp : public PopUp
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupPopUpBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "components/popups/GroupPopUp.qml")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString labelOk READ labelOk WRITE setLabelOk NOTIFY labelOkChanged)
    Q_PROPERTY(QString labelCancel READ labelCancel WRITE setLabelCancel NOTIFY labelCancelChanged)
    Q_PROPERTY(bool showClose READ showClose WRITE setShowClose NOTIFY showCloseChanged)
    Q_PROPERTY(QQuickItem* imageTop READ imageTop WRITE setImageTop NOTIFY imagesChanged)
    Q_PROPERTY(QQuickItem* imageLeft READ imageLeft WRITE setImageLeft NOTIFY imagesChanged)
    Q_PROPERTY(QQuickItem* imageRight READ imageRight WRITE setImageRight NOTIFY imagesChanged)
    Q_PROPERTY(QQuickItem* imageBottom READ imageBottom WRITE setImageBottom NOTIFY imagesChanged)
    Q_PROPERTY(QString iconURL READ iconURL WRITE setIconURL NOTIFY iconURLChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(QString textAlign READ textAlign WRITE setTextAlign NOTIFY textAlignChanged)
    Q_PROPERTY(int color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double closeTime READ closeTime WRITE setCloseTime NOTIFY closeTimeChanged)
    Q_PROPERTY(bool okOnly READ okOnly NOTIFY labelCancelChanged)
public:
    using Action = std::function<void()>;
    static constexpr int ICON_MAX_SIZE = 256;
    // The size the manager centres by until the view reports its own.
    static constexpr double DESIGN_WIDTH = 420;
    static constexpr double DESIGN_HEIGHT = 260;

    GroupPopUp();

    QString title() const { return _title; }
    void setTitle(const QString& title);
    QString text() const { return _text; }
    void setText(const QString& text);
    QString labelOk() const { return _labelOk; }
    void setLabelOk(const QString& label);
    QString labelCancel() const { return _labelCancel; }
    void setLabelCancel(const QString& label);
    // Derived from the Cancel label, hence its notification by labelCancelChanged.
    bool okOnly() const { return _labelCancel.isEmpty(); }
    Action onOk() const { return _onOk; }
    // Runs at most once: afterwards onOk() returns an empty function until another action is set.
    // Actions are not QML properties, so setting one signals nothing.
    void setOnOk(Action action) { _onOk = std::move(action); }
    Action onCancel() const { return _onCancel; }
    void setOnCancel(Action action) { _onCancel = std::move(action); }
    Action onClose() const { return _onClose; }
    // Runs from close(), so it follows the OK or Cancel action and comes before the notification
    // is confirmed.
    void setOnClose(Action action) { _onClose = std::move(action); }
    bool showClose() const { return _showClose; }
    void setShowClose(bool show);
    int notificationId() const { return _notificationId; }
    // May be set until close(), which confirms an id of 0 or more; -1 stands for none.
    void setNotificationId(int id) { _notificationId = id; }
    // A side picture belongs to the dialog from now on and dies with it.
    QQuickItem* imageTop() const { return _imageTop; }
    // Deletes the picture it replaces if the dialog still owns it. Null empties the side, and
    // passing the same picture again changes nothing.
    void setImageTop(QQuickItem* picture);
    QQuickItem* imageLeft() const { return _imageLeft; }
    void setImageLeft(QQuickItem* picture);
    QQuickItem* imageRight() const { return _imageRight; }
    void setImageRight(QQuickItem* picture);
    QQuickItem* imageBottom() const { return _imageBottom; }
    void setImageBottom(QQuickItem* picture);
    QString iconURL() const { return _iconURL; }
    void setIconURL(const QString& url);
    int fontSize() const { return _fontSize; }
    void setFontSize(int size);
    QString textAlign() const { return _textAlign; }
    void setTextAlign(const QString& align);
    int color() const { return _color; }
    void setColor(int color);
    double closeTime() const { return _closeTime; }
    // Fractions of a second count. The value is read in shown(), so a change made while the dialog
    // is on screen waits for the next showing.
    void setCloseTime(double seconds);

    // The OK button or Enter; the Cancel button, the close button or Escape; a tap on the content.
    Q_INVOKABLE void ok();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void tapContent();
    // Called directly, it runs the close action but neither the OK nor the Cancel action.
    Q_INVOKABLE void close() override;
    // Moves the pictures already set into the new view, so it can be called again after hidden().
    void viewCreated(QQuickItem* view) override;

signals:
    void titleChanged();
    void textChanged();
    void labelOkChanged();
    void labelCancelChanged();
    void showCloseChanged();
    // Shared by the four sides, so a change to one makes QML read all four again.
    void imagesChanged();
    void iconURLChanged();
    void fontSizeChanged();
    void textAlignChanged();
    void colorChanged();
    void closeTimeChanged();

protected:
    void shown() override;
    void hidden() override;
    // True while the countdown begun by shown() is running; false before it, after it is
    // cancelled, and when closeTime is 0.
    bool closesItselfLater() const override;

private:
    void setImage(QPointer<QQuickItem>& field, QQuickItem* picture);
    void placeImages();
    void cancelAutoClose();
    // Takes the field by reference in order to empty it before the call; "where" is the label
    // passed to guarded().
    static void runOnce(Action& action, const char* where);

    QString _title;
    QString _text;
    QString _labelOk;
    QString _labelCancel;
    Action _onOk;
    Action _onCancel;
    Action _onClose;
    bool _showClose = true;
    int _notificationId = -1;
    // Weak pointers, so a picture destroyed elsewhere reads as null and placeImages() skips it.
    QPointer<QQuickItem> _imageTop;
    QPointer<QQuickItem> _imageLeft;
    QPointer<QQuickItem> _imageRight;
    QPointer<QQuickItem> _imageBottom;
    QString _iconURL;
    int _fontSize = 18;
    QString _textAlign = QStringLiteral("left");
    int _color = 0xFFFFFF;
    double _closeTime = 0;
    // At most one countdown is kept, since shown() cancels the former one before starting another.
    QPointer<Timer> _autoClose;
    // Set by viewCreated() and cleared by hidden(); null means there is nowhere to put pictures
    // yet.
    QPointer<QQuickItem> _view;
};
