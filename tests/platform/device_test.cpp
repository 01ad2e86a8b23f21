/*
 * Checks what the game takes from the operating system: a locked data folder, a persistent device
 * identifier, links opened by another program, and the language of the locale. The tests use real
 * files, child processes and environment variables, confined to temporary folders and to the scope
 * of a Variable. Objects are often created twice on one path, since the second shows what the
 * first left on the disk.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <fstream>
#include <optional>

#include "engine/core/assets.h"
#include "platform/data_folder.h"
#include "platform/language.h"
#include "platform/system_device.h"
#include "platform/temp_folder.h"

namespace vorandel {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Sets an environment variable for one scope.
class Variable {
public:
    // The old value is copied before setenv, which may invalidate the pointer from getenv. The
    // name is kept as a pointer and must outlive the object, as a literal does.
    Variable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) before_ = old;
        setenv(name, value.c_str(), 1);
    }
    // An empty optional means that the variable didn't exist, which differs from an empty value,
    // so it is removed again.
    ~Variable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> before_;
};

// Neither level of the path exists at first, so the folder has to create both. The second copy
// spells the path differently, which shows that the lock belongs to the folder and not to its
// text. Both copies live in one process, where a lock owned by the process, such as fcntl's, would
// let the second in.
TEST(DataFolder, RefusesASecondCopyUntilTheFirstEnds) {
    const TempFolder temp;
    const std::string path = temp.PathOf("new/game");
    {
        const DataFolder first(path);
        EXPECT_THAT([&] { DataFolder second(path + "/."); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(DataFolder{path});

    // A plain file where a parent folder is needed makes creation fail, and the message has to
    // name the path.
    std::ofstream(temp.PathOf("file")) << "not a folder";
    EXPECT_THAT([&] { DataFolder folder(temp.PathOf("file/game")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("file/game")));
}

// A relative XDG_DATA_HOME is ignored, as if it weren't set, and the path falls back to the one
// under HOME.
TEST(DataFolder, FollowsTheXdgRules) {
    const Variable home("HOME", "/home/ana");
    for (const auto& [xdg, expected] :
         {std::pair{"/data", "/data/vorandel"}, {"relative", "/home/ana/.local/share/vorandel"}}) {
        const Variable data("XDG_DATA_HOME", xdg);
        EXPECT_EQ(DataFolder::DefaultPath(), expected);
    }
}

TEST(SystemDevice, KeepsAPrivateRandomIdentifierEvenIfTheDiskRefusesAtFirst) {
    const TempFolder temp;
    // The parent folder doesn't exist yet, so nothing can be saved, but the device must start and
    // give an identifier all the same.
    const std::string path = temp.PathOf("later/id");
    const SystemDevice device(path);
    const std::string identifier = device.UniqueIdentifier();
    EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(SystemDevice(temp.PathOf("other")).UniqueIdentifier(), identifier);

    fs::create_directory(temp.PathOf("later"));
    // This call also tries the disk again. The new device in the next check finds the identifier
    // in the file because of it.
    EXPECT_EQ(device.UniqueIdentifier(), identifier);
    EXPECT_EQ(SystemDevice(path).UniqueIdentifier(), identifier);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// A new identifier would silently be a new guest, so a damaged file stops the start as an unreadable one does.
TEST(SystemDevice, RefusesAnEmptyOrGarbledIdentifierFile) {
    const TempFolder temp;
    const std::string path = temp.PathOf("id");
    // The last content has 31 hex digits, one short of a valid identifier.
    for (const char* content : {"", "\n", "not an identifier\n", "0123456789abcdef0123456789abcde\n"}) {
        SCOPED_TRACE(content);
        std::ofstream(path) << content;
        EXPECT_THAT([&] { SystemDevice device(path); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq("can't read " + path)));
    }
    // A folder in place of the file exists but can't be read as one, which must not pass for a
    // first start.
    fs::remove(path);
    fs::create_directory(path);
    EXPECT_THAT([&] { SystemDevice device(path); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("can't read " + path)));
    // This device never reaches an end of file, so the constructor has to bound what it reads or
    // it wouldn't return.
    EXPECT_THROW(SystemDevice("/dev/zero"), std::runtime_error);
}

// A guest asks for the identifier only at login, so one that the disk refused then must still reach it later.
TEST(SystemDevice, SavesAnIdentifierThatWasHandedOutOnlyWhileTheDiskRefused) {
    const TempFolder temp;
    const std::string path = temp.PathOf("later/id");
    const SystemDevice unused(path);
    const SystemDevice device(path);
    const std::string identifier = device.UniqueIdentifier();
    EXPECT_FALSE(device.KeepIdentifier());

    fs::create_directory(temp.PathOf("later"));
    // Nothing was handed out by this one, so it has nothing to keep: it reports success and writes
    // no file. Otherwise it would put its own identifier where the other device's belongs.
    EXPECT_TRUE(unused.KeepIdentifier());
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(device.KeepIdentifier());
    EXPECT_EQ(SystemDevice(path).UniqueIdentifier(), identifier);
}

TEST(SystemDevice, OpensOnlyWebAndMailLinksAndNeverThroughAShell) {
    const TempFolder temp;
    // The temporary folder is the whole search path, so a program installed on the machine can't
    // be started by the test.
    const Variable searchPath("PATH", temp.path());
    SystemDevice device(temp.PathOf("id"));
    EXPECT_FALSE(device.OpenUrl("https://example.org")) << "there is no opener yet";

    const std::string opener = temp.PathOf("xdg-open");
    // The script writes the number of its arguments and the first of them to a file beside itself.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' $# \"$1\" > \"$0.out\"\n";
    fs::permissions(opener, fs::perms::owner_all);
    // Refused are an empty link, other schemes including plain http, text that a program would
    // read as an option, a line break, and https without a host.
    for (const char* refused : {"", "file:///etc/passwd", "http://example.org", "--help", "https://a\nb", "https://"}) {
        EXPECT_FALSE(device.OpenUrl(refused)) << refused;
    }

    // A shell would split this at the spaces and the semicolon and run the part in brackets. The
    // expected "1|" followed by the same text proves a single, unchanged argument.
    const std::string link = "mailto:a@example.org?subject=two words; $(echo x) '\"";
    ASSERT_TRUE(device.OpenUrl(link));
    const auto received = [&] { return ReadFile(opener + ".out").value_or(""); };
    // The opener runs on its own, so the result is awaited for up to 3000 × 10 ms, or 30 seconds.
    for (int tries = 0; tries < 3000 && received().empty(); ++tries) usleep(10'000);
    EXPECT_EQ(received(), "1|" + link);
}

// The opener ends with 0 once a program has the link, as xdg-open does, and with 3 when it finds none.
TEST(SystemDevice, ReapsEachOpenerAndTellsWhetherAProgramTookTheLink) {
    const TempFolder temp;
    const Variable searchPath("PATH", temp.path() + ":/usr/bin:/bin");
    const std::string opener = temp.PathOf("xdg-open");
    std::ofstream(opener) << "#!/bin/sh\ncase \"$1\" in mailto:*) exit 3 ;; esac\n";
    fs::permissions(opener, fs::perms::owner_all);
    SystemDevice device(temp.PathOf("id"));

    // The number identifies the opener in later questions. The optional tells whether one was
    // started, not whether it succeeded.
    const std::optional<int> web = device.OpenUrl("https://example.org");
    const std::optional<int> mail = device.OpenUrl("mailto:a@example.org");
    ASSERT_TRUE(web && mail);
    std::optional<bool> webOpened, mailOpened;
    for (int tries = 0; tries < 3000 && !(webOpened && mailOpened); ++tries) {
        usleep(10'000);
        device.Reap();
        // An outcome is told once, so it is asked for only until it is known; asking again would
        // overwrite it with nullopt.
        if (!webOpened) webOpened = device.WasOpened(*web);
        if (!mailOpened) mailOpened = device.WasOpened(*mail);
    }
    EXPECT_EQ(webOpened, true);
    EXPECT_EQ(mailOpened, false);
    EXPECT_EQ(device.WasOpened(*mail), std::nullopt) << "told once";
    errno = 0;
    // With WNOHANG, waitpid gives 0 for a child still running and its id for one that ended
    // unreaped. Only -1 with ECHILD means that there are none.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "no child is left unreaped";
    EXPECT_EQ(errno, ECHILD);
}

TEST(Language, IsReadFromTheLocale) {
    // In a list such as "es:en" the first language counts. "C" and an empty locale mean English,
    // while a language that isn't known stays Unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "Portuguese"}, {"es:en", "Spanish"}, {"vi_VN", "Vietnamese"},
        {"C.UTF-8", "English"},        {"", "English"},      {"xx_YY", "Unknown"}};
    for (const auto& [locale, name] : cases) EXPECT_EQ(LanguageName(LanguageOfLocale(locale)), name) << locale;
}

}  // namespace
}  // namespace vorandel
