#pragma once

#include "components/popups/PopUp.h"

#include <QString>

// What the two result pop-ups of a tournament share: the fields the tournament model sets, the
// texts they make, and a close that acknowledges the server's notification (an id of 0 or more)
// on every way of closing.
class GroupTournamentResult : public PopUp
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int notificationId READ notificationId WRITE setNotificationId NOTIFY fieldsChanged)
    Q_PROPERTY(QString tournamentName READ tournamentName WRITE setTournamentName NOTIFY fieldsChanged)
    Q_PROPERTY(int place READ place WRITE setPlace NOTIFY fieldsChanged)
    Q_PROPERTY(int participantCount READ participantCount WRITE setParticipantCount NOTIFY fieldsChanged)
    Q_PROPERTY(QString title READ title NOTIFY fieldsChanged)
    Q_PROPERTY(QString text READ text NOTIFY fieldsChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY fieldsChanged)
public:
    static constexpr double DESIGN_WIDTH = 520;
    static constexpr double DESIGN_HEIGHT = 400;

    int notificationId() const { return _notificationId; }
    void setNotificationId(int id);
    QString tournamentName() const { return _tournamentName; }
    void setTournamentName(const QString& name);
    int place() const { return _place; }
    void setPlace(int place);
    int participantCount() const { return _participantCount; }
    void setParticipantCount(int count);

    virtual QString title() const = 0;
    virtual QString text() const = 0;
    virtual QString resultText() const = 0;
    // The text of the post on the player's wall.
    virtual QString wallPostMessage() const = 0;

    Q_INVOKABLE void clickOk();
    Q_INVOKABLE void clickClose();
    Q_INVOKABLE void keyEscape();
    Q_INVOKABLE virtual void keyEnter() = 0;
    Q_INVOKABLE void close() override;
    void postWall();

signals:
    void fieldsChanged();

protected:
    GroupTournamentResult();
    virtual QString postPicture() const = 0;
    // The tournament's name in the current locale.
    QString localName() const;
    // The players the player finished ahead of, as a text shows them.
    int beaten() const { return _participantCount - _place; }
    // The number a wall post gives for them.
    int beatenInPost() const { return _participantCount * 2 - _place; }

private:
    template <class T>
    void setField(T& field, const T& value);

    int _notificationId = -1;
    QString _tournamentName;
    int _place = 0;
    int _participantCount = 0;
    bool _closed = false;
};
