#include "components/Filters.h"

#include "components/ColorAdjust.h"
#include "components/filters/DropShadowFilter.h"
#include "components/filters/GlowFilter.h"
#include "components/filters/GradientGlowFilter.h"
#include "platform/Tweens.h"

#include <QJSEngine>
#include <QQuickItem>

namespace {
constexpr double GLOW_ALPHA = 1;
constexpr double SHADOW_ALPHA = 1;

// A new filter list; its filters go to whoever takes the list (a FilterChain adopts them), or
// to the script engine's collector when a script drops the list.
template <class... Filter>
QList<QObject*> filterList(Filter*... filters)
{
    QList<QObject*> list{filters...};
    for (QObject* filter : list)
        QJSEngine::setObjectOwnership(filter, QJSEngine::JavaScriptOwnership);
    return list;
}

GlowFilter* glow(quint32 color, double blur, double strength)
{
    return new GlowFilter(color, GLOW_ALPHA, blur, strength);
}

DropShadowFilter* shadow(double distance, double angle, quint32 color, double blur, double strength)
{
    return new DropShadowFilter(distance, angle, color, SHADOW_ALPHA, blur, strength);
}

DropShadowFilter* innerShadow(double distance, double angle, quint32 color, double blur, double strength)
{
    return new DropShadowFilter(distance, angle, color, SHADOW_ALPHA, blur, strength, true);
}
}

Filters* Filters::getInstance()
{
    static Filters* instance = new Filters();
    return instance;
}

Filters* Filters::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(getInstance(), QJSEngine::CppOwnership);
    return getInstance();
}

QColor Filters::mainMenuLabelUp()
{
    return QColor(MAIN_MENU_LABEL_UP);
}

QColor Filters::mainMenuLabelOver()
{
    return QColor(MAIN_MENU_LABEL_OVER);
}

QList<QObject*> Filters::labelGreen() { return filterList(glow(0x526C00, 4, 10)); }
QList<QObject*> Filters::labelGreenBig() { return filterList(glow(0x354400, 5, 10)); }
QList<QObject*> Filters::labelGreenDisabled() { return filterList(glow(0x636D3A, 4, 10)); }
QList<QObject*> Filters::labelViolet() { return filterList(glow(0x4B21C9, 4, 10)); }
QList<QObject*> Filters::labelPink() { return filterList(glow(0x590000, 4, 10)); }
QList<QObject*> Filters::labelBlue() { return filterList(glow(0x0076B1, 4, 10)); }
QList<QObject*> Filters::labelGrey() { return filterList(glow(0x999999, 4, 10)); }
QList<QObject*> Filters::labelOrange() { return filterList(glow(0xB35900, 4, 10)); }
QList<QObject*> Filters::labelOrangeBig() { return filterList(glow(0xB35900, 5, 10)); }
QList<QObject*> Filters::labelOrangeDisabled() { return filterList(glow(0xBE8658, 4, 10)); }
QList<QObject*> Filters::labelOrangeDisabledBig() { return filterList(glow(0xBE8658, 5, 10)); }
QList<QObject*> Filters::labelRed() { return filterList(glow(0x990000, 4, 10)); }
QList<QObject*> Filters::labelRedBig() { return filterList(glow(0x990000, 5, 10)); }
QList<QObject*> Filters::labelYellowBig() { return filterList(glow(0xCF6200, 5, 5)); }

QList<QObject*> Filters::buttonPlay()
{
    return filterList(shadow(1, 45, 0xB74900, 0, 1), shadow(0, 45, 0xD27E00, 5, 1));
}

QList<QObject*> Filters::buttonPlayDisabled()
{
    return filterList(innerShadow(1, 90, 0x333333, 0, 1), shadow(1, 90, 0xCCCCCC, 0, 1));
}

QList<QObject*> Filters::buttonTournamentText()
{
    return filterList(shadow(1, 90, 0xFFE077, 0, 1));
}

QList<QObject*> Filters::labelWhite()
{
    return filterList(shadow(2, 45, 0x000000, 2, 1));
}

QList<QObject*> Filters::labelBlack()
{
    return filterList(glow(0xFFFFFF, 4, 10), shadow(1, 45, 0x000000, 4, 0.35));
}

