#pragma once

#include "components/popups/PopUp.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <functional>

class Timer;

// A toast: an icon (an address to load, or a picture) with a short label, shown by a toast
// queue. It shows itself once its icon has loaded, then closes itself after its life unless the
// life is 0; a tap closes it and runs its action. A toast whose icon cannot be loaded shows
// without it and lives all the same, so that it never blocks its queue.
class GroupPopUpSmall : public PopUp
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupPopUpSmallBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "popupsSmall/GroupPopUpSmall.qml")
    Q_PROPERTY(QVariant imageUri READ imageUri WRITE setImageUri NOTIFY imageUriChanged)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY imageUriChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString sound READ sound WRITE setSound NOTIFY soundChanged)
    Q_PROPERTY(bool iconLoaded READ iconLoaded NOTIFY iconLoadedChanged)
    Q_PROPERTY(bool iconFailed READ iconFailed NOTIFY iconLoadedChanged)
public:
    using Action = std::function<void()>;
    static constexpr double DEFAULT_TIME_TO_CLOSE = 10;
    static constexpr double DESIGN_SIDE = 58;
    static constexpr int ATTENTION_PULSES = 5;
    static constexpr int ATTENTION_COLOR = 0xFFFFFF;
    // The values of Image.status that the view reports.
    enum ImageStatus { ImageNull = 0, ImageReady = 1, ImageLoading = 2, ImageError = 3 };

    GroupPopUpSmall();

    // An address (text) or a picture (QQuickItem*), which then belongs to the toast.
    QVariant imageUri() const { return _imageUri; }
    void setImageUri(const QVariant& uri);
    QString imageUrl() const;
    QQuickItem* imagePicture() const;
    QString label() const { return _label; }
    void setLabel(const QString& label);
    Action onClick() const { return _onClick; }
    void setOnClick(Action action) { _onClick = std::move(action); }
    // The class name of an embedded sound.
    QString sound() const { return _sound; }
    void setSound(const QString& sound);
    double timeToClose() const { return _timeToClose; }
    void setTimeToClose(double seconds) { _timeToClose = seconds; }
    bool iconLoaded() const { return _iconLoaded; }
    bool iconFailed() const { return _iconFailed; }
    // A picture of the caller's own, shown in the extra container; it belongs to the toast.
    QQuickItem* groupContent() const { return _groupContent; }
    void setGroupContent(QQuickItem* picture);

    Q_INVOKABLE void iconStatus(int status);
    Q_INVOKABLE void tap();
    Q_INVOKABLE void close() override;
    void viewCreated(QQuickItem* view) override;

signals:
    void imageUriChanged();
    void labelChanged();
    void soundChanged();
    void iconLoadedChanged();

protected:
    void shown() override;
    void hidden() override;

private:
    void onIconReady(bool failed);
    void cancelLife();
    void placePictures();
    void takePicture(QQuickItem* picture);

    QVariant _imageUri;
    QString _label;
    Action _onClick;
    QString _sound;
    double _timeToClose = DEFAULT_TIME_TO_CLOSE;
    bool _iconLoaded = false;
    bool _iconFailed = false;
    QPointer<QQuickItem> _groupContent;
    QPointer<QQuickItem> _view;
    QPointer<Timer> _life;
};
