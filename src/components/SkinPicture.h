#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class MovieClip;
class ResizableMC;

// One picture of a skin's view states: created from the art library the first time a state
// shows it, then kept and only shown or hidden, so that every state that shows it shares one
// instance. A resizable picture is wrapped in a ResizableMC that stretches to this item's size;
// any other picture stretches as a whole. Until given a size, the item takes the picture's
// design size.
class SkinPicture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString className READ className WRITE setClassName NOTIFY classNameChanged)
    Q_PROPERTY(bool resizable READ resizable WRITE setResizable NOTIFY resizableChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(QQuickItem* picture READ picture NOTIFY pictureChanged)
    Q_PROPERTY(ResizableMC* wrapper READ wrapper NOTIFY pictureChanged)
    Q_PROPERTY(MovieClip* movieClip READ movieClip NOTIFY pictureChanged)
public:
    explicit SkinPicture(QQuickItem* parent = nullptr);

    QString className() const { return _className; }
    void setClassName(const QString& className);
    bool resizable() const { return _resizable; }
    void setResizable(bool resizable);
    bool shown() const { return _shown; }
    void setShown(bool shown);

    // What shows: the wrapper of a resizable picture, else the clip; null until first shown.
    QQuickItem* picture() const;
    ResizableMC* wrapper() const { return _wrapper; }
    MovieClip* movieClip() const { return _clip; }

signals:
    void classNameChanged();
    void resizableChanged();
    void shownChanged();
    void pictureChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void createWhenShown();
    void fitPicture();

    QString _className;
    bool _resizable = false;
    bool _shown = false;
    QPointer<MovieClip> _clip;
    QPointer<ResizableMC> _wrapper;
};
