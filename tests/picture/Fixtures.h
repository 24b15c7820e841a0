// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

// The picture fixtures in tests/fixtures/, made by scripts/make-*fixtures.sh.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace tintara::testing_support {

inline const QString Fixtures = QStringLiteral(TINTARA_FIXTURES);

inline QString fixture(const char* name)
{
    return Fixtures + QLatin1Char('/') + QLatin1String(name);
}

inline QByteArray fixtureBytes(const char* name)
{
    QFile file(fixture(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

} // namespace tintara::testing_support
