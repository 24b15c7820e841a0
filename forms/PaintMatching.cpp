// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "PaintMatching.h"

#include "ErrorBox.h"
#include "ModelEditor.h"
#include "RecipeText.h"

#include <QGuiApplication>
#include <QLabel>
#include <QtConcurrent>

#include <algorithm>

namespace tintara {

struct PaintMatching::Search {
    PaintSet paints; // as they were when it began
    std::array<std::string, 4> names;
    std::stop_source stop;
    QFutureWatcher<std::optional<Found>> watcher;
};

PaintMatching::PaintMatching(ModelEditor& editor, QLabel* resultText, QWidget* window)
    : QObject(window), m_editor(editor), m_resultText(resultText), m_window(window)
{
    // The text speaks of the mixture it came with: any other change clears it.
    connect(&editor.history(), &QUndoStack::indexChanged, this, guarded([this] {
        if (m_applying)
            return;
        clearText();
        // Shares found for other paints, or in another model, would be wrong for these.
        if (m_current && m_current->paints != m_editor.model().state().paintSet())
            cancel();
    }));
}

PaintMatching::~PaintMatching()
{
    for (const auto& search : m_searches)
        search->stop.request_stop();
    for (const auto& search : m_searches)
        search->watcher.waitForFinished(); // a stop takes effect within milliseconds
}

void PaintMatching::clearText()
{
    m_resultText->clear();
    m_resultText->setToolTip(QString());
    m_resultText->setAccessibleDescription(QString());
}

void PaintMatching::match(Colour target)
{
    cancel();
    auto search = std::make_unique<Search>();
    Search* started = search.get();
    started->paints = m_editor.model().state().paintSet();
    for (int k = 0; k < PaintMixer::SlotCount; ++k)
        started->names[k] = m_editor.model().state().paints[k].name;
    connect(&started->watcher, &QFutureWatcherBase::finished, this, guarded([this, started] { finished(started); }));
    started->watcher.setFuture(QtConcurrent::run(
        [solver = m_solver, paints = started->paints, target, stop = started->stop.get_token()]() -> std::optional<Found> {
            const std::optional<MixSolution> solution = solver(paints, target, stop);
            if (!solution)
                return std::nullopt;
            return Found{*solution, simplestRecipe(paints, target, *solution)};
        }));
    m_searches.push_back(std::move(search));
    m_current = started;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

bool PaintMatching::cancel()
{
    if (!m_current)
        return false;
    // A stopped search ends soon with nothing, and is let go of then.
    m_current->stop.request_stop();
    m_current = nullptr;
    QGuiApplication::restoreOverrideCursor();
    emit settled();
    return true;
}

void PaintMatching::finished(Search* search)
{
    const auto found = std::find_if(m_searches.begin(), m_searches.end(),
                                    [search](const auto& kept) { return kept.get() == search; });
    const std::unique_ptr<Search> done = std::move(*found);
    m_searches.erase(found);
    if (search != m_current)
        return;
    m_current = nullptr;
    QGuiApplication::restoreOverrideCursor();
    const std::optional<Found> result = search->watcher.result();
    if (result && search->paints == m_editor.model().state().paintSet()) {
        m_applying = true;
        m_editor.edit(tr("Mix from the paints"),
                      [shares = result->solution.shares](WindowModel& model) { model.setShares(shares); });
        m_applying = false;
        showResult(*result, search->paints, search->names);
    }
    emit settled();
}

void PaintMatching::showResult(const Found& found, const PaintSet& paints, const std::array<std::string, 4>& given)
{
    const std::array<PaintName, 4> names = paintNames(paints.colours, given);
    QString full = recipeText(found.recipe, names);
    if (found.recipe.deltaE != found.solution.deltaE)
        full = tr("%1; as the sliders now stand: %2")
                   .arg(full, differenceText(found.solution.deltaE, found.solution.withinReach));
    m_resultText->setText(fittedRecipe(found.recipe, shownNames(names), m_resultText->fontMetrics(),
                                       m_resultText->contentsRect().width()));
    m_resultText->setToolTip(full);
    m_resultText->setAccessibleDescription(full);
}

} // namespace tintara
