/*
 * Stores teacher passwords and reads settings back through files on disk, checking the exact
 * messages, return codes, contents and modes that result. The tests build a Places, whose two
 * paths stand for a user's own settings file and the school's, both inside a temporary folder.
 * They then go through store(), which feeds typed text in and captures both outputs, and read(),
 * which captures what is said while loading. A newly stored record cannot be written into the
 * tests beforehand, so it is judged with passwordMatches or read back first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "app/settings.h"
#include "tests/core/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A record of the older form: 16 hexadecimal digits, a dollar sign, then 64 more. It still reads
// without complaint, which the case of sound values relies on.
const std::string kRecord = "0123456789abcdef$" + std::string(64, 'a');

// Gives the bytes untranslated. A file that cannot be opened gives an empty string, so comparing
// with expected text also catches a missing file.
std::string contentOf(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps the nine permission bits and drops the file type. The struct starts zeroed, so a failed
// stat gives 0, which no case here expects.
unsigned modeOf(const fs::path& p)
{
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

// A user's own file and the school's, in a folder of the test's own.
struct Places {
    // Declared before paths because members are built in order and paths is computed from
    // folder.path(). At first neither settings file nor its parent folder exists; a write or a
    // store makes them.
    TempFolder folder;
    SettingsPaths paths{(folder.path() / "home/paillasse/paillasse.conf").string(),
                        (folder.path() / "etc/paillasse/paillasse.conf").string()};
    fs::path user() const { return paths.user; }
    fs::path system() const { return paths.system; }
    // The name repeats the one given to paths: change both together, or the text lands where the
    // settings code does not look.
    void writeUser(const std::string& text) const { folder.write("home/paillasse/paillasse.conf", text); }
    void writeSystem(const std::string& text) const { folder.write("etc/paillasse/paillasse.conf", text); }
};

struct Store {
    int code;
    std::string out, err;
};

Store store(const SettingsPaths& paths, bool system = false, const std::string& typed = "abc\n")
{
    std::istringstream in(typed);
    std::ostringstream out, err;
    int code = storeTeacherPassword(paths, system, in, out, err);
    return {code, out.str(), err.str()};
}

// The messages replace what `said` held, and are dropped when no pointer is given.
launcher::Settings read(const SettingsPaths& paths, std::string* said = nullptr)
{
    std::ostringstream err;
    launcher::Settings s = readSettingsFrom(paths, err);
    if (said) *said = err.str();
    return s;
}

// A settings file that is a FIFO once hung the start, waiting for a writer; one of gigabytes
// once ran the start out of memory.
TEST(Settings, WhatIsNotASmallRegularFileIsNeitherReadNorWrittenThrough)
{
    struct Case {
        const char* what;
        // Returns nothing because ASSERT_EQ, used for the FIFO, can only leave a void function. A
        // failure there leaves the lambda, not the test.
        std::function<void(const fs::path&)> make;
        std::string reason;
    };
    // The sparse file claims 3 x 2^30 bytes while taking almost no disk. The last file opens with
    // a valid host: 14 bytes of settings and 65536 of '#' make 65550, over the limit of 65536, so
    // the empty host expected below shows that an oversized file is not used in part.
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is not a regular file"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "is not a regular file"},
        {"a sparse file of 3 GB", [](const fs::path& p) { std::ofstream{p}; fs::resize_file(p, 3ull << 30); },
         "is larger than 64 KiB"},
        {"a byte more than 64 KiB",
         [](const fs::path& p) { std::ofstream(p) << "[site]\nhost=h\n" << std::string(64 * 1024, '#'); },
         "is larger than 64 KiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Places places;
        // Only the parent is made here, since the case itself creates the entry that bears the
        // settings file's name.
        fs::create_directories(places.user().parent_path());
        c.make(places.user());
        std::string said;
        const auto started = std::chrono::steady_clock::now();
        launcher::Settings s = read(places.paths, &said);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        EXPECT_EQ(s.host, "");
        EXPECT_EQ(s.passwordRecord, "");
        EXPECT_EQ(said, "paillasse: the settings file " + places.paths.user + " " + c.reason + "; it is not used\n");

        // The same entry is still in place, so storing has to refuse it for the same reason, with
        // code 1 and no confirmation.
        Store r = store(places.paths);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "paillasse: cannot write " + places.paths.user + ": it " + c.reason +
                             "; the password is not stored\n");
    }
}

TEST(Settings, StoringThePasswordKeepsEveryOtherLine)
{
    struct Case {
        const char* what;
        std::string before;
        std::string after;  // PW stands for the new record
        std::string err;    // besides the confirmation
    };
    // The unknown line is the fourth of its file, hence ":4:" in the message. A last line without
    // a newline gets one before a section is added, and a missing password goes right under the
    // [teacher] header, ahead of the comment there.
    const Case cases[] = {
        {"a new file", "", "[teacher]\npassword=PW\n", ""},
        {"a line it does not know",
         "# written by hand\n[site]\nhost=www.example.org\nune ligne à part\n[teacher]\npassword=old$1\n",
         "# written by hand\n[site]\nhost=www.example.org\nune ligne à part\n[teacher]\npassword=PW\n",
         ":4: a line that is not a setting, kept as it is\n"},
        {"no teacher section", "[site]\nhost=www.example.org", "[site]\nhost=www.example.org\n[teacher]\npassword=PW\n", ""},
        {"a teacher section without it", "[teacher]\n; later\n[site]\nhost=h\n",
         "[teacher]\npassword=PW\n; later\n[site]\nhost=h\n", ""},
        {"a record of the older form", "[teacher]\npassword=" + kRecord + "\n", "[teacher]\npassword=PW\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Places places;
        // With an empty `before` nothing is written, so the folder is missing too and storing has
        // to create it.
        if (!c.before.empty()) places.writeUser(c.before);
        Store r = store(places.paths);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out, "teacher password stored in " + places.paths.user + "\n");
        EXPECT_EQ(r.err, c.err.empty() ? "" : "paillasse: " + places.paths.user + c.err);

        std::string said;
        launcher::Settings s = read(places.paths, &said);
        // "$y$" is the prefix crypt(3) gives yescrypt hashes. Searching backwards from position 0
        // can only match at the start, so 0 means the record begins with it.
        EXPECT_EQ(s.passwordRecord.rfind("$y$", 0), 0u);
        EXPECT_TRUE(launcher::passwordMatches(s.passwordRecord, "abc"));
        std::string expected = c.after;
        // The record is known only once read back, so it takes the place of PW here. The search is
        // case-sensitive and passes over "password".
        expected.replace(expected.find("PW"), 2, s.passwordRecord);
        EXPECT_EQ(contentOf(places.user()), expected);
        // The line that is not a setting is reported when storing, not when reading.
        EXPECT_EQ(said, "");
        // One entry in the folder: no temporary or lock file stays behind beside the settings.
        EXPECT_EQ(std::distance(fs::directory_iterator(places.user().parent_path()), fs::directory_iterator()), 1);
    }
}

// A user's file holds the password's hash: theirs alone, whatever its mode was. The school's
// is read by every pupil's program.
TEST(Settings, AUsersFileIsTheirsAloneAndTheSchoolsIsReadByAll)
{
    struct Case {
        const char* what;
        bool system;
        // Set both or neither: the folder's mode is dereferenced whenever the file's is present.
        // Without them the store starts from no file at all.
        std::optional<unsigned> fileBefore, folderBefore;
        unsigned file, folder;
    };
    const Case cases[] = {
        {"a new user's file", false, std::nullopt, std::nullopt, 0600, 0700},
        {"a user's file readable by all", false, 0644, 0755, 0600, 0700},
        {"a user's file writable by all", false, 0666, 0777, 0600, 0700},
        {"a new school's file", true, std::nullopt, std::nullopt, 0644, 0755},
        {"a school's file for root alone", true, 0600, 0700, 0644, 0755},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Places places;
        const fs::path file = c.system ? places.system() : places.user();
        if (c.fileBefore) {
            c.system ? places.writeSystem("[site]\nhost=h\n") : places.writeUser("[site]\nhost=h\n");
            ::chmod(file.c_str(), *c.fileBefore);
            ::chmod(file.parent_path().c_str(), *c.folderBefore);
        }
        ASSERT_EQ(store(places.paths, c.system).code, 0);
        // Modes move both ways: a user's 0644 is tightened to 0600, while a school's 0600 is
        // opened to 0644. The folders follow, 0755 to 0700 and 0700 to 0755.
        EXPECT_EQ(modeOf(file), c.file);
        EXPECT_EQ(modeOf(file.parent_path()), c.folder);
    }
}

// The password is set once for the machine; a pupil's own file cannot replace it, nor the host.
TEST(Settings, TheSchoolsValuesStandOverAUsersOwn)
{
    Places places;
    ASSERT_EQ(store(places.paths, true, "abc\n").code, 0);
    // Read back first because writeSystem replaces the whole file; the host is then added after
    // the stored record.
    std::string school = contentOf(places.system());
    places.writeSystem(school + "[site]\nhost=tp.example.org\n");
    places.writeUser("[teacher]\npassword=" + kRecord + "\n[site]\nhost=pirate.example.net\n");

    launcher::Settings s = read(places.paths);
    EXPECT_TRUE(launcher::passwordMatches(s.passwordRecord, "abc"));
    EXPECT_EQ(s.host, "tp.example.org");

    const std::string own = contentOf(places.user());
    Store r = store(places.paths, false, "xyz\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "paillasse: the school's settings file " + places.paths.system +
                         " holds the teacher password; a user's own file cannot replace it\n");
    // The refusal comes before any change to the user's file.
    EXPECT_EQ(contentOf(places.user()), own);
    EXPECT_FALSE(launcher::passwordMatches(read(places.paths).passwordRecord, "xyz"));

    // Without a password in the school's file, each user's own is used.
    places.writeSystem("[site]\nhost=tp.example.org\n");
    // The user's file still names its own host, yet the school's is expected below: precedence
    // goes value by value, not file by file.
    ASSERT_EQ(store(places.paths, false, "xyz\n").code, 0);
    s = read(places.paths);
    EXPECT_TRUE(launcher::passwordMatches(s.passwordRecord, "xyz"));
    EXPECT_EQ(s.host, "tp.example.org");
}

// Another writer that holds the folder while the password is stored: its line is not lost.
TEST(Settings, AConcurrentWriterLosesNoLine)
{
    Places places;
    places.writeUser("[site]\nhost=h\n");
    // flock ties a lock to one opening of the folder, so another opening in the same process has
    // to wait for it as another program would.
    int folder = ::open(places.user().parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);
    Store r{};
    std::thread writer([&] { r = store(places.paths); });
    // Gives the thread time to reach the lock. Were it later than that, it would simply find the
    // longer file, so a slow machine does not fail the test.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // A store that had read the file before waiting would write back the two lines it saw, and
    // this third one would be gone.
    places.writeUser("[site]\nhost=h\n# a line the other writer added\n");
    ::flock(folder, LOCK_UN);
    ::close(folder);
    // `r` is written by the thread and may be read only after this join.
    writer.join();
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(contentOf(places.user()).find("# a line the other writer added\n"), std::string::npos);
}

TEST(Settings, AFailedStoreSaysSoAndChangesNothing)
{
    TempFolder folder;
    // A regular file stands where a folder is needed, so creating the settings below it fails even
    // for root, which a folder without write permission would not ensure.
    folder.write("fichier", "x");
    const SettingsPaths below{(folder.path() / "fichier/paillasse.conf").string(), ""};
    Store r = store(below);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("paillasse: cannot write " + below.user + ": ", 0), 0u) << r.err;

    Places places;
    places.writeUser("[teacher]\npassword=" + kRecord + "\n");
    // Refused passwords give code 2, whereas a file that cannot be written gives 1. The older
    // record must survive each attempt untouched.
    for (const char* typed : {"Abc\n", "abcd\n", "\n"}) {
        Store bad = store(places.paths, false, typed);
        EXPECT_EQ(bad.code, 2) << typed;
        EXPECT_EQ(contentOf(places.user()), "[teacher]\npassword=" + kRecord + "\n");
    }
}

// Refused values are said once, when the settings are read, so that a teacher sees why
// the links open nothing; the password record itself never shows.
TEST(Settings, RefusedValuesAreSaidOnceWithoutTheRecord)
{
    struct Case {
        const char* what;
        std::string text;
        std::string err;  // after "paillasse: <path>: "; empty: none
    };
    // One digit short of the 64 in kRecord, so it reads as a cut record.
    const std::string badRecord = "sel$" + std::string(63, 'f');
    auto badHost = [](const std::string& h) {
        return "the web site's host '" + h + "' is not a valid host name; the teacher links open nothing\n";
    };
    const Case cases[] = {
        {"sound values", "[teacher]\npassword=" + kRecord + "\n[site]\nhost=www.example.org:8080\n", ""},
        {"nothing set", "", ""},
        {"a host with its scheme", "[site]\nhost=https://www.example.org\n", badHost("https://www.example.org")},
        {"a host with a control character", "[site]\nhost=www\x1b[31m.org\n", badHost("www?[31m.org")},
        {"a host that is 127.0.0.1 in hexadecimal", "[site]\nhost=0x7f.1\n", badHost("0x7f.1")},
        {"a host that is 127.0.0.1 as one number", "[site]\nhost=2130706433\n", badHost("2130706433")},
        {"a host that is 0.0.0.0", "[site]\nhost=0\n", badHost("0")},
        {"a host that is 127.0.0.1 in octal", "[site]\nhost=0177.0.0.1:80\n", badHost("0177.0.0.1:80")},
        {"a host that is an IPv6 address", "[site]\nhost=[::1]\n", badHost("[::1]")},
        {"a cut record", "[teacher]\npassword=" + badRecord + "\n",
         "the teacher password record is malformed; no password opens the worksheets until it is stored again "
         "with --set-teacher-password\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Places places;
        places.writeUser(c.text);
        std::string said;
        launcher::Settings s = read(places.paths, &said);
        // Comparing the whole output also proves that the message comes once.
        EXPECT_EQ(said, c.err.empty() ? "" : "paillasse: " + places.paths.user + ": " + c.err);
        EXPECT_EQ(said.find(badRecord), std::string::npos);
    }
    // Unlike the case with nothing set, which has an empty file, here no file exists.
    Places none;
    std::string said;
    read(none.paths, &said);
    EXPECT_EQ(said, "");  // not installed yet: nothing to say
}

}  // namespace
