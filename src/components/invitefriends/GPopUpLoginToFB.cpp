/*
 * Offers the social login in a pop-up whose two outcomes both play a sound and close it. The
 * labels are looked up on each read, and a locale change fires textsChanged so that QML reads them
 * again.
 */
#include "components/invitefriends/GPopUpLoginToFB.h"

#include "global/SSocials.h"
#include "locals/SLocals.h"
#include "sounds/SSounds.h"

GPopUpLoginToFB::GPopUpLoginToFB()
{
    connect(SLocals::getInstance(), &SLocals::change, this, &GPopUpLoginToFB::textsChanged);
    setWidth(DESIGN_WIDTH);
    setHeight(DESIGN_HEIGHT);
}

void GPopUpLoginToFB::login()
{
    // The pop-up closes without looking at any result of the login, so nothing here reacts to a
    // failed one.
    SSocials::loginFB();
    SSounds::getInstance()->play(SSounds::click);
    close();
}

void GPopUpLoginToFB::cancel()
{
    SSounds::getInstance()->play(SSounds::clickCancel);
    close();
}

QString GPopUpLoginToFB::labelCaption() const
{
    return SLocals::getInstance()->text(QStringLiteral("popUpConnectToFacebookToSeeTopFriendsTitle"));
}

QString GPopUpLoginToFB::labelText() const
{
    return SLocals::getInstance()->text(QStringLiteral("popUpConnectToFacebookToSeeTopFriendsText"));
}

QString GPopUpLoginToFB::labelLogin() const
{
    return SLocals::getInstance()->text(QStringLiteral("buttonFacebook"));
}

QString GPopUpLoginToFB::labelCancel() const
{
    return SLocals::getInstance()->text(QStringLiteral("buttonCancel"));
}
