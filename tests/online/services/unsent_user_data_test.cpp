/*
 * Breaks single uploads of a user-data value with one-shot faults, then logs in and reads what the
 * backend returns. A value that got no confirmation stays on the device under its own account and
 * goes out again at that account's next login, unless the backend has received a newer one.
 */
#include "online/services/unsent_user_data.h"

#include "online/services/online_fixture.h"
#include "online/services/playfab_prefs.h"

namespace vorandel {
namespace {

class UnsentUserDataTest : public OnlineTest {
protected:
    void UploadUnder(FaultKind fault, const std::string& day) {
        faults().Add({.kind = fault, .call = "UpdateUserData", .times = 1});
        UnsentUserData::Upload("dia", day);
        Wait();
    }

    std::string DayAtLogin(const std::string& deviceId = "phone") {
        LogIn(deviceId);
        return PlayFabManager::loginData()->userData["dia"];
    }
};

TEST_F(UnsentUserDataTest, ALostValueWaitsForItsOwnAccountAndIsSentAgain) {
    LogIn();
    UploadUnder(FaultKind::LostAnswer, "1");
    UploadUnder(FaultKind::Fail, "2");
    // The tablet logs in as another account, so it must neither see the phone's leftover nor use
    // it up.
    EXPECT_EQ(DayAtLogin("tablet"), "");
    EXPECT_EQ(DayAtLogin(), "2");
    EXPECT_THAT(Service<PreferenceStore>().KeysStartingWith("UnsentUserData"), testing::IsEmpty());
    // The stored keys are gone by now, so this "2" can only come from the backend.
    EXPECT_EQ(DayAtLogin(), "2");
}

TEST_F(UnsentUserDataTest, ItGivesWayToWhatAnotherDeviceHasWrittenSince) {
    LogIn();
    UploadUnder(FaultKind::Fail, "1");
    PlayFabPrefs::UploadPrefs("dia", 3);
    Wait();
    EXPECT_EQ(DayAtLogin(), "3");
}

}  // namespace
}  // namespace vorandel
