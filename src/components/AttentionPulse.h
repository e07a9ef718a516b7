#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class Timer;

// The attention pulse of a skin: every time the skin is added to the stage (with any of its
// ancestors too), a button named "flash" that is enabled brightens its picture slowly to an
// exposure of 1.3 and back, three times. The check runs right after the skin's creation has
// finished, so that a picture created with the skin is there; a picture not yet created, or still
// animating, does not pulse.
class AttentionPulse : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* button READ button WRITE setButton NOTIFY buttonChanged)
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
public:
    static inline const QString FLASH_NAME = QStringLiteral("flash");
    static constexpr int REPEAT = 2;

    explicit AttentionPulse(QQuickItem* parent = nullptr);

    QQuickItem* button() const { return _button; }
    void setButton(QQuickItem* button);
    QQuickItem* target() const { return _target; }
    void setTarget(QQuickItem* target);

    // The rule itself, as it runs when the skin has reached the stage.
    void pulse();

signals:
    void buttonChanged();
    void targetChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QPointer<QQuickItem> _button;
    QPointer<QQuickItem> _target;
    Timer* _addedToStage;
};
