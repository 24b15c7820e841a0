// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// Saving a sample to a file: whole or not at all, over links, permissions,
// owners and other users' files, killed part-way, and at the path limits.
#include "AtomicFile.h"
#include "ColourSample.h"
#include "JpegDecode.h"

#include <gtest/gtest.h>

#include <climits>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <thread>
#include <utility>

namespace tintara {
namespace {

namespace fs = std::filesystem;
using testing_support::decodeJpeg;
using testing_support::readFileBytes;

using Bytes = std::vector<unsigned char>;

// Saves samples and plain bytes into a scratch folder of each test's own and checks both the
// contents and the complete list of entries, so that a stray temporary fails a test as surely as a
// damaged file does. Failures are brought about through the write function in AtomicWriteOptions,
// which can stop short, report its progress or block. Tests that need another user or a killed
// writer fork a child and talk to it over pipes. BothTemporaries runs several of the tests once
// for each way of holding unfinished contents.
Bytes BytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// Looks at the size and one pixel only, which is enough to tell a finished sample of this colour
// from old text or another colour. The bytes have to be a JPEG already, since they go straight to
// the decoder.
bool IsSample(const Bytes& bytes, Rgb colour)
{
    const auto jpeg = decodeJpeg(bytes);
    if (jpeg.width != SampleWidth || jpeg.height != SampleHeight)
        return false;
    // Row 270, column 351 is the centre of a 702 by 540 picture: (270 * 702 + 351) * 3 = 569673 is
    // the index of its red byte.
    const std::size_t middle = (270 * SampleWidth + 351) * 3;
    return std::abs(jpeg.pixels[middle] - colour.red) <= 3 && std::abs(jpeg.pixels[middle + 1] - colour.green) <= 3 &&
           std::abs(jpeg.pixels[middle + 2] - colour.blue) <= 3;
}

const Rgb Pink{234, 49, 183};

// Both ways of keeping the new contents out of sight until they are complete:
// an unnamed file, and the named one of file systems without unnamed files.
const AtomicWriteOptions BothTemporaries[] = {{{}, false}, {{}, true}};

// Gives each test an empty folder and the means to describe everything in it. Tests name files
// relative to that folder and finish with ExpectTree, which is how leftovers come to light.
class SampleFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name together keep parallel runs, and tests within one
        // run, out of each other's folders.
        folder = fs::temp_directory_path() /
                 ("tintara-sample-test-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so an interrupted earlier run may have left a folder of the same
        // name.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        // Entries can only be removed from a folder its owner may write and search, so those bits
        // are put back first. The error code overload keeps a failure here from throwing before
        // the removal is tried.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder);
    }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

    void WriteText(const std::string& path, const std::string& text) const
    {
        // The stream is a temporary object, closed at the end of the statement, so the text is in
        // the file before the caller goes on. An existing file is truncated in place and keeps its
        // mode and its links.
        std::ofstream(path, std::ios::binary) << text;
    }

    // Every entry below the folder, links not followed: no temporary file is left.
    std::vector<std::string> Tree() const
    {
        std::vector<std::string> found;
        // The "@" makes a link that was replaced by a plain file show up as a different entry,
        // though its name is the same.
        for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it)
            found.push_back(it->path().lexically_relative(folder).string() + (it->is_symlink() ? "@" : ""));
        std::sort(found.begin(), found.end());
        return found;
    }

    void ExpectTree(std::vector<std::string> names) const
    {
        // Sorting both sides lets callers list names in any order, while a missing entry and an
        // extra one both still fail.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(Tree(), names);
    }

    fs::path folder;
};

