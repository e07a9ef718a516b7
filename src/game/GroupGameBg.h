#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class MovieClip;

// The game screen's background, bottom first: the sea (mcBg), the ships sailing far off
// (shipsBack, which plays only while the background is on screen, so a hidden game screen ticks
// nothing), the mask (mcMask) and the two turn borders, one per side. Its look is GroupGameBg.qml.
class GroupGameBg : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupGameBgBase)
    Q_PROPERTY(MovieClip* mcBg READ mcBg CONSTANT)
    Q_PROPERTY(MovieClip* shipsBack READ shipsBack CONSTANT)
    Q_PROPERTY(MovieClip* mcMask READ mcMask CONSTANT)
    Q_PROPERTY(MovieClip* mcTurnBorder0 READ mcTurnBorder0 CONSTANT)
    Q_PROPERTY(MovieClip* mcTurnBorder1 READ mcTurnBorder1 CONSTANT)
public:
    explicit GroupGameBg(QQuickItem* parent = nullptr);

    MovieClip* mcBg() const { return _mcBg; }
    MovieClip* shipsBack() const { return _shipsBack; }
    MovieClip* mcMask() const { return _mcMask; }
    MovieClip* mcTurnBorder0() const { return _mcTurnBorder0; }
    MovieClip* mcTurnBorder1() const { return _mcTurnBorder1; }

    // Renews the background for a new game; this game's background stays as it is. (It hides
    // QQuickItem::update, which a background without contents of its own never needs.)
    Q_INVOKABLE void update();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    MovieClip* addPicture(const QString& className, const QString& name);
    void playWhileShown(bool onStage);

    QPointer<MovieClip> _mcBg;
    QPointer<MovieClip> _shipsBack;
    QPointer<MovieClip> _mcMask;
    QPointer<MovieClip> _mcTurnBorder0;
    QPointer<MovieClip> _mcTurnBorder1;
};
