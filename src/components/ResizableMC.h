#pragma once

#include "platform/art/MovieClip.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The stretchable picture of the UI kit: it shows one clip of the art library and stretches only
// the clip's first child to the width and height set through its own setters; the clip's other
// children keep their size. The wrapper's size follows from that content, so a layout that
// resizes the wrapper leaves the picture alone.
//
// C++ reaches the setters as setWidth()/setHeight() on a ResizableMC (a call through QQuickItem
// is a layout's); QML reaches them as stretchWidth and stretchHeight, because an item's own width
// and height are the layout's. The clip is taken once, when the wrapper is initialised (at the end
// of its creation in QML; a wrapper made in C++ calls initialize()).
class ResizableMC : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MovieClip* mc READ mc WRITE setMc NOTIFY mcChanged)
    Q_PROPERTY(qreal stretchWidth READ storedWidth WRITE setWidth NOTIFY storedWidthChanged)
    Q_PROPERTY(qreal stretchHeight READ storedHeight WRITE setHeight NOTIFY storedHeightChanged)
public:
    explicit ResizableMC(QQuickItem* parent = nullptr);

    MovieClip* mc() const { return _mcToShow; }
    void setMc(MovieClip* mc);

    void setWidth(qreal width);
    void setHeight(qreal height);
    qreal storedWidth() const { return _width; }
    qreal storedHeight() const { return _height; }

    void initialize();
    // The clip taken on initialisation and its stretchable first child; null before.
    MovieClip* clip() const { return _mc; }
    QQuickItem* stretchable() const { return _mc1; }

signals:
    void mcChanged();
    void storedWidthChanged();
    void storedHeightChanged();

protected:
    void componentComplete() override;

private:
    void followContent();

    QPointer<MovieClip> _mcToShow;
    QPointer<MovieClip> _mc;
    QPointer<QQuickItem> _mc1;
    qreal _width = 0;
    qreal _height = 0;
    bool _initialized = false;
};
