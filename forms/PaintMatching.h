// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"
#include "MixRecipe.h"

#include <QFutureWatcher>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class QLabel;
class QWidget;

namespace tintara {

class ModelEditor;

// "Mix from the paints": finds the shares of the four paints whose mixture,
// in the mixing model that is on, comes closest to a colour, off the GUI
// thread, and sets them as one undo step; and says the simplest recipe in
// whole parts. A new request or Esc stops the one running, and so does a
// change of the paints or of the model: a result is only ever applied to
// the paints it was found for. The result's text, how close the mixture
// came, stays until the next change of the window.
class PaintMatching : public QObject {
    Q_OBJECT
public:
    PaintMatching(ModelEditor& editor, QLabel* resultText, QWidget* window);
    ~PaintMatching() override;

    // What finds the shares: solveMixture, or a test's stand-in. It runs off the GUI thread.
    using Solver = std::function<std::optional<MixSolution>(const PaintSet&, Colour, std::stop_token)>;
    void setSolver(Solver solver) { m_solver = std::move(solver); }

    void match(Colour target);
    // Stops a search under way; true when there was one.
    bool cancel();
    bool isSearching() const { return m_current != nullptr; }

signals:
    // A search ended: applied, cancelled or replaced.
    void settled();

private:
    struct Search;
    struct Found {
        MixSolution solution;
        MixRecipe recipe;
    };
    void finished(Search* search);
    void showResult(const Found& found, const PaintSet& paints, const std::array<std::string, 4>& names);
    void clearText();

    ModelEditor& m_editor;
    QLabel* m_resultText;
    QWidget* m_window;
    std::vector<std::unique_ptr<Search>> m_searches; // the one under way, and stopped ones not yet ended
    Search* m_current = nullptr;
    bool m_applying = false;
    Solver m_solver = [](const PaintSet& paints, Colour target, std::stop_token stop) {
        return solveMixture(paints, target, std::move(stop));
    };
};

} // namespace tintara
