// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "AtomicFile.h"

#include <QCoreApplication>

// Not QSaveFile: on replacing a file, Qt 6.4 links its temporary at
// "<target>.XXXXXX", which does not fit beside a name or a path near the
// system's limits, and it goes on to the rename when the flush to disk fails.
// Working relative to the opened folder with short names avoids both.

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace tintara {
namespace {

std::string fullPath(const std::string& path)
{
    std::error_code ignored;
    const std::filesystem::path full = std::filesystem::absolute(path, ignored);
    return full.empty() ? path : full.lexically_normal().string();
}

// A create failure is one where the target's place could not be made; a write
// failure one where the file itself refused or the bytes did not get through.
enum class Failure { Create, Write };

[[noreturn]] void fail(Failure failure, const std::string& path, const QString& reason)
{
    const char* sentence = failure == Failure::Create
                               ? QT_TRANSLATE_NOOP("AtomicFile", "Cannot create file \"%1\". %2")
                               : QT_TRANSLATE_NOOP("AtomicFile", "Cannot write file \"%1\". %2");
    throw std::runtime_error(QCoreApplication::translate("AtomicFile", sentence)
                                 .arg(QString::fromStdString(fullPath(path)), reason)
                                 .toStdString());
}

[[noreturn]] void failCreate(const std::string& path, int error)
{
    fail(Failure::Create, path, qt_error_string(error));
}

[[noreturn]] void failWrite(const std::string& path, int error)
{
    fail(Failure::Write, path, qt_error_string(error));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes now; false with errno set when close() reports a late write error.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return fd < 0 || ::close(fd) == 0;
    }
    void reset()
    {
        if (m_fd >= 0)
            ::close(std::exchange(m_fd, -1));
    }

private:
    int m_fd;
};

struct Place {
    std::string folder;
    std::string name;
};

Place placeOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Follows symbolic links as the system does, so that the file a link names is
// replaced and the link stays. A dangling link leads to where the file will be.
std::string finalTarget(const std::string& path)
{
    constexpr int MaxLinks = 40; // the kernel's own limit
    std::string current = path;
    for (int links = 0;; ++links) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target);
        if (length < 0)
            return current; // not a link, or not there: the steps that follow tell which
        if (links == MaxLinks)
            failCreate(path, ELOOP);
        if (static_cast<std::size_t>(length) == sizeof target)
            failCreate(path, ENAMETOOLONG);
        const std::string link(target, static_cast<std::size_t>(length));
        current = link.front() == '/' ? link : placeOf(current).folder + '/' + link;
    }
}

// Temporaries are named for the file they replace; earlier versions named
// them all ".tintara-sample-<writer>-<letters>", and those are cleared too.
constexpr std::string_view TemporaryMarker = ".tintara-";
constexpr std::string_view EarlierPrefix = ".tintara-sample-";

