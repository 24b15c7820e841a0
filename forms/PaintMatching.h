// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"
#include "MixSolver.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class QLabel;
class QWidget;

namespace tintara {

class ModelEditor;

// "Mix from the paints": finds the shares of the four paints whose mixture
// comes closest to a colour, off the GUI thread, and sets them as one undo
// step. A new request or Esc stops the one running. The result's text, how
// close the mixture came, stays until the next change of the window.
class PaintMatching : public QObject {
    Q_OBJECT
public:
    PaintMatching(ModelEditor& editor, QLabel* resultText, QWidget* window);
    ~PaintMatching() override;

    void match(Colour target);
    // Stops a search under way; true when there was one.
    bool cancel();
    bool isSearching() const { return m_current != nullptr; }

signals:
    // A search ended: applied, cancelled or replaced.
    void settled();

private:
    struct Search;
    void finished(Search* search);
    void clearText();

    ModelEditor& m_editor;
    QLabel* m_resultText;
    QWidget* m_window;
    std::vector<std::unique_ptr<Search>> m_searches; // the one under way, and stopped ones not yet ended
    Search* m_current = nullptr;
    bool m_applying = false;
};

} // namespace tintara
