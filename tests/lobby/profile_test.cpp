/*
 * Checks the player's profile: renaming, choosing an avatar and using a social picture as one. The
 * tests start in the menu, act on the real screens through scripted presses and then compare the
 * stored preferences with what is shown, so a wrong record and a wrong display both come to light.
 */
#include "engine/draw/bitmap.h"
#include "engine/ui/input_field.h"
#include "lobby/menu/main_menu.h"
#include "lobby/profile/avatar_selector.h"
#include "lobby/profile/player_perfil_popup.h"
#include "platform/downloads/simulated_downloads.h"
#include "support/accounts.h"

namespace vorandel {
namespace {

class Profile : public testing::Test, public Player {
protected:
    void SetUp() override { Play("enter Menu"); }

    // Both presses aim at something called avatar: the menu's opens the profile, the profile's
    // opens the chooser. The waits between them keep the two apart.
    void OpenChooser() { Play("press avatar\nawait logout\npress avatar\nawait confirm"); }
};

TEST_F(Profile, ARenameThatIsRefusedOrUnansweredKeepsTheName) {
    const std::string name = Prefs::GetNickname();
    const auto expectRefused = [&](const std::string& wanted) {
        Play("press inputNickname\ntype " + wanted + "\npress renameConfirm\nuntil Nome não disponível!\nwait 10");
        EXPECT_EQ(Prefs::GetNickname(), name);
        EXPECT_EQ(PlayerPerfilPopup::instance().inputNickname->text(), name);
    };
    Play("press avatar\nawait renameConfirm");
    expectRefused("DonaCida");
    Play("fault slow-answer UpdateUserTitleDisplayName 20");
    expectRefused("Bia");
    PlayFabManager::LogOut();
    expectRefused("Carla");
    EXPECT_TRUE(driver.CanPress("renameConfirm"));
}

TEST_F(Profile, OnlyConfirmStoresAnAvatar) {
    Play("set customAvatar 2");
    OpenChooser();
    Play("press avatar7\npress close\nexpect customAvatar 2");
    OpenChooser();
    // Confirming without a choice must keep 2; had the 7 from the visit that was closed stayed
    // picked, it would be stored here.
    Play("press confirm\nexpect customAvatar 2");
    OpenChooser();
    Play("press avatar11\npress confirm");
    EXPECT_EQ(MainMenu::instance().picture->sprite, Sprite("avatars/11"));
    Play("wait 0.1\nrestart\nawait ranking\nexpect customAvatar 11");
}

TEST_F(Profile, TheSocialPictureIsOneMoreChoiceUntilLogout) {
    const std::string url = "https://example.com/me.jpg";
    driver.downloads().files[url] = Bitmap(40, 20, 0xffff0000).EncodeJpeg();
    Prefs::SetAvatarUrl(url);
    OpenChooser();
    Play("press close");
    OpenChooser();
    EXPECT_EQ(AvatarSelector::instance().grid->ChildCount(), AvatarSelector::kAvatarCount + 1);
    Play("press avatar12\npress confirm\nexpect customAvatar -1");

    // The 40 by 20 picture is cut to a width of 20 and rounded: the alpha byte is 0 in the corner
    // and 255 in the centre.
    const Bitmap& shown = *MainMenu::instance().picture->sprite.bitmap();
    EXPECT_EQ(shown.width, 20);
    EXPECT_EQ(shown.At(0, 0) >> 24, 0u);
    EXPECT_EQ(shown.At(10, 10) >> 24, 255u);

    LoginManager::LogOut();
    driver.Step();
    EXPECT_EQ(AvatarSelector::instance().grid->ChildCount(), AvatarSelector::kAvatarCount);
}

}  // namespace
}  // namespace vorandel
