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

// Searches for paint mixtures run on a worker thread, and their results are applied on the GUI
// thread. match() and matchFromBox() pack a solver with copies of the paints into a Find, which
// start() runs after cancelling the search before it. m_searches owns each Search until its worker
// has ended, while m_current points at the one still wanted, if there is one. finished() lets go
// of an ended search and applies its result only if it is still the current one and the paints are
// unchanged. cancel() and finished() clear m_current and restore the cursor together.
struct PaintMatching::Search {
    PaintSet paints; // as they were when it began
    std::stop_source stop;
    QFutureWatcher<std::optional<Found>> watcher;
};

PaintMatching::PaintMatching(ModelEditor& editor, QLabel* resultText, QWidget* window)
    : QObject(window), m_editor(editor), m_resultText(resultText), m_window(window)
{
    // The text speaks of the mixture it came with: any other change clears it.
    connect(&editor.history(), &QUndoStack::indexChanged, this, guarded([this] {
        // The step that finished() pushes arrives here too, and it is the mixture's own change.
        if (m_applying)
            return;
        // The text is cleared before the search is cancelled, since the other order would wipe out
        // the "Search stopped." that cancel() writes.
        clearText();
        // Shares found for other paints, or in another model, would be wrong for these.
        if (m_current && m_current->paints != m_editor.model().state().paintSet())
            cancel();
    }));
}

PaintMatching::~PaintMatching()
{
    // All are told to stop before the first is waited for, so they wind down side by side.
    // Searches cancelled earlier are still in the list and are waited for as well.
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
    const WindowState& state = m_editor.model().state();
    // The worker gets copies and never reads the model, which the GUI thread may change meanwhile.
    // The solver needs only the set; the whole paints go along for the names in showResult().
    start([solver = m_solver, set = state.paintSet(), paints = state.paints, target](std::stop_token stop) -> std::optional<Found> {
        const std::optional<MixSolution> solution = solver(set, target, std::move(stop));
        if (!solution)
            return std::nullopt;
        // The recipe is worked out here as well, to keep that work off the GUI thread.
        return Found{*solution, simplestRecipe(set, target, *solution), paints, false};
    },
          //: Under the mixer while "Mix from the paints" searches.
          tr("Mixing from the paints\u2026 (Esc stops)"));
}

void PaintMatching::matchFromBox(Colour target, std::vector<Paint> box)
{
    // The lambda is mutable because it overwrites its own copy of the window's paints.
    start([solver = m_boxSolver, box = std::move(box), paints = m_editor.model().state().paints,
           target](std::stop_token stop) mutable -> std::optional<Found> {
        const std::optional<PaintBoxSolution> solution = solver(box, target, std::move(stop));
        if (!solution)
            return std::nullopt;
        // The chosen paints on the first slots, in the box's order; the others keep theirs, at share 0.
        PaintSet set;
        // The recipe has to be mixed the way the box solver mixes, whatever model the window is
        // in; finished() switches the window to the same model.
        set.model = MixingModel::Paint;
        // With a count of 2 and indices 1 and 5, the first two slots take box[1] and box[5], and
        // the last two keep the window's paints. The count must not exceed SlotCount.
        for (int k = 0; k < solution->count; ++k)
            paints[std::size_t(k)] = box[std::size_t(solution->paints[std::size_t(k)])];
        for (int k = 0; k < PaintMixer::SlotCount; ++k) {
            set.colours[std::size_t(k)] = paints[std::size_t(k)].colour;
            set.strengths[std::size_t(k)] = paints[std::size_t(k)].strength;
            set.pigments[std::size_t(k)] = paints[std::size_t(k)].pigment;
        }
        const MixSolution mix{solution->shares, solution->mixed, solution->deltaE, solution->withinReach};
        return Found{mix, simplestRecipe(set, target, mix), paints, true};
    },
          //: Under the mixer while "Mix from the paint box" searches.
          tr("Mixing from the paint box\u2026 (Esc stops)"));
}

void PaintMatching::start(Find find, const QString& searching)
{
    // This ends a running search, so only one busy cursor is up at a time. The "Search stopped."
    // it leaves is replaced below.
    cancel();
    auto search = std::make_unique<Search>();
    // The plain pointer stays good when the owner moves into m_searches, as the Search itself does
    // not move.
    Search* started = search.get();
    started->paints = m_editor.model().state().paintSet();
    // Connected before the future is set, so that a search ending at once is not missed. The
    // signal comes through the event loop, by which time the search is in m_searches.
    connect(&started->watcher, &QFutureWatcherBase::finished, this, guarded([this, started] { finished(started); }));
    started->watcher.setFuture(
        QtConcurrent::run([find = std::move(find), stop = started->stop.get_token()] { return find(stop); }));
    m_searches.push_back(std::move(search));
    m_current = started;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    clearText();
    m_resultText->setText(searching);
}

