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

int channel(double fraction)
{
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0));
}

} // namespace

PortalColourPick::PortalColourPick(QString unavailable, QObject* parent)
    : QObject(parent), m_unavailable(std::move(unavailable))
{
}

void PortalColourPick::start()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        emit failed(m_unavailable);
        return;
    }
    // Older portals have a Screenshot interface without PickColor: ask its version first.
    QDBusMessage get = QDBusMessage::createMethodCall(portalService, portalPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << screenshotInterface << QStringLiteral("version");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        bool isNumber = false;
        const uint version = reply.isError() ? 0 : reply.value().variant().toUInt(&isNumber);
        if (!isNumber || version < pickColorVersion) {
            emit failed(m_unavailable);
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
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    listen(portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token);

    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, screenshotInterface,
                                                       QStringLiteral("PickColor"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* pending) {
        pending->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *pending;
        if (reply.isError()) {
            if (!m_done) {
                finish();
                emit failed(m_unavailable);
            }
            return;
        }
        // A portal older than handle tokens makes a path of its own.
        if (!m_done && reply.value().path() != m_requestPath)
            listen(reply.value().path());
    });
}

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

void PortalColourPick::finish()
{
    m_done = true;
    if (!m_requestPath.isEmpty())
        QDBusConnection::sessionBus().disconnect(portalService, m_requestPath, requestInterface,
                                                 QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
}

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
    emit picked(makeColour(channel(rgb[0]), channel(rgb[1]), channel(rgb[2])));
}

} // namespace tintara