QList<QObject*> Filters::labelYellowOnBlue()
{
    return filterList(shadow(1, 45, 0x000033, 0, 1), shadow(0, 45, 0x000033, 5, 0.5));
}

QList<QObject*> Filters::labelBlueBlue()
{
    return filterList(innerShadow(1, 45, 0x000000, 3, 0.4), shadow(1, 90, 0x538BBD, 0, 1), glow(0x87A0BA, 4, 0.73));
}

QList<QObject*> Filters::labelBlueWhite()
{
    return filterList(glow(0xFFFFFF, 4, 8), shadow(1, 45, 0x000033, 5, 1));
}

QList<QObject*> Filters::labelTitlePopUp()
{
    auto* innerGlow = new GradientGlowFilter(2, 90, {{0xFFFFFF, 0, 0}, {0x990000, 1, 255}}, 5, 1,
                                             GradientGlowFilter::INNER);
    return filterList(innerGlow, glow(0xFFFFFF, 5, 10), glow(0x3186CC, 8, 10), shadow(1, 90, 0x000000, 5, 1),
                      shadow(5, 45, 0x000000, 9, 0.5));
}

QList<QObject*> Filters::labelBlueBig()
{
    return filterList(shadow(2, 90, 0x3186CC, 5, 8), shadow(0, 45, 0x112E4A, 5, 8), shadow(0, 45, 0x000000, 10, 0.5));
}

void Filters::flash(QQuickItem* target, const ColorTransform& from, const ColorTransform& to, int repeat)
{
    // A timeline of 1 s and 2 s after a wait of 4 s, played ten times as fast.
    pulse(target, from, to, repeat, {4000, 1000, 2000, 10});
}

void Filters::flashSlow(QQuickItem* target, const ColorTransform& from, const ColorTransform& to, int repeat)
{
    // A timeline of 1 s and 2 s after a wait of 1 s, played twice as fast.
    pulse(target, from, to, repeat, {1000, 1000, 2000, 2});
}

void Filters::pulse(QQuickItem* target, const ColorTransform& from, const ColorTransform& to, int repeat,
                    const PulseTiming& timing)
{
    if (!target || Tweens::isTweening(target))
        return;
    ColorAdjust* adjust = ColorAdjust::of(target);
    const int waitMs = timing.delayMs / timing.timeScale;
    const int towardsFromMs = timing.towardsFromMs / timing.timeScale;
    const int towardsToMs = timing.towardsToMs / timing.timeScale;
    for (int i = 0; i <= std::max(0, repeat); ++i) {
        const int beginMs = waitMs + i * (towardsFromMs + towardsToMs);
        Tweens::to(target, adjust, "exposure", from.exposureOr(FLASH_EXPOSURE), towardsFromMs, beginMs);
        Tweens::to(target, adjust, "exposure", to.exposureOr(NORMAL_EXPOSURE), towardsToMs, beginMs + towardsFromMs);
    }
}

void Filters::colorize(QQuickItem* target, int count, const QColor& color, double amount)
{
    if (!target || Tweens::isTweening(target))
        return;
    ColorAdjust* adjust = ColorAdjust::of(target);
    const auto step = [&](int delayMs, double tintAmount, double brightness) {
        Tweens::to(target, adjust, "tintColor", color, STEP_MS, delayMs);
        Tweens::to(target, adjust, "tintAmount", tintAmount, STEP_MS, delayMs);
        Tweens::to(target, adjust, "brightness", brightness, STEP_MS, delayMs);
    };
    for (int i = 0; i < count; ++i) {
        step(STEP_MS * (2 * i + 1), amount, COLORIZE_BRIGHTNESS);
        step(STEP_MS * (2 * i + 2), 0, 1);
    }
}

void Filters::flashAlpha(QQuickItem* target, int count, int startDelayMs)
{
    if (!target || Tweens::isTweening(target))
        return;
    const double alpha = target->opacity();
    for (int i = 0; i < count; ++i) {
        Tweens::to(target, target, "opacity", FLASH_ALPHA_LOW, STEP_MS, startDelayMs + STEP_MS * (2 * i + 1));
        Tweens::to(target, target, "opacity", alpha, STEP_MS, startDelayMs + STEP_MS * (2 * i + 2));
    }
}

ColorAdjust* Filters::colorAdjustOf(QQuickItem* target)
{
    return ColorAdjust::find(target);
}
