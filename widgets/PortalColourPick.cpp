// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PortalColourPick.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace tintara {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString screenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The first version with PickColor.
constexpr uint pickColorVersion = 2;

// Maps a fraction to 0..255 with rounding to the nearest: 0.5 gives 127.5 and so 128, while 1.2 is
// clamped to 1.0 and gives 255. A NaN would pass through the clamp, so onResponse() turns it away
// before calling this.
int channel(double fraction)
{
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0));
}

} // namespace

PortalColourPick::PortalColourPick(QString unavailable, std::chrono::milliseconds patience, QObject* parent)
    : QObject(parent), m_unavailable(std::move(unavailable)), m_patience(patience)
{
    m_silence.setSingleShot(true);
    connect(&m_silence, &QTimer::timeout, this, [this] {
        closeRequest();
        fail(tr("The desktop's colour picker did not answer."));
    });
}

void PortalColourPick::cancel()
{
    if (m_done)
        return;
    closeRequest();
    // Marked done before the signal goes out, so a handler that calls cancel() again finds the
    // pick already over.
    finish();
    emit cancelled();
}

// Ends the pick with a message.
void PortalColourPick::fail(const QString& message)
{
    // Two failures can arrive for one pick, such as the silence timer and then the call's own
    // timeout; only the first is told.
    if (m_done)
        return;
    finish();
    emit failed(message);
}

void PortalColourPick::start()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Emitted from within start() itself, so the signals must be connected before start() is
        // called.
        fail(m_unavailable);
        return;
    }
    // Older portals have a Screenshot interface without PickColor: ask its version first.
    QDBusMessage get = QDBusMessage::createMethodCall(portalService, portalPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << screenshotInterface << QStringLiteral("version");
    // The watcher is a child of the pick, so deleting the pick also drops the pending reply.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        bool isNumber = false;
        // On an error isNumber stays false, so a missing portal or interface ends as unavailable,
        // just as version 1 does.
        const uint version = reply.isError() ? 0 : reply.value().variant().toUInt(&isNumber);
        if (!isNumber || version < pickColorVersion) {
            fail(m_unavailable);
            return;
        }
        pickColour();
    });
}

void PortalColourPick::pickColour()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The request's path is known before the call from our bus name and a token
    // of our own, so its Response can be listened for before the portal could send it.
    const QString token = QStringLiteral("tintara_") + QUuid::createUuid().toString(QUuid::Id128);
    // The portal builds request paths from the caller's unique name without its colon and with
    // dots made underscores: ":1.42" becomes "1_42", giving
    // /org/freedesktop/portal/desktop/request/1_42/ followed by the token.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    listen(portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token);

    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, screenshotInterface,
                                                       QStringLiteral("PickColor"));
    // The token must be the one that ends the path listened on above, or the Response would come
    // from another object.
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    // The user may take their time over the picker, but not for ever: silence ends the pick.
    m_silence.start(m_patience);
    // The call gets the same patience as the timer. Whichever runs out first ends the pick, with
    // the same message.
    const int callTimeout = static_cast<int>(m_patience.count());
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, callTimeout), this);
    // This reply carries only the request's path or an error; the colour itself comes later, in
    // onResponse().
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* pending) {
        pending->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *pending;
        if (reply.isError()) {
            // The first four errors mean that nothing on the bus offers PickColor, so they read as
            // unavailable rather than as a failed pick.
            switch (reply.error().type()) {
            case QDBusError::ServiceUnknown:
            case QDBusError::UnknownObject:
            case QDBusError::UnknownInterface:
            case QDBusError::UnknownMethod: fail(m_unavailable); break;
            case QDBusError::NoReply:
            case QDBusError::Timeout:
            case QDBusError::TimedOut: fail(tr("The desktop's colour picker did not answer.")); break;
            default: fail(tr("The desktop's colour picker failed: %1").arg(reply.error().message())); break;
            }
            return;
        }
        // A portal older than handle tokens makes a path of its own.
        if (!m_done && reply.value().path() != m_requestPath)
            listen(reply.value().path());
    });
}

// Moves the Response subscription to path, so that one request at a time is listened to. The path
// is kept for finish() to unsubscribe from and closeRequest() to close.
void PortalColourPick::listen(const QString& path)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!m_requestPath.isEmpty())
        bus.disconnect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                       SLOT(onResponse(uint, QVariantMap)));
    m_requestPath = path;
    bus.connect(portalService, path, requestInterface, QStringLiteral("Response"), this,
                SLOT(onResponse(uint, QVariantMap)));
}

// The part common to all endings; the caller emits the signal afterwards. Without a path, as when
// the version check fails, there is no subscription to undo.
void PortalColourPick::finish()
{
    m_done = true;
    m_silence.stop();
    if (m_requestPath.isEmpty())
        return;
    QDBusConnection::sessionBus().disconnect(portalService, m_requestPath, requestInterface,
                                             QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
}

// A request left open is closed, so that the portal may take down its picker; no answer is awaited.
void PortalColourPick::closeRequest()
{
    if (!m_requestPath.isEmpty())
        QDBusConnection::sessionBus().asyncCall(
            QDBusMessage::createMethodCall(portalService, m_requestPath, requestInterface, QStringLiteral("Close")));
}

// Connected by name through SLOT(), so a change to its parameter types must be repeated in
// listen() and finish(). Code 0 with a colour is a pick, 1 is the user's cancel, and other codes
// are failures.
void PortalColourPick::onResponse(uint code, const QVariantMap& results)
{
    if (m_done)
        return;
    finish();
    if (code == 1) {
        emit cancelled();
        return;
    }
    double rgb[3] = {0, 0, 0};
    bool ok = code == 0 && results.contains(QStringLiteral("color"));
    if (ok) {
        const QDBusArgument colour = results.value(QStringLiteral("color")).value<QDBusArgument>();
        // The type is checked before reading, so an answer that is not a structure of three
        // doubles ends in failed() instead of passing as the black that rgb starts with.
        ok = colour.currentSignature() == QLatin1String("(ddd)");
        if (ok) {
            colour.beginStructure();
            colour >> rgb[0] >> rgb[1] >> rgb[2];
            colour.endStructure();
        }
    }
    if (!ok) {
        emit failed(tr("The colour could not be picked from the screen."));
        return;
    }
    // A channel that is no number names no colour.
    if (!std::isfinite(rgb[0]) || !std::isfinite(rgb[1]) || !std::isfinite(rgb[2])) {
        emit failed(tr("The desktop's colour picker answered with no colour that can be shown."));
        return;
    }
    emit picked(makeColour(channel(rgb[0]), channel(rgb[1]), channel(rgb[2])));
}

} // namespace tintara
