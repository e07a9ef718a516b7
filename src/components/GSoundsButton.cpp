#include "components/GSoundsButton.h"

#include "sounds/SSounds.h"

GSoundsButton::GSoundsButton(QQuickItem* parent) : QQuickItem(parent)
{
    SSounds* sounds = SSounds::getInstance();
    connect(sounds, &SSounds::disabledChanged, this, &GSoundsButton::shownButtonChanged);
    connect(sounds, &SSounds::disabledMusicChanged, this, &GSoundsButton::shownButtonChanged);
}

QString GSoundsButton::shownButton() const
{
    const SSounds* sounds = SSounds::getInstance();
    if (sounds->disabled())
        return BUTTON_MUTED;
    return sounds->disabledMusic() ? BUTTON_SOUND : BUTTON_MUSIC;
}

void GSoundsButton::clickMusic()
{
    SSounds::getInstance()->play(SSounds::click);
    SSounds::getInstance()->setDisabledMusic(true);
}

void GSoundsButton::clickSound()
{
    SSounds::getInstance()->play(SSounds::click);
    SSounds::getInstance()->setDisabled(true);
}

void GSoundsButton::clickMuted()
{
    SSounds::getInstance()->play(SSounds::click);
    SSounds::getInstance()->setDisabled(false);
}
