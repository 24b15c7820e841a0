// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "KeptColoursFile.h"

#include "AtomicFile.h"
#include "ErrorBox.h"
#include "KeptColours.h"
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintara {
namespace {

// What is wrong with the kept file, in the user's language.
QString damageText(const KeptDamage& damage)
{
    const QString key = QString::fromStdString(damage.key);
    const auto number = static_cast<int>(damage.number);
    switch (damage.kind) {
    case KeptDamage::Palette:
        return KeptColoursFile::tr("Its swatches are no GIMP palette (line %1)").arg(damage.palette.line);
    case KeptDamage::SwatchCount: return KeptColoursFile::tr("It holds %n swatches instead of %1", nullptr, number).arg(SwatchCount);
    case KeptDamage::NoColour: return KeptColoursFile::tr("The %1 holds no colour").arg(key);
    case KeptDamage::NoNumber: return KeptColoursFile::tr("The %1 holds no number from 0 to %2").arg(key).arg(number);
    case KeptDamage::NoMixing: return KeptColoursFile::tr("The mixing is neither light nor paint");
    case KeptDamage::NoSuchPaint: return KeptColoursFile::tr("Paint 0 does not exist");
    case KeptDamage::PaintWrittenWrongly: return KeptColoursFile::tr("Paint %1 is written wrongly").arg(number);
    case KeptDamage::PaintStrength: return KeptColoursFile::tr("Paint %1 holds no strength from 0.1 to 10").arg(number);
    case KeptDamage::Missing: break;
    }
    return KeptColoursFile::tr("Some of the window's colours are missing");
}

// Far more than the colours take: a larger file is not ours.
constexpr qint64 MostBytes = 64 * 1024;

// A name beside the file that nothing has yet: the damaged file goes there.
QString asideName(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral(".damaged"));
    QString name = stem + QStringLiteral(".gpl");
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = stem + QStringLiteral("-%1.gpl").arg(n);
    return name;
}

// The error box after the window has come up, from the GUI thread.
void showLater(QObject* context, const QString& message, void (*show)(const QString&) = showErrorBox)
{
    QMetaObject::invokeMethod(context, [message, show] { show(message); }, Qt::QueuedConnection);
}

} // namespace

KeptColoursFile::KeptColoursFile(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder), m_fileName(QDir(folder).filePath(QStringLiteral("colours.gpl")))
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(WriteDelayMs);
    connect(&m_delay, &QTimer::timeout, this, guarded([this] { writePending(); }));
}

KeptColoursFile::~KeptColoursFile()
{
    flush();
    if (m_lock >= 0)
        ::close(m_lock); // lets the claim go
}

bool KeptColoursFile::claim()
{
    // A lock the system lets go of when the program ends, however it ends.
    QDir().mkpath(m_folder);
    m_lock = ::open(QFile::encodeName(QDir(m_folder).filePath(QStringLiteral(".lock"))).constData(),
                    O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lock < 0)
        return true; // a folder that takes no lock file: the writes say what is wrong
    if (::flock(m_lock, LOCK_EX | LOCK_NB) == 0)
        return true;
    const bool held = errno == EWOULDBLOCK;
    ::close(m_lock);
    m_lock = -1;
    // Said from the owner, which outlives this file when it is let go.
    if (held)
        showLater(parent() ? parent() : this,
                  tr("Another Tintara window keeps the colours: this window's colours will not be kept for the next "
                     "run."),
                  showInformationBox);
    return !held;
}

QString KeptColoursFile::defaultFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path is not to be used, as with every XDG folder.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::home().filePath(QStringLiteral(".local/state"));
    return QDir(state).filePath(QStringLiteral("tintara"));
}

std::optional<WindowState> KeptColoursFile::load()
{
    struct stat info {};
    if (::stat(QFile::encodeName(m_fileName).constData(), &info) != 0) {
        const int error = errno;
        if (error != ENOENT) {
            // The folder cannot be searched: said now, and not again at each write.
            m_failureShown = true;
            showLater(this, tr("The colours kept from the last run cannot be read from \"%1\": %2. "
                               "Tintara starts with its own colours and cannot keep them.")
                                .arg(m_fileName, qt_error_string(error)));
            return std::nullopt;
        }
        if (!QFileInfo(m_fileName).isSymLink())
            return std::nullopt; // a first run
    }
    // Only a regular file is read, and without blocking: a pipe or a device put
    // in its place would hold the start before the window shows.
    QFile file;
    QString problem;
    if (const int fd = openRegularFile(m_fileName);
        fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        problem = tr("It is no regular file that can be read");
    } else if (file.size() > MostBytes) {
        problem = tr("It is far too large");
    } else {
        const QByteArray text = file.read(MostBytes + 1);
        try {
            return parseKeptColours(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        } catch (const KeptColoursError& e) {
            problem = damageText(e.damage());
        }
    }
    file.close();
    const QString aside = asideName(m_fileName);
    const QString kept = QFile::rename(m_fileName, aside)
                             ? tr("It was kept as \"%1\".").arg(aside)
                             : tr("It could not be moved aside and stays as it is.");
    showLater(this, tr("The colours kept from the last run could not be read from \"%1\": %2. "
                       "Tintara starts with its own colours. %3")
                        .arg(m_fileName, problem, kept));
    return std::nullopt;
}

void KeptColoursFile::keep(const WindowState& state)
{
    // Throttled, not postponed: the first change of a burst starts the clock,
    // later ones join it, so that a change is on disk within the delay however
    // fast the changes come.
    m_pending = state;
    if (!m_delay.isActive())
        m_delay.start();
}

void KeptColoursFile::writePending()
{
    if (!m_pending)
        return;
    const std::string text = keptColoursText(*m_pending);
    m_pending.reset();
    const QString folder = m_folder;
    const std::string path = QFile::encodeName(m_fileName).toStdString();
    m_writer.write(
        [folder, path, text] {
            QDir().mkpath(folder);
            writeFileAtomically(path, std::vector<unsigned char>(text.begin(), text.end()));
        },
        [this](const QString& message) {
            // Said once: every later change would fail alike.
            if (!std::exchange(m_failureShown, true))
                showErrorBox(tr("The colours cannot be kept for the next run. %1").arg(message));
        });
}

void KeptColoursFile::flush()
{
    m_delay.stop();
    writePending();
    m_writer.waitForDone();
}

} // namespace tintara
