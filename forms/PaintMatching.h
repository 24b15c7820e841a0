// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "Colour.h"
#include "MixRecipe.h"
#include "PigmentSolver.h"

#include <QFutureWatcher>
#include <QKeySequence>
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

inline const QKeySequence MixFromPaintBoxKey{Qt::CTRL | Qt::SHIFT | Qt::Key_B};

// "Mix from the paints": finds the shares of the four paints whose mixture,
// in the mixing model that is on, comes closest to a colour, off the GUI
// thread, and sets them as one undo step; and says the simplest recipe in
// whole parts. "Mix from the paint box" finds the nearest mixture of up to
// four paints of the paint box, mixing like paint, and puts them on the
// paints with their shares, as one step as well. A new request or Esc stops
// the one running, and so does a change of the paints or of the model: a
// result is only ever applied to the paints it was found for. The line
// says that a search runs and that it stopped; the result's text, how close
// the mixture came, stays until the next change of the window.
class PaintMatching : public QObject {
    Q_OBJECT
public:
    PaintMatching(ModelEditor& editor, QLabel* resultText, QWidget* window);
    ~PaintMatching() override;

    // What finds the shares: solveMixture, or a test's stand-in. It runs off the GUI thread.
    using Solver = std::function<std::optional<MixSolution>(const PaintSet&, Colour, std::stop_token)>;
    void setSolver(Solver solver) { m_solver = std::move(solver); }

    void match(Colour target);
    // The box's paints: at most MaxPaintBoxSize of them.
    void matchFromBox(Colour target, std::vector<Paint> box);
    using BoxSolver = std::function<std::optional<PaintBoxSolution>(const std::vector<Paint>&, Colour, std::stop_token)>;
    void setBoxSolver(BoxSolver solver) { m_boxSolver = std::move(solver); }
    // Says something in the line under the mixer in place of a search.
    void tell(const QString& text);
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
        FourPaintsWhole paints; // those the shares are for
        bool fromBox = false;   // the paints and model to be put on the window as well
    };
    using Find = std::function<std::optional<Found>(std::stop_token)>;
    void start(Find find, const QString& searching);
    void finished(Search* search);
    void showResult(const Found& found);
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
    BoxSolver m_boxSolver = [](const std::vector<Paint>& box, Colour target, std::stop_token stop) {
        return solvePaintBox(box, target, std::move(stop));
    };
};

} // namespace tintara