// The whole of a small file of /proc, or "" when it cannot be read.
std::string readSmallFile(const std::string& path)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::string text;
    char buffer[512];
    for (ssize_t n; fd.valid() && (n = ::read(fd.get(), buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {};
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

bool allDigits(const std::string& text)
{
    return !text.empty() && text.size() <= 20 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// When a process started, in clock ticks since boot (field 22 of its stat):
// with its id, it names one process instance, however often ids are reused.
std::string startTimeOf(pid_t pid)
{
    const std::string stat = readSmallFile("/proc/" + std::to_string(pid) + "/stat");
    // The command name in field 2 may hold spaces and parentheses; it ends at the last ')'.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return {};
    std::size_t at = nameEnd + 1;
    for (int field = 3; field <= 22; ++field) {
        const std::size_t begin = stat.find_first_not_of(' ', at);
        if (begin == std::string::npos)
            return {};
        at = stat.find_first_of(" \n", begin);
        if (field == 22) {
            std::string start = stat.substr(begin, at == std::string::npos ? std::string::npos : at - begin);
            return allDigits(start) ? start : std::string();
        }
    }
    return {};
}

// Who writes a temporary. The boot tells this machine's current run from
// others sharing the folder (over the network, say) and from earlier runs;
// the process id namespace tells containers apart; the start time tells a
// process from a later one given the same id.
struct Writer {
    std::string boot;
    std::string pidNamespace;
    pid_t pid = 0;
    std::string start;
};

std::optional<Writer> thisWriter()
{
    Writer writer;
    for (const char c : readSmallFile("/proc/sys/kernel/random/boot_id"))
        if (std::isxdigit(static_cast<unsigned char>(c)))
            writer.boot += c;
    char link[64];
    const ssize_t length = ::readlink("/proc/self/ns/pid", link, sizeof link - 1);
    if (length > 0) {
        const std::string text(link, static_cast<std::size_t>(length)); // "pid:[4026531836]"
        const std::size_t open = text.find('['), close = text.find(']');
        if (open != std::string::npos && close != std::string::npos && close > open)
            writer.pidNamespace = text.substr(open + 1, close - open - 1);
    }
    writer.pid = ::getpid();
    writer.start = startTimeOf(writer.pid);
    if (writer.boot.size() != 32 || !allDigits(writer.pidNamespace) || writer.start.empty())
        return std::nullopt;
    return writer;
}

// ".<target>.tintara-<boot>-<namespace>-<pid>-<start>-<8 random letters>",
// the writer left out where /proc cannot tell it (nothing is cleared then),
// and the target's name shortened, never inside a UTF-8 character, where the
// whole would be longer than a name may be.
std::string temporaryName(const std::string& target, const std::optional<Writer>& writer)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits))
        bits = (static_cast<std::uint64_t>(::getpid()) << 32) ^
               static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::string suffix(TemporaryMarker);
    if (writer)
        suffix += writer->boot + '-' + writer->pidNamespace + '-' + std::to_string(writer->pid) + '-' + writer->start + '-';
    for (int i = 0; i < 8; ++i, bits /= 62)
        suffix += Letters[bits % 62];
    std::string stem = '.' + target;
    if (stem.size() + suffix.size() > NAME_MAX) {
        stem.resize(NAME_MAX - suffix.size());
        std::size_t last = stem.size() - 1;
        while (last > 0 && (static_cast<unsigned char>(stem[last]) & 0xC0) == 0x80)
            --last;
        const auto lead = static_cast<unsigned char>(stem[last]);
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (stem.size() - last < length)
            stem.resize(last);
    }
    return stem + suffix;
}

// The writer a temporary's name carries, if it is one of ours.
std::optional<Writer> writerOf(const std::string& name)
{
    const std::size_t marker = name.rfind(TemporaryMarker);
    std::size_t at = 0;
    if (marker != std::string::npos && marker > 0 && name.front() == '.')
        at = marker + TemporaryMarker.size();
    else if (name.rfind(EarlierPrefix, 0) == 0)
        at = EarlierPrefix.size();
    else
        return std::nullopt;
    std::vector<std::string> fields;
    for (;;) {
        const std::size_t dash = name.find('-', at);
        fields.push_back(name.substr(at, dash == std::string::npos ? std::string::npos : dash - at));
        if (dash == std::string::npos)
            break;
        at = dash + 1;
    }
    if (fields.size() != 5 || fields[0].size() != 32 || !allDigits(fields[1]) || !allDigits(fields[2]) ||
        !allDigits(fields[3]) || fields[4].size() != 8)
        return std::nullopt;
    if (fields[2].size() > 10) // more than any process id
        return std::nullopt;
    const unsigned long long pid = std::stoull(fields[2]);
    if (pid == 0 || pid > static_cast<unsigned long long>(std::numeric_limits<pid_t>::max()))
        return std::nullopt;
    return Writer{fields[0], fields[1], static_cast<pid_t>(pid), fields[3]};
}

// Whether the writer is provably gone: it ran in this boot and this process
// namespace, and its id now names no process, or one that started at another
// time. A process that exists but cannot be looked at is taken as the writer.
bool writerIsGone(const Writer& writer, const Writer& self)
{
    if (writer.boot != self.boot || writer.pidNamespace != self.pidNamespace)
        return false;
    if (::kill(writer.pid, 0) != 0 && errno == ESRCH)
        return true;
    const std::string start = startTimeOf(writer.pid);
    return !start.empty() && start != writer.start;
}

// Removes the temporaries that saves into this folder left when they were
// killed: only regular files whose names say they are ours and whose writers
// are gone. Names are removed, never followed. Best effort: the save itself
// is complete and is not failed for this.
void clearLeftovers(int folder, const std::optional<Writer>& self)
{
    if (!self)
        return;
    DIR* listing = nullptr;
    if (const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        listing = ::fdopendir(fd);
        if (!listing)
            ::close(fd);
    }
    if (!listing)
        return;
    std::vector<std::string> gone;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        const std::optional<Writer> writer = writerOf(name);
        struct stat file;
        if (writer && writerIsGone(*writer, *self) &&
            ::fstatat(folder, name.c_str(), &file, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(file.st_mode))
            gone.push_back(name);
    }
    ::closedir(listing);
    for (const std::string& name : gone)
        ::unlinkat(folder, name.c_str(), 0);
}

bool unnamedFilesCanBeLinked()
{
    // An unnamed file gets its name through /proc/self/fd.
    return ::access("/proc/self/fd", X_OK) == 0;
}

// The new contents while they are written: an unnamed file in the target's
// folder, which vanishes with the process if the save does not complete. File
// systems without unnamed files get a short-named one, removed on failure.
class Temporary {
public:
    Temporary(int folder, const std::string& target, mode_t mode, bool named, const std::optional<Writer>& writer)
        : m_folder(folder), m_target(target), m_writer(writer)
    {
        if (!named && unnamedFilesCanBeLinked()) {
            m_fd = FileDescriptor(::openat(folder, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, mode));
            if (m_fd.valid() || (errno != EOPNOTSUPP && errno != EISDIR))
                return;
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = temporaryName(m_target, m_writer);
            m_fd = FileDescriptor(::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
            if (m_fd.valid()) {
                m_name = std::move(name);
                return;
            }
            if (errno != EEXIST)
                return;
        }
    }
    ~Temporary()
    {
        m_fd.reset();
        if (!m_name.empty())
            ::unlinkat(m_folder, m_name.c_str(), 0);
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    int fd() const { return m_fd.get(); }
    bool valid() const { return m_fd.valid(); }
    bool named() const { return !m_name.empty(); }

    // Closes the file; false with errno set on a late write error, which some
    // file systems give only here. An unnamed file stays open until it is linked.
    bool close() { return m_fd.close(); }

    // Gives the complete file the name, replacing what has it. Returns 0 or errno.
    int moveTo(const std::string& name, bool replacing)
    {
        if (m_name.empty()) {
            const std::string self = "/proc/self/fd/" + std::to_string(m_fd.get());
            // A new file is linked straight at its name; a replacement needs
            // a name of its own first, since a link never replaces.
            if (!replacing && ::linkat(AT_FDCWD, self.c_str(), m_folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                return 0;
            if (!replacing && errno != EEXIST)
                return errno;
            for (int attempt = 0; m_name.empty(); ++attempt) {
                std::string temporary = temporaryName(m_target, m_writer);
                if (::linkat(AT_FDCWD, self.c_str(), m_folder, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
                    m_name = std::move(temporary);
                else if (errno != EEXIST || attempt == 100)
                    return errno;
            }
        }
        if (::renameat(m_folder, m_name.c_str(), m_folder, name.c_str()) != 0)
            return errno;
        m_name.clear();
        return 0;
    }

private:
    int m_folder;
    std::string m_target;
    std::optional<Writer> m_writer;
    FileDescriptor m_fd;
    std::string m_name; // while the file has a name other than the target's
};

ssize_t posixWrite(int fd, const void* data, std::size_t size)
{
    return ::write(fd, data, size);
}

// Writes all bytes; false with errno set when the system refuses some.
bool writeAll(int fd, const std::vector<unsigned char>& bytes, const WriteFunction& write)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A replacement keeps what the old file had, or the old file stays.
void takeOverOwnerAndMode(int fd, const struct stat& old, const std::string& path)
{
    struct stat now;
    if (::fstat(fd, &now) != 0)
        failWrite(path, errno);
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        const QString why = qt_error_string(errno);
        fail(Failure::Write, path, QCoreApplication::translate("AtomicFile", "Its owner and group cannot be kept: %1").arg(why));
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0)
        failWrite(path, errno);
}

} // namespace

void writeFileAtomically(const std::string& path, const std::vector<unsigned char>& bytes,
                         const AtomicWriteOptions& options)
{
    const Place place = placeOf(finalTarget(path));
    // Every later step names the file relative to the opened folder: a folder
    // path near the system's limit leaves room for the temporary's name.
    FileDescriptor folder(::open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    bool folderSyncs = true;
    if (!folder.valid() && errno == EACCES) {
        // A folder that may be written but not listed cannot be flushed.
        folder = FileDescriptor(::open(place.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        folderSyncs = false;
    }
    if (!folder.valid())
        failCreate(path, errno);

    struct stat old;
    const bool replacing = ::fstatat(folder.get(), place.name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!replacing && errno != ENOENT)
        failCreate(path, errno);
    if (replacing) {
        if (S_ISDIR(old.st_mode))
            failCreate(path, EISDIR);
        // A rename asks only the folder's permission; the file's own counts too.
        if (::faccessat(folder.get(), place.name.c_str(), W_OK, AT_EACCESS) != 0)
            failWrite(path, errno);
        if (old.st_nlink > 1)
            fail(Failure::Write, path,
                 QCoreApplication::translate("AtomicFile", "It has other hard links, which replacing it would break"));
    }

    // A new file gets the mode that creating it plainly gives (the kernel
    // applies the umask); a replacement is private until it takes the old mode.
    const std::optional<Writer> writer = thisWriter();
    Temporary temporary(folder.get(), place.name, replacing ? 0600 : 0666, options.namedTemporary, writer);
    if (!temporary.valid())
        failCreate(path, errno);
    if (replacing)
        takeOverOwnerAndMode(temporary.fd(), old, path);
    if (!writeAll(temporary.fd(), bytes, options.write ? options.write : WriteFunction(posixWrite)) ||
        ::fdatasync(temporary.fd()) != 0)
        failWrite(path, errno);
    if (temporary.named() && !temporary.close())
        failWrite(path, errno);
    if (const int error = temporary.moveTo(place.name, replacing))
        failCreate(path, error);
    if (folderSyncs)
        clearLeftovers(folder.get(), writer);
    // The new name is on disk only once the folder is.
    if (folderSyncs && ::fsync(folder.get()) != 0)
        failWrite(path, errno);
}

} // namespace tintara
