#pragma once

#include "components/ScreenGroup.h"
#include "components/chat/GroupChat.h"
#include "components/filters/BlurFilter.h"
#include "components/tops/ButtonTopInviteSkin.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class TopItem;

// The sliding tops panel at the foot of the main group: the tabs of the tops, the strip of the
// selected top's rows paged seven cells at a time, the invite and close buttons, and the chat of a
// duel. The profile slides it (its hooks "showTops" and "hideTops"); every use of a control asks
// it to stay up. Its look is GroupTops.qml.
class GroupTops : public ScreenGroup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GroupTopsBase)
    QML_UNCREATABLE("Made with the tops panel.")
    Q_PROPERTY(GroupChat* groupChat READ groupChat CONSTANT)
    Q_PROPERTY(ButtonTopInviteSkin* buttonInviteSkin READ buttonInviteSkin CONSTANT)
    Q_PROPERTY(bool buttonCloseVisible READ buttonCloseVisible WRITE setButtonCloseVisible NOTIFY buttonCloseVisibleChanged)
    Q_PROPERTY(double scrollX READ scrollX WRITE setScrollX NOTIFY scrollXChanged)
    Q_PROPERTY(double blur READ blur WRITE setBlur NOTIFY blurChanged)
    Q_PROPERTY(BlurFilter* listTopBlur READ listTopBlur CONSTANT)
    Q_PROPERTY(int listTopSelectedIndex READ listTopSelectedIndex NOTIFY listTopSelectedIndexChanged)
    Q_PROPERTY(double cellPitch READ cellPitch CONSTANT)
    Q_PROPERTY(int cellsPerPage READ cellsPerPage CONSTANT)
public:
    static constexpr double CELL_PITCH = 82;
    static constexpr int CELLS_PER_PAGE = 7;
    static constexpr double Y_LOWERED = 513;
    static constexpr double Y_RAISED = 360;
    static inline const QString TOP = QStringLiteral("ItemRendererTop");
    static inline const QString TOP_LUCKER = QStringLiteral("ItemRendererTopLucker");
    static inline const QString TOP_GIVER = QStringLiteral("ItemRendererTopGiver");
    static inline const QString TOP_ELO = QStringLiteral("ItemRendererTopELO");
    static inline const QString TOP_PROMO = QStringLiteral("ItemRendererTopPromo");
    static inline const QString TOP_INVITE = QStringLiteral("ItemRendererTopInvite");

    explicit GroupTops(QObject* parent = nullptr);

    GroupChat* groupChat() const { return _groupChat; }
    ButtonTopInviteSkin* buttonInviteSkin() const { return _buttonInviteSkin; }
    bool buttonCloseVisible() const { return _buttonCloseVisible; }
    void setButtonCloseVisible(bool visible);
    // The strip's horizontal scroll position, in pixels.
    double scrollX() const { return _scrollX; }
    void setScrollX(double x);
    // The strip's horizontal blur while it pages.
    double blur() const { return _blur; }
    void setBlur(double blur);
    BlurFilter* listTopBlur() const { return _listTopBlur; }
    int listTopSelectedIndex() const { return _listTopSelectedIndex; }
    double cellPitch() const { return CELL_PITCH; }
    int cellsPerPage() const { return CELLS_PER_PAGE; }

    // The cell class of a row of the selected top, by the top's family and what the row holds.
    static QString topItemRendererFunction(const TopItem* item);
    // Keeps the panel up a while longer, through the profile's "showTops" when it has one.
    void resetHideTopsCounter();

    Q_INVOKABLE void onClickButtonLeft();
    Q_INVOKABLE void onClickButtonRight();
    // The player chose the tab of that index.
    Q_INVOKABLE void onChangeListTops(int index);
    // The player selected the cell of that index in the strip.
    Q_INVOKABLE void onChangeListTop(int index);
    Q_INVOKABLE void onClickButtonInvite();
    Q_INVOKABLE void onClickButtonClose();
    // The toggle beside the tabs: the chat of a duel back after a tab hid it, or away.
    Q_INVOKABLE void onClickButtonChat();
    // The pointer moves over the panel.
    Q_INVOKABLE void onPointerMove();

signals:
    void buttonCloseVisibleChanged();
    void scrollXChanged();
    void blurChanged();
    void listTopSelectedIndexChanged();
    void pointerMoved();

private:
    void page(int direction);
    static void playClick();

    GroupChat* _groupChat;
    ButtonTopInviteSkin* _buttonInviteSkin;
    bool _buttonCloseVisible = false;
    double _scrollX = 0;
    double _blur = 0;
    BlurFilter* _listTopBlur;
    int _listTopSelectedIndex = -1;
};
