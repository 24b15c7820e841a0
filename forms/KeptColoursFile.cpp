// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "KeptColoursFile.h"

#include "AtomicFile.h"
#include "ErrorBox.h"
#include "KeptColours.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>

namespace tintara {
namespace {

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
void showLater(QObject* context, const QString& message)
{
    QMetaObject::invokeMethod(context, [message] { showErrorBox(message); }, Qt::QueuedConnection);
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
    QFile file(m_fileName);
    if (!file.exists() && !QFileInfo(m_fileName).isSymLink())
        return std::nullopt; // a first run
    QString problem;
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
    } else if (file.size() > MostBytes) {
        problem = QStringLiteral("It is far too large");
    } else {
        const QByteArray text = file.read(MostBytes + 1);
        try {
            return parseKeptColours(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
        } catch (const KeptColoursError& e) {
            problem = QString::fromUtf8(e.what());
        }
    }
    file.close();
    const QString aside = asideName(m_fileName);
    const QString kept = QFile::rename(m_fileName, aside)
                             ? QStringLiteral("It was kept as \"%1\".").arg(aside)
                             : QStringLiteral("It could not be moved aside and stays as it is.");
    showLater(this, QStringLiteral("The colours kept from the last run could not be read from \"%1\": %2. "
                                   "Tintara starts with its own colours. %3")
                        .arg(m_fileName, problem, kept));
    return std::nullopt;
}

void KeptColoursFile::keep(const WindowState& state)
{
    m_pending = state;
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
                showErrorBox(QStringLiteral("The colours cannot be kept for the next run. %1").arg(message));
        });
}

void KeptColoursFile::flush()
{
    m_delay.stop();
    writePending();
    m_writer.waitForDone();
}

} // namespace tintara
