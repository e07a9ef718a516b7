#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// How loud a sound plays, from 0 (silent) to 1 (as recorded).
class SoundTransform
{
    Q_GADGET
    QML_VALUE_TYPE(soundTransform)
    Q_PROPERTY(double volume MEMBER volume)
public:
    double volume = 1.0;

    bool operator==(const SoundTransform&) const = default;
};