void PaintMatching::tell(const QString& text)
{
    // Cancelled first, because cancel() writes to the same line.
    cancel();
    m_resultText->setText(m_resultText->fontMetrics().elidedText(text, Qt::ElideRight, m_resultText->contentsRect().width()));
    m_resultText->setToolTip(text);
    m_resultText->setAccessibleDescription(text);
}

bool PaintMatching::cancel()
{
    if (!m_current)
        return false;
    // A stopped search ends soon with nothing, and is let go of then.
    m_current->stop.request_stop();
    // The Search stays in m_searches until its worker ends; finished() then sees that it is no
    // longer current and drops it. Clearing this before settled() makes isSearching() false for
    // the listeners.
    m_current = nullptr;
    QGuiApplication::restoreOverrideCursor();
    //: Under the mixer, when Esc or a change of the paints stopped "Mix from the paints" or "from the paint box".
    m_resultText->setText(tr("Search stopped."));
    emit settled();
    return true;
}

void PaintMatching::finished(Search* search)
{
    // The entry is sure to be there, as entries are removed only here, each by its own search's
    // end.
    const auto found = std::find_if(m_searches.begin(), m_searches.end(),
                                    [search](const auto& kept) { return kept.get() == search; });
    // Keeps the Search alive to the end of this function; it is still read after the erase.
    const std::unique_ptr<Search> done = std::move(*found);
    m_searches.erase(found);
    if (search != m_current)
        return;
    m_current = nullptr;
    QGuiApplication::restoreOverrideCursor();
    clearText();
    // result() throws again what the search threw, so m_current and the cursor are put back before
    // it.
    const std::optional<Found> result = search->watcher.result();
    // The history handler sees only changes that move the history, so the paints are compared once
    // more before the shares are set.
    if (result && search->paints == m_editor.model().state().paintSet()) {
        m_applying = true;
        // edit() runs the change before it returns, so the reference to the result holds.
        m_editor.edit(result->fromBox ? tr("Mix from the paint box") : tr("Mix from the paints"),
                      [&found = *result](WindowModel& model) {
                          if (found.fromBox) {
                              model.setMixingModel(MixingModel::Paint);
                              // Slots that already hold the right paint are left alone. Places
                              // count from 1, so slot 0 is paint 1.
                              for (int k = 0; k < PaintMixer::SlotCount; ++k)
                                  if (!(model.state().paints[std::size_t(k)] == found.paints[std::size_t(k)]))
                                      model.dropOn({Place::Paint, k + 1}, found.paints[std::size_t(k)]);
                          }
                          model.setShares(found.solution.shares);
                      });
        m_applying = false;
        showResult(*result);
    }
    // Sent also when nothing was found or applied.
    emit settled();
}

void PaintMatching::showResult(const Found& found)
{
    FourPaints colours{};
    std::array<std::string, 4> given;
    for (int k = 0; k < PaintMixer::SlotCount; ++k) {
        colours[std::size_t(k)] = found.paints[std::size_t(k)].colour;
        given[std::size_t(k)] = found.paints[std::size_t(k)].name;
    }
    const std::array<PaintName, 4> names = paintNames(colours, given);
    QString full = recipeText(found.recipe, names);
    // The sliders hold the solution's shares, not the recipe's whole parts, so the two can differ
    // in closeness. If the recipe comes to 1.4 and the shares to 0.9, the full text gives the
    // recipe first and then the 0.9.
    if (found.recipe.deltaE != found.solution.deltaE)
        full = tr("%1; as the sliders now stand: %2")
                   .arg(full, differenceText(found.solution.deltaE, found.solution.withinReach));
    // The line gets a version fitted to its width; the tooltip and the accessible description keep
    // the full text.
    m_resultText->setText(fittedRecipe(found.recipe, shownNames(names), m_resultText->fontMetrics(),
                                       m_resultText->contentsRect().width()));
    m_resultText->setToolTip(full);
    m_resultText->setAccessibleDescription(full);
}

} // namespace tintara
