// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ClipboardReading.h"

#include "ErrorBox.h"

#include <QBuffer>
#include <QClipboard>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace tintara {
namespace {

// Whether an offered format matches a pattern: "image/*" any picture, and a
// type without parameters that type with any ("text/plain;charset=utf-8").
bool matches(const QString& offered, const QString& pattern)
{
    if (pattern.endsWith(QLatin1Char('*')))
        return offered.startsWith(pattern.chopped(1));
    return offered == pattern || offered.startsWith(pattern + QLatin1Char(';'));
}

// Of each pattern the first offered format that matches, in the patterns' order.
QStringList chosenFormats(const QStringList& offered, const QStringList& patterns)
{
    QStringList chosen;
    for (const QString& pattern : patterns)
        for (const QString& format : offered)
            if (matches(format, pattern)) {
                if (!chosen.contains(format))
                    chosen << format;
                break;
            }
    return chosen;
}

ClipboardContents readQtClipboard(const QStringList& patterns)
{
    ClipboardContents contents;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return contents;
    const QStringList chosen = chosenFormats(data->formats(), patterns);
    for (const QString& format : chosen)
        contents.offers.emplace_back(format, data->data(format));
    // A picture only in Qt's own form is offered as PNG.
    const QString picture = QStringLiteral("image/*");
    if (patterns.contains(picture) && chosenFormats(chosen, {picture}).isEmpty() && data->hasImage()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(qvariant_cast<QImage>(data->imageData()));
        contents.offers.emplace_back(QStringLiteral("image/png"), png);
    }
    return contents;
}

// Replies of xcb, freed with free().
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T* raw)
{
    return Reply<T>(raw, &std::free);
}

// The X11 selection protocol (ICCCM 2), as a requestor: TARGETS, then each
// format, large ones in increments (INCR). Every wait for the owner ends
// after ClipboardSilenceMs without an answer.
class X11Clipboard {
public:
    // Past this, data is not taken: no colour, file name or picture we open is larger.
    static constexpr qint64 MaxBytes = qint64(256) << 20;

    X11Clipboard()
    {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        if (!screens.rem)
            return;
        m_window = xcb_generate_id(m_connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screens.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, screens.data->root_visual, XCB_CW_EVENT_MASK, &events);
        m_clipboard = atom("CLIPBOARD");
        m_property = atom("TINTARA_CLIPBOARD");
        m_incr = atom("INCR");
    }
    ~X11Clipboard() { xcb_disconnect(m_connection); }

    bool usable() const { return !xcb_connection_has_error(m_connection) && m_window != 0 && m_clipboard != 0; }

    ClipboardContents read(const QStringList& patterns)
    {
        ClipboardContents contents;
        const std::optional<QByteArray> targets = convert(atom("TARGETS"));
        if (!targets) {
            contents.answered = false;
            return contents;
        }
        // The formats by MIME type, with the atoms to ask for them by; X11's
        // own names for text count as text.
        const std::vector<xcb_atom_t> atoms = atomsIn(*targets);
        std::vector<xcb_get_atom_name_cookie_t> cookies;
        for (const xcb_atom_t target : atoms)
            cookies.push_back(xcb_get_atom_name(m_connection, target));
        QStringList offered;
        std::vector<xcb_atom_t> atomOf;
        QString latin1Text;
        for (std::size_t i = 0; i < atoms.size(); ++i) {
            const auto name = reply(xcb_get_atom_name_reply(m_connection, cookies[i], nullptr));
            if (!name)
                continue;
            QString format = QString::fromLatin1(xcb_get_atom_name_name(name.get()), xcb_get_atom_name_name_length(name.get()));
            if (format == QLatin1String("UTF8_STRING"))
                format = QStringLiteral("text/plain;charset=utf-8");
            else if (format == QLatin1String("STRING"))
                format = LatinText;
            if (!format.contains(QLatin1Char('/')) || offered.contains(format))
                continue;
            offered << format;
            atomOf.push_back(atoms[i]);
        }
        // UTF-8 text before Latin-1 text, whichever the owner names first.
        const qsizetype latin = offered.indexOf(LatinText);
        if (latin >= 0 && offered.contains(QStringLiteral("text/plain;charset=utf-8"))) {
            offered.removeAt(latin);
            atomOf.erase(atomOf.begin() + latin);
        }
        for (const QString& format : chosenFormats(offered, patterns)) {
            const std::optional<QByteArray> data = convert(atomOf[offered.indexOf(format)]);
            if (!data) {
                contents.answered = false;
                return contents;
            }
            if (format == LatinText)
                contents.offers.emplace_back(QStringLiteral("text/plain;charset=utf-8"), QString::fromLatin1(*data).toUtf8());
            else
                contents.offers.emplace_back(format, *data);
        }
        return contents;
    }

private:
    static inline const QString LatinText = QStringLiteral("text/plain;charset=iso-8859-1");