mode_t CurrentUmask()
{
    // The mask can only be read by setting it, so it is 0 for a moment and then put back. It
    // belongs to the whole process: no other thread may create files meanwhile.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

TEST_F(SampleFileTest, WritesAndReplacesASample)
{
    for (const AtomicWriteOptions& options : BothTemporaries) {
        SCOPED_TRACE(options.namedTemporary ? "named temporary" : "unnamed temporary");
        const std::string fresh = PathOf("fresh.jpg");
        const std::string older = PathOf("sky.jpg");
        WriteText(older, "an older file of this name");
        // A new file has the mode that plain creation gives under the umask.
        const mode_t previousMask = ::umask(027);
        // Plain creation asks for 0666, and 0666 without the bits of 027 is the 0640 expected
        // below.
        writeColourSample(fresh, Pink, options);
        // The save may look at the mask but has to leave it as it was, since later files of the
        // process depend on it.
        EXPECT_EQ(CurrentUmask(), 027u);
        ::umask(previousMask);
        writeColourSample(older, Pink, options);
        EXPECT_TRUE(IsSample(readFileBytes(fresh), Pink));
        EXPECT_TRUE(IsSample(readFileBytes(older), Pink));
        EXPECT_EQ(fs::status(fresh).permissions(), fs::perms(0640)); // not a private temporary's
        ExpectTree({"fresh.jpg", "sky.jpg"});
        fs::remove(fresh);
        fs::remove(older);
    }
}

TEST_F(SampleFileTest, AReplacedFileKeepsItsPermissions)
{
    // Some of these cannot come from creation under a usual mask: with 022, a file created as 0660
    // ends up 0640. The mode therefore has to be carried over from the old file explicitly.
    const mode_t modes[] = {0600, 0640, 0604, 0660, 0700, 0755};
    for (const mode_t mode : modes) {
        SCOPED_TRACE(testing::Message() << std::oct << mode);
        const std::string path = PathOf("private.jpg");
        WriteText(path, "old");
        fs::permissions(path, fs::perms(mode));
        writeColourSample(path, Pink);
        EXPECT_TRUE(IsSample(readFileBytes(path), Pink));
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(mode));
        ExpectTree({"private.jpg"});
        fs::remove(path);
    }
}

TEST_F(SampleFileTest, AReplacedFileKeepsItsOwnerAndGroup)
{
    // Checked before anything is made, because an ordinary user could not prepare the file with
    // chown below.
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user takes root";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const std::string path = PathOf("theirs.jpg");
    WriteText(path, "old");
    ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    writeColourSample(path, Pink);
    struct stat after;
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, nobody->pw_uid);
    EXPECT_EQ(after.st_gid, nobody->pw_gid);
    // The mask 07777 takes in the set-id and sticky bits, so gaining one of those would fail as
    // well.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_TRUE(IsSample(readFileBytes(path), Pink));
}

