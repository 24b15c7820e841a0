// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "InstanceBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace tintara {
namespace {

const QString Name = QStringLiteral("org.example.tintara.Tintara");
const QString Path = QStringLiteral("/org/example/tintara/Tintara");
// The running instance answers at once from its event loop; one that does not
// within this is taken as gone, and this start has a window of its own.
constexpr int AnswerMs = 5000;

} // namespace

InstanceBus::InstanceBus(QObject* parent) : QObject(parent) {}

bool InstanceBus::handedOver(const QString& picture)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The object first, so that a start racing this one finds it answering.
    bus.registerObject(Path, this, QDBusConnection::ExportScriptableSlots);
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> claimed =
        bus.interface()->registerService(Name, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (claimed.isValid() && claimed.value() == QDBusConnectionInterface::ServiceRegistered)
        return false;
    bus.unregisterObject(Path);
    QDBusMessage open = QDBusMessage::createMethodCall(Name, Path, Name, QStringLiteral("Open"));
    open << picture;
    // Before any window: nothing waits on this but the start itself.
    const QDBusMessage reply = bus.call(open, QDBus::Block, AnswerMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void InstanceBus::Open(const QString& picture)
{
    emit openRequested(picture);
}

} // namespace tintara