    xcb_atom_t atom(const char* name)
    {
        const auto found = reply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
        return found ? found->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    static std::vector<xcb_atom_t> atomsIn(const QByteArray& bytes)
    {
        std::vector<xcb_atom_t> atoms(static_cast<std::size_t>(bytes.size()) / sizeof(xcb_atom_t));
        std::memcpy(atoms.data(), bytes.constData(), atoms.size() * sizeof(xcb_atom_t));
        return atoms;
    }

    // The next event that `wanted` accepts, or null when the owner stays silent.
    template <typename Wanted>
    Reply<xcb_generic_event_t> waitFor(Wanted wanted)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ClipboardSilenceMs);
        for (;;) {
            while (auto event = reply(xcb_poll_for_event(m_connection)))
                if (wanted(event.get()))
                    return event;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(m_connection))
                return reply<xcb_generic_event_t>(nullptr);
            pollfd descriptor{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&descriptor, 1, static_cast<int>(left.count()) + 1);
        }
    }

    // The clipboard converted to a target: its bytes (empty when the owner
    // refuses the target or the data is too large), or nothing when the owner
    // did not answer.
    std::optional<QByteArray> convert(xcb_atom_t target)
    {
        xcb_delete_property(m_connection, m_window, m_property);
        xcb_convert_selection(m_connection, m_window, m_clipboard, target, m_property, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        const auto notified = waitFor([this](xcb_generic_event_t* event) {
            return (event->response_type & 0x7F) == XCB_SELECTION_NOTIFY &&
                   reinterpret_cast<xcb_selection_notify_event_t*>(event)->requestor == m_window;
        });
        if (!notified)
            return std::nullopt;
        if (reinterpret_cast<xcb_selection_notify_event_t*>(notified.get())->property == XCB_ATOM_NONE)
            return QByteArray();
        xcb_atom_t type = XCB_ATOM_NONE;
        QByteArray data = takeProperty(type);
        if (type != m_incr)
            return data;
        // In increments: each new value taken (and so deleted) asks for the next; an empty one ends.
        data.clear();
        for (;;) {
            const auto changed = waitFor([this](xcb_generic_event_t* event) {
                if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
                    return false;
                const auto* property = reinterpret_cast<xcb_property_notify_event_t*>(event);
                return property->window == m_window && property->atom == m_property &&
                       property->state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!changed)
                return std::nullopt;
            const QByteArray part = takeProperty(type);
            if (part.isEmpty())
                return data;
            if (data.size() + part.size() > MaxBytes)
                return QByteArray();
            data += part;
        }
    }

    // Reads the property and deletes it.
    QByteArray takeProperty(xcb_atom_t& type)
    {
        const auto value = reply(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, MaxBytes / 4),
            nullptr));
        xcb_flush(m_connection);
        if (!value)
            return {};
        type = value->type;
        return QByteArray(static_cast<const char*>(xcb_get_property_value(value.get())),
                          xcb_get_property_value_length(value.get()));
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = XCB_ATOM_NONE;
    xcb_atom_t m_property = XCB_ATOM_NONE;
    xcb_atom_t m_incr = XCB_ATOM_NONE;
};

} // namespace

std::unique_ptr<QMimeData> ClipboardContents::mimeData() const
{
    auto data = std::make_unique<QMimeData>();
    for (const auto& [format, bytes] : offers) {
        if (format == QLatin1String("text/plain;charset=utf-8"))
            data->setText(QString::fromUtf8(bytes)); // as Qt's own clipboard has it
        else
            data->setData(format, bytes);
    }
    return data;
}

void readClipboard(const QStringList& patterns, QObject* context,
                   std::function<void(const ClipboardContents& contents)> then)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        QGuiApplication::clipboard()->ownsClipboard()) {
        then(readQtClipboard(patterns));
        return;
    }
    // Threads of their own: a read may wait a second, which Qt's global pool
    // (the loupe, Mix from the paints) should not.
    static QThreadPool readers;
    auto* watcher = new QFutureWatcher<ClipboardContents>(context); // goes with the context
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, guarded([watcher, then = std::move(then)] {
        watcher->deleteLater();
        then(watcher->result());
    }));
    watcher->setFuture(QtConcurrent::run(&readers, [patterns] {
        X11Clipboard clipboard;
        return clipboard.usable() ? clipboard.read(patterns) : ClipboardContents{false, {}};
    }));
}

} // namespace tintara