TEST_F(SampleFileTest, ALinkKeepsPointingAtTheSavedSample)
{
    fs::create_directories(folder / "sub");
    fs::create_directories(folder / "deep" / "sub");
    // "via" leads to deep/sub, so via/.. is deep, whereas shortening the path as text would make
    // it the scratch folder itself.
    fs::create_directory_symlink("deep/sub", folder / "via");
    WriteText(PathOf("photo.jpg"), "photo");
    WriteText(PathOf("sub/photo.jpg"), "sub photo");
    WriteText(PathOf("deep/photo.jpg"), "deep photo");
    // What lies behind "via" is not listed a second time, as Tree does not follow links.
    const std::vector<std::string> tree = {"sub", "sub/photo.jpg", "deep", "deep/sub", "deep/photo.jpg", "via@", "photo.jpg"};

    struct Case {
        std::vector<std::pair<std::string, std::string>> links; // name, target as written
        std::string saved;                                      // the link saved over
        std::string written;                                    // the file that gets the sample
    };
    // Relative targets start from the folder that holds the link: "../photo.jpg" in sub means the
    // top photo.jpg. The two-step chain has to be followed to its end, leaving b.jpg a link.
    const Case cases[] = {
        {{{"link.jpg", "photo.jpg"}}, "link.jpg", "photo.jpg"},
        {{{"link.jpg", PathOf("sub/photo.jpg")}}, "link.jpg", "sub/photo.jpg"},
        {{{"sub/up.jpg", "../photo.jpg"}}, "sub/up.jpg", "photo.jpg"},
        {{{"a.jpg", "b.jpg"}, {"b.jpg", "sub/photo.jpg"}}, "a.jpg", "sub/photo.jpg"},
        // Beside a linked folder ".." is the parent of the folder it leads to.
        {{{"deep/sub/up.jpg", "../photo.jpg"}}, "via/up.jpg", "deep/photo.jpg"},
        // A dangling link gets its file.
        {{{"dangling.jpg", "sub/new.jpg"}}, "dangling.jpg", "sub/new.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        std::vector<std::string> expected = tree;
        for (const auto& [name, target] : c.links) {
            fs::create_symlink(target, folder / name);
            expected.push_back(name + "@");
        }
        // True only for the dangling link, whose file is not there before the save.
        if (std::find(expected.begin(), expected.end(), c.written) == expected.end())
            expected.push_back(c.written);
        // Taken after the links are made and just before the save, in the same order as the names
        // in "others" below.
        const auto before = std::vector<Bytes>{readFileBytes(PathOf("photo.jpg")), readFileBytes(PathOf("sub/photo.jpg")),
                                               readFileBytes(PathOf("deep/photo.jpg"))};

        writeColourSample(PathOf(c.saved), Pink);

        for (const auto& [name, target] : c.links) {
            // Renaming a new file over the link itself would pass a check of the contents alone,
            // so the link and its target text are both compared.
            EXPECT_TRUE(fs::is_symlink(folder / name)) << name;
            EXPECT_EQ(fs::read_symlink(folder / name), fs::path(target)) << name;
        }
        EXPECT_TRUE(IsSample(readFileBytes(PathOf(c.saved)), Pink));
        EXPECT_TRUE(IsSample(readFileBytes(PathOf(c.written)), Pink));
        const char* others[] = {"photo.jpg", "sub/photo.jpg", "deep/photo.jpg"};
        for (int i = 0; i < 3; ++i) {
            // Every photo but the one written to has to keep its bytes, which catches a link
            // resolved to the wrong folder.
            if (others[i] != c.written) {
                EXPECT_EQ(readFileBytes(PathOf(others[i])), before[i]) << others[i];
            }
        }
        ExpectTree(expected);

        for (const auto& link : c.links)
            fs::remove(folder / link.first);
        // The dangling link needs its target absent, and the expected list of each case starts
        // from a tree without this file.
        if (c.written == "sub/new.jpg")
            fs::remove(PathOf(c.written));
        WriteText(PathOf("photo.jpg"), "photo");
        WriteText(PathOf("sub/photo.jpg"), "sub photo");
        WriteText(PathOf("deep/photo.jpg"), "deep photo");
    }
}

TEST_F(SampleFileTest, FailuresNameTheFileAndLeaveNothingBehind)
{
    const std::string existing = PathOf("keep.jpg");
    const Bytes precious = BytesOf("precious bytes");
    WriteText(existing, "precious bytes");
    WriteText(PathOf("plain-file"), "x");
    fs::create_directory(PathOf("a-folder"));
    fs::create_directory_symlink("a-folder", folder / "folder-link");
    fs::create_symlink("nowhere/x.jpg", folder / "lost-link");
    fs::create_hard_link(existing, PathOf("keep-too.jpg"));
    // This file has a single name, so a save gets as far as writing. "keep.jpg" has two and is
    // refused for that reason, whatever the write function would do.
    const std::string alone = PathOf("alone.jpg");
    WriteText(alone, "precious bytes");

    // Each save gets its own copy of the count.
    const WriteFunction failsPartWay = [calls = 0](int fd, const void* data, std::size_t size) mutable -> ssize_t {
        // The first call takes at most 100 bytes, a short write that obliges the save to call
        // again for the rest; that second call fails with a full disk, after some contents have
        // gone out.
        if (++calls == 1)
            return ::write(fd, data, std::min<std::size_t>(size, 100));
        errno = ENOSPC;
        return -1;
    };
    // No progress and no error number: the save has to give up with a message of its own choice
    // instead of calling for ever.
    const WriteFunction writesNothing = [](int, const void*, std::size_t) -> ssize_t { return 0; };

    struct Case {
        std::string path;
        WriteFunction write;
        std::string message;
    };
    const auto cannot = [](const char* what, const std::string& path, const char* reason) {
        return std::string(what) + " \"" + path + "\". " + reason;
    };
    // An empty write function leaves the save to its ordinary writing, so those cases fail because
    // of the path and the others because of the write.
    const Case cases[] = {
        {PathOf("missing/x.jpg"), {}, cannot("Cannot create file", PathOf("missing/x.jpg"), "No such file or directory")},
        {PathOf("plain-file/x.jpg"), {}, cannot("Cannot create file", PathOf("plain-file/x.jpg"), "Not a directory")},
        {alone, failsPartWay, cannot("Cannot write file", alone, "No space left on device")},
        {alone, writesNothing, cannot("Cannot write file", alone, "Input/output error")},
        {PathOf("new.jpg"), failsPartWay, cannot("Cannot write file", PathOf("new.jpg"), "No space left on device")},
        {PathOf("a-folder"), {}, cannot("Cannot create file", PathOf("a-folder"), "Is a directory")},
        {PathOf("folder-link"), {}, cannot("Cannot create file", PathOf("folder-link"), "Is a directory")},
        {PathOf("lost-link"), {}, cannot("Cannot create file", PathOf("lost-link"), "No such file or directory")},
        // Replacing one name of a file would leave its other names with the old contents.
        {existing, {}, cannot("Cannot write file", existing, "It has other hard links, which replacing it would break")},
    };
    for (const AtomicWriteOptions& temporary : BothTemporaries) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path + (temporary.namedTemporary ? " (named temporary)" : ""));
            try {
                writeColourSample(c.path, {1, 2, 3}, {c.write, temporary.namedTemporary});
                ADD_FAILURE() << "no error";
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(std::string(e.what()), c.message);
            }
            // Checked after each case, not just the ones that save to this path, so damage to a
            // neighbouring file is noticed too.
            EXPECT_EQ(readFileBytes(existing), precious);
            EXPECT_EQ(readFileBytes(alone), precious);
            // Still 2 means that both names lead to the same file; a replacement would have left
            // each with a count of 1.
            EXPECT_EQ(fs::hard_link_count(existing), 2u);
            // The list is the same for every case: new.jpg is not in it, so a failed first save
            // must not leave even an empty file.
            ExpectTree({"keep.jpg", "keep-too.jpg", "alone.jpg", "plain-file", "a-folder", "folder-link@", "lost-link@"});
        }
    }
}

