#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# A stand-in desktop portal on the session bus, for the screen-picking tests:
# the Screenshot interface's version property and PickColor, each request
# answered by a Response signal on its handle path.
# Usage: stand-in-portal.py VERSION LOG ANSWER...
#   ANSWER is CODE[:R,G,B] (the colour's channels from 0 to 1, or nan); a leading
#   "early" sends the Response before PickColor returns the handle; "silent"
#   returns the handle and never answers, "hang" never returns from PickColor,
#   and "error:NAME" fails PickColor with that D-Bus error.
# Writes "ready" to LOG once it owns the name, then one line per call.
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

SCREENSHOT = "org.freedesktop.portal.Screenshot"
version = int(sys.argv[1])
log_path = sys.argv[2]
answers = list(sys.argv[3:])


def log(line):
    with open(log_path, "a") as f:
        f.write(line + "\n")


class Request(dbus.service.Object):
    @dbus.service.signal("org.freedesktop.portal.Request", signature="ua{sv}")
    def Response(self, code, results):
        pass

    @dbus.service.method("org.freedesktop.portal.Request", in_signature="", out_signature="")
    def Close(self):
        log("close %s" % self.__dbus_object_path__)
        self.remove_from_connection()


class Portal(dbus.service.Object):
    @dbus.service.method("org.freedesktop.DBus.Properties", in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        log("get %s %s" % (interface, name))
        if interface == SCREENSHOT and name == "version":
            return dbus.UInt32(version)
        raise dbus.exceptions.DBusException("no such property", name="org.freedesktop.DBus.Error.UnknownProperty")

    @dbus.service.method(SCREENSHOT, in_signature="sa{sv}", out_signature="o", sender_keyword="sender",
                         async_callbacks=("reply", "error"))
    def PickColor(self, parent_window, options, sender, reply, error):
        token = str(options.get("handle_token", ""))
        log("pick token=%s" % token)
        if version < 2:
            raise dbus.exceptions.DBusException("no PickColor", name="org.freedesktop.DBus.Error.UnknownMethod")
        answer = answers.pop(0) if answers else "2"
        if answer == "hang":
            return
        if answer.startswith("error:"):
            error(dbus.exceptions.DBusException("the picker broke", name=answer[len("error:"):]))
            return
        path = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender[1:].replace(".", "_"), token)
        request = Request(bus, path)
        if answer == "silent":
            reply(dbus.ObjectPath(path))
            return
        early = answer.startswith("early")
        answer = answer[len("early"):] if early else answer
        code, _, colour = answer.partition(":")
        results = dbus.Dictionary({}, signature="sv")
        if colour:
            results["color"] = dbus.Struct([float(c) for c in colour.split(",")], signature="ddd")

        def respond():
            request.Response(dbus.UInt32(int(code)), results)
            request.remove_from_connection()
            return False

        if early:
            respond()
        else:
            GLib.idle_add(respond)
        reply(dbus.ObjectPath(path))


dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
portal = Portal(bus, "/org/freedesktop/portal/desktop")
name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
log("ready")
GLib.MainLoop().run()
