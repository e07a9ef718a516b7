#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "platform/art/MovieClip.h"

// The crosshair that the opponent board shows and moves; its position is the crosshair's centre.
class GCusror : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GCusror(QQuickItem* parent = nullptr);

    MovieClip* picture() const { return _picture; }

private:
    QPointer<MovieClip> _picture;
};