// What the child process reports: an exception's text, or "" after a save.
struct ChildOutcome {
    // Tells a child that could not do its work apart from one whose work failed; "error" means
    // something only when this is true.
    bool ran = false;
    std::string whyNot; // when the child could not become the user it had to be
    std::string error;
};

// Runs work in a child process as the user "nobody" when the test runs as root
// (as CI does), else as the test's own unprivileged user.
ChildOutcome RunUnprivileged(const std::function<void()>& work)
{
    // The child has its own copy of memory, so the pipe is the only way its result gets back to
    // the test.
    int channel[2];
    if (::pipe(channel) != 0)
        return {false, "no pipe", ""};
    const pid_t child = ::fork();
    // The child leaves through _exit, so it neither goes on with the remaining tests nor runs the
    // exit handlers inherited from the test program.
    if (child == 0) {
        ::close(channel[0]);
        // The first character gives the kind of report: "+" for work that ran, followed by the
        // exception's text if there was one, and "!" for a failed change of user. A success thus
        // sends "+" alone, which differs from sending nothing.
        std::string report = "+";
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            // The order matters: groups and group id go first, because a process that has given up
            // user 0 may no longer change them. All three ids are set so that root cannot be taken
            // back, and the last test catches a "nobody" that is user 0.
            if (!nobody || ::setgroups(0, nullptr) != 0 || ::setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0 ||
                ::setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0 || ::geteuid() == 0)
                report = std::string("!cannot become nobody: ") + std::strerror(errno);
        }
        if (report == "+") {
            try {
                work();
            } catch (const std::exception& e) {
                report += e.what();
            }
        }
        (void)!::write(channel[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[512];
    // Runs until read returns 0, the end of the pipe, which comes only because the parent closed
    // its own writing end first. An interrupted read is tried again. Reading before waiting also
    // lets a child with a long report finish.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) != 0;)
        if (n > 0)
            report.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (report.empty())
        return {false, "the child ended without a word", ""};
    if (report[0] == '!')
        return {false, report.substr(1), ""};
    return {true, "", report.substr(1)};
}

// Failure here is the wanted outcome: the child could rename a file into this folder, so the save
// itself has to notice that the old file is not its to replace.
TEST_F(SampleFileTest, AnotherUsersFileIsNotReplacedBehindTheirBack)
{
    // A folder anyone may write: the folder's permission alone would allow a rename.
    fs::permissions(folder, fs::perms::all);
    const bool root = ::geteuid() == 0;
    struct Case {
        std::string name;
        mode_t mode;
        bool needsRoot; // the file must belong to someone else
        std::string reason;
    };
    // The first file is closed to writing even for its owner, so it needs no second user. The
    // second is open to everyone, but when it belongs to root, "nobody" cannot give the new file
    // the same owner.
    const Case cases[] = {
        {"read-only.jpg", 0444, false, "Permission denied"},
        {"everyones.jpg", 0666, true, "Its owner and group cannot be kept: Operation not permitted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Skips one case by hand, since GTEST_SKIP would leave the test function and drop the
        // checks that follow.
        if (c.needsRoot && !root) {
            std::cout << "[  SKIPPED ] " << c.name << ": a file of another user takes root to make\n";
            continue;
        }
        const std::string path = PathOf(c.name);
        WriteText(path, "precious bytes");
        fs::permissions(path, fs::perms(c.mode));
        const ChildOutcome outcome = RunUnprivileged([&path] { writeColourSample(path, Pink); });
        if (!outcome.ran)
            GTEST_SKIP() << "cannot run as another user: " << outcome.whyNot;
        EXPECT_EQ(outcome.error, "Cannot write file \"" + path + "\". " + c.reason);
        EXPECT_EQ(readFileBytes(path), BytesOf("precious bytes"));
        EXPECT_EQ(fs::status(path).permissions(), fs::perms(c.mode));
    }
    // The same user may save a new file there.
    const ChildOutcome outcome = RunUnprivileged([this] { writeColourSample(PathOf("mine.jpg"), Pink); });
    ASSERT_TRUE(outcome.ran) << outcome.whyNot;
    EXPECT_EQ(outcome.error, "");
    EXPECT_TRUE(IsSample(readFileBytes(PathOf("mine.jpg")), Pink));
    struct stat mine;
    ASSERT_EQ(::stat(PathOf("mine.jpg").c_str(), &mine), 0);
    // Without root the child runs as the test's own user, and there is no other owner to compare
    // with.
    if (root) {
        EXPECT_EQ(mine.st_uid, ::getpwnam("nobody")->pw_uid);
    }
    std::vector<std::string> expected = {"read-only.jpg", "mine.jpg"};
    if (root)
        expected.push_back("everyones.jpg");
    ExpectTree(expected);
}

// A write function that tells a pipe when the bytes start to go out ('w') and
// when the last of them went ('f'): the save then flushes and links the file.
WriteFunction ReportingWrite(int pipe)
{
    return [pipe, started = false](int fd, const void* data, std::size_t size) mutable -> ssize_t {
        // The exchange yields the old value, so "w" is sent on the first call only, and before any
        // byte is written.
        if (!std::exchange(started, true))
            (void)!::write(pipe, "w", 1);
        // A short write sends no "f"; the mark follows once a call has taken everything it was
        // given.
        const ssize_t written = ::write(fd, data, size);
        if (written == static_cast<ssize_t>(size))
            (void)!::write(pipe, "f", 1);
        return written;
    };
}

TEST_F(SampleFileTest, ASaveKilledPartWayLeavesTheTargetWhole)
{
    // A large file through the save's write path, killed while it is written,
    // and while it is flushed and linked into place.
    using Clock = std::chrono::steady_clock;
    const std::string path = PathOf("big.jpg");
    const Bytes old = BytesOf("the old sample");
    // 24 << 20 is 25,165,824 bytes, enough for writing to take a time that kills can be spread
    // over.
    Bytes large(24 << 20);
    // The term i / 4093 shifts the pattern as it goes on, so the blocks of the file are not all
    // alike and a missing or misplaced one breaks the comparison.
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<unsigned char>(i * 7 + i / 4093);

    // How long each part takes here, to spread the kills over it.
    Clock::duration writing{}, flushing{};
    {
        // Gives the timed save a file to replace, as the saves in the rounds below have.
        writeFileAtomically(path, old);
        int times[2];
        ASSERT_EQ(::pipe(times), 0);
        Clock::time_point start, written;
        AtomicWriteOptions options{ReportingWrite(times[1])};
        // Wraps the reporting function so that timing includes its cost. "start" is set on the
        // first call alone, and "written" moves forward after each call until it marks the end of
        // the last.
        options.write = [inner = options.write, &start, &written](int fd, const void* data, std::size_t size) {
            if (start == Clock::time_point())
                start = Clock::now();
            const ssize_t n = inner(fd, data, size);
            written = Clock::now();
            return n;
        };
        writeFileAtomically(path, large, options);
        writing = written - start;
        // What remains of the save after its last write, in which the file is flushed and put in
        // place.
        flushing = Clock::now() - written;
        ::close(times[0]);
        ::close(times[1]);
    }

    for (const AtomicWriteOptions& temporary : BothTemporaries) {
        SCOPED_TRACE(temporary.namedTemporary ? "named temporary" : "unnamed temporary");
        // Fewer for the named temporary, which every kill while writing leaves behind.
        const int rounds = temporary.namedTemporary ? 6 : 12;
        int killed = 0, oldKept = 0, leftBehind = 0;
        for (int round = 0; round < rounds; ++round) {
            // Each round has to start from the old contents, because the save of the round before
            // may have finished.
            writeFileAtomically(path, old);
            int progress[2];
            ASSERT_EQ(::pipe(progress), 0);
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(progress[0]);
                try {
                    // A save that fails by itself ends the child with code 2, which the parent can
                    // tell from a kill and from a save that finished with 0.
                    writeFileAtomically(path, large, {ReportingWrite(progress[1]), temporary.namedTemporary});
                } catch (...) {
                    ::_exit(2);
                }
                ::_exit(0);
            }
            ::close(progress[1]);
            // A third of the kills while writing, the rest after it.
            const bool whileWriting = round < rounds / 3;
            const char awaited = whileWriting ? 'w' : 'f';
            char mark = 0;
            // Waiting for "f" reads past the "w" that comes first. If the child ends early, the
            // read returns 0 and the loop stops, since the parent's copy of the writing end is
            // closed.
            while (mark != awaited && ::read(progress[0], &mark, 1) == 1) {
            }
            ::close(progress[0]);
            // Spreads the kills evenly over the measured time. With 12 rounds, round 2 waits 2/4
            // of the writing time and round 8 waits (8 - 4)/8, half of the flushing time.
            std::this_thread::sleep_for(whileWriting ? writing * round / (rounds / 3)
                                                     : flushing * (round - rounds / 3) / (rounds - rounds / 3));
            ::kill(child, SIGKILL);
            int status = 0;
            // The child may have finished just before the signal. That is no failure, so only a
            // non-zero exit code stops the test, and only a death by signal is counted as a kill.
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "the save failed by itself";
            killed += WIFSIGNALED(status);

            // Either version is right, depending on whether the kill came before or after the new
            // file took its place; a mixture or a shortened file is not.
            const Bytes now = readFileBytes(path);
            EXPECT_TRUE(now == old || now == large) << "round " << round << ": " << now.size() << " bytes";
            oldKept += now == old;
            // Only big.jpg should be here, so a second entry is the killed save's temporary.
            leftBehind += Tree().size() > 1;
            // The next save into the folder takes away what the killed one left.
            writeFileAtomically(PathOf("other.jpg"), old);
            ExpectTree({"big.jpg", "other.jpg"});
            fs::remove(PathOf("other.jpg"));
        }
        std::cout << (temporary.namedTemporary ? "named" : "unnamed") << " temporaries: killed " << killed << " of "
                  << rounds << " saves of " << large.size() / (1 << 20) << " MiB (writing "
                  << std::chrono::duration<double, std::milli>(writing).count() << " ms, flushing and linking "
                  << std::chrono::duration<double, std::milli>(flushing).count() << " ms); " << oldKept
                  << " left the old file, " << rounds - oldKept << " the new one; " << leftBehind
                  << " left a temporary behind\n";
        // At least 4 of 12, or 2 of 6. On a machine where the saves outrun the kills, the checks
        // above would pass without having tested anything.
        EXPECT_GE(killed, rounds / 3) << "too few kills landed during the save";
    }
}

// A save in a child process that stops as its bytes start to go out, until it
// is let go or killed; meanwhile its temporary is in the folder.
class HeldSave {
public:
    // Returns once the child has reached its first write or has ended. When held() is then true,
    // the save stands still with its temporary in place until LetGo or Kill; otherwise there is
    // nothing to examine.
    HeldSave(const std::string& path, const Bytes& bytes, bool namedTemporary)
    {
        int progress[2], go[2];
        // Leaves m_child at -1 and held() false, so the caller's ASSERT reports it and the
        // destructor has no process to kill.
        if (::pipe(progress) != 0 || ::pipe(go) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(progress[0]);
            ::close(go[1]);
            // Only the first call waits; later ones write straight through, so a save that is let
            // go runs on to its end.
            const WriteFunction held = [&, waited = false](int fd, const void* data, std::size_t size) mutable {
                if (!std::exchange(waited, true)) {
                    (void)!::write(progress[1], "w", 1);
                    char none;
                    // No byte is ever sent on this pipe: the read ends with 0 when the parent
                    // closes its writing end. For that the child had to close its own copy above,
                    // or it would keep itself waiting.
                    while (::read(go[0], &none, 1) < 0 && errno == EINTR) {
                    }
                }
                return ::write(fd, data, size);
            };
            try {
                writeFileAtomically(path, bytes, {held, namedTemporary});
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        ::close(progress[1]);
        ::close(go[0]);
        m_go = go[1];
        char mark = 0;
        // Needs the mark itself: a fork that failed, or a child that ended before writing, gives
        // false.
        m_held = m_child > 0 && ::read(progress[0], &mark, 1) == 1 && mark == 'w';
        ::close(progress[0]);
    }
    ~HeldSave()
    {
        // The child is killed before m_go is closed. The other way round, closing would release
        // the save and might let it finish. After Kill or LetGo the id is -1 and nothing is sent.
        if (m_child > 0)
            Kill();
        if (m_go >= 0)
            ::close(m_go);
    }
    // A copy would kill and wait for the same child, and close the same descriptor, a second time.
    HeldSave(const HeldSave&) = delete;
    HeldSave& operator=(const HeldSave&) = delete;

    bool held() const { return m_held; }
    // Waits for the child after the signal, so on return the process is gone altogether and its
    // temporary counts as a leftover. Setting m_child to -1 keeps the destructor from signalling
    // an id that may by then belong to another process.
    void Kill()
    {
        ::kill(m_child, SIGKILL);
        ::waitpid(std::exchange(m_child, -1), nullptr, 0);
    }
    // Lets the save go on to its end; true when it succeeded.
    bool LetGo()
    {
        ::close(std::exchange(m_go, -1));
        // Closing m_go has released the child, so this wait ends when the save does. Success takes
        // a normal exit with code 0: both a signal and the code 2 of a failed save give false.
        int status = 0;
        return ::waitpid(std::exchange(m_child, -1), &status, 0) > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    // The child not yet waited for, or -1.
    pid_t m_child = -1;
    // The writing end of the pipe that the child waits on, or -1 once closed by LetGo; closing it
    // is the signal to go on.
    int m_go = -1;
    bool m_held = false;
};

// Collects temporaries of known origin and files that merely look like them in one folder, makes a
// single further save there, and checks which ones it took away.
TEST_F(SampleFileTest, OnlyTheLeftoversOfGoneWritersAreCleared)
{
    const Bytes old = BytesOf("the old sample");
    const Bytes fresh = BytesOf("the new sample");
    const auto hidden = [this] {
        std::vector<std::string> names;
        for (const std::string& name : Tree())
            if (name.front() == '.' && name.find(".tintara-") != std::string::npos)
                names.push_back(name);
        return names;
    };
    writeFileAtomically(PathOf("killed.jpg"), old);
    writeFileAtomically(PathOf("working.jpg"), old);

    // Real leftovers: a save killed part-way, and one still at work.
    {
        // Named temporaries are asked for, because an unnamed file vanishes with its process and
        // would leave nothing to clear.
        HeldSave killed(PathOf("killed.jpg"), fresh, true);
        ASSERT_TRUE(killed.held());
        killed.Kill();
    }
    ASSERT_EQ(hidden().size(), 1u);
    const std::string leftover = hidden()[0];
    // Named for the file it was to replace.
    ASSERT_EQ(leftover.rfind(".killed.jpg.tintara-", 0), 0u) << leftover;
    HeldSave working(PathOf("working.jpg"), fresh, true);
    ASSERT_TRUE(working.held());
    std::string workingTemporary;
    // The new save may or may not have cleared the leftover by now, so its temporary is found by
    // not being that name.
    for (const std::string& name : hidden())
        if (name != leftover)
            workingTemporary = name;
    ASSERT_FALSE(workingTemporary.empty());

    // Names like the leftover's with other writers: ".<file>.tintara-<boot>-<namespace>-<pid>-<start>-<random>".
    std::vector<std::string> fields;
    std::stringstream parts(leftover.substr(std::string(".killed.jpg.tintara-").size()));
    // Splitting at the dashes gives the fields in the order boot, namespace, process id, start and
    // random; the check for five below guards the indexing in namedAs.
    for (std::string field; std::getline(parts, field, '-');)
        fields.push_back(field);
    ASSERT_EQ(fields.size(), 5u) << leftover;
    // Builds a temporary's name from the leftover's own fields, with an empty argument meaning
    // "keep that one". So named("", "1", "", "", "anotherB") changes the namespace alone, and each
    // case differs from a clearable name in just what it tests.
    const auto namedAs = [&fields](std::string prefix, std::string boot, std::string space, std::string pid,
                                   std::string start, std::string random) {
        const auto orElse = [](const std::string& given, const std::string& own) { return given.empty() ? own : given; };
        return prefix + orElse(boot, fields[0]) + "-" + orElse(space, fields[1]) + "-" + orElse(pid, fields[2]) + "-" +
               orElse(start, fields[3]) + "-" + random;
    };
    const auto named = [&namedAs](std::string boot, std::string space, std::string pid, std::string start,
                                  std::string random) {
        // The file name here has dashes and a ".tintara-" of its own, so the writer's fields can
        // only be found from the end of the name.
        return namedAs(".sky-blue.tintara-sample.jpg.tintara-", boot, space, pid, start, random);
    };
    // This process is certainly running, so its id with a start of "1" stands for a writer that is
    // gone and whose id was given out again.
    const std::string self = std::to_string(::getpid());
    fs::create_directory(PathOf("elsewhere"));
    WriteText(PathOf("elsewhere/precious.jpg"), "precious");

    enum class Kind { File, Link, Folder, Pipe };
    struct Case {
        const char* what;
        std::string name;
        Kind kind;
        bool cleared;
    };
    // Clearing takes proof that the writer is gone. On another boot or in another namespace the
    // process id proves nothing, so those files stay. The link, the folder and the pipe carry the
    // gone writer's fields, so only their kind protects them.
    const Case cases[] = {
        {"the killed save's", leftover, Kind::File, true},
        {"a writer whose id now belongs to a later process", named("", "", self, "1", "reusedAA"), Kind::File, true},
        {"a writer still at work", workingTemporary, Kind::File, false},
        {"another boot or machine", named(std::string(32, '0'), "", "", "", "anotherA"), Kind::File, false},
        {"another process namespace", named("", "1", "", "", "anotherB"), Kind::File, false},
        {"an earlier version's, its writer gone", namedAs(".tintara-sample-", "", "", self, "1", "earlierA"), Kind::File,
         true},
        {"no writer named", ".sky.jpg.tintara-AbCdEfGh", Kind::File, false},
        {"an earlier version's with no writer named", ".tintara-sample-AbCdEfGh", Kind::File, false},
        {"not hidden", "sky.jpg.tintara-" + fields[0] + "-" + fields[1] + "-" + self + "-1-notHiddn", Kind::File, false},
        {"a link to another file", named("", "", "", "", "linkAAAA"), Kind::Link, false},
        {"a folder", named("", "", "", "", "folderAA"), Kind::Folder, false},
        {"a named pipe", named("", "", "", "", "pipeAAAA"), Kind::Pipe, false},
    };
    std::vector<std::string> expected = {"killed.jpg", "working.jpg", "elsewhere", "elsewhere/precious.jpg", "new.jpg"};
    for (const Case& c : cases) {
        const std::string path = PathOf(c.name);
        switch (c.kind) {
        case Kind::File:
            // Temporaries of the real saves that are still there are left alone: writing "x" would
            // truncate the file that the held save is working on.
            if (!fs::exists(path))
                WriteText(path, "x");
            break;
        case Kind::Link: fs::create_symlink(PathOf("elsewhere/precious.jpg"), path); break;
        case Kind::Folder: fs::create_directory(path); break;
        case Kind::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        }
        if (!c.cleared)
            expected.push_back(c.name + (c.kind == Kind::Link ? "@" : ""));
    }

    // The one save that does the clearing; none of the files made above are named for its target
    // new.jpg.
    writeFileAtomically(PathOf("new.jpg"), fresh);

    // symlink_status looks at the link itself, so the answer does not depend on what the link
    // leads to.
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(fs::symlink_status(PathOf(c.name))), !c.cleared) << c.what << ": " << c.name;
    ExpectTree(expected);
    // Clearing must not reach through the link to the file behind it.
    EXPECT_EQ(readFileBytes(PathOf("elsewhere/precious.jpg")), BytesOf("precious"));
    EXPECT_EQ(readFileBytes(PathOf("killed.jpg")), old);
    // The save at work was not disturbed.
    ASSERT_TRUE(working.LetGo());
    EXPECT_EQ(readFileBytes(PathOf("working.jpg")), fresh);
    EXPECT_FALSE(fs::exists(PathOf(workingTemporary)));
}

TEST_F(SampleFileTest, NamesAtTheSystemsLimitsAreSavedAndReplaced)
{
    // A folder so deep that the target's path has PATH_MAX - 1 characters, and
    // a name of NAME_MAX characters: no longer temporary name fits beside them.
    fs::path deep = folder;
    const std::string target = "sky.jpg";
    // What is still to add to the folder's path, slashes included.
    std::size_t needed = (PATH_MAX - 1) - (1 + target.size()) - deep.string().size();
    while (needed > 0) {
        // Each step uses up the component and one slash. Up to 201 the rest fits in one component.
        // At 202, taking 200 would leave 1, a slash with no name after it, so 150 is taken and 51
        // remain for a last component of 50.
        const std::size_t component = needed <= 201 ? needed - 1 : needed == 202 ? 150 : 200;
        deep /= std::string(component, 'd');
        needed -= component + 1;
    }
    fs::create_directories(deep);
    const std::string longPath = (deep / target).string();
    // The four characters of ".jpg" bring the name to exactly NAME_MAX, so a temporary called
    // after the whole file name would be too long.
    const std::string longName = PathOf(std::string(NAME_MAX - 4, 'n') + ".jpg");
    ASSERT_EQ(longPath.size(), std::size_t(PATH_MAX - 1));

    for (const std::string& path : {longPath, longName}) {
        SCOPED_TRACE(path.size());
        // The first save creates the file and the second replaces it, since a new file and an
        // existing one may be put in place by different steps. The colours differ, so the check
        // below proves that the second save took effect.
        writeColourSample(path, {1, 2, 3}); // new
        writeColourSample(path, Pink);      // replaced
        EXPECT_TRUE(IsSample(readFileBytes(path), Pink));
    }
    std::vector<std::string> inDeep;
    // Reads the deep folder directly, as a temporary left there would not show in the file's own
    // contents.
    for (const auto& entry : fs::directory_iterator(deep))
        inDeep.push_back(entry.path().filename().string());
    EXPECT_EQ(inDeep, std::vector<std::string>{target});
}

} // namespace
} // namespace tintara
