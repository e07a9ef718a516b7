#pragma once

#include "components/popups/PopUp.h"

#include <QString>

// The invite-friends pop-up: the invitable friends with a search box and ticks, and Invite,
// which sends the shown and ticked friends to the social network's request dialog.
class GInviteFriends : public PopUp
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GInviteFriendsBase)
    QML_UNCREATABLE("Pop-ups are made by those who open them.")
    Q_CLASSINFO("view", "components/invitefriends/GInviteFriends.qml")
    Q_PROPERTY(QString selectedId READ selectedId WRITE setSelectedId NOTIFY selectedIdChanged)
    Q_PROPERTY(bool hintShown READ hintShown NOTIFY hintShownChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(int searchColor READ searchColor NOTIFY searchColorChanged)
    Q_PROPERTY(bool selectAll READ selectAll NOTIFY selectAllChanged)
    Q_PROPERTY(QString labelCaption READ labelCaption NOTIFY textsChanged)
    Q_PROPERTY(QString labelSelectAll READ labelSelectAll NOTIFY textsChanged)
    Q_PROPERTY(QString labelInvite READ labelInvite NOTIFY textsChanged)
public:
    static constexpr double DESIGN_WIDTH = 460;
    static constexpr double DESIGN_HEIGHT = 490;
    static constexpr int HINT_COLOR = 0x6E93AA;
    static constexpr int TYPED_COLOR = 0x526C00;
    static constexpr double FLASH_FROM = 1.3;
    static constexpr double FLASH_TO = 1;
    static constexpr int FLASH_REPEAT = 2;

    GInviteFriends();

    QString selectedId() const { return _selectedId; }
    void setSelectedId(const QString& id);
    bool hintShown() const { return _hintShown; }
    // What the search box shows: the hint, or what the player typed.
    QString searchText() const { return _searchText; }
    int searchColor() const { return _searchColor; }
    bool selectAll() const { return _selectAll; }

    Q_INVOKABLE void searchFocused();
    Q_INVOKABLE void searchEdited(const QString& text);
    Q_INVOKABLE void setSelectAll(bool selected);
    // The Invite button and Enter; nothing happens while no shown friend is ticked.
    Q_INVOKABLE void invite();
    // The Close button and Escape.
    Q_INVOKABLE void cancel();

    void viewCreated(QQuickItem* view) override;

    // The dictionary's texts of the pop-up, in the chosen locale.
    QString labelCaption() const;
    QString labelSelectAll() const;
    QString labelInvite() const;

signals:
    void textsChanged();
    void selectedIdChanged();
    void hintShownChanged();
    void searchTextChanged();
    void searchColorChanged();
    void selectAllChanged();

protected:
    void shown() override;

private:
    void showHint();
    void setSearch(const QString& text, int color, bool hint);

    QString _selectedId;
    bool _hintShown = true;
    QString _searchText;
    int _searchColor = HINT_COLOR;
    bool _selectAll = true;
};
