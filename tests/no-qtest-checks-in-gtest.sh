#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026 The Tintara developers
# No QtTest check (QVERIFY, QCOMPARE, QTRY_*...) in the GoogleTest suites: when
# one fails it logs and returns from the test body, and GoogleTest records a
# pass. Wait with ASSERT_TRUE(QTest::qWaitFor(...)) instead.
# Usage: no-qtest-checks-in-gtest.sh TESTS-DIR
set -euo pipefail
cd "$1"
found=$(grep -rnE '\b(QTRY_[A-Z_]+|QVERIFY[A-Z0-9_]*|QCOMPARE[A-Z_]*|QFAIL|QEXPECT_FAIL)\s*\(' \
          --include='*.cpp' --include='*.h' . || true)
if [ -n "$found" ]; then
  echo "QtTest checks in GoogleTest suites, which cannot fail the test:" >&2
  echo "$found" >&2
  exit 1
fi
echo "no QtTest checks in the GoogleTest suites"
