#pragma once

#include "components/ColorTransform.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class ColorAdjust;
class QJSEngine;
class QQmlEngine;
class QQuickItem;

// The UI kit's text effects and attention effects. Every preset builds a new list of new filters
// on each read, so that no two controls share a filter; a FilterChain draws a list in its order.
// The effects pulse an item so that the player notices it; none of them starts while an
// animation of its target is running.
class Filters : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor mainMenuLabelUp READ mainMenuLabelUp CONSTANT)
    Q_PROPERTY(QColor mainMenuLabelOver READ mainMenuLabelOver CONSTANT)
    Q_PROPERTY(QList<QObject*> labelGreen READ labelGreen CONSTANT)
    Q_PROPERTY(QList<QObject*> labelGreenBig READ labelGreenBig CONSTANT)
    Q_PROPERTY(QList<QObject*> labelGreenDisabled READ labelGreenDisabled CONSTANT)
    Q_PROPERTY(QList<QObject*> labelViolet READ labelViolet CONSTANT)
    Q_PROPERTY(QList<QObject*> labelPink READ labelPink CONSTANT)
    Q_PROPERTY(QList<QObject*> labelBlue READ labelBlue CONSTANT)
    Q_PROPERTY(QList<QObject*> labelGrey READ labelGrey CONSTANT)
    Q_PROPERTY(QList<QObject*> labelOrange READ labelOrange CONSTANT)
    Q_PROPERTY(QList<QObject*> labelOrangeBig READ labelOrangeBig CONSTANT)
    Q_PROPERTY(QList<QObject*> labelOrangeDisabled READ labelOrangeDisabled CONSTANT)
    Q_PROPERTY(QList<QObject*> labelOrangeDisabledBig READ labelOrangeDisabledBig CONSTANT)
    Q_PROPERTY(QList<QObject*> labelRed READ labelRed CONSTANT)
    Q_PROPERTY(QList<QObject*> labelRedBig READ labelRedBig CONSTANT)
    Q_PROPERTY(QList<QObject*> labelYellowBig READ labelYellowBig CONSTANT)
    Q_PROPERTY(QList<QObject*> buttonPlay READ buttonPlay CONSTANT)
    Q_PROPERTY(QList<QObject*> buttonPlayDisabled READ buttonPlayDisabled CONSTANT)
    Q_PROPERTY(QList<QObject*> buttonTournamentText READ buttonTournamentText CONSTANT)
    Q_PROPERTY(QList<QObject*> labelWhite READ labelWhite CONSTANT)
    Q_PROPERTY(QList<QObject*> labelBlack READ labelBlack CONSTANT)
    Q_PROPERTY(QList<QObject*> labelYellowOnBlue READ labelYellowOnBlue CONSTANT)
    Q_PROPERTY(QList<QObject*> labelBlueBlue READ labelBlueBlue CONSTANT)
    Q_PROPERTY(QList<QObject*> labelBlueWhite READ labelBlueWhite CONSTANT)
    Q_PROPERTY(QList<QObject*> labelTitlePopUp READ labelTitlePopUp CONSTANT)
    Q_PROPERTY(QList<QObject*> labelBlueBig READ labelBlueBig CONSTANT)
public:
    static constexpr quint32 MAIN_MENU_LABEL_UP = 0xFFFF00;
    static constexpr quint32 MAIN_MENU_LABEL_OVER = 0xFFFFFF;

    static constexpr double FLASH_EXPOSURE = 1.3;
    static constexpr double NORMAL_EXPOSURE = 1;
    static constexpr int COLORIZE_COUNT = 5;
    static constexpr quint32 COLORIZE_COLOR = 0xFF9900;
    static constexpr double COLORIZE_AMOUNT = 0.5;
    static constexpr double COLORIZE_BRIGHTNESS = 1.3;
    static constexpr int FLASH_ALPHA_COUNT = 8;
    static constexpr double FLASH_ALPHA_LOW = 0.2;
    // The colour and alpha effects move in steps of 0.2 s.
    static constexpr int STEP_MS = 200;

    static Filters* getInstance();
    static Filters* create(QQmlEngine*, QJSEngine*);

    static QColor mainMenuLabelUp();
    static QColor mainMenuLabelOver();

    static QList<QObject*> labelGreen();
    static QList<QObject*> labelGreenBig();
    static QList<QObject*> labelGreenDisabled();
    static QList<QObject*> labelViolet();
    static QList<QObject*> labelPink();
    static QList<QObject*> labelBlue();
    static QList<QObject*> labelGrey();
    static QList<QObject*> labelOrange();
    static QList<QObject*> labelOrangeBig();
    static QList<QObject*> labelOrangeDisabled();
    static QList<QObject*> labelOrangeDisabledBig();
    static QList<QObject*> labelRed();
    static QList<QObject*> labelRedBig();
    static QList<QObject*> labelYellowBig();
    static QList<QObject*> buttonPlay();
    static QList<QObject*> buttonPlayDisabled();
    static QList<QObject*> buttonTournamentText();
    static QList<QObject*> labelWhite();
    static QList<QObject*> labelBlack();
    static QList<QObject*> labelYellowOnBlue();
    static QList<QObject*> labelBlueBlue();
    static QList<QObject*> labelBlueWhite();
    static QList<QObject*> labelTitlePopUp();
    static QList<QObject*> labelBlueBig();

    // A quick brighten-and-back pulse, 1 + repeat times; from and to default to exposures 1.3 and 1.
    Q_INVOKABLE static void flash(QQuickItem* target, const ColorTransform& from = {}, const ColorTransform& to = {},
                                  int repeat = 0);
    // The same pulse, slower.
    Q_INVOKABLE static void flashSlow(QQuickItem* target, const ColorTransform& from = {},
                                      const ColorTransform& to = {}, int repeat = 0);
    // count flashes of the target in a colour.
    Q_INVOKABLE static void colorize(QQuickItem* target, int count = COLORIZE_COUNT, const QColor& color = QColor(COLORIZE_COLOR),
                                     double amount = COLORIZE_AMOUNT);
    // count blinks of the target's opacity down to 0.2 and back, the first 0.2 s after startDelayMs.
    Q_INVOKABLE static void flashAlpha(QQuickItem* target, int count = FLASH_ALPHA_COUNT, int startDelayMs = 0);

    Q_INVOKABLE static ColorTransform exposure(double value) { return ColorTransform::withExposure(value); }
    // The colour adjustment that the effects have given an item, or null.
    Q_INVOKABLE static ColorAdjust* colorAdjustOf(QQuickItem* target);

private:
    struct PulseTiming
    {
        int delayMs;
        int towardsFromMs;
        int towardsToMs;
        int timeScale;
    };

    Filters() = default;
    static void pulse(QQuickItem* target, const ColorTransform& from, const ColorTransform& to, int repeat,
                      const PulseTiming& timing);
};
