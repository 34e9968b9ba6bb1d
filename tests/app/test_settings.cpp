#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "app/settings.h"
#include "tests/core/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string kRecord = "0123456789abcdef$" + std::string(64, 'a');

std::string contentOf(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned modeOf(const fs::path& p)
{
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

struct Store {
    int code;
    std::string out, err;
};

Store store(const fs::path& path, const std::string& typed = "abc\n")
{
    std::istringstream in(typed);
    std::ostringstream out, err;
    int code = storeTeacherPassword(path.string(), in, out, err);
    return {code, out.str(), err.str()};
}

// A settings file that is a FIFO once hung the start, waiting for a writer.
TEST(Settings, AFifoIsNeitherWaitedOnNorWrittenThrough)
{
    TempFolder folder;
    const fs::path fifo = folder.path() / "paillasse.conf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ostringstream err;
    launcher::Settings s = readSettingsFrom(fifo.string(), err);
    EXPECT_EQ(s.host, "");
    EXPECT_EQ(s.passwordRecord, "");
    EXPECT_EQ(err.str(), "paillasse: the settings file " + fifo.string() + " is not a regular file; it is not used\n");

    Store r = store(fifo);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "paillasse: cannot write " + fifo.string() + ": it is not a regular file; the password is not stored\n");
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(Settings, StoringThePasswordKeepsEveryOtherLine)
{
    struct Case {
        const char* what;
        std::string before;
        std::string after;  // PW stands for the new record
        std::string err;    // besides the confirmation
    };
    const Case cases[] = {
        {"a new file", "", "[teacher]\npassword=PW\n", ""},
        {"a line it does not know",
         "# written by hand\n[site]\nhost=www.example.org\nune ligne à part\n[teacher]\npassword=old$1\n",
         "# written by hand\n[site]\nhost=www.example.org\nune ligne à part\n[teacher]\npassword=PW\n",
         ":4: a line that is not a setting, kept as it is\n"},
        {"no teacher section", "[site]\nhost=www.example.org", "[site]\nhost=www.example.org\n[teacher]\npassword=PW\n", ""},
        {"a teacher section without it", "[teacher]\n; later\n[site]\nhost=h\n",
         "[teacher]\npassword=PW\n; later\n[site]\nhost=h\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path path = folder.path() / "paillasse.conf";
        if (!c.before.empty()) folder.write("paillasse.conf", c.before);
        Store r = store(path);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.out, "teacher password stored in " + path.string() + "\n");
        EXPECT_EQ(r.err, c.err.empty() ? "" : "paillasse: " + path.string() + c.err);

        std::ostringstream err;
        launcher::Settings s = readSettingsFrom(path.string(), err);
        EXPECT_TRUE(launcher::passwordMatches(s.passwordRecord, "abc"));
        std::string expected = c.after;
        expected.replace(expected.find("PW"), 2, s.passwordRecord);
        EXPECT_EQ(contentOf(path), expected);
        EXPECT_EQ(err.str(), "");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);  // no leftover
    }
}

// The file holds the password's hash: a new one is for its owner alone; the mode of an
// existing one is the teacher's choice.
TEST(Settings, ANewFileIsForItsOwnerOnly)
{
    TempFolder folder;
    const fs::path fresh = folder.path() / "config/paillasse/paillasse.conf";
    ASSERT_EQ(store(fresh).code, 0);
    EXPECT_EQ(modeOf(fresh), 0600u);

    const fs::path kept = folder.path() / "kept.conf";
    folder.write("kept.conf", "[site]\nhost=h\n");
    fs::permissions(kept, fs::perms(0640));
    ASSERT_EQ(store(kept).code, 0);
    EXPECT_EQ(modeOf(kept), 0640u);
}

TEST(Settings, AFailedStoreSaysSoAndChangesNothing)
{
    TempFolder folder;
    folder.write("fichier", "x");
    const fs::path below = folder.path() / "fichier/paillasse.conf";
    Store r = store(below);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("paillasse: cannot write " + below.string() + ": ", 0), 0u) << r.err;

    folder.write("paillasse.conf", "[teacher]\npassword=" + kRecord + "\n");
    for (const char* typed : {"Abc\n", "abcd\n", "\n"}) {
        Store bad = store(folder.path() / "paillasse.conf", typed);
        EXPECT_EQ(bad.code, 2) << typed;
        EXPECT_EQ(contentOf(folder.path() / "paillasse.conf"), "[teacher]\npassword=" + kRecord + "\n");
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
    const std::string badRecord = "sel$" + std::string(63, 'f');
    const Case cases[] = {
        {"sound values", "[teacher]\npassword=" + kRecord + "\n[site]\nhost=www.example.org:8080\n", ""},
        {"nothing set", "", ""},
        {"a host with its scheme", "[site]\nhost=https://www.example.org\n",
         "the web site's host 'https://www.example.org' is not a valid host name; the teacher links open nothing\n"},
        {"a host with a control character", "[site]\nhost=www\x1b[31m.org\n",
         "the web site's host 'www?[31m.org' is not a valid host name; the teacher links open nothing\n"},
        {"a cut record", "[teacher]\npassword=" + badRecord + "\n",
         "the teacher password record is malformed; no password opens the worksheets until it is stored again "
         "with --set-teacher-password\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.write("paillasse.conf", c.text);
        const fs::path path = folder.path() / "paillasse.conf";
        std::ostringstream err;
        launcher::Settings s = readSettingsFrom(path.string(), err);
        EXPECT_EQ(err.str(), c.err.empty() ? "" : "paillasse: " + path.string() + ": " + c.err);
        EXPECT_EQ(err.str().find(badRecord), std::string::npos);
    }
    std::ostringstream err;
    readSettingsFrom((fs::temp_directory_path() / "paillasse-no-such-settings.conf").string(), err);
    EXPECT_EQ(err.str(), "");  // not installed yet: nothing to say
}

}  // namespace
